/*
 * Works out the program's folders from its command line, builds the graphics and sound folder
 * names under the data folder, and searches those places in a fixed order for a data file. The
 * folder strings are shared globals: DataFolder must be set before SetGraphicsFolders and
 * SetSoundFolders, which copy it into their results, and the search compares what
 * SetGraphicsFolders left. While a search scope is alive, probes and opens go through its memo,
 * otherwise straight to the platform. The window title cuts the scenario title with the same
 * helper as the short folder names.
 */
#include "core/DataFolders.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

#include "core/GameContext.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Files.h"
#include "services/Shell.h"

std::string ProgramFolder = ".";
std::string DataFolder = ".";
std::string GraphicsFolder, AltGraphicsFolder;
std::string GraphicsTitleFolder, AltGraphicsTitleFolder;
std::string GraphicsShortTitleFolder, AltGraphicsShortTitleFolder;
std::string MusicFolder, SoundEffectsFolder;

void ProgramFolderFromCommandLine(const std::string& commandLine) {
    std::string_view line(commandLine), path;
    if (!line.empty() && line[0] == '"') {
        size_t close = line.find('"', 1);
        // The path starts at index 1, hence close - 1 characters: in "/a b/qen" with its quotes,
        // close is 9 and 8 characters are taken. Without a closing quote the rest of the line is
        // the path.
        path = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    } else {
        path = line.substr(0, line.find(' '));
    }
    size_t slash = path.rfind('/');
    // A slash at index 0 is the root and is kept: /qen gives "/", while /opt/qen gives /opt.
    if (slash == std::string_view::npos) path = ".";
    else path = path.substr(0, slash == 0 ? 1 : slash);
    ProgramFolder = std::string(path);
}

std::string DataFolderFromProgramFolder(const std::string& programFolder) {
    for (const char* tail : {"/Debug", "/debug", "/Release", "/release"}) {
        size_t n = std::strlen(tail);
        // The strict size test keeps the subtraction from wrapping and leaves a bare "/Debug" as
        // it is instead of returning an empty folder.
        if (programFolder.size() > n && programFolder.compare(programFolder.size() - n, n, tail) == 0)
            return programFolder.substr(0, programFolder.size() - n);
    }
    return programFolder;
}

std::string DataFolderPath(const char* name) { return DataFolder + "/" + name; }

bool IsSafeFolderName(const std::string& name) {
    // An empty name passes, so callers test for that themselves.
    return name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

FixedText<264> StripVersionSuffix(const char* title) {
    FixedText<264> out;
    // A reference to the array, not a pointer, so that sizeof gives the full 264 bytes.
    auto& buffer = out.text;
    FormatClipped(buffer, sizeof buffer, "%s", title ? title : "");
    char* v = std::strstr(buffer, " v.");
    if (v && v != buffer) *v = 0;  // a title that starts with " v." is kept whole
    return out;
}

void SetGraphicsFolders(const std::string& name) {
    GraphicsFolder = DataFolder + "/graphics/";
    AltGraphicsFolder = DataFolder + "/altgraphics/";
    // A title that could climb out of the graphics folders names no folder at all.
    if (name.empty() || !IsSafeFolderName(name)) {
        // Equality with the base folder is the mark by which OpenDataFileFrom skips the scenario's
        // places.
        GraphicsTitleFolder = GraphicsFolder;
        AltGraphicsTitleFolder = AltGraphicsFolder;
        GraphicsShortTitleFolder = GraphicsFolder;
        AltGraphicsShortTitleFolder = AltGraphicsFolder;
        return;
    }
    // "Title v.2" gives the short name "Title"; with no suffix to cut, the short folders normally
    // equal the full-title ones.
    std::string shortName = StripVersionSuffix(name.c_str()).c_str();
    GraphicsTitleFolder = GraphicsFolder + name + "/";
    AltGraphicsTitleFolder = AltGraphicsFolder + name + "/";
    GraphicsShortTitleFolder = GraphicsFolder + shortName + "/";
    AltGraphicsShortTitleFolder = AltGraphicsFolder + shortName + "/";
}

void SetSoundFolders() {
    MusicFolder = DataFolder + "/sound/";
    SoundEffectsFolder = DataFolder + "/sound/";
}

namespace {

struct SearchMemo {
    platform::CPathMemo paths;
    // The start year is part of the key because the same base can give another answer for another
    // scenario.
    std::map<std::pair<std::string, int>, std::string> yearFolders;  // (base, first year) -> answer
};
int g_searchScopes = 0;
std::unique_ptr<SearchMemo> g_searchMemo;

}  // namespace

CDataFileSearchScope::CDataFileSearchScope() {
    // Only the outermost scope makes the memo; nested ones share it, and the last to end drops it.
    if (g_searchScopes++ == 0) g_searchMemo = std::make_unique<SearchMemo>();
}

CDataFileSearchScope::~CDataFileSearchScope() {
    if (--g_searchScopes == 0) g_searchMemo.reset();
}

platform::File OpenSearchedFile(const std::string& path) {
    return g_searchMemo ? g_searchMemo->paths.OpenForReading(path) : platform::Open(path, platform::OpenMode::Read);
}

namespace {

// Whether a folder or a file of that name is there, through what the scope alive has learnt.
bool SearchedPathThere(const std::string& path) {
    if (g_searchMemo) return g_searchMemo->paths.FolderExists(path) || g_searchMemo->paths.FileExists(path);
    return platform::FolderExists(path) || platform::FileExists(path);
}

}  // namespace

// The base must end in its separator, since the digits are appended directly. A stored year of
// 1939 tries 1940 first, then 1939 and so on down to 1850.
std::string FindYearFolder(const std::string& base) {
    // Year folders have four digits: a damaged scenario's year far beyond them starts the search at
    // the last one rather than at every name from there down.
    const int start = std::clamp(GameContext().ScenarioStartYear(), 1849, 9998) + 1;
    std::string* known = nullptr;
    if (g_searchMemo) {
        // Inserts an empty entry on a first request; the pointer to it stays valid in a std::map
        // and is filled once the search ends, so a search that finds nothing is remembered too.
        auto [it, fresh] = g_searchMemo->yearFolders.try_emplace({base, start});
        if (!fresh) return it->second;
        known = &it->second;
    }
    std::string found = base;
    for (int n = start; n >= 1850; --n) {
        std::string candidate = base + std::to_string(n);
        if (SearchedPathThere(candidate)) {
            found = candidate + "/";
            break;
        }
    }
    if (known) *known = found;
    return found;
}

platform::File OpenDataFileFrom(const std::string& fileName, std::string* foundPath, int& place) {
    // The places in search order; a place whose folder is its base folder's (no scenario set, no
    // last-file folder) is skipped.
    const int first = place < 0 ? 0 : place;
    std::string path;
    platform::File f;
    // The loop counts in the caller's variable, so a search without success leaves it at
    // DataFilePlaceCount. A continue inside the switch moves on to the next place.
    for (place = first; place < DataFilePlaceCount; ++place) {
        const char* logFormat = nullptr;
        switch (place) {
            case 0:
                if (AltGraphicsTitleFolder == AltGraphicsFolder) continue;
                path = AltGraphicsTitleFolder + fileName;
                logFormat = "1 LOADING %s";
                break;
            case 1:
                if (GraphicsTitleFolder == GraphicsFolder) continue;
                path = GraphicsTitleFolder + fileName;
                logFormat = "2 LOADING %s";
                break;
            case 2:
                if (AltGraphicsShortTitleFolder == AltGraphicsFolder) continue;
                path = AltGraphicsShortTitleFolder + fileName;
                logFormat = "1 LOADING %s";
                break;
            case 3:
                if (GraphicsShortTitleFolder == GraphicsFolder) continue;
                path = GraphicsShortTitleFolder + fileName;
                logFormat = "2 LOADING %s";
                break;
            case 4:
                // With no last-file folder this would be the root of the file system: skip it.
                if (!LastFileFolder[0]) continue;
                path = std::string(LastFileFolder) + "/" + fileName;
                logFormat = "3 LOADING %s";
                break;
            case 5: path = FindYearFolder(AltGraphicsFolder) + fileName; break;
            case 6: path = FindYearFolder(GraphicsFolder) + fileName; break;
            case 7: path = AltGraphicsFolder + fileName; break;
            default: path = GraphicsFolder + fileName; break;
        }
        if (logFormat) {
            char line[1024];
            // Only the logged line is cut to the buffer; the path opened stays whole.
            std::snprintf(line, sizeof line, logFormat, path.c_str());
            LogLine(line);
        }
        f = OpenSearchedFile(path);
        if (f.Valid()) {
            // The break passes over the loop's own increment: a file opened at place 4 leaves 5,
            // where the next call resumes.
            ++place;
            break;
        }
    }
    if (foundPath) *foundPath = path;
    return f;
}

platform::File OpenDataFile(const std::string& fileName, std::string* foundPath) {
    int place = 0;
    return OpenDataFileFrom(fileName, foundPath, place);
}

void UpdateWindowTitle() {
    char title[600];
    FormatClipped(title, sizeof title, "%s - %s", Text(TextId::ProductName),
                  StripVersionSuffix(ScenarioTitle().c_str()).c_str());
    if (AppMode != ModeScenarioEditor && GameTypeLetter == 'y') {
        size_t n = std::strlen(title);
        // Appends over the terminator, with only the space left in the buffer as its limit.
        FormatClipped(title + n, sizeof title - n, "%s", Text(TextId::PbemTitleSuffix));
    }
    SetMainWindowTitle(title);
}
