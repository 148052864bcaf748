// Selection globals and per-force scenario values.
#include "state/ScenarioValues.h"

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"

// Defines the shared selection globals and the scenario values, and holds the reset that a new
// scenario needs. The starting values stand both in the definitions and in ResetScenarioValues, so
// a changed default must be changed in both places. The reset leaves the current force, unit,
// formation and marked hex alone.
int32_t CurrentForce = 0;
uint32_t CurrentUnit = 4000;
uint32_t SelectedFormation = 0;
int32_t ScenarioEnded = 0;
int32_t MarkedHexX = 999, MarkedHexY = 999;

int32_t MovePercent[2] = {100, 100};
// Pairs without an initialiser start at zero, as static storage does, which matches the zeros in
// the reset.
int32_t RangeFactor[2];
int32_t AirQualityFactor[2] = {100, 100};
int32_t GroundQualityFactor[2] = {100, 100};
int32_t SupplyRadius[2] = {4, 4};
int32_t NightCapabilityPercent[2] = {33, 33};
int32_t ForceGuidedWeaponsLevel[2] = {20, 20};
int32_t ForceShock[2] = {100, 100};
int32_t ForceAirShock[2] = {100, 100};
int32_t TheaterInterdictionLevel[2];
int32_t ForceElectronicSupport[2] = {33, 33};
int32_t ForceCommunicationLevel[2] = {100, 100};
int32_t RailDamageChance[2];
ReentryPoint ReentryPoints[2] = {{999, 999, 0}, {999, 999, 0}};
int32_t StrengthDisplayScale = 1;

int32_t ChemicalWeaponsUsed[2];
int32_t NuclearUsed[2];
int32_t ChemicalWeaponsEnabled[2];
int32_t EventVictoryPoints[2];
int32_t AircraftLost[2];
NuclearStockpile NuclearCounter[2];
int32_t ForceNbcLevel[2];
int32_t AttritionDivider = 10;
uint32_t CeaseFireActive = 0;

int32_t JetAircraftFlag;

// Gives both forces the same values and then sets the single ones. A scenario value added to this
// group needs a line here, or it would carry over from the scenario before.
void ResetScenarioValues() {
    for (int f = 0; f < 2; ++f) {
        MovePercent[f] = 100;
        RangeFactor[f] = 0;
        AirQualityFactor[f] = 100;
        GroundQualityFactor[f] = 100;
        SupplyRadius[f] = 4;
        NightCapabilityPercent[f] = 33;
        ForceGuidedWeaponsLevel[f] = 20;
        ForceShock[f] = 100;
        ForceAirShock[f] = 100;
        TheaterInterdictionLevel[f] = 0;
        ForceElectronicSupport[f] = 33;
        ForceCommunicationLevel[f] = 100;
        RailDamageChance[f] = 0;
        ReentryPoints[f] = {999, 999, 0};
        ChemicalWeaponsUsed[f] = 0;
        NuclearUsed[f] = 0;
        ChemicalWeaponsEnabled[f] = 0;
        EventVictoryPoints[f] = 0;
        AircraftLost[f] = 0;
        NuclearCounter[f] = {0, 0};
        ForceNbcLevel[f] = 0;
    }
    AttritionDivider = 10;
    CeaseFireActive = 0;
    ScenarioEnded = 0;
    JetAircraftFlag = 0;
    StrengthDisplayScale = 1;
}

bool IsSideComputerPlayed(int force) {
    if (AppMode != ModeGame) return false;
    // Setting 3 stands for both forces and needs its own test, since no force number equals it.
    // Otherwise the setting is compared with the force itself: with setting 1, force 1 is the
    // computer's and force 0 is not.
    if (ComputerPlayerSetting == 3) return true;
    return force == ComputerPlayerSetting;
}
