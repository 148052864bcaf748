// The selected formation's move order on the map and the help line.
#include "opponent/UnitMoveOrder.h"

#include <cstdio>
#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/moves/ObjectiveArrows.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentState.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/LocationText.h"
#include "state/ObjectiveTracks.h"
#include "state/ScenarioValues.h"

// Draws the selected formation's objective track, with arrows from its units to one point on it,
// and writes the matching order on the help line. The point asked for is used when it is valid,
// otherwise the last one on the map; the local orders are logged in either case.
void ShowUnitMoveOrder(int trackPoint) {
    const int force = CurrentForceIndex();
    const ObjectiveTrack* track = TrackInUse(force, SelectedFormation);
    // Starts as "no point", so a formation without a track skips the drawing and track is not
    // dereferenced.
    int k = ObjectivePointCount;
    if (track) {
        const bool given = trackPoint >= 0 && trackPoint < ObjectivePointCount &&
                           IsHexOnMap(track->points[trackPoint].x, track->points[trackPoint].y);
        k = given ? trackPoint : LastObjectivePoint(force, SelectedFormation);
    }
    if (k < ObjectivePointCount) {
        const ObjectivePoint& p = track->points[k];
        DrawObjectiveTrack();
        DrawFormationUnitArrows(-1, p.x, p.y);
        char name[FormationNameBytes + 1] = {};
        const FormationRecord* f = Formation(force, SelectedFormation);
        // The stored name may fill its field without a terminator; the zeroed extra byte ends the
        // copy.
        std::memcpy(name, f->name, strnlen(f->name, sizeof f->name));
        char line[160];
        std::snprintf(line, sizeof line, TextFormat(TextId::MoveOrderFormat), name, FormatLocation(p.x, p.y).c_str());
        ShowHelpLine(line, FontSmall, 0, HelpLineUpper);
    }
    LogFormationLocalOrders();
}
