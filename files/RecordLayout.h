// Records described once: every record the binary files carry is a table of fields, each with
// its type in the file, its place and width in memory and the file versions it exists in. One
// decoder and one encoder walk such a table for any version, so the byte map, the version bands
// and the conversions of old layouts live in one place per record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The versions a field or a piece exists in: one or two closed ranges.
struct VersionBand {
    uint32_t lo1 = 0, hi1 = 0xFFFFFFFFu;
    uint32_t lo2 = 1, hi2 = 0;  // empty unless set
    constexpr bool Has(uint32_t v) const { return (v >= lo1 && v <= hi1) || (v >= lo2 && v <= hi2); }
};
constexpr VersionBand AnyVersion{};
constexpr VersionBand FromVersion(uint32_t v) { return {v, 0xFFFFFFFFu, 1, 0}; }
constexpr VersionBand BelowVersion(uint32_t v) { return {0, v - 1, 1, 0}; }
constexpr VersionBand Versions(uint32_t lo, uint32_t hi) { return {lo, hi, 1, 0}; }
constexpr VersionBand EitherVersions(VersionBand a, VersionBand b) { return {a.lo1, a.hi1, b.lo1, b.hi1}; }

enum class FieldKind : uint8_t {
    Int,    // little-endian integers: count elements of fileWidth bytes in the file, memoryWidth in memory
    Text,   // NUL-terminated text: count bytes in the file, memoryBytes in memory; always ends in memory
    Bytes,  // raw bytes: count bytes in the file, memoryBytes in memory
    Skip,   // count bytes in the file that memory does not keep; written as zeros
};

struct FieldLayout {
    const char* name;
    FieldKind kind;
    uint8_t fileWidth;     // Int only
    uint8_t memoryWidth;   // Int only
    uint32_t count;        // Int: elements; others: bytes in the file
    uint32_t offset;       // in the memory record
    uint32_t memoryBytes;  // Text and Bytes: bytes in memory (0: the same as in the file)
    VersionBand band;
};

// Field builders. An Int field of n elements of width w at offset o; fileWidth may differ from
// the width in memory (old files keep some coordinates in single bytes).
constexpr FieldLayout IntField(const char* name, uint32_t offset, uint8_t width, uint32_t count = 1,
                             VersionBand band = AnyVersion) {
    return {name, FieldKind::Int, width, width, count, offset, 0, band};
}
constexpr FieldLayout NarrowIntField(const char* name, uint32_t offset, uint8_t fileWidth, uint8_t memoryWidth,
                                   uint32_t count, VersionBand band) {
    return {name, FieldKind::Int, fileWidth, memoryWidth, count, offset, 0, band};
}
constexpr FieldLayout TextField(const char* name, uint32_t offset, uint32_t bytes, VersionBand band = AnyVersion,
                              uint32_t memoryBytes = 0) {
    return {name, FieldKind::Text, 0, 0, bytes, offset, memoryBytes, band};
}
constexpr FieldLayout BytesField(const char* name, uint32_t offset, uint32_t bytes, VersionBand band = AnyVersion,
                               uint32_t memoryBytes = 0) {
    return {name, FieldKind::Bytes, 0, 0, bytes, offset, memoryBytes, band};
}
constexpr FieldLayout SkipField(const char* name, uint32_t bytes, VersionBand band = AnyVersion) {
    return {name, FieldKind::Skip, 0, 0, bytes, 0, 0, band};
}

struct RecordLayoutTable {
    const char* name;
    uint32_t memorySize;  // bytes of one record in memory
    const FieldLayout* fields;
    size_t fieldCount;
};

#define VD_RECORD_LAYOUT(name, type, fields) \
    RecordLayoutTable { name, static_cast<uint32_t>(sizeof(type)), fields, sizeof(fields) / sizeof(fields[0]) }

// Bytes one record takes in the file of that version.
uint32_t RecordFileSize(const RecordLayoutTable& layout, uint32_t version);

// A record's fields for one version, merged into runs of plain copies where the file and the
// memory agree byte for byte, so that tables of many records decode quickly.
class CompiledRecord {
public:
    CompiledRecord(const RecordLayoutTable& layout, uint32_t version);
    uint32_t FileSize() const { return fileSize_; }
    uint32_t MemorySize() const { return memorySize_; }
    // Decodes count records from file bytes into memory records spaced memoryStride bytes apart.
    void Decode(const uint8_t* file, uint8_t* memory, size_t count, size_t memoryStride) const;
    // Encodes count records from memory (memoryStride apart) into file bytes.
    void Encode(const uint8_t* memory, uint8_t* file, size_t count, size_t memoryStride) const;

private:
    struct Step {
        FieldKind kind;
        uint8_t fileWidth, memoryWidth;
        uint32_t count;
        uint32_t fileOffset, memoryOffset;
        uint32_t fileBytes, memoryBytes;
    };
    std::vector<Step> steps_;
    uint32_t fileSize_ = 0;
    uint32_t memorySize_ = 0;
};

// One record, any version.
void DecodeRecord(const RecordLayoutTable& layout, uint32_t version, const uint8_t* file, void* memory);
void EncodeRecord(const RecordLayoutTable& layout, uint32_t version, const void* memory, uint8_t* file);
