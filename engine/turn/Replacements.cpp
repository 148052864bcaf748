// Replacements by priority, veteran loss and reconstitution.
#include "engine/turn/Replacements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/TextHelpers.h"
#include "core/IntegerRange.h"
#include "core/NewsLines.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/movement/PathFinders.h"
#include "engine/turn/Supply.h"
#include "engine/turn/TurnUpdates.h"
#include "services/Reports.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Carries out a turn's replacements and then rebuilds eliminated units, both from one pool per
// force. Due rates are added, the shortages of supplied units are totalled, and each unit rolls
// for its missing items at a chance made from the pool's share and its own priority. What is left
// over feeds reconstitution: TryReconstitute checks and fills a unit, ChooseReconstitutionHex
// scores the map for its return, and ScheduleReinforcement makes it due to arrive. The stages must
// keep this order, since each works with the stock the one before has left.
constexpr uint32_t CharReconstituted = 1u << 28;

// The index is not checked: callers pass items that passed IsUsableItem or loop below
// EquipmentCount.
ReplacementPoolEntry& Pool(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + static_cast<int>(item)]; }

void Log(const char* text) { LogLine(text); }

// The requests decide which rows appear, not the values, so a requested item with nothing
// available is still logged. The header is a format with one place for the force's name.
void LogEquipmentTable(const char* header, int force, const std::vector<int64_t>& values,
                       const std::vector<int64_t>& requests, bool percent) {
    char line[256];
    std::snprintf(line, sizeof line, header, ForceName(force).c_str());
    Log(line);
    for (int e = 0; e < EquipmentCount; ++e) {
        if (requests[e] == 0) continue;
        FormatClipped(line, sizeof line, percent ? "%s : %lld%%" : "%s : %lld", EquipmentName(static_cast<uint32_t>(e)),
                      static_cast<long long>(values[e]));
        Log(line);
    }
}

// FindUnitNear(hex, force, radius, skipWater, any unit) for every hex of the map at once: the
// nearest hex (other than the hex itself) whose top unit belongs to the force, by distance with
// end costs, capped at the radius. The distance from h to a unit's hex s is HexDistance plus
// both end costs, so a breadth-first walk from every such hex at once, each starting at its own
// end cost, finds the nearest; each hex keeps its two nearest distinct sources so that a hex
// holding such a unit still learns the nearest other one. A shortest way between two hexes of
// the map never leaves it.
class CNearestUnitField {
public:
    // The buckets act as a queue ordered by distance: bucket d is worked through while its hexes
    // add their neighbours to bucket d + 1. A hex is therefore first reached by its nearest
    // sources.
    CNearestUnitField(int force, bool skipWater) : label_(static_cast<size_t>(MapGridSize) * MapGridSize) {
        std::vector<std::vector<std::pair<int32_t, int32_t>>> buckets;  // (hex, source) by distance
        auto push = [&](int32_t d, int32_t hex, int32_t source) {
            if (static_cast<size_t>(d) >= buckets.size()) buckets.resize(static_cast<size_t>(d) + 1);
            buckets[static_cast<size_t>(d)].push_back({hex, source});
        };
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                // This limits only which hexes count as sources; the walk itself still crosses
                // water.
                if (skipWater && (!IsHexPlayable(x, y) || IsShallowWaterHex(x, y) || IsDeepWaterHex(x, y))) continue;
                const uint32_t top = HexTopUnit(x, y);
                if (top >= NoUnit || UnitForce(top) != force) continue;
                push(Hex(x, y).ExtraDistance, x * MapGridSize + y, x * MapGridSize + y);
            }
        for (size_t d = 0; d < buckets.size(); ++d)
            for (size_t i = 0; i < buckets[d].size(); ++i) {
                // Must be a copy: the pushes below can enlarge the outer vector and move its
                // contents, which would leave a reference dangling. The loop conditions read the
                // sizes afresh for the same reason.
                const auto [hex, source] = buckets[d][i];
                Label& l = label_[static_cast<size_t>(hex)];
                // A source arriving again has come by a way that is no shorter, so the first
                // distance stands.
                if (l.source[0] == source || l.source[1] == source) continue;
                if (l.source[0] < 0) {
                    l.source[0] = source;
                    l.distance[0] = static_cast<int32_t>(d);
                } else if (l.source[1] < 0) {
                    l.source[1] = source;
                    l.distance[1] = static_cast<int32_t>(d);
                } else {
                    // With sources at 2, 3 and 5 the hex keeps 2 and 3. The third is not passed on
                    // either, which limits each hex to two rounds of pushes and makes the walk
                    // end.
                    continue;
                }
                const int32_t x = hex / MapGridSize, y = hex % MapGridSize;
                int32_t nx[HexSideCount], ny[HexSideCount];
                const int n = HexNeighboursOnMap(x, y, nx, ny);
                for (int k = 0; k < n; ++k) push(static_cast<int32_t>(d) + 1, nx[k] * MapGridSize + ny[k], source);
            }
    }
    // As FindUnitNear answers for (x, y) on the map.
    int32_t At(int32_t x, int32_t y, int32_t radius) const {
        if (radius < 1) return radius;
        const int32_t hex = x * MapGridSize + y;
        const Label& l = label_[static_cast<size_t>(hex)];
        // A hex holding such a unit skips itself if it is its own nearest source. If another
        // source came first, because its own end cost is high, slot 0 is already the right one.
        const int k = l.source[0] == hex ? 1 : 0;
        if (l.source[k] < 0) return radius;
        // The walk counted the source's end cost only, so the cost of the asked hex is added here.
        // With radius 10, a total of 4 gives 4 and a total of 12 gives 10.
        const int64_t d = int64_t{l.distance[k]} + Hex(x, y).ExtraDistance;
        return d > radius ? radius : static_cast<int32_t>(d);
    }

private:
    // A source of -1 marks a free slot. Slot 0 is filled before slot 1, so its distance is never
    // the larger one.
    struct Label {
        int32_t source[2] = {-1, -1};
        int32_t distance[2] = {0, 0};
    };
    std::vector<Label> label_;
};

}  // namespace

// Builds the field once and reads it for the whole map. The result is indexed x * MapGridSize + y,
// and cells beyond the map's edge hold the plain radius.
void NearestUnitField(int force, bool skipWater, int32_t radius, std::vector<int32_t>& out) {
    out.assign(static_cast<size_t>(MapGridSize) * MapGridSize, radius);
    const CNearestUnitField field(force, skipWater);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) out[static_cast<size_t>(x) * MapGridSize + y] = field.At(x, y, radius);
}

int32_t ReplacementPriorityPercent(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return 0;
    // The codes do not rise with the priority: code 2 is the full 100, code 3 is none at all and
    // code 4 is 20.
    static const int32_t percent[6] = {60, 80, 100, 0, 20, 40};
    const uint32_t code = UnitTable[unit].REPLACEMENTPRIORITY;
    return code < 6 ? percent[code] : 0;
}

// Both the request totals and the handing out ask this question, so the shares are worked out for
// the same units that later draw on the pool.
bool CanReceiveReplacements(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    return (u.CHARACTERISTICS & CharInSupply) && u.STATUS != StatusEmbarkedRail && u.STATUS != StatusEmbarkedSea;
}

// Nothing happens on turn 0. The stock, the shares, the handing out and the reconstitution follow
// in that order, and both forces are finished with one stage before the next begins.
void ProcessTurnReplacements() {
    if (Calendar.currentTurn == 0) return;
    OpenNewTurnPanel(NewTurnPanel::Replacements, Text(TextId::Replacements));
    int steps[2] = {0, 0};
    for (int force = 0; force < 2; ++force) {
        char line[256];
        FormatClipped(line, sizeof line, "%s %s", Text(TextId::CheckingReplacements), ForceName(force).c_str());
        ShowNewTurnPanelLine(force, line);
    }
    SetBusyCursor(true);
    auto step = [&](int force) {
        // Each force's bar has 12 steps; rebuilt units move it on, and the loop at the end fills
        // up the rest.
        if (steps[force] < 12) ShowNewTurnProgress(force, steps[force]++);
    };

    const int64_t turn = Calendar.currentTurn;
    for (int force = 0; force < 2; ++force)
        for (int e = 0; e < EquipmentCount; ++e) {
            ReplacementPoolEntry& p = ReplacementPool[force * EquipmentCount + e];
            // Both ends are included: an entry from turn 3 to 5 delivers on turns 3, 4 and 5.
            if (p.firstTurn <= turn && turn <= p.lastTurn) p.available += p.rate;
        }

    // Requests, then the share of each request the pool can meet (the same table, re-used).
    std::vector<int64_t> request[2] = {std::vector<int64_t>(EquipmentCount, 0), std::vector<int64_t>(EquipmentCount, 0)};
    for (uint32_t unit = 0; unit < static_cast<uint32_t>(UnitCount); ++unit) {
        if (!CanReceiveReplacements(unit)) continue;
        for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
            if (IsUsableItem(s.ItemId))
                request[UnitForce(unit)][s.ItemId] += static_cast<int64_t>(s.MAX) - static_cast<int64_t>(s.NUMBER);
    }
    std::vector<int64_t> pct[2] = {request[0], request[1]};
    for (int force = 0; force < 2; ++force) {
        LogEquipmentTable("\r\n%s replacement requests.", force, request[force], request[force], false);
        for (int e = 0; e < EquipmentCount; ++e) {
            const int64_t r = request[force][e];
            // 30 in stock against 120 requested gives 25. The lower bound of 1 applies even to an
            // empty pool, which does no harm because the rolls below also need stock. Items
            // without a request are left out and so never divide by zero.
            if (r != 0) pct[force][e] = Clamp32(int64_t{Pool(force, e).available} * 100 / r, 1, 100);
        }
        LogEquipmentTable("\r\n%s replacement percentages.", force, pct[force], request[force], true);
    }

    for (int force = 0; force < 2; ++force) {
        auto availableNow = [&] {
            std::vector<int64_t> v(EquipmentCount);
            for (int e = 0; e < EquipmentCount; ++e) v[e] = Pool(force, e).available;
            return v;
        };
        LogEquipmentTable("\r\n%s requested replacements available.", force, availableNow(), request[force], false);
        // Units draw in turn on a shrinking stock, so a random start with wrap-around keeps the
        // same low indices from being served first every turn.
        const int32_t start = RandomInRange(0, UnitsPerForce - 1);
        for (int i = 0; i < UnitsPerForce; ++i) {
            const uint32_t unit = static_cast<uint32_t>(force * UnitsPerForce + (start + i) % UnitsPerForce);
            if (!CanReceiveReplacements(unit)) continue;
            UnitRecord& u = UnitTable[unit];
            const int64_t p = ReplacementPriorityPercent(unit);
            int64_t n = 0, t = 0;
            // Totalled before any item is added, so the veteran test below compares the gain with
            // the old strength.
            for (const EquipmentSlot& s : u.EQUIPMENT) t += s.NUMBER;
            for (EquipmentSlot& s : u.EQUIPMENT) {
                if (!IsUsableItem(s.ItemId)) continue;  // no pool entry to draw on
                ReplacementPoolEntry& entry = Pool(force, s.ItemId);
                // A share of 25 and a priority of 80 give a chance of 20. The division rounds
                // down, so a share of 1 with a priority of 60 gives 0 and the unit gets nothing.
                const int64_t chance = pct[force][s.ItemId] * p / 100;
                // One roll per missing item, while the pool still has one: the slot never
                // passes its MAX, and a share of 0 cannot hold the turn.
                const int64_t missing = static_cast<int64_t>(s.MAX) - static_cast<int64_t>(s.NUMBER);
                for (int64_t k = 0; k < missing && entry.available > 0; ++k)
                    if (RandomInRange(1, 100) <= chance) {
                        ++s.NUMBER;
                        --entry.available;
                        ++n;
                    }
            }
            if (n == 0) continue;
            Log(FormatText("%s receives %lld replacements by priority %lld%%.", FullUnitName(unit).c_str(),
                           static_cast<long long>(n), static_cast<long long>(p))
                    .c_str());
            // A gain of up to a third of the old strength never costs the status: with 90 items
            // before, 30 new ones are harmless and 31 lead on to the draws.
            if (3 * n <= t) continue;
            const int32_t a = RandomInRange(1, static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)));
            const int32_t b = RandomInRange(1, static_cast<int32_t>(std::min<int64_t>(t, INT32_MAX)));
            // The draw from the gain must reach the draw from the old strength, so the larger the
            // gain, the likelier the loss.
            if (a < b) continue;
            if (u.PROFICIENCY >= ForceRecords[force].proficiency) {
                const int32_t roll = RandomInRange(1, 3);
                // A computer-played side may be spared. With bit 4 masked out, a value of 0 never
                // spares the unit, 1 does so in one case of three, and 3 always.
                if (roll <= static_cast<int32_t>(POIntelligence & ~4u) && IsSideComputerPlayed(force)) continue;
            }
            u.CHARACTERISTICS &= ~CharVeteran;
            Log(FormatText("%s loses veteran status.", FullUnitName(unit).c_str()).c_str());
        }
        LogEquipmentTable("\r\n%s requested replacements remaining.", force, availableNow(), request[force], false);
    }

    // Reconstitution.
    const int32_t d = 112 / QuarterDaysPerTurn(Calendar.turnLengthCode);
    const int32_t m = d / 4;
    const int32_t s0 = SideUnitStrength(0), s1 = SideUnitStrength(1);
    // More than one and a half times the other side's strength is needed: against 100, 150 is not
    // enough and 151 is. Equal sides are both not strong.
    const bool strong[2] = {int64_t{s0} > int64_t{s1} * 3 / 2, int64_t{s1} > int64_t{s0} * 3 / 2};
    // Rebuilding uses up the pool as it goes, so here too a random start varies which units come
    // first.
    const int32_t start = RandomInRange(0, UnitCount - 1);
    for (int i = 0; i < UnitCount; ++i) {
        const uint32_t unit = static_cast<uint32_t>((start + i) % UnitCount);
        int32_t delay = 1;
        if (RandomInRange(m, d) >= 1) delay = RandomInRange(m, d);
        const int force = UnitForce(unit);
        if (TryReconstitute(unit, delay, strong[force])) {
            // Has to follow a successful rebuild: it ignores a unit without equipment, and it
            // replaces the eliminated status that TryReconstitute asks for.
            ScheduleReinforcement(unit, delay);
            step(force);
        }
    }
    for (int force = 0; force < 2; ++force)
        while (steps[force] < 12) step(force);
    SetBusyCursor(false);
}

// All the checks, the choice of hex included, come before the pool is touched, so a refusal costs
// the force nothing. On success the unit has items and a target hex but is still marked
// eliminated; the caller must schedule it.
bool TryReconstitute(uint32_t unit, int32_t delay, bool strong) {
    if (!IsUnitIndexValid(unit)) return false;
    UnitRecord& u = UnitTable[unit];
    const int type = UnitType(unit);
    if (IsUnitDefined(unit) && (type == TypeCoastalArtillery || type == TypeCoastalArtillery2 ||
                                type == TypeFixedArtillery || type == TypeSpecialForces))
        return false;
    if ((u.CHARACTERISTICS & CharNeverReconstitute) || u.STATUS != StatusEliminated) return false;
    char line[256];
    FormatClipped(line, sizeof line, "Starting reconstruction check: %.*s.", UnitNameBytes, u.NAME);
    ShowDebugLine(line);
    const int force = UnitForce(unit);
    const EquipmentSlot& first = u.EQUIPMENT[0];
    // A first slot naming no real item has no pool to be rebuilt from.
    if (!IsUsableItem(first.ItemId)) return false;
    // Two thirds of the first slot's MAX must be in stock: 30 asks for 20. The bounds turn a MAX
    // of 1, which would round to 0, into 1 and keep very large units at 999.
    const int64_t need = Clamp32(int64_t{first.MAX} * 2 / 3, 1, 999);
    if (Pool(force, first.ItemId).available < need) return false;
    int32_t x = NoHex, y = NoHex;
    ChooseReconstitutionHex(delay, unit, x, y, strong);
    if (!IsHexOnMap(x, y)) return false;
    for (EquipmentSlot& s : u.EQUIPMENT) {
        if (!IsUsableItem(s.ItemId)) continue;
        ReplacementPoolEntry& p = Pool(force, s.ItemId);
        // Only the first slot had a minimum, so the others take what there is and may stay short
        // or empty. Two slots with the same item share one stock, the earlier slot first.
        const uint32_t count = std::min(s.MAX, p.available);
        s.NUMBER = count;
        p.available -= count;
    }
    u.CHARACTERISTICS |= CharReconstituted;
    // ArriveReinforcement later starts its search from this hex.
    u.GOINGTOX = x;
    u.GOINGTOY = y;
    // The mean rounds down: a force at 70 and a unit at 51 give 60.
    u.PROFICIENCY = Clamp32((int64_t{ForceRecords[force].proficiency} + u.PROFICIENCY) / 2, 1, 100);
    u.CHARACTERISTICS &= ~CharVeteran;
    const std::string placed = FormatText("%s -> %d,%d.", FullUnitName(unit).c_str(), x, y);
    AddDebugMessage(placed.c_str());
    ShowDebugLine(placed.c_str());
    return true;
}

// Gives each allowed hex a score that grows with its distance from the enemy and picks at random
// among the best. Both coordinates stay NoHex when no hex qualifies, and the caller must test for
// that. The target of an earlier GOINGTOX is read as a wish, so it must not be reset beforehand.
void ChooseReconstitutionHex(int32_t delay, uint32_t unit, int32_t& x, int32_t& y, bool strong) {
    x = NoHex;
    y = NoHex;
    if (!IsUnitIndexValid(unit)) return;
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit), enemy = 1 - force;
    const FormationRecord* formation = Formation(force, FormationOfUnit(unit));
    if (u.CHARACTERISTICS & CharReturnAtObjective) {
        // No formation, no objective to return to.
        if (formation) {
            // This point is returned as it stands; TryReconstitute checks that it is on the map.
            x = formation->tracks[0].points[0].x;
            y = formation->tracks[0].points[0].y;
        }
        return;
    }
    const int64_t q = QuarterDaysPerTurn(Calendar.turnLengthCode);
    const int64_t s = StandardMoveInHexes(true);
    // The reach of the delay in hexes, half as far for a strong side. With s = 2, delay = 12 and q
    // = 4, a strong side gets 24 / 3 = 8 and another 48 / 3 = 16.
    const int32_t R = strong ? Clamp32(s * delay / (q / 2 + 1), 5, 15) : Clamp32(2 * s * delay / (q / 2 + 1), 5, 25);
    const int32_t D = static_cast<int32_t>(std::sqrt(static_cast<double>(MapMaxX) * MapMaxX + static_cast<double>(MapMaxY) * MapMaxY));
    // At least 5 and at most half the map's diagonal beyond that. It is a divisor further down, so
    // it must never become 0.
    const int32_t r = std::max(5, std::min(R, D / 2));

    // A score of 0 means the hex is not allowed, so each branch needs to write only its
    // candidates.
    std::vector<int64_t> score(static_cast<size_t>(MapGridSize) * MapGridSize, 0);
    auto at = [&](int32_t hx, int32_t hy) -> int64_t& { return score[static_cast<size_t>(hx) * MapGridSize + hy]; };
    const bool goingOnMap = IsHexOnMap(u.GOINGTOX, u.GOINGTOY);

    if (IsNavalUnit(unit)) {
        // Ships may return to any open deep-water hex, and the one farthest from the enemy scores
        // best.
        const CNearestUnitField nearest(enemy, false);
        for (int32_t hx = 0; hx <= MapMaxX; ++hx)
            for (int32_t hy = 0; hy <= MapMaxY; ++hy)
                if (IsHexPlayable(hx, hy) && IsDeepWaterHex(hx, hy) && Hex(hx, hy).ExtraDistance == 0)
                    at(hx, hy) = nearest.At(hx, hy, D);
    } else if (IsAirUnit(unit)) {
        // An aircraft unit goes back to its earlier target if its force still owns it, without any
        // scoring.
        if (goingOnMap && HexOwner(u.GOINGTOX, u.GOINGTOY) == force) {
            x = u.GOINGTOX;
            y = u.GOINGTOY;
            return;
        }
        const CNearestUnitField nearest(enemy, true);
        for (const SupplyPoint& p : SupplyPointList[force]) {
            const int32_t hx = static_cast<int32_t>(p.x), hy = static_cast<int32_t>(p.y);
            // An x of NoHex marks an unused entry; the cast is needed because the list stores its
            // coordinates unsigned.
            if (p.x == static_cast<uint32_t>(NoHex) || !IsForceSupplyPointHex(hx, hy, force)) continue;
            if (!IsHexPlayable(hx, hy) || IsDeepWaterHex(hx, hy) || Hex(hx, hy).ExtraDistance != 0) continue;
            at(hx, hy) = nearest.At(hx, hy, D);
        }
    } else {
        const ReentryPoint& reentry = ReentryPoints[force];
        const CNearestUnitField nearest(enemy, true);
        for (int32_t hx = 0; hx <= MapMaxX; ++hx)
            for (int32_t hy = 0; hy <= MapMaxY; ++hy) {
                if (!IsHexPlayable(hx, hy) || HexOwner(hx, hy) != force) continue;
                const bool isReentry = hx == reentry.x && hy == reentry.y;
                const bool urban = IsUrbanHex(hx, hy) || IsDenseUrbanHex(hx, hy);
                const bool link = HexHasPassableRoad(hx, hy) || HexHasPassableImprovedRoad(hx, hy) || HexHasRail(hx, hy);
                const bool point = IsForceSupplyPointHex(hx, hy, force);
                // An ordinary hex needs a town, or a supply point together with a road or railway.
                if (!isReentry && !urban && !(link && point)) continue;
                int64_t c = nearest.At(hx, hy, r);
                if (isReentry) {
                    // The re-entry point takes a fixed factor of 11 and skips the adjustments
                    // below: 5 hexes from the enemy it scores 55.
                    at(hx, hy) = c * 11;
                    continue;
                }
                if (Hex(hx, hy).ExtraDistance != 0) continue;
                c = std::min<int64_t>(c, r);
                bool bonus = false;
                // The factors multiply one after another, rounding down each time. A distance of
                // 10 becomes 20 for a town, 30 with a link, 45 with a supply point and 67 near an
                // objective.
                if (urban) {
                    c *= 2;
                    bonus = true;
                }
                if (link) {
                    c = c * 3 / 2;
                    bonus = true;
                }
                if (point) {
                    c = c * 3 / 2;
                    bonus = true;
                }
                if (bonus && formation) {
                    for (int k = 0; k < 38; ++k) {
                        const ObjectivePoint& o = formation->tracks[0].points[k];
                        // One objective within half the reach is enough; the loop stops there, so
                        // several of them do not add up.
                        if (IsHexOnMap(o.x, o.y) && HexDistanceWithEndCosts(o.x, o.y, hx, hy) <= R / 2) {
                            c = c * 3 / 2;
                            break;
                        }
                    }
                }
                if (goingOnMap) {
                    // Nearness to the earlier target doubles the score at most, and distance
                    // halves it at most. With c = 40 and r = 10, a hex 5 away gets 60, the target
                    // itself 80, and one 30 away would get -40 but is held at 20.
                    const int64_t v = c + c * (r - HexDistance(u.GOINGTOX, u.GOINGTOY, hx, hy)) / r;
                    c = std::max(c / 2, std::min(v, 2 * c));
                }
                if (!IsHexInSupply(hx, hy, force)) c /= 2;
                // The path is searched only when there is a target to reach. Rounding down can
                // bring a small score to 0, and the hex then drops out altogether: 3 / 4 gives 0.
                if (goingOnMap && !FindLandPath(hx, hy, u.GOINGTOX, u.GOINGTOY)) c /= 4;
                at(hx, hy) = c;
            }
    }

    int64_t best = 0;
    for (int64_t v : score) best = std::max(best, v);
    // No hex scored, so the coordinates keep the NoHex set at the start.
    if (best <= 0) return;
    int64_t winner = 0;
    for (int32_t hx = MapMaxX; hx >= 0; --hx)
        for (int32_t hy = MapMaxY; hy >= 0; --hy) {
            // Every hex sharing the best score draws a number and the highest draw wins. Draws
            // start at 1, so the first such hex always sets the coordinates; on equal draws the
            // earlier one stays.
            if (at(hx, hy) < best || at(hx, hy) == 0) continue;
            const int64_t roll = RandomInRange(1, 32766);
            if (roll > winner) {
                winner = roll;
                x = hx;
                y = hy;
            }
        }
}

// Turns a rebuilt unit into an ordinary due arrival for ArriveReinforcements: on turn 5 with a
// delay of 7, ENTRY becomes 12.
void ScheduleReinforcement(uint32_t unit, int32_t delay) {
    if (!UnitHasEquipment(unit, false)) return;
    UnitRecord& u = UnitTable[unit];
    // The unit stands on no hex while it waits, so it must not keep a link into a stack.
    u.NextInStack = NoUnit;
    u.STATUS = StatusArrivesOnTurn;
    u.ENTRY = static_cast<uint32_t>(Calendar.currentTurn + delay);
    if (DebugMessagesFlag) {
        AddDebugMessage(FormatText("%s has been scheduled for reinforcement.", FullUnitName(unit).c_str()).c_str());
    }
}

void ClearReplacementPool() {
    // One loop clears both forces, as their entries lie one after the other in the same array.
    for (ReplacementPoolEntry& e : ReplacementPool) e = {0, 0, 0, 999, 0};
}
