// Air operations: the air range factor, which air units react, furballs, anti-aircraft fire on a
// striker, rebasing and the new-turn air phase.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/AirBases.h"
#include "engine/combat/AirCombat.h"
#include "engine/combat/AirMissions.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/BattleList.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/MapGrid.h"
#include "state/UnitStacks.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class AirOperationsTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
    }
};

TEST_F(AirOperationsTest, RangeFactorByStandardMove) {
    struct Case {
        int32_t code;
        uint32_t scale;
        double factor;
    } cases[] = {
        {0, 6, 8.0},   // 20 / 50 km: 1 hex
        {1, 4, 4.0},   // 40 / 20: 2
        {2, 5, 3.0},   // 80 / 25: 3
        {2, 4, 2.5},   // 80 / 20: 4
        {2, 2, 1.5},   // 80 / 10: 8
        {4, 4, 1.0},   // 560 / 20: 28
        {4, 3, 0.9},   // 560 / 15: 37
        {3, 1, 0.66},  // 280 / 5: 56
        {4, 1, 0.36},  // 560 / 5: 112
        {4, 0, 0.22},  // 560 x 2 / 5: 224
    };
    uint32_t u = AddUnit("force=0 type=41 at=1,1 fighters=4");
    for (const Case& c : cases) {
        Calendar.turnLengthCode = c.code;
        Environment.MapScale = c.scale;
        EXPECT_DOUBLE_EQ(AirRangeFactor(u), c.factor) << c.code << " " << c.scale;
    }
    // Movement percent and the unit's condition scale it.
    MovePercent[0] = 50;
    UnitTable[u].READINESS = 40;
    UnitTable[u].SUPPLY = 160;  // supply counts at most 100
    EXPECT_DOUBLE_EQ(AirRangeFactor(u), 0.22 * 0.5 * (40 + 100 + 200) / 400.0);
}

TEST_F(AirOperationsTest, WhichAirUnitsReact) {
    uint32_t fighter = AddUnit("force=0 type=41 at=1,1 fighters=4 status=4 chars=1");
    uint32_t bomber = AddUnit("force=0 type=42 at=1,1 bombers=4 status=5 chars=1");
    uint32_t ground = AddUnit("force=0 type=10 at=1,1 rifles=4 status=4");
    EXPECT_TRUE(CanAirUnitReact(fighter, 999, 999, 0));
    EXPECT_FALSE(CanAirUnitReact(bomber, 999, 999, 0));  // not on "Air Superiority"
    EXPECT_FALSE(CanAirUnitReact(ground, 999, 999, 0));
    UnitTable[fighter].STATUS = StatusDefending;
    EXPECT_FALSE(CanAirUnitReact(fighter, 999, 999, 0));
    // Its own hex: true at once for an interceptor, even off posture.
    EXPECT_TRUE(CanAirUnitReact(fighter, 1, 1, 0));
    // Elsewhere, off posture: a hex without aircraft answers false.
    EXPECT_FALSE(CanAirUnitReact(fighter, 3, 2, 0));
    UnitTable[fighter].STATUS = StatusEntrenched;
    {
        // On posture: the reaction roll (distance 2) decides; failed, and the hex holds no base.
        ScriptedDice dice{100};
        EXPECT_FALSE(CanAirUnitReact(fighter, 3, 2, 0));
    }
    const int32_t total = UnitStrengthAgainstHex(fighter, 3, 2, StrengthAntiAirHigh);
    {
        ScriptedDice dice{1, 1};
        const AirReactionStrength s = AirReactionStrengthAt(3, 2, 0, NoUnit);
        EXPECT_EQ(s.attack, total);
    }
    EXPECT_EQ(AirReactionStrengthAt(3, 2, 0, fighter).attack, 0);  // excluded: nothing drawn
}

TEST_F(AirOperationsTest, ALoneStrikerEscapesItsFurball) {
    uint32_t striker = AddUnit("force=0 type=42 at=1,1 bombers=4 status=10 chars=1");
    AddUnit("force=1 type=10 at=3,1 rifles=10");
    ScriptedDice dice{};  // no escort, no interceptor, attack 0: nothing is drawn
    AttemptPenetration(striker, 3, 1);
    EXPECT_EQ(ItemCount(striker), 4);
}

TEST_F(AirOperationsTest, AntiAircraftFireOnAStriker) {
    uint32_t striker = AddUnit("force=0 type=42 at=0,1 bombers=6 status=10 chars=1");
    BattleList[0] = {3, 1, 0};
    {
        // No anti-aircraft around the target: the striker is not touched.
        ScriptedDice dice{};
        AntiAircraftFireOnStriker(striker, 0, 1, 0);
    }
    EXPECT_EQ(ItemCount(striker), 6);
    // Flak on the target hex counts on a coin flip (it stands on the hex itself).
    uint32_t flak = AddUnit("force=1 type=20 at=3,1 flak=200");
    const int32_t strength = UnitStrength(flak, StrengthAntiAirLow, ContextPlain, 0);
    ASSERT_GT(strength, 0);
    {
        ScriptedDice dice{0};  // tails: it does not count
        AntiAircraftFireOnStriker(striker, 0, 1, 0);
    }
    EXPECT_EQ(ItemCount(striker), 6);
    SeedRandom(7);
    {
        ScriptedDice dice{1};  // heads: it counts; the attrition then runs on seeded dice
        AntiAircraftFireOnStriker(striker, 0, 1, 0);
    }
    EXPECT_LT(ItemCount(striker), 6);
    EXPECT_EQ(AntiAircraftStrengthAround(1, 3, 1, -1), 0);
}

TEST_F(AirOperationsTest, AttackHelicoptersMeetOnlyTheTargetHexFlak) {
    uint32_t copter = AddUnit("force=0 type=108 at=0,1 helicopters=4 status=10 chars=1");
    AddUnit("force=1 type=20 at=4,1 flak=200");  // next to the target
    BattleList[0] = {3, 1, 0};
    ScriptedDice dice{};
    AntiAircraftFireOnStriker(copter, 0, 1, 0);
    EXPECT_EQ(ItemCount(copter), 4);
}

TEST_F(AirOperationsTest, AirSuperiorityStrengthCountsPostures) {
    uint32_t a = AddUnit("force=0 type=41 at=1,1 fighters=4 status=4 chars=1");
    const int32_t full = UnitStrengthAgainstHex(a, 999, 999, StrengthAntiAirHigh);
    ASSERT_GT(full, 0);
    AddUnit("force=0 type=41 at=1,1 fighters=4 status=3 chars=1");
    AddUnit("force=0 type=41 at=1,1 fighters=4 status=8 chars=1");
    AddUnit("force=0 type=41 fighters=4 status=4 chars=1");  // off the map
    EXPECT_EQ(SideAirSuperiorityStrength(0), full + full / 4);
    EXPECT_EQ(SideAirSuperiorityStrength(1), 0);
}

TEST_F(AirOperationsTest, QuietSuperiorityStrengthChangesNothing) {
    // Untried units: the counting sum announces them (veteran, proficiency rolled); the quiet one
    // gives the same sum of the units as they stand and leaves them, the dice and the jet mark be.
    const uint32_t a = AddUnit("force=1 type=41 at=1,1 fighters=4 status=4 prof=60");
    const uint32_t b = AddUnit("force=1 type=41 at=2,1 fighters=4 status=5 prof=60");
    const int32_t sa = UnitStrengthAgainstHex(a, 999, 999, StrengthAntiAirHigh),
                  sb = UnitStrengthAgainstHex(b, 999, 999, StrengthAntiAirHigh);
    ASSERT_GT(sb, 3);
    JetAircraftFlag = 0;
    const uint32_t dice = RandomState;
    const UnitRecord before[2] = {UnitTable[a], UnitTable[b]};
    EXPECT_EQ(QuietSideAirSuperiorityStrength(1), sa + sb / 4);
    EXPECT_EQ(RandomState, dice);
    EXPECT_EQ(JetAircraftFlag, 0);
    EXPECT_EQ(std::memcmp(&before[0], &UnitTable[a], sizeof(UnitRecord)), 0);
    EXPECT_EQ(std::memcmp(&before[1], &UnitTable[b], sizeof(UnitRecord)), 0);
    EXPECT_EQ(QuietSideAirSuperiorityStrength(2), 0);

    SideAirSuperiorityStrength(1);
    EXPECT_TRUE(UnitTable[a].CHARACTERISTICS & CharVeteran);
    EXPECT_NE(RandomState, dice);
}

TEST_F(AirOperationsTest, RebaseToTheNearestOwnAirfieldColumnByColumn) {
    LoadMapArt({".......", ".......", ".......", ".......", "......."});
    // Airfields at distance 3: (3, 0) is scanned after (0, 3) within the ring; (1, 0) is the
    // enemy's.
    for (auto [x, y] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{1, 0}}) Hex(x, y).HexFlags |= HexAirfield;
    Hex(1, 0).GroundBits = 1;
    uint32_t u = AddUnit("force=0 type=41 at=0,0 fighters=4 status=8");
    RebaseAirUnit(u, 1);
    EXPECT_EQ(UnitTable[u].X, 0);
    EXPECT_EQ(UnitTable[u].Y, 3);
    EXPECT_EQ(HexTopUnit(0, 3), u);
    EXPECT_EQ(HexTopUnit(0, 0), NoUnit);
    // The enemy saw the new base.
    GameOptionFlags[OptionFogOfWar] = 1;
    EXPECT_TRUE(IsHexKnownToSide(0, 3, 1));
    // A full base (9 units) is passed over even though few of them fly.
    for (int i = 0; i < 9; ++i) AddUnit("force=0 type=10 at=3,0 rifles=1");
    uint32_t v = AddUnit("force=0 type=41 at=0,3 fighters=4 status=8");
    Hex(0, 3).HexFlags &= ~HexAirfield;
    RebaseAirUnit(v, 1);
    // Pushed onto the full stack it would have stood nowhere; it stays where it was.
    EXPECT_EQ(UnitTable[v].X, 0);
    EXPECT_EQ(UnitTable[v].Y, 3);
}

TEST_F(AirOperationsTest, TheAirPhaseLaysInterdictionOnEnemyLand) {
    // Red owns columns 3..5; a blue bomber on interdiction stands at (1, 1).
    for (int32_t x = 3; x <= 5; ++x)
        for (int32_t y = 0; y <= 3; ++y) Hex(x, y).GroundBits = 1;
    AddUnit("force=0 type=42 at=1,1 bombers=10 status=3 chars=1");
    AircraftLost[0] = 5;
    SeedRandom(3);
    PrepareAirMissions();
    EXPECT_EQ(AircraftLost[0], 0);
    int touched = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            const uint8_t level = Hex(x, y).TerrainLayers[LayerOpen];
            EXPECT_LE(level, 75);
            if (HexOwner(x, y) == 0) {
                EXPECT_EQ(level, 0) << x << "," << y;
            }
            if (level) ++touched;
        }
    EXPECT_GT(touched, 0);
    EXPECT_GE(TheaterInterdictionLevel[0], 1);
    EXPECT_LE(TheaterInterdictionLevel[0], 75);
    EXPECT_EQ(TheaterInterdictionLevel[1], 0);
    // The PREPARING NEW TURN panel with its heading and both forces.
    ASSERT_EQ(Headless().newTurnPanels.size(), 1u);
    EXPECT_EQ(Headless().newTurnPanels[0].kind, NewTurnPanel::AirMissions);
    EXPECT_EQ(Headless().newTurnPanels[0].title, "PREPARING NEW TURN");
    EXPECT_EQ(Headless().newTurnPanels[0].lines[0], "Checking air missions:");
    EXPECT_EQ(Headless().newTurnPanels[0].lines.size(), 3u);
}

}  // namespace
