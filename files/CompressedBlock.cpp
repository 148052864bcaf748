// Reading and writing one compressed block through the one staging buffer.
#include "files/CompressedBlock.h"

#include <memory>

#include "codec/MemoryCallbacks.h"
#include "state/UndoSnapshot.h"

static_assert(BlockStagingSize == kCompressStagingSize);

namespace {

// Allocated once for the run: the map alone is 4 MB, and every block passes through here.
uint8_t* StagingBuffer() {
    static std::unique_ptr<uint8_t[]> buffer(new uint8_t[BlockStagingSize]);
    return buffer.get();
}

}  // namespace

int32_t WriteCompressedBlock(ByteSink& file, const void* source, uint32_t size, uint32_t* bytesWritten) {
    // The block code has always spent the undo snapshot; keep that promise to its readers.
    UndoSnapshotValid = 0;
    if (bytesWritten) *bytesWritten = 0;
    uint32_t packed = 0;
    if (!ImplodeToMemory(source, size, StagingBuffer(), BlockStagingSize, &packed)) return 0;
    const uint8_t length[4] = {static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8),
                               static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 24)};
    if (!file.Write(length, 4) || !file.Write(StagingBuffer(), packed)) return 0;
    if (bytesWritten) *bytesWritten = packed;
    return 1;
}

uint32_t ReadCompressedBlock(ByteSource& file, void* destination, uint32_t expectedSize, FileDamage* damage) {
    UndoSnapshotValid = 0;
    const auto fail = [damage](FileDamage why) {
        if (damage) *damage = why;
        return 0u;
    };
    uint8_t length[4];
    if (!file.ReadExact(length, 4)) return fail(FileDamage::EndsEarly);
    const uint32_t packed = static_cast<uint32_t>(length[0]) | static_cast<uint32_t>(length[1]) << 8 |
                            static_cast<uint32_t>(length[2]) << 16 | static_cast<uint32_t>(length[3]) << 24;
    // A length past any block this program writes is a damaged length word, not a short file.
    if (packed > BlockStagingSize || expectedSize > BlockStagingSize) return fail(FileDamage::BlockDoesNotDecode);
    if (!file.ReadExact(StagingBuffer(), packed)) return fail(FileDamage::EndsEarly);
    if (!ExplodeToMemory(StagingBuffer(), packed, destination, expectedSize))
        return fail(FileDamage::BlockDoesNotDecode);
    return expectedSize;
}
