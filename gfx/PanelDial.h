// The framed box with four screws and a round dial below the game's control-panel buttons, when
// the window is tall enough. The dial turns while the computer player works (one marker lit,
// stepping round) and shows the current player turn as a clock in tenths: markers for the time
// spent, the time committed to assaults and the time left.
#pragma once
#include <cstdint>

namespace gfx::screen {

// The dial's height (its width is DialDiameter, Blitting.h); 0: no dial.
extern int32_t DialHeight;
// Degrees between markers, 20 or 40; the lit marker's angle; 1 while the spinner runs.
extern int32_t DialStep, DialAngle, DialBusy;

enum PanelIndicatorState : int32_t {
    IndicatorStart = 0,      // the spinner starts: the marker at 0 lit
    IndicatorStep = 1,       // the lit marker moves on one step
    IndicatorStop = 2,       // the spinner stops and the dial is drawn again
    IndicatorRedraw = 3,     // face and markers, the lit one while the spinner runs
    IndicatorStopAgain = 4,  // as 2
    IndicatorTurnClock = 5,  // spent, committed and remaining tenths of the player turn
};

// The box, its screws and the dial laid out and drawn below the control panel's seventh row, when
// there are seven rows and 33 pixels or more before the microview box; not presented.
void DrawInfoPanel();
// The dial in a state (others do nothing), in the game only and while there is a dial; presented
// unless noPresent. committedTenths: the tenths of the player turn committed to assaults, which
// the turn clock shows (the caller asks the rules; other states ignore it).
void DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent);

}  // namespace gfx::screen
