// The sound player's choices on a fake mixer: which file an effect plays (force variant, plain
// name, year folder, effects folder, the old-sound switch), the voice counter under each effects
// state, the effect slots found again by path and freed when all are used, the two music streams
// and the poll that asks for the next track only once the music has ended.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "shell/SoundPlayer.h"
#include "state/Calendar.h"
#include "state/ScenarioContext.h"
#include "state/ScenarioValues.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Records every call; sounds play until a test says they have finished.
class FakeMixer : public CSoundMixer {
public:
    // The attempt is counted before its outcome is known, so a failed open still shows in
    // deviceOpens. With deviceWorks false the device stays closed, and the later opens of effects
    // and streams return 0.
    bool OpenDevice(int32_t channels) override {
        ++deviceOpens;
        openedChannels = channels;
        open = deviceWorks;
        return open;
    }
    bool DeviceOpen() override { return open; }
    void CloseDevice() override {
        open = false;
        ++deviceCloses;
    }
    // The path is noted even when the device is closed, so a test can tell an open that failed
    // from one that was not tried. Handles come from a counter raised before use, so the first is
    // 1 and 0 stays free to mean no sound.
    MixerSound OpenEffect(const std::string& path) override {
        effectOpens.push_back(path);
        if (!open) return 0;
        live.insert(++next);
        return next;
    }
    // The log takes the handle whether or not it was live, and the channel's playing mark is left
    // alone.
    void ReleaseEffect(MixerSound sound) override {
        released.push_back(sound);
        live.erase(sound);
    }
    // The channel counts as playing until StopChannel is called or a test erases it from
    // playingChannels; that erasure is how a test lets a sound finish.
    void PlayEffect(MixerSound sound, int32_t channel) override {
        plays.push_back({sound, channel});
        playingChannels.insert(channel);
    }
    bool ChannelPlaying(int32_t channel) override { return playingChannels.count(channel) != 0; }
    void StopChannel(int32_t channel) override {
        stops.push_back(channel);
        playingChannels.erase(channel);
    }
    // Streams draw handles from the same counter as effects, so no stream shares a number with an
    // effect. They are not entered in live, which therefore counts open effects alone.
    MixerSound OpenStream(const std::string& path) override {
        streamOpens.push_back(path);
        if (!open) return 0;
        return ++next;
    }
    void ReleaseStream(MixerSound stream) override { releasedStreams.push_back(stream); }
    void PlayStream(MixerSound stream) override {
        streamPlays.push_back(stream);
        playingStream = stream;
    }
    // The test against 0 is needed because playingStream is 0 in silence; without it, asking about
    // an unopened stream would answer yes.
    bool StreamPlaying(MixerSound stream) override { return stream != 0 && stream == playingStream; }
    // Stopping a stream other than the playing one is logged but leaves the music running.
    void StopStream(MixerSound stream) override {
        streamStops.push_back(stream);
        if (playingStream == stream) playingStream = 0;
    }
    // No tick follows from this: the timer is just noted, and the tests call MusicTimerProc
    // themselves to stand for one.
    void SetTimer(uintptr_t id, uint32_t milliseconds) override { timers.push_back({id, milliseconds}); }
    void KillTimer(uintptr_t id) override { killedTimers.push_back(id); }
    void PostMessage(uint32_t message) override { posted.push_back(message); }

    bool deviceWorks = true;
    bool open = false;
    int deviceOpens = 0, deviceCloses = 0, openedChannels = 0;
    MixerSound next = 0;
    std::set<MixerSound> live;
    std::vector<std::string> effectOpens, streamOpens;
    std::vector<MixerSound> released, releasedStreams, streamPlays, streamStops;
    std::vector<std::pair<MixerSound, int32_t>> plays;
    std::vector<int32_t> stops;
    std::set<int32_t> playingChannels;
    MixerSound playingStream = 0;
    std::vector<std::pair<uintptr_t, uint32_t>> timers;
    std::vector<uintptr_t> killedTimers;
    std::vector<uint32_t> posted;
};

// The player reads its settings from globals, so the fixture puts them at known values before and
// after each test and points the data folder at a scratch folder. The player under test speaks to
// the fake mixer, whose logs the tests then compare.
class SoundPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // The year folders count down from the calendar's start year.
        InstallScenarioContext();
        // The data folder is set before the graphics and sound folders are set up, so that both
        // are set up with the scratch folder in place.
        DataFolder = scratch.Path();
        SetGraphicsFolders("");
        SetSoundFolders();
        LastFileFolder[0] = 0;
        ResetCalendar();
        MusicMode = 0;
        SoundEffectsState = 3;
        NoSoundSwitch = 0;
        OldSoundSwitch = 0;
        CurrentForce = 0;
        // This comes last because the no-sound switch and the two sound states must already hold
        // their values: with the switch on, the device would not open and both states would go to
        // 5.
        player.OpenAudioDevice(true, 500);
    }
    void TearDown() override {
        DataFolder = ".";
        SetGraphicsFolders("");
        SetSoundFolders();
        OldSoundSwitch = 0;
        CurrentForce = 0;
        ResetCalendar();
        MusicMode = 0;
        SoundEffectsState = 3;
    }
    // Writes a small file into the effects folder and returns its path, which the tests compare
    // with the paths the mixer and the slots received.
    std::string Sound(const std::string& name) { return scratch.Write("sound/" + name + ".ogg", "x"); }

    ScratchFolder scratch;
    FakeMixer mixer;
    // Declared after the mixer it refers to: members are built in order and destroyed in reverse,
    // so the mixer outlives the player.
    CSoundPlayer player{mixer};
};

TEST_F(SoundPlayerTest, TheDeviceOpensOnlyInTheLargeSetUpWithoutNoSound) {
    // The one open counted here was made by SetUp.
    EXPECT_EQ(mixer.deviceOpens, 1);
    EXPECT_EQ(mixer.openedChannels, SoundSlotCount + 1);  // the effects' channels and the movies'
    EXPECT_EQ(player.SoundVoiceCount, 500);
    player.OpenAudioDevice(true, 500);
    EXPECT_EQ(mixer.deviceOpens, 1) << "opened once, kept";
    EXPECT_EQ(MusicMode, 0);
    EXPECT_EQ(SoundEffectsState, 3);

    struct Case {
        bool large;
        int32_t noSound;
    };
    // Either reason alone keeps the device shut, the small set-up or the switch, and so do both
    // together.
    for (const Case& c : {Case{false, 0}, Case{true, 1}, Case{false, 1}}) {
        FakeMixer other;
        CSoundPlayer quiet(other);
        // Both states are put back to playing values for each case, so the 5 found afterwards
        // comes from this call and not from the case before.
        MusicMode = 0;
        SoundEffectsState = 3;
        NoSoundSwitch = c.noSound;
        quiet.OpenAudioDevice(c.large, c.large ? 500 : 1);
        EXPECT_EQ(other.deviceOpens, 0);
        EXPECT_EQ(MusicMode, 5);
        EXPECT_EQ(SoundEffectsState, 5);
    }
    NoSoundSwitch = 0;
}

TEST_F(SoundPlayerTest, TheVoiceCounterStaysWithEffectsOffAndMovesSilentlyWhenMuted) {
    Sound("click");
    // With 500 voices, state 5 leaves the counter at 7, state 4 moves it from 7 to 8, and from 499
    // the next step would be 500, which wraps to 0.
    player.LastSoundSlot = 7;
    SoundEffectsState = 5;
    player.PlayUiSound("click");
    EXPECT_EQ(player.LastSoundSlot, 7);
    SoundEffectsState = 4;
    player.PlayUiSound("click");
    EXPECT_EQ(player.LastSoundSlot, 8);
    player.LastSoundSlot = 499;
    player.PlayUiSound("click");
    EXPECT_EQ(player.LastSoundSlot, 0) << "wraps at the voice count";
    // The file for the effect does exist, so the empty logs show that the states held it back, not
    // a failed lookup.
    EXPECT_TRUE(mixer.effectOpens.empty());
    EXPECT_TRUE(mixer.plays.empty());
    // Playing, the counter ends on the slot the effect used.
    SoundEffectsState = 3;
    // Starting from 41 tells the two rules apart: counting on would give 42, but the effect takes
    // the first free slot, 0, and the counter follows it.
    player.LastSoundSlot = 41;
    player.PlayUiSound("click");
    EXPECT_EQ(player.LastSoundSlot, 0);
    ASSERT_EQ(mixer.plays.size(), 1u);
    // The small set-up has one voice: the counter stays at 0.
    FakeMixer small;
    CSoundPlayer one(small);
    // Set by hand, since this player's device is not opened. With one voice any step wraps at
    // once, from 0 back to 0.
    one.SoundVoiceCount = 1;
    SoundEffectsState = 4;
    one.PlayUiSound("click");
    one.PlayUiSound("click");
    EXPECT_EQ(one.LastSoundSlot, 0);
}

TEST_F(SoundPlayerTest, AnEffectRequestedAgainRestartsItsSlot) {
    const std::string click = Sound("click");
    const std::string fire = Sound("fire1");
    player.PlaySoundEffect("click");
    player.PlaySoundEffect("fire1");
    player.PlaySoundEffect("click");
    // Three requests lead to two opens, because the third finds the slot that already holds its
    // path.
    ASSERT_EQ(mixer.effectOpens, (std::vector<std::string>{click, fire})) << "the file is opened once";
    EXPECT_EQ(player.Slots[0].path, click);
    EXPECT_EQ(player.Slots[1].path, fire);
    ASSERT_EQ(mixer.plays.size(), 3u);
    // The channel number is the slot's index, so click plays on 0, fire1 on 1, and click on 0
    // again.
    EXPECT_EQ(mixer.plays[0], std::make_pair(player.Slots[0].sound, 0));
    EXPECT_EQ(mixer.plays[1], std::make_pair(player.Slots[1].sound, 1));
    EXPECT_EQ(mixer.plays[2], std::make_pair(player.Slots[0].sound, 0));
    // The first two requests used fresh channels and had nothing to stop; the single stop belongs
    // to the repeated click.
    EXPECT_EQ(mixer.stops, (std::vector<int32_t>{0})) << "stopped before it starts again";
    // The counter went back to the slot of the repeated effect rather than staying at 1, the last
    // slot filled.
    EXPECT_EQ(player.LastSoundSlot, 0);
    // A name without a file plays nothing and takes no slot.
    player.PlaySoundEffect("no such sound");
    EXPECT_EQ(mixer.plays.size(), 3u);
    EXPECT_TRUE(player.Slots[2].path.empty());
    // Effects off or muted: nothing at all.
    for (int32_t state : {4, 5}) {
        SoundEffectsState = state;
        player.PlaySoundEffect("click");
        EXPECT_EQ(mixer.plays.size(), 3u);
    }
}

TEST_F(SoundPlayerTest, TheFilesAreTriedInTheirOrder) {
    // Each row adds a file; the effect then plays the best one there is.
    const std::string effects = Sound("advance");                                  // effects folder
    scratch.MakeFolder("sound/1941");
    const std::string year = scratch.Write("sound/1941/advance.ogg", "x");        // its year folder
    const std::string plain = scratch.Write("graphics/advance.ogg", "x");         // the data-file lookup
    const std::string forceTwo = scratch.Write("graphics/2advance.ogg", "x");
    const std::string forceOne = scratch.Write("altgraphics/1advance.ogg", "x");
    Calendar.startYear = 1940;  // the year folders tried from 1941 down

    // All five files exist now. Force 0 looks for the prefix 1 and force 1 for the prefix 2;
    // removing the winner step by step then uncovers the next choice.
    CurrentForce = 0;
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), forceOne);
    CurrentForce = 1;
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), forceTwo);
    std::remove(forceTwo.c_str());
    // The variant for the other force, 1advance, is still on disk but is not taken for force 1.
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), plain);
    std::remove(plain.c_str());
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), year);
    Calendar.startYear = 1900;  // no year folder from 1901 down: the effects folder itself
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), effects);
    std::remove(effects.c_str());
    // The 1941 file still exists, yet the countdown starts at 1901 and does not reach it, so the
    // answer is an empty path.
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), "");

    // The old-sound switch goes straight to the year folder of the effects folder.
    Calendar.startYear = 1940;
    // The effects folder's file was removed above and is written again as the last fallback.
    Sound("advance");
    CurrentForce = 0;
    // Force 0 still has its 1advance file, which would win without the switch; getting the year
    // file shows that the variants are passed over.
    OldSoundSwitch = 1;
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), year);
    std::remove(year.c_str());
    EXPECT_EQ(CSoundPlayer::ChooseEffectFile("advance"), effects) << "then the effects folder";
}

TEST_F(SoundPlayerTest, TheForceVariantPlaysForItsForce) {
    const std::string plain = Sound("click");
    const std::string variant = scratch.Write("graphics/2click.ogg", "x");
    CurrentForce = 1;
    player.PlaySoundEffect("click");
    CurrentForce = 0;
    player.PlaySoundEffect("click");
    // Slots are matched by the file chosen, not by the name asked for, so one name takes two slots
    // here. Force 0 has no variant of its own and falls back to the effects folder.
    EXPECT_EQ(mixer.effectOpens, (std::vector<std::string>{variant, plain}));
    EXPECT_EQ(player.Slots[0].path, variant);
    EXPECT_EQ(player.Slots[1].path, plain);
}

TEST_F(SoundPlayerTest, WhenEverySlotIsUsedFinishedSoundsAreLetGo) {
    // Two files more than there are slots, so s500 is the first effect that finds none free.
    for (int i = 0; i < SoundSlotCount + 2; ++i) Sound("s" + std::to_string(i));
    for (int i = 0; i < SoundSlotCount; ++i) player.PlaySoundEffect(("s" + std::to_string(i)).c_str());
    ASSERT_EQ(mixer.live.size(), static_cast<size_t>(SoundSlotCount));
    // An arbitrary mark: if it is still there after the refused effect, the counter was not
    // touched.
    player.LastSoundSlot = 123;

    // All 500 still play: the next effect plays nothing.
    player.PlaySoundEffect("s500");
    // The refused effect is not even opened, so no handle is left without a slot.
    EXPECT_EQ(mixer.effectOpens.size(), static_cast<size_t>(SoundSlotCount));
    EXPECT_EQ(mixer.plays.size(), static_cast<size_t>(SoundSlotCount));
    EXPECT_EQ(player.LastSoundSlot, 123);
    EXPECT_TRUE(mixer.released.empty());

    // Slots 7 and 300 have finished: both are let go, the first of them is taken.
    mixer.playingChannels.erase(7);
    mixer.playingChannels.erase(300);
    // The handles are copied first because the next call overwrites slot 7 and sets the handle in
    // slot 300 to 0.
    const MixerSound seventh = player.Slots[7].sound, three = player.Slots[300].sound;
    player.PlaySoundEffect("s500");
    // The releases come in slot order, and slot 300 is let go too although one free slot would
    // have been enough.
    EXPECT_EQ(mixer.released, (std::vector<MixerSound>{seventh, three}));
    EXPECT_EQ(player.Slots[7].path, scratch.File("sound/s500.ogg"));
    EXPECT_NE(player.Slots[7].sound, 0);
    EXPECT_EQ(player.Slots[300].sound, 0);
    EXPECT_EQ(player.LastSoundSlot, 7);
    // The let-go slot keeps its path: its effect opens again there.
    player.PlaySoundEffect("s300");
    // A matching path alone is not enough to replay: the handle is 0, so the file is opened anew
    // in the same slot.
    EXPECT_EQ(mixer.effectOpens.back(), scratch.File("sound/s300.ogg"));
    EXPECT_EQ(player.LastSoundSlot, 300);
}

TEST_F(SoundPlayerTest, ARepeatedTrackTakesTheOtherStream) {
    const std::string a = Sound("music1"), b = Sound("music2");
    player.PlayMusicTrack(a);
    EXPECT_EQ(player.MusicStreamIndex, 0);
    const MixerSound first = player.Streams[0].sound;
    // The file is opened again instead of restarting stream 0, and the old stream is stopped, not
    // released, so its handle stays valid until that stream is reused.
    player.PlayMusicTrack(a);
    EXPECT_EQ(player.MusicStreamIndex, 1) << "stream 0 was opened from the same file";
    EXPECT_EQ(mixer.streamStops, (std::vector<MixerSound>{first}));
    const MixerSound second = player.Streams[1].sound;
    player.PlayMusicTrack(a);
    EXPECT_EQ(player.MusicStreamIndex, 1) << "stream 0 still holds that file";
    // Stream 0 holds a different file from the one asked for, so it is free to be taken and its
    // old handle is released now.
    player.PlayMusicTrack(b);
    EXPECT_EQ(player.MusicStreamIndex, 0);
    EXPECT_EQ(player.Streams[0].path, b);
    EXPECT_EQ(player.Streams[1].path, a);
    // Each replaced sound was let go; the one playing is the last opened.
    EXPECT_EQ(mixer.releasedStreams, (std::vector<MixerSound>{second, first}));
    EXPECT_EQ(mixer.playingStream, player.Streams[0].sound);
    // Four requests made four opens: unlike an effect, a repeated track is not replayed from its
    // open handle.
    EXPECT_EQ(mixer.streamOpens, (std::vector<std::string>{a, a, a, b}));
    // No music for modes 4 and 5.
    for (int32_t mode : {4, 5}) {
        MusicMode = mode;
        player.PlayMusicTrack(a);
        EXPECT_EQ(mixer.streamOpens.size(), 4u);
    }
}

TEST_F(SoundPlayerTest, TheNextTrackIsAskedForOnlyOnceTheMusicHasEnded) {
    const std::string a = Sound("music3");
    player.PlayMusicTrack(a);
    ASSERT_EQ(mixer.timers.size(), 1u);
    // Starting a track also starts the poll that watches for its end.
    EXPECT_EQ(mixer.timers[0], std::make_pair(MusicTimerId, MusicPollMilliseconds));
    for (int poll = 0; poll < 3; ++poll) player.MusicTimerProc(MusicTimerId);
    EXPECT_TRUE(mixer.posted.empty()) << "still playing";
    // One timer from the start of the track and one from each of the three polls make 4; each poll
    // ends the old timer before the next wait, which gives 3 kills.
    EXPECT_EQ(mixer.timers.size(), 4u);
    EXPECT_EQ(mixer.killedTimers.size(), 3u);
    // Another timer's tick only ends that timer.
    player.MusicTimerProc(7);
    EXPECT_EQ(mixer.killedTimers.back(), 7u);
    EXPECT_TRUE(mixer.posted.empty());
    EXPECT_EQ(mixer.timers.size(), 4u);
    // The track ends.
    mixer.playingStream = 0;
    player.MusicTimerProc(MusicTimerId);
    EXPECT_EQ(mixer.posted, (std::vector<uint32_t>{1026}));
    EXPECT_EQ(mixer.timers.size(), 4u) << "no timer until the next track starts";
}

TEST_F(SoundPlayerTest, ReleaseAndCloseLetEverythingGo) {
    Sound("click");
    const std::string a = Sound("music4");
    player.PlaySoundEffect("click");
    player.PlayMusicTrack(a);
    // Playing the same track twice fills both streams, so the release below has two handles to let
    // go.
    player.PlayMusicTrack(a);
    MusicMode = 5;
    player.ReleaseMusicStreams();
    EXPECT_TRUE(mixer.releasedStreams.empty()) << "audio off: nothing to let go";
    MusicMode = 0;
    player.ReleaseMusicStreams();
    EXPECT_EQ(mixer.releasedStreams.size(), 2u);
    // The handles are set to 0 so that a later release does not let go of the same stream twice.
    EXPECT_EQ(player.Streams[0].sound, 0);
    EXPECT_EQ(player.Streams[1].sound, 0);
    player.PlayMusicTrack(a);
    player.CloseSound();
    // Two from the release above and one from the track played since. The other stream, already at
    // 0, adds nothing.
    EXPECT_EQ(mixer.releasedStreams.size(), 3u);
    // The click's handle was still open after its play, so closing had to release it.
    EXPECT_TRUE(mixer.live.empty());
    EXPECT_EQ(player.Slots[0].sound, 0);
    EXPECT_EQ(mixer.deviceCloses, 1);
    EXPECT_EQ(mixer.killedTimers.back(), MusicTimerId);
}

TEST_F(SoundPlayerTest, WithoutADeviceNothingOpens) {
    FakeMixer dead;
    dead.deviceWorks = false;
    CSoundPlayer quiet(dead);
    quiet.OpenAudioDevice(true, 500);
    Sound("click");
    quiet.PlaySoundEffect("click");
    EXPECT_TRUE(dead.plays.empty());
    EXPECT_EQ(quiet.Slots[0].sound, 0);
    // The path was tried once and gave 0, so nothing was played and the slot kept no handle.
    EXPECT_EQ(dead.effectOpens.size(), 1u) << "every later open fails quietly";
}

// The remembered choice against the choice made afresh, over random folder trees, forces,
// scenario years, switches and files appearing and going.
TEST_F(SoundPlayerTest, TheRememberedFileIsTheOneTheRulesChoose) {
    const std::vector<std::string> folders = {"graphics/", "altgraphics/", "graphics/1940/", "altgraphics/1942/",
                                              "sound/",    "sound/1941/",  "sound/1899/",     "last/"};
    const std::vector<std::string> names = {"click", "retreat", "fire1"};
    // A fixed seed makes the run repeat the same rounds, so a round number in a failure message
    // can be found again.
    uint64_t seed = 12345;
    auto next = [&seed](int n) {
        // Unsigned arithmetic wraps by definition. The high bits are used because the low bits of
        // such a generator repeat quickly, and the 31 bits left by the shift fit an int.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
    };
    for (const std::string& f : folders) scratch.MakeFolder(f);
    std::set<std::string> created;
    for (int round = 0; round < 400; ++round) {
        // Change the world a little.
        const std::string& folder = folders[static_cast<size_t>(next(static_cast<int>(folders.size())))];
        const std::string& name = names[static_cast<size_t>(next(static_cast<int>(names.size())))];
        // A third of the files are plain, and the rest split evenly between the prefixes for the
        // two forces.
        const std::string prefix = next(3) == 0 ? "" : (next(2) ? "1" : "2");
        const std::string file = folder + prefix + name + ".ogg";
        if (next(2) != 0) {
            // Checked before the write, so that rewriting a file already there does not count as a
            // new one. Entries stay after a removal, so the set means made at some time in this
            // test.
            if (!scratch.Exists(file)) created.insert(scratch.File(file));
            scratch.Write(file, "x");
        } else {
            // The file may not exist; the removal then fails without effect and the round goes on.
            std::remove(scratch.File(file).c_str());
        }
        // Gives start years from 1890 to 1949, on both sides of the year folders made above.
        if (next(10) == 0) Calendar.startYear = 1890 + next(60);
        if (next(10) == 0) CurrentForce = next(2);
        if (next(15) == 0) OldSoundSwitch = next(2);
        if (next(15) == 0) std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", next(2) ? scratch.File("last").c_str() : "");
        // Every name is checked in each round, not just the one whose file changed, because the
        // year, the force, the switch and the last folder bear on all of them.
        for (const std::string& n : names) {
            const std::string fresh = CSoundPlayer::ChooseEffectFile(n);
            // The same player serves all rounds, so its remembered choices face every change made
            // since they were stored.
            const std::string remembered = player.EffectFile(n);
            // A file made after the choice was remembered is not looked for while the remembered
            // one is still there; every other difference is a fault.
            if (remembered != fresh) {
                ASSERT_TRUE(platform::FileExists(remembered)) << "round " << round << ": " << n;
                // The better file must be one made during the test; a difference with any other
                // fresh path means the remembered choice is wrong.
                EXPECT_EQ(created.count(fresh), 1u) << "round " << round << ": " << fresh << " vs " << remembered;
            }
        }
    }
    // This global may still name a folder inside the scratch folder, so it is emptied before the
    // test ends.
    LastFileFolder[0] = 0;
}

}  // namespace
