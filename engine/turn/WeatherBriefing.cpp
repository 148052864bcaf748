// Weather zones, lines, fronts and forecasts of the weather briefing.
#include "engine/turn/WeatherBriefing.h"

#include <cstdio>

#include "core/IntegerRange.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"

namespace {

constexpr int32_t CoolFront = 0, WarmFront = 2;

bool IsZone(int zone) { return zone >= 0 && zone <= 2; }

int64_t ZoneFirstRow(int zone) {
    const int64_t first[3] = {0, Environment.zoneBoundary1, Environment.zoneBoundary2};
    return first[zone];
}

}  // namespace

const char* MapScaleWord(int64_t code) { return Text(TextId::N2p5KilometersPerHex + Clamp32(code, 0, 6)); }
const char* ClimateAreaWord(int64_t area) { return Text(TextId::NorthernClimateArea + Clamp32(area, 0, 2)); }
const char* PrecipitationWord(int64_t level) { return Text(TextId::HeavyPrecipitation + Clamp32(level, 0, 4)); }
const char* TemperatureWord(int64_t level) { return Text(TextId::Frozen3 + Clamp32(level, 0, 7)); }
const char* CloudCoverWord(int64_t cover) {
    return Text(TextId::Fair + Clamp32(cover, 0, 2));
}

FixedText<96> ZonePanelTitle(int zone) {
    FixedText<96> t;
    int32_t first = 0, last = 0;
    if (WeatherZoneRows(zone, first, last))
        std::snprintf(t.text, sizeof t.text, TextFormat(TextId::ZoneRowsFormat), Text(TextId::WeatherZone), zone + 1, first,
                      last);
    else
        std::snprintf(t.text, sizeof t.text, TextFormat(TextId::ZoneNotUsedFormat), Text(TextId::WeatherZone), zone + 1, Text(TextId::NotUsed));
    return t;
}

bool IsWeatherZoneInUse(int zone) { return IsZone(zone) && ZoneFirstRow(zone) <= MapMaxY; }

int LastWeatherZoneInUse() { return WeatherZoneBoundaryCount(); }

bool WeatherZoneRows(int zone, int32_t& first, int32_t& last) {
    if (!IsWeatherZoneInUse(zone)) return false;
    first = static_cast<int32_t>(ZoneFirstRow(zone));
    last = zone == LastWeatherZoneInUse() || zone == 2 ? MapMaxY : Clamp32(ZoneFirstRow(zone + 1) - 1, 0, MapMaxY);
    return true;
}

int WeatherZoneMarkerRows(int32_t rows[2]) {
    int n = 0;
    for (int zone = 1; zone <= 2; ++zone)
        if (IsWeatherZoneInUse(zone)) rows[n++] = static_cast<int32_t>(ZoneFirstRow(zone));
    return n;
}

FixedText<256> ZoneWeatherText(int zone) {
    FixedText<256> out;
    if (!IsZone(zone)) return out;
    const ZoneWeatherState& w = ZoneWeather[zone];
    FormatClipped(out.text, sizeof out.text, "%s: %s,%s,%s.", Text(TextId::Weather), CloudCoverWord(w.trend),
                  TemperatureWord(w.temperature), PrecipitationWord(w.precipitation));
    return out;
}

const char* ZoneFrontText(int zone) {
    if (!IsZone(zone)) return "";
    switch (PreviousZoneFronts[zone].kind) {
    case CoolFront: return Text(TextId::AWeatherFrontIsBringingCoolerWeather);
    case WarmFront: return Text(TextId::AWeatherFrontIsBringingWarmerWeather);
    default: return "";
    }
}

ZoneForecast ForecastOfZone(int zone) {
    if (!IsZone(zone)) return ZoneForecast::Unchanged;
    if (ZoneFronts[zone].kind == CoolFront) return ZoneForecast::Cooler;
    if (ZoneFronts[zone].kind == WarmFront) return ZoneForecast::Warmer;
    const int32_t t = PreviousZoneRoll[zone], p = ZoneWeather[zone].precipitation;
    if (t < p) return ZoneForecast::Clearing;
    return t == p ? ZoneForecast::Unchanged : ZoneForecast::Increasing;
}

const char* ZoneForecastText(ZoneForecast forecast) {
    switch (forecast) {
    case ZoneForecast::Cooler: return Text(TextId::AWeatherFrontWillBringCoolerWeather);
    case ZoneForecast::Warmer: return Text(TextId::AWeatherFrontWillBringWarmerWeather);
    case ZoneForecast::Clearing: return Text(TextId::PrecipitationAndCloudCoverShouldClearNextTurn);
    case ZoneForecast::Unchanged: return Text(TextId::PrecipitationAndCloudCoverShouldRemainUnchangedNext);
    case ZoneForecast::Increasing: return Text(TextId::PrecipitationAndCloudCoverShouldIncreaseNextTurn);
    }
    return "";
}

namespace {

// The map's size at a scale: every hex column and row, and one pixel more for the half-hex shift
// of the offset columns.
int32_t ScaledMapSide(int32_t maxIndex, int32_t pixels, int32_t hexes) {
    return static_cast<int32_t>((int64_t{maxIndex} + 2) * pixels + hexes - 1) / hexes;
}

}  // namespace

WeatherBriefingLayout LayOutWeatherBriefing(int32_t textWidth, int32_t labelWidth) {
    WeatherBriefingLayout l;
    const int n = LastWeatherZoneInUse();
    int32_t rows[2];
    l.markerCount = WeatherZoneMarkerRows(rows);
    l.labelled = n > 0;
    // The text above the map: 14 pixels, then 41 for each zone's lines; below it the exit button.
    const int32_t above = 41 * n + 61, below = 56;
    const int32_t side = l.labelled ? 4 + (labelWidth > 10 ? labelWidth : 10) : 0;
    const int32_t maxX = MapMaxX < 0 ? 0 : MapMaxX, maxY = MapMaxY < 0 ? 0 : MapMaxY;
    for (int32_t step = 0;; ++step) {
        // 2 pixels a hex, then 1, then 1/2, 1/3 ...
        l.pixels = step == 0 ? 2 : 1;
        l.hexes = step < 2 ? 1 : step;
        l.mapWidth = ScaledMapSide(maxX, l.pixels, l.hexes);
        l.mapHeight = ScaledMapSide(maxY, l.pixels, l.hexes);
        const int32_t need = l.mapWidth + 2 * side + 8;
        l.width = textWidth > need ? textWidth : need;
        // The panel keeps its height at 2 pixels a hex (2 x MapMaxY between the text and the exit
        // row); the map's last row and the column shift fall into the margin above the button.
        l.height = above + static_cast<int32_t>(int64_t{maxY} * l.pixels / l.hexes) + below;
        // The map alone decides its scale: a forecast wider than the screen is fitted to the panel
        // (the panel is held to the screen below), and no smaller map would make it narrower.
        if ((need <= WeatherBriefingMaxWidth && l.height <= WeatherBriefingMaxHeight) ||
            l.hexes > 4 * (maxX + maxY + 2))
            break;
    }
    if (l.width > WeatherBriefingMaxWidth) l.width = WeatherBriefingMaxWidth;
    l.mapLeft = l.width / 2 - l.mapWidth / 2;
    l.mapTop = above;
    if (l.labelled) {
        l.labelX = l.mapLeft + l.mapWidth + 4;
        const int32_t band = l.mapHeight / (n + 1);
        for (int i = 0; i <= n; ++i) l.labelY[i] = l.mapTop + band / 2 - 4 + i * band;
        l.markerX = l.mapLeft + l.mapWidth - 5;
        for (int i = 0; i < l.markerCount; ++i) {
            l.markerY[i] = l.mapTop + static_cast<int32_t>(int64_t{rows[i]} * l.pixels / l.hexes) - 5;
            if (l.markerY[i] < l.mapTop) l.markerY[i] = l.mapTop;
        }
    }
    l.exitX = (l.width - 25) / 2;
    l.exitY = l.height - 37;
    return l;
}
