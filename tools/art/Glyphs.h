// Our two pixel fonts: the 8 x 8 font of the program's bitmap font sheets (and of the few words
// the pictures carry), and a 3 x 5 font for numbers and letters on counters and button faces.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace art {

// One 8 x 8 glyph: row r, bit (7 - c) is column c.
using GlyphRows = std::array<uint8_t, 8>;

// The glyph at its number in the font sheets (0..255): a code below 128 is its own glyph; the
// codes 128..255 of the code page lie where GlyphOfCode sends them.
const GlyphRows& GlyphAt(int glyph);
// Where a code-page (Windows-1252) code is drawn from.
int GlyphOfCode(int code);

// The 3 x 5 font: digits, capitals and a few signs; row r, bit (2 - c) is column c. Unknown
// characters are blank.
std::array<uint8_t, 5> MiniGlyph(char c);
// Width in pixels of a text in the 3 x 5 font (4 per character less the last gap).
int MiniWidth(const std::string& text);

}  // namespace art
