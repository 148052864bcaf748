// The hex pane the group composition screen and the combat planning screen share: a framed
// 160 x 110 box with the hex's close-up picture and up to nine unit counters in three rows, each
// own unit with its cooperation marker beside it.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

constexpr int32_t HexPaneWidth = 160;
constexpr int32_t HexPaneHeight = 110;
// The counter cell of stack entry i (0..8) of a pane at (x, y): 31 x 31.
ScreenPoint HexPaneIconAt(int32_t paneX, int32_t paneY, int32_t i);
// What a click or hover on a counter at that corner hits: its 31 x 31 cell, and its cooperation
// marker (14 x 24, 33 right and 2 down).
constexpr int32_t PaneCounterSize = 31;
ScreenRect PaneCounterBox(ScreenPoint at);
ScreenRect CooperationMarkerBox(ScreenPoint at);
// The box and the close-up picture of the hex; nothing when the hex is off the map.
void DrawHexPaneBox(int32_t hexX, int32_t hexY, int32_t paneX, int32_t paneY);
// A unit's counter (detail: the full counter), with the commitment frame over it when framed.
void DrawPaneCounter(uint32_t unit, ScreenPoint at, bool detail, bool framed);
// The cooperation marker of the relation (0, 1 or 2) at (x + 33, y + 2).
void DrawCooperationMarker(ScreenPoint at, int32_t relation);
