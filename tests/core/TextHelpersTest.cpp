#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "core/FixedText.h"
#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextTable.h"
#include "core/Timers.h"
#include "core/Utf8.h"
#include "tests/core/CoreFixture.h"

namespace {

using TextHelpersTest = CoreTest;

TEST_F(TextHelpersTest, OrdinalSuffixInEnglish) {
    const struct { int n; const char* text; } cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},   {11, "11th"},
        {12, "12th"},   {13, "13th"},   {20, "20th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},
        {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {1002, "1002nd"}, {0, "0th"},
    };
    char buffer[32];
    for (auto c : cases) {
        OrdinalSuffix(buffer, c.n);
        EXPECT_STREQ(buffer, c.text) << c.n;
    }
}

TEST_F(TextHelpersTest, OrdinalSuffixOfAnotherLanguageIsItsText19) {
    std::strcpy(TextTable[16], "Deutsch");
    std::strcpy(TextTable[19], ".");
    char buffer[32];
    OrdinalSuffix(buffer, 3);
    EXPECT_STREQ(buffer, "3.");
}

TEST_F(TextHelpersTest, TruncateWithEllipsisKeepsWholeCharacters) {
    std::string hundred(100, 'a');
    std::string cut = TruncateWithEllipsis(hundred.c_str(), 73).c_str();
    EXPECT_EQ(cut, std::string(70, 'a') + "...");
    EXPECT_STREQ(TruncateWithEllipsis("short", 73).c_str(), "short");
    EXPECT_STREQ(TruncateWithEllipsis(std::string(73, 'b').c_str(), 73).c_str(), std::string(73, 'b').c_str());
    // Counting characters, not bytes: 80 two-byte letters keep 70 of them.
    std::string accents;
    for (int i = 0; i < 80; ++i) accents += "\xC3\xA9";
    std::string t = TruncateWithEllipsis(accents.c_str(), 73).c_str();
    EXPECT_EQ(t.size(), 140u + 3u);
    EXPECT_EQ(Utf8Length(t.c_str()), 73u);
}

TEST_F(TextHelpersTest, AppendClippedAppendsOnlyWhatFitsTheLine) {
    const struct { size_t have, add, result; } cases[] = {
        {10, 20, 30},     // fits
        {100, 31, 131},   // exactly full
        {100, 40, 131},   // cut to the line
        {131, 5, 131},    // full already
        {200, 64, 200},   // 264 together: nothing at all
    };
    for (auto c : cases) {
        char line[300];
        std::memset(line, 'x', c.have);
        line[c.have] = 0;
        std::string add(c.add, 'y');
        AppendClipped(line, add.c_str());
        EXPECT_EQ(std::strlen(line), c.result) << c.have << "+" << c.add;
    }
    // A two-byte character that would straddle the end of the line is left out whole.
    char line[LineBytes];
    std::memset(line, 'x', 130);
    line[130] = 0;
    AppendClipped(line, "\xC3\xA9");
    EXPECT_EQ(std::strlen(line), 130u);
}

TEST_F(TextHelpersTest, ReplaceFirstSubstringRefusesAResultThatDoesNotFit) {
    char name[20] = "Panzer Div";
    EXPECT_EQ(ReplaceFirstSubstring("Grenadier", name, "Panzer", sizeof name), 1);
    EXPECT_STREQ(name, "Grenadier Div");
    EXPECT_EQ(ReplaceFirstSubstring("X", name, "absent", sizeof name), 0);
    EXPECT_STREQ(name, "Grenadier Div");
    // 13 + 10 more characters would run past the 20-byte record.
    EXPECT_EQ(ReplaceFirstSubstring("Grenadiers Corps", name, "Grenadier", sizeof name), 0);
    EXPECT_STREQ(name, "Grenadier Div");
    char line[108] = "a-b-a";
    EXPECT_EQ(ReplaceFirstSubstring("zz", line, "a"), 1);
    EXPECT_STREQ(line, "zz-b-a");
}

TEST_F(TextHelpersTest, DisplayNameMarksSSOnlyInTheGame) {
    AppMode = ModeGame;
    EXPECT_STREQ(DisplayName("1st SS Pz").c_str(), "1st \x01\x02 Pz");
    EXPECT_STREQ(DisplayName("SS Pz").c_str(), "\x01\x02 Pz");
    EXPECT_STREQ(DisplayName("1st SS A SS B").c_str(), "1st \x01\x02 A SS B");
    EXPECT_STREQ(DisplayName("BOSS Unit").c_str(), "BOSS Unit");
    AppMode = ModeForceEditor;
    EXPECT_STREQ(DisplayName("1st SS Pz").c_str(), "1st SS Pz");
}

TEST_F(TextHelpersTest, ForceNamePhraseIsText1618ABlankAndTheName) {
    CFakeContext context;
    InstallGameContext(&context);
    EXPECT_STREQ(ForceNamePhrase(1).c_str(), " 2nd Force");
}

TEST(Timers, SlotsOutsideTheTableAreElapsedAndNeverWritten) {
    TickTimers[9] = 12345;
    StartTimer(10);
    EXPECT_EQ(TickTimers[9], 12345u);
    EXPECT_TRUE(TimerElapsed(10, 1000000));
    EXPECT_TRUE(TimerElapsed(-1, 1000000));
    StartTimer(-3);  // slot 0
    EXPECT_TRUE(TimerElapsed(0, 0));
    EXPECT_FALSE(TimerElapsed(0, 1000000));
    // A wrapped tick count still measures the time since the start.
    TickTimers[1] = 0xFFFFFFF0u;
    EXPECT_TRUE(TimerElapsed(1, 10));
}

// A text handed back by value is cut as snprintf cuts it and copied whole, bytes after the
// terminator included (a file filter carries a second text behind its first).
TEST_F(TextHelpersTest, FixedTextsCutLikeSnprintfAndCopyWhole) {
    EXPECT_STREQ(FixedText<4>::Of("abcdef").c_str(), "abc");
    EXPECT_STREQ(FixedText<4>::Of("ab").c_str(), "ab");
    EXPECT_STREQ(FixedText<4>::Of(nullptr).c_str(), "");
    FixedText<8> pair;
    std::memcpy(pair.text, "ab\0cd\0\0", 8);
    const FixedText<8> copy = pair;
    EXPECT_EQ(std::memcmp(copy.text, "ab\0cd\0\0", 8), 0);
    FixedText<8> assigned = FixedText<8>::Of("zzzzzzz");
    assigned = pair;
    EXPECT_EQ(std::memcmp(assigned.text, "ab\0cd\0\0", 8), 0);
    // Two results alive together.
    const auto a = TruncateWithEllipsis("abcdefghij", 6);
    const auto b = TruncateWithEllipsis("klm", 6);
    EXPECT_STREQ(a.c_str(), "abc...");
    EXPECT_STREQ(b.c_str(), "klm");
}

}  // namespace

TEST(Utf8EncoderTest, EachCharacterTakesTheBytesOfItsRange) {
    const struct {
        uint32_t codePoint;
        const char* bytes;
    } cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F5FA, "\xF0\x9F\x97\xBA"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        char out[4];
        EXPECT_EQ(std::string(out, PutUtf8(out, c.codePoint)), c.bytes) << std::hex << c.codePoint;
        EXPECT_EQ(Utf8Of(c.codePoint), c.bytes) << std::hex << c.codePoint;
    }
}

TEST(Utf8EncoderTest, TypedUnitsJoinTheirPairsAndDropALoneSecondHalf) {
    CUtf16Units units;
    std::string typed;
    for (uint32_t unit : {0x61u, 0xD83Du, 0xDDFAu, 0xDDFAu, 0xD800u, 0xD83Du, 0xDE00u, 0xE9u}) {
        uint32_t c = 0;
        if (units.Take(unit, c)) AppendUtf8(typed, c);
    }
    // A first half followed by another first half waits for the later one.
    EXPECT_EQ(typed, "a\xF0\x9F\x97\xBA\xF0\x9F\x98\x80\xC3\xA9");
    EXPECT_EQ(Utf8OfUtf16(u"a\U0001F5FA\u00E9"), "a\xF0\x9F\x97\xBA\xC3\xA9");
}

TEST(Utf8EncoderTest, AWholeTextIsCheckedStrictly) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xC2\xAB" "guillemets" "\xC2\xBB", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC1\xBF", false},
        {"\xE0\x9F\xBF", false},
        {"\xF0\x8F\xBF\xBF", false},
        {"\xED\xBF\xBF", false},
        {"\xF5\x80\x80\x80", false},
        {"\xC3", false},
        {"\xC3\x28", false},
        {"\xBF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

TEST(FormatTextTest, ALineOfFixedRoomIsCutAsPrintfIntoItsBufferCutsIt) {
    // A buffer of most + 1 bytes holds most and the terminator; a character of two bytes that
    // does not fit whole is left out, never cut in half.
    const struct {
        size_t most;
        const char* expected;
    } turns[] = {{0, ""}, {7, "turn-12"}, {9, "turn-1234"}, {10, "turn-12345"}, {11, "turn-12345"}, {64, "turn-12345"}},
      accents[] = {{2, "ab"}, {3, "ab"}, {4, "ab\xC3\xA9"}, {5, "ab\xC3\xA9" "c"}, {6, "ab\xC3\xA9" "cd"}, {7, "ab\xC3\xA9" "cd"}};
    for (const auto& row : turns) EXPECT_EQ(FormatTextCut(row.most, "%s-%d", "turn", 12345), row.expected) << row.most;
    for (const auto& row : accents)
        EXPECT_EQ(FormatTextCut(row.most, "a%s%c", "b\xC3\xA9" "c", 'd'), row.expected) << row.most;
    EXPECT_EQ(FormatText("%s %s.", "Grid overlay is", "visible"), "Grid overlay is visible.");
    EXPECT_EQ(FormatText("%s", std::string(5000, 'x').c_str()).size(), 5000u) << "no room is set without a cut";
}

// The one cut with "...": characters counted here (a font's pixels cut alike). The plain cut keeps
// the start; where it would lose or split a figure the runs of words give way around the figures
// instead, the last first, with the space before a figure kept while there is room; only a room
// too narrow for the figures drops one, whole.
TEST(CutToWidthTest, ACutKeepsWholeCharactersAndItsFigures) {
    const struct {
        const char* text;
        int32_t room;
        bool keepEnd;
        const char* cut;
    } cases[] = {
        {"8 of 12", 7, false, "8 of 12"},
        {"8 of 12 hexes", 10, false, "8 of 12..."},
        {"8 of 12 hexes", 9, false, "8...12..."},
        {"8 of 12", 6, false, "8...12"},  // no room for the space: the tightest form
        {"8 \xC2\xAB\xC3\xB3\xC6\x92\xC2\xBB 12 ~~~", 12, false, "8 \xC2\xAB\xC3\xB3\xC6\x92\xC2\xBB 12..."},
        {"8 \xC2\xAB\xC3\xB3\xC6\x92\xC2\xBB 12 ~~~", 10, false, "8... 12..."},
        {"Turn 12", 6, false, "... 12"},
        {"Turn 12 of 40", 11, false, "T...12...40"},
        {"Supply 1,250 tons", 13, false, "S... 1,250..."},
        {"Supply 1,250 tons", 10, false, "Supply..."},  // too narrow for the figure: dropped whole
        {"30% of our turn", 9, false, "30% of..."},
        {"30% of our turn", 4, false, "..."},           // no room for the figure: dropped whole
        {"Losses 12345", 9, false, "... 12345"},
        {"Losses 12345", 7, false, "Loss..."},  // too narrow for the figure: never "Los 1..."
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, false, "..."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, false, "\xC3\xA9..."},
        {"Folder 12/Eastern Front", 12, true, "...ern Front"},
        // A path keeps its end; a figure the cut falls in goes whole.
        {"Turn 2026 maps", 9, true, "...maps"},
        {"Scenarios 2026", 6, true, "..."},
        // A figure's sign is the figure's: never shown without it. (It read "L...5...".)
        {"Loss -5 men", 8, false, "...-5..."},
        {"Loss -5 men", 7, false, "Loss..."},  // too narrow for the signed figure: dropped whole
        {"Odds +3 attacker", 9, false, "... +3..."},
        {"10-15 hexes", 8, false, "10-15..."},  // a range's dash is no sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutToWidth(c.text, c.room, Utf8Characters, c.keepEnd), c.cut) << c.text << " in " << c.room;
}

TEST(CutToWidthTest, TruncateWithEllipsisFitsBothItsCharactersAndItsBytes) {
    // 10 characters of two bytes: 20 bytes.
    const std::string accents = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    EXPECT_EQ(std::string(TruncateWithEllipsis(accents.c_str(), 10).c_str()), accents);
    EXPECT_EQ(std::string(TruncateWithEllipsis(accents.c_str(), 8).c_str()), accents.substr(0, 10) + "...");
    // 12 bytes at most: the "..." is kept within them.
    EXPECT_EQ(std::string(TruncateWithEllipsis(accents.c_str(), 10, 12).c_str()), accents.substr(0, 8) + "...");
    EXPECT_EQ(std::string(TruncateWithEllipsis("abc 12345 defgh", 12).c_str()), "abc 12345...");
    EXPECT_EQ(std::string(TruncateWithEllipsis("abc 12345 defgh", 11).c_str()), "...12345...");
}
