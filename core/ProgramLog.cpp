#include "core/ProgramLog.h"

#include <cstring>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"
#include "core/Utf8.h"
#include "platform/posix/Files.h"

namespace {
platform::File g_log;
}

void OpenLogFile() {
    if (!LogSwitch) return;
    g_log = platform::Open(DataFolder + "/qenz_log.txt", platform::OpenMode::Write);
    LogLine("Open QENZ log.");
}

void LogLine(const char* text) {
    if (!LogSwitch || !g_log.Valid()) return;
    // At most 1,024 bytes with the terminator, and the line end always written.
    char line[1024];
    CopyUtf8Clipped(line, sizeof line - 2, text ? text : "");
    std::strcat(line, "\r\n");
    g_log.WriteText(line);
    g_log.Flush();  // a crash must not swallow the last lines
}

void CloseLogFile() {
    if (!LogSwitch) return;
    LogLine("Close QENZ log.");
    g_log.Close();
}

bool LogFileOpen() { return g_log.Valid(); }
