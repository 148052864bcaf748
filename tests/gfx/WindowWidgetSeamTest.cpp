// The widget seam answered in the window for the calls the engine makes without a box of its own:
// whether a help line can be seen at all, the frame sheet loaded again after the text contrast
// changed, and the choice box, which never takes the window's end for the first answer. Each goes
// through the seam with the window's provider installed, and the headless provider hears nothing.
#include <memory>
#include <string>

#include "core/SettingsFile.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/InterfaceBitmaps.h"
#include "platform/sdl/Messages.h"
#include "services/Widgets.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

class WindowWidgetSeamTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        InstallHeadlessServices();
        InstallWidgetServices(&widgets);
    }
    void TearDown() override {
        InstallHeadlessServices();
        WidgetTest::TearDown();
    }
    CWindowWidgetsNoDialog widgets;
};

// A progress line is made only where it could be seen: in a window that shows a whole back buffer.
// The headless provider answers no in every case, so each yes is the window's.
TEST_F(WindowWidgetSeamTest, AHelpLineIsSeenOnlyThroughAPresentedBackBuffer) {
    struct Case {
        const char* what;
        int32_t backBufferValid;
        bool backBuffer;
        bool seen;
    } cases[] = {
        {"a whole screen presented", 1, true, true},
        {"a back buffer not yet holding a whole screen", 0, true, false},
        {"no back buffer", 1, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(screen::RecreateBackBuffer(true));
        if (!c.backBuffer) screen::DeleteBackBufferBitmap();
        screen::BackBufferValid = c.backBufferValid;
        EXPECT_EQ(IsHelpLineSeen(), c.seen) << c.what;
    }
    ASSERT_TRUE(screen::RecreateBackBuffer(true));
    screen::BackBufferValid = 1;
    platform::DestroyMainWindow();
    EXPECT_FALSE(IsHelpLineSeen()) << "the window is gone";
}

// The text contrast menu has the frame sheet loaded again: the black frame with textures off, the
// neutral one back at the standard contrast. The third ring of the outer box's corner (2, 2) is
// dark grey on the black frame and bronze on the neutral one.
TEST_F(WindowWidgetSeamTest, TheFrameSheetFollowsTheTextContrast) {
    UseBuiltArt();
    screen::TextureBitmap = screen::Bitmap();
    ValidScreen(0xA00000);
    struct Case {
        int32_t contrast;
        platform::ColorRef corner;
    } cases[] = {
        {2, 0x444444},
        {0, platform::Rgb(0x85, 0x7A, 0x5C)},
    };
    for (const Case& c : cases) {
        TextContrast = c.contrast;
        WidgetServices().ReloadFrameBitmap();
        EXPECT_EQ(screen::LastFrameSetting, c.contrast);
        screen::DrawFramedPanel("", 100, 100, 160, 88, 0, 0, 1);
        EXPECT_EQ(Back(102, 102), Px(c.corner)) << "contrast " << c.contrast;
    }
    EXPECT_EQ(Headless().calls["ReloadFrameBitmap"], 0);
}

// The choice box runs in the window: a command that ends it is no choice (0), where the headless
// provider would have answered its first button.
TEST_F(WindowWidgetSeamTest, TheChoiceBoxEndedByACommandAnswersNothing) {
    ValidScreen();
    const char* labels[9] = {"English", "French"};
    struct Case {
        uint32_t message;
        platform::WParam w;
        int answer;
    } cases[] = {
        {platform::WM_COMMAND, 40001, 0},
        {platform::WM_CHAR, '2', 2},
    };
    for (const Case& c : cases) {
        screen::ScreenActive = 1;
        platform::ResetMessageQueue();
        platform::PostMessage(c.message, c.w, 0);
        EXPECT_EQ(WidgetServices().ModalChoiceBox("", "", labels), c.answer) << c.message;
    }
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

// Whether the computer is moving is the opponent's to say: the window's widgets answer what the
// opponent's seam answers, and the boxes and panels read it through the widget seam.
TEST_F(WindowWidgetSeamTest, TheComputerMovesWhenTheOpponentSaysSo) {
    for (bool running : {true, false}) {
        Headless().computerPlayerRunning = running;
        EXPECT_EQ(widgets.IsComputerMoving(), running);
        EXPECT_EQ(IsComputerMoving(), running);
    }
}

}  // namespace
