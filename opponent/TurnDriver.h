// The computer opponent's turn driver: one player turn (the first move or a follow-up) of a
// computer-played force, from the announcement to the hand-over to end-of-turn processing, with
// the pass over its formations and their units.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

namespace opponent {
// True while the caller must call again; false at once when there is nothing to do.
bool RunComputerPlayer(bool firstMove);
}  // namespace opponent

void RunPOFormationPass();
void MovePOFormation(uint32_t formation);
void MovePOFormationUnits();
bool MovePOUnit(uint32_t unit);
// The objective of CurrentUnit by its kind, and for ground units by the local posture.
POHex ChooseUnitObjective();
POHex ChooseObjectiveByMode();
void BuildPOFormationList();
void BuildPOUnitList();
void SettlePOEmbarkedUnits();
void SettlePOFormationUnits();
void DividePOFormationUnits();
void DivideExposedPOUnits();
void RecombinePOFormationUnits();
// Units falling back blow the intact bridges they stand on when enemy ground units close in.
void BlowBridgesInRetreat();
// How many calls of RunComputerPlayer are under way: one while the computer moves, however many
// follow-up moves it plays.
int ComputerPlayerDepth();
