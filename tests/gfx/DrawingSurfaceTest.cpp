// The back buffer and its presentation: nothing reaches the window while the buffer is not whole,
// a presentation copies exactly its rectangle and drops the clip, the map clip leaves out the last
// column and row, the saved screen follows ScreenActive, and the display warnings.
#include "tests/gfx/GfxTestSupport.h"

#include <string>
#include <vector>

#include "platform/sdl/MessageBox.h"

namespace {

using namespace gfxtest;

// Follows pixels from the back buffer to the window. Tests paint the two in different colours,
// call one of the presenting or restoring functions, and count the pixels of each colour to see
// exactly what was copied. The buffer is 800 x 600 while the client starts at 640 x 480, so
// whole-buffer and whole-window counts differ. Presentation depends on BackBufferValid and
// restoring on ScreenActive, and both also depend on global positions and clips left by earlier
// calls.
class DrawingSurfaceTest : public ToolkitTest {};

// Red is in the lowest byte and blue in the highest, so 0xFF0000 is blue.
constexpr platform::ColorRef Blue = 0xFF0000, Green = 0x00FF00, Red = 0x0000FF, Grey = 0x181818;

TEST_F(DrawingSurfaceTest, TheBackBufferIsTheWorkAreaAndTheLayoutFollowsTheClient) {
    EXPECT_EQ(screen::BackBufferBitmap.Width(), 800);
    EXPECT_EQ(screen::BackBufferBitmap.Height(), 600);
    EXPECT_EQ(screen::BackBufferValid, 0);
    EXPECT_EQ(screen::ClientWidth, 640);
    EXPECT_EQ(screen::ClientHeight, 480);
    EXPECT_EQ(screen::MapAreaWidth, 640 - 204);
    // The fonts came with it.
    EXPECT_EQ(screen::MediumFontRecord.dc, &screen::BackBufferDC);
    EXPECT_NE(screen::MediumFontRecord.font, nullptr);

    // A size change lays out again without a new buffer; the old one is kept.
    platform::Pixel* before = screen::BackBufferBitmap.Row(0);
    // Set to 1 so that the 0 found afterwards must come from RecreateBackBuffer: after a new
    // layout the old picture counts as no longer whole and must be redrawn before it can be
    // presented.
    screen::BackBufferValid = 1;
    platform::SetWindowClientSize(700, 500);
    DrainWindowEvents();
    EXPECT_TRUE(screen::RecreateBackBuffer(false));
    EXPECT_EQ(screen::BackBufferValid, 0);
    EXPECT_EQ(screen::BackBufferBitmap.Row(0), before);
    EXPECT_EQ(screen::ClientWidth, 700);
    EXPECT_EQ(screen::ControlPanelX, 700 - 168);

    // Without a buffer nothing can be made of it.
    screen::DeleteBackBufferBitmap();
    EXPECT_FALSE(screen::RecreateBackBuffer(false));
    // The bitmap is already gone, so a second deletion reports false and does no harm.
    EXPECT_FALSE(screen::DeleteBackBufferBitmap());
}

TEST_F(DrawingSurfaceTest, NothingIsPresentedWhileTheBufferIsNotWhole) {
    ShowFilledScreen(Blue);
    // Makes the buffer differ from the blue window, so that even one copied pixel would lower the
    // count at the end.
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
    screen::BackBufferValid = 0;
    EXPECT_FALSE(screen::PresentRect(0, 0, 100, 100));
    EXPECT_FALSE(screen::PresentAll());
    screen::PresentOnPaint(true, platform::PaintInfo{});
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Blue), platform::WindowImage().Bounds()), 640 * 480);
}

TEST_F(DrawingSurfaceTest, APresentationCopiesItsRectangleOnly) {
    ShowFilledScreen(Blue);
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
    EXPECT_TRUE(screen::PresentRect(10, 20, 5, 4));
    // 5 * 4 = 20 pixels, the last at (10 + 5 - 1, 20 + 4 - 1) = (14, 23).
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Red), platform::WindowImage().Bounds()), 20);
    EXPECT_EQ(Shown(10, 20), Px(Red));
    EXPECT_EQ(Shown(14, 23), Px(Red));
    EXPECT_EQ(Shown(15, 23), Px(Blue));

    // The paint rectangle, then the whole client.
    screen::PresentOnPaint(false, platform::PaintInfo{Rect{100, 100, 10, 10}});
    // With false just the paint rectangle is copied: its 10 * 10 pixels do not overlap the first
    // 20, which makes 120. With true the rectangle is ignored and the whole client is copied.
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Red), platform::WindowImage().Bounds()), 120);
    screen::PresentOnPaint(true, platform::PaintInfo{Rect{100, 100, 10, 10}});
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Red), platform::WindowImage().Bounds()), 640 * 480);
}

TEST_F(DrawingSurfaceTest, APresentationDropsTheClipOfTheBackBuffer) {
    ShowFilledScreen(Blue);
    // The arguments are left, top, right and bottom, unlike PresentRect's width and height: 10 to
    // 20 each way gives the 100 pixels counted below, not 400.
    screen::ClipToRect(10, 10, 20, 20);
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Red), screen::BackBufferBitmap.Bounds()), 100);
    // Even a one-pixel presentation removes the clip, so code that goes on drawing clipped after
    // presenting has to set it again.
    screen::PresentRect(0, 0, 1, 1);
    EXPECT_FALSE(screen::BackBufferBitmap.HasClip());
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Green);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Green), screen::BackBufferBitmap.Bounds()), 800 * 600);
}

// Fills through the map clip and looks at both sides of each edge. The last pixel inside is at
// right - 2, bottom - 2, so a map area 436 wide takes 435 columns of drawing.
TEST_F(DrawingSurfaceTest, TheMapClipLeavesOutTheLastColumnAndRow) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::ClipToMapArea();
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
    const int32_t left = screen::MapAreaLeft, top = screen::MapAreaTop;
    const int32_t right = left + screen::MapAreaWidth, bottom = top + screen::MapAreaHeight;
    EXPECT_EQ(Back(left, top), Px(Red));
    EXPECT_EQ(Back(right - 2, bottom - 2), Px(Red));
    EXPECT_EQ(Back(right - 1, top), Px(Blue)) << "last column";
    EXPECT_EQ(Back(left, bottom - 1), Px(Blue)) << "last row";
    EXPECT_EQ(Back(left - 1, top), Px(Blue));
    EXPECT_EQ(Back(left, top - 1), Px(Blue));
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Red), screen::BackBufferBitmap.Bounds()),
              (screen::MapAreaWidth - 1) * (screen::MapAreaHeight - 1));
    screen::ClearBackBufferClip();
    EXPECT_FALSE(screen::BackBufferBitmap.HasClip());
}

TEST_F(DrawingSurfaceTest, TheSavedScreenIsRestoredOnlyWhileScreensAreActive) {
    screen::CreateSavedScreenBitmaps();
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    // The region to be saved gets its own colour, and the whole buffer turns green after saving,
    // so red can return only from the saved copy.
    platform::FillRect(screen::BackBufferBitmap, Rect{30, 40, 632, 434}, Red);
    screen::SaveScreenRegion(30, 40);
    EXPECT_EQ(screen::SavedScreenX, 30);
    EXPECT_EQ(screen::SavedScreenY, 40);
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Green);

    // While this is 0 RestoreSavedScreen leaves the buffer alone; the saved picture itself is kept
    // and comes back once the flag is 1 again.
    screen::ScreenActive = 0;  // after a WM_SIZE
    screen::RestoreSavedScreen();
    EXPECT_EQ(Back(30, 40), Px(Green));
    screen::ScreenActive = 1;
    screen::RestoreSavedScreen();
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Red), screen::BackBufferBitmap.Bounds()), 632 * 434);
    EXPECT_EQ(Back(30, 40), Px(Red));
    EXPECT_EQ(Back(30 + 632, 40), Px(Green));

    // A caller's copy becomes the saved screen at its own position.
    screen::Bitmap copy(632, 434, Px(Grey));
    // The bitmap is moved in, so the caller must not use copy afterwards. The new position
    // replaces 30, 40 along with the picture.
    screen::SaveScreen(std::move(copy), 5, 6);
    EXPECT_EQ(screen::SavedScreenX, 5);
    screen::RestoreSavedScreen();
    EXPECT_EQ(Back(5, 6), Px(Grey));
    EXPECT_EQ(Back(5 + 631, 6 + 433), Px(Grey));
    // The copy ends at column 5 + 631 = 636, so column 637 still shows the red of the earlier
    // restore, which covered columns 30 to 661.
    EXPECT_EQ(Back(5 + 632, 40), Px(Red));

    // A rectangle of the back buffer into a bitmap of the caller's.
    screen::Bitmap strip(10, 3, platform::BlackPixel);
    // The size comes first, then the source position: strip (0, 0) is screen (630, 5), and strip
    // (7, 1) is (637, 6). The black start colour would show up wherever nothing was copied.
    screen::CopyBackBufferToBitmap(10, 3, 630, 5, strip);
    EXPECT_EQ(strip.At(0, 0), Px(Green));  // (630, 5): above the copy
    EXPECT_EQ(strip.At(0, 1), Px(Grey));   // (630, 6): the copy
    EXPECT_EQ(strip.At(7, 1), Px(Green));  // (637, 6): right of it
}

TEST_F(DrawingSurfaceTest, ThePanelTextAreaIsKeptAsGiven) {
    // Negative positions and sizes come back unchanged, with no clamping, so whoever reads the
    // area has to cope with them.
    screen::SetPanelTextArea(-3, 7, 700, -1);
    const ScreenRect r = screen::GetPanelTextArea();
    EXPECT_EQ(r.x, -3);
    EXPECT_EQ(r.y, 7);
    EXPECT_EQ(r.width, 700);
    EXPECT_EQ(r.height, -1);
}

TEST_F(DrawingSurfaceTest, TheDisplayWarningsAreStopBoxesCaptionedWithTheProductName) {
    std::vector<std::string> boxes;
    // Stores caption and text as one string in the order the boxes are raised, so index 0 is the
    // window size warning and index 1 the colour depth warning.
    platform::SetMessageBoxLog([&](const std::string& caption, const std::string& text) {
        boxes.push_back(caption + "|" + text);
    });
    screen::WarnWindowSize();
    screen::WarnColourDepth();
    // Without a display the boxes go to the log, their line breaks as plain new lines.
    auto plain = [](std::string t) {
        std::erase(t, '\r');
        return t;
    };
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], plain(std::string("Castrelle|") + Text(2147)));
    EXPECT_EQ(boxes[1], plain(std::string("Castrelle|") + Text(2148)));
    // Comparing with Text alone would accept any wording, so part of each message is spelled out
    // here, line break included. The limits named are the 632 x 434 of the saved screen.
    EXPECT_NE(boxes[0].find("at least 632\npixels wide and 434 pixels tall"), std::string::npos);
    EXPECT_NE(boxes[1].find("requires at least 16 bit\ncolor."), std::string::npos);
}

}  // namespace
