// The compressed block of every binary file: a 32-bit little-endian packed length N, then N
// bytes of implode stream (binary literals, 4,096-byte dictionary). The unpacked size is not
// stored: the reader is told it. Both directions go through one staging buffer of 4,230,000
// bytes (the largest table, the map), and both spend the one-level undo snapshot.
#pragma once
#include <cstdint>

#include "files/ByteStreams.h"

constexpr uint32_t BlockStagingSize = 4230000;

// What a reader found wrong with a damaged file, as far as it can tell: the file ends before a
// part it must hold, a compressed block does not unpack to its table, or a value read is outside
// what the tables allow.
enum class FileDamage : int32_t { Unknown, EndsEarly, BlockDoesNotDecode, ValueOutOfRange };

// Packs size bytes of source and writes the block. Nonzero when the length word and every
// packed byte were written; *bytesWritten (when given) receives the packed length. A table
// that packs larger than the staging buffer fails as a block, and nothing is written.
int32_t WriteCompressedBlock(ByteSink& file, const void* source, uint32_t size, uint32_t* bytesWritten);
// Reads one block into destination, which holds expectedSize bytes. Returns expectedSize when
// the block unpacked to exactly that many bytes, else 0. A length word above the staging size is
// refused before anything more is read, and unpacking never stores more than expectedSize bytes.
// damage (may be null) gets what was wrong when the block was not read.
uint32_t ReadCompressedBlock(ByteSource& file, void* destination, uint32_t expectedSize,
                             FileDamage* damage = nullptr);
