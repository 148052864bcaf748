// Menus drawn by this program (SDL has none): item lists with the Windows menu calls the screens
// make, built by hand or from a menu description, and pop-up menus tracked at the mouse.
//
// A menu is a list of items: command items (an id and a text whose '&' marks the access letter;
// text after a tab is shown right-aligned), separators and pop-up items that open a submenu. Items
// can be checked (a tick, or a dot for radio items), greyed (drawn grey, never chosen), and start a
// new column (MF_MENUBREAK, MF_MENUBARBREAK with a dividing line). Items are addressed by position
// or by command id; a search by command looks into the submenus too.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/posix/Resources.h"
#include "platform/sdl/Geometry.h"

namespace platform {

struct MenuRec;
using MenuHandle = MenuRec*;

enum : uint32_t {
    MF_STRING = 0x0000,
    MF_BYCOMMAND = 0x0000,
    MF_ENABLED = 0x0000,
    MF_UNCHECKED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_MENUBARBREAK = 0x0020,
    MF_MENUBREAK = 0x0040,
    MFT_RADIOCHECK = 0x0200,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
};
// Answer of the state queries for an item that does not exist.
constexpr uint32_t MenuNoItem = 0xFFFFFFFFu;

enum : uint32_t {
    TPM_LEFTBUTTON = 0x0000,   // only the left button chooses
    TPM_RIGHTBUTTON = 0x0002,  // the left and the right button choose
    TPM_NONOTIFY = 0x0080,
    TPM_RETURNCMD = 0x0100,    // answer the chosen id instead of posting WM_COMMAND
};

MenuHandle CreateMenu();       // the items of a menu bar
MenuHandle CreatePopupMenu();
// Frees the menu and its submenus. False for a handle that is not a live menu.
bool DestroyMenu(MenuHandle menu);
bool IsMenu(MenuHandle menu);

// Adds an item at the end. With MF_POPUP, idOrSubmenu is the submenu (which the menu then owns);
// with MF_SEPARATOR the id and text are ignored; otherwise it is the command id.
bool AppendMenu(MenuHandle menu, uint32_t flags, uintptr_t idOrSubmenu, const char* text);
// Adds an item before the item found by position (MF_BYPOSITION in flags) or by command; a
// position past the end appends.
bool InsertMenu(MenuHandle menu, uint32_t item, uint32_t flags, uintptr_t idOrSubmenu, const char* text);
// Takes an item out; a submenu is detached, not freed (the caller owns it again).
bool RemoveMenu(MenuHandle menu, uint32_t item, uint32_t flags);
// Takes an item out and frees its submenu.
bool DeleteMenu(MenuHandle menu, uint32_t item, uint32_t flags);

// Sets or clears the tick; answers the previous MF_CHECKED state, or MenuNoItem.
uint32_t CheckMenuItem(MenuHandle menu, uint32_t item, uint32_t flags);
// Checks item check as a radio item and unchecks every other item from first to last (all
// positions, or all command ids, of the menu that holds check). False when check is not found.
bool CheckMenuRadioItem(MenuHandle menu, uint32_t first, uint32_t last, uint32_t check, uint32_t flags);
// Sets MF_GRAYED / MF_DISABLED (or MF_ENABLED); answers the previous of those bits, or MenuNoItem.
uint32_t EnableMenuItem(MenuHandle menu, uint32_t item, uint32_t enable);
// The item's flags (MF_ bits), or MenuNoItem.
uint32_t GetMenuState(MenuHandle menu, uint32_t item, uint32_t flags);
std::string GetMenuString(MenuHandle menu, uint32_t item, uint32_t flags);
bool SetMenuString(MenuHandle menu, uint32_t item, uint32_t flags, const char* text);
int32_t GetMenuItemCount(MenuHandle menu);  // -1 for a handle that is not a live menu
// The command id at a position; MenuNoItem for pop-up items, separators count as id 0.
uint32_t GetMenuItemID(MenuHandle menu, int32_t position);
MenuHandle GetSubMenu(MenuHandle menu, int32_t position);

// A menu from a depth-first item list (depth 0 the top level; a pop-up item opens the items of
// depth + 1 that follow it), as menu resources store them. Items deeper than their place allows
// are skipped. Null for an empty or missing list.
MenuHandle LoadMenuFromItems(const ResourceMenuItem* items, int32_t count);

// Shows the menu as a pop-up with its top-left at the client point (moved to stay inside the
// window) and tracks it until an item is chosen or the menu is dismissed: by Escape, by a click
// outside it, by the window's closing or resizing, or by the end of the program. The mouse chooses
// with a button release over an item (which buttons: TPM_ flags), the keys with the arrows, Enter
// and the items' access letters. With TPM_RETURNCMD answers the chosen id (0 for none); otherwise
// posts WM_COMMAND with the id and answers 1, or 0 when nothing was chosen.
int32_t TrackPopupMenu(MenuHandle menu, uint32_t flags, int32_t clientX, int32_t clientY);

// The tests' stand-in for the user of a pop-up menu: while one is set, TrackPopupMenu shows
// nothing and asks it instead, with the menu as built (its items, states and submenus to be
// read), the flags and the client point; its answer is the chosen id (0 for none), which
// TrackPopupMenu then answers or posts as it would a choice. An empty script removes it.
using PopupMenuScript = std::function<int32_t(MenuHandle menu, uint32_t flags, int32_t clientX, int32_t clientY)>;
void SetPopupMenuScript(PopupMenuScript script);

}  // namespace platform
