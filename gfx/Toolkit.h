// The drawing toolkit as the screen rooms (map view, reports, editors) see it: presentation of the
// back buffer, saved screens, text and its measure, panels and buttons, sprites and sheets. It has
// one installed provider: the window's (gfx/WindowToolkit.h) in the program, the recording one in
// gfx/headless in the screens' tests. No engine library includes this header: the engine reaches
// the screens only through services/, and the screens draw here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/TextFitting.h"
#include "services/ScreenTypes.h"

namespace gfx {

// The six map-option buttons of the control panel.
enum class MapOptionButton : int { UnitIcons, SupplyView, Possession, PlaceNames, UnitValueMode, Grid };

// The sheets DrawTransparent and DrawMaskedSprite draw from, by number. Sprite sheets are drawn
// through their masks; plain sheets take white as their transparent colour in DrawTransparent and
// draw nothing through DrawMaskedSprite, which needs a mask.
enum SheetId : int32_t {
    SheetTileSet0 = 0,  // terrain tile set slots 0..40
    SheetMajorRiver = 41,
    SheetSupply = 42,
    SheetBorders = 43,
    SheetBrassCursor = 44,
    SheetSteelCursor = 45,
    SheetHexOutline = 46,
    SheetMovementArrows = 47,
    SheetCombatView = 48,
    SheetCounterBase = 49,
    SheetFigures0 = 50,  // the 3-D figures of force 0; 51 those of force 1
    SheetArrowheads = 52,
    SheetScrews = 53,
    SheetEquipment = 54,
    SheetFrame = 55,
    SheetGoldFont = 56,
    SheetSilverFont = 57,
    SheetRedFont = 58,
    SheetMicrotiles0 = 60,       // microtile sheets 0..9
    SheetHexCloseUpOverlay0 = 70,  // hex close-up overlays 0..21
    SheetUnitIcons0 = 100,       // unit icon sheets by sheet code 0..109
    SheetSmallUnitIcons0 = 210,  // the small ones, 0..109
    // Plain sheets.
    SheetStandardButtons = 400,
    SheetWideButtons = 401,
    SheetWideTextButtons = 402,
    SheetDoubleWideTextButtons = 403,
    SheetFlags = 404,
    SheetUnitView = 405,
    SheetNumbers = 406,
    SheetSmallFlags = 407,
    SheetTexture = 408,
    SheetHexCloseUpBackground0 = 420,  // hex close-up backgrounds 0..11
};

// DrawMaskedSprite's flags: the scale style in the low byte, and a one-pixel black outline.
constexpr int32_t SpriteStyleMask = 0xFF;
// The scale styles; any other style draws the cell's own size.
enum SpriteScaleStyle : int32_t {
    SpriteOwnSize = 0,
    SpriteDoubled = 1,          // twice the size, moved up and left by half the cell
    SpriteEightfold = 7,        // eight times, moved by (4, 4)
    SpriteHalved = 8,           // half the size
    SpriteEightfoldPixel = 15,  // eight times from one source pixel, moved by (4, 4)
    SpriteQuartered = 16,       // a quarter of the size
};
constexpr int32_t SpriteOutlined = 0x100;

// One cell of a sprite stack: a sheet and the top-left of the cell in it.
struct SpriteLayer {
    int32_t sheet;
    int32_t sourceX, sourceY;
};
// The same by its place in the sheet's grid of cells of the stack's size: the cell's top-left is
// (column * width, row * height).
struct SpriteCell {
    int32_t sheet;
    int32_t column, row;
};

class CToolkit {
public:
    virtual ~CToolkit() = default;

    // Back buffer and window.
    virtual void PresentRect(ScreenRect rect) = 0;
    virtual void PresentAll() = 0;
    virtual void ClearRectToBackground(ScreenRect rect) = 0;  // and presents it
    virtual void FillSolidRect(ScreenRect rect, uint32_t colour) = 0;  // 0xRRGGBB, not presented
    virtual void CopyBackBufferToBitmap(ScreenRect rect) = 0;  // background for animation frames
    // The 632 x 434 copy of the screen under a panel. A copy is a handle, 0 for none.
    virtual int32_t CopySavedScreen() = 0;
    virtual void SaveScreen(int32_t copy, int32_t x, int32_t y) = 0;  // installs and frees the copy
    virtual void RestoreSavedScreen() = 0;

    // Text.
    virtual void DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) = 0;
    virtual void DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) = 0;
    virtual void DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) = 0;
    virtual int32_t TextWidth(const char* text, int fontKind) = 0;
    virtual int32_t Utf8TextExtent(const char* text) = 0;  // in the current font
    // The text fitted to the box (TextFitting.h: the face stepped down, wrapped where the box has
    // rows, cut with "..."), its ink inside the box; not presented.
    virtual void DrawTextInBox(const char* text, ScreenRect box, int fontKind, int style, TextAlign align) = 0;

    // Panels, buttons and pictures.
    // Opens a titled panel centred in the window (at most 632 x 434); returns where it landed.
    virtual ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                                     bool saveScreen) = 0;
    // The same panel at a place of the caller's (a box that must keep clear of what the screen
    // shows around it); widened for its title and held to 632 x 434 as LabelWithHelp's.
    virtual ScreenRect LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) = 0;
    virtual void DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) = 0;
    virtual void DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) = 0;
    // The pressed face of a 25 x 25 button, straight on the window (shown while it is held).
    virtual void DrawButtonPressedImage(int32_t x, int32_t y) = 0;
    virtual void DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) = 0;  // 136 x 17
    // The buttons of one row or column share one face for their labels. The width their faces
    // take: 136, or the double-wide 264 where room allows it and a label would step the face
    // down in 136 (the box takes the room before the face shrinks).
    virtual int32_t TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) = 0;
    // One button of the set, its face faceWidth wide (136 or 264) and its label in the face in
    // which every label of the set fits (SharedLabelFace); not presented.
    virtual void DrawTextButtonOfSet(int32_t x, int32_t y, int32_t faceWidth, const char* text, int32_t state,
                                     const std::vector<std::string>& labels) = 0;
    // The label of one of a set of buttons whose label boxes are one size (a dialog's push buttons):
    // in the face in which every label of the set fits such a box (SharedFaceInBox), in the middle
    // of the box's height; not presented.
    virtual void DrawLabelOfSet(const char* text, ScreenRect box, int fontKind, int style,
                                const std::vector<std::string>& labels) = 0;
    virtual void DrawMapOptionButton(MapOptionButton button, int32_t state) = 0;
    // The side panel's dial in one of its states 0..5 (other states draw nothing).
    virtual void DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) = 0;
    // False when the picture is missing; the caller then clears the area instead.
    virtual bool LoadScreenPicture(const char* name) = 0;
    // The picture last loaded, stretched to width x height at (x, y).
    virtual void DrawScreenPicture(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // Sheets are named by number (SheetId); the toolkit owns the bitmaps behind them. Both draw
    // on the back buffer and present nothing.
    virtual void DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) = 0;
    virtual void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet,
                                  int32_t sourceX, int32_t sourceY, int32_t flags) = 0;
    // Cells of one size drawn in order through their masks at (x, y), as that many plain
    // DrawMaskedSprite calls would draw them. A toolkit may draw the stack as one composed cell; it
    // then answers a number to give back as hint when the same stack is likely drawn again (where
    // it was found quickest), else -1. Any hint is safe: a wrong one only costs a search. This one
    // draws the cells one by one.
    virtual int32_t DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y,
                                          const SpriteLayer* layers, int32_t count, int32_t hint);
    // The same stack given by grid cells, which a composing toolkit knows without dividing.
    virtual int32_t DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteCell* cells,
                                        int32_t count, int32_t hint);
    // The age of the stacks a composing toolkit keeps: a stack number it answered while the age
    // stays the same still names that stack. This one keeps none.
    virtual uint32_t ComposedStackAge() const;
    // Draws again the stack that number named when the toolkit's age was age, as its cells drew it,
    // and answers true; false, drawing nothing, when the number no longer names it (the caller then
    // draws the cells). This one keeps none: false.
    virtual bool DrawComposedStackAgain(int32_t width, int32_t height, int32_t x, int32_t y, int32_t stack,
                                        uint32_t age);
    // The unit's counter base (its row by the icon word), centred on (x, y).
    virtual void DrawCounterBase(int32_t unit, int32_t x, int32_t y) = 0;
    virtual void DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) = 0;
    // Flag n of the flag sheet, 25 x 15 or 13 x 7 when small, at (x, y).
    virtual void DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small) = 0;
    // Limits the back buffer's drawing to the rectangle (width x height at x, y); ClearClip lifts it.
    virtual void ClipToRect(ScreenRect rect) = 0;
    virtual void ClearClip() = 0;
    // Lines and shapes of the map's overlays, in 0xRRGGBB: a line of the pen width from (x1, y1)
    // to (x2, y2), an ellipse inside the rectangle, a filled triangle.
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) = 0;
    virtual void DrawEllipse(ScreenRect bounds, int32_t width, uint32_t colour) = 0;
    virtual void FillTriangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, uint32_t colour) = 0;
    // Moves the pixels inside the area by (dx, dy), what leaves the area dropped; the strip
    // uncovered keeps its old pixels until the caller repaints it.
    virtual void ScrollBackBufferArea(ScreenRect area, int32_t dx, int32_t dy) = 0;
    // The pixels under the microview's viewport frame: kept, and put back where they were taken.
    virtual void SaveViewportPixels(ScreenRect rect) = 0;
    // A framed box of the frame sheet's cell (0 the outer, 1 the inner) with the background
    // texture inside (the solid colour with textures off); not presented.
    virtual void DrawFramedBox(ScreenRect box, int32_t cell) = 0;
    // A white picture of width x height becomes the drawing target in place of the back buffer
    // (false when there is no room for it); its rows are read back as blue, green, red bytes;
    // ending puts the back buffer back.
    virtual bool BeginOffscreenTarget(int32_t width, int32_t height) = 0;
    virtual void ReadOffscreenRow(int32_t row, uint8_t* bgr) = 0;
    virtual void EndOffscreenTarget() = 0;
    virtual void RestoreViewportPixels() = 0;

    // The drawing objects that a change of language or scenario reloads.
    virtual void ReleaseAllGdiObjects() = 0;
    virtual void LoadInterfaceBitmaps() = 0;
    virtual void LoadCounterBaseSheet() = 0;
    virtual void LoadTileSets() = 0;
    virtual void LoadUnitIconSheets(bool editor) = 0;
};

// The installed toolkit; a screen that draws before one is installed is a wiring fault and stops
// the program with a message. While the panel whose handler runs no longer stands in the window
// (SetPanelDrawingDropped) it answers a toolkit that measures, loads and opens panels as the
// installed one does and draws nothing.
CToolkit& Toolkit();
void InstallToolkit(CToolkit* toolkit);
// Said by the modal loop: the window has been laid out anew under the panel whose handler runs (a
// box it opened went on waiting through a size change, or ended by it), so whatever that handler
// draws now would stand at the panel's old place over the screen drawn at the new size; the loop
// ends the panel once the handler returns. A panel opened meanwhile (LabelWithHelp, LabelWithHelpAt)
// stands in the window as it is now and draws again.
void SetPanelDrawingDropped(bool dropped);

inline void PresentRect(ScreenRect rect) { Toolkit().PresentRect(rect); }
inline void PresentAll() { Toolkit().PresentAll(); }
inline void ClearRectToBackground(ScreenRect rect) { Toolkit().ClearRectToBackground(rect); }
inline void FillSolidRect(ScreenRect rect, uint32_t colour) { Toolkit().FillSolidRect(rect, colour); }
inline void CopyBackBufferToBitmap(ScreenRect rect) { Toolkit().CopyBackBufferToBitmap(rect); }
inline int32_t CopySavedScreen() { return Toolkit().CopySavedScreen(); }
inline void SaveScreen(int32_t copy, int32_t x, int32_t y) { Toolkit().SaveScreen(copy, x, y); }
inline void RestoreSavedScreen() { Toolkit().RestoreSavedScreen(); }
inline void DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) {
    Toolkit().DrawTextAt(text, x, y, fontKind, style);
}
inline void DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) {
    Toolkit().DrawCentredText(text, centreX, y, fontKind);
}
inline void DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) {
    Toolkit().DrawCentredTextInStyle(text, centreX, y, fontKind, style);
}
inline int32_t TextWidth(const char* text, int fontKind) { return Toolkit().TextWidth(text, fontKind); }
inline int32_t Utf8TextExtent(const char* text) { return Toolkit().Utf8TextExtent(text); }
inline void DrawTextInBox(const char* text, ScreenRect box, int fontKind, int style, TextAlign align) {
    Toolkit().DrawTextInBox(text, box, fontKind, style, align);
}
// A text drawn at y inks from at most this many rows above it (accented capitals, the outline).
constexpr int32_t TextInkAbove = 2;
// The box of a line of text a screen places at y (DrawTextAt's), lines step apart: from its ink's
// top, one step high, width wide from left.
constexpr ScreenRect LineBox(int32_t left, int32_t y, int32_t width, int32_t step) {
    return ScreenRect{left, y - TextInkAbove, width, step};
}
// A text button's label: the face (17 high) less 2 on each side and top and bottom, the label's
// place 4 below its top.
constexpr ScreenRect TextButtonLabelBox(int32_t left, int32_t top, int32_t faceWidth) {
    return ScreenRect{left + 2, top + 2, faceWidth - 4, 15};
}
// The same centred on centreX.
constexpr ScreenRect CentredLineBox(int32_t centreX, int32_t y, int32_t width, int32_t step) {
    return ScreenRect{centreX - width / 2, y - TextInkAbove, width, step};
}
// A line of a tight step (the briefings' and the weapon sheet's 9 pixels), centred on centreX: the
// face is fitted to the step and inks from one row above y, so the box stands from there.
constexpr ScreenRect CentredStepLineBox(int32_t centreX, int32_t y, int32_t width, int32_t step) {
    return ScreenRect{centreX - width / 2, y - 1, width, step};
}
// The width a titled panel opens at: wide enough for its title (8 pixels a character and 16), but
// never past maxWidth, the saved screen's width, which is all a panel puts back when it closes; a
// longer title is cut to the panel.
int32_t FramedPanelWidth(const char* title, int32_t width, int32_t maxWidth);
inline ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor, bool saveScreen) {
    return Toolkit().LabelWithHelp(title, width, height, moveCursor, saveScreen);
}
inline ScreenRect LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) {
    return Toolkit().LabelWithHelpAt(title, where, saveScreen);
}
inline void DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) {
    Toolkit().DrawButton(x, y, image, withFrame, present);
}
inline void DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) { Toolkit().DrawButtonHoverImage(x, y, image); }
inline void DrawButtonPressedImage(int32_t x, int32_t y) { Toolkit().DrawButtonPressedImage(x, y); }
inline void DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) {
    Toolkit().DrawTextButton(x, y, text, state);
}
inline int32_t TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) {
    return Toolkit().TextButtonSetWidth(labels, room);
}
inline void DrawTextButtonOfSet(int32_t x, int32_t y, int32_t faceWidth, const char* text, int32_t state,
                                const std::vector<std::string>& labels) {
    Toolkit().DrawTextButtonOfSet(x, y, faceWidth, text, state, labels);
}
inline void DrawLabelOfSet(const char* text, ScreenRect box, int fontKind, int style,
                           const std::vector<std::string>& labels) {
    Toolkit().DrawLabelOfSet(text, box, fontKind, style, labels);
}
// One face of another measure: a text fitted in it keeps that face, and is cut where it does not
// fit (the face a set of labels shares).
class COneFace : public CFaceMeasure {
public:
    COneFace(const CFaceMeasure& faces, int32_t face) : faces_(faces), face_(face) {}
    int32_t FaceCount() const override { return 1; }
    int32_t FaceEm(int32_t) const override { return faces_.FaceEm(face_); }
    int32_t InkWidth(const std::string& text, int32_t) const override { return faces_.InkWidth(text, face_); }
    int32_t InkRows(int32_t) const override { return faces_.InkRows(face_); }
    int32_t LetterRows(int32_t) const override { return faces_.LetterRows(face_); }

private:
    const CFaceMeasure& faces_;
    int32_t face_;
};
// The face the labels of a set share, each in a box of that size: the largest in which each fits
// whole, or the smallest face where one fits in none.
int32_t SharedFaceInBox(const std::vector<std::string>& labels, ScreenRect box, const CFaceMeasure& faces);
// The face the labels of a set of text buttons faceWidth wide share: the largest in which each
// fits its button's label box whole, or the smallest face where one fits in none.
int32_t SharedLabelFace(const std::vector<std::string>& labels, int32_t faceWidth, const CFaceMeasure& faces);
// A label of a set laid out in its button's label box: in the face the set shares, its lines in
// the middle of the box's height, where the labels drawn in a larger face stand.
FittedText FitLabelOfSet(const std::string& text, ScreenRect box, int32_t face, const CFaceMeasure& faces);
// The width of a set's faces by that face: the double-wide where 136 steps the face down and the
// room (the width the set may take) holds it.
int32_t TextButtonSetWidthOf(const std::vector<std::string>& labels, int32_t room, const CFaceMeasure& faces);
inline void DrawMapOptionButton(MapOptionButton button, int32_t state) { Toolkit().DrawMapOptionButton(button, state); }
inline void DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) {
    Toolkit().DrawPanelIndicator(state, committedTenths, noPresent);
}
inline bool LoadScreenPicture(const char* name) { return Toolkit().LoadScreenPicture(name); }
inline void DrawScreenPicture(int32_t x, int32_t y, int32_t width, int32_t height) {
    Toolkit().DrawScreenPicture(x, y, width, height);
}
inline void DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) {
    Toolkit().DrawTransparent(sheet, cellX, cellY, target);
}
inline void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet, int32_t sourceX,
                             int32_t sourceY, int32_t flags) {
    Toolkit().DrawMaskedSprite(width, height, x, y, sheet, sourceX, sourceY, flags);
}
inline int32_t DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteLayer* layers,
                                     int32_t count, int32_t hint = -1) {
    return Toolkit().DrawMaskedSpriteStack(width, height, x, y, layers, count, hint);
}
inline int32_t DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteCell* cells,
                                   int32_t count, int32_t hint = -1) {
    return Toolkit().DrawMaskedCellStack(width, height, x, y, cells, count, hint);
}
inline uint32_t ComposedStackAge() { return Toolkit().ComposedStackAge(); }
inline bool DrawComposedStackAgain(int32_t width, int32_t height, int32_t x, int32_t y, int32_t stack, uint32_t age) {
    return Toolkit().DrawComposedStackAgain(width, height, x, y, stack, age);
}
inline void DrawCounterBase(int32_t unit, int32_t x, int32_t y) { Toolkit().DrawCounterBase(unit, x, y); }
inline void DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) { Toolkit().DrawUnitForceMarker(unit, x, y); }
inline void DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small) { Toolkit().DrawForceFlag(flag, x, y, small); }
inline void ClipToRect(ScreenRect rect) { Toolkit().ClipToRect(rect); }
inline void ClearClip() { Toolkit().ClearClip(); }
inline void SaveViewportPixels(ScreenRect rect) { Toolkit().SaveViewportPixels(rect); }
inline bool BeginOffscreenTarget(int32_t width, int32_t height) { return Toolkit().BeginOffscreenTarget(width, height); }
inline void ReadOffscreenRow(int32_t row, uint8_t* bgr) { Toolkit().ReadOffscreenRow(row, bgr); }
inline void EndOffscreenTarget() { Toolkit().EndOffscreenTarget(); }
inline void DrawFramedBox(ScreenRect box, int32_t cell) { Toolkit().DrawFramedBox(box, cell); }
inline void RestoreViewportPixels() { Toolkit().RestoreViewportPixels(); }
inline void ScrollBackBufferArea(ScreenRect area, int32_t dx, int32_t dy) { Toolkit().ScrollBackBufferArea(area, dx, dy); }
inline void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) {
    Toolkit().DrawLine(x1, y1, x2, y2, width, colour);
}
inline void DrawEllipse(ScreenRect bounds, int32_t width, uint32_t colour) { Toolkit().DrawEllipse(bounds, width, colour); }
inline void FillTriangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, uint32_t colour) {
    Toolkit().FillTriangle(a, b, c, colour);
}

}  // namespace gfx
