// The side panel's dial: when there is a box and a dial and how large, the spinner's steps, the
// turn clock's three markers, and the editors, where nothing is drawn.
#include <vector>

#include "core/ProgramState.h"
#include "gfx/DrawingSurface.h"
#include "gfx/PanelDial.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "state/Calendar.h"
#include "state/SavedGameValues.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

class PanelDialTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        screen::TextureBitmap = screen::Bitmap(800, 600, Px(0x00A000));
        screen::FrameSheet = CodedPair(99, 111);
        screen::ScrewsSheet = CodedPair(150, 91);
        AppMode = ModeGame;
        screen::ControlPanelRows = 7;
        screen::ControlPanelY = 0;
        ValidScreen(Blue);
    }
    // The panel h pixels high: the box from ControlPanelY + 255 to the microview box.
    static void PanelHeight(int32_t h) { screen::MicroviewBoxTop = screen::ControlPanelY + 255 + h; }
    // Which marker stands at an angle: a corner pixel names its cell. Neighbouring markers overlap,
    // and the next one round is drawn later: the corner taken is the one away from it.
    static const char* MarkerAt(int32_t angle) {
        int32_t x = 0, y = 0, nx = 0, ny = 0;
        screen::DialPointAtAngle(angle, x, y);
        screen::DialPointAtAngle(angle + screen::DialStep, nx, ny);
        const int32_t ox = nx < x ? 17 : 0, oy = ny < y ? 15 : 0;
        const Pixel p = Back(x + ox, y + oy);
        if (p == Px(CellColour(sheet::SpentMarker.x + ox, oy))) return "spent";
        if (p == Px(CellColour(sheet::LitMarker.x + ox, oy))) return "lit";
        if (p == Px(CellColour(sheet::UnlitMarker.x + ox, oy))) return "unlit";
        return "none";
    }
    static constexpr platform::ColorRef Blue = 0xA00000;
};

TEST_F(PanelDialTest, TheBoxAndTheDialBySize) {
    struct Row {
        int32_t rows, height, diameter, step;
        bool box, screws;
    } rows[] = {
        {6, 200, 0, 0, false, false},    // fewer than seven rows
        {7, 32, 0, 0, false, false},     // less than 33 pixels
        {7, 33, 0, 0, true, false},      // a box without screws or dial
        {7, 65, 0, 0, true, true},       // screws from 65
        {7, 69, 0, 0, true, true},       // no dial below 70
        {7, 70, 66, 40, true, true},
        {7, 168, 66, 40, true, true},
        {7, 169, 126, 20, true, true},
    };
    for (const Row& r : rows) {
        ValidScreen(Blue);
        screen::ControlPanelRows = r.rows;
        PanelHeight(r.height);
        screen::DialDiameter = 99;
        screen::DrawInfoPanel();
        EXPECT_EQ(screen::DialDiameter, r.diameter) << r.height;
        EXPECT_EQ(screen::DialHeight, r.diameter) << r.height;
        if (r.diameter) {
            EXPECT_EQ(screen::DialStep, r.step) << r.height;
        }
        const int32_t top = 255, left = screen::ControlPanelX;
        EXPECT_EQ(Back(left, top) == Px(CellColour(0, 55)), r.box) << r.height << ": the outer box of cell B";
        if (r.box) {
            EXPECT_EQ(Back(left + 4, top + 4), Px(CellColour(0, 0))) << "the inner box of cell A";
        }
        EXPECT_EQ(Back(left + 8 + 5, top + 8 + 5) == Px(CellColour(5, 5)), r.screws) << r.height;
        if (r.diameter) {
            EXPECT_EQ(screen::DialCentreX, left + 80);
            EXPECT_EQ(screen::DialCentreY, top + (r.height - 4) / 2);
        }
        EXPECT_EQ(Shown(left, top), Px(Blue)) << "nothing presented";
    }
    // The four screws in the order of their cells; the last is the spent marker's rivet.
    PanelHeight(200);
    screen::DrawInfoPanel();
    const int32_t left = screen::ControlPanelX, bottom = 255 + 200;
    EXPECT_EQ(Back(left + 136, 263), Px(CellColour(16, 0)));
    EXPECT_EQ(Back(left + 8, bottom - 28), Px(CellColour(32, 0)));
    EXPECT_EQ(Back(left + 136, bottom - 28), Px(CellColour(48, 0)));
}

TEST_F(PanelDialTest, TheSpinnerGoesRoundInNineOrEighteenSteps) {
    for (int32_t height : {100, 200}) {
        PanelHeight(height);
        screen::DrawInfoPanel();
        const int32_t positions = 360 / screen::DialStep;
        EXPECT_EQ(positions, height == 100 ? 9 : 18);
        screen::DrawPanelIndicator(screen::IndicatorStart, 0, false);
        EXPECT_EQ(screen::DialBusy, 1);
        EXPECT_STREQ(MarkerAt(0), "lit");
        std::vector<int32_t> angles;
        for (int32_t i = 0; i < positions; ++i) {
            screen::DrawPanelIndicator(screen::IndicatorStep, 0, true);
            angles.push_back(screen::DialAngle);
        }
        EXPECT_EQ(angles.back(), 0) << "round again after " << positions << " steps";
        EXPECT_EQ(angles.front(), screen::DialStep);
        EXPECT_STREQ(MarkerAt(0), "lit");
        EXPECT_STREQ(MarkerAt(screen::DialStep), "unlit");
        screen::DrawPanelIndicator(screen::IndicatorStop, 0, false);
        EXPECT_EQ(screen::DialBusy, 0);
        EXPECT_STREQ(MarkerAt(0), "unlit");
    }
    // Presented: the dial's square with room for the markers.
    const int32_t d = screen::DialDiameter;
    EXPECT_EQ(Shown(screen::DialCentreX - (d + 18) / 2, screen::DialCentreY - (d + 16) / 2),
              Back(screen::DialCentreX - (d + 18) / 2, screen::DialCentreY - (d + 16) / 2));
}

TEST_F(PanelDialTest, TheFaceByTheStartYear) {
    PanelHeight(200);
    for (int32_t year : {1955, 1956}) {
        Calendar.startYear = year;
        screen::DrawInfoPanel();
        // The face's middle pixel, away from the markers on the rim.
        const Pixel face = Back(screen::DialCentreX, screen::DialCentreY);
        EXPECT_EQ(face, Px(year < 1956 ? CellColour(75 + 37, 16 + 37) : CellColour(37, 16 + 37))) << year;
    }
}

TEST_F(PanelDialTest, TheTurnClock) {
    // Tenths spent 3; assaults have committed 6.
    TurnTimeUsed = 3;
    PanelHeight(200);
    screen::DrawInfoPanel();
    screen::DrawPanelIndicator(screen::IndicatorTurnClock, 6, true);
    for (int32_t a = 0; a < 360; a += 20) {
        const char* expected = a < 108 ? "spent" : a < 216 ? "unlit" : "lit";
        EXPECT_STREQ(MarkerAt(a), expected) << a;
    }
    TurnTimeUsed = 0;
}

TEST_F(PanelDialTest, TheEditorsDrawNoDial) {
    PanelHeight(200);
    for (int32_t mode : {ModeScenarioEditor, ModeForceEditor, ModeDeploymentEditor}) {
        AppMode = mode;
        screen::DrawInfoPanel();
        ValidScreen(Blue);
        for (int32_t state = 0; state <= 5; ++state) screen::DrawPanelIndicator(state, 0, false);
        EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600) << mode;
    }
    // Nor does a state outside 0..5, in the game.
    AppMode = ModeGame;
    screen::DrawInfoPanel();
    ValidScreen(Blue);
    screen::DrawPanelIndicator(6, 0, false);
    screen::DrawPanelIndicator(-1, 0, false);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600);
    // Fewer than seven rows: no dial, and every state does nothing.
    screen::ControlPanelRows = 6;
    screen::DrawInfoPanel();
    for (int32_t state = 0; state <= 5; ++state) screen::DrawPanelIndicator(state, 0, false);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600);
}

}  // namespace
