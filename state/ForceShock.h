// The shock of one force against the other, which makes enemy zones of control cheaper or dearer
// to leave.
#pragma once

// In the game, the force's shock less the other force's; 0 otherwise and for a force other than
// 0 and 1.
int RelativeShock(int force);
