// The land and unit path finders, their step costs and their reuse of the last search.
#include "engine/movement/PathFinders.h"

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <new>
#include <unordered_map>

#include "core/Random.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/MapChanges.h"
#include "engine/movement/PathSearchLoop.h"
#include "engine/movement/ReachFlood.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/WaterLineCrossing.h"

CVDLandPath LandPathFinder;
CVDLandUnitPath UnitPathFinders[4];
int32_t RoutePurpose = 0;
uint64_t KeptStepsRead = 0;
bool OwnHexBesideEnemyPriced = false;

CVDLandUnitPath& UnitPathFinderFor(int32_t purpose) {
    switch (purpose) {
    case 3: return UnitPathFinders[0];
    case 4: return UnitPathFinders[1];
    case 5: return UnitPathFinders[2];
    default: return UnitPathFinders[3];
    }
}

bool IsLandPathHexOpen(int32_t x, int32_t y) {
    return IsHexOnMap(x, y) && !(Hex(x, y).ChangeBits & HexExclusionZones) &&
           (IsHexLandPassable(x, y) || HexPassableInMode(x, y, 6, CurrentForce));
}

bool LandPathAnswerMayChange(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    const HexRecord& h = Hex(x, y);
    return (h.ChangeBits & HexExclusionZones) || h.TerrainLayers[LayerShallowWater] || h.TerrainLayers[LayerRiver] ||
           h.TerrainLayers[LayerSuperRiver] || h.TerrainLayers[LayerCanal] || h.TerrainLayers[LayerSuezCanal];
}

int32_t CVDLandPath::StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t, uint8_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t& stepCost) {
    if (!IsHexOnMap(x, y) || !AreHexesAdjacent(fromX, fromY, x, y)) {
        stepCost = 255;
        return stepCost;
    }
    const int32_t h = x * MapGridSize + y;
    if (memoStamp_[h] != memoNow_) {
        memoStamp_[h] = memoNow_;
        memoOpen_[h] = AskOpen(h);
    }
    stepCost = memoOpen_[h] ? 1 : 255;
    return stepCost;
}

bool CVDLandPath::AskHex(int32_t h) {
    const int32_t x = h / MapGridSize, y = h % MapGridSize;
    const bool open = IsLandPathHexOpen(x, y);
    if (changeableAnswers && LandPathAnswerMayChange(x, y)) changeableAnswers->push_back(open ? h : ~h);
    return open;
}

void CVDLandPath::BeginSearch() {
    // Nothing a step asks draws dice (the weather's zone edges are the turn's), and nothing
    // changes during a search.
    if (++memoNow_ == 0) {
        std::memset(memoStamp_, 0, sizeof memoStamp_);
        memoNow_ = 1;
    }
}

int32_t UnitPathStepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                         int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t& stepCost) {
    CEntryCostUnit mover(unit);
    return UnitPathStepCostFor(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance, mode, stepCost);
}

int32_t UnitRawStepCost(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint8_t moving,
                        int32_t classOverride, int32_t reconnaissance) {
    if (x < 0 || x > MapMaxX || y < 0 || y > MapMaxY || !IsHexOnGrid(x, y) || !AreHexesAdjacent(fromX, fromY, x, y))
        return 255;
    return HexEntryCostFor(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance, 0);
}

int32_t UnitPathStepCostFor(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint8_t moving,
                            int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t& stepCost) {
    const int64_t c = UnitRawStepCost(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance);
    stepCost = static_cast<int32_t>(c);
    if (c >= EntryRefused) return static_cast<int32_t>(c);
    const uint32_t unit = mover.Unit();

    // (x, y) is on the map: its top and owner are read from the tables directly.
    const int force = UnitForce(unit);
    const int16_t raw = UnitHexIndex[x * MapGridSize + y];
    const bool occupied = raw >= 0 && raw < static_cast<int16_t>(NoUnit);
    const bool own = (Hex(x, y).GroundBits & 1) == force;
    // Asked only where a rule needs it, in the order the rules read.
    auto enemyNear = [&] {
        const bool near = IsSideUnitAdjacent(x, y, 1 - force);
        if (near && own) OwnHexBesideEnemyPriced = true;
        return near;
    };
    // The purpose rules of 3 and 5; false when the purpose is neither.
    auto purposeRule = [&](int64_t& r) {
        if (RoutePurpose == 3) {
            if (!own || (enemyNear() && !IsHexHeldBySide(x, y, force))) r = 4 * c;
            return true;
        }
        if (RoutePurpose == 5) {
            if (!own)
                r = 4 * c;
            else if (enemyNear())
                r = 8 * c;
            return true;
        }
        return false;
    };

    int64_t r;
    bool modeRule;
    if (mode == 0 && occupied) {
        r = 3 * c;
        modeRule = !purposeRule(r);
    } else if (RoutePurpose == 4 && occupied) {
        r = own ? 4 * c : 2 * c;
        modeRule = true;
    } else {
        r = 2 * c;
        modeRule = !purposeRule(r);
    }
    if (modeRule && (mode == 3 || RoutePurpose == 1)) r = enemyNear() ? 4 * c : 2 * c;
    return static_cast<int32_t>(r);
}

void CVDLandUnitPath::GatherMover(uint32_t unit) {
    if (moverReady_ && mover_.Unit() == unit) return;
    mover_.Reset(unit);
    moverReady_ = true;
    keysReady_ = false;
}

int32_t CVDLandUnitPath::StepCostFloor(uint32_t unit, int32_t classOverride) {
    // Only in a game, where the unit's facts are read without side effects, and where no step
    // can draw dice (a riverine craft's without the weather in force). A step the entry cost allows costs a point at least, which the route
    // doubles at least; the refusals answer 253 and above.
    if (AppMode != ModeGame) return -1;
    GatherMover(unit);
    if (!mover_.Valid()) return -1;
    const int32_t cls = classOverride != 0 ? classOverride : mover_.OwnClass();
    return EntryCostsMayDrawDice(cls) ? -1 : 2;
}

int32_t CVDLandUnitPath::StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                                  int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t,
                                  int32_t& stepCost) {
    // The unit stands still while it is searched for: its facts are gathered once.
    GatherMover(unit);
    if (!keysReady_) {
        KeepStepsFor(unit, moving, classOverride, reconnaissance, mode);
        keysReady_ = true;
    }
    const int32_t dx = x - fromX, dy = y - fromY;
    if (!keeping_ || !IsHexOnGrid(x, y) || !IsHexOnGrid(fromX, fromY) || dx < -1 || dx > 1 || dy < -1 || dy > 1 ||
        (dx == 0 && dy == 0))
        return UnitPathStepCostFor(mover_, fromX, fromY, x, y, moving, classOverride, reconnaissance, mode, stepCost);
    const int32_t side = (dx + 1) * 3 + dy + 1;  // 0..8 without the middle, 4
    KeptStep& k = kept_[static_cast<size_t>(fromX * MapGridSize + fromY)].out[side < 4 ? side : side - 1];
    if (k.stamp == keptStamp_) {
        ++KeptStepsRead;
        stepCost = k.raw;
        OwnHexBesideEnemyPriced = OwnHexBesideEnemyPriced || k.ownBesideEnemy;
        return k.price;
    }
    const uint32_t dice = RandomState;
    const bool besideBefore = OwnHexBesideEnemyPriced;
    OwnHexBesideEnemyPriced = false;
    const int32_t c =
        UnitPathStepCostFor(mover_, fromX, fromY, x, y, moving, classOverride, reconnaissance, mode, stepCost);
    const bool beside = OwnHexBesideEnemyPriced;
    OwnHexBesideEnemyPriced = besideBefore || beside;
    // A step that drew (a riverine craft's without the weather in force) is asked again each time.
    if (RandomState == dice && c >= INT16_MIN && c <= INT16_MAX && stepCost >= 0 && stepCost <= 255)
        k = {keptStamp_, static_cast<int16_t>(c), static_cast<uint8_t>(stepCost), beside};
    return c;
}

void CVDLandUnitPath::KeepStepsFor(uint32_t unit, uint8_t moving, int32_t classOverride, int32_t reconnaissance,
                                   int32_t mode) {
    keeping_ = false;
    const uint32_t generation = ReachScopeGeneration();
    // A scope that names no area holds a unit's questions to hexes anywhere, whose searches share
    // few steps: keeping their prices would cost more than it saves.
    if (!SpareRouteSearches || generation == 0 || !ReachScopeNamesArea() || !IsUnitIndexValid(unit) ||
        ScriptedDrawsLeft() > 0)
        return;
    if (!kept_) {
        // Without the memory the searches price every step, as they do outside a scope.
        constexpr size_t bytes = sizeof(KeptHex) * PathGridHexes + alignof(KeptHex);
        keptBlock_.reset(std::calloc(bytes, 1));
        if (!keptBlock_) return;
        void* first = keptBlock_.get();
        size_t room = bytes;
        kept_ = static_cast<KeptHex*>(std::align(alignof(KeptHex), sizeof(KeptHex) * PathGridHexes, first, room));
    }
    keeping_ = true;
    KeptKeys& k = keptKeys_;
    const bool weather = AppMode == ModeGame && WeatherInForce();
    if (k.generation == generation && k.unit == unit && k.moving == moving && k.classOverride == classOverride &&
        k.reconnaissance == reconnaissance && k.mode == mode && k.purpose == RoutePurpose && k.weather == weather &&
        std::memcmp(&k.record, &UnitTable[unit], sizeof(UnitRecord)) == 0)
        return;
    k.generation = generation;
    k.unit = unit;
    k.moving = moving;
    k.classOverride = classOverride;
    k.reconnaissance = reconnaissance;
    k.mode = mode;
    k.purpose = RoutePurpose;
    k.weather = weather;
    std::memcpy(&k.record, &UnitTable[unit], sizeof(UnitRecord));
    if (++keptStamp_ == 0) {
        for (int32_t h = 0; h < PathGridHexes; ++h)
            for (KeptStep& step : kept_[h].out) step.stamp = 0;
        keptStamp_ = 1;
    }
}

bool SpareRouteSearches = true;

namespace {

// A search spared because the areas show it cannot arrive and draws no dice, or because a kept
// search answers for it. It stands for the state that search would have left in its finder,
// which a later request may read (the reuse tests ask whether the target was closed): such a
// request makes it first, on the map as it was, since whatever changed the map since forgot it.
// A request the kept state cannot answer, and ForgetPathSearches, drop it.
struct SparedLandSearch {
    bool pending = false;
    int32_t startX = -1, startY = -1, targetX = -1, targetY = -1;
    int32_t force = -1;
    // Spared because a kept search stands for it: its closed hexes are known.
    bool recalled = false;
};
SparedLandSearch SparedLand;

// Hex h's bit in a bit set of the grid's hexes that starts at word firstWord.
void SetHexBit(std::vector<uint64_t>& bits, int32_t h, int32_t firstWord = 0) {
    bits[static_cast<size_t>(h / 64 - firstWord)] |= uint64_t{1} << (h % 64);
}

// A land search kept while the land areas are open: whether it found a path, the hexes it closed,
// and each hex it asked whose answer can change, with the answer (~hex for a closed one).
struct KeptLandSearch {
    bool reached = false;
    bool reusable = true;  // it kept its start (no budget walk gave up)
    int32_t firstWord = 0;
    std::vector<uint64_t> closed;  // a bit per grid hex, from word firstWord
    std::vector<int32_t> changeable;
    size_t Bytes() const { return sizeof(KeptLandSearch) + 8 * closed.size() + 4 * changeable.size() + 64; }
    bool Closed(int32_t h) const {
        const int32_t w = h / 64 - firstWord;
        return w >= 0 && w < static_cast<int32_t>(closed.size()) && (closed[static_cast<size_t>(w)] >> (h % 64) & 1);
    }
    // Whether the search made now would ask and answer the same: every changeable hex it asked
    // answers as it did, so every step it priced does and it takes the same course.
    bool StillAnswers() const {
        for (const int32_t c : changeable) {
            const int32_t h = c >= 0 ? c : ~c;
            if (IsLandPathHexOpen(h / MapGridSize, h % MapGridSize) != (c >= 0)) return false;
        }
        return true;
    }
};

// Searches that close fewer hexes are cheap to make again; the kept ones hold about this much at most.
constexpr int32_t KeptLandSearchMinClosed = 64;
constexpr size_t KeptLandSearchesMaxBytes = size_t{64} << 20;

struct KeptLandSearches {
    std::unordered_map<uint64_t, KeptLandSearch> byKey;
    size_t bytes = 0;
    std::vector<int32_t> asking;  // the changeable hexes of the search being made
    // The terrain they were made on: a bit per grid hex for the changeable hexes, and one for the
    // others that are open.
    std::vector<uint64_t> changeable, open;
    int32_t maxX = -1, maxY = -1;
};
KeptLandSearches KeptLand;

uint64_t LandSearchKey(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, int32_t force) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(force)) << 34) |
           (static_cast<uint64_t>(startX * MapGridSize + startY) << 17) |
           static_cast<uint64_t>(targetX * MapGridSize + targetY);
}

// Whether a request may be answered by a kept search, or keep the one it makes: inside the
// areas' scope, which holds the terrain still. The hexes whose answer the weather may change are
// among those a kept search checks again.
bool MayKeepLandSearches() { return SpareRouteSearches && LandAreasOpen(); }

void KeepLandSearch(uint64_t key, const CVDLandPath& p, std::vector<int32_t>& changeable, bool reached) {
    KeptLandSearch k;
    k.reached = reached;
    k.reusable = p.startX >= 0;
    int32_t lo = PathGridHexes, hi = -1;
    for (int32_t i = 0; i < p.closedCount; ++i) {
        lo = std::min(lo, p.closedHexes[i]);
        hi = std::max(hi, p.closedHexes[i]);
    }
    k.firstWord = lo / 64;
    k.closed.assign(static_cast<size_t>(hi / 64 - lo / 64 + 1), 0);
    for (int32_t i = 0; i < p.closedCount; ++i) SetHexBit(k.closed, p.closedHexes[i], k.firstWord);
    k.changeable = changeable;
    KeptLandSearches& kept = KeptLand;
    if (const auto it = kept.byKey.find(key); it != kept.byKey.end()) {
        kept.bytes -= it->second.Bytes();
        kept.byKey.erase(it);
    }
    // Past the bound the searches kept so far go (a whole game of the largest map keeps a
    // quarter of it); the one just made is kept.
    if (kept.bytes + k.Bytes() > KeptLandSearchesMaxBytes) {
        kept.byKey.clear();
        kept.bytes = 0;
    }
    kept.bytes += k.Bytes();
    kept.byKey.emplace(key, std::move(k));
}

// What names a unit's route search: the request, the purpose its steps are priced by and the
// unit's record when it is made.
struct UnitSearchKeys {
    uint32_t unit = 4000;
    int32_t startX = -1, startY = -1, targetX = -1, targetY = -1;
    int32_t mode = -1, movementClass = -1, reconnaissance = -1, purpose = -1, budget = -1;
    uint8_t moving = 0;
    UnitRecord record{};
};

UnitSearchKeys UnitSearchKeysNow(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                                 int32_t mode, int32_t cls, int32_t reconnaissance, int32_t budget, uint8_t moving) {
    UnitSearchKeys k{unit, startX, startY, targetX, targetY, mode, cls, reconnaissance, RoutePurpose, budget,
                     moving, {}};
    std::memcpy(&k.record, &UnitTable[unit], sizeof(UnitRecord));
    return k;
}

struct SparedUnitSearch : UnitSearchKeys {
    bool pending = false;
};
SparedUnitSearch SparedUnit[4];

SparedUnitSearch& SparedOf(const CVDLandUnitPath& path) { return SparedUnit[&path - UnitPathFinders]; }

// A unit finder's search with reset and nearest. The game's finders (UnitPathFinders) price their
// steps by their own rule, called directly.
bool SearchUnitPath(CVDLandUnitPath& path, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                    uint32_t unit, int32_t mode, int32_t cls, int32_t reconnaissance, uint8_t moving, int32_t budget) {
    return SearchPathGridWith(
        path,
        [&](int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t& raw) {
            return path.CVDLandUnitPath::StepCost(fromX, fromY, x, y, unit, moving, cls, reconnaissance, mode, 0, raw);
        },
        startX, startY, targetX, targetY, unit, cls, 1, 1, budget);
}

bool SearchLand(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
    CVDLandPath& p = LandPathFinder;
    p.startX = startX;
    p.startY = startY;
    p.targetX = targetX;
    p.targetY = targetY;
    p.force = CurrentForce;
    return p.SearchSteps(startX, startY, targetX, targetY, LandSearchBudget);
}

void MakeSparedLandSearch() {
    SparedLandSearch& s = SparedLand;
    if (!s.pending) return;
    s.pending = false;
    const int32_t force = CurrentForce;
    const uint32_t dice = RandomState;
    CurrentForce = s.force;
    SearchLand(s.startX, s.startY, s.targetX, s.targetY);
    CurrentForce = force;
    RandomState = dice;  // it drew nothing when it was spared, and the map is as it was then
}

}  // namespace

bool FindLandPath(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
    if (!IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY)) return false;
    // The steps depend on the current force (its ferries and its ground), so a search made for
    // the other force is not reused.
    CVDLandPath& p = LandPathFinder;
    bool reuse = true;
    if (SparedLand.pending) {
        const SparedLandSearch& s = SparedLand;
        if (s.startX != startX || s.startY != startY || s.force != CurrentForce) {
            // The spared search's state is what would be kept, and it does not answer: search.
            SparedLand.pending = false;
            reuse = false;
        } else if (startX == targetX && startY == targetY) {
            return true;  // every search closes its start
        } else if (s.recalled) {
            // The kept search's closed hexes are the ones the spared search would have closed.
            const auto it = KeptLand.byKey.find(LandSearchKey(s.startX, s.startY, s.targetX, s.targetY, s.force));
            if (it == KeptLand.byKey.end()) {
                MakeSparedLandSearch();
            } else if (it->second.reusable && it->second.Closed(targetX * MapGridSize + targetY)) {
                return true;
            } else {
                // It does not answer: the request searches anew, as it would after making it.
                SparedLand.pending = false;
                reuse = false;
            }
        } else {
            const AreaVerdict v = LandPathAreaVerdict(startX, startY, targetX, targetY);
            if (v.known && v.unreachable) {
                SparedLand.targetX = targetX;
                SparedLand.targetY = targetY;
                return false;
            }
            MakeSparedLandSearch();
        }
    }
    if (reuse && p.IsClosed(targetX, targetY) && p.startX == startX && p.startY == startY && p.force == CurrentForce)
        return true;
    // A target no land step sequence enters is answered at once: the search draws no dice and
    // would only have explored all it can reach.
    if (SpareRouteSearches && LandAreasOpen()) {
        const AreaVerdict v = LandPathAreaVerdict(startX, startY, targetX, targetY);
        if (v.known && v.unreachable) {
            SparedLand = {true, startX, startY, targetX, targetY, CurrentForce, false};
            return false;
        }
    }
    if (!MayKeepLandSearches()) return SearchLand(startX, startY, targetX, targetY);
    const uint64_t key = LandSearchKey(startX, startY, targetX, targetY, CurrentForce);
    if (const auto it = KeptLand.byKey.find(key); it != KeptLand.byKey.end() && it->second.StillAnswers()) {
        SparedLand = {true, startX, startY, targetX, targetY, CurrentForce, true};
        ++LandSearchesRecalled;
        return it->second.reached;
    }
    KeptLand.asking.clear();
    p.changeableAnswers = &KeptLand.asking;
    // The scope holds the terrain as its review found it.
    constexpr size_t words = (PathGridHexes + 63) / 64;
    if (KeptLand.changeable.size() == words && KeptLand.open.size() == words) {
        p.terrainChangeable = &KeptLand.changeable;
        p.terrainOpen = &KeptLand.open;
    }
    const bool reached = SearchLand(startX, startY, targetX, targetY);
    p.changeableAnswers = nullptr;
    p.terrainChangeable = p.terrainOpen = nullptr;
    if (p.closedCount >= KeptLandSearchMinClosed) KeepLandSearch(key, p, KeptLand.asking, reached);
    return reached;
}

uint64_t LandSearchesRecalled = 0;
uint64_t UnitSearchesRecalled = 0;

void ReviewKeptLandSearches() {
    // Outside the areas' scopes the terrain may have changed: the kept searches stand only if
    // every hex whose answer is the terrain's answers as it did, and is as changeable as it was.
    constexpr size_t words = (PathGridHexes + 63) / 64;
    std::vector<uint64_t> changeable(words, 0), open(words, 0);
    // Off the map nothing is open or changeable.
    const int32_t maxX = std::min(MapMaxX, MapGridSize - 1), maxY = std::min(MapMaxY, MapGridSize - 1);
    for (int32_t x = 0; x <= maxX; ++x)
        for (int32_t y = 0; y <= maxY; ++y) {
            if (LandPathAnswerMayChange(x, y))
                SetHexBit(changeable, x * MapGridSize + y);
            else if (IsLandPathHexOpen(x, y))
                SetHexBit(open, x * MapGridSize + y);
        }
    KeptLandSearches& kept = KeptLand;
    if (maxX == kept.maxX && maxY == kept.maxY && changeable == kept.changeable && open == kept.open) return;
    kept.maxX = maxX;
    kept.maxY = maxY;
    kept.changeable = std::move(changeable);
    kept.open = std::move(open);
    kept.byKey.clear();
    kept.bytes = 0;
}

namespace {

void KeepUnitSearchKeys(CVDLandUnitPath& path, const UnitSearchKeys& s, bool reached) {
    path.startX = s.startX;
    path.startY = s.startY;
    path.unit = s.unit;
    path.mode = s.mode;
    path.moving = s.moving;
    path.movementClass = s.movementClass;
    path.purpose = s.purpose;
    path.searchedTargetX = s.targetX;
    path.searchedTargetY = s.targetY;
    path.searchedBudget = s.budget;
    path.searchedReached = reached;
    std::memcpy(&path.searchedRecord, &s.record, sizeof(UnitRecord));
}

void MakeSparedUnitSearch(CVDLandUnitPath& path) {
    SparedUnitSearch& s = SparedOf(path);
    if (!s.pending) return;
    s.pending = false;
    // The search as it would have been made: with the unit's record and the purpose of then, and
    // the route list left as the requests since have made it.
    static PathStep kept[PathStepCount];
    std::memcpy(kept, PathStepList, sizeof PathStepList);
    const UnitRecord now = UnitTable[s.unit];
    UnitTable[s.unit] = s.record;
    const int32_t purpose = RoutePurpose;
    RoutePurpose = s.purpose;
    const uint32_t dice = RandomState;
    const bool reached = SearchUnitPath(path, s.startX, s.startY, s.targetX, s.targetY, s.unit, s.mode,
                                        s.movementClass, s.reconnaissance, s.moving, s.budget);
    RandomState = dice;  // it drew nothing when it was spared, and the map is as it was then
    RoutePurpose = purpose;
    UnitTable[s.unit] = now;
    std::memcpy(PathStepList, kept, sizeof PathStepList);
    KeepUnitSearchKeys(path, s, reached);
    path.targetX = s.targetX;
    path.targetY = s.targetY;
}

// Whether a scope is open that holds the map and makes the searches spared as it closes, so that a
// spared search may stand for the state it would have left until a request reads it.
bool SparedSearchesSettle() { return LandAreasOpen() || ReachScopeGeneration() != 0; }

// Whether the unit's search from start may draw dice while it prices steps: never when no step
// can, else only when the areas it can reach have a step that may.
bool UnitSearchDrawsNothing(int32_t cls, const AreaVerdict& v) { return !EntryCostsMayDrawDice(cls) || v.drawsNothing; }

// The full searches the units' finders made while a reach scope held the map and the units: the
// computer asks one unit's route to one hex again and again while it weighs its objectives (a
// search that misses explores all the budget allows), and again in its next pass and its
// follow-up moves, after other units have moved. A search that drew no dice, asked again with the
// same keys, would price the same steps alike and take the same course while nothing it read has
// changed: within its scope, whose opener promises that, or wherever no hex within two of a hex
// it closed (a step's price reads no farther) nor the unit's own hex, and no scenario-wide value,
// has changed since it was made. Its finder's state is then put back as it left it instead: the
// hexes it closed, in their order, with their nodes. Purposes 3 and 5 may read each other's.
//
// A closed hex as its node was left: the hex, the side its parent lies on and the raw step cost
// (hex | side << 17 | raw << 20), and the route's cost. Its budget sum and depth are its
// parent's and the step's, and its parent was closed before it. The start's node, whose parent is
// no neighbour, is kept whole.
struct KeptClosedHex {
    uint32_t hexSideRaw;
    int32_t cost;
    static KeptClosedHex Of(int32_t hex, int side, int32_t raw, int32_t cost) {
        return {static_cast<uint32_t>(hex) | static_cast<uint32_t>(side) << 17 | static_cast<uint32_t>(raw) << 20,
                cost};
    }
    int32_t Hex() const { return static_cast<int32_t>(hexSideRaw & 0x1FFFF); }
    int Side() const { return static_cast<int>((hexSideRaw >> 17) & 7); }
    int16_t Raw() const { return static_cast<int16_t>(hexSideRaw >> 20); }
};
static_assert(PathGridHexes <= 0x20000);
struct KeptUnitSearch : UnitSearchKeys {
    uint32_t generation = 0;
    uint32_t mark = 0;  // the map's mark when it was made
    bool weather = false;
    bool reached = false;
    bool ownBesideEnemy = false;  // it priced a step that purposes 3 and 5 price otherwise
    CVDPath::Node start{};
    size_t first = 0, count = 0;  // the hexes closed after the start, in their order, in the ring
};
// Searches that close fewer hexes cost less to make again than to keep, and, in another scope,
// than to look at the map for what changed (its tables are compared with their copy).
constexpr int32_t KeptUnitSearchMinClosed = 256;
constexpr int32_t KeptAcrossScopesMinClosed = 2048;
// The closed hexes of the searches kept, in one ring that the oldest searches give way in: a move
// of the largest map asks a search again after some two and a half million hexes closed by others.
constexpr size_t KeptClosedHexesRing = size_t{3} << 20;  // 24 MB
struct KeptUnitSearches {
    std::list<KeptUnitSearch> entries;  // oldest first
    std::unordered_multimap<uint64_t, std::list<KeptUnitSearch>::iterator> byKey;
    std::unique_ptr<KeptClosedHex[]> ring;
    size_t head = 0;  // where the next search's hexes go
};
KeptUnitSearches KeptUnit;

// What finds a kept search's candidates: the keys but the purpose and the unit's record, which
// are compared apart.
uint64_t UnitSearchHash(const UnitSearchKeys& k) {
    uint64_t h = k.unit;
    for (const int32_t v : {k.startX, k.startY, k.targetX, k.targetY, k.mode, k.movementClass, k.reconnaissance,
                            k.budget, int32_t{k.moving}})
        h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(v);
    return h;
}

// Whether the search about to be made may be kept or answered from a kept one: inside a reach
// scope, with no scripted dice waiting (a scripted draw need not move the generator).
bool MayKeepUnitSearches() { return SpareRouteSearches && ReachScopeGeneration() != 0 && ScriptedDrawsLeft() == 0; }

// Whether the kept search priced every step as the purpose asked now would.
bool SamePurposeRule(const KeptUnitSearch& k, int32_t purpose) {
    if (k.purpose == purpose) return true;
    const auto alike = [](int32_t p) { return p == 3 || p == 5; };
    return alike(k.purpose) && alike(purpose) && !k.ownBesideEnemy;
}

bool SameUnitSearch(const KeptUnitSearch& k, const UnitSearchKeys& a, bool weather) {
    return k.unit == a.unit && k.startX == a.startX && k.startY == a.startY && k.targetX == a.targetX &&
           k.targetY == a.targetY && k.mode == a.mode && k.movementClass == a.movementClass &&
           k.reconnaissance == a.reconnaissance && SamePurposeRule(k, a.purpose) && k.moving == a.moving &&
           k.budget == a.budget && k.weather == weather && std::memcmp(&k.record, &a.record, sizeof(UnitRecord)) == 0;
}

// Whether nothing the kept search read has changed since it was made.
bool KeptSearchStillReads(const KeptUnitSearch& k) {
    static std::vector<int32_t> changed;
    if (!mapchanges::ChangedSince(k.mark, changed)) return false;
    if (changed.empty()) return true;
    static std::vector<uint64_t> reads;
    reads.assign((PathGridHexes + 63) / 64, 0);
    SetHexBit(reads, k.startX * MapGridSize + k.startY);
    const KeptClosedHex* ring = KeptUnit.ring.get();
    for (size_t i = k.first; i < k.first + k.count; ++i) SetHexBit(reads, ring[i].Hex());
    if (IsHexOnGrid(k.record.X, k.record.Y)) SetHexBit(reads, k.record.X * MapGridSize + k.record.Y);
    return !mapchanges::AnyWithinTwo(changed, reads);
}

// The kept search that answers for the one asked, if any: one made in the open scope, or one
// around which nothing has changed since.
const KeptUnitSearch* KeptUnitSearchFor(const UnitSearchKeys& asked, bool weather) {
    KeptUnitSearches& kept = KeptUnit;
    const auto [first, last] = kept.byKey.equal_range(UnitSearchHash(asked));
    const uint32_t generation = ReachScopeGeneration();
    bool looked = false;
    for (auto it = first; it != last; ++it) {
        const KeptUnitSearch& k = *it->second;
        if (!SameUnitSearch(k, asked, weather)) continue;
        if (k.generation == generation) return &k;
        if (k.count + 1 < static_cast<size_t>(KeptAcrossScopesMinClosed)) continue;
        if (!looked) mapchanges::Look(generation);
        looked = true;
        if (KeptSearchStillReads(k)) return &k;
    }
    return nullptr;
}

void DropKeptUnitSearch(std::list<KeptUnitSearch>::iterator entry) {
    KeptUnitSearches& kept = KeptUnit;
    for (auto [it, last] = kept.byKey.equal_range(UnitSearchHash(*entry)); it != last; ++it)
        if (it->second == entry) {
            kept.byKey.erase(it);
            break;
        }
    kept.entries.erase(entry);
}

// Room in the ring for count hexes: past its end it starts again at the beginning, and the
// searches whose hexes lie where the new ones go give way (they are the oldest).
KeptClosedHex* KeptRingRoom(size_t count) {
    KeptUnitSearches& kept = KeptUnit;
    if (count > KeptClosedHexesRing) return nullptr;
    if (!kept.ring) {
        kept.ring.reset(new (std::nothrow) KeptClosedHex[KeptClosedHexesRing]);
        if (!kept.ring) return nullptr;
    }
    if (kept.head + count > KeptClosedHexesRing) {
        // The searches of the last round beyond the head are the oldest: they go first.
        while (!kept.entries.empty() && kept.entries.front().first >= kept.head)
            DropKeptUnitSearch(kept.entries.begin());
        kept.head = 0;
    }
    while (!kept.entries.empty() && kept.entries.front().first >= kept.head &&
           kept.entries.front().first < kept.head + count)
        DropKeptUnitSearch(kept.entries.begin());
    return kept.ring.get() + kept.head;
}

void KeepUnitSearch(const CVDLandUnitPath& path, const UnitSearchKeys& asked, bool weather, bool reached,
                    uint32_t mark) {
    const int32_t n = path.closedCount;
    if (n < 1 || path.closedHexes[0] != asked.startX * MapGridSize + asked.startY) return;
    // Each closed hex's parent is the neighbour it was reached from, and its raw cost a byte.
    static std::vector<KeptClosedHex> closed;
    closed.clear();
    for (int32_t i = 1; i < n; ++i) {
        const int32_t h = path.closedHexes[i];
        const CVDPath::Node& node = path.nodes[h];
        const int side = HexSideToward(h / MapGridSize, h % MapGridSize, node.parent.x, node.parent.y);
        if (side < 0 || node.open || node.stepCost < 0 || node.stepCost > 255) return;
        closed.push_back(KeptClosedHex::Of(h, side, node.stepCost, node.cost));
    }
    KeptUnitSearches& kept = KeptUnit;
    const uint64_t key = UnitSearchHash(asked);
    // The same search kept earlier no longer answers (it would have been recalled): it goes.
    for (auto [it, last] = kept.byKey.equal_range(key); it != last; ++it)
        if (SameUnitSearch(*it->second, asked, weather) && it->second->purpose == asked.purpose) {
            DropKeptUnitSearch(it->second);
            break;
        }
    KeptClosedHex* room = KeptRingRoom(closed.size());
    if (!room) return;
    std::copy(closed.begin(), closed.end(), room);
    KeptUnitSearch& k = kept.entries.emplace_back();
    static_cast<UnitSearchKeys&>(k) = asked;
    k.generation = ReachScopeGeneration();
    k.mark = mark;
    k.weather = weather;
    k.reached = reached;
    k.ownBesideEnemy = OwnHexBesideEnemyPriced;
    k.start = path.nodes[path.closedHexes[0]];
    k.first = kept.head;
    k.count = closed.size();
    kept.head += k.count;
    kept.byKey.emplace(key, std::prev(kept.entries.end()));
}

// Puts a kept search's state back in the finder, as the search left it.
void RestoreKeptUnitSearch(CVDLandUnitPath& path, const KeptUnitSearch& k) {
    path.NewStamp();
    const int32_t start = k.startX * MapGridSize + k.startY;
    path.nodes[start] = k.start;
    path.nodes[start].stamp = path.stamp;
    path.closedIn[start] = path.stamp;
    path.closedHexes[0] = start;
    int32_t i = 1;
    const KeptClosedHex* ring = KeptUnit.ring.get();
    for (size_t j = k.first; j < k.first + k.count; ++j) {
        const KeptClosedHex& c = ring[j];
        const int32_t h = c.Hex();
        int32_t px, py;
        HexNeighbour(h / MapGridSize, h % MapGridSize, c.Side(), px, py);
        const CVDPath::Node& parent = path.nodes[px * MapGridSize + py];
        CVDPath::Node& node = path.nodes[h];
        node.stamp = path.stamp;
        node.open = 0;
        node.stepCost = c.Raw();
        node.parent = {static_cast<int16_t>(px), static_cast<int16_t>(py)};
        node.cost = c.cost;
        node.budgetSum = parent.budgetSum + BudgetStep(node.stepCost);
        node.depth = parent.depth + 1;
        path.closedIn[h] = path.stamp;
        path.closedHexes[i++] = h;
    }
    path.closedCount = i;
    path.sumsValid = true;
}

// The search made as requested, or its kept state put back when the same search was kept.
bool SearchOrRecallUnitPath(CVDLandUnitPath& path, const UnitSearchKeys& asked) {
    const auto search = [&] {
        return SearchUnitPath(path, asked.startX, asked.startY, asked.targetX, asked.targetY, asked.unit, asked.mode,
                              asked.movementClass, asked.reconnaissance, asked.moving, asked.budget);
    };
    if (!MayKeepUnitSearches()) return search();
    const bool weather = AppMode == ModeGame && WeatherInForce();
    if (const KeptUnitSearch* same = KeptUnitSearchFor(asked, weather)) {
        RestoreKeptUnitSearch(path, *same);
        WriteSearchRoute(path, asked.startX, asked.startY, asked.targetX, asked.targetY, same->reached);
        ++UnitSearchesRecalled;
        return same->reached;
    }
    const uint32_t dice = RandomState;
    OwnHexBesideEnemyPriced = false;
    const bool reached = search();
    if (RandomState != dice || path.closedCount < KeptUnitSearchMinClosed || !path.sumsValid ||
        path.closedCount >= PathGridHexes)
        return reached;
    // What changed before the search is marked before it: the map is looked at once in each scope
    // that keeps a search of thousands of hexes, whose opener promises that the map stays as it is
    // (the search changed nothing, so the map is now as it was when the search began).
    const uint32_t generation = ReachScopeGeneration();
    if (path.closedCount >= KeptAcrossScopesMinClosed && !mapchanges::LookedIn(generation))
        mapchanges::Look(generation);
    KeepUnitSearch(path, asked, weather, reached, mapchanges::Mark());
    return reached;
}

}  // namespace

bool FindPathCached(CVDLandUnitPath& path, uint32_t unit, int32_t startX, int32_t startY, int32_t targetX,
                    int32_t targetY, uint8_t moving) {
    if (!IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY) || !IsUnitIndexValid(unit)) {
        PathStepList[1].x = NoHex;
        return false;
    }
    const int32_t cls = UnitMovementClass(unit, false);
    const int32_t mode = UnitTable[unit].STATUS == StatusRouted ? 3 : 1;
    const int32_t reconnaissance = UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1);
    const int force = UnitForce(unit);
    const bool computer = IsSideComputerPlayed(force);
    // The areas are asked once per request, and only where they can spare something.
    AreaVerdict areas;
    bool asked = false;
    auto verdict = [&]() -> const AreaVerdict& {
        if (!asked) areas = UnitRouteAreaVerdict(unit, cls, moving, startX, startY, targetX, targetY);
        asked = true;
        return areas;
    };

    int32_t budget = UnitMovementAllowance(unit, 2);
    if (AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force) && budget < 106)
        budget = 106;
    // The computer keeps no partial route (below), so a search that cannot arrive within the
    // budget would give it only the answer and the state it leaves. (In modes 1 and 3 a step's
    // price is the raw code or an even multiple of the raw cost, so the search refuses a step, 255,
    // exactly where the raw cost the flood reads is 255.) A search that may draw dice is run:
    // skipping it would change every roll after it.
    auto drawsNothing = [&] {
        return SpareRouteSearches && computer &&
               (!EntryCostsMayDrawDice(cls) || (LandAreasOpen() && UnitSearchDrawsNothing(cls, verdict())));
    };
    int hopelessAnswer = -1;
    auto hopeless = [&] {
        if (hopelessAnswer < 0)
            hopelessAnswer = drawsNothing() && RouteCannotArriveWithinBudget(unit, startX, startY, targetX, targetY,
                                                                           moving, cls, reconnaissance, budget, true);
        return hopelessAnswer == 1;
    };

    bool reuse = true;
    SparedUnitSearch& spared = SparedOf(path);
    if (spared.pending) {
        if (spared.startX != startX || spared.startY != startY || spared.unit != unit || spared.mode != mode ||
            spared.moving != moving || spared.movementClass != cls || spared.purpose != RoutePurpose) {
            // The spared search's state is what would be kept, and its keys do not answer: search.
            spared.pending = false;
            reuse = false;
        } else if (SparedSearchesSettle() && hopeless()) {
            // The spared search closed nothing this request could not arrive at within the budget:
            // the request goes on as a new search would, and is spared in turn.
            reuse = false;
        } else if (computer && (startX != targetX || startY != targetY) && verdict().known && verdict().unreachable &&
                   UnitSearchDrawsNothing(cls, verdict())) {
            // Not closed by the spared search either: the request goes on as a new search would.
            reuse = false;
        } else {
            MakeSparedUnitSearch(path);
        }
    }

    bool reached;
    // The request is not searched: the computer's rule below writes "no route", and the search
    // spared stands for the state it would have left.
    auto spare = [&] {
        static_cast<UnitSearchKeys&>(spared) =
            UnitSearchKeysNow(unit, startX, startY, targetX, targetY, mode, cls, reconnaissance, budget, moving);
        spared.pending = true;
        PathStepList[1].y = NoHex;
        reached = false;
    };
    if (reuse && path.IsClosed(targetX, targetY) && path.startX == startX && path.startY == startY &&
        path.unit == unit && path.mode == mode && path.moving == moving && path.movementClass == cls &&
        path.purpose == RoutePurpose) {
        ExtractPath(path, targetX, targetY, startX, startY);
        reached = true;
    } else {
        if (SparedSearchesSettle() && hopeless()) {
            // The computer's rule below writes "no route". The search is spared, and stands for the
            // state it would have left: a later request of the unit from the same hex may read the
            // hexes it closed within the budget, and then it is made first (the open scope, which
            // holds the map, makes it as it closes, since a request after it could read it too).
            spare();
        } else if (hopeless()) {
            // Outside the scopes nothing makes the spared search later: no search is kept.
            spared.pending = false;
            path.startX = -1;
            PathStepList[1].y = NoHex;
            reached = false;
        } else if (drawsNothing() && (startX != targetX || startY != targetY) && verdict().known &&
                   verdict().unreachable) {
            // No step sequence enters the target: the search would only have explored all it can
            // reach. It is spared, and stands for the state it would have left.
            spare();
        } else if (SpareRouteSearches && path.startX == startX && path.startY == startY && path.unit == unit &&
                   path.mode == mode && path.moving == moving && path.movementClass == cls &&
                   path.purpose == RoutePurpose && path.searchedTargetX == targetX && path.searchedTargetY == targetY &&
                   !path.searchedReached && path.searchedBudget == budget &&
                   std::memcmp(&path.searchedRecord, &UnitTable[unit], sizeof(UnitRecord)) == 0 &&
                   (!EntryCostsMayDrawDice(cls) ||
                    (computer && LandAreasOpen() && UnitSearchDrawsNothing(cls, verdict())))) {
            // The search the finder made last, which missed: made again, with nothing changed since
            // and no dice drawn, it would leave the same state and the same route.
            spared.pending = false;
            WriteSearchRoute(path, startX, startY, targetX, targetY, false);
            reached = false;
        } else {
            spared.pending = false;
            const UnitSearchKeys asked =
                UnitSearchKeysNow(unit, startX, startY, targetX, targetY, mode, cls, reconnaissance, budget, moving);
            reached = SearchOrRecallUnitPath(path, asked);
            KeepUnitSearchKeys(path, asked, reached);
        }
    }
    path.targetX = targetX;
    path.targetY = targetY;

    if (!reached && computer) PathStepList[1] = {NoHex, PathStepList[1].y, 255};
    // A route ends before its first refused step.
    for (int i = 1; i < PathStepScanLimit; ++i) {
        if (PathStepList[i].x == NoHex) break;
        if (PathStepList[i].cost == 253) {
            PathStepList[i].x = NoHex;
            break;
        }
    }
    return reached;
}

void SettleSparedSearches() {
    MakeSparedLandSearch();
    for (CVDLandUnitPath& p : UnitPathFinders) MakeSparedUnitSearch(p);
}

void ForgetPathSearches() {
    ForgetReachFloods();
    SparedLand.pending = false;
    for (SparedUnitSearch& s : SparedUnit) s.pending = false;
    LandPathFinder.startX = -1;
    for (CVDLandUnitPath& p : UnitPathFinders) p.startX = -1;
}
