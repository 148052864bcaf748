// The Set Environment screen: the map scale, climate area, precipitation and starting temperature
// of the scenario, and each weather zone's own weather, stepped by clicks; and its close.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

void DrawSetEnvironmentScreen();
void RunSetEnvironmentLoop();
void RunSetEnvironment();
// One of the four setting rows (0..3) or one zone panel (0..2) drawn again; presented unless
// drawOnly.
void DrawEnvironmentSettingRow(int row, bool drawOnly);
void DrawZoneWeatherPanel(int zone, bool drawOnly);
// Where the open screen's panel, setting rows, zone panels and zone rows lie.
ScreenRect SetEnvironmentPanel();
ScreenRect EnvironmentSettingButton(int row);
ScreenRect ZoneWeatherPanelRect(int zone);
ScreenRect ZoneWeatherButton(int zone, int row);
ScreenRect SetEnvironmentExit();

// The screen under the panel put back and shown.
void RestoreEnvironmentScreen();
