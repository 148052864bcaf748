// What the engine asks of the application shell: the main window's menu and title, its
// placement for the settings file, system message boxes, the end of the program, sounds and music,
// the requests it posts to the main window, the playback viewer, the PBEM hand-over panel, the
// about box and the advanced game options. Every provider answers every call itself.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

struct ResourceMenu;

// Requests the engine leaves for the main window; they are acted on once the engine has returned
// to the message loop, never inside the engine's own call.
enum class MainWindowRequest : int32_t {
    UnitChanged,    // the current unit changed: redraw the unit display
    EndOfScenario,  // open the END OF SCENARIO screen
    RecentNews,     // the "Recent &News" command: open the news screen
    Close,          // close the main window (the program ends)
};

class CShellServices {
public:
    virtual ~CShellServices() = default;
    // Puts the menu on the main window in place of the old one, refreshes every check mark and
    // enabled state and redraws the menu bar. Without a main window it only remembers it. Either
    // way the shell keeps its own copy: the library the menu came from may be released at the
    // next language switch.
    virtual void SetMainMenu(const ResourceMenu* menu) = 0;
    // Refreshes the check marks and enabled states after the engine changed an option.
    virtual void UpdateMenuStates() = 0;
    // Enables or greys one command of the main window's menu.
    virtual void SetMenuItemEnabled(int32_t commandId, bool enabled) = 0;
    virtual void SetMainWindowTitle(const char* title) = 0;
    // The main window's placement as the 44 bytes the settings file keeps; false without a window.
    virtual bool GetMainWindowPlacement(uint8_t placement[44]) = 0;
    // A box of the system itself, usable before and after the toolkit's screens exist.
    virtual void SystemMessageBox(const char* caption, const char* text) = 0;
    // Ends the program at once with that exit code.
    [[noreturn]] virtual void ExitProgram(int code) = 0;
    virtual void PostToMainWindow(MainWindowRequest request) = 0;
    // Gives a menu command (WM_COMMAND with its id) to the main window, to run once the engine has
    // returned to the message loop, before what the loop takes next; no box opened meanwhile takes it.
    virtual void PostMenuCommand(int32_t commandId) = 0;
    // True once the program's end is decided (a close answered, the hand-over's exit, the window's
    // end): no box or panel waits any more, and the turn's flows stop at their next step.
    virtual bool IsClosing() = 0;

    // Plays an interface sound unless sound effects are off.
    virtual void PlayUiSound(const char* name) = 0;
    // Plays an effect, the phasing force's variant first; nothing when audio is off.
    virtual void PlaySoundEffect(const char* name) = 0;
    // Stops the music stream that plays, plays the file (a track the engine chose) as the new
    // one and starts the poll that asks for the next track when it has ended.
    virtual void PlayMusicTrack(const char* path) = 0;

    // Possession display: 0 invisible, 1 flags, 2 borders; updates the menu and redraws.
    virtual void SetPossessionView(int32_t mode) = 0;
    // Unit display: 0 invisible, 1 visible; the provider keeps it in UnitVisibilityView and, when it
    // changed, updates the menu and redraws the map view and the microview.
    virtual void SetUnitVisibility(int32_t mode) = 0;
    // The two help lines and the cursor recomputed for the mouse where it rests, after a click
    // or a command changed what lies under it.
    virtual void UpdateHoverHelp() = 0;
    // The same, both help lines drawn again whatever was last drawn there: for a screen closing
    // over a help line it wrote itself, which the screen put back under it may still show.
    virtual void RefreshHoverHelp() = 0;

    // The viewer of the opponent's recorded move (program mode 5) and the way back to the game.
    virtual void BeginPlaybackScreen() = 0;
    virtual void RunPlaybackLoop() = 0;
    virtual void EndPlaybackScreen() = 0;

    // The hand-over panel of a PBEM turn (stage 0..3), its wait for a click, and the game's menu
    // and screen put back afterwards.
    virtual void DrawPbemHandoverPanel(int32_t stage) = 0;
    virtual void RunPbemPanelLoop() = 0;
    virtual void RestoreGameMenu() = 0;

    // Opens a document (a scenario's briefing document) with its default program.
    virtual void OpenDocument(const char* path) = 0;
    // Runs the scenario picker; the chosen scenario's full path, empty when none was chosen.
    virtual std::string OpenScenarioSelection() = 0;

    // The background sound after a change of music mode: the old music stops, and the new mode's
    // starts (4 stays silent).
    virtual void MusicModeChanged(int32_t mode) = 0;
    // The about box, run until it is closed.
    virtual void ShowAboutBox() = 0;
    // The advanced game options, run until closed, with the lock word (0 locks the options of a
    // PBEM game in play).
    virtual void RunAdvancedOptions(int32_t allOptionsEditable) = 0;
};

CShellServices& ShellServices();
void InstallShellServices(CShellServices* provider);

inline void SetMainMenu(const ResourceMenu* menu) { ShellServices().SetMainMenu(menu); }
inline void UpdateMenuStates() { ShellServices().UpdateMenuStates(); }
inline void SetMenuItemEnabled(int32_t commandId, bool enabled) { ShellServices().SetMenuItemEnabled(commandId, enabled); }
inline void SetMainWindowTitle(const char* title) { ShellServices().SetMainWindowTitle(title); }
inline void SystemMessageBox(const char* caption, const char* text) { ShellServices().SystemMessageBox(caption, text); }
[[noreturn]] inline void ExitProgram(int code) {
    ShellServices().ExitProgram(code);
    std::abort();  // a provider never returns; this only tells the compiler so
}
inline void PostToMainWindow(MainWindowRequest request) { ShellServices().PostToMainWindow(request); }
inline void PostMenuCommand(int32_t commandId) { ShellServices().PostMenuCommand(commandId); }
inline bool IsClosing() { return ShellServices().IsClosing(); }
inline void PlayUiSound(const char* name) { ShellServices().PlayUiSound(name); }
inline void PlaySoundEffect(const char* name) { ShellServices().PlaySoundEffect(name); }
inline void PlayMusicTrack(const char* path) { ShellServices().PlayMusicTrack(path); }
inline void SetPossessionView(int32_t mode) { ShellServices().SetPossessionView(mode); }
inline void SetUnitVisibility(int32_t mode) { ShellServices().SetUnitVisibility(mode); }
inline void UpdateHoverHelp() { ShellServices().UpdateHoverHelp(); }
inline void RefreshHoverHelp() { ShellServices().RefreshHoverHelp(); }
inline void BeginPlaybackScreen() { ShellServices().BeginPlaybackScreen(); }
inline void RunPlaybackLoop() { ShellServices().RunPlaybackLoop(); }
inline void EndPlaybackScreen() { ShellServices().EndPlaybackScreen(); }
inline void DrawPbemHandoverPanel(int32_t stage) { ShellServices().DrawPbemHandoverPanel(stage); }
inline void RunPbemPanelLoop() { ShellServices().RunPbemPanelLoop(); }
inline void RestoreGameMenu() { ShellServices().RestoreGameMenu(); }
inline void OpenDocument(const char* path) { ShellServices().OpenDocument(path); }
inline std::string OpenScenarioSelection() { return ShellServices().OpenScenarioSelection(); }
