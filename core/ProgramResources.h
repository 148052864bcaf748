// The program's own resource set: the English texts, the menus of the seven modes, the briefing
// dialog templates, the pictures (bitmap fonts, window icon), the cursors and the version
// strings. It is what the program falls back on when no language library loads, and what the
// build writes into language.lang.
#pragma once
#include "platform/posix/Resources.h"

const ResourceTable& ProgramResourceTable();
