// Folders: the program's own path, the current folder, listings and the temporary folder.
#pragma once
#include <string>
#include <vector>

namespace platform {

// Full path of the running program file; empty when it cannot be read.
std::string ExecutablePath();
std::string CurrentFolder();
bool SetCurrentFolder(const std::string& path);
bool MakeFolder(const std::string& path);  // true when it exists afterwards
// The user's temporary folder, no trailing separator.
std::string TempFolder();

struct FolderListing {
    std::vector<std::string> names;  // plain file names, sorted, so the order never depends on the disk
    bool error = false;              // the listing stopped on an error other than its end
};
// Regular files of a folder whose names match a shell wildcard ('*', '?'), ignoring case.
FolderListing ListFolder(const std::string& folder, const std::string& pattern);
// The folders inside a folder (never "." or ".." nor hidden ones starting with a dot), sorted.
FolderListing ListSubfolders(const std::string& folder);
// The folders inside a folder as a walk of a tree takes them, sorted: hidden ones too (never "."
// or ".."), and links to folders only when followLinks (a link to a folder above would loop).
FolderListing ListFoldersToWalk(const std::string& folder, bool followLinks);

}  // namespace platform
