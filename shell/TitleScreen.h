// The entry screen: the title picture in its area over the screen and the five buttons under
// it (new game, saved game, PBEM game, game rules, scenario editor). The main window draws it and
// hands it mouse moves and left clicks; the buttons act by posting menu commands.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/SheetLayout.h"
#include "platform/sdl/Cursor.h"
#include "services/ScreenTypes.h"

constexpr int32_t TitleAreaWidth = 580;
constexpr int32_t TitleAreaHeight = 276;
constexpr int32_t TitleButtonCount = 5;
constexpr int32_t TitleButtonStep = 37;
constexpr int32_t TitleButtonImages[TitleButtonCount] = {122, 123, 121, 144, 124};
// The solid fill of the area while textures are off.
constexpr uint32_t TitleFlatColour = 0x181818;

struct TitleLayout {
    int32_t left = 0, top = 0;          // the title area's corner
    int32_t buttonsX = 0, buttonsY = 0; // the first button's corner
    // Button i, drawn, hit and pressed there.
    ScreenRect Button(int32_t i) const {
        return {buttonsX + i * TitleButtonStep, buttonsY, sheet::ButtonSize, sheet::ButtonSize};
    }
};
// The area centred in the map area, vertically in the map area less the information panel's
// height; the buttons 198 pixels in and below the picture.
TitleLayout ComputeTitleLayout(int32_t mapLeft, int32_t mapTop, int32_t mapWidth, int32_t mapHeight,
                               int32_t infoPanelHeight);
// The layout of the screen as it is laid out now, kept for the hover and the click.
const TitleLayout& CurrentTitleLayout();

// The button under the point (25 x 25 boxes, edges included), -1 for none.
int32_t TitleButtonAt(const TitleLayout& layout, int32_t x, int32_t y);

// Into the back buffer, not presented: the texture and a 4-pixel frame around the area, or with
// textures off the area filled flat without a frame; the title picture at its corner; the buttons.
void DrawTitleScreen();
// The help-line text and cursor for the mouse at CursorPoint.
void TitleScreenHover(std::string& text, platform::CursorHandle& cursor);
// A left click: the button under the mouse pressed and its action; nothing between buttons.
void RunTitleScreenClick();
// The game rules question of the fourth button: "Standard Rules" sets the standard rules; any
// other answer ("Advanced Rules" sets the advanced rules) runs the advanced options screen.
void ChooseGameRules();
