// Nuclear and chemical effects, on values worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/NewsLines.h"
#include "core/SettingsFile.h"
#include "engine/combat/NuclearChemical.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class NuclearChemicalTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        LoadMapArt({"......", ".W.w.u", "......"});
    }
};

TEST_F(NuclearChemicalTest, YieldTexts) {
    struct Case {
        int32_t yield, radius;
        const char* text;
    } cases[] = {
        {100, 0, "sub kT"},            // v = 200, under a kiloton
        {1000, 0, "8 kT"},             // v = 2,000: not rounded
        {2000, 0, "10 kT"},            // v = 4,000 rounds down to 2,500
        {20000, 0, "100 kT"},          // v = 40,000 rounds down to 25,000
        {200000, 0, "1 mT"},           // v = 400,000
        {1000, 3, "8 kT, radius 3"},
        {100, 2, "sub kT, radius 2"},
        {0, 0, "sub kT"},
        {-40, 0, "sub kT"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(NuclearYieldText(c.yield, c.radius).c_str()), c.text) << c.yield;
}

TEST_F(NuclearChemicalTest, BlastRadiusByMapScale) {
    // 125,000 yield units: (125000 x 4 / 2500)^0.4 = 200^0.4 = 8.3255; x 0.87 = 7.2432.
    Environment.MapScale = 0;  // 2.5 km: 2.897 + 0.49 -> 3
    EXPECT_EQ(NuclearBlastRadius(125000), 3);
    Environment.MapScale = 1;  // 5 km: 1.449 + 0.49 -> 1
    EXPECT_EQ(NuclearBlastRadius(125000), 1);
    Environment.MapScale = 4;  // 20 km: 0.362 + 0.49 -> 0
    EXPECT_EQ(NuclearBlastRadius(125000), 0);
    // No yield is no blast (the power of a negative number would be no number at all).
    Environment.MapScale = 0;
    EXPECT_EQ(NuclearBlastRadius(0), 0);
    EXPECT_EQ(NuclearBlastRadius(-250), 0);
}

TEST_F(NuclearChemicalTest, HexFactorsFromGroundWeatherAndPrecipitation) {
    // Without weather: ground state 2, dry, no precipitation.
    EXPECT_EQ(NuclearHexFactor(0, 0), 100 + 10 + 30 + 20);
    EXPECT_EQ(ChemicalHexFactor(0, 0), 100 + 30 + 30 + 0);
    EXPECT_EQ(NuclearHexFactor(999, 0), 100);
    EXPECT_EQ(ChemicalHexFactor(999, 0), 150);
    StandardRules = 1;
    EXPECT_EQ(ChemicalHexFactor(0, 0), 150);
    StandardRules = 0;

    GameOptionFlags[OptionWeather] = 1;  // weather in force
    // Hot (ground 4), wet with heavy rain: weather code 2.
    Hex(0, 0).GroundBits = 0x40 | 0x80 | 0x02;
    EXPECT_EQ(NuclearHexFactor(0, 0), 100 + 20 + 0 + 0);
    EXPECT_EQ(ChemicalHexFactor(0, 0), 100 + 20 + 0 + 20);
    // Frozen (ground 0), wet, light rain: weather code 3.
    Hex(0, 0).GroundBits = 0x08 | 0x80 | 0x04;
    EXPECT_EQ(NuclearHexFactor(0, 0), 100 + 0 + 20 + 10);
    EXPECT_EQ(ChemicalHexFactor(0, 0), 100 + 20 + 20 + 10);
    // At night light rain adds 20 to the chemical factor, and no rain 10.
    Calendar.turnLengthCode = 0;
    Calendar.startPart = 0;
    ASSERT_TRUE(IsNightTurn(Calendar, Calendar.currentTurn));
    EXPECT_EQ(ChemicalHexFactor(0, 0), 100 + 20 + 20 + 20);
    Hex(0, 0).GroundBits = 0x10;  // cold, dry, no rain
    EXPECT_EQ(ChemicalHexFactor(0, 0), 100 + 30 + 30 + 10);
}

TEST_F(NuclearChemicalTest, ItemAttritionUnderNuclearAndChemicalFire) {
    uint32_t u = AddUnit("force=0 type=10 at=0,0 rifles=10 tanks=5");
    // Nuclear factor 160 on this hex.
    EXPECT_EQ(NuclearItemAttrition(100, u, KitRifles), 160);
    ForceNbcLevel[0] = 60;
    EXPECT_EQ(NuclearItemAttrition(100, u, KitRifles), 160 * 100 / 160);
    // Tanks: armour divisor DF 20.
    EXPECT_EQ(NuclearItemAttrition(100, u, KitTanks), 100 / 20);
    // NBC protection halves whatever the force's level.
    EquipmentTable[KitRifles].Flags2 |= 1u << 2;
    EXPECT_EQ(NuclearItemAttrition(100, u, KitRifles), 80);
    ForceNbcLevel[0] = 0;
    EXPECT_EQ(NuclearItemAttrition(100, u, KitRifles), 80);
    EquipmentTable[KitRifles].Flags2 &= ~(1u << 2);
    // Chemical: the hex factor only counts while the other force uses chemicals.
    EXPECT_EQ(ChemicalItemAttrition(100, u, KitRifles), 100);
    EXPECT_EQ(ChemicalItemAttrition(100, u, KitTanks), 100 / (20 / 5));
    ChemicalWeaponsEnabled[1] = 1;
    EXPECT_EQ(ChemicalItemAttrition(100, u, KitRifles), 160);
    EXPECT_EQ(ChemicalItemAttrition(100, u, KitTanks), 160 / 4);
}

TEST_F(NuclearChemicalTest, ChemicalReadinessLossGrowsOnWarmGround) {
    uint32_t u = AddUnit("force=0 type=10 at=0,0 rifles=10");
    EXPECT_EQ(ChemicalReadinessLoss(100, u), 100);  // nobody uses chemicals
    ChemicalWeaponsEnabled[0] = 1;                   // either force will do
    EXPECT_EQ(ChemicalReadinessLoss(100, u), 120);   // ground state 2 without weather
    GameOptionFlags[OptionWeather] = 1;
    Hex(0, 0).GroundBits = 0x20;  // warm: 3
    EXPECT_EQ(ChemicalReadinessLoss(100, u), 150);
    Hex(0, 0).GroundBits = 0x40;  // hot: 4
    EXPECT_EQ(ChemicalReadinessLoss(100, u), 300);
    Hex(0, 0).GroundBits = 0x10;  // cold: 1
    EXPECT_EQ(ChemicalReadinessLoss(100, u), 100);
    uint32_t off = AddUnit("force=0 type=10 rifles=10");
    EXPECT_EQ(ChemicalReadinessLoss(100, off), 100);
}

TEST_F(NuclearChemicalTest, ContaminationMarksLandAndTellsOfIt) {
    ContaminateHex(0, 0);
    EXPECT_TRUE(IsHexContaminated(0, 0));
    ASSERT_EQ(ReportLines().size(), 1u);
    EXPECT_EQ(ReportLines()[0], "Location 0,0 has been contaminated.");
    EXPECT_EQ(CombatReportList[0].flag, 1);
    EXPECT_EQ(Headless().helpLines.back(), "Location 0,0 has been contaminated.");
    // Water takes no mark; off the map nothing happens.
    ContaminateHex(1, 1);
    ContaminateHex(3, 1);
    ContaminateHex(999, 0);
    EXPECT_FALSE(IsHexContaminated(1, 1));
    EXPECT_FALSE(IsHexContaminated(3, 1));
    EXPECT_EQ(ReportLines().size(), 1u);
    // A named town adds a debug news line.
    PlaceNameTable[0] = {5, 1, "Pellmar"};
    const int32_t before = NewsItemCount;
    ContaminateHex(5, 1);
    EXPECT_TRUE(IsHexContaminated(5, 1));
    EXPECT_EQ(ReportLines().back(), "Location 5,1 (Pellmar) has been contaminated.");
    EXPECT_GT(NewsItemCount, before);
}

TEST_F(NuclearChemicalTest, ContaminationDecaysHighestColumnFirst) {
    Calendar.turnLengthCode = 4;  // a week: k = 28
    Hex(3, 0).HexFlags |= HexContaminated;
    Hex(1, 2).HexFlags |= HexContaminated;
    Hex(1, 1).HexFlags |= HexContaminated;  // deep water: washed off without a roll
    Hex(3, 1).HexFlags |= HexContaminated;  // shallow water without weather: the same
    {
        // (3,0): 28 < 1 + 0 fails, cleared; (1,2): 5 < 3 + 3 holds, kept.
        ScriptedDice dice{28, 1, 0, 5, 3, 3};
        DecayContamination();
        EXPECT_EQ(dice.Ranges(), "1..28 1..28 0..28 1..28 1..28 0..28");
    }
    EXPECT_FALSE(IsHexContaminated(3, 0));
    EXPECT_TRUE(IsHexContaminated(1, 2));
    EXPECT_FALSE(IsHexContaminated(1, 1));
    EXPECT_FALSE(IsHexContaminated(3, 1));
    // Six-hour turns: k = 1 draws nothing for the first operand.
    Calendar.turnLengthCode = 0;
    {
        ScriptedDice dice{1, 0};  // 1 < 1 + 0 fails: cleared
        DecayContamination();
        EXPECT_EQ(dice.Ranges(), "1..28 0..28");
    }
    EXPECT_FALSE(IsHexContaminated(1, 2));
}

}  // namespace
