// Fog of war recompute and hex control passes.
#include "engine/turn/FogAndControl.h"

#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/movement/HexEntryCost.h"
#include "state/SavedGameValues.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/RemoteRecon.h"
#include "state/ScenarioValues.h"
#include "state/StackRecon.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Rebuilds what each force sees of the map, and lets control of unoccupied land change hands.
// RecomputeFogOfWar sets the old visibility aside, clears it, and adds sight in layers from units,
// owned ground, remote observation and electronic support, before it restores units seen earlier
// on hexes still observed. RandomHexControl flips quiet hexes by guerrilla level and then runs
// SpreadHexControl, which extends ownership outward from controlling units and dense urban hexes.
// Both control passes stop under a cease-fire and rely on an adjacency map built once, so units
// must not move while they run.
constexpr uint8_t VisibilityBits = 0x0F;

bool IsAirOrHelicopterType(int type) {
    // These are inclusive ranges over the type numbering, so a type inserted inside one of them
    // becomes an aircraft here.
    return (type >= TypeAir && type <= TypeNavalBomber) || (type >= TypeFighter2 && type <= TypeJetHeavyBomber) ||
           (type >= TypeAttackHelicopter && type <= TypeTransportHelicopter);
}

// Remote recon is a sum over the force's helicopters; without any it is 0 and need not be asked
// for each of the 90,000 hexes.
bool ForceHasHelicopters(int force) {
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t u = first; u < first + UnitsPerForce; ++u) {
        int type = UnitType(u);
        // Transport helicopters do not count here, although the sighting pass treats them as
        // aircraft.
        if ((type == TypeAttackHelicopter || type == TypeReconHelicopter) && IsUnitDefined(u) &&
            UnitHasEquipment(u, false))
            return true;
    }
    return false;
}

bool IsRoughForSighting(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    // Dense urban hexes count as rough here, unlike in IsGuerrillaGround.
    const int layers[] = {LayerHills, LayerBadlands, LayerMountains, LayerDenseUrban, LayerDenseUrbanRuin,
                          LayerEvergreenForest, LayerForest, LayerJungle};
    for (int layer : layers)
        if (h->TerrainLayers[layer]) return true;
    return false;
}

}  // namespace

void RecomputeFogOfWar() {
    // Without fog every hex gets all four visibility bits for both forces, and no random number is
    // drawn.
    if (!FogOfWarInForce()) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= VisibilityBits;
        return;
    }
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            // RouteMark serves as scratch space for the old SideBits until the last pass, which
            // resets it to 0. Whatever it held before is lost.
            h.RouteMark = h.SideBits;
            h.SideBits &= static_cast<uint8_t>(~VisibilityBits);
        }
    const bool remote[2] = {ForceHasHelicopters(0), ForceHasHelicopters(1)};
    auto remoteRecon = [&](int32_t x, int32_t y, int force) {
        return remote[force] ? SideRemoteReconStrength(x, y, force) : 0;
    };

    // What the units on the map see.
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            // The top unit stands for the whole stack: its force and class choose the branch
            // below.
            const uint32_t top = HexTopUnit(x, y);
            if (!UnitHasEquipment(top, false)) continue;
            const int force = UnitForce(top);
            if (IsGroundUnit(top)) {
                const int64_t strength = static_cast<int64_t>(StackReconStrength(x, y, force)) + remoteRecon(x, y, force);
                // Strength is a percentage: 40 passes on draws of 1 to 40, 100 or more passes
                // every time, and 0 never does.
                RevealAroundHex(strength >= RandomInRange(1, 100) ? 1 : 0, x, y, force);
            } else if (IsAirOrHelicopterType(UnitType(top))) {
                RevealAroundHex(1, x, y, force);
            } else {
                // Ships and the rest show themselves to their own force, whoever owns the water.
                RevealAroundHex(3, x, y, force);
            }
        }

    // What each owner sees of its own ground.
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            // Bit 0 of GroundBits is the owning force, so each hex is revealed to exactly one
            // force in this pass.
            const int owner = Hex(x, y).GroundBits & 1;
            if (IsUrbanHex(x, y))
                RevealAroundHex(4, x, y, owner);
            else if (IsDenseUrbanHex(x, y))
                RevealAroundHex(2, x, y, owner);
            else
                RevealAroundHex(5, x, y, owner);
        }

    // Remote observation of the other force's ground.
    const bool night = IsNightTurn(Calendar, Calendar.currentTurn) && !StandardRules;
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            const int owner = Hex(x, y).GroundBits & 1;
            const int k = 1 - owner;
            // The final value is a percentage chance. Recon 10 plus 5 with a congestion factor of
            // 2 gives 30; a road makes it 60, rough ground 30 again, and precipitation 1 leaves
            // 15. The divisions truncate, so a small value can drop to 0 and the hex is then not
            // revealed.
            int64_t c = (static_cast<int64_t>(TheaterRecon[k]) + remoteRecon(x, y, k)) * StackCongestionFactor(x, y, NoUnit);
            // An airfield with aircraft load skips the terrain, night and weather reductions, and
            // the factor of 100 makes any base value of 1 or more certain.
            if (IsHexPlayable(x, y) && HexHasAirfield(x, y) && StackAirBaseLoad(x, y) > 0) {
                c *= 100;
            } else {
                const bool guerrillas = IsGuerrillaOnlyStack(x, y, owner);
                // A stack of guerrillas alone gets no doubling for roads or installations and is
                // halved once more below.
                if ((HexHasPassableAnyRoad(x, y) || HexHasAnchorage(x, y) || HexHasAirfield(x, y)) && !guerrillas) c *= 2;
                if (IsRoughForSighting(x, y)) c /= 2;
                if (night) c /= 2;
                const int precipitation = HexPrecipitation(x, y);
                if (precipitation == 1)
                    c /= 2;
                else if (precipitation == 2)
                    c /= 4;
                if (guerrillas) c /= 2;
            }
            if (c >= RandomInRange(1, 100)) RevealAroundHex(5, x, y, k);
        }

    // Electronic support gives away headquarters, aircraft and units in action.
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        if (!UnitHasEquipment(u, true)) continue;
        const UnitRecord& r = UnitTable[u];
        const bool engaged = (r.CHARACTERISTICS & (CharActionSpent | 0x7F0u)) != 0;
        if (!engaged && !IsHeadquarters(u) && !IsAirUnit(u)) continue;
        const int force = UnitForce(u);
        // The opponent must draw strictly higher, so a tie reveals nothing and an opponent with
        // support 0 never detects. With 0 on the unit's side and 3 on the other, draws of 1 to 3
        // reveal it and 0 does not.
        const int32_t a = RandomInRange(0, ForceElectronicSupport[force]);
        const int32_t b = RandomInRange(0, ForceElectronicSupport[1 - force]);
        if (b > a) RevealAroundHex(5, r.X, r.Y, 1 - force);
    }

    // Units seen before stay seen while their hex is still observed.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            HexRecord& h = Hex(x, y);
            // Earlier sight of units carries over only where the hex is observed now; observation
            // alone does not show them. The shifted masks below do the same for force 1.
            if ((h.SideBits & SideObserved0) && (h.RouteMark & SideUnitsVisible0)) h.SideBits |= SideUnitsVisible0;
            if ((h.SideBits & (SideObserved0 << 1)) && (h.RouteMark & (SideUnitsVisible0 << 1)))
                h.SideBits |= SideUnitsVisible0 << 1;
            h.RouteMark = 0;
        }
}

namespace {

// Land where control may change hands at random: in play, dry, without an exclusion, airfield,
// town, anchorage or extra distance. Read from the record, as every hex of the map is asked.
bool IsQuietLand(const HexRecord& h) {
    const uint8_t* L = h.TerrainLayers;
    return !(h.HexFlags & (HexNonPlayable | HexAirfield | HexAnchorage)) && !(h.ChangeBits & HexExclusionZones) &&
           !L[LayerDeepWater] && !L[LayerShallowWater] && !L[LayerUrban] && !L[LayerUrbanRuin] &&
           !L[LayerDenseUrban] && !L[LayerDenseUrbanRuin] && h.ExtraDistance == 0;
}

// A passable road or improved road, and the rough ground that doubles the guerrilla chance, of a
// hex in play.
bool HasPassableAnyRoad(const HexRecord& h) {
    const uint8_t* L = h.TerrainLayers;
    if (!L[LayerRoad] && !L[LayerImprovedRoad]) return false;
    const bool riverOrCanal = L[LayerRiver] || L[LayerSuperRiver] || L[LayerCanal] || L[LayerSuezCanal];
    // A destroyed bridge closes the road only where a river or canal runs through the hex;
    // elsewhere the flag has no effect.
    return !(riverOrCanal && (h.HexFlags & HexBridgeDestroyed));
}
bool IsGuerrillaGround(const HexRecord& h) {
    const uint8_t* L = h.TerrainLayers;
    return L[LayerHills] || L[LayerBadlands] || L[LayerMountains] || L[LayerEvergreenForest] || L[LayerForest] ||
           L[LayerJungle];
}

}  // namespace

void RandomHexControl() {
    if (CeaseFireActive) return;
    // No unit moves while control changes: which forces stand next to each hex is found once.
    std::vector<uint8_t> near;
    // Entry x * MapGridSize + y holds one bit per force, bit 0 for force 0 and bit 1 for force 1.
    MarkSideUnitsAdjacent(near);
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (!IsHexOnMap(x, y) || !IsQuietLand(Hex(x, y))) continue;
            // A hex held by a unit with equipment keeps its owner.
            if (UnitHasEquipment(HexTopUnit(x, y), false)) continue;
            const uint8_t forcesNear = near[static_cast<size_t>(x) * MapGridSize + y];
            // Both forces get their try in turn, so when both succeed force 1 ends up with the
            // hex.
            for (int force = 0; force < 2; ++force) {
                // A force cannot gain a hex that has units of the other force next to it.
                if (forcesNear & (1u << (1 - force))) continue;
                const HexRecord& h = Hex(x, y);
                int64_t chance = GuerrillaLevel[force];
                // The road is tested first, so a road through hills halves the chance instead of
                // doubling it. Level 6 gives 3 on a road, 12 on rough ground without one, and 6
                // elsewhere.
                if (HasPassableAnyRoad(h))
                    chance /= 2;
                else if (IsGuerrillaGround(h))
                    chance *= 2;
                if (chance >= RandomInRange(1, 100)) SetHexOwner(x, y, force);
            }
        }
    SpreadHexControl();
}

void SpreadHexControl() {
    if (CeaseFireActive) return;
    const bool weather = WeatherInForce();
    std::vector<uint8_t> near;  // no unit moves while control spreads
    MarkSideUnitsAdjacent(near);
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (IsHexExcluded(x, y)) continue;
            const bool source = IsControllingUnit(HexTopUnit(x, y)) || IsDenseUrbanHex(x, y);
            if (!source) continue;
            // Read at this moment, not before the sweep: a dense urban hex taken earlier in the
            // sweep spreads its new owner's control when its turn comes.
            const int owner = HexOwner(x, y);
            // A frozen source crosses the great waters; its temperature is asked once.
            bool crossesBigWater = false;
            if (weather) {
                const bool shallow = IsShallowWaterHex(x, y);
                const bool bigWater = HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y);
                if (shallow || bigWater) {
                    const int t = HexTemperatureState(x, y);
                    // A shallow-water source needs temperature state 0 or 1, one with a major
                    // river or canal needs 0. Without weather rules neither crosses.
                    crossesBigWater = (shallow && t <= 1) || (bigWater && t == 0);
                }
            }
            for (int side = 0; side < HexSideCount; ++side) {
                int32_t nx, ny;
                HexNeighbour(x, y, side, nx, ny);
                // Playability is tested first because a neighbour of an edge hex can lie off the
                // map. Water hexes are never taken, even from a frozen source.
                if (!IsHexPlayable(nx, ny) || IsDeepWaterHex(nx, ny) || IsShallowWaterHex(nx, ny) || IsHexExcluded(nx, ny))
                    continue;
                // A hex with a major river or canal is taken only from a frozen source.
                if (!crossesBigWater && (HexHasMajorCanal(nx, ny) || HexHasMajorRiver(nx, ny))) continue;
                if (UnitHasEquipment(HexTopUnit(nx, ny), false)) continue;
                // A neighbour with units of the other force beside it stays as it is, so control
                // does not spread into contested ground.
                if (!(near[static_cast<size_t>(nx) * MapGridSize + ny] & (1u << (1 - owner)))) SetHexOwner(nx, ny, owner);
            }
        }
}
