// A stand-in table header that reaches into the opponent, for the include check's own test.
#pragma once
#include "opponent/OpponentState.h"
