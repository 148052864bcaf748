// The combat report list: the last 200 short lines of combat's story, which the battle screens
// and the situation-report log read (the timed messages that add to it are combat's own).
#pragma once
#include <cstdint>
#include <string>

constexpr int CombatReportMax = 200;
constexpr int CombatReportLineBytes = 132;
constexpr int CombatReportLineChars = 74;  // a longer line is cut and ends in "..."

struct CombatReportLine {
    char text[CombatReportLineBytes];
    uint8_t flag;  // as the caller gave it (0 or 1: a highlighted line)
};
// Lines 0..CombatReportCount - 1, the oldest first.
extern CombatReportLine CombatReportList[CombatReportMax];
extern int32_t CombatReportCount;
// Tick count of the last timed message (LogTimedMessage).
extern uint32_t LastMessageTick;

void ClearCombatReport();
// Appends a line without its leading blank, cut to 74 characters; the 201st line pushes out the
// oldest.
void AddCombatReportLine(const char* text, uint8_t flag);
// Line `line` (0-based) as it was given, before the cut: for a screen with the room to show it
// whole. The list itself, which the situation-report log reads, keeps the cut line. A line the
// list holds that is not the cut of the text given (written there by other means) is its own.
std::string CombatReportWholeLine(int32_t line);
