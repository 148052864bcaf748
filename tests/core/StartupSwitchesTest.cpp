/*
 * Runs ReadStartupOptions on whole command lines, program name included, and checks which switches
 * end up on. A test may first seed the settings file through the fixture; the call then fills
 * global variables and may write missing keys back, so both the globals and the file text are
 * examined. A word on the command line outranks its key, and a key outranks the built-in start
 * value.
 */
#include <gtest/gtest.h>

#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "core/StartupSwitches.h"
#include "tests/core/CoreFixture.h"

namespace {

using StartupSwitchesTest = CoreTest;

// Counts occurrences that do not overlap, stepping past each hit by the length of part. An empty
// part would never advance the search, so callers must pass some text.
int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t p = 0; (p = text.find(part, p)) != std::string::npos; p += part.size()) ++n;
    return n;
}

TEST_F(StartupSwitchesTest, FirstRunWritesEveryKeyAndReadsEverySwitchOff) {
    ReadStartupOptions("\"/opt/vardane3/vardane3\"");
    std::string ini = data.Read("Vardane 3.ini");
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // section header is the first line.
    EXPECT_EQ(ini.rfind("[Options]\n", 0), 0u);
    // With three keys at Y, the sum of 27 leaves 24 at N. A key written with any other value would
    // lower the sum.
    EXPECT_EQ(CountLines(ini, "=N\n") + CountLines(ini, "=Y\n"), 27);
    EXPECT_EQ(CountLines(ini, "=Y\n"), 3);
    EXPECT_NE(ini.find("experimentalAIP1=Y\n"), std::string::npos);
    EXPECT_NE(ini.find("hugeMapEnabled=Y\n"), std::string::npos);
    // A missing key reads off even where its default is "Y" ...
    EXPECT_EQ(ExperimentalAip1Switch, 0);
    EXPECT_EQ(HugeMapSwitch, 0);
    EXPECT_EQ(LogSwitch, 0);
    // This variable has the opposite sense to its key: an autosave key that reads off leaves it at
    // 1.
    EXPECT_EQ(AutosaveDisabled, 1);
    EXPECT_EQ(GameTypeLetter, 'x');
    EXPECT_EQ(ComputerPlayerSetting, 2);
    // ... and on from the next run.
    ReadStartupOptions("vardane3");
    EXPECT_EQ(ExperimentalAip1Switch, 1);
    EXPECT_EQ(HugeMapSwitch, 1);
    EXPECT_EQ(NoDelaySwitch, 0);
}

TEST_F(StartupSwitchesTest, OnlyTheExactTextNReadsOff) {
    // Four spellings are tried: a lower-case n and a 1 both count as on, while N and an empty
    // value count as off.
    data.Write("Vardane 3.ini", "[Options]\nnodelay=n\nnosound=N\nqenzlog=1\nexperimentalAIP1=\n");
    ReadStartupOptions("vardane3");
    EXPECT_EQ(NoDelaySwitch, 1);
    EXPECT_EQ(NoSoundSwitch, 0);
    EXPECT_EQ(LogSwitch, 1);
    EXPECT_EQ(ExperimentalAip1Switch, 0);  // empty reads off and is rewritten with its default
    CIniFile ini;
    EXPECT_EQ(ini.IniGetValue("experimentalAIP1", "Options", IniFilePath()), "Y");
}

TEST_F(StartupSwitchesTest, CommandLineWordsWinAndLeaveTheirKeysAlone) {
    data.Write("Vardane 3.ini", "[Options]\nnodelay=N\n");
    ReadStartupOptions("vardane3 nodelay autosave qenzlog");
    EXPECT_EQ(NoDelaySwitch, 1);
    EXPECT_EQ(AutosaveDisabled, 0);
    EXPECT_EQ(LogSwitch, 1);
    std::string ini = data.Read("Vardane 3.ini");
    EXPECT_NE(ini.find("nodelay=N\n"), std::string::npos);
    // A missing key is otherwise written with its default, so its absence here shows that a word
    // on the command line bypasses the key entirely.
    EXPECT_EQ(ini.find("qenzlog="), std::string::npos);
    EXPECT_EQ(ini.find("autosave="), std::string::npos);
}

TEST_F(StartupSwitchesTest, SwitchesMatchWholeWordsOnly) {
    // A path holding "p1" and a word holding another switch's name turn nothing on.
    ReadStartupOptions("\"/home/me/p1 games/vardane3\" \"/home/me/p1 games/battle p2.sce\" unitpolog");
    EXPECT_EQ(GameTypeLetter, 'x');
    EXPECT_EQ(ComputerPlayerSetting, 2);
    EXPECT_EQ(UnitPoLogSwitch, 1);
    EXPECT_EQ(PoLogSwitch, 0);
    // A quoted stretch is one word, compared without its quotes: "b c" is found, but its part "b"
    // is not.
    EXPECT_TRUE(CommandLineHasWord("a \"b c\" d", "b c"));
    EXPECT_FALSE(CommandLineHasWord("a \"b c\" d", "b"));
}

TEST_F(StartupSwitchesTest, GameTypeAndCropCircles) {
    // Without a p word the letter is 'x' and the computer setting 2. The word p4 changes only the
    // letter, so "p2 p4" gives 'y' but keeps the 3 that p2 set.
    const struct { const char* line; char letter; int computer; int crop; } cases[] = {
        {"v p0", 'u', 0, 0},
        {"v p1", 'v', 1, 0},
        {"v p2", 'w', 3, 0},
        {"v p4", 'y', 2, 0},
        {"v p2 p4", 'y', 3, 0},
        {"v p0 p1", 'v', 1, 0},
        {"v OneCropCircle", 'x', 2, 1},
        {"v OneCropCircle AllCropCircles", 'x', 2, 2},
    };
    for (auto c : cases) {
        // Cleared before each row so that a mode left by the previous row cannot pass for this
        // row's result.
        CropCirclesMode = 0;
        ReadStartupOptions(c.line);
        EXPECT_EQ(GameTypeLetter, c.letter) << c.line;
        EXPECT_EQ(ComputerPlayerSetting, c.computer) << c.line;
        EXPECT_EQ(CropCirclesMode, c.crop) << c.line;
    }
}

TEST_F(StartupSwitchesTest, CropCirclesSettingIsWrittenButNeverReadBack) {
    SaveCropCirclesSetting("Y");
    CIniFile ini;
    EXPECT_EQ(ini.IniGetValue("CropCircles", "Options", IniFilePath()), "Y");
    CropCirclesMode = 0;
    ReadStartupOptions("v");
    EXPECT_EQ(CropCirclesMode, 0);
}

}  // namespace
