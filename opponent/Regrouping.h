// Before a formation's units get their objectives, some of them board aircraft, helicopter lift or
// trains, and divided units split or rejoin, by the formation's local posture.
#pragma once
#include <cstdint>

// For SelectedFormation of CurrentForce.
void BoardAircraftForFormation();
void AirmobileAndRegroupFormation();
void RailMoveFarFormationUnits();
