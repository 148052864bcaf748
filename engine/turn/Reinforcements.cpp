// Arrivals, their placement search and the expected-reinforcements list.
#include "engine/turn/Reinforcements.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include "engine/turn/EventTriggers.h"
#include "engine/turn/Supply.h"
#include "engine/turn/TurnUpdates.h"
#include "state/SavedGameValues.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Brings due units onto the map and builds the sorted list of coming arrivals and departures.
// ArriveReinforcements makes units of fired events due and hands each due unit to
// ArriveReinforcement, which chooses the search by unit class; PlaceArrivingUnit then searches
// outwards and updates the unit's record. The unit's ENTRY ties both halves together: it is an
// event number or a turn depending on STATUS, and the list sorts by it.
// BuildExpectedReinforcements has to run before the scroll and row functions have current data.
uint32_t ExpectedReinforcementList[ExpectedReinforcementMax];
int32_t ExpectedReinforcementCount = 0;
int32_t ExpectedReinforcementFirstRow = 0;
int32_t ExpectedReinforcementScrollLimit = 0;

namespace {

bool HasItems(uint32_t unit) { return UnitHasEquipment(unit, false); }

// The range test comes first because the number may be NoEvent or larger, which is no index into
// the events.
bool IsUsableEvent(uint32_t event) { return event < NoEvent && IsEventDefined(event); }

}  // namespace

// Ring 0 is the target hex itself and is judged more mildly than the rings around it. The on-map
// test must stay first, since the later tests look the hex up by its coordinates.
bool IsArrivalHexFit(int32_t x, int32_t y, int32_t k, int force, uint32_t unit, bool edgeOnly, bool deepWaterOnly,
                     bool suppliedLand) {
    if (!IsHexOnMap(x, y)) return false;
    if (deepWaterOnly && !(IsHexPlayable(x, y) && IsDeepWaterHex(x, y))) return false;
    if (edgeOnly && !IsMapEdgeHex(x, y)) return false;  // a hex out of play is no edge hex
    // The target hex may lie in an excluded area; only hexes found by searching further out may
    // not.
    if (k > 0 && IsHexExcluded(x, y)) return false;
    // Units entering at the map edge and guerrillas may arrive on ground their force does not
    // hold.
    if (!edgeOnly && !IsGuerrillaUnit(unit) && HexOwner(x, y) != force) return false;
    if (suppliedLand) {
        if (Hex(x, y).ExtraDistance != 0) return false;
        if (k > 0 && !IsHexInSupply(x, y, force)) return false;  // in play, dry and supplied
    }
    return CanUnitDeployAt(x, y, unit, false);
}

// Note the argument order: the target's row comes before the force and its column after it. The
// found coordinates are written only on success. Among fitting hexes of one ring the lowest column
// wins, then the lowest row.
bool FindArrivalHex(int32_t targetY, int force, int32_t targetX, uint32_t unit, int32_t radius, bool edgeOnly,
                    bool deepWaterOnly, bool suppliedLand, int32_t& foundX, int32_t& foundY) {
    // Every hex inside ring k was tested at ring k - 1 under the same tests or looser ones (ring 0
    // skips the exclusion and supply tests), so it fails again; the first hex of the square that
    // passes lies on its border. Walking only the border in the square's order finds the same hex.
    auto fit = [&](int32_t x, int32_t y, int32_t k) {
        return IsArrivalHexFit(x, y, k, force, unit, edgeOnly, deepWaterOnly, suppliedLand);
    };
    // From a target on the map, rings this wide already reach every hex; a larger radius would
    // only walk outside the map.
    const int32_t limit = std::min<int32_t>(radius, 2 * MapGridSize);
    for (int32_t k = 0; k <= limit; ++k) {
        for (int32_t x = targetX - k; x <= targetX + k; ++x) {
            // Around (10,10) at k = 1 the order is column 9 rows 9 to 11, column 10 rows 9 and 11,
            // column 11 rows 9 to 11. At k = 0 both sides are the same column, so the target is
            // tested once.
            const bool borderColumn = x == targetX - k || x == targetX + k;
            if (borderColumn) {
                for (int32_t y = targetY - k; y <= targetY + k; ++y)
                    if (fit(x, y, k)) {
                        foundX = x;
                        foundY = y;
                        return true;
                    }
            } else {
                for (int32_t y : {targetY - k, targetY + k})
                    if (fit(x, y, k)) {
                        foundX = x;
                        foundY = y;
                        return true;
                    }
            }
        }
    }
    return false;
}

// The unit's record, the hex owner and the notice flag change only after the unit has been put on
// the hex, so a false result leaves them as they were and the search can be repeated with other
// tests.
bool PlaceArrivingUnit(int32_t targetY, int force, int32_t targetX, uint32_t unit, int32_t radius, bool edgeOnly,
                       bool deepWaterOnly, bool suppliedLand) {
    if (!IsUnitIndexValid(unit) || (force != 0 && force != 1)) return false;
    int32_t x = NoHex, y = NoHex;
    if (!FindArrivalHex(targetY, force, targetX, unit, radius, edgeOnly, deepWaterOnly, suppliedLand, x, y)) return false;
    UnitRecord& u = UnitTable[unit];
    if (!PushUnitOnHex(unit, x, y)) return false;  // refused for a unit that stands somewhere
    ReinforcementNoticeFlag[force] = 1;
    // The hex may have belonged to the enemy or to nobody when the search waived the ownership
    // test.
    SetHexOwner(x, y, force);
    RevealAroundHex(0, x, y, force);
    u.CHARACTERISTICS |= CharActionSpent | CharInSupply | CharArrivedThisTurn;
    // 999 is the value ArriveReinforcements passes over as naming no event; together with the new
    // status it ends the waiting.
    u.ENTRY = 999;
    u.GOINGTOX = NoHex;
    u.STATUS = StatusMobile;
    SetUnitFacing(FaceTheEnemy, unit, true);
    return true;
}

// Chooses radius and tests by unit class, then searches. Each early return leaves the unit's
// status and arrival hex alone, so it is tried again on a later turn.
void ArriveReinforcement(int force, uint32_t unit) {
    if (!HasItems(unit)) return;
    const UnitRecord& u = UnitTable[unit];
    if (u.X != NoHex) return;
    // Copied out before the search because placing the unit resets GOINGTOX.
    const int32_t x = u.GOINGTOX, y = u.GOINGTOY;
    if (!IsHexOnMap(x, y)) return;
    const int32_t wholeMap = std::max(MapMaxX, MapMaxY);
    // An ordinary ground unit keeps radius 0 and no flags: it arrives on its very hex or not at
    // all.
    int32_t radius = 0;
    bool edgeOnly = false, deepWaterOnly = false, suppliedLand = false;
    if (IsGroundUnit(unit)) {
        if (IsGuerrillaUnit(unit)) {
            // No edge or supply demand is set, and the hex test also waives ownership for this
            // class.
            radius = 3;
        } else if (IsMapEdgeHex(x, y)) {
            radius = 3;
            // A unit due at the edge may shift up to three hexes but must stay on the edge.
            edgeOnly = true;
        } else if (u.CHARACTERISTICS & CharNoAirDrop) {
            // These units, which the list marks as reconstituted, may move up to nine hexes,
            // though beyond the target only to supplied land.
            radius = 9;
            suppliedLand = true;
        } else if (HexOwner(x, y) != force) {
            return;  // waits until its force holds the arrival hex
        }
    } else if (IsNavalUnit(unit)) {
        radius = wholeMap;
        deepWaterOnly = true;
        // A ship due at the map edge enters at the edge; one due elsewhere may take deep water
        // further in.
        edgeOnly = IsMapEdgeHex(x, y);
    } else if (IsAirUnit(unit)) {
        radius = wholeMap;
        // Carrier-based aircraft look for deep water first; if that fails, the second search below
        // drops the demand.
        deepWaterOnly = UnitMovementClass(unit, false) == MoveClassCarrierBased;
    } else {
        // The remaining classes keep radius 0, so they arrive only when their own hex is on the
        // edge.
        edgeOnly = true;
    }
    if (PlaceArrivingUnit(y, force, x, unit, radius, edgeOnly, deepWaterOnly, suppliedLand)) return;
    // A carrier-based unit that found no ship at sea lands anywhere it may.
    if (deepWaterOnly && UnitMovementClass(unit, false) == MoveClassCarrierBased)
        PlaceArrivingUnit(y, force, x, unit, radius, edgeOnly, false, suppliedLand);
}

// The event pass covers all units before the first arrival, so a unit whose event has just fired
// can arrive in this same call.
void ArriveReinforcements() {
    const int32_t turn = Calendar.currentTurn;
    for (uint32_t i = 0; i < NoUnit; ++i) {
        UnitRecord& u = UnitTable[i];
        if (!HasItems(i) || u.STATUS != StatusArrivesOnEvent || u.ENTRY >= 999) continue;
        if (IsUsableEvent(u.ENTRY) && EventTable[u.ENTRY].state == EventFired) {
            // Status and ENTRY must change together: left alone, the event number would be read as
            // a turn.
            u.STATUS = StatusArrivesOnTurn;
            u.ENTRY = static_cast<uint32_t>(turn);
        }
    }
    for (int force = 0; force < 2; ++force) {
        // Cleared for each force before its arrivals; PlaceArrivingUnit sets it again for every
        // unit it places.
        ReinforcementNoticeFlag[force] = 0;
        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        for (uint32_t i = first; i < first + UnitsPerForce; ++i) {
            const UnitRecord& u = UnitTable[i];
            // Earlier turns count as due too, which is how a unit that found no hex gets its next
            // try.
            if (HasItems(i) && u.STATUS == StatusArrivesOnTurn && static_cast<int64_t>(u.ENTRY) <= turn)
                ArriveReinforcement(force, i);
        }
    }
}

void BuildExpectedReinforcements() {
    std::fill(std::begin(ExpectedReinforcementList), std::end(ExpectedReinforcementList), NoUnit);
    ExpectedReinforcementCount = 0;
    const int force = CurrentForce;
    if (force != 0 && force != 1) return;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    // A unit named by several events is listed once; the list never runs past its end.
    static bool listed[UnitCount];
    // The flags are static and outlive the call, so they have to be reset for each new list.
    std::fill(std::begin(listed), std::end(listed), false);
    auto list = [](uint32_t unit) {
        if (listed[unit] || ExpectedReinforcementCount >= ExpectedReinforcementMax) return;
        listed[unit] = true;
        ExpectedReinforcementList[ExpectedReinforcementCount++] = unit;
    };

    // With a last turn of 30, arrivals up to turn 40 are listed.
    const int64_t horizon = static_cast<int64_t>(Calendar.lastTurn) + 10;
    for (uint32_t i = first; i < first + UnitsPerForce; ++i)
        if (HasItems(i) && UnitTable[i].STATUS == StatusArrivesOnTurn &&
            (ScenarioEnded || UnitTable[i].ENTRY <= horizon))
            list(i);

    for (int32_t ev = 0; ev < EventCount; ++ev) {
        const EventRecord& e = EventTable[ev];
        if (!IsEventDefined(static_cast<uint32_t>(ev)) || e.TRIGGER != 3) continue;
        if (e.state != EventActivated && e.state != EventRepeatable && e.state != EventArmed) continue;
        if (e.EFFECT == 12 || e.EFFECT == 64) {
            // For these two effects VALUE is a unit index and is checked before it is used as one.
            if (e.VALUE < 0 || e.VALUE >= UnitCount) continue;
            const uint32_t u = static_cast<uint32_t>(e.VALUE);
            if (!UnitHasEquipment(u, true) || UnitForce(u) != force) continue;
            // A departing unit borrows ENTRY for the event's turn, so the sort and the turn column
            // treat it like an arrival.
            UnitTable[u].ENTRY = static_cast<uint32_t>(e.TURN);
            list(u);
        } else if (e.EFFECT == 36) {
            if (e.VALUE < 0 || !IsUnitDefined(static_cast<uint32_t>(e.VALUE))) continue;
            // Division drops the lowest seven bits: icon words 300 and 380 both give 2 and match,
            // while 390 gives 3. The named unit thus stands for all of this force's units with the
            // same upper part.
            const uint32_t colour = UnitTable[e.VALUE].IconWord / 128;
            for (uint32_t u = first; u < first + UnitsPerForce; ++u) {
                if (!UnitHasEquipment(u, true) || UnitTable[u].IconWord / 128 != colour) continue;
                UnitTable[u].ENTRY = static_cast<uint32_t>(e.TURN);
                list(u);
            }
        }
    }

    // Stable, so units of the same turn stay in the order they were listed: arrivals by index,
    // then departures by event.
    std::stable_sort(ExpectedReinforcementList, ExpectedReinforcementList + ExpectedReinforcementCount,
                     [](uint32_t a, uint32_t b) { return CompareReinforcementEntry(a, b) < 0; });
    // With 20 entries and 16 rows the limit is 4; a list that fits gives 0.
    ExpectedReinforcementScrollLimit =
        std::clamp(ExpectedReinforcementCount - ExpectedReinforcementRows, 0, ExpectedReinforcementMax - ExpectedReinforcementRows);
}

int CompareReinforcementEntry(uint32_t a, uint32_t b) {
    if (!IsUnitIndexValid(a) || !IsUnitIndexValid(b)) return 0;
    // ENTRY is unsigned, so 3 less 5 would wrap to a huge number; widened first, it is -2 and
    // gives -1.
    const int64_t d = static_cast<int64_t>(UnitTable[a].ENTRY) - UnitTable[b].ENTRY;
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// With a limit of 4, scrolling 16 rows down from row 3 stops at 4 and returns true; the same call
// again returns false.
bool ScrollReinforcementList(int32_t rows) {
    const int32_t before = ExpectedReinforcementFirstRow;
    const int64_t next = static_cast<int64_t>(before) + rows;
    ExpectedReinforcementFirstRow =
        static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::max(ExpectedReinforcementScrollLimit, 0)));
    return ExpectedReinforcementFirstRow != before;
}

bool IsReinforcementRowShown(uint32_t unit) { return IsUnitIndexValid(unit) && HasItems(unit); }

int32_t ReinforcementRowTurn(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    const int64_t lo = static_cast<int64_t>(Calendar.currentTurn) + 1;
    const int64_t entry = UnitTable[unit].ENTRY;
    // On turn 5 an overdue ENTRY of 3 is raised to 6 and shown as 7, while an ENTRY of 10 is shown
    // as 11. The inner minimum keeps the lower bound from passing 999, which clamp requires.
    return static_cast<int32_t>(std::clamp<int64_t>(entry, std::min<int64_t>(lo, 999), 999) + 1);
}

FixedText<160> ReinforcementRowText(uint32_t unit, int column) {
    FixedText<160> out;
    auto& buffer = out.text;
    buffer[0] = 0;
    if (!IsUnitIndexValid(unit)) return out;
    const UnitRecord& u = UnitTable[unit];
    // A listed unit that is on the map is one about to leave, so this picks both the coordinates
    // and the remark.
    const bool standing = UnitHasEquipment(unit, true);
    switch (column) {
    case 0: std::snprintf(buffer, sizeof buffer, "%d", ReinforcementRowTurn(unit)); break;
    case 1: FormatClipped(buffer, sizeof buffer, "%s", FormatTurnDate(Calendar, ReinforcementRowTurn(unit) - 1, false).c_str()); break;
    case 2:
        std::snprintf(buffer, sizeof buffer, "%d,%d", standing ? u.X : u.GOINGTOX, standing ? u.Y : u.GOINGTOY);
        break;
    case 3: {
        char name[UnitNameBytes + 1] = {};
        // The stored names have a fixed width; the extra zero byte in the buffer ends the text
        // when a name fills it.
        std::memcpy(name, u.NAME, UnitNameBytes);
        const uint32_t formation = FormationOfUnit(unit);
        const FormationRecord* f = Formation(UnitForce(unit), formation);
        char formationName[FormationNameBytes + 1] = {};
        if (f) std::memcpy(formationName, f->name, FormationNameBytes);
        FormatClipped(buffer, sizeof buffer, "%s,%s", formationName, name);
        break;
    }
    case 4:
        if (standing)
            FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::Withdraws));
        else if (u.CHARACTERISTICS & CharNoAirDrop)
            FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::Reconstituted));
        break;
    default: break;
    }
    return out;
}
