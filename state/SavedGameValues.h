// Values of the game state that the scenario and saved-game files carry and that no table of
// the game state holds yet: the per-force values the event effects set, the turn sequence's
// words and the counters of the assault resolution. They are read, written and reset here; the
// rules that use them read them under these names.
#pragma once
#include <cstdint>

// Per force (index 0 and 1).
extern int32_t TheaterRecon[2];             // event effects "Theater recon 1/2" add to it
extern int32_t GuerrillaLevel[2];           // "Guerrillas 1/2"
extern int32_t ReinforcementNoticeFlag[2];  // set by the reinforcement step when units arrived
extern int32_t MicroviewIconColour[2];      // microview and counter drawing: 0 and 4 by default
extern int32_t ForceIconTint[2];            // 0 Gray, 1 Olive, 2 Tan, 3 Yellow
extern int32_t RailRepairRate[2];           // "Rail repair 1/2"; 1 by default
extern uint32_t POExternalBias[2];          // 0 "Very cautious" .. 4 "Berserk"; 2 by default
extern int32_t PestilenceLevel[2];          // "Pestilence 1/2", percent
extern int32_t LossVictoryWeight[2];        // weight of losses in the loss victory points, percent
extern int32_t InitialSideStrength[2];      // each force's strength when play began

// Single values.
extern int32_t EventVariable;       // effects 58 and 59; trigger 14 compares with it
extern int32_t MaxRoundsPerBattle;  // 1..99, 99 by default
extern int32_t TurnFirstForce;      // the force that moved first in the current turn
extern int32_t TurnSequenceWord;    // a further word of the turn sequence, carried as it is
extern int32_t MarkedHexWord;       // the third word stored with the marked hex, carried as it is
// Tenths (0..10) of the current player turn that assault resolution has used.
extern int32_t TurnTimeUsed;

// The new-scenario values of everything above.
void ResetSavedGameValues();
