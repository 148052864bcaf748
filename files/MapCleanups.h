// Two clean-ups of the map grid at the edges of the file loaders.
#pragma once

// After a map file was read (without the uberdude switch): every hex within the map's bounds
// loses its victory points. Bounds outside the grid are held to it; a negative bound clears nothing.
void ClearMapVictoryPoints();
// After a scenario was loaded: every hex within the bounds that has rail loses its broken-rail mark.
void ClearBrokenRailOnRailHexes();
