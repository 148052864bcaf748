// Memory read and write callbacks for the codec, and whole-block packing and unpacking.
#include "codec/MemoryCallbacks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "codec/Implode.h"

namespace {

// Serves both record types: they order their fields differently, so each callback passes its own
// members by reference, and the cursor then carries over from one read to the next. Position and
// remaining move by the same amount, so their sum stays the source length.
unsigned int ReadFrom(const char* base, uint32_t& position, uint32_t& remaining, char* buffer,
                      unsigned int* size) {
    // Comes before any use of base, so an empty source may be given as a null pointer. *size is
    // left as it was here; the return value alone marks the end.
    if (remaining == 0) return 0;
    // Lowers the caller's own variable too: a request for 2,048 with 500 left delivers 500, sets
    // *size to 500 and leaves remaining at 0, so the next read returns 0.
    if (*size > remaining) *size = remaining;
    std::memcpy(buffer, base + position, *size);
    position += *size;
    remaining -= *size;
    return *size;
}

// Keeps two tallies: position stops at capacity, while count goes on with what was handed over.
// With capacity 1,000, position and count at 900 and a chunk of 300, 100 bytes are stored,
// position becomes 1,000 and count 1,200.
void WriteTo(char* base, uint32_t& position, uint32_t& count, uint32_t capacity,
             const char* buffer, unsigned int size) {
    // The test keeps the unsigned subtraction from wrapping to a huge room if a record's position
    // lies beyond its capacity.
    const uint32_t room = position < capacity ? capacity - position : 0;
    const uint32_t stored = std::min<uint32_t>(size, room);
    if (stored > 0) std::memcpy(base + position, buffer, stored);
    position += stored;
    // Counting goes on past capacity (that is how an overrun shows) but stops short of
    // wrapping round to a plausible length.
    count = size > UINT32_MAX - count ? UINT32_MAX : count + size;
}

// The work area of one call; 36,312 bytes serve either direction.
std::unique_ptr<char[]> TakeWorkArea() {
    // The nothrow form yields null instead of throwing, which both callers test for. The bytes are
    // left uninitialised.
    return std::unique_ptr<char[]>(new (std::nothrow) char[kImplodeWorkAreaSize]);
}

}  // namespace

unsigned int ExplodeReadFromMemory(char* buffer, unsigned int* size, void* param) {
    auto& r = *static_cast<ExplodeMemoryRecord*>(param);
    return ReadFrom(r.sourceBase, r.sourcePosition, r.sourceRemaining, buffer, size);
}

unsigned int ImplodeReadFromMemory(char* buffer, unsigned int* size, void* param) {
    auto& r = *static_cast<ImplodeMemoryRecord*>(param);
    return ReadFrom(r.sourceBase, r.sourcePosition, r.sourceRemaining, buffer, size);
}

void ExplodeWriteToMemory(char* buffer, unsigned int* size, void* param) {
    auto& r = *static_cast<ExplodeMemoryRecord*>(param);
    WriteTo(r.destinationBase, r.destinationPosition, r.destinationCount, r.capacity, buffer,
            *size);
}

void ImplodeWriteToMemory(char* buffer, unsigned int* size, void* param) {
    auto& r = *static_cast<ImplodeMemoryRecord*>(param);
    WriteTo(r.destinationBase, r.destinationPosition, r.destinationCount, r.capacity, buffer,
            *size);
}

bool ImplodeToMemory(const void* source, uint32_t size, void* destination, uint32_t capacity,
                     uint32_t* packedLength, unsigned int type, unsigned int dictionarySize) {
    const auto work = TakeWorkArea();
    if (!work) return false;
    // Filled by position: here the count (0) comes before the remaining length (size), the reverse
    // of the unpacking record. Both are uint32_t, so a swap would still compile and the first read
    // would report the end of the input.
    ImplodeMemoryRecord record{static_cast<const char*>(source), static_cast<char*>(destination),
                               0, 0, 0, size, capacity};
    const unsigned int result = Implode(ImplodeReadFromMemory, ImplodeWriteToMemory, work.get(),
                                        &record, &type, &dictionarySize);
    // On failure *packedLength is not touched, though destination may already hold the start of
    // the stream.
    if (result != kImplodeDone || record.destinationCount > capacity) return false;
    if (packedLength) *packedLength = record.destinationCount;
    return true;
}

bool ExplodeToMemory(const void* source, uint32_t packedLength, void* destination,
                     uint32_t expectedSize, unsigned int* result) {
    const auto work = TakeWorkArea();
    if (!work) return false;
    // The remaining length comes before the count in this record, and expectedSize serves as the
    // capacity.
    ExplodeMemoryRecord record{static_cast<const char*>(source), static_cast<char*>(destination),
                               0, 0, packedLength, 0, expectedSize};
    const unsigned int code =
        Explode(ExplodeReadFromMemory, ExplodeWriteToMemory, work.get(), &record);
    // Set for a failed decode as well, but not when the work area could not be had: that return
    // comes earlier, so a caller that reads *result after false should give it a starting value.
    if (result) *result = code;
    // The code alone is not enough. A stream that decodes cleanly to 120 bytes when 100 were
    // expected gives kExplodeDone with a count of 120, and one that yields 80 gives a count of 80;
    // both return false.
    return code == kExplodeDone && record.destinationCount == expectedSize;
}
