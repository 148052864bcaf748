// What the engine asks of the toolkit's side of the screen, answered in the window: the message
// and choice boxes and the entry boxes on nested loops, the help line and whether it can be seen,
// pauses, the busy cursor, the wait for the mouse buttons, the skip test, the panel flag, the blank
// window, the wait banner, and letting go of or reloading the drawing objects and the frame sheet.
// The file dialog is the shell's screen: the shell's provider derives from this one and answers it.
#pragma once
#include "gfx/ModalLoop.h"
#include "services/Widgets.h"

namespace gfx {

class CWindowWidgets : public CWidgetServices {
public:
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override;
    int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) override;
    int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                           int32_t maximum) override;
    // Any character, at most maxBytes bytes of UTF-8.
    void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override;
    void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override;
    bool LastBoxAnswered() override;
    void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) override;
    // A line reaches the eye only through a presented back buffer in a window that is not
    // minimised.
    bool IsHelpLineSeen() override;
    bool IsSkipDelay() override;
    // The opponent's answer, through its seam: the toolkit knows nothing of the opponent.
    bool IsComputerMoving() override;
    // What has been drawn is shown, then the wait; nothing while delays are skipped.
    void Pause(uint32_t milliseconds) override;
    void SetBusyCursor(bool on) override;
    void WaitMouseButtonsUp() override;
    int32_t ScreenPanelActive() override;
    void SetScreenPanelActive(int32_t active) override;
    void PresentAll() override;
    // The client area cleared to the background and shown, whether or not the back buffer held a
    // whole screen.
    void BlankWindow() override;
    // The banner framed (on) or its text alone over what is there.
    void DrawWaitBanner(bool on) override;
    // Everything released (All) and loaded again through the installed toolkit.
    void ReloadGraphics(GraphicsReload what, bool editorSheets) override;
    // Every bitmap, the back buffer and the palette let go.
    void ReleaseGraphics() override;
    // The three bitmap fonts and the thirteen cursors of the resource module now loaded, copied
    // out of it; the cursor shown follows.
    void ReloadFontsAndCursors() override;
    // The frame sheet of the text contrast in force: the black one with textures off.
    void ReloadFrameBitmap() override;

protected:
    // Kept by each entry box as it ends, and by the file dialog of the provider that runs one.
    void KeepBoxEnding() { lastBoxAnswered_ = LastModalLoopAnswered(); }

private:
    bool lastBoxAnswered_ = true;
};

}  // namespace gfx
