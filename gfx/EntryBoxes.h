// The two boxes that ask for one line of input from the keyboard: a text into the caller's buffer,
// and an integer within a range built on it. The box is a framed panel 40 pixels high centred in
// the window with the edited text and an underscore as cursor; its prompt stands on the help line
// and the mouse is hidden while it is open.
#pragma once
#include <cstdint>
#include <string>

#include "services/ScreenTypes.h"

namespace gfx::screen {

// The width of the box: room for the title (8 pixels a byte + 32) or the field (8 pixels a
// character + 40, at most 612), the larger.
int32_t EntryBoxWidth(const char* title, int32_t maximumLength);
// The buffer's initial text as the field shows it: cut to maximumLength bytes on a character
// boundary, ending in "..." when cut and the field holds more than 3.
void FitInitialEntryText(char* buffer, int32_t maximumLength);

// Edits buffer (at least maximumLength + 1 bytes) until Enter or Escape (both keep the edited
// text), a command or the window's end; a size change lays the box out anew at the window's new
// size, with the text as edited, and it goes on waiting. The first key typed replaces the initial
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

// Where a box of that width stands, centred in the client area, and the line its text is edited
// on: the strip width - 32 wide centred under the title, and the text's y. In the bitmap font the
// text stands at top + 22 on a strip of 10 rows from top + 21. A TrueType face is taller than
// that strip: it is drawn 2 rows above its y, and the "_" cursor and its shadow fall in the two
// rows under its cell, so its y is chosen to keep all of it within the 12 rows from top + 20
// between the content box's frames, and its strip is those 12 rows.
struct EntryBoxPlace {
    int32_t left = 0, top = 0, width = 0;
    int32_t centreX = 0, textY = 0;
    ScreenRect strip{};
};
EntryBoxPlace PlaceEntryBox(int32_t width);

// The edited text with "_" appended (131 bytes in all at most), centred on centreX at y, over the
// strip cleared to the background; drawing stays within the strip, and the whole strip is
// presented, so that the window shows the cursor and nothing of a longer text before it.
void DrawEntryTextLine(ScreenRect strip, const char* text, int32_t centreX, int32_t y);

}  // namespace gfx::screen
