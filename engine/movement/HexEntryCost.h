// The rule book of movement: what it costs a unit to step from one hex into an adjacent one, in
// movement points, or that it may not. Every mover asks it: the move step, the path finders, the
// route costing, the move and attack tests, retreat and advance. The small step costs it uses
// (roads, rails, riverine craft, stack congestion) are here too.
#pragma once
#include <cstdint>

// Result codes beyond the movement points 1..252.
constexpr int32_t EntryRefused = 253;     // an exclusion zone or a cease fire, asked without strict
constexpr int32_t EntryEnemyHeld = 254;   // a seen enemy-held hex entered by a moving unit: an attack
constexpr int32_t EntryImpassable = 255;  // impassable or not allowed

// The cost for unit to step from (fromX, fromY) into the adjacent (x, y).
//  moving: the unit really moves (a seen enemy hex answers 254; zones of control and ownership
//          are charged); 0 for costing an attack or a route that may never be walked.
//  classOverride: a movement class to use instead of the unit's own (0: its own).
//  reconnaissance: the unit's reconnaissance strength, which softens the zone and ownership
//          charges.
//  strict: refused hexes answer 255 instead of 253.
// 1..252 movement points (253 and 254 may also come out of a sum and read as those codes), 253,
// 254 or 255.
int32_t HexEntryCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, int32_t moving,
                     int32_t classOverride, int32_t reconnaissance, int32_t strict);

// Whether pricing a step for a mover of the class may draw dice: only a riverine craft's in a game
// without the weather in force, whose step asks its hex's temperature, and so its zone, which
// is drawn at each question there. With the weather in force the zone edges are the turn's and
// nothing a step asks draws. A search that may draw dice cannot be skipped or replaced without
// changing every roll after it.
bool EntryCostsMayDrawDice(int32_t movementClass);

// What the entry cost reads of the moving unit, gathered once and kept while nothing changes the
// unit: a path search prices tens of thousands of steps for one unit that stands still. Each fact
// is read when first needed; none of them draws dice, so reading them early or once changes
// nothing. Start it again (Reset) whenever the unit, its stack or the scenario values may have
// changed.
class CEntryCostUnit {
public:
    explicit CEntryCostUnit(uint32_t unit = 4000) { Reset(unit); }
    void Reset(uint32_t unit);
    uint32_t Unit() const { return unit_; }

    bool Valid() const { return valid_; }
    int Force() const { return force_; }
    // The movement left (a retreating or routed unit's last step counted); asked first, as the
    // rules ask it before the class and the terrain.
    int64_t Left() {
        if (!(known_ & KnowLeft)) LoadLeft();
        return left_;
    }
    uint32_t Status() const { return status_; }
    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }
    uint32_t Characteristics() const { return characteristics_; }
    int32_t TransportPercent();
    int32_t OwnClass() {
        if (!(known_ & KnowClass)) LoadClass();
        return class_;
    }
    bool Amphibious() {
        if (!(known_ & KnowAmphibious)) LoadAmphibious();
        return amphibious_;
    }
    bool Mountain() {
        if (!(known_ & KnowMountain)) LoadMountain();
        return mountain_;
    }
    bool Ski();
    // Class 7 ships that base aircraft bring the helicopters of their own hex to a stack.
    int32_t NavalHelicopters();
    int64_t FullAllowance() {
        if (!(known_ & KnowFull)) LoadFull();
        return full_;
    }
    int64_t Vehicles();  // items with a vehicle flag, counted only while the unit stands on the map
    int32_t MajorFerry();
    int32_t Engineering();
    int32_t MinorFerryOwn();
    int32_t Shock();
    // The zone-of-control test of the hex the unit leaves. A search asks it for every neighbour
    // of the hex it expands, so the last answer is kept; the map and the units must not change
    // while the record is kept.
    bool EnemyZoneAt(int32_t x, int32_t y, int other, uint8_t seenMask) {
        // The force and its seen mask are the unit's own: only the hex is a key.
        if (x != zoneX_ || y != zoneY_) LoadZone(x, y, other, seenMask);
        return zone_;
    }

private:
    void LoadLeft();
    void LoadClass();
    void LoadAmphibious();
    void LoadMountain();
    void LoadFull();
    void LoadZone(int32_t x, int32_t y, int other, uint8_t seenMask);
    enum Fact : uint32_t {
        KnowClass = 1, KnowAmphibious = 2, KnowMountain = 4, KnowSki = 8, KnowNaval = 16, KnowFull = 32,
        KnowVehicles = 64, KnowMajor = 128, KnowEngineering = 256, KnowMinor = 512, KnowShock = 1024,
        KnowLeft = 2048
    };
    uint32_t unit_ = 4000, known_ = 0;
    bool valid_ = false;
    int force_ = 2;
    int64_t left_ = 0;
    uint32_t status_ = 0, characteristics_ = 0;
    int32_t x_ = 999, y_ = 999;
    int32_t class_ = 15, naval_ = 0, major_ = 0, engineering_ = 0, minor_ = 0, shock_ = 0;
    bool amphibious_ = false, mountain_ = false, ski_ = false;
    int64_t full_ = 0, vehicles_ = 0;
    int32_t zoneX_ = -1, zoneY_ = -1;
    bool zone_ = false;
};

// HexEntryCost with the unit's facts kept in the caller's record (its unit is the moving unit).
int32_t HexEntryCostFor(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t moving,
                        int32_t classOverride, int32_t reconnaissance, int32_t strict);

// Classes 1..4: very slow, foot, mixed, motorized.
bool IsLandMovementClass(int32_t cls);
// 1..3: how much the vehicles stacked on (x, y) with the unit's force slow a land unit there.
int32_t StackCongestionFactor(int32_t x, int32_t y, uint32_t unit);
// The cost of a road step for a land class (factor, doubled on a muddy plain road or with
// refugees), or 0 when no road leads from (x, y) toward the hex left.
int32_t RoadStepCost(int32_t cls, int32_t x, int32_t y, int32_t fromX, int32_t fromY, uint32_t unit, int32_t factor);
// A rail step for the class in use: 1 along an own rail line, 255 otherwise (a blown bridge
// included); 0 when the class is not rail.
int32_t RailStepCost(int32_t x, int32_t y, int32_t fromX, int32_t fromY, uint32_t unit, int32_t cls);
// A riverine craft's step: 1 along a river or canal (2 into flooded marsh), 255 off the water
// or on ice.
int32_t RiverineStepCost(int32_t x, int32_t y, int32_t fromX, int32_t fromY);
// Whether one of the six neighbours of (x, y) is a hex where ground units may be.
bool HasLandPassableNeighbour(int32_t x, int32_t y);
