// NEWS SUMMARY: the turn's news lines, 16 at a time over the whole window, opened on the newest
// and scrolled by its two arrows (older, newer), the wheel or a held arrow.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

void RunNewsSummaryScreen();
// What the open screen shows and where.
int32_t NewsSummaryFirst();
ScreenRect NewsSummaryPanel();
ScreenRect NewsSummaryListArea();
ScreenRect NewsSummaryButton(int which);  // 0 up (older), 1 down (newer), 2 exit
