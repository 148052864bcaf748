// The help lines of the hover help: the texts the mode's hover handler gave are drawn only when
// their bytes changed, and a change of the first runs the editors' repair pass over unit
// positions. The map view's, the force editor's and the title screen's hover handlers give the
// texts; the window layer calls this after them.
#pragma once
#include <string>

// force: both remembered texts forgotten first, so that both lines are drawn again (a screen that
// drew over the help line closes). True when the first line was drawn.
bool ShowHoverTexts(const std::string& first, const std::string& second, bool force);
