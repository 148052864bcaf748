// The defensive line point of a formation of the computer opponent.
#include "opponent/DefensiveLine.h"

#include "engine/turn/Supply.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentQueries.h"
#include "state/Formations.h"
#include "state/HexLines.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"

namespace {

// Walks the line from the centre toward T: the first step that is T, or from which the flank
// toward T holds and a land path leads to T.
POHex WalkLine(const POHex& centre, int32_t tx, int32_t ty) {
    TraceHexLine(centre.x, centre.y, tx, ty);
    // The flank tests trace nothing, but keep a copy: the buffer is shared.
    PathStep line[PathStepCount];
    for (int i = 0; i < PathStepCount; ++i) line[i] = PathStepList[i];
    for (int i = 0; i < PathStepScanLimit && line[i].x != NoHex; ++i) {
        const int32_t x = line[i].x, y = line[i].y;
        if (x == tx && y == ty) return {x, y, 0};
        if (FlankSecure(3, x, y, tx, ty, POSearchRadius) && !LacksLandPath(x, y, tx, ty)) return {x, y, 0};
    }
    return {};
}

}  // namespace

POHex DefensiveLinePoint(uint32_t formation, int mode) {
    if (!IsTrackPointOnMap(formation, 1)) return {};
    const ObjectiveTrack* track = POTrack(formation);
    const POHex centre = FormationCentre(formation);
    const int force = CurrentForceIndex();
    POHex point;
    const int secure = LastSecureTrackPointOf(formation);
    if (secure < 39) {
        const ObjectivePoint& t = track->points[secure];
        if (t.x != centre.x || t.y != centre.y) point = WalkLine(centre, t.x, t.y);
    }
    if (POMessagePump()) return point;
    if (point.x == NoHex) {
        for (const SupplyPoint& s : SupplyPointList[force]) {
            const int32_t x = static_cast<int32_t>(s.x), y = static_cast<int32_t>(s.y);
            if (!IsHexOnMap(x, y) || HexOwner(x, y) != force) continue;
            if (LacksLandPath(centre.x, centre.y, x, y) || (x == centre.x && y == centre.y)) continue;
            point = WalkLine(centre, x, y);
            break;
        }
    }
    if (POMessagePump()) return point;
    if (point.x == NoHex) {
        for (const SupplyPoint& s : SupplyPointList[force]) {
            const int32_t x = static_cast<int32_t>(s.x), y = static_cast<int32_t>(s.y);
            if (!IsHexOnMap(x, y) || HexOwner(x, y) == force) continue;
            point = WalkLine(centre, x, y);
            break;
        }
    }
    if (POMessagePump()) return point;
    if (point.x == NoHex && mode != 2) point = {track->points[0].x, track->points[0].y, 0};
    return point;
}
