// Situation and air briefing figures and the end-of-scenario text.
#include "engine/turn/Briefings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirCombat.h"
#include "engine/turn/Supply.h"
#include "engine/turn/VictoryPoints.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"

namespace {

// The word of the transport records the briefing's supply figures count: the capacity that was
// available last turn, on which the turn's supply was worked out.
constexpr int BriefingTransportWord = 2;

bool IsForce(int force) { return force == 0 || force == 1; }

std::string Line(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The state of the air briefing's own dice; the game's generator is set aside while they roll.
uint32_t AirBriefingDiceState = 1;

}  // namespace

int32_t ShownInterdiction(int32_t enemyInterdictionLevel) {
    return Saturate(std::min<int64_t>(50, int64_t{enemyInterdictionLevel} * 2));
}

SituationFigures ComputeSituationFigures(int force) {
    SituationFigures s;
    if (!IsForce(force)) return s;
    const int enemy = 1 - force;
    s.turn = Saturate(int64_t{Calendar.currentTurn} + 1);
    s.lastTurn = Saturate(int64_t{Calendar.lastTurn} + 1);
    s.turnsRemaining = Saturate(int64_t{Calendar.lastTurn} - Calendar.currentTurn + 1);
    s.proficiency = ForceRecords[force].proficiency;
    s.supplyStockpile = ForceRecords[force].supplyLevel;
    s.transportSharing = SideTransportRatio(BriefingTransportWord, force);
    s.interdiction = ShownInterdiction(TheaterInterdictionLevel[enemy]);
    s.effectiveSupply = SideSupplyLevel(TheaterInterdictionLevel[enemy], force, BriefingTransportWord);
    s.ourChemicals = ChemicalWeaponsUsed[force] != 0;
    s.enemyChemicals = ChemicalWeaponsUsed[enemy] != 0;
    s.nuclearAvailable = NuclearCounter[force].available;
    s.nuclearTotal = NuclearCounter[force].perTurn;
    s.enemyNuclear = NuclearUsed[enemy] != 0;
    s.recon = TheaterRecon[force];
    s.air = AirTransportCapacity[force];
    s.sea = SeaTransportCapacity[force];
    s.rail = RailTransportCapacity[force];
    // One sweep of the map for all the points (a 300 x 300 map took one sweep per figure).
    const VictoryPointSummary points = SummarizeVictoryPoints();
    s.enemyObjectives = points.hexPoints[enemy];
    s.enemyLossPenalty = points.lossPoints[enemy];
    s.friendlyObjectives = points.hexPoints[force];
    s.friendlyLossPenalty = points.lossPoints[force];
    const int64_t margin = points.margin;
    s.margin = Saturate(force == 0 ? -margin : margin);
    s.totalObjectives = Saturate(int64_t{s.enemyObjectives} + s.friendlyObjectives);
    s.levelSentence = VictoryLevelSentenceOf(points, force == 1);
    return s;
}

int32_t ShownEnemyAircraftLosses(int32_t losses, int32_t k) { return Saturate(int64_t{losses} * k / 2); }

int32_t ShownAirSuperiority(int32_t strength) { return Saturate((int64_t{strength} + 199) / 200); }

AirBriefingFigures ComputeAirBriefing(int force, int32_t k) {
    AirBriefingFigures a;
    if (!IsForce(force)) return a;
    const int enemy = 1 - force;
    a.friendlyLosses = AircraftLost[force];
    a.enemyLossesShown = ShownEnemyAircraftLosses(AircraftLost[enemy], k);
    a.ourSuperiority = ShownAirSuperiority(QuietSideAirSuperiorityStrength(force));
    a.enemySuperiority = ShownAirSuperiority(QuietSideAirSuperiorityStrength(enemy));
    a.ourInterdiction = TheaterInterdictionLevel[force];
    a.enemyInterdiction = TheaterInterdictionLevel[enemy];
    return a;
}

std::string AircraftCountText(int32_t count) { return count == 0 ? Text(TextId::No) : std::to_string(count); }

int EndOfScenarioTextNumber() {
    const int level = VictoryLevel();
    return level == 0 ? 2 : level == 1 ? 3 : 4;
}

std::string EndOfScenarioText() {
    const char* text = ScenarioHeader.texts[EndOfScenarioTextNumber() - 1];
    return std::string(text, strnlen(text, ScenarioTextBytes));
}

std::array<BriefingBox, 5> SituationBriefingBoxes(int force) {
    std::array<BriefingBox, 5> boxes;
    if (!IsForce(force)) return boxes;
    const SituationFigures s = ComputeSituationFigures(force);
    const std::string name(ForceRecords[force].name,
                           strnlen(ForceRecords[force].name, sizeof ForceRecords[force].name));
    std::vector<std::string>& turn = boxes[0].lines;
    turn.push_back(Line("%s %s.", "Current Player:", name.c_str()));
    turn.push_back(
        Line("%s %d (%s).", "This is turn", s.turn, FormatTurnDate(Calendar, Calendar.currentTurn, true).c_str()));
    turn.push_back(Line("%s %d (%s).", "This game should end on turn", s.lastTurn,
                        FormatTurnDate(Calendar, Calendar.lastTurn, true).c_str()));
    turn.push_back(Line("%s %d.", "Approximate turns remaining:", s.turnsRemaining));

    std::vector<std::string>& supply = boxes[1].lines;
    supply.push_back(Line("%s %d%%", "Our overall force proficiency is", s.proficiency));
    supply.push_back(Line("%s %d.", "Our force supply stockpile level is", s.supplyStockpile));
    supply.push_back(Line("%s %d.", "Supply enhancement due to force transport asset sharing is", s.transportSharing));
    supply.push_back(Line("%s %d%%", "Enemy interdiction reduces our supply capability by", s.interdiction));
    supply.push_back(Line("%s %d.", "Our effective supply capability is", s.effectiveSupply));

    boxes[2].heading = "Special Weapons";
    std::vector<std::string>& weapons = boxes[2].lines;
    weapons.push_back(s.ourChemicals ? "Our forces are using chemicals." : "Our forces are not using chemicals.");
    weapons.push_back(s.enemyChemicals ? "Enemy forces are using chemicals." : "Enemy forces are not using chemicals.");
    weapons.push_back(s.nuclearTotal != 0
                          ? Line("%s %d/%d.", "Our nuclear weapon stockpile:", s.nuclearAvailable, s.nuclearTotal)
                          : std::string("Our forces are not using nuclear weapons."));
    weapons.push_back(s.enemyNuclear ? "Enemy forces are using nuclear weapons."
                                     : "Enemy forces are not using nuclear weapons.");

    boxes[3].heading = "Theater";
    std::vector<std::string>& theater = boxes[3].lines;
    theater.push_back(Line("%s %d%%", "Our theater reconnaissance capability is", s.recon));
    theater.push_back(Line("%s %d/%d.", "Our air transport capacity is", s.air.available, s.air.capacity));
    theater.push_back(Line("%s %d/%d.", "Our sea transport capacity is", s.sea.available, s.sea.capacity));
    theater.push_back(Line("%s %d/%d.", "Our rail transport capacity is", s.rail.available, s.rail.capacity));

    boxes[4].heading = "Victory";
    std::vector<std::string>& victory = boxes[4].lines;
    victory.push_back(Line("%s%d,%s%d.", "Enemy held objectives value: ", s.enemyObjectives, "Enemy loss penalty: ",
                           s.enemyLossPenalty));
    victory.push_back(Line("%s%d,%s%d.", "Friendly held objectives value: ", s.friendlyObjectives,
                           "Friendly loss penalty: ", s.friendlyLossPenalty));
    victory.push_back(Line("%s %d of %d. %s", "Our victory level is", s.margin, s.totalObjectives, s.levelSentence));
    return boxes;
}

std::array<BriefingBox, 3> AirBriefingBoxes(int force, int32_t k) {
    std::array<BriefingBox, 3> boxes;
    if (!IsForce(force)) return boxes;
    const AirBriefingFigures a = ComputeAirBriefing(force, k);
    boxes[0].heading = "Aircraft Losses";
    boxes[0].lines.push_back(Line("%s %s.", AircraftCountText(a.friendlyLosses).c_str(),
                                  "friendly aircraft have been destroyed this turn"));
    boxes[0].lines.push_back(Line("%s %s.", AircraftCountText(a.enemyLossesShown).c_str(),
                                  "enemy aircraft have been destroyed this turn"));
    boxes[1].heading = Text(TextId::AirSuperiority);
    boxes[1].lines.push_back(Line("%s %d.", "Our Theater Air Superiority strength is", a.ourSuperiority));
    boxes[1].lines.push_back(Line("%s %d.", "Enemy Theater Air Superiority strength is", a.enemySuperiority));
    boxes[2].heading = Text(TextId::Interdiction);
    boxes[2].lines.push_back(Line("%s %d%%", "Our Theater Interdiction level is", a.ourInterdiction));
    boxes[2].lines.push_back(Line("%s %d%%", "Enemy Theater Interdiction level is", a.enemyInterdiction));
    return boxes;
}

int32_t DrawAirBriefingFactor() {
    const uint32_t game = RandomState;
    RandomState = AirBriefingDiceState;
    const int32_t k = RandomInRange(3, 5);
    AirBriefingDiceState = RandomState;
    RandomState = game;
    return k;
}
