// Per-turn updates: rail repair, pestilence, transport resets, thaw, unit facing.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/Supply.h"
#include "engine/turn/TurnUpdates.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitLoad.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class TurnUpdatesTest : public GameTest {};

ReplacementPoolEntry& Pool(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item]; }

void SupplyEverywhere(int force) {
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= force == 0 ? SideInSupply0 : SideInSupply1;
}

// ---- Rail repair ------------------------------------------------------------------------------

TEST_F(TurnUpdatesTest, OneBrokenHexIsRepairedAndTheForceStops) {
    LoadMapArt({"#%#..", "....."});
    SupplyEverywhere(0);
    RailRepairRate[0] = 3;
    RailRepairRate[1] = 0;
    const uint8_t shape = Hex(1, 0).TerrainLayers[LayerBrokenRail];
    RepairRailsForTurn();
    EXPECT_EQ(Hex(1, 0).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_EQ(Hex(1, 0).TerrainLayers[LayerRail], shape);
}

TEST_F(TurnUpdatesTest, RepairNeedsOwnershipAndSupply) {
    LoadMapArt({"%.%", "..."});
    SupplyEverywhere(0);
    Hex(0, 0).GroundBits |= 1;                                  // force 1's
    Hex(2, 0).SideBits &= static_cast<uint8_t>(~SideInSupply0);  // cut off
    EXPECT_FALSE(RepairBestRailHex(0));
    EXPECT_NE(Hex(2, 0).TerrainLayers[LayerBrokenRail], 0);
}

// Scores: (1,0) has two rail neighbours (1 + 2 + 2) and a repair unit 3 away (+ 3): 8; (4,0) is a
// supply point (21) with the repair unit next to it (+ 5): 26. The point wins; equal scores go by
// a roll.
TEST_F(TurnUpdatesTest, BestHexByScoreAndTies) {
    LoadMapArt({"#%#.%", "....."});
    SupplyEverywhere(0);
    SupplyPointList[0][0] = {4, 0, 0};
    EXPECT_EQ(RailRepairUnitsNear(0, 4, 0), 0);
    AddUnit("force=0 type=93 trackgang=3 at=3,1");
    EXPECT_EQ(RailRepairUnitsNear(0, 4, 0), 5);
    EXPECT_EQ(RailRepairUnitsNear(0, 0, 1), 3);
    EXPECT_EQ(RailRepairUnitsNear(1, 4, 0), 0);
    EXPECT_TRUE(RepairBestRailHex(0));
    EXPECT_EQ(Hex(4, 0).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_NE(Hex(1, 0).TerrainLayers[LayerBrokenRail], 0);

    // Two equal hexes: the second scanned takes the first's place on a roll above 50.
    ResetGameState();
    LoadMapArt({"%...%", "....."});
    SupplyEverywhere(0);
    {
        ScriptedDice dice{51};
        EXPECT_TRUE(RepairBestRailHex(0));
    }
    EXPECT_EQ(Hex(0, 0).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_NE(Hex(4, 0).TerrainLayers[LayerBrokenRail], 0);
    LoadMapArt({"%...%", "....."});
    SupplyEverywhere(0);
    {
        ScriptedDice dice{50};
        EXPECT_TRUE(RepairBestRailHex(0));
    }
    EXPECT_EQ(Hex(4, 0).TerrainLayers[LayerBrokenRail], 0);
}

// ---- Pestilence -------------------------------------------------------------------------------

TEST_F(TurnUpdatesTest, PestilenceInSupply) {
    LoadMapArt({"...", "..."});
    SupplyEverywhere(1);
    PestilenceLevel[1] = 20;
    uint32_t u = AddUnit("force=1 type=10 horses=30 trucks=30 at=1,1");
    // Horses (personnel): 20 % of 30 = 6; 6 / 2 = 3 dead, + 1 as 5 > 2: 4 dead, 2 convalescent.
    // Trucks: half the rate, 3 lost, all back to the pool.
    ScriptedDice dice{100, 5, 2, 100};
    for (int slot = 2; slot < 24; ++slot) (void)slot;
    ApplyPestilence();
    EXPECT_EQ(dice.Ranges(), "1..100 0..6 0..3 1..100");
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 24u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 27u);
    EXPECT_EQ(Pool(1, KitDraftHorses).losses, 4u);
    EXPECT_EQ(Pool(1, KitDraftHorses).available, 2u);
    EXPECT_EQ(Pool(1, KitTrucks).losses, 0u);
    EXPECT_EQ(Pool(1, KitTrucks).available, 3u);
}

TEST_F(TurnUpdatesTest, PestilenceOutOfSupplyAndAtSea) {
    LoadMapArt({"...", "..."});
    PestilenceLevel[0] = 20;
    uint32_t u = AddUnit("force=0 type=10 horses=30 at=1,1");
    // Out of supply: 25 % of 30 = 7.5: 7, + 1 on a roll of 50 or less; all of it dies.
    {
        ScriptedDice dice{50};
        ApplyPestilence();
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 22u);
    EXPECT_EQ(Pool(0, KitDraftHorses).losses, 8u);
    EXPECT_EQ(Pool(0, KitDraftHorses).available, 0u);
    // Never more than half a slot.
    PestilenceLevel[0] = 50;
    UnitTable[u].STATUS = StatusEmbarkedSea;  // at sea: 50 x 1.25 x 1.25
    UnitTable[u].EQUIPMENT[0].NUMBER = 4;
    {
        ScriptedDice dice{1};
        ApplyPestilence();
    }
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 2u);
    PestilenceLevel[0] = 0;
    ApplyPestilence();  // no level, no draws
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 2u);
}

// ---- Transport --------------------------------------------------------------------------------

TEST_F(TurnUpdatesTest, TransportCapacitiesReset) {
    LoadMapArt({"...", "..."});
    uint32_t a = AddUnit("force=0 type=10 rifles=10 at=0,0 status=21");
    uint32_t b = AddUnit("force=0 type=10 rifles=10 at=1,0 status=23");
    AddUnit("force=1 type=10 rifles=10 at=2,0 status=22");
    RailTransportCapacity[0] = {1000, 7, 3};
    SeaTransportCapacity[0] = {1, 9, 9};
    AirTransportCapacity[1] = {500, 5, 5};
    ResetTransportCapacities();
    EXPECT_EQ(RailTransportCapacity[0].lastTurn, 7);
    EXPECT_EQ(RailTransportCapacity[0].available, 1000 - UnitEquipmentCount(a, 1));
    EXPECT_EQ(EmbarkedTransportLoad(0, StatusEmbarkedSea), UnitEquipmentCount(b, 1));
    EXPECT_EQ(SeaTransportCapacity[0].available, 0);  // never below 0
    EXPECT_EQ(SeaTransportCapacity[0].lastTurn, 9);
    EXPECT_LT(AirTransportCapacity[1].available, 500);
    EXPECT_EQ(AirTransportCapacity[0].available, 0);
}

// ---- Thaw -------------------------------------------------------------------------------------

// A stack on thawing water: amphibians and ships stay; infantry with no way out is lost, with its
// items counted as losses.
TEST_F(TurnUpdatesTest, ThawEliminatesWhatCannotStay) {
    LoadMapArt({"WWW", "WwW", "WWW"});
    Hex(1, 1).Entrenchment = 40;
    uint32_t inf = AddUnit("force=0 type=10 rifles=12 at=1,1");
    uint32_t amph = AddUnit("force=0 type=64 rifles=5 at=1,1");
    uint32_t ship = AddUnit("force=0 type=65 boats=2 at=1,1");
    ThawWaterHexes();
    EXPECT_EQ(UnitTable[inf].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[inf].X, 999);
    EXPECT_EQ(UnitTable[inf].EQUIPMENT[0].NUMBER, 0u);
    EXPECT_EQ(Pool(0, KitRifles).losses, 12u);
    EXPECT_EQ(UnitTable[amph].X, 1);
    EXPECT_EQ(UnitTable[ship].X, 1);
    EXPECT_EQ(Hex(1, 1).Entrenchment, 0);
    EXPECT_EQ(StackHeight(1, 1, 3), 2);
    // The other turns: the ship is never touched.
    ThawWaterHexes();
    EXPECT_EQ(UnitTable[ship].STATUS, StatusMobile);
}

TEST_F(TurnUpdatesTest, ThawLetsUnitsRetreatAndSkipsIntactBridges) {
    LoadMapArt({"....", ".w..", "...."});
    uint32_t inf = AddUnit("force=0 type=10 rifles=12 left=10 full=10 at=1,1");
    ThawWaterHexes();
    EXPECT_NE(UnitTable[inf].STATUS, StatusEliminated);
    EXPECT_TRUE(UnitTable[inf].X != 1 || UnitTable[inf].Y != 1);
    EXPECT_EQ(UnitTable[inf].EQUIPMENT[0].NUMBER, 12u);
    // A road over an intact bridge on the water keeps its stack.
    LoadMapArt({"....", ".w..", "...."});
    AddLayer(1, 1, LayerRoad);
    AddLayer(1, 1, LayerRiver);
    Hex(1, 1).Entrenchment = 10;
    uint32_t other = AddUnit("force=0 type=10 rifles=12 at=1,1");
    ThawWaterHexes();
    EXPECT_EQ(UnitTable[other].X, 1);
    EXPECT_EQ(Hex(1, 1).Entrenchment, 10);
    EXPECT_TRUE(CanUnitStayOnWater(1, 1, AddUnit("force=0 type=10 bridging=2 at=0,0")));
}

// ---- Facing -----------------------------------------------------------------------------------

TEST_F(TurnUpdatesTest, FacingCodesAndFacingTheEnemy) {
    LoadMapArt({".......", ".......", "......."});
    uint32_t u = AddUnit("force=0 type=10 rifles=5 at=3,1");
    const struct {
        int32_t code;
        int bit;
    } codes[] = {{0, 13}, {1, 14}, {3, 15}, {4, 16}, {5, 17}, {7, 18}, {2, 18}};
    for (const auto& c : codes) {
        SetUnitFacing(c.code, u, false);
        EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << c.bit) << c.code;
    }
    // No enemy-owned hex within 6 rings: the facing stays.
    SetUnitFacing(FaceTheEnemy, u, false);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << 18);
    // Enemy ground to the south: (3,2) at ring 1.
    Hex(3, 2).GroundBits |= 1;
    SetUnitFacing(FaceTheEnemy, u, false);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << 16);
    // A seen enemy stack to the north outranks the empty hex; hidden, it ties and the roll decides.
    Hex(3, 0).GroundBits |= 1;
    AddUnit("force=1 type=10 rifles=5 at=3,0");
    AddUnit("force=1 type=10 rifles=5 at=3,0");
    Hex(3, 0).SideBits |= 1;  // seen by force 0
    SetUnitFacing(FaceTheEnemy, u, false);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << 13);
    // Unseen, the stack counts as 2 like the empty hex to the south: (3,0) is scanned first and
    // (3,2) replaces it on a roll of 50 or less.
    Hex(3, 0).SideBits = 0;
    {
        ScriptedDice dice{51};
        SetUnitFacing(FaceTheEnemy, u, false);
    }
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << 13);
    {
        ScriptedDice dice{50};
        SetUnitFacing(FaceTheEnemy, u, false);
    }
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << 16);
    // With the whole map every stack counts as seen.
    UnitTable[u].CHARACTERISTICS &= ~FacingBits;
    SetUnitFacing(0, 4000, false);
    SetUnitFacing(FaceTheEnemy, u, true);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & FacingBits, 1u << 13);
}

TEST_F(TurnUpdatesTest, DebugLineOnlyWithTheSwitch) {
    Headless().helpLines.clear();
    UberdudeSwitch = 0;
    ShowDebugLine("hidden");
    UberdudeSwitch = 1;
    ShowDebugLine("shown");
    UberdudeSwitch = 0;
    ASSERT_EQ(Headless().helpLines.size(), 1u);
    EXPECT_EQ(Headless().helpLines[0], "shown");
}

// The panels and the turn's message box share one turn line, counted from 1.
TEST_F(TurnUpdatesTest, TurnTextCountsFromOne) {
    Calendar.currentTurn = 0;
    EXPECT_EQ(CurrentTurnText(), "Turn 1");
    Calendar.currentTurn = 41;
    EXPECT_EQ(CurrentTurnText(), "Turn 42");
}

// The turn panel's top line: the phasing force, or "Scenario Ended" once it has ended, unless the
// computer plays both forces.
TEST_F(TurnUpdatesTest, TheTurnPanelHeadingNamesTheForceOrTheEnd) {
    struct Case {
        int32_t ended;
        int32_t computer;
        int32_t force;
        const char* heading;
    };
    const Case cases[] = {
        {0, 2, 0, "Blue Force"}, {0, 2, 1, "Red Force"},     {1, 2, 1, "Scenario Ended"},
        {1, 0, 0, "Scenario Ended"}, {1, 3, 1, "Red Force"}, {0, 3, 0, "Blue Force"},
    };
    AppMode = ModeGame;
    for (const Case& c : cases) {
        ScenarioEnded = c.ended;
        ComputerPlayerSetting = c.computer;
        CurrentForce = c.force;
        EXPECT_STREQ(TurnStatusHeading().c_str(), c.heading) << c.ended << " " << c.computer << " " << c.force;
    }
}

// The facing search as written: every hex of the square around the unit, columns then rows
// ascending, taken when exactly k away.
int32_t LiteralFacing(uint32_t unit, bool wholeMap) {
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit), enemy = 1 - force;
    const int32_t rings = wholeMap ? std::max(MapMaxX, MapMaxY) : 6;
    int64_t best = 0;
    int32_t facing = -1;
    for (int32_t k = 1; k <= rings && facing < 0; ++k)
        for (int32_t hx = u.X - k; hx <= u.X + k; ++hx)
            for (int32_t hy = u.Y - k; hy <= u.Y + k; ++hy) {
                if (HexDistance(u.X, u.Y, hx, hy) != k || !IsHexOnMap(hx, hy) || HexOwner(hx, hy) != enemy ||
                    !IsHexPlayable(hx, hy) || IsDeepWaterHex(hx, hy) || IsShallowWaterHex(hx, hy))
                    continue;
                const bool seen = (Hex(hx, hy).SideBits & ((1u << force) | (4u << force))) != 0;
                const int64_t p = seen || wholeMap ? StackHeight(hx, hy, enemy) + 1 : 2;
                if (p > best || (p == best && RandomInRange(1, 100) <= 50)) {
                    best = p;
                    facing = HexDirection(u.X, u.Y, hx, hy);
                }
            }
    return facing;
}

// The ring walk finds the same facing with the same dice as the square scan.
TEST_F(TurnUpdatesTest, FacingSearchEqualsTheSquareScan) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        ResetGameState();
        std::mt19937 rng(seed);
        const int32_t w = 25 + static_cast<int32_t>(rng() % 10);
        const int32_t h = 20 + static_cast<int32_t>(rng() % 10);
        LoadRandomMap(seed, w, h);
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < h; ++y) {
                if (rng() % 6 == 0) Hex(x, y).GroundBits |= 1;
                if (rng() % 3 == 0) Hex(x, y).SideBits |= 1;
            }
        for (int k = 0; k < 20; ++k) {
            int32_t x = static_cast<int32_t>(rng() % w);
            int32_t y = static_cast<int32_t>(rng() % h);
            if (HexTopUnit(x, y) < 4000) continue;
            AddUnit("force=" + std::to_string(k % 2) + " type=10 rifles=3 at=" + std::to_string(x) + "," + std::to_string(y));
        }
        for (uint32_t unit = 0; unit < 4000; ++unit) {
            if (!UnitHasEquipment(unit, true)) continue;
            for (bool wholeMap : {false, true}) {
                UnitTable[unit].CHARACTERISTICS &= ~FacingBits;
                SeedRandom(seed * 100 + unit);
                const int32_t code = LiteralFacing(unit, wholeMap);
                const uint32_t state = RandomState;
                SeedRandom(seed * 100 + unit);
                SetUnitFacing(FaceTheEnemy, unit, wholeMap);
                EXPECT_EQ(RandomState, state) << "seed " << seed << " unit " << unit;
                // Codes 0, 1, 3, 4, 5 and 7 take bits 13 .. 18; no candidate leaves the facing unset.
                const int bits[8] = {13, 14, 18, 15, 16, 17, 18, 18};
                const uint32_t expected = code >= 0 ? 1u << bits[code] : 0;
                EXPECT_EQ(UnitTable[unit].CHARACTERISTICS & FacingBits, expected) << "seed " << seed << " unit " << unit;
            }
        }
    }
}

}  // namespace
