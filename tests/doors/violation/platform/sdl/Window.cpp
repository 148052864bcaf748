// A stand-in window that asks the toolkit for its sizes: the include check must find it.
#include "gfx/Toolkit.h"
