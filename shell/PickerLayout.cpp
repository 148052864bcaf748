#include "shell/PickerLayout.h"

#include <algorithm>

#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "engine/session/GameType.h"

PickerLayout ComputePickerLayout(int32_t screenX, int32_t screenY, int32_t screenWidth, int32_t screenHeight) {
    PickerLayout l;
    l.panelX = screenX + (screenWidth - PickerPanelWidth) / 2;
    l.panelY = screenY + (screenHeight - PickerPanelHeight) / 2;
    l.rowsX = l.panelX + 20;
    l.rowsY = l.panelY + 40;
    l.headingCentreX = l.rowsX + 132;
    l.headingY = l.rowsY - 11;
    l.briefingX = l.panelX + 296;
    l.briefingY = l.rowsY;
    l.buttonsY = l.panelY + PickerPanelHeight - 68;
    l.buttonX[PickListUp] = l.panelX + 115;
    l.buttonX[PickListDown] = l.panelX + 145;
    const int32_t first = l.panelX + (PickerPanelWidth - 185) / 2 - 6;
    for (int32_t i = 0; i < 5; ++i) l.buttonX[PickFolder + i] = first + 37 * i;
    l.buttonX[PickBriefingUp] = l.panelX + 407;
    l.buttonX[PickBriefingDown] = l.panelX + 437;
    return l;
}

PickerHit PickerHitAt(const PickerLayout& l, int32_t x, int32_t y) {
    PickerHit hit;
    for (int32_t a = 0; a < PickActionCount; ++a) {
        const int32_t bx = l.buttonX[static_cast<size_t>(a)];
        if (x >= bx && x <= bx + 25 && y >= l.buttonsY && y <= l.buttonsY + 25) {
            hit.action = a;
            return hit;
        }
    }
    for (int32_t r = 0; r < 15; ++r) {
        const int32_t ry = l.rowsY + r * PickerRowStep;
        if (x >= l.rowsX && x <= l.rowsX + PickerRowWidth && y >= ry && y <= ry + PickerRowHeight) {
            hit.row = r;
            return hit;
        }
    }
    return hit;
}

bool InPickerBriefingWheelArea(const PickerLayout& l, int32_t x, int32_t y) {
    return x >= l.briefingX && x < l.briefingX + 296 && y >= l.briefingY - 13 && y < l.briefingY - 13 + 298;
}

PickerHoverTexts PickerHover(const PickerHit& hit, char letter, const std::string& computerSide, bool hugeRow) {
    PickerHoverTexts h;
    if (hit.row >= 0) {
        h.lower = "Click here to examine the scenario.";
        if (hugeRow) h.lower += " [huge scenario]";
        return h;
    }
    h.finger = hit.action >= 0;
    switch (hit.action) {
        case PickListUp:
            h.upper = "This is the scenario list up scroll button.";
            h.lower = "Click here to scroll the scenario list up.";
            break;
        case PickListDown:
            h.upper = "This is the scenario list down scroll button.";
            h.lower = "Click here to scroll the scenario list down.";
            break;
        case PickFolder:
            h.upper = "This is the Default directory button.";
            h.lower = "Click here to change the Default directory.";
            break;
        case PickPlayMode:
            switch (letter) {
                case 'u':
                case 'v':
                    h.upper = std::string(Text(1083)) + computerSide + " computer vs. human player is selected.";
                    break;
                case 'w': h.upper = "Computer vs. computer play is selected."; break;
                case 'x': h.upper = "Two player (hotseat) play is selected."; break;
                case 'y': h.upper = "Play by EMAIL (PBEM) play is selected."; break;
                default: h.upper = "This is the play mode button."; break;
            }
            h.lower = "Click here to change the play mode.";
            ComputerPlayerSetting = ComputerPlayerSettingFor(letter);
            break;
        case PickCancel:
            h.upper = "This is the cancel / exit button.";
            h.lower = "Click here to cancel.";
            break;
        case PickPlay:
            h.upper = "This is the play / exit button.";
            h.lower = "Click here to exit and play";
            break;
        case PickDocument:
            h.upper = "This is the documentation button.";
            h.lower = "Click here to read documentaion";
            break;
        case PickBriefingUp:
            h.upper = "This is the scenario briefing up scroll button.";
            h.lower = "Click here to scroll the scenario briefing up.";
            break;
        case PickBriefingDown:
            h.upper = "This is the scenario briefing down scroll button.";
            h.lower = "Click here to scroll the scenario briefing down.";
            break;
        default: break;
    }
    return h;
}

int32_t PlayModeButtonImage(char letter) {
    if (letter < 'u' || letter > 'y') letter = 'x';
    return 117 + (letter - 'u');
}

int32_t ScrollPickerTop(int32_t top, int32_t step, int32_t maxTop) {
    const int64_t moved = int64_t{top} + step;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, 0, std::max(maxTop, 0)));
}
