// A stand-in table source let through by name, for the include check's own test of its exceptions.
#include "services/MapView.h"
