// Taking a whole force off the map, and the check that both forces are complete enough for the
// deployment editor and the other order-of-battle work.
#pragma once
#include <cstdint>

// A new order of battle or map was read: every record of the force off the map and not deployed
// (STATUS 0), every hex emptied and every objective point of the force cleared. (Taking a force
// off the map in the editor, hex by hex, is the deployment editor's RemoveForceFromMap.)
void UndeployForce(int force);
// Every objective point of the force's formations cleared.
void ClearForceObjectives(int force);
// False when a unit with equipment is in no formation; true when each force has a formation that
// lists a unit with equipment; otherwise, with offerLoad, whether the load-file command loaded
// something.
bool CheckForcesComplete(bool offerLoad);
