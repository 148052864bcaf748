// Any bytes as the settings file: a read either accepts it whole with a terminated folder, or
// changes nothing. The bytes are read as the file would be, without the file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetDefaultSettings();
    std::strcpy(LastFileFolder, "unchanged");
    if (ReadSettingsBytes(data, size)) {
        if (size < SettingsFileBytes || std::strlen(LastFileFolder) > 260 || SettingsLoaded != 1) std::abort();
    } else if (std::strcmp(LastFileFolder, "unchanged") != 0 || PossessionView != 2 || SettingsLoaded != 0) {
        std::abort();
    }
    return 0;
}
