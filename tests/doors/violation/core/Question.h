// A stand-in helper that includes a screen seam, for the include check's own test.
#pragma once
#include "services/Widgets.h"
