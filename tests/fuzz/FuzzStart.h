// Start of every run of the file-import fuzz targets: the headless services and the text table
// are installed once, and the message boxes of the previous run are forgotten.
#pragma once

#include "core/TextTable.h"
#include "services/headless/Headless.h"

inline void StartFuzzRun() {
    static const bool installed = [] {
        InstallHeadlessServices();
        ResetTextTable();
        return true;
    }();
    (void)installed;
    Headless().messageBoxes.clear();
}
