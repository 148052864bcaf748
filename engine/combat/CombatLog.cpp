// Combat trace lines and timed messages.
#include "engine/combat/CombatLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/ProgramLog.h"
#include "core/TextHelpers.h"
#include "platform/posix/Clock.h"
#include "services/Widgets.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/UnitTable.h"

namespace {

// Formats combat text and passes it on to the program log, the help line and the combat report.
// Both variadic functions go through one va_list formatter, so log lines and returned strings
// share the same length limit. The name functions build new strings, which callers can keep while
// composing a line.
std::string Format(const char* format, va_list args) {
    return FormatTextV(format, args, 1023);  // a line of 1024 bytes with its terminator
}

}  // namespace

void CombatLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = Format(format, args);
    va_end(args);
    LogLine(line.c_str());
}

std::string CombatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    return text;
}

void LogTimedMessage(const char* text, uint8_t flag) {
    // Null becomes an empty text here, before the help line, the log and the report use it.
    if (!text) text = "";
    LastMessageTick = platform::TickCount();
    ShowHelpLine(text, FontSmall, 0, HelpLineUpper);
    LogLine(text);
    if (!IsSkipDelay()) Pause(250);
    AddCombatReportLine(text, flag);
}

std::string ForceLabel(int force) { return ForceName(force).c_str(); }
std::string ForcePhrase(int force) { return ForceNamePhrase(force).c_str(); }
std::string UnitLabel(uint32_t unit) { return FullUnitName(unit).c_str(); }
std::string UnitShortName(uint32_t unit) {
    const char* name = UnitTable[unit].NAME;
    // strnlen stops at UnitNameBytes, so a name that fills the field without a terminator is not
    // read past its end.
    return std::string(name, strnlen(name, UnitNameBytes));
}
