// The list reports.
#include "screens/ListReports.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "engine/actions/ReportHelpTexts.h"
#include "engine/actions/ReportSelection.h"
#include "engine/actions/ReportUnitLists.h"
#include "engine/actions/UnitReplacementRules.h"
#include "engine/actions/UnitReportRules.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/mapclicks/ReportSides.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Toolkit.h"
#include "gfx/SheetLayout.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Draws and runs three scrolling unit lists for CurrentForce: all units, air units and the
// replacement settings. RunListReport puts the kind in L; DrawListReport opens Panel, places the
// buttons and rows from its rect and collects the units; CListReportScreen then answers hover,
// click and wheel until EndReportLoop gives a result. Drawing and hit tests share L and the
// RowCell rectangles, so the layout must be set before either runs. A click may change a unit and
// redraw the list, or end the loop; the switch-sides result starts the whole pass again.
constexpr int32_t PanelWidth = 612;
constexpr int32_t PanelHeight = 412;
// Rows is both the number of rows drawn and the page a right click scrolls. With RowStep they give
// the list's height below listY: 17 * 17 = 289 pixels.
constexpr int32_t Rows = 17;
constexpr int32_t RowStep = 17;
constexpr int32_t ListCap = 1983;

// The kind picks the units collected, the columns, the buttons and the cells that answer a click.
// The switches on it name all three values, so a new kind needs a case in each.
enum class ListKind { AllUnits, AirUnits, Replacements };

// What the three lists share: the units, the first row, the panel's places, the buttons.
struct ListState {
    ListKind kind = ListKind::AllUnits;
    // Unit ids in list order. Entries that Collect does not fill hold 4000, which EntryHasUnit
    // turns away.
    uint32_t units[ReportListCapacity];
    int32_t count = 0;
    // List index of the top row on the screen; ScrollList keeps it within 0..limit.
    int32_t first = 0;
    int32_t limit = 0;
    int32_t buttonCount = 3;
    // Corner of the first button; the others follow to its right, ReportButtonStep apart.
    int32_t buttonX = 0, buttonY = 0;
    // Corner of the first row, not of the headings, which lie above listY.
    int32_t listX = 0, listY = 0;
    const int32_t* images = nullptr;
};
// One state serves all three reports, as one is open at a time; DrawListReport lays it out again
// at each opening.
ListState L;
ReportPanel Panel;

// In the order in which ActOnButton numbers the buttons: image 0 is on the exit, third here and
// fourth in the air list. With three buttons the fourth entry is not read.
const int32_t AllUnitsImages[4] = {10, 11, 0, 12};
const int32_t AirImages[4] = {10, 11, 113, 0};

// Any mode but ModeGame counts as an editor. There the names in the two lists other than the air
// list are plain text, and those lists gain the switch-sides button.
bool InGame() { return AppMode == ModeGame; }
// The index counts from the start of the list, not of the screen: with first at 20, index 23 is
// the fourth row, 3 * 17 = 51 below listY.
int32_t RowY(int32_t index) { return L.listY + RowStep * (index - L.first); }
// A unit row's four columns, each a text button wide: its name, an air unit's mission or a unit's
// formation, its location (an air unit's entry location a button in the editors) or its
// replacement priority, and its reconstitution or caption. The buttons are drawn, hit and pressed
// there; the plain texts stand centred in the same columns.
enum RowCellIndex : int32_t {
    // The values index RowCellLeft, so both must keep the same order.
    NameCell = 0,
    MissionOrFormationCell = 1,
    LocationOrPriorityCell = 2,
    ReconstitutionCell = 3,
};
constexpr int32_t RowCellLeft[4] = {0, 136, 272, 432};
ScreenRect RowCell(int32_t index, int32_t cell) {
    return {L.listX + RowCellLeft[cell], RowY(index), sheet::TextButtonWidth, RowStep};
}
// An air unit's information, the rest of its row from the third cell on (help only).
ScreenRect AirInfoArea(int32_t index) { return {L.listX + RowCellLeft[LocationOrPriorityCell], RowY(index), 408, RowStep}; }
// A row's texts without a button stand 4 below its top, centred in their cell's column; the
// columns' headings in the 16 rows above the first row's top. In the air list the unit's pip and
// strength line follow the location, 138 and 144 into the information area.
constexpr int32_t RowTextDown = 4;
constexpr int32_t AirPipLeft = 138, AirStrengthLeft = 144;
int32_t CellCentreX(int32_t cell) { return L.listX + RowCellLeft[cell] + sheet::TextButtonWidth / 2; }
int32_t RowTextY(int32_t index) { return RowY(index) + RowTextDown; }
void DrawCellButton(int32_t index, int32_t cell, const char* text, int32_t style) {
    const ScreenRect c = RowCell(index, cell);
    gfx::DrawTextButton(c.x, c.y, text, style);
}
// A plain text is fitted to its cell less 2 on each side, so that neighbouring columns keep apart;
// a heading to the 16 rows above the list.
constexpr int32_t CellMargin = 2;
void DrawCellText(int32_t index, int32_t cell, const char* text, int32_t style) {
    const ScreenRect c = RowCell(index, cell);
    gfx::DrawTextInBox(text, ScreenRect{c.x + CellMargin, RowTextY(index) - gfx::TextInkAbove, c.width - 2 * CellMargin,
                                        c.y + c.height - (RowTextY(index) - gfx::TextInkAbove)},
                       FontMedium, style, gfx::TextAlign::Centre);
}
// The columns' headings, each centred over its cell in the 16 rows above the list. A heading
// wider than its cell (a longer language's) takes the room its neighbours' inks leave, up to the
// panel's frame at the ends, before its face steps down (and then sits on its neighbours' line);
// one that fits keeps its cell's centre.
void DrawHeadings(const std::vector<std::pair<int32_t, const char*>>& headings) {
    // Headings must come in order from left to right, because heading i is bounded by its
    // neighbours in the vector, not by cell numbers. When the fourth column has no heading, the
    // third may use the room up to the panel's end.
    const int32_t cellWidth = sheet::TextButtonWidth - 2 * CellMargin;
    const size_t n = headings.size();
    std::vector<int32_t> centre(n), width(n);
    for (size_t i = 0; i < n; ++i) {
        centre[i] = CellCentreX(headings[i].first);
        width[i] = gfx::TextWidth(headings[i].second, FontMedium);
    }
    auto wide = [&](size_t i) { return width[i] > cellWidth; };
    // Where the room between two neighbours is parted: all of it to the wide one of the two, the
    // half to each where both or neither are.
    std::vector<int32_t> bound(n + 1);
    // bound[i] and bound[i + 1] are the left and right limits of heading i; the two outer ones lie
    // 8 inside the panel.
    bound[0] = Panel.rect.x + 8;
    bound[n] = Panel.rect.x + Panel.rect.width - 8;
    for (size_t i = 0; i + 1 < n; ++i) {
        const int32_t leftInk = centre[i] + std::min(width[i], cellWidth) / 2;
        const int32_t rightInk = centre[i + 1] - std::min(width[i + 1], cellWidth) / 2;
        // Say cellWidth is 120 and the centres are 0 and 136. Widths 150 and 60 give a rightInk of
        // 136 - 30 = 106 and a bound of 104, so the wide heading gets the spare room. Widths 80
        // and 60 give (40 + 106) / 2 = 73.
        bound[i + 1] = wide(i) && !wide(i + 1)   ? rightInk - CellMargin
                       : !wide(i) && wide(i + 1) ? leftInk + CellMargin
                                                 : (leftInk + rightInk) / 2;
    }
    for (size_t i = 0; i < n; ++i) {
        int32_t left = 0, right = 0;
        if (!wide(i)) {
            // The smallest of the three distances is used on both sides, which keeps the box
            // symmetrical about the cell's centre.
            const int32_t half = std::min({cellWidth / 2, centre[i] - bound[i], bound[i + 1] - centre[i]});
            left = centre[i] - half;
            right = centre[i] + half;
        } else {
            // Never more than the room between the bounds; this also keeps the clamp's lower limit
            // from passing its upper one, which std::clamp requires.
            const int32_t need = std::min(width[i] + 2 * CellMargin, bound[i + 1] - bound[i]);
            // The box slides off its centre before it shrinks: centre 0, need 154 and bounds -70
            // and 104 ask for a left of -77, which is clamped to -70, and the right becomes 84.
            left = std::clamp(centre[i] - need / 2, bound[i], bound[i + 1] - need);
            right = left + need;
        }
        gfx::DrawTextInBox(headings[i].second, ScreenRect{left, L.listY - 16, right - left, 16}, FontMedium, 2,
                           gfx::TextAlign::CentreOnLine);
    }
}
bool EntryHasUnit(int32_t index) {
    // The index is checked before the array is read, so callers may pass rows past the end. A
    // listed unit without equipment keeps its index: its row stays blank, takes no click, and the
    // rows below do not close up.
    return index >= 0 && index < L.count && L.units[index] < 4000 && UnitHasEquipment(L.units[index], false);
}
int32_t RowStyle(uint32_t unit) { return unit == CurrentUnit ? 2 : 0; }

void DrawFlagBox(int32_t centreX, int32_t y) {
    // The mask keeps the index at 0 or 1 whatever CurrentForce holds.
    const uint32_t flag = ForceRecords[CurrentForce & 1].flagIndex;
    if (flag >= 118) return;
    // The box starts at centreX - 16 and y - 4, the flag at centreX - 12 and y, so the flag sits 4
    // in from the box's left and top.
    gfx::DrawFramedBox({centreX - 16, y - 4, 33, 23}, 1);
    gfx::DrawForceFlag(static_cast<int32_t>(flag), centreX - 12, y, false);
}

void DrawCountBox(int32_t centreX, int32_t y) {
    const std::string text = UnitsInTheaterText(L.count);
    const int32_t width = gfx::TextWidth(text.c_str(), FontMedium);
    // As wide as the text wants, but never over the panel's inner frame (its strip, 6 in from the
    // panel's edge): a longer text is fitted to the box.
    const int32_t room = 2 * (Panel.rect.x + Panel.rect.width - 6 - sheet::FrameStrip - centreX);
    // The room is twice the distance from the centre to the inner frame, because the box grows to
    // both sides: with 70 free on the right it may be 140 wide, and a text of 150, which asks for
    // 166, is held to 140.
    const int32_t frameWidth = std::min(width + 16, room);
    const ScreenRect frame{centreX - frameWidth / 2, y - 6, frameWidth, 20};
    gfx::DrawFramedBox(frame, 1);
    // The frame's inside is 12 rows: the face steps down to them.
    gfx::DrawTextInBox(text.c_str(), ScreenRect{frame.x + 4, frame.y + 4, frame.width - 8, frame.height - 8}, FontMedium, 2,
                       gfx::TextAlign::Centre);
}

// The list area's background: the list's own picture when there is one, else the texture.
void ClearListArea(const char* picture, int32_t width, int32_t height) {
    const ScreenRect area{L.listX, L.listY - 17, width, height};
    // The contrast test comes first, so at setting 2 the picture is not even loaded; a picture
    // that fails to load falls back to the texture.
    if (TextContrast != 2 && gfx::LoadScreenPicture(picture)) gfx::DrawScreenPicture(area.x, area.y, area.width, area.height);
    else gfx::ClearRectToBackground(area);
}

// An entry without a unit draws nothing and leaves the background showing, so DrawList must have
// cleared the area first.
void DrawRow(int32_t index) {
    if (!EntryHasUnit(index)) return;
    const uint32_t unit = L.units[index];
    const int32_t style = RowStyle(unit);
    // Copied into a string of its own, so the text stays valid through the drawing calls below.
    const std::string name = DisplayName(UnitTable[unit].NAME).c_str();
    switch (L.kind) {
        case ListKind::AllUnits:
            if (InGame()) DrawCellButton(index, NameCell, name.c_str(), style);
            else DrawCellText(index, NameCell, UnitTable[unit].NAME, style);
            DrawCellText(index, MissionOrFormationCell, UnitFormationNameText(unit).c_str(), style);
            DrawCellText(index, LocationOrPriorityCell, UnitLocationText(unit).c_str(), style);
            ReportFrameHost().DrawUnitCaption(unit, CellCentreX(ReconstitutionCell), RowTextY(index));
            break;
        case ListKind::AirUnits: {
            const ScreenRect info = AirInfoArea(index);
            DrawCellButton(index, NameCell, name.c_str(), style);
            // OnClick and OnHover make the same test, so the mission looks like a button just when
            // it can be pressed.
            if (CanChangeAirMission(unit))
                DrawCellButton(index, MissionOrFormationCell, UnitStatusText(unit).c_str(), style);
            else
                DrawCellText(index, MissionOrFormationCell, UnitStatusText(unit).c_str(), style);
            if (InGame()) {
                DrawCellText(index, LocationOrPriorityCell, UnitLocationText(unit).c_str(), style);
                ReportFrameHost().DrawUnitPip(unit, info.x + AirPipLeft, info.y + 5);
            } else if (IsReinforcementInEditor(unit)) {
                DrawCellButton(index, LocationOrPriorityCell, UnitLocationText(unit).c_str(), style);
            } else {
                DrawCellText(index, LocationOrPriorityCell, UnitLocationText(unit).c_str(), style);
            }
            gfx::DrawTextAt(UnitStrengthLine(unit).c_str(), info.x + AirStrengthLeft, RowTextY(index), FontMedium,
                            style);
            break;
        }
        case ListKind::Replacements: {
            if (InGame()) DrawCellButton(index, NameCell, name.c_str(), style);
            else DrawCellText(index, NameCell, UnitTable[unit].NAME, style);
            DrawCellText(index, MissionOrFormationCell, UnitFormationNameText(unit).c_str(), style);
            // A priority other than "Normal" and a unit never rebuilt stand on the pressed face.
            DrawCellButton(index, LocationOrPriorityCell, ReplacementPriorityName(unit),
                           UnitTable[unit].REPLACEMENTPRIORITY == 0 ? 0 : 1);
            const Reconstitution r = UnitReconstitution(unit);
            DrawCellButton(index, ReconstitutionCell, ReconstitutionLabel(unit).c_str(),
                           r == Reconstitution::No ? 1 : 0);
            break;
        }
    }
}

// Clears the area first, since old row texts would otherwise show through the new ones, then draws
// headings and rows. Presenting is left to the caller.
void DrawList() {
    switch (L.kind) {
        case ListKind::AllUnits:
            ClearListArea("xvall_units", 592, 304);
            DrawHeadings({{NameCell, Text(TextId::Unit)},
                          {MissionOrFormationCell, Text(TextId::Formation)},
                          {LocationOrPriorityCell, Text(TextId::Location)}});
            break;
        case ListKind::AirUnits:
            gfx::ClearRectToBackground({L.listX, L.listY - 17, 584, 302});
            // The one heading line across the list, fitted to the 16 rows above it, up to the frame.
            gfx::DrawTextInBox(Text(TextId::UnitMissionLocationUnitInfo),
                               ScreenRect{L.listX, L.listY - 16, Panel.rect.x + Panel.rect.width - 8 - L.listX, 16},
                               FontMedium, 2, gfx::TextAlign::Left);
            break;
        case ListKind::Replacements:
            ClearListArea("xvunit_replacements", 592, 304);
            DrawHeadings({{NameCell, Text(TextId::Unit)},
                          {MissionOrFormationCell, Text(TextId::Formation)},
                          {LocationOrPriorityCell, Text(TextId::ReplacementPriority)},
                          {ReconstitutionCell, Text(TextId::Reconstitute)}});
            break;
    }
    // A short list passes indexes beyond its end here; DrawRow drops them.
    for (int32_t i = 0; i < Rows; ++i) DrawRow(L.first + i);
}

// Starts 9 above the first row and ends 302 - 9 = 293 below its top, just past the last row's end
// at 289.
void PresentList() { gfx::PresentRect({L.listX, L.listY - 9, L.kind == ListKind::AirUnits ? 584 : 592, 302}); }

// Moves the first row and redraws only if it changed. With first 10 and limit 12, a page of 17
// asks for 27 and stops at 12. Zero is enforced last, so it wins even over a negative limit.
bool ScrollList(int32_t step) {
    int32_t first = L.first + step;
    if (first > L.limit) first = L.limit;
    if (first < 0) first = 0;
    // False tells the caller that the list is already at its end in that direction.
    if (first == L.first) return false;
    L.first = first;
    DrawList();
    PresentList();
    return true;
}

void RepeatListScroll(int32_t button, bool right) {
    // Up is negative: the up arrow with the right button gives -17, the down arrow with the left
    // button +1.
    const int32_t step = (button == 0 ? -1 : 1) * (right ? Rows : 1);
    RepeatScroll(L.buttonX + ReportButtonStep * button, L.buttonY, 200, 50, [step] { return ScrollList(step); });
}

void Collect() {
    // Wiped before each collection, so a shorter list does not keep ids from a longer one shown
    // before.
    for (uint32_t& u : L.units) u = 4000;
    L.count = L.kind == ListKind::AirUnits ? CollectAirReportUnits(CurrentForce, L.units)
                                           : CollectForceReportUnits(CurrentForce, L.units);
    L.limit = ListScrollLimit(L.count, Rows, ListCap);
    // Back to the top, as the old first row could lie beyond the new limit.
    L.first = 0;
}

std::string Title() {
    switch (L.kind) {
        case ListKind::AllUnits: return ForceListTitle(Text(TextId::OrderOfBattle), CurrentForce);
        case ListKind::AirUnits: return Text(TextId::AirUnitReport);
        case ListKind::Replacements: return ForceListTitle(Text(TextId::SpecificUnitReplacementPriorities), CurrentForce);
    }
    // None of the three kinds gets here; it gives the path after the switch a value.
    return "";
}

// The order matters: the panel is opened first because all places come from its rect, the button
// count is settled before the buttons are centred, and the units are collected before the rows and
// the count box read them.
void DrawListReport() {
    if (!IsComputerPlayerRunning()) {
        ShowHelpLine("", FontSmall, 0, HelpLineUpper);
        ShowHelpLine("", FontSmall, 0, HelpLineLower);
    }
    OpenReportPanel(Panel, Title().c_str(), PanelWidth, PanelHeight, L.kind == ListKind::AllUnits);
    SetBusyCursor(true);
    const ScreenRect& r = Panel.rect;
    // The air list has four buttons in both modes; the other two have their fourth, switch sides,
    // only outside the game.
    L.buttonCount = L.kind == ListKind::AirUnits ? 4 : (InGame() ? 3 : 4);
    L.images = L.kind == ListKind::AirUnits ? AirImages : AllUnitsImages;
    if (L.kind == ListKind::AllUnits) {
        L.buttonX = r.x + (PanelWidth - L.buttonCount * ReportButtonStep) / 2;
        L.buttonY = r.y + 344;
    } else {
        // The air list is centred by a fixed width of 148, the replacements list by its number of
        // buttons. The 68 up from the bottom gives 412 - 68 = 344 in a panel of PanelHeight, the
        // same row as in the list of all units.
        L.buttonX = r.x + (r.width - (L.kind == ListKind::AirUnits ? 148 : ReportButtonStep * L.buttonCount)) / 2;
        L.buttonY = r.y + r.height - 68;
    }
    L.listX = r.x + 8;
    L.listY = r.y + 38;
    Collect();
    // Centred midway between the panel's left edge and the first button, so buttonX must be set by
    // now.
    DrawFlagBox(r.x + (L.buttonX - r.x) / 2, L.buttonY + 5);
    DrawList();
    for (int32_t i = 0; i < L.buttonCount; ++i)
        gfx::DrawButton(L.buttonX + ReportButtonStep * i, L.buttonY, L.images[i], true, false);
    if (L.kind == ListKind::AllUnits)
        DrawCountBox(r.x + (L.buttonCount * ReportButtonStep + PanelWidth * 3) / 4, L.buttonY + 8);
    else if (L.kind == ListKind::Replacements && InGame())
        DrawCountBox(r.x + (3 * r.width + ReportButtonStep * L.buttonCount) / 4, L.buttonY + 8);
    SetBusyCursor(false);
    FinishReportPanel(Panel);
    if (L.kind == ListKind::AllUnits) WriteReportHelpRow(Panel, HelpLineLower, Text(TextId::ClickHereToExitAllUnitsReport), FontSmall);
    if (L.kind == ListKind::Replacements)
        WriteReportHelpRow(Panel, HelpLineLower, Text(TextId::ClickHereToExitUnitReplacementsReport), FontSmall);
}

class CListReportScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnWheel(ReportPanel&, int32_t step) override { ScrollList(step); }
    bool OnClick(ReportPanel& panel) override;
    void OnHover(ReportPanel& panel) override;
};

// The last button of each list: exit, or the editors' switch sides; the air report's third is the
// staff assistant.
void ActOnButton(ReportPanel& panel, int32_t button) {
    if (L.kind == ListKind::AirUnits) {
        if (button == 2) {
            // A true result means that the rows may have changed, so the list is drawn again.
            if (ToggleAirStaffAssistant()) {
                DrawList();
                gfx::PresentAll();
            }
        } else if (button == 3) {
            EndReportLoop(panel, 0);
        }
        return;
    }
    // Button 3 can come up here only outside the game, where buttonCount is 4.
    if (button == 2) EndReportLoop(panel, 0);
    else if (button == 3) EndReportLoop(panel, ReportResultSwitchSides);
}

// Buttons are tried before rows. A name ends the report at once, while a changed mission, priority
// or reconstitution leaves it open with the list redrawn. The result says whether the click was
// used.
bool CListReportScreen::OnClick(ReportPanel& panel) {
    const int32_t button = ButtonUnderCursor(L.buttonX, L.buttonY, L.buttonCount);
    if (button == 0 || button == 1) {
        PlayUiSound("click");
        RepeatListScroll(button, panel.rightButton);
        // The scroll may have moved another unit under the mouse or reached an end, where the
        // arrow loses its action text, so the help is worked out anew.
        ForgetReportHelp(panel);
        OnHover(panel);
        return true;
    }
    if (button >= 2) {
        PressImageButton(L.buttonX + ReportButtonStep * button, L.buttonY);
        ActOnButton(panel, button);
        // Pressing the assistant's button can turn its own help text from On to Off, so it is
        // shown again.
        OnHover(panel);
        return true;
    }
    bool hit = false;
    for (int32_t i = 0; i < Rows; ++i) {
        const int32_t index = L.first + i;
        if (!EntryHasUnit(index)) continue;
        const uint32_t unit = L.units[index];
        const bool nameButton = InGame() || L.kind == ListKind::AirUnits;
        if (nameButton && PressBox(RowCell(index, NameCell))) {
            // Set before the loop ends, because RunListReport's calls after the loop work with the
            // selection.
            CurrentUnit = unit;
            EndReportLoop(panel, ListRowClickResult(panel.rightButton));
            return true;
        }
        if (L.kind == ListKind::AirUnits && CanChangeAirMission(unit) && PressBox(RowCell(index, MissionOrFormationCell))) {
            // When nothing changed, the redraw is skipped, but the click still counts as used.
            if (ChangeUnitDeployment(unit)) {
                DrawList();
                gfx::PresentAll();
            }
            hit = true;
        }
        if (L.kind == ListKind::Replacements) {
            if (PressBox(RowCell(index, LocationOrPriorityCell))) {
                CycleReplacementPriority(unit);
                hit = true;
            } else if (PressBox(RowCell(index, ReconstitutionCell))) {
                CycleReconstitution(unit);
                hit = true;
            }
            if (hit) {
                // The label and the pressed or raised face both follow from the value just
                // changed, so the rows are drawn again.
                DrawList();
                PresentList();
            }
        }
    }
    if (hit) OnHover(panel);
    return hit;
}

// Works out two help lines from what lies under the mouse, first the buttons, then the visible
// rows. Over neither, both stay empty, which clears the old help.
void CListReportScreen::OnHover(ReportPanel& panel) {
    std::string upper, lower;
    const int32_t button = ButtonUnderCursor(L.buttonX, L.buttonY, L.buttonCount);
    const char* const* descriptions = nullptr;
    const char* const* actions = nullptr;
    const char* const AllDescriptions[4] = {Text(TextId::ThisIsTheUnitListUpScrollButton),
                                                   Text(TextId::ThisIsTheUnitListDownScrollButton),
                                                   Text(TextId::ThisIsTheExitButton), Text(TextId::ThisIsTheSwitchSidesButton)};
    const char* const AllActions[4] = {Text(TextId::ClickHereToScrollUnitListUp), Text(TextId::ClickHereToScrollUnitListDown),
                                              Text(TextId::ClickHereToExitOrderOfBattleBriefing), Text(TextId::ClickHereToSwitchSides)};
    const char* const ReplacementActions[4] = {Text(TextId::ClickHereToScrollUnitListUp),
                                                      Text(TextId::ClickHereToScrollUnitListDown),
                                                      Text(TextId::ClickHereToExitUnitReplacementsBriefing),
                                                      Text(TextId::ClickHereToSwitchSides)};
    // The third text is empty because the assistant's line is put together below with its present
    // state.
    const char* const AirDescriptions[4] = {Text(TextId::ThisIsTheAirUnitListUpScroll),
                                                   Text(TextId::ThisIsTheAirUnitListDownScroll), "",
                                                   Text(TextId::ThisIsTheExitButton)};
    const char* const AirActions[4] = {Text(TextId::ClickHereToScrollAirUnitListUp),
                                              Text(TextId::ClickHereToScrollAirUnitListDown),
                                              Text(TextId::ClickHereToTurnTheAirStaffAssistant),
                                              Text(TextId::ClickHereToExitTheAirUnitReport)};
    switch (L.kind) {
        case ListKind::AllUnits: descriptions = AllDescriptions; actions = AllActions; break;
        case ListKind::Replacements: descriptions = AllDescriptions; actions = ReplacementActions; break;
        case ListKind::AirUnits: descriptions = AirDescriptions; actions = AirActions; break;
    }
    if (button >= 0) {
        upper = descriptions[button];
        lower = actions[button];
        if (L.kind == ListKind::AirUnits && button == 2)
            upper = std::string(Text(TextId::AirStaffAssistantLabel)) + (GameOptionFlags[OptionAirStaffAssistant] ? Text(TextId::On) : Text(TextId::Off));
        // An arrow that cannot scroll further keeps its description but loses its action, and with
        // it the hand cursor.
        if ((button == 0 && L.first == 0) || (button == 1 && L.first >= L.limit)) lower.clear();
    }
    const char* selectText = StandardRules ? Text(TextId::LeftClickToSelectUnit) : Text(TextId::LeftClickToSelectUnitRightClickFor);
    for (int32_t i = 0; i < Rows; ++i) {
        const int32_t index = L.first + i;
        if (!EntryHasUnit(index)) continue;
        const uint32_t unit = L.units[index];
        const bool nameButton = InGame() || L.kind == ListKind::AirUnits;
        if (nameButton && InBox(RowCell(index, NameCell))) {
            upper = UnitRowHelpText(unit);
            lower = selectText;
        } else if (L.kind == ListKind::AirUnits && CanChangeAirMission(unit) &&
                   InBox(RowCell(index, MissionOrFormationCell))) {
            upper = UnitStatusDescription(unit).c_str();
            lower = UnitStatusActionText(unit);
        } else if (L.kind == ListKind::AirUnits && InBox(AirInfoArea(index))) {
            // Tested after the mission cell and shown directly with the default cursor: the lower
            // line here is information, and would otherwise bring up the hand.
            upper = UnitRowHelpText(unit);
            lower = AirUnitInfoHelpText(unit);
            ShowReportHelp(panel, upper, lower, ReportCursor::Default);
            return;
        } else if (L.kind == ListKind::Replacements && InBox(RowCell(index, LocationOrPriorityCell))) {
            upper = ReplacementPriorityHelpText(unit);
            lower = Text(TextId::LeftClickToChangeReplacementPriority);
        } else if (L.kind == ListKind::Replacements && InBox(RowCell(index, ReconstitutionCell))) {
            upper = ReconstitutionHelpText(unit);
            lower = Text(TextId::LeftClickToChangeUnitReconstitution);
        }
    }
    ShowReportHelp(panel, upper, lower, lower.empty() ? ReportCursor::Default : ReportCursor::Hand);
}

// Each pass opens, runs and closes one panel. The selection at entry is taken anew in each pass,
// so after a change of sides it is compared with that pass's own start.
void RunListReport(ListKind kind) {
    for (;;) {
        const uint32_t unitAtEntry = CurrentUnit;
        const uint32_t formationAtEntry = SelectedFormation;
        L.kind = kind;
        DrawListReport();
        CListReportScreen screen(gfx::ModalButtons::LeftAndRight);
        const int32_t result = RunReportLoop(Panel, screen);
        // Closed before the result is acted on, so what follows does not run under an open panel.
        CloseReportPanel(Panel);
        ReselectAfterReport(unitAtEntry, formationAtEntry);
        ActOnReportResult(result);
        // Only the switch-sides result goes round again; the air list leaves after one pass
        // whatever the result.
        if (result != ReportResultSwitchSides || kind == ListKind::AirUnits) return;
        // The next pass collects from CurrentForce again and starts at the top of the list.
        SwitchReportSides();
    }
}

}  // namespace

void RunAllUnitsReportScreen() { RunListReport(ListKind::AllUnits); }
void RunAirUnitReportScreen() { RunListReport(ListKind::AirUnits); }
void RunUnitReplacementsReportScreen() { RunListReport(ListKind::Replacements); }
