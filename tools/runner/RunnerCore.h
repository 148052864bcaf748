// The headless game runner: plays whole turns of the scenario in the tables without a window.
// Both forces are played hot-seat: every prompt is answered by the headless services and a
// player's move with no orders just ends. The computer opponent may play one force or both. The
// situation log is collected as the game writes it, and a digest of the game tables is taken at
// the end, so that a seeded run can be compared with a stored expectation.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/Opponent.h"
#include "services/Widgets.h"

// A seam the runner puts beneath its own and above the computer opponent, passing everything on to
// it (the runner sets inner): for benchmarks that time or count the computer's moves.
class CRunnerWatcher : public COpponentServices {
public:
    COpponentServices* inner = nullptr;
    void POLogLine(const char* text) override { inner->POLogLine(text); }
    bool RunComputerPlayer(bool firstMove) override { return inner->RunComputerPlayer(firstMove); }
    void PlanAirMissions() override { inner->PlanAirMissions(); }
    void PrepareSideUnits() override { inner->PrepareSideUnits(); }
    int32_t ShouldAdvanceInto(int32_t unit, int32_t x, int32_t y) override {
        return inner->ShouldAdvanceInto(unit, x, y);
    }
    bool IsComputerPlayerRunning() override { return inner->IsComputerPlayerRunning(); }
};

// Told as each move of the computer begins (the move's announcement on the lower help line), for
// as long as it lives: it puts itself above the widget services it finds and passes everything on
// to them. Every move of a game announces itself, however the moves follow each other.
class CMoveStartWatcher : public CWidgetServices {
public:
    CMoveStartWatcher();
    ~CMoveStartWatcher() override;
    CMoveStartWatcher(const CMoveStartWatcher&) = delete;
    CMoveStartWatcher& operator=(const CMoveStartWatcher&) = delete;

    virtual void MoveBegins() = 0;

    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override;
    int ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) override;
    int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                           int32_t maximum) override;
    void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override;
    void PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) override;
    bool LastBoxAnswered() override;
    void ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) override;
    bool IsHelpLineSeen() override;
    bool IsSkipDelay() override;
    bool IsComputerMoving() override;
    void Pause(uint32_t milliseconds) override;
    void SetBusyCursor(bool on) override;
    void WaitMouseButtonsUp() override;
    int32_t ScreenPanelActive() override;
    void SetScreenPanelActive(int32_t active) override;
    void PresentAll() override;
    void BlankWindow() override;
    void DrawWaitBanner(bool on) override;
    void ReloadGraphics(GraphicsReload what, bool editorSheets) override;
    void ReleaseGraphics() override;
    void ReloadFontsAndCursors() override;
    void ReloadFrameBitmap() override;
    bool FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                    size_t titleBytes) override;

private:
    CWidgetServices& inner_;
};

struct RunnerOptions {
    int32_t turns = 10;          // new turns to reach: the run stops when turn index turns begins
    bool noRandom = true;        // the "norandom" start: the generator starts from state 1
    uint32_t seed = 1;           // otherwise the generator's initial state
    int32_t computerForces = 2;  // as ComputerPlayerSetting: 0 force 0, 1 force 1, 2 neither, 3 both
    CRunnerWatcher* watcher = nullptr;  // put above the computer opponent for the run
};

struct RunnerResult {
    std::vector<std::string> log;  // the situation log, with the runner's "#" lines between moves
    int32_t movesEnded = 0;        // player moves ended by the runner
    int32_t lastTurn = 0;          // the turn index reached
    bool scenarioEnded = false;
};

// The process set-up of a runner: headless services (a fatal error is reported, not thrown), the
// English texts and the built-in equipment with its derived values.
void PrepareRunnerProcess();
// Loads a scenario file (.sce) for play, checked and read as the window reads a file named on its
// command line; false when it was refused, with error "PATH: not loaded: " and what the window
// says of it (the refusal's text, or the system's words for a file that cannot be opened).
bool LoadRunnerScenario(const std::string& path, std::string& error);
// The same for a saved game or turn file (read as a saved game, not a scenario). A password the
// file asks for with no answer queued (AnswerPbemPasswords) is told as such, with the option that
// gives it; a wrong one with the window's words.
bool LoadRunnerSavedGame(const std::string& path, std::string& error);
// "unit N force F at X,Y" for every unit with equipment, in unit order (X 999 off the map).
std::vector<std::string> UnitPositionLines();
// What each force knows of the units: "unit N seen by F" for each force whose visibility bits
// mark the hex of a unit with equipment on the map, then "snapshot unit N at X,Y" for each unit
// the playback log's turn-start snapshot places (what the other player is first shown).
std::vector<std::string> UnitSideLines();
// The answers a PBEM file's password questions get on the next load: the text for every password
// asked, "Yes, use it" when a new one is asked.
void AnswerPbemPasswords(const std::string& password);
// Plays the scenario in the tables from turn 0 (BeginGamePlay) until the turn index
// options.turns begins or the scenario ends.
RunnerResult PlayScenario(const RunnerOptions& options);

// A stable digest of the game tables: one line "name hash" per table (64-bit FNV-1a over the
// table's bytes, in hex), the units, the stacks, the map, formations and forces, events, supply
// points, replacements, calendar and weather, news and theater options, and the turn's globals.
std::vector<std::string> TableDigest();

// What a scenario holds, as lines to compare two files by: "event N ..." with every word of each
// event in use (N from 0; the news quoted, with \\, \" and control bytes escaped), "unused N ..."
// alike for an event not in use that is not a cleared record, "unused-events COUNT", "briefing K
// \"...\"" for the four briefing texts, "header HASH" over the header without its texts, then the
// digest lines without the events'.
std::vector<std::string> ScenarioContentLines();
