// The widget seam in the window.
#include "gfx/WindowWidgets.h"

#include "gfx/BitmapFiles.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/Sheets.h"
#include "gfx/Toolkit.h"

namespace gfx {

int CWindowWidgets::ModalMessageBox(const char* title, const char* text, const char* const labels[9]) {
    return notBuilt_.ModalMessageBox(title, text, labels);
}
int32_t CWindowWidgets::NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                                       int32_t maximum) {
    return notBuilt_.NumberEntryBox(initial, title, prompt, minimum, maximum);
}
void CWindowWidgets::TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    notBuilt_.TextEntryBox(title, prompt, buffer, maxBytes);
}
void CWindowWidgets::ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) {
    notBuilt_.ShowHelpLine(text, fontKind, noPresent, lineOffset);
}
void CWindowWidgets::ReloadFontsAndCursors() { notBuilt_.ReloadFontsAndCursors(); }
void CWindowWidgets::Pause(uint32_t milliseconds) { notBuilt_.Pause(milliseconds); }
void CWindowWidgets::BlankWindow() { notBuilt_.BlankWindow(); }
void CWindowWidgets::DrawWaitBanner(bool on) { notBuilt_.DrawWaitBanner(on); }
bool CWindowWidgets::FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                                size_t titleBytes) {
    return notBuilt_.FileDialog(request, path, pathBytes, fileTitle, titleBytes);
}

bool CWindowWidgets::IsSkipDelay() { return screen::IsSkipDelay(); }
void CWindowWidgets::SetBusyCursor(bool on) { screen::SetBusyCursor(on); }
void CWindowWidgets::WaitMouseButtonsUp() { screen::WaitMouseButtonsUp(); }
int32_t CWindowWidgets::ScreenPanelActive() { return screen::ScreenPanelActive; }
void CWindowWidgets::SetScreenPanelActive(int32_t active) { screen::ScreenPanelActive = active; }
void CWindowWidgets::PresentAll() { screen::PresentAll(); }

void CWindowWidgets::ReloadGraphics(GraphicsReload what, bool editorSheets) {
    CToolkit& toolkit = Toolkit();
    if (what == GraphicsReload::All) {
        toolkit.ReleaseAllGdiObjects();
        toolkit.LoadInterfaceBitmaps();
        toolkit.LoadCounterBaseSheet();
    }
    toolkit.LoadTileSets();
    toolkit.LoadUnitIconSheets(editorSheets);
}

void CWindowWidgets::ReleaseGraphics() {
    screen::ReleaseAllGdiObjects();
    screen::DeleteBackBufferBitmap();
    screen::CurrentPalette.reset();
}

}  // namespace gfx
