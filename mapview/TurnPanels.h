// The two turn panels of the control panel: the turn status panel (the selected unit's
// proficiency, readiness and supply, or the phasing force, the turn and the date) and the turn
// and date panel of the map view and the end-of-scenario screen.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

// With a unit, its three values; without one (4000) the heading, the turn and the date. The
// panel's rectangle is presented.
void DrawTurnStatusPanel(uint32_t unit, ScreenRect panel);
// The turn and date lines ("Scenario Ended" above them once the scenario has ended), presented.
void DrawTurnDatePanel(ScreenRect panel);
