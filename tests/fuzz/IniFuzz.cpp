// Any bytes as an ini file: loading never fails on content, and a file saved from the records
// loads back to the same records.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/IniFile.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = platform::TempFolder() + "/vd-fuzz-ini-" + std::to_string(getpid()) + ".ini";
    platform::WriteFileAtomically(path, data, size);
    CIniFile ini;
    std::vector<IniRecord> first, second;
    if (!ini.IniLoad(path, first)) std::abort();
    if (!ini.IniSave(path, first) || !ini.IniLoad(path, second)) std::abort();
    if (first.size() != second.size()) std::abort();
    for (size_t i = 0; i < first.size(); ++i) {
        const IniRecord &a = first[i], &b = second[i];
        if (a.section != b.section || a.key != b.key || a.value != b.value || a.commented != b.commented) std::abort();
    }
    ini.IniGetValue("nodelay", "Options", path);
    ini.IniSetValue("nodelay", "Y", "Options", path);
    return 0;
}
