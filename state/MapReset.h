// Clearing the whole map for a new scenario or by the editor's clear-map command.
#pragma once

// The map becomes 300 x 300 hexes of zero bytes (open, playable, owned by force 0), every stack
// empty and every place name free. Units that stood on the map are taken off it (X and Y 999, no
// stack link; outside the game they become reinforcements, STATUS 1) so that none is left on a
// hex whose stack does not list it. Formations and events are not touched.
void ClearMap();
