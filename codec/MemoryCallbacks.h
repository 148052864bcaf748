// Memory-to-memory use of the codec: the parameter records and read and write callbacks that
// pack from one buffer into another and unpack back, and two calls that do a whole block.
#pragma once
#include <cstdint>

#include "codec/Implode.h"

// Size of the staging buffer that blocks are packed into, and the largest table unpacked.
inline constexpr uint32_t kCompressStagingSize = 4230000;

// Parameter record for unpacking. capacity is the number of bytes the destination holds:
// set it to the expected unpacked size.
struct ExplodeMemoryRecord {
    const char* sourceBase;
    char* destinationBase;
    uint32_t sourcePosition;       // starts 0
    uint32_t destinationPosition;  // starts 0
    uint32_t sourceRemaining;      // starts at the packed length
    uint32_t destinationCount;     // starts 0; the unpacked length afterwards
    uint32_t capacity;
};

// Parameter record for packing (count and remaining stand the other way round). capacity is
// the number of bytes the destination holds.
struct ImplodeMemoryRecord {
    const char* sourceBase;
    char* destinationBase;
    uint32_t sourcePosition;       // starts 0
    uint32_t destinationPosition;  // starts 0
    uint32_t destinationCount;     // starts 0; the packed length afterwards
    uint32_t sourceRemaining;      // starts at the length to pack
    uint32_t capacity;
};

// Read callbacks: deliver up to *size bytes from the source (lowering *size to what is left),
// 0 at its end.
unsigned int ExplodeReadFromMemory(char* buffer, unsigned int* size, void* param);
unsigned int ImplodeReadFromMemory(char* buffer, unsigned int* size, void* param);

// Write callbacks: store the chunk at the destination position. Nothing is stored past
// capacity, but destinationCount keeps counting every byte handed over, so a stream that
// would overrun shows as a count above capacity (and as a wrong unpacked length).
void ExplodeWriteToMemory(char* buffer, unsigned int* size, void* param);
void ImplodeWriteToMemory(char* buffer, unsigned int* size, void* param);

// Packs size bytes of source into destination, which holds capacity bytes, with the given
// literal coding and dictionary size (the files' blocks: binary, 4,096). True, with the
// packed length in *packedLength, only when the whole stream fits. The work area is taken
// from the heap for the call; false when it cannot be had.
bool ImplodeToMemory(const void* source, uint32_t size, void* destination, uint32_t capacity,
                     uint32_t* packedLength, unsigned int type = kLiteralsBinary,
                     unsigned int dictionarySize = 4096);

// Unpacks packedLength bytes of source into destination, which holds expectedSize bytes.
// True only when the stream decodes whole to exactly expectedSize bytes; never stores more.
// *result, when given, receives Explode's result code.
bool ExplodeToMemory(const void* source, uint32_t packedLength, void* destination,
                     uint32_t expectedSize, unsigned int* result = nullptr);
