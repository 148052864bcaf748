// The combat report list and timed messages: combat tells its story on the help line, in the
// program log and in the list of the last 200 short lines that the battle screens and the
// situation-report log read, then pauses so that a watching player can follow.
#pragma once
#include <cstdint>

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
// Tick count of the last timed message.
extern uint32_t LastMessageTick;

void ClearCombatReport();
// Appends a line without its leading blank, cut to 74 characters; the 201st line pushes out the
// oldest.
void AddCombatReportLine(const char* text, uint8_t flag);
// Shows the text on the help line, logs it, waits 250 ms unless delays are skipped, and adds it
// to the combat report.
void LogTimedMessage(const char* text, uint8_t flag);
