// Files for the whole program: open, read, write, copy, delete, rename, and a lookup that
// ignores the case of names, since data files may arrive as ".MAP" or ".map".
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

enum class OpenMode { Read, Write /* create or truncate */, Append /* create when missing */ };

// A move-only open file. An invalid File is what a failed open gives.
class File {
public:
    File() = default;
    explicit File(std::FILE* f) : f_(f) {}
    File(File&& o) noexcept : f_(o.f_) { o.f_ = nullptr; }
    File& operator=(File&& o) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { Close(); }

    bool Valid() const { return f_ != nullptr; }
    // Reads up to n bytes; returns how many arrived.
    size_t Read(void* buffer, size_t n);
    // Writes n bytes; false unless all of them were written.
    bool Write(const void* data, size_t n);
    bool WriteText(const std::string& text) { return Write(text.data(), text.size()); }
    bool Seek(int64_t offset, int whence);
    int64_t Tell();
    int64_t Size();
    bool Flush();
    // Closes; false when buffered data could not be written.
    bool Close();
    std::FILE* Raw() { return f_; }

private:
    std::FILE* f_ = nullptr;
};

// Opens a file. Read opens existing files only. For Read, a name that differs from the one
// on disk only in case is found as well.
File Open(const std::string& path, OpenMode mode);

bool FileExists(const std::string& path);      // a regular file, name matched exactly
bool FolderExists(const std::string& path);
// The path as it stands on disk when some of its components differ only in case; the
// path unchanged when it exists as given or when no match is found.
std::string ResolveNoCase(const std::string& path);
// What the file system held when first asked, kept while one search runs through many folders for
// many names: the kind of each path looked at, and the names of each folder read in the order the
// folder gave them. Its answers are those of the plain calls on a file system that does not change
// meanwhile; each path is looked at and each folder read once.
class CPathMemo {
public:
    File OpenForReading(const std::string& path);  // Open(path, OpenMode::Read)
    bool FileExists(const std::string& path);      // platform::FileExists
    bool FolderExists(const std::string& path);    // platform::FolderExists
    std::string ResolveNoCase(const std::string& path);  // platform::ResolveNoCase

private:
    enum class Kind : uint8_t { Missing, Regular, Folder, Other };
    Kind KindOf(const std::string& path);
    std::string MatchInFolder(const std::string& folder, const std::string& name);

    std::unordered_map<std::string, Kind> kinds_;
    std::unordered_map<std::string, std::vector<std::string>> listings_;
    std::unordered_map<std::string, std::string> matches_;  // folder, NUL, name -> the name on disk
};

// Copies, replacing the target; the target is written beside itself and renamed into place,
// so a failed copy leaves the old target intact.
bool CopyFileOver(const std::string& from, const std::string& to);
bool DeleteFile(const std::string& path);
// Renames, replacing the target in one step.
bool RenameFile(const std::string& from, const std::string& to);
// A file written through a temporary beside it ("<path>.tmp~") and renamed over the target only
// when whole, so the old file survives any failure; the new file keeps the old one's permissions.
// Dropped without Commit, it leaves the target as it was and removes the temporary.
class CAtomicFile {
public:
    explicit CAtomicFile(const std::string& path);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // False when the temporary file could not be created.
    bool Opened() const { return file_.Valid(); }
    // False once any write has failed.
    bool Write(const void* data, size_t n);
    // True when the target now holds exactly what was written.
    bool Commit();
    // The system's error number of the step that failed (creating, writing, flushing or renaming),
    // 0 while nothing has.
    int ErrorCode() const { return error_; }

private:
    void Fail();

    std::string path_;
    std::string temporary_;
    File file_;
    bool failed_ = false;
    bool committed_ = false;
    int error_ = 0;
};

// Writes a whole file through CAtomicFile; the old file survives any failure. errorCode, when
// given, gets the file's ErrorCode (0 once written).
bool WriteFileAtomically(const std::string& path, const void* data, size_t n, int* errorCode = nullptr);
// The same with the contents streamed by write, which gives false to give up (the old file stays).
bool WriteFileAtomically(const std::string& path, const std::function<bool(CAtomicFile&)>& write);
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace platform
