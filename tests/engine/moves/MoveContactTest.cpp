// Overruns, the evaporation of an overrun stack, and air landings with their scatter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/NewsLines.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/CombatInventory.h"
#include "engine/moves/ContactEvaporation.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/MoveStep.h"
#include "engine/moves/UnitOnMap.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

constexpr uint32_t CharOverrunHeld = 1u << 12;

class MoveContactTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".......",
                    ".......",
                    "......."});
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).GroundBits &= ~1;
        Hex(3, 1).GroundBits |= 1;  // the enemy's hex
        ClearCombatReport();
        ClearNewsItems();
    }
    uint32_t flag = 0;
};

bool NewsMentions(const std::string& text) {
    for (int i = 0; i < NewsItemCount; ++i)
        if (std::string(NewsItems[i]).find(text) != std::string::npos) return true;
    return false;
}

TEST_F(MoveContactTest, OverrunOfATinyStackTakesTheHexAndWritesTheNews) {
    StandardRules = 1;  // no stack density roll
    uint32_t attacker = AddUnit("force=0 type=10 at=2,1 rifles=200 tanks=60 prof=80");
    uint32_t defender = AddUnit("force=1 type=10 at=3,1 rifles=2 prof=20 status=13");
    // 10 for the random factor; the stack breaks (100 is never below its quality), the explosion,
    // and the routed defender fails its own roll and evaporates.
    ScriptedDice dice{10, 100, 0, 100};
    EXPECT_EQ(ResolveOverrun(&flag, attacker, 3, 1, 0), 1);
    EXPECT_EQ(UnitTable[defender].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[defender].X, NoHex);
    EXPECT_EQ(HexOccupant(3, 1), NoUnit);
    EXPECT_TRUE(Hex(3, 1).ChangeBits & 0x02) << "contested by force 0";
    EXPECT_TRUE(NewsMentions("Overrun at"));
    EXPECT_EQ(UnitTable[attacker].X, 2) << "the order itself does not move the unit";
}

TEST_F(MoveContactTest, OverrunThatFailsMarksTheStackAndIsNotRepeated) {
    StandardRules = 1;
    uint32_t attacker = AddUnit("force=0 type=10 at=2,1 rifles=2 prof=20");
    uint32_t defender = AddUnit("force=1 type=10 at=3,1 rifles=200 tanks=60 prof=80");
    {
        ScriptedDice dice{7};  // the weakest random factor
        EXPECT_EQ(ResolveOverrun(&flag, attacker, 3, 1, 0), 0);
    }
    EXPECT_TRUE(UnitTable[defender].CHARACTERISTICS & CharOverrunHeld);
    EXPECT_EQ(UnitTable[defender].X, 3);
    EXPECT_FALSE(NewsMentions("Overrun at")) << "a held overrun writes no news";
    // The mark refuses the next overrun order before any die is drawn.
    ScriptedDice none{};
    EXPECT_EQ(ResolveOverrun(&flag, attacker, 3, 1, 0), 0);
}

TEST_F(MoveContactTest, OverrunRefusals) {
    uint32_t attacker = AddUnit("force=0 type=10 at=0,1 rifles=200 tanks=60");
    AddUnit("force=1 type=10 at=3,1 rifles=2");
    ScriptedDice none{};
    EXPECT_EQ(ResolveOverrun(&flag, attacker, 3, 1, 0), 0) << "not adjacent";
    EXPECT_EQ(ResolveOverrun(&flag, attacker, 4, 1, 0), 0) << "nobody there";
    AddUnit("force=0 type=10 at=1,1 rifles=2");
    EXPECT_EQ(ResolveOverrun(&flag, attacker, 1, 1, 0), 0) << "its own side's stack";
    Hex(3, 1).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    EXPECT_EQ(ResolveOverrun(&flag, attacker, 3, 1, 1), 0) << "deep water";
}

TEST_F(MoveContactTest, SmallRoutedUnitEvaporatesIntoTheInventoryAndPool) {
    uint32_t small = AddUnit("force=1 type=10 at=3,1 rifles=2 prof=20 status=13 name=Remnant");
    const std::string line = std::string(FullUnitName(small).c_str()) + " evaporates.";
    const uint32_t poolBefore = ReplacementPool[EquipmentCount + KitRifles].losses;
    ResetBattleLossCounts();
    // The stack breaks (100 is not below its quality), explosion 1, and the unit fails its roll.
    ScriptedDice dice{100, 0, 100};
    EXPECT_EQ(EvaporateUnit(3, 1, 3), 1);
    EXPECT_EQ(UnitTable[small].STATUS, StatusEliminated);
    EXPECT_EQ(UnitTable[small].X, NoHex);
    EXPECT_EQ(UnitTable[small].EQUIPMENT[0].NUMBER, 0u);
    EXPECT_EQ(InventoryEntry(1, KitRifles)->Disabled, 2u);
    EXPECT_EQ(ReplacementPool[EquipmentCount + KitRifles].losses, poolBefore + 2);
    ASSERT_GE(CombatReportCount, 1);
    EXPECT_EQ(std::string(CombatReportList[0].text), line);
}

TEST_F(MoveContactTest, OrderlyStackHeldByItsEmphasisOrPushedOut) {
    struct Case {
        int32_t mode;
        bool drawThirdOfQuality;  // else the order draw is 1
        int32_t emphasisDraw;     // against the top unit's emphasis, -1 when not drawn
        bool holds;
    };
    const Case cases[] = {
        {3, false, 0, true},   // in order, and 0 is below emphasis 2: the stack holds
        {3, true, 2, false},   // a third of the quality is still below it: in order, pushed out
        {1, true, -1, false},  // from a move only a third counts: the same draw breaks the stack
    };
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({".......", ".......", "......."});
        uint32_t a = AddUnit("force=1 type=10 at=3,1 rifles=50 prof=90 emphasis=2");
        uint32_t b = AddUnit("force=1 type=10 at=3,1 rifles=50 prof=90 emphasis=2");
        const int32_t quality = UnitQualityPercent(b);
        ASSERT_EQ(UnitQualityPercent(a), quality);
        ASSERT_GE(quality, 3);
        ScriptedDice dice{c.drawThirdOfQuality ? quality / 3 : 1};
        if (c.emphasisDraw >= 0) dice.Add({c.emphasisDraw});
        if (!c.holds) dice.Add({0});        // the explosion
        if (c.mode == 1) dice.Add({1, 1});  // broken: both units pass their own rolls
        EvaporateUnit(3, 1, c.mode);
        if (c.holds) {
            EXPECT_EQ(UnitTable[a].STATUS, StatusMobile);
            EXPECT_EQ(UnitTable[b].STATUS, StatusMobile);
        } else {
            EXPECT_NE(UnitTable[a].STATUS, StatusMobile) << "mode " << c.mode;
            EXPECT_NE(UnitTable[b].STATUS, StatusMobile) << "mode " << c.mode;
            EXPECT_FALSE(UnitTable[a].CHARACTERISTICS & CharDemoralised);
        }
    }
}

TEST_F(MoveContactTest, LostContactRecordsTheUnitAndWhatStaysOnItsFormerHex) {
    GameTypeLetter = 'y';
    PlaybackEventCount = 0;
    uint32_t below = AddUnit("force=0 type=10 at=2,1 rifles=20");
    uint32_t lost = AddUnit("force=0 type=10 at=2,1 rifles=1");
    UnitTable[lost].EQUIPMENT[0].NUMBER = 0;
    EvaporateAfterContact(lost, 3, 1, 2, 1);
    ASSERT_EQ(PlaybackEventCount, 1u);
    EXPECT_EQ(PlaybackEvents[0].Type, 7);
    EXPECT_EQ(PlaybackEvents[0].Unit, lost);
    EXPECT_EQ(PlaybackEvents[0].Unit2, below) << "the viewer puts this unit on top of the hex";
    EXPECT_EQ(PlaybackEvents[0].SoundClass, 99);
}

class AirLandingTest : public MoveContactTest {
protected:
    void SetUp() override {
        MoveContactTest::SetUp();
        Environment.MapScale = 1;
        Calendar.turnLengthCode = 2;  // day turns: s = (1 + 1) x 1 x 4 = 8
    }
};

TEST_F(AirLandingTest, OwnHexLandingLosesLittleAndLandsInOrder) {
    uint32_t u = AddUnit("force=0 type=10 size=6 at=1,1 rifles=3 ready=100 left=10 full=20 status=22");
    ASSERT_EQ(UnitMovementClass(u, false), MoveClassCarriedByAir);
    // The enemy air reaction (nothing flies: no strike), one draw per rifle (none lost: 5 % on open
    // ground), the scatter roll (readiness 90 x 8 / 100 = 7: 7 lands in order), the recon roll.
    ScriptedDice dice{100, 100, 100, 100, 7, 100};
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 1, 0), 0);
    EXPECT_EQ(UnitTable[u].X, 2);
    EXPECT_EQ(HexOccupant(2, 1), u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 3u);
    EXPECT_EQ(UnitTable[u].READINESS, 90) << "twice the 5 % loss percent";
    EXPECT_EQ(UnitTable[u].STATUS, StatusMoving);
    EXPECT_EQ(UnitTable[u].MovementFull, UnitMovementAllowance(u, 1));
}

TEST_F(AirLandingTest, LandingBesideFriendsOnEnemyGroundJoinsThemWithoutAFight) {
    // A heli-lifted friend stands on the enemy's hex without having taken it.
    uint32_t friendUnit = AddUnit("force=0 type=112 at=3,1 rifles=10 status=26");
    uint32_t u = AddUnit("force=0 type=10 size=6 at=1,1 rifles=2 ready=100 left=10 full=20 status=22");
    // One draw per rifle (none lost), the scatter roll (in order).
    ScriptedDice dice{100, 100, 1};
    LandAirLiftedUnit(u, &flag, 3, 1);
    EXPECT_EQ(HexOccupant(3, 1), u);
    EXPECT_EQ(UnitTable[friendUnit].X, 3);
    EXPECT_EQ(Hex(3, 1).GroundBits & 1, 0) << "taken";
    EXPECT_FALSE(Hex(3, 1).ChangeBits & 0x02) << "no contest with friends";
}

TEST_F(AirLandingTest, ScatteredLandingSplitsTheUnitAndAPartLandsNextDoor) {
    uint32_t u = AddUnit("force=0 type=10 size=6 at=2,1 rifles=30 ready=90");
    CurrentUnit = u;
    // 8 is above the chance of 7: the landing scatters; the first free neighbour is taken.
    ScriptedDice dice{8, 0};
    ScatterAirLanding(u, 1, 1);
    EXPECT_EQ(UnitTable[u].STATUS, StatusDivided) << "divided";
    const uint32_t part = CurrentUnit;
    ASSERT_NE(part, u);
    EXPECT_EQ(UnitTable[part].PARENT, u);
    EXPECT_TRUE(AreHexesAdjacent(2, 1, UnitTable[part].X, UnitTable[part].Y));
    EXPECT_EQ(HexOccupant(UnitTable[part].X, UnitTable[part].Y), part);
    EXPECT_EQ(StackHeight(2, 1, 3), 2) << "the two other parts stay on the landing hex";
}

TEST_F(AirLandingTest, UndividableUnitScattersIntoReorganizing) {
    uint32_t u = AddUnit("force=0 type=10 size=0 at=2,1 rifles=3 ready=90");
    ScriptedDice dice{8};
    ScatterAirLanding(u, 1, 1);
    EXPECT_EQ(UnitTable[u].STATUS, StatusReorganizing);
    EXPECT_EQ(UnitTable[u].X, 2);
}

TEST_F(AirLandingTest, HelicopterMeetingAHeldHexTurnsBackToItsOwnPickupHex) {
    uint32_t heli = AddUnit("force=0 type=110 at=1,1 helicopters=5 status=26");
    uint32_t other = AddUnit("force=0 type=110 at=5,0 helicopters=5");
    AddUnit("force=1 type=10 at=3,1 rifles=300");
    SetUnitMarkedHex(heli, 0, 0);
    SetUnitMarkedHex(other, 5, 0);  // a later lift elsewhere does not move the first one's pickup
    GameTypeLetter = 'y';
    PlaybackEventCount = 0;
    ScriptedDice none{};  // a helicopter does not fight for the hex: no dice
    ResolveMoveContact(&flag, heli, 3, 1, MoveClassAirmobile);
    EXPECT_EQ(UnitTable[heli].X, 0);
    EXPECT_EQ(UnitTable[heli].Y, 0);
    EXPECT_EQ(UnitTable[heli].EMPHASIS, 2u);
    EXPECT_TRUE(Hex(3, 1).ChangeBits & 0x02);
    ASSERT_EQ(PlaybackEventCount, 1u);
    EXPECT_EQ(PlaybackEvents[0].Type, 3);
}

}  // namespace

namespace {

TEST_F(AirLandingTest, AirReactionOverALiftedUnitDrawsOnceUnlessCeaseFire) {
    uint32_t u = AddUnit("force=0 type=10 at=2,1 rifles=3 status=22");
    {
        CeaseFireActive = 1;
        ScriptedDice none{};
        EXPECT_TRUE(AirTransitReaction(u, 3, 1));
        CeaseFireActive = 0;
    }
    ScriptedDice one{1};  // no air of either side: the chance is 0, the strike never comes
    EXPECT_TRUE(AirTransitReaction(u, 3, 1));
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 3u);
}

}  // namespace
