#include "core/ProgramState.h"

int32_t AppMode = 4;
