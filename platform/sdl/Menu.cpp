// The menu calls on our own item lists. Handles are checked against the set of live menus, so a
// stale handle is refused instead of followed.
#include "platform/sdl/Menu.h"

#include <memory>
#include <set>

#include "platform/sdl/MenuModel.h"

namespace platform {

namespace {

std::set<MenuHandle>& Live() {
    // Never destroyed: a window torn down by the exit handlers (the X server lost) still asks
    // whether its menus are live after every other static is gone.
    static auto* live = new std::set<MenuHandle>;
    return *live;
}

// Registers the menu as live before the handle leaves; IsMenu accepts it from then until FreeMenu
// erases it.
MenuHandle NewMenu(bool bar) {
    MenuHandle menu = new MenuRec();
    menu->bar = bar;
    Live().insert(menu);
    return menu;
}

// Frees a menu and its submenus by recursion. The handle leaves the live set before the recursion
// starts, so a menu met a second time is passed over instead of deleted twice.
void FreeMenu(MenuHandle menu) {
    if (!Live().erase(menu)) return;
    for (MenuItem& item : menu->items)
        if (item.submenu) FreeMenu(item.submenu);
    delete menu;
}

// Where a search ended: the menu that holds the item, which may be a submenu of the one asked, and
// the index there. It holds good until that list changes.
struct Found {
    MenuHandle menu = nullptr;
    size_t index = 0;
};

// By position in this menu, or by command id here and then in the submenus, depth first.
bool Find(MenuHandle menu, uint32_t item, uint32_t flags, Found& found) {
    if (!IsMenu(menu)) return false;
    // Positions count in this menu alone, separators included; submenus are not searched.
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return false;
        found = Found{menu, item};
        return true;
    }
    // This level is searched whole before a submenu is entered, so of two items with the same id
    // the one in the outer menu wins. Pop-ups and separators store id 0 and must not answer a
    // search for command 0.
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& it = menu->items[i];
        if (!it.Popup() && !it.Separator() && it.id == item) {
            found = Found{menu, i};
            return true;
        }
    }
    for (MenuItem& it : menu->items)
        if (it.Popup() && Find(it.submenu, item, flags, found)) return true;
    return false;
}

// The item an Append or Insert describes; false when a pop-up names no live menu of its own.
bool MakeItem(MenuHandle owner, uint32_t flags, uintptr_t idOrSubmenu, const char* text, MenuItem& item) {
    // Keeps the bits that describe an item. An addressing bit such as MF_BYPOSITION from
    // InsertMenu is dropped and so does not show up in GetMenuState.
    item.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK |
                          MFT_RADIOCHECK | MF_SEPARATOR);
    if (flags & MF_SEPARATOR) {
        item.flags &= ~(MF_POPUP | MF_CHECKED);
        return true;
    }
    item.text = text ? text : "";
    if (flags & MF_POPUP) {
        MenuHandle sub = reinterpret_cast<MenuHandle>(idOrSubmenu);
        // The submenu must be live already, so it is created before the item that opens it. A menu
        // cannot be put directly into itself.
        if (!IsMenu(sub) || sub == owner) return false;
        item.submenu = sub;
        item.id = 0;
    } else {
        item.id = static_cast<uint32_t>(idOrSubmenu);
    }
    return true;
}

}  // namespace

MenuHandle CreateMenu() { return NewMenu(true); }
MenuHandle CreatePopupMenu() { return NewMenu(false); }

bool DestroyMenu(MenuHandle menu) {
    if (!IsMenu(menu)) return false;
    FreeMenu(menu);
    return true;
}

bool IsMenu(MenuHandle menu) { return menu != nullptr && Live().count(menu) != 0; }

bool AppendMenu(MenuHandle menu, uint32_t flags, uintptr_t idOrSubmenu, const char* text) {
    MenuItem item;
    if (!IsMenu(menu) || !MakeItem(menu, flags, idOrSubmenu, text, item)) return false;
    menu->items.push_back(std::move(item));
    return true;
}

bool InsertMenu(MenuHandle menu, uint32_t item, uint32_t flags, uintptr_t idOrSubmenu, const char* text) {
    MenuItem made;
    // The item is built before its place is looked up. When either step fails nothing is inserted,
    // and the submenu remains the caller's.
    if (!IsMenu(menu) || !MakeItem(menu, flags, idOrSubmenu, text, made)) return false;
    if (flags & MF_BYPOSITION) {
        // With 3 items, position 1 goes before the second, and position 9 becomes 3, the end.
        size_t at = item < menu->items.size() ? item : menu->items.size();
        menu->items.insert(menu->items.begin() + static_cast<ptrdiff_t>(at), std::move(made));
        return true;
    }
    Found found;
    // By command the new item lands beside the match, so possibly in a submenu and not in menu
    // itself.
    if (!Find(menu, item, flags, found)) return false;
    found.menu->items.insert(found.menu->items.begin() + static_cast<ptrdiff_t>(found.index), std::move(made));
    return true;
}

bool RemoveMenu(MenuHandle menu, uint32_t item, uint32_t flags) {
    Found found;
    if (!Find(menu, item, flags, found)) return false;
    found.menu->items.erase(found.menu->items.begin() + static_cast<ptrdiff_t>(found.index));
    return true;
}

bool DeleteMenu(MenuHandle menu, uint32_t item, uint32_t flags) {
    Found found;
    if (!Find(menu, item, flags, found)) return false;
    // The handle is read before the erase destroys the record that holds it.
    MenuHandle sub = found.menu->items[found.index].submenu;
    found.menu->items.erase(found.menu->items.begin() + static_cast<ptrdiff_t>(found.index));
    if (sub) FreeMenu(sub);
    return true;
}

uint32_t CheckMenuItem(MenuHandle menu, uint32_t item, uint32_t flags) {
    Found found;
    if (!Find(menu, item, flags, found)) return MenuNoItem;
    MenuItem& it = found.menu->items[found.index];
    uint32_t previous = it.flags & MF_CHECKED;
    // The tick bit alone is replaced. MFT_RADIOCHECK stays, so a radio item shows its dot again
    // when it is next checked.
    it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

bool CheckMenuRadioItem(MenuHandle menu, uint32_t first, uint32_t last, uint32_t check, uint32_t flags) {
    Found found;
    if (!Find(menu, check, flags, found)) return false;
    // The range applies to this menu and leaves its submenus alone. With ids 10 to 12 and check
    // 11, item 11 gets the check and the dot, while 10 and 12 lose their check.
    MenuHandle holder = found.menu;
    for (size_t i = 0; i < holder->items.size(); ++i) {
        MenuItem& it = holder->items[i];
        if (it.Separator()) continue;
        uint32_t key = (flags & MF_BYPOSITION) ? static_cast<uint32_t>(i) : it.id;
        // A pop-up's stored id 0 is no command and must not fall into a range that includes 0.
        if ((flags & MF_BYPOSITION) == 0 && it.Popup()) continue;
        // The chosen item passes this test too, so check must itself lie from first to last to be
        // marked.
        if (key < first || key > last) continue;
        if (i == found.index)
            it.flags |= MF_CHECKED | MFT_RADIOCHECK;
        else
            it.flags &= ~MF_CHECKED;
    }
    return true;
}

// The enable argument carries two things: MF_BYPOSITION says how item is addressed, and the grey
// and disabled bits are the new state. MF_ENABLED is 0, so passing it clears both.
uint32_t EnableMenuItem(MenuHandle menu, uint32_t item, uint32_t enable) {
    Found found;
    if (!Find(menu, item, enable, found)) return MenuNoItem;
    MenuItem& it = found.menu->items[found.index];
    uint32_t previous = it.flags & (MF_GRAYED | MF_DISABLED);
    it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

uint32_t GetMenuState(MenuHandle menu, uint32_t item, uint32_t flags) {
    Found found;
    if (!Find(menu, item, flags, found)) return MenuNoItem;
    return found.menu->items[found.index].flags;
}

// An empty answer can mean a missing item as well as one without text.
std::string GetMenuString(MenuHandle menu, uint32_t item, uint32_t flags) {
    Found found;
    if (!Find(menu, item, flags, found)) return std::string();
    return found.menu->items[found.index].text;
}

bool SetMenuString(MenuHandle menu, uint32_t item, uint32_t flags, const char* text) {
    Found found;
    if (!Find(menu, item, flags, found) || found.menu->items[found.index].Separator()) return false;
    found.menu->items[found.index].text = text ? text : "";
    return true;
}

int32_t GetMenuItemCount(MenuHandle menu) {
    return IsMenu(menu) ? static_cast<int32_t>(menu->items.size()) : -1;
}

uint32_t GetMenuItemID(MenuHandle menu, int32_t position) {
    if (!IsMenu(menu) || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return MenuNoItem;
    const MenuItem& it = menu->items[static_cast<size_t>(position)];
    if (it.Popup()) return MenuNoItem;
    return it.Separator() ? 0 : it.id;
}

MenuHandle GetSubMenu(MenuHandle menu, int32_t position) {
    if (!IsMenu(menu) || position < 0 || static_cast<size_t>(position) >= menu->items.size()) return nullptr;
    return menu->items[static_cast<size_t>(position)].submenu;
}

namespace {

// Builds the items of one level from index on, while they are at depth; deeper items belong to
// the pop-up item before them.
void BuildLevel(MenuHandle menu, const ResourceMenuItem* items, int32_t count, int32_t& index, int32_t depth) {
    while (index < count) {
        const ResourceMenuItem& item = items[index];
        // Returning without advancing hands the shallower item back to the calling level, as index
        // is shared by the recursion. With depths 0, 1, 1, 0 the nested call takes the two 1s and
        // returns at the last 0, which the outer loop then places.
        if (item.depth < depth) return;
        ++index;
        if (item.depth > depth) continue;  // no pop-up above it: not reachable
        uint32_t state = 0;
        if (item.flags & MenuItemGrayed) state |= MF_GRAYED | MF_DISABLED;
        if (item.flags & MenuItemChecked) state |= MF_CHECKED;
        if (item.flags & MenuItemSeparator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        } else if (item.flags & MenuItemPopup) {
            MenuHandle sub = CreatePopupMenu();
            // The submenu is filled before it is attached. A pop-up with no deeper items after it
            // gets an empty one.
            BuildLevel(sub, items, count, index, depth + 1);
            AppendMenu(menu, MF_POPUP | state, reinterpret_cast<uintptr_t>(sub), item.text);
        } else {
            // The step through uint32_t keeps a negative id from being widened with its sign: -1
            // arrives as 0xFFFFFFFF.
            AppendMenu(menu, MF_STRING | state, static_cast<uintptr_t>(static_cast<uint32_t>(item.id)), item.text);
        }
    }
}

}  // namespace

MenuHandle LoadMenuFromItems(const ResourceMenuItem* items, int32_t count) {
    if (!items || count <= 0) return nullptr;
    MenuHandle menu = CreateMenu();
    int32_t index = 0;
    // Items above depth 0 at the start cannot be placed; skip to the first top-level one.
    while (index < count) {
        // BuildLevel returns at a negative depth without consuming the item; the other branch then
        // steps over it, so the loop cannot stall.
        if (items[index].depth == 0) {
            BuildLevel(menu, items, count, index, 0);
        } else {
            ++index;
        }
    }
    return menu;
}

}  // namespace platform
