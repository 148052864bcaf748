// The PBEM hand-over: the kinds and the variable last turn, the turn file saved until it is
// written or the player gives up, the end by agreement behind the opponent's password, and a
// whole exchange through real files with passwords, playback and reload counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/session/PbemHandover.h"
#include "engine/session/Playback.h"
#include "files/PbemReloads.h"
#include "state/NewScenario.h"
#include "state/SavedGameValues.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "services/Files.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Runs the hand-over, the turn file save and the opponent's password check against scripted
// services, then plays a whole exchange through files on disk. The fixture sets the global records
// to a running PBEM game at turn 2 of 10, and each test changes what it needs from there. Dice,
// save results, box answers and typed text are queued beforehand, and what was shown, saved or
// posted is read back from Headless(). InstallHeadlessServices starts that record afresh, so it
// must run before answers are queued. The exchange tests add a file provider and a temporary
// folder for each player.
class PbemHandoverTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        InitScenarioHeader();
        // The records are globals that outlive a test. They are zeroed before the passwords are
        // filled in, since clearing them later would wipe those out.
        std::memset(&HeadRecord, 0, sizeof HeadRecord);
        std::memset(&PbemRecord, 0, sizeof PbemRecord);
        ResetSavedGameValues();
        // This letter, ModeGame and a scenario that has not ended are together what the hand-over
        // needs; the refusal test breaks them one at a time.
        GameTypeLetter = 'y';
        AppMode = ModeGame;
        Calendar.currentTurn = 2;
        Calendar.lastTurn = 10;
        std::snprintf(PbemRecord.passwords[0], sizeof PbemRecord.passwords[0], "%s", "blue");
        std::snprintf(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1], "%s", "red");
        PbemRecord.passwordSet[0] = PbemRecord.passwordSet[1] = 1;
    }
    void TearDown() override {
        // The option is a global that the kinds test changes, so it is put back for the tests that
        // follow.
        GameOptionFlags[OptionScenarioVariability] = 0;
        GameTest::TearDown();
    }
    // An empty log gives 255, which keeps the index from going below zero.
    uint8_t LastEventType() const { return PlaybackEventCount ? PlaybackEvents[PlaybackEventCount - 1].Type : 255; }
};

bool Posted(MainWindowRequest request) {
    for (MainWindowRequest r : Headless().posted)
        if (r == request) return true;
    return false;
}

TEST_F(PbemHandoverTest, EachKindLeavesItsFlagsEventsAndPanel) {
    struct Case {
        int32_t kind;
        int32_t current, last;
        uint32_t variability;
        std::vector<int32_t> dice;
        uint32_t handedOver;  // the kind the hand-over ends as
        int32_t ended;
        uint32_t started, turnFlag;
        uint8_t lastEvent;  // 255: none appended
        int32_t lastTurnAfter;
    };
    // Kind 1 rolls only once the current turn has reached the last one. At turn 2 of 10 there is
    // no roll. At turn 5 of 5 with variability on, a 50 moves the last turn to 6, while a 51 ends
    // the scenario and turns the hand-over into kind 2.
    const Case cases[] = {
        {0, 2, 10, 0, {}, 0, 0, 1, 1, 255, 10},
        {1, 2, 10, 0, {}, 1, 0, 1, 1, 14, 10},
        {1, 5, 5, 1, {50}, 1, 0, 1, 1, 14, 6},     // the scenario runs one more turn
        {1, 5, 5, 1, {51}, 2, 1, 1, 0, 15, 5},     // and here it ends
        {1, 7, 5, 0, {10}, 2, 1, 1, 0, 15, 5},     // without variability any roll ends it
        {2, 2, 10, 0, {}, 2, 1, 0, 0, 15, 10},
        {3, 2, 10, 0, {}, 3, 1, 0, 0, 15, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " turn " << k.current << " of " << k.last);
        InstallHeadlessServices();
        // The cases share these globals. An end left over from one case would make the next
        // hand-over refuse to run.
        ScenarioEnded = 0;
        PbemRecord.pbemStarted = 0;
        HeadRecord.pbemTurnFlag = 0;
        PlaybackEventCount = 0;
        // Starts as valid so that clearing it can be seen in the cases that end the scenario.
        UndoSnapshotValid = 1;
        Calendar.currentTurn = k.current;
        Calendar.lastTurn = k.last;
        GameOptionFlags[OptionScenarioVariability] = k.variability;
        ScriptedDice dice{};
        for (int32_t d : k.dice) dice.Add({d});

        EXPECT_EQ(RunPbemHandover(k.kind), 1);
        // Shows that the roll was asked for exactly when a case queued one, and with the range 1
        // to 100.
        EXPECT_EQ(dice.Ranges(), k.dice.empty() ? "" : "1..100");
        EXPECT_EQ(PbemRecord.handoverKind, k.handedOver);
        EXPECT_EQ(ScenarioEnded, k.ended);
        EXPECT_EQ(PbemRecord.pbemStarted, k.started);
        EXPECT_EQ(HeadRecord.pbemTurnFlag, k.turnFlag);
        EXPECT_EQ(LastEventType(), k.lastEvent);
        if (k.lastEvent != 255) {
            // The closing event concerns no unit and no hex, so both fields hold their "none"
            // values.
            EXPECT_EQ(PlaybackEvents[0].Unit, NoUnit);
            EXPECT_EQ(PlaybackEvents[0].X, NoHex);
        }
        EXPECT_EQ(Calendar.lastTurn, k.lastTurnAfter);
        EXPECT_EQ(UndoSnapshotValid, k.ended ? 0 : 1) << "an ended scenario cannot be undone";
        // The turn file is saved once, as kind 3, whatever kind of hand-over it is.
        EXPECT_EQ(Headless().saveKinds, std::vector<int32_t>{3});
        EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "Please save a PBEM file for your opponent.");
        EXPECT_EQ(Headless().calls["DrawPbemHandoverPanel"], 1);
        EXPECT_EQ(Headless().calls["RestoreGameMenu"], 1);
        // Kinds 2 and 3 both end the scenario, but only 2 posts the end-of-scenario request; 3
        // redraws the screen frame instead.
        EXPECT_EQ(Posted(MainWindowRequest::EndOfScenario), k.handedOver == 2);
        EXPECT_EQ(Headless().calls["DrawScreenFrame"], k.handedOver == 3 ? 1 : 0);
    }
}

TEST_F(PbemHandoverTest, NoHandOverOutsideARunningPbemGame) {
    struct Case {
        char letter;
        int32_t mode, ended, kind;
    };
    // Each case has one thing wrong: the game letter, the editor, the entry screen, a scenario
    // already over, or a kind outside 0 to 3.
    for (const Case& k :
         {Case{'x', ModeGame, 0, 0}, Case{'y', ModeScenarioEditor, 0, 0}, Case{'y', ModeEntryScreen, 0, 1},
          Case{'y', ModeGame, 1, 1}, Case{'y', ModeGame, 0, 4}, Case{'y', ModeGame, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << k.letter << " mode " << k.mode << " ended " << k.ended << " kind " << k.kind);
        InstallHeadlessServices();
        GameTypeLetter = k.letter;
        AppMode = k.mode;
        ScenarioEnded = k.ended;
        PbemRecord.pbemStarted = 0;
        EXPECT_EQ(RunPbemHandover(k.kind), 0);
        EXPECT_TRUE(Headless().saveKinds.empty());
        // Still zero, so the refusal comes before the records are touched, not merely before the
        // save.
        EXPECT_EQ(PbemRecord.pbemStarted, 0u);
        EXPECT_EQ(ScenarioEnded, k.ended);
    }
}

// Four failed saves used to lose the turn; now the player is asked until a save works or he
// chooses to go on without the file.
TEST_F(PbemHandoverTest, TheTurnFileIsSavedAgainUntilItIsWrittenOrThePlayerGivesUp) {
    struct Case {
        std::deque<int32_t> saves;
        std::deque<int> answers;
        size_t attempts, boxes;
        bool written;
    };
    // The player is asked after every fourth failure in a row. Five failures and a success make 6
    // attempts with one box; eight failures and a success make 9 attempts with two. Answer 1 tries
    // again, answer 2 gives up.
    const Case cases[] = {
        {{0, 0, 1}, {}, 3, 0, true},
        {{0, 0, 0, 0, 0, 1}, {1}, 6, 1, true},
        {{0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 1}, 9, 2, true},
        {{0, 0, 0, 0}, {2}, 4, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.attempts << " attempts");
        InstallHeadlessServices();
        Headless().saveAnswers = k.saves;
        Headless().messageBoxAnswers = k.answers;
        EXPECT_EQ(SavePbemTurnFile(), k.written);
        EXPECT_EQ(Headless().saveKinds.size(), k.attempts);
        EXPECT_EQ(Headless().messageBoxes.size(), k.boxes);
        if (k.boxes) {
            EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Try again");
        }
    }
    // Given up, the hand-over still shows its panel.
    InstallHeadlessServices();
    Headless().saveAnswers = {0, 0, 0, 0};
    Headless().messageBoxAnswers = {2};
    // The result is 1 even though no file was written: giving up on the file does not cancel the
    // hand-over.
    EXPECT_EQ(RunPbemHandover(0), 1);
    EXPECT_EQ(Headless().calls["DrawPbemHandoverPanel"], 1);
}

// Each wrong entry of the opponent's password is told, titled as the password's box, with the tries
// that are left, none after the third; the password is typed into the masked box.
TEST_F(PbemHandoverTest, EachWrongOpponentPasswordIsToldWithTheTriesLeft) {
    // With force 0 current the opponent is force 1, so "red" is the right password and the boxes
    // carry force 1's title.
    CurrentForce = 0;
    struct Case {
        std::vector<std::string> typed;
        int32_t result;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, 0, {"Wrong password.|Tries left: 2", "Wrong password.|Tries left: 1",
                              "Wrong password.|Tries left: 0"}},
        {{"a", "red"}, 1, {"Wrong password.|Tries left: 2"}},
        {{"red"}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        InstallHeadlessServices();
        // A right password ends the scenario, and an ended scenario is not asked again, so the
        // flag has to be cleared for the next case.
        ScenarioEnded = 0;
        Headless().textAnswers = {c.typed.begin(), c.typed.end()};
        EXPECT_EQ(AskOpponentPassword(), c.result);
        EXPECT_EQ(Headless().calls["PasswordEntryBox"], static_cast<int>(c.typed.size()));
        EXPECT_EQ(Headless().calls["TextEntryBox"], 0) << "a password is typed where it is not shown";
        std::vector<std::string> told;
        // A right password goes on into the hand-over, so only boxes whose text starts with "Wrong
        // password" are gathered here.
        for (const HeadlessMessageBox& box : Headless().messageBoxes)
            if (box.text.rfind("Wrong password", 0) == 0) {
                told.push_back(box.text);
                EXPECT_EQ(box.title, PbemPasswordTitle(1));
                EXPECT_EQ(box.labels[0], "Continue");
            }
        EXPECT_EQ(told, c.told);
    }
}

TEST_F(PbemHandoverTest, TheOpponentsPasswordEndsTheScenarioByAgreement) {
    CurrentForce = 0;
    Headless().textAnswers = {"Red", "red"};  // case counts
    EXPECT_EQ(AskOpponentPassword(), 1);
    // The 2 is a count: the vector holds the same prompt twice, once for the refused entry and
    // once for the accepted one.
    EXPECT_EQ(Headless().entryPrompts,
              (std::vector<std::string>{2, "Please enter your opponent's password (16 characters max)."}));
    EXPECT_EQ(ScenarioEnded, 1);
    // No hand-over is called here directly; the accepted password runs it as kind 3.
    EXPECT_EQ(PbemRecord.handoverKind, 3u);
    EXPECT_EQ(LastEventType(), 15);
    EXPECT_EQ(Headless().saveKinds, std::vector<int32_t>{3});
    EXPECT_EQ(Headless().calls["DrawPbemHandoverPanel"], 1);

    // Three wrong entries: nothing changes.
    InstallHeadlessServices();
    ScenarioEnded = 0;
    PbemRecord.handoverKind = 0;
    const uint32_t events = PlaybackEventCount;
    // The fourth answer is right but must never be read, which shows that the tries stop at three.
    Headless().textAnswers = {"a", "b", "c", "red"};
    EXPECT_EQ(AskOpponentPassword(), 0);
    EXPECT_EQ(Headless().entryPrompts.size(), 3u);
    EXPECT_EQ(ScenarioEnded, 0);
    EXPECT_EQ(PbemRecord.handoverKind, 0u);
    EXPECT_EQ(PlaybackEventCount, events);
    EXPECT_TRUE(Headless().saveKinds.empty());

    // A password that fills its field without a terminator matches its 16 characters.
    InstallHeadlessServices();
    std::memset(PbemRecord.passwords[1], 'r', sizeof PbemRecord.passwords[1]);
    Headless().textAnswers = {std::string(16, 'r')};
    // The scenario is still running here, because the refused entries above left ScenarioEnded at
    // 0.
    EXPECT_EQ(AskOpponentPassword(), 1);

    // Outside a running PBEM game nothing is asked.
    for (auto setup : {+[] { GameTypeLetter = 'x'; }, +[] { AppMode = ModeEntryScreen; }, +[] { ScenarioEnded = 1; }}) {
        InstallHeadlessServices();
        // All three conditions are restored before setup breaks one, so each pass tests a single
        // reason for not asking.
        GameTypeLetter = 'y';
        AppMode = ModeGame;
        ScenarioEnded = 0;
        setup();
        // The result 1 is also what a right password gives, so the empty prompt list is what
        // proves that nothing was asked.
        EXPECT_EQ(AskOpponentPassword(), 1);
        EXPECT_TRUE(Headless().entryPrompts.empty());
    }
}

// A file provider that writes real turn files and autosaves into a folder, as the shell's does:
// saves may be scripted to fail, and each save tells the reload tracker about itself.
class CFolderFiles : public CFileServices {
public:
    explicit CFolderFiles(std::string folder) : folder_(std::move(folder)) {}
    std::string ScenarioTitle() override { return ""; }
    void LoadEquipmentFile(const char*) override {}
    bool OpenUnitFileCommand() override { return false; }
    void AutoSave(const char* name) override {
        const std::string path = folder_ + "/" + name + ".sal";
        // The tracker is told only about a file that was really written.
        if (SaveGameFile(path, 1)) TrackPbemAutoSave(path.c_str());
    }
    int32_t SaveGameCommand(int32_t kind) override {
        // Counted before a scripted failure is taken, so failed attempts use up a number too.
        ++attempts;
        // Scripted results are used up from the front; once they run out, each save writes a real
        // file.
        if (!failures.empty()) {
            const bool fail = failures.front();
            failures.pop_front();
            // Leaves before the path is changed, so a scripted failure keeps the name of the
            // previous file.
            if (fail) return 0;
        }
        saved = folder_ + "/turn" + std::to_string(attempts) + ".pbm";
        if (!SaveGameFile(saved, kind)) return 0;
        // The last argument is true for kind 3, the kind the hand-over saves as.
        TrackPbemReloads(saved.c_str(), false, false, kind == 3);
        return 1;
    }
    bool LoadGameCommand() override { return false; }

    std::deque<bool> failures;
    // Runs on across both machines, so each turn file gets its own name. In the exchange the
    // failed first attempt makes the first file turn2.pbm and the next one turn3.pbm.
    int attempts = 0;
    std::string saved;

private:
    std::string folder_;
};

class PbemExchangeTest : public PbemHandoverTest {
protected:
    void SetUp() override {
        PbemHandoverTest::SetUp();
        // Copied into a string because the pointer from getenv may no longer hold the old value
        // once setenv has changed the variable. An empty string makes TearDown remove the variable
        // again.
        kept_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        folder_.MakeFolder("machine0");
        folder_.MakeFolder("machine1");
    }
    void TearDown() override {
        if (kept_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", kept_.c_str(), 1);
        PbemHandoverTest::TearDown();
    }
    // The player at the machine: his own temporary folder (and tracker), the services fresh.
    void AtMachine(int force) {
        setenv("TMPDIR", folder_.File("machine" + std::to_string(force)).c_str(), 1);
        InstallHeadlessServices();
        // Goes in after the headless services, which would otherwise take its place.
        InstallFileServices(&files_);
    }
    // Queues the passwords before loading, since the load itself asks for them. Call it after
    // AtMachine, which starts the answer queue afresh.
    int32_t Open(const std::string& path, std::initializer_list<const char*> passwords) {
        for (const char* p : passwords) Headless().textAnswers.push_back(p);
        AppMode = ModeGame;
        return LoadScenarioFile(path.c_str(), 3);
    }

    // Must stay declared before files_, whose initializer reads the folder's path: members are
    // initialized in the order of declaration.
    ScratchFolder folder_;
    CFolderFiles files_{folder_.Path()};
    std::string kept_;
};

TEST_F(PbemExchangeTest, AWholeExchangeWithPasswordsPlaybackAndReloadCounts) {
    LoadMapArt({"....................", "....................", "...................."});
    const uint32_t lancers = AddUnit("force=0 type=10 at=1,1 rifles=10 name=Lancers");
    const uint32_t guards = AddUnit("force=1 type=10 at=8,1 rifles=8 name=Guards");
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", "Round Trip");
    ScenarioHeader.firstForce = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 3; ++y) Hex(x, y).SideBits = 0x0F;
    // Force 1 has not chosen a password yet.
    std::snprintf(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1], "%s", "undefined");
    PbemRecord.passwordSet[1] = 0;

    // Force 0 plays and hands over; the first save fails (a cancelled dialog), the second works.
    AtMachine(0);
    CurrentForce = 0;
    // Has to come before the move, because it records where the units stand at the start of the
    // turn.
    BeginPlaybackTurn();
    RemoveUnitFromMap(lancers);
    PushUnitOnHex(lancers, 2, 1);
    // Recorded after the unit has moved. The last argument is the unit left on top of the old hex,
    // none here because the Lancers stood alone.
    RecordPlaybackEvent(1, lancers, 0x0F, 1, 1, 0x0F, 2, 1, 2, NoUnit);
    files_.failures = {true, false};
    ASSERT_EQ(RunPbemHandover(0), 1);
    EXPECT_EQ(files_.attempts, 2);
    // One failure is below the four that bring up the question, so the player sees no box.
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // Copied because later hand-overs put their own path in files_.saved.
    const std::string firstTurn = files_.saved;

    // Force 1 opens it, chooses a password and watches the turn.
    AtMachine(1);
    Headless().messageBoxAnswers = {2};  // "Yes, use it"
    ASSERT_EQ(Open(firstTurn, {"red"}), 1);
    EXPECT_EQ(Headless().entryPrompts.front(), "Please enter a PBEM new password (16 characters max).");
    EXPECT_STREQ(PbemRecord.passwords[1], "red");
    EXPECT_EQ(PbemRecord.pbemStarted, 1u);
    EXPECT_EQ(HexTopUnit(2, 1), lancers);
    ASSERT_TRUE(IsPlaybackLogPlayable());
    // The first record marks whose turn was recorded: 11 for force 0 here, 12 for force 1 further
    // down.
    EXPECT_EQ(PlaybackEvents[0].Type, 11);
    // Byte copies of the map and the stack index, compared after the playback to show that
    // watching the turn leaves the loaded position unchanged.
    std::vector<uint8_t> map(sizeof MapGrid), index(sizeof UnitHexIndex);
    std::memcpy(map.data(), MapGrid, map.size());
    std::memcpy(index.data(), UnitHexIndex, index.size());
    RunPlayback();
    EXPECT_EQ(std::memcmp(map.data(), MapGrid, map.size()), 0);
    EXPECT_EQ(std::memcmp(index.data(), UnitHexIndex, index.size()), 0);

    // Force 1 plays its turn and ends the game turn.
    CurrentForce = 1;
    BeginPlaybackTurn();
    RemoveUnitFromMap(guards);
    PushUnitOnHex(guards, 7, 1);
    RecordPlaybackEvent(1, guards, 0x0F, 8, 1, 0x0F, 7, 1, 2, NoUnit);
    // At turn 2 of 10 kind 1 needs no roll, so no dice are scripted and the turn closes with event
    // 14.
    ASSERT_EQ(RunPbemHandover(1), 1);
    EXPECT_EQ(LastEventType(), 14);
    const std::string secondTurn = files_.saved;

    // Back at force 0's machine: three wrong passwords unload the file and close the program.
    AtMachine(0);
    // The fourth answer is the right one, so the refusal also shows that loading stops after three
    // tries.
    EXPECT_EQ(Open(secondTurn, {"Blue", "bleu", "", "blue"}), 0);
    EXPECT_TRUE(Posted(MainWindowRequest::Close));
    EXPECT_STRNE(ScenarioHeader.title, "Round Trip") << "the refused file stayed loaded";
    // The Guards' hex is empty again, so the units of the refused file are gone along with its
    // title.
    EXPECT_EQ(HexTopUnit(7, 1), NoUnit);

    // The right one opens it; autosaves during the turn are no reloads, a second load of the
    // same turn is one.
    AtMachine(0);
    ASSERT_EQ(Open(secondTurn, {"blue"}), 1);
    EXPECT_EQ(HexTopUnit(7, 1), guards);
    EXPECT_EQ(PlaybackEvents[0].Type, 12);
    EXPECT_EQ(PbemRecord.reloadTag[0], '0');
    // Goes through the installed provider, which saves the file and reports it to the tracker as
    // an autosave.
    AutoSave("auto1");
    AutoSave("auto2");
    EXPECT_EQ(PbemRecord.reloadTag[0], '0');
    // The services are fresh but the folder is the same as before, so the tracker still knows that
    // this turn was opened.
    AtMachine(0);
    ASSERT_EQ(Open(secondTurn, {"blue"}), 1);
    EXPECT_EQ(PbemRecord.reloadTag[0], '1');

    // The digit travels to force 1, who is warned.
    CurrentForce = 0;
    ASSERT_EQ(RunPbemHandover(0), 1);
    // Force 1 has its own folder, so the count it is warned about can only have come inside the
    // turn file.
    AtMachine(1);
    ASSERT_EQ(Open(files_.saved, {"red"}), 1);
    // Stops the test here if there is no box, since the lines below read the first one.
    ASSERT_FALSE(Headless().messageBoxes.empty());
    EXPECT_EQ(Headless().messageBoxes[0].title, "RELOADS");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Your Opponent may|have reloaded|1 times.");
}

TEST_F(PbemExchangeTest, PasswordsAndTheReloadTagAreTerminatedAfterLoading) {
    LoadMapArt({"....................", "....................", "...................."});
    // Fills the fields to their last byte, leaving no room for a terminator, so that the file on
    // disk holds none either.
    std::memset(PbemRecord.passwords[0], 'p', sizeof PbemRecord.passwords[0]);
    std::memset(PbemRecord.passwords[1], 'q', sizeof PbemRecord.passwords[1]);
    std::memset(PbemRecord.reloadTag, '7', sizeof PbemRecord.reloadTag);
    AtMachine(0);
    const std::string path = folder_.File("unterminated.sal");
    ASSERT_EQ(SaveGameFile(path, 1), 1);
    AtMachine(0);
    ASSERT_EQ(LoadScenarioFile(path.c_str(), 1), 1);
    // strnlen returns the full size when it finds no zero byte, so a smaller result proves that
    // there is a terminator inside the field.
    EXPECT_LT(strnlen(PbemRecord.passwords[0], sizeof PbemRecord.passwords[0]), sizeof PbemRecord.passwords[0]);
    EXPECT_LT(strnlen(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1]), sizeof PbemRecord.passwords[1]);
    EXPECT_LT(strnlen(PbemRecord.reloadTag, sizeof PbemRecord.reloadTag), sizeof PbemRecord.reloadTag);
}

}  // namespace
