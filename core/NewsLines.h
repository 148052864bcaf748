// The news lines of the game: 500 lines of 132 bytes, saved raw with the game, each turn's lines
// starting with its date line.
#pragma once
#include <cstdint>

constexpr int NewsItemMax = 500;
constexpr int NewsLineBytes = 132;

extern char NewsItems[NewsItemMax][NewsLineBytes];
extern int32_t NewsItemCount;
// Lines appended since the program started, never saved: unlike NewsItemCount it keeps growing
// once the list is full, so "has news arrived since" can still be answered then.
extern int64_t NewsLinesAppended;
// On: news lines that mention "debug" stay in the list.
extern int32_t DebugMessagesFlag;

void ClearNewsItems();
// Adds a line, clipped to 73 characters; the 501st line pushes out the oldest.
void AppendNewsLine(const char* text);
// A news item of the current turn, after its date line when the list lacks it.
void AddDebugMessage(const char* text);
// AddDebugMessage while the debug messages are asked for (DebugMessagesFlag).
void AddFlaggedDebugMessage(const char* text);
// After NewsItems and NewsItemCount were read from a saved game: the count is kept in 0..500
// and every line terminated, so a damaged file cannot make the list run past its end.
void RepairRestoredNewsItems();
