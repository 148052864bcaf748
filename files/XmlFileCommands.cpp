// Dialogs and aftermath of the XML side-file commands.
#include "files/XmlFileCommands.h"

#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "files/BinarySideFiles.h"
#include "files/EventsXml.h"
#include "files/FileCommands.h"
#include "files/MapXml.h"
#include "files/OobXml.h"
#include "files/ScenarioRecords.h"
#include "services/Widgets.h"

namespace {

constexpr size_t kNameBytes = 260;
constexpr const char* kNoSaveName = "Failed to get save file name.";

std::string ShortTitle() {
    const std::string title(ScenarioHeader.title, strnlen(ScenarioHeader.title, sizeof ScenarioHeader.title));
    return StripVersionSuffix(title.c_str());
}

// The base cut at a character boundary so that the suffix fits a 260-byte name whole.
std::string FittedName(const std::string& base, const char* suffix) {
    const size_t suffixBytes = std::strlen(suffix);
    const size_t room = kNameBytes - 1 - suffixBytes;
    return base.substr(0, Utf8PrefixLength(base.c_str(), room)) + suffix;
}

// A dialog; the chosen path, or empty after a cancel or for a path too long for the name field.
std::string AskPath(bool save, const char* title, const char* description, const char* pattern,
                    const char* extension, const std::string& initialName) {
    FileDialogRequest request;
    request.save = save;
    request.title = title;
    request.filter = BuildFileFilter(description, pattern);
    request.initialName = initialName.c_str();
    request.defaultExtension = extension;
    request.initialFolder = LastFileFolder;
    char chosen[kNameBytes + 1] = {};
    char fileTitle[kNameBytes] = {};
    if (!FileDialog(request, chosen, sizeof chosen, fileTitle, sizeof fileTitle)) return std::string();
    const std::string path = chosen;
    return path.size() < kNameBytes ? path : std::string();
}

void ShowSaveNameFailure() { ShowHelpLine(kNoSaveName, FontSmall, 0, HelpLineUpper); }

const char* const kOobDescription = "OOB Text Dumps";
const char* const kEventDescription = "Event Text Dumps";

}  // namespace

void DumpOobText(int32_t forceSelector) {
    const std::string path =
        AskPath(true, "Dump OOB text", kOobDescription, "*.oob", "oob", FittedName(ShortTitle(), ".oob"));
    if (path.empty()) {
        ShowSaveNameFailure();
        return;
    }
    WriteOobXml(forceSelector, path.c_str());
}

void ReadOobText() {
    const std::string path =
        AskPath(false, "Read OOB text", kOobDescription, "*.oob", "oob", DataFolder + "/*.oob");
    if (!path.empty()) {
        if (IsBinaryOobFile(path.c_str()))
            ModalMessageBox("Read OOB text", "This is a binary|order of battle,|not an OOB text.", {Text(27)});
        else
            ReadOobXml(path.c_str());
    }
    PresentAll();
}

void DumpEventsTextCommand() {
    const std::string path = AskPath(true, "Dump Event text", kEventDescription, "*.evt", "evt",
                                     FittedName(ShortTitle(), " Event.evt"));
    if (path.empty()) {
        ShowSaveNameFailure();
        return;
    }
    ExportEventsXml(path.c_str());
}

void ReadEventsTextCommand() {
    const std::string path =
        AskPath(false, "Read Event text", kEventDescription, "*.evt", "evt", DataFolder + "/*.evt");
    if (!path.empty()) ImportEventsXml(path.c_str());
}

int32_t SaveXmlMapCommand() {
    const std::string path = AskPath(true, Text(2156), Text(4795), "*.mml", "MML", FittedName(ShortTitle(), ".MML"));
    if (!path.empty()) ExportMapXml(path.c_str());
    return 1;
}
