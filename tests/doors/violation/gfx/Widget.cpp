// A stand-in widget that reads the opponent's state through a table's header instead of asking
// its seam: the include check must find it.
#include "state/UnitNames.h"
