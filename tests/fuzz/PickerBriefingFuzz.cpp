// Any bytes as a scenario's briefing and title, as the picker reads them from a scenario file's
// header: the lines stay inside the text, never past its terminator or the briefing's 16,384
// bytes, follow each other, and the picture names stay plain names.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell/ScenarioList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The buffer exactly as long as the input: any read past it is caught.
    std::vector<char> text(data, data + size);
    if (text.empty()) return 0;
    const std::vector<BriefingLine> lines = LayoutBriefing(text.data(), text.size());
    const size_t end = strnlen(text.data(), std::min(text.size(), BriefingBytes));
    size_t previous = 0;
    for (const BriefingLine& l : lines) {
        if (l.start < 0 || l.length < 0 || l.length > BriefingLineChars) std::abort();
        const size_t stop = static_cast<size_t>(l.start) + static_cast<size_t>(l.length);
        if (static_cast<size_t>(l.start) < previous || stop > end) std::abort();
        previous = stop;
    }
    for (const std::string& name : ScenarioPictureNames(text.data(), text.size())) {
        if (name.size() > 2 * MaxPictureTitleBytes + 1 || name.find("..") != std::string::npos) std::abort();
        if (name.find('\\') != std::string::npos) std::abort();
    }
    return 0;
}
