// General orders from the balance of strength, the victory margin and the bias; the local
// posture of a formation over a table of local situations; the log lines they leave.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/SavedGameValues.h"
#include "opponent/FormationOrders.h"
#include "opponent/GeneralOrders.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentState.h"
#include "opponent/StrengthTotals.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"
#include "tests/opponent/NoDice.h"

namespace {

// The orders are set at the computer's first move, with the units' lines in the log too.
class OpponentLogFixture : public OpponentLogTest {
protected:
    void SetUp() override {
        OpponentLogTest::SetUp();
        UnitPoLogSwitch = 1;
        POFirstMove = 1;
    }
};

class GeneralOrdersTest : public OpponentLogFixture {};

TEST_F(GeneralOrdersTest, EqualStrengthEarlyInTheGameStandsUnlessTheTwoPercentRollAdvances) {
    LoadMapArt({"....."});
    OpenPOLog();
    {
        ScriptedDice dice{3};
        SetGeneralOrders();
    }
    EXPECT_EQ(POGeneralOrders, 2);
    EXPECT_EQ(POGeneralEmphasis, 1);
    EXPECT_TRUE(Logged(" PO strength 0, enemy strength 0."));
    EXPECT_TRUE(Logged(" PO general orders: Stand (by default)."));
    EXPECT_TRUE(Logged(" PO general emphasis: Limit losses (by default)."));
    {
        ScriptedDice dice{2};
        SetGeneralOrders();
    }
    EXPECT_EQ(POGeneralOrders, 3);
    EXPECT_EQ(POAssaultStatus, int32_t{StatusAttack});
    // Late in the game the advance needs no roll.
    Calendar.currentTurn = 18;
    Calendar.lastTurn = 40;
    NoDice none;
    Calendar.currentTurn = 35;
    SetGeneralOrders();
    EXPECT_EQ(POGeneralOrders, 3);
}

TEST_F(GeneralOrdersTest, StrengthRatiosPickTheOrdersAndTheBiasShiftsThemWithoutWrapping) {
    LoadMapArt({"..........", ".........."});
    for (int i = 0; i < 8; ++i) AddUnit("force=1 type=10 at=" + std::to_string(i) + ",0 rifles=200 tanks=40");
    AddUnit("force=0 type=10 at=0,1 rifles=20");
    const int32_t p = SideStrengthForOrders(0), e = SideStrengthForOrders(1);
    ASSERT_LT(p, e / 3) << p << " " << e;
    OpenPOLog();
    NoDice none;
    SetGeneralOrders();
    EXPECT_EQ(POGeneralOrders, 0);
    EXPECT_EQ(POGeneralEmphasis, 0);
    EXPECT_EQ(POAssaultStatus, int32_t{StatusLimitedAttack});
    EXPECT_TRUE(Logged(" PO general orders: Flee."));
    // Berserk lifts Flee to Stand.
    POExternalBias[0] = 4;
    SetGeneralOrders();
    EXPECT_EQ(POGeneralOrders, 2);
    EXPECT_EQ(POAssaultStatus, int32_t{StatusLimitedAttack});
    EXPECT_EQ(POGeneralEmphasis, 1);
    EXPECT_TRUE(Logged(" External PO bias Berserk adjusts PO general orders to Stand."));
    // A very cautious force that would flee stays at Flee; a raw word out of range counts as Berserk.
    POExternalBias[0] = 0;
    SetGeneralOrders();
    EXPECT_EQ(POGeneralOrders, 0);
    POExternalBias[0] = 0xFFFFFFFFu;
    SetGeneralOrders();
    EXPECT_EQ(POGeneralOrders, 2);
}

TEST_F(GeneralOrdersTest, TheEndGamePushOverridesTheStrengthButNotTheBias) {
    LoadMapArt({"....."});
    Calendar.currentTurn = 19;
    Calendar.lastTurn = 20;
    OpenPOLog();
    NoDice none;
    SetGeneralOrders();  // nobody is favoured: push
    EXPECT_EQ(POGeneralOrders, 4);
    EXPECT_EQ(POGeneralEmphasis, 2);
    EXPECT_TRUE(Logged(" PO general emphasis: Ignore losses."));
    POExternalBias[0] = 1;
    SetGeneralOrders();
    EXPECT_EQ(POGeneralOrders, 3);
    EXPECT_EQ(POGeneralEmphasis, 1);
    EXPECT_EQ(POAssaultStatus, int32_t{StatusAttack});
}

TEST(PostureTableTest, OrdersAndBiasGiveThePosture) {
    struct Case {
        uint32_t orders;
        int32_t postures[5];
    };
    const Case cases[] = {
        {OrdersDefend, {10, 11, 12, 12, 12}},       {OrdersAttack, {10, 11, 12, 14, 16}},
        {OrdersSecure, {10, 11, 12, 14, 16}},       {OrdersAdvance, {10, 11, 12, 14, 16}},
        {OrdersScreen, {10, 11, 19, 17, 17}},       {OrdersIndependent, {10, 11, 12, 14, 14}},
        {OrdersStatic, {19, 19, 19, 19, 19}},       {OrdersDelay, {19, 19, 19, 19, 19}},
        {OrdersRemoveSupply, {19, 19, 19, 19, 19}},
    };
    for (const Case& c : cases)
        for (int b = 0; b < 5; ++b) EXPECT_EQ(PostureForOrders(c.orders, b), c.postures[b]) << c.orders << " b=" << b;
}

class FormationOrdersTest : public OpponentLogFixture {
protected:
    void SetUp() override {
        OpponentLogFixture::SetUp();
        SetUpFormationZero();
        OpenPOLog();
    }
    void TearDown() override {
        ComputerPlayerRunning = 0;
        OpponentLogFixture::TearDown();
    }
    // Force 0 owns the west of a 12 x 5 map, force 1 the east from column 8; formation 0 of force 0,
    // searching 5 hexes about with the computer running, has an empty track.
    static void SetUpFormationZero() {
        LoadMapArt({"............", "............", "............", "............", "............"});
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) SetHexOwner(x, y, x < 8 ? 0 : 1);
        CurrentForce = 0;
        SelectedFormation = 0;
        POSearchRadius = 5;
        POIntelligence = 1;
        POGeneralEmphasis = 1;
        ComputerPlayerRunning = 1;
        ObjectiveTrack& t = Formation(0, 0)->tracks[0];
        for (ObjectivePoint& p : t.points) p = {999, 999, 0};
    }
};

TEST_F(FormationOrdersTest, LocalSituationsGiveThePosture) {
    struct Case {
        const char* name;
        uint32_t orders;
        int32_t generalOrders;
        bool enemyPoint;     // a track point stands on enemy ground
        bool enemyNearby;    // an enemy unit stands within the search radius
        uint32_t state;
        uint32_t ordersAfter;
        int32_t posture;
        const char* biasLine;
    };
    const Case cases[] = {
        // A Defend formation whose track holds an enemy point attacks; equal strength under
        // Stand reads as ADVANCE, so it pushes forward (the front is not secure: the point is open).
        {"defend becomes attack", OrdersDefend, 2, true, false, 1, OrdersAttack, 14, "  Local orders bias: ADVANCE."},
        // Screen with b = 2 does nothing.
        {"screen stands", OrdersScreen, 1, false, false, 1, OrdersScreen, 19, "  Local orders bias: STAND."},
        // Outnumbered while retreating: pull back (no line point on the map keeps it consolidating).
        {"retreat outnumbered", OrdersDefend, 1, false, true, 1, OrdersDefend, 12, "  Local orders bias: RETREAT."},
        // A formation that may not move does nothing whatever its orders.
        {"held formation", OrdersAttack, 3, true, false, 3, OrdersAttack, 19, "  Local orders bias: ADVANCE."},
    };
    for (const Case& c : cases) {
        ResetGameState();
        SetUpFormationZero();
        ObjectiveTrack& t = Formation(0, 0)->tracks[0];
        t.points[0] = {3, 2, 0};
        t.points[1] = {c.enemyPoint ? 9 : 5, 2, 0};
        FormationRecord* f = Formation(0, 0);
        f->orders = c.orders;
        f->activationState = c.state;
        f->lossEmphasis = 1;
        AddUnit("force=0 type=10 at=3,2 rifles=30 chars=8 formation=0");
        if (c.enemyNearby)
            for (int i = 0; i < 4; ++i) {
                AddUnit("force=1 type=10 at=" + std::to_string(4 + i) + ",4 rifles=60");
                SetHexOwner(4 + i, 4, 1);
            }
        POGeneralOrders = c.generalOrders;
        NoDice none;
        SetFormationOrders();
        EXPECT_EQ(f->orders, c.ordersAfter) << c.name;
        EXPECT_EQ(POLocalPosture, c.posture) << c.name;
        EXPECT_TRUE(Logged(c.biasLine)) << c.name << "\n" << testing::PrintToString(Lines());
        EXPECT_EQ(POFormationEmphasis, 1) << c.name;
    }
}

TEST_F(FormationOrdersTest, TheStrongOpponentsDriftRestsAWornFormation) {
    ObjectiveTrack& t = Formation(0, 0)->tracks[0];
    t.points[0] = {3, 2, 0};
    t.points[1] = {5, 2, 0};  // all held: the Screen orders stay
    FormationRecord* f = Formation(0, 0);
    f->orders = OrdersScreen;  // Screen: with b = 2 it does nothing (19), the table's surest roll
    f->lossEmphasis = 1;
    AddUnit("force=0 type=10 at=3,2 rifles=30 ready=20 supply=20 chars=8 formation=0");
    POIntelligence = 2;
    POGeneralOrders = 1;
    TurnTimeUsed = 0;
    ScriptedDice dice{98};
    SetFormationOrders();
    EXPECT_EQ(POLocalPosture, 19);
    EXPECT_EQ(f->activationState, 3u);  // rests this turn: the state no longer lets it move
    EXPECT_EQ(dice.Ranges(), "1..100");
}

TEST_F(FormationOrdersTest, TheLogStatesTheFormationAndItsObjectives) {
    ObjectiveTrack& t = Formation(0, 0)->tracks[0];
    t.points[0] = {3, 2, 0};
    t.points[1] = {9, 2, 0};
    std::strcpy(Formation(0, 0)->name, "Blue Lancers");
    Formation(0, 0)->orders = OrdersAttack;
    AddUnit("force=0 type=10 at=3,2 rifles=30 chars=8 formation=0");
    POGeneralOrders = 2;
    SetFormationOrders();
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> expected = {
        "  Setting orders for formation Blue Lancers.",
        "  Formation original orders Attack.",
        "  Formation objectives:",
        "   objective 0: 3,2.",
        "   objective 1: 9,2 (enemy controlled).",
    };
    size_t start = 0;
    while (start < lines.size() && lines[start] != expected[0]) ++start;
    ASSERT_LT(start + expected.size(), lines.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[start + i], expected[i]);
    EXPECT_EQ(lines.back().rfind(" Move Blue Lancers at (", 0), 0u) << lines.back();
}

}  // namespace
