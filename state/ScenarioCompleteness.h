// How far a scenario has been defined: 32 flags, one per missing or still-default part, each
// with an advice text naming the editor to use. The critical flags make a scenario incomplete,
// which the header records before every save (files/ScenarioCompleteness.h); the editors' "Scenario
// Properties" screen lists them.
#pragma once
#include <cstdint>

using CompletenessFlags = uint32_t;
// Bits 6 to 15 and 24.
constexpr CompletenessFlags CriticalCompletenessMask = 0x0100FFC0u;
// Text id of the advice of each bit (bits 25..31 have the empty entry 851).
extern const int CompletenessAdviceText[32];

// Reads the tables, changes nothing.
CompletenessFlags CheckScenarioComplete();

// The probes; force is 0 or 1.
bool ForceHasNoUnits(int force);
bool ForceHasUnassignedUnits(int force);
bool ForceHasUndeployedUnits(int force);
bool ForceHasNoSupplyPoints(int force);
bool ForceLacksObjectives(int force);
bool ForceFormationsAtDefaults(int force);
bool ForceReplacementsEmpty(int force);
bool NoEventsDefined();
bool EventsAreValid();
bool MapIsEmpty();
bool NoPlaceNamesOnMap();
bool TerritoryUnassigned();
