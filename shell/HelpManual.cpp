#include "shell/HelpManual.h"

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "platform/posix/DesktopOpener.h"
#include "platform/posix/Folders.h"
#include "services/Shell.h"

namespace {

constexpr const char* ManualName = "vardane xv help.html";

ManualOpener Opener = nullptr;

}  // namespace

void SetManualOpener(ManualOpener opener) { Opener = opener; }

std::string HelpManualPath() {
    std::string path = DataFolderPath(ManualName);
    if (path.rfind("./", 0) == 0) path.erase(0, 2);
    // Full, as the player needs it to find the file by hand.
    if (path.empty() || path[0] != '/') path = platform::CurrentFolder() + "/" + path;
    return path;
}

void OpenHelpManual() {
    const std::string path = HelpManualPath();
    if (Opener ? Opener(path) : platform::OpenWithDesktopOpener(path)) return;
    LogLine(("Could not open the manual " + path).c_str());
    // The system's box, which grows to its text: the program's own boxes are too narrow for a
    // path, and it must be read whole to be found by hand. Where the desktop has no message system
    // the window's own box names the file, and the output and the log hold the whole path.
    const std::string text = std::string(Text(TextId::TheManualCouldNotBeOpened)) + "\n\n" + path;
    SystemMessageBox(Text(TextId::ManualCaption), text.c_str());
}
