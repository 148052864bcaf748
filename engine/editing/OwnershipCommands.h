// The deployment editor's ownership commands as the player meets them: the toggle of one hex and
// "Auto Ownership", with the possession flags shown and the map redrawn.
#pragma once
#include <cstdint>

// Deployment mode "Toggle Ownership": the hex goes to its top unit's force, else to the other
// force; the possession flags are shown first and the hex redrawn.
void ToggleHexOwnership(int32_t x, int32_t y);
// "Auto Ownership": asks first; then, after an undo snapshot, every land hex in play goes to the
// force of its top unit, else to the force with the nearer unit (ties to force 0), while the help
// line names each hex evaluated.
void AutoAssignOwnership();
