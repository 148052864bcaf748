#include "core/SitrepLog.h"

#include <cstdio>
#include <cstring>

#include "core/DataFolders.h"
#include "core/GameContext.h"
#include "core/SettingsFile.h"
#include "platform/posix/Files.h"
#include "services/Files.h"
#include "services/Opponent.h"

std::string SitrepLogPath() {
    // The title becomes part of a file name: characters that would leave the folder do not.
    std::string title = StripVersionSuffix(ScenarioTitle().c_str()).c_str();
    for (char& c : title)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    for (size_t p; (p = title.find("..")) != std::string::npos;) title.replace(p, 2, "__");
    char name[64];
    std::snprintf(name, sizeof name, " sitrep_log%03d.txt", GameContext().CurrentTurn() + 1);
    return DataFolder + "/Saves/" + title + name;
}

void AppendSitrepLog(const char* text) {
    if (!text) text = "";
    POLogLine(text);
    if (!GameOptionFlags[OptionSitrepLog]) return;
    platform::File f = platform::Open(SitrepLogPath(), platform::OpenMode::Append);
    if (!f.Valid()) return;  // logging never stops the game
    f.WriteText(std::string(text) + "\r\n");
}
