// The panel shown once a PBEM turn file has been saved for the opponent: the about picture, what
// happened, the request to send the file, and one button: exit (the turn is over, the program
// ends) or continue (the scenario has ended and stays open to look at).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "services/ScreenTypes.h"

constexpr int32_t PbemPanelWidth = 384;
constexpr int32_t PbemPanelHeight = 346;
// The continue button's x of a panel with the exit button: none.
constexpr int32_t NoPbemButton = 9999;

struct PbemPanelLayout {
    int32_t left = 0, top = 0;
    int32_t exitX = NoPbemButton, continueX = NoPbemButton, buttonY = 0;
    // The room of the about picture: 256 wide, from 30 below the top to 5 above the first line.
    int32_t pictureX = 0, pictureY = 0, pictureWidth = 0, pictureHeight = 0;
    int32_t lineY[4] = {};
    // The two lines under them that say which turn file was saved and where (or that none was).
    int32_t savedLineY[2] = {};
    int32_t centreX = 0;
    // Its one button, the exit button or else the continue button.
    bool HasExitButton() const { return exitX != NoPbemButton; }
    ScreenRect Button() const {
        return {HasExitButton() ? exitX : continueX, buttonY, sheet::ButtonSize, sheet::ButtonSize};
    }
};
// Centred in the client area; kinds 0 and 1 carry the exit button, 2 and 3 the continue button.
PbemPanelLayout ComputePbemPanelLayout(int32_t clientWidth, int32_t clientHeight, int32_t kind);
// Which turn file the hand-over saved and in which folder, as the panel's last lines say it (each
// line at most PbemSavedLineChars characters, a long folder shown by its end); for no file, that
// none was saved.
constexpr size_t PbemSavedLineChars = 44;
std::vector<std::string> PbemSavedFileLines(const std::string& path);
// The panel's title and first line by kind.
const char* PbemPanelTitle(int32_t kind);
const char* PbemPanelMessage(int32_t kind);
// Where a picture of that size goes in the layout's picture room: whole, at its top and centred
// across it, shrunk to fit with its proportions kept when it is larger; empty for no picture.
ScreenRect PbemPanelPictureRect(const PbemPanelLayout& layout, int32_t pictureWidth, int32_t pictureHeight);
// The panel's button under the point, edges included.
bool PbemPanelButtonAt(const PbemPanelLayout& layout, int32_t x, int32_t y);

// The panel's screens behind the shell services of the same names (services/Shell.h): in a
// namespace of their own, as the services' forwarding functions have the names at global scope.
namespace shellscreen {
void DrawPbemHandoverPanel(int32_t kind);
void RunPbemPanelLoop();
// The screen under the panel back and the game's menu on the window.
void RestoreGameMenu();
}  // namespace shellscreen
void UpdatePbemPanelHover();
const PbemPanelLayout& CurrentPbemPanelLayout();
// The kind of the panel on the screen (from its drawing until the game's menu is back), -1 for none.
int32_t OpenPbemPanelKind();
// The lines of the panel on the screen, as drawn.
const std::vector<std::string>& OpenPbemPanelLines();
