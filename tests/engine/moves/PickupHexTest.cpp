// Pickup hexes across new scenarios and loads, and the air strike on a mover that puts a shaken
// unit back where its own lift started.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/combat/FrictionalAirSupport.h"
#include "files/ByteStreams.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/NewScenario.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitPlacement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class PickupHexLoadTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetScenarioDefaults();  // the file records as a new scenario has them
        LoadMapArt({"........", "........", "........", "........"});
        MapMaxX = 29;  // a loaded map is never narrower than 20 hexes
        MapMaxY = 24;
        a = AddUnit("force=0 type=10 rifles=10 at=2,1");
        b = AddUnit("force=0 type=10 rifles=10 at=3,3");
    }
    static std::vector<uint8_t> Save(int32_t kind) {
        MemorySink sink;
        EXPECT_EQ(WriteGameFile(sink, kind), 1);
        return sink.bytes;
    }
    static int32_t Load(const std::vector<uint8_t>& bytes, int32_t kind) {
        MemorySource source(bytes.data(), bytes.size());
        return LoadScenarioFromSource(source, kind, "");
    }
    // What the game played on after saving: both units lifted again elsewhere.
    void LiftAgainElsewhere() const {
        SetUnitMarkedHex(a, 6, 1);
        SetUnitMarkedHex(b, 5, 2);
    }
    uint32_t a = NoUnit, b = NoUnit;
};

TEST_F(PickupHexLoadTest, SavedGameBringsOnlyItsLastMarkedHex) {
    SetUnitMarkedHex(a, 2, 1);
    SetUnitMarkedHex(b, 3, 3);
    const std::vector<uint8_t> game = Save(1);
    LiftAgainElsewhere();
    ASSERT_EQ(Load(game, 1), 1);
    EXPECT_EQ(MarkedHexX, 3);
    EXPECT_EQ(MarkedHexY, 3);
    // The file keeps no per-unit entry: every unit falls back on the file's last marked hex,
    // none on a pickup hex of the game played before the load.
    for (const uint32_t u : {a, b, uint32_t{0}, uint32_t{3999}}) {
        EXPECT_EQ(MarkedHexOfUnit(u).x, 3) << u;
        EXPECT_EQ(MarkedHexOfUnit(u).y, 3) << u;
    }
}

TEST_F(PickupHexLoadTest, ScenarioNewGameAndFailedLoadStartWithNoMarkedHex) {
    SetUnitMarkedHex(a, 2, 1);
    const std::vector<uint8_t> scenario = Save(0);
    const std::vector<uint8_t> broken(scenario.begin(), scenario.begin() + static_cast<long>(scenario.size() / 2));
    struct Case {
        const char* name;
        int32_t (*start)(const std::vector<uint8_t>&, const std::vector<uint8_t>&);
        int32_t result;
    };
    const Case cases[] = {
        {"scenario", [](const std::vector<uint8_t>& s, const std::vector<uint8_t>&) { return Load(s, 0); }, 1},
        {"broken file", [](const std::vector<uint8_t>&, const std::vector<uint8_t>& b) { return Load(b, 0); }, 0},
        {"new scenario", [](const std::vector<uint8_t>&, const std::vector<uint8_t>&) { ResetScenarioDefaults(); return 0; }, 0},
    };
    for (const Case& c : cases) {
        LiftAgainElsewhere();
        EXPECT_EQ(c.start(scenario, broken), c.result) << c.name;
        EXPECT_EQ(MarkedHexX, NoHex) << c.name;
        EXPECT_EQ(MarkedHexY, NoHex) << c.name;
        EXPECT_EQ(MarkedHexOfUnit(a).x, NoHex) << c.name;
        EXPECT_EQ(MarkedHexOfUnit(b).x, NoHex) << c.name;
    }
}

// Two units in the air on their own lifts; b boarded last, so the last marked hex is b's.
class StrikeOnLiftedUnitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"..........", "..........", "..........", ".........."});
        Environment.MapScale = 4;
        Calendar.turnLengthCode = 2;
        liftA = AddUnit("force=0 type=110 formation=1 helicopters=40 prof=0 at=1,1");
        a = AddUnit("force=0 type=112 formation=0 rifles=1 prof=0 at=2,1");
        b = AddUnit("force=0 type=112 formation=0 rifles=1 at=2,3");
        SetUnitMarkedHex(a, 2, 1);
        SetUnitMarkedHex(b, 2, 3);
        UnitTable[a].STATUS = UnitTable[b].STATUS = StatusEmbarkedAirmobile;
        AirmobileLiftList[0] = {liftA, static_cast<uint32_t>(UnitStrength(liftA, 15, 0, 0))};
        AirmobileLiftOwner[0] = a;
        AirmobileLiftCount = 1;
        AddUnit("force=1 type=40 fighters=1 prof=0 ready=33 status=4 at=6,1");
    }
    uint32_t liftA = NoUnit, a = NoUnit, b = NoUnit;
};

TEST_F(StrikeOnLiftedUnitTest, ShakenMoverAndItsLiftGoBackToTheMoversOwnPickupHex) {
    ASSERT_TRUE(PutUnitOnHex(5, 1, a));  // a is on its way
    ScriptedDice dice{0, 1};  // the enemy's electronic support wins
    dice.Add({1, 1});         // its fighter reacts
    dice.Add({0, 0, 800});    // no anti-aircraft fire joins
    dice.Add({0});            // explosion1
    dice.Add({100, 100});     // a keeps its rifle and fails its quality roll
    dice.Add({100, 100});     // so does its lift
    ResolveAirStrikeOnMover(a, 4, 1, 5, 1);
    EXPECT_NE(UnitTable[a].CHARACTERISTICS & CharDemoralised, 0u);
    EXPECT_EQ(UnitTable[a].X, 2) << "a's own pickup hex, not the last one marked (b's)";
    EXPECT_EQ(UnitTable[a].Y, 1);
    EXPECT_NE(UnitTable[liftA].CHARACTERISTICS & CharDemoralised, 0u);
    EXPECT_EQ(UnitTable[liftA].X, 2) << "the lift goes back with the unit it carries";
    EXPECT_EQ(UnitTable[liftA].Y, 1);
    EXPECT_EQ(UnitTable[b].X, 2) << "b is not touched";
    EXPECT_EQ(UnitTable[b].Y, 3);
    EXPECT_EQ(MarkedHexX, 2);
    EXPECT_EQ(MarkedHexY, 3) << "the last marked hex stays b's";
}

}  // namespace
