/*
 * Draws a help line only when its text differs from the one remembered for it, then remembers the
 * new one.
 */
#include "shell/HoverHelp.h"

#include "services/ScreenTypes.h"
#include "services/Widgets.h"
#include "shell/ShellState.h"
#include "engine/editing/LocationFixes.h"

bool ShowHoverTexts(const std::string& first, const std::string& second, bool force) {
    if (force) {
        HelpLineText1.clear();
        HelpLineText2.clear();
        // An empty text must still be drawn over what the screen left there.
        HelpLineText1.push_back('\1');
        // With this mark remembered, even an empty text counts as changed below.
        HelpLineText2.push_back('\1');
    }
    bool drewFirst = false;
    if (first != HelpLineText1) {
        ShowHelpLine(first.c_str(), FontSmall, 0, HelpLineLower);
        HelpLineText1 = first;
        drewFirst = true;
        ReportLocationFixes();
    }
    if (second != HelpLineText2) {
        ShowHelpLine(second.c_str(), FontSmall, 0, HelpLineUpper);
        HelpLineText2 = second;
    }
    // Tells of the first line only; a change of the second alone gives false.
    return drewFirst;
}
