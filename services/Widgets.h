// What the engine asks of the graphics and widget toolkit: questions, notices, entry boxes, the
// help line, pauses, and the few drawing primitives with which the engine's own panels (the unit
// report panel, the move animation, the news and reinforcement lists) are drawn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "services/ScreenTypes.h"
// The two rows of the help line, as offsets from the top of the help box.
constexpr int HelpLineUpper = 7;
constexpr int HelpLineLower = 19;

// One open or save dialog of the file commands. A save dialog asks before overwriting; an open
// dialog takes existing files only. The default extension is appended to a name typed without
// one.
struct FileDialogRequest {
    bool save = false;
    const char* title = "";
    const char* filter = "";  // description, NUL, pattern, NUL, NUL
    const char* initialName = "";  // the file-name field as the dialog opens
    const char* defaultExtension = "";
    const char* initialFolder = "";
};

// The six map-option buttons of the control panel.
enum class MapOptionButton : int { UnitIcons, SupplyView, Possession, PlaceNames, UnitValueMode, Grid };

class CWidgetServices {
public:
    virtual ~CWidgetServices() = default;
    // The one question-and-answer box: up to nine button labels (empty or null = no button).
    // Returns the chosen button 1..N, N + k for button k with Shift held, 1 when closed.
    virtual int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) = 0;
    // Modal number entry; the answer is clamped to minimum..maximum.
    virtual int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                                   int32_t maximum) = 0;
    // Modal one-line entry (the passwords); writes at most maxBytes bytes and a terminator.
    virtual void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) = 0;
    // Writes a line on the help line (HelpLineUpper or HelpLineLower); the empty text clears it.
    virtual void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) = 0;
    // True while pauses and animation frames are skipped (minimised window, Shift, Caps Lock,
    // the nodelay switch).
    virtual bool IsSkipDelay() = 0;
    // Waits so that a watching player can follow; nothing while delays are skipped.
    virtual void Pause(uint32_t milliseconds) = 0;
    virtual void SetBusyCursor(bool on) = 0;
    virtual void WaitMouseButtonsUp() = 0;
    // Nonzero while a full-screen panel of the toolkit (the force editor's) owns the clicks; the
    // map's menus and panels read it.
    virtual int32_t ScreenPanelActive() = 0;
    virtual void SetScreenPanelActive(int32_t active) = 0;

    // Back buffer and window.
    virtual void PresentRect(ScreenRect rect) = 0;
    virtual void PresentAll() = 0;
    virtual void ClearRectToBackground(ScreenRect rect) = 0;  // and presents it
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

    // Panels, buttons and pictures.
    // Opens a titled panel centred in the window (at most 632 x 434); returns where it landed.
    virtual ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                                     bool saveScreen) = 0;
    virtual void DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) = 0;
    virtual void DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) = 0;
    virtual void DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) = 0;  // 136 x 17
    virtual void DrawMapOptionButton(MapOptionButton button, int32_t state) = 0;
    virtual void DrawPanelIndicator(int32_t index, int32_t flag) = 0;  // side-panel dials 0..5
    virtual void DrawWaitBanner(bool on) = 0;
    // False when the picture is missing; the caller then clears the area instead.
    virtual bool LoadScreenPicture(const char* name) = 0;
    virtual void DrawScreenPicture(int32_t x, int32_t y) = 0;
    // Sheets are named by number; the toolkit owns the bitmaps behind them.
    virtual void DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) = 0;
    virtual void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet,
                                  int32_t sourceX, int32_t sourceY, int32_t flags) = 0;
    virtual void DrawCounterBase(int32_t x, int32_t y) = 0;
    virtual void DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) = 0;

    // The drawing objects that a change of language or scenario reloads.
    virtual void ReleaseAllGdiObjects() = 0;
    virtual void LoadInterfaceBitmaps() = 0;
    virtual void LoadCounterBaseSheet() = 0;
    virtual void LoadTileSets() = 0;
    virtual void LoadUnitIconSheets(bool editor) = 0;

    // Runs a file dialog: true with the chosen full path and its name without folder, each with
    // its terminator; false when cancelled or when the path does not fit its buffer.
    virtual bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                            size_t titleBytes) = 0;
};

CWidgetServices& WidgetServices();
void InstallWidgetServices(CWidgetServices* provider);

int ModalMessageBox(const char* title, const char* text, std::initializer_list<const char*> labels);
inline int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                              int32_t maximum) {
    return WidgetServices().NumberEntryBox(initial, title, prompt, minimum, maximum);
}
inline void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    WidgetServices().TextEntryBox(title, prompt, buffer, maxBytes);
}
inline void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) {
    WidgetServices().ShowHelpLine(text, fontKind, noPresent, lineOffset);
}
inline bool IsSkipDelay() { return WidgetServices().IsSkipDelay(); }
inline void Pause(uint32_t milliseconds) { WidgetServices().Pause(milliseconds); }
inline void SetBusyCursor(bool on) { WidgetServices().SetBusyCursor(on); }
inline void WaitMouseButtonsUp() { WidgetServices().WaitMouseButtonsUp(); }
inline int32_t ScreenPanelActive() { return WidgetServices().ScreenPanelActive(); }
inline void SetScreenPanelActive(int32_t active) { WidgetServices().SetScreenPanelActive(active); }

inline void PresentRect(ScreenRect rect) { WidgetServices().PresentRect(rect); }
inline void PresentAll() { WidgetServices().PresentAll(); }
inline void ClearRectToBackground(ScreenRect rect) { WidgetServices().ClearRectToBackground(rect); }
inline void CopyBackBufferToBitmap(ScreenRect rect) { WidgetServices().CopyBackBufferToBitmap(rect); }
inline int32_t CopySavedScreen() { return WidgetServices().CopySavedScreen(); }
inline void SaveScreen(int32_t copy, int32_t x, int32_t y) { WidgetServices().SaveScreen(copy, x, y); }
inline void RestoreSavedScreen() { WidgetServices().RestoreSavedScreen(); }

inline void DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) {
    WidgetServices().DrawTextAt(text, x, y, fontKind, style);
}
inline void DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) {
    WidgetServices().DrawCentredText(text, centreX, y, fontKind);
}
inline void DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) {
    WidgetServices().DrawCentredTextInStyle(text, centreX, y, fontKind, style);
}
inline int32_t TextWidth(const char* text, int fontKind) { return WidgetServices().TextWidth(text, fontKind); }
inline int32_t Utf8TextExtent(const char* text) { return WidgetServices().Utf8TextExtent(text); }

inline ScreenRect LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor, bool saveScreen) {
    return WidgetServices().LabelWithHelp(title, width, height, moveCursor, saveScreen);
}
inline void DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) {
    WidgetServices().DrawButton(x, y, image, withFrame, present);
}
inline void DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) {
    WidgetServices().DrawButtonHoverImage(x, y, image);
}
inline void DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) {
    WidgetServices().DrawTextButton(x, y, text, state);
}
inline void DrawUnitIconsButton(int32_t state) {
    WidgetServices().DrawMapOptionButton(MapOptionButton::UnitIcons, state);
}
inline void DrawSupplyViewButton(int32_t state) {
    WidgetServices().DrawMapOptionButton(MapOptionButton::SupplyView, state);
}
inline void DrawPossessionButton(int32_t state) {
    WidgetServices().DrawMapOptionButton(MapOptionButton::Possession, state);
}
inline void DrawPlaceNamesButton(int32_t state) {
    WidgetServices().DrawMapOptionButton(MapOptionButton::PlaceNames, state);
}
inline void DrawUnitValueModeButton(int32_t state) {
    WidgetServices().DrawMapOptionButton(MapOptionButton::UnitValueMode, state);
}
inline void DrawGridButton(int32_t state) { WidgetServices().DrawMapOptionButton(MapOptionButton::Grid, state); }
inline void DrawPanelIndicator(int32_t index, int32_t flag) { WidgetServices().DrawPanelIndicator(index, flag); }
inline void DrawWaitBanner(bool on) { WidgetServices().DrawWaitBanner(on); }
inline bool LoadScreenPicture(const char* name) { return WidgetServices().LoadScreenPicture(name); }
inline void DrawScreenPicture(int32_t x, int32_t y) { WidgetServices().DrawScreenPicture(x, y); }
inline void DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) {
    WidgetServices().DrawTransparent(sheet, cellX, cellY, target);
}
inline void DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet, int32_t sourceX,
                             int32_t sourceY, int32_t flags) {
    WidgetServices().DrawMaskedSprite(width, height, x, y, sheet, sourceX, sourceY, flags);
}
inline void DrawCounterBase(int32_t x, int32_t y) { WidgetServices().DrawCounterBase(x, y); }
inline void DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) {
    WidgetServices().DrawUnitForceMarker(unit, x, y);
}
inline bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                       size_t titleBytes) {
    return WidgetServices().FileDialog(request, path, pathBytes, fileTitle, titleBytes);
}
