// Formation and unit stepping, the unit-stepping ring and the selection's map-view actions.
#include "state/UnitSelection.h"

#include <cstdio>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

uint32_t FirstFormationWithUnits(bool onMap) {
    for (uint32_t f = 0; f < NoFormation; ++f)
        if (FormationHasUnits(CurrentForce, f, onMap)) return f;
    return NoFormation;
}

uint32_t StepFormationWithUnits(int force, int step, bool onMap) {
    const int64_t current = SelectedFormation;
    const int64_t last = FormationsPerForce - 1;
    auto has = [&](int64_t f) { return FormationHasUnits(force, static_cast<uint32_t>(f), onMap); };
    if (step >= 0) {
        for (int64_t f = current + 1; f <= last; ++f)
            if (has(f)) return static_cast<uint32_t>(f);
        for (int64_t f = 0; f <= current && f <= last; ++f)
            if (has(f)) return static_cast<uint32_t>(f);
    } else {
        for (int64_t f = (current > last ? last + 1 : current) - 1; f >= 0; --f)
            if (has(f)) return static_cast<uint32_t>(f);
        for (int64_t f = last; f >= current; --f)
            if (has(f)) return static_cast<uint32_t>(f);
    }
    return SelectedFormation;
}

uint32_t NextFriendlyUnitOrEnd() {
    uint32_t unit = StepUnitOfForce(CurrentUnit, 1, true);
    if (unit == NoUnit) {
        ModalMessageBox(Text(TextId::EndScenario), Text(TextId::NoFriendlyUnitsAreOnTheMap), {Text(TextId::Continue)});
        PostToMainWindow(MainWindowRequest::EndOfScenario);
    }
    return unit;
}

void BuildUnitCycleRing() {
    if (CurrentForce != 0 && CurrentForce != 1) return;
    constexpr uint32_t DoneMark = 0x80000000u;
    std::vector<uint32_t> ring;
    std::vector<bool> taken(NoUnit, false);
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (uint32_t entry : Formation(CurrentForce, f)->units) {
            if (!UnitHasEquipment(entry, true) || taken[entry]) continue;
            if ((UnitTable[entry].NextInCycle & ~DoneMark) != NoUnit) continue;  // in a ring already
            taken[entry] = true;
            ring.push_back(entry);
        }
    for (size_t i = 0; i < ring.size(); ++i) {
        uint32_t& link = UnitTable[ring[i]].NextInCycle;
        link = (link & DoneMark) | ring[(i + 1) % ring.size()];
    }
}

uint32_t FirstValidUnitOfFormation(int force, uint32_t formation, bool onMap, int32_t exitCode) {
    if (const FormationRecord* f = Formation(force, formation))
        for (uint32_t entry : f->units)
            if (UnitHasEquipment(entry, onMap)) return entry;
    if (exitCode == 0) return NoUnit;
    char button[64];
    std::snprintf(button, sizeof button, "%s %d", Text(TextId::ExitNumber), exitCode);
    ModalMessageBox(Text(TextId::Error), Text(TextId::SelectedFormationHasNoValidUnits), {button});
    AutoSave("nvu_debug");
    ExitProgram(exitCode);
}

void SelectFormation(int force, uint32_t formation) {
    if (AppMode != ModeGame && AppMode != ModeDeploymentEditor) return;
    if ((force != 0 && force != 1) || formation == SelectedFormation) return;
    SelectedFormation = formation;
    if (FormationHilightView || AppMode == ModeDeploymentEditor) RedrawMapView(0);
    if (AppMode == ModeDeploymentEditor) DrawMicroview();
}

bool CenterOnCurrentUnit() {
    if (!UnitHasEquipment(CurrentUnit, true)) return false;
    const UnitRecord& u = UnitTable[CurrentUnit];
    if (IsHexOnScreen(u.X, u.Y)) return false;
    CenterAndRedraw(u.X, u.Y);
    return true;
}

void HighlightCurrentUnitHex() {
    if (!UnitHasEquipment(CurrentUnit, true)) return;
    const UnitRecord& u = UnitTable[CurrentUnit];
    MapHex old = HighlightHex();
    SetHighlightHex(u.X, u.Y);
    MoveHexHighlight(old.x, old.y);
}
