// Combat report list.
#include "state/CombatReport.h"

#include <algorithm>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/Utf8.h"

CombatReportLine CombatReportList[CombatReportMax];
int32_t CombatReportCount = 0;
uint32_t LastMessageTick = 0;

namespace {

// Each line's text before the cut, beside the list so that the list's records stay as they are.
// A text is kept to the bytes a formatted combat line has at most.
constexpr size_t WholeLineBytes = 1023;
std::string WholeLines[CombatReportMax];

// The line the list keeps of a text.
std::string CutLine(const char* text) {
    return TruncateWithEllipsis(text, CombatReportLineChars, CombatReportLineBytes - 1).c_str();
}

}  // namespace

void ClearCombatReport() {
    CombatReportCount = 0;
    std::memset(CombatReportList, 0, sizeof CombatReportList);
    for (std::string& whole : WholeLines) whole.clear();
}

void AddCombatReportLine(const char* text, uint8_t flag) {
    if (!text) text = "";
    // A count from outside 0..200 is treated as a full list, never as an index.
    if (CombatReportCount < 0 || CombatReportCount > CombatReportMax) CombatReportCount = CombatReportMax;
    if (CombatReportCount == CombatReportMax) {
        std::memmove(CombatReportList, CombatReportList + 1, sizeof(CombatReportLine) * (CombatReportMax - 1));
        std::move(WholeLines + 1, WholeLines + CombatReportMax, WholeLines);
    } else {
        ++CombatReportCount;
    }
    if (*text == ' ') ++text;
    CombatReportLine& line = CombatReportList[CombatReportCount - 1];
    CopyUtf8Clipped(line.text, sizeof line.text, CutLine(text).c_str());
    line.flag = flag;
    WholeLines[CombatReportCount - 1].assign(text, Utf8PrefixLength(text, WholeLineBytes));
}

std::string CombatReportWholeLine(int32_t line) {
    if (line < 0 || line >= CombatReportMax) return std::string();
    const CombatReportLine& stored = CombatReportList[line];
    const std::string kept(stored.text, strnlen(stored.text, sizeof stored.text));
    const std::string& whole = WholeLines[line];
    return !whole.empty() && CutLine(whole.c_str()) == kept ? whole : kept;
}
