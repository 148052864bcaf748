// The pseudo-translation: texts worked out by hand, the rules over every English text, the
// mirrored glyphs and the inverted cursors.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/EnglishTexts.h"
#include "core/ProgramResources.h"
#include "gfx/SheetLayout.h"
#include "platform/posix/Resources.h"
#include "tools/language/Pseudo.h"

namespace {

using pseudo::PseudoText;

// Tests the pseudo-translation functions directly, without any language switch. Texts worked out
// by hand come first, then rules checked over the whole English table: small helpers pull out what
// must survive (conversions, access keys, line breaks) from both texts and the results are
// compared, while Unpseudo goes the opposite way. The art tests read the fonts and cursors from a
// module wrapped around the program's own table and compare pixels and bytes before and after.
TEST(PseudoTextTest, TextsWorkedOutByHand) {
    // Some literals are split because a hex escape swallows every hex digit after it: "\xAD"
    // followed directly by "ck" would take the c as well. Conversions do not count towards the
    // padding: "%s %d units" has 11 characters, 7 without its two conversions, and gets 3 tildes,
    // a third rounded up, just as 19 characters get 7.
    const struct {
        const char* english;
        const char* pseudo;
    } cases[] = {
        // 19 characters: 7 of padding
        {"Click here to exit.", "\xC2\xAB" "Cl\xC3\xAD" "ck h\xC3\xA9r\xC3\xA9 t\xC3\xB3 \xC3\xA9x\xC3\xADt.~~~~~~~\xC2\xBB"},
        // the access key and the letter after it stay
        {"&File", "\xC2\xAB&F\xC3\xADl\xC3\xA9~~\xC2\xBB"},
        {"E&xit", "\xC2\xAB\xC3\x89&x\xC3\xADt~~\xC2\xBB"},
        // conversions stay whole
        {"%s %d units", "\xC2\xAB%s %d \xC3\xBA\xC3\xB1\xC3\xADt\xC5\xA1~~~\xC2\xBB"},
        {"100%% sure", "\xC2\xAB" "100%% \xC5\xA1\xC3\xBAr\xC3\xA9~~~\xC2\xBB"},
        {"% of your|turn remains",
         "\xC2\xAB% of \xC3\xBD\xC3\xB3\xC3\xBAr|t\xC3\xBAr\xC3\xB1 r\xC3\xA9m\xC3\xA1\xC3\xAD\xC3\xB1\xC5\xA1~~~~~~~\xC2\xBB"},
        // line breaks stay; blanks at the edges stay outside
        {"Yes|No", "\xC2\xAB\xC3\x9D\xC3\xA9\xC5\xA1|\xC3\x91\xC3\xB3~~\xC2\xBB"},
        {" (PBEM)", " \xC2\xAB(PB\xC3\x89M)~~\xC2\xBB"},
        {"Line\r\n", "\xC2\xAB" "L\xC3\xAD\xC3\xB1\xC3\xA9~~\xC2\xBB\r\n"},
        {"a\r\nb", "\xC2\xAB\xC3\xA1\r\nb~\xC2\xBB"},
        {"", ""},
        {"   ", "   "},
    };
    for (const auto& c : cases) EXPECT_EQ(PseudoText(c.english), c.pseudo) << c.english;
}

std::vector<std::string> Conversions(const std::string& s) {
    // The %% alternative consumes the pair whole; without it "100%% sure" would seem to hold the
    // conversion "% s". A blank is a valid flag, so "% of your" does hold one, "% o", which is why
    // that o stays unaccented in the table above.
    static const std::regex conversion(R"(%%|%[-+ #0]*[0-9]*(\.[0-9]+)?[hlLzjt]*[diouxXeEfFgGaAcsp])");
    std::vector<std::string> out;
    for (std::sregex_iterator it(s.begin(), s.end(), conversion), end; it != end; ++it) out.push_back(it->str());
    return out;
}

// Collects each & with the byte after it. The extra step past a pair makes "&&" one entry and not
// the start of a second key; a lone & at the end gives none.
std::vector<std::string> AccessKeys(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '&') out.push_back(s.substr(i, 2)), ++i;
    return out;
}

// Counts occurrences that do not overlap. The searched string must not be empty, or the position
// would never advance.
size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

// The English text a pseudo text came from: the guillemets and the padding taken off, every
// accented letter put back.
std::string Unpseudo(std::string s) {
    // Each accented letter here is two bytes long in UTF-8, which the replacement below relies on.
    const std::pair<const char*, char> letters[] = {
        {"\xC3\xA1", 'a'}, {"\xC3\xA9", 'e'}, {"\xC3\xAD", 'i'}, {"\xC3\xB3", 'o'}, {"\xC3\xBA", 'u'}, {"\xC3\xBD", 'y'},
        {"\xC3\xB1", 'n'}, {"\xC5\xA1", 's'}, {"\xC5\xBE", 'z'}, {"\xC3\x81", 'A'}, {"\xC3\x89", 'E'}, {"\xC3\x8D", 'I'},
        {"\xC3\x93", 'O'}, {"\xC3\x9A", 'U'}, {"\xC3\x9D", 'Y'}, {"\xC3\x91", 'N'}, {"\xC5\xA0", 'S'}, {"\xC5\xBD", 'Z'}};
    const size_t open = s.find(pseudo::Open);
    const size_t close = s.rfind(pseudo::Close);
    if (open == std::string::npos || close == std::string::npos || close < open) return s;
    // The guillemets are two bytes each. "«&Fílé~~»" gives the body "&Fílé~~", loses its padding
    // and ends as "&File".
    std::string body = s.substr(open + 2, close - open - 2);
    while (!body.empty() && body.back() == pseudo::Pad) body.pop_back();
    for (const auto& [accented, plain] : letters)
        for (size_t at = body.find(accented); at != std::string::npos; at = body.find(accented, at + 1))
            body.replace(at, 2, 1, plain);
    // Blanks and line breaks outside the guillemets are put back, so " «(PBÉM)~~»" returns to "
    // (PBEM)".
    return s.substr(0, open) + body + s.substr(close + 2);
}

// Every English text of the table keeps through its pseudo text what the program relies on.
TEST(PseudoTextTest, EveryEnglishTextKeepsItsStructureWithinItsSlot) {
    int lengthened = 0, texts = 0;
    for (int i = 0; i < EnglishTextCount; ++i) {
        const std::string english = EnglishTexts[i].text;
        const std::string p = PseudoText(english);
        SCOPED_TRACE(EnglishTexts[i].id);
        EXPECT_LE(p.size(), pseudo::SlotBytes);
        // Texts that are empty or all blanks get neither guillemets nor padding, and must not
        // enter the counts below.
        if (english.find_first_not_of(" \t\r\n") == std::string::npos) {
            EXPECT_EQ(p, english);
            continue;
        }
        ++texts;
        EXPECT_TRUE(pseudo::LooksPseudo(p)) << p;
        EXPECT_NE(p, english);
        // The lists are compared in order, because printf-style arguments are matched to
        // conversions by position.
        EXPECT_EQ(Conversions(p), Conversions(english));
        EXPECT_EQ(AccessKeys(p), AccessKeys(english));
        EXPECT_EQ(Count(p, "|"), Count(english, "|"));
        EXPECT_EQ(Count(p, "\r\n"), Count(english, "\r\n"));
        EXPECT_EQ(p.find_first_not_of(" \t\r\n"), english.find_first_not_of(" \t\r\n"));
        // Measures the blanks at the end: for "Line\r\n" it is 6 - 3 = 3, and the pseudo text also
        // gives 3, from the last byte of » and the line break.
        EXPECT_EQ(p.size() - p.find_last_not_of(" \t\r\n"), english.size() - english.find_last_not_of(" \t\r\n"));
        // Unpseudo strips every tilde at the end as padding, so a text with tildes of its own
        // could not be restored exactly.
        if (english.find('~') == std::string::npos) {
            EXPECT_EQ(Unpseudo(p), english) << p;
        }
        // About a third longer, in characters, unless the slot is too short for it.
        size_t chars = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts é once
        // and not twice.
        for (unsigned char c : p) chars += (c & 0xC0) != 0x80;
        // Written as a product to avoid integer division. For 19 characters the limit is 19 * 4 -
        // 3 = 73, and 19 + 7 of padding + 2 guillemets = 28 gives 84.
        if (chars * 3 >= english.size() * 4 - 3) ++lengthened;
    }
    // Guards against a loop that passes because it found hardly any texts; the next line lets at
    // most five fall short of the length.
    EXPECT_GT(texts, 800);
    EXPECT_GE(lengthened, texts - 5);
}

// The pixel of a font sheet: the sheets are 8-bit BMP files, bottom-up.
int SheetPixel(const std::vector<uint8_t>& b, int x, int y) {
    // BMP headers are little-endian. The top byte is widened to unsigned before the shift, since
    // it could otherwise reach the sign bit of an int.
    const uint32_t offset = b[10] | b[11] << 8 | b[12] << 16 | uint32_t(b[13]) << 24;
    const int width = b[18] | b[19] << 8, height = b[22] | b[23] << 8;
    // BMP rows are padded to a multiple of four bytes, so a width of 10 takes 12.
    const size_t stride = (size_t(width) + 3) / 4 * 4;
    return b[offset + size_t(height - 1 - y) * stride + size_t(x)];
}

// The module is made on the first call and shared by the tests after that.
platform::ModuleHandle Own() {
    static platform::ModuleHandle own = platform::ModuleFromTable(&ProgramResourceTable());
    return own;
}

// A missing resource gives an empty vector; the font test then fails where it expects the mirrored
// sheet to differ from the original.
std::vector<uint8_t> OwnBlob(const char* name) {
    const ResourceBlob* b = platform::LoadResourceBlob(Own(), name);
    return b ? std::vector<uint8_t>(b->data, b->data + b->size) : std::vector<uint8_t>();
}

TEST(PseudoArtTest, EveryGlyphIsMirroredAndNothingElseMoves) {
    for (const char* font : {sheet::GoldFontResource, sheet::SilverFontResource, sheet::RedFontResource}) {
        SCOPED_TRACE(font);
        const std::vector<uint8_t> own = OwnBlob(font);
        const std::vector<uint8_t> mirrored = pseudo::MirrorGlyphs(own);
        ASSERT_EQ(mirrored.size(), own.size());
        EXPECT_NE(mirrored, own);
        for (int g : {3, int('A'), int('R'), int('b'), int('g'), int('7'), 233}) {
            const sheet::Cell cell = sheet::GlyphCell(g);
            // Within a cell, column x must hold what column 7 - x held, so 0 swaps with 7, and the
            // rows stay in place.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    ASSERT_EQ(SheetPixel(mirrored, cell.x + x, cell.y + y), SheetPixel(own, cell.x + 7 - x, cell.y + y))
                        << g << " " << x << "," << y;
        }
        // The gaps between the cells stay as they were.
        for (int x = 0; x < sheet::FontSheetWidth; ++x) EXPECT_EQ(SheetPixel(mirrored, x, 0), SheetPixel(own, x, 0));
        // Mirroring twice must restore the whole sheet, which also covers the glyphs not sampled
        // above.
        EXPECT_EQ(pseudo::MirrorGlyphs(mirrored), own);
    }
    // Three bytes are too short for a BMP header; the answer to such input is an empty result.
    EXPECT_TRUE(pseudo::MirrorGlyphs({'B', 'M', 0}).empty());
    EXPECT_TRUE(pseudo::MirrorGlyphs(OwnBlob(sheet::WindowIconResource)).empty()) << "a 24-bit picture is no font";
}

TEST(PseudoArtTest, CursorsHaveTheirColoursInvertedAndKeepTheirShapeAndHotSpot) {
    platform::ModuleHandle own = Own();
    for (int i = 0; i < sheet::CursorCount; ++i) {
        const ResourceCursor* c = platform::LoadResourceCursor(own, sheet::Cursors[i].name);
        ASSERT_NE(c, nullptr) << sheet::Cursors[i].name;
        const std::vector<uint8_t> bytes(c->data, c->data + c->size);
        const std::vector<uint8_t> inverted = pseudo::InvertCursor(bytes);
        ASSERT_EQ(inverted.size(), bytes.size());
        // A cursor file starts with a 6-byte header and one 16-byte directory entry, together 22
        // bytes, and the hot spot is stored in that entry.
        EXPECT_EQ(std::vector<uint8_t>(inverted.begin(), inverted.begin() + 22),
                  std::vector<uint8_t>(bytes.begin(), bytes.begin() + 22))
            << "the directory and its hot spot";
        // The pixel under the hot spot is drawn: its colour inverted, its alpha and mask kept.
        const size_t image = bytes[18] | bytes[19] << 8;
        // Past the 40-byte bitmap header come 32 rows of 32 four-byte pixels, bottom row first. A
        // hot spot at 0,0 therefore lies 31 * 32 * 4 = 3968 bytes into the pixels.
        const size_t at = image + 40 + (size_t(31 - c->hotY) * 32 + size_t(c->hotX)) * 4;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(inverted[at + size_t(k)], 255 - bytes[at + size_t(k)]);
        EXPECT_EQ(inverted[at + 3], bytes[at + 3]);
        // The mask follows the 4096 bytes of colour and runs to the end of the file; a change
        // there would alter the cursor's shape.
        const size_t mask = image + 40 + 32 * 32 * 4;
        EXPECT_EQ(std::vector<uint8_t>(inverted.begin() + long(mask), inverted.end()),
                  std::vector<uint8_t>(bytes.begin() + long(mask), bytes.end()));
    }
}

}  // namespace
