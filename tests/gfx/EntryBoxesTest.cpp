// The text and number entry boxes fed keys posted before they open: widths, the first key
// replacing the initial text, Backspace, the digits-only field, Enter and Escape keeping the text,
// the number box's field length, sign and range, the ends by a command and the program's end, and
// the size change that ends nothing.
#include <cstring>
#include <string>
#include <vector>

#include "gfx/DrawingSurface.h"
#include "gfx/EntryBoxes.h"
#include "gfx/Input.h"
#include "gfx/OpenBox.h"
#include "services/Widgets.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

class EntryBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ValidScreen();
    }
    static void Type(const std::string& keys) {
        for (unsigned char c : keys) platform::PostMessage(platform::WM_CHAR, c, 0);
    }
    // The text after typing keys into a field holding initial.
    static std::string Edit(const std::string& initial, const std::string& keys, int32_t length, int32_t any) {
        char buffer[132] = {};
        std::memcpy(buffer, initial.c_str(), initial.size());
        Type(keys);
        screen::TextEntryBox("ENTRY", "Type it", buffer, length, any);
        platform::ResetMessageQueue();
        return buffer;
    }
    static int32_t Number(int32_t initial, const std::string& keys, int32_t minimum, int32_t maximum) {
        Type(keys);
        const int32_t v = screen::NumberEntryBox(initial, "NUMBER", "A number", minimum, maximum);
        platform::ResetMessageQueue();
        return v;
    }
};

TEST_F(EntryBoxTest, WidthsFollowTheTitleOrTheField) {
    EXPECT_EQ(screen::EntryBoxWidth("NAME", 20), 200);  // max(4 x 8 + 32, 20 x 8 + 40)
    EXPECT_EQ(screen::EntryBoxWidth("NAME", 80), 612);  // the field held to 612
    EXPECT_EQ(screen::EntryBoxWidth("A TITLE OF TWENTY-SIX BYTES", 2), 27 * 8 + 32);
    EXPECT_EQ(screen::EntryBoxWidth("", 0), 40);
    // A title counts its characters, whatever bytes each takes.
    EXPECT_EQ(screen::EntryBoxWidth("\xD0\x98\xD0\x9C\xD0\xAF \xD0\x98\xD0\x93\xD0\xA0\xD0\x9E\xD0\x9A\xD0\x90", 2),
              10 * 8 + 32)
        << "Cyrillic, 19 bytes";
    EXPECT_EQ(screen::EntryBoxWidth("MOT DE PASSE DE L'\xC3\x89QUIPE \xC3\x80 D\xC3\x89" "FENDRE", 2), 35 * 8 + 32)
        << "accented, 38 bytes";
}

TEST_F(EntryBoxTest, TheBoxStandsCentredAndTheTextUnderItsTitle) {
    Type("\r");
    char buffer[32] = "1939";
    screen::TextEntryBox("YEAR", "Which year?", buffer, 4, 0);
    // Width max(64, 72) = 72 at ((640 - 72) / 2, (480 - 40) / 2) = (284, 220); the text centred on
    // 320. The face's cell is 13 rows and the cursor with its shadow takes two under it: all of it
    // within the 12 rows from 240 that the content box's frames leave, the text stands at
    // 240 + 12 - 13 = 239 (the bitmap font's 8 rows stand at 242).
    const std::vector<TextPlaced> shown = Placed("1939_");
    ASSERT_FALSE(shown.empty());
    const platform::Size cell = screen::TextWidth(screen::MediumFontRecord, "1939_");
    ASSERT_EQ(cell.height, 13);
    EXPECT_EQ(shown[0].x, 320 - cell.width / 2);
    EXPECT_EQ(shown[0].y, 239);
    ASSERT_EQ(Placed("YEAR").size(), 1u);
    EXPECT_EQ(Placed("YEAR")[0].y, 226);
    // The prompt went to the upper help line and is cleared again.
    ASSERT_FALSE(Placed("Which year?").empty());
    EXPECT_EQ(Placed("Which year?")[0].y, screen::HelpBoxTop + 7);
    EXPECT_EQ(screen::CursorShown, 1) << "the mouse is shown again";
}

TEST_F(EntryBoxTest, EditingKeys) {
    struct Row {
        const char* initial;
        const char* keys;
        int32_t length, any;
        const char* result;
    } rows[] = {
        {"Name", "Z\r", 10, 1, "Z"},             // the first key replaces the initial text
        {"Name", "\bs\r", 10, 1, "Nams"},         // Backspace first shortens it instead
        {"Name", "\x7f\x7f\x7f\x7f" "ab\x1b", 10, 1, "ab"},  // Delete too; Escape keeps the text
        {"", "abcdef\r", 4, 1, "abcd"},           // the field's length stops typing silently
        {"", "-12\r", 5, 0, "-12"},               // a minus as the first key
        {"", "1-2\r", 5, 0, "12"},                // refused after a digit
        {"7", "\b-3\r", 5, 0, "-3"},              // a minus into a field emptied
        {"", "12a\r", 5, 0, "12"},                // letters refused in a digits field
        {"", "a1\r", 5, 0, "a1"},                 // but the first key replaces whatever it is
        {"", "\b\b\r", 5, 1, ""},                 // nothing to remove
    };
    for (const Row& r : rows) EXPECT_EQ(Edit(r.initial, r.keys, r.length, r.any), r.result) << r.initial << " " << r.keys;
}

TEST_F(EntryBoxTest, TheInitialTextIsFittedToTheField) {
    struct Row {
        const char* initial;
        int32_t length;
        const char* fitted;
    } rows[] = {
        {"12000", 4, "..."},  // never a part of a figure
        {"12000 men", 8, "12000..."},
        {"Alexandria", 8, "Alexa..."},
        {"Alex", 4, "Alex"},
        {"abc", 2, "ab"},   // a short field is cut plainly: no room for dots
        {"abcd", 3, "abc"},
        {"abc", 0, ""},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 5, "\xC3\xA9..."},  // three wide characters in 5 bytes
        {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9"},
    };
    for (const Row& r : rows) {
        char buffer[32] = {};
        std::strcpy(buffer, r.initial);
        screen::FitInitialEntryText(buffer, r.length);
        EXPECT_STREQ(buffer, r.fitted) << r.initial << " in " << r.length;
    }
}

TEST_F(EntryBoxTest, AnyCharacterFieldsTakeWholeCharactersWithinTheirBytes) {
    // UTF-16 units: e acute, then a character beyond the basic plane as a surrogate pair.
    char buffer[16] = "old";
    platform::PostMessage(platform::WM_CHAR, 0xE9, 0);
    platform::PostMessage(platform::WM_CHAR, 0xD83D, 0);
    platform::PostMessage(platform::WM_CHAR, 0xDE00, 0);
    platform::PostMessage(platform::WM_CHAR, 'x', 0);  // 2 + 4 + 1 = 7 bytes: one too many
    platform::PostMessage(platform::WM_CHAR, 13, 0);
    screen::TextEntryBox("P", "", buffer, 6, 1);
    EXPECT_STREQ(buffer, "\xC3\xA9\xF0\x9F\x98\x80");
    // Backspace removes a whole character.
    platform::ResetMessageQueue();
    platform::PostMessage(platform::WM_CHAR, 8, 0);
    platform::PostMessage(platform::WM_CHAR, 13, 0);
    screen::TextEntryBox("P", "", buffer, 6, 1);
    EXPECT_STREQ(buffer, "\xC3\xA9");
}

// Masked (the passwords), the field shows a '*' for each character typed, never the text; what is
// typed, the field's length, the first key replacing the initial text and Backspace are as ever.
TEST_F(EntryBoxTest, AMaskedFieldShowsAStarForEachCharacter) {
    char buffer[16] = "old";
    platform::PostMessage(platform::WM_CHAR, 's', 0);
    platform::PostMessage(platform::WM_CHAR, 0xE9, 0);  // e acute: two bytes, one character
    for (char c : std::string("cret!x")) platform::PostMessage(platform::WM_CHAR, static_cast<unsigned char>(c), 0);
    platform::PostMessage(platform::WM_CHAR, 8, 0);  // Backspace
    platform::PostMessage(platform::WM_CHAR, 13, 0);
    screen::TextEntryBox("Red Password", "Your password", buffer, 7, 1, true);
    // "s", e acute and "cret" fill the seven bytes; "!" and "x" do not fit, and Backspace takes "t".
    EXPECT_STREQ(buffer, "s\xC3\xA9" "cre");
    EXPECT_TRUE(Placed("old_").empty()) << "the initial text is not shown either";
    EXPECT_FALSE(Placed("*_").empty()) << "the first key's star";
    EXPECT_FALSE(Placed("******_").empty()) << "one star for each character, two bytes or one";
    EXPECT_FALSE(Placed("*****_").empty()) << "the last one taken away";
    for (const TextPlaced& p : placed) {
        if (!p.text.empty() && p.text.back() == '_') {
            EXPECT_EQ(p.text.find_first_not_of("*_"), std::string::npos) << p.text;
        }
    }
    EXPECT_EQ(screen::ShownEntryText(), "") << "nothing named once the box is gone";
    EXPECT_EQ(screen::MaskedEntryText("s\xC3\xA9same"), "******");
}

TEST_F(EntryBoxTest, NumbersTheirFieldAndRange) {
    struct Row {
        int32_t initial;
        const char* keys;
        int32_t minimum, maximum;
        int32_t result;
    } rows[] = {
        {0, "1000\r", 0, 100, 100},   // three characters: the fourth digit refused, 100
        {0, "250\r", 0, 100, 100},    // above the maximum
        {0, "-70\r", -50, 50, -50},   // the field as long as "-50", so -70 can be typed
        {0, "-5\r", 0, 99, 0},        // the sign before the range: -5 held to 0
        {0, "-5\r", 1, 99, 1},        // never 4294967291 for a count
        {0, "-5\r", -9, 9, -5},
        {0, "\r", 1, 10, 1},          // an empty entry is 0, held to the range
        {0, "\r", -5, 5, 0},
        {12000, "\r", 1, 9999, 9999}, // a nonzero initial value is shown within the range
        {37, "\b\b4\r", 1, 99, 4},
        {37, "\x1b", 1, 99, 37},      // Escape keeps what is there
        {0, "-\r", -9, 9, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Number(r.initial, r.keys, r.minimum, r.maximum), r.result)
            << r.initial << " " << r.keys << " in " << r.minimum << ".." << r.maximum;
}

TEST_F(EntryBoxTest, AnInitialZeroShowsAnEmptyField) {
    Type("\r");
    screen::NumberEntryBox(0, "NUMBER", "", 1, 9);
    EXPECT_FALSE(Placed("_").empty());
    EXPECT_TRUE(Placed("0_").empty());
    placed.clear();
    Type("\r");
    screen::NumberEntryBox(12000, "NUMBER", "", 1, 9999);
    EXPECT_FALSE(Placed("9999_").empty());
}

TEST_F(EntryBoxTest, ACommandOrTheEndCloseTheBoxAndASizeChangeDoesNot) {
    // A command ends it at once with the text as edited, the screen restored.
    screen::CreateSavedScreenBitmaps();
    Type("ab");
    platform::PostMessage(platform::WM_COMMAND, 40001, 0);
    char buffer[16] = "";
    screen::TextEntryBox("T", "", buffer, 10, 1);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(Back(320, 240), Px(0x102030)) << "restored";
    EXPECT_EQ(screen::CursorShown, 1);

    // A size change answers nothing: the box, its prompt and the text as typed are drawn anew
    // and it goes on taking keys. (It ended the box: a password box counted the text typed so
    // far, an empty one, as a wrong try.)
    platform::ResetMessageQueue();
    std::vector<std::string> events;
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_SIZE) {
            screen::ScreenActive = 0;
            screen::RecreateBackBuffer(false);
            ShowFilledScreen(0x405060);
            placed.clear();
            events.push_back("size seen");
            return 0;
        }
        if (m == platform::WM_USER + 9) {
            events.push_back(screen::CurrentOpenBox().kind == screen::OpenBoxKind::TextEntry ? "still open" : "gone");
            events.push_back("field " + screen::ShownEntryText());
            return 0;
        }
        return platform::DefWindowProc(m, w, l);
    });
    Type("c");
    platform::PostMessage(platform::WM_SIZE, platform::SIZE_RESTORED, platform::MakeLParam(640, 480));
    platform::PostMessage(platform::WM_USER + 9, 0, 0);
    Type("d\r");
    for (const bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "password" : "text");
        if (masked) {
            events.clear();
            Type("c");
            platform::PostMessage(platform::WM_SIZE, platform::SIZE_RESTORED, platform::MakeLParam(640, 480));
            platform::PostMessage(platform::WM_USER + 9, 0, 0);
            Type("d\r");
        }
        screen::TextEntryBox("T", "The prompt", buffer, 10, 1, masked);
        EXPECT_STREQ(buffer, "cd");
        EXPECT_EQ(events, (std::vector<std::string>{"size seen", "still open", masked ? "field *" : "field c"}));
        EXPECT_FALSE(Placed("The prompt").empty()) << "the prompt written again";
        EXPECT_EQ(Back(320, 240), Px(0x405060)) << "closing put back the screen drawn again";
        EXPECT_EQ(screen::ScreenActive, 1);
    }
    platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        return platform::DefWindowProc(m, w, l);
    });

    // The program's end ends it and is left for every loop outside.
    platform::ResetMessageQueue();
    Type("e");
    platform::PostQuitMessage(0);
    screen::TextEntryBox("T", "", buffer, 10, 1);
    EXPECT_STREQ(buffer, "e");
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m));
    EXPECT_EQ(screen::CursorShown, 1);
}

TEST_F(EntryBoxTest, TheMouseIsHiddenWhileTheBoxIsOpen) {
    std::vector<int32_t> shown;
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_USER + 9) shown.push_back(screen::CursorShown);
        return platform::DefWindowProc(m, w, l);
    });
    platform::PostMessage(platform::WM_USER + 9, 0, 0);
    platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(10, 10));
    Type("\r");
    char buffer[8] = "";
    screen::TextEntryBox("T", "", buffer, 4, 1);
    EXPECT_EQ(shown, (std::vector<int32_t>{0}));
    EXPECT_EQ(screen::CursorShown, 1);
    // A box opened with the mouse already hidden leaves it hidden.
    screen::HideMouseCursor();
    Type("\r");
    screen::TextEntryBox("T", "", buffer, 4, 1);
    EXPECT_EQ(screen::CursorShown, 0);
    screen::ShowMouseCursor();
}

TEST_F(EntryBoxTest, TheTextLineClearsItsStripAndPresentsItWhole) {
    screen::TextureBitmap = screen::Bitmap(800, 600, Px(0x00A000));
    // A box 200 wide in the 640 x 480 window: (220, 220); its strip 168 wide from 236, the 12 rows
    // from 240 between the content box's frames.
    const screen::EntryBoxPlace place = screen::PlaceEntryBox(200);
    EXPECT_EQ(place.left, 220);
    EXPECT_EQ(place.top, 220);
    EXPECT_EQ(place.centreX, 320);
    EXPECT_EQ(place.strip.x, 236);
    EXPECT_EQ(place.strip.y, 240);
    EXPECT_EQ(place.strip.width, 168);
    EXPECT_EQ(place.strip.height, 12);
    screen::DrawEntryTextLine(place.strip, "abcdefgh", place.centreX, place.textY);
    screen::DrawEntryTextLine(place.strip, "abc", place.centreX, place.textY);
    EXPECT_EQ(Back(236, 240), Px(0x00A000));
    EXPECT_EQ(Back(403, 251), Px(0x00A000));
    EXPECT_EQ(Back(235, 240), Px(0x102030));
    EXPECT_EQ(Back(404, 240), Px(0x102030));
    EXPECT_EQ(Back(236, 239), Px(0x102030));
    EXPECT_EQ(Back(236, 252), Px(0x102030)) << "nothing drawn past the strip";
    const int32_t width = screen::TextWidth(screen::MediumFontRecord, "abc_").width;
    ASSERT_EQ(Placed("abc_").size(), 1u);
    EXPECT_EQ(Placed("abc_")[0].x, 320 - width / 2);
    // The whole strip is shown: the shorter text leaves nothing of the longer one in the window,
    // and the cursor under the text's cell is seen.
    bool cursorSeen = false;
    for (int32_t y = 240; y < 252; ++y)
        for (int32_t x = 236; x < 404; ++x) {
            ASSERT_EQ(Shown(x, y), Back(x, y)) << x << "," << y;
            if (x >= 320 - width / 2 + screen::TextWidth(screen::MediumFontRecord, "abc").width && y >= 246 &&
                Back(x, y) != Px(0x00A000))
                cursorSeen = true;
        }
    EXPECT_TRUE(cursorSeen) << "the \"_\" stands on the strip";
    // At most 131 bytes with the underscore.
    placed.clear();
    screen::DrawEntryTextLine(place.strip, std::string(200, 'x').c_str(), place.centreX, place.textY);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].text, std::string(130, 'x') + "_");
}

}  // namespace
