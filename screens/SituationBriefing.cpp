// The situation briefing.
#include "screens/SituationBriefing.h"

#include <array>
#include <string>

#include "state/ScenarioValues.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/Briefings.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

// Draws the current force's situation as a column of framed text boxes and waits until the player
// leaves. The briefing rules supply the headings and lines; the drawing code sizes each frame to
// its text and stacks the frames downwards. The panel and the exit button's rectangle are shared
// at file scope: drawing sets them, and the modal loop tests the cursor against them. Draw, loop
// and restore must therefore run in that order, whether through the single call or one by one.
constexpr int32_t Width = 612, Height = 412;
constexpr int32_t LineStep = 9, BoxPadding = 6, BoxGap = 6;
constexpr int StyleNormal = 0, StyleHighlight = 1;

ReportPanel Situation;
// Set while drawing, after the panel has its place. Hover and click test this same rectangle, so
// they match the button on screen.
ScreenRect ExitButton;

class CSituationScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnHover(ReportPanel&) override {
        // The upper help row keeps the panel's own text in both cases; only the lower row and the
        // flag change with the cursor.
        if (InBox(ExitButton)) ShowHelpOf(Situation, Situation.upper.c_str(), Text(TextId::ClickHereToExit), true);
        else ShowHelpOf(Situation, Situation.upper.c_str(), "", false);
    }
    bool OnClick(ReportPanel&) override {
        // A click anywhere but on the exit button is reported as not handled.
        if (!PressBox(ExitButton)) return false;
        EndReportLoop(Situation, Situation.result);
        return true;
    }
};

}  // namespace

ScreenRect SituationBriefingPanel() { return Situation.rect; }
ScreenRect SituationBriefingExit() { return ExitButton; }

void DrawSituationBriefingScreen() {
    const ScreenRect p = OpenPanel(Situation, Text(TextId::SituationBriefing), Width, Height);
    SetBusyCursor(true);
    const std::array<BriefingBox, 5> boxes = SituationBriefingBoxes(static_cast<int>(CurrentForce));
    const int32_t centre = p.x + p.width / 2;
    int32_t top = p.y + 20;
    for (size_t b = 0; b < boxes.size(); ++b) {
        const BriefingBox& box = boxes[b];
        // A heading takes one line like any other. A box with a heading and three lines has 4
        // lines, so its frame is 9 * 4 + 2 * 6 = 48 high and the next one starts 54 below its top.
        const int32_t lines = static_cast<int32_t>(box.lines.size()) + (box.heading.empty() ? 0 : 1);
        const ScreenRect frame{p.x + 16, top, p.width - 32, LineStep * lines + 2 * BoxPadding};
        gfx::DrawFramedBox(frame, 1);
        // Each line fitted to a box of its step inside the frame, its ink a row clear of the frame's
        // top: the face steps down to the 9-pixel step and a long line to the frame's width.
        const int32_t inside = frame.width - 2 * BoxPadding - 4;
        int32_t y = top + BoxPadding;
        // Heading and lines share this helper, so both are centred on the panel and limited to the
        // same width.
        auto lineBox = [&](int32_t at) { return gfx::CentredStepLineBox(centre, at, inside, LineStep); };
        if (!box.heading.empty()) {
            gfx::DrawTextInBox(box.heading.c_str(), lineBox(y), FontSmall, StyleHighlight, gfx::TextAlign::Centre);
            // Only a heading that was drawn uses up a step; without one the first line takes its
            // place, as the count above assumed.
            y += LineStep;
        }
        // The first box, whose turn it is, stands out.
        const int style = b == 0 ? StyleHighlight : StyleNormal;
        for (const std::string& line : box.lines) {
            gfx::DrawTextInBox(line.c_str(), lineBox(y), FontSmall, style, gfx::TextAlign::Centre);
            y += LineStep;
        }
        top = frame.y + frame.height + BoxGap;
    }
    ExitButton = ScreenRect{CentredButtonX(p.x, Width, 1, 0), p.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
    gfx::DrawButton(ExitButton.x, ExitButton.y, sheet::ButtonDone, false, false);
    FinishReportPanel(Situation);
    WriteReportHelpRow(Situation, HelpLineUpper, Text(TextId::ShowingSituationBriefing), FontSmall);
    WriteReportHelpRow(Situation, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    SetBusyCursor(false);
}

void RunSituationBriefingScreenLoop() {
    CSituationScreen screen(gfx::ModalButtons::Left);
    RunReportLoop(Situation, screen);
}

void RestoreSituationBriefingScreen() {
    CloseReportPanel(Situation);
    UpdateHoverHelp();
}

// The same three steps a caller can run separately; the last closes the panel and refreshes the
// hover help.
void RunSituationBriefing() {
    DrawSituationBriefingScreen();
    RunSituationBriefingScreenLoop();
    RestoreSituationBriefingScreen();
}
