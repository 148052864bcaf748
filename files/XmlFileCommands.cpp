// Dialogs and aftermath of the XML side-file commands.
#include "files/XmlFileCommands.h"

#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/BinarySideFiles.h"
#include "files/EventsXml.h"
#include "files/FileCommands.h"
#include "files/MapXml.h"
#include "files/OobXml.h"
#include "services/Editors.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/UnitStrength.h"

namespace {

// A dialog; the chosen path, or empty after a cancel or for a path too long for the name field.
std::string AskPath(bool save, const char* title, const char* description, const char* pattern,
                    const char* extension, const std::string& initialName) {
    std::string path, fileTitle;
    // A false result discards whatever the dialog left in path, so callers need only test for an
    // empty string.
    if (!RunFileDialog(save, title, description, pattern, extension, initialName, LastFileFolder, path, fileTitle))
        return std::string();
    return path;
}

}  // namespace

// An empty path, a plain cancel included, brings up the save-name failure and nothing is written.
// The selector goes to the writer unchecked.
void DumpOobText(int32_t forceSelector) {
    const std::string path =
        AskPath(true, Text(TextId::DumpOobText), Text(TextId::OobTextDumps), "*.oob", "oob", FitFileName(ScenarioShortTitle(), ".oob"));
    if (path.empty()) {
        ShowSaveNameFailure();
        return;
    }
    WriteOobXml(forceSelector, path.c_str());
}

// A cancel skips the reading and the strength scaling but still reaches the redraw at the end.
void ReadOobText() {
    const std::string path =
        AskPath(false, Text(TextId::ReadOobText), Text(TextId::OobTextDumps), "*.oob", "oob",
                DataFolder + "/*.oob");
    if (!path.empty()) {
        // The dialog's pattern lets both kinds of file through, so this test has to come before
        // ReadOobXml. The strength scale is updated after either branch, even when the file was
        // refused.
        if (IsBinaryOobFile(path.c_str()))
            ModalMessageBox(Text(TextId::ReadOobText), Text(TextId::ThisIsABinaryOrderOfBattleNot),
                            {Text(TextId::Continue)});
        else
            ReadOobXml(path.c_str());
        // The strengths as read, scaled as the scenario saved and opened again would show them.
        UpdateStrengthScale();
    }
    // The panels are redrawn before PresentAll, so that what is presented already holds the new
    // order of battle.
    RedrawForceEditorPanels();
    PresentAll();
    UpdateHoverHelp();
}

// Handles an empty path as DumpOobText does, but takes no force selector: the export gets the path
// alone.
void DumpEventsTextCommand() {
    const std::string path = AskPath(true, Text(TextId::DumpEventText), Text(TextId::EventTextDumps), "*.evt", "evt",
                                     FitFileName(ScenarioShortTitle(), " Event.evt"));
    if (path.empty()) {
        ShowSaveNameFailure();
        return;
    }
    ExportEventsXml(path.c_str());
}

// A cancel ends the command without a message. Unlike ReadOobText, nothing is redrawn here after
// the import, so a caller that shows events can't count on this command for it.
void ReadEventsTextCommand() {
    const std::string path =
        AskPath(false, Text(TextId::ReadEventText), Text(TextId::EventTextDumps), "*.evt", "evt",
                DataFolder + "/*.evt");
    if (!path.empty()) ImportEventsXml(path.c_str());
}

// A cancel passes silently here, unlike in the two dump commands, and the result doesn't tell a
// caller whether a map was written.
int32_t SaveXmlMapCommand() {
    const std::string path = AskPath(true, Text(TextId::SaveMap), Text(TextId::XmlMapFiles), "*.mml", "MML",
                                     FitFileName(ScenarioShortTitle(), ".MML"));
    if (!path.empty()) ExportMapXml(path.c_str());
    return 1;
}
