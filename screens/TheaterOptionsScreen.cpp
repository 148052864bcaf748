// The theater options screen.
#include "screens/TheaterOptionsScreen.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <string>

#include "engine/turn/TheaterOptionRules.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"

namespace {

// Lists the current force's theater options and lets the player switch each one on or off. Opening
// draws the panel with either the list or a message that there is none, then a modal loop handles
// the cursor until exit. A click on a toggle changes the option through the rules, after which the
// list is drawn again from the option table, so the screen keeps no copy of the settings. Toggle
// and exit places are computed from the panel's rectangle, which is why the panel must be open
// first.
constexpr int32_t Width = 612, Height = 412;
// Sixteen rows of 19 make the list 304 high. Starting 26 below the panel's top it ends at 330,
// above the exit button at 412 - 68 = 344.
constexpr int32_t Rows = 16, RowStep = 19, ListWidth = 596, ListHeight = Rows * RowStep;

ReportPanel Options;

ScreenRect ListArea() { return {Options.rect.x + 8, Options.rect.y + 26, ListWidth, ListHeight}; }

// Keeps the index into the option table at 0 or 1 whatever the other bits of CurrentForce hold; 2,
// for example, gives 0.
int Force() { return CurrentForce & 1; }

void DrawList() {
    const ScreenRect list = ListArea();
    // Painting the backdrop first wipes the icons and texts of the last drawing. If the picture
    // can't be loaded, the area is cleared to the panel's background for the same purpose.
    if (gfx::LoadScreenPicture("xvs_options")) gfx::DrawScreenPicture(list.x + 2, list.y - 4, 592, 312);
    else gfx::ClearRectToBackground(list);
    for (int i = 0; i < Rows; ++i) {
        // An unnamed slot is skipped but keeps its place, because a row's height comes from its
        // index: option 3 is always 57 below the list's top.
        if (!IsTheaterOptionNamed(Force(), i)) continue;
        const ScreenRect t = TheaterOptionToggle(i);
        const bool on = TheaterOptionTable[Force()][i].enabled != 0;
        const sheet::Cell icon = sheet::WideButtonIconCell(on ? sheet::WideIconAccept : sheet::WideIconCancel);
        gfx::DrawTransparent(gfx::SheetWideButtons, icon.x, icon.y, t);
        // The toggle is 55 wide, so starting the text at 60 leaves a gap of 5.
        gfx::DrawTextAt(TheaterOptionRowText(Force(), i).c_str(), t.x + 60, t.y + 5, FontSmall, 0);
    }
}

class COptionsScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnHover(ReportPanel&) override {
        if (InBox(TheaterOptionsExit()))
            return ShowHelpOf(Options, Text(TextId::ThisIsTheExitButton), Text(TextId::ClickHereToExitTheTheaterOptionsReport),
                                      true);
        // The name test keeps empty rows from showing help, matching what DrawList draws.
        for (int i = 0; i < Rows; ++i)
            if (IsTheaterOptionNamed(Force(), i) && InBox(TheaterOptionToggle(i)))
                return ShowHelpOf(Options, TheaterOptionRowText(Force(), i).c_str(),
                                          TheaterOptionAction(Force(), i), true);
        ShowHelpOf(Options, "", "", false);
    }
    bool OnClick(ReportPanel& panel) override {
        if (PressBox(TheaterOptionsExit())) {
            EndReportLoop(Options, Options.result);
            return true;
        }
        for (int i = 0; i < Rows; ++i)
            if (IsTheaterOptionNamed(Force(), i) && PressBox(TheaterOptionToggle(i))) {
                ToggleTheaterOption(Force(), i);
                // The whole list is repainted because the backdrop covers every row; only the
                // list's area is then presented.
                DrawList();
                gfx::PresentRect(ListArea());
                // The cursor is still on the toggle, so the help is worked out again in case its
                // wording depends on the new state.
                OnHover(panel);
                return true;
            }
        return false;
    }
};

}  // namespace

ScreenRect TheaterOptionsPanel() { return Options.rect; }
ScreenRect TheaterOptionToggle(int index) { return {ListArea().x, ListArea().y + RowStep * index, 55, RowStep}; }
ScreenRect TheaterOptionsExit() {
    return {CentredButtonX(Options.rect.x, Width, 1, 0), Options.rect.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
}

void RunTheaterOptionsScreen() {
    const ScreenRect p = OpenPanel(Options, Text(TextId::TheaterOptions), Width, Height);
    SetBusyCursor(true);
    // A name in slot 0 decides between the list and the message.
    if (!IsTheaterOptionNamed(Force(), 0))
        gfx::DrawCentredText(Text(TextId::NoTheaterOptionsAreCurrentlyAvailable), p.x + p.width / 2, p.y + p.height / 2 - 20,
                             FontMedium);
    else
        DrawList();
    const ScreenRect exit = TheaterOptionsExit();
    gfx::DrawButton(exit.x, exit.y, sheet::ButtonDone, false, false);
    FinishReportPanel(Options);
    WriteReportHelpRow(Options, HelpLineUpper, Text(TextId::ShowingTheaterOptions), FontSmall);
    WriteReportHelpRow(Options, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    SetBusyCursor(false);
    COptionsScreen screen(gfx::ModalButtons::LeftAndRight);
    RunReportLoop(Options, screen);
    CloseReportPanel(Options);
    // Empties the lower help row after closing, so the exit hint does not stay behind.
    ShowHelpLine("", 0, 0, HelpLineLower);
    UpdateHoverHelp();
}
