// Replacements: deliveries, requests and shares by priority (with scripted dice), veteran loss,
// reconstitution and its hex choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/Replacements.h"
#include "services/headless/Headless.h"
#include "engine/turn/Supply.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ReplacementsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearReplacementPool();
        Calendar.currentTurn = 3;
    }
};

ReplacementPoolEntry& Pool(int force, uint32_t item) { return ReplacementPool[force * EquipmentCount + item]; }

TEST_F(ReplacementsTest, PriorityPercentByCode) {
    LoadMapArt({"..."});
    uint32_t u = AddUnit("force=0 type=10 rifles=5 at=0,0");
    const int32_t expected[] = {60, 80, 100, 0, 20, 40, 0, 0};
    for (uint32_t code = 0; code < 8; ++code) {
        UnitTable[u].REPLACEMENTPRIORITY = code == 7 ? 4000000000u : code;
        EXPECT_EQ(ReplacementPriorityPercent(u), expected[code]) << code;
    }
    UnitTable[u].REPLACEMENTPRIORITY = 2;
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(ReplacementPriorityPercent(u), 0);
    EXPECT_EQ(ReplacementPriorityPercent(4000), 0);
}

TEST_F(ReplacementsTest, WhoMayReceive) {
    LoadMapArt({"..."});
    uint32_t u = AddUnit("force=0 type=10 rifles=5/9 at=0,0 chars=8");
    EXPECT_TRUE(CanReceiveReplacements(u));
    for (uint32_t status : {21u, 23u}) {
        UnitTable[u].STATUS = status;
        EXPECT_FALSE(CanReceiveReplacements(u)) << status;
    }
    UnitTable[u].STATUS = StatusMobile;
    UnitTable[u].CHARACTERISTICS = 0;  // out of supply
    EXPECT_FALSE(CanReceiveReplacements(u));
    uint32_t off = AddUnit("force=0 type=10 rifles=5/9 chars=8");
    EXPECT_FALSE(CanReceiveReplacements(off));
}

TEST_F(ReplacementsTest, ClearedPoolAndDeliveryWindow) {
    EXPECT_EQ(Pool(1, 2017).lastTurn, 999u);
    EXPECT_EQ(Pool(0, 0).available, 0u);
    Pool(0, KitRifles) = {10, 5, 3, 999, 0};  // window opens this turn
    Pool(0, KitTrucks) = {10, 5, 0, 2, 0};    // closed last turn
    Pool(1, KitTanks) = {0, 2, 4, 6, 0};      // opens next turn
    ProcessTurnReplacements();
    EXPECT_EQ(Pool(0, KitRifles).available, 15u);
    EXPECT_EQ(Pool(0, KitTrucks).available, 10u);
    EXPECT_EQ(Pool(1, KitTanks).available, 0u);
    // The REPLACEMENTS panel: one line per force, and both strips completed to twelve steps.
    const HeadlessState& h = Headless();
    ASSERT_EQ(h.newTurnPanels.size(), 1u);
    EXPECT_EQ(h.newTurnPanels[0].kind, NewTurnPanel::Replacements);
    EXPECT_EQ(h.newTurnPanels[0].title, "REPLACEMENTS");
    EXPECT_EQ(h.newTurnPanels[0].lines,
              (std::vector<std::string>{"Checking replacements: Blue Force", "Checking replacements: Red Force"}));
    const std::vector<int32_t> twelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(h.newTurnPanels[0].steps[0], twelve);
    EXPECT_EQ(h.newTurnPanels[0].steps[1], twelve);
    Calendar.currentTurn = 0;  // nothing at all on turn 0, not even the panel
    ProcessTurnReplacements();
    EXPECT_EQ(Pool(0, KitRifles).available, 15u);
    EXPECT_EQ(h.newTurnPanels.size(), 1u);
}

// One unit short of 5 rifles, 3 in the pool: the request is 5, the share 60 %, and at priority
// High (80 %) each missing item passes on a roll of 48 or less, while the pool lasts.
TEST_F(ReplacementsTest, ShareByPriorityWithScriptedDice) {
    LoadMapArt({"...."});
    uint32_t u = AddUnit("force=0 type=10 rifles=5/10 at=1,0 chars=9");  // veteran, in supply
    UnitTable[u].REPLACEMENTPRIORITY = 1;
    Pool(0, KitRifles).available = 3;
    const int32_t start = static_cast<int32_t>(u % 2000);
    // Force 0's start, four item rolls (the fourth empties the pool), the veteran rolls 3 and 2
    // (3 >= 2: the loss goes ahead), the proficiency roll 3 (the force is not computer-played),
    // then force 1's start and the reconstitution start.
    ScriptedDice dice{start, 48, 49, 1, 48, 3, 2, 3, 0, 0};
    ProcessTurnReplacements();
    EXPECT_EQ(dice.Ranges(), "0..1999 1..100 1..100 1..100 1..100 1..3 1..5 1..3 0..1999 0..3999");
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 8u);
    EXPECT_EQ(Pool(0, KitRifles).available, 0u);
    EXPECT_FALSE(UnitTable[u].CHARACTERISTICS & CharVeteran);
}

// The pool never fills a slot past its MAX; a share that rounds to 0 (priority None) rolls once
// per missing item and gives nothing.
TEST_F(ReplacementsTest, NoSlotPastItsMaxAndPriorityNoneEnds) {
    LoadMapArt({"...."});
    uint32_t a = AddUnit("force=0 type=10 rifles=5/10 at=1,0 chars=8");
    uint32_t b = AddUnit("force=0 type=10 trucks=2/6 at=2,0 chars=8");
    UnitTable[a].REPLACEMENTPRIORITY = 2;  // 100 %
    UnitTable[b].REPLACEMENTPRIORITY = 3;  // None
    Pool(0, KitRifles).available = 50;
    Pool(0, KitTrucks).available = 50;
    SeedRandom(7);
    ProcessTurnReplacements();
    EXPECT_EQ(UnitTable[a].EQUIPMENT[0].NUMBER, 10u);
    EXPECT_EQ(Pool(0, KitRifles).available, 45u);
    EXPECT_EQ(UnitTable[b].EQUIPMENT[0].NUMBER, 2u);
    EXPECT_EQ(Pool(0, KitTrucks).available, 50u);
}

// A unit above its MAX lowers the request of that equipment; ids without an item are skipped.
TEST_F(ReplacementsTest, RequestsNetOfExcessAndBadIds) {
    LoadMapArt({"...."});
    uint32_t a = AddUnit("force=1 type=10 rifles=12/10 at=1,0 chars=8");
    uint32_t b = AddUnit("force=1 type=10 rifles=5/10 at=2,0 chars=8");
    UnitTable[b].EQUIPMENT[1] = {2018, 1, 9};
    UnitTable[b].EQUIPMENT[2] = {KitCategory, 0, 9};
    UnitTable[b].REPLACEMENTPRIORITY = 2;
    Pool(1, KitRifles).available = 3;
    // Request 5 - 2 = 3 with 3 available: 100 %. Force 0 has no units: its start only.
    ScriptedDice dice{0, static_cast<int32_t>(b % 2000), 100, 100, 100, 1, 1, 1, 0};
    ProcessTurnReplacements();
    EXPECT_EQ(UnitTable[b].EQUIPMENT[0].NUMBER, 8u);
    EXPECT_EQ(UnitTable[b].EQUIPMENT[1].NUMBER, 1u);
    EXPECT_EQ(UnitTable[a].EQUIPMENT[0].NUMBER, 12u);
}

TEST_F(ReplacementsTest, ThirdOfTheStrengthKeepsVeterans) {
    LoadMapArt({"...."});
    uint32_t u = AddUnit("force=0 type=10 rifles=9/12 at=1,0 chars=9");
    UnitTable[u].REPLACEMENTPRIORITY = 2;
    Pool(0, KitRifles).available = 3;
    // 3 x 3 <= 9: no veteran rolls at all.
    ScriptedDice dice{static_cast<int32_t>(u % 2000), 1, 1, 1, 0, 0};
    ProcessTurnReplacements();
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 12u);
    EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharVeteran);
}

// Reconstitution delays run m..d with d = 112 / quarter-days and m = d / 4, two draws each.
TEST_F(ReplacementsTest, ReconstitutionDelaysByTurnLength) {
    LoadMapArt({"...."});
    const char* ranges[] = {"28..112 28..112", "14..56 14..56", "7..28 7..28", "2..8 2..8", "1..4 1..4"};
    for (int code = 0; code < 5; ++code) {
        Calendar.turnLengthCode = code;
        ScriptedDice dice{0, 0, 0};
        const int32_t d = 112 / QuarterDaysPerTurn(code);
        dice.Add({d, d});
        ProcessTurnReplacements();
        EXPECT_EQ(dice.Ranges().substr(dice.Ranges().size() - std::string(ranges[code]).size()), ranges[code]);
    }
}

class ReconstitutionTest : public ReplacementsTest {
protected:
    uint32_t unit = 4000;
    void SetUp() override {
        ReplacementsTest::SetUp();
        // Force 0 owns all; an enemy unit at (8,1); towns at (0,0) and (2,1), one near it at (6,1).
        LoadMapArt({"u........",
                    "..u...u..",
                    "........."});
        AddUnit("force=1 type=10 rifles=5 at=8,1");
        unit = AddUnit("force=0 type=10 rifles=0/9 trucks=0/3 prof=40 status=18 chars=1");
        ForceRecords[0].proficiency = 80;
    }
};

TEST_F(ReconstitutionTest, NeedsTwoThirdsOfTheFirstItem) {
    Pool(0, KitRifles).available = 5;  // 9 x 2 / 3 = 6 needed
    EXPECT_FALSE(TryReconstitute(unit, 3, false));
    Pool(0, KitRifles).available = 7;
    Pool(0, KitTrucks).available = 2;
    ScriptedDice dice{500, 600};  // the two towns far from the enemy tie
    ASSERT_TRUE(TryReconstitute(unit, 3, false));
    const UnitRecord& u = UnitTable[unit];
    EXPECT_EQ(u.EQUIPMENT[0].NUMBER, 7u);
    EXPECT_EQ(u.EQUIPMENT[1].NUMBER, 2u);
    EXPECT_EQ(Pool(0, KitRifles).available, 0u);
    EXPECT_EQ(Pool(0, KitTrucks).available, 0u);
    EXPECT_TRUE(u.CHARACTERISTICS & (1u << 28));
    EXPECT_FALSE(u.CHARACTERISTICS & CharVeteran);
    EXPECT_EQ(u.PROFICIENCY, 60);
    EXPECT_EQ(u.GOINGTOX, 0);  // scanned second, drew higher
    EXPECT_EQ(u.GOINGTOY, 0);
    ScheduleReinforcement(unit, 3);
    EXPECT_EQ(u.STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(u.ENTRY, 6u);
    EXPECT_EQ(u.NextInStack, 4000u);
}

TEST_F(ReconstitutionTest, WhoIsNeverRebuilt) {
    Pool(0, KitRifles).available = 100;
    UnitTable[unit].CHARACTERISTICS |= 1u << 31;
    EXPECT_FALSE(TryReconstitute(unit, 3, false));
    UnitTable[unit].CHARACTERISTICS &= ~(1u << 31);
    UnitTable[unit].STATUS = StatusMobile;
    EXPECT_FALSE(TryReconstitute(unit, 3, false));
    UnitTable[unit].STATUS = StatusEliminated;
    UnitTable[unit].IconWord = TypeSpecialForces;
    EXPECT_FALSE(TryReconstitute(unit, 3, false));
    UnitTable[unit].IconWord = TypeInfantry;
    UnitTable[unit].EQUIPMENT[0].ItemId = 2018;  // a first slot without an item
    EXPECT_FALSE(TryReconstitute(unit, 3, false));
}

// Ground units: the town farther from the enemy scores higher; the capped distance 5 doubles for
// the town and halves out of supply. Ties go to the higher random score in scan order.
TEST_F(ReconstitutionTest, GroundHexChoice) {
    int32_t x = 0, y = 0;
    {
        ScriptedDice dice{700, 300};  // (2,1) is scanned before (0,0)
        ChooseReconstitutionHex(3, unit, x, y, false);
        EXPECT_EQ(dice.Ranges(), "1..32766 1..32766");
    }
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    // In supply the far town doubles: 5 x 2 = 10 against 5 x 2 / 2.
    for (int32_t hx = 0; hx <= MapMaxX; ++hx)
        for (int32_t hy = 0; hy <= MapMaxY; ++hy) Hex(hx, hy).SideBits |= SideInSupply0;
    Hex(2, 1).SideBits &= static_cast<uint8_t>(~SideInSupply0);
    {
        ScriptedDice dice{9};
        ChooseReconstitutionHex(3, unit, x, y, false);
    }
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The re-entry point counts eleven times its distance.
    ReentryPoints[0] = {4, 2, 0};
    {
        ScriptedDice dice{9};
        ChooseReconstitutionHex(3, unit, x, y, false);
    }
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    // Held by the enemy: nowhere.
    for (int32_t hx = 0; hx <= MapMaxX; ++hx)
        for (int32_t hy = 0; hy <= MapMaxY; ++hy) Hex(hx, hy).GroundBits |= 1;
    ChooseReconstitutionHex(3, unit, x, y, false);
    EXPECT_EQ(x, 999);
}

TEST_F(ReconstitutionTest, ObjectiveAndNavalAndAirChoices) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(AssignUnitToFormation(0, unit, 2));
    Formation(0, 2)->tracks[0].points[0] = {5, 2, 1};
    UnitTable[unit].CHARACTERISTICS |= 1u << 29;
    ChooseReconstitutionHex(3, unit, x, y, false);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 2);
    UnitTable[unit].CHARACTERISTICS &= ~(1u << 29);

    AddLayer(0, 2, LayerDeepWater);
    AddLayer(7, 2, LayerDeepWater);
    UnitTable[unit].IconWord = TypeNavalTaskForce;  // the deep water farther from the enemy
    {
        ScriptedDice dice{1};
        ChooseReconstitutionHex(3, unit, x, y, false);
    }
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2);

    UnitTable[unit].IconWord = TypeFighter;  // the force's supply points
    SupplyPointList[0][4] = {3, 0, 0};
    {
        ScriptedDice dice{1};
        ChooseReconstitutionHex(3, unit, x, y, false);
    }
    EXPECT_EQ(x, 3);
    UnitTable[unit].GOINGTOX = 6;  // its old base, still held, wins outright
    UnitTable[unit].GOINGTOY = 0;
    ChooseReconstitutionHex(3, unit, x, y, false);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 0);
}

// The field of nearest enemy distances answers as the ring search does, hex by hex, on random
// maps with extra distances, water and units on both sides.
TEST_F(ReplacementsTest, NearestUnitFieldEqualsTheRingSearch) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        ResetGameState();
        std::mt19937 rng(seed);
        const int32_t w = 20 + static_cast<int32_t>(rng() % 15);
        const int32_t h = 20 + static_cast<int32_t>(rng() % 10);
        LoadRandomMap(seed, w, h);
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < h; ++y)
                if (rng() % 7 == 0) Hex(x, y).ExtraDistance = static_cast<uint8_t>(rng() % 4);
        for (int k = 0; k < 8; ++k) {
            int32_t x = static_cast<int32_t>(rng() % w);
            int32_t y = static_cast<int32_t>(rng() % h);
            if (HexTopUnit(x, y) >= 4000) AddUnit("force=1 type=10 rifles=3 at=" + std::to_string(x) + "," + std::to_string(y));
        }
        for (bool skipWater : {false, true})
            for (int32_t radius : {0, 5, 40}) {
                std::vector<int32_t> field;
                NearestUnitField(1, skipWater, radius, field);
                int differences = 0;
                for (int32_t x = 0; x < w; ++x)
                    for (int32_t y = 0; y < h; ++y)
                        if (field[x * 300 + y] != FindUnitNear(x, y, 1, radius, skipWater, false)) ++differences;
                EXPECT_EQ(differences, 0) << "seed " << seed << " radius " << radius << " skipWater " << skipWater;
            }
    }
}

}  // namespace
