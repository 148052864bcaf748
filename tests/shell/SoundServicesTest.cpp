// The shell's seam with the program's sound in front: the sound calls play through the player (so
// the headless provider hears nothing of them) and every other call still reaches the provider
// that was there before.
#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "services/Shell.h"
#include "services/headless/Headless.h"
#include "shell/Sound.h"
#include "shell/SoundPlayer.h"

namespace {

TEST(SoundServicesTest, TheSoundCallsPlayAndTheRestPassOn) {
    InstallHeadlessServices();
    InstallSoundServices();
    const int32_t keptEffects = SoundEffectsState;
    SoundEffectsState = 5;  // no device in this test: the player's counter shows the call arrived
    ProgramSound().LastSoundSlot = 0;
    PlayUiSound("click");
    PlaySoundEffect("fire1");
    EXPECT_TRUE(Headless().sounds.empty());
    SoundEffectsState = 3;
    ProgramSound().SoundVoiceCount = 500;
    PlayUiSound("no such sound");
    EXPECT_EQ(ProgramSound().LastSoundSlot, 1) << "the player's voice counter moved";
    EXPECT_TRUE(Headless().sounds.empty());
    SetMainWindowTitle("Castrelle - test");
    EXPECT_EQ(Headless().windowTitle, "Castrelle - test");
    PostMenuCommand(40005);
    EXPECT_EQ(Headless().postedCommands, (std::vector<int32_t>{40005}));
    ShellServices().ShowAboutBox();
    ShellServices().RunAdvancedOptions(1);
    ASSERT_GE(Headless().screensOpened.size(), 2u);
    EXPECT_EQ(Headless().screensOpened.end()[-2], "ShowAboutBox");
    EXPECT_EQ(Headless().screensOpened.back(), "RunAdvancedOptions:1");
    SoundEffectsState = keptEffects;
    InstallHeadlessServices();
}

}  // namespace
