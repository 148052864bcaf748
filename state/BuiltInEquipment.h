// The built-in equipment database: the table the program starts with before any ".eqp" file is
// loaded. Its items are generated from data/equipment/items.txt, the same source as the shipped
// Equipment.eqp, so both give one table once the derived values are worked out.
#pragma once
#include <cstdint>

#include "state/EquipmentTable.h"

// One entry with its raw values, as the database file stores them.
struct BuiltInEquipmentItem {
    int32_t entry;
    const char* name;
    const char* country;  // "" for none (category rows)
    int32_t EQUIP1, EQUIP2;
    uint32_t Flags1, Flags2;
    int32_t AT, AP, AA, DF, ARTY_RNG, EARLY_RNG, SAM_RNG, NUKE, VOL, WEIGHT, SHELL_W, ARMOR;
};

// Empties the equipment table and fills the given entries with their raw values (entries outside
// the table are skipped). Names and countries take text slots by the rule the database import
// uses (an equal text shares its slot, else the slot after the highest one in use), so an import
// of the same texts later finds these very slots. Nothing is derived here: start-up derives every
// entry (WriteEquipmentTextFile) as it would for any table.
void InstallEquipmentItems(const BuiltInEquipmentItem* items, int count);

// The shipped items and their installation; both are defined by the generated source of the
// builtin_equipment library (data/CMakeLists.txt).
const BuiltInEquipmentItem* BuiltInEquipmentItems(int& count);
void InstallBuiltInEquipment();
