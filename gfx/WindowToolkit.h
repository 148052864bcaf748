// The toolkit of the windowed program: the drawing interface of the screen rooms answered on the
// back buffer, with the panels, buttons, pictures, counter pieces and sheet loaders of gfx/.
#pragma once
#include <cstdint>
#include <map>

#include "gfx/Bitmap.h"
#include "gfx/SpriteStacks.h"
#include "gfx/Toolkit.h"

namespace gfx {

namespace screen {
struct FontRecord;
}

class CWindowToolkit : public CToolkit {
public:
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
    // In the medium font, the one panel titles are measured in.
    int32_t Utf8TextExtent(const char* text) override;
    void DrawTextInBox(const char* text, ScreenRect box, int fontKind, int style, TextAlign align) override;

    // The panel screen of the reports: no help box or button strip, at most 632 x 434.
    ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                             bool saveScreen) override;
    ScreenRect LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) override;
    void DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) override;
    void DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) override;
    void DrawButtonPressedImage(int32_t x, int32_t y) override;
    // State s draws face s of the text button sheet (0 normal, 1 pressed, 2 marked ...); a state
    // outside the sheet's faces draws the normal face.
    void DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) override;
    int32_t TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) override;
    void DrawLabelOfSet(const char* text, ScreenRect box, int fontKind, int style,
                        const std::vector<std::string>& labels) override;
    void DrawTextButtonOfSet(int32_t x, int32_t y, int32_t faceWidth, const char* text, int32_t state,
                             const std::vector<std::string>& labels) override;
    // The option's button showing value state.
    void DrawMapOptionButton(MapOptionButton button, int32_t state) override;
    void DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) override;
    bool LoadScreenPicture(const char* name) override;
    void DrawScreenPicture(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) override;
    void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet, int32_t sourceX,
                          int32_t sourceY, int32_t flags) override;
    // Composed once per distinct stack and kept (gfx/SpriteStacks.h).
    int32_t DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteLayer* layers,
                                  int32_t count, int32_t hint) override;
    int32_t DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y, const SpriteCell* cells,
                                int32_t count, int32_t hint) override;
    uint32_t ComposedStackAge() const override;
    bool DrawComposedStackAgain(int32_t width, int32_t height, int32_t x, int32_t y, int32_t stack,
                                uint32_t age) override;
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

    // The font record a font kind names: small, medium, and the document font for the large one.
    static screen::FontRecord& Record(int fontKind);
    // The copies CopySavedScreen handed out and SaveScreen has not taken back.
    size_t OutstandingScreenCopies() const { return copies_.size(); }
    // The back-buffer rectangle CopyBackBufferToBitmap took last.
    const screen::Bitmap& AnimationBackground() const { return animationBackground_; }

private:
    screen::Bitmap viewportSave_;
    screen::Bitmap offscreen_;  // the back buffer while a picture is the target
    bool offscreenActive_ = false;
    ScreenRect viewportRect_;
    std::map<int32_t, screen::Bitmap> copies_;
    int32_t nextCopy_ = 1;
    screen::Bitmap animationBackground_;
    screen::CComposedSprites stacks_;
};

}  // namespace gfx
