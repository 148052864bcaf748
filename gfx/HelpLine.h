// The help line: two rows of hints at the bottom of the screen, or in the help box of the open
// panel screen. A text is centred on its row over a freshly cleared strip, fitted to it as every
// text given a box is: the face stepped down, then cut with "...". The empty text clears the row.
#pragma once
#include <cstdint>

namespace gfx::screen {

struct FontRecord;

// Writes text on the row lineOffset pixels below the top of the help box (HelpLineUpper 7,
// HelpLineLower 19), in the record's Windows font or the gold bitmap font. The strip is 8 pixels
// in from the help box on each side (12 in a panel's) and as high as the record's face; the text
// keeps at most HelpLineTextBytes, and what of it is shown fits the strip (only "..." or nothing
// where not a character does); with no strip at all nothing is drawn. The upper row's strip ends
// where the lower row's begins, and a Windows font's text is drawn only inside its row's strip, so
// neither row ever wipes the other. Presented unless noPresent.
// An upper row's text that its row's own face does not hold runs on into the lower row while no
// caller has written that row (its last text was empty): its first words above, the rest below,
// each fitted to its row. Clearing the lower row then keeps the rest; writing a text there takes
// the row back and fits the upper text to its own row again.
void ShowHelpLine(const char* text, FontRecord& record, uint8_t noPresent, int32_t lineOffset);
// Both rows taken as empty, with nothing running on (a new window's).
void ForgetHelpRows();

}  // namespace gfx::screen
