// What the engine asks of the toolkit's side of the screen: questions, entry boxes, the help line,
// pauses, the busy cursor, the file dialog and the notices that the window should show what has
// been redrawn or reload its pictures. The drawing itself (text, panels, buttons, sprites, sheets,
// saved screens) is the toolkit's, in gfx/, which only the screen rooms use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "services/ScreenTypes.h"

// The two rows of the help line, as offsets from the top of the help box.
constexpr int HelpLineUpper = 7;
constexpr int HelpLineLower = 19;
// The help line keeps at most this many bytes of a text, in whole characters (its working copy);
// what is shown of that is fitted to the row's width.
constexpr size_t HelpLineTextBytes = 1020;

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

// What a change of language or scenario has the screens load again.
enum class GraphicsReload : int32_t {
    All,        // every drawing object released, then the interface bitmaps, counter bases, tile
                // sets and unit icon sheets loaded
    MapSheets,  // the tile sets and unit icon sheets of the scenario just loaded
    CounterBases,  // the counter-base sheet of the 3-D views (the force editor leaves)
};

class CWidgetServices {
public:
    virtual ~CWidgetServices() = default;
    // The one question-and-answer box: up to nine button labels (empty or null = no button).
    // Returns the chosen button 1..N, N + k for button k with Shift held, 1 when closed.
    virtual int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) = 0;
    // The same box for a question whose first answer must be chosen, never assumed: 0 when the box
    // ended without a choice (the window closing or a command). A size change ends no box: it is
    // laid out anew and goes on waiting.
    virtual int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) = 0;
    // Modal number entry; the answer is clamped to minimum..maximum.
    virtual int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                                   int32_t maximum) = 0;
    // Modal one-line entry; writes at most maxBytes bytes and a terminator.
    virtual void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) = 0;
    // The same entry for a password: what is typed is not shown.
    virtual void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) = 0;
    // Whether the last entry box or file dialog was ended by the player (Enter, Escape, OK or
    // Cancel): false when a menu command, the window's end or the program's end ended it, which is
    // no answer: a flow that asks until answered ends there instead.
    virtual bool LastBoxAnswered() = 0;
    // Writes a line on the help line (HelpLineUpper or HelpLineLower), fitted to the row: the face
    // stepped down, then cut with "..."; the empty text clears it.
    virtual void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) = 0;
    // Whether a line written on the help line now could be seen at all: a progress line written
    // thousands of times is made only when it could.
    virtual bool IsHelpLineSeen() = 0;
    // True while pauses and animation frames are skipped (minimised window, Shift, Caps Lock,
    // the nodelay switch).
    virtual bool IsSkipDelay() = 0;
    // True while the computer player makes its moves: the help line is then its own, and the boxes
    // and panels leave it alone.
    virtual bool IsComputerMoving() = 0;
    // Waits so that a watching player can follow; nothing while delays are skipped.
    virtual void Pause(uint32_t milliseconds) = 0;
    virtual void SetBusyCursor(bool on) = 0;
    virtual void WaitMouseButtonsUp() = 0;
    // Nonzero while a full-screen panel of the toolkit (the force editor's) owns the clicks; the
    // map's menus and panels read it.
    virtual int32_t ScreenPanelActive() = 0;
    virtual void SetScreenPanelActive(int32_t active) = 0;

    // The window shows what the screens have redrawn into the back buffer.
    virtual void PresentAll() = 0;
    // The whole window cleared to its background, so that nothing of the game shows behind the
    // next box (a password asked of the player who sits down).
    virtual void BlankWindow() = 0;
    // The banner that asks the player to wait while the computer works.
    virtual void DrawWaitBanner(bool on) = 0;
    // The drawing objects the screens must load again; editorSheets picks the editors' unit icons.
    virtual void ReloadGraphics(GraphicsReload what, bool editorSheets) = 0;
    // Every drawing object let go: the program is about to stop.
    virtual void ReleaseGraphics() = 0;
    // The three bitmap fonts and the cursors taken again from the language library in use (after
    // a language switch), each copied so that nothing points into a library once it is released.
    // Nothing without a window.
    virtual void ReloadFontsAndCursors() = 0;
    // The frame sheet of the text contrast in force loaded again.
    virtual void ReloadFrameBitmap() = 0;

    // Runs a file dialog: true with the chosen full path and its name without folder, each with
    // its terminator; false when cancelled or when the path does not fit its buffer.
    virtual bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                            size_t titleBytes) = 0;
};

CWidgetServices& WidgetServices();
void InstallWidgetServices(CWidgetServices* provider);

int ModalMessageBox(const char* title, const char* text, std::initializer_list<const char*> labels);
// The choice box (CWidgetServices::ModalChoiceBox): 0 when it ended without a choice.
int ModalChoiceBox(const char* title, const char* text, std::initializer_list<const char*> labels);
inline int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                              int32_t maximum) {
    return WidgetServices().NumberEntryBox(initial, title, prompt, minimum, maximum);
}
inline void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    WidgetServices().TextEntryBox(title, prompt, buffer, maxBytes);
}
inline void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    WidgetServices().PasswordEntryBox(title, prompt, buffer, maxBytes);
}
inline bool LastBoxAnswered() { return WidgetServices().LastBoxAnswered(); }
inline void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) {
    WidgetServices().ShowHelpLine(text, fontKind, noPresent, lineOffset);
}
inline bool IsHelpLineSeen() { return WidgetServices().IsHelpLineSeen(); }
inline bool IsSkipDelay() { return WidgetServices().IsSkipDelay(); }
inline bool IsComputerMoving() { return WidgetServices().IsComputerMoving(); }
inline void Pause(uint32_t milliseconds) { WidgetServices().Pause(milliseconds); }
inline void SetBusyCursor(bool on) { WidgetServices().SetBusyCursor(on); }
inline void WaitMouseButtonsUp() { WidgetServices().WaitMouseButtonsUp(); }
inline int32_t ScreenPanelActive() { return WidgetServices().ScreenPanelActive(); }
inline void SetScreenPanelActive(int32_t active) { WidgetServices().SetScreenPanelActive(active); }

inline void PresentAll() { WidgetServices().PresentAll(); }
inline void BlankWindow() { WidgetServices().BlankWindow(); }
inline void DrawWaitBanner(bool on) { WidgetServices().DrawWaitBanner(on); }
inline void ReloadGraphics(GraphicsReload what, bool editorSheets) { WidgetServices().ReloadGraphics(what, editorSheets); }
inline void ReleaseGraphics() { WidgetServices().ReleaseGraphics(); }
inline void ReloadFontsAndCursors() { WidgetServices().ReloadFontsAndCursors(); }
inline bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                       size_t titleBytes) {
    return WidgetServices().FileDialog(request, path, pathBytes, fileTitle, titleBytes);
}
