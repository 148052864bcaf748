// The unit display box of the control panel: the close-up of the current unit's hex with its
// stack of counters, its condition, attack, defence and movement figures, the transport column
// to board or leave trains, aircraft, ships and helicopters, and its force, formation and status;
// its hover texts and clicks.
#pragma once
#include <cstdint>

#include "gfx/Input.h"
#include "platform/sdl/Messages.h"
#include "services/ScreenTypes.h"

namespace mapview {

// Posted by the box's drawing when the stack it was to draw is broken (wParam: the unit): the
// window ends the program over it (ResolveHexUnit) once no drawing runs.
constexpr uint32_t BrokenStackMessage = gfx::screen::MessageBrokenStack;  // 1031

// The unit the box last drew, which the hover texts speak of.
extern uint32_t UnitBoxUnit;

// The box of the layout, the close-up inside it, the icon column and the transport column.
ScreenRect UnitBoxRect();
ScreenRect UnitBoxIconColumn();
ScreenRect UnitBoxTransportColumn();
// The stack picture: counter k (0 the first drawn) of n.
ScreenPoint UnitBoxCounterAt(int32_t k);

// Draws the box for the unit, and the turn status panel; nothing is presented.
void DrawUnitBox(uint32_t unit);
// The box for CurrentUnit; and the same presented.
void RedrawUnitBoxOfCurrentUnit();
void RedrawUnitBoxAndPresent(uint32_t unit);
// The close-up picture (152 x 102) of a hex at (left, top): false when it holds no layer picture,
// and the callers then draw the feature layers alone.
bool DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top);
void DrawHexCloseUpFeatures(int32_t x, int32_t y, int32_t left, int32_t top);
// The stack unit whose counter is under the mouse in the box, else CurrentUnit.
uint32_t UnitBoxUnitAtMouse();
// The hover text of the box (empty outside it).
void UnitPanelHint(char* text, int32_t size);
// A click on the box: select a stacked unit, open the report, board or leave transport, centre.
void HandleUnitPanelClick(bool rightButton);

}  // namespace mapview
