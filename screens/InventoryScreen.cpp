// The inventory and replacements screen.
#include "screens/InventoryScreen.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ProgramState.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"

namespace {

// Lists the current side's equipment with its replacement figures in a modal panel; in the editors
// four of the five columns can be changed. Each full drawing counts the equipment again into
// Counts and keeps Top within the list, and the rows and hit tests then read both. The boxes for
// buttons, rows and columns come from the functions at the end, all measured from the panel's
// rectangle, so the panel must be open before they are used. Switching sides changes CurrentForce
// while the screen is up, and it is put back on leaving.
constexpr int32_t Width = 612, Height = 412;
constexpr int32_t RowStep = 19, ListLeft = 10, ListTop = 48;

ReportPanel Inventory;
InventoryCounts Counts;
// Index in Counts.rows of the first visible row. It outlives the screen, so RunScreen sets it to 0
// at each opening.
int32_t Top = 0;

bool InEditor() { return AppMode != ModeGame; }

// The pool holds all items of force 0, then those of force 1: item 5 of force 1 is at
// EquipmentCount + 5. The & 1 keeps the force to those two halves.
const ReplacementPoolEntry& Entry(uint32_t item) {
    return ReplacementPool[static_cast<size_t>(CurrentForce & 1) * EquipmentCount + item];
}

// Turns a visible row into an equipment number. A row past the end gives EquipmentCount, which is
// no item; callers must test for it before using the number as an index.
uint32_t RowItem(int row) {
    const int32_t i = Top + row;
    if (row < 0 || row >= InventoryRows || i >= Counts.rowCount) return static_cast<uint32_t>(EquipmentCount);
    return Counts.rows[i];
}

std::string Number(int64_t n) { return std::to_string(n); }

// The five columns' texts of a row.
std::string ColumnText(uint32_t item, int column) {
    const ReplacementPoolEntry& e = Entry(item);
    const int force = CurrentForce & 1;
    if (InEditor()) {
        switch (column) {
            case 0: return Number(e.available);
            case 1: return Number(e.rate);
            // Turns are stored from 0 and shown from 1, so a stored 4 reads as 5. Widening first
            // keeps the addition from overflowing at the largest stored value.
            case 2: return Number(int64_t{e.firstTurn} + 1);
            case 3: return Number(int64_t{e.lastTurn} + 1);
            default: return Number(InventoryCount(Counts, force, item));
        }
    }
    switch (column) {
        case 0: return Number(e.available);
        case 1: return Number(e.rate);
        case 2: return InventoryTurnsText(force, item);
        case 3: return Number(Counts.onMap[force][item]);
        // The last column comes from InventoryCount in both modes, but is headed Lost in the game
        // and Assigned in the editors.
        default: return Number(InventoryCount(Counts, force, item));
    }
}

void DrawRow(int row) {
    const uint32_t item = RowItem(row);
    const ScreenRect& p = Inventory.rect;
    const int32_t y = p.y + ListTop + RowStep * row;
    if (item >= static_cast<uint32_t>(EquipmentCount)) return;
    const ScreenRect b = InventoryRowItemButton(row);
    // The button face goes down first because the equipment line is drawn over it.
    gfx::DrawTransparent(gfx::SheetWideButtons, sheet::WideButtonFace.x, sheet::WideButtonFace.y, b);
    DrawEquipmentLine(p.x + ListLeft, y, static_cast<int32_t>(item), 9999, 0);
    for (int c = 0; c < 5; ++c) {
        // Only these four columns get a button face, matching the ones OnClick accepts; the fifth
        // is a count that cannot be edited.
        if (InEditor() && c < 4) {
            const ScreenRect e = InventoryEntryButton(row, c);
            gfx::DrawTransparent(gfx::SheetWideButtons, sheet::WideButtonFace.x, sheet::WideButtonFace.y, e);
        }
        gfx::DrawCentredText(ColumnText(item, c).c_str(), InventoryColumnX(c), y + 5, FontSmall);
    }
}

void DrawScreen(bool open) {
    ComputeRequiredEquipment(Counts);
    // An edit can shorten the list and leave Top beyond its end. The inner max matters, because
    // std::clamp is undefined when its upper bound is below its lower one.
    Top = std::clamp(Top, 0, std::max(Counts.scrollLimit, 0));
    ScreenRect p = Inventory.rect;
    if (open) p = OpenPanel(Inventory, Text(TextId::InventoryAndReplacementsTitle), Width, Height);
    // The picture also wipes the previous rows and numbers. When it cannot be loaded, the same
    // rectangle is cleared, so scrolled text does not pile up.
    if (gfx::LoadScreenPicture("xvreplacements")) gfx::DrawScreenPicture(p.x + 10, p.y + 22, 592, 312);
    else gfx::ClearRectToBackground({p.x + 10, p.y + 22, 592, 312});
    gfx::DrawCentredTextInStyle(Text(TextId::AvailableSystems), p.x + ListLeft + 130, p.y + 30, FontSmall, 1);
    static const char* const game[5] = {Text(TextId::OnHand), Text(TextId::Rate), Text(TextId::Turns), Text(TextId::Assigned), Text(TextId::Lost)};
    static const char* const editor[5] = {Text(TextId::OnHand), Text(TextId::Rate), Text(TextId::Begin), Text(TextId::End), Text(TextId::Assigned)};
    // Each column's heading fitted to its 64 pixels less 1 on each side, so that neighbours keep
    // apart, and to the rows from the picture's top to the list's: a heading one row does not hold
    // in a face a player reads takes two, one row stands in their middle.
    for (int c = 0; c < 5; ++c)
        gfx::DrawTextInBox((InEditor() ? editor : game)[c], InventoryHeadingBox(c), FontSmall, 1,
                           gfx::TextAlign::CentreMiddle);
    // The images follow the numbering of InventoryButton: 0 up, 1 down, 2 exit, 3 switch sides.
    // The help texts and OnClick rely on the same order.
    static const int32_t images[4] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonDone,
                                      sheet::ButtonSwitchSides};
    for (int b = 0; b < 4; ++b) {
        const ScreenRect r = InventoryButton(b);
        gfx::DrawButton(r.x, r.y, images[b], false, false);
    }
    for (int row = 0; row < InventoryRows; ++row) DrawRow(row);
}

// Returns whether the list moved, for RepeatScroll; at either end nothing is redrawn.
bool ScrollBy(int32_t step) {
    const int32_t top = std::clamp(Top + step, 0, std::max(Counts.scrollLimit, 0));
    if (top == Top) return false;
    Top = top;
    DrawScreen(false);
    gfx::PresentRect(Inventory.rect);
    return true;
}

class CInventoryScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;

    // The first match wins: buttons, then the editors' columns, then the row as a whole. The row's
    // box spans the columns too, so testing it earlier would hide their texts.
    void OnHover(ReportPanel&) override {
        static const char* const actions[4] = {Text(TextId::ClickHereToScrollEquipmentListUp),
                                               Text(TextId::ClickHereToScrollEquipmentListDown),
                                               Text(TextId::ClickHereToExitReplacements), Text(TextId::SwitchSidesAction)};
        static const char* const names[4] = {Text(TextId::ThisIsTheEquipmentListUpScrollButton),
                                             Text(TextId::ThisIsTheEquipmentListDownScrollButton),
                                             Text(TextId::ThisIsTheExitButton), Text(TextId::ThisIsTheSwitchSidesButton)};
        for (int b = 0; b < 4; ++b)
            if (InBox(InventoryButton(b))) return ShowHelpOf(Inventory, names[b], actions[b], true);
        for (int row = 0; row < InventoryRows; ++row) {
            const uint32_t item = RowItem(row);
            if (item >= static_cast<uint32_t>(EquipmentCount)) continue;
            if (InEditor()) {
                static const char* const columns[5] = {
                    Text(TextId::ClickHereToChangeTheNumberOfOn),
                    Text(TextId::ClickHereToChangeTheReplacementRateFor),
                    Text(TextId::ClickHereToChangeTheStartTurnFor),
                    Text(TextId::ClickHereToChangeTheFinalTurnFor),
                    Text(TextId::ThisIsTheNumberOfSystemsCurrentlyAssigned)};
                for (int c = 0; c < 4; ++c)
                    if (InBox(InventoryEntryButton(row, c)))
                        return ShowHelpOf(Inventory, EquipmentName(item), columns[c], true);
                // The fifth column has the size of an entry button but is not one, so its help is
                // shown without marking it as something to click.
                if (InBox({InventoryColumnX(4) - 27, InventoryRowItemButton(row).y, 55, RowStep}))
                    return ShowHelpOf(Inventory, EquipmentName(item), columns[4], false);
            }
            // Off the entry columns a row tells, in the game and the editors alike, when its
            // replacements begin or end: the row itself already shows the equipment's name.
            const ScreenRect line{Inventory.rect.x + ListLeft, InventoryRowItemButton(row).y, 592, RowStep};
            if (InBox(line)) {
                const bool onButton = InBox(InventoryRowItemButton(row));
                return ShowHelpOf(Inventory, "", InventoryRowHelpText(CurrentForce, item).c_str(), onButton);
            }
        }
        ShowHelpOf(Inventory, "", "", false);
    }

    bool OnClick(ReportPanel&) override {
        for (int b = 0; b < 2; ++b) {
            const ScreenRect r = InventoryButton(b);
            if (!InBox(r)) continue;
            PlayUiSound("click");
            RepeatScroll(r.x, r.y, 200, 20, [b] { return ScrollBy(b == 0 ? -1 : 1); });
            return true;
        }
        // Ends the loop with the result the panel already holds; the comma then makes the handler
        // return true.
        if (PressBox(InventoryButton(2))) return EndReportLoop(Inventory, Inventory.result), true;
        if (PressBox(InventoryButton(3))) {
            CurrentForce = 1 - (CurrentForce & 1);
            // The other side's list may be shorter and in another order, so it starts from the
            // top.
            Top = 0;
            DrawScreen(false);
            gfx::PresentRect(Inventory.rect);
            return true;
        }
        for (int row = 0; row < InventoryRows; ++row) {
            const uint32_t item = RowItem(row);
            if (item >= static_cast<uint32_t>(EquipmentCount)) continue;
            if (PressBox(InventoryRowItemButton(row))) {
                RunWeaponSystemInfo(item);
                return true;
            }
            // In the game the figures can only be read, and just the item button of a row
            // responds.
            if (!InEditor()) continue;
            for (int c = 0; c < 4; ++c)
                if (PressBox(InventoryEntryButton(row, c))) {
                    AskInventoryEntry(CurrentForce, item, c);
                    // A full drawing rather than one row, because the entry can change the counts
                    // and which items are listed.
                    DrawScreen(false);
                    gfx::PresentRect(Inventory.rect);
                    return true;
                }
        }
        return false;
    }

    void OnWheel(ReportPanel&, int32_t step) override { ScrollBy(step); }
};

// Runs the screen from opening to closing. The caller's force is saved first and restored before
// the panel closes, so switching sides lasts only as long as the screen.
void RunScreen() {
    const int32_t force = CurrentForce;
    Top = 0;
    DrawScreen(true);
    FinishReportPanel(Inventory);
    CInventoryScreen screen(gfx::ModalButtons::LeftAndRight);
    RunReportLoop(Inventory, screen);
    CurrentForce = force;
    CloseReportPanel(Inventory);
    UpdateHoverHelp();
}

}  // namespace

const InventoryCounts& InventoryShown() { return Counts; }
int32_t InventoryTop() { return Top; }
ScreenRect InventoryPanel() { return Inventory.rect; }

// Gives a column's centre, not its left edge: 293, 357, 421, 485 and 549 from the panel's left.
// Headings, figures and entry buttons are all centred on it.
int32_t InventoryColumnX(int column) { return Inventory.rect.x + ListLeft + 283 + 64 * column; }

ScreenRect InventoryHeadingBox(int column) {
    // 62 wide, from under the picture's top edge to the list's first row: two rows of the small
    // font's readable faces.
    constexpr int32_t top = 23;
    return {InventoryColumnX(column) - 31, Inventory.rect.y + top, 62, ListTop - top};
}

// Takes a row counted from the top of the visible list, not an index into Counts.rows, so the box
// stays put while the list scrolls.
ScreenRect InventoryRowItemButton(int row) {
    return {Inventory.rect.x + ListLeft, Inventory.rect.y + ListTop + RowStep * row, 55, RowStep};
}

// Starts 27 left of the column's centre and is 55 wide, so it reaches equally far on both sides
// and leaves 9 pixels to the next column's button.
ScreenRect InventoryEntryButton(int row, int column) {
    return {InventoryColumnX(column) - 27, Inventory.rect.y + ListTop + RowStep * row, 55, RowStep};
}

ScreenRect InventoryButton(int which) {
    // Up, down, exit and switch sides in a row 37 pixels apart, centred under the list.
    const ScreenRect& p = Inventory.rect;
    // The row starts at 412 - 68 = 344, 10 below the picture, which ends at 22 + 312 = 334.
    return {CentredButtonX(p.x, Width, 4, which), p.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
}

void RunInventoryReplacementsScreen() { RunScreen(); }

void RunDefaultReplacementLevel(int32_t n) {
    // When the prompt returns false, the inventory screen is not opened.
    if (!PromptDefaultReplacementLevel(n, Counts)) return;
    RunScreen();
}
