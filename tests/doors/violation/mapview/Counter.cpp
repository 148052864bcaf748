// A stand-in map view source that runs an editor's loop itself: the include check must find it.
#include "editors/EditorLoop.h"
