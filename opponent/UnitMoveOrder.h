// The move order of the selected formation shown on the map: the arrows of its objective track,
// an arrow from each of its units on the map to the chosen point, and " Move <formation> to
// <location>." on the help line; the formation's local orders go to the computer opponent's log.
// The computer player shows it when the visibleAI pause stops after a formation.
#pragma once

// The point of the track in use of the selected formation of CurrentForce: trackPoint when it
// is below 39 and lies on the map, else the last point on the map. Without a point on the map
// nothing is drawn or written; the orders are logged all the same.
void ShowUnitMoveOrder(int trackPoint);
