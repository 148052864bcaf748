// Any bytes as the about box's credits file: at most 1,000 lines, each at most 131 bytes of valid
// UTF-8 whatever the input's bytes, and the part of a line that is drawn lies inside it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/AboutRecords.h"

namespace {

bool ValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input exactly as long as it is: any read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    const std::vector<std::string> lines = ReadCreditsLines(bytes.data(), bytes.size());
    if (lines.size() > MaxCreditsLines) std::abort();
    for (const std::string& line : lines) {
        if (line.size() > CreditsLineBytes || !ValidUtf8(line)) std::abort();
        if (std::memchr(line.data(), '\n', line.size())) std::abort();
        const CreditsLineShown shown = CreditsLineToShow(line);
        if (shown.text < line.c_str() || shown.text > line.c_str() + line.size()) std::abort();
    }
    return 0;
}
