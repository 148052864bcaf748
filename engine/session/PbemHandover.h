// The play-by-e-mail hand-over at the end of a player turn: the turn file saved for the opponent,
// the end of the scenario at the last turn or by agreement, and the events that close the turn's
// playback log. The passwords asked on loading and the reload tracker are the file loader's
// (files/PbemPasswords.h, files/PbemReloads.h).
#pragma once
#include <cstdint>

// At the end of a player turn with kind 0 (first player's turn) or 1 (second player's): in the
// game of a running PBEM game, puts on the loading menu and hands over; 1 when it did (the caller
// then stops its own end-of-turn work). A kind outside 0..3 only swaps the menu and answers 0.
int32_t RunPbemHandover(int32_t kind);
// The hand-over proper for kinds 0..3 (0, 1 a player turn, 2 the scenario ended, 3 ended by
// agreement): flags, the variable last turn and its draw, the playback events, the turn file
// saved, and the hand-over panel.
void PbemSaveForOpponent(int32_t kind);
// Saves the PBEM turn file: four attempts, then again as long as the player asks to try again.
// False once the player chose to go on without a file.
bool SavePbemTurnFile();
// After the player confirmed "End Scenario": in a running PBEM game the opponent's password is
// asked (three tries); on a match the scenario ends by agreement and is handed over. 1 to go on,
// 0 when the password was refused (nothing changed).
int32_t AskOpponentPassword();
