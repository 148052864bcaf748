// The menu bar offscreen: the band it takes, clicks and keys that post the chosen command, greyed
// items that post nothing, and the marks the states set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramMenus.h"
#include "core/TextTable.h"
#include "platform/posix/Resources.h"
#include "platform/sdl/Cursor.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/MenuModel.h"
#include "platform/sdl/MenuTracking.h"
#include "platform/sdl/Window.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "gfx/Input.h"
#include "shell/MenuBar.h"
#include "shell/Modes.h"
#include "shell/ShellState.h"
#include "shell/WindowShell.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using namespace platform;
using namespace sdltest;

namespace {

class MenuBarTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ResourceModule = ProgramInstance();
        ASSERT_TRUE(bar_.SetMenu(LoadResourceMenu(ResourceModule, "GAME_MENU")));
        Drain();
    }
    void TearDown() override {
        bar_.SetMenu(nullptr);
        WindowTest::TearDown();
    }
    CMenuBar bar_;

    int32_t Title(const char* text) {
        for (int32_t i = 0; i < GetMenuItemCount(bar_.Handle()); ++i)
            if (GetMenuString(bar_.Handle(), static_cast<uint32_t>(i), MF_BYPOSITION) == text) return i;
        return -1;
    }
    // Where the title's drop-down lies and the centre of its item at a position.
    Point ItemCentre(int32_t title, int32_t position) {
        const Rect t = bar_.TitleRects()[static_cast<size_t>(title)];
        DropDownLayout l = LayoutDropDown(GetSubMenu(bar_.Handle(), title), Point{t.x, MenuBandHeight()},
                                          WindowImage().Bounds());
        const Rect r = l.items[static_cast<size_t>(position)];
        return Point{r.x + r.width / 2, r.y + r.height / 2};
    }
    Point TitleCentre(int32_t title) {
        const Rect t = bar_.TitleRects()[static_cast<size_t>(title)];
        return Point{t.x + t.width / 2, t.y + t.height / 2};
    }
    // The command the bar posted, 0 for none.
    static uint32_t Posted() {
        Message m;
        return PeekMessage(m, WM_COMMAND, WM_COMMAND, PM_REMOVE) ? LowWord(m.wParam) : 0;
    }
    static int32_t Position(MenuHandle menu, uint32_t id) {
        for (int32_t i = 0; i < GetMenuItemCount(menu); ++i)
            if (GetMenuItemID(menu, i) == id) return i;
        return -1;
    }
    bool Press(uint32_t message, WParam w, LParam l = 0) { return bar_.HandleMessage(message, w, l); }
    static void Escapes() {
        for (int i = 0; i < 4; ++i) PushKey(SDLK_ESCAPE);
    }
    // The safety net's leftovers dropped before the next tracking.
    static void Flush() {
        ResetMessageQueue();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

}  // namespace

// Titles a translation makes longer close up, down to 2 pixels each side of their texts, and then
// take the menu font a step smaller, so that the last ones stay on the bar; titles that fit keep
// 8 each side in the menu font.
TEST_F(MenuBarTest, LongerTitlesCloseUpToStayOnTheBar) {
    const int32_t width = WindowSize().width;
    const std::vector<Rect> english = bar_.TitleRects();
    ASSERT_GE(english.size(), 2u);
    EXPECT_EQ(english[1].width, MenuTextWidth(GetMenuString(bar_.Handle(), 1, MF_BYPOSITION)) + 16);
    EXPECT_EQ(bar_.TitleFont(), MenuFont());
    struct Case {
        std::vector<const char*> titles;
        bool smaller;  // wider than the bar in the menu font, even closed up
    };
    const Case cases[] = {
        {{"«&Filé~~~~»", "«&Édit~~~~»", "«&Gámé~~~~»", "«&Répórts~~~~»", "«&Viéw~~~~»", "«&Optións~~~~»",
          "«&Hélp~~~~»"},
         false},
        {{"«&Filé~~»", "«&Édit~~»", "«&Objéctivés~~~~»", "«&Scénário~~~»", "«&Briéfings~~~»", "«&Viéw~~»",
          "«&Optións~~~~»", "«&Hélp~~»"},
         true},
    };
    for (const Case& c : cases) {
        std::vector<ResourceMenuItem> items;
        int32_t texts = 0;
        for (const char* title : c.titles) {
            items.push_back({0, 0, MF_POPUP, title});
            items.push_back({1, 1, 0, "&Item"});
            texts += MenuTextWidth(title);
        }
        const int32_t n = static_cast<int32_t>(c.titles.size());
        ASSERT_GT(2 + texts + 16 * n, width) << "wider than the bar with 8 a side";
        ASSERT_EQ(2 + texts + 4 * n > width, c.smaller);
        const ResourceMenu longer{"LONGER", items.data(), static_cast<int32_t>(items.size())};
        ASSERT_TRUE(bar_.SetMenu(&longer));
        const std::vector<Rect> rects = bar_.TitleRects();
        ASSERT_EQ(rects.size(), c.titles.size());
        EXPECT_LE(rects.back().Right(), width) << "the last title runs past the bar";
        EXPECT_EQ(bar_.TitleFont() != MenuFont(), c.smaller);
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_GE(rects[i].width, MenuTextWidth(c.titles[i], bar_.TitleFont()) + 4) << i;
            if (i > 0) {
                EXPECT_EQ(rects[i].x, rects[i - 1].Right()) << i;
            }
        }
        // The last title is drawn: dark text pixels inside it.
        bar_.Draw();
        int dark = 0;
        for (int32_t y = 0; y < rects.back().height; ++y)
            for (int32_t x = rects.back().x; x < rects.back().Right(); ++x) dark += (WindowImage().Row(y)[x] & 0xFF) < 0x60;
        EXPECT_GT(dark, 5);
    }
}

TEST_F(MenuBarTest, TheBarTakesItsHeightFromTheClientAndDrawsItsTitles) {
    const int32_t band = CMenuBar::BarHeight();
    EXPECT_EQ(MenuBandHeight(), band);
    EXPECT_EQ(ClientSize().height, WindowSize().height - band);
    const std::vector<Rect> titles = bar_.TitleRects();
    ASSERT_EQ(titles.size(), 7u);  // File, Edit, Game, Reports, View, Options, Help
    EXPECT_EQ(titles[0].x, 2);
    EXPECT_EQ(titles[1].x, titles[0].Right());
    // The band's face, and dark text pixels inside the first title.
    CSurface& image = WindowImage();
    EXPECT_EQ(image.Row(3)[WindowSize().width - 3] & 0xFFFFFF, 0xF0F0F0u);
    int dark = 0;
    for (int32_t y = 0; y < band; ++y)
        for (int32_t x = titles[0].x; x < titles[0].Right(); ++x) dark += (image.Row(y)[x] & 0xFF) < 0x60;
    EXPECT_GT(dark, 5);
    // No menu, no band.
    bar_.SetMenu(nullptr);
    EXPECT_EQ(MenuBandHeight(), 0);
}

TEST_F(MenuBarTest, AClickOnATitleAndAnItemPostsItsCommand) {
    const int32_t file = Title("&File");
    ASSERT_EQ(file, 0);
    MenuHandle sub = GetSubMenu(bar_.Handle(), file);
    const Point save = ItemCentre(file, Position(sub, 40014));
    PushClick(SDL_BUTTON_LEFT, save.x, save.y);
    Escapes();
    const Point t = TitleCentre(file);
    EXPECT_TRUE(Press(WM_NCLBUTTONDOWN, HTMENU, MakeLParam(t.x, t.y)));
    EXPECT_EQ(Posted(), 40014u);
}

TEST_F(MenuBarTest, AGreyedItemPostsNothing) {
    bar_.ApplyStates({MenuItemState{40079, -1, 1, false}});
    EXPECT_TRUE(GetMenuState(bar_.Handle(), 40079, MF_BYCOMMAND) & MF_GRAYED);
    const int32_t game = Title("&Game");
    MenuHandle sub = GetSubMenu(bar_.Handle(), game);
    const Point end = ItemCentre(game, Position(sub, 40079));
    PushClick(SDL_BUTTON_LEFT, end.x, end.y);
    Escapes();
    const Point t = TitleCentre(game);
    Press(WM_NCLBUTTONDOWN, HTMENU, MakeLParam(t.x, t.y));
    EXPECT_EQ(Posted(), 0u);
    Flush();
    // By the keys: Alt+G opens Game with its first item selected; Down to "&End Scenario", Enter.
    PushKey(SDLK_DOWN);
    PushKey(SDLK_RETURN);
    Escapes();
    Press(WM_KEYDOWN, VK_MENU);
    EXPECT_TRUE(Press(WM_KEYDOWN, 'G'));
    EXPECT_EQ(Posted(), 0u);
}

TEST_F(MenuBarTest, AltAndALetterOpenATitleAndEnterChooses) {
    PushKey(SDLK_RETURN);
    Escapes();
    Press(WM_KEYDOWN, VK_MENU);
    EXPECT_TRUE(Press(WM_KEYDOWN, 'G'));  // "&Game": its first item is "End &Turn"
    EXPECT_EQ(Posted(), 40200u);
    Flush();
    // An item's letter inside the drop-down: Alt+R, then "&News"... "Recent &News" is N.
    PushKey(SDLK_n);
    Escapes();
    Press(WM_KEYDOWN, VK_MENU);
    EXPECT_TRUE(Press(WM_KEYDOWN, 'R'));
    EXPECT_EQ(Posted(), 40069u);
}

TEST_F(MenuBarTest, AltAloneLightsTheBarAndTheArrowsMoveBetweenTitles) {
    Press(WM_KEYDOWN, VK_MENU);
    Press(WM_KEYUP, VK_MENU);
    EXPECT_EQ(bar_.KeyboardTitle(), 0);
    EXPECT_TRUE(Press(WM_KEYDOWN, VK_RIGHT));
    EXPECT_EQ(bar_.KeyboardTitle(), 1);  // "&Edit"
    PushKey(SDLK_RETURN);
    Escapes();
    EXPECT_TRUE(Press(WM_KEYDOWN, VK_RETURN));
    EXPECT_EQ(Posted(), 40015u);  // "&Undo"
    EXPECT_EQ(bar_.KeyboardTitle(), -1);
    Flush();
    // Escape leaves the lit bar; other keys go on to the window.
    Press(WM_KEYDOWN, VK_MENU);
    Press(WM_KEYUP, VK_MENU);
    EXPECT_TRUE(Press(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(bar_.KeyboardTitle(), -1);
    EXPECT_FALSE(Press(WM_KEYDOWN, 'N'));
}

TEST_F(MenuBarTest, RightFromADropDownOpensTheNextTitleAndSubmenusOpenWithRight) {
    // File's drop-down, Right: Edit's, first item Undo.
    PushKey(SDLK_RIGHT);
    PushKey(SDLK_RETURN);
    Escapes();
    Press(WM_KEYDOWN, VK_MENU);
    Press(WM_KEYDOWN, 'F');
    EXPECT_EQ(Posted(), 40015u);
    Flush();
    // View > Possession (its first item, a submenu): Right opens it at "&Flags".
    PushKey(SDLK_RIGHT);
    PushKey(SDLK_RETURN);
    Escapes();
    Press(WM_KEYDOWN, VK_MENU);
    Press(WM_KEYDOWN, 'V');
    EXPECT_EQ(Posted(), 40035u);
}

TEST_F(MenuBarTest, StatesSetRadioDotsAndTicks) {
    bar_.ApplyStates({MenuItemState{40064, 1, -1, true}, MenuItemState{40065, 0, -1, true},
                      MenuItemState{40230, 1, 0, true}, MenuItemState{40202, -1, 1, false}});
    const uint32_t large = GetMenuState(bar_.Handle(), 40064, MF_BYCOMMAND);
    EXPECT_TRUE(large & MF_CHECKED);
    EXPECT_TRUE(large & MFT_RADIOCHECK);
    EXPECT_FALSE(GetMenuState(bar_.Handle(), 40065, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(bar_.Handle(), 40202, MF_BYCOMMAND) & MF_GRAYED);
    bar_.ApplyStates({MenuItemState{40202, -1, 0, false}});
    EXPECT_FALSE(GetMenuState(bar_.Handle(), 40202, MF_BYCOMMAND) & MF_GRAYED);
}

// The messages the window procedure hands to the shell, with the shell's window installed.
namespace {

class ShellFeedTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ResourceModule = ProgramInstance();
        InstallWindowShell();
        AppMode = ModeEntryScreen;
        AutosaveDisabled = 1;
        ASSERT_TRUE(SwapMenu("ENTRY_MENU", true));
        Drain();
    }
    void TearDown() override {
        InstallShellWindow(nullptr);
        WindowShell().SetMenu(nullptr);
        AutosaveDisabled = 0;
        WindowTest::TearDown();
    }
    static LResult Feed(uint32_t message, WParam w, LParam l, bool& handled) {
        return FeedShellMessage(message, w, l, handled);
    }
    static int Count(uint32_t message) {
        int n = 0;
        Message m;
        while (PeekMessage(m, message, message, PM_REMOVE)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(ShellFeedTest, TheWheelAndTheSideButtonsBecomeZoomSteps) {
    bool handled = false;
    Feed(WM_MOUSEWHEEL, MakeWParam(0, static_cast<uint16_t>(360)), 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Count(ShellZoomIn), 3);
    EXPECT_EQ(Feed(WM_XBUTTONDOWN, MakeWParam(0, XBUTTON2), 0, handled), 1);
    EXPECT_EQ(Count(ShellZoomOut), 1);
    // Outside the map view a step changes nothing.
    ZoomMode = 0;
    Feed(ShellZoomOut, 0, 0, handled);
    EXPECT_EQ(ZoomMode, 0);
}

TEST_F(ShellFeedTest, CommandsReachTheTableAndTheMenuShowsTheirState) {
    SoundEffectsState = 4;
    UpdateMenuStates(false, 0);
    bool handled = false;
    Feed(WM_COMMAND, MakeWParam(40091, 0), 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(SoundEffectsState, 3);
    EXPECT_TRUE(GetMenuState(WindowShell().Bar().Handle(), 40091, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(WindowShell().Bar().Handle(), 40092, MF_BYCOMMAND) & MF_CHECKED);
    // 1025: the menu states, then the end-of-scenario screen.
    Feed(ShellEndOfScenario, 0, 0, handled);
    EXPECT_EQ(Headless().screensOpened.back(), "OpenEndOfScenario");
    // A message the shell leaves alone.
    Feed(WM_PAINT, 0, 0, handled);
    EXPECT_FALSE(handled);
}

TEST_F(ShellFeedTest, AltAndALetterReachTheBarBeforeTheKeyTable) {
    PushKey(SDLK_RETURN);
    for (int i = 0; i < 4; ++i) PushKey(SDLK_ESCAPE);
    bool handled = false;
    Feed(WM_KEYDOWN, VK_MENU, 0, handled);
    Feed(WM_KEYDOWN, 'F', 0, handled);  // "&File": "Choose &Language" first
    EXPECT_TRUE(handled);
    Message m;
    ASSERT_TRUE(PeekMessage(m, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LowWord(m.wParam), 40237);
}

TEST_F(ShellFeedTest, KeysAreIgnoredWhileTheCursorIsHidden) {
    bool handled = false;
    LastKeyDown = 0;
    gfx::screen::CursorShown = 0;
    Feed(WM_KEYDOWN, 'Q', 0, handled);
    EXPECT_EQ(LastKeyDown, 0);
    gfx::screen::CursorShown = 1;
    Feed(WM_KEYDOWN, 'Q', 0, handled);
    EXPECT_EQ(LastKeyDown, 'Q');
}

// Shift+T typed as a quick chord: shift is let go before the window handles the T, and the key
// table still sees it held (the modifiers of the key's own message), so the theater options open;
// a T without shift does not open them.
TEST_F(ShellFeedTest, AQuickShiftChordReachesTheKeyTableWithShift) {
    struct Case {
        Uint16 mod;
        int opened;
    } cases[] = {{KMOD_LSHIFT, 1}, {KMOD_RSHIFT, 1}, {KMOD_NONE, 0}};
    AppMode = ModeGame;
    gfx::screen::CursorShown = 1;
    for (const Case& c : cases) {
        Headless().screensOpened.clear();
        if (c.mod != KMOD_NONE) PushKey(SDLK_LSHIFT, true, c.mod);
        PushKey(SDLK_t, true, c.mod);
        PushKey(SDLK_t, false, c.mod);
        if (c.mod != KMOD_NONE) PushKey(SDLK_LSHIFT, false, KMOD_NONE);
        Message m;
        bool handled = false;
        while (PeekMessage(m, 0, 0, PM_REMOVE))
            if (m.message == WM_KEYDOWN) Feed(m.message, m.wParam, m.lParam, handled);
        int opened = 0;
        for (const std::string& s : Headless().screensOpened) opened += s == "OpenTheaterOptions";
        EXPECT_EQ(opened, c.opened) << c.mod;
        EXPECT_EQ(LastKeyDown, 'T');
    }
    AppMode = ModeEntryScreen;
}

// The window grows: its size change reaches the bar, which draws the band across the new width
// (its face and its bottom line at the far right), not left at the old width with black beyond.
TEST_F(ShellFeedTest, TheMenuBandSpansTheWindowAfterItGrows) {
    const int32_t band = MenuBandHeight();
    const int32_t oldWidth = WindowSize().width;
    SetWindowClientSize(oldWidth + 200, 480);
    Message m;
    bool sized = false, handled = false;
    while (PeekMessage(m, WM_SIZE, WM_SIZE, PM_REMOVE)) {
        sized = true;
        Feed(m.message, m.wParam, m.lParam, handled);
        EXPECT_FALSE(handled) << "the size change is the window's too";
    }
    ASSERT_TRUE(sized);
    const CSurface& image = WindowImage();
    ASSERT_EQ(image.Width(), oldWidth + 200);
    for (const int32_t x : {oldWidth + 10, oldWidth + 198}) {
        EXPECT_EQ(image.Row(2)[x] & 0xFFFFFF, 0xF0F0F0u) << "the band's face at " << x;
        EXPECT_EQ(image.Row(band - 1)[x] & 0xFFFFFF, 0xC4C4C4u) << "its bottom line at " << x;
    }
}

// The pointer went from the client to the band and into a drop-down: the client had no move
// meanwhile, so where it last moved over the client is stale, and the place the menu was left is
// none of the client's. After the menu the pointer points at nothing until it moves over the
// client again: the hints name no hex and no edge scroll starts from the band.
// (The stale point named the hex the pointer had crossed on its way to the band.)
TEST_F(ShellFeedTest, AfterAMenuThePointerPointsAtNothingUntilItMoves) {
    const Rect title = WindowShell().Bar().TitleRects()[0];
    for (int i = 0; i < 4; ++i) PushKey(SDLK_ESCAPE);
    gfx::screen::CursorPoint = ScreenPoint{300, 200};  // where it left the client
    bool handled = false;
    Feed(WM_NCLBUTTONDOWN, HTMENU, MakeLParam(title.x + 4, title.y + 4), handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(gfx::screen::CursorPoint.x, 9999);
    // Alt alone opens no drop-down: the point is left as the client's moves set it.
    gfx::screen::CursorPoint = ScreenPoint{300, 200};
    Feed(WM_KEYDOWN, VK_MENU, 0, handled);
    Feed(WM_KEYUP, VK_MENU, 0, handled);
    EXPECT_EQ(gfx::screen::CursorPoint.x, 300);
    EXPECT_EQ(gfx::screen::CursorPoint.y, 200);
}
