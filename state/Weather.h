// The weather that changes from turn to turn: each zone's precipitation, trend and temperature
// under moving warm and cool fronts, and the rolls of each hex's precipitation and wet ground
// that the per-turn weather pass writes into the hex bits; with the hex weather codes that
// movement, combat and air strikes read.
#pragma once
#include <cstdint>

// kind 0 cool front, 1 none, 2 warm front; phase 4 moving to the next zone, 0 moving to the
// previous zone, 8 standing.
struct ZoneFront {
    int32_t phase;
    int32_t kind;
};
// This turn's fronts, last turn's fronts and each zone's previous precipitation roll; saved with
// the game.
extern ZoneFront ZoneFronts[3];
extern ZoneFront PreviousZoneFronts[3];
extern int32_t PreviousZoneRoll[3];
// Makes the next rolls start from fixed values; the new-turn processing and the Set Environment
// panel clear it.
extern int32_t WeatherRestartFlag;

void RequestWeatherRestart();
// Every front, this turn's and last turn's, gone (kind 1, phase 8).
void ClearWeatherFronts();
// The event effects that send a front over the map.
void StartWarmFront();
void StartCoolFront();
// The per-turn roll of every zone on the map: precipitation, trend, temperature, fronts; then, in
// the game with the weather in force, the ragged zone edges of the turn (DecideWeatherZoneEdges).
void RollZoneWeather();
// This turn's precipitation bits of a hex: 2 heavy, 4 light, 0 none.
int RollHexPrecipitation(int32_t x, int32_t y);
// This turn's wet-ground bit of a hex: 128 wet, 0 dry.
int RollHexWetGround(int32_t x, int32_t y);

// 0 dry or no weather; wet: 1, 2 with heavy precipitation, 3 frozen, 4 frozen with heavy
// precipitation.
int HexWeatherCode(int32_t x, int32_t y);
// 0..2 for an air strike from the unit's hex at (x, y): the target's precipitation, one worse
// when the unit's own hex has heavy precipitation.
int StrikeWeatherCode(uint32_t unit, int32_t x, int32_t y);
bool HexHasSnowCover(int32_t x, int32_t y);
bool IsHexChurned(int32_t x, int32_t y);
// Combat losses may churn a wet, unfrozen hex into mud (one draw); true when it did.
bool ChurnHexFromCombat(int32_t losses, int32_t x, int32_t y);
// Sighting range in hexes from a peak: shorter at night and in rain, by the map scale.
int HexVisibilityRange(int32_t x, int32_t y);
