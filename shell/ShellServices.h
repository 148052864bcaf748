// The shell's answer to the engine in the windowed program, every call its own: the main window's
// menu and title, its placement, the system's message box, the program's end, the requests posted
// to the window, the sound effects and music through the program's sound player, the playback
// viewer, the PBEM hand-over panel, the about box, the advanced game options, the user's browser
// and the scenario picker.
#pragma once
#include <cstdint>
#include <string>

#include "services/Shell.h"

class CWindowShellServices : public CShellServices {
public:
    void SetMainMenu(const ResourceMenu* menu) override;
    void UpdateMenuStates() override;
    void SetMenuItemEnabled(int32_t commandId, bool enabled) override;
    void SetMainWindowTitle(const char* title) override;
    bool GetMainWindowPlacement(uint8_t placement[44]) override;
    void SystemMessageBox(const char* caption, const char* text) override;
    [[noreturn]] void ExitProgram(int code) override;
    void PostToMainWindow(MainWindowRequest request) override;
    void PostMenuCommand(int32_t commandId) override;
    bool IsClosing() override;

    void PlayUiSound(const char* name) override;
    void PlaySoundEffect(const char* name) override;
    void PlayMusicTrack(const char* path) override;
    // The old music streams go; mode 4 stays silent, any other starts its music.
    void MusicModeChanged(int32_t mode) override;

    void SetPossessionView(int32_t mode) override;
    void SetUnitVisibility(int32_t mode) override;
    void UpdateHoverHelp() override;
    void RefreshHoverHelp() override;

    void BeginPlaybackScreen() override;
    void RunPlaybackLoop() override;
    void EndPlaybackScreen() override;
    void DrawPbemHandoverPanel(int32_t stage) override;
    void RunPbemPanelLoop() override;
    void RestoreGameMenu() override;

    void OpenDocument(const char* path) override;
    std::string OpenScenarioSelection() override;
    void ShowAboutBox() override;
    void RunAdvancedOptions(int32_t allOptionsEditable) override;

    // The window's place kept while it still exists, so that the settings written at the end
    // (after the window is gone) hold it.
    void RememberPlacement();

private:
    uint8_t placement_[44] = {};
    bool havePlacement_ = false;
};

// The address SDL's opener takes for a document: a web address as it stands, a file as a
// file:// address of its full path with the characters an address may not hold escaped.
std::string DocumentUrl(const std::string& path);

// The end of the program from anywhere: "Closing Sound", the graphics released, the window and
// the platform closed, the settings written, the log closed, the library released.
void RunShutdownSteps();
