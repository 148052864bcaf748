// Any bytes as a language file: nothing is read past them, a refused file leaves nothing behind,
// and what is read is written again and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "language/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    language::LanguageFile file;
    if (!language::ReadLanguageFile(data, size, file)) {
        if (!(file == language::LanguageFile{})) std::abort();
        return 0;
    }
    std::vector<uint8_t> again;
    if (!language::EncodeLanguageFile(file, again)) std::abort();
    language::LanguageFile back;
    if (!language::ReadLanguageFile(again.data(), again.size(), back) || !(back == file)) std::abort();
    return 0;
}
