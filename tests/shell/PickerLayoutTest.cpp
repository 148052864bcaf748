// The scenario picker's panel: its places worked out by hand on the smallest screen and a larger
// one, what a point hits (edges included), the wheel's briefing area, the help texts and the
// play mode the hover sets, and the scroll limits.
#include <gtest/gtest.h>

#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "shell/PickerLayout.h"

namespace {

// With the origin at 0, 0 the centring halves the spare screen. Every other place here is a fixed
// offset from the panel's corner, so moving the panel must move them all together.
TEST(PickerLayoutTest, PlacesOnTheSmallestScreen) {
    const PickerLayout l = ComputePickerLayout(0, 0, 632, 434);
    EXPECT_EQ(l.panelX, 10);   // (632 - 612) / 2
    EXPECT_EQ(l.panelY, 11);   // (434 - 412) / 2
    // 20 in from the panel's left edge, and the first row 40 below its top: 11 + 40 = 51.
    EXPECT_EQ(l.rowsX, 30);
    EXPECT_EQ(l.rowsY, 51);
    EXPECT_EQ(l.headingCentreX, 162);
    EXPECT_EQ(l.headingY, 40);
    EXPECT_EQ(l.briefingX, 306);
    EXPECT_EQ(l.buttonsY, 355);  // 11 + 412 - 68
    // Indexed by the pick action, so the enum's order is the left-to-right order. The halving
    // drops its fraction: 427 / 2 gives 213, and 10 + 213 - 6 = 217. The next four follow at steps
    // of 37, up to 365.
    const std::array<int32_t, PickActionCount> x = {125, 155, 217, 254, 291, 328, 365, 417, 447};
    EXPECT_EQ(l.buttonX, x);  // the mode buttons from 10 + (612 - 185) / 2 - 6
    // An origin other than zero shows that it is added after centring: 8 + (800 - 612) / 2 = 102
    // and 8 + (560 - 412) / 2 = 82.
    const PickerLayout big = ComputePickerLayout(8, 8, 800, 560);
    EXPECT_EQ(big.panelX, 102);
    EXPECT_EQ(big.panelY, 82);
    EXPECT_EQ(big.buttonX[PickPlay], 102 + 207 + 3 * 37);
}

TEST(PickerLayoutTest, HitsIncludeEdgesAndMissBetween) {
    const PickerLayout l = ComputePickerLayout(0, 0, 632, 434);
    struct Case {
        int32_t x, y, action, row;
    };
    // A button covers 26 pixels each way, both edges included: 125 to 150 hits and 151 misses. A
    // row covers x 30 to 294 and is 18 high at a pitch of 19, so y 68 is row 0, 69 is the gap and
    // 70 is row 1. Row 14 is the last; a sixteenth would start at 51 + 15 * 19 = 336, which
    // misses. -1 marks the part not hit.
    const Case cases[] = {
        {125, 355, PickListUp, -1},    {150, 380, PickListUp, -1},   {151, 380, -1, -1},
        {155, 355, PickListDown, -1},  {217, 360, PickFolder, -1},   {254, 360, PickPlayMode, -1},
        {291, 360, PickCancel, -1},    {328, 360, PickPlay, -1},     {390, 380, PickDocument, -1},
        {417, 355, PickBriefingUp, -1}, {472, 380, PickBriefingDown, -1}, {243, 360, -1, -1},
        {30, 51, -1, 0},               {294, 68, -1, 0},             {295, 60, -1, -1},
        {100, 69, -1, -1},             {100, 70, -1, 1},             {100, 51 + 14 * 19 + 17, -1, 14},
        {100, 51 + 15 * 19, -1, -1},   {29, 60, -1, -1},
    };
    for (const Case& c : cases) {
        const PickerHit hit = PickerHitAt(l, c.x, c.y);
        EXPECT_EQ(hit.action, c.action) << c.x << "," << c.y;
        EXPECT_EQ(hit.row, c.row) << c.x << "," << c.y;
    }
    EXPECT_TRUE(InPickerBriefingWheelArea(l, 306, 38));  // 13 above the briefing's top
    EXPECT_FALSE(InPickerBriefingWheelArea(l, 306, 37));
    // The far corner still counts, so the area spans x 306 to 601 and y 38 to 335.
    EXPECT_TRUE(InPickerBriefingWheelArea(l, 306 + 295, 38 + 297));
    EXPECT_FALSE(InPickerBriefingWheelArea(l, 306 + 296, 100));
    EXPECT_FALSE(InPickerBriefingWheelArea(l, 305, 100));
}

TEST(PickerLayoutTest, HoverTextsAndThePlayModeTheySet) {
    ResetTextTable();
    PickerHit button;
    button.action = PickPlayMode;
    struct Case {
        char letter;
        const char* upper;
        int32_t setting;
    };
    // The letters u and v share one text and differ only in the setting, while x and y share
    // setting 2 under different texts.
    const Case cases[] = {
        {'u', "The North computer vs. human player is selected.", 0},
        {'v', "The North computer vs. human player is selected.", 1},
        {'w', "Computer vs. computer play is selected.", 3},
        {'x', "Two player (hotseat) play is selected.", 2},
        {'y', "Play by EMAIL (PBEM) play is selected.", 2},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a call that failed to write the setting would show up here,
        // instead of passing on the previous case's value.
        ComputerPlayerSetting = -1;
        const PickerHoverTexts h = PickerHover(button, c.letter, "North", false);
        EXPECT_EQ(h.upper, c.upper);
        EXPECT_EQ(h.lower, "Click here to change the play mode.");
        EXPECT_TRUE(h.finger);
        EXPECT_EQ(ComputerPlayerSetting, c.setting) << c.letter;
    }
    ComputerPlayerSetting = -1;
    button.action = PickDocument;
    PickerHoverTexts h = PickerHover(button, 'u', "North", false);
    EXPECT_EQ(h.upper, "This is the documentation button.");
    EXPECT_EQ(h.lower, "Click here to read documentation.");
    EXPECT_EQ(ComputerPlayerSetting, -1) << "only the play mode's text sets it";
    button.action = PickBriefingDown;
    EXPECT_EQ(PickerHover(button, 'x', "", false).lower, "Click here to scroll the scenario briefing down.");
    // Only the row is set; the action keeps its default, which must mean no button for the row's
    // text to be chosen. The last argument adds the huge scenario note.
    PickerHit row;
    row.row = 3;
    h = PickerHover(row, 'x', "", true);
    EXPECT_EQ(h.upper, "");
    EXPECT_EQ(h.lower, "Click here to examine the scenario. [huge scenario]");
    EXPECT_FALSE(h.finger);
    h = PickerHover(PickerHit{}, 'x', "", false);
    EXPECT_TRUE(h.upper.empty() && h.lower.empty() && !h.finger);
}

TEST(PickerLayoutTest, ScrollingHoldsWithinItsLimitsAndImagesFollowTheLetter) {
    // The arguments are the current top, the step and the highest top; the sum is held between 0
    // and that highest top. So 3 + 15 = 18 becomes 10, and 3 - 15 = -12 becomes 0.
    EXPECT_EQ(ScrollPickerTop(0, -1, 5), 0);
    EXPECT_EQ(ScrollPickerTop(0, 1, 1), 1);   // 16 scenarios scroll by exactly one row
    EXPECT_EQ(ScrollPickerTop(1, 1, 1), 1);
    EXPECT_EQ(ScrollPickerTop(0, 1, 0), 0);   // 15 or fewer do not scroll
    EXPECT_EQ(ScrollPickerTop(3, 15, 10), 10);  // a page with the right button
    EXPECT_EQ(ScrollPickerTop(3, -15, 10), 0);
    // The image number equals the letter's character code, u being 117 and y 121.
    EXPECT_EQ(PlayModeButtonImage('u'), 117);
    EXPECT_EQ(PlayModeButtonImage('y'), 121);
    EXPECT_EQ(PlayModeButtonImage('x'), 120);
    EXPECT_EQ(PlayModeButtonImage('?'), 120) << "an unknown letter shows hotseat";
}

}  // namespace
