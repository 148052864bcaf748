// The scenario's environment record (map scale, climate, base weather, weather-zone rows), the
// zone weather state, the map-scale conversions, the weather zones of the map rows and the
// weather queries over hexes. The per-turn rolls that change the weather are in Weather.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/FixedText.h"
#include "core/SettingsFile.h"

#pragma pack(push, 1)
struct EnvironmentRecord {
    uint32_t MapScale;       // 0..6 = 2.5, 5, 10, 15, 20, 25, 50 km per hex
    uint32_t climateArea;    // 0 northern, 1 southern, 2 equatorial
    uint32_t precipitation;  // 0 heavy .. 4 none
    uint32_t temperature;    // 0 "frozen 3" .. 7 "hot"
    uint32_t zoneBoundary1;  // first row of weather zone 1; 999 unused
    uint32_t zoneBoundary2;  // first row of weather zone 2; 999 unused
};
#pragma pack(pop)
static_assert(sizeof(EnvironmentRecord) == 24);
static_assert(offsetof(EnvironmentRecord, climateArea) == 4);
static_assert(offsetof(EnvironmentRecord, precipitation) == 8);
static_assert(offsetof(EnvironmentRecord, temperature) == 12);
static_assert(offsetof(EnvironmentRecord, zoneBoundary1) == 16);
static_assert(offsetof(EnvironmentRecord, zoneBoundary2) == 20);

extern EnvironmentRecord Environment;

struct ZoneWeatherState {
    int32_t precipitation;  // 0 heavy .. 4 none
    int32_t temperature;    // 0..7
    int32_t trend;          // 0..2: the highest precipitation roll of the zone's hexes
};
static_assert(sizeof(ZoneWeatherState) == 12);
extern ZoneWeatherState ZoneWeather[3];

// Weather effects apply: the weather game option is on and the standard rules are off. Inline:
// the map view asks it for every hex it draws.
inline bool WeatherInForce() { return GameOptionFlags[OptionWeather] != 0 && !StandardRules; }

// Kilometres per hex of the map scale (2.5 .. 50; 50 for an unknown code).
double KilometresPerHex();
double HexesToKilometers(int32_t hexes);
int32_t RangeToHexes(int32_t kilometres);
// 50 + 2 x (km per hex) squared, truncated.
int32_t HexAreaDivisor();
// (km per hex) squared, truncated.
int32_t HexAreaSquareKm();

// Weather zone 0..2 of a row. The zone edges are ragged in the game: a row within three rows of
// an edge may fall up to three rows away, in the neighbouring zone. With the weather in force
// that is decided once a turn (DecideWeatherZoneEdges) and every question of the turn reads it,
// drawing nothing; without it each question draws, as it always has. The editors take the row.
int WeatherZoneOfRow(int32_t row);

// The turn's ragged zone edges: each row's shift -3..3 (0 for a row that no shift takes into
// another zone), and the turn they were decided for (-1: none).
constexpr int32_t ZoneEdgeGridRows = 300;
struct WeatherZoneEdgeState {
    int32_t turn = -1;
    int8_t shift[ZoneEdgeGridRows] = {};
};
extern WeatherZoneEdgeState WeatherZoneEdges;
// Whether some shift takes the row into another zone: the six rows around each edge.
bool IsWeatherZoneEdgeRow(int32_t row);
// The edge rows, in order, of a map of rows 0..maxY cut by the record's boundaries: the zone
// changes at two rows at most, so there are 12 at most.
constexpr int32_t WeatherZoneEdgeRowsMax = 12;
int32_t WeatherZoneEdgeRows(const EnvironmentRecord& e, int32_t maxY, int32_t rows[WeatherZoneEdgeRowsMax]);
// One draw RandomInRange(0, 6) per edge row, rows in order, kept for the current turn.
void DecideWeatherZoneEdges();
// Whether the edges were decided for the current turn.
bool WeatherZoneEdgesKept();
void ForgetWeatherZoneEdges();
// 2 when boundary 2 lies on the map, else 1 when boundary 1 does, else 0.
int WeatherZoneBoundaryCount();
// bounds[zone + k] - zone with bounds {0, boundary 1, boundary 2, 999}; 999 outside the table.
int32_t ZoneEdgeRow(int zone, int k);
// Zone rows from the map's height and scale (none in the equatorial climate) and each zone's
// starting weather from the scenario's precipitation and temperature.
void SetUpWeatherZones();
// The Set Environment screen's four settings: row 0 the map scale (0..6), 1 the climate area
// (0..2), 2 the precipitation (0..4), 3 the temperature (0..7). A click steps the value on and
// wraps to 0 after the last (a value beyond it read from a file also gives 0); the zones and their
// starting weather are then set up again. The hexes keep their weather until the next turn's
// weather step writes it.
void CycleEnvironmentSetting(int row);
// A zone's own weather on that screen: row 0 its precipitation (0..4), 1 its temperature (0..7),
// 2 its cloud cover (0..2), stepped and wrapped the same way; the scenario's settings and the
// other zones stay as they are. Nothing for a zone or row outside 0..2.
void CycleZoneWeatherValue(int zone, int row);
// The new-scenario environment: 20 km per hex, northern climate, moderate precipitation,
// temperate; zones set up and every front gone.
void ResetEnvironmentDefaults();

// 0..7: the zone's temperature adjusted by the hex's water, coast and mountains. Draws in the
// game without the weather in force (WeatherZoneOfRow).
int HexTemperatureState(int32_t x, int32_t y);
// 2 heavy, 1 light, 0 none; 0 without weather or off the map.
int HexPrecipitation(int32_t x, int32_t y);
// 0 frozen, 1 cold or cool, 2 temperate, 3 warm, 4 hot; 2 without weather or off the map.
int HexGroundState(int32_t x, int32_t y);
bool IsHexFrozenGround(int32_t x, int32_t y);
bool IsHexFrozenCrossable(int32_t x, int32_t y);

// "Resulting climate area temperatures:" and the temperature of each zone on the map, moved by
// offset.
FixedText<512> ClimateTemperaturesText(int offset);
// "<scale>, <climate>, <precipitation>, temperature: <temperature>."
FixedText<512> EnvironmentSummaryText();
