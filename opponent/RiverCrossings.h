// Rivers and bridges for the computer opponent: where a unit crosses (a blown bridge first, else
// a plain river hex), whether a bridge is the only one near, and which formation a unit of an
// independent formation supports.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// Around (x, y), which must be on a river or canal (or a major one with allowMajor): the first
// hex with a destroyed bridge in growing squares up to radius, else (allowSecondary) the first
// river hex. Scans stay on the map. None: x 999.
POHex FindFordNear(int32_t x, int32_t y, bool allowSecondary, bool allowMajor, int32_t radius);
// The crossing CurrentUnit should make for along its formation's track: mode 1 any ford on the
// way, mode 0 one on own ground. None: x 999.
POHex SeekFord(int mode, bool allowMajor, int32_t radius);
// True unless another intact bridge stands within 4 hexes (outside the hex's own column and row).
bool IsOnlyBridgeNearby(int32_t x, int32_t y);
// The formation an independent unit supports; SelectedFormation when fewer than two fit.
uint32_t AssignSupport();
// The formation whose track the selected formation's units follow: for an independent formation
// (orders 8) the one it supports, else the selected formation itself.
uint32_t FollowedFormation();
