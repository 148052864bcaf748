// The look of drop-down menus and their tracking, shared by pop-up menus and the menu bar: a bar
// draws its titles in the menu band and opens each title's drop-down with TrackDropDown, which
// tells it when the user moves to a neighbouring title.
//
// Open drop-downs are shown above the window image (they are not drawn into it), so that whatever
// the window presents meanwhile stays underneath and nothing has to be restored when they close.
// All points here are window image coordinates (menu band included).
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/sdl/Menu.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Text.h"

namespace platform {

// The menus' colours, the bar's titles and the drop-downs' items alike.
constexpr ColorRef MenuFaceColour = Rgb(240, 240, 240);
constexpr ColorRef MenuBorderColour = Rgb(140, 140, 140);
constexpr ColorRef MenuTextColour = Rgb(0, 0, 0);
constexpr ColorRef MenuGreyText = Rgb(128, 128, 128);
constexpr ColorRef MenuHighlightColour = Rgb(52, 101, 164);
constexpr ColorRef MenuHighlightText = Rgb(255, 255, 255);
constexpr ColorRef MenuHighlightGrey = Rgb(176, 176, 176);
constexpr ColorRef MenuSeparatorColour = Rgb(196, 196, 196);

// The menu font; null when no font could be loaded (menus then show their frames only).
const CFont* MenuFont();
// The menu font a step smaller for each of step (9 points, then 8, 7, 6): for a bar whose titles
// would not fit; step 0 is MenuFont().
constexpr int32_t MenuFontSteps = 4;
const CFont* SmallerMenuFont(int32_t step);
// The width of a menu text without its '&' marks (a doubled "&&" is one '&'), in the menu font or
// the font given.
int32_t MenuTextWidth(std::string_view text, const CFont* font = nullptr);
// Draws the text with its cell's top-left at (x, y), the access letter underlined.
void DrawMenuText(CSurface& dst, int32_t x, int32_t y, std::string_view text, ColorRef colour,
                  const CFont* font = nullptr);
// The access letter (the character after a single '&'), upper-cased for ASCII; 0 when none.
char32_t MenuAccessLetter(std::string_view text);

struct DropDownLayout {
    Rect frame;                  // the whole drop-down
    std::vector<Rect> items;     // one per item, separators included
    std::vector<int32_t> bars;   // x of the dividing lines of MF_MENUBARBREAK columns
};

// Where the drop-down of menu goes with its top-left at `at`, kept inside bounds: when it does not
// fit to the right it opens leftward from flipX, when it does not fit below it opens upward from
// flipY (at.x and at.y when they are below 0). A submenu flips to the left of its parent and
// upward from the bottom of its item.
DropDownLayout LayoutDropDown(MenuHandle menu, Point at, Rect bounds, int32_t flipX = -1, int32_t flipY = -1);
// The item under a point, -1 for none or a separator.
int32_t DropDownItemAt(MenuHandle menu, const DropDownLayout& layout, Point p);
// Draws the drop-down into dst, whose (0, 0) is the frame's top-left, with item `selected`
// highlighted (-1 for none).
void DrawDropDown(CSurface& dst, MenuHandle menu, const DropDownLayout& layout, int32_t selected);

// What a menu bar tells the tracking of one of its drop-downs.
struct MenuBarLink {
    std::function<int32_t(Point)> itemAt;  // the bar title under a point, -1 for none
    int32_t current = -1;                  // the title whose drop-down this is
};

enum class MenuTrackEnd {
    Chosen,        // id holds the command
    Cancelled,     // Escape, a click outside, the window closing or resizing, the program ending
    MoveLeft,      // Left at the top level of a bar's drop-down
    MoveRight,     // Right at the top level where no submenu opens
    OtherBarItem,  // the mouse went to (or clicked) another bar title: barItem
};

struct MenuTrackResult {
    MenuTrackEnd end = MenuTrackEnd::Cancelled;
    uint32_t id = 0;
    int32_t barItem = -1;
};

// Opens the drop-down of menu at `at` (its first item selected when asked) and tracks it with its
// submenus until it ends. Only the left button chooses unless flags has TPM_RIGHTBUTTON. Messages
// other than input (timers, paints, posted messages) are handed to the window procedure meanwhile.
MenuTrackResult TrackDropDown(MenuHandle menu, Point at, uint32_t flags, const MenuBarLink* bar, bool selectFirst);

}  // namespace platform
