// Memory streams and the safe file writer.
#include "files/ByteStreams.h"

#include <unistd.h>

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
    file_ = platform::Open(temporary_, platform::OpenMode::Write);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (committed_) return;
    file_.Close();
    ::unlink(temporary_.c_str());
}

bool AtomicFileWriter::Write(const void* data, size_t n) {
    if (failed_ || !file_.Valid()) return false;
    if (n && !file_.Write(data, n)) failed_ = true;
    return !failed_;
}

bool AtomicFileWriter::Commit() {
    if (committed_) return true;
    if (!file_.Valid() || failed_) return false;
    bool ok = file_.Flush() && ::fsync(fileno(file_.Raw())) == 0;
    ok = file_.Close() && ok;
    if (!ok || !platform::RenameFile(temporary_, path_)) {
        failed_ = true;
        return false;
    }
    committed_ = true;
    return true;
}
