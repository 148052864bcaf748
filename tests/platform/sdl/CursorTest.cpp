// Cursors: the show counter, the current cursor, image cursors with their hot spot, warping.
#include <gtest/gtest.h>

#include "platform/sdl/Cursor.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using namespace platform;

namespace {
// Runs the cursor calls in the fixture's window: handles come from system shapes or from images,
// one of them is current, and a counter apart from that decides whether it shows. The tests step
// that shared state and read it back after each call, so the order of the calls within a test
// matters.
class CursorTest : public sdltest::WindowTest {};
}  // namespace

TEST_F(CursorTest, TheShowCounterHidesBelowZero) {
    EXPECT_TRUE(CursorVisible());
    // The answer is the counter after the change, so the first hide from 0 gives -1.
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_EQ(ShowCursor(false), -2);
    EXPECT_EQ(ShowCursor(true), -1);
    EXPECT_FALSE(CursorVisible()) << "two hides need two shows";
    EXPECT_EQ(ShowCursor(true), 0);
    EXPECT_TRUE(CursorVisible());
}

TEST_F(CursorTest, SettingACursorAnswersThePreviousOne) {
    CursorHandle arrow = LoadSystemCursor(SystemCursor::Arrow);
    CursorHandle wait = LoadSystemCursor(SystemCursor::Wait);
    EXPECT_EQ(LoadSystemCursor(SystemCursor::Arrow), arrow) << "one handle per shape";
    EXPECT_TRUE(IsSystemCursor(wait, SystemCursor::Wait));
    EXPECT_FALSE(IsSystemCursor(wait, SystemCursor::Arrow));
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(GetCursor(), wait);
    for (SystemCursor kind : {SystemCursor::Hand, SystemCursor::Crosshair, SystemCursor::Blank, SystemCursor::SizeNS,
                              SystemCursor::SizeWE, SystemCursor::SizeNWSE, SystemCursor::SizeNESW})
        EXPECT_TRUE(IsSystemCursor(LoadSystemCursor(kind), kind));
}

TEST_F(CursorTest, ImageCursorsKeepTheirHotSpotInsideTheImage) {
    CSurface image(16, 16, WhitePixel);
    CursorHandle finger = CreateImageCursor(image, Point{5, 2});
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(CursorHotSpot(finger), (Point{5, 2}));
    CursorHandle clamped = CreateImageCursor(image, Point{40, -3});
    // In a 16 by 16 image the last column is 15, so 40 comes down to 15 and -3 up to 0.
    EXPECT_EQ(CursorHotSpot(clamped), (Point{15, 0}));
    EXPECT_EQ(CreateImageCursor(CSurface(), Point{}), nullptr);
    SetCursor(finger);
    DestroyCursor(finger);
    EXPECT_TRUE(IsSystemCursor(GetCursor(), SystemCursor::Arrow)) << "the arrow replaces a freed current cursor";
    // Destroying a shared system cursor must not spoil the shape for the next one who loads it.
    DestroyCursor(LoadSystemCursor(SystemCursor::Wait));
    EXPECT_TRUE(IsSystemCursor(LoadSystemCursor(SystemCursor::Wait), SystemCursor::Wait));
}

TEST_F(CursorTest, WarpingMovesThePointerToAClientPoint) {
    SetCursorPos(123, 45);
    EXPECT_EQ(GetCursorPos(), (Point{123, 45}));
    Message m;
    // The filter takes only mouse moves, so other queued messages cannot get in the way.
    ASSERT_TRUE(PeekMessage(m, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(XFromLParam(m.lParam), 123);
    EXPECT_EQ(YFromLParam(m.lParam), 45);
}
