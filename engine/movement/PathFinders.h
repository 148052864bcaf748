// The path finders: one that asks only whether two hexes are joined by land (supply links,
// reconstitution, the computer opponent's seaborne objectives), and four that find a unit's
// cheapest route, one per route purpose. Each keeps its last search, so that a repeated request
// under the same keys is only a walk back along the parents.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/movement/HexEntryCost.h"
#include "engine/movement/PathSearch.h"
#include "state/UnitTable.h"

// Joined-by-land search: every step costs 1.
class CVDLandPath : public CVDPath {
public:
    int32_t StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                     int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t reserved,
                     int32_t& stepCost) override;
    void BeginSearch() override;
    // Every step costs 1 or is refused, and pricing one draws nothing.
    int32_t StepCostFloor(uint32_t, int32_t) override { return 1; }
    // The force whose crossings the last search used; reuse needs the same force.
    int32_t force = -1;
    // While set, each hex the searches ask whose answer may change in play (water, water courses,
    // exclusion zones) is noted here with its answer, the first time a search asks it.
    std::vector<int32_t>* changeableAnswers = nullptr;
    // While set (a bit per grid hex), the answers of the hexes not marked changeable are read from
    // open instead of asked: the terrain answers for them, and a scope that holds it still marked
    // them as it opened.
    const std::vector<uint64_t>* terrainChangeable = nullptr;
    const std::vector<uint64_t>* terrainOpen = nullptr;

    // The finder's own search from start toward target: every step costs 1, so the cost, the
    // budget sum and the depth of a hex are one number, which the search keeps in one word per
    // hex with the hex's answer. It answers, closes and keeps exactly what SearchPathGridWith with
    // this finder's step price, reset and no route would (budget in steps), and leaves the shared
    // open list alone.
    bool SearchSteps(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, int32_t budget);

private:
    // StepCost's memo, for the searches that price the finder's steps through it (SearchSteps asks
    // each hex once by itself): a step's answer depends on the hex entered alone, and one search
    // enters a hex from up to six sides, so each hex is asked once per search.
    uint32_t memoStamp_[PathGridHexes] = {};
    uint8_t memoOpen_[PathGridHexes] = {};
    uint32_t memoNow_ = 0;

    // SearchSteps' record of a hex, one word, valid while its stamp (the top bits) is the
    // search's: the cost it is listed or was dropped at, or whether it is closed or refused. The
    // words of the whole grid stay in the cache; the links of the listed hexes (their places in
    // their buckets) are kept apart.
    static constexpr int StepStampShift = 17;
    static constexpr uint32_t StepCostMask = (uint32_t{1} << StepStampShift) - 1;
    static_assert(PathGridHexes + 2 <= StepCostMask, "a cost of every hex of the grid fits below the stamp");
    struct StepLinks {
        int32_t next;
        int32_t prev;
    };
    std::unique_ptr<uint32_t[]> stepWords_;
    std::unique_ptr<StepLinks[]> stepLinks_;
    uint32_t stepStamp_ = 0;
    // Whether the hex h (on the map) may be entered, asked as StepCost asks it: from the terrain's
    // held answers where they hold, else of the hex itself (AskHex).
    bool AskOpen(int32_t h) {
        const size_t word = static_cast<size_t>(h / 64);
        const uint64_t bit = uint64_t{1} << (h % 64);
        if (terrainChangeable && !((*terrainChangeable)[word] & bit)) return ((*terrainOpen)[word] & bit) != 0;
        return AskHex(h);
    }
    bool AskHex(int32_t h);
};

// The steps a land search counts before it drops what lies farther.
constexpr int32_t LandSearchBudget = 260;

// Whether the land path finder may step into (x, y) for the current force, from a neighbour: on the
// map, outside the exclusion zones, and land where ground units may be or a crossing the force has.
bool IsLandPathHexOpen(int32_t x, int32_t y);
// Whether that answer can change while the map's terrain stands: water and water courses (ice,
// bridges, ferries, ownership) and exclusion zones (lifted in play). Elsewhere it is the terrain's.
bool LandPathAnswerMayChange(int32_t x, int32_t y);

// A unit's route: steps priced by the hex entry cost and the route purpose.
class CVDLandUnitPath : public CVDPath {
public:
    int32_t StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                     int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t reserved,
                     int32_t& stepCost) override;
    void BeginSearch() override { moverReady_ = keysReady_ = false; }
    int32_t StepCostFloor(uint32_t unit, int32_t classOverride) override;
    // Asks ahead for the kept prices of the steps out of hex h, which the search is about to price.
    void PrefetchKeptSteps(int32_t h) const {
        if (keeping_) __builtin_prefetch(&kept_[static_cast<size_t>(h)]);
    }
    // Keys of the last search.
    uint32_t unit = 4000;
    int32_t mode = -1;
    uint8_t moving = 0;
    int32_t movementClass = -1;
    int32_t purpose = -1;
    // What else the last search made depended on: its target, whether it arrived, its budget and
    // the unit's record. The same request again, with nothing changed, would make it again.
    int32_t searchedTargetX = -1, searchedTargetY = -1, searchedBudget = -1;
    bool searchedReached = false;
    UnitRecord searchedRecord{};

private:
    // The moving unit's facts, gathered at the first step of a search (or its least-price
    // question); gathering them anew asks for the kept steps' keys again.
    void GatherMover(uint32_t unit);
    CEntryCostUnit mover_;
    bool moverReady_ = false;
    // The kept steps' keys are taken at a search's first priced step, whichever call gathered
    // the unit's facts first.
    bool keysReady_ = false;

    // The prices of the steps asked while a reach scope keeps the map and the units as they are:
    // the computer asks route after route of one unit from one hex, each pricing much the same
    // steps. A step is kept with its price and its raw cost when pricing it drew no dice: asked
    // again, it answers the same.
    struct KeptStep {
        uint32_t stamp;
        int16_t price;
        uint8_t raw;
        bool ownBesideEnemy;  // pricing it found the entered hex the unit's force's and next to the enemy
    };
    struct KeptKeys {
        uint32_t generation = 0;
        uint32_t unit = 4000;
        int32_t classOverride = -1, reconnaissance = -1, mode = -1, purpose = -1;
        uint8_t moving = 0;
        bool weather = false;
        UnitRecord record{};
    };
    // The steps out of one hex, one slot per square neighbour: a search prices the steps out of
    // the hex it expands one after another, so they share one cache line.
    struct alignas(64) KeptHex {
        KeptStep out[8];
    };
    static_assert(sizeof(KeptHex) == 64);
    void KeepStepsFor(uint32_t unit, uint8_t moving, int32_t classOverride, int32_t reconnaissance, int32_t mode);
    // By the hex left, one per grid hex. Taken zeroed from the system, so that only the pages of
    // the hexes a search leaves are ever written: most of the grid is never searched.
    struct FreeBlock {
        void operator()(void* block) const { std::free(block); }
    };
    std::unique_ptr<void, FreeBlock> keptBlock_;
    KeptHex* kept_ = nullptr;  // keptBlock_ from its first 64-byte boundary
    KeptKeys keptKeys_;
    uint32_t keptStamp_ = 0;
    bool keeping_ = false;
};

extern CVDLandPath LandPathFinder;
extern CVDLandUnitPath UnitPathFinders[4];

// The purpose of the next unit route: 3 and 4 (the computer opponent's) and 5 (the reach test for
// units at sea) each have their own finder; every other value (0 the default, 1) shares the
// fourth. 1 and mode 3 avoid hexes next to the enemy; 3, 4 and 5 weigh ownership and occupation.
extern int32_t RoutePurpose;
CVDLandUnitPath& UnitPathFinderFor(int32_t purpose);

// The hex entry cost of the step (asked without strict), scaled by the purpose and the mode: an
// occupied hex, ground not the unit's force's and enemies next to the hex cost more. 253, 254
// and 255 pass through unscaled. stepCost takes the entry cost.
int32_t UnitPathStepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                         int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t& stepCost);
// The raw cost a unit search reads for a step: 255 when the entered hex is off the map or not
// adjacent, else the hex entry cost asked without strict.
int32_t UnitRawStepCost(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint8_t moving,
                        int32_t classOverride, int32_t reconnaissance);
// The same with the moving unit's facts kept by the caller.
int32_t UnitPathStepCostFor(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint8_t moving,
                            int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t& stepCost);

// Whether (startX, startY) and (targetX, targetY) are joined by land for the current force, within
// 260 steps. PathStepList is not touched. A hex that the last search from the same start for the
// same force reached answers at once.
bool FindLandPath(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY);
// The unit's route from start toward target into PathStepList entries 1..n (entry 0 is the
// caller's): to the target when it is reached, else to the explored hex nearest to it (no partial
// route for a computer-played force). A route is cut before its first refused (253) step.
// Answers whether the target was reached.
bool FindPathCached(CVDLandUnitPath& path, uint32_t unit, int32_t startX, int32_t startY, int32_t targetX,
                    int32_t targetY, uint8_t moving);

// Steps a unit's path finder answered from the prices it kept, since the program started: for the
// benchmarks to print beside the hexes explored.
extern uint64_t KeptStepsRead;

// Whether the finders may answer a request without its search where the answer and the dice are
// the same either way (on by default). Turned off, every search is made as requested: the
// reference the spared answers are checked against.
extern bool SpareRouteSearches;

// Makes the searches that were spared and that a later request could read: a scope of the areas
// calls it as it closes, and so does the outermost reach scope outside one.
void SettleSparedSearches();

// Makes every path finder search afresh on its next request: for callers that changed the map or
// the units since the last search, which the reuse keys do not see.
void ForgetPathSearches();

// Land searches are kept, and asked again inside the land areas' scope (the computer's line walks
// ask the same questions unit after unit, and the same hopeless ones move after move), a kept
// search stands for the search, whether it found a path or not, when every hex it asked whose
// answer can change answers as it did: the terrain, which the scope holds still, decides the rest.
// A scope as it opens reviews them: they are dropped when the terrain's answers differ from those
// they were made on. LandSearchesRecalled counts the searches so spared, for the benchmarks.
void ReviewKeptLandSearches();
extern uint64_t LandSearchesRecalled;

// A unit's full route search made inside a reach scope, which drew no dice, is kept (the last few
// of each finder): the same request again in the same scope, with the unit's record as it was,
// puts back the state it left in its finder and writes its route, as making it again would.
// Purposes 3 and 5 price a step alike but into a hex of the unit's force next to the enemy: a
// search of either that priced no such step answers for the other too. UnitSearchesRecalled counts
// the searches so spared, for the benchmarks.
extern uint64_t UnitSearchesRecalled;
// Set when a step priced (or read from the kept prices) enters a hex of the moving unit's force
// next to the enemy, and reset by the caller: the step purposes 3 and 5 price otherwise.
extern bool OwnHexBesideEnemyPriced;
