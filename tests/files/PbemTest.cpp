// PBEM files on loading: the passwords, the refusal that unloads the file, and the reload
// tracker that counts a turn loaded twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "files/PbemPasswords.h"
#include "files/PbemReloads.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class PbemTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        previousTmp_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", tmp_.Path().c_str(), 1);
        GameTypeLetter = 'y';
        AppMode = ModeGame;
    }
    void TearDown() override {
        if (previousTmp_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", previousTmp_.c_str(), 1);
        FilesTest::TearDown();
    }
    // A PBEM game of which force 0 moved and handed over: force 1 opens the file.
    std::vector<uint8_t> HandedOverFile(int turn) {
        BuildSampleScenario();
        Calendar.currentTurn = turn;
        CurrentForce = 0;
        PbemRecord.pbemStarted = 1;
        std::snprintf(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1], "%s", "red");
        PbemRecord.passwordSet[0] = PbemRecord.passwordSet[1] = 1;
        std::snprintf(PbemRecord.reloadTag, sizeof PbemRecord.reloadTag, "%s", "0alice");
        return SaveToBytes(3);
    }
    int32_t OpenAs(const std::vector<uint8_t>& bytes, std::initializer_list<const char*> answers) {
        InstallHeadlessServices();
        for (const char* a : answers) Headless().textAnswers.push_back(a);
        return LoadFromBytes(bytes, 3);
    }

    ScratchFolder tmp_;
    std::string previousTmp_;
};

bool PostedClose() {
    for (MainWindowRequest r : Headless().posted)
        if (r == MainWindowRequest::Close) return true;
    return false;
}

TEST_F(PbemTest, ThePlayerWhoOpensTheFileGivesHisPassword) {
    const std::vector<uint8_t> bytes = HandedOverFile(3);
    EXPECT_EQ(OpenAs(bytes, {"blue", "red"}), 1);
    ASSERT_EQ(Headless().entryPrompts.size(), 2u);
    EXPECT_EQ(Headless().entryPrompts[0], "Please enter your PBEM password (16 characters max).");
    EXPECT_FALSE(PostedClose());
}

TEST_F(PbemTest, ThreeWrongPasswordsUnloadTheFileAndCloseTheProgram) {
    const std::vector<uint8_t> bytes = HandedOverFile(3);
    EXPECT_EQ(OpenAs(bytes, {"a", "b", "c", "red"}), 0);
    EXPECT_TRUE(PostedClose());
    EXPECT_STREQ(ScenarioHeader.title, "New Scenario") << "the refused file stayed loaded";
    EXPECT_STREQ(PbemRecord.passwords[1], "undefined");
}

// Each wrong entry of the player's own password is told with the tries left, and after the third
// the player is told that the program closes before it does; every password is typed masked.
TEST_F(PbemTest, EachWrongPasswordIsToldAndTheLastSaysTheProgramCloses) {
    const std::vector<uint8_t> bytes = HandedOverFile(3);
    EXPECT_EQ(OpenAs(bytes, {"a", "b", "c"}), 0);
    EXPECT_EQ(Headless().calls["PasswordEntryBox"], 3);
    EXPECT_EQ(Headless().calls["TextEntryBox"], 0);
    std::vector<std::string> told;
    ASSERT_FALSE(Headless().entryBoxes.empty());
    for (const HeadlessMessageBox& box : Headless().messageBoxes) {
        told.push_back(box.text);
        EXPECT_EQ(box.title, Headless().entryBoxes[0].title) << "titled as the password's box";
    }
    EXPECT_EQ(told, (std::vector<std::string>{"Wrong password.|Tries left: 2", "Wrong password.|Tries left: 1",
                                              "Wrong password|three times:|the program|will close."}));
    EXPECT_TRUE(PostedClose());

    EXPECT_EQ(OpenAs(bytes, {"a", "red"}), 1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].text, "Wrong password.|Tries left: 2");
    EXPECT_FALSE(PostedClose());

    // A new password is typed masked too.
    BuildSampleScenario();
    PbemRecord.pbemStarted = 0;
    const std::vector<uint8_t> fresh = SaveToBytes(0);
    InstallHeadlessServices();
    Headless().textAnswers = {"first"};
    Headless().messageBoxAnswers = {2};
    ASSERT_EQ(LoadFromBytes(fresh, 0), 1);
    EXPECT_EQ(Headless().calls["PasswordEntryBox"], 1);
    EXPECT_EQ(Headless().calls["TextEntryBox"], 0);
}

// A turn file that was cut inside its body, that is a scenario under a turn file's name, whose
// compressed map block was damaged or that names a force that does not exist is refused before any
// password is asked, with the file's name and what is wrong with it, said in the program log too;
// nothing of it stays loaded and the tracker is not touched.
TEST_F(PbemTest, ADamagedTurnFileIsRefusedWithItsNameAndWhy) {
    const std::vector<uint8_t> good = HandedOverFile(3);
    ScenarioHeader.firstForce = 7;
    const std::vector<uint8_t> noSuchForce = SaveToBytes(3);
    const std::vector<uint8_t> scenario = SaveToBytes(0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"cut after three quarters", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() * 3 / 4)},
         "is damaged.|It ends early."},
        {"a scenario renamed", scenario, "is a scenario,|not a saved game."},
        {"400 bytes damaged in the map's block", good, "is damaged.|A block of it|does not decode."},
        {"a force that does not exist", noSuchForce, "is damaged.|A value in it|is out of range."},
    };
    // The map block starts after the header (65,868 bytes) and the head block.
    const size_t head = 65868 + 4 + (good[65868] | good[65869] << 8 | good[65870] << 16);
    for (size_t i = head + 100; i < head + 500; ++i) cases[2].bytes[i] = static_cast<uint8_t>(i * 37);
    const std::string keptData = DataFolder;
    const auto keptLog = LogSwitch;
    DataFolder = tmp_.Path();
    LogSwitch = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tmp_.File("turn 4.pbl");
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
            std::fclose(f);
        }
        InstallHeadlessServices();
        Headless().textAnswers = {"red"};
        OpenLogFile();
        EXPECT_EQ(LoadScenarioFile(path.c_str(), 3), 0);
        CloseLogFile();
        ASSERT_EQ(Headless().messageBoxes.size(), 1u);
        EXPECT_EQ(Headless().messageBoxes[0].title, "NOT LOADABLE");
        EXPECT_EQ(Headless().messageBoxes[0].text, std::string("turn 4.pbl|") + c.reason);
        std::string logged = c.reason;
        std::replace(logged.begin(), logged.end(), '|', ' ');
        EXPECT_NE(tmp_.Read("qenz_log.txt").find("File refused: " + path + ": " + logged + "\r\n"), std::string::npos)
            << tmp_.Read("qenz_log.txt");
        EXPECT_TRUE(Headless().entryPrompts.empty()) << "a password asked for a file that is not loaded";
        EXPECT_STREQ(ScenarioHeader.title, "New Scenario");
        EXPECT_FALSE(tmp_.Exists("temp.blbq"));
    }
    LogSwitch = keptLog;
    DataFolder = keptData;
}

// The received turn saved as a game from the playback viewer keeps its exchange started: reopened,
// the player's password is asked again, as for the turn file; a saved game written otherwise is
// a plain saved game that asks nothing.
TEST_F(PbemTest, ASavedGameOfTheReceivedTurnReopensAsThatTurn) {
    ASSERT_EQ(OpenAs(HandedOverFile(3), {"red"}), 1);
    std::vector<uint8_t> kept;
    {
        const CSavedGameKeepsExchange asTheTurn;
        kept = SaveToBytes(1);
    }
    const std::vector<uint8_t> plain = SaveToBytes(1);
    // Both opened as saved games, from the title's saved-game button.
    InstallHeadlessServices();
    Headless().textAnswers = {"red"};
    EXPECT_EQ(LoadFromBytes(kept, 1), 1);
    EXPECT_EQ(Headless().entryPrompts, std::vector<std::string>{"Please enter your PBEM password (16 characters max)."});
    EXPECT_EQ(PbemRecord.pbemStarted, 1u);
    InstallHeadlessServices();
    EXPECT_EQ(LoadFromBytes(plain, 1), 1);
    EXPECT_TRUE(Headless().entryPrompts.empty());
    EXPECT_EQ(PbemRecord.pbemStarted, 0u);
}

TEST_F(PbemTest, ANewPasswordIsAskedUntilAccepted) {
    BuildSampleScenario();
    PbemRecord.pbemStarted = 0;
    ScenarioHeader.firstForce = 1;
    const std::vector<uint8_t> bytes = SaveToBytes(0);
    InstallHeadlessServices();
    Headless().textAnswers = {"first", "second"};
    Headless().messageBoxAnswers = {3, 2};  // "No, get another", then "Yes, use it"
    ASSERT_EQ(LoadFromBytes(bytes, 0), 1);
    EXPECT_STREQ(PbemRecord.passwords[1], "second");
    EXPECT_EQ(PbemRecord.passwordSet[1], 1u);
    ASSERT_EQ(Headless().messageBoxes.size(), 2u);
    EXPECT_EQ(Headless().messageBoxes[1].title, "\"second\"");
    EXPECT_EQ(Headless().messageBoxes[1].labels[0], "Cancel and exit");

    InstallHeadlessServices();
    Headless().messageBoxAnswers = {1};  // "Cancel and exit"
    EXPECT_EQ(LoadFromBytes(bytes, 0), 0);
    EXPECT_TRUE(PostedClose());
}

TEST_F(PbemTest, NoPasswordForASavedGameBeforeTheExchangeOrInTheEditors) {
    BuildSampleScenario();
    PbemRecord.pbemStarted = 0;
    const std::vector<uint8_t> saved = SaveToBytes(1);
    InstallHeadlessServices();
    EXPECT_EQ(LoadFromBytes(saved, 1), 1);
    EXPECT_TRUE(Headless().entryPrompts.empty());

    const std::vector<uint8_t> handedOver = HandedOverFile(3);
    AppMode = ModeScenarioEditor;
    InstallHeadlessServices();
    EXPECT_EQ(LoadFromBytes(handedOver, 1), 1) << "a started exchange opens as a PBEM file, but the editors ask nothing";
    EXPECT_TRUE(Headless().entryPrompts.empty());
}

TEST_F(PbemTest, LoadingTheSameTurnTwiceCountsOneReload) {
    const std::vector<uint8_t> bytes = HandedOverFile(4);
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '0');
    // Autosaves during the turn are no reloads.
    TrackPbemAutoSave("");
    TrackPbemAutoSave("");
    EXPECT_EQ(PbemRecord.reloadTag[0], '0');
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '1');
    // The next hand-over file carries the digit.
    const std::vector<uint8_t> sent = SaveToBytes(3);
    ASSERT_EQ(OpenAs(sent, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '2');
    for (int i = 0; i < 10; ++i) ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '9') << "the digit stops at 9";
}

TEST_F(PbemTest, ASaveBetweenLoadsIsNoReloadAndOlderTurnsLeaveTheTrackerAlone) {
    const std::vector<uint8_t> turn10 = HandedOverFile(10);
    ASSERT_EQ(OpenAs(turn10, {"red"}), 1);
    TrackPbemReloads("", false, false, true);  // the PBEM turn file was saved
    ASSERT_EQ(OpenAs(turn10, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '0');

    const std::string before = tmp_.Read("temp.blbq");
    const std::vector<uint8_t> turn8 = HandedOverFile(8);
    ASSERT_EQ(OpenAs(turn8, {"red"}), 1);
    EXPECT_EQ(tmp_.Read("temp.blbq"), before) << "1 to 5 turns older: untouched";
    const std::vector<uint8_t> turn4 = HandedOverFile(4);
    ASSERT_EQ(OpenAs(turn4, {"red"}), 1);
    EXPECT_NE(tmp_.Read("temp.blbq"), before) << "6 or more turns older: the record starts again";
}

TEST_F(PbemTest, LeavingTheTurnAddsAReloadAndADamagedTrackerCountsAsEmpty) {
    const std::vector<uint8_t> bytes = HandedOverFile(2);
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    TrackPbemReloads("", false, true, false);
    EXPECT_EQ(PbemRecord.reloadTag[0], '1');
    tmp_.Write("temp.blbq", "not a block");
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '0') << "a fresh record starts from the digit the file brought";
}

TEST_F(PbemTest, AFullTrackerGivesUpTheRecordWithTheOldestStamp) {
    const std::vector<uint8_t> bytes = HandedOverFile(3);
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    const std::string title = ScenarioHeader.title;
    // Nineteen other scenarios, each saved once (their stamps become the file times, all later
    // than the 0, 0 of the loaded record, which is thus the oldest).
    const std::string path = tmp_.Write("game.sal", "x");
    for (int i = 0; i < 19; ++i) {
        std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "Other %d", i);
        TrackPbemReloads(path.c_str(), false, false, false);
    }
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", "One more");
    TrackPbemReloads(path.c_str(), false, false, false);
    // The first scenario's record is gone: loading it again starts afresh and counts nothing.
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    EXPECT_STREQ(ScenarioHeader.title, title.c_str());
    EXPECT_EQ(PbemRecord.reloadTag[0], '0');
    ASSERT_EQ(OpenAs(bytes, {"red"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '1') << "the new record counts the next load of the same turn";
}

TEST_F(PbemTest, TheReceivingPlayerIsWarnedOfReloads) {
    const std::vector<uint8_t> clean = HandedOverFile(3);
    ASSERT_EQ(OpenAs(clean, {"red"}), 1);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    PbemRecord.reloadTag[0] = '3';
    const std::vector<uint8_t> reloaded = SaveToBytes(3);
    setenv("TMPDIR", (tmp_.Path() + "/other").c_str(), 1);  // the other player's machine
    tmp_.MakeFolder("other");
    ASSERT_EQ(OpenAs(reloaded, {"red"}), 1);
    ASSERT_FALSE(Headless().messageBoxes.empty());
    EXPECT_EQ(Headless().messageBoxes[0].title, "RELOADS");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Your Opponent may|have reloaded|3 times.");
}

}  // namespace
