// The intro movie and the sound effects against their goals: one picture of a clip decoded, scaled
// and shown within 8 ms; an effect played again within 0.2 ms and for the first time within 20 ms.
// The clips and sounds are the ones the build made in its data folder; SDL runs on its dummy
// drivers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "platform/sdl/Window.h"
#include "shell/Movies.h"
#include "shell/SdlSoundMixer.h"
#include "shell/SoundPlayer.h"
#include "state/ScenarioContext.h"

namespace {

void StartDummySdl() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!platform::InitPlatform()) std::abort();
    DataFolder = VD_DATA_FOLDER;
    SetGraphicsFolders("");
    SetSoundFolders();
    InstallScenarioContext();
}

// The opening clip (640 x 360) in the smallest client, as the intro shows it.
void BM_MoviePictureDecodedScaledAndShown(benchmark::State& state) {
    StartDummySdl();
    if (!platform::CreateMainWindow("bench", 632, 434, false)) std::abort();
    const std::string path = DataFolder + "/QENZ3 Intro.wmv";
    if (!OpenMovie(path)) {
        state.SkipWithError("the intro clip is missing: build the data folder first");
        platform::ShutdownPlatform();
        return;
    }
    for (auto _ : state) {
        if (!ShowNextMoviePicture()) {
            state.PauseTiming();
            OpenMovie(path);
            state.ResumeTiming();
            ShowNextMoviePicture();
        }
        platform::FlushFrame();
    }
    CloseMovie();
    platform::ShutdownPlatform();
}
BENCHMARK(BM_MoviePictureDecodedScaledAndShown)->Unit(benchmark::kMillisecond);

void BM_EffectPlayedAgain(benchmark::State& state) {
    StartDummySdl();
    MusicMode = 0;
    SoundEffectsState = 3;
    CSdlSoundMixer mixer;
    CSoundPlayer player(mixer);
    player.OpenAudioDevice(true, 500);
    player.PlaySoundEffect("click");
    if (player.Slots[0].sound == 0) state.SkipWithError("no click.ogg, or no audio device");
    for (auto _ : state) player.PlaySoundEffect("click");
    player.CloseSound();
    platform::ShutdownPlatform();
}
BENCHMARK(BM_EffectPlayedAgain)->Unit(benchmark::kMicrosecond);

// The longest effect, by a player that has never played anything: its file chosen, read whole and
// decoded, and started.
void BM_EffectPlayedForTheFirstTime(benchmark::State& state) {
    StartDummySdl();
    MusicMode = 0;
    SoundEffectsState = 3;
    CSdlSoundMixer mixer;
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<CSoundPlayer>(mixer);
        player->OpenAudioDevice(true, 500);
        state.ResumeTiming();
        player->PlaySoundEffect("explosion4");
        state.PauseTiming();
        if (player->Slots[0].sound == 0) state.SkipWithError("no explosion4.ogg, or no audio device");
        for (EffectSlot& s : player->Slots)
            if (s.sound) mixer.ReleaseEffect(s.sound);
        state.ResumeTiming();
    }
    mixer.CloseDevice();
    platform::ShutdownPlatform();
}
BENCHMARK(BM_EffectPlayedForTheFirstTime)->Unit(benchmark::kMillisecond);

// For comparison: the file choice made afresh, every folder and year looked at.
void BM_EffectFileChosenAfresh(benchmark::State& state) {
    StartDummySdl();
    for (auto _ : state) benchmark::DoNotOptimize(CSoundPlayer::ChooseEffectFile("click"));
    platform::ShutdownPlatform();
}
BENCHMARK(BM_EffectFileChosenAfresh)->Unit(benchmark::kMicrosecond);

}  // namespace
