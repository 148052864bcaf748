// The map view's pop-up menus: the menus the engine describes (the unit orders menu, the scenario
// editor's menu), the move and attack menu built from the engine's choices, and the deployment
// editor's objective menu. Each is built, tracked at the mouse with the right button choosing too,
// and destroyed with its submenus; the finger cursor shows meanwhile and the previous cursor comes
// back, the buttons are waited up and the next hover pass recomputes its hint.
#pragma once
#include <cstdint>

#include "platform/sdl/Menu.h"
#include "services/MapView.h"

namespace mapview {

// A menu of the toolkit from the engine's description: radio checks, greyed items, separators and
// submenus. The caller destroys it (its submenus go with it).
platform::MenuHandle BuildPopupMenu(const PopupMenu& menu);
// The move and attack menu described as the engine's other menus are, in the order the engine's
// choices give: the loss-tolerance submenus, the cancel, move, nuclear, bridge, airfield and plan
// items, then "&Abort" (7).
PopupMenu MoveAttackPopupMenu(const MoveAttackMenu& menu);
// The objective menu: remove (1), insert (2, greyed unless canInsert), sequence (3, greyed unless
// canSequence), abort (4).
PopupMenu ObjectivePopupMenu(bool canInsert, bool canSequence);

// Built, tracked at CursorPoint (centred on it when centred) and destroyed; the chosen id, 0 when
// dismissed.
int32_t TrackPopupAtMouse(const PopupMenu& menu, bool centred);

}  // namespace mapview
