// The figures the situation and air briefings show and the text the end of a scenario shows,
// worked out from the game state for a force; the briefing screens place them. Nothing here
// changes the game: no unit is announced and no game die is drawn.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/UnitLoad.h"

// The situation briefing of force f (the enemy is 1 - f).
struct SituationFigures {
    int32_t turn = 0;            // current turn, counted from 1
    int32_t lastTurn = 0;        // last turn, counted from 1
    int32_t turnsRemaining = 0;  // last - current + 1: 1 on the last turn
    int32_t proficiency = 0;     // the force's proficiency per cent
    int32_t supplyStockpile = 0;
    int32_t transportSharing = 0;  // supply enhancement of the force's transport
    int32_t interdiction = 0;      // per cent the enemy's interdiction takes off: 2 x its level, at most 50
    int32_t effectiveSupply = 0;   // the force's supply capability under that interdiction
    bool ourChemicals = false;     // the force has fired chemical weapons
    bool enemyChemicals = false;
    int32_t nuclearAvailable = 0;  // nuclear weapons the force may fire this turn
    int32_t nuclearTotal = 0;      // per turn; 0: "not using nuclear weapons"
    bool enemyNuclear = false;     // the enemy has used a nuclear weapon
    int32_t recon = 0;             // theater reconnaissance per cent
    TransportCapacity air{}, sea{}, rail{};  // capacity left this turn (available) and in full
    int32_t enemyObjectives = 0;     // points of the hexes the enemy holds
    int32_t enemyLossPenalty = 0;    // the enemy's loss penalty: what its losses earn the force
    int32_t friendlyObjectives = 0;
    int32_t friendlyLossPenalty = 0;
    int32_t margin = 0;           // the victory margin seen from the force (force 0 sees it negated)
    int32_t totalObjectives = 0;  // both forces' hex points
    const char* levelSentence = "";  // how the force stands
};
SituationFigures ComputeSituationFigures(int force);
// min(50, 2 x the enemy's interdiction level): what it takes off the force's supply.
int32_t ShownInterdiction(int32_t enemyInterdictionLevel);

// The air briefing of force f. k (3..5) is drawn by the caller for each showing, from dice of its
// own: the enemy's losses are reported k / 2 times too high.
struct AirBriefingFigures {
    int32_t friendlyLosses = 0;     // aircraft the force lost this turn
    int32_t enemyLossesShown = 0;   // the enemy's losses x k / 2
    int32_t ourSuperiority = 0;     // (theater air superiority strength + 199) / 200
    int32_t enemySuperiority = 0;
    int32_t ourInterdiction = 0;    // interdiction level per cent
    int32_t enemyInterdiction = 0;
};
AirBriefingFigures ComputeAirBriefing(int force, int32_t k);
int32_t ShownEnemyAircraftLosses(int32_t losses, int32_t k);
int32_t ShownAirSuperiority(int32_t strength);
// A count of aircraft as the loss lines read it: "No" for 0, else the number.
std::string AircraftCountText(int32_t count);

// A framed box of a briefing: its heading (empty for none) and its lines, 9 pixels apart.
struct BriefingBox {
    std::string heading;
    std::vector<std::string> lines;
};
// The situation briefing's five boxes for the force: the turn (drawn in the highlight colour),
// proficiency and supply, "Special Weapons", "Theater" and "Victory".
std::array<BriefingBox, 5> SituationBriefingBoxes(int force);
// The air briefing's three boxes: "Aircraft Losses", "Air Superiority" and "Interdiction".
std::array<BriefingBox, 3> AirBriefingBoxes(int force, int32_t k);
// k for one showing of the air briefing, 3..5, drawn from the briefing's own dice (a fixed seed,
// stepping on with each showing) so that reading the report never moves the game's dice.
int32_t DrawAirBriefingFactor();

// The END OF SCENARIO text: VictoryLevel 0 (force 0 wins), 1 (force 1 wins), 2 (a draw) pick the
// scenario's texts 2, 3 and 4 (counted from 1, the briefing being 1); the number, and the text
// read within its field.
int EndOfScenarioTextNumber();
std::string EndOfScenarioText();
