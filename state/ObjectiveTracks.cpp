// Objective tracks of the formations.
#include "state/ObjectiveTracks.h"

#include "core/ProgramState.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

// Reads and edits the objective tracks held in each formation's record. Most functions reach a
// track through TrackInUse, whose number is chosen per force, so all formations of a force follow
// the same one. Gap finding and compaction instead cover all the tracks of a formation. An x of
// 999 alone marks a point as empty; y and value play no part in that test.
bool IsEmpty(const ObjectivePoint& p) { return p.x == 999; }
bool IsPointOnMap(const ObjectivePoint& p) { return IsHexOnMap(p.x, p.y); }

}  // namespace

ObjectiveTrack* TrackInUse(int force, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return nullptr;
    int32_t track = ObjectiveTrackInUse[force];
    return track >= 0 && track < ObjectiveTrackCount ? &f->tracks[track] : nullptr;
}

int HasTrackGap(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return 0;
    for (const ObjectiveTrack& t : f->tracks)
        for (int i = 1; i < ObjectivePointCount; ++i)
            if (IsEmpty(t.points[i - 1]) && !IsEmpty(t.points[i])) return 1;
    return 0;
}

// Only the last point is tested, so a track with a gap but a filled last point counts as full
// until it is compacted.
bool TrackHasRoom(int force, uint32_t formation) {
    const ObjectiveTrack* t = TrackInUse(force, formation);
    return t && IsEmpty(t->points[ObjectivePointCount - 1]);
}

int FirstEmptyObjectivePoint(int force, uint32_t formation) {
    const ObjectiveTrack* t = TrackInUse(force, formation);
    if (!t) return ObjectivePointCount;
    for (int i = 0; i < ObjectivePointCount; ++i)
        if (IsEmpty(t->points[i])) return i;
    return ObjectivePointCount;
}

int LastObjectivePoint(int force, uint32_t formation) {
    const ObjectiveTrack* t = TrackInUse(force, formation);
    if (!t) return ObjectivePointCount;
    // Tests the map, not emptiness, so a filled point that lies off the map is passed over too.
    for (int i = ObjectivePointCount - 1; i >= 0; --i)
        if (IsPointOnMap(t->points[i])) return i;
    return ObjectivePointCount;
}

void CompactObjectiveTracks(uint32_t formation, int force) {
    FormationRecord* f = Formation(force, formation);
    if (!f || !HasTrackGap(force, formation)) return;
    // Each pass moves the points behind a gap forward by one place, so a gap of two needs two
    // passes: A, -, -, B, C becomes A, -, B, C, -, then A, B, C, -, -. A last pass that moves
    // nothing ends the loop.
    for (bool moved = true; moved;) {
        moved = false;
        for (ObjectiveTrack& t : f->tracks)
            for (int i = 1; i < ObjectivePointCount; ++i)
                if (IsEmpty(t.points[i - 1]) && !IsEmpty(t.points[i])) {
                    t.points[i - 1] = t.points[i];
                    t.points[i].x = 999;
                    t.points[i].value = 0;
                    moved = true;
                }
    }
}

void CompactAllObjectiveTracks() {
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = 0; f < NoFormation; ++f) CompactObjectiveTracks(f, force);
}

void InsertObjectivePoint(int force, uint32_t formation, int index) {
    ObjectiveTrack* t = TrackInUse(force, formation);
    if (!t || index < 0 || index >= ObjectivePointCount || !TrackHasRoom(force, formation)) return;
    // Runs from the end down so that each point is copied before it is overwritten. The point
    // dropped off the end is known to be empty from TrackHasRoom.
    for (int i = ObjectivePointCount - 1; i > index; --i) t->points[i] = t->points[i - 1];
    t->points[index].x = 999;
    t->points[index].value = 0;
}

bool HasObjectiveAt(int32_t x, int32_t y) {
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = 0; f < NoFormation; ++f)
            if (const ObjectiveTrack* t = TrackInUse(force, f))
                for (const ObjectivePoint& p : t->points)
                    if (!IsEmpty(p) && p.x == x && p.y == y) return IsHexOnMap(x, y);
    return false;
}

void SetObjectiveValue(int32_t x, int32_t y, int32_t value) {
    if (!IsHexOnMap(x, y)) return;
    // A value outside the hex byte's 0..99 is held to it.
    value = value < 0 ? 0 : value > 99 ? 99 : value;
    // The hex is written even when no track has a point there; the loops below keep matching
    // points equal to it.
    Hex(x, y).VictoryPoints = static_cast<uint8_t>(value);
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = 0; f < NoFormation; ++f)
            if (ObjectiveTrack* t = TrackInUse(force, f))
                for (ObjectivePoint& p : t->points)
                    if (!IsEmpty(p) && p.x == x && p.y == y) p.value = value;
}

void SendOffMapUnitsToObjective(int force, uint32_t formation, int32_t x, int32_t y) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return;
    for (uint32_t entry : f->units) {
        if (!UnitHasEquipment(entry, false) || UnitHasEquipment(entry, true)) continue;
        UnitRecord& u = UnitTable[entry];
        // Units in another status keep their destination and entry as they are.
        if (u.STATUS != StatusNotDeployed) continue;
        u.GOINGTOX = x;
        u.GOINGTOY = y;
        u.ENTRY = 0;
        u.STATUS = StatusArrivesOnTurn;
    }
}
