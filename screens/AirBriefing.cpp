// The air briefing dialog.
#include "screens/AirBriefing.h"

#include <array>
#include <cstring>
#include <string>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/Briefings.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"

namespace {

// Shows the turn's air figures as three framed boxes of centred lines and waits until the exit
// button is pressed. Show drives the steps: a fixed size is set, Draw turns it into a position and
// fills the panel, the button is placed from that position, then the loop runs and the screen
// beneath comes back. Later steps read fields that earlier ones wrote, so the order cannot change.
constexpr int32_t LineStep = 9, BoxPadding = 6, BoxGap = 6;

class CAirLoop : public CReportScreen {
public:
    explicit CAirLoop(CVDAirDialog& d) : CReportScreen(gfx::ModalButtons::Left), d_(d) {}
    void OnHover(ReportPanel&) override { d_.OnMouseMove(); }
    bool OnClick(ReportPanel& panel) override {
        if (!PressBox(d_.ExitButton())) return false;
        EndReportLoop(panel, 0);
        return true;
    }

private:
    CVDAirDialog& d_;
};

}  // namespace

CVDAirDialog& AirDialog() {
    static CVDAirDialog dialog;
    return dialog;
}

ScreenRect CVDAirDialog::ExitButton() const { return {exitX, exitY, sheet::ButtonSize, sheet::ButtonSize}; }

// The help line is compared by content, so it is written again only when the text changes; lower_
// keeps a pointer, not a copy, so the text must outlive the next move. The cursor is set only when
// the mouse enters or leaves the button.
void CVDAirDialog::OnMouseMove() {
    const ScreenRect exit = ExitButton();
    const bool over = InBox(exit);
    const char* text = over ? Text(TextId::ClickHereToExit) : "";
    if (!lower_ || std::strcmp(lower_, text) != 0) {
        lower_ = text;
        ShowHelpLine(text, 0, 0, HelpLineLower);
        // The exit button stands in the help rows' strip, which the new text cleared.
        gfx::DrawButton(exit.x, exit.y, sheet::ButtonDone, false, true);
    }
    if (over != hand_) ReportFrameHost().SetCursor(CursorFor(over));
    hand_ = over;
}

void CVDAirDialog::RunMessageLoop() {
    CAirLoop loop(*this);
    ReportPanel panel;
    panel.rect = {x, y, width, height};
    RunReportLoop(panel, loop);
}

void CVDAirDialog::Draw() {
    // The factor is drawn once for a showing, so the three boxes share one k.
    k = DrawAirBriefingFactor();
    SetScreenPanelActive(1);
    const ScreenRect p = gfx::LabelWithHelp(Text(TextId::AirBriefing), width, height, false, true);
    x = p.x;
    y = p.y;
    const int32_t centre = x + width / 2;
    const std::array<BriefingBox, 3> boxes = AirBriefingBoxes(static_cast<int>(CurrentForce), k);
    int32_t top = y + 20;
    for (const BriefingBox& box : boxes) {
        // The heading counts as a line: three lines of text give 4 * 9 + 12 = 48, and the next box
        // starts 54 below this one.
        const int32_t lines = static_cast<int32_t>(box.lines.size()) + 1;
        const ScreenRect frame{x + 16, top, width - 32, LineStep * lines + 2 * BoxPadding};
        gfx::DrawFramedBox(frame, 1);
        // Each line fitted to a box of its step inside the frame, a row clear of the frame's top.
        const int32_t inside = frame.width - 2 * BoxPadding - 4;
        auto lineBox = [&](int32_t at) { return gfx::CentredStepLineBox(centre, at, inside, LineStep); };
        int32_t line = top + BoxPadding;
        gfx::DrawTextInBox(box.heading.c_str(), lineBox(line), FontSmall, 1, gfx::TextAlign::Centre);
        for (const std::string& text : box.lines) {
            line += LineStep;
            gfx::DrawTextInBox(text.c_str(), lineBox(line), FontSmall, 0, gfx::TextAlign::Centre);
        }
        top = frame.y + frame.height + BoxGap;
    }
    lower_ = Text(TextId::ClickHereToExit);
    ShowHelpLine(Text(TextId::ShowingAirReport), 0, 0, HelpLineUpper);
    ShowHelpLine(lower_, 0, 0, HelpLineLower);
}

void CVDAirDialog::BeginShow() {
    width = 480;
    height = 204;
    SetBusyCursor(true);
}

void CVDAirDialog::RestoreBackground() {
    // Lowered first, so OpenExitButton is empty from here on.
    open_ = false;
    SetScreenPanelActive(0);
    // The copy kept by FinishShow is handed back before RestoreSavedScreen runs.
    gfx::SaveScreen(savedScreen, x, y);
    savedScreen = 0;
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
}

void CVDAirDialog::FinishShow() {
    // Needs x and y from Draw; open_ is raised only after the button has its place.
    exitX = CentredButtonX(x, width, 1, 0);
    exitY = y + height - 37;
    gfx::DrawButton(ExitButton().x, ExitButton().y, sheet::ButtonDone, false, false);
    open_ = true;
    savedScreen = gfx::CopySavedScreen();
    gfx::PresentAll();
    SetBusyCursor(false);
}

void CVDAirDialog::Show() {
    BeginShow();
    Draw();
    FinishShow();
    RunMessageLoop();
    RestoreBackground();
    UpdateHoverHelp();
}
