// Objective point and symbol sheet lookups.
#include "state/MapLookups.h"

#include "state/Formations.h"

int32_t SymbolSheetCellWidth = 0, SymbolSheetCellHeight = 0;

// The result 39 also covers a formation that has no record and a track number out of range, so
// callers need only compare with ObjectivePointCount.
int FindObjectivePoint(int force, int32_t x, int32_t y, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return ObjectivePointCount;
    int32_t track = ObjectiveTrackInUse[force];
    // The events can name a fourth track; no track past the third is read.
    if (track < 0 || track >= ObjectiveTrackCount) return ObjectivePointCount;
    // Counting down means that if a track lists the hex twice, the higher index wins.
    for (int i = ObjectivePointCount - 1; i >= 0; --i) {
        const ObjectivePoint& p = f->tracks[track].points[i];
        if (p.x == x && p.y == y) return i;
    }
    return ObjectivePointCount;
}

ObjectivePointMatch FindObjectivePointAnyForce(int32_t x, int32_t y) {
    for (int force = 0; force < 2; ++force)
        for (uint32_t formation = 0; formation < NoFormation; ++formation) {
            int point = FindObjectivePoint(force, x, y, formation);
            if (point < ObjectivePointCount) return {force, formation, point};
        }
    return {2, NoFormation, ObjectivePointCount};
}

void SymbolSheetCell(int32_t code, int32_t x, int32_t y, int32_t& outColumn, int32_t& outRow) {
    int32_t index, row;
    if (code == 63) {
        // The low two bits of x and y pick the variant: hex (5, 2) gives 1 + 4 * 2 = 9, which is
        // row 9 / 8 + 8 = 9 and column 1. The 16 variants fill rows 8 and 9.
        index = (x & 3) + 4 * (y & 3);
        row = index / 8 + 8;
    } else {
        index = code - 1;
        row = index / 8;
    }
    // Code 0 gives index -1, whose remainder below would be a negative column.
    if (index < 0) {
        outColumn = outRow = 0;
        return;
    }
    int32_t column = index % 8;
    outColumn = row * SymbolSheetCellWidth;
    outRow = column * SymbolSheetCellHeight;
}
