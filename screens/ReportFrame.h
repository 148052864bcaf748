// The frame every report screen shares: a titled panel opened over the map with the screen under
// it saved, the screen's own copy of that saved screen, a nested message loop that ends on the
// panel's own end message, a command, a size change or the window's end, the presses of its
// buttons, the held scroll arrows, the two help rows with the cursor they ask for, and the close
// that puts the map back. A screen gives only its contents, its clicks and its hover help.
//
// Drawing goes through the toolkit (gfx/Toolkit.h). What touches the window directly (pressed and
// hover cells of a held button, the beep, the cursor, pauses) goes through the frame host, which
// the program leaves at the window's and the tests replace with a recording one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/ModalLoop.h"
#include "services/ScreenTypes.h"
#include "services/Widgets.h"

// The cursors a panel sets.
enum class ReportCursor : int32_t { Default = 0, Hand = 1 };

class CReportFrameHost {
public:
    virtual ~CReportFrameHost() = default;
    // The cells of a held button, drawn straight on the window: 25 x 25 image buttons, 136 x 17
    // text buttons, 55 x 19 wide buttons (the equipment rows).
    virtual void DrawButtonPressed(int32_t x, int32_t y) = 0;
    virtual void DrawButtonHover(int32_t x, int32_t y) = 0;
    virtual void DrawTextButtonPressed(int32_t x, int32_t y) = 0;
    virtual void DrawTextButtonHover(int32_t x, int32_t y) = 0;
    virtual void DrawWideButtonPressed(int32_t x, int32_t y) = 0;
    virtual void DrawWideButtonHover(int32_t x, int32_t y) = 0;
    virtual void Beep() = 0;
    virtual void SetCursor(ReportCursor cursor) = 0;
    virtual void MoveCursorTo(int32_t x, int32_t y) = 0;
    virtual void ShowCursor(bool shown) = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
    // Whether the space bar is held now.
    virtual bool IsSpaceHeld() = 0;
    // Pieces of a unit's row the toolkit keeps on its own sheets, drawn on the back buffer: the
    // 5 x 5 condition marker and the type caption with its small icon.
    virtual void DrawUnitPip(uint32_t unit, int32_t x, int32_t y) = 0;
    virtual void DrawUnitCaption(uint32_t unit, int32_t centreX, int32_t y) = 0;
};

CReportFrameHost& ReportFrameHost();
// Null puts the window's host back.
void InstallReportFrameHost(CReportFrameHost* host);

// One open panel: where it stands, the screen's copy of the saved screen, its result, which
// button the click being handled came from, and what the help rows and the cursor show now.
struct ReportPanel {
    ScreenRect rect{};
    int32_t savedCopy = 0;
    int32_t result = 0;
    bool rightButton = false;
    std::string upper, lower;
    int32_t cursor = -1;  // -1 until one was set
};

// Opening: the panel flag set, the panel opened centred and titled (the width at least 8 pixels a
// title character + 16 and at most 632, the height 40..434), the screen under it saved.
void OpenReportPanel(ReportPanel& panel, const char* title, int32_t width, int32_t height, bool moveCursor);
// The contents drawn: the screen's copy of the saved screen taken, both help rows cleared (unless
// the computer is moving), the whole back buffer shown.
void FinishReportPanel(ReportPanel& panel);
// Closing: the panel flag cleared, the copy installed as the saved screen at the panel origin and
// put back, the whole back buffer shown.
void CloseReportPanel(ReportPanel& panel);
// The copy put back as the saved screen without restoring it (a panel that opens another screen
// over the map keeps nothing of its own).
void ReleaseReportCopy(ReportPanel& panel);
// The title of the panel opened last of those still open, empty with none (the state file names
// it for the end-to-end sessions).
std::string OpenReportTitle();

// What one screen does inside the frame's loop.
class CReportScreen {
public:
    // The mouse buttons that click (panel.rightButton tells them apart), said where the screen is
    // built.
    explicit CReportScreen(gfx::ModalButtons buttons) : buttons_(buttons) {}
    virtual ~CReportScreen() = default;
    // A button press at CursorPoint (panel.rightButton says which): true when a control was hit,
    // false beeps.
    virtual bool OnClick(ReportPanel& panel) = 0;
    // The mouse moved: the hover help (ShowReportHelp) for CursorPoint.
    virtual void OnHover(ReportPanel& panel) = 0;
    // A typed character other than Enter and Escape; true when the loop must end at once.
    virtual bool OnChar(ReportPanel& panel, uint32_t character) {
        (void)panel;
        (void)character;
        return false;
    }
    // A wheel notch: -1 up, +1 down. Screens without a list drop it.
    virtual void OnWheel(ReportPanel& panel, int32_t step) {
        (void)panel;
        (void)step;
    }
    // Space pressed (the key's first press, not its repeats): the report peeks at the map until
    // it is released. False when the screen has no peek.
    virtual bool OnSpaceDown(ReportPanel& panel) {
        (void)panel;
        return false;
    }
    // Space released, or the loop ending while the map is peeked at: the panel is put back.
    virtual void OnSpaceUp(ReportPanel& panel) { (void)panel; }
    gfx::ModalButtons Buttons() const { return buttons_; }
    // Enter's own meaning (the planning dialog steps to the next attack); Enter and Escape
    // otherwise end the loop with the result left as it is.
    virtual void OnEnter(ReportPanel& panel) { (void)panel; }
    virtual void OnEscape(ReportPanel& panel) { (void)panel; }

private:
    gfx::ModalButtons buttons_;
};

// The loop (the toolkit's modal loop, gfx/ModalLoop.h): pending end messages dropped first, then
// messages until the end message (posted by a control, Enter or Escape), a command, the window's
// end, a size change (passed on to the window; the loop ends, as does every loop whose panel cannot
// lay itself out again) or ScreenActive
// cleared. Returns panel.result.
int32_t RunReportLoop(ReportPanel& panel, CReportScreen& screen);
// Ends the loop on its next pass with the result.
void EndReportLoop(ReportPanel& panel, int32_t result);

// The mouse inside the box (all four edges of width x height at x, y).
bool CursorInBox(int32_t x, int32_t y, int32_t width, int32_t height);
ScreenPoint ReportCursorPoint();

// Presses: the click sound, the pressed cell on the window, the wait for both buttons to be up,
// the hover cell. The caller hit-tests first.
void PressImageButton(int32_t x, int32_t y);
void PressTextButton(int32_t x, int32_t y);
void PressWideButton(int32_t x, int32_t y);
// The scroll arrows act at once and repeat while held: scrollOnce moves the list by the step
// (true when it moved, the arrow's pressed cell then drawn); the pause starts at startDelay and
// shrinks by shrink each step while above 100 ms. A left click repeats until its release, a right
// click until the right button's release; one released already moves once. The hover cell last.
template <typename Scroll>
void RepeatScroll(int32_t buttonX, int32_t buttonY, uint32_t startDelay, uint32_t shrink, Scroll scrollOnce);

// The hover help: the lower (action) row first, then the upper, each written only when it changed;
// the cursor set only when it changed. Small font.
void ShowReportHelp(ReportPanel& panel, const std::string& upper, const std::string& lower, ReportCursor cursor);
// Forgets what the rows show, so that the next ShowReportHelp writes both.
void ForgetReportHelp(ReportPanel& panel);
// Writes a row at once (the opening's fixed texts), unless the computer is moving.
void WriteReportHelpRow(ReportPanel& panel, int row, const char* text, int fontKind);

// A header laid out in blanks for 8 pixels a character, as the reports' headers are. The window's
// font is narrower, so each heading (the words between runs of two or more blanks) is drawn where
// its first character falls at 8 pixels a character from x, up to 2 pixels short of where the next
// one's falls (the last up to end, and none past end), over its column whatever the font.
struct BlankLaidHeading {
    std::string text;
    int32_t left = 0;
    int32_t right = 0;
};
std::vector<BlankLaidHeading> HeadingsLaidOutInBlanks(const std::string& header, int32_t x, int32_t end);

// The button row: n buttons 37 pixels apart from x.
constexpr int32_t ReportButtonStep = 37;
constexpr int32_t ReportButtonSize = 25;
// The left of button which of a row of count buttons 37 apart whose span, from the first button's
// left to the last one's right, is centred in width from left.
constexpr int32_t CentredButtonX(int32_t left, int32_t width, int32_t count, int32_t which) {
    return left + (width - (count - 1) * ReportButtonStep - ReportButtonSize) / 2 + ReportButtonStep * which;
}
// The index of the button of the row under the mouse, -1 for none.
int32_t ButtonUnderCursor(int32_t rowX, int32_t rowY, int32_t count);

// The details of RepeatScroll (a template so that each list passes its own step).
namespace report_detail {
bool LeftReleasePending(bool remove);
bool RightReleasePending();
void ScrollPressedCell(int32_t x, int32_t y);
void ScrollHoverCell(int32_t x, int32_t y);
void ScrollPause(uint32_t milliseconds);
bool ScrollClickWasRight();
}  // namespace report_detail

template <typename Scroll>
void RepeatScroll(int32_t buttonX, int32_t buttonY, uint32_t startDelay, uint32_t shrink, Scroll scrollOnce) {
    // A click released before it was handled still moves the list one step.
    const bool right = report_detail::ScrollClickWasRight();
    uint32_t delay = startDelay;
    for (;;) {
        const bool released = right ? report_detail::RightReleasePending() : report_detail::LeftReleasePending(true);
        if (scrollOnce()) report_detail::ScrollPressedCell(buttonX, buttonY);
        if (released) break;
        report_detail::ScrollPause(delay);
        if (delay > 100) delay = delay - shrink < 100 ? 100 : delay - shrink;
    }
    report_detail::ScrollHoverCell(buttonX, buttonY);
}
