// Every screen the program's commands open is in a sweep of the screens' texts. The commands are
// taken from the program's own tables: each item of each mode's menu, the ids the window takes
// without an item, each key and typed character that acts in the mode, and each order of the unit
// orders menu. Each is run headless on a small game, and every call it made of the screens' seams
// is looked up here: either it puts a screen before the player, and the sweep and the entries of
// that sweep's list that show it are named (and must stand in that sweep's list), or it shows
// nothing of its own (a redraw of what is on screen, a sound, a state). A call in neither list, a
// new command's screen say, fails until it is swept and listed.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CommandIds.h"
#include "core/DataFolders.h"
#include "core/ProgramMenus.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "platform/posix/Folders.h"
#include "services/headless/Headless.h"
#include "shell/KeyTable.h"
#include "shell/MenuCommands.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// The sweeps, by their source under tests/.
constexpr const char* ReportSweep = "screens/ScreenTextSweepTest.cpp";
constexpr const char* EditorSweep = "editors/EditorTextSweepTest.cpp";
constexpr const char* MainScreenSweep = "mapview/MainScreenTextSweepTest.cpp";
constexpr const char* ShellBoxSweep = "shell/ShellTextSweepTest.cpp";
constexpr const char* ShellPanelSweep = "shell/ShellPanelTextSweepTest.cpp";

struct SweptAt {
    const char* sweep;
    std::vector<const char*> entries;  // the names of the sweep's list entries that show it
};

// The seam calls that put a screen, panel, box or menu before the player, and where each is swept.
// The main screen's frame is told by the mode it is drawn in ("DrawScreenFrame in game").
const std::map<std::string, SweptAt>& ScreenCalls() {
    static const std::map<std::string, SweptAt> calls = {
        // The report screens and briefings.
        {"OpenNewTurnPanel", {ReportSweep, {"supply panel", "replacements panel", "air missions panel"}}},
        {"ShowNewTurnPanelLine", {ReportSweep, {"supply panel", "replacements panel", "air missions panel"}}},
        {"ShowNewTurnProgress", {ReportSweep, {"supply panel", "replacements panel"}}},
        {"OpenSituationBriefing", {ReportSweep, {"situation briefing"}}},
        {"DrawSituationBriefing", {ReportSweep, {"situation briefing"}}},
        {"RunSituationBriefingLoop", {ReportSweep, {"situation briefing"}}},
        {"RestoreSituationBriefingBackground", {ReportSweep, {"situation briefing"}}},
        {"OpenNewsSummary", {ReportSweep, {"news summary"}}},
        {"OpenWeatherBriefing", {ReportSweep, {"weather briefing"}}},
        {"OpenExpectedReinforcements", {ReportSweep, {"expected reinforcements"}}},
        {"OpenRecentReinforcements", {ReportSweep, {"recent reinforcements"}}},
        {"OpenAirBriefing", {ReportSweep, {"air briefing"}}},
        {"OpenAirUnitReport", {ReportSweep, {"air unit report"}}},
        {"OpenAllUnitsReport", {ReportSweep, {"order of battle"}}},
        {"OpenInventoryScreen", {ReportSweep, {"inventory"}}},
        {"OpenTheaterOptions", {ReportSweep, {"theater options"}}},
        {"OpenReplacementPriorities", {ReportSweep, {"replacement priorities"}}},
        {"OpenSetEnvironment", {ReportSweep, {"set environment"}}},
        {"OpenScenarioBriefing", {ReportSweep, {"scenario briefing"}}},
        {"PromptDefaultReplacements", {ReportSweep, {"default replacement levels"}}},
        {"OpenEndOfScenario", {ReportSweep, {"end of scenario"}}},
        {"OpenCombatPlanningFor", {ReportSweep, {"combat planning dialog"}}},
        {"RunCombatPlanningDialog", {ReportSweep, {"combat planning dialog"}}},
        {"RunCombatPlanningPanel", {ReportSweep, {"combat planning dialog"}}},
        {"OpenUnitReport", {ReportSweep, {"unit report"}}},
        {"RunFormationReport", {ReportSweep, {"formation report"}}},
        {"RunGroupComposition", {ReportSweep, {"group composition"}}},
        {"RunWeaponSystemInfo", {ReportSweep, {"weapon system sheet"}}},
        {"ShowNewsReport", {ReportSweep, {"combat report", "loss report of the attacker", "loss report of the defender"}}},
        // The editors' panels.
        {"OpenSetEvents", {EditorSweep, {"set events"}}},
        {"OpenScenarioProperties", {EditorSweep, {"scenario properties"}}},
        {"OpenCalendar", {EditorSweep, {"set calendar"}}},
        {"RunSetCalendarLoop", {EditorSweep, {"set calendar"}}},
        {"ShowSetCalendarButton", {EditorSweep, {"set calendar"}}},
        {"OpenBriefingTextDialog", {EditorSweep, {"briefing text dialogs"}}},
        {"DrawForceEditorTitle", {EditorSweep, {"force editor"}}},
        {"RedrawForceEditorPanels", {EditorSweep, {"force editor"}}},
        {"RefreshForceEditorScreen", {EditorSweep, {"force editor"}}},
        {"ChooseIconColour", {EditorSweep, {"force editor pickers"}}},
        // The main screen of each mode: frame, control panel, unit box, turn panel, help lines.
        {"DrawScreenFrame in game", {MainScreenSweep, {"game"}}},
        {"DrawScreenFrame in deployment editor", {MainScreenSweep, {"deployment editor"}}},
        {"DrawScreenFrame in scenario editor", {MainScreenSweep, {"scenario editor"}}},
        {"DrawScreenFrame in force editor", {EditorSweep, {"force editor"}}},
        {"DrawScreenFrame in entry screen", {ShellPanelSweep, {"title"}}},
        {"DrawUnitBox", {MainScreenSweep, {"game", "deployment editor"}}},
        {"RedrawUnitBox", {MainScreenSweep, {"game", "deployment editor"}}},
        {"DrawTurnDatePanel", {MainScreenSweep, {"game"}}},
        {"DrawDeploymentPanel", {MainScreenSweep, {"deployment editor"}}},
        {"DrawControlPanelButtons", {MainScreenSweep, {"game", "deployment editor"}}},
        {"ShowHelpLine", {MainScreenSweep, {"game", "deployment editor", "scenario editor"}}},
        {"DrawWaitBanner", {MainScreenSweep, {"game"}}},
        // The shell's panels and the toolkit's boxes.
        {"ShowAboutBox", {ShellPanelSweep, {"about box"}}},
        {"RunAdvancedOptions", {ShellPanelSweep, {"advanced options"}}},
        {"DrawPbemHandoverPanel", {ShellPanelSweep, {"PBEM hand-over panel"}}},
        {"RunPbemPanelLoop", {ShellPanelSweep, {"PBEM hand-over panel"}}},
        {"OpenScenarioSelection", {ShellPanelSweep, {"scenario picker"}}},
        {"FileDialog", {ShellPanelSweep, {"file dialog"}}},
        {"OpenUnitFileCommand", {ShellPanelSweep, {"file dialog"}}},
        {"ModalMessageBox", {ShellPanelSweep, {"wrong password box", "question box"}}},
        {"ModalChoiceBox", {ShellPanelSweep, {"question box"}}},
        {"SystemMessageBox", {ShellPanelSweep, {"question box"}}},
        {"ChooseMicroviewIconForce", {ShellPanelSweep, {"question box"}}},
        {"NumberEntryBox", {ShellPanelSweep, {"number entry box"}}},
        {"TextEntryBox", {ShellPanelSweep, {"text entry box"}}},
        // The unit orders menu: its items' wording (the menu is as wide as its widest item).
        {"TrackMapPopupMenu", {ShellBoxSweep, {"unit orders menu"}}},
    };
    return calls;
}

// The screens above that a command opens only further on, where this headless run does not
// follow: after a message it posts to the main window (the end of the scenario, the next turn's
// preparation and its battles), from a screen it opened (the weapon-system sheet of a report, the
// planning panel of the dialog, Set Calendar's own loop), or from the title's buttons (the picker,
// the PBEM hand-over).
const std::set<std::string>& OpenedFurtherOn() {
    static const std::set<std::string> calls = {
        "OpenNewTurnPanel", "ShowNewTurnPanelLine", "ShowNewTurnProgress", "OpenEndOfScenario", "ShowNewsReport",
        "RunCombatPlanningDialog", "RunCombatPlanningPanel", "RunWeaponSystemInfo", "RunSetCalendarLoop",
        "ShowSetCalendarButton", "OpenScenarioSelection", "DrawPbemHandoverPanel", "RunPbemPanelLoop",
        "DrawForceEditorTitle", "DrawTurnDatePanel", "DrawDeploymentPanel", "DrawControlPanelButtons",
    };
    return calls;
}

// The calls that show nothing of their own: a redraw or a present of what the screen shows (swept
// with the main screen above), a sound, a step of the view, a state asked or set, a file written.
const std::set<std::string>& QuietCalls() {
    static const std::set<std::string> calls = {
        "PresentAll", "RedrawMapView", "RedrawMapAndPresent", "RedrawMainScreen", "RedrawHex",
        "RedrawHexAndNeighbours", "DrawMicroview", "CenterAndRedraw", "CenterViewOnHex", "CenterMicroviewOn",
        "DrawUnitCounter", "DrawHexCell", "DrawArrowBetweenHexes", "MoveHexHighlight", "UpdateScrollLimits",
        "ApplyZoomMode", "ApplyZoomModeQuietly", "ApplyZoomModeAtMouse", "ZoomModeChanged", "ScrollMapStep",
        "MoveMicroviewFrame", "SetMainMenu", "UpdateMenuStates", "SetMenuItemEnabled", "SetMainWindowTitle",
        "UpdateHoverHelp", "RefreshHoverHelp", "PlayUiSound", "PlaySoundEffect", "PlayMusicTrack",
        "MusicModeChanged", "SetPossessionView", "SetUnitVisibility", "PostToMainWindow", "PostMenuCommand",
        "SetBusyCursor", "WaitMouseButtonsUp", "Pause", "BlankWindow", "ReloadGraphics", "ReleaseGraphics",
        "ReloadFontsAndCursors", "ReloadFrameBitmap", "GetMainWindowPlacement", "LoadEquipmentFile", "AutoSave",
        "ExportMapImageFull", "ExportMapImageSmall", "OpenDocument", "CopyUnitEquipment", "PasteUnitEquipment",
        "RandomizeMap", "ClearMapCommand", "ShowUnitEquipmentList", "ShowLossEmphasis", "ShowSidePanelDial",
        // The computer opponent's seam: its moves show on the main screen.
        "IsComputerPlayerRunning", "RunComputerPlayer", "PlanAirMissions", "POLogLine",
    };
    return calls;
}

// The names a sweep's source gives the entries of its list: each entry opens with {"name",.
std::set<std::string> EntriesOf(const std::string& sweep) {
    std::ifstream in(std::string(VD_TESTS_SOURCE_DIR) + "/" + sweep);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::set<std::string> out;
    for (size_t at = source.find("{\""); at != std::string::npos; at = source.find("{\"", at + 1)) {
        const size_t end = source.find('"', at + 2);
        if (end != std::string::npos && end + 1 < source.size() && source[end + 1] == ',')
            out.insert(source.substr(at + 2, end - at - 2));
    }
    return out;
}

const char* ModeName(int32_t mode) {
    switch (mode) {
        case ModeGame: return "game";
        case ModeScenarioEditor: return "scenario editor";
        case ModeForceEditor: return "force editor";
        case ModeDeploymentEditor: return "deployment editor";
        case ModeEntryScreen: return "entry screen";
        default: return "playback";
    }
}

std::string CommandName(int32_t id) {
    for (const NamedCommand& c : NamedCommands)
        if (c.id == id) return c.name;
    return std::to_string(id);
}

class CommandScreensSweptTest : public GameTest {
protected:
    // The commands run in a scratch data folder, which is the current folder as in the program:
    // what they write, delete or list (the settings, "Choose Language"'s files) is the scratch's.
    // A language file there, so that "Choose Language" has its box to show.
    void SetUp() override {
        GameTest::SetUp();
        keptDataFolder_ = DataFolder;
        keptCurrentFolder_ = platform::CurrentFolder();
        DataFolder = scratch_.Path();
        ASSERT_TRUE(platform::SetCurrentFolder(scratch_.Path()));
        scratch_.Write("Other.lang", "x");
    }
    void TearDown() override {
        platform::SetCurrentFolder(keptCurrentFolder_);
        DataFolder = keptDataFolder_;
        AppMode = ModeEntryScreen;
        GameTest::TearDown();
    }

    // A small game in the mode, nothing recorded yet: a unit of each force facing the other, each
    // in a formation, with equipment.
    static void Fresh(int32_t mode) {
        ResetGameState();
        InstallHeadlessServices();
        ResourceModule = ProgramInstance();
        RecordingShellWindow() = CRecordingShellWindow{};
        InstallShellWindow(nullptr);
        ResetShellState();
        AddUnit("force=0 type=10 formation=0 at=3,2 rifles=30 trucks=10 name=Alder");
        AddUnit("force=1 type=10 formation=1 at=3,3 rifles=25 name=Cedar");
        CurrentUnit = 0;
        CurrentForce = 0;
        AppMode = mode;
        // The first boxes take their first button, so that a command goes on to what it opens;
        // later ones end without a choice, so that a command that asks again and again ends.
        Headless().messageBoxAnswers = {1, 1, 1};
        Headless().messageBoxAnswers.insert(Headless().messageBoxAnswers.end(), 64, 0);
    }

    // Runs what a command does, and notes each seam call it made under the command's name.
    template <typename Run>
    void Note(const std::string& command, Run run) {
        Headless().calls.clear();
        try {
            run();
        } catch (const HeadlessExit&) {
            // a command that ends the program (Exit, a refused PBEM file) has shown what it shows
        }
        for (const auto& [name, count] : Headless().calls) {
            const std::string call = name == "DrawScreenFrame" ? name + " in " + ModeName(AppMode) : name;
            if (count > 0 && reached_[call].size() < 4) reached_[call].push_back(command);
        }
    }

    std::map<std::string, std::vector<std::string>> reached_;  // each call and a few commands that made it

private:
    ScratchFolder scratch_;
    std::string keptDataFolder_, keptCurrentFolder_;
};

TEST_F(CommandScreensSweptTest, EveryScreenACommandOpensIsInASweep) {
    const int32_t modes[] = {ModeEntryScreen, ModeGame, ModeScenarioEditor, ModeForceEditor, ModeDeploymentEditor,
                             ModePlayback};
    std::set<int32_t> inMenus;
    for (const int32_t mode : modes) {
        const ResourceMenu* menu = platform::LoadResourceMenu(ProgramInstance(), ModeMenuName(mode));
        ASSERT_NE(menu, nullptr) << ModeMenuName(mode);
        for (int32_t i = 0; i < menu->count; ++i) {
            const int32_t id = menu->items[i].id;
            if (id == 0) continue;
            inMenus.insert(id);
            Fresh(mode);
            Note(std::string(ModeName(mode)) + " menu " + CommandName(id), [id] { RunWindowCommand(id); });
        }
        // Each key that acts in the mode, plain, with Shift and with Control, and the typed characters.
        for (int32_t key = 1; key < 256; ++key)
            for (const bool shift : {false, true})
                for (const bool control : {false, true}) {
                    const KeyPress press{key, shift, control};
                    if (!KeyActsInMode(press, mode)) continue;
                    Fresh(mode);
                    Note(std::string(ModeName(mode)) + " key " + std::to_string(key) + (shift ? " shift" : "") +
                             (control ? " control" : ""),
                         [press] { HandleKeyDown(press); });
                }
        for (const uint32_t character : {uint32_t{' '}, uint32_t{'/'}, uint32_t{'?'}}) {
            Fresh(mode);
            Note(std::string(ModeName(mode)) + " character " + std::to_string(character),
                 [character] { HandleCharacter(character); });
        }
    }
    // The ids the window takes without a menu item, from the entry screen and in the game.
    for (const NamedCommand& c : NamedCommands) {
        if (inMenus.count(c.id)) continue;
        for (const int32_t mode : {ModeEntryScreen, ModeGame}) {
            Fresh(mode);
            Note(std::string(ModeName(mode)) + " window command " + c.name, [id = c.id] { RunWindowCommand(id); });
        }
    }
    // The unit orders menu of the map, and each of its orders.
    Fresh(ModeGame);
    Note("the unit orders menu", [] { UnitOrdersMenu(0, true); });
    std::vector<int32_t> orders;
    std::function<void(const std::vector<PopupMenuItem>&)> collect = [&](const std::vector<PopupMenuItem>& items) {
        for (const PopupMenuItem& item : items) {
            if (item.id != 0) orders.push_back(item.id);
            collect(item.submenu);
        }
    };
    collect(UnitOrdersMenuItems(0, true).items);
    EXPECT_GT(orders.size(), 5u) << "the unit orders menu offers orders";
    for (const int32_t order : orders) {
        Fresh(ModeGame);
        Note("unit order " + std::to_string(order), [order] { CarryOutOrdersCommand(0, order); });
    }

    // Each call met is listed, and each listed screen stands in its sweep's list.
    std::map<std::string, std::set<std::string>> entries;
    for (const auto& [call, commands] : reached_) {
        std::string by;
        for (const std::string& c : commands) by += (by.empty() ? "" : "; ") + c;
        const auto swept = ScreenCalls().find(call);
        if (swept == ScreenCalls().end()) {
            EXPECT_TRUE(QuietCalls().count(call))
                << "\"" << call << "\" (" << by << ") puts what before the player? List it with its sweep, or as quiet";
            continue;
        }
        const SweptAt& at = swept->second;
        if (!entries.count(at.sweep)) entries[at.sweep] = EntriesOf(at.sweep);
        EXPECT_FALSE(entries[at.sweep].empty()) << at.sweep << " was read";
        for (const char* entry : at.entries)
            EXPECT_TRUE(entries[at.sweep].count(entry))
                << "\"" << call << "\" (" << by << ") shows the " << entry << ", which " << at.sweep << " does not sweep";
    }
    // The list holds no screen that no command opens any more, and those met further on stand in
    // their sweeps too.
    for (const auto& [call, at] : ScreenCalls()) {
        if (OpenedFurtherOn().count(call)) {
            if (!entries.count(at.sweep)) entries[at.sweep] = EntriesOf(at.sweep);
            for (const char* entry : at.entries)
                EXPECT_TRUE(entries[at.sweep].count(entry))
                    << "\"" << call << "\" shows the " << entry << ", which " << at.sweep << " does not sweep";
        } else {
            EXPECT_TRUE(reached_.count(call)) << "no command opens \"" << call << "\" any more";
        }
    }
}

}  // namespace
