// Event execution and the effect kinds.
#include "engine/turn/EventEffects.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/NewsLines.h"
#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/Supply.h"
#include "engine/turn/TheaterOptionRules.h"
#include "state/SavedGameValues.h"
#include "services/Shell.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitLoad.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"
#include "state/Weather.h"

// Runs scenario events and carries out their effects. ExecuteEvent tests the event's chance, lets
// ApplyEffect do the work, settles the event's state and then passes control to the events that
// depend on it. Effects write to force values, units, hexes or other events, while the front and
// ending effects just raise flags such as this one. Because an effect can run another event at
// once, these calls nest, and EventExecuting keeps an event from being entered again while it is
// still running. The true or false result travels back up through the nested calls and says
// whether a linked event was activated.
int32_t EventCoolFrontFlag = 0;
int32_t EventWarmFrontFlag = 0;
// Index 0 is raised by effect 8 and index 1 by effect 9. Effect 10 names no force and raises
// EventEndFlag instead.
int32_t EndVictoryFlags[2] = {0, 0};
int32_t EventEndFlag = 0;
// Non-zero from the start of an event's run until its dependent events have been chained. Every
// way out of ExecuteEvent after the flag is set has to clear it, or the event could not run again.
// The size must match EventCount.
uint32_t EventExecuting[999];

namespace {

constexpr uint32_t CharWithdrawn = 1u << 31;

// The 16 order names of a formation, in code order.
const char* OrdersName(uint32_t orders) {
    // The position is the order code. Codes 12 to 15 have names too, although effect 51 clamps its
    // orders to 0..11.
    static const char* const names[16] = {"Defend", "Attack",  "Secure",  "Screen",    "Static",       "Wait",
                                          "Hold",   "Delay",   "Independent", "Fixed", "Advance",      "Garrison",
                                          "Retreat", "No Orders", "Place Supply", "Remove Supply"};
    return orders < 16 ? names[orders] : "";
}

// Handles a single unit and leaves its subordinates to WithdrawUnit. A plain withdrawal keeps the
// equipment in the unit and marks that it may return; disbanding empties the slots.
void WithdrawOne(uint32_t u, bool disband) {
    UnitRecord& unit = UnitTable[u];
    bool anyItems = false;
    for (const EquipmentSlot& s : unit.EQUIPMENT) anyItems = anyItems || s.NUMBER > 0;
    // Has to come before the disband loop, which sets the numbers to zero, so that the test still
    // sees what the unit held.
    if (anyItems && IsHexOnMap(unit.X, unit.Y)) RemoveUnitFromMap(u);
    unit.CHARACTERISTICS |= CharWithdrawn;
    unit.STATUS = StatusWithdrawn;
    if (!disband) {
        unit.CHARACTERISTICS |= CharMayReturn;
        return;
    }
    const uint32_t force = static_cast<uint32_t>(UnitForce(u));
    for (EquipmentSlot& s : unit.EQUIPMENT) {
        // The id is checked before it indexes EquipmentTable. Items with an unknown id, or with
        // the lowest bit of Flags1 set, do not go to the pool, yet their slots are emptied below
        // all the same.
        if (s.ItemId < static_cast<uint32_t>(EquipmentCount) && !(EquipmentTable[s.ItemId].Flags1 & 1u))
            ReplacementPool[force * EquipmentCount + s.ItemId].available += s.NUMBER;
        // Emptying the slot also means that disbanding the unit a second time adds nothing more to
        // the pool.
        s.NUMBER = 0;
        s.MAX = 0;
    }
}

// Effect 17/18: the rate of every replacement the force receives scaled by V percent, rounded by
// chance, never below 1 while V is not 0.
void ScaleReplacementRates(int force, int32_t percent) {
    for (int item = 0; item < EquipmentCount; ++item) {
        uint32_t& q = ReplacementPool[force * EquipmentCount + item].rate;
        // Must come first: the minimum of 1 below would otherwise give the force replacements of
        // items it never received.
        if (q == 0) continue;
        // Zero percent stops the flow completely, so it has to bypass the minimum. At 10 percent,
        // by contrast, a rate of 3 comes to 0.3 and ends as 1.
        if (percent == 0) {
            q = 0;
            continue;
        }
        const int32_t base = static_cast<int32_t>(std::min<uint32_t>(q, INT32_MAX));
        const int32_t r = PercentOfRandomRound(base, percent);
        q = r > 1 ? static_cast<uint32_t>(std::max(PercentOfRandomRound(base, percent), 0)) : 1u;
    }
}

// Effects 23, 65 and 66: the target event runs at once, whatever its state, unless it is running
// already (a cycle of such events would otherwise never end).
bool ActivateEventNow(int32_t self, int32_t target) {
    if (target < 0 || target >= EventCount || target == self) return false;
    // The event that holds the effect must still be armed itself, which is why ExecuteEvent
    // changes its state only after the effect.
    if (!IsEventDefined(static_cast<uint32_t>(target)) || !IsEventArmed(self)) return false;
    if (EventExecuting[target]) return false;
    // The target goes through the whole of ExecuteEvent, including its own chance, so an event
    // activated this way can still end up cancelled.
    return ExecuteEvent(target);
}

// Applies effect kind of event i; true when an event run at once activated a linked event.
bool ApplyEffect(int32_t i) {
    EventRecord& e = EventTable[i];
    const int32_t V = e.VALUE;
    const uint32_t k = e.EFFECT;
    // Forces of the paired kinds: the first of each pair is force 0.
    auto pair = [k](uint32_t first) { return static_cast<int>(k - first); };
    switch (k) {
    case 1: case 2: EventVictoryPoints[pair(1)] = Saturate(static_cast<int64_t>(EventVictoryPoints[pair(1)]) + V); break;
    case 3: case 4: MarkRefugees(pair(3), e.X, e.Y, V); break;
    case 5: RequestWeatherRestart(); break;
    case 6: EventCoolFrontFlag = 1; break;
    case 7: EventWarmFrontFlag = 1; break;
    case 8: case 9: EndVictoryFlags[pair(8)] = 1; break;
    case 10: EventEndFlag = 1; break;
    case 12: WithdrawUnit(V, false); break;
    case 13: case 14: ChemicalWeaponsEnabled[pair(13)] = 1; break;
    case 15: case 16: NuclearCounter[pair(15)].perTurn = V; break;
    case 17: case 18: ScaleReplacementRates(pair(17), V); break;
    case 19: case 20: {
        // Added in 64 bits and then held to 0..100, so a level of 90 raised by 25 becomes 100.
        int32_t& level = ForceRecords[pair(19)].supplyLevel;
        level = Clamp32(static_cast<int64_t>(level) + V, 0, 100);
        break;
    }
    case 21: case 22: {
        int32_t& level = ForceRecords[pair(21)].supplyLevel;
        level = Clamp32(static_cast<int64_t>(level) - V, 0, 100);
        break;
    }
    case 23: return ActivateEventNow(i, V);
    // Only the target's state changes here; it is not run and its dependents are not chained. An
    // event that names itself gains nothing, since ExecuteEvent sets its state to fired
    // afterwards.
    case 24: if (V >= 0 && IsEventDefined(static_cast<uint32_t>(V))) EventTable[V].state = EventCancelled; break;
    case 25: if (V >= 0 && IsEventDefined(static_cast<uint32_t>(V))) EventTable[V].state = EventArmed; break;
    case 26: case 27: TheaterRecon[pair(26)] = Saturate(static_cast<int64_t>(TheaterRecon[pair(26)]) + V); break;
    // This and the capacity, shock and rail kinds below replace the old value, whereas theater
    // recon above adds to it.
    case 28: case 29: GuerrillaLevel[pair(28)] = V; break;
    case 30: case 31: AirTransportCapacity[pair(30)] = {V, V, V}; break;
    case 32: case 33: SeaTransportCapacity[pair(32)] = {V, V, V}; break;
    case 34: case 35: RailTransportCapacity[pair(34)] = {V, V, V}; break;
    case 36: {
        if (V < 0 || !IsUnitDefined(static_cast<uint32_t>(V))) break;
        // Only the event's unit's own force: the other force may use the same counter colour.
        const uint32_t colour = UnitTable[V].IconWord / 128;
        const uint32_t first = static_cast<uint32_t>(UnitForce(static_cast<uint32_t>(V))) * UnitsPerForce;
        // Dividing by 128 ignores the low part of IconWord, so 256 and 383 both give 2 and count
        // as one colour. The event's own unit matches itself and needs no separate call.
        for (uint32_t u = first; u < first + UnitsPerForce; ++u)
            if (IsUnitDefined(u) && UnitTable[u].IconWord / 128 == colour) WithdrawUnit(static_cast<int32_t>(u), false);
        break;
    }
    case 37: case 38: ForceShock[pair(37)] = V; break;
    case 39: case 40: RailRepairRate[pair(39)] = V; break;
    case 41: case 42: RailDamageChance[pair(41)] = V; break;
    case 43: case 44: SupplyRadius[pair(43)] = Clamp32(V, 0, 25); break;
    case 45: case 46: ForceAirShock[pair(45)] = V; break;
    case 47: CeaseFireActive = 1; break;
    case 48: CeaseFireActive = 0; break;
    case 49: case 50: EventSupplyPoint(V, pair(49), e.X, e.Y); break;
    case 51:
        // One number holds both force and formation: a value of FormationsPerForce + 7 means
        // formation 7 of force 1. The clamps matter because SetFormationOrdersByEvent stores
        // orders and emphasis without checking them.
        SetFormationOrdersByEvent(Clamp32(V / FormationsPerForce, 0, 1), Clamp32(V % FormationsPerForce, 0, 399),
                                  Clamp32(e.X, 0, 11), Clamp32(e.Y, 0, 2));
        break;
    case 52: case 53: ClearExclusionZone(pair(52)); break;
    case 54: case 55: POExternalBias[pair(54)] = static_cast<uint32_t>(Clamp32(V, 0, 4)); break;
    case 56: case 57: EventSetHexOwner(e.X, e.Y, pair(56)); break;
    case 58: EventVariable = Saturate(static_cast<int64_t>(EventVariable) + V); break;
    // Unlike the raise above, this stops at 0: a variable of 3 lowered by 5 becomes 0.
    case 59: EventVariable = Clamp32(static_cast<int64_t>(EventVariable) - V, 0, INT32_MAX); break;
    case 60: case 61: {
        if (V < 0) break;  // no event to fire
        char name[sizeof e.NEWS + 1] = {};
        // For these two effects the news text is the name of the option. The extra zero byte ends
        // a text that fills the whole field.
        std::memcpy(name, e.NEWS, sizeof e.NEWS);
        SetTheaterOption(pair(60), name, V);
        break;
    }
    case 62: case 63: ObjectiveTrackInUse[pair(62)] = Clamp32(V, 0, 3); break;
    case 64: WithdrawUnit(V, true); break;
    // For a side that is not played by the computer the effect does nothing, and the event still
    // counts as fired.
    case 65: case 66: if (IsSideComputerPlayed(pair(65))) return ActivateEventNow(i, V); break;
    // No strike is made here. The state only marks the event as waiting, and ExecuteEvent takes
    // care not to overwrite it.
    case 67: e.state = EventNuclearPending; break;
    case 68: case 69: PestilenceLevel[pair(68)] = V; break;
    default: break;  // 0 and 11 ("News only") do nothing here
    }
    return false;
}

}  // namespace

// Returns true when running the event activated a linked one, not when the event itself succeeded.
// A bad index or an event already running gives false and changes nothing.
bool ExecuteEvent(int32_t event) {
    if (event < 0 || event >= EventCount || EventExecuting[event]) return false;
    EventExecuting[event] = 1;
    EventRecord& e = EventTable[event];
    char news[sizeof e.NEWS + 1] = {};
    std::memcpy(news, e.NEWS, sizeof e.NEWS);

    // With variability off the roll is always 50, so events with a chance of 50 or more run and
    // the others are cancelled. With it on, a chance of 70 passes on a roll of 70 and fails on 71;
    // 100 never fails and 0 always does.
    const int32_t roll = GameOptionFlags[OptionScenarioVariability] ? RandomInRange(1, 100) : 50;
    bool activated = false;
    if (IsEventDefined(static_cast<uint32_t>(event)) && e.CHANCE < roll) {
        e.state = EventCancelled;
        if (UberdudeSwitch) {
            char line[200];
            FormatClipped(line, sizeof line, "Cancel event #%d: %s", event + 1, news);
            AddDebugMessage(line);
        }
        // A cancelled event still chains, because other events may be waiting for its
        // cancellation. The state is set first so that they find it cancelled.
        activated = ChainDependentEvents(event);
        EventExecuting[event] = 0;
        return activated;
    }

    activated = ApplyEffect(event);
    // Effects 60 and 61 use the news as an option name, and effect 67 is still pending, so none of
    // them posts it here.
    if (news[0] && e.EFFECT != 60 && e.EFFECT != 61 && e.EFFECT != 67) AddDebugMessage(news);
    // A repeatable event keeps its state so that it can run again, and a pending nuclear event
    // keeps its mark.
    if (e.state != EventRepeatable && e.state != EventNuclearPending) e.state = EventFired;
    // A saved trigger means that the present one is a temporary replacement, so trigger and turn
    // are put back. This happens before the dependents are chained, and not at all when the event
    // was cancelled above.
    if (e.savedTrigger != 0) {
        e.TRIGGER = e.savedTrigger;
        e.TURN = static_cast<int32_t>(e.savedTurn);
    }
    // The call stands on the left so that it always takes place; with the operands swapped, an
    // effect that had already activated something would skip the chaining.
    activated = ChainDependentEvents(event) || activated;
    EventExecuting[event] = 0;
    return activated;
}

void WithdrawUnit(int32_t unit, bool disband) {
    if (unit < 0 || unit >= UnitCount) return;
    const uint32_t u = static_cast<uint32_t>(unit);
    WithdrawOne(u, disband);
    const uint32_t first = static_cast<uint32_t>(UnitForce(u)) * UnitsPerForce;
    // Only direct subordinates in the unit's own force block are taken along; units further down,
    // whose parent is one of those, are not followed.
    for (uint32_t p = first; p < first + UnitsPerForce; ++p)
        if (p != u && UnitTable[p].PARENT == u) WithdrawOne(p, disband);
}

void SetFormationOrdersByEvent(int force, int32_t formation, int32_t orders, int32_t emphasis) {
    if (formation < 0) return;
    FormationRecord* f = Formation(force, static_cast<uint32_t>(formation));
    if (!f || !FormationHasUnits(force, static_cast<uint32_t>(formation), false)) return;
    f->orders = static_cast<uint32_t>(orders);
    f->lossEmphasis = static_cast<uint32_t>(emphasis);
    for (uint32_t member : f->units) {
        if (!UnitHasEquipment(member, true)) continue;
        // Order 11 is "Garrison" and sets the hold mark; any other order clears it, so a formation
        // leaving garrison is released. Members that fail the equipment test above keep the mark
        // they had.
        if (orders == 11)
            UnitTable[member].CHARACTERISTICS |= CharFormationHold;
        else
            UnitTable[member].CHARACTERISTICS &= ~CharFormationHold;
    }
    if (UberdudeSwitch) {
        char line[256];
        FormatClipped(line, sizeof line, "Event setting %s orders to %s, emphasis %s.",
                      FormationTitle(force, static_cast<uint32_t>(formation)).c_str(), OrdersName(static_cast<uint32_t>(orders)),
                      LossEmphasisName(static_cast<uint32_t>(emphasis)));
        AddDebugMessage(line);
        LogLine(line);
    }
}

void MarkRefugees(int force, int32_t x, int32_t y, int32_t radius) {
    if ((force != 0 && force != 1) || radius < 0) return;
    const uint8_t bit = static_cast<uint8_t>(force == 0 ? 0x40 : 0x80);
    // The box only limits the search, and the distance test inside decides. With x = 3 and a
    // radius of 5 the columns run from 0 to 8. The 64-bit sums keep a huge radius from overflowing
    // before the map edge cuts it off.
    const int64_t x0 = std::max<int64_t>(0, static_cast<int64_t>(x) - radius);
    const int64_t x1 = std::min<int64_t>(MapMaxX, static_cast<int64_t>(x) + radius);
    const int64_t y0 = std::max<int64_t>(0, static_cast<int64_t>(y) - radius);
    const int64_t y1 = std::min<int64_t>(MapMaxY, static_cast<int64_t>(y) + radius);
    for (int64_t hx = x0; hx <= x1; ++hx)
        for (int64_t hy = y0; hy <= y1; ++hy) {
            const int32_t cx = static_cast<int32_t>(hx), cy = static_cast<int32_t>(hy);
            if (!IsHexOnMap(cx, cy) || HexDistanceWithEndCosts(x, y, cx, cy) > radius) continue;
            // Hexes of the other owner within the radius stay unmarked.
            if (HexOwner(cx, cy) == force) Hex(cx, cy).SideBits |= bit;
        }
}

void ClearExclusionZone(int force) {
    if (force != 0 && force != 1) return;
    // Force 0 clears bit 0x08 and force 1 bit 0x10, and the other bits of the byte are kept. The
    // cast cuts the inverted number, which the language widens to int, back to one byte.
    const uint8_t keep = static_cast<uint8_t>(~(force == 0 ? 0x08 : 0x10));
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) Hex(x, y).ChangeBits &= keep;
}

void EventSetHexOwner(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return;
    if (!IsHexOnMap(x, y) || !IsHexPlayable(x, y) || IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y)) return;
    const uint32_t top = HexOccupant(x, y);
    // A hex held by a unit of the other force keeps its owner; an empty one, or one with a unit of
    // this force, may change.
    if (top < NoUnit && UnitForce(top) != force) return;
    if (HexOwner(x, y) == force) return;
    SetHexOwner(x, y, force);
}

void EventSupplyPoint(int32_t mode, int force, int32_t x, int32_t y) {
    if (force != 0 && force != 1) return;
    int points = 0;
    bool present = false;
    for (const SupplyPoint& p : SupplyPointList[force]) {
        // An x of 999 marks an unused slot, so it counts neither towards the limit nor as a match.
        if (p.x == 999) continue;
        ++points;
        present = present || (static_cast<int64_t>(p.x) == x && static_cast<int64_t>(p.y) == y);
    }
    if (mode == 0) {
        if (points < SupplyPointsPerForce) ToggleSupplyPoint(force, x, y);
    } else if (mode == 1) {
        // Removal uses the same toggle as placing, so it must be called only when a point is
        // there; otherwise it would add one.
        if (present) ToggleSupplyPoint(force, x, y);
    }
}

void EndScenarioByEvents() {
    // The undo snapshot is dropped and the ended mark set before the request is posted, so the
    // main window finds the final state when it handles it.
    UndoSnapshotValid = 0;
    ScenarioEnded = 1;
    HeadRecord.pbemTurnFlag = 0;
    PostToMainWindow(MainWindowRequest::EndOfScenario);
}
