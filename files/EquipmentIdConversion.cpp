// The id chains of old files and the hex-side repair of old maps.
#include "files/EquipmentIdConversion.h"

#include <cstring>
#include <vector>

#include "files/EquipmentIdTables.h"
#include "files/ScenarioImage.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"

namespace {

// An id past the end gets the caller's value instead of reading beyond the array: in the 692-entry
// table 691 is looked up, while 692 and above return outOfRange.
template <size_t N>
uint32_t Lookup(const uint32_t (&table)[N], uint32_t id, uint32_t outOfRange) {
    return id < N ? table[id] : outOfRange;
}

// Counts down so that each entry is read before it is overwritten; counting up would spread entry
// 172 over the whole range. What entry 435 held is lost. Each force is shifted within its own
// block.
void ShiftPoolUp(ReplacementPoolEntry* pool) {
    for (int force = 0; force < 2; ++force) {
        ReplacementPoolEntry* p = pool + force * EquipmentCount;
        for (int k = 434; k >= 172; --k) p[k + 1] = p[k];
    }
}

// Lets one buffer be both source and target: moved in place, an entry could be overwritten before
// its own turn to be read.
void MoveLivePoolThrough(ReplacementPoolEntry* pool, uint32_t entriesPerForce, EquipmentIdTable table) {
    // A step on pools already in place reads a copy of them.
    std::vector<ReplacementPoolEntry> copy(pool, pool + 2 * EquipmentCount);
    MovePoolThrough(copy.data(), entriesPerForce, pool, table);
}

}  // namespace

// The one table here that sends an unknown id to 1049 and not to NoEquipment. 1049 is still a
// valid index into kReorder1050 and kFrom1050, so the item goes on through the chain.
uint32_t ConvertEquipmentIndexFrom692(uint32_t id) { return Lookup(equipment_tables::kFrom692, id, 1049); }
uint32_t ConvertEquipmentIndex(uint32_t id) { return Lookup(equipment_tables::kReorder1050, id, NoEquipment); }
uint32_t ConvertEquipmentIndexFrom1050(uint32_t id) { return Lookup(equipment_tables::kFrom1050, id, NoEquipment); }
uint32_t ConvertEquipmentIndexFrom1220(uint32_t id) { return Lookup(equipment_tables::kFrom1220, id, NoEquipment); }
uint32_t LegacyEquipmentIndex(uint32_t id) { return Lookup(equipment_tables::kLegacy, id, NoEquipment); }

// The NoEquipment test keeps empty slots empty: without it ConvertEquipmentIndexFrom692 would turn
// 2018 into 1049.
void ConvertUnitSlots(UnitRecord* units, EquipmentIdTable table, int count) {
    for (int u = 0; u < count && u < UnitCount; ++u)
        for (EquipmentSlot& slot : units[u].EQUIPMENT)
            if (slot.ItemId != NoEquipment) slot.ItemId = table(slot.ItemId);
}

void MovePoolThrough(const ReplacementPoolEntry* oldPool, uint32_t entriesPerForce, ReplacementPoolEntry* pool,
                     EquipmentIdTable table) {
    // Keeps the first force's reads out of the second force's block, which starts at
    // EquipmentCount however few entries are moved.
    if (entriesPerForce > static_cast<uint32_t>(EquipmentCount)) entriesPerForce = EquipmentCount;
    for (int force = 0; force < 2; ++force)
        for (uint32_t j = 0; j < entriesPerForce; ++j) {
            const uint32_t to = table(j);
            // A result of NoEquipment has no place in the pool, so that entry is not carried over.
            // Written anyway, force 0's would land on the first entry of force 1.
            if (to < static_cast<uint32_t>(EquipmentCount))
                pool[force * EquipmentCount + to] = oldPool[force * EquipmentCount + j];
        }
}

void RemapEquipmentIds(UnitRecord* units, ReplacementPoolEntry* pool, int count) {
    ConvertUnitSlots(units, ConvertEquipmentIndex, count);
    MoveLivePoolThrough(pool, EquipmentCount, ConvertEquipmentIndex);
}

void UpgradeEquipmentIds(UnitRecord* units, ReplacementPoolEntry* pool, int count) {
    for (int u = 0; u < count && u < UnitCount; ++u)
        for (EquipmentSlot& slot : units[u].EQUIPMENT)
            if (slot.ItemId >= 172 && slot.ItemId <= 434) ++slot.ItemId;
    ShiftPoolUp(pool);
}

void RemapEquipmentIds() { RemapEquipmentIds(UnitTable, ReplacementPool); }
void UpgradeEquipmentIds() { UpgradeEquipmentIds(UnitTable, ReplacementPool); }

// Each branch brings the ids to the numbering LegacyEquipmentIndex takes, and the two calls at the
// end then serve every version below 102. Slots and pools must go through the same tables in the
// same order, or they would name different items. Version 101 takes the last step alone. In a
// version 60 file without the signature, slot item 200 becomes 201, then goes through kFrom1220
// and last through kLegacy.
void ConvertOldEquipmentIds(ScenarioImage& image, uint32_t version, bool qenmSignature, int unitCount, bool pools) {
    UnitRecord* units = image.units;
    if (unitCount > UnitCount) unitCount = UnitCount;
    ReplacementPoolEntry* pool = image.pool;
    if (version >= 102) return;
    if (version < 57) {
        ConvertUnitSlots(units, ConvertEquipmentIndexFrom692, unitCount);
        // Only this first step reads oldPool; the later ones work on pool, where its result now
        // lies.
        if (pools) MovePoolThrough(image.oldPool, 691, pool, ConvertEquipmentIndexFrom692);
        ConvertUnitSlots(units, ConvertEquipmentIndex, unitCount);
        if (pools) MoveLivePoolThrough(pool, EquipmentCount, ConvertEquipmentIndex);
        ConvertUnitSlots(units, ConvertEquipmentIndexFrom1050, unitCount);
        if (pools) MoveLivePoolThrough(pool, 1049, ConvertEquipmentIndexFrom1050);
    } else if (version <= 99 && qenmSignature) {
        ConvertUnitSlots(units, ConvertEquipmentIndexFrom1050, unitCount);
        if (pools) MovePoolThrough(image.oldPool, 1049, pool, ConvertEquipmentIndexFrom1050);
    } else if (version <= 99) {
        if (version <= 63) {
            // The file's own pool is shifted with the slots, so that both keep naming the same items.
            for (int u = 0; u < unitCount; ++u)
                for (EquipmentSlot& slot : units[u].EQUIPMENT)
                    if (slot.ItemId >= 172 && slot.ItemId <= 434) ++slot.ItemId;
            if (pools) ShiftPoolUp(image.oldPool);
        }
        ConvertUnitSlots(units, ConvertEquipmentIndexFrom1220, unitCount);
        if (pools) MovePoolThrough(image.oldPool, 1219, pool, ConvertEquipmentIndexFrom1220);
    } else if (version == 100) {
        for (int u = 0; u < unitCount; ++u)
            for (EquipmentSlot& slot : units[u].EQUIPMENT)
                if (slot.ItemId == 1918) slot.ItemId = NoEquipment;
    }
    ConvertUnitSlots(units, LegacyEquipmentIndex, unitCount);
    if (pools) MoveLivePoolThrough(pool, EquipmentCount, LegacyEquipmentIndex);
}

void FixUpOldMapHexes(HexRecord* map, int32_t maxX, int32_t maxY) {
    if (maxX > MapGridSize - 1) maxX = MapGridSize - 1;
    if (maxY > MapGridSize - 1) maxY = MapGridSize - 1;
    for (int32_t x = maxX; x >= 0; --x)
        for (int32_t y = maxY; y >= 0; --y) {
            // Bits mirrored here from hexes visited earlier do no harm: sent back across the same
            // side, they set a bit that is already there.
            const uint8_t bits = map[x * MapGridSize + y].BorderSides;
            if (!bits) continue;
            const int32_t odd = x & 1;
            // The two diagonal neighbours depend on the column's parity: hex (4,7) has (3,8) and
            // (5,8), hex (5,7) has (4,6) and (6,6).
            const int32_t nx[6] = {x, x, x - 1, x + 1, x - 1, x + 1};
            const int32_t ny[6] = {y - 1, y + 1, y, y, odd ? y - 1 : y + 1, odd ? y - 1 : y + 1};
            for (int k = 0; k < 6; ++k) {
                if (!IsHexOnGrid(nx[k], ny[k])) continue;
                const int side = HexSideOfDirection(HexDirection(x, y, nx[k], ny[k]));
                const uint8_t bit = static_cast<uint8_t>(1u << (side < 0 ? 0 : side));
                if (bits & bit) map[nx[k] * MapGridSize + ny[k]].BorderSides |= OppositeHexSideBit(bit);
            }
        }
}
