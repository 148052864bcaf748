// A stand-in rule that reaches the toolkit through a seam: the include check must find it.
#pragma once
#include <cstdint>

#include "services/Seam.h"
