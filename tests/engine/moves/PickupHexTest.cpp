// Pickup hexes across new scenarios and loads, and the air strike on a mover that puts a shaken
// unit back where its own lift started.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/combat/FrictionalAirSupport.h"
#include "engine/moves/AirmobileBoarding.h"
#include "engine/moves/UnitOnMap.h"
#include "files/ByteStreams.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioDefaults.h"
#include "files/AirmobileLiftRecord.h"
#include "files/ScenarioWriter.h"
#include "state/AirmobileLift.h"
#include "state/UnitStacks.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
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

// Two units boarded airmobile lift on the same lifter, from their own hexes, and flew out over
// the water; the game is saved there. Both then come back: each to its own pickup hex, each
// giving back only its own lift.
class MidLiftSaveTest : public PickupHexLoadTest {
protected:
    void SetUp() override {
        PickupHexLoadTest::SetUp();
        Environment.MapScale = 4;     // 20 km a hex: the 200 km lift radius is 10 hexes
        Calendar.turnLengthCode = 2;  // day turns: 10 helicopters lift 30
        lifter = AddUnit("type=110 formation=1 left=9 full=9 helicopters=10 at=1,1");
        c = AddUnit("type=112 formation=0 left=6 full=6 rifles=10 at=2,1");
        d = AddUnit("type=112 formation=0 left=6 full=6 rifles=10 at=2,3");
        for (uint32_t f : {0u, 1u}) Formation(0, f)->activationState = 1;  // the reset left none active
        EXPECT_TRUE(CanBoardAirmobileLift(c));
        BoardAirmobileLift(c);
        BoardAirmobileLift(d);
        Hex(6, 1).TerrainLayers[LayerDeepWater] = LayerWholeHex;
        Hex(6, 2).TerrainLayers[LayerDeepWater] = LayerWholeHex;
        EXPECT_TRUE(PutUnitOnHex(6, 1, c));
        EXPECT_TRUE(PutUnitOnHex(6, 2, d));
    }
    // The rest of the lift: c comes back first, then d.
    void FinishTheLift() const {
        RefreshUnitOnMap(c, true);
        afterFirst = UnitTable[lifter].AirmobileLiftUsed;
        RefreshUnitOnMap(d, true);
    }
    // What the lift leaves behind.
    struct Outcome {
        std::vector<uint8_t> units;
        int32_t liftUsedAfterFirst;
        int32_t bookings;
        int32_t markedX, markedY;
    };
    Outcome Take() const {
        Outcome o;
        const auto* bytes = reinterpret_cast<const uint8_t*>(UnitTable);
        o.units.assign(bytes, bytes + sizeof UnitTable);
        o.liftUsedAfterFirst = afterFirst;
        o.bookings = AirmobileLiftCount;
        o.markedX = MarkedHexX;
        o.markedY = MarkedHexY;
        return o;
    }
    uint32_t lifter = NoUnit, c = NoUnit, d = NoUnit;
    mutable int32_t afterFirst = -1;
};

TEST_F(MidLiftSaveTest, ALoadedGameFinishesTheLiftAsTheUnbrokenGameDoes) {
    ASSERT_EQ(UnitTable[c].STATUS, StatusEmbarkedAirmobile);
    ASSERT_EQ(UnitTable[d].STATUS, StatusEmbarkedAirmobile);
    ASSERT_EQ(UnitTable[lifter].AirmobileLiftUsed, 20);
    const std::vector<uint8_t> game = Save(1);
    FinishTheLift();
    const Outcome unbroken = Take();
    // Worked out: each comes back to its own pickup hex, and c's landing gives back c's 10 only.
    EXPECT_EQ(UnitTable[c].X, 2);
    EXPECT_EQ(UnitTable[c].Y, 1);
    EXPECT_EQ(UnitTable[d].X, 2);
    EXPECT_EQ(UnitTable[d].Y, 3);
    EXPECT_EQ(unbroken.liftUsedAfterFirst, 10);
    EXPECT_EQ(UnitTable[lifter].AirmobileLiftUsed, 0);

    ASSERT_EQ(Load(game, 1), 1);
    EXPECT_FALSE(HoldsAirmobileLiftRecord(HeadRecord)) << "the record is taken up by the load";
    ASSERT_EQ(UnitTable[c].X, 6);
    FinishTheLift();
    const Outcome loaded = Take();
    EXPECT_EQ(UnitTable[c].X, 2);
    EXPECT_EQ(UnitTable[c].Y, 1) << "c's own pickup hex, not d's";
    EXPECT_EQ(loaded.liftUsedAfterFirst, unbroken.liftUsedAfterFirst) << "c gave back only its own lift";
    EXPECT_EQ(loaded.bookings, unbroken.bookings);
    EXPECT_EQ(loaded.markedX, unbroken.markedX);
    EXPECT_EQ(loaded.markedY, unbroken.markedY);
    EXPECT_TRUE(loaded.units == unbroken.units) << "every unit as in the unbroken game";
}

TEST_F(MidLiftSaveTest, TheRecordNeedsAGameItFits) {
    std::vector<uint8_t> game = Save(1);
    // The head record is the first block: its text field is found by loading and looking.
    ASSERT_EQ(Load(game, 1), 1);
    // A scenario keeps no bookings: the record is not written for it, and a saved scenario's
    // units in the air fall back on the last marked hex as before.
    const std::vector<uint8_t> scenario = Save(0);
    ASSERT_EQ(Load(scenario, 0), 1);
    EXPECT_EQ(MarkedHexOfUnit(c).x, MarkedHexX);
    EXPECT_EQ(MarkedHexOfUnit(c).y, MarkedHexY);
    // A field holding the tag with a wrong check byte, or a booking count other than the game's,
    // is left alone: the lift state is as without a record.
    FileHeadRecord head{};
    AirmobileLiftCount = 2;
    AirmobileLiftOwner[0] = c;
    AirmobileLiftOwner[1] = d;
    UnitTable[c].STATUS = UnitTable[d].STATUS = StatusEmbarkedAirmobile;
    SetUnitMarkedHex(c, 2, 1);
    SetUnitMarkedHex(d, 2, 3);
    KeepAirmobileLiftState(head);
    ASSERT_TRUE(HoldsAirmobileLiftRecord(head));
    FileHeadRecord bad = head;
    bad.keptText[131] = static_cast<char>(bad.keptText[131] + 1);
    EXPECT_FALSE(HoldsAirmobileLiftRecord(bad));
    ClearUnitMarkedHexes();
    AirmobileLiftOwner[0] = AirmobileLiftOwner[1] = NoUnit;
    AirmobileLiftCount = 1;
    FileHeadRecord other = head;
    RestoreAirmobileLiftState(other);
    EXPECT_EQ(AirmobileLiftOwner[0], NoUnit) << "made for two bookings, not one";
    EXPECT_EQ(OwnMarkedHexOfUnit(c).x, NoHex);
    AirmobileLiftCount = 2;
    RestoreAirmobileLiftState(head);
    EXPECT_EQ(AirmobileLiftOwner[0], c);
    EXPECT_EQ(AirmobileLiftOwner[1], d);
    // d's pickup hex is the last marked one: it needs no entry and falls back on it.
    EXPECT_EQ(OwnMarkedHexOfUnit(c).x, 2);
    EXPECT_EQ(OwnMarkedHexOfUnit(c).y, 1);
    EXPECT_EQ(MarkedHexOfUnit(d).y, 3);
    for (char ch : head.keptText) EXPECT_EQ(ch, 0) << "emptied once taken up";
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
        AirmobileLiftList[0] = {liftA,
                                static_cast<uint32_t>(UnitStrength(liftA, StrengthAirmobileLift, ContextPlain, 0))};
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
