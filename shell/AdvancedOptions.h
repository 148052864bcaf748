// The "SET ADVANCED GAME OPTIONS" panel: the twelve rule options switched on and off and the two
// settings of the computer opponent cycled, each by a click on its value box; in a PBEM game in
// play only four options may change, the others show their value as plain text.
#pragma once
#include <cstdint>

constexpr int32_t OptionRowsShown = 12;
constexpr int32_t OpponentRows = 2;
constexpr int32_t AdvancedOptionsHeight = 357;

struct AdvancedOptionsLayout {
    int32_t left = 0, top = 0, width = 0, height = AdvancedOptionsHeight;
    int32_t namesX = 0, valuesX = 0;
    int32_t exitX = 0, exitY = 0;
};
// Width 8 x the length of the longest name ("Detailed Combat Reports") + 184; names and values
// columns from it; centred in the client area.
AdvancedOptionsLayout ComputeAdvancedOptionsLayout(int32_t clientWidth, int32_t clientHeight);
// The top of option row i (0..11) and of opponent row j (0..1).
int32_t OptionRowTop(const AdvancedOptionsLayout& l, int32_t row);
int32_t OpponentRowTop(const AdvancedOptionsLayout& l, int32_t row);
// Whether the option row may change under the lock word (1 every row, 0 only 4, 6, 8 and 10).
bool IsOptionRowChangeable(int32_t row, int32_t allOptionsEditable);
// What the mouse is over: an option row's value box (0..11), an opponent row's (100, 101), the
// exit button (200), or nothing (-1). Locked rows count too: the hover names them.
int32_t AdvancedOptionsHit(const AdvancedOptionsLayout& l, int32_t x, int32_t y);
constexpr int32_t OpponentHitBase = 100;
constexpr int32_t OptionsExitHit = 200;

// The lock word the screen runs with.
extern int32_t AllOptionsEditable;

void RunAdvancedOptionsScreen();
void RunAdvancedOptionsLoop();
void CloseAdvancedOptions();
// Flips the option and draws its value; the air staff assistant's row plans the player's air
// missions at once in the game (under standard rules, or when it was turned on).
void ToggleGameOption(int32_t row);
// The next value of the opponent's intelligence (row 0) or handicap (row 1), drawn.
void CycleOpponentSetting(int32_t row);
void UpdateAdvancedOptionsHover();
// The whole screen: draw, loop, close.
void RunAdvancedOptions(int32_t allOptionsEditable);
const AdvancedOptionsLayout& CurrentAdvancedOptionsLayout();
