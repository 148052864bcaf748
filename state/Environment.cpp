// Map scale conversions and the weather queries over hexes.
#include "state/Environment.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"

EnvironmentRecord Environment = {4, 0, 1, 5, 999, 999};
ZoneWeatherState ZoneWeather[3] = {{1, 5, 0}, {1, 5, 0}, {1, 5, 0}};

bool WeatherInForce() { return GameOptionFlags[3] != 0 && !StandardRules; }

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

int WeatherZoneOfRow(int32_t row) {
    int32_t r = row;
    if (AppMode == 0) {
        int64_t ragged = int64_t{row} + RandomInRange(0, 6) - 3;
        r = static_cast<int32_t>(ragged < 0 ? 0 : ragged > MapMaxY ? MapMaxY : ragged);
    }
    const int64_t bounds[4] = {0, Environment.zoneBoundary1, Environment.zoneBoundary2, 999};
    for (int z = 0; z < 3; ++z)
        if (bounds[z] <= r && r <= bounds[z + 1] - 1) return z;
    return 0;
}

int HexTemperatureState(int32_t x, int32_t y) {
    int t = ZoneWeather[WeatherZoneOfRow(y)].temperature;
    if ((IsWaterHex(x, y) || IsCoastalHex(x, y)) && t >= 6) t -= 1;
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

// The layer tests come before the temperature, which draws in the game.
bool IsHexFrozenGround(int32_t x, int32_t y) {
    if (!WeatherInForce()) return false;
    return (HexHasRiver(x, y) || HexHasCanal(x, y)) && HexTemperatureState(x, y) < 2;
}

bool IsHexFrozenCrossable(int32_t x, int32_t y) {
    if (!WeatherInForce()) return false;
    return (IsShallowWaterHex(x, y) && HexTemperatureState(x, y) < 2) ||
           ((HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y)) && HexTemperatureState(x, y) == 0);
}
