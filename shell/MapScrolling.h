// The window's map scrolling: where the map view stands for the shell's scroll rule, and that rule
// for the map view's scroll loops.
#pragma once

// Installs both: the keypad, the arrow keys, the mouse at the map's edge and the loops then move
// the map view that is drawn.
void InstallMapScrolling();
