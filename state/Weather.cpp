// Zone weather, fronts and the per-hex weather rolls and codes.
#include "state/Weather.h"

#include <cstdlib>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

ZoneFront ZoneFronts[3] = {{8, 1}, {8, 1}, {8, 1}};
ZoneFront PreviousZoneFronts[3] = {{8, 1}, {8, 1}, {8, 1}};
int32_t PreviousZoneRoll[3];
int32_t WeatherRestartFlag = 0;

namespace {

constexpr ZoneFront NoFront = {8, 1};
constexpr int32_t CoolFront = 0, WarmFront = 2;

bool IsFront(const ZoneFront& f) { return f.kind == CoolFront || f.kind == WarmFront; }

// A precipitation roll r against the scenario's setting P: above it the zone turns wet (trend 2,
// any level), at it middling, below it dry. One draw for the new level.
void ApplyPrecipitationRoll(ZoneWeatherState& z, int32_t r, int64_t P, bool changeBelow) {
    if (r > P) {
        z.trend = 2;
        z.precipitation = RandomInRange(0, 4);
    } else if (r == P) {
        z.trend = 1;
        z.precipitation = RandomInRange(2, 4);
    } else if (changeBelow) {
        z.trend = 0;
        z.precipitation = RandomInRange(3, 4);
    }
}

}  // namespace

void RequestWeatherRestart() { WeatherRestartFlag = 1; }

void ClearWeatherFronts() {
    for (int z = 0; z < 3; ++z) ZoneFronts[z] = PreviousZoneFronts[z] = NoFront;
}

void StartWarmFront() {
    for (int z = 0; z < 3; ++z)
        if (ZoneFronts[z].kind == WarmFront) ZoneFronts[z] = NoFront;
    if (Environment.climateArea == 2) ZoneFronts[0] = NoFront;
    if (Environment.climateArea != 0)
        ZoneFronts[0] = {4, WarmFront};
    else
        ZoneFronts[WeatherZoneBoundaryCount()] = {0, WarmFront};
}

void StartCoolFront() {
    if (Environment.climateArea == 2)
        ZoneFronts[0] = {8, CoolFront};
    else if (ZoneFronts[0].kind == WarmFront)
        ZoneFronts[0] = NoFront;
    for (int z = 1; z < 3; ++z)
        if (ZoneFronts[z].kind == WarmFront) ZoneFronts[z] = NoFront;
    if (Environment.climateArea == 0)
        ZoneFronts[0] = {4, CoolFront};
    else
        ZoneFronts[WeatherZoneBoundaryCount()] = {0, CoolFront};
}

void RollZoneWeather() {
    const int zones = WeatherZoneBoundaryCount() + 1;
    const int64_t P = Environment.precipitation;
    const bool firstTurn = Calendar.currentTurn == 0;
    const bool restart = WeatherRestartFlag != 0;
    ZoneFront next[3] = {NoFront, NoFront, NoFront};

    // 1. Precipitation from the zone's rolls.
    for (int z = 0; z < zones; ++z) {
        ZoneWeatherState& w = ZoneWeather[z];
        if (firstTurn) PreviousZoneRoll[z] = w.precipitation;
        if (restart) {
            w.trend = 2;
            w.precipitation = RandomInRange(0, 2);
            PreviousZoneRoll[z] = RandomInRange(0, 4);
            continue;
        }
        // A one-in-three fresh roll, else last turn's roll; the chance is drawn first.
        int32_t r = RandomInRange(1, 3) == 3 ? RandomInRange(0, 4) : PreviousZoneRoll[z];
        PreviousZoneRoll[z] = RandomInRange(0, 4);
        if (!firstTurn) ApplyPrecipitationRoll(w, r, P, true);
    }
    // 2. Temperature under the fronts, and a second precipitation roll.
    for (int z = 0; z < zones; ++z) {
        ZoneWeatherState& w = ZoneWeather[z];
        if (ZoneFronts[z].kind == CoolFront && w.temperature > 0) w.temperature -= 1;
        if (ZoneFronts[z].kind == WarmFront && w.temperature < 7) w.temperature += 1;
        int32_t s = restart ? 0 : RandomInRange(0, 4);
        ApplyPrecipitationRoll(w, s, P, false);
    }
    // 3. Moving fronts pass to the neighbouring zone; standing ones lapse.
    for (int z = 0; z < zones; ++z) {
        const ZoneFront& f = ZoneFronts[z];
        if (f.phase == 4 && z < zones - 1)
            next[z + 1] = {4, f.kind};
        else if (f.phase == 0 && z >= 1)
            next[z - 1] = {0, f.kind};
    }
    // 4. Last turn's fronts are kept and the new ones take their place.
    for (int z = 0; z < 3; ++z) {
        PreviousZoneFronts[z] = ZoneFronts[z];
        if (firstTurn) PreviousZoneFronts[z].kind = 1;
        ZoneFronts[z] = next[z];
    }
    // 5. The ragged zone edges of the turn: every question of the turn reads them.
    if (AppMode == ModeGame && WeatherInForce()) DecideWeatherZoneEdges();
}

int RollHexPrecipitation(int32_t x, int32_t y) {
    // The row's zone is asked wherever the rule names it: without the weather in force each ask
    // draws in the game.
    int64_t L = WeatherRestartFlag ? 2 : RandomInRange(0, ZoneWeather[WeatherZoneOfRow(y)].trend);
    if (IsAridHex(x, y) && L > 0) {
        // Dry ground: a two-in-three chance of one level less, then (from a level above 1)
        // another two-in-three chance of a second.
        if (RandomInRange(1, 3) <= 2) {
            int64_t was = L--;
            if (was != 1 && RandomInRange(1, 3) <= 2) --L;
        }
    }
    // d = RandomInRange(1, 200) / (n + 1): the left operand is drawn first. Rain spreads: n counts
    // every neighbour with heavy rain, and each with light rain at a 50 % chance (side order).
    int64_t d = RandomInRange(1, 200);
    int n = 0;
    int32_t nx[HexSideCount], ny[HexSideCount];
    int count = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < count; ++i) {
        uint8_t g = Hex(nx[i], ny[i]).GroundBits;
        if (g & 0x02)
            ++n;
        else if ((g & 0x04) && RandomInRange(1, 100) <= 50)
            ++n;
    }
    d /= n + 1;
    int zone = WeatherZoneOfRow(y);
    if (IsFront(PreviousZoneFronts[zone])) {
        // The front line runs through the middle of the zone: the nearer the row, the likelier
        // (1 in k + 1).
        const int64_t firstRow[3] = {0, Environment.zoneBoundary1, Environment.zoneBoundary2};
        int64_t middle = firstRow[zone] + (int64_t{Environment.zoneBoundary1} - 1) / 2;
        int64_t k = std::llabs(int64_t{y} - middle);
        if (k > INT32_MAX - 1) k = INT32_MAX - 1;
        if (RandomInRange(0, static_cast<int32_t>(k)) == 0) {
            d /= 2;
            L = 2;
        }
    }
    switch (L) {
    case 0: return d <= 10 ? 2 : d <= 20 ? 4 : 0;
    case 1: return d <= 20 ? 2 : d <= 70 ? 4 : 0;
    case 2: return d <= 30 ? 2 : d <= 90 ? 4 : 0;
    default: return 0;
    }
}

int RollHexWetGround(int32_t x, int32_t y) {
    int64_t p = ZoneWeather[WeatherZoneOfRow(y)].precipitation;
    if (IsAridHex(x, y) && p < 4) p = RandomInRange(1, 5) == 1 ? RandomInRange(static_cast<int32_t>(p < 0 ? 0 : p), 4) : 4;
    if (!IsHexOnMap(x, y) || !(Hex(x, y).GroundBits & 0x06) || p > 3) return 0;
    static const int32_t chance[4] = {50, 33, 25, 10};
    return RandomInRange(1, 100) <= chance[p < 0 ? 0 : p] ? 128 : 0;
}

int HexWeatherCode(int32_t x, int32_t y) {
    if (!WeatherInForce() || !IsHexOnMap(x, y) || !(Hex(x, y).GroundBits & 0x80)) return 0;
    bool heavy = HexPrecipitation(x, y) == 2;
    // Frozen first: otherwise the frozen codes could never be reached.
    if (HexGroundState(x, y) == 0) return heavy ? 4 : 3;
    return heavy ? 2 : 1;
}

int StrikeWeatherCode(uint32_t unit, int32_t x, int32_t y) {
    if (!WeatherInForce() || !UnitHasEquipment(unit, true)) return 0;
    int a = HexPrecipitation(x, y);
    const UnitRecord& u = UnitTable[unit];
    if (HexPrecipitation(u.X, u.Y) == 2) return a + 1 < 2 ? a + 1 : 2;
    return a;
}

bool HexHasSnowCover(int32_t x, int32_t y) {
    return WeatherInForce() && IsHexOnMap(x, y) && (Hex(x, y).HexFlags & HexSnowy);
}

bool IsHexChurned(int32_t x, int32_t y) {
    return WeatherInForce() && IsHexOnMap(x, y) && (Hex(x, y).HexFlags & HexMuddy);
}

bool ChurnHexFromCombat(int32_t losses, int32_t x, int32_t y) {
    if (!WeatherInForce() || !IsHexOnMap(x, y)) return false;
    if (IsSandHex(x, y) || IsWaterHex(x, y) || IsDunesHex(x, y)) return false;
    if (HexGroundState(x, y) == 0) return false;
    HexRecord& h = Hex(x, y);
    if (!(h.GroundBits & 0x80) || (h.HexFlags & HexMuddy)) return false;
    double k = KilometresPerHex();
    double q = losses / (20 * k * k);
    int64_t threshold = q > INT32_MAX ? INT32_MAX : q < INT32_MIN ? INT32_MIN : static_cast<int64_t>(q);
    if (RandomInRange(1, 100) < threshold) {
        h.HexFlags |= HexMuddy;
        return true;
    }
    return false;
}

int HexVisibilityRange(int32_t x, int32_t y) {
    if (!HexHasPeak(x, y) || StandardRules) return 1;
    int precipitation = HexPrecipitation(x, y);
    if (IsNightTurn(Calendar, Calendar.currentTurn) || precipitation == 2) return 1;
    double km = KilometresPerHex();
    int64_t r = static_cast<int64_t>((precipitation == 1 ? 20 : 40) / km);
    int64_t hi = precipitation == 1 ? 8 : 16;
    return static_cast<int>(r < 1 ? 1 : r > hi ? hi : r);
}
