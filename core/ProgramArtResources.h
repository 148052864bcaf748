// The pictures of the program's own resource set: the three bitmap fonts, the cursors and the
// window icon. The build draws them (tools/art) and compiles them in as a generated source, so a
// program without a language library still has every picture a library would carry.
#pragma once
#include <cstdint>

#include "platform/posix/Resources.h"

extern const ResourceBlob ProgramArtBlobs[];
extern const int32_t ProgramArtBlobCount;
