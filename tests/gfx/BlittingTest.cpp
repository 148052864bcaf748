// The drawing primitives, checked pixel by pixel against positions worked out by hand: the white
// key, the cells of the button sheets, fills that leave out their right and bottom edges, the
// framed box in pieces, flags, the dial, and the masked sprite with its outline and scale styles.
#include "tests/gfx/GfxTestSupport.h"

#include <random>

#include "gfx/Blitting.h"
#include "gfx/Toolkit.h"

namespace {

using namespace gfxtest;

class BlittingTest : public ToolkitTest {};

constexpr platform::ColorRef Blue = 0xFF0000, Green = 0x00FF00, Red = 0x0000FF, White = 0xFFFFFF;

// A sheet whose every pixel tells where it lies: red = x, green = y, blue 0x40 (never white).
screen::Bitmap CoordinateSheet(int32_t w, int32_t h) {
    screen::Bitmap s(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.Row(y)[x] = 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40;
    return s;
}
Pixel SheetPixel(int32_t x, int32_t y) { return 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40; }

TEST_F(BlittingTest, TheWhiteKeyCopy) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::Bitmap sheet(20, 10, Px(White));
    platform::FillRect(sheet, Rect{0, 0, 10, 10}, Red);  // left cell: no white pixel
    platform::FillRect(sheet, Rect{12, 2, 3, 3}, Green);  // right cell: white but for a 3 x 3 square

    screen::DrawTransparent(screen::BackBufferDC, 100, 100, sheet, 0, 0, 10, 10);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Red), Rect{100, 100, 10, 10}), 100) << "opaque copy";

    screen::DrawTransparent(screen::BackBufferDC, 200, 100, sheet, 10, 0, 10, 10);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Green), Rect{200, 100, 10, 10}), 9);
    EXPECT_EQ(Back(202, 102), Px(Green));
    EXPECT_EQ(Back(201, 102), Px(Blue));
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), Rect{200, 100, 10, 10}), 91);

    // An all-white cell changes nothing; the sheet itself is never changed.
    screen::Bitmap white(5, 5, Px(White));
    screen::DrawTransparent(screen::BackBufferDC, 300, 100, white, 0, 0, 5, 5);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), Rect{300, 100, 5, 5}), 25);
    EXPECT_EQ(sheet.At(11, 0), Px(White));
}

// The white-key copy taken the long way, as a masked sprite made of whole copies of the cell:
// the cell copied aside (black where it leaves the sheet), its mask from the white pixels, the
// white pixels of the copy cleared through the inverted mask, then mask and copy combined.
void WhiteKeyThroughCopies(platform::CSurface& target, int32_t x, int32_t y, const screen::Bitmap& sheet, int32_t srcX,
                           int32_t srcY, int32_t w, int32_t h) {
    screen::Bitmap cell(w, h), mask(w, h), inverse(w, h);
    platform::Blit(cell, 0, 0, w, h, sheet, srcX, srcY);
    platform::MakeMonochrome(mask, cell, White);
    platform::Blit(inverse, 0, 0, w, h, mask, 0, 0, platform::RasterOp::NotCopy);
    platform::Blit(cell, 0, 0, w, h, inverse, 0, 0, platform::RasterOp::And);
    platform::BlitMasked(target, x, y, w, h, mask, cell, 0, 0);
}

// The copy straight into the target gives the pixels of the long way, on seeded random sheets
// with white (of any alpha) and near-white pixels, cells reaching past the sheet's edges, targets
// cut by the back buffer's edges and by a clip, and target pixels of any alpha.
TEST_F(BlittingTest, TheWhiteKeyCopyEqualsTheCopyMadeThroughWholeCells) {
    std::mt19937 rng(2024);
    auto randomPixel = [&rng]() -> Pixel {
        switch (rng() % 5) {
            case 0: return 0xFFFFFFFFu;
            case 1: return (rng() & 0xFF000000u) | 0xFFFFFFu;  // white of another alpha
            case 2: return 0xFF000000u | (0xFFFFFFu ^ (1u << (rng() % 24)));  // one bit short of white
            default: return rng();
        }
    };
    // A small back buffer, so that its edges come often.
    screen::Bitmap saved = std::move(screen::BackBufferBitmap);
    constexpr int32_t bw = 96, bh = 72;
    for (int round = 0; round < 400; ++round) {
        const int32_t sheetW = 1 + static_cast<int32_t>(rng() % 40);
        const int32_t sheetH = 1 + static_cast<int32_t>(rng() % 30);
        screen::Bitmap sheet(sheetW, sheetH);
        for (int32_t y = 0; y < sheet.Height(); ++y)
            for (int32_t x = 0; x < sheet.Width(); ++x) sheet.Set(x, y, randomPixel());
        const int32_t w = 1 + static_cast<int32_t>(rng() % 35);
        const int32_t h = 1 + static_cast<int32_t>(rng() % 25);
        const int32_t srcX = static_cast<int32_t>(rng() % 50) - 10;
        const int32_t srcY = static_cast<int32_t>(rng() % 40) - 10;
        // Anywhere, the buffer's edges included.
        const int32_t x = rng() % 3 == 0 ? bw - static_cast<int32_t>(rng() % 40) : static_cast<int32_t>(rng() % 80) - 20;
        const int32_t y = rng() % 3 == 0 ? bh - static_cast<int32_t>(rng() % 30) : static_cast<int32_t>(rng() % 80) - 20;
        const bool clipped = rng() % 3 == 0;
        const Rect clip{static_cast<int32_t>(rng() % 60), static_cast<int32_t>(rng() % 60), 1 + static_cast<int32_t>(rng() % 40),
                        1 + static_cast<int32_t>(rng() % 40)};
        SCOPED_TRACE(testing::Message() << "round " << round);

        const uint32_t seed = rng();
        auto start = [&](platform::CSurface& s) {
            std::mt19937 fill(seed);
            for (int32_t yy = 0; yy < s.Height(); ++yy)
                for (int32_t xx = 0; xx < s.Width(); ++xx) s.Set(xx, yy, static_cast<Pixel>(fill()));
            if (clipped) s.SetClip(clip);
        };
        screen::Bitmap expected(bw, bh);
        start(expected);
        WhiteKeyThroughCopies(expected, x, y, sheet, srcX, srcY, w, h);
        screen::BackBufferBitmap = screen::Bitmap(bw, bh);
        start(screen::BackBufferBitmap);
        screen::DrawTransparent(screen::BackBufferDC, x, y, sheet, srcX, srcY, w, h);
        int64_t differences = 0;
        for (int32_t yy = 0; yy < bh; ++yy)
            for (int32_t xx = 0; xx < bw; ++xx) differences += expected.At(xx, yy) != screen::BackBufferBitmap.At(xx, yy);
        EXPECT_EQ(differences, 0);
    }
    screen::BackBufferBitmap = std::move(saved);
}

TEST_F(BlittingTest, ButtonFacesGoStraightOntoTheWindowAndIconsToTheBackBuffer) {
    ShowFilledScreen(Blue);
    screen::StandardButtonsBitmap = CoordinateSheet(75, 25);
    screen::WideButtonsBitmap = CoordinateSheet(165, 190);
    screen::DrawButtonPressedImage(40, 50);
    EXPECT_EQ(Shown(40, 50), SheetPixel(25, 0));
    EXPECT_EQ(Shown(64, 74), SheetPixel(49, 24));
    EXPECT_EQ(Back(40, 50), Px(Blue)) << "the back buffer keeps the normal face";
    screen::DrawButtonHoverImage(40, 50);
    EXPECT_EQ(Shown(40, 50), SheetPixel(50, 0));

    // Nine icons to a column under the face row.
    screen::DrawWideButtonIcon(9, 300, 300);
    EXPECT_EQ(Back(300, 300), SheetPixel(55, 19));
    screen::DrawWideButtonIcon(8, 300, 300);
    EXPECT_EQ(Back(300, 300), SheetPixel(0, 171));
    EXPECT_EQ(Back(354, 318), SheetPixel(54, 189));
    EXPECT_EQ(Back(355, 318), Px(Blue));
}

TEST_F(BlittingTest, FillsLeaveOutTheirRightAndBottomEdgesButPresentTheWhole) {
    ShowFilledScreen(Blue);
    // Marks in the back buffer that only a presentation would carry to the window.
    screen::BackBufferBitmap.Set(14, 14, Px(Green));
    screen::BackBufferBitmap.Set(15, 15, Px(Green));
    screen::FillRectAndPresent(10, 10, 5, 5, Red, false);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Red), screen::BackBufferBitmap.Bounds()), 16);
    EXPECT_EQ(Back(13, 13), Px(Red));
    EXPECT_EQ(Back(14, 13), Px(Blue));
    EXPECT_EQ(Shown(13, 13), Px(Red));
    EXPECT_EQ(Shown(14, 14), Px(Green)) << "presented 5 x 5";
    EXPECT_EQ(Shown(15, 15), Px(Blue)) << "not presented";

    screen::FillRectAndPresent(100, 100, 5, 5, Red, true);
    EXPECT_EQ(Shown(100, 100), Px(Blue));
    screen::FillSolidRect(200, 200, 1, 1, Red);
    EXPECT_EQ(Back(200, 200), Px(Blue)) << "a 1 x 1 fill paints nothing";
}

TEST_F(BlittingTest, TheBackgroundIsTheTextureAnchoredAtTheScreenOriginOrTheSolidFill) {
    ShowFilledScreen(Blue);
    screen::TextureBitmap = CoordinateSheet(800, 600);
    screen::ClearRectToBackground(30, 40, 10, 10, true);
    EXPECT_EQ(Back(30, 40), SheetPixel(30, 40));
    EXPECT_EQ(Back(39, 49), SheetPixel(39, 49));
    EXPECT_EQ(Shown(30, 40), Px(Blue));
    screen::ClearRectToBackground(30, 40, 10, 10, false);
    EXPECT_EQ(Shown(39, 49), SheetPixel(39, 49));

    TextContrast = 2;  // textures off
    screen::ClearRectToBackground(30, 40, 10, 10, false);
    EXPECT_EQ(Back(30, 40), Px(screen::SolidBackgroundColour));
    EXPECT_EQ(Back(38, 48), Px(screen::SolidBackgroundColour));
    EXPECT_EQ(Back(39, 49), SheetPixel(39, 49)) << "the fill's own edges";
}

TEST_F(BlittingTest, LinesFramesAndBlockMoves) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::DrawThickLine(10, 10, 20, 10);
    EXPECT_EQ(Back(12, 10), Px(0x3F3FC8));
    EXPECT_EQ(Px(0x3F3FC8), 0xFFC83F3Fu) << "red 200, green 63, blue 63";

    screen::MicroviewViewport = ScreenRect{100, 100, 10, 6};
    screen::FrameMicroviewViewport();
    EXPECT_EQ(Back(100, 100), platform::BlackPixel);
    EXPECT_EQ(Back(108, 104), platform::BlackPixel);
    EXPECT_EQ(Back(109, 100), Px(Blue)) << "right edge left out";
    EXPECT_EQ(Back(100, 105), Px(Blue)) << "bottom edge left out";
    EXPECT_EQ(Back(104, 102), Px(Blue));

    // Overlapping blocks move whole (the map scrolls this way).
    for (int32_t x = 0; x < 10; ++x) screen::BackBufferBitmap.Set(200 + x, 200, Px(static_cast<uint32_t>(x + 1)));
    screen::MoveBackBufferRect(200, 200, 203, 200, 10, 1);
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(Back(203 + x, 200), Px(static_cast<uint32_t>(x + 1)));
}

TEST_F(BlittingTest, FlagsByColumnOfTwentyFourAndTheirBox) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::FlagsBitmap = CoordinateSheet(90, 480);
    screen::SmallFlagsBitmap = CoordinateSheet(45, 240);
    screen::DrawForceFlag(24, 100, 100, false);
    EXPECT_EQ(Back(100, 100), SheetPixel(30, 0));
    EXPECT_EQ(Back(124, 114), SheetPixel(54, 14));
    EXPECT_EQ(Back(125, 100), Px(Blue));
    screen::DrawForceFlag(24, 200, 100, true);
    EXPECT_EQ(Back(200, 100), SheetPixel(15, 0));
    EXPECT_EQ(Back(212, 106), SheetPixel(27, 6));
    EXPECT_EQ(Back(213, 100), Px(Blue));
    screen::DrawForceFlag(25, 300, 100, false);
    EXPECT_EQ(Back(300, 100), SheetPixel(30, 20));

    // The huge map view: twice the size, moved up and left.
    ZoomMode = 5;
    screen::DrawForceFlag(0, 400, 100, false);
    EXPECT_EQ(Back(388, 93), SheetPixel(0, 0));
    EXPECT_EQ(Back(437, 122), SheetPixel(24, 14));
    EXPECT_EQ(Back(438, 122), Px(Blue));
    ZoomMode = 0;

    ShowFilledScreen(Green);
    screen::DrawFlagBox(118, 100, 100, false);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Green), screen::BackBufferBitmap.Bounds()), 800 * 600);
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Green), platform::WindowImage().Bounds()), 640 * 480);
}

TEST_F(BlittingTest, TheDialPointIsOnTheRim) {
    screen::DialCentreX = 100;
    screen::DialCentreY = 50;
    screen::DialDiameter = 40;
    int32_t x = 0, y = 0;
    screen::DialPointAtAngle(0, x, y);
    EXPECT_EQ(x, 111);
    EXPECT_EQ(y, 42);
    screen::DialPointAtAngle(90, x, y);
    EXPECT_EQ(x, 91);
    EXPECT_EQ(y, 62);
    screen::DialPointAtAngle(180, x, y);
    EXPECT_EQ(x, 71);
    EXPECT_EQ(y, 42);
    screen::DialDiameter = 41;  // the radius is halved before it becomes a real number
    screen::DialPointAtAngle(0, x, y);
    EXPECT_EQ(x, 111);
}

// The frame sheet: coordinates everywhere, so that each drawn pixel names its source; corners
// masked white at their (0, 0) pixel so the masking shows.
void LoadFrameSheet() {
    screen::FrameBitmap = CoordinateSheet(98, 110);
    screen::FrameMask = screen::Bitmap(98, 110, platform::BlackPixel);
}

TEST_F(BlittingTest, AFramedBoxIsDrawnInPiecesOfItsCell) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    LoadFrameSheet();
    screen::TextureBitmap = screen::Bitmap(800, 600, Px(Green));
    // A panel 160 x 88 at (236, 173), cell A.
    screen::DrawFramedBox(236, 173, 160, 88, screen::FrameCell::A, true);
    // Top edge: a piece of 88 from (240, 173), then one of 64, each from (5, 0) of the sheet; the
    // corners, drawn last, cover the first and last pixel of each edge.
    EXPECT_EQ(Back(241, 173), SheetPixel(6, 0));
    EXPECT_EQ(Back(327, 173), SheetPixel(92, 0));
    EXPECT_EQ(Back(328, 173), SheetPixel(5, 0));
    EXPECT_EQ(Back(390, 173), SheetPixel(67, 0));
    // Bottom edge from (5, 51), left from (0, 4), right from (94, 4) in pieces of 46.
    EXPECT_EQ(Back(241, 173 + 84), SheetPixel(6, 51));
    EXPECT_EQ(Back(236, 178), SheetPixel(0, 5));
    EXPECT_EQ(Back(236, 177 + 46), SheetPixel(0, 4));
    EXPECT_EQ(Back(236 + 156, 178), SheetPixel(94, 5));
    // Corners.
    EXPECT_EQ(Back(236, 173), SheetPixel(0, 0));
    EXPECT_EQ(Back(236 + 155, 173), SheetPixel(94, 0));
    EXPECT_EQ(Back(236, 173 + 83), SheetPixel(0, 51));
    EXPECT_EQ(Back(236 + 158, 173 + 87), SheetPixel(97, 55)) << "bottom-right corner, as far as the sheet goes";
    // The interior is the texture, (bw - 8) x (bh - 8), less the inner pixel of each corner.
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Green), screen::BackBufferBitmap.Bounds()), 152 * 80 - 4);

    // Cell B is cell A 55 rows lower.
    screen::DrawFramedBox(10, 10, 20, 20, screen::FrameCell::B, true);
    EXPECT_EQ(Back(15, 10), SheetPixel(6, 55));
    EXPECT_EQ(Back(15, 26), SheetPixel(6, 106));
}

TEST_F(BlittingTest, ANarrowBoxHasOnlyCornersAndTexturesOffFillItSolid) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    LoadFrameSheet();
    screen::DrawFramedBox(100, 100, 8, 30, screen::FrameCell::A, true);
    EXPECT_EQ(Back(104, 100), SheetPixel(95, 0)) << "the top-right corner over the top-left one, no strip";
    EXPECT_EQ(Back(102, 100), SheetPixel(2, 0));
    EXPECT_EQ(Back(100, 104), SheetPixel(0, 4)) << "left strip";

    TextContrast = 2;
    screen::TextureBitmap = screen::Bitmap(800, 600, Px(Green));
    screen::DrawFramedBox(200, 200, 40, 30, screen::FrameCell::A, true);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(screen::SolidBackgroundColour), Rect{200, 200, 40, 30}), 32 * 22);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Green), screen::BackBufferBitmap.Bounds()), 0) << "no texture read";

    // A report frame of kind 2 or 3 draws the frame alone.
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::DrawReportFrame(300, 300, 40, 30, 3, true);
    EXPECT_EQ(Back(310, 310), Px(Blue));
    EXPECT_EQ(Back(305, 300), SheetPixel(6, 55)) << "kind 3 takes cell B";
    screen::DrawReportFrame(300, 300, 40, 30, 0, true);
    EXPECT_EQ(Back(310, 310), Px(screen::SolidBackgroundColour));
    EXPECT_EQ(Back(305, 300), SheetPixel(6, 0));
}

TEST_F(BlittingTest, APanelDividerIsTwoStripsOfCellB) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    LoadFrameSheet();
    screen::DrawPanelDivider(100, 100, 200);
    EXPECT_EQ(Back(105, 100), SheetPixel(6, 106));
    EXPECT_EQ(Back(105, 104), SheetPixel(6, 55));
    EXPECT_EQ(Back(192, 100), SheetPixel(5, 106)) << "second piece";
    EXPECT_EQ(Back(100, 100), SheetPixel(0, 106));
    EXPECT_EQ(Back(295, 104), SheetPixel(94, 55));
    EXPECT_EQ(Back(150, 108), Px(Blue)) << "eight rows high";
}

// A one-pixel-wide sprite pair: picture colour on black where the mask is black.
screen::BitmapPair SpritePair(int32_t w, int32_t h, platform::ColorRef colour, Rect shape) {
    screen::BitmapPair p{screen::Bitmap(w, h, platform::BlackPixel), screen::Bitmap(w, h, platform::WhitePixel)};
    platform::FillRect(p.image, shape, colour);
    platform::FillRect(p.mask, shape, 0);
    return p;
}

TEST_F(BlittingTest, AnOutlinedSpriteHasABlackRimAndItsOwnColourInside) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
    const screen::BitmapPair s = SpritePair(8, 8, Blue, Rect{2, 2, 3, 3});
    screen::DrawMaskedSprite(8, 8, 100, 100, &s.image, &s.mask, 0, 0, true, 0);
    // Inside: the sprite's own blue, not blue ORed onto red.
    EXPECT_EQ(Back(102, 102), Px(Blue));
    EXPECT_EQ(Back(104, 104), Px(Blue));
    // The rim one pixel around the shape, not at the corners.
    EXPECT_EQ(Back(101, 102), platform::BlackPixel);
    EXPECT_EQ(Back(105, 104), platform::BlackPixel);
    EXPECT_EQ(Back(103, 101), platform::BlackPixel);
    EXPECT_EQ(Back(103, 105), platform::BlackPixel);
    EXPECT_EQ(Back(101, 101), Px(Red));
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, platform::BlackPixel, Rect{95, 95, 20, 20}), 12);

    // Without the outline: the shape alone.
    screen::DrawMaskedSprite(8, 8, 200, 100, &s.image, &s.mask, 0, 0, false, 0);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, platform::BlackPixel, Rect{195, 95, 20, 20}), 0);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), Rect{195, 95, 20, 20}), 9);

    // No pair, nothing.
    screen::DrawMaskedSprite(8, 8, 300, 100, nullptr, &s.mask, 0, 0, true, 0);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Red), Rect{295, 95, 20, 20}), 400);
}

TEST_F(BlittingTest, TheScaleStylesOfTheMaskedSprite) {
    // A 4 x 4 cell wholly drawn: its drawn square shows where and how large the style draws it.
    const screen::BitmapPair s = SpritePair(4, 4, Blue, Rect{0, 0, 4, 4});
    const struct {
        int32_t style;
        Rect drawn;
    } cases[] = {
        {gfx::SpriteOwnSize, Rect{100, 100, 4, 4}},
        {gfx::SpriteDoubled, Rect{98, 98, 8, 8}},
        {gfx::SpriteEightfold, Rect{104, 104, 32, 32}},
        {gfx::SpriteEightfoldPixel, Rect{104, 104, 32, 32}},
        {gfx::SpriteHalved, Rect{100, 100, 2, 2}},
        {gfx::SpriteQuartered, Rect{100, 100, 1, 1}},
        {3, Rect{100, 100, 4, 4}},  // no style of its own
    };
    for (const auto& c : cases) {
        platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
        screen::DrawMaskedSprite(4, 4, 100, 100, &s.image, &s.mask, 0, 0, false, c.style);
        EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()),
                  c.drawn.width * c.drawn.height)
            << "style " << c.style;
        EXPECT_EQ(Back(c.drawn.x, c.drawn.y), Px(Blue)) << "style " << c.style;
        EXPECT_EQ(Back(c.drawn.Right() - 1, c.drawn.Bottom() - 1), Px(Blue)) << "style " << c.style;
    }
    // The one-pixel style takes one source pixel: a cell of two colours comes out in the first one only.
    screen::BitmapPair two = SpritePair(4, 4, Blue, Rect{0, 0, 4, 4});
    platform::FillRect(two.image, Rect{1, 0, 3, 4}, Green);
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Red);
    screen::DrawMaskedSprite(4, 4, 100, 100, &two.image, &two.mask, 0, 0, false, gfx::SpriteEightfoldPixel);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), Rect{104, 104, 32, 32}), 32 * 32);
    screen::DrawMaskedSprite(4, 4, 100, 100, &two.image, &two.mask, 0, 0, false, gfx::SpriteEightfold);
    EXPECT_EQ(Back(104 + 31, 104), Px(Green));
}

// A 2 x 2 cell at half size is drawn as one pixel without the stretches; the stretches, as the
// sprite draws every other scale, are the rule. Seeded random cells, places and clips, the cell
// also reaching past its sheets and the pixel outside the clip: both ways leave the same screen.
TEST_F(BlittingTest, TheHalvedCellIsThePixelTheStretchesDraw) {
    std::mt19937 gen(4242);
    auto any = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(gen); };
    screen::Bitmap& back = screen::BackBufferBitmap;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        screen::Bitmap image(any(2, 9), any(2, 9)), mask(any(2, 9), any(2, 9));
        for (int32_t y = 0; y < image.Height(); ++y)
            for (int32_t x = 0; x < image.Width(); ++x) image.Row(y)[x] = 0xFF000000u | (gen() & 0xFFFFFF);
        for (int32_t y = 0; y < mask.Height(); ++y)
            for (int32_t x = 0; x < mask.Width(); ++x) mask.Row(y)[x] = gen() % 3 ? 0xFFFFFFFFu : 0xFF000000u;
        const Rect area{0, 0, 64, 64};
        for (int32_t y = area.y; y < area.Bottom(); ++y)
            for (int32_t x = area.x; x < area.Right(); ++x) back.Row(y)[x] = 0xFF000000u | (gen() & 0xFFFFFF);
        const Rect clip{any(10, 30), any(10, 30), any(0, 20), any(0, 20)};
        const int32_t x = any(5, 45), y = any(5, 45), srcX = any(-2, 9), srcY = any(-2, 9);
        const int32_t style = any(0, 3) ? gfx::SpriteHalved : gfx::SpriteQuartered;
        const screen::Bitmap before = back.Clone();

        back.SetClip(clip);
        screen::DrawMaskedSprite(2, 2, x, y, &image, &mask, srcX, srcY, false, style);
        const screen::Bitmap fast = back.Clone();

        back.ClearClip();
        platform::Blit(back, 0, 0, area.width, area.height, before, 0, 0);
        back.SetClip(clip);
        const int32_t drawn = style == gfx::SpriteHalved ? 1 : 0;
        platform::StretchBlit(back, Rect{x, y, drawn, drawn}, mask, Rect{srcX, srcY, 2, 2}, platform::RasterOp::And,
                              platform::StretchMode::ColorOnColor);
        platform::StretchBlit(back, Rect{x, y, drawn, drawn}, image, Rect{srcX, srcY, 2, 2}, platform::RasterOp::Or,
                              platform::StretchMode::HalfTone);
        int differing = 0;
        for (int32_t row = area.y; row < area.Bottom(); ++row)
            for (int32_t column = area.x; column < area.Right(); ++column)
                differing += fast.At(column, row) != back.At(column, row);
        EXPECT_EQ(differing, 0) << "cell at " << srcX << "," << srcY << " drawn at " << x << "," << y;
        back.ClearClip();
    }
}

}  // namespace
