// The scenario's environment record (map scale, climate, base weather, weather-zone rows), the
// zone weather state, and the map-scale and weather queries over hexes.
#pragma once
#include <cstddef>
#include <cstdint>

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
static_assert(offsetof(EnvironmentRecord, zoneBoundary2) == 20);

extern EnvironmentRecord Environment;

struct ZoneWeatherState {
    int32_t precipitation;  // 0..4
    int32_t temperature;    // 0..7
    int32_t trend;          // 0..2
};
extern ZoneWeatherState ZoneWeather[3];

// Weather effects apply: the weather game option is on and the standard rules are off.
bool WeatherInForce();

// Kilometres per hex of the map scale (2.5 .. 50; 50 for an unknown code).
double KilometresPerHex();
double HexesToKilometers(int32_t hexes);
int32_t RangeToHexes(int32_t kilometres);
// 50 + 2 x (km per hex) squared, truncated.
int32_t HexAreaDivisor();

// Weather zone 0..2 of a row; in the game the zone edges are ragged by up to 3 rows, one draw
// per call.
int WeatherZoneOfRow(int32_t row);
int HexTemperatureState(int32_t x, int32_t y);
// 2 heavy, 1 light, 0 none; 0 without weather or off the map.
int HexPrecipitation(int32_t x, int32_t y);
// 0 frozen, 1 cold or cool, 2 temperate, 3 warm, 4 hot; 2 without weather or off the map.
int HexGroundState(int32_t x, int32_t y);
bool IsHexFrozenGround(int32_t x, int32_t y);
bool IsHexFrozenCrossable(int32_t x, int32_t y);
