// The small queries and measures the computer opponent's choices share: tests on hexes, units and
// the phasing force's formations, local and stack strengths, flank security, walks over the route
// buffer, the orders of its sorts, and a few unit measures of the force. They read the phasing
// force CurrentForce, the formation SelectedFormation and the unit CurrentUnit, and change nothing
// unless said.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "opponent/OpponentState.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

struct ObjectiveTrack;

// The current unit swapped for the one asked about, and put back at the end of the scope.
class CurrentUnitScope {
public:
    explicit CurrentUnitScope(uint32_t unit) : saved_(CurrentUnit) { CurrentUnit = unit; }
    ~CurrentUnitScope() { CurrentUnit = saved_; }
    CurrentUnitScope(const CurrentUnitScope&) = delete;
    CurrentUnitScope& operator=(const CurrentUnitScope&) = delete;

private:
    uint32_t saved_;
};

// A unit index below 4000 on a hex of the map with some item.
bool IsOnMapWithEquipment(uint32_t unit);
// The unit's and the formation's name, cut at 16 characters.
FixedText<UnitNameBytes + 1> POUnitName(uint32_t unit);
FixedText<FormationNameBytes + 1> POFormationName(int force, uint32_t formation);

// Force and unit queries.
bool IsEnemyHex(int32_t x, int32_t y);
bool IsEnemyAdjacent(int32_t x, int32_t y);
bool IsEnemyGround(int32_t x, int32_t y);
bool IsForeignOrOccupied(int32_t x, int32_t y);
bool IsOwnHex(int32_t x, int32_t y);
bool IsEnemyOwnedHex(int32_t x, int32_t y);
bool IsThirdUnit();
int StackCountAt(int32_t x, int32_t y);
bool StackHasForce(int32_t x, int32_t y, int force);
bool IsUnitTardy(uint32_t unit);
bool IsUnitOutgunned(uint32_t unit);
bool IsSureThingAssault(int32_t x, int32_t y);
bool HasSureThingNeighbour(int32_t x, int32_t y);
bool ShouldBecomeTacticalReserve(uint32_t unit);
void SetUnitDeployment(uint32_t unit, uint32_t status);
bool IsAirfieldGuard();
// The experimental assault rules are switched on for the phasing force.
bool ExperimentalAssaultsApply();

// Formation queries (formation of CurrentForce).
// A copy of the selected formation's member slots (all NoUnit when there is no such formation):
// boarding, dividing and recombining rewrite the list while it is walked.
std::array<uint32_t, FormationUnitSlots> SelectedFormationMembers();
POHex FormationCentre(uint32_t formation);
bool FormationHQAtSea(uint32_t formation);
bool FormationHasNavalHQ(uint32_t formation);
bool FormationHasAssaultUnit(uint32_t formation);
bool FormationHasType84Unit(uint32_t formation);
bool FormationHasAntiAircraftUnit(uint32_t formation);
int FormationAdvanceRank(uint32_t formation);
int32_t FormationCondition(uint32_t formation);
bool FormationOutOfSupply(uint32_t formation);
bool FormationWithoutLineUnits(uint32_t formation);
bool FormationAllAtSea(uint32_t formation);
bool FormationHasAirmobileUnit(uint32_t formation);
int32_t SecurityRadius(uint32_t formation);
// Which units of a stack its strength counts (ground, naval or all), and with which strengths: the
// plain ones, or the kinds defending in the hex (DefendingStrength + kind).
enum StackKind : int {
    StackGround = 0,
    StackNaval = 1,
    StackAll = 2,
    StackGroundDefending = 3,
    StackNavalDefending = 4,
    StackAllDefending = 5,
};
constexpr StackKind DefendingStackKind(StackKind kind) {
    return static_cast<StackKind>(static_cast<int>(kind) % 3 + StackGroundDefending);
}
int32_t HexStackStrength(int32_t x, int32_t y, StackKind kind);
int32_t StackDefence(int32_t x, int32_t y, StackKind kind);
int32_t LocalStrength(int force, int32_t x, int32_t y, StackKind kind);

// The track in use of a formation of CurrentForce (nullptr when none), and its points.
const ObjectiveTrack* POTrack(uint32_t formation);
// Point i of the track is on the map; false for i outside 0..38 (39 means none).
bool IsTrackPointOnMap(uint32_t formation, int i);
int FirstOpenObjective(uint32_t formation);
int FirstUnheldObjective(uint32_t formation);
int LastOwnObjective(uint32_t formation);
bool FlankSecure(int kind, int32_t cx, int32_t cy, int32_t tx, int32_t ty, int32_t radius);
bool ForceFrontSecure();

// Track tests of the selected formation.
bool IsTrackPointSecure(int i);
int LastSecureTrackPoint();
bool IsTrackPointSecureOf(uint32_t formation, int i);
int LastSecureTrackPointOf(uint32_t formation);
bool IsFormationShortOfFinalObjective();
bool IsAirborneFormationCutOff();

// Route walks over PathStepList for CurrentUnit.
void TakeRouteAttackHex();
POHex RouteReachPoint(int mode);
bool CanTakeFirstRouteStep(int mode);
bool RouteReachEndsAt(int mode, int32_t x, int32_t y);
int32_t POHexDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
int32_t NearestDryHexDistance(int32_t x, int32_t y, int32_t radius);

// Sort orders. Each sort is stable; one that rolls draws every entry's key once, in list order.
bool CompareByX(const POHex& a, const POHex& b);
bool CompareByY(const POHex& a, const POHex& b);
// By a key drawn for each entry once, in list order (the key may roll), ascending or largest first.
void SortByDrawnKey(POHex* list, int count, int64_t (*drawKey)(const POHex&), bool largestFirst);
// Ascending by value + RandomInRange(1, value), one draw per entry in list order.
void SortBattlesRandom(POHex* list, int count);
// Ascending by the assault time already used at each hex.
void SortBattlesByTime(POHex* list, int count);
// The order in which a formation's units move; true when a moves before b.
bool ComparePOUnits(uint32_t a, uint32_t b);
void SortPOUnits(int32_t* units, int count);
// Moving order of the formations: the key, then the advance rank, then the index.
int32_t POFormationKey(uint32_t formation);
void SortPOFormations(int32_t* formations, int count);

// Unit measures of the force.
void DigInPOUnits();
bool RestAirUnits(bool keep);
bool IsDefensibleHex(int32_t x, int32_t y);
// How far the selected formation's track runs from formation f's: the lines between f's points
// are traced (into the route buffer), then each point of the selected formation's track adds its
// distance to the nearest traced hex (425 when none). Lower is more alike.
int32_t TrackPathSimilarity(uint32_t formation);
// Enemy top units within the unit's reach of (x, y) but at least a standard move away, for a hex
// the unit's force owns with no enemy next to it; 0 otherwise.
int32_t CountEnemyInReach(uint32_t unit, int32_t x, int32_t y);
// For CurrentUnit, a rail-repair unit: its own hex when its rail is broken; else the nearest hex
// with broken rail the force owns near a point of its formation's track (within 1.5 times the
// spacing of the track's points, times mode: 1 near, 10 wide), with no enemy next to it, no
// rail-repair unit on it and own rail beside it. None: x 999, value 999.
POHex FindRailRepairObjective(int mode);
// For the naval support of CurrentUnit: a playable land hex with a road or improved road where
// the phasing force sees an enemy ground unit; the strongest enemy ground stack (its value),
// ties by the nearer hex, then by a die. None: x 999.
POHex FindNavalSupportTarget();
// Asked by the move step: nonzero keeps a computer-moved defensive unit out of (x, y).
bool ShouldAdvanceIntoHex(uint32_t unit, int32_t x, int32_t y);
