// The combat and loss reports.
#include "screens/CombatReports.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/ReportHelpTexts.h"
#include "engine/actions/ReportUnitLists.h"
#include "engine/combat/CombatInventory.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/TextFitting.h"
#include "gfx/Toolkit.h"
#include "screens/EquipmentSheet.h"
#include "screens/ReportFrame.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"

namespace {

// Runs two linked screens, the text of a battle and the list of a force's equipment losses, on
// panels of equal size. Each keeps its state in a file-wide struct, C or Lo, that drawing,
// scrolling, clicks and hover share; opening works out the positions, and scrolling changes only
// the first row and redraws the list. The loop's result picks the next step: the battle text leads
// to either force's losses, and the losses switch to the other force or lead back. The two Run
// functions call each other, each closing its own panel first.
constexpr int32_t PanelWidth = 612;
constexpr int32_t PanelHeight = 412;
// The page's 16 rows of 19 give the 304 that the list's area is high.
constexpr int32_t LineStep = 19;
constexpr int32_t LossRows = LossReportRows;

// The battle's hex ringed on the map while the space bar shows it.
void RingBattleHex(int32_t x, int32_t y) {
    if (!IsHexOnScreen(x, y)) return;
    const ScreenPoint p = HexToScreen(x, y);
    gfx::DrawEllipse({p.x - 4, p.y - 4, 60, 52}, 2, 0xFF0000);
}

// RunCombatReportScreen resets it whole. x and y are the battle's hex; the members from centreX on
// are set anew whenever DrawCombatReport opens the panel.
struct CombatState {
    std::string title;
    int32_t x = 0, y = 0;
    int32_t centreX = 0, top = 0;
    int32_t first = 0;
    int buttonCount = 5;
    int32_t buttonX = 0, buttonY = 0;
} C;
ReportPanel CombatPanel;

constexpr int32_t LinesWidth = 596;

// A text too wide for a row on two: split at the blank that leaves the wider row narrowest, or,
// when no split holds both, the first row full and the rest, fitted to the second, cut there.
std::vector<std::string> OnTwoRows(const std::string& text, const TextMeasure& measure) {
    std::vector<std::string> best;
    int32_t bestWidth = 0;
    // Every blank is tried as the split. Splits with rows of 580 and 300 or of 450 and 430 both
    // fit 596; the second wins with 450 as its wider row.
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const std::string first = text.substr(0, at), second = text.substr(at + 1);
        // A row of blanks alone would waste a row, so leading and trailing blanks do not split.
        if (first.find_first_not_of(' ') == std::string::npos || second.find_first_not_of(' ') == std::string::npos)
            continue;
        const int32_t wider = std::max(measure(first), measure(second));
        if (wider <= LinesWidth && (best.empty() || wider < bestWidth)) {
            best = {first, second};
            bestWidth = wider;
        }
    }
    if (!best.empty()) return best;
    // Reached when no split fits. The rows after the first are joined again with blanks, so the
    // second may be wider than 596 and is left to the drawing to fit.
    const std::vector<std::string> rows = gfx::WrapToWidth(text, LinesWidth, measure);
    std::string rest;
    for (size_t r = 1; r < rows.size(); ++r) rest += (rest.empty() ? "" : " ") + rows[r];
    return {rows.front(), rest};
}

// The rows of the page, one a line; a line the list keeps cut is drawn whole where the page has
// the room: on its one row when it fits there, else on two while the page has a row to spare (the
// page's lines leave 16 less their number free, taken by the cut lines from the top). The list
// and the log keep the cut line; a full page shows its lines as the list holds them.
void DrawCombatLines() {
    const ScreenRect area{C.centreX - LinesWidth / 2, C.top - 8, LinesWidth, 304};
    // Picture or plain background, either one wipes the former lines before the new ones are
    // drawn.
    if (gfx::LoadScreenPicture("xvnews")) gfx::DrawScreenPicture(area.x, area.y, area.width, area.height);
    else gfx::ClearRectToBackground(area);
    // With 40 lines and first at 24, 16 are shown and no row is spare; with 10 lines, 10 are shown
    // and 6 rows are spare.
    const int32_t shown = std::clamp(CombatReportCount - C.first, 0, CombatReportRows);
    int32_t spare = CombatReportRows - shown;
    const TextMeasure measure = [](const std::string& t) { return gfx::TextWidth(t.c_str(), FontMedium); };
    int32_t row = 0;
    for (int32_t i = 0; i < shown; ++i) {
        const int32_t line = C.first + i;
        const CombatReportLine& kept = CombatReportList[line];
        const int style = kept.flag ? 2 : 0;
        const std::string whole = CombatReportWholeLine(line);
        // strnlen stops at the array's end even without a terminator; any difference from the
        // whole line means the kept one was cut.
        const bool cut = whole != std::string(kept.text, strnlen(kept.text, sizeof kept.text));
        const bool oneRow = cut && measure(whole) <= LinesWidth;
        // A line that fits one row needs no spare row; one on two rows uses up one, so the rows
        // drawn never exceed the page.
        if (cut && (oneRow || spare > 0)) {
            const std::vector<std::string> rows = oneRow ? std::vector<std::string>{whole} : OnTwoRows(whole, measure);
            for (const std::string& piece : rows) {
                gfx::DrawTextInBox(piece.c_str(), gfx::CentredLineBox(C.centreX, C.top + LineStep * row, LinesWidth, LineStep),
                                   FontMedium, style, gfx::TextAlign::Centre);
                ++row;
            }
            if (!oneRow) --spare;
            continue;
        }
        // Lines that were not cut, and cut ones with no spare row left, are drawn as kept.
        gfx::DrawCentredTextInStyle(TruncateWithEllipsis(kept.text, CombatReportLineChars).c_str(), C.centreX,
                                    C.top + LineStep * row, FontMedium, style);
        ++row;
    }
}

bool ScrollCombat(int32_t delta) {
    int32_t first = C.first + delta;
    const int32_t limit = CombatReportScrollLimit();
    // The upper limit is applied before the lower, so a negative limit still ends at 0.
    if (first > limit) first = limit;
    if (first < 0) first = 0;
    if (first == C.first) return false;
    C.first = first;
    DrawCombatLines();
    gfx::PresentRect({C.centreX - 298, C.top - 8, 596, 304});
    return true;
}

void DrawCombatReport() {
    if (!IsComputerPlayerRunning()) {
        ShowHelpLine("", FontSmall, 0, HelpLineUpper);
        ShowHelpLine("", FontSmall, 0, HelpLineLower);
    }
    const std::string title = Text(TextId::FullReportTitlePrefix) + C.title;
    OpenReportPanel(CombatPanel, title.c_str(), PanelWidth, PanelHeight, false);
    const ScreenRect& r = CombatPanel.rect;
    C.centreX = r.x + r.width / 2;
    C.top = r.y + 27;
    C.buttonY = r.y + r.height - 68;
    // The count comes before buttonX, which centres the row by it; the scroll buttons stand last,
    // so a smaller count drops them first.
    C.buttonCount = CombatReportButtonCount();
    C.buttonX = r.x + (r.width - ReportButtonStep * C.buttonCount) / 2;
    C.first = CombatReportScrollLimit();  // the report opens on its last lines
    DrawCombatLines();
    const int32_t images[5] = {141, 140, 0, 10, 11};
    for (int i = 0; i < C.buttonCount; ++i)
        gfx::DrawButton(C.buttonX + ReportButtonStep * i, C.buttonY, images[i], true, false);
    CombatPanel.savedCopy = gfx::CopySavedScreen();
    gfx::PresentAll();
}

class CCombatReportScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnWheel(ReportPanel&, int32_t step) override { ScrollCombat(step); }
    bool OnSpaceDown(ReportPanel& panel) override {
        // The kept copy is given back before RestoreSavedScreen needs it; the cursor stays hidden
        // until OnSpaceUp.
        ReleaseReportCopy(panel);
        ReportFrameHost().ShowCursor(false);
        gfx::RestoreSavedScreen();
        MapViewServices().RedrawMainScreen();
        RingBattleHex(C.x, C.y);
        gfx::PresentAll();
        return true;
    }
    void OnSpaceUp(ReportPanel& panel) override {
        MapViewServices().RedrawMainScreen();
        // Reopening jumps to the last lines, so the old position is noted and scrolled back to:
        // from 24 to 3 is a step of -21.
        const int32_t first = C.first;
        DrawCombatReport();
        if (first != C.first) ScrollCombat(first - C.first);
        (void)panel;
        ReportFrameHost().ShowCursor(true);
    }
    bool OnClick(ReportPanel& panel) override {
        const int button = ButtonUnderCursor(C.buttonX, C.buttonY, C.buttonCount);
        if (button < 0) return false;
        const int32_t bx = C.buttonX + ReportButtonStep * button;
        ReportFrameHost().DrawButtonPressed(bx, C.buttonY);
        PlayUiSound("click");
        switch (button) {
            // RunCombatReportScreen reads 1 as the other force's losses and 2 as the current
            // force's.
            case 0: EndReportLoop(panel, 1); break;
            case 1: EndReportLoop(panel, 2); break;
            case 2: EndReportLoop(panel, 0); break;
            default: {
                // A right click moves a whole page; button 3 goes up, and 4 is the only other that
                // gets here.
                const int32_t step = (button == 3 ? -1 : 1) * (panel.rightButton ? CombatReportRows : 1);
                RepeatScroll(bx, C.buttonY, 200, 5, [step] { return ScrollCombat(step); });
                break;
            }
        }
        // The move can bring the list to an end, where the arrow under the mouse loses its action
        // line.
        OnHover(panel);
        return true;
    }
    void OnHover(ReportPanel& panel) override {
        const char* const Descriptions[5] = {
            Text(TextId::ThisIsTheDefenderLossesButton), Text(TextId::ThisIsTheAttackerLossesButton), Text(TextId::ThisIsTheExitButton),
            Text(TextId::ThisIsTheReportUpScrollButtonEarlier),
            Text(TextId::ThisIsTheReportDownScrollButtonLater)};
        const char* const Actions[5] = {
            Text(TextId::ClickHereToExamineDefenderLosses), Text(TextId::ClickHereToExamineAttackerLosses),
            Text(TextId::ClickHereToExitTheLossReport), Text(TextId::ClickHereToScrollTheReportListUp),
            Text(TextId::ClickHereToScrollTheReportListDown)};
        std::string upper, lower;
        const int button = ButtonUnderCursor(C.buttonX, C.buttonY, C.buttonCount);
        if (button >= 0) {
            upper = Descriptions[button];
            // An arrow offers its action only while it can move the list: with 20 lines the down
            // arrow acts until first is 4.
            const bool acts = button <= 2 || (button == 3 && C.first != 0) ||
                              (button == 4 && CombatReportCount >= 17 && C.first < CombatReportCount - 16);
            if (acts) lower = Actions[button];
        }
        ShowReportHelp(panel, upper, lower, lower.empty() ? ReportCursor::Default : ReportCursor::Hand);
    }
};

struct LossState {
    int force = 0;
    int32_t x = 0, y = 0;
    int32_t listX = 0, listY = 0;
    int32_t buttonX = 0, buttonY = 0;
    int32_t first = 0;
} Lo;
ReportPanel LossPanel;

// The replacements' column, 108 to each side of its centre, and the room a wider text takes:
// from past the disabled count (centred on 328) to the list's right edge.
constexpr int32_t ReplacementsHalf = 108;
constexpr int32_t ReplacementsWideLeft = 348;

void DrawLossRow(int32_t row) {
    // DrawLossList asks for a full page of rows, so indexes past the list's end come here and draw
    // nothing.
    if (row < 0 || row >= LossListCount) return;
    const LossListRow& e = LossList[row];
    // A row not shown leaves its place empty, as y comes from the row's index: the row 3 below the
    // top one stands 51 lower.
    if (!IsLossRowShown(e.ItemId)) return;
    const int32_t y = Lo.listY + 17 * (row - Lo.first);
    // Icon and name only: the counts stand in their own columns.
    DrawEquipmentRow(Lo.listX, y, static_cast<int32_t>(e.ItemId), EquipmentHeadingCount, 0);
    gfx::DrawCentredText(std::to_string(e.Engaged).c_str(), Lo.listX + 280, y + 5, FontMedium);
    gfx::DrawCentredText(std::to_string(e.Disabled).c_str(), Lo.listX + 328, y + 5, FontMedium);
    // Centred on its column, fitted to the 108 on each side that keep it clear of the frame; a
    // text wider than that (a longer language's) takes the row's empty room from the disabled
    // count's column to the list's right edge before its face steps down.
    const char* replacements = LossRowReplacementsText(Lo.force, e.ItemId);
    // A text 200 wide is centred in 372 to 588; one of 230 gets 348 to 592, which is 244 wide.
    const ScreenRect column = gfx::TextWidth(replacements, FontMedium) <= 2 * ReplacementsHalf
                                  ? gfx::CentredLineBox(Lo.listX + 480, y + 5, 2 * ReplacementsHalf, 15)
                                  : gfx::LineBox(Lo.listX + ReplacementsWideLeft, y + 5, 592 - ReplacementsWideLeft, 15);
    gfx::DrawTextInBox(replacements, column, FontMedium, 0, gfx::TextAlign::Centre);
}

// The header's headings over their columns, each fitted up to the next; the last, the
// replacements', centred over its column as the rows' texts are, 108 to each side. One drawn
// smaller sits on the line of the others.
void DrawLossHeadings() {
    const int32_t y = Lo.listY - 14;
    const std::vector<BlankLaidHeading> headings =
        HeadingsLaidOutInBlanks(Text(TextId::EquipmentEngagedDisabledReplacements), Lo.listX, Lo.listX + 588);
    for (size_t h = 0; h < headings.size(); ++h) {
        const BlankLaidHeading& heading = headings[h];
        // The last heading is told by its place, not its text; a lone heading is laid out as an
        // ordinary one.
        if (h + 1 == headings.size() && h > 0) {
            gfx::DrawTextInBox(heading.text.c_str(), gfx::CentredLineBox(Lo.listX + 480, y, 2 * ReplacementsHalf, 15),
                               FontMedium, 2, gfx::TextAlign::CentreOnLine);
        } else {
            // The heading before the replacements' stops short of that centred box, wherever a
            // longer header puts the replacements' first character.
            const int32_t right =
                h + 2 == headings.size() ? std::min(heading.right, Lo.listX + 480 - ReplacementsHalf - 2) : heading.right;
            gfx::DrawTextInBox(heading.text.c_str(), gfx::LineBox(heading.left, y, right - heading.left, 15), FontMedium, 2,
                               gfx::TextAlign::LeftOnLine);
        }
    }
}

void DrawLossList() {
    // The area starts 17 above the rows and so takes the headings with it, which is why they are
    // drawn again at every scroll.
    gfx::ClearRectToBackground({Lo.listX, Lo.listY - 17, 592, 302});
    DrawLossHeadings();
    for (int32_t i = 0; i < LossRows; ++i) DrawLossRow(Lo.first + i);
}

bool ScrollLoss(int32_t delta) {
    int32_t first = Lo.first + delta;
    // Held to the limit first and to 0 last, as in ScrollCombat, so a short list stays at its top.
    if (first > LossListScrollLimit) first = LossListScrollLimit;
    if (first < 0) first = 0;
    if (first == Lo.first) return false;
    Lo.first = first;
    DrawLossList();
    gfx::PresentRect({Lo.listX, Lo.listY - 9, 592, 298});
    return true;
}

void DrawLossReport() {
    if (!IsComputerPlayerRunning()) {
        ShowHelpLine("", FontSmall, 0, HelpLineUpper);
        ShowHelpLine("", FontSmall, 0, HelpLineLower);
    }
    OpenReportPanel(LossPanel, ForceListTitle(Text(TextId::LossReport), Lo.force).c_str(), PanelWidth, PanelHeight, false);
    SetBusyCursor(true);
    const ScreenRect& r = LossPanel.rect;
    Lo.buttonX = r.x + (r.width - 185) / 2;
    Lo.buttonY = r.y + r.height - 68;
    Lo.listX = r.x + 8;
    Lo.listY = r.y + 38;
    // Gathered for Lo.force at each opening, before the list is drawn, so a switch of force does
    // not show the former side's rows.
    GatherCombatInventory(Lo.force);
    const uint32_t flag = ForceRecords[Lo.force & 1].flagIndex;
    // Only an index below 118 is drawn; the flag stands midway between the panel's left edge and
    // the buttons, 106 in on a panel 612 wide.
    if (flag < 118) {
        const int32_t cx = r.x + (Lo.buttonX - r.x) / 2;
        gfx::DrawFramedBox({cx - 16, Lo.buttonY + 1, 33, 23}, 1);
        gfx::DrawForceFlag(static_cast<int32_t>(flag), cx - 12, Lo.buttonY + 5, false);
    }
    // Every opening starts at the top row, after the space bar and after a switch of force alike.
    Lo.first = 0;
    DrawLossList();
    // The third button's picture follows the force it leads to, matching the battle report's: 141
    // for the other force, 140 for the current one.
    const int32_t images[5] = {10, 11, Lo.force == CurrentForce ? 141 : 140, 142, 0};
    for (int i = 0; i < 5; ++i) gfx::DrawButton(Lo.buttonX + ReportButtonStep * i, Lo.buttonY, images[i], true, false);
    SetBusyCursor(false);
    LossPanel.savedCopy = gfx::CopySavedScreen();
    gfx::PresentAll();
}

class CLossReportScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnWheel(ReportPanel&, int32_t step) override { ScrollLoss(step); }
    bool OnSpaceDown(ReportPanel& panel) override {
        ReleaseReportCopy(panel);
        ReportFrameHost().ShowCursor(false);
        gfx::RestoreSavedScreen();
        MapViewServices().RedrawMainScreen();
        RingBattleHex(Lo.x, Lo.y);
        gfx::PresentAll();
        return true;
    }
    void OnSpaceUp(ReportPanel&) override {
        MapViewServices().RedrawMainScreen();
        DrawLossReport();
        ReportFrameHost().ShowCursor(true);
    }
    bool OnClick(ReportPanel& panel) override {
        const int button = ButtonUnderCursor(Lo.buttonX, Lo.buttonY, 5);
        if (button < 0) return false;
        const int32_t bx = Lo.buttonX + ReportButtonStep * button;
        if (button <= 1) {
            ReportFrameHost().DrawButtonPressed(bx, Lo.buttonY);
            PlayUiSound("click");
            const int32_t step = (button == 0 ? -1 : 1) * (panel.rightButton ? LossRows : 1);
            RepeatScroll(bx, Lo.buttonY, 200, 50, [step] { return ScrollLoss(step); });
        } else {
            PressImageButton(bx, Lo.buttonY);
            // Button 2 gives 1, the other force; 3 gives 2, back to the battle report; 4 gives 0,
            // out.
            EndReportLoop(panel, button == 2 ? 1 : button == 3 ? 2 : 0);
        }
        OnHover(panel);
        return true;
    }
    void OnHover(ReportPanel& panel) override {
        const char* const Descriptions[5] = {
            Text(TextId::ThisIsTheEquipmentListUpScrollButton), Text(TextId::ThisIsTheEquipmentListDownScrollButton),
            Text(TextId::ThisIsTheOtherLossListButton), Text(TextId::ThisIsTheReturnToCombatReportButton),
            Text(TextId::ThisIsTheExitButton)};
        const char* const Actions[5] = {
            Text(TextId::ClickHereToScrollEquipmentListUp), Text(TextId::ClickHereToScrollEquipmentListDown),
            Text(TextId::ClickHereToViewTheOtherForceLoss), Text(TextId::ClickHereToReturnToTheCombatReport),
            Text(TextId::ClickHereToExit)};
        std::string upper, lower;
        const int button = ButtonUnderCursor(Lo.buttonX, Lo.buttonY, 5);
        if (button >= 0) {
            upper = Descriptions[button];
            const bool acts = button >= 2 || (button == 0 && Lo.first != 0) ||
                              (button == 1 && Lo.first < LossListScrollLimit);
            if (acts) lower = Actions[button];
        }
        ShowReportHelp(panel, upper, lower, lower.empty() ? ReportCursor::Default : ReportCursor::Hand);
    }
};

}  // namespace

void RunCombatReportScreen(int32_t x, int32_t y, const char* title) {
    // The old state is dropped before title is read, so title must not point into C.
    C = CombatState{};
    C.title = title ? title : "";
    C.x = x;
    C.y = y;
    DrawCombatReport();
    CCombatReportScreen screen(gfx::ModalButtons::LeftAndRight);
    const int32_t result = RunReportLoop(CombatPanel, screen);
    CloseReportPanel(CombatPanel);
    ShowHelpLine("", FontSmall, 0, HelpLineLower);
    // C.title stays alive for the call because RunLossReportScreen copies the text before anything
    // resets C.
    if (result == 1) RunLossReportScreen(1 - (CurrentForce & 1), x, y, C.title.c_str());
    else if (result == 2) RunLossReportScreen(CurrentForce & 1, x, y, C.title.c_str());
}

void RunLossReportScreen(int force, int32_t x, int32_t y, const char* title) {
    // The title may point into C.title, which RunCombatReportScreen resets; the copy keeps it
    // valid for the way back.
    const std::string kept = title ? title : "";
    Lo = LossState{};
    Lo.force = force & 1;
    Lo.x = x;
    Lo.y = y;
    int32_t result = 0;
    // Each pass shows one force; a result of 1 flips 0 and 1 and opens the panel again, any other
    // leaves the loop.
    for (;;) {
        DrawLossReport();
        CLossReportScreen screen(gfx::ModalButtons::LeftAndRight);
        result = RunReportLoop(LossPanel, screen);
        CloseReportPanel(LossPanel);
        if (result != 1) break;
        Lo.force = 1 - Lo.force;
    }
    if (result == 2) RunCombatReportScreen(x, y, kept.c_str());
}
