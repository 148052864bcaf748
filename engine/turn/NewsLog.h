// The news of the turn on its way to the player: the mark of what each force has been shown, the
// copy into the situation-report log, and the rule half of the NEWS SUMMARY screen (which lines it
// shows and how it scrolls); the screen itself is drawn above the engine.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// The news lines appended (NewsLinesAppended) when each force's news was last marked as shown.
// Not saved: a loaded game starts with nothing marked.
extern int64_t NewsShownMark[2];
// Both forces have seen every line appended so far (the start of the events step).
void MarkNewsShown();
// Lines arrived since the force's mark; still true once the 500-line list is full.
bool HasUnshownNews(int force);

// "***NEWS***" and then every news line, oldest first, into the situation-report log.
void WriteNewsToSitrepLog();

// The NEWS SUMMARY list shows this many lines at a time.
constexpr int NewsSummaryRows = 16;
// The first line shown when the screen opens: the newest 16 (NewsItemCount - 16 within 0..484).
int32_t NewsSummaryFirstLine();
// The first line after scrolling by d lines, within 0 .. max(0, NewsItemCount - 16).
int32_t ScrollNewsSummary(int32_t first, int32_t d);
// Whether the up and down buttons act with the list shown from first: up while older lines lie
// above, down while there are more than 16 lines and the newest is below the list.
bool NewsSummaryCanScrollUp(int32_t first);
bool NewsSummaryCanScrollDown(int32_t first);
// A news line as the list shows it: cut to 74 characters, the last three "...".
FixedText<1024> NewsSummaryLineText(int32_t line);
