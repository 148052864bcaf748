// The briefings' text wrapped to a box, measured at 8 pixels a character.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/ScrollingTextBox.h"

namespace {

int32_t EightPixels(const char* s) {
    int32_t n = 0;
    for (const char* p = s; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++n;
    return 8 * n;
}

using Lines = std::vector<std::string>;

TEST(ScrollingTextBoxTest, WrapsAtBlanksLineBreaksAndInsideLongWords) {
    struct Case {
        const char* text;
        int32_t width;
        Lines lines;
    };
    const Case cases[] = {
        {"", 80, {}},
        {"aaa bbb ccc", 56, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 88, {"aaa bbb ccc"}},
        {"a\n\nb", 80, {"a", "", "b"}},
        {"a\r\nb\rc\n", 80, {"a", "b", "c"}},
        {"abcdefghij", 32, {"abcd", "efgh", "ij"}},
        {"x abcdefghij", 32, {"x", "abcd", "efgh", "ij"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9", 32, {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 16, {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(gfx::WrapText(c.text, c.width, EightPixels), c.lines) << c.text;
}

// Every line fits, and the words come back in order once the breaks are joined with blanks.
TEST(ScrollingTextBoxTest, WrappedLinesFitAndKeepEveryWord) {
    const std::string text =
        "The river line holds for now, but the northern bridges will not last another day of "
        "shelling; the reserve must cross before the weather turns.";
    for (int32_t width : {40, 64, 120, 200, 400}) {
        const Lines lines = gfx::WrapText(text, width, EightPixels);
        std::string joined;
        for (const std::string& l : lines) {
            EXPECT_LE(EightPixels(l.c_str()), width);
            joined += (joined.empty() ? "" : " ") + l;
        }
        // No word is wider than 120 pixels: from there on no word is cut.
        if (width >= 120) {
            EXPECT_EQ(joined, text) << width;
        }
    }
}

}  // namespace
