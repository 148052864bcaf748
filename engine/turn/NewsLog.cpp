// News shown marks, the news copy into the situation-report log and the news list's rule half.
#include "engine/turn/NewsLog.h"

#include <algorithm>
#include <cstdio>

#include "core/NewsLines.h"
#include "core/SitrepLog.h"
#include "core/TextHelpers.h"

// Tells each force whether news has arrived since it last looked, and serves the news list as log
// lines and as scrolling rows. The marks are compared with the running total of appended lines,
// while the rows use the current list length. The caller keeps the first row itself, passing it
// through ScrollNewsSummary and the two button questions.
int64_t NewsShownMark[2] = {0, 0};

void MarkNewsShown() { NewsShownMark[0] = NewsShownMark[1] = NewsLinesAppended; }

bool HasUnshownNews(int force) {
    if (force != 0 && force != 1) return false;
    return NewsLinesAppended > NewsShownMark[force];
}

void WriteNewsToSitrepLog() {
    AppendSitrepLog("***NEWS***");
    const int32_t count = std::clamp<int32_t>(NewsItemCount, 0, NewsItemMax);
    for (int32_t i = 0; i < count; ++i) {
        char line[NewsLineBytes + 1] = {};
        // The precision bounds the read, so an item that fills all its bytes needs no closing
        // zero.
        FormatClipped(line, sizeof line, "%.*s", NewsLineBytes, NewsItems[i]);
        AppendSitrepLog(line);
    }
}

int32_t NewsSummaryFirstLine() {
    return std::clamp<int32_t>(NewsItemCount - NewsSummaryRows, 0, NewsItemMax - NewsSummaryRows);
}

int32_t ScrollNewsSummary(int32_t first, int32_t d) {
    // With 30 items the last first row is 14; with 16 or fewer it is 0.
    const int64_t last = std::max<int64_t>(0, static_cast<int64_t>(NewsItemCount) - NewsSummaryRows);
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(first) + d, 0, last));
}

bool NewsSummaryCanScrollUp(int32_t first) { return first != 0; }

bool NewsSummaryCanScrollDown(int32_t first) {
    const int32_t count = std::clamp<int32_t>(NewsItemCount, 0, NewsItemMax);
    return count > NewsSummaryRows && static_cast<int64_t>(first) + NewsSummaryRows < count;
}

FixedText<1024> NewsSummaryLineText(int32_t line) {
    if (line < 0 || line >= std::clamp<int32_t>(NewsItemCount, 0, NewsItemMax)) return {};
    char text[NewsLineBytes + 1] = {};
    FormatClipped(text, sizeof text, "%.*s", NewsLineBytes, NewsItems[line]);
    return TruncateWithEllipsis(text, 74);
}
