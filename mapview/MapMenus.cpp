// The map view's pop-up menus.
#include "mapview/MapMenus.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <cstdio>

#include "gfx/Input.h"
#include "platform/sdl/MenuTracking.h"

namespace mapview {

namespace screen = gfx::screen;

namespace {

// Calls itself for submenus, so the description may be nested to any depth. Items are appended in
// the order of the vector, which is the order they appear on the screen.
void AppendItems(platform::MenuHandle menu, const std::vector<PopupMenuItem>& items) {
    using namespace platform;
    for (const PopupMenuItem& item : items) {
        if (item.separator) {
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        uint32_t flags = MF_STRING;
        if (item.greyed) flags |= MF_GRAYED;
        // The radio flag only selects the style of the mark, so it is added together with the
        // check itself.
        if (item.checked) flags |= MF_CHECKED | MFT_RADIOCHECK;
        if (!item.submenu.empty()) {
            MenuHandle sub = CreatePopupMenu();
            AppendItems(sub, item.submenu);
            // The submenu's handle takes the place of the command id, so the id of an item with a
            // submenu is ignored. Once attached, the submenu belongs to its parent and goes when
            // that is destroyed.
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
    // The tens digit is the tolerance and the units digit the scope: limiting losses with scope 4
    // gives 24. Scope must stay a single digit, or the ids would run into the next tolerance.
    item.submenu = {Command(10 + scope, Text(TextId::MinimizeLossesItem)), Command(20 + scope, Text(TextId::LimitLossesItem)),
                    Command(30 + scope, Text(TextId::IgnoreLossesItem))};
    return item;
}

void AddAttackItems(const MoveAttackMenu& m, std::vector<PopupMenuItem>& items) {
    // Scopes 0 to 2 are the ordinary attack by unit, group and all units; 3 to 5 are the limited
    // attack in the same order. The group and all flags add entries only to a kind of attack that
    // is itself offered.
    if (m.attack) {
        items.push_back(LossSubmenu(Text(TextId::SingleUnitAttackItem), 0));
        if (m.group) items.push_back(LossSubmenu(Text(TextId::SingleGroupAttackItem), 1));
        if (m.all) items.push_back(LossSubmenu(Text(TextId::AllUnitsAttackItem), 2));
    }
    if (m.limited) {
        items.push_back(Separator());
        items.push_back(LossSubmenu(Text(TextId::SingleUnitLimitedAttackItem), 3));
        if (m.group) items.push_back(LossSubmenu(Text(TextId::SingleGroupLimitedAttackItem), 4));
        if (m.all) items.push_back(LossSubmenu(Text(TextId::AllUnitsLimitedAttackItem), 5));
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
    // Single-digit ids are direct commands and two-digit ids come from the loss submenus, so they
    // cannot collide. Ids 1 and 2 cancel attacks in kinds 1 and 3 but order moves in kind 4, so
    // the caller must read the answer together with the kind.
    switch (m.kind) {
        case 0:
        case 2:
            AddAttackItems(m, items);
            // One separator serves the nuclear, bridge and airfield items together and is left out
            // when none of them follows.
            if (m.nuclearYield || m.bridgePercent > 0 || m.airfield) items.push_back(Separator());
            if (m.nuclearYield) {
                FormatClipped(text, sizeof text, "%s (%s)", Text(TextId::NuclearAttackItem), m.nuclearYield);
                items.push_back(Command(4, text));
            }
            if (m.bridgePercent > 0) {
                // The doubled percent sign prints a single one, so 40 appears as "(40%)".
                FormatClipped(text, sizeof text, "%s (%d%%)", Text(TextId::BridgeAttackItem), m.bridgePercent);
                items.push_back(Command(5, text));
            }
            if (m.airfield) items.push_back(Command(6, Text(TextId::AirfieldAttackItem)));
            if (m.plan) {
                items.push_back(Separator());
                items.push_back(Command(8, Text(TextId::PlanAnAttackItem)));
            }
            break;
        case 1:
            if (m.attack) {
                // For this kind only the single unit's ordinary attack is offered above the cancel
                // items; the group and all flags here concern cancelling.
                items.push_back(LossSubmenu(Text(TextId::SingleUnitAttackItem), 0));
                items.push_back(Separator());
            }
            items.push_back(Command(1, Text(TextId::CancelSingleUnitAttackItem)));
            if (m.group) items.push_back(Command(2, Text(TextId::CancelSingleGroupAttackItem)));
            if (m.all) items.push_back(Command(3, Text(TextId::CancelAllUnitsAttackItem)));
            if (m.plan) {
                items.push_back(Separator());
                items.push_back(Command(8, Text(TextId::PlanAnAttackItem)));
            }
            break;
        case 3:
            items.push_back(Command(1, Text(TextId::CancelSingleUnitAttackItem)));
            if (m.group) items.push_back(Command(2, Text(TextId::CancelSingleGroupAttackItem)));
            if (m.all) items.push_back(Command(3, Text(TextId::CancelAllUnitsAttackItem)));
            break;
        case 4:
            items.push_back(Command(1, Text(TextId::SingleUnitMoveItem)));
            if (m.group) items.push_back(Command(2, Text(TextId::GroupMoveItem)));
            break;
        case 6:
            // A limited attack alone adds nothing in this kind, since the helper is called only
            // when the ordinary attack is allowed.
            if (m.attack) AddAttackItems(m, items);
            break;
        default:
            break;
    }
    // Added after the switch, so every kind gets a way out; an unlisted kind yields just the
    // separator and this item.
    items.push_back(Separator());
    items.push_back(Command(7, Text(TextId::AndAbort)));
    return menu;
}

PopupMenu ObjectivePopupMenu(bool canInsert, bool canSequence) {
    PopupMenu menu;
    menu.items.push_back(Command(1, Text(TextId::RemoveThisObjectiveItem)));
    menu.items.push_back(Command(2, Text(TextId::InsertAnObjectiveItem)));
    // back() refers to the item just pushed, so each greying line must directly follow its own
    // push.
    menu.items.back().greyed = !canInsert;
    menu.items.push_back(Command(3, Text(TextId::SequenceObjectivesItem)));
    menu.items.back().greyed = !canSequence;
    menu.items.push_back(Separator());
    menu.items.push_back(Command(4, Text(TextId::AndAbort)));
    return menu;
}

int32_t TrackPopupAtMouse(const PopupMenu& menu, bool centred) {
    using namespace platform;
    // The previous cursor is kept so that both CurrentCursor and the cursor on the screen can be
    // put back once the menu closes.
    const CursorHandle previous = screen::CurrentCursor;
    screen::CurrentCursor = screen::FingerCursor;
    SetCursor(screen::FingerCursor);
    MenuHandle handle = BuildPopupMenu(menu);
    int32_t x = screen::CursorPoint.x, y = screen::CursorPoint.y;
    if (centred) {
        // The toolkit places a menu by its top-left corner: half its width to the left centres it.
        const DropDownLayout layout = LayoutDropDown(handle, Point{0, 0}, Rect{0, 0, 1 << 20, 1 << 20});
        x -= layout.frame.width / 2;
        // A menu 200 wide opened at x 90 would start at -10 and is moved to 0, so near the left
        // edge it is no longer centred.
        if (x < 0) x = 0;
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command, which is why
    // the result can be handed straight to the caller.
    const int32_t chosen = TrackPopupMenu(handle, TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD, x, y);
    // The menu is destroyed only after tracking has returned, and the chosen id is a plain number
    // that outlives it.
    DestroyMenu(handle);
    screen::CurrentCursor = previous;
    SetCursor(previous);
    screen::WaitMouseButtonsUp();
    // The next hover pass recomputes its hint wherever the mouse now rests.
    screen::CursorPoint.x = screen::NoMousePointX;
    return chosen;
}

}  // namespace mapview
