// The per-turn fog of war recompute (recon rolls, lookdown, remote observation, electronic
// support, memory) and the two hex control passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/turn/FogAndControl.h"
#include "state/SavedGameValues.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/StackRecon.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class FogAndControlTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameOptionFlags[OptionFogOfWar] = 1;  // fog of war
    }
};

constexpr uint8_t Seen0 = 1, Seen1 = 2, Observed0 = 4, Observed1 = 8;

// Every hex's remote observation roll (one per hex) after the unit rolls: none of them pass
// while the theatre recon is 0.
void AddRemoteRolls(ScriptedDice& dice, int hexes) {
    for (int i = 0; i < hexes; ++i) dice.Add({100});
}

TEST_F(FogAndControlTest, WithoutFogEverythingIsShown) {
    LoadMapArt({"...", "..."});
    Hex(1, 1).SideBits = 0x30;  // supply bits stay
    GameOptionFlags[OptionFogOfWar] = 0;
    RecomputeFogOfWar();
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) EXPECT_EQ(Hex(x, y).SideBits & 0x0F, 0x0F);
    EXPECT_EQ(Hex(1, 1).SideBits, 0x3F);
    // The standard rules switch fog off as well, and the questions answer without the bits.
    GameOptionFlags[OptionFogOfWar] = 1;
    StandardRules = 1;
    Hex(0, 0).SideBits = 0;
    EXPECT_TRUE(IsHexVisibleToSide(0, 0, 1));
    RecomputeFogOfWar();
    EXPECT_EQ(Hex(0, 0).SideBits, 0x0F);
}

// A passed recon roll sees the units next door; a failed one only observes them. What was seen
// stays seen while its hex is still observed.
TEST_F(FogAndControlTest, ReconRollsAndMemory) {
    LoadMapArt({".....", ".....", "....."});
    uint32_t a = AddUnit("force=0 type=10 scouts=4 at=1,1");
    AddUnit("force=1 type=10 rifles=5 at=2,1");
    Hex(2, 1).GroundBits |= 1;
    const int32_t recon = StackReconStrength(1, 1, 0);
    ASSERT_GT(recon, 0);
    ASSERT_LT(recon, 100);
    ASSERT_EQ(StackReconStrength(2, 1, 1), 0);
    {
        // Scan from the last column: force 1's unit at x = 2 rolls first, then force 0's.
        ScriptedDice dice{1, recon};
        AddRemoteRolls(dice, 15);
        RecomputeFogOfWar();
        EXPECT_EQ(dice.Ranges().substr(0, 15), "1..100 1..100 1");
    }
    EXPECT_EQ(Hex(2, 1).SideBits & 0x0F, Seen0 | Observed0 | Seen1 | Observed1);
    EXPECT_EQ(Hex(1, 1).SideBits & 0x0F, Seen0 | Observed0 | Observed1);  // force 1 failed
    EXPECT_EQ(Hex(4, 1).SideBits & 0x0F, Observed0);  // ground owned by force 0, seen by nobody
    EXPECT_EQ(Hex(0, 0).SideBits & 0x0F, Seen0 | Observed0);
    EXPECT_EQ(Hex(0, 0).RouteMark, 0);
    {
        // Now force 0 fails as well: its unit's neighbour is still observed and keeps its units seen.
        ScriptedDice dice{1, recon + 1};
        AddRemoteRolls(dice, 15);
        RecomputeFogOfWar();
    }
    EXPECT_EQ(Hex(2, 1).SideBits & Seen0, Seen0);
    EXPECT_EQ(Hex(0, 0).SideBits & 0x0F, Seen0 | Observed0);  // remembered as well
    // A hex observed now but never seen before is only observed.
    EXPECT_EQ(Hex(3, 1).SideBits & (Seen0 | Observed0), Observed0);
    // Once no unit observes it any more, the memory goes: the scouts leave the map.
    RemoveUnitFromMap(a);
    ScriptedDice dice{100};
    AddRemoteRolls(dice, 15);
    RecomputeFogOfWar();
    EXPECT_EQ(Hex(2, 1).SideBits & 0x0F, Seen1 | Observed1);
}

TEST_F(FogAndControlTest, GuerrillasNextToTheEnemyStayHidden) {
    LoadMapArt({"...", "..."});
    AddUnit("force=0 type=10 scouts=4 at=0,0");
    AddUnit("force=1 type=111 rifles=5 at=1,0");
    const int32_t recon = StackReconStrength(0, 0, 0);
    ScriptedDice dice{100, recon};
    AddRemoteRolls(dice, 6);
    RecomputeFogOfWar();
    EXPECT_EQ(Hex(1, 0).SideBits & (Seen0 | Observed0), Observed0);
}

TEST_F(FogAndControlTest, LookdownFromAnEscarpmentOneWayOnly) {
    LoadMapArt({"....", ".e..", "...."});
    AddUnit("force=0 type=10 rifles=5 at=1,1");
    AddUnit("force=1 type=10 rifles=5 at=2,1");
    ScriptedDice dice{100, 100};  // both fail their rolls
    AddRemoteRolls(dice, 12);
    RecomputeFogOfWar();
    EXPECT_TRUE(Hex(2, 1).SideBits & Seen0);   // looked down on
    EXPECT_FALSE(Hex(1, 1).SideBits & Seen1);  // looking up sees nothing
    EXPECT_TRUE(Hex(1, 1).SideBits & Observed1);
}

// A ship on water the enemy owns shows itself to its own force, not to the owner.
TEST_F(FogAndControlTest, ShipsRevealForTheirOwnForce) {
    LoadMapArt({"WWW", "WWW"});
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y) Hex(x, y).GroundBits |= 1;
    AddUnit("force=0 type=65 boats=3 at=1,1");
    ScriptedDice dice{};
    AddRemoteRolls(dice, 6);
    RecomputeFogOfWar();
    EXPECT_EQ(Hex(1, 1).SideBits & 0x0F, Seen0 | Observed0 | Observed1);
    EXPECT_EQ(Hex(0, 0).SideBits & 0x0F, Observed0 | Observed1);  // its neighbour is observed
}

struct RemoteCase {
    const char* what;
    std::vector<int> layers;
    bool guerrilla;
    int32_t expected;  // c with theatre recon 80
};

TEST_F(FogAndControlTest, RemoteObservationStrength) {
    const RemoteCase cases[] = {
        {"open", {}, false, 80},
        {"road", {LayerRoad}, false, 160},
        {"hills", {LayerHills}, false, 40},
        {"road in the forest", {LayerRoad, LayerForest}, false, 80},
        {"guerrillas on a road", {LayerRoad}, true, 40},
    };
    for (const RemoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t roll : {c.expected, c.expected + 1}) {
            if (roll > 100) continue;
            ResetGameState();
            GameOptionFlags[OptionFogOfWar] = 1;
            LoadMapArt({"."});
            for (int layer : c.layers) AddLayer(0, 0, layer);
            TheaterRecon[1] = 80;
            ScriptedDice dice{};
            if (c.guerrilla) {
                AddUnit("force=0 type=111 rifles=5 at=0,0");
                dice.Add({100});  // the guerrillas' own recon roll
            }
            dice.Add({roll});
            RecomputeFogOfWar();
            EXPECT_EQ((Hex(0, 0).SideBits & Observed1) != 0, roll <= c.expected) << "roll " << roll;
        }
    }
    // An airfield with aircraft on it is seen a hundred times over.
    ResetGameState();
    GameOptionFlags[OptionFogOfWar] = 1;
    LoadMapArt({"@"});
    AddUnit("force=0 type=41 fighters=4 at=0,0");
    TheaterRecon[1] = 1;
    ScriptedDice dice{100, 33, 20};  // remote roll 100 <= 1 x 100; then the electronic rolls
    RecomputeFogOfWar();
    EXPECT_TRUE(Hex(0, 0).SideBits & Observed1);
}

TEST_F(FogAndControlTest, NightHalvesRemoteObservation) {
    LoadMapArt({"."});
    Calendar.turnLengthCode = 0;
    int32_t turn = 0;
    while (!IsNightTurn(Calendar, turn)) ++turn;
    Calendar.currentTurn = turn;
    TheaterRecon[1] = 80;
    {
        ScriptedDice dice{40};
        RecomputeFogOfWar();
    }
    EXPECT_TRUE(Hex(0, 0).SideBits & Observed1);
    ScriptedDice dice{41};
    RecomputeFogOfWar();
    EXPECT_FALSE(Hex(0, 0).SideBits & Observed1);
}

TEST_F(FogAndControlTest, ElectronicSupportGivesAwayHeadquarters) {
    LoadMapArt({"...", "..."});
    AddUnit("force=0 type=0 rifles=5 at=2,1");
    ForceElectronicSupport[0] = 50;
    ForceElectronicSupport[1] = 60;
    {
        ScriptedDice dice{100};  // the headquarters' recon roll
        AddRemoteRolls(dice, 6);
        dice.Add({30, 31});      // force 0 draws 30, force 1 31: found
        RecomputeFogOfWar();
        EXPECT_EQ(dice.Ranges().substr(dice.Ranges().size() - 11), "0..50 0..60");
    }
    EXPECT_TRUE(Hex(2, 1).SideBits & Observed1);
    EXPECT_FALSE(Hex(2, 1).SideBits & Seen1);
    ScriptedDice dice{100};
    AddRemoteRolls(dice, 6);
    dice.Add({30, 30});  // a tie hides it
    RecomputeFogOfWar();
    EXPECT_FALSE(Hex(2, 1).SideBits & Observed1);
}

TEST_F(FogAndControlTest, ReconRollOfAUnit) {
    LoadMapArt({"..."});
    uint32_t u = AddUnit("force=0 type=10 scouts=4 at=0,0");
    const int32_t recon = StackReconStrength(0, 0, 0);
    ASSERT_GT(recon, 0);
    {
        ScriptedDice dice{recon, recon + 1};
        EXPECT_TRUE(PassesReconRoll(u));
        EXPECT_FALSE(PassesReconRoll(u));
    }
    UnitTable[u].STATUS = StatusEmbarkedSea;  // at sea: no roll at all
    EXPECT_FALSE(PassesReconRoll(u));
    // At night an even chance for anyone, below 51.
    Calendar.turnLengthCode = 0;
    int32_t turn = 0;
    while (!IsNightTurn(Calendar, turn)) ++turn;
    Calendar.currentTurn = turn;
    ScriptedDice dice{50, 51};
    EXPECT_TRUE(PassesReconRoll(u));
    EXPECT_FALSE(PassesReconRoll(u));
}

TEST_F(FogAndControlTest, ControllingUnits) {
    LoadMapArt({"...", "..."});
    uint32_t ground = AddUnit("force=0 type=10 rifles=4 at=0,0");
    uint32_t air = AddUnit("force=0 type=41 fighters=4 at=1,0");
    uint32_t atSea = AddUnit("force=0 type=10 rifles=4 at=2,0 status=23");
    uint32_t off = AddUnit("force=0 type=10 rifles=4");
    EXPECT_TRUE(IsControllingUnit(ground));
    EXPECT_FALSE(IsControllingUnit(air));
    EXPECT_FALSE(IsControllingUnit(atSea));
    EXPECT_FALSE(IsControllingUnit(off));
    EXPECT_FALSE(IsControllingUnit(4000));
}

// ---- Control ----------------------------------------------------------------------------------

struct ControlCase {
    const char* what;
    int layer;     // -1 none
    int32_t roll;  // force 1's roll
    bool taken;
};

TEST_F(FogAndControlTest, RandomTakeOverOfQuietLand) {
    // Force 1's chance 30: halved on a road, doubled in hills, mountains, badlands, dense forest.
    const ControlCase cases[] = {
        {"open, roll 30", -1, 30, true},   {"open, roll 31", -1, 31, false}, {"road, roll 15", LayerRoad, 15, true},
        {"road, roll 16", LayerRoad, 16, false}, {"hills, roll 60", LayerHills, 60, true},
        {"forest, roll 61", LayerForest, 61, false},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        LoadMapArt({"."});
        if (c.layer >= 0) AddLayer(0, 0, c.layer);
        GuerrillaLevel[1] = 30;
        ScriptedDice dice{100, c.roll};  // force 0 first, with chance 0
        RandomHexControl();
        EXPECT_EQ(HexOwner(0, 0), c.taken ? 1 : 0);
    }
}

TEST_F(FogAndControlTest, RandomTakeOverSkipsAndCeaseFire) {
    LoadMapArt({"..u@.", "W.w.p"});
    Hex(1, 1).ExtraDistance = 2;
    AddUnit("force=0 type=10 rifles=5 at=0,0");
    GuerrillaLevel[1] = 100;
    // Qualifying: (4,0) and (1,0) only — (3,0) airfield, (2,0) urban, (0,0) occupied, (4,1)
    // anchorage, (2,1) shallow, (1,1) extra distance, (0,1) deep. (1,0) is next to force 0's unit:
    // force 1 does not roll there.
    ScriptedDice dice{100, 1, 100};
    RandomHexControl();
    EXPECT_EQ(dice.Ranges(), "1..100 1..100 1..100");
    EXPECT_EQ(HexOwner(4, 0), 1);
    EXPECT_EQ(HexOwner(1, 0), 0);
    CeaseFireActive = 1;
    RandomHexControl();  // no draws at all
}

TEST_F(FogAndControlTest, ControlSpreadsFromOccupiedHexes) {
    LoadMapArt({"......", "....S.", "......"});
    for (int32_t y = 0; y < 3; ++y) Hex(3, y).GroundBits |= 1;
    Hex(2, 2).GroundBits |= 1;
    AddUnit("force=1 type=10 rifles=5 at=3,1");
    AddUnit("force=0 type=10 rifles=5 at=1,2");
    SpreadHexControl();
    // Around (3,1): (4,0) is taken; (4,1) is a super river; (2,1) touches force 0's unit at
    // (1,2); (2,0) touches none of it.
    EXPECT_EQ(HexOwner(4, 0), 1);
    EXPECT_EQ(HexOwner(4, 1), 0);
    EXPECT_EQ(HexOwner(2, 0), 1);
    EXPECT_EQ(HexOwner(2, 1), 0);
    // Around (1,2): (2,2) is not next to force 1's unit and goes back to force 0.
    EXPECT_EQ(HexOwner(2, 2), 0);
    EXPECT_EQ(HexOwner(5, 0), 0);  // two hexes away: untouched
    CeaseFireActive = 1;
    Hex(4, 0).GroundBits &= ~1;
    SpreadHexControl();
    EXPECT_EQ(HexOwner(4, 0), 0);
}

// A dense city holds its ground without a garrison.
TEST_F(FogAndControlTest, DenseCitiesSpreadControl) {
    LoadMapArt({"...", ".U.", "..."});
    Hex(1, 1).GroundBits |= 1;
    SpreadHexControl();
    EXPECT_EQ(HexOwner(0, 1), 1);
    EXPECT_EQ(HexOwner(2, 1), 1);
    EXPECT_EQ(HexOwner(2, 2), 0);  // not a neighbour of (1,1)
}

// The two control passes as the rules state them, hex by hex through the predicates: the passes
// above find the forces next to each hex once and read the terrain from the record.
void LiteralSpreadHexControl() {
    if (CeaseFireActive) return;
    const bool weather = WeatherInForce();
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (IsHexExcluded(x, y)) continue;
            if (!IsControllingUnit(HexTopUnit(x, y)) && !IsDenseUrbanHex(x, y)) continue;
            const int owner = HexOwner(x, y);
            bool crossesBigWater = false;
            if (weather) {
                const bool shallow = IsShallowWaterHex(x, y);
                const bool bigWater = HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y);
                if (shallow || bigWater) {
                    const int t = HexTemperatureState(x, y);
                    crossesBigWater = (shallow && t <= 1) || (bigWater && t == 0);
                }
            }
            for (int side = 0; side < HexSideCount; ++side) {
                int32_t nx, ny;
                HexNeighbour(x, y, side, nx, ny);
                if (!IsHexPlayable(nx, ny) || IsDeepWaterHex(nx, ny) || IsShallowWaterHex(nx, ny) || IsHexExcluded(nx, ny))
                    continue;
                if (!crossesBigWater && (HexHasMajorCanal(nx, ny) || HexHasMajorRiver(nx, ny))) continue;
                if (UnitHasEquipment(HexTopUnit(nx, ny), false)) continue;
                if (!IsSideUnitAdjacent(nx, ny, 1 - owner)) SetHexOwner(nx, ny, owner);
            }
        }
}

void LiteralRandomHexControl() {
    if (CeaseFireActive) return;
    for (int32_t x = MapMaxX; x >= 0; --x)
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (!IsHexPlayable(x, y) || IsDeepWaterHex(x, y) || IsShallowWaterHex(x, y) || IsHexExcluded(x, y) ||
                HexHasAirfield(x, y) || IsUrbanHex(x, y) || IsDenseUrbanHex(x, y) || HexHasAnchorage(x, y) ||
                Hex(x, y).ExtraDistance != 0)
                continue;
            for (int force = 0; force < 2; ++force) {
                if (UnitHasEquipment(HexTopUnit(x, y), false) || IsSideUnitAdjacent(x, y, 1 - force)) continue;
                int64_t chance = GuerrillaLevel[force];
                if (HexHasPassableAnyRoad(x, y))
                    chance /= 2;
                else if (IsHillsHex(x, y) || IsBadlandsHex(x, y) || IsMountainHex(x, y) || IsDenseForestHex(x, y))
                    chance *= 2;
                if (chance >= RandomInRange(1, 100)) SetHexOwner(x, y, force);
            }
        }
    LiteralSpreadHexControl();
}

// Seeded maps with both forces' units, towns, airfields, anchorages, exclusions, extra
// distances, blown bridges and mixed ownership: the passes change the same hexes and draw the
// same dice as the literal rule, with and without the weather.
TEST_F(FogAndControlTest, ControlPassesMatchTheLiteralRule) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ResetGameState();
        const int32_t width = 20 + static_cast<int32_t>(seed * 7 % 40), height = 15 + static_cast<int32_t>(seed * 11 % 45);
        LoadRandomMap(seed, width, height);
        std::mt19937 rng(seed * 977);
        auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                HexRecord& h = Hex(x, y);
                h.GroundBits = static_cast<uint8_t>(h.GroundBits | (x > width / 2 ? 1 : below(8) == 0));
                switch (below(40)) {
                case 0: h.HexFlags |= HexAirfield; break;
                case 1: h.HexFlags |= HexAnchorage; break;
                case 2: h.ChangeBits |= 0x08; break;
                case 3: h.ExtraDistance = 1; break;
                case 4: h.HexFlags |= HexBridgeDestroyed; break;
                case 5: h.TerrainLayers[LayerDenseUrban] = LayerWholeHex; break;
                case 6: h.TerrainLayers[LayerBadlands] = LayerWholeHex; break;
                case 7: h.HexFlags |= HexNonPlayable; break;
                default: break;
                }
            }
        const int units = width * height / 12;
        for (int i = 0; i < units; ++i) {
            const int force = below(2);
            const int32_t x = force ? width / 2 + below(width - width / 2) : below(width / 2 + 3);
            const char* rifles = below(3) ? "5" : "0/5";
            const int32_t y = below(height);
            AddUnit("force=" + std::to_string(force) + " type=10 rifles=" + rifles + " at=" + std::to_string(x) + "," +
                    std::to_string(y));
        }
        GuerrillaLevel[0] = below(60);
        GuerrillaLevel[1] = below(60);
        RailDamageChance[0] = RailDamageChance[1] = 50;
        GameOptionFlags[OptionWeather] = seed % 3 == 0;
        StandardRules = 0;

        std::vector<HexRecord> before(MapGrid, MapGrid + MapGridSize * MapGridSize);
        SeedRandom(seed);
        LiteralRandomHexControl();
        const uint32_t literalDice = RandomState;
        std::vector<HexRecord> literal(MapGrid, MapGrid + MapGridSize * MapGridSize);
        std::copy(before.begin(), before.end(), MapGrid);
        SeedRandom(seed);
        RandomHexControl();
        EXPECT_EQ(RandomState, literalDice);
        int changed = 0, differ = 0;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                const size_t i = static_cast<size_t>(x) * MapGridSize + y;
                changed += std::memcmp(&before[i], &literal[i], sizeof(HexRecord)) != 0;
                differ += std::memcmp(MapGrid + i, &literal[i], sizeof(HexRecord)) != 0;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(changed, 0);  // the case exercises the passes
    }
}

}  // namespace
