// The windowed program's toolkit.
#include "gfx/WindowToolkit.h"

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
    screen::FillSolidRect(r.x, r.y, r.width, r.height, FromRgb(colour));
}

void CWindowToolkit::CopyBackBufferToBitmap(ScreenRect r) {
    animationBackground_ = screen::Bitmap(r.width, r.height);
    screen::CopyBackBufferToBitmap(r.width, r.height, r.x, r.y, animationBackground_);
}

int32_t CWindowToolkit::CopySavedScreen() {
    screen::Bitmap copy(screen::SavedScreenWidth, screen::SavedScreenHeight);
    if (screen::SavedScreenBitmap.Valid())
        platform::Blit(copy, 0, 0, screen::SavedScreenWidth, screen::SavedScreenHeight, screen::SavedScreenBitmap, 0, 0);
    const int32_t handle = nextCopy_++;
    copies_[handle] = std::move(copy);
    return handle;
}

void CWindowToolkit::SaveScreen(int32_t copy, int32_t x, int32_t y) {
    auto it = copies_.find(copy);
    if (it == copies_.end()) {
        screen::SaveScreen(screen::Bitmap(), x, y);
        return;
    }
    screen::Bitmap bitmap = std::move(it->second);
    copies_.erase(it);
    screen::SaveScreen(std::move(bitmap), x, y);
}

void CWindowToolkit::RestoreSavedScreen() { screen::RestoreSavedScreen(); }

void CWindowToolkit::DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) {
    screen::DrawTextAt(Record(fontKind), text, style, x, y);
}
void CWindowToolkit::DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) {
    screen::DrawCentredText(Record(fontKind), text, centreX, y, false);
}
void CWindowToolkit::DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) {
    screen::DrawCentredTextInStyle(Record(fontKind), text, centreX, y, style, false);
}
int32_t CWindowToolkit::TextWidth(const char* text, int fontKind) { return screen::TextWidth(Record(fontKind), text).width; }
int32_t CWindowToolkit::Utf8TextExtent(const char* text) {
    return screen::Utf8TextExtent(screen::MediumFontRecord, text).width;
}

ScreenRect CWindowToolkit::LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                                         bool saveScreen) {
    ScreenRect r{0, 0, width, height};
    screen::OpenFramedPanel(title, r.width, r.height, r.x, r.y, 0, 0, moveCursor, saveScreen ? 1 : 0,
                            screen::SavedScreenWidth, screen::SavedScreenHeight);
    return r;
}

void CWindowToolkit::DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) {
    screen::DrawButton(x, y, image, withFrame, !present);
}

void CWindowToolkit::DrawButtonHoverImage(int32_t x, int32_t y, int32_t) { screen::DrawButtonHoverImage(x, y); }

void CWindowToolkit::DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) {
    const int32_t face = state >= 0 && state < sheet::TextButtonFaceCount ? state : sheet::TextFaceNormal;
    screen::DrawTextButton(x, y, face, text, 0, false);
}

void CWindowToolkit::DrawMapOptionButton(MapOptionButton button, int32_t state) {
    using screen::ViewOption;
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

void CWindowToolkit::DrawPanelIndicator(int32_t state, bool noPresent) { screen::DrawPanelIndicator(state, noPresent); }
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

void CWindowToolkit::DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) {
    if (const screen::Bitmap* plain = screen::PlainSheet(sheet)) {
        screen::DrawTransparent(screen::BackBufferDC, target.x, target.y, *plain, cellX, cellY, target.width,
                                target.height);
    } else if (const screen::BitmapPair* pair = screen::SheetPair(sheet)) {
        // A sheet with a mask is transparent through it.
        screen::DrawMaskedSprite(target.width, target.x, target.y, target.height, &pair->image, &pair->mask, cellX,
                                 cellY, false, 0);
    }
}

void CWindowToolkit::DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet,
                                      int32_t sourceX, int32_t sourceY, int32_t flags) {
    const screen::BitmapPair* pair = screen::SheetPair(sheet);
    if (!pair) return;
    screen::DrawMaskedSprite(width, x, y, height, &pair->image, &pair->mask, sourceX, sourceY,
                             (flags & SpriteOutlined) != 0, flags & SpriteStyleMask);
}

void CWindowToolkit::ReleaseAllGdiObjects() { screen::ReleaseAllGdiObjects(); }
void CWindowToolkit::LoadInterfaceBitmaps() { screen::LoadInterfaceBitmaps(); }
void CWindowToolkit::LoadCounterBaseSheet() { screen::LoadCounterBaseSheet(); }
void CWindowToolkit::LoadTileSets() { screen::LoadTileSets(); }
void CWindowToolkit::LoadUnitIconSheets(bool editor) { screen::LoadUnitIconSheets(editor); }

}  // namespace gfx
