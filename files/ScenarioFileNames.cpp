// The scenario title from the file name.
#include "files/ScenarioFileNames.h"

#include <cstring>
#include <string>

#include "core/Utf8.h"
#include "files/ScenarioRecords.h"

// Turns the stored file name into the live header's title, so "NEW.SCE" gives "NEW".
char ScenarioFileTitle[260] = "NEW.SCE";

void SetTitleFromFileName() {
    // Ends the name inside its array even when all 260 bytes were filled.
    ScenarioFileTitle[sizeof ScenarioFileTitle - 1] = 0;
    std::string name(ScenarioFileTitle);
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    std::memset(ScenarioHeader.title, 0, sizeof ScenarioHeader.title);
    CopyUtf8Clipped(ScenarioHeader.title, sizeof ScenarioHeader.title, name.c_str());
}
