/*
 * Answers the playback, PBEM panel, game menu, about box and advanced options calls with the
 * shell's own screen functions, and hands the other calls it overrides to an inner provider.
 * InstallShellScreens builds the one wrapper around the provider that answers at that moment, then
 * installs the wrapper in its place. From then on a call reaches the wrapper first, which runs a
 * screen or passes the same arguments inward and returns the inner result.
 */
#include "shell/ShellScreens.h"

#include "services/Shell.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/PbemPanel.h"
#include "shell/PlaybackScreen.h"

namespace {

class CScreensShell : public CShellServices {
public:
    explicit CScreensShell(CShellServices& inner) : inner_(inner) {}

    void BeginPlaybackScreen() override { shellscreen::BeginPlaybackScreen(); }
    void RunPlaybackLoop() override { shellscreen::RunPlaybackLoop(); }
    void EndPlaybackScreen() override { shellscreen::EndPlaybackScreen(); }
    void DrawPbemHandoverPanel(int32_t stage) override { shellscreen::DrawPbemHandoverPanel(stage); }
    void RunPbemPanelLoop() override { shellscreen::RunPbemPanelLoop(); }
    void RestoreGameMenu() override { shellscreen::RestoreGameMenu(); }
    void ShowAboutBox() override { RunAboutBox(); }
    // The leading :: picks the free function; without it the name would find this member and the
    // call would recurse without end.
    void RunAdvancedOptions(int32_t allOptionsEditable) override { ::RunAdvancedOptions(allOptionsEditable); }

    void PlayUiSound(const char* name) override { inner_.PlayUiSound(name); }
    void PlaySoundEffect(const char* name) override { inner_.PlaySoundEffect(name); }
    void PlayMusicTrack(const char* path) override { inner_.PlayMusicTrack(path); }
    void MusicModeChanged(int32_t mode) override { inner_.MusicModeChanged(mode); }
    void SetMainMenu(const ResourceMenu* menu) override { inner_.SetMainMenu(menu); }
    void UpdateMenuStates() override { inner_.UpdateMenuStates(); }
    void SetMenuItemEnabled(int32_t commandId, bool enabled) override { inner_.SetMenuItemEnabled(commandId, enabled); }
    void SetMainWindowTitle(const char* title) override { inner_.SetMainWindowTitle(title); }
    bool GetMainWindowPlacement(uint8_t placement[44]) override { return inner_.GetMainWindowPlacement(placement); }
    void SystemMessageBox(const char* caption, const char* text) override { inner_.SystemMessageBox(caption, text); }
    [[noreturn]] void ExitProgram(int code) override { inner_.ExitProgram(code); }
    void PostToMainWindow(MainWindowRequest request) override { inner_.PostToMainWindow(request); }
    void PostMenuCommand(int32_t commandId) override { inner_.PostMenuCommand(commandId); }
    bool IsClosing() override { return inner_.IsClosing(); }
    void SetPossessionView(int32_t mode) override { inner_.SetPossessionView(mode); }
    void SetUnitVisibility(int32_t mode) override { inner_.SetUnitVisibility(mode); }
    void UpdateHoverHelp() override { inner_.UpdateHoverHelp(); }
    void OpenDocument(const char* path) override { inner_.OpenDocument(path); }
    std::string OpenScenarioSelection() override { return inner_.OpenScenarioSelection(); }

private:
    // Held by reference and not owned: the provider wrapped must live as long as the static
    // wrapper does.
    CShellServices& inner_;
};

}  // namespace

void InstallShellScreens() {
    // The argument is evaluated once, before the wrapper is installed, so inner_ is the earlier
    // provider. Asking for it after installing would make the wrapper its own inner provider, and
    // each forwarded call would loop.
    static CScreensShell shell(ShellServices());
    InstallShellServices(&shell);
}
