// UTF-8 for the whole program: the one encoder of a character, typed UTF-16 units joined into
// characters, byte-limited copies that never split a character, and the one cut of a text to a
// room with "...".
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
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
// Length of the first n bytes of text without a last character whose bytes are not all there
// (a text cut by bytes, as printf into a buffer cuts it).
size_t Utf8CompleteLength(const char* text, size_t n);
// Copies text into dest of capacity cap bytes (terminator included), cut at a boundary.
void CopyUtf8Clipped(char* dest, size_t cap, const char* text);
// Number of characters (not bytes) of a UTF-8 text.
size_t Utf8Length(const char* text);
// Byte offset of the n-th character (the length when the text is shorter).
size_t Utf8Offset(const char* text, size_t n);
// True when text is well-formed UTF-8 (no sequence cut short, stray or overlong).
bool IsValidUtf8(std::string_view text);

// A text's size as some measure counts it: pixels in a font, or characters.
using TextMeasure = std::function<int32_t(const std::string&)>;
// The measure that counts characters.
int32_t Utf8Characters(const std::string& text);

// The text cut with "..." so that its measure is at most width: whole when it fits; keeping its
// start, or its end (keepEnd: a path, whose last folders say most), with the spaces at the cut
// dropped; only "..." (or nothing) when no character fits with it. A cut falls on a character
// boundary and never shows part of a figure (a number, with its inner separators and a "%" that
// follows). Keeping the start, it keeps the figures: where cutting the end would lose one, the
// runs of words between them are cut instead, the last first ("8 of 12" in 6 characters reads
// "8...12", not "8 o..."); only a room too narrow for the figures with a "..." for each run of
// words loses one, whole.
std::string CutToWidth(const std::string& text, int32_t width, const TextMeasure& measure, bool keepEnd);
// The figures of a text as the cut keeps them whole, in order.
std::vector<std::string> FiguresIn(const std::string& text);
