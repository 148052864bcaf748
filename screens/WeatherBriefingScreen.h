// The WEATHER BRIEFING: each zone's weather this turn, the front at work and the forecast, over a
// miniature of the map that shows where the zones lie.
#pragma once
#include "engine/turn/WeatherBriefing.h"
#include "services/ScreenTypes.h"

void DrawWeatherBriefing();
void RunWeatherBriefingLoop();
void RunWeatherBriefing();
// The open briefing's panel and its layout (positions from the panel's corner).
ScreenRect WeatherBriefingPanel();
const WeatherBriefingLayout& WeatherBriefingLayoutShown();
