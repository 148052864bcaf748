// The one question-and-answer box of the program: a small framed panel centred in the window
// with a title, up to four lines of text (more where a line too wide for the box is wrapped) and a
// column of up to nine text buttons, running its own message loop until a button is chosen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "services/ScreenTypes.h"

namespace gfx::screen {

// Where the parts of a box stand for a text ('|' between lines) and nine labels, in a client area
// of the current size.
constexpr size_t MessageBoxMostLines = 8;
struct MessageBoxLayout {
    char lines[MessageBoxMostLines][132] = {};  // each cut to 131 bytes on a character boundary
    char labels[9][132] = {};
    int32_t lineCount = 0;    // L: the non-empty lines
    int32_t buttonCount = 0;  // K: the non-empty labels
    int32_t lastButton = 1;   // N: the position of the last non-empty label, 1 when there is none
    int32_t left = 0, top = 0, width = 160, height = 0;  // height 36 + 9 L + 17 K
    int32_t firstButtonTop = 0;  // B = top + 28 + 9 L; slot i at (left + 12, B + 17 i), 136 x 17
    // Slot i's button, drawn, hit and pressed there.
    ScreenRect Slot(int32_t i) const {
        return {left + 12, firstButtonTop + sheet::TextButtonHeight * i, sheet::TextButtonWidth, sheet::TextButtonHeight};
    }
};
// The box's four lines stand within the buttons' width.
constexpr int32_t MessageBoxTextWidth = 136;
constexpr size_t MessageBoxLines = 4;
// The inside of the box's frame, which a line of the text may take.
constexpr int32_t MessageBoxLineRoom = 148;
// The text's first four '|' parts are its lines; when one is wider than the frame's inside (a
// translation's, most often), the parts are wrapped at their blanks within MessageBoxTextWidth,
// the box a row taller for each line more, up to MessageBoxMostLines (the last then ending in
// "..."). A text whose lines fit is laid out as it stands.
MessageBoxLayout LayOutMessageBox(const char* text, const char* const labels[9]);
// The slot (0..N-1) under the mouse position, or -1.
int32_t MessageBoxSlotAt(const MessageBoxLayout& layout, int32_t x, int32_t y);

struct FontRecord;
// The face the box's lines are written in: the medium font's at the largest size whose ink fits the
// boxes' 9-pixel line step. Other texts set at that step (the about box's credits) use it too.
FontRecord& LineStepFont();

// A text of our own laid out for the box: each '|'-separated part is a paragraph whose words wrap
// within MessageBoxTextWidth in the lines' font, a word wider than that cut with an ellipsis; at
// most four lines, the fourth ending in "..." when more would follow.
std::string FlowMessageBoxText(const std::string& text);
// A text meant for the system's box (lines broken at '\n'), laid out for this box: a line that
// starts with a path keeps what follows its last '/' (the box is too narrow for folders; the whole
// text went to the output and the log), and a last line that fits on one line of the box stays
// on its fourth when the lines before it need more, they being cut to three.
std::string SystemTextForMessageBox(const std::string& text);
// One line cut to the box's width with an ellipsis before its end (a file's name keeps its
// extension).
std::string FitMessageBoxLine(const std::string& text);

// Shows the box and answers the button chosen: 1..N, N + k for button k clicked with Shift held,
// 1 when the box ended without a choice (a command, the window's end, the program's end). A size
// change is no answer: the box is laid out anew at the window's new size and goes on waiting.
// Digits choose buttons by number; Enter and Escape answer a box of one slot. A null label is an
// empty one.
int32_t ModalMessageBox(const char* title, const char* text, const char* const labels[9]);
// The same box answering 0 when it ended without a choice: for questions whose first button does
// something that cannot be taken back.
int32_t ModalChoiceBox(const char* title, const char* text, const char* const labels[9]);

}  // namespace gfx::screen
