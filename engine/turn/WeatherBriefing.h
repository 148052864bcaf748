// What the weather briefing and the Set Environment screen say about the weather: the zones of
// the map and their rows, each zone's weather line, the front at work this turn and the forecast
// for the next, and the words of the environment's values.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// The words of a value; a value outside its table reads as its nearest end.
const char* MapScaleWord(int64_t code);         // "2.5 kilometers per hex" .. "50 kilometers per hex"
const char* ClimateAreaWord(int64_t area);      // "northern climate area" .. "equatorial climate area"
const char* PrecipitationWord(int64_t level);   // "heavy precipitation" .. "no precipitation"
const char* TemperatureWord(int64_t level);     // "frozen 3" .. "hot"
const char* CloudCoverWord(int64_t cover);      // "Fair", "Hazy", "Overcast"

// A zone (0..2) is in use when its first row (0, then the two boundary rows) lies on the map.
bool IsWeatherZoneInUse(int zone);
// The last zone in use, 0..2.
int LastWeatherZoneInUse();
// The zone's rows: its first row, and one row before the next zone's first row held within
// 0..MapMaxY (the last zone in use ends at MapMaxY). False, rows untouched, for a zone not in use.
bool WeatherZoneRows(int zone, int32_t& first, int32_t& last);
// The boundary rows that lie on the map (at most 2), where the briefing's map marks a zone edge;
// the count.
int WeatherZoneMarkerRows(int32_t rows[2]);

// The Set Environment screen's zone panel title: "Weather Zone <n> y=<first> to y=<last>", or
// "Weather Zone <n> (not used)" (zones counted from 1).
FixedText<96> ZonePanelTitle(int zone);

// "Weather: <cloud cover>,<temperature>,<precipitation>." of the zone.
FixedText<256> ZoneWeatherText(int zone);
// The front that acted on this turn's weather in the zone: "A weather front is bringing cooler
// weather." or "... warmer weather."; empty when none did.
const char* ZoneFrontText(int zone);

// The forecast of a zone for the next turn: a front due next turn decides; otherwise the zone's
// precipitation tendency t against its precipitation level p (0 heavy .. 4 none): t < p clears,
// t = p stays, t > p increases.
enum class ZoneForecast : int32_t { Cooler, Warmer, Clearing, Unchanged, Increasing };
ZoneForecast ForecastOfZone(int zone);
const char* ZoneForecastText(ZoneForecast forecast);

// Where the weather briefing's parts go, from the panel's top-left corner. The panel is as wide as
// the forecast sentence asks (textWidth) and widened, up to the 632-pixel screen, for the zone map
// with its markers and labels (labelWidth, the widest "Weather zone %d"); the map is drawn at the
// largest scale of 2, 1 or 1/k pixels per hex with which the whole panel fits within 632 x 434, so
// that the map, its markers and labels always lie inside the panel.
struct WeatherBriefingLayout {
    int32_t width = 0, height = 0;
    int32_t pixels = 2, hexes = 1;  // the map's scale: pixels per hexes
    int32_t mapLeft = 0, mapTop = 0, mapWidth = 0, mapHeight = 0;
    bool labelled = false;  // a boundary is on the map: markers and zone labels are drawn
    int32_t labelX = 0;     // the labels' left edge
    int32_t labelY[3] = {};  // the top of each zone's label (zones 0..LastWeatherZoneInUse())
    int32_t markerCount = 0;
    int32_t markerX = 0, markerY[2] = {};  // 10 x 10 markers at the map's right edge
    int32_t exitX = 0, exitY = 0;          // the 25 x 25 exit button
};
constexpr int32_t WeatherBriefingMaxWidth = 632, WeatherBriefingMaxHeight = 434;
WeatherBriefingLayout LayOutWeatherBriefing(int32_t textWidth, int32_t labelWidth);
