// The map view's pop-up menus.
#include "mapview/MapMenus.h"

#include <cstdio>

#include "gfx/Input.h"
#include "platform/sdl/MenuTracking.h"

namespace mapview {

namespace screen = gfx::screen;

namespace {

void AppendItems(platform::MenuHandle menu, const std::vector<PopupMenuItem>& items) {
    using namespace platform;
    for (const PopupMenuItem& item : items) {
        if (item.separator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        uint32_t flags = MF_STRING;
        if (item.greyed) flags |= MF_GRAYED;
        if (item.checked) flags |= MF_CHECKED | MFT_RADIOCHECK;
        if (!item.submenu.empty()) {
            MenuHandle sub = CreatePopupMenu();
            AppendItems(sub, item.submenu);
            AppendMenu(menu, flags | MF_POPUP, reinterpret_cast<uintptr_t>(sub), item.text.c_str());
        } else {
            AppendMenu(menu, flags, static_cast<uintptr_t>(item.id), item.text.c_str());
        }
    }
}

PopupMenuItem Command(int32_t id, const char* text) {
    PopupMenuItem item;
    item.id = id;
    item.text = text;
    return item;
}

PopupMenuItem Separator() {
    PopupMenuItem item;
    item.separator = true;
    return item;
}

// A loss-tolerance submenu: Minimize, Limit and Ignore losses for one scope (units digit).
PopupMenuItem LossSubmenu(const char* text, int32_t scope) {
    PopupMenuItem item;
    item.text = text;
    item.submenu = {Command(10 + scope, "&Minimize losses"), Command(20 + scope, "&Limit losses"),
                    Command(30 + scope, "&Ignore losses")};
    return item;
}

void AddAttackItems(const MoveAttackMenu& m, std::vector<PopupMenuItem>& items) {
    if (m.attack) {
        items.push_back(LossSubmenu("&Single unit attack", 0));
        if (m.group) items.push_back(LossSubmenu("&Single group attack", 1));
        if (m.all) items.push_back(LossSubmenu("&All units attack", 2));
    }
    if (m.limited) {
        items.push_back(Separator());
        items.push_back(LossSubmenu("S&ingle unit limited attack", 3));
        if (m.group) items.push_back(LossSubmenu("Single g&roup limited attack", 4));
        if (m.all) items.push_back(LossSubmenu("A&ll units limited attack", 5));
    }
}

}  // namespace

platform::MenuHandle BuildPopupMenu(const PopupMenu& menu) {
    platform::MenuHandle handle = platform::CreatePopupMenu();
    AppendItems(handle, menu.items);
    return handle;
}

PopupMenu MoveAttackPopupMenu(const MoveAttackMenu& m) {
    PopupMenu menu;
    std::vector<PopupMenuItem>& items = menu.items;
    char text[160];
    switch (m.kind) {
        case 0:
        case 2:
            AddAttackItems(m, items);
            if (m.nuclearYield || m.bridgePercent > 0 || m.airfield) items.push_back(Separator());
            if (m.nuclearYield) {
                std::snprintf(text, sizeof text, "%s (%s)", "&Nuclear attack", m.nuclearYield);
                items.push_back(Command(4, text));
            }
            if (m.bridgePercent > 0) {
                std::snprintf(text, sizeof text, "%s (%d%%)", "&Bridge attack", m.bridgePercent);
                items.push_back(Command(5, text));
            }
            if (m.airfield) items.push_back(Command(6, "&Airfield attack"));
            if (m.plan) {
                items.push_back(Separator());
                items.push_back(Command(8, "&Plan an attack"));
            }
            break;
        case 1:
            if (m.attack) {
                items.push_back(LossSubmenu("&Single unit attack", 0));
                items.push_back(Separator());
            }
            items.push_back(Command(1, "Cancel &single unit attack"));
            if (m.group) items.push_back(Command(2, "Cancel &single group attack"));
            if (m.all) items.push_back(Command(3, "Cancel &all units attack"));
            if (m.plan) {
                items.push_back(Separator());
                items.push_back(Command(8, "&Plan an attack"));
            }
            break;
        case 3:
            items.push_back(Command(1, "Cancel &single unit attack"));
            if (m.group) items.push_back(Command(2, "Cancel &single group attack"));
            if (m.all) items.push_back(Command(3, "Cancel &all units attack"));
            break;
        case 4:
            items.push_back(Command(1, "&Single unit move"));
            if (m.group) items.push_back(Command(2, "&Group move"));
            break;
        case 6:
            if (m.attack) AddAttackItems(m, items);
            break;
        default:
            break;
    }
    items.push_back(Separator());
    items.push_back(Command(7, "&Abort"));
    return menu;
}

PopupMenu ObjectivePopupMenu(bool canInsert, bool canSequence) {
    PopupMenu menu;
    menu.items.push_back(Command(1, "&Remove this objective"));
    menu.items.push_back(Command(2, "&Insert an objective"));
    menu.items.back().greyed = !canInsert;
    menu.items.push_back(Command(3, "&Sequence objectives"));
    menu.items.back().greyed = !canSequence;
    menu.items.push_back(Separator());
    menu.items.push_back(Command(4, "&Abort"));
    return menu;
}

int32_t TrackPopupAtMouse(const PopupMenu& menu, bool centred) {
    using namespace platform;
    const CursorHandle previous = screen::CurrentCursor;
    screen::CurrentCursor = screen::FingerCursor;
    SetCursor(screen::FingerCursor);
    MenuHandle handle = BuildPopupMenu(menu);
    int32_t x = screen::CursorPoint.x, y = screen::CursorPoint.y;
    if (centred) {
        // The toolkit places a menu by its top-left corner: half its width to the left centres it.
        const DropDownLayout layout = LayoutDropDown(handle, Point{0, 0}, Rect{0, 0, 1 << 20, 1 << 20});
        x -= layout.frame.width / 2;
        if (x < 0) x = 0;
    }
    const int32_t chosen = TrackPopupMenu(handle, TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD, x, y);
    DestroyMenu(handle);
    screen::CurrentCursor = previous;
    SetCursor(previous);
    screen::WaitMouseButtonsUp();
    // The next hover pass recomputes its hint wherever the mouse now rests.
    screen::CursorPoint.x = 9999;
    return chosen;
}

}  // namespace mapview
