// POSIX files. Names are matched without regard to case only on reads of data files.
#include "platform/posix/Files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

File& File::operator=(File&& o) noexcept {
    // Moving a file onto itself must do nothing: Close would drop the very stream about to be
    // taken over.
    if (this != &o) {
        Close();
        f_ = o.f_;
        o.f_ = nullptr;
    }
    return *this;
}

size_t File::Read(void* buffer, size_t n) { return f_ ? std::fread(buffer, 1, n, f_) : 0; }

bool File::Write(const void* data, size_t n) {
    return f_ && (n == 0 || std::fwrite(data, 1, n, f_) == n);
}

bool File::Seek(int64_t offset, int whence) { return f_ && fseeko(f_, offset, whence) == 0; }

int64_t File::Tell() { return f_ ? ftello(f_) : -1; }

// Asks the system, not the stream, so bytes written but still in the stdio buffer are not counted
// until Flush.
int64_t File::Size() {
    if (!f_) return -1;
    struct stat st;
    if (fstat(fileno(f_), &st) != 0) return -1;
    return st.st_size;
}

bool File::Flush() { return f_ && std::fflush(f_) == 0; }

bool File::Close() {
    if (!f_) return true;
    bool ok = std::fclose(f_) == 0;
    // fclose gives up the stream even when it fails, so the pointer is cleared either way and the
    // destructor cannot close it twice.
    f_ = nullptr;
    return ok;
}

static bool IsRegular(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileExists(const std::string& path) { return !path.empty() && IsRegular(path); }

bool FolderExists(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The names of a folder in the order it gives them; none when it cannot be read.
static std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
    closedir(d);
    return names;
}

// Finds name among a folder's names ignoring case; empty when none.
static std::string MatchInNames(const std::vector<std::string>& names, const std::string& name) {
    // Without an exact match the last entry that differs only in case wins, so the result then
    // depends on the folder's order.
    std::string found;
    for (const std::string& entry : names) {
        if (strcasecmp(entry.c_str(), name.c_str()) == 0) {
            found = entry;
            if (found == name) break;  // an exact match wins over a case-folded one
        }
    }
    return found;
}

// Finds name in folder ignoring case; empty when none.
static std::string MatchInFolder(const std::string& folder, const std::string& name) {
    return MatchInNames(FolderNames(folder), name);
}

// The walk of ResolveNoCase: exists(path) tells whether a path is there, match(folder, part) the
// name on disk of part in folder.
template <class Exists, class Match>
static std::string ResolveNoCaseWith(const std::string& path, Exists exists, Match match) {
    if (path.empty() || exists(path)) return path;
    std::string done = path[0] == '/' ? "/" : "";
    size_t pos = path[0] == '/' ? 1 : 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!part.empty()) {
            std::string candidate = done + part;
            if (!exists(candidate)) {
                std::string found = match(done.empty() ? "." : done, part);
                // One component without a match gives up the whole walk; the caller gets its own
                // path back, never a half-corrected one.
                if (found.empty()) return path;
                candidate = done + found;
            }
            done = candidate;
            if (slash != std::string::npos) done += '/';
        } else if (slash != std::string::npos && !done.empty() && done.back() != '/') {
            done += '/';
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return done;
}

std::string ResolveNoCase(const std::string& path) {
    return ResolveNoCaseWith(
        path,
        [](const std::string& p) {
            struct stat st;
            return stat(p.c_str(), &st) == 0;
        },
        MatchInFolder);
}

File Open(const std::string& path, OpenMode mode) {
    if (path.empty()) return File();
    switch (mode) {
        case OpenMode::Read: {
            std::string p = IsRegular(path) ? path : ResolveNoCase(path);
            // ResolveNoCase may return a folder or a missing path, so the kind is tested again;
            // fopen can succeed on a folder in read mode.
            if (!IsRegular(p)) return File();
            return File(std::fopen(p.c_str(), "rb"));
        }
        // Writing and appending take the name exactly as given, so on a case-sensitive file system
        // "a.map" is created beside an existing "A.MAP".
        case OpenMode::Write:
            return File(std::fopen(path.c_str(), "wb"));
        case OpenMode::Append:
            return File(std::fopen(path.c_str(), "ab"));
    }
    return File();
}

// Missing paths are remembered too, so a file created after the first question stays missing for
// this memo's lifetime.
CPathMemo::Kind CPathMemo::KindOf(const std::string& path) {
    const auto it = kinds_.find(path);
    if (it != kinds_.end()) return it->second;
    struct stat st;
    Kind kind = Kind::Missing;
    if (stat(path.c_str(), &st) == 0)
        kind = S_ISREG(st.st_mode) ? Kind::Regular : S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
    kinds_.emplace(path, kind);
    return kind;
}

std::string CPathMemo::MatchInFolder(const std::string& folder, const std::string& name) {
    // The NUL keeps folder and name apart, as neither can contain one: "a" with "bc" and "ab" with
    // "c" would otherwise share the key "abc".
    std::string key = folder;
    key += '\0';
    key += name;
    const auto known = matches_.find(key);
    if (known != matches_.end()) return known->second;
    auto listing = listings_.find(folder);
    // A folder that cannot be read is kept as an empty listing and is not tried again.
    if (listing == listings_.end()) listing = listings_.emplace(folder, FolderNames(folder)).first;
    std::string found = MatchInNames(listing->second, name);
    matches_.emplace(std::move(key), found);
    return found;
}

std::string CPathMemo::ResolveNoCase(const std::string& path) {
    return ResolveNoCaseWith(
        path, [this](const std::string& p) { return KindOf(p) != Kind::Missing; },
        [this](const std::string& folder, const std::string& part) { return MatchInFolder(folder, part); });
}

bool CPathMemo::FileExists(const std::string& path) { return !path.empty() && KindOf(path) == Kind::Regular; }

bool CPathMemo::FolderExists(const std::string& path) { return !path.empty() && KindOf(path) == Kind::Folder; }

File CPathMemo::OpenForReading(const std::string& path) {
    if (path.empty()) return File();
    const std::string p = KindOf(path) == Kind::Regular ? path : ResolveNoCase(path);
    // KindOf answers from memory, but fopen asks the disk, so a file deleted meanwhile still ends
    // as an invalid File.
    if (KindOf(p) != Kind::Regular) return File();
    return File(std::fopen(p.c_str(), "rb"));
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    File f = Open(path, OpenMode::Read);
    // A failed open leaves out untouched, while a read error further down leaves it holding the
    // part that arrived.
    if (!f.Valid()) return false;
    out.clear();
    char buf[65536];
    size_t n;
    while ((n = f.Read(buf, sizeof buf)) > 0) out.append(buf, n);
    // Read gives 0 at the end of the file and on an error alike; only ferror tells them apart.
    return std::ferror(f.Raw()) == 0;
}

CAtomicFile::CAtomicFile(const std::string& path) : path_(path), temporary_(path + ".tmp~") {
    // errno is cleared first so that an old value is not taken for this failure; EIO stands in
    // when the call sets none.
    errno = 0;
    file_ = Open(temporary_, OpenMode::Write);
    if (!file_.Valid()) {
        error_ = errno ? errno : EIO;
        return;
    }
    // A file replaced keeps its permissions; a new one takes those the process gives.
    struct stat old {};
    // The mask drops the file type and keeps the permission bits: 0100644 becomes 0644. This
    // happens before any data is written.
    if (::stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fileno(file_.Raw()), old.st_mode & 07777);
}

CAtomicFile::~CAtomicFile() {
    if (committed_) return;
    // Reached after a failed Commit as well as when none was made; closing first flushes into the
    // temporary, which is then removed.
    file_.Close();
    ::unlink(temporary_.c_str());
}

void CAtomicFile::Fail() {
    failed_ = true;
    // The first error stays, so later failures cannot hide the cause.
    if (!error_) error_ = errno ? errno : EIO;
}

bool CAtomicFile::Write(const void* data, size_t n) {
    // A failure is final: later writes are refused, since the temporary would have a gap.
    if (failed_ || !file_.Valid()) return false;
    errno = 0;
    if (n && !file_.Write(data, n)) Fail();
    return !failed_;
}

bool CAtomicFile::Commit() {
    if (committed_) return true;
    if (!file_.Valid() || failed_) return false;
    errno = 0;
    // Flush hands the stdio buffer to the system and fsync pushes it to the disk. Both come before
    // the rename, so that a crash does not leave the target's name on incomplete data.
    if (!file_.Flush() || ::fsync(fileno(file_.Raw())) != 0) Fail();
    errno = 0;
    // The stream is closed even after a failed flush, so another Commit finds no valid file and
    // returns false.
    if (!file_.Close() && !failed_) Fail();
    errno = 0;
    if (!failed_ && !RenameFile(temporary_, path_)) Fail();
    if (failed_) return false;
    committed_ = true;
    return true;
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t n, int* errorCode) {
    CAtomicFile file(path);
    // When the temporary could not be created, Write returns false at once and ErrorCode still
    // holds the error from the constructor.
    const bool written = file.Write(data, n) && file.Commit();
    if (errorCode) *errorCode = file.ErrorCode();
    return written;
}

bool WriteFileAtomically(const std::string& path, const std::function<bool(CAtomicFile&)>& write) {
    CAtomicFile file(path);
    // If write gives up, Commit is skipped and the destructor of file removes the temporary.
    return file.Opened() && write(file) && file.Commit();
}

bool CopyFileOver(const std::string& from, const std::string& to) {
    std::string data;
    // The source is wholly in memory before the target is touched, so the cost is its full size.
    // Its name may differ in case, but the target's is taken literally.
    if (!ReadWholeFile(from, data)) return false;
    return WriteFileAtomically(to, data.data(), data.size());
}

bool DeleteFile(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
    // rename works only within one file system, which is why CAtomicFile puts its temporary beside
    // the target.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace platform
