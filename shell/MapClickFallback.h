// The map modes' clicks while the map view has registered no handlers of its own: the microview
// first, then a click inside the map area handed to the engine's map click for the hex under the
// mouse. The map view's full click handling (control panel, view buttons, unit box) replaces it
// when it registers its handlers.
#pragma once

void InstallMapClickFallback();
