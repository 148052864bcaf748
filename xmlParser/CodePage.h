// Conversions between UTF-8, in which every text of the program is stored, and the
// single-byte code page in which texts are drawn, measured and edited. The code page is
// Windows-1252 (Western European), the one the bitmap and system fonts are laid out in.
#pragma once
#include <cstddef>
#include <cstdint>

// Limit of both conversions, counted in UTF-16 code units of the text with its terminator,
// and the size of the code-page result buffer.
constexpr size_t CodePageBufferSize = 16384;
// Size of the UTF-8 result buffer: a code-page byte can need three UTF-8 bytes (the Euro
// sign, the typographic quotes), so a text at the limit always fits.
constexpr size_t Utf8BufferSize = 3 * CodePageBufferSize;

// Converts a NUL-terminated UTF-8 text to the code page into a static buffer that the next
// call overwrites. Characters the code page lacks become '?'; a base letter followed by a
// combining accent becomes the accented letter where the code page has it. Invalid UTF-8
// or a text over the limit comes back as the input pointer itself, unconverted.
const char* Utf8ToCodePage(const char* text);

// Converts a NUL-terminated code-page text to UTF-8 into a static buffer (not the one above)
// that the next call overwrites. A text over the limit comes back as the input pointer.
const char* CodePageToUtf8(const char* text);

// One character of the code page as a Unicode code point. Every byte maps; the five bytes
// the code page leaves undefined map to the control character of the same value, so any
// byte string survives the trip to UTF-8 and back.
uint32_t CodePageCharToUnicode(uint8_t byte);
// The code-page byte of a code point, or -1 when the code page has no such character.
int UnicodeToCodePageChar(uint32_t codePoint);
