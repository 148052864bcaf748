// The weapon-system sheet of one equipment type: its title, the lines that describe its strengths,
// ranges, armour and capabilities in the game's words, and the height of its panel. The unit
// report, the inventory and the force editor open the same sheet; the screen draws these lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t WeaponSheetWidth = 464;

struct WeaponSheet {
    bool shown = false;  // false for an id of 2018 or more and for a category row: nothing opens
    std::string title;   // the equipment's name
    // The panel's height: 141 + 9 for each flag bit the sheet counts (the four targeting bits
    // count one each although they share one sentence), + 9 for an aircraft that strikes ships.
    // The screen clips a taller panel to its own.
    int32_t height = 0;
    std::vector<std::string> lines;  // centred, 9 pixels apart, in this order
};

WeaponSheet BuildWeaponSheet(uint32_t item);
// The height alone, by the same rule.
int32_t WeaponSheetHeight(uint32_t item);
// An aircraft's value against ships (its anti-armour strength; 0 for anything else), which adds a
// line and a row to the sheet. Aircraft are the low- and high-altitude items, whether or not they
// also carry the ranged-fire flag.
int32_t AircraftAntiShippingValue(uint32_t item);
