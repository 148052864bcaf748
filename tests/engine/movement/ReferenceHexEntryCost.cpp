// The hex entry cost written out as the rules give it, step by step, through the game-state
// predicates one call at a time. Kept only to check the game's entry cost against: the same cost
// and the same dice for every step of a table of seeded maps, units and weathers.
#include "tests/engine/movement/ReferenceHexEntryCost.h"

#include <algorithm>

#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveSupport.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EscarpmentCrossing.h"
#include "state/ForceShock.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// SideBits of a hex that the force sees: units on it visible to the force, or the hex observed.
uint8_t SeenMask(int force) { return force == 0 ? 0x05 : 0x0A; }

bool IsSeenBy(int32_t x, int32_t y, int force) {
    return IsHexOnMap(x, y) && (Hex(x, y).SideBits & SeenMask(force)) != 0;
}

// A value held to 1..most; 1 when either is below 1.
int64_t ClampToAllowance(int64_t value, int64_t most) {
    if (value < 1 || most < 1) return 1;
    return value > most ? most : value;
}

}  // namespace

int32_t ReferenceHexEntryCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, int32_t moving,
                     int32_t classOverride, int32_t reconnaissance, int32_t strict) {
    // 1. A unit that is no unit, or has nothing left, goes nowhere.
    if (!IsUnitIndexValid(unit) || !UnitHasEquipment(unit, false)) return EntryImpassable;
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    const int other = 1 - force;

    // 2. A cease fire forbids entering the other force's ground.
    if (CeaseFireActive && HexOwner(x, y) == other) return strict ? EntryImpassable : EntryRefused;

    // 3. A retreating or routed unit with nothing left still makes its step.
    int64_t left = UnitMovementAllowance(unit, 2);
    if (left < 0) left = 0;  // a negative count from a file moves no further than none
    if ((u.STATUS == StatusRetreated || u.STATUS == StatusRouted) && left == 0 && UnitMovementAllowance(unit, 3) > 0)
        left = 1;

    // 4.
    if (!AreHexesAdjacent(fromX, fromY, x, y) || left == 0 || !IsHexOnMap(x, y)) return EntryImpassable;

    // 5, 6. Whatever flies goes anywhere on the map.
    const int32_t cls = classOverride != 0 ? classOverride : UnitMovementClass(unit, false);
    if (cls == 8 || cls == 9 || cls == 12) return 1;

    // 7.
    if (IsHexExcluded(x, y)) return strict ? EntryImpassable : EntryRefused;

    // 8. Helicopter lift: only a landing among seen enemies costs more.
    if (cls == 13) {
        uint32_t top = HexTopUnit(x, y);
        return (IsSeenBy(x, y, force) && top < NoUnit && UnitForce(top) == other) ? 3 : 1;
    }

    // 9.
    if (!IsHexPlayable(x, y)) return EntryImpassable;

    // 10. Stacks: nine units at most; a seen enemy hex is an attack.
    const uint32_t top = HexTopUnit(x, y);
    if (top < NoUnit) {
        if (UnitForce(top) == force) {
            int32_t h = StackHeight(x, y, force);
            if (cls == 7 && CanNavalUnitBaseAircraft(unit)) h += StackHelicopterCount(u.X, u.Y, false);
            if (h >= StackLimit) return EntryImpassable;
        } else if (moving && IsSeenBy(x, y, force)) {
            return (cls == 14 && IsDeepWaterHex(x, y)) ? EntryImpassable : EntryEnemyHeld;
        }
    }

    // 11.
    if (cls == 10) return RiverineStepCost(x, y, fromX, fromY);

    // 12, 13. The class base.
    const bool land = IsLandMovementClass(cls);
    const int32_t f = land ? StackCongestionFactor(x, y, unit) : 0;
    int64_t cost;
    if (cls == 1 || cls == 7 || cls == 14) {
        cost = 1;
    } else if (cls == 2) {
        cost = f;
    } else if (cls == 3 || cls == 4) {
        int64_t t = (100 - int64_t{u.TransportPercent}) * f * 3 / 100;
        cost = std::max<int64_t>(f, std::min<int64_t>(2 * int64_t{f}, t));
    } else if (cls == 11) {
        return RailStepCost(x, y, fromX, fromY, unit, cls);
    } else {
        return EntryImpassable;
    }

    const bool naval = cls == 7 || cls == 14;
    const bool mountain = IsMountainUnit(unit);
    const bool motor = cls == 3 || cls == 4;

    // 14. A road step pays no terrain.
    int32_t road = land ? RoadStepCost(cls, x, y, fromX, fromY, unit, f) : 0;
    if (road != 0) {
        cost = road;
    } else {
        // 15. Water.
        const bool anchorage = HexHasAnchorage(x, y);
        const bool onWater = IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y) || anchorage;
        if (!onWater) {
            if (naval) return EntryImpassable;
        } else if (IsHexFrozenCrossable(x, y) && IsShallowWaterHex(x, y)) {
            // Ice carries ground units as land; ships do not sail through it.
            if (naval) return IsDeepWaterHex(x, y) ? 1 : EntryImpassable;
        } else if (naval) {
            if (IsDeepWaterHex(x, y) || anchorage) return 1;
            return EntryImpassable;
        } else if (IsAmphibiousUnit(unit) && IsShallowWaterHex(x, y)) {
            cost = 1;
        } else if (!(HexHasPassableRoad(x, y) || HexHasPassableImprovedRoad(x, y) || anchorage)) {
            return EntryImpassable;
        }

        // 16. A major river or canal needs ferries, bridging or engineers.
        if ((HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y)) && !IsAmphibiousUnit(unit) &&
            !IsHexFrozenCrossable(x, y) && !HexHasAnchorage(x, y)) {
            int64_t ferry = int64_t{StackFerryStrength(x, y, 12, force)} + UnitStrength(unit, 12, 0, 0);
            if (ferry >= 30) {
                cost += 1;
            } else if (ferry >= 20) {
                cost += 2;
            } else if (ferry >= 10) {
                cost += 3;
            } else if (UnitStrength(unit, 8, 0, 0) > 0 && IsHexPlayable(x, y) &&
                       (Hex(x, y).TerrainLayers[LayerRoad] || Hex(x, y).TerrainLayers[LayerImprovedRoad] ||
                        Hex(x, y).TerrainLayers[LayerRail]) &&
                       HexHasRiverOrCanal(x, y)) {
                cost += 3;
            } else if (moving) {
                return EntryImpassable;
            } else if (top < NoUnit && UnitForce(top) == other && IsSeenBy(x, y, force)) {
                cost += 3;
            } else {
                return EntryImpassable;
            }
        }

        // 17. Escarpments between the two hexes.
        if (IsMajorEscarpmentBetween(fromX, fromY, x, y)) {
            if (!mountain) return EntryImpassable;
            cost += 2;
        } else if (IsEscarpmentBetween(fromX, fromY, x, y)) {
            cost += mountain ? 1 : (motor ? 3 : 2);
        }

        // 18, 19. Alpine hexes are closed; mountains cost more.
        if (IsAlpineHex(x, y)) return EntryImpassable;
        if (IsMountainHex(x, y)) cost += mountain ? 1 : (motor ? 3 : 2);

        // 20. Terrain, the first row that matches.
        if (IsFloodedMarshHex(x, y)) {
            if (IsAmphibiousUnit(unit)) {
                cost += HexGroundState(x, y) == 0 ? 1 : 2;
            } else {
                if (HexGroundState(x, y) != 0) return EntryImpassable;
                if (!HasLandPassableNeighbour(x, y)) return EntryImpassable;
                cost += 1;
            }
        } else if (IsDunesHex(x, y)) {
            if (motor) return EntryImpassable;
            if (mountain)
                cost += 2;
            else
                cost *= 3;
        } else if (IsBadlandsHex(x, y)) {
            if (motor) return EntryImpassable;
            if (IsMarshHex(x, y))
                cost += HexGroundState(x, y) == 0 ? 1 : 2;
            else if (IsDenseForestHex(x, y))
                cost += 2;
            else if (IsHillsHex(x, y) || IsLightWoodsHex(x, y))
                cost += 1;
            if (mountain)
                cost += 2;
            else
                cost *= 3;
        } else if (IsMarshHex(x, y)) {
            cost += HexGroundState(x, y) == 0 ? 1 : (motor ? 3 : 2);
        } else if (IsDenseForestHex(x, y)) {
            cost += IsJungleHex(x, y) ? 3 : 2;
        } else if (!mountain && (IsHillsHex(x, y) || IsWadiHex(x, y))) {
            cost += motor ? 2 : 1;
        } else if (IsBocageHex(x, y)) {
            cost += 2;
        } else if (IsCroplandHex(x, y) || IsSandHex(x, y) || IsDenseUrbanHex(x, y) || IsLightWoodsHex(x, y)) {
            cost += 1;
        }

        // 21. The surface.
        if (cls == 2) {
            if (IsHexChurned(x, y))
                cost += 2;
            else if (HexHasSnowCover(x, y))
                cost += IsSkiUnit(unit) ? 1 : 2;
            else if (IsRockyHex(x, y))
                cost += 1;
        } else {
            if (IsHexChurned(x, y))
                cost += 3;
            else if (HexHasSnowCover(x, y))
                cost += IsSkiUnit(unit) ? 1 : 3;
            else if (IsRockyHex(x, y))
                cost += 2;
        }

        // 22. A minor river or canal: the stack's ferries ease the crossing.
        if ((HexHasRiver(x, y) || HexHasCanal(x, y)) && !IsAmphibiousUnit(unit) && !IsHexFrozenGround(x, y)) {
            int64_t m = 0;
            if (top < NoUnit && UnitHasEquipment(top, false) && UnitForce(top) == force) {
                uint32_t s = top;
                for (int i = 0; i < StackLimit && s < NoUnit && UnitHasEquipment(s, false); ++i) {
                    m += UnitStrength(s, 11, 0, 0);
                    s = UnitTable[s].NextInStack;
                }
            }
            m += UnitStrength(unit, 11, 0, 1);
            if (m <= 10)
                cost += 2;
            else if (m <= 20)
                cost += 1;
        }
    }

    // 24. A cost of 254 or more ends here.
    if (cost >= 254) return cost > 255 ? EntryImpassable : static_cast<int32_t>(cost);

    // 25, 26. Contamination costs half the full allowance.
    const int64_t ma = UnitMovementAllowance(unit, 3);
    if (Hex(x, y).HexFlags & HexContaminated) cost += std::max<int64_t>(ma / 2, 1);

    // 27. Zones of control and ground taken from the other force, for a unit that moves.
    if (moving && u.STATUS != StatusAttack && u.STATUS != StatusLimitedAttack) {
        const int64_t divisor = std::max<int64_t>(int64_t{reconnaissance} + 100, 1);
        if (u.STATUS != StatusAdvanced && !CeaseFireActive &&
            HasAdjacentGroundUnit(fromX, fromY, other, SeenMask(force))) {
            int64_t d = ma * 25 / divisor;
            if (HasAdjacentGroundUnit(x, y, other, SeenMask(force))) d *= 2;
            d = d * (200 - int64_t{RelativeShock(force)}) / 200;
            cost += ClampToAllowance(d, ma);
        }
        if (HexOwner(x, y) != force || (Hex(x, y).ChangeBits & 1)) {
            if (CeaseFireActive) return EntryImpassable;
            cost += ClampToAllowance(ma * 10 / divisor, ma);
        }
    }

    // 28. A fresh unit can always make one step it may make at all, with all it has left.
    if (u.X == fromX && u.Y == fromY && !(u.CHARACTERISTICS & 0x7F4u) && cost > left) cost = left;

    // 29. The cost, 255 at most.
    return cost > 255 ? EntryImpassable : static_cast<int32_t>(cost);
}
