// The constant id tables of the old equipment databases (see EquipmentIdConversion.h).
#pragma once
#include <cstdint>

namespace equipment_tables {
extern const uint32_t kFrom692[692];
extern const uint32_t kReorder1050[2019];
extern const uint32_t kFrom1050[1050];
extern const uint32_t kFrom1220[1220];
extern const uint32_t kLegacy[2019];
}  // namespace equipment_tables
