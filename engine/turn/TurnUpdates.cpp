// Rail repair, pestilence, transport resets, thaw, unit facing and the turn panels.
#include "engine/turn/TurnUpdates.h"

#include <algorithm>
#include <cstdio>

#include "core/TextHelpers.h"
#include "core/IntegerRange.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/MapDamage.h"
#include "engine/moves/Retreat.h"
#include "engine/turn/Supply.h"
#include "services/Widgets.h"
#include "state/SavedGameValues.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Works directly on the shared unit, hex and pool tables, in which each force owns a consecutive
// block of UnitsPerForce units and EquipmentCount pool entries. Rail repair scores the force's
// broken hexes afresh for each single repair. Disease and thaw both take items out of unit slots
// and book them in ReplacementPool, so a slot's old number must be read before it is cut. The thaw
// tries a retreat first and removes only the units that are still there afterwards. Random draws
// are made inside the loops, so changing the scan order changes the results of a game.
bool IsPersonnelItem(uint32_t item) {
    return (EquipmentFlags1(item) & ((1u << 6) | (1u << 26))) || (EquipmentFlags2(item) & ((1u << 25) | (1u << 27)));
}

}  // namespace

// ---- Rail repair ------------------------------------------------------------------------------

int32_t RailRepairUnitsNear(int force, int32_t x, int32_t y) {
    // Only the nearest repair unit counts, since the maximum is taken and not a sum. A distance of
    // 2 gives 4, and from 6 upward the starting value 0 stands.
    if (force != 0 && force != 1) return 0;
    int32_t best = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t u = first; u < first + UnitsPerForce; ++u) {
        if (UnitType(u) != TypeRailroadRepair || !IsUnitDefined(u) || !IsHexOnMap(UnitTable[u].X, UnitTable[u].Y))
            continue;
        best = std::max<int32_t>(best, 6 - HexDistanceWithEndCosts(UnitTable[u].X, UnitTable[u].Y, x, y));
    }
    return best;
}

// Sweeps the whole map for the highest score. A candidate scores at least 1, so the first one
// found beats the starting 0, and bestX stays NoHex only when no hex qualifies.
bool RepairBestRailHex(int force) {
    if (force != 0 && force != 1) return false;
    int32_t bestX = NoHex, bestY = NoHex;
    int64_t bestScore = 0;
    const uint8_t level2 = SupplyLevelBit(2, force);
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (Hex(x, y).TerrainLayers[LayerBrokenRail] == 0 || HexOwner(x, y) != force || !IsHexInSupply(x, y, force))
                continue;
            // A supply point starts at 21, ahead of most ordinary hexes. An ordinary hex with two
            // rail neighbours, one of them carrying the level bit, gets 1 + 2 + 2 + 3 = 8 before
            // the bonuses below.
            int64_t s = IsForceSupplyPointHex(x, y, force) ? 21 : 1;
            int32_t nx[HexSideCount], ny[HexSideCount];
            const int n = HexNeighboursOnMap(x, y, nx, ny);
            for (int i = 0; i < n; ++i) {
                if (!IsHexPlayable(nx[i], ny[i]) || Hex(nx[i], ny[i]).TerrainLayers[LayerRail] == 0) continue;
                s += 2;
                if (Hex(nx[i], ny[i]).SupplyBits & level2) s += 3;
                if (IsForceSupplyPointHex(nx[i], ny[i], force)) s += 1;
            }
            // The bonus looks at the best hex found so far in this sweep, so it depends on the
            // scan order and leans toward repairs that lie together.
            if (bestX != NoHex && AreHexesAdjacent(x, y, bestX, bestY)) s += 1;
            s += RailRepairUnitsNear(force, x, y);
            // A tie is settled by an even draw against the current best, and the draw is made only
            // on a tie. Later hexes are therefore favoured: of three equal ones the last wins half
            // the time, the first two a quarter each.
            if (s > bestScore || (s == bestScore && RandomInRange(1, 100) > 50)) {
                bestScore = s;
                bestX = x;
                bestY = y;
            }
        }
    if (bestX == NoHex || Hex(bestX, bestY).TerrainLayers[LayerBrokenRail] == 0) return false;
    RepairRailAtHex(bestY, bestX, false);
    return true;
}

// Every repair is a new sweep, so each choice sees the rails as the previous repair left them. The
// first failure ends the force's turn at once, because further sweeps would find no candidate
// either.
void RepairRailsForTurn() {
    for (int force = 0; force < 2; ++force)
        for (int32_t n = RailRepairRate[force]; n > 0; --n)
            if (!RepairBestRailHex(force)) break;
}

// ---- Pestilence -------------------------------------------------------------------------------

void ApplyPestilence() {
    const bool weather = WeatherInForce();
    for (int force = 0; force < 2; ++force) {
        char line[300];
        FormatClipped(line, sizeof line, "%s pestilence level is %d%%.", ForceName(force).c_str(), PestilenceLevel[force]);
        LogLine(line);
        if (PestilenceLevel[force] == 0) continue;
        const uint8_t inSupplyBit = force == 0 ? SideInSupply0 : SideInSupply1;
        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!UnitHasEquipment(unit, true)) continue;
            UnitRecord& u = UnitTable[unit];
            const HexRecord& h = Hex(u.X, u.Y);
            // The level is a percentage that the conditions below multiply. Level 10 on a snowy
            // hex of ground state 0, out of supply, becomes 10 x 1.25 x 1.25 = 15.625.
            float r = static_cast<float>(PestilenceLevel[force]);
            const int g = HexGroundState(u.X, u.Y);
            if (g == 0)
                r *= (weather && (h.HexFlags & HexSnowy)) ? 1.25f : 1.1f;
            else if (g == 4)
                r *= ((weather && (h.HexFlags & HexMuddy)) || h.TerrainLayers[LayerMarsh]) ? 1.25f : 1.1f;
            if (!IsHexInSupply(u.X, u.Y, force)) r *= 1.25f;
            if (IsGroundUnit(unit) && u.STATUS == StatusEmbarkedSea) r *= 1.25f;
            // Decides whether the sick can recover. It reads the side's bit on the hex, apart from
            // the IsHexInSupply test that raises the rate, and a unit on water never qualifies.
            const bool cared = IsHexPlayable(u.X, u.Y) && !IsDeepWaterHex(u.X, u.Y) && !IsShallowWaterHex(u.X, u.Y) &&
                               (h.SideBits & inSupplyBit);
            for (EquipmentSlot& slot : u.EQUIPMENT) {
                if (!IsUsableItem(slot.ItemId)) continue;
                const int64_t n = slot.NUMBER;
                const bool personnel = IsPersonnelItem(slot.ItemId);
                const float rate = personnel ? r : r / 2;
                // The fraction becomes the chance of one more loss. A rate of 12.5 on 30 items
                // gives 3.75: 3 are lost for certain, and a draw of 75 or less makes it 4.
                const float q = rate * static_cast<float>(n) / 100.0f;
                int64_t l = static_cast<int64_t>(q);
                if (RandomInRange(1, 100) <= static_cast<int32_t>((q - static_cast<float>(l)) * 100.0f)) ++l;
                // No slot loses more than half its items in one turn, and a single item is never
                // lost because 1 / 2 is 0.
                l = std::max<int64_t>(0, std::min(l, n / 2));
                slot.NUMBER = static_cast<uint32_t>(n - l);
                int64_t dead, convalescent;
                if (cared) {
                    if (personnel) {
                        // Half die, rounded down, and the two draws may add one. For a loss of 4,
                        // a runs 0..4 and b 0..2, so a third death comes in 9 of 15 cases. With no
                        // loss both draws are 0, so the dead never exceed the loss.
                        dead = l / 2;
                        const int32_t a = RandomInRange(0, static_cast<int32_t>(l));
                        const int32_t b = RandomInRange(0, static_cast<int32_t>(l / 2));
                        if (a > b) ++dead;
                        convalescent = l - dead;
                    } else {
                        dead = 0;
                        // Equipment of a unit under care comes back in full through the pool.
                        convalescent = l;
                    }
                } else {
                    // Without care nothing returns, whether personnel or equipment.
                    dead = l;
                    convalescent = 0;
                }
                ReplacementPoolEntry& pool = ReplacementPool[force * EquipmentCount + static_cast<int>(slot.ItemId)];
                pool.losses += static_cast<uint32_t>(dead);
                pool.available += static_cast<uint32_t>(convalescent);
                if (dead || convalescent) {
                    LogLine(FormatText("%s loses (d=%lld + c=%lld) / o=%lld %s.", FullUnitName(unit).c_str(),
                                       static_cast<long long>(dead), static_cast<long long>(convalescent),
                                       static_cast<long long>(n), EquipmentName(slot.ItemId))
                                .c_str());
                }
            }
        }
    }
}

// ---- Transport --------------------------------------------------------------------------------

int32_t EmbarkedTransportLoad(int force, uint32_t status) {
    if (force != 0 && force != 1) return 0;
    // Summed in 64 bits and saturated at the end, so a large total cannot wrap.
    int64_t load = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t u = first; u < first + UnitsPerForce; ++u)
        if (UnitHasEquipment(u, true) && UnitTable[u].STATUS == status) load += UnitEquipmentCount(u, 1);
    return Saturate(load);
}

void ResetTransportCapacities() {
    for (int force = 0; force < 2; ++force) {
        struct {
            TransportCapacity* record;
            uint32_t status;
        } kinds[3] = {{&RailTransportCapacity[force], 21}, {&AirTransportCapacity[force], 22},
                      {&SeaTransportCapacity[force], 23}};
        for (auto& k : kinds) {
            // The old value must be saved before the next statement overwrites it.
            k.record->lastTurn = k.record->available;
            // A capacity of 100 with 30 carried leaves 70; with 130 carried it leaves 0, never a
            // negative figure.
            k.record->available =
                Clamp32(std::max<int64_t>(0, int64_t{k.record->capacity} - EmbarkedTransportLoad(force, k.status)), 0,
                      INT32_MAX);
        }
    }
}

// ---- Thaw -------------------------------------------------------------------------------------

bool CanUnitStayOnWater(int32_t x, int32_t y, uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const int type = UnitType(unit);
    if (IsUnitDefined(unit) &&
        (type == TypeAmphibiousArmor || type == TypeAmphibious || type == TypeAmphibTransport || type == TypeRiverine))
        return true;
    // Engineering strength helps only where the bridge test holds, while ferry strength below is
    // enough on its own. Any strength other than zero will do.
    if (HexHasBridge(x, y, 1) && UnitStrength(unit, StrengthEngineering, ContextPlain, 0) != 0) return true;
    if (UnitStrength(unit, StrengthMajorFerry, ContextPlain, 0) != 0) return true;
    // Ships, aircraft on carriers, riverine craft and units carried by sea are at home on water.
    const int cls = UnitMovementClass(unit, false);
    return cls == MoveClassNaval || cls == MoveClassCarrierBased || cls == MoveClassRiverine ||
           cls == MoveClassCarriedBySea;
}

void ResolveUnitsOnThawingHex(int32_t x, int32_t y) {
    // Retreats and removals relink the stack: walk a copy.
    auto collect = [&](uint32_t units[StackLimit]) {
        uint32_t all[StackLimit];
        const int n = CollectStackUnits(x, y, all);
        int kept = 0;
        for (int i = 0; i < n && UnitHasEquipment(all[i], false); ++i) units[kept++] = all[i];
        return kept;
    };
    uint32_t units[StackLimit];
    int n = collect(units);
    for (int i = 0; i < n; ++i) {
        if (CanUnitStayOnWater(x, y, units[i])) continue;
        // The status is set before the retreat is attempted, and a unit that stays put has it
        // replaced in the second pass.
        UnitTable[units[i]].STATUS = StatusRetreated;
        AttemptRetreat(units[i], 0);
    }
    // The stack is collected again so that units that got away are not destroyed. Those able to
    // stay on water are still in it and are skipped once more.
    n = collect(units);
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        if (CanUnitStayOnWater(x, y, unit)) continue;
        UnitRecord& u = UnitTable[unit];
        u.STATUS = StatusEliminated;
        const int force = UnitForce(unit);
        for (EquipmentSlot& s : u.EQUIPMENT) {
            if (s.NUMBER == 0) continue;
            // Losses are booked before the slot is cleared. An unusable item has no pool entry to
            // index, so it is just cleared.
            if (IsUsableItem(s.ItemId)) ReplacementPool[force * EquipmentCount + static_cast<int>(s.ItemId)].losses += s.NUMBER;
            s.NUMBER = 0;
        }
        RemoveUnitFromMap(unit);
    }
}

void ThawWaterHexes() {
    const bool weather = WeatherInForce();
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (!IsHexPlayable(x, y) || Hex(x, y).TerrainLayers[LayerShallowWater] == 0) continue;
            // Below state 2 everything is still frozen, the great rivers and canals included.
            if (weather && HexTemperatureState(x, y) < 2) continue;
            const HexRecord& h = Hex(x, y);
            const bool roads = h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad] || h.TerrainLayers[LayerRail];
            // A road or rail over a river or canal carries the stack as long as the bridge stands,
            // so units and entrenchment there are left alone.
            if (roads && HexHasRiverOrCanal(x, y) && !(h.HexFlags & HexBridgeDestroyed)) continue;
            ResolveUnitsOnThawingHex(x, y);
            // Cleared on every open hex, even one without units.
            Hex(x, y).Entrenchment = 0;
        }
}

// ---- Texts of the turn panels ----------------------------------------------------------------

std::string CurrentTurnText() {
    char line[128];
    FormatClipped(line, sizeof line, "%s %d", Text(TextId::TurnWord), Calendar.currentTurn + 1);
    return line;
}

FixedText<256> TurnStatusHeading() {
    // When the computer plays both forces, the heading keeps naming the phasing force after the
    // end.
    const bool computerBoth = IsSideComputerPlayed(0) && IsSideComputerPlayed(1);
    return FixedText<256>::Of(ScenarioEnded && !computerBoth ? Text(TextId::ScenarioEnded)
                                                             : ForceName(CurrentForce).c_str());
}

void ShowDebugLine(const char* text) {
    // Callers need no test of their own, since without the switch nothing is drawn.
    if (UberdudeSwitch) ShowHelpLine(text, FontSmall, 0, HelpLineUpper);
}
