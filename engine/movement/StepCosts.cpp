// The small step costs of the hex entry cost: roads, rails, riverine craft and the traffic of a
// crowded stack.
#include <algorithm>
#include <cstdint>

#include "core/SettingsFile.h"
#include "engine/movement/HexEntryCost.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EscarpmentCrossing.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitActions.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// The vehicles of a unit: the counts of its items with a vehicle flag.
int64_t VehicleCount(uint32_t unit) {
    int64_t v = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (EquipmentFlags1(s.ItemId) & EqVehicle) v += s.NUMBER;
    return v;
}

bool HasRoadOrRail(const HexRecord& h) {
    return h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad] || h.TerrainLayers[LayerRail];
}

// A road, improved road or rail crossing a river or canal whose bridge is down.
bool IsBlownCrossing(int32_t x, int32_t y) {
    return IsHexPlayable(x, y) && HasRoadOrRail(Hex(x, y)) && HexHasRiverOrCanal(x, y) &&
           (Hex(x, y).HexFlags & HexBridgeDestroyed);
}

// The water-course side bits of a hex: the last nonzero of river, super river, canal and Suez
// canal (they are not combined).
uint8_t WaterCourseBits(int32_t x, int32_t y) {
    const HexRecord& h = Hex(x, y);
    uint8_t bits = 0;
    for (int layer : {LayerRiver, LayerSuperRiver, LayerCanal, LayerSuezCanal})
        if (h.TerrainLayers[layer]) bits = h.TerrainLayers[layer];
    return bits;
}

}  // namespace

int32_t StackCongestionFactor(int32_t x, int32_t y, uint32_t unit) {
    if (StandardRules) return 1;
    const int force = UnitForce(unit);
    int64_t v = 0;
    int n = 0;
    uint32_t s = HexTopUnit(x, y);
    for (int i = 0; i < StackLimit && s < NoUnit && UnitHasEquipment(s, false); ++i) {
        if (UnitForce(s) == force) {
            int64_t c = VehicleCount(s);
            if (c > 0) {
                v += c;
                ++n;
            }
        }
        s = UnitTable[s].NextInStack;
    }
    if (IsUnitIndexValid(unit) && IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y)) {
        int64_t c = VehicleCount(unit);
        if (c > 0) {
            v += c;
            ++n;
        }
    }
    if (n < 2) return 1;
    const int64_t k = static_cast<int64_t>(HexesToKilometers(1));  // the fraction dropped
    const int64_t l = 50 + 2 * k * k;
    if (v <= l) return 1;
    int64_t f = (100 - int64_t{StackTrafficControlStrength(x, y)}) * (v + l / 2) / (100 * l);
    return static_cast<int32_t>(std::clamp<int64_t>(f, 1, 3));
}

int32_t RoadStepCost(int32_t cls, int32_t x, int32_t y, int32_t fromX, int32_t fromY, uint32_t unit, int32_t factor) {
    if (!IsLandMovementClass(cls)) return 0;
    if (!IsHexOnMap(x, y) || IsBlownCrossing(x, y)) return 0;
    const HexRecord& h = Hex(x, y);
    const int force = UnitForce(unit);
    int32_t multiplier;
    uint8_t bits;
    if (h.TerrainLayers[LayerRoad]) {
        multiplier = (IsHexChurned(x, y) || HexHasRefugees(x, y, force)) ? 2 : 1;
        bits = h.TerrainLayers[LayerRoad];
    } else if (h.TerrainLayers[LayerImprovedRoad]) {
        multiplier = HexHasRefugees(x, y, force) ? 2 : 1;  // mud does not slow an improved road
        bits = h.TerrainLayers[LayerImprovedRoad];
    } else {
        return 0;
    }
    return (bits & HexSideBit(x, y, fromX, fromY)) ? multiplier * factor : 0;
}

int32_t RailStepCost(int32_t x, int32_t y, int32_t fromX, int32_t fromY, uint32_t unit, int32_t cls) {
    // The class in use decides, not the unit's own: a route costed as rail movement for a unit
    // that is not on a train must pay the rail rule, not pass for nothing.
    if (cls != MoveClassRail) return 0;
    if (!IsHexOnMap(x, y)) return EntryImpassable;
    if (IsBlownCrossing(x, y)) return EntryImpassable;
    if (HexOwner(x, y) == UnitForce(unit) && (Hex(x, y).TerrainLayers[LayerRail] & HexSideBit(x, y, fromX, fromY)))
        return 1;
    return EntryImpassable;
}

int32_t RiverineStepCost(int32_t x, int32_t y, int32_t fromX, int32_t fromY) {
    if (!IsHexOnMap(x, y) || !IsHexOnMap(fromX, fromY) || HexSideBit(x, y, fromX, fromY) == 0)
        return EntryImpassable;
    const int temperature = HexTemperatureState(x, y);
    if (temperature == 0 || temperature == 1) {
        if (IsFloodedMarshHex(x, y) || IsHexFrozenGround(x, y) || IsHexFrozenCrossable(x, y)) return EntryImpassable;
    }
    int32_t cost;
    uint8_t bits, side;
    if (IsShallowWaterHex(x, y) || IsFloodedMarshHex(x, y)) {
        cost = IsFloodedMarshHex(x, y) ? 2 : 1;
        if (IsShallowWaterHex(fromX, fromY) || IsFloodedMarshHex(fromX, fromY)) return cost;
        bits = WaterCourseBits(fromX, fromY);
        side = OppositeHexSideBit(HexSideBit(x, y, fromX, fromY));
    } else {
        cost = 1;
        bits = WaterCourseBits(x, y);
        side = HexSideBit(x, y, fromX, fromY);
    }
    return (bits & side) ? cost : EntryImpassable;
}
