// A computer-moved unit carries out the decision made for it: it bombards, lands by air, overruns
// a weak neighbouring stack or walks its route, then overruns or attacks the hex a chooser named.
#pragma once
#include <cstdint>

// For CurrentUnit toward (x, y); true when the unit ended on another hex than it started on.
bool ExecutePOMove(int32_t x, int32_t y, int32_t value);
// The overrun search around CurrentUnit toward (x, y): sets POChosenHex and a one-step route.
bool FindOverrunHex(int32_t x, int32_t y);
// "%s Turn %d Overrun at %s" for the phasing force's overrun of (x, y), to the situation report
// (which copies it into the opponent's log): for the unconditional overrun, whose step writes no
// line of its own; an overrun through ResolveOverrun has written it already.
void ReportOverrun(int32_t x, int32_t y);
