// Where the binary files are read from and written to: an open file or a buffer in memory
// (the fuzzer and the tests), and the safe way to write a file: into a temporary file beside the
// target, renamed over it only when every byte was written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/posix/Files.h"

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes; returns how many arrived.
    virtual size_t Read(void* buffer, size_t n) = 0;
    // Reads exactly n bytes; false when fewer arrived.
    bool ReadExact(void* buffer, size_t n) { return Read(buffer, n) == n; }
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes n bytes; false unless every one was written.
    virtual bool Write(const void* data, size_t n) = 0;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(platform::File& file) : file_(file) {}
    size_t Read(void* buffer, size_t n) override { return n ? file_.Read(buffer, n) : 0; }

private:
    platform::File& file_;
};

class FileSink : public ByteSink {
public:
    explicit FileSink(platform::File& file) : file_(file) {}
    bool Write(const void* data, size_t n) override { return n == 0 || file_.Write(data, n); }

private:
    platform::File& file_;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}
    size_t Read(void* buffer, size_t n) override;

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

class MemorySink : public ByteSink {
public:
    bool Write(const void* data, size_t n) override;
    std::vector<uint8_t> bytes;
};

// A file written safely (platform::CAtomicFile) as a byte sink: the target changes only on a
// successful Commit.
class AtomicFileWriter : public ByteSink {
public:
    explicit AtomicFileWriter(const std::string& path) : file_(path) {}

    // False when the temporary file could not be created.
    bool Opened() const { return file_.Opened(); }
    bool Write(const void* data, size_t n) override { return file_.Write(data, n); }
    // True when the target now holds exactly what was written.
    bool Commit() { return file_.Commit(); }
    // The system's error number of the step that failed (creating, writing, flushing or renaming),
    // 0 while nothing has.
    int ErrorCode() const { return file_.ErrorCode(); }

private:
    platform::CAtomicFile file_;
};
