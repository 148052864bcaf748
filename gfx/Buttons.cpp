// Button faces and unit captions.
#include "gfx/Buttons.h"

#include <cstring>

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "gfx/Blitting.h"
#include "gfx/CounterPieces.h"
#include "gfx/DrawingSurface.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitEquipment.h"
#include "state/UnitTable.h"

namespace gfx::screen {

namespace {

// The height is the same for both sheets, so callers give only the sheet, the cell's corner and
// the width. White pixels are left out, so what the back buffer already holds shows through there.
// Nothing is presented here; that is left to the callers.
void DrawFace(const Bitmap& sheet, int32_t x, int32_t y, ButtonCell cell, int32_t width) {
    DrawTransparent(BackBufferDC, x, y, sheet, cell.x, cell.y, width, sheet::TextButtonHeight);
}

// The label centred on the face, fitted to it less 2 on each side and below; stepped down, it
// stays in the middle of the face's height.
void DrawLabel(const char* label, int32_t left, int32_t faceWidth, int32_t y, int32_t labelStyle) {
    // A null or empty label leaves the plain face.
    if (!label || !*label) return;
    const CFontRecordFaces faces(MediumFontRecord);
    const int32_t face = SharedLabelFace({label}, faceWidth, faces);
    // Callers pass the top of the face plus 4, so y - 4 gives the label box the face's real top
    // edge again. The face index chosen above must serve for both the fitting and the drawing, or
    // the measured lines would not match the text drawn.
    const FittedText fitted = FitLabelOfSet(label, TextButtonLabelBox(left, y - 4, faceWidth), face, faces);
    for (const FittedLine& line : fitted.lines)
        DrawTextAt(faces.Face(face), line.text.c_str(), labelStyle == 2 ? 2 : 0, line.x, line.y - faces.InkTop(face));
}

}  // namespace

ButtonCell StandardButtonImageCell(int32_t image) {
    const sheet::Cell c = sheet::StandardButtonCell(image);
    return ButtonCell{c.x, c.y};
}

ButtonCell TextButtonFaceCell(int32_t face, int32_t faceWidth) {
    const sheet::Cell c = sheet::TextButtonFaceCell(face, faceWidth);
    return ButtonCell{c.x, c.y};
}

void DrawButton(int32_t x, int32_t y, int32_t image, bool framed, bool noPresent) {
    // The box goes down before the image, because its filled interior would otherwise cover the
    // button. It reaches 4 pixels beyond the 25 x 25 image on each side: for a button at (100, 50)
    // it starts at (96, 46) and its interior at (100, 50).
    if (framed) {
        // The 33 x 33 box of cell B around the button, its interior the button's square.
        DrawFramedBox(x - 4, y - 4, 33, 33, FrameCell::B, true);
        // The presentation at the end covers only the button's own square, so the frame strips
        // around it need this one.
        if (!noPresent) PresentRect(x - 4, y - 4, 33, 33);
    }
    const ButtonCell cell = StandardButtonImageCell(image);
    DrawTransparent(BackBufferDC, x, y, StandardButtonsBitmap, cell.x, cell.y, sheet::ButtonSize, sheet::ButtonSize);
    if (!noPresent) PresentRect(x, y, sheet::ButtonSize, sheet::ButtonSize);
}

void DrawTextButton(int32_t x, int32_t y, int32_t face, const char* label, int32_t labelStyle, bool noPresent) {
    // The face comes first, since the label is drawn over it.
    DrawFace(WideTextButtonsBitmap, x, y, TextButtonFaceCell(face, sheet::TextButtonWidth), sheet::TextButtonWidth);
    DrawLabel(label, x, sheet::TextButtonWidth, y + 4, labelStyle);
    if (!noPresent) PresentRect(x, y, sheet::TextButtonWidth, sheet::TextButtonHeight);
}

void DrawDoubleWideTextButton(int32_t x, int32_t y, int32_t face, const char* label, int32_t labelStyle,
                              bool noPresent) {
    DrawFace(DoubleWideTextButtonsBitmap, x, y, TextButtonFaceCell(face, sheet::DoubleWideTextButtonWidth),
             sheet::DoubleWideTextButtonWidth);
    DrawLabel(label, x, sheet::DoubleWideTextButtonWidth, y + 4, labelStyle);
    if (!noPresent) PresentRect(x, y, sheet::DoubleWideTextButtonWidth, sheet::TextButtonHeight);
}

void DrawUnitNameButton(uint32_t unit, int32_t x, int32_t y, int32_t labelStyle) {
    if (!IsUnitDefined(unit)) return;
    // The record's name field need not end in a terminator.
    char stored[UnitNameBytes + 1] = {};
    // The buffer is one byte longer than the field and starts zeroed, so the text ends properly
    // even when the name fills every byte.
    std::memcpy(stored, UnitTable[unit].NAME, UnitNameBytes);
    const FixedText<264> name = DisplayName(stored);
    DrawFace(WideTextButtonsBitmap, x, y, ButtonCell{0, 0}, sheet::TextButtonWidth);
    DrawLabel(name.c_str(), x, sheet::TextButtonWidth, y + 4, labelStyle);
}

void DrawUnitCaption(uint32_t unit, int32_t centreX, int32_t y, bool noPresent) {
    if (!IsUnitDefined(unit)) return;
    const FixedText<256> type = TypeNameOfUnit(unit);
    // The width is measured first because the icon and the marker are placed from the text's
    // edges. With a width of 40 centred on 100, the text begins at 80, the 11-pixel icon at 67,
    // leaving 2 pixels between them, and the marker at 122.
    const int32_t width = TextWidth(SmallFontRecord, type.c_str()).width;
    DrawSmallUnitIcon(unit, centreX - width / 2 - 13, y - 1);
    DrawCentredTextInStyle(SmallFontRecord, type.c_str(), centreX, y, 1, noPresent);
    const UnitRecord& u = UnitTable[unit];
    // Both map limits are inclusive. DrawUnitPip tests the equipment again and adds the rules
    // test, so under the standard rules the caption has no marker even when this condition holds.
    if (u.X >= 0 && u.X <= MapMaxX && u.Y >= 0 && u.Y <= MapMaxY && UnitHasEquipment(unit, false))
        DrawUnitPip(unit, centreX + width / 2 + 2, y + 2);
}

void DrawUnitPip(uint32_t unit, int32_t x, int32_t y) {
    // Any nonzero StandardRules suppresses the marker. The index is tested before the equipment is
    // looked up.
    if (StandardRules != 0 || !IsUnitIndexValid(unit) || !UnitHasEquipment(unit, false)) return;
    const sheet::Cell c = sheet::ConditionMarkCell(UnitConditionLevel(unit));
    BlitToBackBuffer(x, y, c.w, c.h, NumbersBitmap, c.x, c.y, true);
}

void DrawMaskedSpriteAt(int32_t x, int32_t y, int32_t width, int32_t height, const BitmapPair& sheet, int32_t srcX,
                        int32_t srcY) {
    DrawMaskedSprite(width, height, x, y, &sheet.image, &sheet.mask, srcX, srcY, false, 0);
}

Bitmap CopySavedScreen() {
    Bitmap copy(SavedScreenWidth, SavedScreenHeight);
    // When either bitmap is not valid the copy is skipped, and the caller still receives the new
    // bitmap without the saved picture, so it must not take a valid result as proof that a screen
    // was saved.
    if (SavedScreenBitmap.Valid() && copy.Valid())
        platform::Blit(copy, 0, 0, SavedScreenWidth, SavedScreenHeight, SavedScreenBitmap, 0, 0);
    return copy;
}

}  // namespace gfx::screen
