// A new scenario as the program starts it: the tables at their new-scenario values, the map view
// told, the defaults' resources reloaded.
#include <gtest/gtest.h>

#include "files/ScenarioDefaults.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "tests/kit/GameKit.h"

namespace {

class ScenarioDefaultsTest : public GameTest {};

TEST_F(ScenarioDefaultsTest, TheViewFollowsTheNewScenario) {
    LoadMapArt({"....", "...."});
    SetMapExtent(40, 30);
    Calendar.turnLengthCode = 1;
    Headless().highlight = {3, 1};
    const int follows = Headless().calls["UpdateScrollLimits"];
    const int reloads = Headless().calls["ReloadGraphics"];
    ResetScenarioDefaults();
    EXPECT_EQ(MapMaxX, 299);
    EXPECT_EQ(MapMaxY, 299);
    EXPECT_EQ(Calendar.turnLengthCode, 4);
    EXPECT_EQ(Headless().highlight.x, NoHex);
    EXPECT_EQ(Headless().highlight.y, NoHex);
    EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows + 1);
    EXPECT_EQ(Headless().calls["ReloadGraphics"], reloads + 1);
}

}  // namespace
