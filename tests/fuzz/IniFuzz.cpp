// Any bytes as an ini file's text: the records written back read back the same, and setting a
// key, one the text holds and one it does not, leaves it readable in its section with its value.
// All in memory: the file calls only read and write the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/IniFile.h"

namespace {

bool Same(const IniRecord& a, const IniRecord& b) {
    return a.section == b.section && a.key == b.key && a.value == b.value && a.commented == b.commented &&
           a.trailer == b.trailer;
}

// Sets the key in a copy of the records and reads the written text back.
void ExpectSetAndFound(const std::vector<IniRecord>& records, const std::string& key, const std::string& section) {
    std::vector<IniRecord> set = records;
    CIniFile::IniSetRecord(set, key, "Y", section);
    std::vector<IniRecord> reread;
    CIniFile::IniParseText(CIniFile::IniWriteText(set), reread);
    const IniRecord* found = CIniFile::IniFindRecord(reread, key, section);
    if (!found || found->value != "Y") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<IniRecord> first, second;
    CIniFile::IniParseText(text, first);
    CIniFile::IniParseText(CIniFile::IniWriteText(first), second);
    if (first.size() != second.size()) std::abort();
    for (size_t i = 0; i < first.size(); ++i)
        if (!Same(first[i], second[i])) std::abort();

    // The first live key of the text (its own name and section, as read), and a key it lacks in
    // that section or in "Options".
    std::string section = "Options";
    for (const IniRecord& r : first)
        if (!r.trailer && r.commented == ' ' && !r.key.empty()) {
            ExpectSetAndFound(first, r.key, r.section);
            section = r.section;
            break;
        }
    std::string fresh = "vdkey";
    while (CIniFile::IniFindRecord(first, fresh, section)) fresh += "x";
    ExpectSetAndFound(first, fresh, section);
    return 0;
}
