// The four briefing texts of the scenario header as the editors' text dialogs edit them: the
// scenario description and the texts shown when force 1 wins, when force 2 wins and when neither
// does. Opening a dialog gives an empty text its default (kept even when the dialog is cancelled);
// OK stores the edited text whole or cut at the buffer's limit. The texts keep their line breaks
// as "\r\n", as the scenario files hold them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "state/ScenarioHeader.h"

enum BriefingTextKind : int {
    BriefingDescription = 0,
    BriefingForce1Victory = 1,
    BriefingForce2Victory = 2,
    BriefingNoVictory = 3,
};
constexpr int BriefingTextCount = 4;
// A text holds at most this many bytes (UTF-8), its terminator filling the buffer.
constexpr size_t BriefingTextMaxBytes = ScenarioTextBytes - 1;  // 16,383

// The dialog of each text: its template's name and its caption.
struct BriefingDialog {
    const char* templateName;
    const char* caption;
};
// Description, force 1, force 2, no victory; the description's for a kind outside 0..3.
const BriefingDialog& BriefingDialogOf(int kind);

// The text of an empty buffer: "Enter the scenario description here.", "<force 1's name>
// Victory", "<force 2's name> Victory", "No Victory".
std::string BriefingTextDefault(int kind);
// The stored text, read no further than its buffer (a file may leave it without a terminator)
// and never longer than the limit.
std::string BriefingText(int kind);
// The dialog opens: an empty text takes its default into the header at once, so a cancelled
// dialog leaves the default stored. Answers the text the edit field starts with.
std::string OpenBriefingText(int kind);
// OK: the edited text is stored, cut to the limit (BriefingFitBytes). Nothing for a kind outside
// 0..3.
void StoreBriefingText(int kind, std::string_view text);

// Bytes of text that fit into at most maxBytes: the longest prefix that ends on a character
// boundary and does not split a "\r\n".
size_t BriefingFitBytes(std::string_view text, size_t maxBytes);
// Bytes of an insertion (typed or pasted) that fit into a text of textBytes of which
// replacedBytes are selected and give way to it, by the same cut.
size_t BriefingInsertBytes(size_t textBytes, size_t replacedBytes, std::string_view insert);
