/*
 * Loads the scenarios of a folder tree one after another and finds the folder the picker starts
 * from. UpdateScenarioTree takes the starting folder out of a path, and UpdateFolder calls itself
 * for the folders below, adding to the one list of paths that goes back to the caller.
 */
#include "shell/ScenarioFolders.h"

#include <algorithm>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "files/ScenarioReader.h"
#include "platform/posix/Folders.h"
#include "shell/ScenarioList.h"

namespace {

// Names of the folders inside; the root stands for an empty folder name.
std::vector<std::string> Subfolders(const std::string& folder, bool followLinks) {
    return platform::ListFoldersToWalk(folder.empty() ? "/" : folder, followLinks).names;
}

void UpdateFolder(const std::string& folder, int depth, std::vector<std::string>& read) {
    // The picker's listing serves here too, so a folder yields at most 999 files, and one of those
    // whose names differ only in letter case.
    for (const ScenarioListEntry& entry : ListScenarioFiles(folder)) {
        const std::string path = folder + "/" + entry.name;
        if (path.size() > UpdateTreeMaxPath) continue;
        if (ProbeScenarioFile(path.c_str()) == 0) continue;
        LoadScenarioFile(path.c_str(), 0);
        read.push_back(path);
    }
    // Links are not followed (a link to a folder above would loop for ever) and the walk stops
    // 16 levels down.
    if (depth + 1 >= UpdateTreeMaxDepth) return;
    for (const std::string& name : Subfolders(folder, false)) {
        const std::string sub = folder + "/" + name;
        // Room is kept for a 13-byte file part: a sub-folder path of 247 bytes is entered, one of
        // 248 is not.
        if (sub.size() + std::string("/updateme.sc9").size() > UpdateTreeMaxPath) continue;
        UpdateFolder(sub, depth + 1, read);
    }
}

}  // namespace

std::vector<std::string> ListSubfolders(const std::string& folder) { return Subfolders(folder, true); }

std::vector<std::string> UpdateScenarioTree(const std::string& path) {
    std::vector<std::string> read;
    const size_t slash = path.find_last_of("/\\");
    // "/updateme.sc9" leaves an empty name, which Subfolders reads as the root.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    if (folder.size() > UpdateTreeMaxPath) return read;
    UpdateFolder(folder, 0, read);
    return read;
}

std::string DefaultScenarioFolder() {
    const std::string tutorials = DataFolder + "/Scenarios/Tutorials";
    return platform::FolderExists(tutorials) ? tutorials : DataFolder;
}
