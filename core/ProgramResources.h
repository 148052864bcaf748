// The program's own resource set: the English texts, the menus of the seven modes and the
// pictures (bitmap fonts, cursors, window icon). It is what the program falls back on when no
// language library loads.
#pragma once
#include "platform/posix/Resources.h"

const ResourceTable& ProgramResourceTable();
