// The combat trace: formatted lines to the program log and the names they use, as strings.
#pragma once
#include <cstdint>
#include <string>

// One printf-formatted line to the program log.
void CombatLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A printf-formatted text in a string (messages for the help line and the combat report).
std::string CombatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Copies of the force's name, the force phrase and the unit's full name.
std::string ForceLabel(int force);
std::string ForcePhrase(int force);
std::string UnitLabel(uint32_t unit);
// The unit's own NAME field, which need not be terminated within its 20 bytes.
std::string UnitShortName(uint32_t unit);
