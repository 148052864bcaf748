// The game's shared selection globals and the scenario's per-force values that the unit rules
// read. Per-force values are pairs (force 0, force 1), saved with the scenario as they are.
#pragma once
#include <cstdint>

// The phasing force, the selected unit (4000 none) and the selected formation of that force.
extern int32_t CurrentForce;
extern uint32_t CurrentUnit;
extern uint32_t SelectedFormation;
// Set once the scenario is over; most rules then do nothing.
extern int32_t ScenarioEnded;
// The hex marked on the map view as the target of an order (999 none).
extern int32_t MarkedHexX, MarkedHexY;

// Percent scale of every movement allowance of the force (the "movement bias" of the scenario
// properties; 100 in a new scenario).
extern int32_t MovePercent[2];
// Range multiplier of items that refuel in flight (the "air refueling range multiplier"; 0 in a
// new scenario, which counts as 1).
extern int32_t RangeFactor[2];
// Percent factors of the unit quality of the force's air units and of all its other units
// (100 in a new scenario).
extern int32_t AirQualityFactor[2];
extern int32_t GroundQualityFactor[2];
// Supply radius of the force's supply network and supply units, 0..25.
extern int32_t SupplyRadius[2];
// Strength modifiers of the force's units.
extern int32_t NightCapabilityPercent[2];
extern int32_t ForceGuidedWeaponsLevel[2];
extern int32_t ForceShock[2];
extern int32_t ForceAirShock[2];  // the events' "air shock"
// The low byte of the previous owner's value becomes the interdiction level of a hex it loses.
extern int32_t TheaterInterdictionLevel[2];
// Electronic support (33 in a new scenario) and communication level (100) of the force: the
// effectiveness and communication rolls of the formation rules.
extern int32_t ForceElectronicSupport[2];
extern int32_t ForceCommunicationLevel[2];
// Percent chance that a rail hex the force takes has its rail broken (the events' "rail damage").
extern int32_t RailDamageChance[2];
// Where the force's units re-enter the map; x = 999 none. The third word is carried unread.
struct ReentryPoint {
    int32_t x;
    int32_t y;
    int32_t unused;
};
extern ReentryPoint ReentryPoints[2];
// Divisor of the strengths shown on counters and panels; kept at the largest unit strength / 30,
// at least 1.
extern int32_t StrengthDisplayScale;

// Values the combat, nuclear and event rules keep per force; undone with the tables. One set of
// names for what the pieces of the rules call three ways: the nuclear and chemical marks read by
// the event triggers (NuclearUsed, ChemicalWeaponsUsed), the event effects' permission to use
// chemicals (ChemicalWeaponsEnabled), the nuclear weapons a force may fire (NuclearCounter) and
// the aircraft it lost this turn (AircraftLost).
extern int32_t ChemicalWeaponsUsed[2];
extern int32_t NuclearUsed[2];
extern int32_t ChemicalWeaponsEnabled[2];
extern int32_t EventVictoryPoints[2];
extern int32_t AircraftLost[2];
struct NuclearStockpile {
    int32_t perTurn;    // set by the scenario's events
    int32_t available;  // reset to perTurn every new turn, less 1 for each nuclear attack
};
extern NuclearStockpile NuclearCounter[2];
// Percent protection of the force's items without NBC protection against nuclear and chemical
// attrition (they divide it by (100 + level) / 100); 0 in a new scenario.
extern int32_t ForceNbcLevel[2];
// The scenario's attrition divider, 1..100 (10 in a new scenario).
extern int32_t AttritionDivider;
// Nonzero while a cease fire is in force (the event effects "Cease Fire" and "Open Fire").
extern uint32_t CeaseFireActive;

// Left by the strength calculator: 1 when the last air unit it met flies jets.
extern int32_t JetAircraftFlag;

// Whether the computer plays the force: never outside the game, every force when it plays both.
bool IsSideComputerPlayed(int force);

// Puts every value above to what a new scenario holds.
void ResetScenarioValues();
