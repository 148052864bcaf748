// A unit's equipment slots as the force editor and the supply rules handle them: free and
// flagged slots, equipment percentages and their random rounding, the condition level, the
// display order of the slots, the headquarters supply item, and renumbering after unit records
// were inserted or deleted.
#pragma once
#include <cstdint>

#include "state/UnitTable.h"

// First slot whose equipment id is 0; 23 when all are used (slot 23 may then hold an item).
int FirstFreeEquipmentSlot(uint32_t unit);
// Last slot whose item has flag word 2 bit 0x2000 (supply) / 0x4000 (headquarters); 24 if none.
int LastSlotWithSupplyItem(uint32_t unit);
int LastSlotWithHqItem(uint32_t unit);
// Last slot of CurrentUnit holding the item; 24 if none.
int FindEquipmentSlot(uint32_t item);
// The slot of CurrentUnit in which the force editor adds the item: the one holding it, else the
// first free slot, which takes the item with no count. 24 (nothing changed) when the item is no
// real item or every slot holds another item.
int OpenEquipmentSlotForItem(uint32_t item);

// Takes out every slot whose item the equipment table does not define (a blank record past its
// last entry): the later slots move up and the freed ones at the end are empty. Category rows and
// the no-item ids stay as they are. Returns the number of slots taken out.
int DropUndefinedItems(EquipmentSlot slots[UnitSlotCount]);

// 100 x current / full counts summed over the usable slots; 0 without full counts.
int32_t UnitEquipmentPercent(uint32_t unit);
// Each usable slot's current count becomes about percent of its full count: a multiplier of the
// percent plus or minus a fifth is drawn per slot, the remainder rounds up by chance, and the
// count stays within its full count and 9999.
void SetUnitEquipmentPercent(uint32_t unit, int32_t percent);
// The same on the current counts, with one multiplier drawn for the whole unit.
void ScaleUnitEquipment(uint32_t unit, int32_t percent);
// 0..4 from the mean of equipment percent, readiness and supply; 0 for an invalid or empty unit.
int UnitConditionLevel(uint32_t unit);
// Sorts the 24 slots: strongest items first, empty slots last, ties by descending id.
void SortUnitEquipment(uint32_t unit);
// For a defined headquarters: its last supply item gets count and full count from the percent
// and the unit's size.
void SetHqSupplyItemCount(uint32_t unit, int32_t percent);
// After a force's unit records were moved: newNumber[i] is the new number of the record
// force x 2000 + i, 4000 when it is gone. The hex index and the stack links of every record of
// the force follow; a reference to a record that is gone becomes 4000.
void RenumberUnitReferences(int force, const uint32_t newNumber[]);
// The same after the records at first and above moved by delta within first's force (with delta
// below 0 the records first + delta .. first - 1 are the deleted ones); a reference pushed out of
// the force becomes 4000.
void ShiftUnitReferences(uint32_t first, int32_t delta);

// The size table of headquarters items: 1, 1, 3, 5, 15, 20, 40, 80, 120 for sizes 0..8 (a size
// from a file above 8 reads as 8).
int32_t HeadquartersSizeValue(uint32_t size);
