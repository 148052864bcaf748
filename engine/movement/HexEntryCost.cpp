// The hex entry cost, step by step in the order of the rules. A path search asks it for tens of
// thousands of steps of one unit, so the unit's facts are gathered once (CEntryCostUnit) and the
// hex is read from its record once it is known to be in play, instead of through a predicate per
// layer. The weather questions (the frozen tests) are asked exactly where and in the order the
// rules ask them: without the weather in force a riverine craft's temperature question draws.
#include "engine/movement/HexEntryCost.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/movement/MoveSupport.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EscarpmentCrossing.h"
#include "state/ForceShock.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// SideBits of a hex that the force sees: units on it visible to the force, or the hex observed.
uint8_t SeenMask(int force) { return force == 0 ? 0x05 : 0x0A; }

// A value held to 1..most; 1 when either is below 1.
int64_t ClampToAllowance(int64_t value, int64_t most) {
    if (value < 1 || most < 1) return 1;
    return value > most ? most : value;
}

inline uint32_t TopOf(int32_t x, int32_t y) {
    const int16_t top = UnitHexIndex[x * MapGridSize + y];
    return top < 0 || top >= static_cast<int16_t>(NoUnit) ? NoUnit : static_cast<uint32_t>(top);
}

// The layers of a hex in play that the rules name; weather is whether weather effects apply.
struct Terrain {
    const HexRecord& h;
    bool weather;
    bool Has(int layer) const { return h.TerrainLayers[layer] != 0; }
    bool Anchorage() const { return h.HexFlags & HexAnchorage; }
    bool RiverOrCanal() const {
        return Has(LayerRiver) || Has(LayerSuperRiver) || Has(LayerCanal) || Has(LayerSuezCanal);
    }
    bool RoadOrRail() const { return Has(LayerRoad) || Has(LayerImprovedRoad) || Has(LayerRail); }
    // A road, improved road or rail crossing a river or canal whose bridge is down.
    bool BlownCrossing() const { return RoadOrRail() && RiverOrCanal() && (h.HexFlags & HexBridgeDestroyed); }
    bool PassableRoad() const { return Has(LayerRoad) && !BlownCrossing(); }
    bool PassableImprovedRoad() const { return Has(LayerImprovedRoad) && !BlownCrossing(); }
    bool Refugees(int force) const {
        if ((force != 0 && force != 1) || !(PassableRoad() || PassableImprovedRoad())) return false;
        return force == 1 ? (h.SideBits & 0x80) != 0 : (h.SideBits & 0xC0) != 0;
    }
    bool Muddy() const { return weather && (h.HexFlags & HexMuddy); }
    bool Snowy() const { return weather && (h.HexFlags & HexSnowy); }
    int GroundState() const {
        if (!weather) return 2;
        const uint8_t g = h.GroundBits;
        return (g & 0x08) ? 0 : (g & 0x10) ? 1 : (g & 0x20) ? 3 : (g & 0x40) ? 4 : 2;
    }
};

// The congestion of a land step into (x, y): a hex with no unit has no traffic but the mover's.
int32_t CongestionFor(CEntryCostUnit& mover, int32_t x, int32_t y, uint32_t top) {
    if (StandardRules || top >= NoUnit) return 1;
    return StackCongestionFactor(x, y, mover.Unit());
}

int32_t RoadCostFor(CEntryCostUnit& mover, const Terrain& t, int32_t x, int32_t y, int32_t fromX, int32_t fromY,
                    int32_t factor) {
    if (t.BlownCrossing()) return 0;
    int32_t multiplier;
    uint8_t bits;
    if (t.Has(LayerRoad)) {
        multiplier = (t.Muddy() || t.Refugees(mover.Force())) ? 2 : 1;
        bits = t.h.TerrainLayers[LayerRoad];
    } else if (t.Has(LayerImprovedRoad)) {
        multiplier = t.Refugees(mover.Force()) ? 2 : 1;
        bits = t.h.TerrainLayers[LayerImprovedRoad];
    } else {
        return 0;
    }
    return (bits & HexSideBit(x, y, fromX, fromY)) ? multiplier * factor : 0;
}

// The escarpment tests, asked only when one of the two hexes carries the layer at all.
bool MayHaveLayer(int32_t x, int32_t y, int layer) { return IsHexOnGrid(x, y) && Hex(x, y).TerrainLayers[layer]; }

}  // namespace

void CEntryCostUnit::Reset(uint32_t unit) {
    unit_ = unit;
    known_ = 0;
    zoneX_ = zoneY_ = -1;
    valid_ = IsUnitIndexValid(unit) && UnitHasEquipment(unit, false);
    if (!valid_) return;
    force_ = UnitForce(unit);
    const UnitRecord& u = UnitTable[unit];
    status_ = u.STATUS;
    x_ = u.X;
    y_ = u.Y;
    characteristics_ = u.CHARACTERISTICS;
}

void CEntryCostUnit::LoadLeft() {
    left_ = UnitMovementAllowance(unit_, 2);
    if (left_ < 0) left_ = 0;  // a negative count from a file moves no further than none
    if ((status_ == StatusRetreated || status_ == StatusRouted) && left_ == 0 && UnitMovementAllowance(unit_, 3) > 0)
        left_ = 1;
    known_ |= KnowLeft;
}

int32_t CEntryCostUnit::TransportPercent() {
    // Outside the game the allowance is computed when asked, and that sets the transport share:
    // the share is read after it, as the rules read it.
    Left();
    return UnitTable[unit_].TransportPercent;
}

void CEntryCostUnit::LoadClass() { class_ = UnitMovementClass(unit_, false), known_ |= KnowClass; }
void CEntryCostUnit::LoadAmphibious() { amphibious_ = IsAmphibiousUnit(unit_), known_ |= KnowAmphibious; }
void CEntryCostUnit::LoadMountain() { mountain_ = IsMountainUnit(unit_), known_ |= KnowMountain; }
bool CEntryCostUnit::Ski() {
    if (!(known_ & KnowSki)) ski_ = IsSkiUnit(unit_), known_ |= KnowSki;
    return ski_;
}
int32_t CEntryCostUnit::NavalHelicopters() {
    if (!(known_ & KnowNaval)) {
        naval_ = CanNavalUnitBaseAircraft(unit_) ? StackHelicopterCount(x_, y_, false) : 0;
        known_ |= KnowNaval;
    }
    return naval_;
}
void CEntryCostUnit::LoadFull() { full_ = UnitMovementAllowance(unit_, 3), known_ |= KnowFull; }
int64_t CEntryCostUnit::Vehicles() {
    if (!(known_ & KnowVehicles)) {
        vehicles_ = 0;
        if (IsHexOnMap(x_, y_))
            for (const EquipmentSlot& s : UnitTable[unit_].EQUIPMENT)
                if (EquipmentFlags1(s.ItemId) & EqVehicle) vehicles_ += s.NUMBER;
        known_ |= KnowVehicles;
    }
    return vehicles_;
}
int32_t CEntryCostUnit::MajorFerry() {
    if (!(known_ & KnowMajor)) major_ = UnitStrength(unit_, StrengthMajorFerry, ContextPlain, 0), known_ |= KnowMajor;
    return major_;
}
int32_t CEntryCostUnit::Engineering() {
    if (!(known_ & KnowEngineering))
        engineering_ = UnitStrength(unit_, StrengthEngineering, ContextPlain, 0), known_ |= KnowEngineering;
    return engineering_;
}
int32_t CEntryCostUnit::MinorFerryOwn() {
    if (!(known_ & KnowMinor)) minor_ = UnitStrength(unit_, StrengthMinorFerry, ContextPlain, 1), known_ |= KnowMinor;
    return minor_;
}
void CEntryCostUnit::LoadZone(int32_t x, int32_t y, int other, uint8_t seenMask) {
    zone_ = HasAdjacentGroundUnit(x, y, other, seenMask);
    zoneX_ = x;
    zoneY_ = y;
}

int32_t CEntryCostUnit::Shock() {
    if (!(known_ & KnowShock)) shock_ = RelativeShock(force_), known_ |= KnowShock;
    return shock_;
}

bool IsLandMovementClass(int32_t cls) { return cls >= MoveClassVerySlow && cls <= MoveClassMotorized; }

bool HasLandPassableNeighbour(int32_t x, int32_t y) {
    for (int32_t nx = x - 1; nx <= x + 1; ++nx)
        for (int32_t ny = y - 1; ny <= y + 1; ++ny) {
            if (!IsHexOnMap(nx, ny)) continue;
            if (AreHexesAdjacent(x, y, nx, ny) && IsHexLandPassable(nx, ny)) return true;
        }
    return false;
}

int32_t HexEntryCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, int32_t moving,
                     int32_t classOverride, int32_t reconnaissance, int32_t strict) {
    CEntryCostUnit mover(unit);
    return HexEntryCostFor(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance, strict);
}

bool EntryCostsMayDrawDice(int32_t movementClass) {
    return AppMode == ModeGame && !WeatherInForce() && movementClass == MoveClassRiverine;
}

int32_t HexEntryCostFor(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t moving,
                        int32_t classOverride, int32_t reconnaissance, int32_t strict) {
    // 1. A unit that is no unit, or has nothing left, goes nowhere.
    if (!mover.Valid()) return EntryImpassable;
    const int force = mover.Force();
    const int other = 1 - force;
    const bool onMap = IsHexOnMap(x, y);

    // 2. A cease fire forbids entering the other force's ground.
    if (CeaseFireActive && (onMap ? (Hex(x, y).GroundBits & 1) : 0) == other)
        return strict ? EntryImpassable : EntryRefused;

    // 3, 4. (The retreat rule's one step is in the mover's Left.)
    const int64_t left = mover.Left();
    if (!AreHexesAdjacent(fromX, fromY, x, y) || left == 0 || !onMap) return EntryImpassable;

    // 5, 6. Whatever flies goes anywhere on the map.
    const int32_t cls = classOverride != 0 ? classOverride : mover.OwnClass();
    if (cls == MoveClassAir || cls == MoveClassCarrierBased || cls == MoveClassCarriedByAir) return 1;

    const HexRecord& h = Hex(x, y);
    const Terrain t{h, WeatherInForce()};
    // 7. An exclusion zone is closed.
    if (h.ChangeBits & HexExclusionZones) return strict ? EntryImpassable : EntryRefused;

    // 8. Helicopter lift: only a landing among seen enemies costs more.
    const uint32_t top = TopOf(x, y);
    const bool seen = (h.SideBits & SeenMask(force)) != 0;
    if (cls == MoveClassAirmobile) return (seen && top < NoUnit && UnitForce(top) == other) ? 3 : 1;

    // 9. So is a hex outside the playable area.
    if (h.HexFlags & HexNonPlayable) return EntryImpassable;

    // 10. Stacks: nine units at most; a seen enemy hex is an attack.
    if (top < NoUnit) {
        if (UnitForce(top) == force) {
            int32_t height = StackHeight(x, y, force);
            if (cls == MoveClassNaval) height += mover.NavalHelicopters();
            if (height >= StackLimit) return EntryImpassable;
        } else if (moving && seen) {
            return (cls == MoveClassCarriedBySea && t.Has(LayerDeepWater)) ? EntryImpassable : EntryEnemyHeld;
        }
    }

    // 11. Riverine craft pay the river step.
    if (cls == MoveClassRiverine) return RiverineStepCost(x, y, fromX, fromY);

    // 12, 13. The class base.
    const bool land = IsLandMovementClass(cls);
    const int32_t f = land ? CongestionFor(mover, x, y, top) : 0;
    int64_t cost;
    if (cls == MoveClassVerySlow || cls == MoveClassNaval || cls == MoveClassCarriedBySea) {
        cost = 1;
    } else if (cls == MoveClassFoot) {
        cost = f;
    } else if (cls == MoveClassMixed || cls == MoveClassMotorized) {
        const int64_t share = (100 - int64_t{mover.TransportPercent()}) * f * 3 / 100;
        cost = std::max<int64_t>(f, std::min<int64_t>(2 * int64_t{f}, share));
    } else if (cls == MoveClassRail) {
        return RailStepCost(x, y, fromX, fromY, mover.Unit(), cls);
    } else {
        return EntryImpassable;
    }

    const bool naval = cls == MoveClassNaval || cls == MoveClassCarriedBySea;
    const bool motor = cls == MoveClassMixed || cls == MoveClassMotorized;

    // 14. A road step pays no terrain.
    const int32_t road = land ? RoadCostFor(mover, t, x, y, fromX, fromY, f) : 0;
    if (road != 0) {
        cost = road;
    } else {
        // 15. Water.
        const bool deep = t.Has(LayerDeepWater), shallow = t.Has(LayerShallowWater), anchorage = t.Anchorage();
        if (!deep && !shallow && !anchorage) {
            if (naval) return EntryImpassable;
        } else if (IsHexFrozenCrossable(x, y) && shallow) {
            // Ice carries ground units as land; ships do not sail through it.
            if (naval) return deep ? 1 : EntryImpassable;
        } else if (naval) {
            return (deep || anchorage) ? 1 : EntryImpassable;
        } else if (shallow && mover.Amphibious()) {
            cost = 1;
        } else if (!(t.PassableRoad() || t.PassableImprovedRoad() || anchorage)) {
            return EntryImpassable;
        }

        // 16. A major river or canal needs ferries, bridging or engineers.
        if ((t.Has(LayerSuperRiver) || t.Has(LayerSuezCanal)) && !mover.Amphibious() && !IsHexFrozenCrossable(x, y) &&
            !anchorage) {
            const int64_t ferry = int64_t{StackFerryStrength(x, y, StrengthMajorFerry, force)} + mover.MajorFerry();
            if (ferry >= 30) {
                cost += 1;
            } else if (ferry >= 20) {
                cost += 2;
            } else if (ferry >= 10) {
                cost += 3;
            } else if (mover.Engineering() > 0 && t.RoadOrRail() && t.RiverOrCanal()) {
                cost += 3;
            } else if (moving) {
                return EntryImpassable;
            } else if (top < NoUnit && UnitForce(top) == other && seen) {
                cost += 3;
            } else {
                return EntryImpassable;
            }
        }

        // 17. Escarpments between the two hexes.
        if ((t.Has(LayerMajorEscarpment) || MayHaveLayer(fromX, fromY, LayerMajorEscarpment)) &&
            IsMajorEscarpmentBetween(fromX, fromY, x, y)) {
            if (!mover.Mountain()) return EntryImpassable;
            cost += 2;
        } else if ((t.Has(LayerEscarpment) || MayHaveLayer(fromX, fromY, LayerEscarpment)) &&
                   IsEscarpmentBetween(fromX, fromY, x, y)) {
            cost += mover.Mountain() ? 1 : (motor ? 3 : 2);
        }

        // 18, 19. Alpine hexes are closed; mountains cost more.
        if (t.Has(LayerAlpine)) return EntryImpassable;
        if (t.Has(LayerMountains)) cost += mover.Mountain() ? 1 : (motor ? 3 : 2);

        // 20. Terrain, the first row that matches.
        const bool denseForest = t.Has(LayerEvergreenForest) || t.Has(LayerForest) || t.Has(LayerJungle);
        if (t.Has(LayerFloodedMarsh)) {
            if (mover.Amphibious()) {
                cost += t.GroundState() == 0 ? 1 : 2;
            } else {
                if (t.GroundState() != 0) return EntryImpassable;
                if (!HasLandPassableNeighbour(x, y)) return EntryImpassable;
                cost += 1;
            }
        } else if (t.Has(LayerDunes)) {
            if (motor) return EntryImpassable;
            if (mover.Mountain())
                cost += 2;
            else
                cost *= 3;
        } else if (t.Has(LayerBadlands)) {
            if (motor) return EntryImpassable;
            if (t.Has(LayerMarsh))
                cost += t.GroundState() == 0 ? 1 : 2;
            else if (denseForest)
                cost += 2;
            else if (t.Has(LayerHills) || t.Has(LayerLightWoods))
                cost += 1;
            if (mover.Mountain())
                cost += 2;
            else
                cost *= 3;
        } else if (t.Has(LayerMarsh)) {
            cost += t.GroundState() == 0 ? 1 : (motor ? 3 : 2);
        } else if (denseForest) {
            cost += t.Has(LayerJungle) ? 3 : 2;
        } else if ((t.Has(LayerHills) || t.Has(LayerWadi)) && !mover.Mountain()) {
            cost += motor ? 2 : 1;
        } else if (t.Has(LayerBocage)) {
            cost += 2;
        } else if (t.Has(LayerCropland) || t.Has(LayerSand) || t.Has(LayerDenseUrban) || t.Has(LayerDenseUrbanRuin) ||
                   t.Has(LayerLightWoods)) {
            cost += 1;
        }

        // 21. The surface.
        if (cls == MoveClassFoot) {
            if (t.Muddy())
                cost += 2;
            else if (t.Snowy())
                cost += mover.Ski() ? 1 : 2;
            else if (t.Has(LayerRocky))
                cost += 1;
        } else {
            if (t.Muddy())
                cost += 3;
            else if (t.Snowy())
                cost += mover.Ski() ? 1 : 3;
            else if (t.Has(LayerRocky))
                cost += 2;
        }

        // 22. A minor river or canal: the stack's ferries ease the crossing.
        if ((t.Has(LayerRiver) || t.Has(LayerCanal)) && !mover.Amphibious() && !IsHexFrozenGround(x, y)) {
            int64_t m = 0;
            if (top < NoUnit && UnitHasEquipment(top, false) && UnitForce(top) == force) {
                uint32_t s = top;
                for (int i = 0; i < StackLimit && s < NoUnit && UnitHasEquipment(s, false); ++i) {
                    m += UnitStrength(s, StrengthMinorFerry, ContextPlain, 0);
                    s = UnitTable[s].NextInStack;
                }
            }
            m += mover.MinorFerryOwn();
            if (m <= 10)
                cost += 2;
            else if (m <= 20)
                cost += 1;
        }
    }

    // 24. A cost of 254 or more ends here.
    if (cost >= 254) return cost > 255 ? EntryImpassable : static_cast<int32_t>(cost);

    // 25, 26. Contamination costs half the full allowance.
    const int64_t ma = mover.FullAllowance();
    if (h.HexFlags & HexContaminated) cost += std::max<int64_t>(ma / 2, 1);

    // 27. Zones of control and ground taken from the other force, for a unit that moves.
    const uint32_t status = mover.Status();
    if (moving && status != StatusAttack && status != StatusLimitedAttack) {
        const int64_t divisor = std::max<int64_t>(int64_t{reconnaissance} + 100, 1);
        if (status != StatusAdvanced && !CeaseFireActive && mover.EnemyZoneAt(fromX, fromY, other, SeenMask(force))) {
            int64_t d = ma * 25 / divisor;
            if (HasAdjacentGroundUnit(x, y, other, SeenMask(force))) d *= 2;
            d = d * (200 - int64_t{mover.Shock()}) / 200;
            cost += ClampToAllowance(d, ma);
        }
        if ((h.GroundBits & 1) != force || (h.ChangeBits & 1)) {
            if (CeaseFireActive) return EntryImpassable;
            cost += ClampToAllowance(ma * 10 / divisor, ma);
        }
    }

    // 28. A fresh unit can always make one step it may make at all, with all it has left.
    if (mover.X() == fromX && mover.Y() == fromY && !(mover.Characteristics() & 0x7F4u) && cost > left) cost = left;

    // 29. The cost, 255 at most.
    return cost > 255 ? EntryImpassable : static_cast<int32_t>(cost);
}
