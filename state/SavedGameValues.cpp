// The saved values without a table of their own, and their new-scenario values.
#include "state/SavedGameValues.h"

// Defines loose per-force and single state values and sets them back to their defaults. The
// defaults stand twice, in the initialisers and in ResetSavedGameValues, so a changed default must
// be changed in both. Values without an initialiser start at zero, as static storage does.
int32_t TheaterRecon[2];
int32_t GuerrillaLevel[2];
int32_t ReinforcementNoticeFlag[2];
int32_t MicroviewIconColour[2] = {0, 4};
int32_t ForceIconTint[2];
int32_t RailRepairRate[2] = {1, 1};
uint32_t POExternalBias[2] = {2, 2};
int32_t PestilenceLevel[2];
int32_t LossVictoryWeight[2] = {100, 100};
int32_t InitialSideStrength[2];
int32_t EventVariable;
int32_t MaxRoundsPerBattle = 99;
int32_t TurnFirstForce;
int32_t TurnSequenceWord;
int32_t MarkedHexWord;
int32_t TurnTimeUsed;

void ResetSavedGameValues() {
    for (int f = 0; f < 2; ++f) {
        TheaterRecon[f] = 0;
        GuerrillaLevel[f] = 0;
        ReinforcementNoticeFlag[f] = 0;
        ForceIconTint[f] = 0;
        RailRepairRate[f] = 1;
        POExternalBias[f] = 2;
        PestilenceLevel[f] = 0;
        LossVictoryWeight[f] = 100;
        InitialSideStrength[f] = 0;
    }
    // Set outside the loop because the two forces have different defaults.
    MicroviewIconColour[0] = 0;
    MicroviewIconColour[1] = 4;
    EventVariable = 0;
    MaxRoundsPerBattle = 99;
    TurnFirstForce = 0;
    TurnSequenceWord = 0;
    MarkedHexWord = 0;
    TurnTimeUsed = 0;
}
