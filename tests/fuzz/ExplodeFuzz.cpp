// Fuzz target for the codec. Every input is unpacked as a stream (into a bounded destination;
// any result code is fine, a crash or a stray read or write is not), then packed with a
// literal coding and window chosen by its first byte and unpacked again, which must give the
// input back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec/Implode.h"
#include "codec/MemoryCallbacks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const uint32_t length = static_cast<uint32_t>(size);

    static std::vector<char> unpacked(1u << 20);
    unsigned int result = 99;
    ExplodeToMemory(data, length, unpacked.data(), static_cast<uint32_t>(unpacked.size()),
                    &result);
    if (result > kExplodeBroken) std::abort();

    // The empty input packs to a stream too short for Explode; nothing to round-trip.
    if (size == 0) return 0;
    const unsigned int type = data[0] & 1;
    const unsigned int dictionary = 1024u << ((data[0] >> 1) % 3);
    // ASCII literals cost up to 14 bits each.
    std::vector<char> packed(2 * size + 64);
    uint32_t packedLength = 0;
    if (!ImplodeToMemory(data, length, packed.data(), static_cast<uint32_t>(packed.size()),
                         &packedLength, type, dictionary)) {
        std::abort();
    }
    std::vector<char> back(size);
    if (!ExplodeToMemory(packed.data(), packedLength, back.data(), length)) std::abort();
    if (std::memcmp(back.data(), data, size) != 0) std::abort();
    return 0;
}
