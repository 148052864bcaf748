// The generic walk over record descriptions: one decoder and one encoder for every record.
#include "files/RecordLayout.h"

#include <algorithm>
#include <cstring>

namespace {

// Moves records between packed little-endian file bytes and their structures in memory, as
// directed by a table of fields. The CompiledRecord constructor picks the fields that exist in one
// file version and turns them into copy steps; Decode and Encode then replay these steps for each
// record. The order of the table is the order in the file, since file offsets are a running sum,
// while memory offsets come from the table. Buffer lengths are not checked here, so callers must
// supply count times FileSize() file bytes.
uint32_t FieldFileBytes(const FieldLayout& f) {
    return f.kind == FieldKind::Int ? f.count * f.fileWidth : f.count;
}

uint32_t FieldMemoryBytes(const FieldLayout& f) {
    switch (f.kind) {
    case FieldKind::Int: return f.count * f.memoryWidth;
    case FieldKind::Skip: return 0;
    // A memoryBytes of 0 means the text or bytes are as long in memory as in the file.
    default: return f.memoryBytes ? f.memoryBytes : f.count;
    }
}

uint32_t LoadLE(const uint8_t* p, int width) {
    uint32_t v = 0;
    // Starts at the highest byte. The result is unsigned, so a file byte 0xFF widened to four
    // bytes becomes 255, not -1.
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void StoreLE(uint8_t* p, int width, uint32_t v) {
    for (int i = 0; i < width; ++i) {
        // Only the low bytes are kept: 300 stored in a one-byte field becomes 44.
        p[i] = static_cast<uint8_t>(v & 0xFF);
        v >>= 8;
    }
}

}  // namespace

uint32_t RecordFileSize(const RecordLayoutTable& layout, uint32_t version) {
    uint32_t size = 0;
    for (size_t i = 0; i < layout.fieldCount; ++i)
        if (layout.fields[i].band.Has(version)) size += FieldFileBytes(layout.fields[i]);
    return size;
}

CompiledRecord::CompiledRecord(const RecordLayoutTable& layout, uint32_t version) : memorySize_(layout.memorySize) {
    uint32_t fileOffset = 0;
    for (size_t i = 0; i < layout.fieldCount; ++i) {
        const FieldLayout& f = layout.fields[i];
        // A field missing from this version does not advance fileOffset, so later fields move up
        // in the file. Its memory is left untouched by Decode.
        if (!f.band.Has(version)) continue;
        Step s{f.kind, f.fileWidth, f.memoryWidth, f.count, fileOffset, f.offset, FieldFileBytes(f), FieldMemoryBytes(f)};
        fileOffset += s.fileBytes;
        // Integers of the same width in the file and in memory are the same bytes on this
        // (little-endian) machine: merge them with a neighbouring run of such bytes.
        const bool plain = (f.kind == FieldKind::Int && f.fileWidth == f.memoryWidth) ||
                           (f.kind == FieldKind::Bytes && s.fileBytes == s.memoryBytes);
        if (plain) {
            s.kind = FieldKind::Bytes;
            if (!steps_.empty()) {
                Step& last = steps_.back();
                // Both sides must adjoin; a gap in memory starts a new step. In the reload
                // tracker, turn, count and both stamps merge into one copy of 24 bytes between the
                // two texts.
                if (last.kind == FieldKind::Bytes && last.fileBytes == last.memoryBytes &&
                    last.fileOffset + last.fileBytes == s.fileOffset &&
                    last.memoryOffset + last.memoryBytes == s.memoryOffset) {
                    last.fileBytes += s.fileBytes;
                    last.memoryBytes += s.memoryBytes;
                    continue;
                }
            }
        }
        steps_.push_back(s);
    }
    fileSize_ = fileOffset;
}

// Memory that no step covers keeps its old content, which lets several layouts fill different
// parts of the same structure.
void CompiledRecord::Decode(const uint8_t* file, uint8_t* memory, size_t count, size_t memoryStride) const {
    for (size_t r = 0; r < count; ++r, file += fileSize_, memory += memoryStride) {
        for (const Step& s : steps_) {
            const uint8_t* src = file + s.fileOffset;
            uint8_t* dst = memory + s.memoryOffset;
            switch (s.kind) {
            case FieldKind::Int:
                for (uint32_t k = 0; k < s.count; ++k)
                    StoreLE(dst + k * s.memoryWidth, s.memoryWidth, LoadLE(src + k * s.fileWidth, s.fileWidth));
                break;
            case FieldKind::Bytes: {
                const uint32_t n = std::min(s.fileBytes, s.memoryBytes);
                std::memcpy(dst, src, n);
                // A field that is longer in memory than in the file is filled up with zeros; a
                // shorter one drops the surplus file bytes.
                if (s.memoryBytes > n) std::memset(dst + n, 0, s.memoryBytes - n);
                break;
            }
            case FieldKind::Text: {
                // A text read from a file always ends inside its field, whatever the file held.
                const uint32_t n = std::min(s.fileBytes, s.memoryBytes);
                // Without this, n - 1 would wrap around below and the terminator would land
                // outside the field.
                if (n == 0) break;
                std::memcpy(dst, src, n);
                if (s.memoryBytes > n) std::memset(dst + n, 0, s.memoryBytes - n);
                // The last copied byte is given up for the terminator, so a 16-byte field yields
                // at most 15 characters.
                dst[n - 1] = 0;
                break;
            }
            case FieldKind::Skip: break;
            }
        }
    }
}

void CompiledRecord::Encode(const uint8_t* memory, uint8_t* file, size_t count, size_t memoryStride) const {
    for (size_t r = 0; r < count; ++r, file += fileSize_, memory += memoryStride) {
        for (const Step& s : steps_) {
            uint8_t* dst = file + s.fileOffset;
            const uint8_t* src = memory + s.memoryOffset;
            switch (s.kind) {
            case FieldKind::Int:
                for (uint32_t k = 0; k < s.count; ++k)
                    StoreLE(dst + k * s.fileWidth, s.fileWidth, LoadLE(src + k * s.memoryWidth, s.memoryWidth));
                break;
            case FieldKind::Bytes:
            case FieldKind::Text: {
                // Text is copied like raw bytes: one that fills or exceeds its file field is
                // written without a terminator.
                const uint32_t n = std::min(s.fileBytes, s.memoryBytes);
                std::memcpy(dst, src, n);
                if (s.fileBytes > n) std::memset(dst + n, 0, s.fileBytes - n);
                break;
            }
            // The caller's buffer may still hold earlier data, so skipped bytes are set
            // explicitly.
            case FieldKind::Skip: std::memset(dst, 0, s.fileBytes); break;
            }
        }
    }
}

void DecodeRecord(const RecordLayoutTable& layout, uint32_t version, const uint8_t* file, void* memory) {
    // The steps are compiled anew on each call, so a table of many records is better served by one
    // CompiledRecord.
    CompiledRecord(layout, version).Decode(file, static_cast<uint8_t*>(memory), 1, layout.memorySize);
}

void EncodeRecord(const RecordLayoutTable& layout, uint32_t version, const void* memory, uint8_t* file) {
    CompiledRecord(layout, version).Encode(static_cast<const uint8_t*>(memory), file, 1, layout.memorySize);
}
