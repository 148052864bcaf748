// UTF-8 for the whole program: the one encoder of a character, typed UTF-16 units joined into
// characters, and byte-limited copies that never split a character.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes the UTF-8 bytes of one character at out (room for 4); gives how many.
size_t PutUtf8(char* out, uint32_t codePoint);
void AppendUtf8(std::string& out, uint32_t codePoint);
std::string Utf8Of(uint32_t codePoint);
// UTF-16 text as UTF-8, each surrogate pair joined into its character.
std::string Utf8OfUtf16(std::u16string_view text);

// Joins typed UTF-16 units into characters: the first half of a pair waits for its second.
class CUtf16Units {
public:
    // True with the character the unit completes; false while a first half waits, and for a
    // second half that came alone.
    bool Take(uint32_t unit, uint32_t& codePoint);

private:
    uint32_t high_ = 0;
};

// Length of the longest prefix of text within maxBytes that ends on a character boundary.
size_t Utf8PrefixLength(const char* text, size_t maxBytes);
// Copies text into dest of capacity cap bytes (terminator included), cut at a boundary.
void CopyUtf8Clipped(char* dest, size_t cap, const char* text);
// Number of characters (not bytes) of a UTF-8 text.
size_t Utf8Length(const char* text);
// Byte offset of the n-th character (the length when the text is shorter).
size_t Utf8Offset(const char* text, size_t n);
