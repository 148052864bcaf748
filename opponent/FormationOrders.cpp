// Formation orders and local posture of the computer opponent.
#include "opponent/FormationOrders.h"

#include <algorithm>

#include "core/Random.h"
#include "state/SavedGameValues.h"
#include "opponent/DefensiveLine.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "state/ScenarioValues.h"
#include "state/UnitTexts.h"

namespace {

// Turns a formation's standing orders and the local balance of strength into the posture its units
// act on this turn. SetFormationOrders updates the orders from who owns the objectives, compares
// strengths around the formation centre to get a bias from 0 to 4, and looks up a posture by
// orders and bias. Later steps then adjust it for supply, flank, front and cut-off airborne
// troops, each working on the result of the one before, so their order matters. Results are left
// in the globals POLocalPosture, PORetreatHex, POFormationCentre and POFormationEmphasis.
bool AnyPointEnemyOwned(const ObjectiveTrack* t) {
    if (!t) return false;
    for (const ObjectivePoint& p : t->points)
        if (IsHexOnMap(p.x, p.y) && HexOwner(p.x, p.y) != CurrentForceIndex()) return true;
    return false;
}

// A ground unit by its type: below 40, 49..64 or above 77.
bool IsDefinedGroundType(uint32_t unit) {
    if (!IsUnitDefined(unit)) return false;
    const int type = UnitType(unit);
    return type < TypeAir || (type >= TypeGliderTank && type <= TypeAmphibious) || type > TypeCarrierNaval;
}

// Maps own strength p and enemy strength e to a bias by the general orders, higher meaning bolder.
// Each return uses the comma operator to set the log word before giving the number. The word stays
// null for formations all at sea and for unlisted orders, and the caller then logs the bare
// number.
int LocalOrdersBias(int64_t p, int64_t e, uint32_t formation, const char*& word) {
    word = nullptr;
    const bool allAtSea = IsDefinedGroundType(CurrentUnit) && FormationAllAtSea(formation);
    switch (POGeneralOrders) {
        case 0:
            if (p >= e) return word = "STAND", 2;
            // With e at 100, p of 50 flees and 51 retreats.
            if (p <= e / 2) return word = "FLEE", 0;
            return word = "RETREAT", 1;
        case 1:
            if (p >= e) return word = "STAND", 2;
            return word = "RETREAT", 1;
        case 2:
            if (p >= e) return word = "ADVANCE", 3;
            // With e at 100 the limit is 33 after integer division, so p of 33 stands and 32
            // retreats.
            if (p >= e / 3) return word = "STAND", 2;
            return word = "RETREAT", 1;
        case 3:
            if (allAtSea) return 3;
            // Advances from about a sixth of the enemy strength: with e at 120, p of 20 gives 60
            // against 60 and is enough.
            if (3 * p >= e / 2) return word = "ADVANCE", 3;
            return word = "STAND", 2;
        case 4:
            if (allAtSea) return 4;
            if (p < e / 2) return word = "STAND", 2;
            if (p >= e) return word = "BANZAI", 4;
            return word = "ADVANCE", 3;
        default:
            return std::clamp(POGeneralOrders, 0, 4);
    }
}

bool IsEdgeHex(int32_t x, int32_t y) { return x == 0 || x == MapMaxX || y == 1 || y == MapMaxY; }

// Randomly drops a worn formation to posture 19. The tables are indexed by posture less 10, and
// the strict comparison makes the chance one percent less than the entry: posture 15 drifts on 24
// rolls of 100 at the start of a turn and on 74 later. Posture 10 leaves before any roll.
void Drift(FormationRecord& f) {
    if (POLocalPosture == 10) return;
    static const int fresh[10] = {0, 5, 15, 15, 15, 25, 5, 5, 5, 99};
    static const int late[10] = {0, 25, 50, 50, 50, 75, 5, 25, 25, 99};
    const int k = std::clamp(POLocalPosture - 10, 0, 9);
    const int roll = RandomInRange(1, 100);
    if (TurnTimeUsed == 0) {
        if (roll < fresh[k]) {
            // At the start of the turn the formation's record changes too. SetFormationOrders
            // gives posture 19 to any formation whose state is not 1, so the effect lasts while
            // the state stays 3.
            f.activationState = 3;
            POLocalPosture = 19;
        }
    } else if (roll < late[k]) {
        POLocalPosture = 19;
    }
}

}  // namespace

// Each table is indexed by the bias, held to 0..4. Bias 0 and 1 give 10 and 11 in all four; from 2
// on they part, so bias 4 means 16 for attack but still 12 for defend. Other orders give 19.
int32_t PostureForOrders(uint32_t orders, int bias) {
    static const int32_t defend[5] = {10, 11, 12, 12, 12};
    static const int32_t attack[5] = {10, 11, 12, 14, 16};
    static const int32_t screen[5] = {10, 11, 19, 17, 17};
    static const int32_t independent[5] = {10, 11, 12, 14, 14};
    const int b = std::clamp(bias, 0, 4);
    switch (orders) {
        case OrdersDefend: return defend[b];
        case OrdersAttack: case OrdersSecure: case OrdersAdvance: return attack[b];
        case OrdersScreen: return screen[b];
        case OrdersIndependent: return independent[b];
        default: return 19;
    }
}

void SetFormationOrders() {
    const int force = CurrentForceIndex();
    const uint32_t formation = SelectedFormation;
    FormationRecord* f = Formation(force, formation);
    // Cleared before anything can return, so a missing or inactive formation does not keep the
    // previous one's retreat hex.
    PORetreatHex = {};
    if (!f) return;
    const ObjectiveTrack* track = POTrack(formation);
    const int level = POIntelligenceLevel();

    POLog("  Setting orders for formation %s.", POFormationName(force, formation).c_str());
    POLog("  Formation original orders %s.", FormationOrderName(f->orders));
    POLog("  Formation objectives:");
    if (track)
        for (int i = 0; i < ObjectivePointCount; ++i) {
            const ObjectivePoint& p = track->points[i];
            if (!IsHexOnMap(p.x, p.y)) continue;
            POLog("   objective %d: %d,%d%s", i, p.x, p.y, HexOwner(p.x, p.y) != force ? " (enemy controlled)." : ".");
        }
    const int secure = LastSecureTrackPoint();
    if (secure < 39)
        POLog("  Most advanced secure objective: objective %d.", secure);
    else
        POLog("  No objectives are secure.");

    const bool enemyHeld = AnyPointEnemyOwned(track);
    // The new orders are written to the formation record and persist. An enemy-owned objective
    // turns defend into attack and screen into secure. With none left and the final objective
    // reached, attack reverts to defend, while secure and advance both become screen.
    if (f->orders == OrdersDefend && enemyHeld)
        f->orders = OrdersAttack;
    else if (f->orders == OrdersScreen && enemyHeld)
        f->orders = OrdersSecure;
    else if ((f->orders == OrdersAttack || f->orders == OrdersSecure || f->orders == OrdersAdvance) && !enemyHeld &&
             !IsFormationShortOfFinalObjective())
        f->orders = f->orders == OrdersAttack ? OrdersDefend : OrdersScreen;

    POFormationCentre = FormationCentre(formation);
    const POHex& c = POFormationCentre;
    const StackKind k = FormationHQAtSea(formation) ? StackNaval : StackGround;
    int64_t strength[2];
    for (int side = 0; side < 2; ++side) {
        // Under general orders 1 and from intelligence level 1 up, the own side is measured by its
        // defending strength; the enemy is measured by the plain kind.
        const StackKind kind = side == force && POGeneralOrders == 1 && level >= 1 ? DefendingStackKind(k) : k;
        strength[side] = LocalStrength(side, c.x, c.y, kind);
    }
    const int64_t p = strength[force], e = strength[1 - force];
    POLog("  PO local strength: %d", static_cast<int>(p));
    POLog("  Enemy local strength: %d", static_cast<int>(e));

    const char* word = nullptr;
    int b = LocalOrdersBias(p, e, formation, word);
    if (word)
        POLog("  Local orders bias: %s.", word);
    else
        POLog("  undefined bias - %d", b);

    // Loss emphasis shifts the bias by one step, and the bounds keep it within 0..4: emphasis 2
    // turns a 3 into 4 but leaves a 4 alone.
    if (f->lossEmphasis == 0 && b > 0) {
        --b;
        POLog("   Formation local orders bias decreased due to limited loss tolerance.");
    } else if (f->lossEmphasis == 2 && b < 4) {
        ++b;
        POLog("   Formation local orders bias increased due to ignore loss tolerance.");
    }

    if (f->activationState != 1) {
        POLocalPosture = 19;
    } else {
        POLocalPosture = PostureForOrders(f->orders, b);
        if (FormationOutOfSupply(formation)) {
            // The bias is reset along with the posture because the flank test below picks its mode
            // by it.
            b = 0;
            POLocalPosture = 10;
            POLog("   Formation local orders bias increased due to lack of supply.");
        }
        // Mode 2 leaves out the fallback to track point 0, so an off-map result means that no line
        // of retreat was found.
        PORetreatHex = DefensiveLinePoint(formation, 2);
        // The flank is tested only with a retreat hex and line units present. Without either, the
        // formation takes the same branch as one whose flank holds.
        if (IsHexOnMap(PORetreatHex.x, PORetreatHex.y) && !FormationWithoutLineUnits(formation) &&
            !FlankSecure(b < 3 ? 1 : 0, c.x, c.y, PORetreatHex.x, PORetreatHex.y, POSearchRadius)) {
            POLog("   Formation flank is not secure.");
            // An exposed flank makes the posture more cautious: 12 becomes 11 and 14 becomes 13,
            // with further cases at intelligence level 2. Postures 16 and 17 are left as they are.
            if (POLocalPosture == 12) POLocalPosture = 11;
            else if (POLocalPosture == 14) POLocalPosture = 13;
            else if (level == 2 && POLocalPosture == 15) POLocalPosture = 13;
            else if (level == 2 && POLocalPosture == 18) POLocalPosture = 11;
            else if (level == 2 && POLocalPosture == 19 && f->activationState == 1) POLocalPosture = 11;
        } else {
            if (POLocalPosture == 12) {
                POLog("    Consider consolidation override.");
                const int own = LastOwnObjective(formation);
                if (secure < 39) {
                    const ObjectivePoint& o = track->points[secure];
                    POLog("    Normal override? - center:%d,%d; objective:%d,%d; sec radius:%d.", c.x, c.y, o.x, o.y,
                          SecurityRadius(formation));
                    // A formation set to consolidate moves up instead when its centre lies beyond
                    // the security radius from its last secure objective. With a radius of 3, a
                    // distance of 4 triggers it and 3 does not.
                    if (HexDistanceWithEndCosts(c.x, c.y, o.x, o.y) > SecurityRadius(formation)) {
                        POLocalPosture = 15;
                        POLog("    Override orders: move forward");
                    } else {
                        POLog("    Do not override orders.");
                    }
                } else if (IsHexPlayable(c.x, c.y) && IsEdgeHex(c.x, c.y)) {
                    // With no secure objective, a formation centred on the map edge is still sent
                    // forward if it has an own objective elsewhere.
                    if (own < 39) {
                        const ObjectivePoint& o = track->points[own];
                        POLog("    Map edge override? - center:%d,%d; objective:%d,%d; sec radius:%d.", c.x, c.y, o.x,
                              o.y, SecurityRadius(formation));
                        if (HexDistanceWithEndCosts(c.x, c.y, o.x, o.y) != 0) {
                            POLocalPosture = 15;
                            POLog("    Override orders: move forward from map edge.");
                        } else {
                            POLog("    Do not override orders.");
                        }
                    }
                } else {
                    POLog("    No consolidation override.");
                }
            }
            POLog("   Formation flank is secure.");
        }
        // Runs after the flank step, so a 15 set by the consolidation override ends as 14 when the
        // whole front is secure, and a falling-back 10 or 11 becomes 18.
        if (ForceFrontSecure()) {
            if (POLocalPosture == 10 || POLocalPosture == 11) POLocalPosture = 18;
            else if (POLocalPosture == 15 || POLocalPosture == 16) POLocalPosture = 14;
        }
        // Postures 10 and 11 need somewhere to go. Without a retreat hex the formation is set to
        // 12, unless the secure front has already made it 18.
        if ((POLocalPosture == 10 || POLocalPosture == 11) && !IsHexOnMap(PORetreatHex.x, PORetreatHex.y))
            POLocalPosture = 12;
        // Placed after the other adjustments so that it caps whatever they produced.
        if (IsAirborneFormationCutOff() && POLocalPosture > 12) POLocalPosture = 12;
    }

    // General emphasis 1 defers to the formation's own loss emphasis, held to 2 at most; any other
    // value overrides it.
    POFormationEmphasis = POGeneralEmphasis == 1 ? static_cast<int32_t>(std::min<uint32_t>(f->lossEmphasis, 2))
                                                 : POGeneralEmphasis;
    // Must follow the emphasis above, which it reads. It also comes after the airborne cap, so a
    // drifting formation can still end at 19.
    if (level == 2 && POFormationEmphasis != 2 && FormationCondition(formation) < 50) Drift(*f);
    LogFormationLocalOrders();
}
