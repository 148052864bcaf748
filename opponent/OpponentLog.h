// The computer opponent's own log: one line per decision with the milliseconds since the previous
// line, in the saves folder, written only with the "polog" switch (per-unit lines only with
// "unitpolog").
#pragma once
#include <cstdint>
#include <string>

extern uint32_t POLogLastTick;

namespace opponent {
// Appends one line "text  (Nms)"; an empty text writes nothing and keeps the tick stamp.
void POLogLine(const char* text);
}  // namespace opponent

// printf-style shorthands: POLog always (when the log is open), POUnitLog only with "unitpolog".
void POLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void POUnitLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Opens the log at the start of a computer move: a new file on the first move of turn 0 by the
// force that moves first (or the only computer force), else appended; then the header lines.
void OpenPOLog();
// "Close PO log." and the file closed, when the switch is on.
void ClosePOLog();
bool IsPOLogOpen();
// The log's path: the saves folder, the scenario title cut at its version and made one safe file
// name, and " po_log.txt"; empty when that name would be too long for a file name.
std::string POLogPath();
// The line that states the formation's local posture and emphasis (and, falling back, where to).
void LogFormationLocalOrders();
