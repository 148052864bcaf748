// The menus of the program's modes, by resource name.
#pragma once
#include "platform/posix/Resources.h"

extern const ResourceMenu ProgramMenus[];
extern const int ProgramMenuCount;

// The name of the menu that a program mode shows.
const char* ModeMenuName(int appMode);
