// Exact reads and text writes on open files.
#include "codec/CodecFiles.h"

#include <cstring>

bool ReadFileExact(platform::File& file, void* buffer, uint32_t count) {
    if (!file.Valid()) return false;
    return file.Read(buffer, count) == count;
}

bool WriteTextToFile(platform::File* file, const char* text) {
    if (file == nullptr || !file->Valid() || text == nullptr) return false;
    return file->Write(text, std::strlen(text));
}
