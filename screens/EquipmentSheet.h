// The equipment row every equipment list draws (icon, counts and name) and the weapon-system
// sheet of one equipment type, a panel of its own with an exit button.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

// Count 9999 marks a heading row: its name without counts.
constexpr int32_t EquipmentHeadingCount = 9999;
// The icon at (x + 4, y + 3); "number/max " and the name, cut to 26 characters, at (x + 60, y + 5).
void DrawEquipmentRow(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max);
// The sheet's exit button in its panel: centred, 64 above the panel's bottom; drawn, hit and helped
// there.
ScreenRect WeaponSheetExitButton(const ScreenRect& panel);
// While a sheet is open its exit button; an empty rectangle otherwise.
ScreenRect OpenWeaponSheetExitButton();
// The sheet drawn, waited on until closed, the screen under it put back. Nothing for an id of 2018
// or more or a category row.
void RunWeaponSystemSheet(uint32_t item);
