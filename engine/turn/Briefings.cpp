// Situation and air briefing figures and the end-of-scenario text.
#include "engine/turn/Briefings.h"

#include <algorithm>
#include <cstring>

#include "core/IntegerRange.h"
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
    s.enemyObjectives = SideHexVictoryPoints(enemy);
    s.enemyLossPenalty = SideLossVictoryPoints(enemy);
    s.friendlyObjectives = SideHexVictoryPoints(force);
    s.friendlyLossPenalty = SideLossVictoryPoints(force);
    const int64_t margin = VictoryPointMargin();
    s.margin = Saturate(force == 0 ? -margin : margin);
    s.totalObjectives = Saturate(int64_t{s.enemyObjectives} + s.friendlyObjectives);
    s.levelSentence = VictoryLevelSentence(force == 1);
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
