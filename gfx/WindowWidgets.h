// What the engine asks of the toolkit's side of the screen, answered in the window: the message
// box and the entry boxes on nested loops, the help line, pauses, the busy cursor, the wait for
// the mouse buttons, the skip test, the panel flag, the blank window, the wait banner, and
// letting go of or reloading the drawing objects. The file dialog is the shell's and keeps the
// answer of the provider given.
#pragma once
#include "services/Widgets.h"

namespace gfx {

class CWindowWidgets : public CWidgetServices {
public:
    // notBuilt answers what this provider does not answer itself (the headless one).
    explicit CWindowWidgets(CWidgetServices& notBuilt) : notBuilt_(notBuilt) {}

    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override;
    int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) override;
    int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                           int32_t maximum) override;
    // Any character, at most maxBytes bytes of UTF-8.
    void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override;
    void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override;
    void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) override;
    bool IsSkipDelay() override;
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
    bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                    size_t titleBytes) override;

private:
    CWidgetServices& notBuilt_;
};

}  // namespace gfx
