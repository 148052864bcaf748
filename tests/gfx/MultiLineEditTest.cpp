// The multi-line text field: every character 6 pixels wide so that wrapping can be worked out by
// hand, a clipboard in memory, and the recording toolkit for what it draws (text area from
// (box.x + 6, box.y + 5), 15-pixel lines, the scroll bar 12 wide inside the frame's right strip).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/MultiLineEdit.h"
#include "gfx/headless/RecordingToolkit.h"
#include "platform/sdl/Keys.h"

namespace {

using gfx::CMultiLineEdit;
using Args = std::vector<int32_t>;

class MultiLineEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::InstallToolkit(&toolkit_);
        savedMeasure_ = CMultiLineEdit::Measure;
        savedSet_ = CMultiLineEdit::SetClipboard;
        savedGet_ = CMultiLineEdit::GetClipboard;
        // Six pixels a character, whatever its bytes.
        CMultiLineEdit::Measure = [](const std::string& s) {
            int32_t n = 0;
            for (unsigned char c : s)
                if ((c & 0xC0) != 0x80) ++n;
            return 6 * n;
        };
        CMultiLineEdit::SetClipboard = [this](const std::string& s) {
            clipboard_ = s;
            return true;
        };
        CMultiLineEdit::GetClipboard = [this] { return clipboard_; };
    }
    void TearDown() override {
        CMultiLineEdit::Measure = savedMeasure_;
        CMultiLineEdit::SetClipboard = savedSet_;
        CMultiLineEdit::GetClipboard = savedGet_;
        gfx::InstallToolkit(nullptr);
    }
    // A box whose text area is 60 pixels (ten characters) wide and 45 high (three lines):
    // 60 + 12 + 12 = 84 wide, 45 + 10 = 55 high.
    static constexpr ScreenRect Box{100, 50, 84, 55};
    static std::vector<std::string> LineTexts(CMultiLineEdit& e) {
        std::vector<std::string> out;
        for (const auto& l : e.Lines()) out.push_back(e.Text().substr(l.start, l.end - l.start));
        return out;
    }

    gfx::CRecordingToolkit toolkit_;
    std::string clipboard_;
    std::function<int32_t(const std::string&)> savedMeasure_;
    std::function<bool(const std::string&)> savedSet_;
    std::function<std::string()> savedGet_;
};

TEST_F(MultiLineEditTest, WrapsAtSpacesBreaksLongWordsAndKeepsHardBreaks) {
    CMultiLineEdit e(Box, 1000);
    e.SetText("one two three\nfour\r\n\r\nabcdefghijklmno");
    EXPECT_EQ(e.Text(), "one two three\r\nfour\r\n\r\nabcdefghijklmno");
    EXPECT_EQ(LineTexts(e), (std::vector<std::string>{"one two ", "three", "four", "", "abcdefghij", "klmno"}));
    e.SetText("ends with a break\r\n");
    EXPECT_EQ(LineTexts(e).back(), "") << "the caret can stand on the empty last line";
}

TEST_F(MultiLineEditTest, TypingMovingAndDeletingByWholeCharacters) {
    CMultiLineEdit e(Box, 1000);
    e.SetText("");
    for (uint32_t c : {uint32_t{'a'}, uint32_t{'b'}, 13u, 0xE9u, uint32_t{'c'}}) e.TypeCharacter(c);
    EXPECT_EQ(e.Text(), "ab\r\n\xC3\xA9" "c");
    e.KeyDown(platform::VK_LEFT, false, false);
    e.Backspace();  // the two-byte character
    EXPECT_EQ(e.Text(), "ab\r\nc");
    e.Backspace();  // the line break as one
    EXPECT_EQ(e.Text(), "abc");
    EXPECT_EQ(e.Caret(), 2u);
    e.KeyDown(platform::VK_HOME, false, false);
    e.DeleteForward();
    EXPECT_EQ(e.Text(), "bc");
    // A surrogate pair becomes one four-byte character.
    e.KeyDown(platform::VK_END, false, false);
    e.TypeCharacter(0xD83D);
    e.TypeCharacter(0xDE00);
    EXPECT_EQ(e.Text(), "bc\xF0\x9F\x98\x80");
    e.Backspace();
    EXPECT_EQ(e.Text(), "bc");
}

TEST_F(MultiLineEditTest, UpAndDownKeepTheColumn) {
    CMultiLineEdit e(Box, 1000);
    e.SetText("abcdef\r\nab\r\nabcdef");
    e.KeyDown(platform::VK_END, false, false);  // after "abcdef"
    e.KeyDown(platform::VK_DOWN, false, false);
    EXPECT_EQ(e.Caret(), 10u);                   // end of "ab"
    e.KeyDown(platform::VK_DOWN, false, false);
    EXPECT_EQ(e.Caret(), 18u) << "the column of the first line comes back";
    e.KeyDown(platform::VK_UP, true, false);     // shift: selects upwards
    EXPECT_EQ(e.SelectedText(), "\r\nabcdef");
}

TEST_F(MultiLineEditTest, SelectionAndTheClipboard) {
    CMultiLineEdit e(Box, 1000);
    e.SetText("hello world");
    for (int i = 0; i < 5; ++i) e.KeyDown(platform::VK_RIGHT, true, false);
    EXPECT_EQ(e.SelectedText(), "hello");
    e.KeyDown('C', false, true);
    EXPECT_EQ(clipboard_, "hello");
    e.KeyDown('X', false, true);
    EXPECT_EQ(e.Text(), " world");
    e.KeyDown(platform::VK_END, false, false);
    e.KeyDown('V', false, true);
    EXPECT_EQ(e.Text(), " worldhello");
    clipboard_ = "a\nb\rc";
    e.Paste();
    EXPECT_EQ(e.Text(), " worldhelloa\r\nb\r\nc") << "pasted breaks become \\r\\n";
    e.KeyDown('A', false, true);
    EXPECT_EQ(e.SelectedText(), e.Text());
    e.TypeCharacter('z');
    EXPECT_EQ(e.Text(), "z");
}

TEST_F(MultiLineEditTest, TheByteLimitCutsOnACharacterBoundary) {
    CMultiLineEdit e(Box, 10);
    e.SetText("12345678");
    e.KeyDown(platform::VK_END, false, false);
    EXPECT_FALSE(e.TypeCharacter(0x20AC)) << "three bytes into two: nothing";
    EXPECT_EQ(e.Text(), "12345678");
    clipboard_ = "9\xE2\x82\xAC";
    EXPECT_FALSE(e.Paste());
    EXPECT_EQ(e.Text(), "123456789") << "the paste cut before the euro";
    e.Backspace();
    e.Backspace();
    EXPECT_FALSE(e.Insert("\r\n\r\n"));
    EXPECT_EQ(e.Text(), "1234567\r\n") << "never half a break";
    // A text given whole is cut the same way.
    e.SetText("123456789\xE2\x82\xAC");
    EXPECT_EQ(e.Text(), "123456789");
    EXPECT_EQ(gfx::FitUtf8Bytes("ab\r\n", 3), 2u);
}

TEST_F(MultiLineEditTest, TheCaretScrollsIntoViewAndTheMousePlacesIt) {
    CMultiLineEdit e(Box, 1000);
    e.SetText("l1\r\nl2\r\nl3\r\nl4\r\nl5");
    EXPECT_EQ(e.VisibleLines(), 3);
    e.KeyDown(platform::VK_END, false, true);  // ctrl+End: the text's end
    EXPECT_EQ(e.FirstLine(), 2);
    // A click at the second visible line, past its end: the end of "l4".
    e.MouseDown(ScreenPoint{106 + 40, 55 + 15 + 3}, false);
    EXPECT_EQ(e.Caret(), 14u);
    // Shift-click at the first visible line's start selects back to it.
    e.MouseDown(ScreenPoint{106, 56}, true);
    EXPECT_EQ(e.SelectedText(), "l3\r\nl4");
    // The scroll bar's up arrow (x 168..179, y 54..65) scrolls a line; its track below the thumb
    // a page.
    e.MouseDown(ScreenPoint{170, 58}, false);
    EXPECT_EQ(e.FirstLine(), 1);
    e.ScrollLines(-10);
    EXPECT_EQ(e.FirstLine(), 0);
    e.MouseDown(ScreenPoint{170, 84}, false);  // below the thumb (66..78): a page down, held to the end
    EXPECT_EQ(e.FirstLine(), 2);
}

TEST_F(MultiLineEditTest, DrawsTextSelectionCaretAndScrollBar) {
    CMultiLineEdit e(Box, 1000);
    e.SetText("abc\r\ndefg\r\nh\r\nij");
    e.KeyDown(platform::VK_RIGHT, false, false);
    e.KeyDown(platform::VK_DOWN, true, false);  // selects "bc\r\nd"
    e.Draw(true);
    EXPECT_EQ(toolkit_.Named("DrawFramedBox")[0].args, (Args{100, 50, 84, 55, 1}));
    const auto texts = toolkit_.Named("DrawTextAt");
    ASSERT_EQ(texts.size(), 3u) << "three lines shown";
    EXPECT_EQ(texts[0].text, "abc");
    // Each line's ink from its row's top: drawn two rows under it.
    EXPECT_EQ(texts[0].args, (Args{106, 57, FontMedium, 0}));
    EXPECT_EQ(texts[1].text, "defg");
    EXPECT_EQ(texts[1].args, (Args{106, 72, FontMedium, 0}));
    const auto fills = toolkit_.Named("FillSolidRect");
    // The selection: from x 6 to 18 of the first line and its break (+4), then "d" on the second.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].args, (Args{112, 55, 16, 15, static_cast<int32_t>(CMultiLineEdit::SelectionColour)}));
    EXPECT_EQ(fills[1].args, (Args{106, 70, 6, 15, static_cast<int32_t>(CMultiLineEdit::SelectionColour)}));
    // The caret after "d".
    const auto lines = toolkit_.Named("DrawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args, (Args{112, 70, 112, 84, 1, static_cast<int32_t>(CMultiLineEdit::CaretColour)}));
    // The scroll bar's track at (168, 54), 12 x 47.
    EXPECT_EQ(fills[2].args, (Args{168, 54, 12, 47, static_cast<int32_t>(CMultiLineEdit::TrackColour)}));
    EXPECT_EQ(toolkit_.Named("PresentRect").back().args, (Args{100, 50, 84, 55}));
    // Without focus no caret.
    toolkit_.calls.clear();
    e.Draw(false);
    EXPECT_TRUE(toolkit_.Named("DrawLine").empty());
}

}  // namespace
