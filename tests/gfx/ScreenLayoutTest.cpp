// The screen layout from the client size, the panel rows, the zoom divisor and the work-area rule,
// each row worked out by hand from the layout table.
#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WorkArea.h"

namespace {

namespace screen = gfx::screen;

// The initialisers in Rows fill these fields by position, so a field added or moved here shifts
// the values of each row.
struct LayoutRow {
    const char* name;
    int32_t clientW, clientH, workW, workH;
    // Expected values.
    int32_t w, h;
    // controlX is the shared left edge of the unit box, turn panel and microview box, and the rest
    // follow from w and h. For 632 by 434: controlX 632 - 168 = 464, microBoxTop 434 - 200 = 234,
    // microTop 14 lower at 248, helpTop 434 - 40 = 394, regionW 464 / 3 + 1 = 155.
    int32_t mapFrameW, mapFrameH, mapAreaW, mapAreaH, columns, rows, controlX, microBoxTop, microTop, helpTop,
        helpW, regionW, regionH;
};

// Worked by hand: W and H are the client cut to the work area and never below 0; the frame is
// W - 176 by H - 48, the map W - 204 by H - 76, 40 by 44 pixels per hex column and row (integer
// division toward zero), the side panel from W - 168, the microview box 200 above the bottom, the
// help box 40 above it, the region cells (W - 168) / 3 + 1 by H / 3 + 1.
const LayoutRow Rows[] = {
    {"smallest window", 632, 434, 800, 600, 632, 434, 456, 386, 428, 358, 10, 8, 464, 234, 248, 394, 616, 155, 145},
    {"800 x 600", 800, 600, 800, 600, 800, 600, 624, 552, 596, 524, 14, 11, 632, 400, 414, 560, 784, 211, 201},
    {"beyond the work area", 2000, 1500, 1152, 864, 1152, 864, 976, 816, 948, 788, 23, 17, 984, 664, 678, 824, 1136,
     329, 289},
    {"zero", 0, 0, 800, 600, 0, 0, -176, -48, -204, -76, -5, -1, -168, -200, -186, -40, -16, -55, 1},
    {"negative", -5, -3, 800, 600, 0, 0, -176, -48, -204, -76, -5, -1, -168, -200, -186, -40, -16, -55, 1},
};

// The hex metrics are not set here: the expected columns, rows and overlap rest on a tile 51 wide
// with steps of 40 and 44, so a test that changes them has to put them back.
TEST(ScreenLayout, EveryValueOfTheTableFollowsTheClientCutToTheWorkArea) {
    for (const LayoutRow& r : Rows) {
        SCOPED_TRACE(r.name);
        screen::WorkAreaWidth = r.workW;
        screen::WorkAreaHeight = r.workH;
        // The client size is both input and result: the layout writes the cut size back into it,
        // so each row sets it afresh before the call.
        screen::ClientWidth = r.clientW;
        screen::ClientHeight = r.clientH;
        screen::ComputeScreenLayout();
        EXPECT_EQ(screen::ClientWidth, r.w);
        EXPECT_EQ(screen::ClientHeight, r.h);
        EXPECT_EQ(screen::ScreenWidth, r.w);
        EXPECT_EQ(screen::ScreenHeight, r.h);
        EXPECT_EQ(screen::ScreenOriginX, 0);
        EXPECT_EQ(screen::ScreenOriginY, 0);
        EXPECT_EQ(screen::MapFrameLeft, 8);
        EXPECT_EQ(screen::MapFrameTop, 8);
        EXPECT_EQ(screen::MapFrameWidth, r.mapFrameW);
        EXPECT_EQ(screen::MapFrameHeight, r.mapFrameH);
        EXPECT_EQ(screen::MapAreaLeft, 22);
        EXPECT_EQ(screen::MapAreaTop, 22);
        EXPECT_EQ(screen::MapAreaWidth, r.mapAreaW);
        EXPECT_EQ(screen::MapAreaHeight, r.mapAreaH);
        // An empty client gives negative counts, rounded toward zero: -204 / 40 is -5 and -76 / 44
        // is -1, where rounding down would give -6 and -2.
        EXPECT_EQ(screen::VisibleHexColumns, r.columns);
        EXPECT_EQ(screen::VisibleHexRows, r.rows);
        EXPECT_EQ(screen::HexOverlap, 11);
        EXPECT_EQ(screen::ControlPanelX, r.controlX);
        EXPECT_EQ(screen::SidePanelTop, 8);
        EXPECT_EQ(screen::SidePanelWidth, 160);
        EXPECT_EQ(screen::UnitBoxLeft, r.controlX);
        EXPECT_EQ(screen::UnitBoxTop, 8);
        EXPECT_EQ(screen::UnitBoxWidth, 160);
        EXPECT_EQ(screen::UnitBoxHeight, 110);
        EXPECT_EQ(screen::TurnPanelLeft, r.controlX);
        // The turn panel starts where the unit box ends: 8 + 110 = 118.
        EXPECT_EQ(screen::TurnPanelTop, 118);
        EXPECT_EQ(screen::TurnPanelWidth, 160);
        EXPECT_EQ(screen::TurnPanelHeight, 38);
        EXPECT_EQ(screen::MicroviewBoxLeft, r.controlX);
        EXPECT_EQ(screen::MicroviewBoxTop, r.microBoxTop);
        EXPECT_EQ(screen::MicroviewLeft, r.controlX + 14);
        EXPECT_EQ(screen::MicroviewTop, r.microTop);
        EXPECT_EQ(screen::MicroviewWidth, 160);
        EXPECT_EQ(screen::MicroviewHeight, 160);
        EXPECT_EQ(screen::MicroviewInset, 14);
        EXPECT_EQ(screen::HelpBoxLeft, 8);
        EXPECT_EQ(screen::HelpBoxTop, r.helpTop);
        EXPECT_EQ(screen::HelpBoxWidth, r.helpW);
        EXPECT_EQ(screen::HelpBoxHeight, 32);
        EXPECT_EQ(screen::MouseArea.x, 0);
        EXPECT_EQ(screen::MouseArea.y, 0);
        EXPECT_EQ(screen::MouseArea.width, r.w - 168);
        EXPECT_EQ(screen::MouseArea.height, r.h);
        // The 1 added after the division lets three cells cover the whole mouse area despite the
        // lost remainder: at 632 by 434, 3 * 145 = 435 rows for 434.
        EXPECT_EQ(screen::MouseRegionWidth, r.regionW);
        EXPECT_EQ(screen::MouseRegionHeight, r.regionH);
        // Clockwise from the top-centre cell.
        const int32_t cells[8][2] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
        // The centre cell (1, 1) has no region. In the smallest window region 2, the right-hand
        // middle cell, starts at (2 * 155, 1 * 145) = (310, 145).
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(screen::MouseRegions[i].x, cells[i][0] * r.regionW) << "region " << i;
            EXPECT_EQ(screen::MouseRegions[i].y, cells[i][1] * r.regionH) << "region " << i;
            EXPECT_EQ(screen::MouseRegions[i].width, r.regionW);
            EXPECT_EQ(screen::MouseRegions[i].height, r.regionH);
        }
    }
    // These are globals that outlive the test. EXPECT checks carry on after a failure, so this
    // reset is still reached; a failed ASSERT in the test body would return before it.
    screen::WorkAreaWidth = 800;
    screen::WorkAreaHeight = 600;
}

TEST(ScreenLayout, TheHexCountsFollowTheCurrentHexMetrics) {
    screen::WorkAreaWidth = 800;
    screen::WorkAreaHeight = 600;
    screen::ClientWidth = 800;
    screen::ClientHeight = 600;
    screen::HexTileWidth = 7;  // mode 6
    screen::HexColumnStep = 5;
    screen::HexRowStep = 6;
    screen::ComputeScreenLayout();
    // 596 is 800 - 204 and 524 is 600 - 76, giving 119 columns and 87 rows.
    EXPECT_EQ(screen::VisibleHexColumns, 596 / 5);
    EXPECT_EQ(screen::VisibleHexRows, 524 / 6);
    // The overlap is the tile width less the column step: 7 - 5 = 2 here, 51 - 40 = 11 with the
    // usual metrics.
    EXPECT_EQ(screen::HexOverlap, 2);
    screen::HexTileWidth = 51;
    screen::HexColumnStep = 40;
    screen::HexRowStep = 44;
}

// The microview box top is set by hand, with no layout computed afterwards, since that would
// overwrite it.
TEST(ScreenLayout, PanelRowsAreCutToTwoThroughSeven) {
    screen::MicroviewBoxTop = 400;
    const struct {
        int32_t below;  // microview box top - ControlPanelY
        // 66, 103, 140 and 251 lie whole steps of 37 pixels apart and give 2, 3, 4 and 7 rows. 45
        // and -50 are held up to 2; 300 is past 288, where the same step would bring an eighth
        // row, and is held to 7.
        int32_t rows;
    } cases[] = {{45, 2}, {300, 7}, {140, 4}, {66, 2}, {103, 3}, {-50, 2}, {251, 7}};
    for (const auto& c : cases) {
        screen::ControlPanelY = 400 - c.below;
        screen::ClampPanelRows();
        EXPECT_EQ(screen::ControlPanelRows, c.rows) << c.below << " pixels";
    }
    screen::ControlPanelY = 0;
}


// The memory limits are 23 * 1048576 and 31 * 1048576 bytes, each tried with one byte less. Below
// the first the screen size plays no part; from the second a screen larger than 1152 by 864 both
// ways gives its own size, while a smaller one still gets 1152 by 864.
TEST(WorkArea, MemoryAndScreenChooseTheWorkAreaAndTheLargeSetUp) {
    const struct {
        // 64 bits are needed: the 16 << 30 case does not fit in 32.
        uint64_t memory;
        int32_t screenW, screenH, w, h, large, voices;
    } cases[] = {
        {24117247, 1280, 1024, 800, 600, 0, 1},
        {24117248, 1280, 1024, 1152, 864, 1, 500},
        {32505855, 1280, 1024, 1152, 864, 1, 500},
        {32505856, 1280, 1024, 1280, 1024, 1, 500},
        {32505856, 1152, 864, 1152, 864, 1, 500},
        {32505856, 1153, 864, 1152, 864, 1, 500},  // larger in both directions only
        {32505856, 1024, 768, 1152, 864, 1, 500},
        {uint64_t{16} << 30, 2560, 1440, 2560, 1440, 1, 500},
        {0, 2560, 1440, 800, 600, 0, 1},
    };
    for (const auto& c : cases) {
        const screen::WorkAreaChoice got = screen::ChooseWorkArea(c.memory, c.screenW, c.screenH);
        EXPECT_EQ(got.width, c.w) << c.memory << " bytes, " << c.screenW << " x " << c.screenH;
        EXPECT_EQ(got.height, c.h) << c.memory << " bytes, " << c.screenW << " x " << c.screenH;
        EXPECT_EQ(got.largeSetup, c.large);
        EXPECT_EQ(got.soundVoiceCount, c.voices);
    }
    // A screen of 0 by 0 will do, because at this memory size the choice does not depend on it.
    screen::SetWorkArea(screen::ChooseWorkArea(24117248, 0, 0));
    EXPECT_EQ(screen::WorkAreaWidth, 1152);
    EXPECT_EQ(screen::WorkAreaHeight, 864);
    EXPECT_EQ(screen::LargeSetup, 1);
    EXPECT_EQ(screen::SoundVoiceCount, 500);
    // Puts a default choice back in the globals, so that the large set-up does not carry over into
    // later tests.
    screen::SetWorkArea(screen::WorkAreaChoice{});
}

}  // namespace
