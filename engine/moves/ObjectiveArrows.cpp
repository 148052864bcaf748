// Arrows along the objective tracks and towards an objective.
#include "engine/moves/ObjectiveArrows.h"

#include "core/ProgramState.h"
#include "services/MapView.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

constexpr int32_t TrackArrowColour = 16776960;  // cyan
constexpr int32_t UnitArrowColour = 255;        // red

bool IsPointOnMap(const ObjectivePoint& p) { return IsHexOnMap(p.x, p.y); }

// Arrows between consecutive points up to the last point on the map. A point without a hex
// between them is skipped over rather than pointed at.
void DrawTrackArrows(const ObjectiveTrack& t, int last) {
    for (int i = 0; i < last && i + 1 < ObjectivePointCount; ++i) {
        const ObjectivePoint &a = t.points[i], &b = t.points[i + 1];
        if (!IsPointOnMap(a) || !IsPointOnMap(b)) continue;
        DrawArrowBetweenHexes(TrackArrowColour, a.x, a.y, b.x, b.y);
    }
}

}  // namespace

void DrawObjectiveTrack() {
    const ObjectiveTrack* t = TrackInUse(CurrentForce, SelectedFormation);
    if (!t) return;
    // With no point on the map there is nothing to draw (the last point then reads 39).
    int last = LastObjectivePoint(CurrentForce, SelectedFormation);
    if (last >= ObjectivePointCount) return;
    DrawTrackArrows(*t, last);
}

void DrawAllObjectiveTracks() {
    for (uint32_t f = 0; f < NoFormation; ++f) {
        if (!FormationHasUnits(CurrentForce, f, false)) continue;
        const ObjectiveTrack* t = TrackInUse(CurrentForce, f);
        int last = LastObjectivePoint(CurrentForce, f);
        if (t && last < ObjectivePointCount) DrawTrackArrows(*t, last);
    }
}

void DrawFormationUnitArrows(int32_t unit, int32_t targetX, int32_t targetY) {
    auto arrow = [&](uint32_t u) {
        if (!UnitHasEquipment(u, true)) return;
        DrawArrowBetweenHexes(UnitArrowColour, UnitTable[u].X, UnitTable[u].Y, targetX, targetY);
    };
    if (unit != -1) {
        arrow(static_cast<uint32_t>(unit));
        return;
    }
    if (const FormationRecord* f = Formation(CurrentForce, SelectedFormation))
        for (uint32_t entry : f->units) arrow(entry);
}
