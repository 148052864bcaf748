// The combat trace: formatted lines to the program log and the names they use, as strings, and
// the timed messages that tell combat's story on the help line, in the log and in the combat
// report, pausing so that a watching player can follow.
#pragma once
#include <cstdint>
#include <string>

// One printf-formatted line to the program log.
void CombatLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A printf-formatted text in a string (messages for the help line and the combat report).
std::string CombatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Shows the text on the help line, logs it, waits 250 ms unless delays are skipped, and adds it
// to the combat report.
void LogTimedMessage(const char* text, uint8_t flag);
// Copies of the force's name, the force phrase and the unit's full name.
std::string ForceLabel(int force);
std::string ForcePhrase(int force);
std::string UnitLabel(uint32_t unit);
// The unit's own NAME field, which need not be terminated within its 20 bytes.
std::string UnitShortName(uint32_t unit);
