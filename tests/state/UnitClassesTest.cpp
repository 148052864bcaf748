// Unit type classes, equipment and status predicates, orders, quality, entrenchment and load.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Entrenchment.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Fixture for the predicates over the unit table, on an open map of 6 by 3 hexes. Tests that need
// terrain load a map of their own over it.
class UnitClassesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
    // A defined, present unit of the type, off the map.
    uint32_t Typed(int type, const std::string& more = "rifles=3") {
        // The default three rifles make the record count as defined, which most class tests
        // require before they look at the type. Callers pass other equipment when the test depends
        // on it.
        return AddUnit("type=" + std::to_string(type) + " " + more);
    }
};

// Both ends belong to the range, so Range(40, 48) gives nine types.
std::set<int> Range(int lo, int hi) {
    std::set<int> s;
    for (int t = lo; t <= hi; ++t) s.insert(t);
    return s;
}
// The first set is taken by value, so the caller's set stays as it was and the named sets below
// can be reused. Types listed twice, such as 61, collapse into one.
std::set<int> Join(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Each predicate is compared with its full list of types over all 128 values, so a type wrongly
// let in fails the test just as one left out does.
TEST_F(UnitClassesTest, TypeClassesOverEveryType) {
    const std::set<int> artillery = {16, 17, 18, 19, 27, 28, 39, 52, 61, 79, 80, 103, 105, 106, 107, 117, 121};
    // The classes nest: artillery lies within bombardment, bombardment within the non-assault
    // types, and those within the defensive types. A type added to the artillery therefore changes
    // the expected result of all four.
    const std::set<int> bombardment = Join(artillery, {7, 65, 73, 74, 75, 76});
    const std::set<int> nonAssault =
        Join(Join(bombardment, {0, 1}), {15, 20, 26, 29, 55, 56, 57, 61, 82, 84, 93, 100, 104, 119, 120, 122, 123});
    // A predicate with the exact set of types it must accept. The name is there for the failure
    // message.
    struct Class {
        const char* name;
        bool (*test)(uint32_t);
        std::set<int> types;
    };
    // Air, ground, naval and riverine units share out the 128 types without overlap: 40 to 48 and
    // 66 to 72 are air, 76 is riverine, 65, 73 to 75 and 77 are naval, and the rest are ground.
    const Class classes[] = {
        {"IsHeadquarters", IsHeadquarters, {0, 1}},
        {"IsSupplyUnit", IsSupplyUnit, {123}},
        {"IsFixedArtilleryUnit", IsFixedArtilleryUnit, {79}},
        {"IsArtilleryUnit", IsArtilleryUnit, artillery},
        {"IsMissileArtilleryUnit", IsMissileArtilleryUnit, {121}},
        {"IsAttackHelicopter", IsAttackHelicopter, {108}},
        {"IsReconHelicopter", IsReconHelicopter, {109}},
        {"IsTransportHelicopter", IsTransportHelicopter, {110}},
        {"IsHelicopterUnit", IsHelicopterUnit, {108, 109, 110}},
        {"IsAirUnit", IsAirUnit, Join(Range(40, 48), Range(66, 72))},
        {"IsFighterTypeUnit", IsFighterTypeUnit, {46, 66, 70}},
        {"IsSkiUnit", IsSkiUnit, {87}},
        {"IsArmorCavalryClassUnit", IsArmorCavalryClassUnit, {3, 4, 5, 13, 23, 24, 35, 49, 58, 59, 94, 98}},
        {"IsGroundUnit", IsGroundUnit, Join(Join(Range(0, 39), Range(49, 64)), Range(78, 127))},
        {"IsRiverineUnit", IsRiverineUnit, {76}},
        {"IsNavalUnit", IsNavalUnit, {65, 73, 74, 75, 77}},
        {"IsGliderUnit", IsGliderUnit, Range(49, 54)},
        {"IsSpecialForcesUnit", IsSpecialForcesUnit, {59}},
        {"IsGuerrillaUnit", IsGuerrillaUnit, {111}},
        {"IsEngineerUnit", IsEngineerUnit, {55, 56, 57, 104, 118}},
        {"IsRailroadRepairUnit", IsRailroadRepairUnit, {93}},
        {"IsFerryEngineerUnit", IsFerryEngineerUnit, {84}},
        {"IsAmphibiousUnit", IsAmphibiousUnit, {58, 64, 85}},
        {"IsMountainUnit", IsMountainUnit, {30, 31, 32, 33, 59}},
        {"IsBombardmentUnit", IsBombardmentUnit, bombardment},
        {"IsNonAssaultUnit", IsNonAssaultUnit, nonAssault},
        {"IsDefensiveUnitType", IsDefensiveUnitType,
         Join(nonAssault, {12, 14, 25, 54, 62, 63, 79, 81, 101, 102, 113})},
        {"IsAirborneCapableUnit", IsAirborneCapableUnit, Join(Join(Range(49, 54), Range(34, 39)), {59, 56, 120, 0, 1})},
        {"IsAirmobileCapable", IsAirmobileCapable,
         Join(Join(Join(Range(49, 54), Range(34, 39)), {59, 56, 120, 0, 1}), Range(112, 119))},
        {"IsPlainGroundUnit", IsPlainGroundUnit,
         [] {
             // Starting at 2 leaves out the two headquarters types, and the supply type 123 is
             // taken out afterwards. A lambda is used because erase does not return the set.
             std::set<int> s = Join(Join(Range(2, 39), Range(49, 64)), Range(78, 127));
             s.erase(123);
             return s;
         }()},
    };
    for (int type = 0; type < 128; ++type) {
        // The table is emptied for every type, so each unit is judged without leftovers from the
        // one before.
        ResetGameState();
        uint32_t u = Typed(type);
        for (const Class& c : classes) EXPECT_EQ(c.test(u), c.types.count(type) == 1) << c.name << " type " << type;
    }
}

TEST_F(UnitClassesTest, OnlyTheMarkedClassesSkipTheDefinedTest) {
    // An undefined record (no authorised items, ordinary status) of each listed type.
    uint32_t fighter = AddUnit("type=46");
    // The type alone decides here. The same record fails IsAirUnit, so a fighter by this test is
    // not necessarily an air unit.
    EXPECT_TRUE(IsFighterTypeUnit(fighter));
    EXPECT_FALSE(IsAirUnit(fighter));
    uint32_t cavalry = AddUnit("id=10 type=13");
    EXPECT_TRUE(IsArmorCavalryClassUnit(cavalry));
    EXPECT_FALSE(IsGroundUnit(cavalry));
    uint32_t transport = AddUnit("id=11 type=82");
    // Type 82 is accepted without being defined, but the headquarters further down is not,
    // although type 0 is in the same class. The defined test thus depends on which branch of the
    // class a type comes through.
    EXPECT_TRUE(IsNonAssaultUnit(transport));
    uint32_t machineGuns = AddUnit("id=12 type=12");
    EXPECT_TRUE(IsDefensiveUnitType(machineGuns));
    uint32_t hq = AddUnit("id=13 type=0");
    EXPECT_FALSE(IsHeadquarters(hq));
    EXPECT_FALSE(IsNonAssaultUnit(hq));
    // Index 4000 names no unit. The fighter test skips the defined test but must still refuse such
    // an index.
    EXPECT_FALSE(IsHeadquarters(4000));
    EXPECT_FALSE(IsFighterTypeUnit(4000));
}

TEST_F(UnitClassesTest, AirDropMarkEndsAirborneButNotEveryAirmobileClass) {
    // The chars value sets the air drop mark. Type 34 reaches the airmobile class through its
    // airborne ability, so the mark takes both away.
    uint32_t para = Typed(34, "rifles=3 chars=10000000");
    EXPECT_FALSE(IsAirborneCapableUnit(para));
    EXPECT_FALSE(IsAirmobileCapable(para));
    // Types 112 to 119 are airmobile in their own right and keep that ability with the mark set.
    uint32_t airmobile = Typed(112, "rifles=3 chars=10000000");
    EXPECT_TRUE(IsAirmobileCapable(airmobile));
    uint32_t hq = Typed(0, "rifles=3 chars=10000000");
    EXPECT_FALSE(IsAirborneCapableUnit(hq));
    // A headquarters loses the airborne ability but stays airmobile, so IsAirmobileCapable cannot
    // be reduced to the airborne test plus types 112 to 119.
    EXPECT_TRUE(IsAirmobileCapable(hq));
}

TEST_F(UnitClassesTest, TypeNames) {
    EXPECT_STREQ(NameOfUnitType(0).c_str(), "Headquarters");
    EXPECT_STREQ(NameOfUnitType(84).c_str(), "Ferry Engineer");
    EXPECT_STREQ(NameOfUnitType(123).c_str(), "Supply");
    EXPECT_STREQ(NameOfUnitType(126).c_str(), "(Embarked Rail)");
    EXPECT_STREQ(NameOfUnitType(127).c_str(), "");  // named in the table, never shown
    // Types run from 0 to 127. A value on either side gives an empty name rather than a read
    // outside the table.
    EXPECT_STREQ(NameOfUnitType(-1).c_str(), "");
    EXPECT_STREQ(NameOfUnitType(128).c_str(), "");
    // The name id still exists for type 127, although its name comes back empty.
    EXPECT_EQ(UnitTypeNameId(127), 1309);
    EXPECT_STREQ(TypeNameOfUnit(Typed(108)).c_str(), "Attack Helicopter");
    EXPECT_STREQ(TypeNameOfUnit(4000).c_str(), "");
    // A name is not unique when more than one type carries it. A name that no type carries has no
    // double either, so it counts as unique.
    EXPECT_FALSE(IsUnitTypeNameUnique("Headquarters"));
    EXPECT_FALSE(IsUnitTypeNameUnique("Antitank"));
    EXPECT_FALSE(IsUnitTypeNameUnique("Fighter"));
    EXPECT_TRUE(IsUnitTypeNameUnique("Tank"));
    EXPECT_TRUE(IsUnitTypeNameUnique("Nothing of that name"));
}

TEST_F(UnitClassesTest, EquipmentBasedTests) {
    EXPECT_TRUE(UnitHasNuclearEquipment(Typed(16, "atomics=1")));
    // Authorised items do not count: 0 of 1 means that nothing is on hand.
    EXPECT_FALSE(UnitHasNuclearEquipment(Typed(16, "atomics=0/1")));
    EXPECT_TRUE(IsAllWeatherAirUnit(Typed(41, "fighters=12")));
    EXPECT_FALSE(IsAllWeatherAirUnit(Typed(41, "bombers=12 fighters=3")));  // only slot 0 counts
    // Both conditions are needed, a naval type and a flight deck. The two cases below each lack
    // one of them.
    EXPECT_TRUE(CanNavalUnitBaseAircraft(Typed(77, "flightdecks=1")));
    EXPECT_FALSE(CanNavalUnitBaseAircraft(Typed(76, "flightdecks=1")));  // riverine is not naval
    EXPECT_FALSE(CanNavalUnitBaseAircraft(Typed(77, "boats=4")));
}

TEST_F(UnitClassesTest, ImmobilityCountsFixedTypesAndMixes) {
    uint32_t fort = Typed(16, "fortressguns=2");
    // With false a single fixed item is enough, and the unit's type is not considered.
    EXPECT_TRUE(IsUnitImmobile(fort, false));
    EXPECT_TRUE(IsUnitImmobile(fort, true));
    uint32_t mixed = Typed(16, "fortressguns=2 rifles=5");
    EXPECT_TRUE(IsUnitImmobile(mixed, false));
    // With true, equipment that is only partly fixed no longer makes the unit immobile: two
    // fortress guns among five rifles do not count.
    EXPECT_FALSE(IsUnitImmobile(mixed, true));
    uint32_t coastal = Typed(62, "rifles=5");
    // With true the type can decide as well. Type 62 is immobile although its rifles could move.
    EXPECT_TRUE(IsUnitImmobile(coastal, true));
    EXPECT_FALSE(IsUnitImmobile(coastal, false));
    EXPECT_FALSE(IsUnitImmobile(Typed(62, "rifles=0/5"), true));  // no items: never immobile
}

TEST_F(UnitClassesTest, CoastalArtilleryFiresAtSeaOrAnchorage) {
    // This map has sea at (1,0), an anchorage at (2,0) and land at (0,0).
    LoadMapArt({".Wp", "..."});
    uint32_t coastal = Typed(63);
    EXPECT_TRUE(CanCoastalArtilleryFireAt(1, 0, coastal));
    EXPECT_TRUE(CanCoastalArtilleryFireAt(2, 0, coastal));
    EXPECT_FALSE(CanCoastalArtilleryFireAt(0, 0, coastal));
    EXPECT_TRUE(CanCoastalArtilleryFireAt(999, 999, coastal));  // off the map only the unit counts
    // The hex is a valid target here, so the refusal comes from type 16, which is not coastal
    // artillery.
    EXPECT_FALSE(CanCoastalArtilleryFireAt(1, 0, Typed(16)));
    Hex(1, 0).HexFlags |= HexNonPlayable;
    // The same sea hex was accepted before it was marked non-playable, so the mark overrides the
    // terrain.
    EXPECT_FALSE(CanCoastalArtilleryFireAt(1, 0, coastal));
}

TEST_F(UnitClassesTest, StatusPredicates) {
    uint32_t u = AddUnit("type=10 at=1,1 rifles=3");
    // One status with the expected answer of each predicate. At most one of the flags is set per
    // row.
    struct Case {
        uint32_t status;
        bool rail, air, sea, airmobile, defending;
    };
    // Statuses 21, 22, 23 and 26 are the four ways of being embarked, and 3, 4 and 5 are the
    // defending ones. Status 8 belongs to neither group.
    const Case cases[] = {{21, true, false, false, false, false}, {22, false, true, false, false, false},
                          {23, false, false, true, false, false}, {26, false, false, false, true, false},
                          {3, false, false, false, false, true},  {4, false, false, false, false, true},
                          {5, false, false, false, false, true},  {8, false, false, false, false, false}};
    for (const Case& c : cases) {
        UnitTable[u].STATUS = c.status;
        EXPECT_EQ(IsUnitEmbarkedByRail(u), c.rail) << c.status;
        EXPECT_EQ(IsUnitEmbarkedByAir(u), c.air) << c.status;
        EXPECT_EQ(IsUnitEmbarkedBySea(u), c.sea) << c.status;
        EXPECT_EQ(IsUnitEmbarkedAirmobile(u), c.airmobile) << c.status;
        // The general test must agree with the four special ones as long as the unit stands on the
        // map.
        EXPECT_EQ(IsUnitEmbarked(u), c.rail || c.air || c.sea || c.airmobile) << c.status;
        EXPECT_EQ(IsUnitDefending(u), c.defending) << c.status;
    }
    uint32_t offMap = AddUnit("type=10 status=22 rifles=3");
    EXPECT_TRUE(IsUnitEmbarkedByAir(offMap));
    EXPECT_FALSE(IsUnitEmbarked(offMap));  // embarked counts only on the map
    uint32_t plane = AddUnit("type=41 status=3 at=2,1 fighters=3");
    EXPECT_FALSE(IsUnitDefending(plane));  // not a ground unit

    uint32_t reinforcement = AddUnit("type=10 status=1 rifles=3");
    // The status alone is not enough. The same unit is refused in the game and accepted once the
    // force editor is on.
    EXPECT_FALSE(IsReinforcementInEditor(reinforcement));
    AppMode = ModeForceEditor;
    EXPECT_TRUE(IsReinforcementInEditor(reinforcement));
}

TEST_F(UnitClassesTest, UnitsAtAHex) {
    AddUnit("type=1 at=2,2 rifles=1");
    AddUnit("type=16 at=3,2 mortars=2");
    AddUnit("type=93 at=4,2 trackgang=4");
    AddUnit("type=93 at=4,2 trackgang=0/4");  // defined though empty
    AddUnit("type=10 at=4,2 rifles=2");
    EXPECT_TRUE(IsHeadquartersAtHex(2, 2));
    EXPECT_FALSE(IsHeadquartersAtHex(3, 2));
    EXPECT_TRUE(IsBombardmentUnitAt(3, 2));
    EXPECT_FALSE(IsBombardmentUnitAt(2, 2));
    // The unit with 0 of 4 gangs is counted and the rifle unit in the same hex is not, which gives
    // 2.
    EXPECT_EQ(CountRailRepairUnitsAtHex(4, 2), 2);
    EXPECT_EQ(CountRailRepairUnitsAtHex(0, 0), 0);
    // The headquarters test scans the whole table, also units not in the stack.
    UnitHexIndex[2 * 300 + 2] = static_cast<int16_t>(NoUnit);
    EXPECT_TRUE(IsHeadquartersAtHex(2, 2));
}

TEST_F(UnitClassesTest, SubUnitsInAStack) {
    uint32_t parent = AddUnit("type=10 status=24 rifles=0/9");
    std::string link = " parent=" + std::to_string(parent);
    AddUnit("type=10 at=1,1 rifles=3" + link);
    AddUnit("type=10 at=1,1 rifles=3" + link);
    uint32_t retreated = AddUnit("type=10 at=1,1 status=12 rifles=3" + link);
    AddUnit("type=10 at=1,1 rifles=3");  // not a part of the parent
    // Four units stand in the hex. The retreated part and the unit without a parent link drop out,
    // which leaves 2.
    EXPECT_EQ(CountSubUnitsInStack(1, 1, parent), 2);
    // Once mobile again the third part counts, so the exclusion came from its status and not from
    // its link.
    UnitTable[retreated].STATUS = StatusMobile;
    EXPECT_EQ(CountSubUnitsInStack(1, 1, parent), 3);
}

TEST_F(UnitClassesTest, WhoMayReceiveOrders) {
    uint32_t u = AddUnit("type=10 at=1,1 rifles=3 formation=0");
    // One status with the answer expected in each of the three modes.
    struct Case {
        uint32_t status;
        bool game, deployment, forceEditor;
    };
    // Statuses 0 to 2 may take orders in the deployment editor alone. Statuses 12, 24 and 29 are
    // refused in all three modes, and the others listed are accepted in all three.
    const Case cases[] = {{0, false, true, false},  {1, false, true, false},  {2, false, true, false},
                          {3, true, true, true},    {11, true, true, true},   {12, false, false, false},
                          {17, true, true, true},   {24, false, false, false}, {25, true, true, true},
                          {27, true, true, true},   {28, true, true, true},   {29, false, false, false}};
    for (const Case& c : cases) {
        UnitTable[u].STATUS = c.status;
        AppMode = ModeGame;
        EXPECT_EQ(CanUnitReceiveOrders(u, false), c.game) << c.status;
        AppMode = ModeDeploymentEditor;
        EXPECT_EQ(CanUnitReceiveOrders(u, false), c.deployment) << c.status;
        AppMode = ModeForceEditor;
        EXPECT_EQ(CanUnitReceiveOrders(u, false), c.forceEditor) << c.status;
    }
    AppMode = ModeGame;
    UnitTable[u].STATUS = StatusMobile;
    StandardRules = 1;
    // With true as second argument the standard rules refuse the order. The same unit is accepted
    // with false, so callers must pass the right kind.
    EXPECT_FALSE(CanUnitReceiveOrders(u, true));
    EXPECT_TRUE(CanUnitReceiveOrders(u, false));
    StandardRules = 0;
    UnitTable[u].CHARACTERISTICS = CharFormationHold;
    // The formation hold mark blocks the unit even with the optional rules on. It is cleared again
    // before the next case, which would otherwise prove nothing.
    EXPECT_FALSE(CanUnitReceiveOrders(u, false));
    UnitTable[u].CHARACTERISTICS = 0;
    // This change bit on the hex blocks orders for the unit standing there, but in the game only:
    // the deployment editor ignores it.
    Hex(1, 1).ChangeBits = 0x10;
    EXPECT_FALSE(CanUnitReceiveOrders(u, false));
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(CanUnitReceiveOrders(u, false));
}

TEST_F(UnitClassesTest, AirUnitsNeedAnActiveFormationInTheGame) {
    uint32_t plane = AddUnit("type=41 at=1,1 fighters=3 formation=4");
    EXPECT_TRUE(CanUnitReceiveOrders(plane, false));
    // The unit itself is unchanged, so this state of its formation is what stops it.
    Formation(0, 4)->activationState = 2;
    EXPECT_FALSE(CanUnitReceiveOrders(plane, false));
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(CanUnitReceiveOrders(plane, false));
    AppMode = ModeGame;
    // Without a formation there is no activation to check, and the answer is a refusal rather than
    // a default yes.
    uint32_t stray = AddUnit("type=41 at=2,1 fighters=3");  // in no formation
    EXPECT_FALSE(CanUnitReceiveOrders(stray, false));
}

TEST_F(UnitClassesTest, EmphasisAndQuality) {
    uint32_t u = AddUnit("type=10 rifles=3 emphasis=2 prof=60 ready=30");
    EXPECT_EQ(UnitEmphasis(u), 2u);
    UnitTable[u].EMPHASIS = 7;  // from a file
    // An out-of-range value is brought back to 2 on reading, so a bad file cannot carry 7 into
    // later calculations.
    EXPECT_EQ(UnitEmphasis(u), 2u);
    // An index that names no unit gives 1, the same emphasis that the standard rules force on all
    // units below.
    EXPECT_EQ(UnitEmphasis(4000), 1u);
    StandardRules = 1;
    EXPECT_EQ(UnitEmphasis(u), 1u);
    StandardRules = 0;

    // (2 x 60 + 30) x 100 / 300 = 50.
    EXPECT_EQ(UnitQualityPercent(u), 50);
    GroundQualityFactor[0] = 150;
    // The force's factor is a percentage applied to the result: 50 x 150 / 100 = 75.
    EXPECT_EQ(UnitQualityPercent(u), 75);
    AppMode = ModeScenarioEditor;  // outside the game the factor is 100
    EXPECT_EQ(UnitQualityPercent(u), 50);
    AppMode = ModeGame;
    UnitTable[u].PROFICIENCY = UnitTable[u].READINESS = 0;
    EXPECT_EQ(UnitQualityPercent(u), 10);  // never below 10
    // (2 x 500 + 500) x 100 / 300 = 500, far above the upper bound, so the result is cut to 100.
    UnitTable[u].PROFICIENCY = UnitTable[u].READINESS = 500;
    EXPECT_EQ(UnitQualityPercent(u), 100);
    uint32_t plane = AddUnit("type=41 fighters=3 prof=60 ready=30");
    // Air units use a factor of their own: 50 x 60 / 100 = 30. The ground factor is still 150 and
    // would have given 75.
    AirQualityFactor[0] = 60;
    EXPECT_EQ(UnitQualityPercent(plane), 30);
    // A unit without items gives 0, below the floor of 10 that applies to units with something on
    // hand.
    EXPECT_EQ(UnitQualityPercent(AddUnit("type=10 rifles=0/3")), 0);
}

TEST_F(UnitClassesTest, QualityChecksScaleWithTheComputerOpponent) {
    uint32_t blue = AddUnit("type=10 rifles=3 prof=60 ready=30");            // quality 50
    uint32_t red = AddUnit("force=1 type=10 rifles=3 prof=60 ready=30");  // quality 50
    POIntelligence = 2 | 4;  // bit 2 is a separate flag
    POCheatLevel = 1;
    // One roll for one unit, with the setting that says which side the computer plays.
    struct Case {
        int32_t computer;
        uint32_t unit;
        int32_t roll;
        bool passes;
    };
    // Computer plays force 1: its units get 50 x 11 / 10 = 55, the other side 50 x 9 / 10 = 45.
    const Case cases[] = {{1, red, 55, true},  {1, red, 56, false},  {1, blue, 45, true}, {1, blue, 46, false},
                          {3, blue, 55, true}, {2, blue, 50, true},  {2, blue, 51, false}};
    for (const Case& c : cases) {
        ComputerPlayerSetting = c.computer;
        ScriptedDice dice{c.roll};
        EXPECT_EQ(RollUnitQualityCheck(c.unit), c.passes) << c.computer << " " << c.roll;
        EXPECT_EQ(dice.Ranges(), "1..100");
    }
}

TEST_F(UnitClassesTest, EntrenchmentShownGrowsAndDecays) {
    // The letters matter here: U is dense urban, h hills, m mountains and X fortified, while the
    // dots are open ground.
    LoadMapArt({".Uhfm.X", "......."});
    Hex(0, 0).Entrenchment = 20;
    Hex(1, 0).Entrenchment = 20;
    Hex(2, 0).Entrenchment = 20;
    Hex(4, 0).Entrenchment = 90;
    EXPECT_EQ(HexEntrenchmentLevel(0, 0), 20);
    EXPECT_EQ(HexEntrenchmentLevel(1, 0), 50);   // dense urban +30
    EXPECT_EQ(HexEntrenchmentLevel(2, 0), 35);   // hills +15
    EXPECT_EQ(HexEntrenchmentLevel(4, 0), 100);  // mountains, capped
    EXPECT_EQ(HexEntrenchmentLevel(6, 0), 100);  // fortified
    // The map has 7 by 2 hexes, so (9,9) lies outside it and gives 0.
    EXPECT_EQ(HexEntrenchmentLevel(9, 9), 0);

    // 20 km per hex: divisor 50 + 2 x 400 = 850. 40 active defenders x 25 / 850 = 1.
    uint32_t u = AddUnit("type=10 at=5,1 rifles=40");
    AddHexEntrenchment(u, 5, 1);
    // 40 x 25 = 1,000, and 1,000 / 850 is cut to 1. Integer division means that a small unit on a
    // large scale may add nothing at all.
    EXPECT_EQ(Hex(5, 1).Entrenchment, 1);
    Environment.MapScale = 0;  // 2.5 km: divisor 50 + 12 = 62; 40 x 25 / 62 = 16
    AddHexEntrenchment(u, 5, 1);
    // The 16 is added to the 1 already there. The smaller scale lowers the divisor, so the same
    // unit digs in much faster.
    EXPECT_EQ(Hex(5, 1).Entrenchment, 17);
    AppMode = ModeScenarioEditor;
    AddHexEntrenchment(u, 5, 1);  // only in the game
    EXPECT_EQ(Hex(5, 1).Entrenchment, 17);
    AppMode = ModeGame;
    // The stack: an entrenched unit counts once, a fortified one twice: (40 + 2 x 10) x 50 / 62 = 48.
    UnitTable[u].STATUS = StatusEntrenched;
    AddUnit("type=10 at=5,1 status=5 rifles=10");
    // Status 8 does not add to the stack's digging. If its 99 rifles were counted, the sum below
    // would be far higher.
    AddUnit("type=10 at=5,1 status=8 rifles=99");
    UpdateHexEntrenchmentFromStack(5, 1);
    // 17 + 48 = 65. The stack update works with 50 where the single unit used 25.
    EXPECT_EQ(Hex(5, 1).Entrenchment, 65);
    UpdateHexEntrenchmentFromStack(5, 1);
    // 65 + 48 = 113, which is cut to the maximum of 100.
    EXPECT_EQ(Hex(5, 1).Entrenchment, 100);
    DecayHexEntrenchment(5, 1);
    // Each decay takes a quarter of what is there: 100 becomes 75, and 75 x 3 / 4 = 56.25 is cut
    // to 56.
    EXPECT_EQ(Hex(5, 1).Entrenchment, 75);
    DecayHexEntrenchment(5, 1);
    EXPECT_EQ(Hex(5, 1).Entrenchment, 56);
}

TEST_F(UnitClassesTest, LoadByModes) {
    // 10 rifles (1 each), 4 mortars (need transport: 2), 3 trucks (motor: 3), 2 tanks (armoured:
    // weight 40 x 3 / 4 = 30 each), 2 carriers (armoured transports: 12 x 3 / 4 = 9 each), 5 horses (2).
    uint32_t u = AddUnit("type=10 rifles=10 mortars=4 trucks=3 tanks=2 carriers=2 horses=5");
    // Mode 0 counts items without weights: 10 + 4 + 3 + 2 + 2 + 5 = 26.
    EXPECT_EQ(UnitEquipmentCount(u, 0), 26);
    // The weighted load is 115. Mode 4 gives the same here and differs once a warship is present.
    EXPECT_EQ(UnitEquipmentCount(u, 1), 10 + 8 + 9 + 60 + 18 + 10);
    EXPECT_EQ(UnitEquipmentCount(u, 4), 10 + 8 + 9 + 60 + 18 + 10);
    // Without the tanks' 60 this is 55. Mode 3 leaves out the carriers' 18 as well and gives 37.
    EXPECT_EQ(UnitEquipmentCount(u, 2), 10 + 8 + 9 + 18 + 10);  // armour left out, armoured transports kept
    EXPECT_EQ(UnitEquipmentCount(u, 3), 10 + 8 + 9 + 10);
    // A warship makes the unit untransportable; later items still add.
    uint32_t ships = AddUnit("type=74 boats=2 rifles=5");
    // The huge value marks the unit as too heavy for any capacity. It is a sum and not a fixed
    // result, so callers must compare with at least 999999999, not test for equality.
    EXPECT_EQ(UnitEquipmentCount(ships, 1), 999999999 + 5);
    // Mode 4 leaves the boats out, so the rifles' 5 remain.
    EXPECT_EQ(UnitEquipmentCount(ships, 4), 5);
    EXPECT_EQ(UnitEquipmentCount(4000, 1), 0);
}

TEST_F(UnitClassesTest, DisembarkingGivesCapacityBack) {
    uint32_t u = AddUnit("type=10 at=1,1 status=21 rifles=10");
    // The first value is the capacity and the second what is still available. The unit's load is
    // 10, so 95 + 10 = 105 has to be cut to 100.
    RailTransportCapacity[0] = {100, 95, 0};
    ReleaseTransportCapacity(u);
    EXPECT_EQ(RailTransportCapacity[0].available, 100);  // never above the capacity
    RailTransportCapacity[0].available = 50;
    // The unit's status is still embarked by rail after the first call, so a repeated call gives
    // the capacity back again: 50 + 10 = 60. Callers must release once per disembarkation.
    ReleaseTransportCapacity(u);
    EXPECT_EQ(RailTransportCapacity[0].available, 60);
    // The status picks the pool. The same load now goes to sea transport: 1 + 10 = 11.
    UnitTable[u].STATUS = StatusEmbarkedSea;
    SeaTransportCapacity[0] = {30, 1, 0};
    ReleaseTransportCapacity(u);
    EXPECT_EQ(SeaTransportCapacity[0].available, 11);
    UnitTable[u].STATUS = StatusMobile;
    ReleaseTransportCapacity(u);
    // A unit that is not embarked gives nothing back.
    EXPECT_EQ(SeaTransportCapacity[0].available, 11);
}

TEST_F(UnitClassesTest, AirmobileBookingsAreReleasedWithinTheList) {
    uint32_t a = AddUnit("type=112 rifles=3");
    uint32_t b = AddUnit("type=110 helicopters=2");
    UnitTable[a].AirmobileLiftUsed = 10;
    UnitTable[b].AirmobileLiftUsed = 7;
    // Each booking names the lifting unit and the lift it lends. Releasing subtracts that amount
    // from the unit: 10 - 4 = 6 and 7 - 7 = 0.
    AirmobileLiftList[0] = {a, 4};
    AirmobileLiftList[1] = {b, 7};
    AirmobileLiftList[2] = {4000, 9};  // no unit: skipped
    AirmobileLiftCount = 3;
    uint32_t passenger = AddUnit("type=112 at=1,1 status=26 rifles=3");
    // The passenger itself is not in the list. Its airmobile status is what makes the call release
    // the bookings.
    ReleaseTransportCapacity(passenger);
    EXPECT_EQ(UnitTable[a].AirmobileLiftUsed, 6);
    EXPECT_EQ(UnitTable[b].AirmobileLiftUsed, 0);
    // An action already spent keeps the bookings.
    UnitTable[passenger].CHARACTERISTICS = CharActionSpent;
    ReleaseTransportCapacity(passenger);
    EXPECT_EQ(UnitTable[a].AirmobileLiftUsed, 6);
    // A count from a file beyond the 20 entries stops at the list's end.
    for (AirmobileLiftBooking& booking : AirmobileLiftList) booking = {a, 1};
    AirmobileLiftCount = 5000;
    // Called directly, because the passenger's spent action would keep ReleaseTransportCapacity
    // from getting this far.
    ReleaseAirmobileBookings();
    // Twenty bookings of 1 are taken from 6, which gives -14. The subtraction has no floor at 0,
    // so the field must be able to hold negative values.
    EXPECT_EQ(UnitTable[a].AirmobileLiftUsed, 6 - 20);
    AirmobileLiftCount = -3;
    ReleaseAirmobileBookings();
    // A negative count releases no booking, and the value stays at -14.
    EXPECT_EQ(UnitTable[a].AirmobileLiftUsed, 6 - 20);
}

}  // namespace
