// The scenario briefing and the end of the scenario.
#include "screens/ScenarioBriefingScreen.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <cstring>

#include "engine/turn/Briefings.h"
#include "files/ScenarioDataHelpers.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioHeader.h"

namespace {

// Shows one scrolling text in a framed panel, used both for the scenario's briefing and for the
// text at its end. Drawing opens the panel, lays the text out and looks for a documentation file;
// a modal loop then handles hover, clicks and the wheel until the exit button or the frame ends
// it, and a last step closes the panel. The panel, the text box and the document flag are shared
// at file scope, so drawing must come before the loop. Button rectangles are worked out from the
// open panel on each call, which keeps drawing and hit tests in agreement.
constexpr int32_t Width = 612, Height = 412;
// The text is 612 - 40 - 37 = 535 wide. The 37 leaves a column for the scroll buttons, which start
// 12 to the right of the text, at 20 + 535 + 12 = 567.
constexpr int32_t TextLeft = 20, TextTop = 40, TextWidth = Width - 2 * TextLeft - 37, TextHeight = 292;
constexpr int32_t LineHeight = 13;

ReportPanel Briefing;
gfx::CScrollingTextBox Box;
bool HasDocument = false;

// The documentation file is named after the scenario.
std::string DocumentName() {
    // The length is bounded by the field's size because a title that fills the field has no
    // terminating zero.
    return std::string(ScenarioHeader.title, strnlen(ScenarioHeader.title, sizeof ScenarioHeader.title));
}

bool ScrollBy(int32_t step) {
    // At either end nothing moves, so nothing is redrawn, and the false result tells the caller
    // so.
    if (!Box.Scroll(step)) return false;
    Box.Draw();
    return true;
}

class CBriefingScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnHover(ReportPanel&) override {
        // The texts are looked up once, on the first hover, and kept. Their order must match the
        // numbers ScenarioBriefingButton takes.
        static const char* const actions[4] = {Text(TextId::ClickHereToScrollTheScenarioBriefingUp),
                                               Text(TextId::ClickHereToScrollTheScenarioBriefingDown), Text(TextId::ClickHereToExit),
                                               Text(TextId::ClickHereToReadDocumentation)};
        static const char* const names[4] = {Text(TextId::ThisIsTheScenarioBriefingUpScrollButton),
                                             Text(TextId::ThisIsTheScenarioBriefingDownScrollButton),
                                             Text(TextId::ThisIsTheExitButton), Text(TextId::ThisIsTheDocumentationButton)};
        for (int b = 0; b < 4; ++b) {
            // Without a document the fourth button is not drawn, so its place must not answer the
            // cursor either.
            if (b == 3 && !HasDocument) break;
            if (InBox(ScenarioBriefingButton(b))) return ShowHelpOf(Briefing, names[b], actions[b], true);
        }
        ShowHelpOf(Briefing, "", "", false);
    }
    bool OnClick(ReportPanel&) override {
        for (int b = 0; b < 2; ++b) {
            const ScreenRect r = ScenarioBriefingButton(b);
            if (!InBox(r)) continue;
            PlayUiSound("click");
            // Button 0 scrolls up by -1 and button 1 down by 1. The lambda holds its own copy of
            // b.
            RepeatScroll(r.x, r.y, 200, 20, [b] { return ScrollBy(b == 0 ? -1 : 1); });
            return true;
        }
        // The comma ends the loop first and then returns true; the panel's result is passed on
        // unchanged.
        if (PressBox(ScenarioBriefingButton(2))) return EndReportLoop(Briefing, Briefing.result), true;
        if (HasDocument && PressBox(ScenarioBriefingButton(3))) {
            // Opening the document does not end the loop, so the briefing stays open behind it.
            OpenScenarioDocument(DocumentName().c_str());
            return true;
        }
        return false;
    }
    void OnWheel(ReportPanel&, int32_t step) override { ScrollBy(step); }
};

std::string HeaderText(int number) {
    // Texts are numbered from 1, so number 1 reads entry 0, and a number below 1 would read before
    // the array. The copy stops at ScenarioTextBytes if no zero comes earlier.
    const char* text = ScenarioHeader.texts[number - 1];
    return std::string(text, strnlen(text, ScenarioTextBytes));
}

void Show(const std::string& text, const char* title) {
    DrawScenarioBriefing(text, title);
    RunScenarioBriefingLoop(text);
    RestoreBriefingBackground();
}

}  // namespace

const gfx::CScrollingTextBox& BriefingTextBox() { return Box; }
bool BriefingHasDocument() { return HasDocument; }
ScreenRect ScenarioBriefingPanel() { return Briefing.rect; }

// Valid once the panel is open, as every place is an offset from its rectangle. A number other
// than 0, 1 or 2 gives the documentation button.
ScreenRect ScenarioBriefingButton(int which) {
    const ScreenRect& p = Briefing.rect;
    switch (which) {
        case 0: return {p.x + TextLeft + TextWidth + 12, p.y + TextTop, sheet::ButtonSize, sheet::ButtonSize};
        case 1:
            return {p.x + TextLeft + TextWidth + 12, p.y + TextTop + TextHeight - sheet::ButtonSize, sheet::ButtonSize,
                    sheet::ButtonSize};
        // The two below take the middle and the left place of a row of three under the text.
        case 2: return {CentredButtonX(p.x, Width, 3, 1), p.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
        default: return {CentredButtonX(p.x, Width, 3, 0), p.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
    }
}

void DrawScenarioBriefing(const std::string& text, const char* title) {
    const ScreenRect p = OpenPanel(Briefing, title, Width, Height);
    SetBusyCursor(true);
    Box.LayOut(text, {p.x + TextLeft, p.y + TextTop, TextWidth, TextHeight}, FontMedium, LineHeight);
    Box.Draw();
    char path[264];
    const std::string name = DocumentName();
    // Must be settled before the buttons are drawn, as it decides between three and four. An empty
    // name skips the search; the path found is not kept, since a click opens the document by name.
    HasDocument = !name.empty() && FindScenarioDocument(name.c_str(), path, sizeof path);
    static const int32_t images[4] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonDone,
                                      sheet::ButtonScenarioBriefing};
    for (int b = 0; b < (HasDocument ? 4 : 3); ++b) {
        const ScreenRect r = ScenarioBriefingButton(b);
        gfx::DrawButton(r.x, r.y, images[b], false, false);
    }
    FinishReportPanel(Briefing);
    SetBusyCursor(false);
}

// The text argument is unused: the loop scrolls what DrawScenarioBriefing has already laid out in
// Box.
void RunScenarioBriefingLoop(const std::string&) {
    CBriefingScreen screen(gfx::ModalButtons::Left);
    RunReportLoop(Briefing, screen);
}

void RestoreBriefingBackground() {
    CloseReportPanel(Briefing);
    UpdateHoverHelp();
}

void RunScenarioBriefing(const char* title) { Show(HeaderText(1), title); }

void RunEndOfScenario() {
    // The map and the turn and date panel as the scenario left them ("Scenario Ended" over the
    // last turn's date), under the panel and after it closes.
    RedrawMapView(0);
    DrawTurnDatePanel();
    gfx::PresentAll();
    Show(EndOfScenarioText(), Text(TextId::EndOfScenarioTitle));
}
