// The small drawing operations every screen uses on the back buffer: the copy with white as the
// transparent colour and its fixed-cell wrappers for the button sheets, plain copies, fills and
// frames, the thick red line, force flags, framed boxes, the masked and scaled sprite, and the
// point on the indicator dial. Colours are Windows colour values (0x00BBGGRR).
#pragma once
#include <cstdint>

#include "gfx/Bitmap.h"
#include "gfx/DeviceContext.h"
#include "services/ScreenTypes.h"

namespace gfx::screen {

// The solid background of boxes while textures are off.
constexpr ColorRef SolidBackgroundColour = 0x181818;
// The thick line's red: red 200, green 63, blue 63.
constexpr ColorRef ThickLineColour = 0x3F3FC8;

// Copies the width x height cell at (srcX, srcY) of bitmap to (x, y) of dc, every pure white
// pixel of the cell left out. Drawing on the window shows the rectangle at once.
void DrawTransparent(CDeviceContext& dc, int32_t x, int32_t y, const Bitmap& bitmap, int32_t srcX, int32_t srcY,
                     int32_t width, int32_t height);

// The pressed (second cell) and hover (third cell) faces of the button sheets, drawn straight
// onto the window: the back buffer keeps the normal face, which the next presentation shows.
void DrawButtonPressedImage(int32_t x, int32_t y);            // 25 x 25
void DrawButtonHoverImage(int32_t x, int32_t y);
void DrawWideButtonHoverImage(int32_t x, int32_t y);          // 55 x 19
void DrawTextButtonPressedImage(int32_t x, int32_t y);        // 136 x 17
void DrawTextButtonHoverImage(int32_t x, int32_t y);
void DrawDoubleWideButtonPressedImage(int32_t x, int32_t y);  // 264 x 17
void DrawDoubleWideButtonHoverImage(int32_t x, int32_t y);
// Icon n of the wide button sheet, nine to a column under the face row, on the back buffer.
void DrawWideButtonIcon(int32_t n, int32_t x, int32_t y);

// A plain copy of a bitmap's cell to the back buffer, presented unless noPresent.
void BlitToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& bitmap, int32_t srcX,
                      int32_t srcY, bool noPresent);
// A block moved within the back buffer (scrolling); overlapping blocks move whole.
void MoveBackBufferRect(int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY, int32_t width, int32_t height);

// Fills (width - 1) x (height - 1) pixels from (left, top): the rectangle's right and bottom edges
// are left out. Not presented.
void FillSolidRect(int32_t left, int32_t top, int32_t width, int32_t height, ColorRef colour);
// The same fill, then the whole width x height presented unless noPresent.
void FillRectAndPresent(int32_t x, int32_t y, int32_t width, int32_t height, ColorRef colour, bool noPresent);
// The background texture under that rectangle (anchored at the screen origin), or the solid
// background fill while textures are off; presented unless noPresent.
void ClearRectToBackground(int32_t x, int32_t y, int32_t width, int32_t height, bool noPresent);
// A red line two pixels wide.
void DrawThickLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The part of the map shown in the map view, as the microview draws it (kept by the microview).
extern ScreenRect MicroviewViewport;
// A one-pixel black frame around MicroviewViewport, its right and bottom edges left out.
void FrameMicroviewViewport();

// Flag n of the flag sheet (25 x 15, or 13 x 7 small), twice the size and shifted in the huge
// map view; opaque.
void DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small);
// A flag in a small framed box around (x - 4, y - 4), 33 x 23; nothing for flag 118 or above.
void DrawFlagBox(int32_t flag, int32_t x, int32_t y, bool noPresent);

// The two cells of the frame sheet: A for outer panels, B for inner boxes and buttons.
enum class FrameCell : int32_t { A = 0, B = 1 };
// One framed box at (bx, by), bw x bh: the texture (or the solid fill) inside, 4-pixel frame
// strips and masked 5 x 5 corners from the cell; presented unless noPresent. Without interior only
// the frame is drawn.
void DrawFramedBox(int32_t bx, int32_t by, int32_t bw, int32_t bh, FrameCell cell, bool noPresent,
                   bool interior = true);
// A framed box of a report: kinds 0 and 1 filled (cell A and B), 2 and 3 the frame alone.
void DrawReportFrame(int32_t x, int32_t y, int32_t width, int32_t height, int32_t kind, bool noPresent);
// An 8-pixel high divider of cell B across width. Not presented.
void DrawPanelDivider(int32_t x, int32_t y, int32_t width);

// The width x height cell at (srcX, srcY) of a pair on the back buffer at (x, y): the mask with
// AND, then the image with OR, both scaled by the style (a SpriteScaleStyle; any other draws the
// cell's size). Outlined, the mask is first combined one
// pixel to the right, left, below and above, giving a black outline. Nothing without both bitmaps.
void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, const Bitmap* image, const Bitmap* mask,
                      int32_t srcX, int32_t srcY, bool outlined, int32_t style);

// The indicator dial, set by the side panel before it asks for points.
extern int32_t DialCentreX, DialCentreY, DialDiameter;
// The point of the dial's rim at an angle, as the panel places its needle sprite.
void DialPointAtAngle(int32_t degrees, int32_t& x, int32_t& y);

}  // namespace gfx::screen
