/*
 * Checks the settings file from defaults through writing and reading to the adjustments at
 * startup, and the pinning to one processor. The settings are globals, so a test sets them, writes
 * the file, resets them and reads it back to see what the file itself carried. The file has a
 * fixed layout of 557 bytes with check words at fixed offsets, and a file that fails a check
 * leaves the settings as they were.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "platform/posix/System.h"
#include "services/headless/Headless.h"
#include "tests/core/CoreFixture.h"

namespace {

class SettingsFileTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Writing is refused without a window, so the tests that write need this first.
        Headless().haveWindow = true;
        // Bytes 1 to 44, all different and none zero, so a shifted or unwritten placement shows up
        // in the file.
        for (int i = 0; i < 44; ++i) Headless().placement[i] = static_cast<uint8_t>(i + 1);
    }
    // A valid file of the defaults with a few values changed.
    std::string ValidFile() {
        SetDefaultSettings();
        ZoomMode = 3;
        GameOptionFlags[OptionSitrepLog] = 1;
        std::strcpy(LastFileFolder, "/home/me/scenarios");
        EXPECT_TRUE(WriteSettingsFile());
        return data.Read("qen.cfg");
    }
    // Copied bytewise because an offset such as 553 isn't aligned for a 32-bit word.
    static void PutU32(std::string& file, size_t offset, uint32_t v) { std::memcpy(&file[offset], &v, 4); }
};

TEST_F(SettingsFileTest, DefaultsAreTheOnesOfTheTable) {
    SetDefaultSettings();
    const uint32_t flags[13] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 0};
    EXPECT_EQ(std::memcmp(GameOptionFlags, flags, sizeof flags), 0);
    EXPECT_EQ(PossessionView, 2);
    EXPECT_EQ(SoundEffectsState, 3);
    EXPECT_EQ(FigureBasesMode, 2);
    EXPECT_EQ(POIntelligence, 2u);
    EXPECT_EQ(POCheatLevel, 2u);
    EXPECT_EQ(SettingsLoaded, 0);
}

TEST_F(SettingsFileTest, WriteThenReadRoundTripsAtTheFixedOffsets) {
    std::string file = ValidFile();
    ASSERT_EQ(file.size(), 557u);
    uint32_t v;
    std::memcpy(&v, &file[0], 4);
    EXPECT_EQ(v, 15u);
    std::memcpy(&v, &file[108], 4);
    EXPECT_EQ(v, 3u);  // zoom mode
    EXPECT_EQ(file[28], 1);  // the window placement as the shell gave it
    // Flags take four bytes each from offset 196, so flag 8 lies at 196 + 32 = 228.
    std::memcpy(&v, &file[196 + 8 * 4], 4);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(std::string(&file[288]), "/home/me/scenarios");
    std::memcpy(&v, &file[553], 4);
    EXPECT_EQ(v, 15000u);

    // Wipes the values in memory, so what is compared below can have come from the file alone.
    SetDefaultSettings();
    LastFileFolder[0] = 0;
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_EQ(SettingsLoaded, 1);
    EXPECT_EQ(ZoomMode, 3);
    EXPECT_STREQ(LastFileFolder, "/home/me/scenarios");
}

TEST_F(SettingsFileTest, RejectedFilesChangeNoSetting) {
    std::string good = ValidFile();
    struct Case { const char* what; std::string bytes; };
    std::string badLast = good;
    PutU32(badLast, 553, 15001);
    std::string badFirst = good;
    PutU32(badFirst, 0, 16);
    // Each case breaks one thing: 556 bytes is a single byte short, and each altered check word is
    // off by one.
    const Case cases[] = {{"empty", ""}, {"short", good.substr(0, 556)}, {"last check word", badLast},
                          {"first check word", badFirst}};
    for (const Case& c : cases) {
        data.Write("qen.cfg", c.bytes);
        SetDefaultSettings();
        LastFileFolder[0] = 0;
        EXPECT_FALSE(ReadSettingsFile()) << c.what;
        EXPECT_EQ(SettingsLoaded, 0) << c.what;
        EXPECT_EQ(ZoomMode, 0) << c.what;
        EXPECT_STREQ(LastFileFolder, "") << c.what;
    }
    std::remove(data.File("qen.cfg").c_str());
    EXPECT_FALSE(ReadSettingsFile());
}

TEST_F(SettingsFileTest, LongerFilesAreAcceptedAndAnUnterminatedFolderIsCut) {
    std::string file = ValidFile();
    // The field takes bytes 288 to 548. Reading keeps 260 characters, which leaves the last byte
    // for the terminator.
    std::memset(&file[288], 'f', 261);  // no terminator in the whole field
    data.Write("qen.cfg", file + "trailing bytes");
    ASSERT_TRUE(ReadSettingsFile());
    EXPECT_EQ(std::strlen(LastFileFolder), 260u);
}

TEST_F(SettingsFileTest, NothingIsWrittenWithoutAWindowOrWithABrokenCheckWord) {
    ValidFile();
    std::string before = data.Read("qen.cfg");
    // Differs from the zoom mode in the file, so a write that slipped through would change the
    // bytes compared at the end.
    ZoomMode = 5;
    Headless().haveWindow = false;
    EXPECT_FALSE(WriteSettingsFile());
    Headless().haveWindow = true;
    SettingsCheckWords[4] = 221;
    EXPECT_FALSE(WriteSettingsFile());
    EXPECT_EQ(data.Read("qen.cfg"), before);
}

TEST_F(SettingsFileTest, StartUpAdjustments) {
    SetDefaultSettings();
    MusicMode = 5;
    SoundEffectsState = 5;
    ThreeWayViewSetting = 2;
    NoIntroSwitch = 0;
    ApplySettingsAtStartup(true, true);
    EXPECT_EQ(MusicMode, 4);
    // Neither on (3) nor off (4) would leave both menu items unchecked where sound works.
    EXPECT_EQ(SoundEffectsState, 4);
    EXPECT_EQ(ThreeWayViewSetting, 0);
    EXPECT_EQ(NoIntroSwitch, 1);
    ZoomMode = 4;
    ApplySettingsAtStartup(false, false);
    EXPECT_EQ(ZoomMode, 0);
}

TEST_F(SettingsFileTest, PinningWritesTheMasksUnlessAlreadyOnTheFirstProcessor) {
    // In a child, so that the test program keeps all its processors.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        MultiCpuSwitch = 0;
        platform::SetProcessAffinity(1);
        PinToFirstCpu();
        // The child reports through its exit code, as a failed expectation in it would not reach
        // the parent. _exit skips the exit handlers inherited from the test program.
        _exit(data.Read("affinity.txt").empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // With the switch set, pinning must do nothing, which is why this part can run in the parent.
    MultiCpuSwitch = 1;
    PinToFirstCpu();
    EXPECT_FALSE(data.Exists("affinity.txt") && !data.Read("affinity.txt").empty());
    // Put back because the switch is global and later tests share it.
    MultiCpuSwitch = 0;
}

}  // namespace
