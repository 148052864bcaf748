// The PBEM passwords asked when a file of a play-by-e-mail game is opened, and the reload
// warning shown to the player who opens the opponent's turn file.
#pragma once
#include <cstdint>

// Called by the loader after a file was read, with its kind (0 scenario, 1 saved game, 2 from
// the scenario list, 3 PBEM turn file). 1 to go on; 0 when the player cancelled or failed (the
// loader then unloads the file and closes the program). Asks nothing outside the game and the
// entry screen, once the scenario has ended, outside a PBEM game, and for kind 1.
int32_t AskPbemPassword(int32_t kind);
// A new password for the force, asked until the player accepts one ("Yes, use it": 1) or
// cancels ("Cancel and exit": 0); the answer is also stored as the force's password-set word.
int32_t AskNewPbemPassword(int force);
// The force's password, three tries, each wrong one told with the tries left; after the third
// the player is told the program closes, and 0 (the main window told to close). 1 at once while
// the exchange has not started.
int32_t AskPlayerPbemPassword(int force);
// After a PBEM turn file was loaded: the "RELOADS" notice when the opponent's reload digit is
// not '0'.
void WarnPbemReloads();
// Whether the password rules apply now: game or entry screen, a PBEM game, not ended.
bool PbemRulesApply();
