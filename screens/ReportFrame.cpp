// The report screens' frame.
#include "screens/ReportFrame.h"

#include "core/Utf8.h"

#include <algorithm>
#include <vector>

#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/Toolkit.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

// The window's host: the cells straight on the window, the system's beep and cursors.
class CWindowReportHost : public CReportFrameHost {
public:
    void DrawButtonPressed(int32_t x, int32_t y) override { gfx::screen::DrawButtonPressedImage(x, y); }
    void DrawButtonHover(int32_t x, int32_t y) override { gfx::screen::DrawButtonHoverImage(x, y); }
    void DrawTextButtonPressed(int32_t x, int32_t y) override { gfx::screen::DrawTextButtonPressedImage(x, y); }
    void DrawTextButtonHover(int32_t x, int32_t y) override { gfx::screen::DrawTextButtonHoverImage(x, y); }
    // The wide button sheet has no pressed cell of its own drawn by the toolkit: the hover cell
    // serves as both.
    void DrawWideButtonPressed(int32_t x, int32_t y) override { gfx::screen::DrawWideButtonHoverImage(x, y); }
    void DrawWideButtonHover(int32_t x, int32_t y) override { gfx::screen::DrawWideButtonHoverImage(x, y); }
    void Beep() override { platform::Beep(0, 0); }
    void SetCursor(ReportCursor cursor) override {
        using namespace gfx::screen;
        const platform::CursorHandle wanted = cursor == ReportCursor::Hand ? FingerCursor : NullCursor;
        if (wanted == CurrentCursor) return;
        CurrentCursor = wanted;
        platform::SetCursor(wanted);
    }
    void MoveCursorTo(int32_t x, int32_t y) override { gfx::screen::MoveCursorToClientPoint(x, y); }
    void ShowCursor(bool shown) override {
        if (shown) gfx::screen::ShowMouseCursor();
        else gfx::screen::HideMouseCursor();
    }
    void Sleep(uint32_t milliseconds) override { platform::SleepMs(milliseconds); }
    bool IsSpaceHeld() override { return (platform::GetAsyncKeyState(platform::VK_SPACE) & 0x8000) != 0; }
    void DrawUnitPip(uint32_t unit, int32_t x, int32_t y) override { gfx::screen::DrawUnitPip(unit, x, y); }
    void DrawUnitCaption(uint32_t unit, int32_t centreX, int32_t y) override {
        gfx::screen::DrawUnitCaption(unit, centreX, y, true);
    }
};

CWindowReportHost WindowHost;
CReportFrameHost* InstalledHost = nullptr;
bool ClickWasRight = false;
// The panels open now by address with their titles, the last opened last; a panel opened again
// in place moves to the end. The titles are copies: nothing here reads a panel itself.
struct OpenPanelEntry {
    const ReportPanel* panel;
    std::string title;
};
std::vector<OpenPanelEntry> OpenPanels;

void ForgetOpenPanel(const ReportPanel& panel) {
    OpenPanels.erase(std::remove_if(OpenPanels.begin(), OpenPanels.end(),
                                    [&](const OpenPanelEntry& e) { return e.panel == &panel; }),
                     OpenPanels.end());
}

}  // namespace

CReportFrameHost& ReportFrameHost() { return InstalledHost ? *InstalledHost : WindowHost; }
void InstallReportFrameHost(CReportFrameHost* host) { InstalledHost = host; }

void OpenReportPanel(ReportPanel& panel, const char* title, int32_t width, int32_t height, bool moveCursor) {
    SetScreenPanelActive(1);
    panel.result = 0;
    panel.rightButton = false;
    panel.rect = gfx::LabelWithHelp(title, width, height, moveCursor, true);
    ForgetReportHelp(panel);
    ForgetOpenPanel(panel);
    OpenPanels.push_back({&panel, title ? title : ""});
}

void FinishReportPanel(ReportPanel& panel) {
    panel.savedCopy = gfx::CopySavedScreen();
    if (!IsComputerPlayerRunning()) {
        ShowHelpLine("", FontSmall, 0, HelpLineUpper);
        ShowHelpLine("", FontSmall, 0, HelpLineLower);
    }
    gfx::PresentAll();
}

void ReleaseReportCopy(ReportPanel& panel) {
    ForgetOpenPanel(panel);
    SetScreenPanelActive(0);
    // The saved screen holds 632 x 434 from the panel origin; the toolkit copies only what lies
    // inside the back buffer, so a panel at the client's edge never reaches past it.
    gfx::SaveScreen(panel.savedCopy, panel.rect.x, panel.rect.y);
    panel.savedCopy = 0;
}

std::string OpenReportTitle() { return OpenPanels.empty() ? std::string() : OpenPanels.back().title; }

void CloseReportPanel(ReportPanel& panel) {
    ReleaseReportCopy(panel);
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
}

void EndReportLoop(ReportPanel& panel, int32_t result) {
    panel.result = result;
    platform::PostMessage(platform::WM_USER, 0, 0);
}

ScreenPoint ReportCursorPoint() { return gfx::screen::CursorPoint; }

bool CursorInBox(int32_t x, int32_t y, int32_t width, int32_t height) {
    const ScreenPoint p = gfx::screen::CursorPoint;
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
}

std::vector<BlankLaidHeading> HeadingsLaidOutInBlanks(const std::string& header, int32_t x, int32_t end) {
    std::vector<BlankLaidHeading> headings;
    for (size_t i = 0; i < header.size();) {
        while (i < header.size() && header[i] == ' ') ++i;
        size_t stop = i;
        while (stop < header.size() && !(header[stop] == ' ' && (stop + 1 == header.size() || header[stop + 1] == ' ')))
            ++stop;
        // At the place of its first character, not byte: a translation's accented letters take
        // two bytes or more, and would push the later headings off their columns.
        if (stop > i)
            headings.push_back({header.substr(i, stop - i),
                                x + 8 * static_cast<int32_t>(Utf8Length(header.substr(0, i).c_str())), end});
        i = stop;
    }
    for (size_t h = 0; h + 1 < headings.size(); ++h) headings[h].right = std::min(end, headings[h + 1].left - 2);
    return headings;
}

int32_t ButtonUnderCursor(int32_t rowX, int32_t rowY, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (CursorInBox(rowX + ReportButtonStep * i, rowY, ReportButtonSize, ReportButtonSize)) return i;
    return -1;
}

void PressImageButton(int32_t x, int32_t y) {
    PlayUiSound("click");
    ReportFrameHost().DrawButtonPressed(x, y);
    WaitMouseButtonsUp();
    ReportFrameHost().DrawButtonHover(x, y);
}

void PressTextButton(int32_t x, int32_t y) {
    PlayUiSound("click");
    ReportFrameHost().DrawTextButtonPressed(x, y);
    WaitMouseButtonsUp();
    ReportFrameHost().DrawTextButtonHover(x, y);
}

void PressWideButton(int32_t x, int32_t y) {
    PlayUiSound("click");
    ReportFrameHost().DrawWideButtonPressed(x, y);
    WaitMouseButtonsUp();
    ReportFrameHost().DrawWideButtonHover(x, y);
}

void ForgetReportHelp(ReportPanel& panel) {
    panel.upper.assign(1, '\x01');  // never a text: the next write goes through
    panel.lower.assign(1, '\x01');
    panel.cursor = -1;
}

void ShowReportHelp(ReportPanel& panel, const std::string& upper, const std::string& lower, ReportCursor cursor) {
    if (lower != panel.lower) {
        ShowHelpLine(lower.c_str(), FontSmall, 0, HelpLineLower);
        panel.lower = lower;
    }
    if (upper != panel.upper) {
        ShowHelpLine(upper.c_str(), FontSmall, 0, HelpLineUpper);
        panel.upper = upper;
    }
    if (static_cast<int32_t>(cursor) != panel.cursor) {
        ReportFrameHost().SetCursor(cursor);
        panel.cursor = static_cast<int32_t>(cursor);
    }
}

void WriteReportHelpRow(ReportPanel& panel, int row, const char* text, int fontKind) {
    if (IsComputerPlayerRunning()) return;
    ShowHelpLine(text, fontKind, 0, row);
    if (row == HelpLineUpper) panel.upper = text;
    else panel.lower = text;
}

namespace {

// A report screen inside the toolkit's modal loop: the frame's help, its beep, its right button
// and the look at the map while the space bar is held.
class CReportLoopPanel : public gfx::CModalPanel {
public:
    CReportLoopPanel(ReportPanel& panel, CReportScreen& screen)
        : gfx::CModalPanel(screen.Buttons()), panel_(panel), screen_(screen) {}

    bool OnFirstLook(const platform::Message& m) override {
        using namespace platform;
        if (peeking) {
            if (m.message == WM_KEYUP && m.wParam == VK_SPACE) {
                peeking = false;
                screen_.OnSpaceUp(panel_);
            } else {
                Message copy = m;
                TranslateMessage(copy);
                DispatchMessage(copy);
            }
            return true;
        }
        // The space key's repeats (bit 30: it was down before) do not peek again.
        if (m.message == WM_KEYDOWN && m.wParam == VK_SPACE && !(static_cast<uintptr_t>(m.lParam) & (1u << 30)) &&
            screen_.OnSpaceDown(panel_)) {
            peeking = true;
            return true;
        }
        return false;
    }
    void OnHover() override { screen_.OnHover(panel_); }
    bool OnClick(const platform::Message& press) override {
        const bool right = press.message == platform::WM_RBUTTONDOWN;
        panel_.rightButton = right;
        ClickWasRight = right;
        return screen_.OnClick(panel_);
    }
    void OnMiss() override { ReportFrameHost().Beep(); }
    gfx::ModalStep OnChar(uint32_t character) override {
        if (character == platform::CharEnter) {
            screen_.OnEnter(panel_);
            gfx::PostModalEnd();
        } else if (character == platform::CharEscape) {
            screen_.OnEscape(panel_);
            gfx::PostModalEnd();
        } else if (screen_.OnChar(panel_, character)) {
            return gfx::ModalStep::End;
        }
        return gfx::ModalStep::Continue;
    }
    void OnWheel(int32_t step) override { screen_.OnWheel(panel_, step); }

    bool peeking = false;

private:
    ReportPanel& panel_;
    CReportScreen& screen_;
};

}  // namespace

int32_t RunReportLoop(ReportPanel& panel, CReportScreen& screen) {
    CReportLoopPanel loop(panel, screen);
    gfx::RunModalLoop(loop);
    // A loop that ends while the map is peeked at puts the panel back first: the hidden cursor
    // would otherwise stay hidden (the main window takes no keys without it), and the panel's own
    // copy, given up for the peek, would not be there for the close.
    if (loop.peeking) {
        loop.peeking = false;
        screen.OnSpaceUp(panel);
    }
    return panel.result;
}

namespace report_detail {

bool LeftReleasePending(bool remove) {
    platform::Message m;
    return platform::PeekMessage(m, platform::WM_LBUTTONUP, platform::WM_LBUTTONUP,
                                 remove ? platform::PM_REMOVE : platform::PM_NOREMOVE);
}

bool RightReleasePending() {
    platform::Message m;
    return platform::PeekMessage(m, platform::WM_RBUTTONUP, platform::WM_RBUTTONUP, platform::PM_NOREMOVE);
}

void ScrollPressedCell(int32_t x, int32_t y) { ReportFrameHost().DrawButtonPressed(x, y); }
void ScrollHoverCell(int32_t x, int32_t y) { ReportFrameHost().DrawButtonHover(x, y); }
void ScrollPause(uint32_t milliseconds) { ReportFrameHost().Sleep(milliseconds); }
bool ScrollClickWasRight() { return ClickWasRight; }

}  // namespace report_detail
