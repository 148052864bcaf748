// Objective tracks of the formations.
#include "state/ObjectiveTracks.h"

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

constexpr int32_t TrackArrowColour = 16776960;  // cyan
constexpr int32_t UnitArrowColour = 255;        // red

bool IsEmpty(const ObjectivePoint& p) { return p.x == 999; }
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
    for (int i = ObjectivePointCount - 1; i >= 0; --i)
        if (IsPointOnMap(t->points[i])) return i;
    return ObjectivePointCount;
}

void CompactObjectiveTracks(uint32_t formation, int force) {
    FormationRecord* f = Formation(force, formation);
    if (!f || !HasTrackGap(force, formation)) return;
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
    for (int i = ObjectivePointCount - 1; i > index; --i) t->points[i] = t->points[i - 1];
    t->points[index].x = 999;
    t->points[index].value = 0;
}

int ObjectiveContextMenu(uint32_t formation) {
    int32_t answer =
        TrackObjectiveContextMenu(TrackHasRoom(CurrentForce, formation), HasTrackGap(CurrentForce, formation) != 0);
    return answer >= 1 && answer <= 4 ? answer : 0;
}

bool PromptObjectiveValue(int32_t x, int32_t y) {
    bool found = false;
    for (int force = 0; force < 2 && !found; ++force)
        for (uint32_t f = 0; f < NoFormation && !found; ++f)
            if (const ObjectiveTrack* t = TrackInUse(force, f))
                for (const ObjectivePoint& p : t->points)
                    if (!IsEmpty(p) && p.x == x && p.y == y) found = true;
    if (!found || !IsHexOnMap(x, y)) {
        ModalMessageBox(Text(TextId::NoObjective), Text(TextId::ThereIsNoObjectiveAtThatLocation), {Text(TextId::Continue)});
        return false;
    }
    HexRecord& h = Hex(x, y);
    int32_t answer = NumberEntryBox(h.VictoryPoints, Text(TextId::ObjectiveValue), Text(TextId::PleaseEnterANewObjectiveValue099), 0, 99);
    // A value outside the hex byte's 0..99 (a provider that does not clamp) is held to it.
    int32_t value = answer < 0 ? 0 : answer > 99 ? 99 : answer;
    h.VictoryPoints = static_cast<uint8_t>(value);
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = 0; f < NoFormation; ++f)
            if (ObjectiveTrack* t = TrackInUse(force, f))
                for (ObjectivePoint& p : t->points)
                    if (!IsEmpty(p) && p.x == x && p.y == y) p.value = value;
    return true;
}

void SendOffMapUnitsToObjective(int force, uint32_t formation, int32_t x, int32_t y) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return;
    for (uint32_t entry : f->units) {
        if (!UnitHasEquipment(entry, false) || UnitHasEquipment(entry, true)) continue;
        UnitRecord& u = UnitTable[entry];
        if (u.STATUS != StatusNotDeployed) continue;
        u.GOINGTOX = x;
        u.GOINGTOY = y;
        u.ENTRY = 0;
        u.STATUS = StatusArrivesOnTurn;
    }
}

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
