// Installing a list of raw equipment entries as the equipment table.
#include "state/BuiltInEquipment.h"

#include <cstring>

#include "core/TextTable.h"
#include "core/Utf8.h"

// The localised block may grow only while the run-time slots still hold a name for every type of
// a full database and a country for three types in four (databases name a few dozen countries).
// Past that a country would take the fallback slot and read empty, never another text.
static_assert(RunTimeTextSlots >= EquipmentCount + EquipmentCount * 3 / 4);

void InstallEquipmentItems(const BuiltInEquipmentItem* items, int count) {
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    if (!items) return;
    for (int k = 0; k < count; ++k) {
        const BuiltInEquipmentItem& item = items[k];
        if (item.entry < 0 || item.entry >= EquipmentCount) continue;
        EquipmentRecord& e = EquipmentTable[item.entry];
        // An empty text takes no slot: it would match whichever slot happens to be empty.
        e.NAME = item.name && item.name[0] ? static_cast<uint32_t>(FindOrAddTextId(item.name)) : 0;
        e.COUNTRY = item.country && item.country[0] ? static_cast<uint32_t>(FindOrAddTextId(item.country)) : 0;
        e.EQUIP1 = item.EQUIP1;
        e.EQUIP2 = item.EQUIP2;
        e.Flags1 = item.Flags1;
        e.Flags2 = item.Flags2;
        e.AT = item.AT;
        e.AP = item.AP;
        e.AA = item.AA;
        e.DF = item.DF;
        e.ARTY_RNG = item.ARTY_RNG;
        e.EARLY_RNG = item.EARLY_RNG;
        e.SAM_RNG = item.SAM_RNG;
        e.NUKE = item.NUKE;
        e.VOL = item.VOL;
        e.WEIGHT = item.WEIGHT;
        e.SHELL_W = item.SHELL_W;
        e.ARMOR = item.ARMOR;
    }
}
