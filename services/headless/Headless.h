// Services without a window: message boxes, entry boxes, menus and the opponent's answers come
// from scripts a test can set, redraws are counted, the data the engine asks to be shown (panels
// and their lines, lists, dials, slides) and requests that would be acted on are recorded so a
// test can assert on them, and every pause is skipped. A test may install a real provider over
// one seam (the computer opponent, a screen room, say) and keep the others headless.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "services/headless/MemoryMessageQueue.h"

#include "platform/posix/Resources.h"

// A menu as the headless shell keeps it: its own copy, which outlives the library it came from.
struct HeadlessMenuCopy {
    std::string name;
    std::vector<std::string> texts;
    std::vector<ResourceMenuItem> items;
    ResourceMenu menu{};
};

struct HeadlessMessageBox {
    std::string title;
    std::string text;
    std::vector<std::string> labels;  // the nine slots, empty where no button
};

struct HeadlessExplosion {
    int32_t x;
    int32_t y;
    std::string sound;
};

// A file dialog as the file commands opened it.
struct HeadlessFileDialog {
    bool save = false;
    std::string title;
    std::string description;  // the filter's two parts
    std::string pattern;
    std::string initialName;
    std::string defaultExtension;
    std::string initialFolder;
};

struct HeadlessPlanningPanel {
    int32_t unit;
    int32_t x;
    int32_t y;
    bool firstOpen;
};

// A panel of the new turn's preparation as the engine filled it: its lines and each force's
// progress steps, in order.
struct HeadlessNewTurnPanel {
    NewTurnPanel kind = NewTurnPanel::Supply;
    std::string title;
    std::vector<std::string> lines;
    std::vector<int32_t> steps[2];
};

// A row of an equipment list: where, the item and its counts.
struct HeadlessEquipmentLine {
    int32_t x, y, item, number, max;
};

// A counter drawn by the map view: the unit and where.
struct HeadlessCounter {
    int32_t unit;
    ScreenPoint at;
};

// A number or text entry box as the engine asked it (a text box has no range: 0, 0, its bytes).
struct HeadlessEntryBox {
    std::string title;
    std::string prompt;
    int32_t initial = 0;  // the number, or for a text box the bytes it may write
    int32_t minimum = 0;
    int32_t maximum = 0;
    std::string text;  // the text the box opened with
};

// An arrow the map view drew between two hexes.
struct HeadlessArrow {
    int32_t colour;
    int32_t fromX, fromY, toX, toY;
};

// Thrown by ExitProgram when the headless services run inside a test.
struct HeadlessExit {
    int code;
};

struct HeadlessState {
    // Every call a headless service answered, by method name ("RedrawHex", "PresentAll", ...).
    std::map<std::string, int> calls;

    // Scripts, taken from the front. When one runs dry the answer is the box's first button (1),
    // the entry box's initial value or empty text, the menu's first item, a written file (1),
    // no further computer move (false) and no veto (0).
    std::deque<int> messageBoxAnswers;
    std::deque<int32_t> numberAnswers;
    // Whether each entry box or file dialog is ended by the player (false: a menu command or the
    // window's end ended it); none queued = by the player.
    std::deque<bool> boxesAnswered;
    std::deque<std::string> textAnswers;
    std::deque<int32_t> menuAnswers;  // command ids of the move and attack menu
    std::deque<int32_t> saveAnswers;
    std::deque<int32_t> loadAnswers;  // LoadGameCommand: nonzero = loaded; none queued = nothing
    std::deque<int32_t> unitFileAnswers;  // OpenUnitFileCommand: nonzero = read; none queued = nothing
    std::deque<int32_t> colourAnswers;  // ChooseIconColour: the index; none queued = closed (-1)
    std::deque<bool> computerPlayerAnswers;
    std::deque<int32_t> advanceAnswers;  // ShouldAdvanceInto
    std::deque<int32_t> objectiveMenuAnswers;  // TrackObjectiveContextMenu, then 1 (remove)
    std::deque<int32_t> popupMenuAnswers;  // TrackMapPopupMenu: command ids; then 0 (dismissed)
    std::deque<int32_t> planningAnswers;  // RunCombatPlanningPanel: -1, 0 or 1; then 0 (closed)
    // File dialogs: the full path picked; "" or none queued = cancelled.
    std::deque<std::string> fileDialogAnswers;
    std::deque<std::string> scenarioSelectionAnswers;  // the scenario picker; none queued = nothing

    // What a player would have seen or heard.
    std::vector<HeadlessMessageBox> messageBoxes;
    std::vector<std::string> entryPrompts;        // number and text entry boxes, in order
    std::vector<HeadlessEntryBox> entryBoxes;     // the same boxes with their titles and ranges
    std::vector<std::string> helpLines;           // every text written, in order
    std::map<int, std::string> helpLineShown;     // what each help line (7, 19) shows now
    std::vector<std::string> systemBoxes;         // caption + "|" + text
    std::vector<std::string> sounds;              // interface sounds, effects and explosions
    std::vector<HeadlessExplosion> explosions;
    std::vector<std::string> musicTracks;         // paths of the music tracks started
    std::vector<uint32_t> slidUnits;              // units whose counter slid between two hexes
    std::vector<MapHex> redrawnHexes;             // hexes named by RedrawHex and RedrawHexAndNeighbours
    std::vector<int32_t> unitBoxes;               // units whose display box was drawn
    std::vector<std::vector<int32_t>> menusOffered;  // command ids of each move and attack menu
    std::vector<PopupMenu> popupMenus;            // each pop-up menu the engine described, in order
    std::vector<std::string> newsReports;
    std::vector<HeadlessPlanningPanel> planningPanels;  // each combat planning panel opened
    std::vector<std::string> deploymentPanels;    // mode names the deployment box showed
    std::vector<HeadlessNewTurnPanel> newTurnPanels;
    int progressOutsidePanels = 0;                // progress steps reported with no panel open
    std::vector<uint32_t> equipmentListsShown;    // units whose report list was shown again
    std::vector<uint32_t> lossEmphasesShown;      // units whose emphasis button was shown again
    std::vector<int32_t> setCalendarButtonsShown; // "Set Calendar" buttons shown again
    std::vector<SidePanelDial> sidePanelDials;    // what the side panel's dial was asked to show
    std::vector<HeadlessCounter> countersDrawn;   // DrawUnitCounter, in order
    std::vector<HeadlessArrow> arrowsDrawn;       // DrawArrowBetweenHexes, in order
    std::vector<HeadlessEquipmentLine> equipmentLines;  // DrawEquipmentLine, in order
    std::vector<uint32_t> weaponSheets;           // items whose weapon-system sheet was opened
    std::vector<uint32_t> playbackWaits;          // the waits continuous playback asked about
    int playbackClockRestarts = 0;
    uint64_t skippedPauseMs = 0;                  // pauses asked for and skipped

    // What would have been acted on or written.
    std::vector<MainWindowRequest> posted;
    std::vector<int32_t> postedCommands;          // menu commands posted to the main window
    std::vector<std::string> colourPickers;       // titles of the colour pickers opened
    std::vector<std::string> poLog;
    std::vector<bool> computerPlayerCalls;        // the firstMove flag of each call
    std::vector<std::string> equipmentLoads;
    std::vector<std::string> autoSaves;
    std::vector<int32_t> saveKinds;
    std::vector<std::string> exportedMaps;
    std::vector<HeadlessFileDialog> fileDialogs;
    std::vector<std::string> openedDocuments;
    std::vector<uint32_t> unitReports;            // units whose report was opened
    std::vector<std::pair<int, uint32_t>> formationReports;  // force and formation of each
    std::vector<MapHex> groupCompositions;        // hexes whose group composition was shown
    std::vector<int32_t> unitVisibilities;        // each SetUnitVisibility value
    // Each SetPossessionView: the possession view shown when it was asked, and the view asked for.
    std::vector<std::pair<int32_t, int32_t>> possessionViewsAsked;
    // The report, editor and shell screens opened by name ("OpenAirBriefing"), an argument after
    // a colon where the call has one ("OpenBriefingTextDialog:2"), in order.
    std::vector<std::string> screensOpened;
    // Every box, panel and screen that waited for the player, in order: a box by its title, a
    // panel's loop or a screen by its call name ("RunSituationBriefingLoop", "OpenNewsSummary").
    std::vector<std::string> playerWaits;

    // The shell's and map view's state as the engine sees it.
    std::string windowTitle;
    std::map<int32_t, bool> menuItemEnabled;  // commands enabled or greyed by the engine
    int32_t screenPanelActive = 0;
    const ResourceMenu* menu = nullptr;  // points into menuCopy
    std::shared_ptr<const HeadlessMenuCopy> menuCopy;
    int menuSets = 0;
    int graphicsReloads = 0;  // full releases followed by reloads
    int mapSheetReloads = 0;  // tile sets and icon sheets reloaded after a scenario was read
    int counterBaseReloads = 0;
    int fontAndCursorReloads = 0;  // fonts and cursors taken again after a language switch
    bool editorIconSheets = false;
    std::string scenarioTitle;
    bool haveWindow = false;  // GetMainWindowPlacement answers only with a window
    uint8_t placement[44] = {};
    bool closing = false;
    // The player closes the window while the box or panel of this name (as playerWaits names it)
    // waits, and answers the close question so that the program ends: IsClosing answers true from
    // then on.
    std::string closeAt;
    bool mouseInMapView = false;       // what IsMouseInMapView answers
    bool mapPictureFails = false;      // the map pictures answer false: not written
    bool mapPictureRefused = false;    // what WasMapPictureRefused answers
    bool computerPlayerRunning = false;  // what IsComputerPlayerRunning answers
    MapHex highlight;                  // 999, 999: none
    MapHex hexUnderCursor{300, 300};  // none
    bool exitThrows = true;  // ExitProgram throws HeadlessExit instead of ending the process
    // What IsSkipDelay answers: pauses and animation frames skipped, unless a test wants the
    // animations asked for (the pauses are then counted, never waited).
    bool skipDelays = true;
    // Whether a help line could be seen (no window: no); a test may say yes to see progress lines.
    bool helpLineSeen = false;
};

HeadlessState& Headless();
// The in-memory message queue the headless services install.
CMemoryMessageQueue& HeadlessMessageQueue();
// Installs the headless provider into every seam (an empty message queue too) and clears what it
// recorded.
void InstallHeadlessServices();
// The command ids a move and attack menu offers, in menu order (submenus flattened), ending in
// "&Abort" (7). The headless map view answers the first of them when no answer is scripted.
std::vector<int32_t> MoveAttackMenuItems(const MoveAttackMenu& menu);
