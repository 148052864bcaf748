// The shell's rules, headless: menu states, the command table against the menus, the key table
// per mode, the window's small rules, the setters, the leave question and the picker's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/CommandIds.h"
#include "core/ProgramMenus.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/DataFolders.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "engine/editing/UndoCommands.h"
#include "engine/session/Playback.h"
#include "files/ByteStreams.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "services/headless/Headless.h"
#include "shell/HelpManual.h"
#include "shell/HoverHelp.h"
#include "shell/KeyTable.h"
#include "shell/MenuChoices.h"
#include "shell/MenuCommands.h"
#include "shell/Modes.h"
#include "shell/ScenarioList.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "shell/ViewSetters.h"
#include "shell/WindowRules.h"
#include "state/AirmobileLift.h"
#include "state/BriefingTexts.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/UndoSnapshot.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class ShellRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResourceModule = ProgramInstance();
        RecordingShellWindow() = CRecordingShellWindow{};
        InstallShellWindow(nullptr);
        ResetShellState();
        GameTypeLetter = 'x';
        AutosaveDisabled = 0;
        HugeMapSwitch = 0;
        // The tables each test starts from hold nothing to save.
        NoteScenarioSaved();
    }
    CRecordingShellWindow& Window() { return RecordingShellWindow(); }
    int Calls(const char* name) { return Headless().calls[name]; }
};

// --- Menu states ---------------------------------------------------------------------------------

TEST_F(ShellRulesTest, MenuStatesFollowTheOptionsAndTheMode) {
    AppMode = ModeGame;
    ASSERT_TRUE(SwapMenu("GAME_MENU", true));
    MusicMode = 5;
    SoundEffectsState = 4;
    ZoomMode = 4;
    StandardRules = 1;
    ScenarioEnded = 1;
    MovementPathView = 2;
    UpdateMenuStates(false, 0);
    CRecordingShellWindow& w = Window();
    for (int id : {40087, 40088, 40089, 40090}) EXPECT_EQ(w.Grey(id), 1) << id;
    EXPECT_EQ(w.Check(40092), 1);
    EXPECT_EQ(w.Check(40091), 0);
    // 2d tiny carries the mark.
    EXPECT_EQ(w.Check(40240), 1);
    for (int id : {40063, 40064, 40065, 40066, 40067}) EXPECT_EQ(w.Check(id), 0) << id;
    EXPECT_EQ(w.Grey(40079), 1);
    EXPECT_EQ(w.Check(40230), 1);
    for (int id : {40202, 40075, 40076, 40073, 40072, 40074, 40070, 40223}) EXPECT_EQ(w.Grey(id), 1) << id;
    EXPECT_EQ(w.Check(40061), 1);
    // A PBEM game greys new, open, go to editor and the computer player.
    GameTypeLetter = 'y';
    StandardRules = 0;
    UpdateMenuStates(false, 0);
    for (int id : {40010, 40011, 40006, 40080}) EXPECT_EQ(w.Grey(id), 1) << id;
    for (int id : {40202, 40075, 40223}) EXPECT_EQ(w.Grey(id), 0) << id;
    EXPECT_EQ(w.Check(40231), 1);
    EXPECT_EQ(w.Check(40230), 0);
    // The smallest view has no item: the marks stay as they were.
    ZoomMode = 6;
    UpdateMenuStates(false, 0);
    EXPECT_EQ(w.Check(40240), 1);
    // Step 10 only outside the entry screen and playback, and only when asked.
    EXPECT_EQ(Calls("DrawControlPanelButtons"), 0);
    UpdateMenuStates(true, 0);
    EXPECT_EQ(Calls("DrawControlPanelButtons"), 1);
    AppMode = ModeEntryScreen;
    UpdateMenuStates(true, 0);
    EXPECT_EQ(Calls("DrawControlPanelButtons"), 1);
}

TEST_F(ShellRulesTest, StepsApplyOnlyInTheirModes) {
    auto ids = [](int mode) {
        AppMode = mode;
        std::set<int> out;
        for (const MenuItemState& s : ComputeMenuStates()) out.insert(s.id);
        return out;
    };
    const std::set<int> entry = ids(ModeEntryScreen), game = ids(ModeGame), deploy = ids(ModeDeploymentEditor),
                        oob = ids(ModeForceEditor);
    EXPECT_TRUE(entry.count(40207) && entry.count(40211) && !entry.count(40064) && !entry.count(40035));
    EXPECT_TRUE(oob.count(40091) && !oob.count(40207) && !oob.count(40042));
    EXPECT_TRUE(deploy.count(40225) && !game.count(40225));
    EXPECT_TRUE(game.count(40073) && !deploy.count(40073));
    EXPECT_TRUE(game.count(40079) && !deploy.count(40079));
}

// Each zoom item sets the view size its hand-pinned number names, and the menu then marks that
// item and no other zoom item.
TEST_F(ShellRulesTest, EveryZoomItemSetsTheSizeTheMenuShowsChecked) {
    const std::pair<int32_t, int32_t> zooms[] = {{Command::Zoom2dHuge, 5},  {Command::Zoom2dLarge, 0},
                                                 {Command::Zoom2dSmall, 1}, {Command::Zoom2dTiny, 4},
                                                 {Command::Zoom3dLarge, 2}, {Command::Zoom3dSmall, 3}};
    AppMode = ModeGame;
    ASSERT_TRUE(SwapMenu("GAME_MENU", true));
    ZoomMode = ZoomSmallest2d;
    for (const auto& [command, size] : zooms) {
        RunWindowCommand(command);
        EXPECT_EQ(ZoomMode, size) << command;
        UpdateMenuStates(false, 0);
        for (const auto& [other, otherSize] : zooms)
            EXPECT_EQ(Window().Check(other), other == command ? 1 : 0) << command << " then " << other;
    }
}

// Every item that chooses a setting's value stores a value that marks that same item.
TEST_F(ShellRulesTest, EveryChoiceItemIsTheOneMarkedAfterItRuns) {
    for (const MenuChoice& c : MenuChoices()) {
        // These two words have no marks in any menu.
        if (c.setting == MenuSetting::ThreeWayView || c.setting == MenuSetting::AutoContouring) continue;
        AppMode = c.setting == MenuSetting::ObjectiveTrack ? ModeDeploymentEditor : ModeGame;
        CurrentForce = 0;
        RunWindowCommand(c.command);
        int8_t check = -1;
        for (const MenuItemState& state : ComputeMenuStates())
            if (state.id == c.command && state.radio) check = state.check;
        EXPECT_EQ(check, 1) << c.command;
    }
}

TEST_F(ShellRulesTest, AMenuThatFailsToLoadLeavesNoMenuAndSkipsTheStates) {
    Window().failNextMenu = true;
    EXPECT_FALSE(SwapMenu("GAME_MENU", true));
    EXPECT_FALSE(Window().HasMenu());
    EXPECT_EQ(Window().stateUpdates, 0);
    EXPECT_FALSE(SwapMenu("NO_SUCH_MENU", true));
    EXPECT_FALSE(Window().HasMenu());
    // The force editor's swap sets no states.
    AppMode = ModeScenarioEditor;
    EnterForceEditorFromMenu();
    EXPECT_EQ(Window().MenuName(), "OOB_MENU");
    EXPECT_EQ(Window().stateUpdates, 0);
    EXPECT_EQ(PreviousAppMode, ModeScenarioEditor);
    // The screen frame drawn again (its last step is the force editor's box) and shown.
    EXPECT_EQ(Headless().calls["DrawScreenFrame"], 1);
}

// Every id of the command table in exactly the menus its letters name (E entry, G game, S scenario
// editor, F force editor, D deployment; "all" also the loading and playback menus).
TEST_F(ShellRulesTest, EveryCommandIsInExactlyTheMenusItsLettersName) {
    const std::map<int, std::string> letters = {
        {40005, "SFD"}, {40006, "GFD"}, {40008, "EGSFDLV"}, {40010, "SFG"}, {40011, "DSFG"}, {40012, "GSFD"},
        {40014, "GSFD"}, {40015, "GSFD"}, {40020, "S"}, {40021, "SD"}, {40022, "SD"}, {40023, "SF"},
        {40026, "S"}, {40028, "SFD"}, {40029, "D"}, {40030, "SD"}, {40031, "SD"}, {40032, "D"}, {40034, "SD"},
        {40035, "GD"}, {40038, "GSD"}, {40041, "GSD"}, {40042, "GSD"}, {40045, "GD"}, {40047, "GSD"},
        {40059, "G"}, {40062, "EGSFDLV"}, {40063, "G"}, {40068, "G"}, {40069, "G"}, {40070, "G"}, {40071, "G"},
        {40072, "G"}, {40075, "G"}, {40078, "G"}, {40079, "G"}, {40080, "G"}, {40081, "G"}, {40082, "SD"},
        {40083, "FD"}, {40087, "EGSFDLV"}, {40091, "EGSFDLV"}, {40103, "S"}, {40107, "S"}, {40118, "F"},
        {40119, "FD"}, {40121, "SD"}, {40123, "F"}, {40124, "F"}, {40125, "SFD"}, {40131, "SD"}, {40190, "F"},
        {40191, "F"}, {40192, "FD"}, {40193, "GD"}, {40194, "G"}, {40195, "GSD"}, {40196, "GSD"},
        {40198, "GSD"}, {40200, "G"}, {40201, "FD"}, {40202, "G"}, {40203, "GSD"}, {40207, "EGSFD"},
        {40211, "EGSFD"}, {40214, "S"}, {40216, "F"}, {40223, "G"}, {40224, "SD"}, {40225, "D"}, {40228, "D"},
        {40230, "G"}, {40232, "D"}, {40237, "E"}, {40238, "SD"}, {40240, "G"},
    };
    const std::map<char, std::string> menuOf = {{'E', "ENTRY_MENU"}, {'G', "GAME_MENU"}, {'S', "EDITOR_MENU"},
                                                {'F', "OOB_MENU"},   {'D', "DEPLOYMENT_MENU"}, {'L', "LOADGAME_MENU"},
                                                {'V', "VCR_MENU"}};
    for (const auto& [id, in] : letters) {
        for (const auto& [letter, name] : menuOf) {
            const ResourceMenu* menu = platform::LoadResourceMenu(ResourceModule, name.c_str());
            ASSERT_NE(menu, nullptr) << name;
            int count = 0;
            for (int i = 0; i < menu->count; ++i) count += menu->items[i].id == id;
            EXPECT_EQ(count, in.find(letter) != std::string::npos ? 1 : 0) << id << " in " << name;
        }
    }
}

TEST_F(ShellRulesTest, TheTableHoldsOneHandlerPerIdAndNoneWhereNoneIsGiven) {
    std::set<int> none = {40007, 40009, 40013, 40024, 40027, 40033, 40044, 40077, 40129, 40130, 40146, 40147,
                          40149, 40150, 40168, 40169, 40172, 40173, 40176, 40177, 40206, 40210, 40213};
    for (int id = 40016; id <= 40019; ++id) none.insert(id);
    for (int id = 40052; id <= 40058; ++id) none.insert(id);
    for (int id = 40084; id <= 40086; ++id) none.insert(id);
    for (int id = 40139; id <= 40143; ++id) none.insert(id);
    EXPECT_EQ(CommandTableSize, 236);
    for (int id = FirstTableCommand; id <= LastTableCommand; ++id)
        EXPECT_EQ(CommandHandlerFor(id) == nullptr, none.count(id) == 1) << id;
    EXPECT_EQ(CommandHandlerFor(40004), nullptr);
    EXPECT_EQ(CommandHandlerFor(40241), nullptr);
}

TEST_F(ShellRulesTest, CommandsOfLaterScreensCallOneServiceEach) {
    const std::vector<std::pair<int, std::string>> cases = {
        {40068, "OpenSituationBriefing"}, {40069, "OpenNewsSummary"}, {40070, "OpenWeatherBriefing"},
        {40071, "OpenExpectedReinforcements"}, {40078, "OpenAirBriefing"}, {40193, "OpenAirUnitReport"},
        {40194, "OpenRecentReinforcements"}, {40203, "OpenAllUnitsReport"}, {40223, "OpenTheaterOptions"},
        {40224, "OpenReplacementPriorities"}, {40021, "OpenSetEnvironment"}, {40030, "OpenCalendar"},
        {40034, "OpenScenarioProperties"}, {40127, "OpenBriefingTextDialog:2"}, {40132, "PromptDefaultReplacements:1"},
        {40192, "ChooseMicroviewIconForce"}, {40008, "ShowAboutBox"}, {40202, "RunAdvancedOptions:1"},
    };
    for (const auto& [id, screen] : cases) {
        Headless().screensOpened.clear();
        RunWindowCommand(id);
        EXPECT_EQ(Headless().screensOpened, std::vector<std::string>{screen}) << id;
    }
    // The advanced options are locked in a PBEM game in play.
    AppMode = ModeGame;
    GameTypeLetter = 'y';
    Headless().screensOpened.clear();
    RunWindowCommand(40202);
    EXPECT_EQ(Headless().screensOpened, std::vector<std::string>{"RunAdvancedOptions:0"});
}

TEST_F(ShellRulesTest, BeginNewGameBeginsPlayOnlyAfterAScenarioWasOpened) {
    AppMode = ModeGame;
    ASSERT_TRUE(SwapMenu("GAME_MENU", true));
    UndoSnapshotValid = 0;
    Headless().messageBoxAnswers = {3};  // "Open"
    RunWindowCommand(40010);             // nothing chosen in the picker
    for (const std::string& line : Headless().helpLines) EXPECT_NE(line, "Opening scenario. Please Wait");
    EXPECT_EQ(Calls("OpenScenarioSelection"), 1);
    EXPECT_EQ(Window().stateUpdates, 1);  // the swap's, none after
}

TEST_F(ShellRulesTest, ForceValuesAreAskedWithTheirBoundsAndStored) {
    AppMode = ModeForceEditor;
    CurrentForce = 1;
    Headless().numberAnswers = {150};
    RunWindowCommand(40233);
    ASSERT_EQ(Headless().entryBoxes.size(), 1u);
    EXPECT_EQ(Headless().entryBoxes[0].title, "FORCE MOVEMENT BIAS");
    EXPECT_EQ(Headless().entryBoxes[0].minimum, 50);
    EXPECT_EQ(Headless().entryBoxes[0].maximum, 150);
    EXPECT_EQ(MovePercent[1], 150);
}

// --- Keys ----------------------------------------------------------------------------------------

TEST_F(ShellRulesTest, EachKeyActsInTheModesItsRowNames) {
    struct Row {
        int key;
        bool shift, control;
        const char* modes;  // the modes 0..5 where it acts
    };
    const Row rows[] = {
        {0x70, false, false, "012345"}, {0x71, false, false, "03"}, {'C', false, false, "03"},
        {0x72, false, false, "012345"}, {0x73, false, false, "2"},   {0x73, true, true, "02"},
        {0x74, false, false, "2"},      {0x75, false, false, "12345"}, {0x76, false, false, "12345"},
        {0x78, false, false, "0"},      {0x7B, false, false, "012345"}, {0x25, false, false, "013"},
        {0x67, false, false, "013"},    {'A', false, false, "023"},  {'D', false, false, "03"},
        {'E', false, false, "0"},       {'F', false, false, "03"},   {'G', false, false, "023"},
        {'H', false, false, "0"},       {'I', false, false, "013"},  {'L', false, false, "03"},
        {'M', false, false, "013"},     {'N', false, false, "012345"}, {43, false, false, "012345"},
        {61, false, false, "012345"},   {95, false, false, "012345"}, {0x2D, false, false, "012345"},
        {'O', false, false, "0"},       {'P', false, false, "0"},    {'T', false, false, "03"},
        {'U', false, false, "03"},      {'W', false, false, "0"},    {'Z', false, false, "013"},
        {0xBE, false, false, "0"},      {0xBC, false, false, "03"},  {'B', false, false, ""},
        {'Q', false, false, ""},
    };
    for (const Row& r : rows)
        for (int mode = 0; mode <= 5; ++mode)
            EXPECT_EQ(KeyActsInMode(KeyPress{r.key, r.shift, r.control}, mode),
                      std::strchr(r.modes, '0' + mode) != nullptr)
                << "key " << r.key << " mode " << mode;
}

// Help Topics and F1, in every mode: the manual's full path handed to the desktop; where nothing
// takes it, a box names that path, so that a player can open the file by hand.
std::vector<std::string> ManualsAsked;
bool ManualOpenerAnswer = false;
bool FakeManualOpener(const std::string& path) {
    ManualsAsked.push_back(path);
    return ManualOpenerAnswer;
}

TEST_F(ShellRulesTest, HelpTopicsAndF1OpenTheManualOrNameItInABox) {
    const std::string kept = DataFolder;
    DataFolder = "/games/vardane data";
    SetManualOpener(FakeManualOpener);
    const std::string manual = "/games/vardane data/vardane xv help.html";
    const std::pair<const char*, void (*)()> ways[] = {
        {"Help Topics", [] { RunMenuCommand(Command::HelpTopics); }},
        {"F1", [] { HandleKeyDown(KeyPress{KeyF1, false, false}); }},
    };
    for (const auto& [name, ask] : ways)
        for (int32_t mode : {ModeGame, ModeScenarioEditor, ModeForceEditor, ModeEntryScreen})
            for (bool opens : {true, false}) {
                SCOPED_TRACE(testing::Message() << name << ", mode " << mode << (opens ? ", opened" : ", not opened"));
                AppMode = mode;
                ManualsAsked.clear();
                ManualOpenerAnswer = opens;
                Headless().systemBoxes.clear();
                ask();
                EXPECT_EQ(ManualsAsked, std::vector<std::string>{manual});
                if (opens) EXPECT_TRUE(Headless().systemBoxes.empty());
                else
                    EXPECT_EQ(Headless().systemBoxes,
                              std::vector<std::string>{"MANUAL|The manual could not be opened. Open this file by "
                                                       "hand in a browser:\n\n" + manual});
            }
    // A data folder named from where the program stands is told in full.
    DataFolder = ".";
    ManualOpenerAnswer = false;
    Headless().systemBoxes.clear();
    RunMenuCommand(Command::HelpTopics);
    ASSERT_EQ(Headless().systemBoxes.size(), 1u);
    const std::string told = Headless().systemBoxes[0];
    const std::string path = told.substr(told.rfind('\n') + 1);
    EXPECT_EQ(path, platform::CurrentFolder() + "/vardane xv help.html");
    SetManualOpener(nullptr);
    DataFolder = kept;
}

TEST_F(ShellRulesTest, KeysOpenTheirScreensAndHTwiceBringsTheGunsUp) {
    AppMode = ModeGame;
    HandleKeyDown(KeyPress{'A', true, false});
    HandleKeyDown(KeyPress{'A', false, false});
    HandleKeyDown(KeyPress{'O', false, false});
    HandleKeyDown(KeyPress{'T', true, false});
    EXPECT_EQ(Headless().screensOpened,
              (std::vector<std::string>{"OpenAirBriefing", "OpenAirUnitReport", "OpenAllUnitsReport", "OpenTheaterOptions"}));
    EXPECT_EQ(LastKeyDown, 'T');
    // H after another key: headquarters; H again: the guns. Both redraw the tops.
    HandleKeyDown(KeyPress{'H', false, false});
    EXPECT_EQ(LastKeyDown, 'H');
    HandleKeyDown(KeyPress{'H', false, false});
    EXPECT_EQ(Calls("RedrawMapAndPresent"), 2);
    // A key that does nothing is remembered too.
    HandleKeyDown(KeyPress{'Q', false, false});
    EXPECT_EQ(LastKeyDown, 'Q');
    AppMode = ModeForceEditor;
    HandleKeyDown(KeyPress{'G', false, false});
    HandleKeyDown(KeyPress{'A', false, false});
    EXPECT_EQ(Headless().screensOpened.back(), "PasteUnitEquipment");
}

TEST_F(ShellRulesTest, ThePointKeyTakesARailEmbarkedUnitOffItsTrain) {
    LoadMapArt({"....",
                ".##.",
                "...."});
    const uint32_t unit = AddUnit("force=0 at=1,1 status=21 rifles=10 trucks=4 left=3 full=12");
    CurrentUnit = unit;
    ASSERT_TRUE(CanUnitDisembark(unit));
    HandleKeyDown(KeyPress{KeyPoint, false, false});
    const UnitRecord& u = UnitTable[unit];
    EXPECT_EQ(u.STATUS, StatusMobile);
    // Its movement for the turn recomputed, the share it had left kept: 3 of 12 is a quarter.
    EXPECT_EQ(u.MovementFull, UnitMovementAllowance(unit, 1));
    EXPECT_EQ(u.MovementLeft, u.MovementFull * 25 / 100);
    EXPECT_EQ(CurrentUnit, unit);
}

// --- The window's small rules --------------------------------------------------------------------

TEST_F(ShellRulesTest, CommandLinesNameTheFirstNonSwitchArgumentKeepingItsCase) {
    struct Case {
        std::vector<std::string> arguments;
        std::string path;
        CommandLineFileKind kind;
    };
    const Case cases[] = {
        {{"nointro", "/Home/My Games/Varn Crossing.SCE"}, "/Home/My Games/Varn Crossing.SCE", CommandLineFileKind::Scenario},
        {{"/x/Save.Sal", "qenzlog"}, "/x/Save.Sal", CommandLineFileKind::SavedGame},
        {{"/x/turn.PBL"}, "/x/turn.PBL", CommandLineFileKind::PbemFile},
        {{"/x/Scenarios/UpdateMe.SC9"}, "/x/Scenarios/UpdateMe.SC9", CommandLineFileKind::BatchUpdate},
        {{"/x/notes.txt", "/x/b.sce"}, "/x/notes.txt", CommandLineFileKind::None},
        {{"nointro", "norandom"}, "", CommandLineFileKind::None},
        {{"/x/a.sce.bak"}, "/x/a.sce.bak", CommandLineFileKind::None},
    };
    for (const Case& c : cases) {
        const CommandLineFile f = ChooseCommandLineFile(c.arguments);
        EXPECT_EQ(f.path, c.path);
        EXPECT_EQ(f.kind, c.kind) << c.path;
    }
}

TEST_F(ShellRulesTest, AFileThatFailsItsProbeLeavesTheEntryScreen) {
    AppMode = ModeEntryScreen;
    for (CommandLineFileKind kind : {CommandLineFileKind::Scenario, CommandLineFileKind::SavedGame,
                                     CommandLineFileKind::PbemFile, CommandLineFileKind::BatchUpdate,
                                     CommandLineFileKind::None})
        EXPECT_FALSE(OpenCommandLineFile(CommandLineFile{"/no/such/file", kind}));
    EXPECT_EQ(AppMode, ModeEntryScreen);
    EXPECT_EQ(Window().blackFills, 0);
    EXPECT_TRUE(Window().menusSet.empty());
}

// A damaged file named on the command line is told by name and why, and the program stays on the
// entry screen: a scenario whose first 400 bytes are damaged, a saved game cut to 1,000 bytes; and
// files that pass the probe and are refused while they are read (damaged in the middle, cut after
// half), told while the title is still on the window: nothing was blacked out for them and the
// editor did not take the window for a scenario.
TEST_F(ShellRulesTest, ADamagedFileNamedOnTheCommandLineIsToldByNameAndWhy) {
    ScratchFolder folder;
    std::string sample;
    ASSERT_TRUE(platform::ReadWholeFile(VD_SAMPLE_SCENARIO, sample));
    std::string damaged = sample;
    for (size_t i = 0; i < 400; ++i) damaged[i] = static_cast<char>(0x5A ^ i);
    std::string middle = sample;
    for (size_t i = middle.size() / 2; i < middle.size() / 2 + 400; ++i) middle[i] = static_cast<char>(0x5A ^ i);
    const struct {
        const char* name;
        std::string bytes;
        CommandLineFileKind kind;
        const char* text;
    } cases[] = {
        {"Harlow Road.sce", damaged, CommandLineFileKind::Scenario,
         "Harlow Road.sce|is damaged or is not|a scenario or saved game."},
        {"turn 3.sal", sample.substr(0, 1000), CommandLineFileKind::SavedGame,
         "turn 3.sal|is damaged.|It ends early."},
        {"turn 4.pbl", sample.substr(0, 1000), CommandLineFileKind::PbemFile,
         "turn 4.pbl|is damaged.|It ends early."},
        {"turn 5.sal", sample.substr(0, sample.size() / 2), CommandLineFileKind::SavedGame,
         "turn 5.sal|is damaged.|It ends early."},
        {"turn 6.pbl", sample.substr(0, sample.size() / 2), CommandLineFileKind::PbemFile,
         "turn 6.pbl|is damaged.|It ends early."},
        {"turn 7.sal", middle, CommandLineFileKind::SavedGame, "turn 7.sal|is damaged.|A block of it|does not decode."},
        {"Harlow Road 2.sce", sample.substr(0, sample.size() / 2), CommandLineFileKind::Scenario,
         "Harlow Road 2.sce|is damaged.|It ends early."},
        {"Harlow Road 3.sce", middle, CommandLineFileKind::Scenario,
         "Harlow Road 3.sce|is damaged.|A block of it|does not decode."},
    };
    for (const auto& c : cases) {
        InstallHeadlessServices();
        AppMode = ModeEntryScreen;
        EXPECT_FALSE(OpenCommandLineFile(CommandLineFile{folder.Write(c.name, c.bytes), c.kind})) << c.name;
        ASSERT_EQ(Headless().messageBoxes.size(), 1u) << c.name;
        EXPECT_EQ(Headless().messageBoxes[0].title, "NOT LOADABLE");
        EXPECT_EQ(Headless().messageBoxes[0].text, c.text);
        EXPECT_EQ(AppMode, ModeEntryScreen);
    }
    EXPECT_EQ(Window().blackFills, 0);
    EXPECT_TRUE(Window().menusSet.empty());
}

// A scenario named on the command line opens in the scenario editor, as the editor's "Open
// Scenario" opens one; "Go To Game" then plays it, and the game's first turn activates its
// formations.
TEST_F(ShellRulesTest, ASampleScenarioNamedOnTheCommandLineOpensInTheEditorAndPlaysFromThere) {
    AppMode = ModeEntryScreen;
    PreviousAppMode = ModeEntryScreen;
    ASSERT_TRUE(OpenCommandLineFile(CommandLineFile{VD_SAMPLE_SCENARIO, CommandLineFileKind::Scenario}));
    EXPECT_EQ(AppMode, ModeScenarioEditor);
    EXPECT_EQ(Window().menusSet.back(), "EDITOR_MENU");
    EXPECT_EQ(MapMaxX, 29);
    EXPECT_EQ(MapMaxY, 19);
    EXPECT_EQ(Headless().postedCommands.size(), 0u);

    UndoSnapshotValid = 0;
    Headless().scenarioSelectionAnswers = {VD_SAMPLE_SCENARIO};
    RunMenuCommand(40005);
    EXPECT_EQ(AppMode, ModeGame);
    EXPECT_EQ(Window().menusSet.back(), "GAME_MENU");
    // The first turn rolled every formation that has units: none is left in the state of a
    // scenario that was never played.
    int formations = 0;
    for (int force = 0; force < 2; ++force)
        for (uint32_t formation = 0; formation < 400; ++formation)
            if (FormationHasUnits(force, formation, true)) {
                ++formations;
                EXPECT_NE(Formation(force, formation)->activationState, 0) << force << " " << formation;
            }
    EXPECT_GT(formations, 0);
}

// With fog of war on, the first turn of a scenario opened from the command line and played from
// there ("Go To Game") looks around every stack: each force knows the hexes its units stand on (the
// group composition draws their counters there), and not the whole map.
TEST_F(ShellRulesTest, ASampleScenarioPlayedFromTheCommandLineStartsWithEachForceKnowingItsOwnHexes) {
    AppMode = ModeEntryScreen;
    PreviousAppMode = ModeEntryScreen;
    GameOptionFlags[OptionFogOfWar] = 1;
    StandardRules = 0;
    ASSERT_TRUE(OpenCommandLineFile(CommandLineFile{VD_SAMPLE_SCENARIO, CommandLineFileKind::Scenario}));
    ASSERT_EQ(AppMode, ModeScenarioEditor);
    UndoSnapshotValid = 0;
    Headless().scenarioSelectionAnswers = {VD_SAMPLE_SCENARIO};
    RunMenuCommand(40005);
    ASSERT_EQ(AppMode, ModeGame);
    ASSERT_TRUE(FogOfWarInForce());
    int stacks = 0, unknown[2] = {0, 0};
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            for (int force = 0; force < 2; ++force) unknown[force] += !IsHexKnownToSide(x, y, force);
            const uint32_t top = HexTopUnit(x, y);
            if (!UnitHasEquipment(top, true)) continue;
            ++stacks;
            EXPECT_TRUE(IsHexKnownToSide(x, y, UnitForce(top))) << x << "," << y;
        }
    EXPECT_GT(stacks, 0);
    EXPECT_GT(unknown[0], 0);
    EXPECT_GT(unknown[1], 0);
}

TEST_F(ShellRulesTest, TheAutosaveFiresAfterFiveMinutesInTheGameOnly) {
    AppMode = ModeGame;
    AutosaveClock = 4000000000u;
    EXPECT_FALSE(RunAutosaveCheck(4000000000u + 299999));
    // The tick count wrapped: the difference is unsigned.
    EXPECT_TRUE(RunAutosaveCheck(4000000000u + 300000));
    EXPECT_EQ(Headless().autoSaves, std::vector<std::string>{"auto"});
    EXPECT_EQ(AutosaveClock, 4000000000u + 300000);
    AutosaveClock = 0;
    AppMode = ModeScenarioEditor;
    EXPECT_FALSE(RunAutosaveCheck(400000));
    AppMode = ModeGame;
    SetScreenPanelActive(1);
    EXPECT_FALSE(RunAutosaveCheck(400000));
    SetScreenPanelActive(0);
    AutosaveDisabled = 1;
    EXPECT_FALSE(RunAutosaveCheck(400000));
}

TEST_F(ShellRulesTest, ZoomStepsFollowTheirTableInsideTheMapView) {
    const int in[7] = {0, 0, 2, 3, 1, 5, 4}, inHuge[7] = {5, 0, 2, 3, 1, 5, 4}, out[7] = {1, 4, 3, 3, 6, 0, 6};
    for (int m = 0; m <= 6; ++m) {
        EXPECT_EQ(ZoomInTarget(m, false), in[m]) << m;
        EXPECT_EQ(ZoomInTarget(m, true), inHuge[m]) << m;
        EXPECT_EQ(ZoomOutTarget(m), out[m]) << m;
    }
    AppMode = ModeGame;
    ZoomMode = 0;
    EXPECT_FALSE(RunZoomStep(ShellZoomIn, true));  // no huge maps
    EXPECT_FALSE(RunZoomStep(ShellZoomOut, false));  // outside the map view
    EXPECT_TRUE(RunZoomStep(ShellZoomOut, true));
    EXPECT_EQ(ZoomMode, 1);
    EXPECT_EQ(Calls("ApplyZoomModeAtMouse"), 1);
    HugeMapSwitch = 1;
    ZoomMode = 0;
    EXPECT_TRUE(RunZoomStep(ShellZoomIn, true));
    EXPECT_EQ(ZoomMode, 5);
}

TEST_F(ShellRulesTest, WheelDeltasAddUpToWholeNotches) {
    CWheelNotches wheel;
    EXPECT_EQ(PostWheelSteps(wheel, 360), 3);
    EXPECT_EQ(Window().posted.size(), 3u);
    EXPECT_EQ(Window().posted[0].message, static_cast<uint32_t>(ShellZoomIn));
    EXPECT_EQ(PostWheelSteps(wheel, 119), 0);
    EXPECT_EQ(PostWheelSteps(wheel, 1), 1);
    EXPECT_EQ(PostWheelSteps(wheel, 60), 0);
    // A turn the other way forgets the rest.
    EXPECT_EQ(PostWheelSteps(wheel, -119), 0);
    EXPECT_EQ(PostWheelSteps(wheel, -121), -2);
    EXPECT_EQ(Window().posted.back().message, static_cast<uint32_t>(ShellZoomOut));
    EXPECT_EQ(Window().posted.size(), 6u);
}

TEST_F(ShellRulesTest, TheScrollDirectionIsCutAtOneHexBeyondTheMap) {
    ScrollView v;
    // A 30 x 20 map in a view of 10 columns and 8 rows.
    v.scrollLimitX = 29 - 10;
    v.scrollLimitY = 19 - 8;
    v.originX = 5;
    v.originY = 5;
    const int keypad[10] = {8, 5, 4, 3, 6, 8, 2, 7, 0, 1};
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(CursorScreenArea(d, v), keypad[d]) << d;
    // At the top-left limit: north and west are blocked, north-east keeps east, north-west none.
    v.originX = -1;
    v.originY = -1;
    EXPECT_EQ(CursorScreenArea(8, v), ScrollNone);
    EXPECT_EQ(CursorScreenArea(9, v), 2);
    EXPECT_EQ(CursorScreenArea(7, v), ScrollNone);
    EXPECT_EQ(CursorScreenArea(1, v), 4);
    // At the bottom-right limit (29 - 10 + 1, 19 - 8 + 1).
    v.originX = 20;
    v.originY = 12;
    EXPECT_EQ(CursorScreenArea(3, v), ScrollNone);
    EXPECT_EQ(CursorScreenArea(9, v), 0);
    v.originX = 19;
    EXPECT_EQ(CursorScreenArea(6, v), 2);
    // The mouse: none inside the view or outside the frame, else its arrow's direction.
    v.originX = v.originY = 5;
    v.mapView = ScrollRect{20, 20, 100, 100};
    v.outerFrame = ScrollRect{0, 0, 140, 140};
    v.arrows[4] = ScrollRect{20, 120, 100, 20};
    v.mouseX = 50, v.mouseY = 50;
    EXPECT_EQ(CursorScreenArea(0, v), ScrollNone);
    v.mouseY = 130;
    EXPECT_EQ(CursorScreenArea(0, v), 4);
    v.mouseY = 150;
    EXPECT_EQ(CursorScreenArea(0, v), ScrollNone);
}

// The view the keys scroll in the next test: a map and the hexes the view shows of it.
ScrollView g_keyView;
ScrollView KeyView() { return g_keyView; }

TEST_F(ShellRulesTest, TheArrowKeysStopWhereTheKeypadStopsAtEveryEdge) {
    AppMode = ModeGame;
    SetScrollViewSource(KeyView);
    struct Walk {
        const char* map;
        int32_t mapMaxX, mapMaxY, columns, rows;  // the map's last hex, the view's size in hexes
        int32_t arrow, digit;                     // the arrow key and the keypad digit of one way
        int32_t startX, startY, stopX, stopY;     // where the view starts and where it must stop
    };
    // The view's origin stops once it stands one hex beyond the map's edge (or past it, after a
    // step of two columns); a map smaller than the view, centred in it, does not scroll at all.
    const Walk walks[] = {
        {"100 x 80 in 40 x 30", 99, 79, 40, 30, KeyUp, 8, 30, 25, 30, -1},
        {"100 x 80 in 40 x 30", 99, 79, 40, 30, KeyDown, 2, 30, 25, 30, 50},
        {"100 x 80 in 40 x 30", 99, 79, 40, 30, KeyLeft, 4, 30, 25, -2, 25},
        {"100 x 80 in 40 x 30", 99, 79, 40, 30, KeyRight, 6, 30, 25, 60, 25},
        {"100 x 80 in 40 x 30", 99, 79, 40, 30, KeyLeft, 4, 31, 25, -1, 25},
        {"100 x 80 in 40 x 30", 99, 79, 40, 30, KeyRight, 6, 31, 25, 61, 25},
        {"20 x 20 in 10 x 8", 19, 19, 10, 8, KeyUp, 8, 5, 5, 5, -1},
        {"20 x 20 in 10 x 8", 19, 19, 10, 8, KeyDown, 2, 5, 5, 5, 12},
        {"20 x 20 in 10 x 8", 19, 19, 10, 8, KeyLeft, 4, 5, 5, -1, 5},
        {"20 x 20 in 10 x 8", 19, 19, 10, 8, KeyRight, 6, 5, 5, 11, 5},
        {"20 x 20 in 90 x 52", 19, 19, 90, 52, KeyUp, 8, -35, -16, -35, -16},
        {"20 x 20 in 90 x 52", 19, 19, 90, 52, KeyDown, 2, -35, -16, -35, -16},
        {"20 x 20 in 90 x 52", 19, 19, 90, 52, KeyLeft, 4, -35, -16, -35, -16},
        {"20 x 20 in 90 x 52", 19, 19, 90, 52, KeyRight, 6, -35, -16, -35, -16},
    };
    // Presses the key until it scrolls no more (a step of the map view moves the origin one row
    // or two columns), and answers where the view came to rest.
    auto pressUntilStopped = [](const Walk& w, int32_t key) {
        g_keyView.originX = w.startX;
        g_keyView.originY = w.startY;
        for (int press = 0; press < 400; ++press) {
            Headless().screensOpened.clear();
            HandleKeyDown(KeyPress{key, false, false});
            const auto& steps = Headless().screensOpened;
            if (steps.empty()) break;
            EXPECT_EQ(steps.size(), 1u);
            const int direction = std::stoi(steps.back().substr(steps.back().find(':') + 1));
            const int dx[8] = {0, 1, 2, 1, 0, -1, -2, -1}, dy[8] = {-1, 0, 0, 0, 1, 0, 0, 0};
            EXPECT_TRUE(direction == 0 || direction == 2 || direction == 4 || direction == 6) << direction;
            g_keyView.originX += dx[direction];
            g_keyView.originY += dy[direction];
        }
        return std::make_pair(g_keyView.originX, g_keyView.originY);
    };
    for (const Walk& w : walks) {
        g_keyView = ScrollView{};
        g_keyView.scrollLimitX = w.mapMaxX - w.columns;
        g_keyView.scrollLimitY = w.mapMaxY - w.rows;
        const auto byKeypad = pressUntilStopped(w, KeyPad1 + w.digit - 1);
        const auto byArrow = pressUntilStopped(w, w.arrow);
        const std::string what = std::string(w.map) + ", keypad " + std::to_string(w.digit);
        EXPECT_EQ(byKeypad, std::make_pair(w.stopX, w.stopY)) << what;
        EXPECT_EQ(byArrow, byKeypad) << what << ": the arrow key went elsewhere";
    }
    SetScrollViewSource(nullptr);
}

TEST_F(ShellRulesTest, ARefusedPbemFileClosesWithoutTheClosePrompt) {
    GameTypeLetter = 'y';
    AppMode = ModeGame;
    PostMainWindowRequest(MainWindowRequest::Close);
    EXPECT_EQ(ClosingFlag, 1);
    ASSERT_EQ(Window().posted.size(), 1u);
    EXPECT_EQ(Window().posted[0].message, static_cast<uint32_t>(ShellDestroy));
    EXPECT_TRUE(Headless().messageBoxes.empty());
    PostMainWindowRequest(MainWindowRequest::RecentNews);
    EXPECT_EQ(Window().posted[1].message, static_cast<uint32_t>(ShellCommand));
    EXPECT_EQ(Window().posted[1].wParam, 40069u);
}

// --- Setters, prompts, leave and close -----------------------------------------------------------

TEST_F(ShellRulesTest, SettersRedrawByTheirTableAndNothingWhenUnchanged) {
    AppMode = ModeGame;
    SwapMenu("GAME_MENU", true);
    GridView = 0;
    SetGridView(0);
    EXPECT_EQ(Calls("RedrawMapAndPresent"), 0);
    SetGridView(1);
    EXPECT_EQ(Calls("RedrawMapAndPresent"), 1);
    EXPECT_EQ(Calls("DrawMicroview"), 0);
    EXPECT_EQ(Calls("DrawWaitBanner"), 1);
    EXPECT_EQ(Window().Check(40047), 1);
    UnitVisibilityView = 1;
    shell::SetUnitVisibility(0);
    EXPECT_EQ(Calls("DrawMicroview"), 1);
    EXPECT_EQ(Calls("DrawWaitBanner"), 1);  // no banner for the unit display
    TextContrast = 0;
    SetTextContrast(2);
    EXPECT_EQ(Calls("ReloadFrameBitmap"), 1);
    EXPECT_EQ(Calls("DrawScreenFrame"), 1);
    // Rules in a PBEM game: a box, nothing changed.
    GameTypeLetter = 'y';
    StandardRules = 0;
    SetGameRules(1);
    EXPECT_EQ(StandardRules, 0);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "PBEM Game");
    // Music: the sound follows.
    MusicMode = 0;
    SetMusicMode(4);
    EXPECT_EQ(Headless().screensOpened.back(), "MusicModeChanged:4");
}

TEST_F(ShellRulesTest, TheLeaveQuestionAsksInItsOrder) {
    // Nothing to lose outside the game: no question.
    AppMode = ModeScenarioEditor;
    UndoSnapshotValid = 0;
    EXPECT_EQ(ConfirmLeaveScenario(LeaveClose), 1);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // In the game: Cancel stays, the second button saves, the third goes.
    AppMode = ModeGame;
    Headless().messageBoxAnswers = {1, 2, 3};
    Headless().saveAnswers = {0};
    EXPECT_EQ(ConfirmLeaveScenario(LeaveToEditor), 0);
    EXPECT_EQ(ConfirmLeaveScenario(LeaveToEditor), 0);  // the save failed
    EXPECT_EQ(ConfirmLeaveScenario(LeaveToEditor), 1);
    ASSERT_EQ(Headless().messageBoxes.size(), 3u);
    EXPECT_EQ(Headless().messageBoxes[0].title, Text(1150));
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Cancel");
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], Text(1154));
    EXPECT_EQ(Headless().messageBoxes[0].labels[2], Text(1156));
    // Closing a PBEM game offers Cancel and "Save and close" only.
    GameTypeLetter = 'y';
    Headless().messageBoxAnswers = {3};
    EXPECT_EQ(ConfirmLeaveScenario(LeaveClose), 0);
    EXPECT_EQ(Headless().messageBoxes.back().labels[1], Text(1153));
    EXPECT_EQ(Headless().messageBoxes.back().labels[2], "");
    // A new scenario in a PBEM game is refused; an ended scenario or a saved turn never asks.
    EXPECT_EQ(ConfirmLeaveScenario(LeaveNewScenario), 0);
    ScenarioEnded = 1;
    EXPECT_EQ(ConfirmLeaveScenario(LeaveNewScenario), 1);
    EXPECT_EQ(Headless().messageBoxes.size(), 4u);
}

// Outside the game, whatever any editor changed since the scenario was read or saved is asked
// about on each way out, undoable or not; a scenario as read, or as just saved, is left without a
// question.
TEST_F(ShellRulesTest, EveryEditorsChangeIsAskedAboutUntilItIsSaved) {
    struct Edit {
        const char* editor;
        int32_t reason;
        int expectedTitle;
        void (*change)();
    };
    const Edit edits[] = {
        {"map painting", LeaveClose, 1148, [] { Hex(3, 4).TerrainLayers[0] ^= 1; }},
        {"events", LeaveClose, 1148, [] { EventTable[0].VALUE += 1; }},
        {"calendar", LeaveToGame, 1149, [] { Calendar.lastTurn += 1; }},
        {"environment", LeaveNewScenario, 1151, [] { Environment.precipitation ^= 1; }},
        {"forces", LeaveClose, 1148, [] { ForceRecords[1].proficiency += 1; }},
        {"deployment", LeaveClose, 1148, [] { UnitTable[0].X = UnitTable[0].X == 999 ? 5 : 999; }},
        {"briefings", LeaveNewScenario, 1151, [] { StoreBriefingText(BriefingNoVictory, "Nobody holds the crossing."); }},
        {"properties", LeaveToGame, 1149, [] { ScenarioHeader.title[0] ^= 1; }},
    };
    ScratchFolder scratch;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.editor);
        AppMode = ModeEntryScreen;
        PreviousAppMode = ModeEntryScreen;
        ASSERT_TRUE(OpenCommandLineFile(CommandLineFile{VD_SAMPLE_SCENARIO, CommandLineFileKind::Scenario}));
        ASSERT_EQ(AppMode, ModeScenarioEditor);
        Headless().messageBoxes.clear();
        UndoSnapshotValid = 0;
        EXPECT_EQ(ConfirmLeaveScenario(edit.reason), 1);  // as read: nothing to lose
        EXPECT_TRUE(Headless().messageBoxes.empty());

        edit.change();
        Headless().messageBoxAnswers = {1};  // Cancel
        EXPECT_EQ(ConfirmLeaveScenario(edit.reason), 0);
        ASSERT_EQ(Headless().messageBoxes.size(), 1u);
        EXPECT_EQ(Headless().messageBoxes[0].title, Text(edit.expectedTitle));

        ASSERT_TRUE(SaveGameFile(scratch.File("Changed.sce"), 0));
        EXPECT_EQ(ConfirmLeaveScenario(edit.reason), 1);  // saved: no further question
        EXPECT_EQ(Headless().messageBoxes.size(), 1u);
    }
}

// The force editor's systems panel gives the unit the item, with the count typed.
void GiveEquipment(uint32_t unit, KitItem item, int32_t count) {
    CurrentUnit = unit;
    Headless().numberAnswers = {count};
    AddEquipmentToUnit(item);
}

// A new scenario whose units are given equipment in the force editor shows the strengths (the
// attack and defend lines, the counter's two figures, every kind the reports show) that the file
// it is saved to shows when the editor opens it again; and so after each later edit, an undone one
// too.
TEST_F(ShellRulesTest, AScenarioBeingEditedShowsTheStrengthsOfTheFileItIsSavedTo) {
    ScratchFolder scratch;
    const std::string path = scratch.File("Fresh.sce");
    AppMode = ModeScenarioEditor;
    PreviousAppMode = ModeScenarioEditor;
    RunMenuCommand(Command::NewScenario);
    const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 10, 13, 21, 22, 25};
    auto figures = [&] {
        std::vector<int32_t> out;
        for (uint32_t u = 0; u < 2; ++u)
            for (int kind : kinds) out.push_back(DisplayedUnitStrength(u, kind));
        return out;
    };
    struct Edit {
        const char* what;
        void (*run)();
    } edits[] = {
        {"a new scenario's units given tanks and rifles", [] {
             GiveEquipment(0, KitTanks, 40);
             GiveEquipment(1, KitRifles, 9);
         }},
        {"the tanks' count doubled", [] {
             CurrentUnit = 0;
             Headless().numberAnswers = {80};
             EditEquipmentCount(0, false);
         }},
        {"the tanks' count halved and the change undone", [] {
             CurrentUnit = 0;
             Headless().numberAnswers = {10};
             EditEquipmentCount(0, false);
             UndoLastAction(true);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        EnterForceEditorMode();
        edit.run();
        ASSERT_TRUE(UnitHasEquipment(0, false));
        ASSERT_TRUE(UnitHasEquipment(1, false));
        const std::vector<int32_t> asEdited = figures();
        ASSERT_TRUE(SaveGameFile(path, 0));
        AppMode = ModeScenarioEditor;
        Headless().fileDialogAnswers = {path};
        RunMenuCommand(Command::OpenScenario);
        ASSERT_TRUE(UnitHasEquipment(0, false));
        EXPECT_EQ(asEdited, figures());
        // The tanks' figures are scaled to the largest strength's thirtieth, not held at 99.
        EXPECT_LT(DisplayedUnitStrength(0, 1), 99);
    }
}

// Closing while the opponent's turn is watched: "Save and close" saves the game in progress as a
// game (never as a scenario, over the scenario's file), and the viewer stays open until the close
// ends it.
TEST_F(ShellRulesTest, SaveAndCloseInTheViewerSavesAGame) {
    GameTypeLetter = 'y';
    LoadMapArt({"....", "...."});
    const uint32_t mover = AddUnit("force=0 type=10 at=1,1 rifles=10");
    for (HexRecord& h : MapGrid) h.SideBits |= 0x0F;
    AppMode = ModeGame;
    CurrentForce = 0;
    BeginPlaybackTurn();
    RecordPlaybackEvent(PlaybackMove, mover, 0x0F, 1, 1, 0x0F, 2, 1, 2, NoUnit);
    CurrentForce = 1;
    ASSERT_TRUE(EnterPlayback());
    Headless().messageBoxAnswers = {2};
    Headless().saveAnswers = {1};
    EXPECT_EQ(ConfirmLeaveScenario(LeaveClose), 1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], Text(1153));
    EXPECT_EQ(Headless().saveKinds, std::vector<int32_t>{1});
    EXPECT_EQ(AppMode, ModePlayback);
    LeavePlayback();
}

TEST_F(ShellRulesTest, TheCloseWritesTheSettingsAndPostsTheDestroy) {
    AppMode = ModeScenarioEditor;
    UndoSnapshotValid = 0;
    RequestClose();
    EXPECT_EQ(Window().screenLoopEnds, 1);
    ASSERT_EQ(Window().posted.size(), 1u);
    EXPECT_EQ(Window().posted[0].message, static_cast<uint32_t>(ShellDestroy));
    AppMode = ModeGame;
    Headless().messageBoxAnswers = {1};
    RequestClose();
    EXPECT_EQ(Window().posted.size(), 1u);
}

TEST_F(ShellRulesTest, TheFirstForceButtonMarksTheForceThatMovesFirst) {
    std::strcpy(ForceRecords[0].name, "Northern Alliance Corps");  // 23 characters
    std::strcpy(ForceRecords[1].name, "Red");
    ScenarioHeader.firstForce = 0;
    Headless().messageBoxAnswers = {2};
    FirstForcePrompt();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Northern Allian*");
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], "Red");
    EXPECT_EQ(ScenarioHeader.firstForce, 1u);
}

// --- The picker's lists --------------------------------------------------------------------------

TEST_F(ShellRulesTest, NamesSortFoldingOnlyTheLettersAToZ) {
    std::vector<std::string> names = {"beta.sce", "Alpha.SCE", "_under.sce", "alpha2.sce", "Zulu.sce", "\xc3\x89tape.sce"};
    std::sort(names.begin(), names.end(), ScenarioNameLess);
    // Folded, "_" (0x5F) comes before every letter; bytes above 0x7F are left as they are.
    EXPECT_EQ(names, (std::vector<std::string>{"_under.sce", "Alpha.SCE", "alpha2.sce", "beta.sce", "Zulu.sce",
                                               "\xc3\x89tape.sce"}));
    EXPECT_EQ(ScenarioListMaxTop(15), 0);
    EXPECT_EQ(ScenarioListMaxTop(16), 1);
    EXPECT_EQ(ScenarioListMaxTop(999), 984);
    EXPECT_EQ(ScenarioRowText(ScenarioListEntry{"Caddow Gap v.1.2.sce", 0, 0}), "Caddow Gap");
    EXPECT_EQ(ScenarioRowText(ScenarioListEntry{"Big.SCE", 0, 1}), "Big [HUGE]");
}

// One scenario, one row: files whose names differ only in letter case are one scenario to the
// player; the file ending ".sce" (the one a save writes) stands for them. Files the probe refuses
// are not rows at all, and do not hide a good one.
TEST_F(ShellRulesTest, ThePickerListsOneScenarioOnceWhateverTheLetterCaseOfItsFiles) {
    ScratchFolder folder;
    std::string sample;
    ASSERT_TRUE(platform::ReadWholeFile(VD_SAMPLE_SCENARIO, sample));
    for (const char* name : {"Harlow Road.SCE", "Harlow Road.sce", "harlow road.Sce", "Keld.SCE", "keld.sce",
                             "Moor.SCE"})
        folder.Write(name, sample);
    folder.Write("Keld.sce", "damaged");  // refused: the one of the others stands
    std::vector<std::string> rows;
    for (const ScenarioListEntry& e : ListScenarioFiles(folder.Path())) rows.push_back(e.name);
    EXPECT_EQ(rows, (std::vector<std::string>{"Harlow Road.sce", "keld.sce", "Moor.SCE"}));
    EXPECT_TRUE(Headless().messageBoxes.empty()) << "listing tells nothing";
}

TEST_F(ShellRulesTest, BriefingLinesBreakAtReturnsBlanksOrThirtySevenCharacters) {
    const std::string text = "Short line\r Then a long sentence that runs past the edge of the line.\r ";
    const std::vector<BriefingLine> lines = LayoutBriefing(text.c_str(), text.size() + 1);
    std::vector<std::string> shown;
    for (const BriefingLine& l : lines) shown.push_back(text.substr(static_cast<size_t>(l.start), static_cast<size_t>(l.length)));
    EXPECT_EQ(shown, (std::vector<std::string>{"Short line", "Then a long sentence that runs past", "the edge of the line."}));
    // Thirty-seven characters without a blank go on with the next character.
    const std::string word(40, 'x');
    const std::vector<BriefingLine> cut = LayoutBriefing(word.c_str(), word.size() + 1);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].length, 37);
    EXPECT_EQ(cut[1].start, 37);
    EXPECT_EQ(cut[1].length, 3);
    // A final carriage return does not skip past the terminator into what follows it.
    const char tail[] = "Last\r\0garbage";
    const std::vector<BriefingLine> end = LayoutBriefing(tail, sizeof tail);
    ASSERT_EQ(end.size(), 1u);
    // An unterminated full buffer is read no further than its end.
    std::string full(BriefingBytes, 'y');
    const std::vector<BriefingLine> whole = LayoutBriefing(full.data(), full.size());
    EXPECT_EQ(static_cast<size_t>(whole.back().start + whole.back().length), BriefingBytes);
    EXPECT_EQ(BriefingMaxTop(14), 0);
    EXPECT_EQ(BriefingMaxTop(20), 6);
}

// Given a width of 10 pixels a byte and a box of 100, a line the 37-character rule makes that is
// wider than the box ends at its last blank that keeps it within the box, and what follows goes
// on the next line; a line with no such blank stays as the rule makes it.
TEST_F(ShellRulesTest, BriefingLinesWiderThanTheirBoxEndAtAnEarlierBlank) {
    const BriefingWidth tenEach = [](const char*, size_t bytes) { return static_cast<int32_t>(bytes) * 10; };
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc dddd eeee\r\nff", {"aaaa bbbb", "cccc dddd", "eeee", "ff"}},
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh", {"aaaa bbbb", "cccc dddd", "eeee ffff", "gggg hhhh"}},
        {"abcdefghijklmno pq", {"abcdefghijklmno pq"}},  // no blank leaves it within 100
        {"short", {"short"}},
    };
    for (const Case& c : cases) {
        const std::vector<BriefingLine> lines = LayoutBriefing(c.text.c_str(), c.text.size() + 1, tenEach, 100);
        std::vector<std::string> shown;
        for (const BriefingLine& l : lines)
            shown.push_back(c.text.substr(static_cast<size_t>(l.start), static_cast<size_t>(l.length)));
        EXPECT_EQ(shown, c.lines) << c.text;
    }
    // Without a width the rule alone: one line of 14 characters.
    EXPECT_EQ(LayoutBriefing("aaaa bbbb cccc", 15).size(), 1u);
}

// The sample's briefing as the picker reads and lays it out: each source line is a paragraph ended
// by a carriage return and a line feed (the character skipped), and a paragraph flows over the
// picker's lines of at most 37 characters. The first lines worked out by hand from the source text.
TEST_F(ShellRulesTest, TheSampleBriefingFlowsAsParagraphsInThePicker) {
    platform::File file = platform::Open(VD_SAMPLE_SCENARIO, platform::OpenMode::Read);
    ASSERT_TRUE(file.Valid());
    FileSource source(file);
    auto header = std::make_unique<ScenarioHeaderRecord>();
    std::memset(header.get(), 0, sizeof *header);
    ASSERT_NE(ReadScenarioSignature(source, *header), 0u);
    const std::string briefing(header->texts[0], strnlen(header->texts[0], sizeof header->texts[0]));
    const std::vector<BriefingLine> lines = LayoutBriefing(briefing.c_str(), briefing.size() + 1);
    std::vector<std::string> shown;
    for (const BriefingLine& l : lines) shown.push_back(briefing.substr(static_cast<size_t>(l.start), static_cast<size_t>(l.length)));
    ASSERT_GE(shown.size(), 6u);
    // "VARN CROSSING - a first battle", a blank line, then the paragraph cut at blanks within 37
    // characters only, never short of them: "north to south" goes on with "through the middle".
    EXPECT_EQ(shown[0], "VARN CROSSING - a first battle");
    EXPECT_EQ(shown[1], "");
    EXPECT_EQ(shown[2], "The Westhold Field Force has reached");
    EXPECT_EQ(shown[3], "the Varn, a narrow river that runs");
    EXPECT_EQ(shown[4], "north to south through the middle of");
    EXPECT_EQ(shown[5], "the map. Two bridges cross it: Tarn");
    for (const std::string& line : shown) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
}

TEST_F(ShellRulesTest, AnIncompleteScenarioShowsTheCautionWithinTheBuffer) {
    const std::string briefing(BriefingBytes - 1, 'b');
    const std::string shown = BriefingShown(briefing.c_str(), false, ModeEntryScreen);
    EXPECT_EQ(shown.size(), BriefingBytes - 1);
    EXPECT_EQ(shown.rfind("***Incomplete Scenario***\r *        CAUTION        *\r ", 0), 0u);
    const std::vector<BriefingLine> lines = LayoutBriefing(shown.c_str(), shown.size() + 1);
    // The blank after each carriage return is skipped: the second line starts at its "*".
    EXPECT_EQ(shown.substr(static_cast<size_t>(lines[1].start), static_cast<size_t>(lines[1].length)), "*        CAUTION        *");
    EXPECT_EQ(BriefingShown("x", false, ModeScenarioEditor), "x");
    EXPECT_EQ(BriefingShown("x", true, ModeGame), "x");
}

TEST_F(ShellRulesTest, PictureNamesAreBoundedAndStayInTheGraphicsFolders) {
    EXPECT_EQ(ScenarioPictureNames("Varn Crossing v.2"),
              (std::vector<std::string>{"Varn Crossing v.2/Varn Crossing v.2", "Varn Crossing v.2", "Varn Crossing/Varn Crossing",
                                        "Varn Crossing", "xvts_bitmap"}));
    EXPECT_EQ(ScenarioPictureNames("../../etc"), std::vector<std::string>{"xvts_bitmap"});
    EXPECT_EQ(ScenarioPictureNames("a/b"), std::vector<std::string>{"xvts_bitmap"});
    char unterminated[264];
    std::memset(unterminated, 'T', sizeof unterminated);
    EXPECT_EQ(ScenarioPictureNames(unterminated, sizeof unterminated), std::vector<std::string>{"xvts_bitmap"});
}

TEST_F(ShellRulesTest, LeavingThePickerWithAChoiceSetsThePlayMode) {
    GameTypeLetter = 'w';
    ComputerPlayerSetting = 2;
    FinishScenarioSelection("");
    EXPECT_EQ(ComputerPlayerSetting, 2);
    FinishScenarioSelection("/data/Varn Crossing.sce");
    EXPECT_EQ(ComputerPlayerSetting, 3);
}

}  // namespace

namespace {

TEST_F(ShellRulesTest, HelpLinesAreDrawnOnlyWhenTheirBytesChange) {
    EXPECT_TRUE(ShowHoverTexts("Hex 4,5 clear", "Click here to select", false));
    EXPECT_EQ(Headless().helpLines.size(), 2u);
    // The mouse moved within the hex: the same texts draw nothing.
    EXPECT_FALSE(ShowHoverTexts("Hex 4,5 clear", "Click here to select", false));
    EXPECT_EQ(Headless().helpLines.size(), 2u);
    EXPECT_FALSE(ShowHoverTexts("Hex 4,5 clear", "", false));
    EXPECT_EQ(Headless().helpLines.size(), 3u);
    // A screen closed over the help line: both drawn again, even the empty one.
    EXPECT_TRUE(ShowHoverTexts("Hex 4,5 clear", "", true));
    EXPECT_EQ(Headless().helpLines.size(), 5u);
}

TEST_F(ShellRulesTest, ANewFirstHelpLineRunsTheRepairPassInTheEditors) {
    LoadMapArt({"...", "..."});
    AppMode = ModeForceEditor;
    const uint32_t u = AddUnit("at=1,1 rifles=5");
    UnitHexIndex[1 * MapGridSize + 1] = static_cast<int16_t>(NoUnit);
    ShowHoverTexts("Unit panel", "", false);
    EXPECT_EQ(UnitTable[u].X, 999);
}

}  // namespace
