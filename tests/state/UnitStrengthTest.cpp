// The strength calculator, on values worked out by hand from the kit equipment.
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitStrengthTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".hXg~W", "......"});
        // Six-hour turns from the morning of turn 0: a day turn, no blend of night.
        Calendar.turnLengthCode = 0;
        Calendar.startPart = 1;
        Environment.MapScale = 1;  // 5 km per hex
    }
};

TEST_F(UnitStrengthTest, FullQualityInDaylightGivesTheRawSum) {
    // 10 rifles: AP 12 each, on open ground.
    uint32_t u = AddUnit("type=10 at=0,1 rifles=10");
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 120);
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextRaw, 0), 120);
    // Anti-armour: accuracy (elsewhere) 33 x AT 2 x 10 / 25 = 26.
    EXPECT_EQ(UnitStrength(u, StrengthAntiArmor, ContextPlain, 0), 26);
    // Defence of slow items: DF 6 x 10 x mHeavy 10 / 10.
    EXPECT_EQ(UnitStrength(u, StrengthDefense, ContextPlain, 0), 60);
    // Head count: 10 per item whatever the kind; a unit off the map counts as plain instead.
    EXPECT_EQ(UnitStrength(u, StrengthArtillery, ContextHeadCount, 0), 100);
    EXPECT_EQ(UnitStrength(AddUnit("type=10 rifles=10"), StrengthArtillery, ContextHeadCount, 0), 0);
    // The attack rule: (AP + AT) x C for items in range.
    EXPECT_EQ(UnitStrength(u, StrengthAttack, ContextPlain, 0), 140);
    EXPECT_EQ(UnitStrength(u, StrengthAttack, ContextPlain, 2), 0);  // rifles reach 1 hex
}

TEST_F(UnitStrengthTest, NightAndMixedTurnsBlendByNightCapability) {
    uint32_t u = AddUnit("type=10 rifles=10");
    Calendar.startPart = 0;  // turn 0 of six-hour turns from quarter 0: night
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), (33 * 120 / 100 + 120) / 2);
    NightCapabilityPercent[0] = 100;
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 120);
    NightCapabilityPercent[0] = 33;
    StandardRules = 1;  // under the standard rules a short-turn night changes nothing
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 120);
    StandardRules = 0;
    Calendar.turnLengthCode = 4;  // a week blends a quarter night
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), (33 * 120 / 100 + 3 * 120) / 4);
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextRaw, 0), 120);  // raw: no blend
    EXPECT_EQ(UnitStrength(u, StrengthEngineering, ContextPlain, 0),
              0);  // engineering is never blended (and rifles have none)
}

TEST_F(UnitStrengthTest, QualityShockAndRail) {
    uint32_t u = AddUnit("type=10 rifles=10 ready=50 prof=50");
    // (50 + 2 x 50 + 100) x 100 / 100 = 250: 250 x 120 / 400 = 75.
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 75);
    ForceShock[0] = 80;
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 60);
    AppMode = ModeScenarioEditor;  // the editors use no shock
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 75);
    AppMode = ModeGame;
    ForceShock[0] = 100;
    UnitTable[u].STATUS = StatusEmbarkedRail;  // on a train: a quarter
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 250 * 30 / 400);
    uint32_t plane = AddUnit("type=41 fighters=10");
    ForceAirShock[0] = 50;
    ForceShock[0] = 100;
    // Fighters: AA 40 x 10 = 400; quality 400 x 50 / 100 = 200: 200 x 400 / 400.
    EXPECT_EQ(UnitStrength(plane, StrengthAntiAirHigh, ContextPlain, 0), 200);
}

TEST_F(UnitStrengthTest, DefendingMultipliersLaterTerrainReplacesEarlier) {
    // Rifles are slow: their defence uses mHeavy; their anti-personnel mAP.
    uint32_t hills = AddUnit("type=10 at=1,0 status=5 rifles=10");
    uint32_t open = AddUnit("type=10 at=0,0 status=5 rifles=10");
    uint32_t dug = AddUnit("type=10 at=0,1 status=4 rifles=10");
    EXPECT_EQ(UnitStrength(hills, StrengthDefense, ContextDefending, 0),
              60 * 20 / 10);  // fortified in hills: 20, not 80
    EXPECT_EQ(UnitStrength(open, StrengthDefense, ContextDefending, 0), 60 * 80 / 10);
    EXPECT_EQ(UnitStrength(dug, StrengthDefense, ContextDefending, 0), 60 * 30 / 10);
    EXPECT_EQ(UnitStrength(hills, StrengthAntiPersonnel, ContextDefending, 0), 120 * 45 / 10);
    EXPECT_EQ(UnitStrength(dug, StrengthAntiPersonnel, ContextDefending, 0), 120 * 30 / 10);
    // Anti-armour takes the first match: a fortified hex gives 50.
    uint32_t fort = AddUnit("type=10 at=2,0 status=8 rifles=10");
    EXPECT_EQ(UnitStrength(fort, StrengthAntiArmor, ContextDefending, 0), 26 * 50 / 10);
    // Off the map a unit counts as plain.
    uint32_t away = AddUnit("type=10 status=5 rifles=10");
    EXPECT_EQ(UnitStrength(away, StrengthDefense, ContextDefending, 0), 60);
}

TEST_F(UnitStrengthTest, AttackingAcrossARiverAsksForFrozenGroundWithoutADraw) {
    uint32_t onRiver = AddUnit("type=10 at=4,0 rifles=10");
    uint32_t inland = AddUnit("type=10 at=5,1 rifles=10");
    // Foot items keep 2/3 out of their hex; a river crossing multiplies by 7 tenths first.
    EXPECT_EQ(UnitStrength(inland, StrengthAntiPersonnel, ContextAttacking, 0), 120 * 2 / 3);
    EXPECT_EQ(UnitStrength(onRiver, StrengthAntiPersonnel, ContextAttacking, 0), 120 * 7 / 10 * 2 / 3);
    // With weather on, the frozen-ground test asks the row's zone, which the turn's edges answer:
    // no draw.
    GameOptionFlags[OptionWeather] = 1;
    {
        ScriptedDice none{};
        EXPECT_EQ(UnitStrength(onRiver, StrengthAntiPersonnel, ContextAttacking, 0), 120 * 7 / 10 * 2 / 3);
        EXPECT_EQ(none.Ranges(), "");
    }
    // A frozen river (zone temperature below 2) is no obstacle.
    ZoneWeather[0].temperature = 1;
    {
        ScriptedDice none{};
        EXPECT_EQ(UnitStrength(onRiver, StrengthAntiPersonnel, ContextAttacking, 0), 120 * 2 / 3);
    }
}

TEST_F(UnitStrengthTest, AntiAirKindsAndAirMissions) {
    uint32_t fighters = AddUnit("type=41 fighters=10");
    uint32_t flak = AddUnit("type=20 flak=6");
    uint32_t bombers = AddUnit("type=44 bombers=5");
    EXPECT_EQ(UnitStrength(fighters, StrengthAntiAirHigh, ContextPlain, 0), 400);
    EXPECT_EQ(UnitStrength(fighters, StrengthIntercept, ContextPlain, 0), 400);  // an active defender intercepts
    EXPECT_EQ(UnitStrength(flak, StrengthAntiAirHigh, ContextPlain, 0), 180);
    EXPECT_EQ(UnitStrength(flak, StrengthAntiAirLow, ContextPlain, 0), 60);  // high-altitude guns count a third low
    EXPECT_EQ(UnitStrength(flak, StrengthIntercept, ContextPlain, 0), 0);
    EXPECT_EQ(UnitStrength(flak, StrengthAntiAirHigh, ContextPlain, 3), 180);  // 20 km is 4 hexes at 5 km: in range
    EXPECT_EQ(UnitStrength(flak, StrengthAntiAirHigh, ContextPlain, 5), 0);    // beyond it
    EXPECT_TRUE(IsAntiAircraftUnit(flak));
    EXPECT_FALSE(IsAntiAircraftUnit(AddUnit("type=20 rifles=6")));
    EXPECT_FALSE(IsAntiAircraftUnit(AddUnit("type=10 flak=6")));
    EXPECT_TRUE(CanFlyIntercept(fighters));
    EXPECT_FALSE(CanFlyIntercept(bombers));
    EXPECT_TRUE(CanFlyAirSuperiority(bombers));  // high aircraft with some anti-air
    EXPECT_TRUE(CanFlyInterdiction(bombers));
    EXPECT_FALSE(CanFlyInterdiction(flak));       // not an air unit
}

TEST_F(UnitStrengthTest, SupportKindsArePerKilometreAndFavourTheComputer) {
    uint32_t sappers = AddUnit("type=55 sappers=10 bridging=2");
    // 18 x 10 = 180 per 5 km = 36.
    EXPECT_EQ(UnitStrength(sappers, StrengthEngineering, ContextPlain, 0), 36);
    // Minor ferry: 9 x 10 + 18 x 2 = 126 / 5; major ferry 36 / 5.
    EXPECT_EQ(UnitStrength(sappers, StrengthMinorFerry, ContextPlain, 0), 25);
    EXPECT_EQ(UnitStrength(sappers, StrengthMajorFerry, ContextPlain, 0), 7);
    EXPECT_EQ(UnitStrength(AddUnit("type=93 trackgang=5"), StrengthRailRepair, ContextPlain, 0), 18);
    EXPECT_EQ(UnitStrength(AddUnit("type=81 police=2"), StrengthTrafficControl, ContextPlain, 0), 40);
    ComputerPlayerSetting = 0;
    POCheatLevel = 2;
    EXPECT_EQ(UnitStrength(sappers, StrengthEngineering, ContextPlain, 0), 12 * 180 / 10 / 5);
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(UnitStrength(sappers, StrengthEngineering, ContextPlain, 0), 36);
}

TEST_F(UnitStrengthTest, ReconnaissanceAtRangeAndSpecialForces) {
    // Scouts: recon, motorized: 18 x 4 = 72 per 5 km.
    uint32_t scouts = AddUnit("type=9 scouts=4");
    EXPECT_EQ(UnitStrength(scouts, StrengthReconnaissance, ContextPlain, 0), 14);
    EXPECT_EQ(UnitStrength(scouts, StrengthReconnaissance, ContextPlain, 1), 14);
    EXPECT_EQ(UnitStrength(scouts, StrengthReconnaissance, ContextPlain, 2), 0);  // range 1 is below 2
    uint32_t commandos = AddUnit("type=59 scouts=4");
    EXPECT_EQ(UnitStrength(commandos, StrengthReconnaissance, ContextPlain, 0), 28);
    // Active defenders without recon count their number.
    EXPECT_EQ(UnitStrength(AddUnit("type=10 rifles=10"), StrengthReconnaissance, ContextPlain, 0), 2);
}

TEST_F(UnitStrengthTest, ArtilleryNuclearAndDerivedRanges) {
    // Strikes count from a hex on the map; off it every unit is plain.
    uint32_t guns = AddUnit("type=16 at=0,1 mortars=5");
    EXPECT_EQ(UnitStrength(guns, StrengthArtillery, ContextPlain, 0), 150);
    EXPECT_EQ(UnitStrength(guns, StrengthArtillery, ContextPlain, 6), 0);      // 20 km is 4 hexes + 1
    EXPECT_EQ(UnitStrength(guns, StrengthShellWeight, ContextPlain, 0), 200);  // shell weight 40 x 5
    // A derived-range strike: the first usable slot fires at sqrt(30 x 4) = 10 per item.
    EXPECT_EQ(UnitStrength(guns, StrengthArtillery, ContextDerivedRangeClear, 0), 50);
    EXPECT_EQ(UnitStrength(guns, StrengthArtillery, ContextAirStrikeClear, 0), 150);
    // Nuclear order: an atomic item adds its NUKE value and skips the weather multiplier.
    uint32_t atomic = AddUnit("type=16 at=1,1 atomics=2 status=25");
    EXPECT_EQ(UnitStrength(atomic, StrengthArtillery, ContextAirStrikeHeavy, 0), 180 + 500);
    UnitTable[atomic].STATUS = StatusMobile;
    EXPECT_EQ(UnitStrength(atomic, StrengthArtillery, ContextAirStrikeHeavy, 0), 180 * 33 / 100);
}

TEST_F(UnitStrengthTest, AirStrikeContextsAndTheJetFlag) {
    uint32_t jets = AddUnit("type=41 at=0,1 fighters=10");
    uint32_t bombers = AddUnit("type=44 at=1,1 bombers=5");
    EXPECT_EQ(UnitStrength(AddUnit("type=41 fighters=10"), StrengthAntiAirHigh, ContextAirStrikeHeavy, 0),
              400);  // off the map: plain
    // Kind 13 (attack rule) has no multiplier; anti-air kind 2 takes it: all-weather jets keep
    // 100 % in weather 1 and 66 % in weather 2.
    EXPECT_EQ(UnitStrength(jets, StrengthAntiAirHigh, ContextAirStrikeLight, 0), 400);
    EXPECT_EQ(UnitStrength(jets, StrengthAntiAirHigh, ContextAirStrikeHeavy, 0), 264);
    EXPECT_EQ(JetAircraftFlag, 1);
    EXPECT_EQ(UnitStrength(bombers, StrengthAntiAirHigh, ContextAirStrikeHeavy, 0), 10 * 33 / 100);
    EXPECT_EQ(JetAircraftFlag, 0);
    // A ground unit asked for a plain air strike (context 5) counts as context 0.
    uint32_t rifles = AddUnit("type=10 rifles=10");
    EXPECT_EQ(UnitStrength(rifles, StrengthAntiPersonnel, ContextAirStrike, 0), 120);
}

TEST_F(UnitStrengthTest, HeadquartersSupplyItem) {
    EquipmentTable[100] = {};
    EquipmentTable[100].Flags2 = 1u << 13;
    uint32_t hq = AddUnit("type=0 size=3 rifles=2");  // size 3: B = 5
    UnitTable[hq].EQUIPMENT[1] = {100, 2, 8};
    // max(8 / 2, min(2, 5)) x 100 / 5 = 80, raw in context 4.
    EXPECT_EQ(UnitStrength(hq, StrengthHeadquartersSupply, ContextRaw, 0), 80);
    uint32_t notHq = AddUnit("type=10 size=3 rifles=2");
    UnitTable[notHq].EQUIPMENT[1] = {100, 2, 8};
    EXPECT_EQ(UnitStrength(notHq, StrengthHeadquartersSupply, ContextRaw, 0), 0);
}

TEST_F(UnitStrengthTest, EmptyInvalidAndAbsurdUnits) {
    uint32_t empty = AddUnit("type=10 rifles=0/10");
    for (int kind = 0; kind < 22; ++kind)
        EXPECT_EQ(UnitStrength(empty, static_cast<StrengthKind>(kind), ContextPlain, 0), 0) << kind;
    EXPECT_EQ(UnitStrength(4000, StrengthAntiPersonnel, ContextPlain, 0), 0);
    // Counts and values from a file at their limits neither wrap nor turn negative.
    uint32_t huge = AddUnit("type=10 rifles=1");
    UnitTable[huge].EQUIPMENT[0].NUMBER = 0xFFFFFFFF;
    for (int s = 1; s < 24; ++s) UnitTable[huge].EQUIPMENT[s] = {KitRifles, 0xFFFFFFFF, 0xFFFFFFFF};
    EquipmentTable[KitRifles].AP = INT32_MAX;
    UnitTable[huge].READINESS = UnitTable[huge].PROFICIENCY = UnitTable[huge].SUPPLY = INT32_MAX;
    ForceShock[0] = INT32_MAX;
    EXPECT_EQ(UnitStrength(huge, StrengthAntiPersonnel, ContextDefending, 0), INT32_MAX);
    UnitTable[huge].READINESS = INT32_MIN;
    UnitTable[huge].PROFICIENCY = UnitTable[huge].SUPPLY = 0;
    EXPECT_EQ(UnitStrength(huge, StrengthAntiPersonnel, ContextPlain, 0), 0);
    ForceGuidedWeaponsLevel[0] = INT32_MAX;
    POCheatLevel = 0xFFFFFFFF;
    ComputerPlayerSetting = 3;
    UnitTable[huge].READINESS = INT32_MAX;
    EquipmentTable[KitRifles].Flags1 |= EqEngineering;
    EquipmentTable[KitRifles].Flags2 |= Eq2Guided;
    EXPECT_EQ(UnitStrength(huge, StrengthAntiArmor, ContextPlain, 0), INT32_MAX);
    EXPECT_EQ(UnitStrength(huge, StrengthEngineering, ContextPlain, 0), INT32_MAX);
}

}  // namespace
