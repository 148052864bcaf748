// The program's own resource set: the English texts and the menus of the seven modes. It is
// what the program falls back on when no language library loads.
#pragma once
#include "platform/posix/Resources.h"

const ResourceTable& ProgramResourceTable();
