// Hit tests and presses of a report panel's controls by their boxes: 25 x 25 image buttons,
// 136 x 17 text buttons and 55 x 19 wide buttons.
#pragma once
#include "screens/ReportFrame.h"
#include <string>

#include "services/ScreenTypes.h"

inline bool InBox(const ScreenRect& box) { return CursorInBox(box.x, box.y, box.width, box.height); }

// The press of the button under the mouse (click sound, pressed cell, release, hover cell); false,
// nothing done, when the mouse is not on it.
inline bool PressBox(const ScreenRect& box) {
    if (!InBox(box)) return false;
    if (box.width == 136) PressTextButton(box.x, box.y);
    else if (box.width == 55) PressWideButton(box.x, box.y);
    else PressImageButton(box.x, box.y);
    return true;
}

inline ReportCursor CursorFor(bool hand) { return hand ? ReportCursor::Hand : ReportCursor::Default; }

inline void ShowHelpOf(ReportPanel& panel, const std::string& upper, const std::string& lower, bool hand) {
    ShowReportHelp(panel, upper, lower, CursorFor(hand));
}

// Opens the titled panel without moving the mouse; where it landed.
inline ScreenRect OpenPanel(ReportPanel& panel, const char* title, int32_t width, int32_t height) {
    OpenReportPanel(panel, title, width, height, false);
    return panel.rect;
}
