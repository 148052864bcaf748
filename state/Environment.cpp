// Map scale conversions, weather zones and the weather queries over hexes.
#include "state/Environment.h"

#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Weather.h"
#include "state/Calendar.h"

EnvironmentRecord Environment = {4, 0, 1, 5, 999, 999};
ZoneWeatherState ZoneWeather[3] = {{1, 5, 0}, {1, 6, 0}, {1, 7, 0}};

double KilometresPerHex() {
    static const double km[7] = {2.5, 5, 10, 15, 20, 25, 50};
    return Environment.MapScale < 7 ? km[Environment.MapScale] : 50;
}

double HexesToKilometers(int32_t hexes) { return hexes * KilometresPerHex(); }

int32_t RangeToHexes(int32_t kilometres) {
    static const int32_t divisor[7] = {0, 5, 10, 15, 20, 25, 50};
    uint32_t code = Environment.MapScale;
    // 2.5 km per hex: d x 2 / 5, in 64 bits so that a large range cannot overflow.
    if (code == 0) return static_cast<int32_t>(int64_t{kilometres} * 2 / 5);
    return kilometres / (code < 7 ? divisor[code] : 50);
}

int32_t HexAreaDivisor() {
    double k = KilometresPerHex();
    return 50 + static_cast<int32_t>(2 * k * k);
}

int32_t HexAreaSquareKm() {
    double k = KilometresPerHex();
    return static_cast<int32_t>(k * k);
}

WeatherZoneEdgeState WeatherZoneEdges;

namespace {

static_assert(ZoneEdgeGridRows == MapGridSize);

int32_t RaggedRow(int32_t row, int32_t draw, int32_t maxY = MapMaxY) {
    const int64_t ragged = int64_t{row} + draw - 3;
    return static_cast<int32_t>(ragged < 0 ? 0 : ragged > maxY ? maxY : ragged);
}

int ZoneOfRaggedRow(int32_t r, const EnvironmentRecord& e = Environment) {
    const int64_t bounds[4] = {0, e.zoneBoundary1, e.zoneBoundary2, 999};
    for (int z = 0; z < 3; ++z)
        if (bounds[z] <= r && r <= bounds[z + 1] - 1) return z;
    return 0;
}

bool IsEdgeRow(const EnvironmentRecord& e, int32_t maxY, int32_t row) {
    if (row < 0 || row > maxY) return false;
    const int first = ZoneOfRaggedRow(RaggedRow(row, 0, maxY), e);
    for (int32_t d = 1; d <= 6; ++d)
        if (ZoneOfRaggedRow(RaggedRow(row, d, maxY), e) != first) return true;
    return false;
}

int32_t EdgeRowsOnMap(int32_t maxY = MapMaxY) { return maxY < 0 ? 0 : maxY >= ZoneEdgeGridRows ? ZoneEdgeGridRows : maxY + 1; }

// The turn's answers, decided now if the weather came into force after this turn's weather step
// (or the game was loaded from a file that did not keep them).
const WeatherZoneEdgeState& EdgesOfTheTurn() {
    if (!WeatherZoneEdgesKept()) DecideWeatherZoneEdges();
    return WeatherZoneEdges;
}

}  // namespace

bool IsWeatherZoneEdgeRow(int32_t row) { return IsEdgeRow(Environment, MapMaxY, row); }

int32_t WeatherZoneEdgeRows(const EnvironmentRecord& e, int32_t maxY, int32_t rows[WeatherZoneEdgeRowsMax]) {
    int32_t n = 0;
    for (int32_t row = 0; row < EdgeRowsOnMap(maxY) && n < WeatherZoneEdgeRowsMax; ++row)
        if (IsEdgeRow(e, maxY, row)) rows[n++] = row;
    return n;
}

void DecideWeatherZoneEdges() {
    WeatherZoneEdgeState& e = WeatherZoneEdges;
    for (int8_t& s : e.shift) s = 0;
    // Rows away from every edge fall in their own zone whatever the die: they draw nothing. The
    // edge rows are the ones the file record keeps, in the same order.
    int32_t rows[WeatherZoneEdgeRowsMax];
    const int32_t n = WeatherZoneEdgeRows(Environment, MapMaxY, rows);
    for (int32_t i = 0; i < n; ++i) e.shift[rows[i]] = static_cast<int8_t>(RandomInRange(0, 6) - 3);
    e.turn = Calendar.currentTurn;
}

bool WeatherZoneEdgesKept() { return WeatherZoneEdges.turn >= 0 && WeatherZoneEdges.turn == Calendar.currentTurn; }

void ForgetWeatherZoneEdges() {
    WeatherZoneEdges.turn = -1;
    for (int8_t& s : WeatherZoneEdges.shift) s = 0;
}

int WeatherZoneOfRow(int32_t row) {
    if (AppMode != ModeGame) return ZoneOfRaggedRow(row);
    // Without the weather in force only the turn's unseen hex weather and the riverine step ask,
    // one draw a question as they always have, so that such games play as they did.
    if (!WeatherInForce()) return ZoneOfRaggedRow(RaggedRow(row, RandomInRange(0, 6)));
    const int32_t shift = row >= 0 && row < ZoneEdgeGridRows ? EdgesOfTheTurn().shift[row] : 0;
    return ZoneOfRaggedRow(RaggedRow(row, shift + 3));
}

int WeatherZoneBoundaryCount() {
    if (int64_t{Environment.zoneBoundary2} <= MapMaxY) return 2;
    if (int64_t{Environment.zoneBoundary1} <= MapMaxY) return 1;
    return 0;
}

int32_t ZoneEdgeRow(int zone, int k) {
    const int64_t bounds[4] = {0, Environment.zoneBoundary1, Environment.zoneBoundary2, 999};
    int i = zone + k;
    if (zone < 0 || i < 0 || i > 3) return 999;
    return Saturate(bounds[i] - zone);
}

void SetUpWeatherZones() {
    Environment.zoneBoundary1 = 999;
    Environment.zoneBoundary2 = 999;
    if (Environment.climateArea != 2) {
        int64_t rows = int64_t{MapMaxY} + 1;
        if (rows < 1) rows = 1;
        // One zone per 600 km of map height, rounded.
        int64_t n = (static_cast<int64_t>(HexesToKilometers(static_cast<int32_t>(rows))) + 300) / 600;
        n = n < 1 ? 1 : n > 3 ? 3 : n;
        int64_t h = rows / n;
        uint32_t* boundary[2] = {&Environment.zoneBoundary1, &Environment.zoneBoundary2};
        for (int64_t i = 0; i + 2 <= n; ++i) *boundary[i] = static_cast<uint32_t>((i + 1) * (h + 1));
    }
    // Further down the map is warmer in the northern climate and colder elsewhere.
    const int64_t P = Environment.precipitation, T = Environment.temperature;
    const int64_t step = Environment.climateArea == 0 ? 1 : -1;
    for (int z = 0; z < 3; ++z)
        ZoneWeather[z] = {Saturate(P), Clamp32(T + step * z, 0, 7), 0};
}

namespace {

// value + 1, or 0 past last (and from anything beyond it).
template <typename T>
void StepAndWrap(T& value, int64_t last) {
    const int64_t v = value;
    value = static_cast<T>(v < 0 || v >= last ? 0 : v + 1);
}

}  // namespace

void CycleEnvironmentSetting(int row) {
    switch (row) {
    case 0: StepAndWrap(Environment.MapScale, 6); break;
    case 1: StepAndWrap(Environment.climateArea, 2); break;
    case 2: StepAndWrap(Environment.precipitation, 4); break;
    case 3: StepAndWrap(Environment.temperature, 7); break;
    default: return;
    }
    SetUpWeatherZones();
}

void CycleZoneWeatherValue(int zone, int row) {
    if (zone < 0 || zone > 2) return;
    ZoneWeatherState& w = ZoneWeather[zone];
    switch (row) {
    case 0: StepAndWrap(w.precipitation, 4); break;
    case 1: StepAndWrap(w.temperature, 7); break;
    case 2: StepAndWrap(w.trend, 2); break;
    default: break;
    }
}

void ResetEnvironmentDefaults() {
    Environment = {4, 0, 1, 5, 999, 999};
    ForgetWeatherZoneEdges();
    SetUpWeatherZones();
    ClearWeatherFronts();
}

int HexTemperatureState(int32_t x, int32_t y) {
    int t = ZoneWeather[WeatherZoneOfRow(y)].temperature;
    // The terrain tests draw nothing: the coast (six neighbours) is looked at only when it matters.
    if (t >= 6 && (IsWaterHex(x, y) || IsCoastalHex(x, y))) t -= 1;
    if (IsDeepWaterHex(x, y) && t < 3) t = 3;
    if (IsMountainHex(x, y) && t >= 1) t -= 1;
    return t < 0 ? 0 : t > 7 ? 7 : t;
}

int HexPrecipitation(int32_t x, int32_t y) {
    if (!WeatherInForce() || !IsHexOnMap(x, y)) return 0;
    uint8_t g = Hex(x, y).GroundBits;
    if (g & 0x02) return 2;
    if (g & 0x04) return 1;
    return 0;
}

int HexGroundState(int32_t x, int32_t y) {
    if (!WeatherInForce() || !IsHexOnMap(x, y)) return 2;
    uint8_t g = Hex(x, y).GroundBits;
    if (g & 0x08) return 0;
    if (g & 0x10) return 1;
    if (g & 0x20) return 3;
    if (g & 0x40) return 4;
    return 2;
}

// The layer tests come before the temperature, which draws in the game without the weather.
bool IsHexFrozenGround(int32_t x, int32_t y) {
    if (!WeatherInForce()) return false;
    return (HexHasRiver(x, y) || HexHasCanal(x, y)) && HexTemperatureState(x, y) < 2;
}

bool IsHexFrozenCrossable(int32_t x, int32_t y) {
    if (!WeatherInForce()) return false;
    return (IsShallowWaterHex(x, y) && HexTemperatureState(x, y) < 2) ||
           ((HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y)) && HexTemperatureState(x, y) == 0);
}

FixedText<512> ClimateTemperaturesText(int offset) {
    FixedText<512> out;
    auto& buffer = out.text;
    FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::ResultingClimateAreaTemperatures));
    const int64_t starts[3] = {0, Environment.zoneBoundary1, Environment.zoneBoundary2};
    bool first = true;
    for (int z = 0; z < 3; ++z) {
        if (starts[z] > MapMaxY) continue;
        size_t used = std::strlen(buffer);
        FormatClipped(buffer + used, sizeof buffer - used, "%s%s", first ? " " : ",",
                      Text(TextId::Frozen3 + Clamp32(int64_t{ZoneWeather[z].temperature} + offset, 0, 7)));
        first = false;
    }
    size_t used = std::strlen(buffer);
    std::snprintf(buffer + used, sizeof buffer - used, ".");
    return out;
}

FixedText<512> EnvironmentSummaryText() {
    FixedText<512> out;
    auto& buffer = out.text;
    FormatClipped(buffer, sizeof buffer, "%s, %s, %s, %s.",
                  Text(TextId::N2p5KilometersPerHex + Clamp32(Environment.MapScale, 0, 6)),
                  Text(TextId::NorthernClimateArea + Clamp32(Environment.climateArea, 0, 2)),
                  Text(TextId::HeavyPrecipitation + Clamp32(Environment.precipitation, 0, 4)),
                  Text(TextId::TemperatureFrozen3 + Clamp32(Environment.temperature, 0, 7)));
    return out;
}
