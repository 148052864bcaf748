// The river-crossing scenario of the headless scenario test: a 30 x 20 map with a river, roads
// and a town, two forces of a few formations each (40 units), and the text that describes what a
// scripted sequence of moves and assaults left behind (the lines a player would have read, the
// situation-report and news lines, the hex owners and the final unit table).
#pragma once
#include <cstdint>
#include <string>

// Named units of the scenario (unit indices), filled by BuildRiverScenario.
struct RiverScenarioUnits {
    // Blue (force 0), west of the river and in a bridgehead on the east bank.
    uint32_t blueRifles[6];   // formation 0, on the river line
    uint32_t blueTanks[4];    // formation 1, the bridgehead and behind it
    uint32_t blueMechInf[2];  // formation 1
    uint32_t blueGuns[2];     // formation 2, mortar batteries behind the river
    uint32_t blueHq;          // formation 2
    uint32_t blueScouts;      // formation 2, on the road
    uint32_t blueReserve[4];  // formation 0, in reserve in the rear
    uint32_t blueTruckColumn[2];
    // Red (force 1), east of the river and in the town of Marrow.
    uint32_t redRifles[7];  // formation 0, the river line and the town
    uint32_t redTanks[3];   // formation 1, tactical reserve behind the town
    uint32_t redGuns[2];    // formation 1
    uint32_t redHq;         // formation 1
    uint32_t redLocalReserve[3];
    uint32_t redSupply[2];
};

// The river runs down column 12; Marrow covers (17..19, 9..11); the east-west road is row 10.
constexpr int32_t RiverColumn = 12;
constexpr int32_t TownX = 18, TownY = 10;

// Resets the game state and builds the scenario; Blue is the phasing force, the dice at state 1.
RiverScenarioUnits BuildRiverScenario();
// The record of what happened and where everything stands, as the golden file holds it.
std::string DescribeScenarioOutcome();
