// The sound names and the music choice draw their dice in the engine, with audio off as well, so
// a game replays the same whoever listens; and the play modes a scenario can be opened with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/session/GameType.h"
#include "engine/session/Sounds.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Checks that naming a sound, choosing a music track and cycling the play mode give fixed results,
// and that scripted dice leave the game's own generator where it was. The fixture saves the music
// folder and the two audio settings, points the folder at a scratch one, and puts them back when
// the test ends. Each test sets its globals first, then queues dice, then calls the engine, and
// last compares the ranges asked for and RandomState.
class SoundsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        keptMusicFolder_ = MusicFolder;
        keptMusicMode_ = MusicMode;
        keptEffects_ = SoundEffectsState;
        // The closing slash is needed because expected paths are made by joining a file name
        // straight onto MusicFolder.
        MusicFolder = music_.Path() + "/";
    }
    void TearDown() override {
        MusicFolder = keptMusicFolder_;
        MusicMode = keptMusicMode_;
        SoundEffectsState = keptEffects_;
        // Set to 0 rather than restored, because the name cases switch it row by row.
        JetAircraftFlag = 0;
        GameTest::TearDown();
    }
    ScratchFolder music_;
    std::string keptMusicFolder_;
    int32_t keptMusicMode_ = 0, keptEffects_ = 0;
};

TEST_F(SoundsTest, SoundNamesDrawTheirDiceWithAudioOff) {
    SoundEffectsState = 5;
    MusicMode = 5;
    struct Case {
        int category;
        std::vector<int32_t> dice;
        int jet;
        const char* name;
    };
    // Dice count from 0 and names from 1, so a 3 for SoundExplosion gives explosion4. The jet flag
    // changes the name for the three aircraft categories. The last row must stay last: the checks
    // after the loop expect its name still in the buffer.
    const Case cases[] = {
        {SoundFoot, {0}, 0, "foot1"},
        {SoundFoot, {1}, 0, "foot2"},
        {SoundCavalry, {1}, 0, "cavalry2"},
        {SoundTruck, {0}, 0, "truck1"},
        {SoundExplosion, {0}, 0, "explosion1"},
        {SoundExplosion, {3}, 0, "explosion4"},
        {SoundTroopsTruck, {}, 0, "troops_truck"},
        {SoundHeavyArmour, {}, 0, "hvyarmor move"},
        {SoundAirplane, {}, 0, "airplane med"},
        {SoundAirplane, {}, 1, "jet_med"},
        {SoundLargeAirplane, {}, 0, "airplane lg"},
        {SoundLargeAirplane, {}, 1, "jet_hvy"},
        {SoundAircraft, {}, 0, "airplanes2"},
        {SoundAircraft, {}, 1, "jet_fighter"},
        {SoundAdvance, {}, 0, "advance"},
        {SoundAdvance2, {}, 0, "advance"},
        {SoundRailRepair, {}, 0, "railrd repair"},
        {SoundRailRepair3, {}, 0, "railrd repair"},
        {SoundFirstExplosion, {}, 0, "explosion1"},
        {SoundLightFire2, {}, 0, "fire1"},
        {SoundError, {}, 0, "errorbuzz"},
        {SoundHelicopter, {}, 0, "Helicopter"},
        {SoundAntiAircraftFire, {}, 0, "anti-aircraft fire"},
        {SoundAntiAircraftMultifire, {}, 0, "anti-aircraft multifire"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "category " << k.category);
        JetAircraftFlag = k.jet;
        const uint32_t generator = RandomState;
        ScriptedDice dice{};
        for (int32_t d : k.dice) dice.Add({d});
        EXPECT_STREQ(SoundNameForCategory(k.category), k.name);
        // The ranges asked for show both how many dice were drawn and how wide they were: one of
        // four for an explosion, one of two for the other categories with a choice, and an empty
        // text where the name is fixed.
        EXPECT_EQ(dice.Ranges(), k.dice.empty() ? "" : k.category == SoundExplosion ? "0..3" : "0..1");
        EXPECT_EQ(RandomState, generator) << "a name without a choice draws nothing";
    }
    // Past the table the buffer keeps the last name, and no die is drawn.
    const uint32_t generator = RandomState;
    EXPECT_STREQ(SoundNameForCategory(27), "anti-aircraft multifire");
    EXPECT_STREQ(SoundNameForCategory(-1), "anti-aircraft multifire");
    EXPECT_EQ(RandomState, generator);
    EXPECT_EQ(Headless().sounds.size(), 0u) << "naming a sound plays nothing";
}

TEST_F(SoundsTest, MusicTracksAreDrawnUntilOneExists) {
    // A start in 1943 takes the numbered music tracks from the 1900 folder, while the rumble
    // tracks lie directly in the music folder.
    Calendar.startYear = 1943;
    music_.Write("1900/music3.ogg", "o");
    music_.Write("rumble1.ogg", "o");
    music_.Write("music5.ogg", "o");  // not in the era folder: never chosen
    struct Case {
        int32_t mode;
        std::vector<int32_t> dice;
        std::string ranges;
        std::string track;  // under the music folder; empty for none
    };
    // In mode 0 the 5 and the 9 find no file and the 3 finds music3. In mode 2 the first die,
    // 0..19, only settles which range is used: a 15 leads to a second draw from 14..19 although
    // rumble1 exists, and a 13 leads to one from 0..13.
    const Case cases[] = {
        {0, {5, 9, 3}, "0..13 0..13 0..13", "1900/music3.ogg"},
        {1, {14, 15}, "14..19 14..19", "rumble1.ogg"},
        {2, {15, 15}, "0..19 14..19", "rumble1.ogg"},
        {2, {13, 3}, "0..19 0..13", "1900/music3.ogg"},
        {3, {}, "", ""},
        {4, {}, "", ""},
        {5, {}, "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode);
        // Installed anew for each row, so that the list of started tracks holds this row's track
        // alone.
        InstallHeadlessServices();
        MusicMode = k.mode;
        const uint32_t generator = RandomState;
        ScriptedDice dice{};
        for (int32_t d : k.dice) dice.Add({d});
        EXPECT_EQ(StartMusic(""), !k.track.empty());
        EXPECT_EQ(dice.Ranges(), k.ranges);
        EXPECT_EQ(RandomState, generator) << "every draw was a scripted one";
        if (k.track.empty()) {
            EXPECT_TRUE(Headless().musicTracks.empty());
        } else {
            // An assertion, because the next line reads element 0 and must not run on an empty
            // list.
            ASSERT_EQ(Headless().musicTracks.size(), 1u);
            EXPECT_EQ(Headless().musicTracks[0], MusicFolder + k.track);
        }
    }
}

TEST_F(SoundsTest, NamedTracksAndTheDefaultDateDrawNothing) {
    MusicMode = 0;
    music_.Write("Main Theme.ogg", "o");
    const uint32_t generator = RandomState;
    EXPECT_EQ(ChooseMusicTrack("Main Theme"), MusicFolder + "Main Theme.ogg");
    // A named track that has no file gives an empty path, with no draw for a replacement.
    EXPECT_EQ(ChooseMusicTrack("missing"), "");
    // The title screen's calendar is the one a new scenario gets.
    ResetCalendar();
    EXPECT_EQ(ChooseMusicTrack(""), MusicFolder + "Main Theme.ogg");
    EXPECT_EQ(RandomState, generator);
    // The first of the first month of 1939 is a date like any other: a track is drawn.
    Calendar.startYear = 1939;
    Calendar.startMonth = 1;
    Calendar.startDay = 1;
    // The folder holds nothing but the main theme, so every drawn track misses and the path stays
    // empty. No dice are scripted here, which is why the generator itself has to move.
    EXPECT_EQ(ChooseMusicTrack(""), "");
    EXPECT_NE(RandomState, generator);
}

TEST_F(SoundsTest, NoTrackAfterTenThousandDrawsStartsNothing) {
    MusicMode = 0;
    Calendar.startYear = 1943;  // a scenario's date: tracks are drawn
    InstallHeadlessServices();
    // The scratch folder is empty, so each 7 misses. None left and 10000 taken together pin the
    // limit: a lower one would leave draws in the queue.
    std::vector<int32_t> misses(10000, 7);
    QueueScriptedDraws(misses.data(), static_cast<int>(misses.size()));
    // A null name is handled as no name, so tracks are drawn as they are for an empty one.
    EXPECT_FALSE(StartMusic(nullptr));
    EXPECT_EQ(ScriptedDrawsLeft(), 0);
    EXPECT_EQ(ScriptedDrawsTaken(), 10000);
    EXPECT_TRUE(Headless().musicTracks.empty());
}

TEST(PlayModeTest, ThePlayModeButtonCyclesAndSetsTheComputerPlayer) {
    struct Case {
        char from;
        bool complete;
        char next;
    };
    // With a complete scenario the letters run u, v, w, x, y and back to u, and an unknown letter
    // starts at u. With an incomplete one only x and y alternate, and any other start tried here,
    // 0 included, goes to x.
    for (const Case& k : {Case{'u', true, 'v'}, Case{'v', true, 'w'}, Case{'w', true, 'x'}, Case{'x', true, 'y'},
                          Case{'y', true, 'u'}, Case{'y', false, 'x'}, Case{'x', false, 'y'}, Case{'u', false, 'x'},
                          Case{'a', true, 'u'}, Case{0, false, 'x'}}) {
        SCOPED_TRACE(testing::Message() << "from " << int{k.from} << (k.complete ? " complete" : " incomplete"));
        EXPECT_EQ(NextGameTypeLetter(k.from, k.complete), k.next);
    }
    // The setting does not follow the alphabet: w gives 3, while x and y share 2, so the letter is
    // needed to tell those two apart.
    const std::pair<char, int32_t> settings[] = {{'u', 0}, {'v', 1}, {'w', 3}, {'x', 2}, {'y', 2}};
    for (auto [letter, setting] : settings) {
        SetPlayMode(letter);
        EXPECT_EQ(GameTypeLetter, letter);
        EXPECT_EQ(ComputerPlayerSetting, setting);
    }
    // An unknown letter falls back to x. The loop ended on y, which also sets 2, so it is the
    // letter that shows the change.
    SetPlayMode('z');
    EXPECT_EQ(GameTypeLetter, 'x');
    EXPECT_EQ(ComputerPlayerSetting, 2);
}

}  // namespace
