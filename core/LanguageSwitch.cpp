#include "core/LanguageSwitch.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramMenus.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "platform/posix/Folders.h"
#include "services/Files.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

// The platform's library search for a bare name: the program folder, then the current folder.
platform::ModuleHandle LoadNamedLibrary(const std::string& name) {
    std::string file = platform::SharedLibraryName(name);
    for (const std::string& folder : {ProgramFolder, platform::CurrentFolder()}) {
        std::string path = folder + "/" + file;
        if (!platform::FileExists(path)) continue;
        if (platform::ModuleHandle m = platform::LoadResourceLibrary(path)) return m;
    }
    return nullptr;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool SwitchLanguage(const std::string& name) {
    std::string found;
    // A scenario title that could name a path outside the data folders names no library.
    if (!name.empty() && IsSafeFolderName(name)) {
        std::string path;
        platform::File f = OpenDataFile(platform::SharedLibraryName(name), &path);
        if (f.Valid()) found = path;
    }
    if (!ResourceModule) ResourceModule = ProgramInstance();

    platform::ModuleHandle module = found.empty() ? nullptr : platform::LoadResourceLibrary(found);
    if (!module) module = LoadNamedLibrary("language");
    if (!module) module = ProgramInstance();
    if (!module) return false;

    if (ResourceModule != ProgramInstance() && ResourceModule != module) platform::FreeResourceLibrary(ResourceModule);
    ResourceModule = module;
    LoadTextTable();

    const ResourceMenu* menu = platform::LoadResourceMenu(ResourceModule, ModeMenuName(AppMode));
    if (!menu) {
        ShellServices().SystemMessageBox("CORRUPT LANGUAGE.DLL", "DELETE YOUR LANGUAGE.DLL FILE");
        ShellServices().ExitProgram(1);
    }
    SetMainMenu(menu);
    return true;
}

void ChooseLanguage() {
    std::vector<std::string> slots{"English"};
    std::string suffix = platform::SharedLibraryName("");
    platform::FolderListing listing = platform::ListFolder(platform::CurrentFolder(), "*" + suffix);
    if (listing.names.empty() || listing.error) return;
    const std::string skip[] = {"audiere", "language", "unicows", "english"};
    for (const std::string& file : listing.names) {
        if (slots.size() == 9) break;
        std::string n = Lower(file);
        n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
        std::string stem = n.substr(0, n.size() - suffix.size());
        if (std::find(std::begin(skip), std::end(skip), Lower(stem)) != std::end(skip)) continue;
        slots.push_back(stem);
    }

    const char* labels[9] = {};
    for (size_t i = 0; i < slots.size(); ++i) labels[i] = slots[i].c_str();
    int choice = WidgetServices().ModalMessageBox("", "", labels);
    // Shift-clicks come back shifted by the number of choices; anything else changes nothing.
    int count = static_cast<int>(slots.size());
    if (choice > count && choice <= 2 * count) choice -= count;
    if (choice < 1 || choice > count) return;

    if (ResourceModule && ResourceModule != ProgramInstance()) {
        platform::FreeResourceLibrary(ResourceModule);
        ResourceModule = ProgramInstance();  // so that the file can be replaced
    }
    std::string target = platform::CurrentFolder() + "/" + platform::SharedLibraryName("language");
    if (choice == 1) {
        platform::DeleteFile(target);
    } else {
        // The listing lower-cased the name; copy the file as it stands on disk.
        std::string source = platform::ResolveNoCase(platform::CurrentFolder() + "/" +
                                                     platform::SharedLibraryName(slots[choice - 1]));
        platform::CopyFileOver(source, target);
    }
    SwitchLanguage("language");
}

void ReloadLanguageResources(const std::string& name) {
    SetGraphicsFolders(name);
    UpdateWindowTitle();
    SwitchLanguage(name);
    LoadEquipmentFile(name.c_str());
    ReloadScenarioGraphics();
}

void ReloadScenarioGraphics() { ReloadGraphics(GraphicsReload::All, AppMode == ModeScenarioEditor); }

void ReleaseLanguageLibrary() {
    if (ResourceModule && ResourceModule != ProgramInstance()) platform::FreeResourceLibrary(ResourceModule);
    ResourceModule = ProgramInstance();
}
