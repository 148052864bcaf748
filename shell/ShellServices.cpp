/*
 * Turns the engine's shell requests into work on the main window, the SDL platform layer, the
 * program's sound player and the nested screens. The methods mostly forward; the state they share
 * is the window placement, which RememberPlacement copies into placement_ while the window exists
 * and GetMainWindowPlacement can still give out once it is gone. ExitProgram depends on that
 * order: it keeps the placement, then RunShutdownSteps closes sound, menu, graphics and platform,
 * with ShutDown last.
 */
#include "shell/ShellServices.h"

#include <cstdio>
#include <cstdlib>

#include "core/ProgramLog.h"
#include "core/TextHelpers.h"
#include "engine/session/Sounds.h"
#include "gfx/Input.h"
#include "mapview/MapHints.h"
#include "platform/posix/Folders.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/MessageBox.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/MainWindow.h"
#include "shell/Modes.h"
#include "shell/PbemPanel.h"
#include "shell/PickerScreen.h"
#include "shell/PlaybackScreen.h"
#include "shell/ShellState.h"
#include "shell/Sound.h"
#include "shell/SoundPlayer.h"
#include "shell/StartUp.h"
#include "shell/ViewSetters.h"
#include "shell/WindowHover.h"
#include "shell/WindowPlacement.h"
#include "shell/WindowRules.h"
#include "shell/WindowShell.h"

void CWindowShellServices::SetMainMenu(const ResourceMenu* menu) {
    // The new menu must be on before the item states are applied, and the bar is drawn last so
    // that it shows them.
    ShellWindow().SetMenu(menu);
    ::UpdateMenuStates(false, 0);
    ShellWindow().DrawMenuBar();
}

void CWindowShellServices::UpdateMenuStates() { ::UpdateMenuStates(true, 0); }

void CWindowShellServices::SetMenuItemEnabled(int32_t commandId, bool enabled) {
    // Only id and grey are filled in; check keeps its default -1, so the item's mark is left as it
    // is.
    MenuItemState s;
    s.id = commandId;
    s.grey = enabled ? 0 : 1;
    ShellWindow().ApplyMenuStates({s});
    ShellWindow().DrawMenuBar();
}

void CWindowShellServices::SetMainWindowTitle(const char* title) { platform::SetWindowTitle(title ? title : ""); }

void CWindowShellServices::RememberPlacement() {
    platform::WindowPlace place;
    // With no place to be had, the copy kept earlier stays valid and is not overwritten.
    if (!platform::GetWindowPlace(place)) return;
    // The normal rectangle goes in as left, top, right and bottom edges, not as a width and
    // height; the maximised state travels beside it.
    EncodeWindowPlacement(place.maximised, place.normal.x, place.normal.y, place.normal.Right(),
                          place.normal.Bottom(), placement_);
    havePlacement_ = true;
}

bool CWindowShellServices::GetMainWindowPlacement(uint8_t placement[44]) {
    // While the window exists the copy is renewed at each call; afterwards the last one kept is
    // given out. If none was ever kept, the result is false and the caller's 44 bytes stay
    // untouched.
    if (platform::MainWindowExists()) RememberPlacement();
    if (!havePlacement_) return false;
    for (int i = 0; i < 44; ++i) placement[i] = placement_[i];
    return true;
}

void CWindowShellServices::SystemMessageBox(const char* caption, const char* text) {
    platform::MessageBox(text ? text : "", caption ? caption : "", platform::MB_OK | platform::MB_SYSTEMMODAL);
}

void RunShutdownSteps() {
    ShowUnshownSystemBoxesInWindow(false);
    LogLine("Closing Sound");
    // CloseSound stops the music poll's timer and closes the mixer's device, so it has to run
    // before the platform is shut down.
    CloseSound();
    // The menu goes while the platform that made it is still there.
    WindowShell().SetMenu(nullptr);
    CloseGraphics();
    platform::ShutdownPlatform();
    ShutDown();
}

void CWindowShellServices::ExitProgram(int code) {
    // Must precede the shutdown steps: they take the window away, and after that only an older
    // copy could be given out.
    RememberPlacement();
    RunShutdownSteps();
    // exit destroys the static objects but not the locals of the functions still on the stack, so
    // callers must not count on their destructors running.
    std::exit(code);
}

void CWindowShellServices::PostToMainWindow(MainWindowRequest request) { PostMainWindowRequest(request); }

void CWindowShellServices::PostMenuCommand(int32_t commandId) {
    // Kept for the main loop, not queued: a box the caller opens before the main loop takes it
    // (a damaged file told, a report of values replaced) waits for the player instead of being
    // ended by it.
    gfx::screen::KeepCommandForTheWindow(commandId);
}

bool CWindowShellServices::IsClosing() { return gfx::screen::IsProgramClosing(); }

void CWindowShellServices::PlayUiSound(const char* name) { ProgramSound().PlayUiSound(name); }
void CWindowShellServices::PlaySoundEffect(const char* name) { ProgramSound().PlaySoundEffect(name); }
// A null path becomes an empty one, since a std::string must not be built from null; the player
// does nothing for an empty path.
void CWindowShellServices::PlayMusicTrack(const char* path) { ProgramSound().PlayMusicTrack(path ? path : ""); }

void CWindowShellServices::MusicModeChanged(int32_t mode) {
    // The release goes by the global MusicMode, not by the mode passed in: with the global at 5 it
    // leaves the streams alone.
    ProgramSound().ReleaseMusicStreams();
    if (mode != 4) StartMusic("");
}

void CWindowShellServices::SetPossessionView(int32_t mode) { shell::SetPossessionView(mode); }
void CWindowShellServices::SetUnitVisibility(int32_t mode) { shell::SetUnitVisibility(mode); }

void CWindowShellServices::UpdateHoverHelp() {
    // Asked after something changed under the mouse: the map view's hint is worked out afresh.
    mapview::ForgetHoverHex();
    UpdateWindowHoverHelp(nullptr, false);
}

void CWindowShellServices::RefreshHoverHelp() {
    mapview::ForgetHoverHex();
    UpdateWindowHoverHelp(nullptr, true);
}

std::string DocumentUrl(const std::string& path) {
    // Anything holding "://" at any position counts as an address already and is returned
    // unescaped.
    if (path.find("://") != std::string::npos) return path;
    std::string full = path;
    // A relative path is taken from the current folder at the time of the call; an empty one
    // yields that folder with a slash after it.
    if (full.empty() || full[0] != '/') full = platform::CurrentFolder() + "/" + full;
    std::string url = "file://";
    static const char* hex = "0123456789ABCDEF";
    // Bytes are read as unsigned because a negative char would index outside the hex digits below.
    // A two-byte UTF-8 letter such as C3 A9 becomes %C3%A9.
    for (unsigned char c : full) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // High half first, then low: a space is 0x20, so the digits are 2 and 0.
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

void CWindowShellServices::OpenDocument(const char* path) {
    if (!path || !*path) return;
    // A failure to open goes to the log only; the caller gets no result to check.
    if (!platform::OpenUrl(DocumentUrl(path).c_str())) {
        char line[600];
        FormatClipped(line, sizeof line, "Could not open the document %s", path);
        LogLine(line);
    }
}

std::string CWindowShellServices::OpenScenarioSelection() {
    return RunScenarioPicker();
}

void CWindowShellServices::BeginPlaybackScreen() { shellscreen::BeginPlaybackScreen(); }
void CWindowShellServices::RunPlaybackLoop() { shellscreen::RunPlaybackLoop(); }
void CWindowShellServices::EndPlaybackScreen() { shellscreen::EndPlaybackScreen(); }
void CWindowShellServices::DrawPbemHandoverPanel(int32_t stage) { shellscreen::DrawPbemHandoverPanel(stage); }
void CWindowShellServices::RunPbemPanelLoop() { shellscreen::RunPbemPanelLoop(); }
void CWindowShellServices::RestoreGameMenu() { shellscreen::RestoreGameMenu(); }

void CWindowShellServices::ShowAboutBox() { RunAboutBox(); }
void CWindowShellServices::RunAdvancedOptions(int32_t allOptionsEditable) {
    ::RunAdvancedOptions(allOptionsEditable);
}
