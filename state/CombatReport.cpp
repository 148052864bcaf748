// Combat report list.
#include "state/CombatReport.h"

#include <cstring>

#include "core/TextHelpers.h"
#include "core/Utf8.h"

CombatReportLine CombatReportList[CombatReportMax];
int32_t CombatReportCount = 0;
uint32_t LastMessageTick = 0;

void ClearCombatReport() {
    CombatReportCount = 0;
    std::memset(CombatReportList, 0, sizeof CombatReportList);
}

void AddCombatReportLine(const char* text, uint8_t flag) {
    if (!text) text = "";
    // A count from outside 0..200 is treated as a full list, never as an index.
    if (CombatReportCount < 0 || CombatReportCount > CombatReportMax) CombatReportCount = CombatReportMax;
    if (CombatReportCount == CombatReportMax) {
        std::memmove(CombatReportList, CombatReportList + 1, sizeof(CombatReportLine) * (CombatReportMax - 1));
    } else {
        ++CombatReportCount;
    }
    if (*text == ' ') ++text;
    CombatReportLine& line = CombatReportList[CombatReportCount - 1];
    CopyUtf8Clipped(line.text, sizeof line.text, TruncateWithEllipsis(text, CombatReportLineChars, sizeof line.text - 1).c_str());
    line.flag = flag;
}
