// POSIX folders.
#include "platform/posix/Folders.h"

#include <dirent.h>
#include <fnmatch.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace platform {

std::string ExecutablePath() {
    char buf[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the length it answers.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<size_t>(n));
}

std::string CurrentFolder() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

bool SetCurrentFolder(const std::string& path) { return !path.empty() && chdir(path.c_str()) == 0; }

// Makes one level only: mkdir fails when the parent is missing. When the name is already taken,
// stat decides: a folder, or a link to one, counts as success, a file does not.
bool MakeFolder(const std::string& path) {
    if (path.empty()) return false;
    if (mkdir(path.c_str(), 0755) == 0) return true;
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string TempFolder() {
    const char* t = std::getenv("TMPDIR");
    // An unset and an empty TMPDIR both give /tmp. The loop below cuts trailing slashes but keeps
    // a lone one: "/var/tmp//" becomes "/var/tmp", "/" stays.
    std::string s = (t && *t) ? t : "/tmp";
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

FolderListing ListFolder(const std::string& folder, const std::string& pattern) {
    FolderListing out;
    std::string base = folder.empty() ? "." : folder;
    DIR* d = opendir(base.c_str());
    if (!d) {
        out.error = true;
        return out;
    }
    // readdir answers null both at the end and on an error; only errno tells them apart, so it
    // must be zero before the call.
    errno = 0;
    while (dirent* e = readdir(d)) {
        // Without FNM_PERIOD a leading dot is nothing special, so "*" takes hidden files too.
        if (fnmatch(pattern.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
        struct stat st;
        std::string full = base + "/" + e->d_name;
        if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.names.push_back(e->d_name);
        // A failed stat, say on a dangling link, leaves errno set; uncleared, it would pass for a
        // readdir error after the loop.
        errno = 0;
    }
    // Read before closedir, which may change errno. Names gathered before an error stay in the
    // listing.
    if (errno != 0) out.error = true;
    closedir(d);
    std::sort(out.names.begin(), out.names.end());
    return out;
}

namespace {
// The folders in a folder, sorted: hidden ones (a name beginning with '.') only when asked, a
// link to a folder only when links are followed.
FolderListing ListFolders(const std::string& folder, bool hidden, bool followLinks) {
    FolderListing out;
    DIR* d = opendir(folder.c_str());
    if (!d) {
        out.error = true;
        return out;
    }
    errno = 0;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || (!hidden && name[0] == '.')) continue;
        struct stat st;
        const std::string full = folder + "/" + name;
        // lstat describes the link itself, so S_ISDIR fails for a link to a folder; stat describes
        // its target.
        if ((followLinks ? stat(full.c_str(), &st) : lstat(full.c_str(), &st)) == 0 && S_ISDIR(st.st_mode))
            out.names.push_back(name);
        errno = 0;
    }
    if (errno != 0) out.error = true;
    closedir(d);
    std::sort(out.names.begin(), out.names.end());
    return out;
}
}  // namespace

FolderListing ListSubfolders(const std::string& folder) { return ListFolders(folder.empty() ? "." : folder, false, true); }

FolderListing ListFoldersToWalk(const std::string& folder, bool followLinks) {
    return ListFolders(folder, true, followLinks);
}

}  // namespace platform
