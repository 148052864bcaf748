// The modal message box: its layout worked out by hand from its rule (height 36 + 9 L + 17 K,
// lines from top + 24, buttons from top + 28 + 9 L), its loop fed messages posted before it opens
// (digits, Enter and Escape, clicks with and without Shift, a command, a size change that answers
// nothing, the end of the program), and the cut of over-long lines.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/DrawingSurface.h"
#include "gfx/EntryBoxes.h"
#include "gfx/FramedPanel.h"
#include "gfx/Sheets.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/OpenBox.h"
#include "core/TextTable.h"
#include "tests/gfx/WidgetTestSupport.h"
#include "tests/kit/WindowInks.h"
#include "tools/language/Pseudo.h"

namespace {

using namespace gfxtest;
using platform::MakeLParam;
using platform::PostMessage;

class MessageBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The normal face of the text buttons in a colour of its own, the rest of the sheet white.
        screen::WideTextButtonsBitmap = screen::Bitmap(408, 51, platform::WhitePixel);
        platform::FillRect(screen::WideTextButtonsBitmap, Rect{0, 17, 136, 17}, FaceColour);
        ValidScreen();
    }
    // The box's answer for labels and messages posted before it opens.
    int32_t Ask(const char* text, std::vector<const char*> labels) {
        const char* l[9] = {};
        for (size_t i = 0; i < labels.size() && i < 9; ++i) l[i] = labels[i];
        return screen::ModalMessageBox("QUESTION", text, l);
    }
    static void Char(uint32_t c) { PostMessage(platform::WM_CHAR, c, 0); }
    static void Click(int32_t x, int32_t y, bool shift = false) {
        PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON | (shift ? int{platform::MK_SHIFT} : 0),
                    MakeLParam(x, y));
    }
    static constexpr platform::ColorRef FaceColour = 0x3060A0;
};

TEST_F(MessageBoxTest, LayoutWorkedOutByHand) {
    // Client 640 x 480: left (640 - 160) / 2 = 240.
    struct Row {
        const char* text;
        std::vector<const char*> labels;
        int32_t lines, buttons, last, height, top;
    } rows[] = {
        {"First line|Second line", {"Yes", "No"}, 2, 2, 2, 88, 196},  // 36 + 18 + 34; (480 - 88) / 2
        {"a|b|c|d|e|f", {"OK"}, 4, 1, 1, 89, 195},                     // the fifth and sixth parts dropped
        {"a||b", {"OK"}, 2, 1, 1, 71, 204},                             // the empty line takes no row
        {"", {}, 0, 0, 1, 36, 222},                                     // no label: still one slot
        {"only", {"A", "", "C"}, 1, 2, 3, 79, 200},                     // N is the last label's place
    };
    for (const Row& r : rows) {
        const char* l[9] = {};
        for (size_t i = 0; i < r.labels.size(); ++i) l[i] = r.labels[i];
        const screen::MessageBoxLayout b = screen::LayOutMessageBox(r.text, l);
        EXPECT_EQ(b.lineCount, r.lines) << r.text;
        EXPECT_EQ(b.buttonCount, r.buttons) << r.text;
        EXPECT_EQ(b.lastButton, r.last) << r.text;
        EXPECT_EQ(b.width, 160);
        EXPECT_EQ(b.height, r.height) << r.text;
        EXPECT_EQ(b.left, 240);
        EXPECT_EQ(b.top, r.top) << r.text;
        EXPECT_EQ(b.firstButtonTop, r.top + 28 + 9 * r.lines) << r.text;
    }
    const char* none[9] = {};
    const screen::MessageBoxLayout five = screen::LayOutMessageBox("a|b|c|d|e", none);
    EXPECT_STREQ(five.lines[3], "d");
    // Slots are hit from left + 12 to left + 147 and over 17 rows each, empty ones below N too.
    const char* three[9] = {"A", "", "C"};
    const screen::MessageBoxLayout b = screen::LayOutMessageBox("only", three);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 252, b.firstButtonTop), 0);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 387, b.firstButtonTop + 16), 0);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 388, b.firstButtonTop), -1);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 251, b.firstButtonTop), -1);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 300, b.firstButtonTop + 17), 1);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 300, b.firstButtonTop + 50), 2);
    EXPECT_EQ(screen::MessageBoxSlotAt(b, 300, b.firstButtonTop + 51), -1);
}

TEST_F(MessageBoxTest, TwoLinesAndTwoButtonsStandWhereTheRuleSays) {
    Char('1');
    EXPECT_EQ(Ask("First line|Second line", {"Yes", "No"}), 1);
    // top 196: lines at 220 and 229, buttons at 242 and 259.
    ASSERT_EQ(Placed("First line").size(), 1u);
    EXPECT_EQ(Placed("First line")[0].y, 196 + 24);
    ASSERT_EQ(Placed("Second line").size(), 1u);
    EXPECT_EQ(Placed("Second line")[0].y, 196 + 33);
    ASSERT_EQ(Placed("Yes").size(), 1u);
    EXPECT_EQ(Placed("Yes")[0].y, 242 + 4);
    EXPECT_EQ(Placed("No")[0].y, 259 + 4);
    const int32_t yesWidth = screen::TextWidth(screen::MediumFontRecord, "Yes").width;
    // The label's ink (the text 2 right of where it is drawn, its shadow 1 more) centred on the
    // 136-pixel face (at 240 + 12) less 2 on each side: 254 + (132 - (width + 3)) / 2.
    EXPECT_EQ(Placed("Yes")[0].x, 254 + (132 - (yesWidth + 3)) / 2);
    ASSERT_EQ(Placed("QUESTION").size(), 1u);
    EXPECT_EQ(Placed("QUESTION")[0].y, 196 + 6);
}

TEST_F(MessageBoxTest, TheFacesAreDrawnAndTheScreenComesBack) {
    // A box left open by a command: the face is on the back buffer while it runs, the screen under
    // it restored when it ends.
    screen::CreateSavedScreenBitmaps();
    std::vector<Pixel> whileOpen;
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_USER + 7) {
            whileOpen = {Back(252, 242), Back(387, 258), Back(252, 241), Back(252, 259 + 16), Back(252, 259 + 17)};
            return 0;
        }
        return platform::DefWindowProc(m, w, l);
    });
    PostMessage(platform::WM_USER + 7, 0, 0);
    PostMessage(platform::WM_COMMAND, 40001, 0);
    EXPECT_EQ(Ask("First line|Second line", {"Yes", "No"}), 1);
    ASSERT_EQ(whileOpen.size(), 5u);
    EXPECT_EQ(whileOpen[0], Px(FaceColour)) << "first slot's top-left";
    EXPECT_EQ(whileOpen[1], Px(FaceColour)) << "first slot's bottom-right";
    EXPECT_NE(whileOpen[2], Px(FaceColour)) << "above the first slot";
    EXPECT_EQ(whileOpen[3], Px(FaceColour)) << "second slot's last row";
    EXPECT_NE(whileOpen[4], Px(FaceColour)) << "below the last slot";
    EXPECT_EQ(Back(252, 242), Px(0x102030)) << "restored";
    EXPECT_EQ(Shown(252, 242), Px(0x102030)) << "and shown";
}

// A message box and an entry box opened inside a panel that saved the screen under it: each box
// puts back the panel it covered (the message box's title and line overhang it, and are covered
// too), and the panel then puts back the screen, every pixel as it was.
// (Boxes that saved over the panel's saved screen made the panel put back a picture of itself.)
TEST_F(MessageBoxTest, BoxesInsideAPanelLeaveThePanelsSavedScreen) {
    screen::CreateSavedScreenBitmaps();
    screen::TextureBitmap = screen::Bitmap(800, 600, Px(0x00A000));
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) screen::BackBufferBitmap.Set(x, y, Px(CellColour(x, y)));
    screen::PresentAll();
    const screen::Bitmap before = screen::BackBufferBitmap.Clone();
    int32_t width = 600, height = 400, x = 0, y = 0;
    screen::OpenFramedPanel("PANEL", width, height, x, y, 0, 0, false, 1, 632, 434);
    screen::PresentAll();
    const screen::Bitmap panel = screen::BackBufferBitmap.Clone();
    // Both boxes stand over the panel, away from its corner at (20, 40); the message box's long
    // line overhangs it.
    Char('1');
    const char* ok[9] = {"OK"};
    EXPECT_EQ(screen::ModalMessageBox("A TITLE MUCH WIDER THAN THE BOX OF ONE HUNDRED AND SIXTY",
                                      "A line much wider than the box of one hundred and sixty", ok),
              1);
    Char('\r');
    char buffer[16] = "12";
    screen::TextEntryBox("ENTRY", "", buffer, 10, 1);
    for (int32_t py = 0; py < 480; ++py)
        for (int32_t px = 0; px < 640; ++px) {
            ASSERT_EQ(Back(px, py), panel.At(px, py)) << "under the boxes: " << px << "," << py;
            ASSERT_EQ(Shown(px, py), panel.At(px, py)) << "shown: " << px << "," << py;
        }
    screen::RestoreSavedScreen();
    screen::PresentAll();
    // (Opening the panel cleared the help line under it, before it saved the screen.)
    for (int32_t py = y; py < y + height; ++py)
        for (int32_t px = x; px < x + width; ++px)
            ASSERT_EQ(Back(px, py), before.At(px, py)) << "under the panel: " << px << "," << py;
}

TEST_F(MessageBoxTest, KeysChooseButtons) {
    struct Row {
        std::vector<const char*> labels;
        std::vector<uint32_t> keys;
        int32_t answer;
    } rows[] = {
        {{"OK"}, {13}, 1},
        {{"OK"}, {27}, 1},
        {{"OK"}, {'1'}, 1},
        {{"Yes", "No"}, {13, '2'}, 2},        // Enter beeps in a box of two
        {{"Yes", "No"}, {27, 'x', '1'}, 1},   // so do Escape and any other key
        {{"A", "B"}, {'3', '2'}, 2},          // a digit beyond N beeps
        {{"A", "", "C"}, {'2'}, 2},           // an empty slot below N is a number all the same
        {{}, {13}, 1},                        // no label: N is 1
        {{}, {27}, 1},
        {{}, {'1'}, 1},
        {{}, {'2', '1'}, 1},
    };
    for (const Row& r : rows) {
        for (uint32_t k : r.keys) Char(k);
        EXPECT_EQ(Ask("Choose", r.labels), r.answer) << r.labels.size() << " labels, first key " << r.keys[0];
        platform::ResetMessageQueue();
    }
}

TEST_F(MessageBoxTest, ClicksAnswerTheirSlotAndShiftAddsN) {
    // One line and labels A, B, C: height 36 + 9 + 51 = 96, top (480 - 96) / 2 = 192, first slot at
    // 192 + 28 + 9 = 229.
    const int32_t b = 192 + 28 + 9;
    Click(300, b + 17 + 5, true);
    EXPECT_EQ(Ask("Pick one", {"A", "B", "C"}), 5);
    Click(300, b + 34);
    EXPECT_EQ(Ask("Pick one", {"A", "B", "C"}), 3);
    // A click beside the buttons beeps and the box goes on.
    Click(100, b);
    Click(253, b + 16);
    EXPECT_EQ(Ask("Pick one", {"A", "B", "C"}), 1);
    // Without labels the first slot still answers a click.
    Click(300, 222 + 28 + 3);
    EXPECT_EQ(Ask("", {}), 1);
}

TEST_F(MessageBoxTest, TheMouseOverAButtonShowsTheFinger) {
    const int32_t b = 192 + 28 + 9;
    PostMessage(platform::WM_MOUSEMOVE, 0, MakeLParam(10, 10));
    PostMessage(platform::WM_USER + 7, 0, 0);
    PostMessage(platform::WM_MOUSEMOVE, 0, MakeLParam(300, b + 20));
    PostMessage(platform::WM_USER + 8, 0, 0);
    Char('1');
    std::vector<platform::CursorHandle> cursors;
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_USER + 7 || m == platform::WM_USER + 8) cursors.push_back(screen::CurrentCursor);
        return platform::DefWindowProc(m, w, l);
    });
    EXPECT_EQ(Ask("Pick one", {"A", "B", "C"}), 1);
    ASSERT_EQ(cursors.size(), 2u);
    EXPECT_EQ(cursors[0], screen::NullCursor);
    EXPECT_EQ(cursors[1], screen::FingerCursor);
}

// A size change answers nothing: the window draws its screen again, the box keeps what now lies
// under it, draws itself anew and goes on waiting; the button chosen after it is the answer, and
// closing puts back the screen as the window drew it again. The same for the choice box.
// (The change ended the box with its first answer: "Do you wish to end your turn?" ended the turn.)
TEST_F(MessageBoxTest, ASizeChangeIsNoAnswerTheBoxIsDrawnAnewAndGoesOnWaiting) {
    constexpr platform::ColorRef Repainted = 0x405060;
    std::vector<std::string> events;
    Pixel firstSlot{};
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_SIZE) {
            // As the main window does: laid out anew and drawn again at once.
            events.push_back("size seen");
            screen::ScreenActive = 0;
            screen::RecreateBackBuffer(false);
            ShowFilledScreen(Repainted);
            return 0;
        }
        if (m == platform::WM_USER + 22) {
            const screen::OpenBox& box = screen::CurrentOpenBox();
            events.push_back(box.kind == screen::OpenBoxKind::Message ? "still open" : "gone");
            firstSlot = Shown(box.layout.Slot(0).x, box.layout.Slot(0).y);
            return 0;
        }
        return platform::DefWindowProc(m, w, l);
    });
    const char* labels[9] = {"Yes", "No"};
    for (const bool choice : {false, true}) {
        SCOPED_TRACE(choice ? "choice box" : "message box");
        events.clear();
        ValidScreen();
        PostMessage(platform::WM_SIZE, platform::SIZE_RESTORED, MakeLParam(640, 480));
        PostMessage(platform::WM_USER + 22, 0, 0);
        Char('2');
        const int32_t answer = choice ? screen::ModalChoiceBox("END YOUR TURN", "Do you wish to end your turn?", labels)
                                      : screen::ModalMessageBox("END YOUR TURN", "Do you wish to end your turn?", labels);
        EXPECT_EQ(answer, 2);
        EXPECT_EQ(events, (std::vector<std::string>{"size seen", "still open"}));
        EXPECT_EQ(firstSlot, Px(FaceColour)) << "drawn anew over the screen drawn again";
        EXPECT_EQ(screen::CurrentOpenBox().kind, screen::OpenBoxKind::None);
        // (640 - 160) / 2 + 12, the first slot of a box of one line and two buttons.
        EXPECT_EQ(Back(252, (480 - 79) / 2 + 37), Px(Repainted)) << "closing put back the screen drawn again";
        EXPECT_EQ(screen::ScreenActive, 1);
    }
}

TEST_F(MessageBoxTest, TheProgramsEndEndsTheBoxAndIsLeftForEveryLoop) {
    platform::PostQuitMessage(0);
    EXPECT_EQ(Ask("Sure?", {"Yes", "No"}), 1);
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m)) << "the quit still waits for the loops outside";
    // Closing the window while the box is open: the window goes, and so does the box.
    platform::ResetMessageQueue();
    PostMessage(platform::WM_CLOSE, 0, 0);
    platform::SetWindowProcedure([](uint32_t msg, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (msg == platform::WM_DESTROY) platform::PostQuitMessage(0);
        return platform::DefWindowProc(msg, w, l);
    });
    EXPECT_EQ(Ask("Sure?", {"Yes", "No"}), 1);
    EXPECT_FALSE(platform::MainWindowExists());
}

// The choice box is the same box, but an ending without a choice answers 0, never the first
// button: a command, the window's end, the program's end (a size change is no ending, above). A
// key or a click still answers as before.
TEST_F(MessageBoxTest, TheChoiceBoxAnswersNothingWhenItEndsWithoutAChoice) {
    struct Row {
        const char* what;
        uint32_t message;
        platform::WParam w;
        platform::LParam l;
        int32_t message_box, choice_box;
    } rows[] = {
        {"a command", platform::WM_COMMAND, 40001, 0, 1, 0},
        {"the window's end", platform::WM_DESTROY, 0, 0, 1, 0},
        {"the digit 1", platform::WM_CHAR, '1', 0, 1, 1},
        {"the digit 2", platform::WM_CHAR, '2', 0, 2, 2},
    };
    const char* labels[9] = {"English", "French"};
    for (const Row& r : rows) {
        for (bool choice : {false, true}) {
            screen::ScreenActive = 1;
            platform::ResetMessageQueue();
            PostMessage(r.message, r.w, r.l);
            const int32_t answer = choice ? screen::ModalChoiceBox("", "", labels) : screen::ModalMessageBox("", "", labels);
            EXPECT_EQ(answer, choice ? r.choice_box : r.message_box) << r.what << (choice ? " (choice box)" : "");
            EXPECT_EQ(screen::CurrentOpenBox().kind, screen::OpenBoxKind::None) << "a box that ended is no longer shown";
        }
    }
    platform::PostQuitMessage(0);
    EXPECT_EQ(screen::ModalChoiceBox("", "", labels), 0) << "the program's end";
}

// The lines stand 9 pixels apart whatever the medium font: the ink of the first (descenders and
// shadow) ends above the ink of the second (capitals and ascenders). Each line is drawn alone in a
// box of the same layout (a space holds the other row) and compared with the box of two spaces.
// (The medium font's own size ran the descenders into the capitals of the next line.)
TEST_F(MessageBoxTest, LinesOfTheTrueTypeFontDoNotRunIntoEachOther) {
    ASSERT_TRUE(screen::MediumFontRecord.windowsFont);
    screen::Bitmap open;
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_USER + 7) {
            open = screen::BackBufferBitmap.Clone();
            return 0;
        }
        return platform::DefWindowProc(m, w, l);
    });
    auto whileOpen = [&](const char* text) {
        PostMessage(platform::WM_USER + 7, 0, 0);
        Char('1');
        EXPECT_EQ(Ask(text, {"OK"}), 1);
        return open.Clone();
    };
    const screen::Bitmap blank = whileOpen(" | ");
    const screen::Bitmap first = whileOpen("gjpqy gjpqy| ");
    const screen::Bitmap second = whileOpen(" |HIdlbk HIdlbk");
    // Layout: L 2, K 1, height 71, top (480 - 71) / 2 = 204, left 240.
    int32_t firstBottom = -1, secondTop = 9999;
    for (int32_t y = 204; y < 204 + 71; ++y)
        for (int32_t x = 200; x < 440; ++x) {
            if (first.At(x, y) != blank.At(x, y)) firstBottom = std::max(firstBottom, y);
            if (second.At(x, y) != blank.At(x, y)) secondTop = std::min(secondTop, y);
        }
    ASSERT_GE(firstBottom, 204 + 22) << "the first line was drawn";
    ASSERT_LT(secondTop, 204 + 46) << "the second line was drawn";
    EXPECT_LT(firstBottom, secondTop) << "the first line's ink reaches the second's";
}

// The lines of the turn's first box and of the reload warning, as the game words them, stand inside
// the box (160 wide from 240): the font fitted to the lines' step leaves them room.
// (The medium font's own size ran "Westhold Field Force" past both sides of the box.)
TEST_F(MessageBoxTest, TheGamesLinesStandInsideTheBox) {
    const char* texts[] = {"Westhold Field Force|Turn 1|May 14th, 1943", "Your Opponent may|have reloaded|3 times."};
    for (const char* text : texts) {
        placed.clear();
        Char('1');
        EXPECT_EQ(Ask(text, {"Continue"}), 1);
        const std::string all = text;
        for (size_t start = 0, bar = 0; bar != std::string::npos; start = bar + 1) {
            bar = all.find('|', start);
            const std::string line = all.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            ASSERT_EQ(Placed(line).size(), 1u) << line;
            const int32_t width = screen::TextWidth(screen::MessageLineFontRecord, line.c_str()).width;
            EXPECT_GE(Placed(line)[0].x, 240 + 4) << line;
            EXPECT_LE(Placed(line)[0].x + width, 240 + 156) << line;
        }
    }
}

// Texts of our own flow inside the box: words wrap within the buttons' width, a word too wide for
// it is cut with an ellipsis, and a text that needs more than four lines ends the fourth with one.
TEST_F(MessageBoxTest, OwnTextsFlowWithinTheBox) {
    auto lines = [](const std::string& flowed) {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t bar; (bar = flowed.find('|', start)) != std::string::npos; start = bar + 1)
            out.push_back(flowed.substr(start, bar - start));
        out.push_back(flowed.substr(start));
        return out;
    };
    auto width = [](const std::string& line) { return screen::TextWidth(screen::MessageLineFontRecord, line.c_str()).width; };
    auto words = [](const std::vector<std::string>& ls) {
        std::string joined;
        for (const std::string& l : ls) joined += (joined.empty() ? "" : " ") + l;
        return joined;
    };
    struct Row {
        const char* text;
        const char* words;  // the words the lines hold, in order (null: cut)
        size_t lines;
    } rows[] = {
        {"short", "short", 1},
        {"one|two", "one two", 2},
        {" already exists.|Do you want to replace it?", "already exists. Do you want to replace it?", 2},
        {"|File not found.|Check the file name and try again.", "File not found. Check the file name and try again.", 3},
        {"Averyveryveryverylongwordwithoutanyspaceatallinit", nullptr, 1},
        {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
         "seventeen eighteen nineteen twenty",
         nullptr, 4},
    };
    // The lines' font is made by the first box.
    Char('1');
    Ask("x", {"OK"});
    ASSERT_TRUE(screen::MessageLineFontRecord.font);
    for (const Row& r : rows) {
        const std::vector<std::string> flowed = lines(screen::FlowMessageBoxText(r.text));
        EXPECT_EQ(flowed.size(), r.lines) << r.text;
        for (const std::string& line : flowed) {
            EXPECT_LE(width(line), screen::MessageBoxTextWidth) << r.text << ": " << line;
            EXPECT_FALSE(line.empty()) << r.text;
        }
        if (r.words) EXPECT_EQ(words(flowed), r.words) << r.text;
        else EXPECT_EQ(flowed.back().substr(flowed.back().size() - 3), "...") << r.text;
    }
    // Two short words share a line; a sentence too long for one goes on to the next.
    EXPECT_EQ(screen::FlowMessageBoxText("one two"), "one two");
    EXPECT_GT(width("Check the file name and try again."), screen::MessageBoxTextWidth);
    // A file's name is cut before its end, its extension kept.
    const std::string name = screen::FitMessageBoxLine("A scenario with a name far too long for any box.sce");
    EXPECT_LE(width(name), screen::MessageBoxTextWidth);
    EXPECT_EQ(name.substr(0, 3), "...");
    EXPECT_EQ(name.substr(name.size() - 4), ".sce");
}

// A text meant for the system's box, shown in this one: paths keep their file's name, and a last
// line that fits one line of the box stays on its fourth however long the text before it.
TEST_F(MessageBoxTest, ASystemBoxsTextKeepsItsFilesNameOnTheBoxsLastLine) {
    Char('1');
    Ask("x", {"OK"});
    const auto width = [](const std::string& s) {
        return screen::TextWidth(screen::MessageLineFontRecord, s.c_str()).width;
    };
    const std::string manual = "The manual could not be opened. Open this file by hand in a browser:\n\n"
                               "/home/a player/games/vardane data/vardane xv help.html";
    const std::string shown = screen::SystemTextForMessageBox(manual);
    const size_t bar = shown.rfind('|');
    ASSERT_NE(bar, std::string::npos) << shown;
    EXPECT_EQ(shown.substr(bar + 1), "vardane xv help.html");
    EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
    const std::string longer = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                               "fifteen sixteen seventeen eighteen nineteen twenty\r\n/a/folder/the file.sce";
    const std::string cut = screen::SystemTextForMessageBox(longer);
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t next = cut.find('|', start);
        lines.push_back(cut.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos) break;
        start = next + 1;
    }
    ASSERT_EQ(lines.size(), screen::MessageBoxLines) << cut;
    EXPECT_EQ(lines[3], "the file.sce");
    EXPECT_EQ(lines[2].substr(lines[2].size() - 3), "...");
    for (const std::string& line : lines) EXPECT_LE(width(line), screen::MessageBoxTextWidth) << line;
    // A folder's path ends in '/': its own name stays, never an empty line.
    EXPECT_EQ(screen::SystemTextForMessageBox("The folder could not be made:\n/home/a player/Saves/"),
              screen::FlowMessageBoxText("The folder could not be made:|Saves"));
    EXPECT_EQ(screen::SystemTextForMessageBox("Nothing may be written to:\n/"), "Nothing may be written to:|/");
    // A text of one paragraph flows as the box's own texts do.
    EXPECT_EQ(screen::SystemTextForMessageBox("Castrelle requires\nat least 16 bit"),
              screen::FlowMessageBoxText("Castrelle requires|at least 16 bit"));
}

// The box's buttons are one set: a label too long for the font's own face takes a smaller one,
// and so do the others, each standing in the middle of its button's height (a lone label stepped
// down stood at the button's top, beside labels in the large face).
TEST_F(MessageBoxTest, TheButtonsLabelsShareOneFaceInTheMiddleOfTheirButtons) {
    ASSERT_TRUE(screen::MediumFontRecord.windowsFont);
    std::vector<screen::TextOutRecord> written;
    screen::SetTextOutHook([&written](const screen::TextOutRecord& r) {
        if (r.colour != 0) written.push_back(r);  // the main copies, not the shadows
    });
    const std::vector<const char*> labels = {"Cancel", "Save and close the game", "Close"};
    const char* l[9] = {labels[0], labels[1], labels[2]};
    const screen::MessageBoxLayout b = screen::LayOutMessageBox("What would you like to do?", l);
    Char('1');
    EXPECT_EQ(Ask("What would you like to do?", labels), 1);
    screen::SetTextOutHook(nullptr);
    std::vector<int32_t> ems, middles;
    for (size_t i = 0; i < labels.size(); ++i) {
        const ScreenRect slot = b.Slot(static_cast<int32_t>(i));
        for (const screen::TextOutRecord& r : written) {
            const ScreenRect ink = windowsweep::InkOfTextOut(r);
            if (ink.width <= 0 || ink.x < slot.x || ink.x >= slot.x + slot.width || ink.y < slot.y ||
                ink.y >= slot.y + slot.height)
                continue;
            SCOPED_TRACE(labels[i]);
            EXPECT_LE(ink.x + ink.width, slot.x + slot.width);
            EXPECT_LE(ink.y + ink.height, slot.y + slot.height);
            ems.push_back(r.font->EmHeight());
            // The middle of a capital's rows: every label here begins with one.
            const auto [top, rows] = screen::MeasureSampleInk(*r.font, "C");
            middles.push_back(r.y + top + rows / 2 - slot.y);
        }
    }
    ASSERT_EQ(ems.size(), labels.size()) << "each label drawn once in its button";
    EXPECT_LT(ems[1], screen::MediumFontRecord.font->EmHeight()) << "the long label steps the set down";
    for (size_t i = 1; i < ems.size(); ++i) {
        EXPECT_EQ(ems[i], ems[0]) << labels[i] << ": one face";
        EXPECT_LE(std::abs(middles[i] - middles[0]), 1) << labels[i] << ": at the height of the others";
    }
}

TEST_F(MessageBoxTest, OverLongLinesAndLabelsAreCutOnACharacterBoundary) {
    // 130 bytes of short words and an e with an acute accent (two bytes) ending the last: 132
    // bytes, one too many. The line, too wide for the box, is then wrapped at its blanks.
    std::string words;
    for (int i = 0; i < 43; ++i) words += "ab ";
    words += "a";
    const std::string line = words + "\xC3\xA9";
    const std::string label = std::string(129, 'y') + "\xE2\x82\xAC";  // a three-byte euro sign
    const char* labels[9] = {label.c_str()};
    const screen::MessageBoxLayout b = screen::LayOutMessageBox((line + "|tail").c_str(), labels);
    std::string kept;
    for (int i = 0; i + 1 < b.lineCount; ++i) kept += (kept.empty() ? "" : " ") + std::string(b.lines[i]);
    EXPECT_EQ(kept, words);
    EXPECT_STREQ(b.lines[b.lineCount - 1], "tail");
    EXPECT_EQ(std::string(b.labels[0]), std::string(129, 'y'));
}

// The box stays 160 wide: a line wider than its frame's inside is wrapped at its blanks, the box a
// row taller for each line more, and every line drawn stands inside the frame (left + 6 to
// left + 154). Lines that fit are drawn as they were given.
TEST_F(MessageBoxTest, ALineWiderThanTheBoxIsWrappedInsideItsFrame) {
    struct Row {
        const char* text;
        std::vector<std::string> lines;  // as drawn; empty: worked out by the width alone
    } rows[] = {
        {"A line much longer than the box is wide", {"A line much longer than the", "box is wide"}},
        {"Which game rules|do you wish to|play with? and a good deal more besides",
         {"Which game rules", "do you wish to", "play with? and a good deal", "more besides"}},
        {"Short|lines|stay", {"Short", "lines", "stay"}},
        // Four parts of a hundred-odd bytes each: more lines than the box takes.
        {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen|"
         "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen|"
         "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen|"
         "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen",
         {}},
    };
    Char('1');
    Ask("x", {"OK"});  // the lines' font is made by the first box
    const auto width = [](const std::string& s) { return screen::TextWidth(screen::MessageLineFontRecord, s.c_str()).width; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const char* labels[9] = {"OK"};
        const screen::MessageBoxLayout b = screen::LayOutMessageBox(r.text, labels);
        std::vector<std::string> lines;
        for (const auto& line : b.lines)
            if (line[0]) lines.push_back(line);
        if (!r.lines.empty()) EXPECT_EQ(lines, r.lines);
        else {
            EXPECT_EQ(lines.size(), screen::MessageBoxMostLines);
            EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "...");
        }
        EXPECT_EQ(b.lineCount, static_cast<int32_t>(lines.size()));
        EXPECT_EQ(b.height, 36 + 9 * b.lineCount + 17);
        placed.clear();
        Char('1');
        EXPECT_EQ(Ask(r.text, {"OK"}), 1);
        for (const std::string& line : lines) {
            ASSERT_FALSE(Placed(line).empty()) << line;
            for (const auto& at : Placed(line)) {
                EXPECT_GE(at.x, 240 + 6) << line;
                EXPECT_LE(at.x + width(line), 240 + 154) << line;
            }
        }
    }
}

// Every text of the program that a box shows in lines ('|' in it), in English and in the pseudo
// language (a third longer, its marks and accents wide): each line the box draws stands inside its
// frame.
TEST_F(MessageBoxTest, InEnglishAndUnderThePseudoLanguageEveryBoxTextStaysInsideTheFrame) {
    Char('1');
    Ask("x", {"OK"});
    const char* labels[9] = {"OK"};
    int texts = 0;
    for (int id = 0; id < LocalisedTextCount; ++id) {
        const std::string english = EnglishDefault(id);
        if (english.find('|') == std::string::npos) continue;
        ++texts;
        for (const std::string& text : {english, pseudo::PseudoText(english)}) {
            const screen::MessageBoxLayout b = screen::LayOutMessageBox(text.c_str(), labels);
            for (const auto& line : b.lines)
                EXPECT_LE(screen::TextWidth(screen::MessageLineFontRecord, line).width, screen::MessageBoxLineRoom)
                    << "text " << id << ": " << line;
        }
    }
    EXPECT_GT(texts, 20) << "the boxes' texts were met";
}

}  // namespace
