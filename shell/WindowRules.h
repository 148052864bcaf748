// The main window's small rules, apart from the window: which file the command line names and how
// it is opened, the autosave clock, the zoom steps of the wheel and the side buttons, the wheel's
// notches, the map scroll direction of a digit or of the mouse, and what the engine's requests to
// the main window become.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/Shell.h"

// --- Command line --------------------------------------------------------------------------------

enum class CommandLineFileKind : int32_t { None, Scenario, SavedGame, PbemFile, BatchUpdate };
struct CommandLineFile {
    std::string path;  // as given: a path keeps its letter case
    CommandLineFileKind kind = CommandLineFileKind::None;
};
// The kind of a file by its ending, letter case ignored: ".sce" a scenario, ".sal" a saved game,
// ".pbl" a PBEM turn file, a name "updateme.sc9" the batch update; anything else none.
CommandLineFileKind CommandLineFileKindOf(const std::string& path);
// The first argument that is not a switch word names the file; its kind by its ending.
CommandLineFile ChooseCommandLineFile(const std::vector<std::string>& arguments);
// Opens it: a scenario is probed, the client blacked out, the scenario editor entered, the file
// loaded as a scenario and, when that worked, play begun; a saved game or PBEM file is probed,
// loaded with its kind and, when that worked, the game entered and resumed. The batch update waits
// for the folder tools; a file that fails leaves the entry screen. True when a file was loaded.
bool OpenCommandLineFile(const CommandLineFile& file);

// --- Autosave ------------------------------------------------------------------------------------

constexpr uint32_t AutosaveIntervalMs = 300000;
// Autosave on, the game mode, no panel up, and 300,000 ms passed (unsigned difference).
bool AutosaveDue(uint32_t now);
// Run on every message of the main window: when due, the clock restarts and the game is saved
// as "auto". True when it saved.
bool RunAutosaveCheck(uint32_t now);

// --- Zoom and wheel ------------------------------------------------------------------------------

// The zoom mode one step in (6 -> 4 -> 1 -> 0, and 0 -> 5 with the huge-map switch) or out
// (5 -> 0 -> 1 -> 4 -> 6, 2 -> 3); other modes stay.
int32_t ZoomInTarget(int32_t zoomMode, bool hugeMaps);
int32_t ZoomOutTarget(int32_t zoomMode);
// Messages 1028 and 1029: only with the mouse inside the map view; the view size changes through
// SetMapViewSize with redraw, force and keep-mouse-hex. True when the zoom changed.
bool RunZoomStep(uint32_t message, bool mouseInMapView);

// Sums wheel deltas into whole notches of 120: a turn by fine steps adds up, and a change of
// direction forgets the rest of the other way.
class CWheelNotches {
public:
    // The whole notches the delta completes (signed).
    int32_t Add(int32_t delta);
    int32_t Rest() const { return rest_; }

private:
    int32_t rest_ = 0;
};
// Posts one 1028 per notch up, one 1029 per notch down. The notches posted (signed).
int32_t PostWheelSteps(CWheelNotches& wheel, int32_t delta);

// --- Map scrolling -------------------------------------------------------------------------------

struct ScrollRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool Contains(int32_t px, int32_t py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};
// What the scroll direction depends on: the view origin, the map view's scroll limits (the map's
// last column less the visible columns, its last row less the visible rows), and for the mouse
// its position, the map view, the outer scroll frame and the eight scroll-arrow rectangles
// (0 north .. 7 north-west).
struct ScrollView {
    int32_t originX = 0, originY = 0;
    int32_t scrollLimitX = 0, scrollLimitY = 0;
    int32_t mouseX = 0, mouseY = 0;
    ScrollRect mapView, outerFrame;
    ScrollRect arrows[8];
};
constexpr int32_t ScrollNone = 8;
// The direction 0 north, 1 north-east .. 7 north-west, or 8 for none, of a keypad digit 1..9, or
// for digit 0 of the mouse over the scroll arrows; cut where the view would pass one hex beyond
// the map (a diagonal keeps its free component).
int32_t CursorScreenArea(int32_t digit, const ScrollView& view);
// Where the map view stands now, for the keypad and the arrow keys: the window layer installs its
// source; without one the origin is 0, 0 with one hex shown on the map in play.
using ScrollViewSource = ScrollView (*)();
void SetScrollViewSource(ScrollViewSource source);
ScrollView CurrentScrollView();

// --- Requests of the engine ----------------------------------------------------------------------

// What a request of the engine becomes at the main window: the unit display's WM_USER, the
// end-of-scenario message 1025, the "Recent News" command, or the closing: ClosingFlag and
// WM_DESTROY at once, without the close prompt (a PBEM file refused by the loader ends the
// program; there is nothing to save).
void PostMainWindowRequest(MainWindowRequest request);
