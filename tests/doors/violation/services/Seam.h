// A stand-in seam that includes the toolkit, for the include check's own test.
#pragma once
#include "gfx/Toolkit.h"
