// Any bytes as the settings file: a read either accepts it whole with a terminated folder, or
// changes nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "services/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        InstallHeadlessServices();
        DataFolder = platform::TempFolder() + "/vd-fuzz-settings-" + std::to_string(getpid());
        platform::MakeFolder(DataFolder);
        return true;
    }();
    (void)ready;
    platform::WriteFileAtomically(DataFolder + "/qen.cfg", data, size);
    SetDefaultSettings();
    std::strcpy(LastFileFolder, "unchanged");
    if (ReadSettingsFile()) {
        if (size < 557 || std::strlen(LastFileFolder) > 260) std::abort();
    } else if (std::strcmp(LastFileFolder, "unchanged") != 0 || PossessionView != 2) {
        std::abort();
    }
    return 0;
}
