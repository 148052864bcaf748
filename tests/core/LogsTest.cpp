/*
 * Checks the program log, the news list and the sitrep log through their globals and the files
 * they write. AppendNewsLine and the debug message calls fill one fixed array, NewsItems, counted
 * by NewsItemCount, which the fixture clears before each test. Log files are compared byte for
 * byte, so their CRLF line ends count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/NewsLines.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/SitrepLog.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "tests/core/CoreFixture.h"

namespace {

using LogsTest = CoreTest;

TEST_F(LogsTest, ProgramLogIsWrittenOnlyWithTheSwitch) {
    OpenLogFile();
    LogLine("nothing");
    CloseLogFile();
    EXPECT_FALSE(data.Exists("qenz_log.txt"));

    LogSwitch = 1;
    OpenLogFile();
    LogLine("first line");
    LogLine("");
    LogLine(std::string(2000, 'z').c_str());  // cut to the line's 1,024 bytes
    CloseLogFile();
    std::string log = data.Read("qenz_log.txt");
    EXPECT_EQ(log.substr(0, 31), "Open QENZ log.\r\nfirst line\r\n\r\nz");
    EXPECT_EQ(log.size(), 16u + 12u + 2u + 1021u + 2u + 17u);
    EXPECT_EQ(log.substr(log.size() - 19), "\r\nClose QENZ log.\r\n");
}

TEST_F(LogsTest, TheFiveHundredAndFirstLineDropsTheOldest) {
    for (int i = 1; i <= 501; ++i) AppendNewsLine(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(NewsItemCount, 500);
    EXPECT_STREQ(NewsItems[0], "line 2");
    EXPECT_STREQ(NewsItems[499], "line 501");
}

TEST_F(LogsTest, NewsLinesAreClippedToSeventyThreeCharacters) {
    AppendNewsLine(std::string(100, 'n').c_str());
    EXPECT_EQ(std::string(NewsItems[0]), std::string(70, 'n') + "...");
}

TEST_F(LogsTest, DebugMessagesStartEachTurnWithItsDateLine) {
    CFakeContext context;
    context.date = "October 7th, 1940";
    InstallGameContext(&context);
    AddDebugMessage("Reinforcements arrive.");
    AddDebugMessage("Bridge blown.");
    context.date = "October 14th, 1940";
    AddDebugMessage("Rain.");
    // Two date lines and three messages: "Bridge blown." falls on a date already listed, so it
    // adds no second heading.
    ASSERT_EQ(NewsItemCount, 5);
    EXPECT_STREQ(NewsItems[0], "October 7th, 1940");
    EXPECT_STREQ(NewsItems[2], "Bridge blown.");
    EXPECT_STREQ(NewsItems[3], "October 14th, 1940");
    EXPECT_STREQ(NewsItems[4], "Rain.");
}

TEST_F(LogsTest, TextsMentioningDebugAreDroppedUnlessAsked) {
    AddDebugMessage("A DeBuG trace");
    EXPECT_EQ(NewsItemCount, 0);
    UberdudeSwitch = 1;
    AddDebugMessage("A DeBuG trace");
    EXPECT_EQ(NewsItemCount, 1);  // an empty scenario has no date: every line "holds" it
    UberdudeSwitch = 0;
    DebugMessagesFlag = 1;
    // UberdudeSwitch is off again, so the flag alone lets this text past the debug filter.
    AddFlaggedDebugMessage("debug when flagged");
    EXPECT_STREQ(NewsItems[NewsItemCount - 1], "debug when flagged");
    DebugMessagesFlag = 0;
    const int before = NewsItemCount;
    AddFlaggedDebugMessage("debug not flagged");
    EXPECT_EQ(NewsItemCount, before);
}

TEST_F(LogsTest, RestoredNewsFromADamagedFileIsKeptInBounds) {
    // No slot keeps a terminator after this, so the length 131 below shows that the repair wrote
    // one at index 131.
    std::memset(NewsItems, 'x', sizeof NewsItems);
    NewsItemCount = 100000;
    RepairRestoredNewsItems();
    EXPECT_EQ(NewsItemCount, 500);
    EXPECT_EQ(std::strlen(NewsItems[17]), 131u);
    // No repair runs here: AppendNewsLine itself takes a negative count as an empty list.
    NewsItemCount = -5;
    AppendNewsLine("after");
    EXPECT_EQ(NewsItemCount, 1);
    EXPECT_STREQ(NewsItems[0], "after");
}

TEST_F(LogsTest, SitrepLogOneFilePerTurnWhenTheOptionIsOn) {
    CFakeContext context;
    context.turn = 6;
    InstallGameContext(&context);
    Headless().scenarioTitle = "Kursk v.2";
    data.MakeFolder("Saves");
    GameOptionFlags[OptionSitrepLog] = 0;
    AppendSitrepLog("not written");
    EXPECT_EQ(Headless().poLog.size(), 1u);  // the opponent's log hears every line
    GameOptionFlags[OptionSitrepLog] = 1;
    AppendSitrepLog("Turn begins.");
    AppendSitrepLog("");
    // Turn 6 gives 007: one is added and the number padded to three digits. The title loses its
    // version suffix.
    EXPECT_EQ(data.Read("Saves/Kursk sitrep_log007.txt"), "Turn begins.\r\n\r\n");
    EXPECT_EQ(Headless().poLog.size(), 3u);
    // A title cannot lead the file out of the Saves folder.
    Headless().scenarioTitle = "../../etc/x";
    // Dots and slashes become underscores: the six characters of ../../ give six, and the slash
    // before x one more.
    EXPECT_EQ(SitrepLogPath(), DataFolder + "/Saves/______etc_x sitrep_log007.txt");
}

}  // namespace
