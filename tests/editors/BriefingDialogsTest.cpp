// The briefing text dialogs offscreen: the layout from the template's dialog units worked out by
// hand (a quarter of 7 pixels across, an eighth of 14 down, under a 20-pixel title band, centred
// in the 632 x 434 window), the default stored even on CANCEL, typed lines and "\r\n" kept on OK,
// an emptied text given its default the next time, and the byte limit at a three-byte character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/BriefingDialogs.h"
#include "platform/sdl/Keys.h"
#include "state/BriefingTexts.h"
#include "tests/editors/EditorScreenKit.h"
#include "tests/kit/PseudoSweep.h"

namespace {

using Args = std::vector<int32_t>;

class BriefingDialogsTest : public EditorScreenTest {
protected:
    static void ShiftClick(int32_t x, int32_t y) {
        platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON | platform::MK_SHIFT,
                              platform::MakeLParam(x, y));
    }
    // Tab to the OK button, Enter presses it.
    static void ConfirmWithKeys() {
        Char(9);
        Char(13);
    }
};

TEST_F(BriefingDialogsTest, LaidOutFromItsTemplate) {
    // 186 x 95 units: 325 x 166 pixels, 186 with the title band, at ((632 - 325) / 2, (434 - 186) / 2).
    const BriefingDialogLayout l = LayOutBriefingDialog(2);
    EXPECT_EQ((Args{l.box.x, l.box.y, l.box.width, l.box.height}), (Args{153, 124, 325, 186}));
    EXPECT_EQ((Args{l.edit.x, l.edit.y, l.edit.width, l.edit.height}), (Args{165, 156, 301, 105}));
    EXPECT_EQ((Args{l.ok.x, l.ok.y, l.ok.width, l.ok.height}), (Args{214, 273, 87, 24}));
    EXPECT_EQ((Args{l.cancel.x, l.cancel.y}), (Args{329, 273}));

    Char(27);
    EXPECT_EQ(RunBriefingTextDialog(2), 2);
    const auto panel = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_EQ(panel[0].text, "Player 2 Victory");
    EXPECT_EQ(panel[0].args, (Args{325, 186, 0, 1}));
    EXPECT_EQ(toolkit_.Named("DrawFramedBox")[0].args, (Args{165, 156, 301, 105, 1}));
    // Each label fitted inside its button's frame.
    const auto labels = toolkit_.Named("DrawLabelOfSet");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "OK");
    EXPECT_EQ(labels[0].args, (Args{218, 277, 79, 16, FontMedium, 0}));
    EXPECT_EQ(labels[1].text, "CANCEL");
    EXPECT_EQ(labels[1].args, (Args{333, 277, 79, 16, FontMedium, 0}));
    EXPECT_EQ(toolkit_.calls.back().name, "PresentAll");
}

// OK and CANCEL are one set: under the pseudo language, whose CANCEL needs a smaller face than its
// OK, both labels are read in one face, each on the same middle line of its button (a lone label
// stepped down stood at its box's top, beside the other in the larger face).
TEST_F(BriefingDialogsTest, UnderThePseudoLanguageOkAndCancelShareOneFaceInTheMiddleOfTheirButtons) {
    const pseudosweep::PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    for (int32_t which = 0; which < BriefingTextCount; ++which) {
        SCOPED_TRACE(which);
        pseudosweep::ForgetShown(toolkit_);
        Char(27);
        RunBriefingTextDialog(which);
        const BriefingDialogLayout l = LayOutBriefingDialog(which);
        std::vector<gfx::DrawnInk> ok, cancel;
        for (const gfx::DrawnInk& ink : toolkit_.inks) {
            auto inside = [&ink](const ScreenRect& r) {
                return ink.ink.x >= r.x && ink.ink.y >= r.y && ink.ink.x + ink.ink.width <= r.x + r.width &&
                       ink.ink.y + ink.ink.height <= r.y + r.height;
            };
            if (inside(l.ok)) ok.push_back(ink);
            if (inside(l.cancel)) cancel.push_back(ink);
        }
        ASSERT_EQ(ok.size(), 1u);
        ASSERT_EQ(cancel.size(), 1u);
        EXPECT_NE(ok[0].text, "OK") << "the labels are the pseudo language's";
        EXPECT_EQ(ok[0].letterRows, cancel[0].letterRows) << ok[0].line << " beside " << cancel[0].line;
        EXPECT_EQ(ok[0].ink.y - l.ok.y, cancel[0].ink.y - l.cancel.y) << ok[0].line << " beside " << cancel[0].line;
    }
}

TEST_F(BriefingDialogsTest, CancelKeepsTheDefaultOfAnEmptyText) {
    StoreBriefingText(BriefingForce1Victory, "");
    Char(27);
    EXPECT_EQ(RunBriefingTextDialog(BriefingForce1Victory), 2);
    EXPECT_EQ(BriefingText(BriefingForce1Victory), BriefingTextDefault(BriefingForce1Victory));
    // The CANCEL button does the same as Escape, and so does a menu command.
    StoreBriefingText(BriefingNoVictory, "");
    Click(340, 280);
    EXPECT_EQ(RunBriefingTextDialog(BriefingNoVictory), 2);
    EXPECT_EQ(BriefingText(BriefingNoVictory), "No Victory");
    platform::PostMessage(platform::WM_COMMAND, 40001, 0);
    EXPECT_EQ(RunBriefingTextDialog(BriefingNoVictory), 2);
}

TEST_F(BriefingDialogsTest, TypedLinesAreStoredWithTheirBreaksOnOk) {
    StoreBriefingText(BriefingDescription, "Old");
    Key(platform::VK_END);
    Char(13);  // Enter in the field: a new line
    Type("Second");
    ConfirmWithKeys();
    EXPECT_EQ(RunBriefingTextDialog(BriefingDescription), 1);
    EXPECT_EQ(BriefingText(BriefingDescription), "Old\r\nSecond");
    // Opened and confirmed untouched, the breaks come back as they were.
    Click(220, 280);  // the OK button
    EXPECT_EQ(RunBriefingTextDialog(BriefingDescription), 1);
    EXPECT_EQ(BriefingText(BriefingDescription), "Old\r\nSecond");
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
}

TEST_F(BriefingDialogsTest, AnEmptiedTextGetsItsDefaultNextTime) {
    StoreBriefingText(BriefingNoVictory, "A hard-won draw");
    Click(171, 162);         // the field's start
    ShiftClick(440, 255);    // below the last line, left of the scroll bar: all selected
    Char(8);
    ConfirmWithKeys();
    EXPECT_EQ(RunBriefingTextDialog(BriefingNoVictory), 1);
    EXPECT_EQ(BriefingText(BriefingNoVictory), "");
    Char(27);
    RunBriefingTextDialog(BriefingNoVictory);
    EXPECT_EQ(BriefingText(BriefingNoVictory), "No Victory");
}

TEST_F(BriefingDialogsTest, TheByteLimitRefusesAThreeByteCharacterAtTheEdge) {
    StoreBriefingText(BriefingDescription, std::string(BriefingTextMaxBytes - 1, 'x'));
    Char(0x20AC);  // three bytes into one: refused with a beep
    Char('y');     // one byte: fits
    ConfirmWithKeys();
    EXPECT_EQ(RunBriefingTextDialog(BriefingDescription), 1);
    const std::string text = BriefingText(BriefingDescription);
    EXPECT_EQ(text.size(), BriefingTextMaxBytes);
    EXPECT_EQ(text[0], 'y');
    EXPECT_EQ(editors::BeepCount, 1);
}

}  // namespace
