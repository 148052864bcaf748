// The faces of the program's buttons, drawn on the back buffer from the button sheets: 25 x 25
// image buttons, optionally in a small frame, 136 x 17 and 264 x 17 text buttons with their
// label, and the small pieces that name a unit on a button or a caption. Pressing and hover are
// Input.h's, which draw the other cells of the same sheets straight on the window.
#pragma once
#include <cstdint>

#include "gfx/Bitmap.h"

namespace gfx::screen {

// The sheet cells: image N of the standard buttons, face F of the text buttons (136 or 264 wide).
struct ButtonCell {
    int32_t x, y;
};
ButtonCell StandardButtonImageCell(int32_t image);
ButtonCell TextButtonFaceCell(int32_t face, int32_t faceWidth);

// Image button at (x, y); framed, it sits in a 33 x 33 box of frame cell B (texture or solid
// interior). Presented unless noPresent.
void DrawButton(int32_t x, int32_t y, int32_t image, bool framed, bool noPresent);
// Text button of face F with its label (style 2 when labelStyle is 2, else 0) centred on the face.
void DrawTextButton(int32_t x, int32_t y, int32_t face, const char* label, int32_t labelStyle, bool noPresent);
void DrawDoubleWideTextButton(int32_t x, int32_t y, int32_t face, const char* label, int32_t labelStyle,
                              bool noPresent);
// The plain face with a defined unit's display name. Not presented.
void DrawUnitNameButton(uint32_t unit, int32_t x, int32_t y, int32_t labelStyle);
// A defined unit's type name centred on centreX with its small icon before it and, when it stands
// on the map with equipment, its condition marker after it.
void DrawUnitCaption(uint32_t unit, int32_t centreX, int32_t y, bool noPresent);
// The 5 x 5 condition marker of a unit with equipment, under the advanced rules only. Not
// presented.
void DrawUnitPip(uint32_t unit, int32_t x, int32_t y);
// The masked sprite at 1:1, arguments in the order the screens write them.
void DrawMaskedSpriteAt(int32_t x, int32_t y, int32_t width, int32_t height, const BitmapPair& sheet, int32_t srcX,
                        int32_t srcY);
// A new 632 x 434 copy of the saved screen, the caller's to keep or hand back (SaveScreen).
Bitmap CopySavedScreen();

}  // namespace gfx::screen
