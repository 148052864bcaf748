// Memory streams and the safe file writer.
#include "files/ByteStreams.h"

#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstring>

size_t MemorySource::Read(void* buffer, size_t n) {
    const size_t k = std::min(n, size_ - position_);
    if (k) std::memcpy(buffer, data_ + position_, k);
    position_ += k;
    return k;
}

bool MemorySink::Write(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + n);
    return true;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path), temporary_(path + ".tmp~") {
    errno = 0;
    file_ = platform::Open(temporary_, platform::OpenMode::Write);
    if (!file_.Valid()) error_ = errno ? errno : EIO;
}

AtomicFileWriter::~AtomicFileWriter() {
    if (committed_) return;
    file_.Close();
    ::unlink(temporary_.c_str());
}

bool AtomicFileWriter::Write(const void* data, size_t n) {
    if (failed_ || !file_.Valid()) return false;
    errno = 0;
    if (n && !file_.Write(data, n)) {
        failed_ = true;
        error_ = errno ? errno : EIO;
    }
    return !failed_;
}

bool AtomicFileWriter::Commit() {
    if (committed_) return true;
    if (!file_.Valid() || failed_) return false;
    errno = 0;
    bool ok = file_.Flush() && ::fsync(fileno(file_.Raw())) == 0;
    if (!ok) error_ = errno ? errno : EIO;
    errno = 0;
    if (!file_.Close() && ok) {
        ok = false;
        error_ = errno ? errno : EIO;
    }
    if (ok && !platform::RenameFile(temporary_, path_)) {
        ok = false;
        error_ = errno ? errno : EIO;
    }
    if (!ok) {
        failed_ = true;
        return false;
    }
    committed_ = true;
    return true;
}
