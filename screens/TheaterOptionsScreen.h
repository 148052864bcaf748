// THEATER OPTIONS: the options scenario events offer the current force, each with its toggle.
#pragma once
#include "services/ScreenTypes.h"

void RunTheaterOptionsScreen();
ScreenRect TheaterOptionsPanel();
ScreenRect TheaterOptionToggle(int index);
ScreenRect TheaterOptionsExit();
