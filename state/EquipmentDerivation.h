// The combat values of an equipment record that are derived from its stored ones: the early range,
// the anti-personnel value and the defence of armoured and ranged-fire items. Every database
// import and start-up derive them once over the built-in values.
#pragma once
#include <cstdint>

#include "state/EquipmentTable.h"

// The derived values of one record (the entry number decides nothing past the table's end).
void RecomputeEquipmentDerived(EquipmentRecord& record, int32_t entry);
void RecomputeEquipmentDerived(int32_t entry);
