// UTF-8 <-> Windows-1252 conversions: the whole code page both ways, characters it lacks,
// invalid input, the limits and the two static buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "xmlParser/CodePage.h"

namespace {

std::string Repeat(const std::string& piece, size_t n) {
    std::string out;
    out.reserve(piece.size() * n);
    for (size_t i = 0; i < n; ++i) out += piece;
    return out;
}

TEST(CodePage, AsciiAndEmptyComeBackInTheBuffer) {
    const char* text = "Hello, world";
    const char* cp = Utf8ToCodePage(text);
    EXPECT_NE(cp, text);
    EXPECT_STREQ(cp, text);
    const char* utf8 = CodePageToUtf8(text);
    EXPECT_NE(utf8, text);
    EXPECT_STREQ(utf8, text);

    const char* empty = "";
    EXPECT_NE(Utf8ToCodePage(empty), empty);
    EXPECT_STREQ(Utf8ToCodePage(empty), "");
    EXPECT_STREQ(CodePageToUtf8(empty), "");
    EXPECT_EQ(Utf8ToCodePage(nullptr), nullptr);
    EXPECT_EQ(CodePageToUtf8(nullptr), nullptr);
}

TEST(CodePage, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = CodePageToUtf8(all.c_str());
    EXPECT_EQ(Utf8ToCodePage(utf8.c_str()), all);
}

TEST(CodePage, CodePageToUtf8Characters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, "A"},           {0x80, "\xE2\x82\xAC"},  // euro sign
        {0x81, "\xC2\x81"},    // undefined in the code page: the control of that value
        {0x8A, "\xC5\xA0"},    {0x92, "\xE2\x80\x99"},  {0x99, "\xE2\x84\xA2"},
        {0x9F, "\xC5\xB8"},    {0xA0, "\xC2\xA0"},      {0xE9, "\xC3\xA9"},
        {0xFF, "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        const char in[2] = {static_cast<char>(c.byte), 0};
        EXPECT_STREQ(CodePageToUtf8(in), c.utf8) << int(c.byte);
    }
}

TEST(CodePage, Utf8ToCodePageCharacters) {
    struct Case {
        const char* utf8;
        const char* cp;
    };
    const Case cases[] = {
        {"\xE2\x82\xAC 5", "\x80 5"},
        {"D\xC3\xA9" "fense", "D\xE9" "fense"},
        {"\xC5\xB8", "\x9F"},
        {"e\xCC\x81", "\xE9"},              // e + combining acute: the accented letter
        {"S\xCC\x8Cibenik", "\x8Aibenik"},  // S + combining caron
        {"x\xCC\x81", "x?"},                // no such letter in the code page
        {"\xCC\x81", "?"},
        {"\xC4\x80", "?"},                  // A with macron: outside the code page
        {"\xE4\xB8\x80", "?"},
        {"a\xF0\x9F\x98\x80" "b", "a?b"},   // beyond the basic plane: one character, one '?'
    };
    for (const Case& c : cases) EXPECT_STREQ(Utf8ToCodePage(c.utf8), c.cp) << c.utf8;
}

TEST(CodePage, InvalidUtf8ComesBackUnconverted) {
    const char* bad[] = {"\xC3",              "abc\x80",          "\xC0\xAF",  // overlong
                         "\xE0\x80\xAF",      "\xED\xA0\x80",                  // a surrogate
                         "\xF4\x90\x80\x80",  "\xF5\x80\x80\x80", "caf\xE9", "\xFF"};
    for (const char* text : bad) EXPECT_EQ(Utf8ToCodePage(text), text) << text;
}

TEST(CodePage, Limits) {
    // Utf8ToCodePage: 16,384 UTF-16 code units with the terminator.
    const std::string fits(CodePageBufferSize - 1, 'a');
    EXPECT_STREQ(Utf8ToCodePage(fits.c_str()), fits.c_str());
    const std::string over(CodePageBufferSize, 'a');
    EXPECT_EQ(Utf8ToCodePage(over.c_str()), over.c_str());

    // Two-byte characters count one unit each; characters past U+FFFF two.
    const std::string accents = Repeat("\xC3\xA9", CodePageBufferSize / 2);
    EXPECT_EQ(Utf8ToCodePage(accents.c_str()), std::string(CodePageBufferSize / 2, '\xE9'));
    const std::string faces = Repeat("\xF0\x9F\x98\x80", CodePageBufferSize / 2 - 1);
    EXPECT_EQ(Utf8ToCodePage(faces.c_str()), std::string(CodePageBufferSize / 2 - 1, '?'));
    const std::string tooMany = faces + "\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8ToCodePage(tooMany.c_str()), tooMany.c_str());

    // CodePageToUtf8: a text at the limit fits even when every byte needs three.
    const std::string euros(CodePageBufferSize - 1, '\x80');
    const char* utf8 = CodePageToUtf8(euros.c_str());
    EXPECT_NE(utf8, euros.c_str());
    EXPECT_EQ(std::strlen(utf8), 3 * (CodePageBufferSize - 1));
    EXPECT_EQ(std::string(utf8), Repeat("\xE2\x82\xAC", CodePageBufferSize - 1));
    const std::string tooLong(CodePageBufferSize, '\x80');
    EXPECT_EQ(CodePageToUtf8(tooLong.c_str()), tooLong.c_str());
}

TEST(CodePage, EachConversionHasItsOwnBuffer) {
    const char* first = Utf8ToCodePage("one");
    const char* other = CodePageToUtf8("zwei");
    EXPECT_STREQ(first, "one");  // the other conversion left it alone
    EXPECT_STREQ(other, "zwei");
    const char* second = Utf8ToCodePage("three");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "three");  // overwritten by the next call of the same conversion
}

TEST(CodePage, SingleCharacters) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UnicodeToCodePageChar(CodePageCharToUnicode(static_cast<uint8_t>(b))), b) << b;
    EXPECT_EQ(UnicodeToCodePageChar(0x0100), -1);
    EXPECT_EQ(UnicodeToCodePageChar(0x20AC), 0x80);
}

}  // namespace
