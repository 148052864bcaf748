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
#include "engine/turn/TurnSequence.h"
#include "files/ScenarioReader.h"
#include "opponent/OpponentProvider.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/headless/Headless.h"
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

bool LoadRunnerScenario(const std::string& path, std::string& error) {
    const size_t before = Headless().messageBoxes.size(), systemBefore = Headless().systemBoxes.size();
    if (LoadScenarioFile(path.c_str(), 0) == 1) return true;
    error = path + ": not loaded" + MessageBoxesSince(before);
    const auto& system = Headless().systemBoxes;
    for (size_t i = systemBefore; i < system.size(); ++i) error += " (" + system[i] + ")";
    return false;
}

bool LoadRunnerSavedGame(const std::string& path, std::string& error) {
    const size_t before = Headless().messageBoxes.size(), systemBefore = Headless().systemBoxes.size();
    if (LoadScenarioFile(path.c_str(), 1) == 1) return true;
    error = path + ": not loaded" + MessageBoxesSince(before);
    const auto& system = Headless().systemBoxes;
    for (size_t i = systemBefore; i < system.size(); ++i) error += " (" + system[i] + ")";
    return false;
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
