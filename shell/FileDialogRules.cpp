/*
 * Keeps the state of a file dialog and judges the names typed into it, without drawing or writing
 * anything to disk. Folder paths are reduced to one plain absolute form, so they can be joined and
 * climbed as text. The model reads a listing when it enters a folder and answers from that copy;
 * the scroll position and selection are indexes into it, so both start again with each new
 * listing. On OK the dialog hands the folder and name to ResolveFileDialogName and acts on the
 * outcome.
 */
#include "shell/FileDialogRules.h"

#include <algorithm>
#include <cstring>

#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "shell/ScenarioList.h"

namespace {

// The root is handled apart so that the result does not start with two slashes.
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder == "/") return "/" + name;
    return folder + "/" + name;
}

// "a/b/../c/." written plainly; the root stays "/".
std::string Plain(const std::string& path) {
    // Used as a stack: "/a/b/../c/." pushes a and b, drops b, pushes c and gives "/a/c". A ".."
    // with nothing left to drop is ignored, and a path without a leading slash gets one.
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= path.size()) {
        const size_t j = std::min(path.find('/', i), path.size());
        const std::string part = path.substr(i, j - i);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

}  // namespace

// The pattern starts just past the first NUL, so a filter that is not null needs a second string
// there, even if only its NUL.
std::string FilterPattern(const char* filter) {
    if (!filter) return "*";
    const char* pattern = filter + std::strlen(filter) + 1;
    return *pattern ? std::string(pattern) : std::string("*");
}

std::string ParentFolder(const std::string& folder) { return Plain(Join(folder, "..")); }

std::vector<FileDialogEntry> ListFileDialogFolder(const std::string& folder, const std::string& pattern) {
    std::vector<FileDialogEntry> folders, files;
    for (const std::string& name : platform::ListSubfolders(folder).names) folders.push_back({name, true});
    std::vector<std::string> names;
    size_t i = 0;
    while (i <= pattern.size()) {
        const size_t j = std::min(pattern.find(';', i), pattern.size());
        const std::string one = pattern.substr(i, j - i);
        if (!one.empty())
            for (const std::string& name : platform::ListFolder(folder, one).names) names.push_back(name);
        i = j + 1;
    }
    // A file can match several patterns, as with "*.*;*.sce". Unique removes only neighbouring
    // repeats, so the names must be sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) files.push_back({name, false});
    auto less = [](const FileDialogEntry& a, const FileDialogEntry& b) { return ScenarioNameLess(a.name, b.name); };
    // Stable, so names the folded comparison holds equal keep the order they already had.
    std::stable_sort(folders.begin(), folders.end(), less);
    std::stable_sort(files.begin(), files.end(), less);
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

FileDialogResolution ResolveFileDialogName(const std::string& folder, const std::string& typed, bool save,
                                           const std::string& defaultExtension) {
    FileDialogResolution r;
    if (typed.empty()) return r;
    std::string path = Plain(typed[0] == '/' ? typed : Join(folder, typed));
    // Tested before the default extension is added, so a typed folder name is entered and not
    // turned into a file name.
    if (platform::FolderExists(path)) {
        r.outcome = FileDialogOutcome::EnterFolder;
        r.path = path;
        return r;
    }
    // Plain always puts a slash in front, so this search cannot fail.
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    // Only the last part is searched, so a dot in a folder's name does not count. In "/games",
    // "battle" with the default "sce" becomes "/games/battle.sce".
    if (name.find('.') == std::string::npos && !defaultExtension.empty()) path += "." + defaultExtension;
    r.path = path;
    const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    // The file as it is named on disk, whatever the letter case typed: a save over "X.SCE" typed as
    // "X.sce" replaces that file (and asks first) instead of writing a second one beside it.
    const std::string onDisk = platform::ResolveNoCase(path);
    if (save) {
        if (!platform::FolderExists(parent)) {
            r.outcome = FileDialogOutcome::Missing;
        } else if (platform::FileExists(onDisk)) {
            r.outcome = FileDialogOutcome::AskReplace;
            r.path = onDisk;
        } else {
            r.outcome = FileDialogOutcome::Accept;
        }
        return r;
    }
    if (platform::FileExists(onDisk)) {
        r.outcome = FileDialogOutcome::Accept;
        r.path = onDisk;
    } else {
        r.outcome = FileDialogOutcome::Missing;
    }
    return r;
}

// The climb ends at the root at the latest, since each step drops one part of the path.
CFileDialogModel::CFileDialogModel(const std::string& folder, const std::string& pattern, const std::string& name)
    : pattern_(pattern) {
    // A folder that is not there (yet) opens at the nearest one above it that is.
    std::string start = Plain(folder.empty() ? platform::CurrentFolder() : folder);
    while (start != "/" && !platform::FolderExists(start)) start = ParentFolder(start);
    SetFolder(start);
    SetName(name);
}

void CFileDialogModel::SetFolder(const std::string& folder) {
    folder_ = Plain(folder.empty() ? platform::CurrentFolder() : folder);
    entries_ = ListFileDialogFolder(folder_, pattern_);
    top_ = 0;
    selected_ = -1;
}

// Rounds the overflow up to whole columns so the last entry can be reached: 31 entries give (1 +
// 14) / 15 * 15 = 15, and 46 give 30.
int32_t CFileDialogModel::MaxTop() const {
    const int32_t n = static_cast<int32_t>(entries_.size());
    if (n <= FileDialogEntriesShown) return 0;
    return (n - FileDialogEntriesShown + FileDialogRowsShown - 1) / FileDialogRowsShown * FileDialogRowsShown;
}

bool CFileDialogModel::Scroll(int32_t columns) {
    const int32_t top = std::clamp(top_ + columns * FileDialogRowsShown, 0, MaxTop());
    if (top == top_) return false;
    top_ = top;
    return true;
}

bool CFileDialogModel::Pick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(entries_.size())) return false;
    // A copy, because SetFolder replaces the list this entry lives in.
    const FileDialogEntry entry = entries_[static_cast<size_t>(index)];
    if (entry.folder) {
        SetFolder(Join(folder_, entry.name));
        return true;
    }
    selected_ = index;
    SetName(entry.name);
    return false;
}

// Moves the view by whole columns, so top_ stays a multiple of 15: with top_ at 0, selecting entry
// 30 moves it to 15.
void CFileDialogModel::KeepSelectionInView() {
    if (selected_ < 0) return;
    while (selected_ < top_) top_ -= FileDialogRowsShown;
    while (selected_ >= top_ + FileDialogEntriesShown) top_ += FileDialogRowsShown;
    top_ = std::clamp(top_, 0, MaxTop());
}

void CFileDialogModel::MoveSelection(int32_t delta) {
    const int32_t n = static_cast<int32_t>(entries_.size());
    if (n == 0) return;
    // With nothing selected, down starts at the first entry and up at the last; after that the
    // selection stops at either end.
    selected_ = selected_ < 0 ? (delta > 0 ? 0 : n - 1) : std::clamp(selected_ + delta, 0, n - 1);
    const FileDialogEntry& entry = entries_[static_cast<size_t>(selected_)];
    if (!entry.folder) SetName(entry.name);
    KeepSelectionInView();
}

// Entries run down a column before the next begins: with top_ at 15, column 1, row 3 is entry 33.
int32_t CFileDialogModel::EntryAt(int32_t column, int32_t row) const {
    if (column < 0 || column >= FileDialogColumns || row < 0 || row >= FileDialogRowsShown) return -1;
    const int32_t index = top_ + column * FileDialogRowsShown + row;
    return index < static_cast<int32_t>(entries_.size()) ? index : -1;
}

void CFileDialogModel::Type(const std::string& character) {
    if (character.empty() || character[0] == '\0') return;
    if (static_cast<unsigned char>(character[0]) < 0x20) return;
    // A character that does not fit is refused whole, so the field never ends in part of one.
    if (name_.size() + character.size() > FileDialogNameBytes) return;
    name_ += character;
}

void CFileDialogModel::Backspace() {
    if (name_.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for C3 A9 it passes A9
    // and cuts at C3.
    size_t n = name_.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(name_[n]) & 0xC0) == 0x80) --n;
    name_.resize(n);
}

void CFileDialogModel::SetName(const std::string& name) {
    name_.clear();
    // Whole characters only, within the field.
    size_t i = 0;
    while (i < name.size()) {
        // The lead byte gives the length, so C3 means two bytes. Copying stops at the first
        // character that is cut short or would overfill the field.
        size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        if (i + len > name.size() || name_.size() + len > FileDialogNameBytes) break;
        name_.append(name, i, len);
        i += len;
    }
}
