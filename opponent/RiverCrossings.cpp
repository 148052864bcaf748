// Rivers and bridges for the computer opponent: ford searches, the second-bridge test, and the
// formation an independent unit supports.
#include "opponent/RiverCrossings.h"

#include <algorithm>

#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "state/Formations.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/PathSteps.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

bool HasMinorRiverOrCanal(int32_t x, int32_t y) { return HexHasRiver(x, y) || HexHasCanal(x, y); }
bool HasMajorWater(int32_t x, int32_t y) { return HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y); }

// The growing squares around (x, y), column by column and from the top row down, held to the map:
// the first hex that passes the test; x 999 when none.
template <class Test>
POHex FirstInGrowingSquares(int32_t x, int32_t y, int32_t radius, Test test) {
    for (int32_t k = 0; k <= radius; ++k) {
        const int32_t x0 = std::max(x - k, 0), x1 = std::min(x + k, MapMaxX);
        const int32_t y0 = std::max(y - k, 0), y1 = std::min(y + k, MapMaxY);
        for (int32_t cx = x0; cx <= x1; ++cx)
            for (int32_t cy = y0; cy <= y1; ++cy)
                if (test(cx, cy)) return {cx, cy, 0};
    }
    return {};
}

// A copy of the traced line: the ford searches must not depend on what else uses the buffer.
int CopyLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, PathStep (&line)[PathStepCount]) {
    TraceHexLine(x0, y0, x1, y1);
    int n = 0;
    while (n < PathStepScanLimit && PathStepList[n].x != NoHex) {
        line[n] = PathStepList[n];
        ++n;
    }
    return n;
}

bool IsOwnDryHex(const POHex& h) {
    return IsHexPlayable(h.x, h.y) && !IsDeepWaterHex(h.x, h.y) && !IsShallowWaterHex(h.x, h.y) &&
           HexOwner(h.x, h.y) == CurrentForceIndex();
}

}  // namespace

POHex FindFordNear(int32_t x, int32_t y, bool allowSecondary, bool allowMajor, int32_t radius) {
    if (!IsHexPlayable(x, y) || !HexHasRiverOrCanal(x, y)) return {};
    radius = std::clamp(radius, 0, MapGridSize);
    POHex ford = FirstInGrowingSquares(x, y, radius, [](int32_t cx, int32_t cy) { return HexHasBridge(cx, cy, 1); });
    if (ford.x != NoHex) {
        POUnitLog("Primary ford at %d,%d.", ford.x, ford.y);
        return ford;
    }
    if (!allowSecondary) return {};
    ford = FirstInGrowingSquares(x, y, radius, [allowMajor](int32_t cx, int32_t cy) {
        return IsHexPlayable(cx, cy) && (HasMinorRiverOrCanal(cx, cy) || (allowMajor && HasMajorWater(cx, cy)));
    });
    if (ford.x != NoHex) POUnitLog("Secondary ford at %d,%d.", ford.x, ford.y);
    return ford;
}

POHex SeekFord(int mode, bool allowMajor, int32_t radius) {
    const uint32_t unit = CurrentUnit;
    POUnitLog("PO unit %s seeks needed_ford_hex.", POUnitName(unit).c_str());
    if (unit >= NoUnit) return {};
    const int force = CurrentForceIndex();
    const UnitRecord& u = UnitTable[unit];
    const POHex start{u.X, u.Y, 0};
    const uint32_t formation = FollowedFormation();
    const ObjectiveTrack* track = POTrack(formation);
    const auto failed = [&]() {
        POUnitLog("PO unit %s did not find ford location (%d,%d).", POUnitName(unit).c_str(), start.x, start.y);
        return POHex{};
    };
    if (!track) return failed();
    const int i0 = FirstOpenObjective(formation);
    const auto point = [track](int i) { return track->points[i]; };
    PathStep line[PathStepCount];

    if (!IsTrackPointOnMap(formation, 1)) {
        const POHex ford = FindFordNear(point(0).x, point(0).y, true, allowMajor, radius);
        if (mode == 1 && IsHexOnMap(ford.x, ford.y)) {
            POUnitLog("PO unit %s finds ford3 at %d,%d.", POUnitName(unit).c_str(), ford.x, ford.y);
            return ford;
        }
        if (mode != 1 && IsLandHex(ford.x, ford.y) && HexOwner(ford.x, ford.y) == force) {
            POUnitLog("PO unit %s finds ford4 at %d,%d.", POUnitName(unit).c_str(), ford.x, ford.y);
            return ford;
        }
        if (mode == 1) return failed();
    } else if (mode == 1) {
        // Track point 39 is "none": nothing to walk back from.
        if (i0 < 1 || i0 > 38) return failed();
        for (int i = i0; i >= 1; --i) {
            const int n = CopyLine(point(i - 1).x, point(i - 1).y, point(i).x, point(i).y, line);
            for (int s = 0; s < n; ++s) {
                const POHex ford = FindFordNear(line[s].x, line[s].y, true, allowMajor, radius);
                if (IsHexOnMap(ford.x, ford.y)) {
                    POUnitLog("PO unit %s finds ford1 at %d,%d.", POUnitName(unit).c_str(), ford.x, ford.y);
                    return ford;
                }
            }
        }
        return failed();
    }
    // Mode 0: along the whole track, inner hexes of each segment from the far end back; plain
    // river hexes count only on the segment that leads to the open objective.
    const int secondarySegment = std::min(std::max(i0, 1), 38);
    for (int i = 1; i <= 38 && IsTrackPointOnMap(formation, i); ++i) {
        const int n = CopyLine(point(i - 1).x, point(i - 1).y, point(i).x, point(i).y, line);
        for (int s = n - 2; s >= 1; --s) {
            const POHex ford = FindFordNear(line[s].x, line[s].y, i == secondarySegment, allowMajor, radius);
            if (ford.x != NoHex && IsOwnDryHex(ford)) {
                POUnitLog("PO unit %s finds ford2 at %d,%d.", POUnitName(unit).c_str(), ford.x, ford.y);
                return ford;
            }
        }
    }
    return failed();
}

bool IsOnlyBridgeNearby(int32_t x, int32_t y) {
    if (!HexHasRiverOrCanal(x, y)) return true;
    const int32_t x0 = std::max(x - 4, 0), x1 = std::min(x + 4, MapMaxX);
    const int32_t y0 = std::max(y - 4, 0), y1 = std::min(y + 4, MapMaxY);
    for (int32_t cx = x0; cx <= x1; ++cx) {
        if (cx == x) continue;
        for (int32_t cy = y0; cy <= y1; ++cy) {
            if (cy == y || !HexHasBridge(cx, cy, 0)) continue;
            POUnitLog("Second Blowable Bridge at %d,%d.", cx, cy);
            return false;
        }
    }
    return true;
}

namespace {

struct SupportCandidate {
    uint32_t formation = NoFormation;
    int32_t similarity = 16575;
};

}  // namespace

uint32_t FollowedFormation() {
    const FormationRecord* f = Formation(CurrentForceIndex(), SelectedFormation);
    return f && f->orders == OrdersIndependent ? AssignSupport() : SelectedFormation;
}

uint32_t AssignSupport() {
    const uint32_t selected = SelectedFormation;
    if (selected >= NoFormation) return selected;
    const int force = CurrentForceIndex();
    SupportCandidate list[NoFormation];
    int found = 0;
    for (uint32_t f = 0; f < NoFormation; ++f) {
        if (f == selected || !FormationHasUnits(force, f, false) || FormationAdvanceRank(f) != 0) continue;
        const FormationRecord* rec = Formation(force, f);
        if (!rec || rec->orders == OrdersIndependent) continue;
        list[found++] = {f, TrackPathSimilarity(f)};
    }
    // The closest three by path similarity (ties keep formation order); a second or third far
    // behind the first drops out. Only real candidates count: the empty entries would lower the
    // count, and sorting past the count could bring a dropped one back.
    std::stable_sort(list, list + found,
                     [](const SupportCandidate& a, const SupportCandidate& b) { return a.similarity < b.similarity; });
    int count = std::min(found, 3);
    for (int i = count - 1; i >= 1; --i)
        if (static_cast<int64_t>(list[i].similarity) > 2 * static_cast<int64_t>(list[0].similarity)) count = i;
    std::sort(list, list + count,
              [](const SupportCandidate& a, const SupportCandidate& b) { return a.formation < b.formation; });
    if (count < 2) return selected;
    const SupportCandidate& chosen = list[(CurrentUnit % 3) % static_cast<uint32_t>(count)];
    POUnitLog("PO unit %s will support formation %s. Path similarity value=%d.", POUnitName(CurrentUnit).c_str(),
              POFormationName(force, chosen.formation).c_str(), chosen.similarity);
    return chosen.formation;
}
