// Menus: the item calls, a tree from a resource description, and pop-up tracking driven by input
// pushed as a person would give it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/Keys.h"
#include "platform/sdl/Menu.h"
#include "platform/sdl/MenuTracking.h"
#include "platform/sdl/Window.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using namespace platform;
using namespace sdltest;

namespace {

// Checks menus as a tree of items, as a layout with its drawing, and in TrackPopupMenu, which runs
// its own input loop until a choice or a dismissal. The tracking tests therefore queue their input
// before the call, and the loop takes it in order. Most tests share one sample menu and rely on
// its item positions, and the points to click come from LayoutDropDown. Where a test tracks more
// than once, the message queue and SDL's event queue are both emptied in between, or leftover
// Escapes would close the next menu.
enum : uint32_t { Open = 101, Save = 102, Grey = 103, Quit = 104, Single = 201, Group = 202 };

// Open, Save, separator, Grey (greyed), Move > (Single, Group), Quit.
MenuHandle SampleMenu() {
    // The submenu comes first because its handle is needed to append the pop-up item.
    MenuHandle sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, Single, "&Single unit");
    AppendMenu(sub, MF_STRING, Group, "&Entire group");
    MenuHandle menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, Open, "&Open");
    AppendMenu(menu, MF_STRING, Save, "&Save\tF9");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_GRAYED | MF_DISABLED, Grey, "&Greyed");
    // For a pop-up the handle travels in the command argument. The outer menu then owns the
    // submenu, so the tests destroy only the outer one.
    AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(sub), "&Move");
    AppendMenu(menu, MF_STRING, Quit, "&Abort");
    return menu;
}

class MenuTest : public WindowTest {
protected:
    void TearDown() override {
        if (menu_) DestroyMenu(menu_);
        WindowTest::TearDown();
    }
    MenuHandle menu_ = nullptr;

    // The layout tracking will use for the menu opened at a client point.
    DropDownLayout LayoutAt(MenuHandle m, int32_t x, int32_t y) {
        // A client point starts below the window's menu band, so the band's height is added to get
        // a point in the window image.
        return LayoutDropDown(m, Point{x, y + MenuBandHeight()}, WindowImage().Bounds());
    }
    static Point Centre(const Rect& r) { return Point{r.x + r.width / 2, r.y + r.height / 2}; }
    // Safety net: whatever a test pushed, these end the tracking.
    static void PushEnd() {
        // The sample menu opens at most two levels and each Escape leaves one, so four are more
        // than enough.
        for (int i = 0; i < 4; ++i) PushKey(SDLK_ESCAPE);
    }
};

}  // namespace

TEST(MenuModelTest, ItemsAreFoundByPositionOrByCommandInSubmenusToo) {
    MenuHandle menu = SampleMenu();
    // Separators and pop-ups count as positions: Open 0, Save 1, separator 2, Grey 3, Move 4, Quit
    // 5.
    EXPECT_EQ(GetMenuItemCount(menu), 6);
    EXPECT_EQ(GetMenuItemID(menu, 0), Open);
    EXPECT_EQ(GetMenuItemID(menu, 2), 0u) << "a separator";
    EXPECT_EQ(GetMenuItemID(menu, 4), MenuNoItem) << "a pop-up";
    MenuHandle sub = GetSubMenu(menu, 4);
    ASSERT_TRUE(IsMenu(sub));
    // Group lies only in the submenu, so finding it from the outer menu shows that a search by
    // command goes down the tree.
    EXPECT_EQ(GetMenuString(menu, Group, MF_BYCOMMAND), "&Entire group");

    // The answer is the state before the call, so the next call, which takes the mark away,
    // answers MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(menu, Group, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, Group, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_BYCOMMAND), MenuNoItem);
    EXPECT_EQ(EnableMenuItem(menu, Grey, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED | MF_DISABLED);
    EXPECT_EQ(GetMenuState(menu, Grey, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // Position 1 is Save, which the next line looks up by its command to see the same item greyed.
    EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_TRUE(GetMenuState(menu, Save, MF_BYCOMMAND) & MF_GRAYED);

    // Radio marks over a command range: only the chosen one carries the mark.
    ASSERT_TRUE(CheckMenuRadioItem(menu, Single, Group, Group, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(sub, Group, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK), MF_CHECKED | MFT_RADIOCHECK);
    // Moving the choice to Single must clear Group by itself; no call unchecks it.
    ASSERT_TRUE(CheckMenuRadioItem(menu, Single, Group, Single, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(sub, Group, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_TRUE(GetMenuState(sub, Single, MF_BYCOMMAND) & MF_CHECKED);

    // The new item goes before the one with the given command, so 105 takes position 1 and Save
    // moves to 2.
    EXPECT_TRUE(InsertMenu(menu, Save, MF_BYCOMMAND, 105, "&New"));
    EXPECT_EQ(GetMenuItemID(menu, 1), 105u);
    // A position past the end appends instead of failing.
    EXPECT_TRUE(InsertMenu(menu, 100, MF_BYPOSITION, 106, "Last"));
    EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 1), 106u);
    EXPECT_TRUE(DeleteMenu(menu, 105, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(menu, 105, MF_BYCOMMAND));

    // Removing a pop-up hands its submenu back; deleting one frees it.
    EXPECT_TRUE(RemoveMenu(menu, 4, MF_BYPOSITION));
    // With 105 deleted again, Move was back at position 4. Its handle is still good, so it can be
    // appended once more.
    EXPECT_TRUE(IsMenu(sub));
    EXPECT_TRUE(AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(sub), "&Move"));
    // Move is now the last item, after "Last". It is deleted by position because a pop-up has no
    // command to find it by.
    EXPECT_TRUE(DeleteMenu(menu, static_cast<uint32_t>(GetMenuItemCount(menu) - 1), MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    // The handle was freed with its item, so it must be refused and not followed.
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(sub), "stale"));
    // A menu inside itself would make a loop that a search down the tree could not leave.
    EXPECT_FALSE(AppendMenu(menu, MF_POPUP, reinterpret_cast<uintptr_t>(menu), "itself"));
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(IsMenu(menu));
    // -1 keeps a destroyed menu apart from an empty one, which counts 0.
    EXPECT_EQ(GetMenuItemCount(menu), -1);
    EXPECT_FALSE(DestroyMenu(menu));
}

TEST(MenuModelTest, AMenuTreeIsBuiltFromItsDepthFirstDescription) {
    // The first field is the depth: a row goes into the pop-up last opened one level above it. The
    // two rows at depth 2 that have no such pop-up, the first one and the one after the plain
    // Help, must be dropped.
    const ResourceMenuItem items[] = {
        {2, 1, 0, "orphan before any top-level item"},
        {0, 0, MenuItemPopup, "&File"},
        {1, 40001, 0, "&Open"},
        {1, 0, MenuItemSeparator, nullptr},
        {1, 0, MenuItemPopup, "&Recent"},
        {2, 40010, MenuItemChecked, "One"},
        {2, 40011, MenuItemGrayed, "Two"},
        {1, 40004, 0, "E&xit"},
        {0, 40100, 0, "&Help"},
        {2, 9, 0, "too deep under a plain item"},
        {0, 0, MenuItemPopup, "&Empty"},
    };
    MenuHandle menu = LoadMenuFromItems(items, static_cast<int32_t>(std::size(items)));
    ASSERT_TRUE(IsMenu(menu));
    // Only the rows at depth 0 count here: File, Help and Empty.
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    MenuHandle file = GetSubMenu(menu, 0);
    // Open, the separator, Recent and Exit; the two rows below Recent belong to its own menu.
    ASSERT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetMenuItemID(file, 0), 40001u);
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    MenuHandle recent = GetSubMenu(file, 2);
    EXPECT_EQ(GetMenuItemCount(recent), 2);
    EXPECT_TRUE(GetMenuState(menu, 40010, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(menu, 40011, MF_BYCOMMAND) & MF_GRAYED);
    // Exit follows the rows at depth 2 but has depth 1, so it must return to File.
    EXPECT_EQ(GetMenuItemID(file, 3), 40004u);
    EXPECT_EQ(GetMenuItemID(menu, 1), 40100u);
    // A pop-up without rows still gets a real, empty submenu: the count is 0, not the -1 of a bad
    // handle.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 2)), 0);
    // 9 and 1 are the commands of the two dropped rows, so neither may be found at any depth.
    EXPECT_EQ(GetMenuState(menu, 9, MF_BYCOMMAND), MenuNoItem);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYCOMMAND), MenuNoItem);
    DestroyMenu(menu);
    // No rows, or no array, gives no menu at all rather than an empty one.
    EXPECT_EQ(LoadMenuFromItems(items, 0), nullptr);
    EXPECT_EQ(LoadMenuFromItems(nullptr, 3), nullptr);
}

TEST(MenuModelTest, AccessLettersFollowTheAmpersand) {
    // Letters are answered in upper case, whatever the text has.
    EXPECT_EQ(MenuAccessLetter("&Open"), U'O');
    EXPECT_EQ(MenuAccessLetter("E&xit"), U'X');
    // A doubled ampersand stands for the character itself, so the letter is the one after the
    // single ampersand.
    EXPECT_EQ(MenuAccessLetter("Save && &quit"), U'Q');
    EXPECT_EQ(MenuAccessLetter("No letter"), 0u);
    // The UTF-8 bytes C3 9C are one character, U+00DC, so the text must be decoded and not read
    // byte by byte. The literal is split because the b of "ber" would otherwise be read as one
    // more hex digit.
    EXPECT_EQ(MenuAccessLetter("&\xC3\x9C" "ber"), 0xDCu);
    EXPECT_EQ(MenuAccessLetter("trailing &"), 0u);
}

TEST_F(MenuTest, ArrowsSkipSeparatorsAndEnterChoosesTheSelectedItem) {
    menu_ = SampleMenu();
    // Nothing is selected when the menu opens, so the first Down lands on the first item.
    PushKey(SDLK_DOWN);  // Open
    PushKey(SDLK_DOWN);  // Save
    PushKey(SDLK_DOWN);  // Greyed: the separator is skipped
    PushKey(SDLK_UP);    // Save
    PushKey(SDLK_RETURN);
    PushEnd();
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RIGHTBUTTON | TPM_RETURNCMD, 100, 100), static_cast<int32_t>(Save));
}

TEST_F(MenuTest, AccessLettersChooseAndOpenSubmenus) {
    menu_ = SampleMenu();
    // The letter chooses at once, without Enter; the key is the plain one, though the menu's
    // letter is a capital.
    PushKey(SDLK_o);
    PushEnd();
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100), static_cast<int32_t>(Open));
    // The choice ended the tracking before the Escapes were read, and they would cancel the next
    // one.
    ResetMessageQueue();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    PushKey(SDLK_m);  // opens Move with its first item selected
    // From Single, selected on opening, to Group.
    PushKey(SDLK_DOWN);
    PushKey(SDLK_RETURN);
    PushEnd();
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100), static_cast<int32_t>(Group));
    ResetMessageQueue();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    PushKey(SDLK_g);       // greyed: selected, not chosen
    PushKey(SDLK_RETURN);  // and Enter does nothing on it
    PushKey(SDLK_ESCAPE);
    PushEnd();
    // 0 means that nothing was chosen. Had the letter or Enter taken the greyed item, its command
    // 103 would come back.
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100), 0);
}

TEST_F(MenuTest, RightAndLeftOpenAndCloseSubmenusEscapeLeavesOneLevel) {
    menu_ = SampleMenu();
    for (int i = 0; i < 4; ++i) PushKey(SDLK_DOWN);  // Open, Save, Greyed, Move
    PushKey(SDLK_RIGHT);   // into Move: Single
    // Closing the submenu leaves Move selected in the outer menu, which is why the next Right can
    // open it again.
    PushKey(SDLK_LEFT);    // back out
    PushKey(SDLK_RIGHT);   // in again
    PushKey(SDLK_ESCAPE);  // out again
    PushKey(SDLK_DOWN);    // Abort
    PushKey(SDLK_RETURN);
    PushEnd();
    // Had Escape closed the whole menu instead of one level, Down and Enter would find nothing to
    // act on and the result would be 0.
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100), static_cast<int32_t>(Quit));
}

TEST_F(MenuTest, ClicksChooseWithTheAllowedButtonsAndNeverAGreyedItem) {
    menu_ = SampleMenu();
    DropDownLayout layout = LayoutAt(menu_, 100, 100);
    // The separator has a rectangle too, so layout indexes equal item positions.
    ASSERT_EQ(layout.items.size(), 6u);
    Point save = Centre(layout.items[1]);
    Point grey = Centre(layout.items[3]);
    Point open = Centre(layout.items[0]);

    // The right button, with right-button tracking, chooses; the greyed item does not answer.
    PushClick(SDL_BUTTON_RIGHT, grey.x, grey.y);
    // This click counts only if the menu is still open after the one on the greyed item.
    PushClick(SDL_BUTTON_RIGHT, save.x, save.y);
    PushEnd();
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RIGHTBUTTON | TPM_RETURNCMD, 100, 100), static_cast<int32_t>(Save));
    ResetMessageQueue();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // Left-button tracking: the right release over an item is not a choice, the left one is.
    PushClick(SDL_BUTTON_RIGHT, save.x, save.y);
    // The right click before it must leave the menu open, or the result would be 0 and not Open.
    PushClick(SDL_BUTTON_LEFT, open.x, open.y);
    PushEnd();
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_LEFTBUTTON | TPM_RETURNCMD, 100, 100), static_cast<int32_t>(Open));
}

// A menu opened under the mouse by a press: the release of that press, where the mouse stands, is
// no choice; a release after the mouse moved onto an item, or a new click, chooses.
TEST_F(MenuTest, TheReleaseOfTheOpeningClickChoosesNothing) {
    menu_ = SampleMenu();
    DropDownLayout layout = LayoutAt(menu_, 100, 100);
    Point save = Centre(layout.items[1]);
    Point open = Centre(layout.items[0]);
    struct Case {
        const char* what;
        bool moveFirst;   // the mouse moves onto the item before the release
        bool clickAfter;  // then a whole click on "Open"
        int32_t chosen;
    } cases[] = {
        {"the opening release alone", false, false, 0},
        {"the opening release, then a click", false, true, static_cast<int32_t>(Open)},
        {"dragged onto the item and released", true, false, static_cast<int32_t>(Save)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.moveFirst) PushMotion(save.x, save.y);
        // Only a release is pushed: the press it belongs to came before the menu opened.
        PushButton(SDL_BUTTON_RIGHT, false, save.x, save.y);
        if (c.clickAfter) PushClick(SDL_BUTTON_LEFT, open.x, open.y);
        // In the first case these Escapes are what ends the menu, which gives the expected 0.
        PushEnd();
        EXPECT_EQ(TrackPopupMenu(menu_, TPM_RIGHTBUTTON | TPM_RETURNCMD, 100, 100), c.chosen);
        ResetMessageQueue();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

TEST_F(MenuTest, AClickOutsideDismissesTheMenuAndIsUsedUp) {
    menu_ = SampleMenu();
    DropDownLayout layout = LayoutAt(menu_, 100, 100);
    PushClick(SDL_BUTTON_LEFT, layout.frame.Right() + 20, layout.frame.y);
    // Posted beforehand to show what the tracking takes: neither this message nor the press may
    // come before the release that is read below.
    PostMessage(WM_USER, 0, 0);
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100), 0);
    Message m;
    ASSERT_TRUE(PeekMessage(m, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_LBUTTONUP) << "the release after the dismissing press stays";
}

TEST_F(MenuTest, HoveringAPopupOpensItsSubmenuBesideIt) {
    menu_ = SampleMenu();
    DropDownLayout layout = LayoutAt(menu_, 100, 100);
    Point move = Centre(layout.items[4]);
    MenuHandle sub = GetSubMenu(menu_, 4);
    // Works out where the tracking should put the submenu, overlapping the parent's frame by 3
    // pixels. The last two arguments are the edges to fall back on: the right edge when it must
    // open leftward, the bottom when it must open upward.
    DropDownLayout subLayout = LayoutDropDown(sub, Point{layout.frame.Right() - 3, layout.items[4].y - 3},
                                              WindowImage().Bounds(), layout.frame.x + 3,
                                              layout.items[4].Bottom() + 3);
    // There is room on the right here, so the leftward fallback is not used.
    EXPECT_GE(subLayout.frame.x, layout.frame.Right() - 3);
    Point group = Centre(subLayout.items[1]);
    PushMotion(move.x, move.y);
    PushKey(SDLK_F5);  // moves in a row would fold into the last; a key the menu ignores keeps them apart
    PushMotion(group.x, group.y);
    PushButton(SDL_BUTTON_LEFT, true, group.x, group.y);
    PushButton(SDL_BUTTON_LEFT, false, group.x, group.y);
    PushEnd();
    // Without TPM_RETURNCMD the choice is posted as a command.
    EXPECT_EQ(TrackPopupMenu(menu_, 0, 100, 100), 1);
    Message m;
    ASSERT_TRUE(PeekMessage(m, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    // The command sits in the low word of wParam.
    EXPECT_EQ(LowWord(m.wParam), Group);
}

TEST_F(MenuTest, AMenuNearTheEdgeOpensInsideTheWindow) {
    menu_ = SampleMenu();
    // From this point the menu fits neither to the right nor below, so both directions have to
    // turn.
    DropDownLayout layout = LayoutAt(menu_, 630, 470);
    Rect bounds = WindowImage().Bounds();
    EXPECT_LE(layout.frame.Right(), bounds.Right());
    EXPECT_LE(layout.frame.Bottom(), bounds.Bottom());
    EXPECT_EQ(layout.frame.Right(), 630) << "opened leftward from the point";
    EXPECT_EQ(layout.frame.Bottom(), 470) << "and upward";
    // A submenu of an item near the corner opens left of its parent, its bottom at the item's.
    MenuHandle sub = GetSubMenu(menu_, 4);
    const Rect& item = layout.items[4];
    DropDownLayout subLayout = LayoutDropDown(sub, Point{layout.frame.Right() - 3, item.y - 3}, bounds,
                                              layout.frame.x + 3, item.Bottom() + 3);
    // The leftward fallback edge is the parent's left side plus 3, the same overlap as on the
    // right.
    EXPECT_EQ(subLayout.frame.Right(), layout.frame.x + 3);
    EXPECT_EQ(subLayout.frame.y, item.y - 3) << "it fits below the item's top";
    // Eight more items make ten, too many to fit between the item's top and the window's bottom.
    for (uint32_t id = 300; id < 308; ++id) AppendMenu(sub, MF_STRING, id, "More");
    DropDownLayout tall = LayoutDropDown(sub, Point{layout.frame.Right() - 3, item.y - 3}, bounds,
                                         layout.frame.x + 3, item.Bottom() + 3);
    EXPECT_EQ(tall.frame.Bottom(), item.Bottom() + 3) << "too tall: it opens upward from the item's bottom";
}

TEST_F(MenuTest, BreaksStartNewColumnsAtTheTop) {
    menu_ = CreatePopupMenu();
    AppendMenu(menu_, MF_STRING, 1, "One");
    AppendMenu(menu_, MF_STRING, 2, "Two");
    // This makes the columns One and Two, then Three alone, then Four and Five.
    AppendMenu(menu_, MF_STRING | MF_MENUBREAK, 3, "Three");
    AppendMenu(menu_, MF_STRING | MF_MENUBARBREAK, 4, "Four");
    AppendMenu(menu_, MF_STRING, 5, "Five");
    DropDownLayout layout = LayoutAt(menu_, 10, 10);
    ASSERT_EQ(layout.items.size(), 5u);
    EXPECT_EQ(layout.items[2].y, layout.items[0].y) << "a break starts at the top";
    // Each column begins where the one before it ends, with no gap, even where a bar is drawn.
    EXPECT_EQ(layout.items[2].x, layout.items[0].Right());
    EXPECT_EQ(layout.items[3].x, layout.items[2].Right());
    EXPECT_EQ(layout.items[4].y, layout.items[3].Bottom());
    EXPECT_EQ(layout.bars, (std::vector<int32_t>{layout.items[3].x})) << "only the bar break draws a line";
    // Five ends a column of two, as tall as any here, and the 3 pixels below it are the frame's
    // border.
    EXPECT_EQ(layout.frame.height, layout.items[4].Bottom() - layout.frame.y + 3);
    // Down walks the items in order across the columns.
    PushKey(SDLK_DOWN);
    PushKey(SDLK_DOWN);
    PushKey(SDLK_DOWN);
    PushKey(SDLK_RETURN);
    PushEnd();
    // The third Down passes from Two, at the foot of the first column, to Three at the top of the
    // next.
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 10, 10), 3);
}

TEST_F(MenuTest, TimersRunAndAClosingWindowEndsTheMenu) {
    menu_ = SampleMenu();
    int ticks = 0;
    // The timer messages reach this procedure while TrackPopupMenu is still running, so its loop
    // must dispatch them. The close is pushed from inside, on the second tick.
    SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
        if (message == WM_TIMER && ++ticks == 2) PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        return DefWindowProc(message, w, l);
    });
    ASSERT_TRUE(SetTimer(3, 5));
    // No Escapes were pushed here: the close alone has to end the menu, without a choice.
    EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 100, 100), 0);
    // No further tick may be dispatched once the close has been seen.
    EXPECT_EQ(ticks, 2);
    KillTimer(3);
    Message m;
    ASSERT_TRUE(PeekMessage(m, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_CLOSE) << "left for the caller's loop";
}

TEST_F(MenuTest, TheDropDownShowsSelectionMarksAndGreyedTextAboveTheWindowImage) {
    menu_ = SampleMenu();
    CheckMenuItem(menu_, Open, MF_BYCOMMAND | MF_CHECKED);
    DropDownLayout layout = LayoutAt(menu_, 50, 60);
    // The picture is just as large as the frame, so its corner (0, 0) is the frame's corner in the
    // window.
    CSurface picture(layout.frame.width, layout.frame.height);
    // The last argument is the position of the selected item, here Save.
    DrawDropDown(picture, menu_, layout, 1);
    // Layout rectangles are in window coordinates, so the frame's corner is taken off to reach a
    // pixel of the picture.
    auto at = [&](int item, int dx, int dy) {
        return picture.At(layout.items[item].x - layout.frame.x + dx, layout.items[item].y - layout.frame.y + dy);
    };
    EXPECT_EQ(picture.At(0, 0), PixelFromColorRef(Rgb(140, 140, 140))) << "the frame";
    EXPECT_EQ(at(1, 1, 1), PixelFromColorRef(Rgb(52, 101, 164))) << "the selected item is lit";
    EXPECT_EQ(at(0, 1, 1), PixelFromColorRef(Rgb(240, 240, 240))) << "the others are not";
    EXPECT_EQ(at(2, 10, layout.items[2].height / 2), PixelFromColorRef(Rgb(196, 196, 196))) << "the separator line";
    // The tick of the checked item lies in its gutter; the greyed item's text is grey.
    int tick = 0, grey = 0, black = 0;
    // Each comparison adds 1 or 0, so the loops count pixels of one colour: the first 24 columns
    // for the tick, the rest for the text.
    for (int32_t y = 0; y < layout.items[0].height; ++y)
        for (int32_t x = 0; x < 24; ++x) tick += at(0, x, y) == BlackPixel;
    for (int32_t y = 0; y < layout.items[3].height; ++y)
        for (int32_t x = 24; x < layout.items[3].width; ++x) {
            grey += at(3, x, y) == PixelFromColorRef(Rgb(128, 128, 128));
            black += at(3, x, y) == BlackPixel;
        }
    // A lower bound shows that a mark was drawn without fixing its exact shape or the font.
    EXPECT_GT(tick, 4);
    EXPECT_GT(grey, 4);
    EXPECT_EQ(black, 0);

    // While tracking, the screenshot shows the menu over the window image, which stays as it was.
    Pixel before = WindowImage().At(layout.frame.x + 2, layout.frame.y + 2);
    PushKey(SDLK_ESCAPE);
    TrackPopupMenu(menu_, TPM_RETURNCMD, 50, 60);
    EXPECT_EQ(WindowImage().At(layout.frame.x + 2, layout.frame.y + 2), before);
}
