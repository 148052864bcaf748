// The widget seam in the window.
#include "gfx/WindowWidgets.h"

#include "core/DataFolders.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EntryBoxes.h"
#include "gfx/FramedPanel.h"
#include "gfx/HelpLine.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/SheetLayout.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/Toolkit.h"
#include "gfx/WindowToolkit.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Window.h"
#include "services/Opponent.h"

namespace gfx {

// This box and ModalChoiceBox hand back their result directly and do not record how they ended, so
// LastBoxAnswered goes on speaking of the last entry box.
int CWindowWidgets::ModalMessageBox(const char* title, const char* text, const char* const labels[9]) {
    return screen::ModalMessageBox(title, text, labels);
}

int CWindowWidgets::ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) {
    return screen::ModalChoiceBox(title, text, labels);
}
int32_t CWindowWidgets::NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                                       int32_t maximum) {
    const int32_t answer = screen::NumberEntryBox(initial, title, prompt, minimum, maximum);
    // Recorded straight after the box, because the answer asked for is that of the last modal loop
    // and a later loop would bring its own. The number alone does not say whether the box was
    // answered; callers ask LastBoxAnswered.
    KeepBoxEnding();
    return answer;
}
void CWindowWidgets::TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    screen::TextEntryBox(title, prompt, buffer, maxBytes, 1);
    KeepBoxEnding();
}
void CWindowWidgets::PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    // The same box as in TextEntryBox, with the last argument switched on.
    screen::TextEntryBox(title, prompt, buffer, maxBytes, 1, true);
    KeepBoxEnding();
}
// True until an entry box has ended otherwise; each further box overwrites it, so it must be asked
// before the next one opens.
bool CWindowWidgets::LastBoxAnswered() { return lastBoxAnswered_; }
void CWindowWidgets::ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) {
    screen::ShowHelpLine(text, CWindowToolkit::Record(fontKind), noPresent ? 1 : 0, lineOffset);
}

bool CWindowWidgets::IsHelpLineSeen() {
    return screen::BackBufferValid != 0 && screen::BackBufferBitmap.Valid() && platform::MainWindowExists() &&
           !platform::IsMinimised();
}

void CWindowWidgets::Pause(uint32_t milliseconds) {
    // Nothing is flushed here either, so while delays are skipped the frame waits for the next
    // flush elsewhere.
    if (screen::IsSkipDelay()) return;
    platform::FlushFrame();
    platform::SleepMs(milliseconds);
}

void CWindowWidgets::BlankWindow() {
    // Remembered because the flag is raised below only for the showing.
    const int32_t valid = screen::BackBufferValid;
    // The client the window has now, when its size change has not been taken yet.
    screen::LayOutForWindowSize();
    // Comes after the layout, whose client width and height it uses; the old size could leave part
    // of a grown window uncleared.
    screen::ClearRectToBackground(0, 0, screen::ClientWidth, screen::ClientHeight, true);
    screen::BackBufferValid = 1;
    screen::PresentAll();
    // Put back as it was: the buffer now holds only background, and a flag left at 1 would pass it
    // off as a whole screen.
    screen::BackBufferValid = valid;
}

void CWindowWidgets::DrawWaitBanner(bool on) { screen::DrawWaitBanner(on ? 1 : 0); }

void CWindowWidgets::ReloadFontsAndCursors() {
    // Each is copied out of the module: the library may be released at the next switch.
    screen::GoldFontBitmap = screen::LoadFontResource(sheet::GoldFontResource);
    screen::SilverFontBitmap = screen::LoadFontResource(sheet::SilverFontResource);
    screen::RedFontBitmap = screen::LoadFontResource(sheet::RedFontResource);
    screen::LoadResourceCursors();
}

void CWindowWidgets::ReloadFrameBitmap() { screen::ReloadFrameBitmap(); }

bool CWindowWidgets::IsSkipDelay() { return screen::IsSkipDelay(); }
bool CWindowWidgets::IsComputerMoving() { return ::IsComputerPlayerRunning(); }
void CWindowWidgets::SetBusyCursor(bool on) { screen::SetBusyCursor(on); }
void CWindowWidgets::WaitMouseButtonsUp() { screen::WaitMouseButtonsUp(); }
int32_t CWindowWidgets::ScreenPanelActive() { return screen::ScreenPanelActive; }
void CWindowWidgets::SetScreenPanelActive(int32_t active) { screen::ScreenPanelActive = active; }
void CWindowWidgets::PresentAll() { screen::PresentAll(); }

void CWindowWidgets::ReloadGraphics(GraphicsReload what, bool editorSheets) {
    // The pictures are looked for through the same folders again and again, each asked once; the
    // sheets let go and loaded again are read again only where their files changed.
    screen::CPictureLoadScope load;
    CToolkit& toolkit = Toolkit();
    switch (what) {
        case GraphicsReload::All:
            toolkit.ReleaseAllGdiObjects();
            toolkit.LoadInterfaceBitmaps();
            toolkit.LoadCounterBaseSheet();
            toolkit.LoadTileSets();
            toolkit.LoadUnitIconSheets(editorSheets);
            break;
        // Nothing is released first: the tiles and unit icons are loaded over those in place, and
        // the interface bitmaps and counter bases stay as they are.
        case GraphicsReload::MapSheets:
            toolkit.LoadTileSets();
            toolkit.LoadUnitIconSheets(editorSheets);
            break;
        // The editorSheets choice has no effect in this case.
        case GraphicsReload::CounterBases:
            // The bases and both forces' figure sheets, whose figures follow the units' equipment.
            toolkit.LoadCounterBaseSheet();
            break;
    }
}

// Goes to the drawing code directly and not through the installed toolkit, and loads nothing back.
// Once the back buffer is gone, IsHelpLineSeen answers no and the toolkit's stack, line, ellipse
// and triangle drawing does nothing until there is a valid one again.
void CWindowWidgets::ReleaseGraphics() {
    screen::ReleaseAllGdiObjects();
    screen::DeleteBackBufferBitmap();
    screen::CurrentPalette.reset();
}

}  // namespace gfx
