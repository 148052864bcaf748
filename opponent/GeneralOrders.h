// The force-wide stance of a computer move (general orders, loss emphasis, the assault status of
// its attackers) from the balance of strength, the victory margin and the force's external bias;
// and the repair of destroyed bridges under the units before anything moves.
#pragma once

void SetGeneralOrders();
void RepairPOBridges();
