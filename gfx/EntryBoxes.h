// The two boxes that ask for one line of input from the keyboard: a text into the caller's buffer,
// and an integer within a range built on it. The box is a framed panel 40 pixels high centred in
// the window with the edited text and an underscore as cursor; its prompt stands on the help line
// and the mouse is hidden while it is open.
#pragma once
#include <cstdint>
#include <string>

namespace gfx::screen {

// The width of the box: room for the title (8 pixels a byte + 32) or the field (8 pixels a
// character + 40, at most 612), the larger.
int32_t EntryBoxWidth(const char* title, int32_t maximumLength);
// The buffer's initial text as the field shows it: cut to maximumLength bytes on a character
// boundary, ending in "..." when cut and the field holds more than 3.
void FitInitialEntryText(char* buffer, int32_t maximumLength);

// Edits buffer (at least maximumLength + 1 bytes) until Enter or Escape (both keep the edited
// text), a command, the window's end or a size change. The first key typed replaces the initial
// text; Backspace and Delete remove the last character. With anyCharacter 0 only digits are
// taken, and a '-' into an empty field. maximumLength counts bytes of the UTF-8 text. Masked (the
// passwords), the field shows a '*' for each character instead of the text; the rest is the same.
void TextEntryBox(const char* title, const char* prompt, char* buffer, int32_t maximumLength,
                  int32_t anyCharacter, bool masked = false);
// What the open entry box's field shows now ('*'s when masked); empty when none is open.
const std::string& ShownEntryText();
// A '*' for each character of the UTF-8 text.
std::string MaskedEntryText(const char* text);
// Asks for an integer and answers it within minimum..maximum. The field is as long as the longer
// of minimum and maximum in decimal; a nonzero initial value is shown held to the range, 0 as an
// empty field. A leading '-' makes the number negative before it is held to the range.
int32_t NumberEntryBox(int32_t initial, const char* title, const char* prompt, int32_t minimum, int32_t maximum);

// The edited text with "_" appended (131 bytes in all at most), centred on centreX at y, over a
// freshly cleared strip of stripWidth x 10 from y - 1; the text's own strip presented.
void DrawEntryTextLine(int32_t stripWidth, const char* text, int32_t centreX, int32_t y);

}  // namespace gfx::screen
