// The pseudo-translation: a language made from the program's own set so that a test can see
// every text, menu, dialog, font and cursor follow a language switch. Each text is wrapped in
// « », its letters that have an accented form in the fonts' code page are accented and it is
// lengthened by about a third, within a slot's 254 bytes; printf conversions, the '|' and "\r\n"
// line breaks, '&' access keys and the blanks at either edge stay as they are. The fonts have
// every glyph mirrored, the cursors their colours inverted (hot spots kept).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "language/LanguageFile.h"

namespace pseudo {

constexpr const char* LanguageName = "Pseudo";  // text 16 of the pseudo language
constexpr size_t SlotBytes = 254;
constexpr const char* Open = "\xC2\xAB";   // «
constexpr const char* Close = "\xC2\xBB";  // »
constexpr char Pad = '~';

// The pseudo text of one English text; "" stays "", and a text of blanks only stays as it is.
std::string PseudoText(const std::string& english);
// Whether a text reads as a pseudo text: inside its edge blanks it begins with « and ends with ».
bool LooksPseudo(const std::string& text);
// A bitmap font sheet (8-bit BMP of 320 x 200) with every glyph cell mirrored left to right;
// empty when the bytes are not such a sheet.
std::vector<uint8_t> MirrorGlyphs(const std::vector<uint8_t>& sheet);
// A cursor file with the colour of every opaque pixel inverted; empty when the bytes are not a
// cursor file of one 32-bit image.
std::vector<uint8_t> InvertCursor(const std::vector<uint8_t>& cursor);
// The pseudo language of a language file's contents: every text, menu item, dialog caption and
// control text, font and cursor as above; text 16 names it "Pseudo", texts 17 and 18 (the date
// order and separator) stay valid; the window icon and the version strings stay ours.
bool PseudoLanguage(const language::LanguageFile& ours, language::LanguageFile& out, std::string* error);

}  // namespace pseudo
