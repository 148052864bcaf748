// The toolkit without a window: every drawing call is recorded with its arguments, so that a test
// of a screen can check what was drawn where; panels are placed as the toolkit places them in a
// 632 x 434 window, text is measured at 8 pixels a character, and no picture is found. Every text
// drawn is kept with its ink (in the faces of CModelFaces, which are never smaller than the
// window's), the box it belongs to and the panel it was drawn in, and the texts still on screen
// whose inks overlap are noted: what the text sweeps check.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gfx/Toolkit.h"

namespace gfx {

// One call: its name, its text (title, label, picture name) and its numbers in the order of the
// call's parameters, rectangles spread as x, y, width, height and flags as 0 or 1.
struct ToolkitCall {
    std::string name;
    std::string text;
    std::vector<int32_t> args;
};

// The faces the recording toolkit measures text in: the default fonts' ems (small 9, medium 11,
// large 13 pixels) stepped down to 6; 8 pixels a character at a kind's own em and in proportion
// below it; the ink rows of accented capitals, descenders and the shadow, and of a plain capital.
// The window toolkit's test checks that no real face inks more rows, nor reads larger.
class CModelFaces : public CFaceMeasure {
public:
    explicit CModelFaces(int fontKind);
    int32_t FaceCount() const override;
    int32_t FaceEm(int32_t face) const override;
    int32_t InkWidth(const std::string& text, int32_t face) const override;
    int32_t InkRows(int32_t face) const override;
    int32_t LetterRows(int32_t face) const override;
    // The ink's top from the y a text is drawn at (DrawTextAt's).
    static constexpr int32_t InkTop = -TextInkAbove;

private:
    int32_t em_;
};

// A text as drawn: the whole text given and the line of it drawn, its ink (the part inside the
// clip, when one is set), the box it belongs to
// (the box given, else the inside of the innermost framed box, button or panel holding its first
// ink), and the inside of the panel it was drawn in (the whole window without one).
struct DrawnInk {
    std::string text;
    std::string line;
    ScreenRect ink;
    ScreenRect box;
    ScreenRect panel;
    bool boxGiven = false;  // the box was the drawing's own, not the holder found around the ink
    int32_t letterRows = 0;  // how tall its face's capitals stand (CFaceMeasure::LetterRows)
    // The same in the smallest face the fitting may draw in its box (SmallestFaceFor).
    int32_t smallestLetterRows = 0;
    size_t call = 0;  // how many calls were recorded before it: those after it draw over it
};

class CRecordingToolkit : public CToolkit {
public:
    std::vector<ToolkitCall> calls;
    std::vector<DrawnInk> inks;
    // Pairs of indexes into inks: two texts on screen together whose inks overlap.
    std::vector<std::pair<size_t, size_t>> touching;

    // The recorded calls of that name, in order.
    std::vector<ToolkitCall> Named(const std::string& name) const;
    int Count(const std::string& name) const;
    // The texts, frames and panels drawn so far forgotten: the next screen is seen alone.
    void ForgetInks();

    void PresentRect(ScreenRect rect) override;
    void PresentAll() override;
    void ClearRectToBackground(ScreenRect rect) override;
    void FillSolidRect(ScreenRect rect, uint32_t colour) override;
    void CopyBackBufferToBitmap(ScreenRect rect) override;
    int32_t CopySavedScreen() override;
    void SaveScreen(int32_t copy, int32_t x, int32_t y) override;
    void RestoreSavedScreen() override;

    void DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) override;
    void DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) override;
    void DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) override;
    int32_t TextWidth(const char* text, int fontKind) override;
    int32_t Utf8TextExtent(const char* text) override;
    void DrawTextInBox(const char* text, ScreenRect box, int fontKind, int style, TextAlign align) override;
    void DrawLabelOfSet(const char* text, ScreenRect box, int fontKind, int style,
                        const std::vector<std::string>& labels) override;

    ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                             bool saveScreen) override;
    ScreenRect LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) override;
    void DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) override;
    void DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) override;
    void DrawButtonPressedImage(int32_t x, int32_t y) override;
    void DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) override;
    int32_t TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) override;
    void DrawTextButtonOfSet(int32_t x, int32_t y, int32_t faceWidth, const char* text, int32_t state,
                             const std::vector<std::string>& labels) override;
    void DrawMapOptionButton(MapOptionButton button, int32_t state) override;
    void DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) override;
    bool LoadScreenPicture(const char* name) override;
    void DrawScreenPicture(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) override;
    void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet, int32_t sourceX,
                          int32_t sourceY, int32_t flags) override;
    void DrawCounterBase(int32_t unit, int32_t x, int32_t y) override;
    void DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) override;
    void DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small) override;
    void ClipToRect(ScreenRect rect) override;
    void ClearClip() override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) override;
    void DrawEllipse(ScreenRect bounds, int32_t width, uint32_t colour) override;
    void FillTriangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, uint32_t colour) override;
    void ScrollBackBufferArea(ScreenRect area, int32_t dx, int32_t dy) override;
    void SaveViewportPixels(ScreenRect rect) override;
    void DrawFramedBox(ScreenRect box, int32_t cell) override;
    bool BeginOffscreenTarget(int32_t width, int32_t height) override;
    void ReadOffscreenRow(int32_t row, uint8_t* bgr) override;
    void EndOffscreenTarget() override;
    void RestoreViewportPixels() override;

    void ReleaseAllGdiObjects() override;
    void LoadInterfaceBitmaps() override;
    void LoadCounterBaseSheet() override;
    void LoadTileSets() override;
    void LoadUnitIconSheets(bool editor) override;

private:
    void Record(const char* name, const char* text, std::vector<int32_t> args);
    // A titled panel opened there: what it covers leaves the screen and its inside holds texts.
    ScreenRect OpenPanel(ScreenRect panel, bool saveScreen);
    // The ink of a text drawn, kept and checked against those on screen.
    void Ink(const std::string& text, const std::string& line, ScreenRect ink, const ScreenRect* box,
             std::pair<int32_t, int32_t> letterRows);
    // Whatever was under the area is painted over: its texts leave the screen.
    void Cover(ScreenRect area);
    // A frame or button whose inside may hold texts.
    void Holder(ScreenRect inside);
    std::vector<size_t> onScreen_;
    // Each kept ink's whole extent before the clip: a text drawn again there, under another clip
    // (a label redrawn cell by cell), is the same text, its ink the union of the parts shown.
    std::vector<ScreenRect> unclipped_;
    bool clipped_ = false;
    ScreenRect clip_{};
    std::vector<ScreenRect> holders_;  // since the panel opened, in order
    std::vector<ScreenRect> panels_;   // open panels' insides, the innermost last
    int32_t savedScreens_ = 0;
    int32_t offscreenWidth_ = 0;
};

}  // namespace gfx
