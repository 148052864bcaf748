// The new-turn air phase.
#include "engine/combat/AirMissions.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirCombat.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/Morale.h"
#include "services/Reports.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Runs the air phase of a new turn: fighter cover is summed per hex, furballs are fought at random
// front-line hexes under both forces' cover, and units on interdiction then raise the level of
// enemy land in their reach. The cover table is the shared state, read both by the search for
// furball hexes and by InterdictionValue, so it has to be built before either. PrepareAirMissions
// builds it once, ahead of the furballs, and interdiction therefore meets the cover as it stood
// before those losses. The results stay in the hexes' LayerOpen values and in
// TheaterInterdictionLevel.
int32_t AirCoverTable[2][300 * 300];

namespace {

// Playable land of the other force: where interdiction is laid.
bool IsInterdictableHex(int32_t x, int32_t y, int enemy) {
    return IsHexPlayable(x, y) && !IsShallowWaterHex(x, y) && !IsDeepWaterHex(x, y) && HexOwner(x, y) == enemy;
}

// Walks the square around (x, y), clipped to the map, and calls f only for hexes whose distance is
// within reach. A negative reach visits nothing.
template <typename F>
void ForEachHexWithin(int32_t x, int32_t y, int32_t reach, F f) {
    // The cap keeps x + reach and y + reach from overflowing when a unit's range is huge.
    reach = std::min(reach, MapGridSize);
    for (int32_t hx = std::max(0, x - reach); hx <= std::min(MapMaxX, x + reach); ++hx)
        for (int32_t hy = std::max(0, y - reach); hy <= std::min(MapMaxY, y + reach); ++hy)
            if (HexDistanceWithEndCosts(x, y, hx, hy) <= reach) f(hx, hy);
}

void ShowAirPhasePanel() {
    OpenNewTurnPanel(NewTurnPanel::AirMissions, Text(TextId::AirMissionsTitle));
    ShowNewTurnPanelLine(0, Text(TextId::CheckingAirMissions));
    ShowNewTurnPanelLine(1, ForceLabel(0).c_str());
    ShowNewTurnPanelLine(2, ForceLabel(1).c_str());
}

// One furball over (x, y) between the units of both forces that react there.
void FightFurball(int32_t x, int32_t y) {
    std::vector<uint32_t> committed[2];
    int64_t attack[2] = {0, 0}, defence[2] = {0, 0};
    for (int f = 0; f < 2; ++f) {
        const uint32_t first = static_cast<uint32_t>(f) * UnitsPerForce;
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!CanAirUnitReact(unit, x, y, 0)) continue;
            AnnounceCombatant(unit, 1);
            attack[f] += UnitStrengthAgainstHex(unit, x, y, StrengthAntiAirHigh);
            defence[f] += UnitStrengthAgainstHex(unit, x, y, StrengthDefense);
            committed[f].push_back(unit);
        }
        if (committed[f].empty()) CombatLog("No reaction at location %d,%d by %s.", x, y, ForcePhrase(f).c_str());
    }
    // A furball needs fighters of both sides.
    if (committed[0].empty() || committed[1].empty()) return;
    // Attrition starts only after both forces are summed, so losses of force 0 don't weaken what
    // force 1 has to face, or the reverse.
    for (int f = 0; f < 2; ++f)
        for (uint32_t unit : committed[f]) {
            const int o = 1 - f;
            CombatLog("Committed to furball: %s. enemy attack: %d, friendly defense: %d.", UnitLabel(unit).c_str(),
                      Saturate(attack[o]), Saturate(defence[f]));
            // Every unit of a force gets the same figure: an enemy attack of 800 against a defence
            // of 199 gives 800 * 25 / 200 = 100. The divisor is held to at least 1.
            ApplyAttrition(unit, Saturate(attack[o] * 25 / (defence[f] + 1 < 1 ? 1 : defence[f] + 1)), FireAirfield, 1);
        }
}

// Each unit makes two passes over its reach: the first counts the hexes it can interdict, the
// second spreads its effect over them. The more enemy land in reach, the less each hex receives.
void LayInterdiction(int force) {
    const int enemy = 1 - force;
    const int64_t k = std::max<int32_t>(HexAreaSquareKm(), 1);
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!IsAirUnit(unit) || !UnitHasEquipment(unit, true)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (u.STATUS != StatusInterdiction) continue;
        const int32_t reach = UnitFireRange(unit);
        int64_t n = 0;
        ForEachHexWithin(u.X, u.Y, reach, [&](int32_t hx, int32_t hy) {
            if (IsInterdictableHex(hx, hy, enemy)) ++n;
        });
        // Without enemy land in reach there is nothing to lay, and the divisor below would be 0.
        if (n == 0) continue;
        const int64_t divisor = n * k;
        ForEachHexWithin(u.X, u.Y, reach, [&](int32_t hx, int32_t hy) {
            if (!IsInterdictableHex(hx, hy, enemy)) return;
            const int64_t v = InterdictionValue(unit, hx, hy);
            if (v <= 0) return;
            int64_t q = v * 200 / divisor;
            const int64_t remainder = v * 200 % divisor;
            // The remainder is rounded up by chance, so small effects aren't lost to integer
            // division. With v = 91 and a divisor of 500, 18200 / 500 gives 36 with 200 left over,
            // and the hex gets 37 in about 40% of cases.
            if (RandomInRange(0, Saturate(divisor)) < remainder) ++q;
            uint8_t& level = Hex(hx, hy).TerrainLayers[LayerOpen];
            // Units add to the level already in the hex. The sum is made in 64 bits and held to 75
            // before it is narrowed to a byte.
            level = static_cast<uint8_t>(std::clamp<int64_t>(level + q, 0, 75));
        });
    }
    // The theatre level is the average over enemy land with some interdiction; hexes at 0 don't
    // pull it down. Levels of 10, 20 and 0 give 15. The whole map is read, including levels that
    // were there before this call.
    int64_t sum = 0, count = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            if (!IsInterdictableHex(x, y, enemy)) continue;
            const uint8_t level = Hex(x, y).TerrainLayers[LayerOpen];
            if (level == 0) continue;
            sum += level;
            ++count;
        }
    TheaterInterdictionLevel[force] = count == 0 ? 0 : static_cast<int32_t>(std::clamp<int64_t>(sum / count, 1, 75));
}

}  // namespace

void BuildAirCoverTable() {
    // The loops below add to the cells, so cover from an earlier build has to be wiped first.
    std::memset(AirCoverTable, 0, sizeof AirCoverTable);
    for (int f = 0; f < 2; ++f) {
        const uint32_t first = static_cast<uint32_t>(f) * UnitsPerForce;
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!UnitHasEquipment(unit, true) || !IsAirUnit(unit) || UnitTable[unit].STATUS != StatusAirSuperiority)
                continue;
            if (!CanFlyAirSuperiority(unit) && !CanFlyIntercept(unit)) continue;
            // The strength is read once, in the plain context, and the same number goes to each
            // hex in reach. It doesn't vary with the terrain of the hex covered.
            const int64_t s = UnitStrength(unit, StrengthAntiAirHigh, ContextPlain, 0);
            const UnitRecord& u = UnitTable[unit];
            ForEachHexWithin(u.X, u.Y, UnitFireRange(unit), [&](int32_t hx, int32_t hy) {
                int32_t& cell = AirCoverTable[f][hx * MapGridSize + hy];
                cell = Saturate(int64_t{cell} + s);
            });
        }
    }
}

// Reads AirCoverTable, so the result is only as recent as the last BuildAirCoverTable. With attack
// 100, defence 49, own cover 50 and enemy cover 100 it gives 100 * 100 / 200 = 50; without enemy
// cover the attack counts in full.
int32_t InterdictionValue(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return 0;
    const int f = UnitForce(unit);
    const int64_t attack = UnitStrengthAgainstHex(unit, x, y, StrengthArtillery);
    const int64_t defence = UnitStrengthAgainstHex(unit, x, y, StrengthDefense);
    const int64_t own = AirCoverTable[f][x * MapGridSize + y], enemy = AirCoverTable[1 - f][x * MapGridSize + y];
    // The enemy's fighters over the hex turn strikes away in the proportion they outweigh the
    // unit's own defence and its side's cover.
    const int64_t v = attack * (defence + own + 1) / (defence + own + enemy + 1);
    return Saturate(std::clamp<int64_t>(v, 0, std::max<int64_t>(attack, 0)));
}

void PrepareAirMissions() {
    ShowAirPhasePanel();
    for (int f = 0; f < 2; ++f) {
        AircraftLost[f] = 0;
        // The sum is dropped. The call is made for its announcements, which come before the cover
        // table reads any strength.
        SideAirSuperiorityStrength(f);
    }
    BuildAirCoverTable();
    const int64_t height = static_cast<int64_t>(HexesToKilometers(MapMaxY));
    const int64_t width = static_cast<int64_t>(HexesToKilometers(MapMaxX));
    // One location for each 100000 square km: a map of 1000 by 400 km gets 4. Small maps still get
    // 1 and large ones stop at 6.
    const int64_t locations = std::clamp<int64_t>(height * width / 100000, 1, 6);
    std::vector<int32_t> used;
    for (int64_t l = 0; l < locations; ++l) {
        // The limit ends the search on maps where no unused front-line hex lies under both covers;
        // the location then passes without a fight.
        for (int tries = 0; tries < 9999; ++tries) {
            const int32_t x = RandomInRange(0, MapMaxX);
            const int32_t y = RandomInRange(0, MapMaxY);
            const int32_t index = x * MapGridSize + y;
            // Most hexes lie under one force's cover or none: that is asked before the front line,
            // as none of the tests draws.
            if (!IsHexOnGrid(x, y) || AirCoverTable[0][index] <= 0 || AirCoverTable[1][index] <= 0) continue;
            if (!IsFrontLineHex(x, y)) continue;
            if (std::find(used.begin(), used.end(), index) != used.end()) continue;
            used.push_back(index);
            CombatLog("Possible furball at location: %d,%d.", x, y);
            FightFurball(x, y);
            // The location is spent once a hex is found, even if FightFurball finds that one side
            // has no unit to commit.
            break;
        }
    }
    // Each force writes only to hexes the other one owns, so the second call doesn't disturb the
    // levels laid by the first.
    for (int f = 0; f < 2; ++f) LayInterdiction(f);
}
