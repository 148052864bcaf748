// INVENTORY AND REPLACEMENTS: the current force's equipment types with their replacement pool; a
// report in the game, where the designer types the pool's values in the editors; and the default
// replacement levels that fill the pool and then open it.
#pragma once
#include <cstdint>

#include "engine/turn/Inventory.h"
#include "services/ScreenTypes.h"

void RunInventoryReplacementsScreen();
// The default-replacements command at N per cent (1 or 2): asked, the pool filled, the screen
// opened; nothing on "No".
void RunDefaultReplacementLevel(int32_t n);

// What the open screen shows and where.
const InventoryCounts& InventoryShown();
int32_t InventoryTop();
ScreenRect InventoryPanel();
ScreenRect InventoryRowItemButton(int row);
ScreenRect InventoryEntryButton(int row, int column);  // the editors' buttons, columns 0..3
int32_t InventoryColumnX(int column);                    // the column's centre
ScreenRect InventoryHeadingBox(int column);              // the column's heading
ScreenRect InventoryButton(int which);                   // 0 up, 1 down, 2 exit, 3 switch sides
