// The counter slide drawn by the map view when the engine animates a shown move: five frames over
// the bounding box of both cells (placed by the view's geometry in the small 2d view of an 800 x
// 600 screen, map area at (22, 22)), the hexes drawn without the
// unit meanwhile, and the unit placed by the engine whatever the view drew.
#include <gtest/gtest.h>

#include <vector>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/MoveAnimation.h"
#include "mapview/CounterSlide.h"
#include "mapview/MapViewScreen.h"
#include "services/headless/Headless.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

class CounterSlideTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    std::vector<gfx::ToolkitCall> CounterSprites() const;
    void SetUp() override {
        ScreenTest::SetUp();
        LoadMapArt({"......", "......", "......"});
        Headless().skipDelays = false;
        mapviewtest::LayOutWorkArea(800, 600, 1);
        FigureBasesMode = 0;
        UnitVisibilityView = 1;
        SlowAnimationSwitch = 0;
    }
    void TearDown() override {
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
};

using Args = std::vector<int32_t>;

// The small counter sprites of colour sheet 0 that were drawn, in order.
std::vector<gfx::ToolkitCall> CounterSpritesOf(const gfx::CRecordingToolkit& toolkit) {
    std::vector<gfx::ToolkitCall> out;
    for (const gfx::ToolkitCall& c : toolkit.Named("DrawMaskedSprite"))
        if (c.args[4] == gfx::SheetSmallUnitIcons0) out.push_back(c);
    return out;
}

std::vector<gfx::ToolkitCall> CounterSlideTest::CounterSprites() const { return CounterSpritesOf(toolkit_); }

// From (1, 1) at (37, 22) to (2, 1) at (58, 34), half a row lower: the box (37, 22) 38 x 29 with
// the 17-pixel counter; the counter at 1/5, 1/4, 1/3, 1/2 and all of the way: x 41, 42, 44, 47,
// 58 and y 24, 25, 26, 28, 34. What the slide paints again and shows is the box grown to both
// hexes' cells of 27 x 24: (37, 22) to (58 + 27, 34 + 24), 48 x 36.
TEST_F(CounterSlideTest, FiveFramesCoverMoreOfTheWayEachTime) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    AnimateMove(u, 1, 1, 2, 1, 1, true);
    EXPECT_EQ(toolkit_.Named("CopyBackBufferToBitmap")[0].args, (Args{37, 22, 38, 29}));
    // The counters are the unit's small icon (colour 0, icon 10): the five frames first, then the
    // unit as the redrawn hexes show it.
    const std::vector<gfx::ToolkitCall> counters = CounterSprites();
    ASSERT_GE(counters.size(), 5u);
    const int32_t xs[5] = {41, 42, 44, 47, 58};
    const int32_t ys[5] = {24, 25, 26, 28, 34};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(counters[i].args[2], xs[i]) << i;
        EXPECT_EQ(counters[i].args[3], ys[i]) << i;
        EXPECT_EQ(counters[i].args[5], 17 * 10) << i;  // icon 10's cell
    }
    // Each frame and the last background shown over the box grown to the cells; 10 ms after each
    // frame.
    int boxes = 0;
    for (const gfx::ToolkitCall& c : toolkit_.Named("PresentRect")) boxes += c.args == Args{37, 22, 48, 36};
    EXPECT_EQ(boxes, 6);
    EXPECT_EQ(Headless().skippedPauseMs, 50u);
    EXPECT_EQ(toolkit_.Count("DrawCounterBase"), 0);  // 2d: no base, no marker
    EXPECT_EQ(SlidingUnit, NoUnit);
    // The engine placed the unit, and redraws both hexes and the neighbours of the one entered.
    EXPECT_EQ(HexTopUnit(2, 1), u);
    EXPECT_EQ(UnitTable[u].X, 2);
}

// The 3d views widen the box by half on each side and draw the base (when bases are on) and the
// force marker under each frame's counter; the slow switch waits 100 ms a frame. The large views'
// counters are 31 pixels wide and high.
TEST_F(CounterSlideTest, The3dViewsWidenTheBoxAndDrawBasesAndMarkers) {
    mapview::SetViewMode(2, false);
    FigureBasesMode = 2;
    SlowAnimationSwitch = 1;
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    // (77, 22) to (155, 85): the box (77, 22) 109 x 94 widened to (23, -25) 218 x 188.
    provider_->SlideCounterBetweenHexes(u, 1, 1, 2, 2);
    EXPECT_EQ(toolkit_.Named("CopyBackBufferToBitmap")[0].args, (Args{23, -25, 218, 188}));
    // Five frames, then the unit on its hex (1, 1) again, centred in its cell at (77 + 50, 22 + 21):
    // drawn with its hex and again by the 3d views' counter pass.
    const auto bases = toolkit_.Named("DrawCounterBase");
    ASSERT_EQ(bases.size(), 7u);
    for (size_t i = 5; i < 7; ++i) EXPECT_EQ(bases[i].args, (Args{static_cast<int32_t>(u), 127, 43})) << i;
    EXPECT_EQ(bases[0].args, (Args{static_cast<int32_t>(u), 92, 34}));
    EXPECT_EQ(bases[4].args, (Args{static_cast<int32_t>(u), 155, 85}));
    const auto markers = toolkit_.Named("DrawUnitForceMarker");
    ASSERT_EQ(markers.size(), 7u);
    EXPECT_EQ(markers[3].args, (Args{static_cast<int32_t>(u), 116, 53}));
    EXPECT_EQ(Headless().skippedPauseMs, 500u);
    SlowAnimationSwitch = 0;
    FigureBasesMode = 0;
    // The table is not the view's: the slide alone moves nothing.
    EXPECT_EQ(HexTopUnit(1, 1), u);
}

// While delays are skipped no frame is drawn: the hexes are redrawn with the unit where the engine
// put it, its counter only in (2, 1)'s cell at (58, 34), inset to (63, 38).
TEST_F(CounterSlideTest, SkippedDelaysDrawNoFrame) {
    Headless().skipDelays = true;
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    AnimateMove(u, 1, 1, 2, 1, 1, true);
    EXPECT_EQ(toolkit_.Count("CopyBackBufferToBitmap"), 0);
    const std::vector<gfx::ToolkitCall> counters = CounterSprites();
    ASSERT_FALSE(counters.empty());
    for (const gfx::ToolkitCall& c : counters) {
        EXPECT_EQ(c.args[2], 63);
        EXPECT_EQ(c.args[3], 38);
    }
    EXPECT_EQ(HexTopUnit(2, 1), u);
}

}  // namespace
