#include "core/LanguageSwitch.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/ProgramMenus.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "language/LanguageLibrary.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "services/Files.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

constexpr const char* kDefaultLibrary = "language";

void LogRefusal(const std::string& why) {
    const std::string line = "Language file refused: " + why;
    LogLine(line.c_str());
}

// The platform's library search for a bare name: the program folder, then the current folder.
platform::ModuleHandle LoadNamedLibrary(const std::string& name) {
    std::string file = platform::LanguageFileName(name);
    for (const std::string& folder : {ProgramFolder, platform::CurrentFolder()}) {
        std::string path = folder + "/" + file;
        if (!platform::FileExists(path)) continue;
        std::string why;
        if (platform::ModuleHandle m = language::LoadLanguageLibrary(path, &why)) return m;
        LogRefusal(why);
    }
    return nullptr;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const char* const LanguageMenuNames[LanguageMenuCount] = {"ENTRY_MENU",      "GAME_MENU",     "EDITOR_MENU", "OOB_MENU",
                                                          "DEPLOYMENT_MENU", "LOADGAME_MENU", "VCR_MENU"};
const char* const LanguageFontNames[LanguageFontCount] = {"QENGFONT_BMP", "QENSFONT_BMP", "QENMFONT_BMP"};

std::string MissingModeResource(platform::ModuleHandle module) {
    for (const char* menu : LanguageMenuNames)
        if (!platform::LoadResourceMenu(module, menu)) return std::string("the menu ") + menu;
    for (const char* font : LanguageFontNames)
        if (!platform::LoadResourceBlob(module, font)) return std::string("the font ") + font;
    return "";
}

bool SwitchLanguage(const std::string& name) {
    std::string found;
    // A scenario title that could name a path outside the data folders names no library.
    if (!name.empty() && IsSafeFolderName(name)) {
        std::string path;
        platform::File f = OpenDataFile(platform::LanguageFileName(name), &path);
        if (f.Valid()) found = path;
    }
    if (!ResourceModule) ResourceModule = ProgramInstance();

    platform::ModuleHandle module = nullptr;
    if (!found.empty()) {
        std::string why;
        module = language::LoadLanguageLibrary(found, &why);
        if (!module) LogRefusal(why);
        // A scenario's own library stands in for the program's resources in every mode: one that
        // lacks a menu or a font would end the program later with advice about the wrong file, so
        // it is refused here and the default library serves.
        if (module && name != kDefaultLibrary) {
            const std::string missing = MissingModeResource(module);
            if (!missing.empty()) {
                LogRefusal(found + ": it lacks " + missing);
                platform::FreeResourceLibrary(module);
                module = nullptr;
            }
        }
    }
    if (!module) module = LoadNamedLibrary(kDefaultLibrary);
    if (!module) module = ProgramInstance();
    if (!module) return false;

    if (ResourceModule != ProgramInstance() && ResourceModule != module) platform::FreeResourceLibrary(ResourceModule);
    ResourceModule = module;
    LoadTextTable();

    const ResourceMenu* menu = platform::LoadResourceMenu(ResourceModule, ModeMenuName(AppMode));
    if (!menu) {
        // The box that ends the program: read from the table just filled, so in the language chosen
        // where the file carries the texts, else in English.
        ShellServices().SystemMessageBox(Text(TextId::LanguageFileFaultCaption), Text(TextId::LanguageFileFaultText));
        ShellServices().ExitProgram(1);
    }
    // The shell copies the menu; the library may be released at the next switch.
    SetMainMenu(menu);
    WidgetServices().ReloadFontsAndCursors();
    return true;
}

void ChooseLanguage() {
    std::vector<std::string> slots{"English"};
    std::string suffix = platform::LanguageFileName("");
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
    // Closing the window while the box is up is no answer: "English" would delete the file.
    int choice = WidgetServices().ModalChoiceBox("", "", labels);
    // Shift-clicks come back shifted by the number of choices; anything else changes nothing.
    int count = static_cast<int>(slots.size());
    if (choice > count && choice <= 2 * count) choice -= count;
    if (choice < 1 || choice > count) return;

    if (ResourceModule && ResourceModule != ProgramInstance()) {
        platform::FreeResourceLibrary(ResourceModule);
        ResourceModule = ProgramInstance();  // so that the file can be replaced
    }
    std::string target = platform::CurrentFolder() + "/" + platform::LanguageFileName(kDefaultLibrary);
    if (choice == 1) {
        // A file that stays (a read-only folder) is loaded again below: the program goes on in
        // that language, and the log says why.
        if (!platform::DeleteFile(target) && errno != ENOENT) {
            const std::string line = "Could not delete " + target + ": " + std::strerror(errno);
            LogLine(line.c_str());
        }
    } else {
        // The listing lower-cased the name; copy the file as it stands on disk. A file our reader
        // refuses never replaces a working language.lang, and the copy is written beside the
        // target and renamed into place, so a failed copy leaves the old file whole.
        std::string source = platform::ResolveNoCase(platform::CurrentFolder() + "/" +
                                                     platform::LanguageFileName(slots[choice - 1]));
        std::string why;
        if (platform::ModuleHandle check = language::LoadLanguageLibrary(source, &why)) {
            platform::FreeResourceLibrary(check);
            platform::CopyFileOver(source, target);
        } else {
            LogRefusal(why);
        }
    }
    SwitchLanguage(kDefaultLibrary);
}

bool HasLanguageConfig() { return platform::Open(SettingsFilePath(), platform::OpenMode::Read).Valid(); }

bool AskLanguageOnFirstStart() {
    if (HasLanguageConfig()) return false;
    ChooseLanguage();
    if (!WriteSettingsFile()) LogLine("The settings file qen.cfg could not be written.");
    return true;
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
