// The windowed program's toolkit.
#include "gfx/WindowToolkit.h"

#include <algorithm>
#include <cmath>

#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/CounterPieces.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/PanelDial.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/TileSets.h"
#include "gfx/UnitSheets.h"
#include "gfx/ViewOptionButtons.h"

namespace gfx {

namespace {

// The seam's colours are 0xRRGGBB; the drawing takes Windows colour values.
platform::ColorRef FromRgb(uint32_t rgb) { return platform::Rgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

}  // namespace

// A kind that is neither small nor large, an unknown number included, gets the medium record, so
// the caller has a record to draw with for every value. The reference is to the shared record
// itself, not to a copy.
screen::FontRecord& CWindowToolkit::Record(int fontKind) {
    switch (fontKind) {
        case FontSmall: return screen::SmallFontRecord;
        case FontLarge: return screen::DocumentFontRecord;
        default: return screen::MediumFontRecord;
    }
}

void CWindowToolkit::PresentRect(ScreenRect r) { screen::PresentRect(r.x, r.y, r.width, r.height); }
void CWindowToolkit::PresentAll() { screen::PresentAll(); }
void CWindowToolkit::ClearRectToBackground(ScreenRect r) {
    screen::ClearRectToBackground(r.x, r.y, r.width, r.height, false);
}
void CWindowToolkit::FillSolidRect(ScreenRect r, uint32_t colour) {
    // The seam's colour is taken apart byte by byte: 0xFF8000 goes on as red 255, green 128, blue
    // 0.
    screen::FillSolidRect(r.x, r.y, r.width, r.height, FromRgb(colour));
}

// The member is replaced at each call, so a reference taken earlier from AnimationBackground shows
// the newest rectangle, in its new size.
void CWindowToolkit::CopyBackBufferToBitmap(ScreenRect r) {
    animationBackground_ = screen::Bitmap(r.width, r.height);
    screen::CopyBackBufferToBitmap(r.width, r.height, r.x, r.y, animationBackground_);
}

// Leaves the saved screen as it is and puts a second bitmap under a handle. A handle is given out
// even when no saved screen exists; its bitmap then has nothing copied into it. The copy stays in
// the map until SaveScreen takes it, so a handle that is never given back keeps a whole screen in
// memory.
int32_t CWindowToolkit::CopySavedScreen() {
    screen::Bitmap copy(screen::SavedScreenWidth, screen::SavedScreenHeight);
    if (screen::SavedScreenBitmap.Valid())
        platform::Blit(copy, 0, 0, screen::SavedScreenWidth, screen::SavedScreenHeight, screen::SavedScreenBitmap, 0, 0);
    // Handles count up from 1 and are not used again when a copy is taken back, so an old handle
    // finds nothing in SaveScreen instead of somebody else's newer copy.
    const int32_t handle = nextCopy_++;
    copies_[handle] = std::move(copy);
    return handle;
}

// Gives the copy back as the saved screen together with its place. A handle works once: the copy
// leaves the map here, and a second call with the same number goes the way of an unknown one,
// which passes on an empty bitmap with the same x and y.
void CWindowToolkit::SaveScreen(int32_t copy, int32_t x, int32_t y) {
    auto it = copies_.find(copy);
    if (it == copies_.end()) {
        screen::SaveScreen(screen::Bitmap(), x, y);
        return;
    }
    // Moved out before the erase, since erasing the entry destroys the bitmap it holds.
    screen::Bitmap bitmap = std::move(it->second);
    copies_.erase(it);
    screen::SaveScreen(std::move(bitmap), x, y);
}

void CWindowToolkit::RestoreSavedScreen() { screen::RestoreSavedScreen(); }

void CWindowToolkit::DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) {
    screen::DrawTextAt(Record(fontKind), text, style, x, y);
}
// A centred text is shown as it is written, except inside a drawing pass that clips to its area
// (the map's): showing would end the pass's clip, so the pass shows it with the rest at its end.
void CWindowToolkit::DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) {
    screen::DrawCentredText(Record(fontKind), text, centreX, y, screen::BackBufferBitmap.HasClip());
}
void CWindowToolkit::DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) {
    screen::DrawCentredTextInStyle(Record(fontKind), text, centreX, y, style, screen::BackBufferBitmap.HasClip());
}
int32_t CWindowToolkit::TextWidth(const char* text, int fontKind) { return screen::TextWidth(Record(fontKind), text).width; }
int32_t CWindowToolkit::Utf8TextExtent(const char* text) {
    return screen::Utf8TextExtent(screen::MediumFontRecord, text).width;
}

void CWindowToolkit::DrawTextInBox(const char* text, ScreenRect box, int fontKind, int style, TextAlign align) {
    // A null text is drawn as an empty one.
    screen::DrawTextInBox(Record(fontKind), text ? text : "", box, style, align);
}

// The rectangle starts at 0, 0 with the size asked for and goes through the panel code before it
// is returned. Callers should lay out their content by the returned rectangle, not by the size
// they passed in.
ScreenRect CWindowToolkit::LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                                         bool saveScreen) {
    ScreenRect r{0, 0, width, height};
    screen::OpenFramedPanel(title, r.width, r.height, r.x, r.y, 0, 0, moveCursor, saveScreen ? 1 : 0,
                            screen::SavedScreenWidth, screen::SavedScreenHeight);
    return r;
}

ScreenRect CWindowToolkit::LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) {
    ScreenRect r = where;
    screen::OpenFramedPanelAt(title, r.width, r.height, r.x, r.y, saveScreen ? 1 : 0, screen::SavedScreenWidth,
                              screen::SavedScreenHeight);
    return r;
}

// The seam says whether to show the button at once, the drawing below whether not to, hence the
// negation.
void CWindowToolkit::DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) {
    screen::DrawButton(x, y, image, withFrame, !present);
}

// The image number is not used here: the place alone goes on to the drawing.
void CWindowToolkit::DrawButtonHoverImage(int32_t x, int32_t y, int32_t) { screen::DrawButtonHoverImage(x, y); }

void CWindowToolkit::DrawButtonPressedImage(int32_t x, int32_t y) { screen::DrawButtonPressedImage(x, y); }

void CWindowToolkit::DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) {
    const int32_t face = state >= 0 && state < sheet::TextButtonFaceCount ? state : sheet::TextFaceNormal;
    screen::DrawTextButton(x, y, face, text, 0, false);
}

// Measures with the faces of the medium font, the same ones DrawTextButtonOfSet draws with, so the
// width chosen here and the label drawn there rest on the same measurements.
int32_t CWindowToolkit::TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) {
    return TextButtonSetWidthOf(labels, room, screen::CFontRecordFaces(screen::MediumFontRecord));
}

// Draws the empty button first and the label over it, in one face worked out from all the labels.
// Each button of a set must therefore be given the same list and the same width, or their labels
// could come out in different faces.
void CWindowToolkit::DrawTextButtonOfSet(int32_t x, int32_t y, int32_t faceWidth, const char* text, int32_t state,
                                         const std::vector<std::string>& labels) {
    const int32_t face = state >= 0 && state < sheet::TextButtonFaceCount ? state : sheet::TextFaceNormal;
    // Only two widths are drawn: anything below the double width gets the single button, whatever
    // number was passed. The label's face and box below go by the same choice, so the text stays
    // within the button really drawn.
    const bool wide = faceWidth >= sheet::DoubleWideTextButtonWidth;
    if (wide) screen::DrawDoubleWideTextButton(x, y, face, "", 0, true);
    else screen::DrawTextButton(x, y, face, "", 0, true);
    if (!text || !*text) return;
    // The label in the face the whole set shares, placed as the button's own label is.
    const screen::CFontRecordFaces faces(screen::MediumFontRecord);
    const int32_t labelFace = SharedLabelFace(labels, wide ? sheet::DoubleWideTextButtonWidth : sheet::TextButtonWidth, faces);
    const ScreenRect box = TextButtonLabelBox(x, y, wide ? sheet::DoubleWideTextButtonWidth : sheet::TextButtonWidth);
    const FittedText fitted = FitLabelOfSet(text, box, labelFace, faces);
    screen::FontRecord& record = faces.Face(labelFace);
    // The face's ink top is taken off each fitted line: with an ink top of 3, a line fitted at y
    // 100 is drawn from 97, so that its ink and not the empty rows above it begins at 100.
    const int32_t top = faces.InkTop(labelFace);
    for (const FittedLine& line : fitted.lines) screen::DrawTextAt(record, line.text.c_str(), 0, line.x, line.y - top);
}

// The same shared face as on the buttons, for labels in a free box and in any font kind. A null or
// empty text draws nothing.
void CWindowToolkit::DrawLabelOfSet(const char* text, ScreenRect box, int fontKind, int style,
                                    const std::vector<std::string>& labels) {
    if (!text || !*text) return;
    const screen::CFontRecordFaces faces(Record(fontKind));
    // The face is sought in a box moved to 0, 0, so it depends on the box's size and not on its
    // place: labels of one set in boxes of equal size get the same face wherever they stand.
    const int32_t face = SharedFaceInBox(labels, ScreenRect{0, 0, box.width, box.height}, faces);
    const FittedText fitted = FitLabelOfSet(text, box, face, faces);
    screen::FontRecord& record = faces.Face(face);
    const int32_t top = faces.InkTop(face);
    for (const FittedLine& line : fitted.lines) screen::DrawTextAt(record, line.text.c_str(), style, line.x, line.y - top);
}

void CWindowToolkit::DrawMapOptionButton(MapOptionButton button, int32_t state) {
    using screen::ViewOption;
    // Stays in force for a value outside the enumeration, which would pass through the switch
    // untouched.
    ViewOption option = ViewOption::Grid;
    switch (button) {
        case MapOptionButton::UnitIcons: option = ViewOption::UnitIcons; break;
        case MapOptionButton::SupplyView: option = ViewOption::Supply; break;
        case MapOptionButton::Possession: option = ViewOption::Possession; break;
        case MapOptionButton::PlaceNames: option = ViewOption::PlaceNames; break;
        case MapOptionButton::UnitValueMode: option = ViewOption::UnitValueMode; break;
        case MapOptionButton::Grid: option = ViewOption::Grid; break;
    }
    screen::DrawViewOptionButton(option, state, false);
}

void CWindowToolkit::DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) {
    screen::DrawPanelIndicator(state, committedTenths, noPresent);
}
bool CWindowToolkit::LoadScreenPicture(const char* name) { return screen::LoadScreenPicture(name); }
void CWindowToolkit::DrawScreenPicture(int32_t x, int32_t y, int32_t width, int32_t height) {
    screen::DrawScreenPicture(x, y, false, width, height);
}
void CWindowToolkit::DrawCounterBase(int32_t unit, int32_t x, int32_t y) {
    screen::DrawCounterBase(static_cast<uint32_t>(unit), x, y);
}
void CWindowToolkit::DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) {
    screen::DrawUnitForceMarker(static_cast<uint32_t>(unit), x, y, false);
}

// A plain sheet is tried first, then a sheet with a mask; a number that is neither draws nothing.
// The target's width and height also serve as the size of the piece taken from the sheet, so
// nothing is stretched.
void CWindowToolkit::DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) {
    if (const screen::Bitmap* plain = screen::PlainSheet(sheet)) {
        screen::DrawTransparent(screen::BackBufferDC, target.x, target.y, *plain, cellX, cellY, target.width,
                                target.height);
    } else if (const screen::BitmapPair* pair = screen::SheetPair(sheet)) {
        // A sheet with a mask is transparent through it.
        screen::DrawMaskedSprite(target.width, target.height, target.x, target.y, &pair->image, &pair->mask, cellX,
                                 cellY, false, 0);
    }
}

void CWindowToolkit::DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet,
                                      int32_t sourceX, int32_t sourceY, int32_t flags) {
    const screen::BitmapPair* pair = screen::SheetPair(sheet);
    // A sheet number without an image and mask pair is passed over silently.
    if (!pair) return;
    // The flags carry two things: the outline bit becomes a yes or no, and the bits under the
    // style mask go on as a number.
    screen::DrawMaskedSprite(width, height, x, y, &pair->image, &pair->mask, sourceX, sourceY,
                             (flags & SpriteOutlined) != 0, flags & SpriteStyleMask);
}

int32_t CWindowToolkit::DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y,
                                              const SpriteLayer* layers, int32_t count, int32_t hint) {
    // -1 says that there was no back buffer to draw on. Otherwise the number comes from the stack
    // store, which DrawMaskedCellStack and DrawComposedStackAgain use as well.
    if (!screen::BackBufferBitmap.Valid()) return -1;
    return stacks_.Draw(screen::BackBufferBitmap, width, height, x, y, layers, count, hint);
}
int32_t CWindowToolkit::DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y,
                                            const SpriteCell* cells, int32_t count, int32_t hint) {
    if (!screen::BackBufferBitmap.Valid()) return -1;
    return stacks_.DrawCells(screen::BackBufferBitmap, width, height, x, y, cells, count, hint);
}
uint32_t CWindowToolkit::ComposedStackAge() const { return stacks_.Age(); }
// Draws by number, without the layers. The age goes along so that the store can judge whether the
// number still stands for the stack the caller means; the result must be looked at, since false
// leaves the drawing to the caller.
bool CWindowToolkit::DrawComposedStackAgain(int32_t width, int32_t height, int32_t x, int32_t y, int32_t stack,
                                            uint32_t age) {
    return stacks_.DrawAgain(screen::BackBufferBitmap, width, height, x, y, stack, age);
}

void CWindowToolkit::DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small) {
    screen::DrawForceFlag(flag, x, y, small);
}
void CWindowToolkit::ClipToRect(ScreenRect rect) {
    // The clip takes edges where the seam gives a size: x 10 and width 20 become left 10 and right
    // 30.
    screen::ClipToRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}
void CWindowToolkit::ClearClip() { screen::ClearBackBufferClip(); }

void CWindowToolkit::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) {
    if (!screen::BackBufferBitmap.Valid()) return;
    platform::DrawLine(screen::BackBufferBitmap, x1, y1, x2, y2, width, FromRgb(colour));
}

void CWindowToolkit::DrawEllipse(ScreenRect b, int32_t width, uint32_t colour) {
    if (!screen::BackBufferBitmap.Valid() || b.width <= 0 || b.height <= 0) return;
    // A polygon of 72 sides is a circle to the eye at the sizes the map draws.
    constexpr int Sides = 72;
    // Centre and radii are kept as fractions so that odd sizes stay centred. A box at 10, 10 of 20
    // by 20 has its centre at 20, 20 and radius 10: the outline starts at 30, 20 and passes 20, 30
    // at side 18, a quarter of the way round.
    const double cx = b.x + b.width / 2.0, cy = b.y + b.height / 2.0, rx = b.width / 2.0, ry = b.height / 2.0;
    int32_t px = static_cast<int32_t>(cx + rx), py = static_cast<int32_t>(cy);
    for (int i = 1; i <= Sides; ++i) {
        const double a = 6.283185307179586 * i / Sides;
        const int32_t nx = static_cast<int32_t>(std::lround(cx + rx * std::cos(a)));
        const int32_t ny = static_cast<int32_t>(std::lround(cy + ry * std::sin(a)));
        // Each side starts at the rounded end of the one before, so rounding leaves no gap between
        // sides.
        platform::DrawLine(screen::BackBufferBitmap, px, py, nx, ny, width, FromRgb(colour));
        px = nx;
        py = ny;
    }
}

// The rectangle is kept with the pixels, because RestoreViewportPixels takes no arguments and puts
// them back where they came from. A second save replaces the first.
void CWindowToolkit::SaveViewportPixels(ScreenRect r) {
    viewportRect_ = r;
    // At least one pixel each way, so an empty rectangle does not ask for a bitmap without a size.
    viewportSave_ = screen::Bitmap(std::max(r.width, 1), std::max(r.height, 1));
    screen::CopyBackBufferToBitmap(r.width, r.height, r.x, r.y, viewportSave_);
}

void CWindowToolkit::DrawFramedBox(ScreenRect b, int32_t cell) {
    // Cell 1 is frame B; every other number gives frame A.
    screen::DrawFramedBox(b.x, b.y, b.width, b.height, cell == 1 ? screen::FrameCell::B : screen::FrameCell::A, true);
}

// Puts a white picture in the place of the back buffer, so that the drawing methods here paint on
// it unchanged, and parks the window's own buffer in offscreen_. The order is begin, draw, read
// the rows, end. A second begin before the end is refused: it would overwrite the parked buffer.
bool CWindowToolkit::BeginOffscreenTarget(int32_t width, int32_t height) {
    if (offscreenActive_ || width <= 0 || height <= 0) return false;
    screen::Bitmap picture(width, height, platform::WhitePixel);
    // Tested before the swap, so a failed allocation leaves the window's buffer where it was.
    if (!picture.Valid()) return false;
    // After the swap the local name holds the window's buffer, which is what the next line parks.
    std::swap(picture, screen::BackBufferBitmap);
    offscreen_ = std::move(picture);
    offscreenActive_ = true;
    return true;
}

// Reads the picture while it still stands as the back buffer, so it must come before
// EndOffscreenTarget. The caller provides three bytes for each pixel of the width. Without an
// active picture, or for a row outside it, the bytes are left untouched.
void CWindowToolkit::ReadOffscreenRow(int32_t row, uint8_t* bgr) {
    const screen::Bitmap& picture = screen::BackBufferBitmap;
    if (!offscreenActive_ || row < 0 || row >= picture.Height()) return;
    for (int32_t x = 0; x < picture.Width(); ++x) {
        const platform::Pixel p = picture.At(x, row);  // 0xAARRGGBB
        // Lowest byte first: 0xFF336699 is written as 0x99, 0x66, 0x33, and the alpha is dropped.
        bgr[3 * x] = static_cast<uint8_t>(p);
        bgr[3 * x + 1] = static_cast<uint8_t>(p >> 8);
        bgr[3 * x + 2] = static_cast<uint8_t>(p >> 16);
    }
}

void CWindowToolkit::EndOffscreenTarget() {
    if (!offscreenActive_) return;
    // Done while the picture is still the back buffer, so the clip let go is the one set while
    // drawing on it.
    screen::ClearBackBufferClip();
    // The window's buffer returns to its place and the picture lands in offscreen_, where the next
    // line frees it.
    std::swap(offscreen_, screen::BackBufferBitmap);
    offscreen_ = screen::Bitmap();
    offscreenActive_ = false;
}

// The saved pixels are kept, so one save can be restored any number of times. Before the first
// save nothing happens.
void CWindowToolkit::RestoreViewportPixels() {
    if (!viewportSave_.Valid()) return;
    screen::BlitToBackBuffer(viewportRect_.x, viewportRect_.y, viewportRect_.width, viewportRect_.height, viewportSave_,
                             0, 0, true);
}

// Moves what remains inside the area after the shift and leaves the uncovered strip as it was, for
// the caller to redraw. A shift by the whole width or height or more keeps nothing and returns at
// once.
void CWindowToolkit::ScrollBackBufferArea(ScreenRect a, int32_t dx, int32_t dy) {
    const int32_t width = a.width - std::abs(dx), height = a.height - std::abs(dy);
    if (width <= 0 || height <= 0) return;
    // A negative shift starts reading further in. For an area at x 100 of width 200 and dx -30,
    // 170 pixels are read from x 130 and written to x 100; x 270 to 299 is the strip to redraw.
    const int32_t srcX = dx >= 0 ? a.x : a.x - dx, srcY = dy >= 0 ? a.y : a.y - dy;
    screen::MoveBackBufferRect(srcX, srcY, srcX + dx, srcY + dy, width, height);
}

void CWindowToolkit::FillTriangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, uint32_t colour) {
    if (!screen::BackBufferBitmap.Valid()) return;
    // Scan lines from the top vertex down, each filled between the triangle's two edges.
    const int32_t top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    const ScreenPoint p[3] = {a, b, c};
    for (int32_t y = top; y <= bottom; ++y) {
        // Started the wrong way round, beyond any screen coordinate, so the first crossing sets
        // both ends.
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 3; ++i) {
            const ScreenPoint u = p[i], v = p[(i + 1) % 3];
            // Edges wholly above or below this line are skipped. An end lying exactly on the line
            // counts as a crossing, so the vertices are filled too.
            if ((y < u.y && y < v.y) || (y > u.y && y > v.y)) continue;
            // A level edge would divide by zero below; both its ends widen the span instead.
            if (u.y == v.y) {
                lo = std::min({lo, double(u.x), double(v.x)});
                hi = std::max({hi, double(u.x), double(v.x)});
                continue;
            }
            const double x = u.x + double(v.x - u.x) * (y - u.y) / (v.y - u.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (lo > hi) continue;
        // Both end pixels belong to the span, hence the 1 added to the width: 13.6 to 17.2 rounds
        // to 14 and 17 and fills 4 pixels. A vertex alone on its line still fills one.
        platform::FillRect(screen::BackBufferBitmap,
                           platform::Rect{static_cast<int32_t>(std::lround(lo)), y,
                                          static_cast<int32_t>(std::lround(hi)) - static_cast<int32_t>(std::lround(lo)) + 1, 1},
                           FromRgb(colour));
    }
}

void CWindowToolkit::ReleaseAllGdiObjects() { screen::ReleaseAllGdiObjects(); }
void CWindowToolkit::LoadInterfaceBitmaps() { screen::LoadInterfaceBitmaps(); }
void CWindowToolkit::LoadCounterBaseSheet() { screen::LoadCounterBaseSheet(); }
void CWindowToolkit::LoadTileSets() { screen::LoadTileSets(); }
void CWindowToolkit::LoadUnitIconSheets(bool editor) { screen::LoadUnitIconSheets(editor); }

}  // namespace gfx
