// The scroll loops of the map view and the microview on a clock of the test's own: the steps of a
// held key or a resting mouse come at once, after 200, 150 and then every 100 ms; the loops end
// on the key's release, on leaving the scroll area, on the private message or a move over the
// menu band, and leave the private message for the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "core/ProgramState.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "mapview/ScrollLoops.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Keys.h"
#include "state/MapGrid.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

namespace screen = gfx::screen;
using platform::Message;

// A clock that moves only when the loop waits, keys held until a given time, a scripted scroll
// area under the mouse and a queue of messages.
class CFakeLoopHooks : public mapview::CScrollLoopHooks {
public:
    uint32_t now = 1000;  // not 0, so that nothing relies on a zero start
    std::vector<int32_t> heldKeys;
    uint32_t releaseAt = 0;  // the held keys are up from this time on
    std::function<int32_t(uint32_t)> mouseArea = [](uint32_t) { return 8; };
    std::deque<Message> queue;
    std::vector<std::pair<uint32_t, Message>> timed;  // arrive in the queue at their time
    std::vector<Message> posted, dispatched;
    bool cutDigits = false;  // the window's rule answers none for every key
    int cursorsSet = 0;
    bool active = true;

    uint32_t Now() override { return now; }
    void WaitForMessage(uint32_t ms) override {
        if (queue.empty()) Advance(ms);
    }
    // Time runs to now + ms (at least 1), or up to the next timed message, which then arrives.
    void Advance(uint32_t ms) {
        const uint32_t target = now + (ms ? ms : 1);
        for (auto it = timed.begin(); it != timed.end(); ++it) {
            if (it->first > target) continue;
            now = std::max(now, it->first);
            queue.push_back(it->second);
            timed.erase(it);
            return;
        }
        now = target;
    }
    bool IsKeyDown(int32_t key) override {
        if (now >= releaseAt) return false;
        for (int32_t k : heldKeys)
            if (k == key) return true;
        return false;
    }
    bool IsWindowActive() override { return active; }
    bool PeekMessage(Message& m, uint32_t first, uint32_t last, bool remove) override {
        for (auto it = queue.begin(); it != queue.end(); ++it) {
            if ((first || last) && (it->message < first || it->message > last)) continue;
            m = *it;
            if (remove) queue.erase(it);
            return true;
        }
        return false;
    }
    void Dispatch(const Message& m) override { dispatched.push_back(m); }
    void PostMessage(const Message& m) override { posted.push_back(m); }
    void Sleep(uint32_t ms) override { Advance(ms); }
    void SetCursor(platform::CursorHandle) override { ++cursorsSet; }
    int32_t ScrollDirection(int32_t digit) override {
        static constexpr int32_t ByDigit[10] = {8, 5, 4, 3, 6, 8, 2, 7, 0, 1};
        if (digit == 0) return mouseArea(now);
        if (cutDigits) return 8;
        return digit > 0 && digit < 10 ? ByDigit[digit] : 8;
    }
    bool IsPanelActive() override { return false; }
};

class ScrollLoopsTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"........", "........"});
        SetMapExtent(99, 99);
        AppMode = ModeGame;
        mapview::ViewOriginX = 20;
        mapview::ViewOriginY = 20;
        mapview::MicroviewFirstColumn = mapview::MicroviewFirstRow = 20;
        mapview::InstallScrollLoopHooks(&hooks_);
    }
    void TearDown() override {
        mapview::InstallScrollLoopHooks(nullptr);
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
    // Scroll steps of the map area and of the microview's grid, told apart by their area.
    int MapSteps() { return StepsOver(mapview::MapAreaRect()); }
    int MicroviewSteps() { return StepsOver(mapview::MicroviewGrid()); }
    int StepsOver(ScreenRect r) {
        int n = 0;
        for (const auto& call : toolkit_.Named("ScrollBackBufferArea"))
            if (call.args[0] == r.x && call.args[1] == r.y && call.args[2] == r.width) ++n;
        return n;
    }
    bool EndedWithPrivateMessage() {
        return hooks_.posted.size() == 1 && hooks_.posted[0].message == platform::WM_USER;
    }
    CFakeLoopHooks hooks_;
};

// Steps at 0, 200, 350, 450, 550 ... ms after the press.
TEST_F(ScrollLoopsTest, AHeldKeyScrollsAtOnceThenAfter200Then150ThenEvery100Ms) {
    struct Case {
        uint32_t heldFor;
        int steps;
    };
    const Case cases[] = {{1, 1}, {200, 1}, {201, 2}, {350, 2}, {351, 3}, {451, 4}, {551, 5}, {1051, 10}};
    for (const Case& c : cases) {
        toolkit_.calls.clear();
        hooks_.posted.clear();
        mapview::ViewOriginY = 20;
        hooks_.heldKeys = {platform::VK_NUMPAD0 + 2};
        hooks_.releaseAt = hooks_.now + c.heldFor;
        mapview::AutoScrollMap(4);
        EXPECT_EQ(MapSteps(), c.steps) << c.heldFor;
        EXPECT_EQ(mapview::ViewOriginY, 20 + c.steps) << c.heldFor;
        EXPECT_EQ(toolkit_.Count("PresentAll"), c.steps) << c.heldFor;
        EXPECT_TRUE(EndedWithPrivateMessage()) << c.heldFor;
    }
}

// The arrow keys hold the four main directions; a diagonal follows its keypad key only; what
// waited meanwhile is dropped; a direction the window's rule cuts scrolls nothing.
TEST_F(ScrollLoopsTest, KeysOfEachDirectionAndWhatTheLoopLeaves) {
    hooks_.heldKeys = {platform::VK_LEFT};
    hooks_.releaseAt = hooks_.now + 201;
    hooks_.queue = {Message{platform::WM_KEYDOWN, platform::VK_LEFT, 0, 0}, Message{platform::WM_TIMER, 1, 0, 0}};
    mapview::AutoScrollMap(6);
    EXPECT_EQ(mapview::ViewOriginX, 16);  // two steps of two columns
    EXPECT_TRUE(hooks_.queue.empty());
    EXPECT_TRUE(hooks_.dispatched.empty());
    EXPECT_TRUE(EndedWithPrivateMessage());

    // North-east held by the up arrow: only the first step, which comes with the call.
    hooks_.posted.clear();
    hooks_.heldKeys = {platform::VK_UP};
    hooks_.releaseAt = hooks_.now + 500;
    const int32_t x = mapview::ViewOriginX;
    mapview::AutoScrollMap(1);
    EXPECT_EQ(mapview::ViewOriginX, x + 1);

    // Keypad 9 held for the same time gives the full count.
    hooks_.heldKeys = {platform::VK_NUMPAD0 + 9};
    hooks_.releaseAt = hooks_.now + 451;
    mapview::AutoScrollMap(1);
    EXPECT_EQ(mapview::ViewOriginX, x + 1 + 4);

    // The window's rule answers none (the map's edge): the key is held but nothing moves.
    toolkit_.calls.clear();
    hooks_.posted.clear();
    hooks_.cutDigits = true;
    hooks_.heldKeys = {platform::VK_NUMPAD0 + 8};
    hooks_.releaseAt = hooks_.now + 300;
    const uint32_t before = hooks_.now;
    mapview::AutoScrollMap(0);
    EXPECT_EQ(MapSteps(), 0);
    EXPECT_GE(hooks_.now - before, 300u);  // still held until the release
    EXPECT_TRUE(EndedWithPrivateMessage());
}

// The mouse on a scroll area: the same pace while it stays; a mouse move only moves the point,
// other messages go to the window, and leaving the area ends the loop with the private message.
TEST_F(ScrollLoopsTest, TheMouseScrollsWhileItRestsOnAScrollArea) {
    const uint32_t start = hooks_.now;
    hooks_.mouseArea = [start](uint32_t t) { return t - start < 400 ? 0 : 8; };
    hooks_.queue = {Message{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(30, 12), 0},
                    Message{platform::WM_TIMER, 3, 0, 0}};
    mapview::AutoScrollMap(8);
    EXPECT_EQ(MapSteps(), 3);  // at 0, 200 and 350 ms
    EXPECT_EQ(mapview::ViewOriginY, 17);
    EXPECT_EQ(screen::CursorPoint.x, 30);
    EXPECT_EQ(screen::CursorPoint.y, 12);
    ASSERT_EQ(hooks_.dispatched.size(), 1u);
    EXPECT_EQ(hooks_.dispatched[0].message, static_cast<uint32_t>(platform::WM_TIMER));
    EXPECT_GE(hooks_.cursorsSet, 1);
    EXPECT_TRUE(EndedWithPrivateMessage());
}

TEST_F(ScrollLoopsTest, TheMouseLoopEndsOnThePrivateMessageOrTheMenuBand) {
    hooks_.mouseArea = [](uint32_t) { return 2; };
    // The private message already waiting: no step, nothing posted, the message left.
    hooks_.queue = {Message{platform::WM_USER, 0, 0, 0}};
    mapview::AutoScrollMap(8);
    EXPECT_EQ(MapSteps(), 0);
    EXPECT_TRUE(hooks_.posted.empty());
    EXPECT_EQ(hooks_.queue.size(), 1u);
    // A move over the menu band ends it after the first step, with the private message.
    hooks_.queue = {Message{platform::WM_NCMOUSEMOVE, 5, 0, 0}};
    mapview::AutoScrollMap(8);
    EXPECT_EQ(MapSteps(), 1);
    EXPECT_TRUE(EndedWithPrivateMessage());
}

// The microview keeps the same pace under a held arrow key, stops where it cannot go on, and a
// message other than a key ends the loop and is put back for the window.
TEST_F(ScrollLoopsTest, TheMicroviewScrollsWhileTheArrowIsHeldAndTheWayIsOpen) {
    hooks_.heldKeys = {platform::VK_UP};
    hooks_.releaseAt = hooks_.now + 451;
    mapview::TrackMicroviewDrag(0);
    EXPECT_EQ(MicroviewSteps(), 4);
    EXPECT_EQ(mapview::MicroviewFirstRow, 12);
    EXPECT_EQ(toolkit_.Count("PresentRect"), 4);
    EXPECT_TRUE(EndedWithPrivateMessage());

    // Held long: it stops at the first row.
    toolkit_.calls.clear();
    hooks_.posted.clear();
    hooks_.releaseAt = hooks_.now + 5000;
    mapview::TrackMicroviewDrag(0);
    EXPECT_EQ(mapview::MicroviewFirstRow, 0);
    EXPECT_EQ(MicroviewSteps(), 6);
    EXPECT_LT(hooks_.now, hooks_.releaseAt);  // ended before the key came up

    // A click ends it after the first step and waits for the window again.
    hooks_.posted.clear();
    hooks_.heldKeys = {platform::VK_DOWN};
    hooks_.queue = {Message{platform::WM_KEYDOWN, platform::VK_DOWN, 0, 0}, Message{platform::WM_LBUTTONDOWN, 0, 0, 0}};
    mapview::TrackMicroviewDrag(4);
    EXPECT_EQ(mapview::MicroviewFirstRow, 2);
    ASSERT_EQ(hooks_.posted.size(), 2u);
    EXPECT_EQ(hooks_.posted[0].message, static_cast<uint32_t>(platform::WM_LBUTTONDOWN));
    EXPECT_EQ(hooks_.posted[1].message, static_cast<uint32_t>(platform::WM_USER));

    // Not started while the private message waits.
    hooks_.posted.clear();
    hooks_.queue = {Message{platform::WM_USER, 0, 0, 0}};
    mapview::TrackMicroviewDrag(4);
    EXPECT_EQ(mapview::MicroviewFirstRow, 2);
    EXPECT_TRUE(hooks_.posted.empty());
}

// The mouse on the panel's east band scrolls east until a move takes it onto the grid: then the
// null cursor and the private message.
TEST_F(ScrollLoopsTest, TheMicroviewFollowsTheMouseOnItsBands) {
    const ScreenRect g = mapview::MicroviewGrid();
    screen::CursorPoint = ScreenPoint{g.x + g.width + 3, g.y + 20};
    hooks_.timed = {{hooks_.now + 360, Message{platform::WM_MOUSEMOVE, 0, platform::MakeLParam(g.x + 9, g.y + 9), 0}}};
    mapview::TrackMicroviewDrag(8);
    EXPECT_EQ(MicroviewSteps(), 3);  // at 0, 200 and 350 ms
    EXPECT_EQ(mapview::MicroviewFirstColumn, 26);
    EXPECT_EQ(hooks_.cursorsSet, 1);
    EXPECT_TRUE(EndedWithPrivateMessage());
}

}  // namespace
