// The two small file operations that the block reader and the side-file code share with the
// codec: an exact read and writing a NUL-terminated text.
#pragma once
#include <cstdint>

#include "platform/posix/Files.h"

// Reads count bytes; true only when the read worked and all count bytes came back.
bool ReadFileExact(platform::File& file, void* buffer, uint32_t count);

// Writes the text without its terminating NUL; true when the write succeeded.
bool WriteTextToFile(platform::File* file, const char* text);
