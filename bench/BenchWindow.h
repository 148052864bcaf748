// Shared set-up of the benchmarks that draw into a window: SDL on its drawing-nowhere drivers.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/WindowToolkit.h"

class CMapViewScreen;

namespace benchwindow {

// The 1152 x 864 game screen: the headless services, the English texts, the data folder, a main
// window of that size with its screen laid out, the window toolkit and the map view in place, the
// interface pictures of the data folder loaded and the back buffer made. Done once; later calls
// return the same toolkit.
gfx::CWindowToolkit& StartGameScreen(const char* dataFolder);
// The map view StartGameScreen installed.
CMapViewScreen& GameScreenMapView();
// StartGameScreen, then a scenario file of the data folder in play in the game's mode, with the
// unit sheets and tile sets it needs. Done once.
gfx::CWindowToolkit& StartScenarioScreen(const char* dataFolder, const char* scenario);
// A modal screen about to open closes as soon as it is drawn and shown: the wheel steps, then
// Escape, wait in the queue for its loop.
void CloseScreenWhenDrawn(int wheelSteps = 0);
// The game's mode with the map view in a view mode, its unit sheets and counter bases loaded, the
// view and the microview centred on a hex.
void ShowGameMapAt(int32_t viewMode, int32_t x, int32_t y);

// A 640 x 480 window over the 800 x 600 work area with every interface picture of the art folder,
// the back buffer filled dark and shown whole; the data folder takes the fonts file.
void StartSmallScreen(const std::string& dataFolder, const char* artFolder);
// Everything StartSmallScreen made let go, SDL shut down.
void StopSmallScreen();

}  // namespace benchwindow
