// Margins, the "Map Boundaries" box and the clean-up of what falls off the map, with its notices.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "engine/editing/MapMargins.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Drives the map margin and boundary commands with scripted answers and compares the extent, the
// unit, formation, name and supply tables, and the boxes shown. Headless() supplies the numbers
// and button choices in order and records each prompt, box and call, so answers must be queued
// before the command runs. Every test starts in the scenario editor on a 40 by 30 map, where
// MapMaxX is 39 and MapMaxY 29: both hold the last index, not a size.
class MapMarginsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeScenarioEditor;
        LoadRandomMap(3, 40, 30);
    }
    // Title and text must match exactly, with the "|" marks as part of the text. A count rather
    // than a yes or no lets a test catch a notice shown twice.
    static int Notices(const char* text) {
        int n = 0;
        for (const HeadlessMessageBox& b : Headless().messageBoxes) n += b.title == "Notice" && b.text == text;
        return n;
    }
};

TEST_F(MapMarginsTest, EachMarginAsksWithinTheGridAndMovesItsEdge) {
    struct Case {
        const char* what;
        bool (*edit)(bool);
        bool clip;
        int32_t answer;
        const char* prompt;
        int32_t maxX, maxY;
    };
    // The limits come from a grid of at most 300 and a map of at least 20 cells a side: 300 - 40 =
    // 260 to insert at the right, 40 - 20 = 20 to clip there, 30 - 20 = 10 at the bottom. An
    // answer of 99 is held to 20, giving 39 - 20 = 19. At the left edge an odd answer drops to the
    // even number below: 7 inserts 6 (45), 5 clips 4 (35).
    const Case cases[] = {
        {"insert right", EditRightMargin, false, 5, "Enter the number of cells to insert, min 0, max  260.", 44, 29},
        {"clip right", EditRightMargin, true, 5, "Enter the number of cells to clip, min 0, max  20.", 34, 29},
        {"clip right, too many", EditRightMargin, true, 99, "Enter the number of cells to clip, min 0, max  20.", 19, 29},
        {"insert bottom", EditBottomMargin, false, 3, "Enter the number of cells to insert, min 0, max  270.", 39, 32},
        {"clip bottom", EditBottomMargin, true, 3, "Enter the number of cells to clip, min 0, max  10.", 39, 26},
        {"insert top", EditTopMargin, false, 3, "Enter the number of cells to insert, min 0, max  270.", 39, 32},
        {"clip top", EditTopMargin, true, 3, "Enter the number of cells to clip, min 0, max  10.", 39, 26},
        {"insert left, odd", EditLeftMargin, false, 7, "Enter an even number of cells to insert, min 0, max  260.", 45, 29},
        {"clip left, odd", EditLeftMargin, true, 5, "Enter an even number of cells to clip, min 0, max  20.", 35, 29},
    };
    for (const Case& c : cases) {
        // Each case moves the extent, so it is put back before the next one.
        SetMapExtent(39, 29);
        Headless().entryPrompts.clear();
        Headless().numberAnswers = {c.answer};
        // The call counter runs on through the loop, so only its growth by one can be checked.
        const int follows = Headless().calls["UpdateScrollLimits"];
        EXPECT_TRUE(c.edit(c.clip)) << c.what;
        EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows + 1) << c.what << ": the view follows the new extent";
        ASSERT_EQ(Headless().entryPrompts.size(), 1u) << c.what;
        EXPECT_EQ(Headless().entryPrompts[0], c.prompt) << c.what;
        EXPECT_EQ(MapMaxX, c.maxX) << c.what;
        EXPECT_EQ(MapMaxY, c.maxY) << c.what;
    }
    // Nothing asked for, or a single column at the left edge: no change.
    SetMapExtent(39, 29);
    // The 0 goes to the bottom edge and the 1 to the left edge, where rounding down to an even
    // number leaves 0. Both report false and the view is not told.
    Headless().numberAnswers = {0, 1};
    const int follows = Headless().calls["UpdateScrollLimits"];
    EXPECT_FALSE(EditBottomMargin(false));
    EXPECT_FALSE(EditLeftMargin(false));
    EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows);
    EXPECT_EQ(MapMaxX, 39);
    EXPECT_EQ(MapMaxY, 29);
}

TEST_F(MapMarginsTest, AFullWidthMapClipsDownToTwentyColumns) {
    // A last column of 299 means 300 columns, so 300 - 20 = 280 may go and 299 - 280 = 19 remains
    // as the last index.
    SetMapExtent(299, 29);
    Headless().numberAnswers = {280};
    EXPECT_TRUE(EditRightMargin(true));
    EXPECT_EQ(Headless().entryPrompts.back(), "Enter the number of cells to clip, min 0, max  280.");
    EXPECT_EQ(MapMaxX, 19);
}

TEST_F(MapMarginsTest, SevenColumnsAtTheLeftInsertSixAndTheMapFollows) {
    const uint32_t u = AddUnit("force=0 type=10 at=5,5 rifles=5 formation=0");
    // The terrain is random, so the value is read before the shift to be looked for at the new
    // column, 5 + 6 = 11.
    const uint8_t value = Hex(5, 5).TerrainLayers[LayerOpen];
    Hex(5, 5).VictoryPoints = 42;
    Headless().numberAnswers = {7};
    // Side 3 is the left edge; other tests here use 0 for the top and 1 for the right.
    AdjustMapMargin(3, false);
    EXPECT_EQ(MapMaxX, 45);
    EXPECT_EQ(Hex(11, 5).VictoryPoints, 42);
    EXPECT_EQ(Hex(11, 5).TerrainLayers[LayerOpen], value);
    // The unit stands where its stack is: the hex's top names it and it names the hex.
    EXPECT_EQ(UnitTable[u].X, 11);
    EXPECT_EQ(UnitTable[u].Y, 5);
    EXPECT_EQ(HexTopUnit(11, 5), u);
    EXPECT_EQ(HexTopUnit(5, 5), NoUnit);
    EXPECT_TRUE(Headless().messageBoxes.empty());  // nothing fell off
}

TEST_F(MapMarginsTest, ClippingTheTopTakesOffWhatFallsOffWithOneNoticeEach) {
    const uint32_t gone = AddUnit("force=0 type=10 at=3,1 rifles=5 formation=0");
    const uint32_t kept = AddUnit("force=1 type=10 at=3,8 rifles=5 formation=0");
    // This unit has no hex of its own, only a destination in row 2, which is among the five rows
    // clipped.
    const uint32_t heading = AddUnit("force=1 type=10 rifles=5 status=1 formation=0");
    UnitTable[heading].GOINGTOX = 6;
    UnitTable[heading].GOINGTOY = 2;
    Formation(0, 0)->tracks[0].points[0] = {4, 3, 5};
    Formation(1, 0)->tracks[0].points[0] = {4, 20, 5};
    // Rows 2 and 3 go and row 9 becomes 4. Two names are lost so that the single notice checked
    // below covers both.
    PlaceNameTable[0] = {2, 2, "Oskel"};
    PlaceNameTable[1] = {2, 3, "Varn"};
    PlaceNameTable[2] = {2, 9, "Ebro"};
    SupplyPointList[0][0] = {1, 1, 0};
    EventTable[4].X = 1;
    // Row 28 is past 24, the last row after the clip. Of this event only the notice to review the
    // list is checked.
    EventTable[4].Y = 28;
    Headless().numberAnswers = {5};
    AdjustMapMargin(0, true);
    EXPECT_EQ(MapMaxY, 24);
    // Off the map and back to "arrives" in the editors, its hex left empty.
    EXPECT_EQ(UnitTable[gone].X, NoHex);
    EXPECT_EQ(UnitTable[gone].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(UnitTable[kept].Y, 3);
    EXPECT_EQ(HexTopUnit(3, 3), kept);
    EXPECT_EQ(UnitTable[heading].GOINGTOX, NoHex);
    EXPECT_EQ(UnitTable[heading].STATUS, StatusNotDeployed);
    EXPECT_EQ(Formation(0, 0)->tracks[0].points[0].x, NoHex);
    EXPECT_EQ(Formation(1, 0)->tracks[0].points[0].y, 15);
    EXPECT_EQ(PlaceNameTable[0].x, NoHex);
    EXPECT_EQ(PlaceNameTable[0].name[0], 0);
    EXPECT_EQ(PlaceNameTable[1].x, NoHex);
    EXPECT_EQ(PlaceNameTable[2].y, 4);
    // Supply coordinates are unsigned, so the marker for no hex is cast before it is compared.
    EXPECT_EQ(SupplyPointList[0][0].x, static_cast<uint32_t>(NoHex));
    EXPECT_EQ(Notices("Off map|units have|been undeployed."), 1);
    EXPECT_EQ(Notices("Off map|objectives have|been removed."), 1);
    EXPECT_EQ(Notices("Off map|place names have|been removed."), 1);
    EXPECT_EQ(Notices("Off map supply|points have|been removed."), 1);
    EXPECT_EQ(Notices("Please review|the event list."), 1);
    // Five kinds of loss give five boxes; the total rules out a box not named above.
    EXPECT_EQ(Headless().messageBoxes.size(), 5u);
}

TEST_F(MapMarginsTest, BoundariesAreAskedUntilDoneOrCancel) {
    const uint32_t u = AddUnit("force=0 type=10 at=35,5 rifles=5 formation=0");
    // X boundary to 30 hexes, then "Cancel": nothing changes.
    Headless().messageBoxAnswers = {1, 4};
    Headless().numberAnswers = {30};
    EXPECT_FALSE(ChangeMapBoundaries());
    EXPECT_EQ(MapMaxX, 39);
    EXPECT_EQ(UnitTable[u].X, 35);
    // The second question already shows the 30, while the map itself keeps its size until "Done".
    EXPECT_EQ(Headless().messageBoxes[1].labels[0], "X boundary: 30");
    EXPECT_EQ(Headless().entryPrompts[0], "Please enter a new boundary limit (20,300).");
    // X to 30, Y to 500 (held to 300), then "Done".
    Headless().messageBoxes.clear();
    Headless().messageBoxAnswers = {1, 2, 3};
    Headless().numberAnswers = {30, 500};
    const int follows = Headless().calls["UpdateScrollLimits"];
    EXPECT_TRUE(ChangeMapBoundaries());
    EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows + 1);  // the view follows the new extent
    // Boundaries are entered as sizes: 30 columns end at 29, and 500 held to 300 ends at 299. The
    // unit in column 35 is then off the map.
    EXPECT_EQ(MapMaxX, 29);
    EXPECT_EQ(MapMaxY, 299);
    EXPECT_EQ(UnitTable[u].X, NoHex);
    EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(HexTopUnit(35, 5), NoUnit);
    EXPECT_EQ(Notices("Off map|units have|been undeployed."), 1);
}

// A question or an entry ended by a menu command or the window's end is no answer: the asking
// ends as "Cancel" ends it, with no box after it. (The question took it for "X boundary", and an
// entry ended so asked the question again.)
TEST_F(MapMarginsTest, BoundariesEndedWithoutAnAnswerCancel) {
    // The question ended: the choice box answers 0.
    Headless().messageBoxAnswers = {0};
    EXPECT_FALSE(ChangeMapBoundaries());
    EXPECT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_TRUE(Headless().entryPrompts.empty());
    // The X boundary's entry ended, with 30 in its field.
    Headless().messageBoxes.clear();
    // The 3 stays queued: were the question asked again, "Done" would apply the 30 and MapMaxX
    // would be 29.
    Headless().messageBoxAnswers = {1, 3};
    Headless().numberAnswers = {30};
    Headless().boxesAnswered = {false};
    EXPECT_FALSE(ChangeMapBoundaries());
    EXPECT_EQ(Headless().messageBoxes.size(), 1u) << "no question after the entry";
    EXPECT_EQ(MapMaxX, 39);
}

TEST_F(MapMarginsTest, NoNoticeWhenEverythingStaysOnTheMap) {
    SupplyPointList[1][3] = {10, 10, 0};
    PlaceNameTable[7] = {12, 12, "Cape"};
    Headless().numberAnswers = {4};
    // Columns added at the right shift nothing, so the positions stay as they were.
    AdjustMapMargin(1, false);
    EXPECT_EQ(MapMaxX, 43);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_EQ(SupplyPointList[1][3].x, 10u);
}

TEST_F(MapMarginsTest, NamesOnClippedColumnsAreFreedUnderOneNoticeAndSuppliesLeftAloneSayNothing) {
    PlaceNameTable[0] = {30, 2, "Oskel"};
    PlaceNameTable[5] = {39, 9, "Varn"};
    PlaceNameTable[9] = {35, 29, "Ebro"};
    PlaceNameTable[11] = {29, 4, "Cape"};     // on the last column kept
    SupplyPointList[0][0] = {29, 29, 0};      // on the new corner
    SupplyPointList[1][98] = {0, 0, 0};
    Headless().numberAnswers = {10};
    EXPECT_TRUE(EditRightMargin(true));
    NoticePlaceNamesRemoved();
    NoticeSupplyPointsRemoved();
    // Ten columns off a last index of 39 leave 29, so entries in column 29 must survive.
    EXPECT_EQ(MapMaxX, 29);
    for (int i : {0, 5, 9}) {
        EXPECT_EQ(PlaceNameTable[i].x, NoHex) << i;
        EXPECT_EQ(PlaceNameTable[i].name[0], 0) << i;
    }
    EXPECT_EQ(PlaceNameTable[11].x, 29);
    EXPECT_EQ(Notices("Off map|place names have|been removed."), 1);
    EXPECT_EQ(Notices("Off map supply|points have|been removed."), 0);
    EXPECT_EQ(SupplyPointList[0][0].x, 29u);
    EXPECT_EQ(Headless().messageBoxes.size(), 1u);
}

TEST_F(MapMarginsTest, ShrinkingShowsTheUnitNoticeOnceInTheGameToo) {
    AppMode = ModeGame;
    const uint32_t a = AddUnit("force=0 type=10 at=38,5 rifles=5 status=3 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 at=38,5 rifles=5 status=3 formation=0");
    // The edge is moved directly, leaving both stacked units in column 38 beyond it for the next
    // call to take off.
    SetMapExtent(30, 29);
    UndeployOffMapUnits();
    EXPECT_EQ(UnitTable[a].X, NoHex);
    EXPECT_EQ(UnitTable[b].X, NoHex);
    EXPECT_EQ(UnitTable[a].STATUS, StatusDefending);  // only the editors send them back
    // The stack link must go too, or a unit off the map would still lead to another.
    EXPECT_EQ(UnitTable[a].NextInStack, NoUnit);
    EXPECT_EQ(Notices("Off map|units have|been undeployed."), 1);
}

}  // namespace
