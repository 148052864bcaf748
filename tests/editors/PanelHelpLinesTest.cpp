// The help lines of the editors' panels that write them under the map view's frame (Scenario
// Properties, Set Calendar, Set Events): a panel's lines end with the panel, however it ends, so
// that what a menu command opens after it (the Save dialog, a box) never stands over the closed
// panel's "click here" line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CommandIds.h"
#include "editors/ScenarioPropertiesScreen.h"
#include "editors/SetCalendarPanel.h"
#include "editors/SetEventsScreen.h"
#include "services/headless/Headless.h"
#include "tests/editors/EditorScreenKit.h"

namespace {

class PanelHelpLinesTest : public EditorScreenTest {};

TEST_F(PanelHelpLinesTest, APanelsHelpLinesEndWithThePanel) {
    struct Panel {
        const char* name;
        std::function<void()> run;  // opens, runs and closes the panel
        const char* upper;          // the line it writes while it is open
    };
    const Panel panels[] = {
        {"Scenario Properties", [] { RunScenarioProperties(); }, "Showing scenario properties."},
        {"Set Calendar", [] { RunSetCalendar(); }, "Set Calendar"},
        {"Set Events", [] { RunSetEventsScreen(); }, "Set Events"},
    };
    struct Ending {
        const char* name;
        std::function<void()> post;
    };
    const Ending endings[] = {
        {"Escape", [] { Char(27); }},
        {"File > Save As", [] { platform::PostMessage(platform::WM_COMMAND, Command::SaveAs, 0); }},
    };
    for (const Panel& p : panels) {
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(p.name) + ", ended by " + e.name);
            platform::ResetMessageQueue();
            Headless().helpLines.clear();
            e.post();
            p.run();
            const auto& lines = Headless().helpLines;
            EXPECT_NE(std::find(lines.begin(), lines.end(), p.upper), lines.end()) << "written while open";
            EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "");
            EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "");
        }
    }
}

}  // namespace
