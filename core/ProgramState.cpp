#include "core/ProgramState.h"

int32_t AppMode = ModeEntryScreen;
