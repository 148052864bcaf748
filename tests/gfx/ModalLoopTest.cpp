// The modal panels' one loop fed messages posted before it runs: how each ending is told to the
// panel's caller, what reaches the panel's handlers, and what goes on to the window.
#include "tests/gfx/GfxTestSupport.h"

#include <string>
#include <vector>

#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "platform/sdl/Keys.h"

namespace {

using namespace gfxtest;

// Writes down what the loop hands it. It takes the down arrow and the Escape key as they are
// pressed; 'q' ends the loop from its key handler, 'c' on a click
// chooses and ends at once; a click left of x 100 hits nothing.
class CRecordingPanel : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnHover() override { seen.push_back("hover " + Point()); }
    bool OnClick(const platform::Message& press) override {
        seen.push_back(std::string(press.message == platform::WM_RBUTTONDOWN ? "right " : "left ") + Point());
        if (screen::CursorPoint.y == 99) endNow = true;
        return screen::CursorPoint.x >= 100;
    }
    void OnMiss() override { seen.push_back("miss"); }
    bool OnKeyDown(int32_t key) override {
        seen.push_back("key " + std::to_string(key));
        return key == platform::VK_DOWN || key == platform::VK_ESCAPE;
    }
    gfx::ModalStep OnChar(uint32_t c) override {
        seen.push_back(std::string("char ") + static_cast<char>(c));
        if (c == 'q') return gfx::ModalStep::End;
        return CModalPanel::OnChar(c);
    }
    void OnWheel(int32_t step) override { seen.push_back("wheel " + std::to_string(step)); }
    gfx::ModalStep OnMessage(const platform::Message& m, bool& taken) override {
        taken = m.message == platform::WM_TIMER && m.wParam == 5;
        if (taken) seen.push_back("tick");
        return gfx::ModalStep::Continue;
    }

    std::vector<std::string> seen;

private:
    static std::string Point() {
        return std::to_string(screen::CursorPoint.x) + "," + std::to_string(screen::CursorPoint.y);
    }
};

// A box: a size change lays it out again, and it goes on waiting.
class CRecordingBox : public CRecordingPanel {
public:
    using CRecordingPanel::CRecordingPanel;
    bool LayOutAgain() override {
        seen.push_back(std::string("laid out again, active ") + std::to_string(screen::ScreenActive));
        return true;
    }
};

constexpr uint32_t ClearsActive = platform::WM_USER + 30;
// Handled by the window as the close question answered "Close" is: the program is closing and the
// window's end is posted.
constexpr uint32_t EndsTheProgram = platform::WM_USER + 31;

class ModalLoopTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        if (HasFatalFailure()) return;
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            // Only what the test posts: SDL's own messages (paints, the window shown) may come too.
            for (const uint32_t posted : {uint32_t{platform::WM_SIZE}, uint32_t{platform::WM_COMMAND},
                                          uint32_t{platform::WM_DESTROY}, uint32_t{platform::WM_TIMER},
                                          uint32_t{platform::WM_MOUSEWHEEL}, uint32_t{platform::WM_CHAR}, ClearsActive,
                                          screen::MessageWheelStepUp, screen::MessageWheelStepDown})
                if (m == posted) window.push_back(m);
            if (m == ClearsActive) screen::ScreenActive = 0;
            if (m == EndsTheProgram) {
                screen::MarkProgramClosing();
                platform::PostMessage(platform::WM_DESTROY, 0, 0);
            }
            if (m == platform::WM_SIZE) screen::ScreenActive = 1;  // a window that leaves it set
            return platform::DefWindowProc(m, w, l);
        });
    }
    void TearDown() override {
        platform::ResetMessageQueue();
        ToolkitTest::TearDown();
    }
    static void Post(uint32_t message, platform::WParam w = 0, int32_t x = 0, int32_t y = 0) {
        platform::PostMessage(message, w, platform::MakeLParam(x, y));
    }
    std::vector<uint32_t> window;
};

// A command ends the panel and is not lost: it is kept for the window's main loop, to be carried out
// once the panel has closed, and not put back in the queue, where the next box the flow opens would
// take it as its own ending. (It was taken and dropped: File > Exit while a box was up closed the
// box and never exited.)
TEST_F(ModalLoopTest, EachEndingIsToldAndOnlyASizeChangeGoesOnToTheWindow) {
    struct Row {
        const char* what;
        uint32_t message;
        platform::WParam wParam;
        gfx::ModalEnd reason;
        bool windowSeesIt;
        bool kept;  // kept for the window's main loop
    } rows[] = {
        {"a command", platform::WM_COMMAND, 40001, gfx::ModalEnd::Command, false, true},
        {"the window's end", platform::WM_DESTROY, 0, gfx::ModalEnd::WindowEnd, false, false},
        {"a size change", platform::WM_SIZE, platform::SIZE_RESTORED, gfx::ModalEnd::SizeChange, true, false},
        {"a message whose handling ends every loop", ClearsActive, 0, gfx::ModalEnd::Inactive, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        platform::ResetMessageQueue();
        window.clear();
        CRecordingPanel panel(gfx::ModalButtons::Left);
        Post(r.message, r.wParam);
        Post(platform::WM_CHAR, 'x');  // never reached
        const gfx::ModalLoopEnd end = gfx::RunModalLoop(panel);
        EXPECT_EQ(end.reason, r.reason);
        EXPECT_EQ(end.message.message, r.message);
        EXPECT_EQ(end.message.wParam, r.wParam);
        EXPECT_TRUE(panel.seen.empty());
        EXPECT_EQ(window, r.windowSeesIt ? std::vector<uint32_t>{r.message} : std::vector<uint32_t>{});
        std::vector<platform::Message> waiting;
        for (platform::Message m; platform::PeekMessage(m, 0, 0, platform::PM_REMOVE) && m.message != platform::WM_PAINT;)
            if (m.message == platform::WM_CHAR || m.message == r.message) waiting.push_back(m);
        ASSERT_EQ(waiting.size(), 1u) << "only what the panel never reached is left in the queue";
        EXPECT_EQ(waiting[0].message, uint32_t{platform::WM_CHAR});
        platform::Message kept;
        EXPECT_EQ(screen::TakeCommandKeptForTheWindow(kept), r.kept);
        if (r.kept) {
            EXPECT_EQ(kept.message, r.message);
            EXPECT_EQ(kept.wParam, r.wParam);
            EXPECT_FALSE(screen::TakeCommandKeptForTheWindow(kept)) << "kept once";
        }
        if (r.windowSeesIt) {
            EXPECT_EQ(screen::ScreenActive, 0) << "every other loop ends as well";
        }
    }
    platform::ResetMessageQueue();
    platform::PostQuitMessage(2);
    CRecordingPanel panel(gfx::ModalButtons::Left);
    EXPECT_EQ(gfx::RunModalLoop(panel).reason, gfx::ModalEnd::Quit);
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m)) << "the quit still waits for the loops outside";
    EXPECT_EQ(m.wParam, 2u);
}

TEST_F(ModalLoopTest, ThePanelGetsTheMouseTheKeysAndTheWheelAndTheWindowTheRest) {
    CRecordingPanel panel(gfx::ModalButtons::Left);
    Post(screen::MessageEndModal);  // left from before the panel: dropped at the start
    Post(platform::WM_MOUSEMOVE, 0, 120, 30);
    Post(platform::WM_LBUTTONDOWN, 0, 40, 50);   // on nothing: the miss
    Post(platform::WM_RBUTTONDOWN, 0, 140, 50);  // dropped: this panel takes no right button
    Post(platform::WM_LBUTTONUP, 0, 40, 50);     // dropped
    Post(screen::MessageWheelStepUp);
    Post(screen::MessageWheelStepDown);
    Post(platform::WM_TIMER, 5);  // the panel's own timer
    Post(platform::WM_TIMER, 6);  // the window's
    Post(platform::WM_MOUSEWHEEL, 0, 0, 0);  // the window turns it into steps
    Post(platform::WM_CHAR, 'a');
    Post(platform::WM_CHAR, 27);  // posts the end message
    Post(platform::WM_CHAR, 'b');
    EXPECT_EQ(gfx::RunModalLoop(panel).reason, gfx::ModalEnd::Closed);
    EXPECT_EQ(panel.seen, (std::vector<std::string>{"hover 120,30", "left 40,50", "miss", "wheel -1", "wheel 1", "tick",
                                                     "char a", "char \x1b", "char b"}));
    // The wheel's steps are the panel's: the window would zoom the map under it.
    EXPECT_EQ(window, (std::vector<uint32_t>{platform::WM_TIMER, platform::WM_MOUSEWHEEL}));

    // A panel that takes the right button and whose click chooses; a key handler that ends the
    // loop itself. Either ends at once: what came after waits.
    for (const bool click : {true, false}) {
        platform::ResetMessageQueue();
        CRecordingPanel taker(gfx::ModalButtons::LeftAndRight);
        if (click) Post(platform::WM_RBUTTONDOWN, 0, 140, 99);
        else Post(platform::WM_CHAR, 'q');
        Post(platform::WM_TIMER, 6);
        EXPECT_EQ(gfx::RunModalLoop(taker).reason, gfx::ModalEnd::Ended);
        EXPECT_EQ(taker.seen, std::vector<std::string>{click ? "right 140,99" : "char q"});
        platform::Message m;
        EXPECT_TRUE(platform::PeekMessage(m, platform::WM_TIMER, platform::WM_TIMER, platform::PM_NOREMOVE));
    }
}

// A key the panel takes goes no further; one it leaves becomes its character (Backspace 8, Enter
// 13), which the panel then gets as typed.
TEST_F(ModalLoopTest, AKeyThePanelTakesIsNotTypedAndTheRestBecomeCharacters) {
    CRecordingPanel panel(gfx::ModalButtons::Left);
    Post(platform::WM_KEYDOWN, platform::VK_DOWN);
    Post(platform::WM_KEYDOWN, platform::VK_ESCAPE);  // taken: no character, the loop goes on
    Post(platform::WM_KEYDOWN, platform::VK_BACK);
    Post(platform::WM_KEYDOWN, platform::VK_RETURN);  // its character posts the end message
    EXPECT_EQ(gfx::RunModalLoop(panel).reason, gfx::ModalEnd::Closed);
    EXPECT_EQ(panel.seen,
              (std::vector<std::string>{"key " + std::to_string(platform::VK_DOWN),
                                        "key " + std::to_string(platform::VK_ESCAPE),
                                        "key " + std::to_string(platform::VK_BACK), "char \b",
                                        "key " + std::to_string(platform::VK_RETURN), "char \r"}));
}

// Once the program's end is decided by a message the loop hands on, the loop ends after it, and
// no loop starts any more (the next box of a flow, and the one after it): what waited and the
// window's end stay, in order, for the main loop.
TEST_F(ModalLoopTest, OnceTheProgramIsClosingNoLoopWaitsAndTheWindowsEndIsLeftForTheMainLoop) {
    CRecordingPanel running(gfx::ModalButtons::Left);
    Post(EndsTheProgram);
    Post(platform::WM_CHAR, 'a');
    EXPECT_EQ(gfx::RunModalLoop(running).reason, gfx::ModalEnd::Quit);
    EXPECT_TRUE(running.seen.empty());
    EXPECT_TRUE(screen::IsProgramClosing());
    for (const char* next : {"the next box", "the one after it"}) {
        SCOPED_TRACE(next);
        CRecordingPanel later(gfx::ModalButtons::Left);
        Post(screen::MessageEndModal);  // a start's flush would drop everything up to it
        Post(platform::WM_CHAR, 27);     // and Escape would end the box
        EXPECT_EQ(gfx::RunModalLoop(later).reason, gfx::ModalEnd::Quit);
        EXPECT_TRUE(later.seen.empty());
    }
    std::vector<uint32_t> waiting;
    platform::Message m;
    while (platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) waiting.push_back(m.message);
    EXPECT_EQ(waiting, (std::vector<uint32_t>{platform::WM_CHAR, platform::WM_DESTROY, screen::MessageEndModal,
                                              platform::WM_CHAR, screen::MessageEndModal, platform::WM_CHAR}));
}

// A size change is no answer: a box lays itself out again at the window's new size and goes on
// waiting for what the player types, while every loop may run. A panel that cannot lay itself out
// again ends as before. (The size change ended every box with its first answer.)
TEST_F(ModalLoopTest, ASizeChangeLaysABoxOutAgainAndItGoesOnWaiting) {
    CRecordingBox box(gfx::ModalButtons::Left);
    Post(platform::WM_CHAR, 'a');
    Post(platform::WM_SIZE, platform::SIZE_RESTORED);
    Post(platform::WM_CHAR, 'b');
    Post(platform::WM_SIZE, platform::SIZE_RESTORED);
    Post(platform::WM_CHAR, 'q');
    EXPECT_EQ(gfx::RunModalLoop(box).reason, gfx::ModalEnd::Ended);
    EXPECT_EQ(box.seen, (std::vector<std::string>{"char a", "laid out again, active 1", "char b",
                                                   "laid out again, active 1", "char q"}));
    EXPECT_EQ(window, (std::vector<uint32_t>{platform::WM_SIZE, platform::WM_SIZE})) << "each went on to the window";
    EXPECT_EQ(screen::ScreenActive, 1);
}

// A box opened from a panel's loop takes the size change and goes on waiting; once it is answered,
// the loop around it sees the window laid out anew: a box there lays itself out again too and goes
// on, any other panel ends, putting back nothing of the screen as it was.
TEST_F(ModalLoopTest, TheLoopAroundABoxThatOutlivedASizeChangeLaysOutAgainOrEnds) {
    constexpr uint32_t OpensABox = platform::WM_USER + 32;
    class COpener : public CRecordingBox {
    public:
        COpener(bool isBox) : CRecordingBox(gfx::ModalButtons::Left), box_(isBox) {}
        bool LayOutAgain() override { return box_ && CRecordingBox::LayOutAgain(); }
        gfx::ModalStep OnMessage(const platform::Message& m, bool& taken) override {
            taken = m.message == OpensABox;
            if (taken) {
                CRecordingBox inner(gfx::ModalButtons::Left);
                const gfx::ModalEnd end = gfx::RunModalLoop(inner).reason;
                seen.push_back("inner ended " + std::to_string(static_cast<int>(end)) + " after " +
                               std::to_string(inner.seen.size()));
            }
            return gfx::ModalStep::Continue;
        }

    private:
        bool box_;
    };
    for (const bool outerIsBox : {true, false}) {
        SCOPED_TRACE(outerIsBox ? "a box in a box" : "a box in a panel");
        platform::ResetMessageQueue();
        screen::ScreenActive = 1;
        COpener outer(outerIsBox);
        Post(OpensABox);
        Post(platform::WM_SIZE, platform::SIZE_RESTORED);  // the inner box's
        Post(platform::WM_CHAR, 'q');                       // answers it
        Post(platform::WM_CHAR, 'x');
        Post(platform::WM_CHAR, 'q');
        const gfx::ModalEnd end = gfx::RunModalLoop(outer).reason;
        const std::string inner = "inner ended " + std::to_string(static_cast<int>(gfx::ModalEnd::Ended)) + " after 2";
        if (outerIsBox) {
            EXPECT_EQ(end, gfx::ModalEnd::Ended);
            EXPECT_EQ(outer.seen, (std::vector<std::string>{inner, "laid out again, active 1", "char x", "char q"}));
        } else {
            EXPECT_EQ(end, gfx::ModalEnd::Inactive);
            EXPECT_EQ(outer.seen, (std::vector<std::string>{inner}));
            EXPECT_EQ(screen::ScreenActive, 0) << "its restore puts back nothing of the old screen";
        }
    }
}

}  // namespace
