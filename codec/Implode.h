// The compression codec: packs (Implode) and unpacks (Explode) byte streams in the published
// implode stream format that every compressed block of our binary files uses. Both work
// only through the caller's read and write callbacks and in a work area that the caller
// supplies, so that any length of stream passes through a fixed amount of memory.
#pragma once
#include <cstdint>

// Delivers up to *size bytes into buffer and returns how many it delivered; 0 at the end of
// the input. It may deliver fewer than asked.
using CodecReadCallback = unsigned int (*)(char* buffer, unsigned int* size, void* param);
// Consumes exactly *size bytes from buffer.
using CodecWriteCallback = void (*)(char* buffer, unsigned int* size, void* param);

// Work area each call needs. The file code takes the larger one for either direction.
inline constexpr unsigned int kImplodeWorkAreaSize = 36312;
inline constexpr unsigned int kExplodeWorkAreaSize = 12596;

// Literal coding, the first byte of a stream.
inline constexpr unsigned int kLiteralsBinary = 0;
inline constexpr unsigned int kLiteralsAscii = 1;

// Results of Explode.
inline constexpr unsigned int kExplodeDone = 0;
inline constexpr unsigned int kExplodeBadDictionary = 1;  // dictionary byte not 4, 5 or 6
inline constexpr unsigned int kExplodeBadType = 2;        // type byte not 0 or 1
inline constexpr unsigned int kExplodeTooShort = 3;       // first read gave fewer than 5 bytes
inline constexpr unsigned int kExplodeBroken = 4;         // input ended early or does not decode

// Results of Implode.
inline constexpr unsigned int kImplodeDone = 0;
inline constexpr unsigned int kImplodeBadDictionary = 1;  // size not 1,024, 2,048 or 4,096
inline constexpr unsigned int kImplodeBadType = 2;        // type not 0 or 1

// Unpacks one stream. workArea holds at least kExplodeWorkAreaSize bytes. Output handed to
// write before a failure stays written. A repetition that reaches back before the first
// output byte does not decode (kExplodeBroken).
unsigned int Explode(CodecReadCallback read, CodecWriteCallback write, char* workArea,
                     void* param);

// Packs everything read delivers into one stream with the given literal coding (*type) and
// dictionary size in bytes (*dictionarySize). workArea holds at least kImplodeWorkAreaSize
// bytes.
unsigned int Implode(CodecReadCallback read, CodecWriteCallback write, char* workArea,
                     void* param, unsigned int* type, unsigned int* dictionarySize);
