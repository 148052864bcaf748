// The per-turn hex weather pass.
#include "engine/turn/WeatherTurn.h"

#include "core/Random.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"

namespace {

constexpr uint8_t GroundOwner = 0x01;
constexpr uint8_t GroundPrecipitation = 0x06;
constexpr uint8_t GroundFrozen = 0x08;
constexpr uint8_t GroundCold = 0x10;
constexpr uint8_t GroundWarm = 0x20;
constexpr uint8_t GroundHot = 0x40;
constexpr uint8_t GroundWet = 0x80;

uint8_t GroundBandBits(int temperatureClass) {
    if (temperatureClass <= 2) return GroundFrozen;
    if (temperatureClass <= 4) return GroundCold;
    if (temperatureClass == 5) return 0;
    return temperatureClass == 6 ? GroundWarm : GroundHot;
}

void AdvanceHexWeather(int32_t x, int32_t y) {
    HexRecord& h = Hex(x, y);
    if (h.HexFlags & HexNonPlayable) return;
    bool muddy = h.HexFlags & HexMuddy;
    bool snowy = h.HexFlags & HexSnowy;
    h.GroundBits &= GroundOwner;
    h.HexFlags &= static_cast<uint8_t>(~(HexMuddy | HexSnowy));

    // Band, precipitation and wet ground in this order: the wet roll reads the precipitation.
    h.GroundBits |= GroundBandBits(HexTemperatureState(x, y));
    h.GroundBits |= static_cast<uint8_t>(RollHexPrecipitation(x, y));
    h.GroundBits |= static_cast<uint8_t>(RollHexWetGround(x, y));

    // The hex is in play: its layers answer the terrain tests, read here once for the whole map.
    const uint8_t* L = h.TerrainLayers;
    if (L[LayerSand] || L[LayerDunes] || L[LayerShallowWater] || L[LayerDeepWater]) return;

    const bool frozen = h.GroundBits & GroundFrozen;
    if (frozen) muddy = false;
    if ((h.GroundBits & GroundWet) && RandomInRange(1, 3) == 1) {
        if (frozen)
            snowy = true;
        else
            muddy = true;
    }
    if (snowy && !frozen) {  // the snow melts into mud
        snowy = false;
        muddy = true;
    }
    if (!(h.GroundBits & GroundPrecipitation)) muddy = false;  // mud dries without rain
    if (snowy) {
        h.HexFlags |= HexSnowy;
    } else if (muddy && !L[LayerMarsh] && !L[LayerFloodedMarsh]) {
        h.HexFlags |= HexMuddy;
    }
}

}  // namespace

void AdvanceWeather() {
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) AdvanceHexWeather(x, y);
}

void RunWeatherStep() {
    RollZoneWeather();
    AdvanceWeather();
    WeatherRestartFlag = 0;
}
