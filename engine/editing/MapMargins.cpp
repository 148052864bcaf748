// Margins, boundaries and the clean-up of what falls off the map.
#include "engine/editing/MapMargins.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/MapEdits.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"

namespace {

// Resizes the scenario map and clears what the new size leaves outside it. A margin command asks
// for a number of cells and changes the extent, moving the contents as well at the top and left
// edges, while the boundary box collects both limits in working copies and applies them together.
// Both paths end in AfterExtentChange, which needs the new MapMaxX and MapMaxY in place because
// its centring, highlight check and off-map tests read them. The four edge functions leave that
// step to their caller.
const char* const InsertPrompt = Text(TextId::EnterTheNumberOfCellsToInsertMin);
const char* const ClipPrompt = Text(TextId::EnterTheNumberOfCellsToClipMin);
const char* const InsertEvenPrompt = Text(TextId::EnterAnEvenNumberOfCellsToInsert);
const char* const ClipEvenPrompt = Text(TextId::EnterAnEvenNumberOfCellsToClip);
constexpr int32_t MapLastIndex = MapGridSize - 1;

// The number of cells asked (0..maximum); 0 changes nothing.
int32_t AskCells(const char* title, const char* prompt, int32_t maximum) {
    // A map already at its limit gives a maximum of 0, so the box can only answer 0 and the caller
    // stops there.
    if (maximum < 0) maximum = 0;
    char text[128];
    FormatClipped(text, sizeof text, "%s %d.", prompt, maximum);
    const int32_t answer = NumberEntryBox(0, title, text, 0, maximum);
    return answer < 0 ? 0 : answer > maximum ? maximum : answer;
}

// MapMaxX and MapMaxY are last valid indexes, not sizes, so a coordinate equal to them is still on
// the map. The callers rule out NoHex first, since an empty entry is not one lying off the map.
bool OffMap(int64_t x, int64_t y) {
    return x < 0 || y < 0 || x > MapMaxX || y > MapMaxY;
}

void Notice(const char* text) { ModalMessageBox(Text(TextId::Notice), text, {Text(TextId::Continue)}); }

// The map changed its extent: the view, the weather zones and the clean-up follow.
void AfterExtentChange() {
    // The clean-up shows modal notices, so the drawing comes last and shows the map with the
    // removals done.
    CenterViewOnHex(MapMaxX / 2, MapMaxY / 2);
    SetUpWeatherZones();
    // A highlight left on a clipped hex would name a place outside the map, so it is dropped
    // before the redraw.
    const MapHex highlight = HighlightHex();
    if (highlight.x != NoHex && !IsHexOnMap(highlight.x, highlight.y)) SetHighlightHex(NoHex, NoHex);
    UndeployOffMapUnits();
    NoticePlaceNamesRemoved();
    NoticeSupplyPointsRemoved();
    NoticeReviewEventList();
    RedrawMapView(0);
    DrawMicroview();
    PresentAll();
}

}  // namespace

bool EditRightMargin(bool clip) {
    // With MapMaxX at 99 and a smallest last index of 19, up to 80 columns can be clipped; with a
    // 300-wide grid up to 200 can be inserted.
    const int32_t n = clip ? AskCells(Text(TextId::ClipRightMargin), ClipPrompt, MapMaxX - MapMinLastIndex)
                           : AskCells(Text(TextId::InsertRightMargin), InsertPrompt, MapLastIndex - MapMaxX);
    if (n == 0) return false;
    SetMapExtentAndView(clip ? MapMaxX - n : MapMaxX + n, MapMaxY);
    return true;
}

bool EditBottomMargin(bool clip) {
    const int32_t n = clip ? AskCells(Text(TextId::ClipBottomMargin), ClipPrompt, MapMaxY - MapMinLastIndex)
                           : AskCells(Text(TextId::InsertBottomMargin), InsertPrompt, MapLastIndex - MapMaxY);
    if (n == 0) return false;
    SetMapExtentAndView(MapMaxX, clip ? MapMaxY - n : MapMaxY + n);
    return true;
}

bool EditTopMargin(bool clip) {
    const int32_t n = clip ? AskCells(Text(TextId::ClipTopMargin), ClipPrompt, MapMaxY - MapMinLastIndex)
                           : AskCells(Text(TextId::InsertTopMargin), InsertPrompt, MapLastIndex - MapMaxY);
    if (n == 0) return false;
    // ShiftMapContents sets the new extent itself, from the old one plus this signed count;
    // setting it here as well would apply the change twice.
    ShiftMapContents(0, clip ? -n : n);
    return true;
}

bool EditLeftMargin(bool clip) {
    const int32_t room = clip ? MapMaxX - MapMinLastIndex : MapLastIndex - MapMaxX;
    // The offered maximum is rounded down to even: room for 81 columns is offered as 80.
    const int32_t n = clip ? AskCells(Text(TextId::ClipLeftMargin), ClipEvenPrompt, room & ~1)
                           : AskCells(Text(TextId::InsertLeftMargin), InsertEvenPrompt, room & ~1);
    // The box accepts odd numbers, so the answer is rounded too: 7 becomes 6, and 1 becomes 0 and
    // changes nothing.
    const int32_t m = n & ~1;
    if (m == 0) return false;
    ShiftMapContents(clip ? -m : m, 0);
    return true;
}

void NoticePlaceNamesRemoved() {
    bool any = false;
    for (PlaceName& p : PlaceNameTable) {
        if (p.x == NoHex || !OffMap(p.x, p.y)) continue;
        // NoHex in x alone marks the record as free; y keeps its old value.
        p.x = NoHex;
        std::memset(p.name, 0, sizeof p.name);
        any = true;
    }
    if (any) Notice(Text(TextId::OffMapPlaceNamesHaveBeenRemoved));
}

void NoticeSupplyPointsRemoved() {
    bool any = false;
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) {
            // The unsigned comparison also catches points pushed past the top or left edge: x 2
            // shifted by -5 wraps to 4294967293, far above MapMaxX.
            if (p.x == static_cast<uint32_t>(NoHex) || (p.x <= static_cast<uint32_t>(MapMaxX) &&
                                                         p.y <= static_cast<uint32_t>(MapMaxY)))
                continue;
            p.x = NoHex;
            any = true;
        }
    if (any) Notice(Text(TextId::OffMapSupplyPointsHaveBeenRemoved));
}

void NoticeReviewEventList() {
    for (const EventRecord& e : EventTable)
        if (e.X > MapMaxX || e.Y > MapMaxY) {
            Notice(Text(TextId::PleaseReviewTheEventList));
            return;
        }
}

void UndeployOffMapUnits() {
    bool units = false;
    // NoUnit doubles as the end of the unit numbers, so this walks both forces.
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        UnitRecord& u = UnitTable[unit];
        if (u.X == NoHex || !OffMap(u.X, u.Y) || !UnitHasEquipment(unit, false)) continue;
        // Beyond the map no stack walk reaches the hex: the unit leaves it directly, and the hex
        // it stood on keeps no top unit. Its destination is its own, not its last position.
        if (IsHexOnGrid(u.X, u.Y)) UnitHexIndex[u.X * MapGridSize + u.Y] = static_cast<int16_t>(NoUnit);
        u.X = NoHex;
        u.NextInStack = NoUnit;
        // During a game the unit's status is left as it was.
        if (AppMode != ModeGame) u.STATUS = StatusArrivesOnTurn;
        units = true;
    }
    // This pass must follow the first: a unit that lost both its hex and its destination then ends
    // as StatusNotDeployed, not StatusArrivesOnTurn.
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        UnitRecord& u = UnitTable[unit];
        if (u.GOINGTOX == NoHex || !OffMap(u.GOINGTOX, u.GOINGTOY) || !UnitHasEquipment(unit, false)) continue;
        u.GOINGTOX = NoHex;
        u.STATUS = StatusNotDeployed;
        units = true;
    }
    if (units) Notice(Text(TextId::OffMapUnitsHaveBeenUndeployed));
    bool objectives = false;
    for (FormationRecord& f : FormationTable)
        for (ObjectiveTrack& t : f.tracks)
            for (ObjectivePoint& p : t.points) {
                if (p.x == NoHex || !OffMap(p.x, p.y)) continue;
                p.x = NoHex;
                objectives = true;
            }
    if (objectives) Notice(Text(TextId::OffMapObjectivesHaveBeenRemoved));
}

bool ChangeMapBoundaries() {
    // Working copies, so that Cancel or a closing window leaves the map untouched whatever was
    // entered before.
    int32_t lastX = MapMaxX, lastY = MapMaxY;
    const char* const Prompt = Text(TextId::PleaseEnterANewBoundaryLimit20300);
    for (;;) {
        if (IsClosing()) return false;
        char xLabel[48], yLabel[48];
        // The user sees sizes while the code keeps last indexes: a last index of 99 is shown as
        // 100.
        FormatClipped(xLabel, sizeof xLabel, "%s: %d", Text(TextId::XBoundary), lastX + 1);
        FormatClipped(yLabel, sizeof yLabel, "%s: %d", Text(TextId::YBoundary), lastY + 1);
        // Asked until Done or Cancel: a menu command or the window's end that ends the question or
        // an entry is no answer, and cancels.
        int answer = ModalChoiceBox(Text(TextId::MapBoundaries), Text(TextId::WhichMapBoundaryDoYouWishToChange),
                                    {xLabel, yLabel, Text(TextId::Done), Text(TextId::Cancel)});
        if (answer > 4) answer -= 4;  // the same button with Shift held
        auto ask = [&](const char* title, int32_t& last) {
            // The size entered becomes a last index again, 20 giving 19, and is clamped so the
            // extent stays within the grid. The answered check comes first, so an abandoned entry
            // never reaches the working copy.
            const int32_t n = NumberEntryBox(last + 1, title, Prompt, MapMinLastIndex + 1, MapGridSize);
            if (!LastBoxAnswered()) return false;
            const int32_t v = n - 1;
            last = v < MapMinLastIndex ? MapMinLastIndex : v > MapLastIndex ? MapLastIndex : v;
            return true;
        };
        if (answer == 1) {
            if (!ask(Text(TextId::XBoundary), lastX)) return false;
        } else if (answer == 2) {
            if (!ask(Text(TextId::YBoundary), lastY)) return false;
        } else if (answer == 3) {
            break;
        } else {
            return false;
        }
    }
    // Done applies the limits and runs the clean-up even when neither number was changed. Only the
    // right and bottom edges move, so no contents shift.
    SetMapExtentAndView(lastX, lastY);
    AfterExtentChange();
    return true;
}

void AdjustMapMargin(int side, bool clip) {
    bool changed = false;
    switch (side) {
    case 0: changed = EditTopMargin(clip); break;
    case 1: changed = EditRightMargin(clip); break;
    case 2: changed = EditBottomMargin(clip); break;
    case 3: changed = EditLeftMargin(clip); break;
    default: return;
    }
    // A zero answer skips the clean-up, so the view is not recentred and the weather zones are not
    // set up again for nothing.
    if (changed) AfterExtentChange();
}
