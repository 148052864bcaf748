// Commands of the map view's own: the map editor's randomize and clear commands, and the box that
// chooses which force the microview shows in red.
#pragma once

namespace mapview {

// The undo kept, the map drawn again with the microview and shown, with the help line saying so.
// The map itself is not changed: no terrain generator stands behind the command.
void RandomizeMap();
// The undo kept, every hex emptied, the map drawn again with the microview and shown.
void ClearMapCommand();
// "MICROVIEW ICONS": the force named on the button chosen gets the red markers, the other force
// the other colour; in the game and the deployment editor the microview is drawn again.
void ChooseMicroviewIconForce();

}  // namespace mapview
