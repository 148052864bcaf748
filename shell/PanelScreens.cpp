/*
 * Writes a modal panel's help lines and cursor, plays out a button press and draws centred text.
 * The hand-over panel calls Forget after drawing itself, so that its next Show writes over
 * whatever stood there. Both line functions pass the line to one shared hook before drawing it.
 */
#include "shell/PanelScreens.h"

#include "gfx/Blitting.h"
#include "gfx/Input.h"
#include "gfx/TextDrawing.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace shellpanel {

namespace {

PanelLineHook& Hook() {
    static PanelLineHook hook;
    return hook;
}

}  // namespace

void CPanelHover::Show(const std::string& upper, const std::string& lower, platform::CursorHandle cursor) {
    // Tested before the comparison: after Forget the kept text is empty, so a new empty line would
    // compare equal and the old help would stay on screen.
    if (!written_ || upper != upper_) {
        upper_ = upper;
        ShowHelpLine(upper.c_str(), FontSmall, 0, HelpLineUpper);
    }
    if (!written_ || lower != lower_) {
        lower_ = lower;
        ShowHelpLine(lower.c_str(), FontSmall, 0, HelpLineLower);
    }
    if (!written_ || cursor != cursor_) {
        cursor_ = cursor;
        gfx::screen::CurrentCursor = cursor;
        platform::SetCursor(cursor);
    }
    written_ = true;
}

void CPanelHover::Forget() {
    written_ = false;
    upper_.clear();
    lower_.clear();
    cursor_ = nullptr;
}

void PressButton(int32_t x, int32_t y) {
    PlayUiSound("click");
    gfx::screen::DrawButtonPressedImage(x, y);
    gfx::screen::WaitMouseButtonsUp();
    gfx::screen::DrawButtonHoverImage(x, y);
}

void DrawPanelLine(gfx::screen::FontRecord& record, const char* text, int32_t centreX, int32_t y, int32_t style) {
    if (Hook()) Hook()(PanelLine{text, centreX, y, style, &record});
    gfx::screen::DrawCentredTextInStyle(record, text, centreX, y, style, true);
}

void DrawPanelLineInWidth(gfx::screen::FontRecord& record, const char* text, int32_t centreX, int32_t y,
                          int32_t style, int32_t width) {
    // The hook gets the text as asked for, before any fitting shortens it.
    if (Hook()) Hook()(PanelLine{text, centreX, y, style, &record});
    // The box of the line where it stands unfitted: its ink from the face's top, one line high.
    const gfx::screen::CFontRecordFaces faces(record);
    // Centre 400 and width 300 give a box from 250 to 550.
    const ScreenRect box{centreX - width / 2, y + faces.InkTop(0), width, faces.InkRows(0)};
    gfx::screen::DrawTextInBox(record, text ? text : "", box, style, gfx::TextAlign::Centre);
}

// An empty hook turns the reporting off.
void SetPanelLineHook(PanelLineHook hook) { Hook() = std::move(hook); }

}  // namespace shellpanel
