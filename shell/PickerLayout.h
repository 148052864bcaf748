// Where the scenario picker's panel puts things, what a point of it hits, and the help texts of
// what lies under the mouse: the rules the picker's screen draws and answers from.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "gfx/SheetLayout.h"
#include "services/ScreenTypes.h"

constexpr int32_t PickerPanelWidth = 612;
constexpr int32_t PickerPanelHeight = 412;
constexpr int32_t PickerRowWidth = 264;
constexpr int32_t PickerRowHeight = 17;
constexpr int32_t PickerRowStep = 19;
constexpr int32_t PickerBriefingWidth = 299;
constexpr int32_t PickerBriefingHeight = 296;

enum PickerAction : int32_t {
    PickListUp = 0,
    PickListDown = 1,
    PickFolder = 2,
    PickPlayMode = 3,
    PickCancel = 4,
    PickPlay = 5,
    PickDocument = 6,
    PickBriefingUp = 7,
    PickBriefingDown = 8,
    PickActionCount = 9,
};

struct PickerLayout {
    int32_t panelX = 0, panelY = 0;
    int32_t rowsX = 0, rowsY = 0;              // the first list row
    int32_t headingCentreX = 0, headingY = 0;  // "Available Scenarios"
    int32_t briefingX = 0, briefingY = 0;      // the briefing area's corner
    int32_t buttonsY = 0;
    std::array<int32_t, PickActionCount> buttonX{};  // by action
    // Where each button and list row is drawn, hit and pressed.
    ScreenRect Button(int32_t action) const {
        return {buttonX[static_cast<size_t>(action)], buttonsY, sheet::ButtonSize, sheet::ButtonSize};
    }
    ScreenRect Row(int32_t row) const { return {rowsX, rowsY + row * PickerRowStep, PickerRowWidth, PickerRowHeight}; }
};
// The panel centred in the laid-out screen; the list 20 in and 40 down, its heading centred 132
// right of the list's left and 11 above it; the briefing area 296 in, level with the list; the
// button row 68 above the panel's bottom: the list's scroll buttons from 115, the five mode
// buttons 37 apart from (612 - 185) / 2 - 6, the briefing's scroll buttons from 407, each pair 30
// apart.
PickerLayout ComputePickerLayout(int32_t screenX, int32_t screenY, int32_t screenWidth, int32_t screenHeight);

struct PickerHit {
    int32_t action = -1;  // a button, or -1
    int32_t row = -1;     // a list row 0..14 on screen, or -1
};
// Buttons are 25 x 25 and rows 264 x 17, edges included.
PickerHit PickerHitAt(const PickerLayout& layout, int32_t x, int32_t y);
// The wheel scrolls the briefing inside 296 x 298 pixels from 13 above the briefing's top.
bool InPickerBriefingWheelArea(const PickerLayout& layout, int32_t x, int32_t y);

struct PickerHoverTexts {
    std::string upper, lower;
    bool finger = false;
};
// The two help texts of what is under the mouse: a button's name and what its click does (the
// play mode's name in place of the upper text), a row's lower text, else nothing. letter is the
// play mode on the button; computerSide the side name of the force the computer plays ('u' force
// 0, 'v' force 1). Showing the play mode's text also sets ComputerPlayerSetting for the letter.
PickerHoverTexts PickerHover(const PickerHit& hit, char letter, const std::string& computerSide, bool hugeRow);
// The button image of the play mode (117..121 for 'u'..'y').
int32_t PlayModeButtonImage(char letter);
// A first row or line moved by step and held within 0..maxTop.
int32_t ScrollPickerTop(int32_t top, int32_t step, int32_t maxTop);
