// A stand-in report that draws with a sibling screen room's code: the include check must find it.
#include "mapview/HexRenderer.h"
