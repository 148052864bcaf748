// The computer opponent as the engine reaches it through its seam.
#pragma once

// Installs the computer opponent into the opponent seam (the shell does at start-up; tests may).
void InstallComputerOpponent();
