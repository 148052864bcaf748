// The equipment row and the weapon-system sheet.
#include "screens/EquipmentSheet.h"

#include <cstdio>
#include <string>

#include "core/TextHelpers.h"
#include "engine/actions/EquipmentSheet.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/SheetLayout.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Widgets.h"
#include "state/EquipmentTable.h"

namespace {

constexpr int32_t RowTextX = 60;
constexpr int32_t RowFlagX = 243;
constexpr int32_t SheetLinesTop = 28;
constexpr int32_t SheetLineStep = 9;
constexpr int32_t SheetButtonAboveBottom = 64;

// The exit button of the sheet open now; empty while none is.
ScreenRect g_openExit{};

class CWeaponSheetScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    bool OnClick(ReportPanel& panel) override {
        if (!PressBox(WeaponSheetExitButton(panel.rect))) return false;
        EndReportLoop(panel, 0);
        return true;
    }
    void OnHover(ReportPanel& panel) override {
        ShowHelpOf(panel, Text(TextId::ShowingWeaponSystemInfo), Text(TextId::ClickHereToExit),
                   InBox(WeaponSheetExitButton(panel.rect)));
    }
};

}  // namespace

ScreenRect WeaponSheetExitButton(const ScreenRect& panel) {
    return {CentredButtonX(panel.x, panel.width, 1, 0), panel.y + panel.height - SheetButtonAboveBottom,
            ReportButtonSize, ReportButtonSize};
}

ScreenRect OpenWeaponSheetExitButton() { return g_openExit; }

void DrawEquipmentRow(int32_t x, int32_t y, int32_t item, int32_t number, int32_t max) {
    if (item < 0 || item >= static_cast<int32_t>(EquipmentCount)) return;
    const uint32_t id = static_cast<uint32_t>(item);
    int32_t cellX = 0, cellY = 0;
    EquipmentIconCell(id, cellX, cellY);
    gfx::DrawTransparent(gfx::SheetEquipment, cellX, cellY, {x + 4, y + 3, 48, 12});
    std::string text;
    // The text's room: its characters at 8 pixels each, and short of the flag where one is drawn.
    int32_t width = static_cast<int32_t>(EquipmentLineCharacters) * 8;
    if (number == EquipmentHeadingCount) {
        text = EquipmentName(id);
        // The force editor's list of systems carries the force's flag at the row's end.
        const uint32_t flag = ForceRecords[CurrentForce == 1 ? 1 : 0].flagIndex;
        if (AppMode == ModeForceEditor && flag < static_cast<uint32_t>(sheet::FlagCount)) {
            gfx::DrawForceFlag(static_cast<int32_t>(flag), x + RowFlagX, y + 2, false);
            width = RowFlagX - RowTextX - 2;
        }
    } else {
        char counts[32];
        std::snprintf(counts, sizeof counts, "%d/%d ", number, max);
        text = std::string(counts) + EquipmentName(id);
    }
    // At most 26 characters, a longer line ending in "..." like every cut text.
    gfx::DrawTextInBox(TruncateWithEllipsis(text.c_str(), static_cast<int>(EquipmentLineCharacters)).c_str(),
                       gfx::LineBox(x + RowTextX, y + 5, width, 14), FontSmall, 0, gfx::TextAlign::Left);
}

void RunWeaponSystemSheet(uint32_t item) {
    const WeaponSheet sheet = BuildWeaponSheet(item);
    if (!sheet.shown) return;
    ReportPanel panel;
    OpenReportPanel(panel, sheet.title.c_str(), WeaponSheetWidth, sheet.height, false);
    const ScreenRect& r = panel.rect;
    // A sheet taller than the panel the window grants keeps to the panel.
    gfx::ClipToRect({r.x, r.y, r.width, r.height - SheetButtonAboveBottom - 2});
    const int32_t centre = r.x + r.width / 2;
    int32_t y = r.y + SheetLinesTop;
    // Each line fitted to a box of its 9-pixel step, inside the panel's frame with 4 to spare.
    const int32_t inside = r.width - 16;
    for (const std::string& line : sheet.lines) {
        gfx::DrawTextInBox(line.c_str(), gfx::CentredStepLineBox(centre, y, inside, SheetLineStep), FontSmall, 0,
                           gfx::TextAlign::Centre);
        y += SheetLineStep;
    }
    gfx::ClearClip();
    CWeaponSheetScreen screen(gfx::ModalButtons::Left);
    const ScreenRect exit = WeaponSheetExitButton(r);
    gfx::DrawButton(exit.x, exit.y, 0, true, false);
    FinishReportPanel(panel);
    WriteReportHelpRow(panel, HelpLineUpper, Text(TextId::ShowingWeaponSystemInfo), FontMedium);
    WriteReportHelpRow(panel, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    g_openExit = exit;
    RunReportLoop(panel, screen);
    g_openExit = ScreenRect{};
    CloseReportPanel(panel);
}
