// Taking a whole force off the map, and the check that both forces are complete enough for the
// deployment editor and the other order-of-battle work.
#pragma once
#include <cstdint>

// check 0 (a new order of battle or map was read): every record of the force off the map and not
// deployed (STATUS 0), and every hex emptied. check 1: every unit of the force on the map is taken
// off (outside the game to STATUS 1) and its hex redrawn; hexes that still name a unit of the
// force are reported ("WARNING") and emptied. Either way every objective point of the force is
// cleared. The deployment editor selects the units itself, as after UndeployUnit.
void UndeployForce(int force, int check);
// False when a unit with equipment is in no formation; true when each force has a formation that
// lists a unit with equipment; otherwise, with offerLoad, whether the load-file command loaded
// something.
bool CheckForcesComplete(bool offerLoad);
