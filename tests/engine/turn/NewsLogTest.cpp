// News shown marks, the news copy into the situation-report log and the news list's rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/NewsLines.h"
#include "engine/turn/NewsLog.h"
#include "services/headless/Headless.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Fills the global news list through AppendNewsLine and checks what its readers make of it: the
// unshown marks, the summary's 16-line window and the copy into the situation-report log. The list
// holds at most 500 lines and drops the oldest when full, so its count alone cannot tell whether
// news has come in. Tests that loop over cases call SetUp again, because lines left from one case
// would shift the window of the next.
class NewsLogTest : public EventRulesTest {};

TEST_F(NewsLogTest, UnshownNewsIsSeenEvenWithAFullList) {
    EXPECT_FALSE(HasUnshownNews(0));
    for (int i = 0; i < 600; ++i) AppendNewsLine(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(NewsItemCount, 500);
    EXPECT_TRUE(HasUnshownNews(0));
    // After this mark a single new line answers true for 0 and 1 and false for 2, although the
    // count stands at 500 before and after it.
    MarkNewsShown();
    EXPECT_FALSE(HasUnshownNews(1));
    AppendNewsLine("one more");
    EXPECT_EQ(NewsItemCount, 500) << "the count stays at 500";
    EXPECT_TRUE(HasUnshownNews(0)) << "and yet the new line is seen";
    EXPECT_TRUE(HasUnshownNews(1));
    EXPECT_FALSE(HasUnshownNews(2));
}

TEST_F(NewsLogTest, SummaryOpensOnTheNewestLinesAndScrollsWithinTheList) {
    struct Case {
        int lines;
        int32_t first;
        int32_t lastFirst;
    };
    const Case cases[] = {{0, 0, 0}, {10, 0, 0}, {16, 0, 0}, {17, 1, 1}, {500, 484, 484}};
    for (const Case& c : cases) {
        SetUp();
        for (int i = 0; i < c.lines; ++i) AppendNewsLine("x");
        EXPECT_EQ(NewsSummaryFirstLine(), c.first) << c.lines;
        EXPECT_EQ(ScrollNewsSummary(c.first, 1), c.lastFirst) << c.lines;
        EXPECT_EQ(ScrollNewsSummary(c.first, -16), c.first >= 16 ? c.first - 16 : 0) << c.lines;
        EXPECT_EQ(ScrollNewsSummary(c.first, -1000000), 0) << c.lines;
        // The sum 484 + INT32_MAX does not fit in 32 bits, so the step has to be limited without
        // wrapping to a negative line.
        EXPECT_EQ(ScrollNewsSummary(c.first, INT32_MAX), c.lastFirst) << c.lines;
    }
}

// The scroll buttons act only where the list can move: up below the oldest line, down with more
// than 16 lines while the newest is not shown. With 10 lines neither acts.
TEST_F(NewsLogTest, TheScrollButtonsActOnlyWhereTheListCanMove) {
    struct Case {
        int lines;
        int32_t first;
        bool up, down;
    };
    const Case cases[] = {{0, 0, false, false},  {10, 0, false, false}, {16, 0, false, false},
                          {17, 0, false, true},  {17, 1, true, false},  {40, 12, true, true},
                          {40, 24, true, false}, {500, 484, true, false}, {500, 483, true, true}};
    for (const Case& c : cases) {
        SetUp();
        for (int i = 0; i < c.lines; ++i) AppendNewsLine("x");
        EXPECT_EQ(NewsSummaryCanScrollUp(c.first), c.up) << c.lines << " lines from " << c.first;
        EXPECT_EQ(NewsSummaryCanScrollDown(c.first), c.down) << c.lines << " lines from " << c.first;
    }
}

TEST_F(NewsLogTest, LongLinesAreClippedWithAnEllipsis) {
    // A news line holds 73 characters; with 80 given, the list shows 71 and "...".
    NewsItemCount = 1;
    std::string eighty(80, 'k');
    std::snprintf(NewsItems[0], sizeof NewsItems[0], "%s", eighty.c_str());
    EXPECT_EQ(std::string(NewsSummaryLineText(0).c_str()), std::string(71, 'k') + "...");
    // Index 1 equals the count and -1 lies before the list; both give an empty text.
    EXPECT_STREQ(NewsSummaryLineText(1).c_str(), "");
    EXPECT_STREQ(NewsSummaryLineText(-1).c_str(), "");
}

TEST_F(NewsLogTest, SitrepLogGetsTheHeadingAndEveryLineInOrder) {
    for (int i = 0; i < 503; ++i) AppendNewsLine(("n" + std::to_string(i)).c_str());
    // Emptying the log first makes the size below count this call alone: one heading and 500
    // lines, n0 to n2 having been dropped.
    Headless().poLog.clear();
    WriteNewsToSitrepLog();
    const auto& log = Headless().poLog;
    ASSERT_EQ(log.size(), 501u);
    EXPECT_EQ(log[0], "***NEWS***");
    EXPECT_EQ(log[1], "n3") << "the oldest line still held";
    EXPECT_EQ(log[500], "n502");
}

}  // namespace
