// The hex entry cost written out as the rules give it, step by step, through the game-state
// predicates one call at a time. Kept only to check the game's entry cost against: the same cost
// and the same dice for every step of a table of seeded maps, units and weathers. It shares no
// helper with the game's entry cost: what each movement class may do is read from one table of
// its own, so that a slip in a class test of the game's code shows as a difference.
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

// What the rules say of each movement class, gathered in one place from the class list and the
// steps that name classes, rather than asked class number by class number along the way.
struct ClassRule {
    enum Kind {
        Nowhere,    // 0, 5, 6, 15 and any other value
        Flies,      // 8 air, 9 helicopter, 12 air-lifted: 1 anywhere on the map
        HeliLift,   // 13
        Riverine,   // 10
        Rail,       // 11
        Fixed,      // 1 very slow, 7 naval, 14 sea-lifted: a base of 1
        Congested,  // 2 foot: the congestion factor
        Carried,    // 3 mixed, 4 motorized: the factor raised by the share on foot
    };
    Kind kind = Nowhere;
    bool ground = false;            // the four land classes
    bool ship = false;              // sails: water only
    bool wheeled = false;           // pays one more on rough ground, may not enter dunes or badlands
    bool foot = false;              // its own surface row
    bool basesHelicopters = false;  // counts the helicopters it carries into a stack
    bool sinksOnDeepEnemy = false;  // a seen enemy on deep water is out of reach
};

ClassRule RuleOfClass(int32_t cls) {
    ClassRule r;
    switch (cls) {
    case MoveClassVerySlow:
        r.kind = ClassRule::Fixed;
        r.ground = true;
        break;
    case MoveClassFoot:
        r.kind = ClassRule::Congested;
        r.ground = r.foot = true;
        break;
    case MoveClassMixed:
    case MoveClassMotorized:
        r.kind = ClassRule::Carried;
        r.ground = r.wheeled = true;
        break;
    case MoveClassNaval:
        r.kind = ClassRule::Fixed;
        r.ship = r.basesHelicopters = true;
        break;
    case MoveClassCarriedBySea:
        r.kind = ClassRule::Fixed;
        r.ship = r.sinksOnDeepEnemy = true;
        break;
    case MoveClassAir:
    case MoveClassCarrierBased:
    case MoveClassCarriedByAir:
        r.kind = ClassRule::Flies;
        break;
    case MoveClassRiverine:
        r.kind = ClassRule::Riverine;
        break;
    case MoveClassRail:
        r.kind = ClassRule::Rail;
        break;
    case MoveClassAirmobile:
        r.kind = ClassRule::HeliLift;
        break;
    default:
        break;
    }
    return r;
}

// What rough ground (an escarpment, mountains) adds for a unit that is no mountain unit.
int64_t RoughGroundAddition(const ClassRule& r) { return r.wheeled ? 3 : 2; }

// One of the six neighbours is ground a land unit may stand on.
bool AnyLandNeighbour(int32_t x, int32_t y) {
    for (int32_t nx = x - 1; nx <= x + 1; ++nx)
        for (int32_t ny = y - 1; ny <= y + 1; ++ny)
            if (IsHexOnMap(nx, ny) && AreHexesAdjacent(x, y, nx, ny) && IsHexLandPassable(nx, ny)) return true;
    return false;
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
    const ClassRule rule = RuleOfClass(cls);
    if (rule.kind == ClassRule::Flies) return 1;

    // 7.
    if (IsHexExcluded(x, y)) return strict ? EntryImpassable : EntryRefused;

    // 8. Helicopter lift: only a landing among seen enemies costs more.
    const uint32_t top = HexTopUnit(x, y);
    const bool enemyOnTop = top < NoUnit && UnitForce(top) == other;
    if (rule.kind == ClassRule::HeliLift) return IsSeenBy(x, y, force) && enemyOnTop ? 3 : 1;

    // 9.
    if (!IsHexPlayable(x, y)) return EntryImpassable;

    // 10. Stacks: nine units at most; a seen enemy hex is an attack.
    if (top < NoUnit && !enemyOnTop) {
        int32_t h = StackHeight(x, y, force);
        if (rule.basesHelicopters && CanNavalUnitBaseAircraft(unit)) h += StackHelicopterCount(u.X, u.Y, false);
        if (h >= StackLimit) return EntryImpassable;
    }
    if (enemyOnTop && moving && IsSeenBy(x, y, force))
        return rule.sinksOnDeepEnemy && IsDeepWaterHex(x, y) ? EntryImpassable : EntryEnemyHeld;

    // 11.
    if (rule.kind == ClassRule::Riverine) return RiverineStepCost(x, y, fromX, fromY);

    // 12, 13. The class base.
    const int32_t f = rule.ground ? StackCongestionFactor(x, y, unit) : 0;
    int64_t cost = 0;
    switch (rule.kind) {
    case ClassRule::Fixed:
        cost = 1;
        break;
    case ClassRule::Congested:
        cost = f;
        break;
    case ClassRule::Carried: {
        // The share of the unit that walks slows it, up to twice the factor.
        const int64_t walking = (100 - int64_t{u.TransportPercent}) * f * 3 / 100;
        cost = walking < f ? f : walking > 2 * int64_t{f} ? 2 * int64_t{f} : walking;
        break;
    }
    case ClassRule::Rail:
        return RailStepCost(x, y, fromX, fromY, unit, cls);
    default:
        return EntryImpassable;
    }

    const bool mountain = IsMountainUnit(unit);

    // 14. A road step pays no terrain.
    int32_t road = rule.ground ? RoadStepCost(cls, x, y, fromX, fromY, unit, f) : 0;
    if (road != 0) {
        cost = road;
    } else {
        // 15. Water.
        const bool anchorage = HexHasAnchorage(x, y);
        const bool onWater = IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y) || anchorage;
        if (!onWater) {
            if (rule.ship) return EntryImpassable;
        } else if (IsHexFrozenCrossable(x, y) && IsShallowWaterHex(x, y)) {
            // Ice carries ground units as land; ships do not sail through it.
            if (rule.ship) return IsDeepWaterHex(x, y) ? 1 : EntryImpassable;
        } else if (rule.ship) {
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
            int64_t ferry = int64_t{StackFerryStrength(x, y, StrengthMajorFerry, force)} +
                            UnitStrength(unit, StrengthMajorFerry, ContextPlain, 0);
            if (ferry >= 30) {
                cost += 1;
            } else if (ferry >= 20) {
                cost += 2;
            } else if (ferry >= 10) {
                cost += 3;
            } else if (UnitStrength(unit, StrengthEngineering, ContextPlain, 0) > 0 && IsHexPlayable(x, y) &&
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

        // 17. Escarpments between the two hexes; 18, 19: alpine and mountain hexes. A mountain
        // unit pays 1 for rough ground that others pay more for.
        const int64_t rough = mountain ? 1 : RoughGroundAddition(rule);
        if (IsMajorEscarpmentBetween(fromX, fromY, x, y)) {
            if (!mountain) return EntryImpassable;
            cost += 2;
        } else if (IsEscarpmentBetween(fromX, fromY, x, y)) {
            cost += rough;
        }
        if (IsAlpineHex(x, y)) return EntryImpassable;
        if (IsMountainHex(x, y)) cost += rough;

        // 20. Terrain, the first row that matches.
        if (IsFloodedMarshHex(x, y)) {
            if (IsAmphibiousUnit(unit)) {
                cost += HexGroundState(x, y) == 0 ? 1 : 2;
            } else {
                if (HexGroundState(x, y) != 0) return EntryImpassable;
                if (!AnyLandNeighbour(x, y)) return EntryImpassable;
                cost += 1;
            }
        } else if (IsDunesHex(x, y)) {
            if (rule.wheeled) return EntryImpassable;
            if (mountain)
                cost += 2;
            else
                cost *= 3;
        } else if (IsBadlandsHex(x, y)) {
            if (rule.wheeled) return EntryImpassable;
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
            cost += HexGroundState(x, y) == 0 ? 1 : 2 + (rule.wheeled ? 1 : 0);
        } else if (IsDenseForestHex(x, y)) {
            cost += IsJungleHex(x, y) ? 3 : 2;
        } else if (!mountain && (IsHillsHex(x, y) || IsWadiHex(x, y))) {
            cost += rule.wheeled ? 2 : 1;
        } else if (IsBocageHex(x, y)) {
            cost += 2;
        } else if (IsCroplandHex(x, y) || IsSandHex(x, y) || IsDenseUrbanHex(x, y) || IsLightWoodsHex(x, y)) {
            cost += 1;
        }

        // 21. The surface: mud, else snow (skis make light of it), else rock; on foot it costs less.
        struct Surface {
            int64_t mud, snow, rock;
        };
        const Surface surface = rule.foot ? Surface{2, 2, 1} : Surface{3, 3, 2};
        if (IsHexChurned(x, y))
            cost += surface.mud;
        else if (HexHasSnowCover(x, y))
            cost += IsSkiUnit(unit) ? 1 : surface.snow;
        else if (IsRockyHex(x, y))
            cost += surface.rock;

        // 22. A minor river or canal: the stack's ferries ease the crossing.
        if ((HexHasRiver(x, y) || HexHasCanal(x, y)) && !IsAmphibiousUnit(unit) && !IsHexFrozenGround(x, y)) {
            int64_t m = 0;
            if (top < NoUnit && UnitHasEquipment(top, false) && UnitForce(top) == force) {
                uint32_t s = top;
                for (int i = 0; i < StackLimit && s < NoUnit && UnitHasEquipment(s, false); ++i) {
                    m += UnitStrength(s, StrengthMinorFerry, ContextPlain, 0);
                    s = UnitTable[s].NextInStack;
                }
            }
            m += UnitStrength(unit, StrengthMinorFerry, ContextPlain, 1);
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
