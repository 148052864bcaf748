// Byte-limited copies of UTF-8 texts that never split a character.
#pragma once
#include <cstddef>
#include <string>

// Length of the longest prefix of text within maxBytes that ends on a character boundary.
size_t Utf8PrefixLength(const char* text, size_t maxBytes);
// Copies text into dest of capacity cap bytes (terminator included), cut at a boundary.
void CopyUtf8Clipped(char* dest, size_t cap, const char* text);
// Number of characters (not bytes) of a UTF-8 text.
size_t Utf8Length(const char* text);
// Byte offset of the n-th character (the length when the text is shorter).
size_t Utf8Offset(const char* text, size_t n);
