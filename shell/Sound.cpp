#include "shell/Sound.h"

#include "engine/session/Sounds.h"
#include "gfx/WorkArea.h"
#include "services/Shell.h"
#include "shell/SdlSoundMixer.h"
#include "shell/SoundPlayer.h"

namespace {

CSdlSoundMixer& Mixer() {
    static CSdlSoundMixer mixer;
    return mixer;
}

// The shell's seam with sound: the sound calls play, every other call goes to the provider that
// was installed before.
class CSoundingShell : public CShellServices {
public:
    explicit CSoundingShell(CShellServices& inner) : inner_(inner) {}

    void PlayUiSound(const char* name) override { ProgramSound().PlayUiSound(name); }
    void PlaySoundEffect(const char* name) override { ProgramSound().PlaySoundEffect(name); }
    void PlayMusicTrack(const char* path) override { ProgramSound().PlayMusicTrack(path ? path : ""); }
    // A new music mode: the old streams go; mode 4 stays silent, any other starts its music.
    void MusicModeChanged(int32_t mode) override {
        ProgramSound().ReleaseMusicStreams();
        if (mode != 4) StartMusic("");
    }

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
    void BeginPlaybackScreen() override { inner_.BeginPlaybackScreen(); }
    void RunPlaybackLoop() override { inner_.RunPlaybackLoop(); }
    void EndPlaybackScreen() override { inner_.EndPlaybackScreen(); }
    void DrawPbemHandoverPanel(int32_t stage) override { inner_.DrawPbemHandoverPanel(stage); }
    void RunPbemPanelLoop() override { inner_.RunPbemPanelLoop(); }
    void RestoreGameMenu() override { inner_.RestoreGameMenu(); }
    void OpenDocument(const char* path) override { inner_.OpenDocument(path); }
    std::string OpenScenarioSelection() override { return inner_.OpenScenarioSelection(); }
    void ShowAboutBox() override { inner_.ShowAboutBox(); }
    void RunAdvancedOptions(int32_t allOptionsEditable) override { inner_.RunAdvancedOptions(allOptionsEditable); }

private:
    CShellServices& inner_;
};

}  // namespace

CSoundPlayer& ProgramSound() {
    static CSoundPlayer player(Mixer());
    return player;
}

void OpenAudioDevice() {
    ProgramSound().OpenAudioDevice(gfx::screen::LargeSetup != 0, gfx::screen::SoundVoiceCount);
}

void MusicTimerProc(uintptr_t id) { ProgramSound().MusicTimerProc(id); }

void CloseSound() { ProgramSound().CloseSound(); }

void InstallSoundServices() {
    // Wraps whatever answers the seam at the first call; later calls change nothing.
    static CSoundingShell shell(ShellServices());
    InstallShellServices(&shell);
}
