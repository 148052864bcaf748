// The scenario picker in the window: the "SELECT NEW GAME" panel over the entry screen with the
// folder's scenario list, the picked scenario's picture and briefing and the row of buttons, run in
// a loop of its own until a scenario is chosen or the picker is left. The rules it draws and
// answers from are PickerLayout's and ScenarioList's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/PickerLayout.h"
#include "shell/ScenarioFolders.h"
#include "shell/ScenarioList.h"

// What the open picker holds, for the tests and the window's state file.
struct PickerScreenState {
    bool open = false;
    std::string folder;
    std::vector<ScenarioListEntry> entries;
    int32_t listTop = 0, listMaxTop = 0;
    int32_t selectedEntry = 0;
    std::string selectedName;  // the selected row's file, empty while the folder lists none
    std::string panelTitle;
    std::string briefing;  // as shown, caution lines included
    std::vector<BriefingLine> lines;
    int32_t briefingTop = 0, briefingMaxTop = 0;
    std::string picture;  // the picture drawn, empty for none
    PickerLayout layout;
};
const PickerScreenState& CurrentPickerState();

// The folder listed when none was kept: DefaultScenarioFolder (shell/ScenarioFolders.h), or the
// one the first-run offer gives when the program sets it.
extern void (*OfferScenarioFolderHook)();

// The whole screen: the header kept and put back, the loading menu on the window meanwhile, the
// screen under the panel restored afterwards. The chosen file's full path, or empty.
std::string RunScenarioPicker();

// The steps of the screen, apart for the tests.
// The folder's list read, its first row selected (its header read for the title, the picture and
// the briefing) and the panel drawn (not presented).
void OpenPickerPanel(const std::string& folder);
// The list rows, the briefing area and the buttons drawn again (not presented).
void DrawPickerPanel();
// A row picked: its header read for the title, the picture and the briefing, which are drawn.
void SelectPickerEntry(int32_t entry);
// One scroll step of the list or the briefing; true when it moved (and was drawn and presented).
bool ScrollPickerList(int32_t step);
bool ScrollPickerBriefing(int32_t step);
// The hover help of the mouse at CursorPoint.
void UpdatePickerHover();
// The chosen full path, or empty; the picker closed.
std::string ClosePickerPanel();

// The folder browser of the folder button: given the folder listed, the folder chosen (empty for
// none). Until the browser is built the button leaves the folder as it is.
extern std::string (*BrowseScenarioFolderHook)(const std::string& start);
