// The briefing texts of the scenario header and their dialogs' rules.
#include "state/BriefingTexts.h"

#include <algorithm>
#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/Formations.h"

namespace {

// Keeps the briefing texts in the fixed buffers of ScenarioHeader, within their byte limit.
// Opening a text writes a default into an empty buffer through StoreBriefingText and reads it back
// through BriefingText; reading, storing and inserting all take their cut from BriefingFitBytes.
// The rows here are indexed by BriefingTextKind, so they must keep its order.
const BriefingDialog Dialogs[BriefingTextCount] = {
    {"IDD_TEXTEDIT", Text(TextId::ScenarioDescription)},
    {"IDD_TEXTEDIT1", Text(TextId::Player1Victory)},
    {"IDD_TEXTEDIT2", Text(TextId::Player2Victory)},
    {"IDD_TEXTEDIT3", Text(TextId::NoVictory)},
};

bool ValidKind(int kind) { return kind >= 0 && kind < BriefingTextCount; }

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

const BriefingDialog& BriefingDialogOf(int kind) { return Dialogs[ValidKind(kind) ? kind : 0]; }

std::string BriefingTextDefault(int kind) {
    switch (kind) {
    case BriefingForce1Victory: return std::string(ForceName(0).c_str()) + Text(TextId::VictorySuffix);
    case BriefingForce2Victory: return std::string(ForceName(1).c_str()) + Text(TextId::VictorySuffix);
    case BriefingNoVictory: return Text(TextId::NoVictory);
    default: return Text(TextId::EnterTheScenarioDescriptionHere);
    }
}

std::string BriefingText(int kind) {
    if (!ValidKind(kind)) return {};
    const char* text = ScenarioHeader.texts[kind];
    const std::string_view whole(text, strnlen(text, ScenarioTextBytes));
    return std::string(whole.substr(0, BriefingFitBytes(whole, BriefingTextMaxBytes)));
}

std::string OpenBriefingText(int kind) {
    if (!ValidKind(kind)) return {};
    if (ScenarioHeader.texts[kind][0] == 0) StoreBriefingText(kind, BriefingTextDefault(kind));
    return BriefingText(kind);
}

void StoreBriefingText(int kind, std::string_view text) {
    if (!ValidKind(kind)) return;
    char* buffer = ScenarioHeader.texts[kind];
    // An edit field holds no terminator inside its text; one that came along ends the text.
    text = text.substr(0, text.find('\0'));
    const size_t n = BriefingFitBytes(text, BriefingTextMaxBytes);
    // Clearing the whole buffer terminates the copied bytes and leaves nothing of a longer earlier
    // text.
    std::memset(buffer, 0, ScenarioTextBytes);
    std::memcpy(buffer, text.data(), n);
}

size_t BriefingFitBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text.size();
    // text[n] is the first byte left out, and exists because the text is longer than maxBytes. The
    // cut moves back while that byte continues a UTF-8 character: bytes 61 C3 A9 with a limit of 2
    // give 1.
    size_t n = maxBytes;
    while (n > 0 && IsContinuation(text[n])) --n;
    if (n > 0 && text[n - 1] == '\r' && text[n] == '\n') --n;  // a line break goes whole or not at all
    return n;
}

size_t BriefingInsertBytes(size_t textBytes, size_t replacedBytes, std::string_view insert) {
    // Capping the selection at the text's length keeps the unsigned subtraction from wrapping.
    const size_t kept = textBytes - std::min(replacedBytes, textBytes);
    if (kept >= BriefingTextMaxBytes) return 0;
    // With 16,380 bytes kept, 3 remain for the insertion.
    return BriefingFitBytes(insert, BriefingTextMaxBytes - kept);
}
