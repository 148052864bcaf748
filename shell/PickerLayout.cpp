/*
 * Computes where the scenario picker's parts stand and answers questions about that layout,
 * without drawing anything. The screen code draws and hit-tests from one computed layout, so what
 * is seen and what is clicked agree. A hit then becomes the help texts, and two small helpers
 * choose the play mode's image and keep scroll positions in range. No state is held here, but
 * PickerHover writes the global ComputerPlayerSetting.
 */
#include "shell/PickerLayout.h"

#include <algorithm>

#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/session/GameType.h"
#include "shell/PanelBoxes.h"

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
    // Fills PickFolder to PickDocument, so those enum values must stay consecutive. From the
    // panel's left the five stand at 207 (213 - 6), 244, 281, 318 and 355.
    for (int32_t i = 0; i < 5; ++i) l.buttonX[PickFolder + i] = first + 37 * i;
    l.buttonX[PickBriefingUp] = l.panelX + 407;
    l.buttonX[PickBriefingDown] = l.panelX + 437;
    return l;
}

PickerHit PickerHitAt(const PickerLayout& l, int32_t x, int32_t y) {
    PickerHit hit;
    for (int32_t a = 0; a < PickActionCount; ++a) {
        if (shellpanel::InBox(x, y, l.Button(a))) {
            hit.action = a;
            return hit;
        }
    }
    // Rows count from the top of the visible list, so callers add listTop. A row below the end of
    // a short list is hit too, and callers must check the index against the entries.
    for (int32_t r = 0; r < 15; ++r) {
        if (shellpanel::InBox(x, y, l.Row(r))) {
            hit.row = r;
            return hit;
        }
    }
    return hit;
}

// The far edges are outside: with briefingY at 100, y counts from 87 to 384. Elsewhere the
// picker's loop gives the wheel to the list.
bool InPickerBriefingWheelArea(const PickerLayout& l, int32_t x, int32_t y) {
    return x >= l.briefingX && x < l.briefingX + 296 && y >= l.briefingY - 13 && y < l.briefingY - 13 + 298;
}

PickerHoverTexts PickerHover(const PickerHit& hit, char letter, const std::string& computerSide, bool hugeRow) {
    PickerHoverTexts h;
    if (hit.row >= 0) {
        h.lower = Text(TextId::ClickHereToExamineTheScenario);
        if (hugeRow) h.lower += Text(TextId::HugeScenarioMark);
        return h;
    }
    // Rows have returned above, so only buttons get the finger; a miss leaves both texts empty.
    h.finger = hit.action >= 0;
    switch (hit.action) {
        case PickListUp:
            h.upper = Text(TextId::ThisIsTheScenarioListUpScrollButton);
            h.lower = Text(TextId::ClickHereToScrollTheScenarioListUp);
            break;
        case PickListDown:
            h.upper = Text(TextId::ThisIsTheScenarioListDownScrollButton);
            h.lower = Text(TextId::ClickHereToScrollTheScenarioListDown);
            break;
        case PickFolder:
            h.upper = Text(TextId::ThisIsTheDefaultDirectoryButton);
            h.lower = Text(TextId::ClickHereToChangeTheDefaultDirectory);
            break;
        case PickPlayMode:
            switch (letter) {
                case 'u':
                case 'v':
                    h.upper = std::string(Text(TextId::The)) + computerSide + Text(TextId::ComputerVsHumanPlayerIsSelected);
                    break;
                case 'w': h.upper = Text(TextId::ComputerVsComputerPlayIsSelected); break;
                case 'x': h.upper = Text(TextId::TwoPlayerHotseatPlayIsSelected); break;
                case 'y': h.upper = Text(TextId::PlayByEmailPbemPlayIsSelected); break;
                default: h.upper = Text(TextId::ThisIsThePlayModeButton); break;
            }
            h.lower = Text(TextId::ClickHereToChangeThePlayMode);
            // A click changes the letter and then refreshes the hover, so the setting follows the
            // new mode while the mouse stays on the button.
            ComputerPlayerSetting = ComputerPlayerSettingFor(letter);
            break;
        case PickCancel:
            h.upper = Text(TextId::ThisIsTheCancelExitButton);
            h.lower = Text(TextId::ClickHereToCancel);
            break;
        case PickPlay:
            h.upper = Text(TextId::ThisIsThePlayExitButton);
            h.lower = Text(TextId::ClickHereToExitAndPlay);
            break;
        case PickDocument:
            h.upper = Text(TextId::ThisIsTheDocumentationButton);
            h.lower = Text(TextId::ClickHereToReadDocumentation);
            break;
        case PickBriefingUp:
            h.upper = Text(TextId::ThisIsTheScenarioBriefingUpScrollButton);
            h.lower = Text(TextId::ClickHereToScrollTheScenarioBriefingUp);
            break;
        case PickBriefingDown:
            h.upper = Text(TextId::ThisIsTheScenarioBriefingDownScrollButton);
            h.lower = Text(TextId::ClickHereToScrollTheScenarioBriefingDown);
            break;
        default: break;
    }
    return h;
}

int32_t PlayModeButtonImage(char letter) {
    // Any other letter takes the image of 'x', 117 + 3 = 120.
    if (letter < 'u' || letter > 'y') letter = 'x';
    return 117 + (letter - 'u');
}

int32_t ScrollPickerTop(int32_t top, int32_t step, int32_t maxTop) {
    // Widened so that top + step cannot overflow. A negative maxTop counts as 0, because clamp
    // needs a low bound no greater than the high one. Top 12 moved by 15 with maxTop 20 gives 20.
    const int64_t moved = int64_t{top} + step;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, 0, std::max(maxTop, 0)));
}
