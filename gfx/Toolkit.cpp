// The installed toolkit.
#include "gfx/Toolkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/Utf8.h"

namespace gfx {

namespace {
CToolkit* g_toolkit = nullptr;
bool g_drawingDropped = false;

// The dropping toolkit forwards through this and not through Toolkit(), which would hand it back
// to itself while the flag is set and recurse without end.
CToolkit& Installed() {
    if (!g_toolkit) {
        std::fprintf(stderr, "vardane3: no drawing toolkit installed\n");
        std::abort();
    }
    return *g_toolkit;
}

// The installed toolkit for a panel the window was laid out anew under: its measures, pictures,
// saved copies and clip are the installed one's, its drawing and presenting go nowhere. A new panel
// opened stands in the window as it is now, and draws again.
class CDroppingToolkit : public CToolkit {
public:
    void PresentRect(ScreenRect) override {}
    void PresentAll() override {}
    void ClearRectToBackground(ScreenRect) override {}
    void FillSolidRect(ScreenRect, uint32_t) override {}
    void CopyBackBufferToBitmap(ScreenRect rect) override { Installed().CopyBackBufferToBitmap(rect); }
    // Forwarded although drawing is dropped: the caller gets a real handle, which SaveScreen must
    // then pass to the same toolkit to be installed and freed.
    int32_t CopySavedScreen() override { return Installed().CopySavedScreen(); }
    void SaveScreen(int32_t copy, int32_t x, int32_t y) override { Installed().SaveScreen(copy, x, y); }
    void RestoreSavedScreen() override {}
    void DrawTextAt(const char*, int32_t, int32_t, int, int) override {}
    void DrawCentredText(const char*, int32_t, int32_t, int) override {}
    void DrawCentredTextInStyle(const char*, int32_t, int32_t, int, int) override {}
    // Measures stay real, so a handler's layout comes out the same whether or not its drawing
    // shows.
    int32_t TextWidth(const char* text, int fontKind) override { return Installed().TextWidth(text, fontKind); }
    int32_t Utf8TextExtent(const char* text) override { return Installed().Utf8TextExtent(text); }
    void DrawTextInBox(const char*, ScreenRect, int, int, TextAlign) override {}
    ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                             bool saveScreen) override {
        // Cleared before the call is passed on, so that drawing which goes through Toolkit() while
        // the panel opens is no longer dropped.
        g_drawingDropped = false;
        return Installed().LabelWithHelp(title, width, height, moveCursor, saveScreen);
    }
    ScreenRect LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) override {
        g_drawingDropped = false;
        return Installed().LabelWithHelpAt(title, where, saveScreen);
    }
    void DrawButton(int32_t, int32_t, int32_t, bool, bool) override {}
    void DrawButtonHoverImage(int32_t, int32_t, int32_t) override {}
    void DrawButtonPressedImage(int32_t, int32_t) override {}
    void DrawTextButton(int32_t, int32_t, const char*, int32_t) override {}
    int32_t TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) override {
        return Installed().TextButtonSetWidth(labels, room);
    }
    void DrawTextButtonOfSet(int32_t, int32_t, int32_t, const char*, int32_t, const std::vector<std::string>&) override {}
    void DrawLabelOfSet(const char*, ScreenRect, int, int, const std::vector<std::string>&) override {}
    void DrawMapOptionButton(MapOptionButton, int32_t) override {}
    void DrawPanelIndicator(int32_t, int32_t, bool) override {}
    bool LoadScreenPicture(const char* name) override { return Installed().LoadScreenPicture(name); }
    void DrawScreenPicture(int32_t, int32_t, int32_t, int32_t) override {}
    void DrawTransparent(int32_t, int32_t, int32_t, ScreenRect) override {}
    void DrawMaskedSprite(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    int32_t DrawMaskedSpriteStack(int32_t, int32_t, int32_t, int32_t, const SpriteLayer*, int32_t, int32_t) override {
        // With -1 the caller has no stack number to give back as a hint later.
        return -1;
    }
    int32_t DrawMaskedCellStack(int32_t, int32_t, int32_t, int32_t, const SpriteCell*, int32_t, int32_t) override {
        return -1;
    }
    uint32_t ComposedStackAge() const override { return Installed().ComposedStackAge(); }
    // True tells the caller the stack is dealt with; false would send it on to draw the cells one
    // by one for nothing.
    bool DrawComposedStackAgain(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override { return true; }
    void DrawCounterBase(int32_t, int32_t, int32_t) override {}
    void DrawUnitForceMarker(int32_t, int32_t, int32_t) override {}
    void DrawForceFlag(int32_t, int32_t, int32_t, bool) override {}
    // Clips are passed on so that one set before the flag changed can still be lifted after it,
    // and the reverse.
    void ClipToRect(ScreenRect rect) override { Installed().ClipToRect(rect); }
    void ClearClip() override { Installed().ClearClip(); }
    void DrawLine(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
    void DrawEllipse(ScreenRect, int32_t, uint32_t) override {}
    void FillTriangle(ScreenPoint, ScreenPoint, ScreenPoint, uint32_t) override {}
    void ScrollBackBufferArea(ScreenRect, int32_t, int32_t) override {}
    void SaveViewportPixels(ScreenRect rect) override { Installed().SaveViewportPixels(rect); }
    void DrawFramedBox(ScreenRect, int32_t) override {}
    bool BeginOffscreenTarget(int32_t width, int32_t height) override {
        return Installed().BeginOffscreenTarget(width, height);
    }
    void ReadOffscreenRow(int32_t row, uint8_t* bgr) override { Installed().ReadOffscreenRow(row, bgr); }
    void EndOffscreenTarget() override { Installed().EndOffscreenTarget(); }
    void RestoreViewportPixels() override {}
    void ReleaseAllGdiObjects() override { Installed().ReleaseAllGdiObjects(); }
    void LoadInterfaceBitmaps() override { Installed().LoadInterfaceBitmaps(); }
    void LoadCounterBaseSheet() override { Installed().LoadCounterBaseSheet(); }
    void LoadTileSets() override { Installed().LoadTileSets(); }
    void LoadUnitIconSheets(bool editor) override { Installed().LoadUnitIconSheets(editor); }
};

}  // namespace

// The installed toolkit is looked up even when drawing is dropped, so a missing one stops the
// program either way. The choice is made on each call: a reference kept across a change of the
// flag still leads to the toolkit chosen earlier.
CToolkit& Toolkit() {
    static CDroppingToolkit dropping;
    CToolkit& installed = Installed();
    return g_drawingDropped ? dropping : installed;
}

// Only the pointer is kept and nothing is deleted here, so the toolkit must outlive its use;
// installing null makes the next Toolkit() call abort.
void InstallToolkit(CToolkit* toolkit) { g_toolkit = toolkit; }

void SetPanelDrawingDropped(bool dropped) { g_drawingDropped = dropped; }

int32_t FramedPanelWidth(const char* title, int32_t width, int32_t maxWidth) {
    const int32_t forTitle = static_cast<int32_t>(Utf8Length(title ? title : "")) * 8 + 16;
    // The outer limit is needed because the title's width is not yet bounded. With a maxWidth of
    // 632, a length of 80 asks for 80 * 8 + 16 = 656 and gets 632; a length of 6 asks for 64, so a
    // requested 300 stands.
    return std::min(std::max(forTitle, std::min(width, maxWidth)), maxWidth);
}

int32_t SharedFaceInBox(const std::vector<std::string>& labels, ScreenRect box, const CFaceMeasure& faces) {
    int32_t shared = 0;
    for (const std::string& label : labels) {
        if (label.empty()) continue;
        // Face numbers rise as the letters shrink, so the maximum is the smallest face a label
        // needed: faces 0, 2 and 1 share 2. Empty labels have no say, and a set with no text stays
        // at 0.
        shared = std::max(shared, FitTextToBox(label, box, TextAlign::Centre, faces).face);
    }
    return shared;
}

int32_t SharedLabelFace(const std::vector<std::string>& labels, int32_t faceWidth, const CFaceMeasure& faces) {
    // Only the face is taken from the layout, so the box stands at 0, 0. A face width of 136
    // leaves the labels 132 by 15.
    return SharedFaceInBox(labels, TextButtonLabelBox(0, 0, faceWidth), faces);
}

FittedText FitLabelOfSet(const std::string& text, ScreenRect box, int32_t face, const CFaceMeasure& faces) {
    // The wrapper offers a single face, so the fitting cannot step down and break the set's common
    // size. The face number in the result counts within that wrapper; the caller draws with the
    // face it passed in.
    FittedText fitted = FitTextToBox(text, box, TextAlign::Centre, COneFace(faces, face));
    const int32_t count = static_cast<int32_t>(fitted.lines.size());
    // One blank row parts the lines and none follows the last: two lines of 6 rows use 2 * 7 - 1 =
    // 13, which in a box of 15 moves them down by 1.
    const int32_t used = count * (fitted.inkRows + 1) - 1;
    // No lines would make used -1, and a text as high as the box or higher must not move up, so
    // both cases shift by 0.
    const int32_t down = count > 0 && used < box.height ? (box.height - used) / 2 : 0;
    for (FittedLine& line : fitted.lines) line.y += down;
    return fitted;
}

int32_t TextButtonSetWidthOf(const std::vector<std::string>& labels, int32_t room, const CFaceMeasure& faces) {
    constexpr int32_t narrow = 136, wide = 264;
    // A shared face of 0 means no label had to step down at 136. The room is tested first, so a
    // room of 200 answers 136 without measuring a label.
    if (room < wide || SharedLabelFace(labels, narrow, faces) == 0) return narrow;
    return wide;
}

int32_t CToolkit::DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteLayer* layers,
                                        int32_t count, int32_t) {
    // Later layers cover earlier ones, so the order of the array is the order of depth. A count of
    // 0 draws nothing.
    for (int32_t i = 0; i < count; ++i)
        DrawMaskedSprite(width, height, x, y, layers[i].sheet, layers[i].sourceX, layers[i].sourceY, 0);
    return -1;
}

int32_t CToolkit::DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteCell* cells,
                                      int32_t count, int32_t) {
    // Grid places become pixels by the cell's size: column 3, row 2 of 32 by 32 cells is read from
    // (96, 64).
    for (int32_t i = 0; i < count; ++i)
        DrawMaskedSprite(width, height, x, y, cells[i].sheet, cells[i].column * width, cells[i].row * height, 0);
    return -1;
}

// A constant age is enough here, since the stack calls above answer -1 and no number is ever given
// out to go stale.
uint32_t CToolkit::ComposedStackAge() const { return 0; }

// False makes the caller draw the cells itself. A toolkit that keeps composed stacks has to
// override this together with the age and the stack calls, as the numbers pass between them.
bool CToolkit::DrawComposedStackAgain(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) { return false; }

}  // namespace gfx
