// The drawing primitives of the back buffer.
#include "gfx/Blitting.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/Toolkit.h"

namespace gfx::screen {

using platform::Pixel;
using platform::Rect;
using platform::RasterOp;
using platform::StretchMode;

ScreenRect MicroviewViewport;
int32_t DialCentreX = 0, DialCentreY = 0, DialDiameter = 0;

namespace {

// The back buffer's context always draws on the back buffer itself; the map view's sprites come
// this way tens of thousands of times a frame.
inline platform::CSurface* BackBuffer() { return BackBufferBitmap.Valid() ? &BackBufferBitmap : nullptr; }

bool TexturesOff() { return TextContrast == 2; }

// A cell's pixel c over the target's pixel d, white keyed: a white pixel keeps the target's colour
// and takes on the cell's alpha, any other pixel keeps the target's alpha and takes on the cell.
inline Pixel WhiteKeyed(Pixel d, Pixel c) {
    return (c & 0xFFFFFF) == 0xFFFFFF ? d | (c & platform::OpaqueAlpha) : (d & platform::OpaqueAlpha) | c;
}

// A row of n cell pixels over the target's, white keyed, four at a time. Keying a pixel twice
// leaves what keying it once did. out shares no memory with src.
inline void WhiteKeyedRow(Pixel* out, const Pixel* src, int32_t n) {
    if (n < 4) {
        for (int32_t i = 0; i < n; ++i) out[i] = WhiteKeyed(out[i], src[i]);
        return;
    }
    platform::QuadRow(out, n, [&](int32_t i) {
        using platform::PixelQuad;
        constexpr Pixel alpha = platform::OpaqueAlpha, colour = 0xFFFFFFu;
        const PixelQuad d = platform::LoadQuad(out + i), c = platform::LoadQuad(src + i);
        const PixelQuad white = reinterpret_cast<PixelQuad>((c & colour) == colour);  // all ones where white
        return (white & (d | (c & alpha))) | (~white & ((d & alpha) | c));
    });
}

// The transparent copy made through whole copies of the cell, for a target that shares its
// pixels with the sheet.
void DrawTransparentThroughCopies(platform::CSurface& target, int32_t x, int32_t y, const Bitmap& bitmap, int32_t srcX,
                                  int32_t srcY, int32_t width, int32_t height) {
    Bitmap cell(width, height);
    Bitmap mask(width, height);
    if (!cell.Valid() || !mask.Valid()) return;
    platform::Blit(cell, 0, 0, width, height, bitmap, srcX, srcY);
    platform::MakeMonochrome(mask, cell, 0xFFFFFF);
    Bitmap inverse(width, height);
    platform::Blit(inverse, 0, 0, width, height, mask, 0, 0, RasterOp::NotCopy);
    platform::Blit(cell, 0, 0, width, height, inverse, 0, 0, RasterOp::And);
    platform::BlitMasked(target, x, y, width, height, mask, cell, 0, 0);
}

}  // namespace

void DrawTransparent(CDeviceContext& dc, int32_t x, int32_t y, const Bitmap& bitmap, int32_t srcX, int32_t srcY,
                     int32_t width, int32_t height) {
    platform::CSurface* target = dc.Surface();
    if (!target || !bitmap.Valid() || width <= 0 || height <= 0) return;
    if (width > platform::MaxSurfaceSide || height > platform::MaxSurfaceSide) return;
    if (target->SharesPixelsWith(bitmap)) {
        DrawTransparentThroughCopies(*target, x, y, bitmap, srcX, srcY, width, height);
        dc.Show(Rect{x, y, width, height});
        return;
    }
    // The cell taken aside, its mask made from the white pixels, the white pixels of the copy
    // turned black and the two combined as every sprite is, pixel by pixel without the copies: a
    // white pixel keeps the target's colour and takes on the cell's alpha, any other pixel keeps
    // the target's alpha and takes on the cell; a part outside the sheet is black.
    const Rect cell{x, y, width, height};
    const Rect d = target->DrawableHolds(cell) ? cell : platform::Intersect(cell, target->DrawableRect());
    for (int32_t j = 0; j < d.height; ++j) {
        Pixel* out = target->Row(d.y + j) + d.x;
        const int64_t sy = int64_t{srcY} + (d.y + j - int64_t{y});
        const bool rowInside = sy >= 0 && sy < bitmap.Height();
        const Pixel* in = rowInside ? bitmap.Row(static_cast<int32_t>(sy)) : nullptr;
        const int64_t sx0 = int64_t{srcX} + (d.x - int64_t{x});
        if (in && sx0 >= 0 && sx0 + d.width <= bitmap.Width()) {
            // The whole row on the sheet: no pixel to test.
            WhiteKeyedRow(out, in + sx0, d.width);
            continue;
        }
        for (int32_t i = 0; i < d.width; ++i) {
            const int64_t sx = sx0 + i;
            out[i] = WhiteKeyed(out[i], in && sx >= 0 && sx < bitmap.Width() ? in[sx] : platform::BlackPixel);
        }
    }
    dc.Show(Rect{x, y, width, height});
}

void DrawButtonPressedImage(int32_t x, int32_t y) { DrawTransparent(WindowDC, x, y, StandardButtonsBitmap, 25, 0, 25, 25); }
void DrawButtonHoverImage(int32_t x, int32_t y) { DrawTransparent(WindowDC, x, y, StandardButtonsBitmap, 50, 0, 25, 25); }
void DrawWideButtonHoverImage(int32_t x, int32_t y) { DrawTransparent(WindowDC, x, y, WideButtonsBitmap, 110, 0, 55, 19); }
void DrawTextButtonPressedImage(int32_t x, int32_t y) {
    DrawTransparent(WindowDC, x, y, WideTextButtonsBitmap, 136, 0, 136, 17);
}
void DrawTextButtonHoverImage(int32_t x, int32_t y) {
    DrawTransparent(WindowDC, x, y, WideTextButtonsBitmap, 272, 0, 136, 17);
}
void DrawDoubleWideButtonPressedImage(int32_t x, int32_t y) {
    DrawTransparent(WindowDC, x, y, DoubleWideTextButtonsBitmap, 264, 0, 264, 17);
}
void DrawDoubleWideButtonHoverImage(int32_t x, int32_t y) {
    DrawTransparent(WindowDC, x, y, DoubleWideTextButtonsBitmap, 528, 0, 264, 17);
}

void DrawWideButtonIcon(int32_t n, int32_t x, int32_t y) {
    DrawTransparent(BackBufferDC, x, y, WideButtonsBitmap, (n / 9) * 55, (n % 9 + 1) * 19, 55, 19);
}

void BlitToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& bitmap, int32_t srcX,
                      int32_t srcY, bool noPresent) {
    if (platform::CSurface* target = BackBuffer()) platform::Blit(*target, x, y, width, height, bitmap, srcX, srcY);
    if (!noPresent) PresentRect(x, y, width, height);
}

void MoveBackBufferRect(int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY, int32_t width, int32_t height) {
    if (platform::CSurface* target = BackBuffer())
        platform::Blit(*target, dstX, dstY, width, height, *target, srcX, srcY);
}

void FillSolidRect(int32_t left, int32_t top, int32_t width, int32_t height, ColorRef colour) {
    if (platform::CSurface* target = BackBuffer())
        platform::FillRect(*target, Rect{left, top, width - 1, height - 1}, colour);
}

void FillRectAndPresent(int32_t x, int32_t y, int32_t width, int32_t height, ColorRef colour, bool noPresent) {
    FillSolidRect(x, y, width, height, colour);
    if (!noPresent) PresentRect(x, y, width, height);
}

void ClearRectToBackground(int32_t x, int32_t y, int32_t width, int32_t height, bool noPresent) {
    if (TexturesOff()) {
        FillRectAndPresent(x, y, width, height, SolidBackgroundColour, noPresent);
        return;
    }
    if (platform::CSurface* target = BackBuffer())
        platform::Blit(*target, x, y, width, height, TextureBitmap, x - ScreenOriginX, y - ScreenOriginY);
    if (!noPresent) PresentRect(x, y, width, height);
}

void DrawThickLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (platform::CSurface* target = BackBuffer()) platform::DrawLine(*target, x1, y1, x2, y2, 2, ThickLineColour);
}

void FrameMicroviewViewport() {
    if (platform::CSurface* target = BackBuffer())
        platform::FrameRect(*target,
                            Rect{MicroviewViewport.x, MicroviewViewport.y, MicroviewViewport.width - 1,
                                 MicroviewViewport.height - 1},
                            0);
}

void DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small) {
    const Bitmap& sheet = small ? SmallFlagsBitmap : FlagsBitmap;
    const int32_t pitchX = small ? 15 : 30, pitchY = small ? 10 : 20;
    const int32_t sourceW = small ? 13 : 25, sourceH = small ? 7 : 15;
    int32_t drawnW = sourceW, drawnH = sourceH;
    if (ZoomMode == ZoomHuge2d) {
        x -= small ? 6 : 12;
        y -= small ? 3 : 7;
        drawnW *= 2;
        drawnH *= 2;
    }
    const int32_t column = flag / 24, row = flag - 24 * column;
    platform::CSurface* target = BackBuffer();
    if (!target || !sheet.Valid()) return;
    platform::StretchBlit(*target, Rect{x, y, drawnW, drawnH}, sheet,
                          Rect{column * pitchX, row * pitchY, sourceW, sourceH}, RasterOp::Copy, StretchMode::HalfTone);
}

namespace {

// Where the pieces of a frame cell lie in the frame sheet: cell B is cell A 55 rows lower.
struct CellPieces {
    int32_t top;  // sheet row of the cell's top edge
    int32_t Row(int32_t rowInCellA) const { return top + rowInCellA; }
};

CellPieces Pieces(FrameCell cell) { return CellPieces{cell == FrameCell::B ? 55 : 0}; }

void CopyFrame(platform::CSurface& target, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX, int32_t srcY) {
    platform::Blit(target, x, y, w, h, FrameBitmap, srcX, srcY);
}

void FrameCorner(platform::CSurface& target, int32_t x, int32_t y, int32_t srcX, int32_t srcY) {
    platform::BlitMasked(target, x, y, 5, 5, FrameMask, FrameBitmap, srcX, srcY);
}

}  // namespace

void DrawFramedBox(int32_t bx, int32_t by, int32_t bw, int32_t bh, FrameCell cell, bool noPresent, bool interior) {
    const CellPieces c = Pieces(cell);
    platform::CSurface* target = BackBuffer();
    if (target) {
        if (interior && !TexturesOff())
            platform::Blit(*target, bx + 4, by + 4, bw - 8, bh - 8, TextureBitmap, bx + 4 - ScreenOriginX,
                           by + 4 - ScreenOriginY);
        for (int32_t sx = bx + 4; sx < bx + bw - 4;) {
            const int32_t n = std::clamp(bx + bw - 4 - sx, 0, 88);
            CopyFrame(*target, sx, by, n, 4, 5, c.Row(0));
            CopyFrame(*target, sx, by + bh - 4, n, 4, 5, c.Row(51));
            sx += n;
        }
        for (int32_t sy = by + 4; sy < by + bh - 4;) {
            const int32_t n = std::clamp(by + bh - 4 - sy, 0, 46);
            CopyFrame(*target, bx, sy, 4, n, 0, c.Row(4));
            CopyFrame(*target, bx + bw - 4, sy, 4, n, 94, c.Row(4));
            sy += n;
        }
        FrameCorner(*target, bx, by, 0, c.Row(0));
        FrameCorner(*target, bx + bw - 5, by, 94, c.Row(0));
        FrameCorner(*target, bx, by + bh - 5, 0, c.Row(51));
        FrameCorner(*target, bx + bw - 5, by + bh - 5, 94, c.Row(51));
    }
    if (interior && TexturesOff()) FillRectAndPresent(bx + 4, by + 4, bw - 7, bh - 7, SolidBackgroundColour, noPresent);
    if (!noPresent) PresentRect(bx, by, bw, bh);
}

void DrawFlagBox(int32_t flag, int32_t x, int32_t y, bool noPresent) {
    if (flag >= 118) return;
    DrawFramedBox(x - 4, y - 4, 33, 23, FrameCell::B, true);
    DrawForceFlag(flag, x, y, false);
    if (!noPresent) PresentRect(x - 4, y - 4, 33, 23);
}

void DrawReportFrame(int32_t x, int32_t y, int32_t width, int32_t height, int32_t kind, bool noPresent) {
    const FrameCell cell = kind == 1 || kind == 3 ? FrameCell::B : FrameCell::A;
    DrawFramedBox(x, y, width, height, cell, noPresent, kind == 0 || kind == 1);
}

void DrawPanelDivider(int32_t x, int32_t y, int32_t width) {
    platform::CSurface* target = BackBuffer();
    if (!target) return;
    for (int32_t sx = x + 4; sx < x + width - 4;) {
        const int32_t n = std::clamp(x + width - 4 - sx, 0, 88);
        CopyFrame(*target, sx, y, n, 4, 5, 106);
        CopyFrame(*target, sx, y + 4, n, 4, 5, 55);
        sx += n;
    }
    FrameCorner(*target, x, y, 0, 106);
    FrameCorner(*target, x + width - 5, y, 94, 106);
    FrameCorner(*target, x, y + 4, 0, 55);
    FrameCorner(*target, x + width - 5, y + 4, 94, 55);
}

namespace {

// A 2 x 2 cell drawn as one pixel (the weather briefing's map, a pixel for each of up to 90,000
// hexes, several cells each): what the two stretches below give, the mask's first pixel ANDed and
// then the rounded mean of the picture's four ORed, without their set-up for every pixel. False
// where the stretch itself must draw: a source that shares the target's pixels, or a picture
// whose cell reaches past its surface (area averaging); the mask's part is then not yet drawn.
bool DrawHalvedPixel(platform::CSurface& target, int32_t x, int32_t y, const Bitmap& mask, const Bitmap& image,
                     int32_t srcX, int32_t srcY) {
    if (target.SharesPixelsWith(mask) || target.SharesPixelsWith(image)) return false;
    if (srcX < 0 || srcY < 0 || int64_t{srcX} + 2 > image.Width() || int64_t{srcY} + 2 > image.Height()) return false;
    const Rect clip = target.DrawableRect();
    if (x < clip.x || y < clip.y || x >= clip.Right() || y >= clip.Bottom()) return true;
    Pixel& out = target.Row(y)[x];
    if (srcX < mask.Width() && srcY < mask.Height()) out &= mask.Row(srcY)[srcX];
    const Pixel* top = image.Row(srcY) + srcX;
    const Pixel* bottom = image.Row(srcY + 1) + srcX;
    const auto mean = [&](int shift) {
        return static_cast<Pixel>(((top[0] >> shift & 0xFF) + (top[1] >> shift & 0xFF) + (bottom[0] >> shift & 0xFF) +
                                   (bottom[1] >> shift & 0xFF) + 2) / 4)
               << shift;
    };
    out |= platform::OpaqueAlpha | mean(16) | mean(8) | mean(0);
    return true;
}

}  // namespace

void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, const Bitmap* image, const Bitmap* mask,
                      int32_t srcX, int32_t srcY, bool outlined, int32_t style) {
    if (!image || !mask || !image->Valid() || !mask->Valid()) return;
    platform::CSurface* target = BackBuffer();
    if (!target) return;
    const bool scaled = style == SpriteDoubled || style == SpriteEightfold || style == SpriteHalved ||
                        style == SpriteEightfoldPixel || style == SpriteQuartered;
    if (!scaled && !outlined) {
        platform::BlitMasked(*target, x, y, width, height, *mask, *image, srcX, srcY);
        return;
    }
    int32_t drawnW = width, drawnH = height, sourceW = width, sourceH = height;
    switch (style) {
        case SpriteDoubled:
            drawnW = 2 * width;
            drawnH = 2 * height;
            x -= width / 2;
            y -= height / 2;
            break;
        case SpriteEightfoldPixel: sourceW = sourceH = 1; [[fallthrough]];
        case SpriteEightfold:
            drawnW = 8 * width;
            drawnH = 8 * height;
            x += 4;
            y += 4;
            break;
        case SpriteHalved:
            drawnW = width * 4 / 8;
            drawnH = height * 4 / 8;
            break;
        case SpriteQuartered:
            drawnW = width * 2 / 8;
            drawnH = height * 2 / 8;
            break;
        default: break;
    }
    // The outline: the mask one pixel to each side, and at the centre as well, so that the OR of
    // the image always falls on black.
    static constexpr int32_t Around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    if (drawnW == sourceW && drawnH == sourceH) {
        if (outlined)
            for (const auto& d : Around)
                platform::Blit(*target, x + d[0], y + d[1], width, height, *mask, srcX, srcY, RasterOp::And);
        platform::BlitMasked(*target, x, y, width, height, *mask, *image, srcX, srcY);
        return;
    }
    if (!outlined && drawnW == 1 && drawnH == 1 && sourceW == 2 && sourceH == 2 &&
        DrawHalvedPixel(*target, x, y, *mask, *image, srcX, srcY))
        return;
    const Rect source{srcX, srcY, sourceW, sourceH};
    if (outlined)
        for (const auto& d : Around)
            platform::StretchBlit(*target, Rect{x + d[0], y + d[1], drawnW, drawnH}, *mask, source, RasterOp::And,
                                  StretchMode::ColorOnColor);
    platform::StretchBlit(*target, Rect{x, y, drawnW, drawnH}, *mask, source, RasterOp::And, StretchMode::ColorOnColor);
    platform::StretchBlit(*target, Rect{x, y, drawnW, drawnH}, *image, source, RasterOp::Or, StretchMode::HalfTone);
}

void DialPointAtAngle(int32_t degrees, int32_t& x, int32_t& y) {
    const double r = static_cast<double>(DialDiameter / 2);
    const double a = degrees * 3.141592654 / 180.0;
    x = static_cast<int32_t>(std::trunc(std::cos(a) * r)) + DialCentreX - 9;
    y = static_cast<int32_t>(std::trunc(std::sin(a) * r)) + DialCentreY - 8;
}

}  // namespace gfx::screen
