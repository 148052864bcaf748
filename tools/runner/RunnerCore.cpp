// The headless game runner's core: process set-up, scenario loading, the move loop and the digest.
#include "tools/runner/RunnerCore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/TurnSequence.h"
#include "files/PbemReloads.h"
#include "files/ScenarioDump.h"
#include "files/ScenarioReader.h"
#include "opponent/OpponentProvider.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "state/BriefingTexts.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioContext.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/TheaterOptions.h"
#include "state/UnitTable.h"
#include "state/Weather.h"
#include "tools/ToolProcess.h"

namespace {

// The opponent seam as the runner sees it: the situation log reaches the opponent's log through
// it, so every line is collected here before it goes on to the provider underneath.
class CLogTap : public COpponentServices {
public:
    COpponentServices* inner = nullptr;
    std::vector<std::string>* log = nullptr;

    void POLogLine(const char* text) override {
        if (log) log->push_back(text ? text : "");
        inner->POLogLine(text);
    }
    bool RunComputerPlayer(bool firstMove) override { return inner->RunComputerPlayer(firstMove); }
    void PlanAirMissions() override { inner->PlanAirMissions(); }
    void PrepareSideUnits() override { inner->PrepareSideUnits(); }
    int32_t ShouldAdvanceInto(int32_t unit, int32_t x, int32_t y) override {
        return inner->ShouldAdvanceInto(unit, x, y);
    }
    bool IsComputerPlayerRunning() override { return inner->IsComputerPlayerRunning(); }
};

// The game type letter of who plays what: 'u' the computer plays force 0, 'v' force 1, 'w' both,
// 'x' two players at one machine.
char GameTypeFor(int32_t computerForces) {
    switch (computerForces) {
    case 0: return 'u';
    case 1: return 'v';
    case 3: return 'w';
    default: return 'x';
    }
}

std::string MoveLine(int32_t turn, int force, const char* what) {
    char line[256];
    std::snprintf(line, sizeof line, "# Turn %d (%s): %s %s", turn + 1, FormatTurnDate(Calendar, turn, true).c_str(),
                  ForceName(force).c_str(), what);
    return line;
}

uint64_t Fnv1a(const void* data, size_t size, uint64_t h = 14695981039346656037ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

template <typename T>
uint64_t HashOf(const T& value) {
    return Fnv1a(&value, sizeof value);
}

std::string DigestLine(const char* name, uint64_t hash) {
    char line[96];
    std::snprintf(line, sizeof line, "%s %016llx", name, static_cast<unsigned long long>(hash));
    return line;
}

}  // namespace

void PrepareRunnerProcess() {
    PrepareToolProcess();
    // As the program does: the news date lines, the sitrep texts and the year folders read the
    // scenario's calendar and forces through it; without it a loaded scenario's news is undated.
    InstallScenarioContext();
}

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What the window said since the counts given, as one line: each box's text with its lines joined
// by spaces (a refusal's sentence begins with the file's name), a system box's text without the
// path it starts with (the runner names the path first).
std::string SaidSince(const std::string& path, size_t boxes, size_t systemBoxes) {
    std::string said;
    auto add = [&said](std::string text) {
        std::replace(text.begin(), text.end(), '|', ' ');
        if (text.empty()) return;
        said += said.empty() ? ": " : "; ";
        said += text;
    };
    const auto& shown = Headless().messageBoxes;
    for (size_t i = boxes; i < shown.size(); ++i) {
        // A question answered (a password to use) is no word on the file.
        if (std::count_if(shown[i].labels.begin(), shown[i].labels.end(),
                          [](const std::string& l) { return !l.empty(); }) > 1)
            continue;
        // A box titled by whom it asks (the password boxes) is told with its title.
        const std::string title = Trimmed(shown[i].title);
        const bool plain = title.empty() || title == Trimmed(Text(TextId::NotLoadable));
        add(plain ? shown[i].text : title + ": " + shown[i].text);
    }
    const auto& system = Headless().systemBoxes;
    for (size_t i = systemBoxes; i < system.size(); ++i) {
        // "caption|text"; the text names the path it could not open.
        std::string text = system[i].substr(system[i].find('|') + 1);
        if (text.rfind(path + ": ", 0) == 0) text.erase(0, path.size() + 2);
        add(text);
    }
    return said;
}

// A file as the window reads one named on its command line: the first look refuses a file it
// cannot open, one not of ours and one damaged in its first part; then the reading, which refuses
// one damaged further on or of the other kind. Either way the refusal is the window's own text,
// after the file's path. A turn file's password question that no answer was queued for is told
// as such, with the option that answers it.
bool LoadRunnerFile(const std::string& path, int32_t kind, std::string& error) {
    const size_t boxes = Headless().messageBoxes.size(), systemBoxes = Headless().systemBoxes.size();
    const size_t entries = Headless().entryBoxes.size();
    const bool passwordQueued = !Headless().textAnswers.empty();
    ScenarioRefusal why = ScenarioRefusal::None;
    if (ProbeScenarioFile(path.c_str(), &why) == 0) {
        ShowScenarioRefusal(path.c_str(), why);
    } else if (LoadScenarioFile(path.c_str(), kind) == 1) {
        return true;
    }
    error = path + ": not loaded";
    const auto& asked = Headless().entryBoxes;
    if (asked.size() > entries && !passwordQueued) {
        // The password boxes were answered with nothing: what they asked, and how to answer it.
        std::string prompt = asked[entries].prompt;
        std::replace(prompt.begin(), prompt.end(), '|', ' ');
        error += ": the turn file asks for a password (" + Trimmed(asked[entries].title) + ": " + prompt +
                 "); give it with --password TEXT";
        return false;
    }
    const std::string said = SaidSince(path, boxes, systemBoxes);
    error += said.empty() ? ": it could not be read" : said;
    const auto& shown = Headless().messageBoxes;
    for (size_t i = boxes; i < shown.size(); ++i)
        if (shown[i].text == Text(TextId::WrongPasswordProgramCloses))
            error += " (the password given with --password is not the turn file's)";
    return false;
}

}  // namespace

bool LoadRunnerScenario(const std::string& path, std::string& error) { return LoadRunnerFile(path, 0, error); }

bool LoadRunnerSavedGame(const std::string& path, std::string& error) {
    // The runner only looks into the file: that is no reload of the turn on this machine.
    const CReloadTrackingPause notAReload;
    return LoadRunnerFile(path, 1, error);
}

std::vector<std::string> UnitPositionLines() {
    std::vector<std::string> lines;
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        if (!UnitHasEquipment(u, false)) continue;
        char line[96];
        std::snprintf(line, sizeof line, "unit %u force %u at %d,%d", u, u / UnitsPerForce, UnitTable[u].X,
                      UnitTable[u].Y);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> UnitSideLines() {
    std::vector<std::string> lines;
    char line[96];
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        if (!UnitHasEquipment(u, false) || !IsHexOnMap(UnitTable[u].X, UnitTable[u].Y)) continue;
        const uint8_t bits = Hex(UnitTable[u].X, UnitTable[u].Y).SideBits;
        for (int force = 0; force < 2; ++force) {
            if (!(bits & (force == 0 ? 5 : 10))) continue;
            std::snprintf(line, sizeof line, "unit %u seen by %d", u, force);
            lines.push_back(line);
        }
    }
    // The snapshot runs from record 1 to its end marker.
    const uint32_t held = std::min<uint32_t>(PlaybackEventCount, PlaybackEventRoom - 1);
    for (uint32_t i = 1; i <= held && PlaybackEvents[i].Type != PlaybackSnapshotEnd; ++i) {
        const PlaybackEventRecord& r = PlaybackEvents[i];
        if (r.Type != PlaybackSnapshotUnit) continue;
        std::snprintf(line, sizeof line, "snapshot unit %u at %d,%d", r.Unit, static_cast<int16_t>(r.X),
                      static_cast<int16_t>(r.Y));
        lines.push_back(line);
    }
    return lines;
}

void AnswerPbemPasswords(const std::string& password) {
    // A password asked anew is confirmed; a set one is given at each of its tries.
    for (int i = 0; i < 3; ++i) Headless().textAnswers.push_back(password);
    Headless().messageBoxAnswers.push_back(2);
}

RunnerResult PlayScenario(const RunnerOptions& options) {
    RunnerResult result;
    // The dice: "norandom" starts from state 1, a seed from that state.
    NoRandomSwitch = options.noRandom ? 1 : 0;
    RandomSeed = options.noRandom ? 0 : options.seed;
    SeedRandom(options.noRandom ? 1 : options.seed);
    ClearScriptedDraws();

    AppMode = ModeGame;
    const int32_t computer = std::clamp(options.computerForces, 0, 3);
    ComputerPlayerSetting = computer;
    GameTypeLetter = GameTypeFor(computer);
    // The situation log goes to the opponent's log only; no file is written beside the scenario.
    GameOptionFlags[OptionSitrepLog] = 0;
    const int32_t turns = std::max(options.turns, 0);
    // With the computer on both sides the whole game plays inside the first call; the scenario's
    // last turn is brought forward so that it ends where the run is asked to stop.
    if (computer == 3) {
        Calendar.lastTurn = std::min<int32_t>(Calendar.lastTurn, turns - 1);
        GameOptionFlags[OptionScenarioVariability] = 0;
    }

    CLogTap tap;
    tap.log = &result.log;
    if (computer != 2) InstallComputerOpponent();
    COpponentServices* beneath = &OpponentServices();
    if (options.watcher) {
        options.watcher->inner = beneath;
        InstallOpponentServices(options.watcher);
    }
    tap.inner = &OpponentServices();
    InstallOpponentServices(&tap);

    BeginGamePlay();
    // A player's move without orders ends at once; a move that goes on (time left after the
    // assaults) is ended again, a bounded number of times. The runner's line comes before what
    // the end of the move writes (the new turn, the next force's news).
    constexpr int kMaxFollowUps = 20;
    int followUps = 0;
    while (!ScenarioEnded && Calendar.currentTurn < turns && !IsClosing()) {
        result.log.push_back(MoveLine(Calendar.currentTurn, CurrentForce, "ends its move"));
        const bool goesOn = EndPlayerTurn(false, false);
        ++result.movesEnded;
        followUps = goesOn ? followUps + 1 : 0;
        if (followUps > kMaxFollowUps) {
            result.log.push_back(MoveLine(Calendar.currentTurn, CurrentForce, "- the move does not end; stopped"));
            break;
        }
    }
    if (ScenarioEnded) result.log.push_back(MoveLine(Calendar.currentTurn, CurrentForce, "- the scenario has ended"));

    InstallOpponentServices(beneath);
    result.lastTurn = Calendar.currentTurn;
    result.scenarioEnded = ScenarioEnded != 0;
    return result;
}

CMoveStartWatcher::CMoveStartWatcher() : inner_(WidgetServices()) { InstallWidgetServices(this); }
CMoveStartWatcher::~CMoveStartWatcher() { InstallWidgetServices(&inner_); }

void CMoveStartWatcher::ShowHelpLine(const char* text, int fontKind, int noPresent, int lineOffset) {
    if (text && std::strcmp(text, Text(TextId::ClickAnywhereInTheGameWindowToInterrupt)) == 0) MoveBegins();
    inner_.ShowHelpLine(text, fontKind, noPresent, lineOffset);
}
int CMoveStartWatcher::ModalMessageBox(const char* title, const char* text, const char* const labels[9]) {
    return inner_.ModalMessageBox(title, text, labels);
}
int CMoveStartWatcher::ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) {
    return inner_.ModalChoiceBox(title, text, labels);
}
int32_t CMoveStartWatcher::NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum,
                                          int32_t maximum) {
    return inner_.NumberEntryBox(initial, title, prompt, minimum, maximum);
}
void CMoveStartWatcher::TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    inner_.TextEntryBox(title, prompt, buffer, maxBytes);
}
void CMoveStartWatcher::PasswordEntryBox(const char* title, const char* prompt, char* buffer, int32_t maxBytes) {
    inner_.PasswordEntryBox(title, prompt, buffer, maxBytes);
}
bool CMoveStartWatcher::LastBoxAnswered() { return inner_.LastBoxAnswered(); }
bool CMoveStartWatcher::IsHelpLineSeen() { return inner_.IsHelpLineSeen(); }
bool CMoveStartWatcher::IsSkipDelay() { return inner_.IsSkipDelay(); }
bool CMoveStartWatcher::IsComputerMoving() { return inner_.IsComputerMoving(); }
void CMoveStartWatcher::Pause(uint32_t milliseconds) { inner_.Pause(milliseconds); }
void CMoveStartWatcher::SetBusyCursor(bool on) { inner_.SetBusyCursor(on); }
void CMoveStartWatcher::WaitMouseButtonsUp() { inner_.WaitMouseButtonsUp(); }
int32_t CMoveStartWatcher::ScreenPanelActive() { return inner_.ScreenPanelActive(); }
void CMoveStartWatcher::SetScreenPanelActive(int32_t active) { inner_.SetScreenPanelActive(active); }
void CMoveStartWatcher::PresentAll() { inner_.PresentAll(); }
void CMoveStartWatcher::BlankWindow() { inner_.BlankWindow(); }
void CMoveStartWatcher::DrawWaitBanner(bool on) { inner_.DrawWaitBanner(on); }
void CMoveStartWatcher::ReloadGraphics(GraphicsReload what, bool editorSheets) {
    inner_.ReloadGraphics(what, editorSheets);
}
void CMoveStartWatcher::ReleaseGraphics() { inner_.ReleaseGraphics(); }
void CMoveStartWatcher::ReloadFontsAndCursors() { inner_.ReloadFontsAndCursors(); }
void CMoveStartWatcher::ReloadFrameBitmap() { inner_.ReloadFrameBitmap(); }
bool CMoveStartWatcher::FileDialog(const FileDialogRequest& request, char* path, size_t pathBytes, char* fileTitle,
                                   size_t titleBytes) {
    return inner_.FileDialog(request, path, pathBytes, fileTitle, titleBytes);
}

std::vector<std::string> TableDigest() {
    std::vector<std::string> lines;
    lines.push_back(DigestLine("units", HashOf(UnitTable)));
    lines.push_back(DigestLine("stacks", HashOf(UnitHexIndex)));
    // The map in play, row by row; hexes outside it never change during play.
    uint64_t map = HashOf(MapMaxX);
    map = Fnv1a(&MapMaxY, sizeof MapMaxY, map);
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) map = Fnv1a(&Hex(x, y), sizeof(HexRecord), map);
    lines.push_back(DigestLine("map", map));
    lines.push_back(DigestLine("formations", HashOf(FormationTable)));
    lines.push_back(DigestLine("forces", HashOf(ForceRecords)));
    lines.push_back(DigestLine("events", HashOf(EventTable)));
    lines.push_back(DigestLine("supply-points", HashOf(SupplyPointList)));
    lines.push_back(DigestLine("replacements", HashOf(ReplacementPool)));
    lines.push_back(DigestLine("calendar", HashOf(Calendar)));
    uint64_t weather = HashOf(Environment);
    weather = Fnv1a(ZoneWeather, sizeof ZoneWeather, weather);
    weather = Fnv1a(ZoneFronts, sizeof ZoneFronts, weather);
    lines.push_back(DigestLine("weather", weather));
    uint64_t news = HashOf(NewsItemCount);
    news = Fnv1a(NewsItems, sizeof NewsItems, news);
    lines.push_back(DigestLine("news", news));
    lines.push_back(DigestLine("theater-options", HashOf(TheaterOptionTable)));
    const int64_t globals[] = {CurrentForce,        TurnFirstForce,       CurrentUnit,         ScenarioEnded,
                               EventVariable,       EventVictoryPoints[0], EventVictoryPoints[1],
                               InitialSideStrength[0], InitialSideStrength[1], ReinforcementNoticeFlag[0],
                               ReinforcementNoticeFlag[1], RandomState};
    lines.push_back(DigestLine("globals", HashOf(globals)));
    return lines;
}

namespace {

std::string Quoted(const char* text, size_t most) {
    std::string out = "\"";
    for (size_t i = 0; i < most && text[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

}  // namespace

std::vector<std::string> ScenarioContentLines() {
    // An event not in use as a cleared record holds it: linked to none, 100%, no saved turn.
    EventRecord blank;
    std::memset(&blank, 0, sizeof blank);
    blank.CONTINGENCY = 999;
    blank.CHANCE = 100;
    blank.savedTurn = 999;
    std::vector<std::string> lines;
    int32_t unused = 0;
    for (int32_t i = 0; i < EventCount; ++i) {
        const EventRecord& e = EventTable[i];
        const bool defined = IsEventDefined(static_cast<uint32_t>(i));
        if (!defined) {
            ++unused;
            if (std::memcmp(&e, &blank, sizeof e) == 0) continue;
        }
        char line[256];
        std::snprintf(line, sizeof line,
                      "%s %d trigger %u effect %u x %d y %d value %d link %u turn %d chance %d variable %d state %u "
                      "saved-trigger %u saved-turn %u news ",
                      defined ? "event" : "unused", i, e.TRIGGER, e.EFFECT, e.X, e.Y, e.VALUE, e.CONTINGENCY, e.TURN,
                      e.CHANCE, e.VARIABLE, e.state, e.savedTrigger, e.savedTurn);
        lines.push_back(line + Quoted(e.NEWS, sizeof e.NEWS));
    }
    lines.push_back("unused-events " + std::to_string(unused));
    for (int k = 0; k < BriefingTextCount; ++k)
        lines.push_back("briefing " + std::to_string(k) + " " + Quoted(ScenarioHeader.texts[k], sizeof ScenarioHeader.texts[k]));
    lines.push_back("title " + Quoted(ScenarioHeader.title, sizeof ScenarioHeader.title));
    ScenarioHeaderRecord header = ScenarioHeader;
    std::memset(header.texts, 0, sizeof header.texts);
    std::memset(header.title, 0, sizeof header.title);
    lines.push_back(DigestLine("header", HashOf(header)));
    for (const std::string& line : TableDigest())
        if (line.rfind("events ", 0) != 0) lines.push_back(line);
    // The forces as the designer's dump tells them (formations, units, equipment, replacements,
    // deployment), without what play works out when it begins.
    std::string forces;
    WriteForceSection(forces, 0);
    WriteForceSection(forces, 1);
    size_t from = 0;
    while (from < forces.size()) {
        size_t end = forces.find('\n', from);
        if (end == std::string::npos) end = forces.size();
        std::string line = forces.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back("force " + line);
        from = end + 1;
    }
    return lines;
}
