// Unit strength over a table of equipment mixes, the strengths shown on counters, strikes
// against a hex and the force totals.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class StrengthDisplayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"..^.", "...W", "X..."});
        // Six-hour turns from the morning: a day turn, no night blend; 5 km a hex.
        Calendar.turnLengthCode = 0;
        Calendar.startPart = 1;
        Environment.MapScale = 1;
    }
};

TEST_F(StrengthDisplayTest, StrengthOfEquipmentMixes) {
    struct Case {
        const char* unit;
        StrengthKind kind;
        StrengthContext context;
        int32_t strength;
    };
    // Worked from the kit's numbers; capabilities (kinds 7, 8, 9, 11, 12, 17) per km of hex (5).
    const Case cases[] = {
        {"rifles=10", StrengthAntiPersonnel, ContextPlain, 120},          // AP 12 x 10
        {"rifles=10", StrengthDefense, ContextPlain, 60},                 // DF 6 x 10, slow items at 10/10
        {"rifles=10", StrengthAttack, ContextPlain, 140},                 // (AP + AT) x 10
        {"rifles=10 tanks=2", StrengthAntiPersonnel, ContextPlain, 160},  // 120 + 20 x 2
        {"rifles=10 tanks=2", StrengthDefense, ContextPlain, 100},        // 60 + DF 20 x 2
        {"rifles=10 tanks=2", StrengthArmoredDefense, ContextPlain, 40},  // armoured items only
        {"mortars=3", StrengthArtillery, ContextPlain, 90},               // ranged items: AP 30 x 3
        {"mortars=3", StrengthShellWeight, ContextPlain, 120},            // shell weight 40 x 3
        {"rifles=3", StrengthArtillery, ContextPlain, 0},                 // no ranged fire
        {"fighters=4", StrengthAntiAirHigh, ContextPlain, 160},           // AA 40 x 4
        {"fighters=4", StrengthIntercept, ContextPlain, 160},             // an active defender intercepts
        {"fighters=4", StrengthAntiAirLow, ContextPlain, 160},
        {"flak=3", StrengthAntiAirHigh, ContextPlain, 90},  // high-altitude flak
        {"flak=3", StrengthAntiAirLow, ContextPlain, 30},   // a third against low flyers
        {"flak=3", StrengthIntercept, ContextPlain, 0},
        {"sappers=5", StrengthEngineering, ContextPlain, 18},   // 18 x 5 / 5
        {"sappers=5", StrengthMinorFerry, ContextPlain, 9},     // 9 x 5 / 5
        {"trackgang=4", StrengthRailRepair, ContextPlain, 14},  // 18 x 4 / 5
        {"bridging=2", StrengthMajorFerry, ContextPlain, 7},    // 18 x 2 / 5
        {"bridging=2", StrengthMinorFerry, ContextPlain, 7},
        {"police=3", StrengthTrafficControl, ContextPlain, 60},                // 100 x 3 / 5
        {"scouts=5", StrengthReconnaissance, ContextPlain, 18},                // motorized recon 18 x 5 / 5
        {"helicopters=2", StrengthAirmobileLift, ContextPlain, 6},             // 2 x one trip x 3
        {"rifles=10 trucks=5", StrengthAntiPersonnel, ContextHeadCount, 150},  // head count: 10 per item
        {"rifles=10 trucks=5", StrengthRailRepair, ContextHeadCount, 30},  // a capability kind still per km: 150 / 5
    };
    for (const Case& c : cases) {
        uint32_t u = AddUnit(std::string("type=10 at=1,1 ") + c.unit);
        EXPECT_EQ(UnitStrength(u, c.kind, c.context, 0), c.strength) << c.unit << " kind " << c.kind;
        RemoveUnitFromMap(u);  // room in the hex for the next
    }
}

TEST_F(StrengthDisplayTest, LargeSumsDoNotWrap) {
    // 4,000,000 rifles: 48,000,000, times the 400 of full quality passes 32 bits on the way.
    uint32_t u = AddUnit("type=10 at=1,1 rifles=4000000");
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 48000000);
}

TEST_F(StrengthDisplayTest, DisplayedStrengthScalesAndLimits) {
    uint32_t rifles = AddUnit("type=10 at=0,0 rifles=10");
    EXPECT_EQ(DisplayedUnitStrength(rifles, StrengthAntiPersonnel), 99);  // (120 + 1) / 1, at most 99
    StrengthDisplayScale = 2;
    EXPECT_EQ(DisplayedUnitStrength(rifles, StrengthAntiPersonnel), 61);  // (120 + 2) / 2
    StrengthDisplayScale = 0;  // refreshed: the largest strength 120 / 30
    EXPECT_EQ(DisplayedUnitStrength(rifles, StrengthAntiPersonnel), 31);
    EXPECT_EQ(StrengthDisplayScale, 4);
    uint32_t tanks = AddUnit("type=3 at=0,0 tanks=100");
    StrengthDisplayScale = 1;
    EXPECT_EQ(DisplayedUnitStrength(tanks, StrengthAntiArmor), 999);  // anti-armour shows up to 999
    // Kinds 21 and above: defending. Rifles in a fortified hex: DF 60 x 80 / 10.
    uint32_t fort = AddUnit("type=10 at=0,2 rifles=10");
    StrengthDisplayScale = 10;
    EXPECT_EQ(DisplayedUnitStrength(fort, StrengthDefense), 7);                       // (60 + 10) / 10
    EXPECT_EQ(DisplayedUnitStrength(fort, DefendingStrength + StrengthDefense), 49);  // (480 + 10) / 10
    // A unit without equipment shows 0, even for defence; one whose defence comes to 0 shows 1.
    EXPECT_EQ(DisplayedUnitStrength(AddUnit("rifles=0/5"), StrengthDefense), 0);
    UnitTable[fort].READINESS = UnitTable[fort].PROFICIENCY = UnitTable[fort].SUPPLY = 0;
    EXPECT_EQ(DisplayedUnitStrength(fort, StrengthDefense), 1);
    EXPECT_EQ(DisplayedUnitStrength(fort, StrengthAntiPersonnel), 0);
    // Capabilities show their value, 1..99; airmobile lift unchanged.
    uint32_t scouts = AddUnit("type=9 at=1,0 scouts=30");
    EXPECT_EQ(DisplayedUnitStrength(scouts, StrengthReconnaissance), 99);  // 18 x 30 / 5 = 108, at most 99
    UnitTable[scouts].EQUIPMENT[0].NUMBER = 1;
    EXPECT_EQ(DisplayedUnitStrength(scouts, StrengthReconnaissance), 3);  // 18 / 5
    UnitTable[scouts].EQUIPMENT[0] = {KitLiftHelicopters, 100, 100};
    EXPECT_EQ(DisplayedUnitStrength(scouts, StrengthAirmobileLift), 300);
    EXPECT_EQ(DisplayedUnitStrength(scouts, DefendingStrength + StrengthClassHeadCount),
              DisplayedUnitStrength(scouts, StrengthTrafficControl));  // 19 held to 17
    EXPECT_STREQ(StrengthKindName(StrengthAntiArmor), "Anti armor");
    EXPECT_STREQ(StrengthKindName(StrengthAirmobileLift), "Airmobile Lift");
    EXPECT_STREQ(StrengthKindName(StrengthArmoredDefense), "");
    EXPECT_STREQ(StrengthKindName(30), "");
}

TEST_F(StrengthDisplayTest, StrikesAgainstAHex) {
    uint32_t guns = AddUnit("type=16 at=1,0 mortars=3");
    const int32_t plain = UnitStrength(guns, StrengthArtillery, ContextPlain, 1);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(UnitStrengthAgainstHex(guns, 1, 1, StrengthArtillery), plain);
    // From the peak next door the guns look down on the target: half as much again.
    UnitTable[guns].X = 2;
    UnitHexIndex[2 * MapGridSize + 0] = static_cast<int16_t>(guns);
    UnitHexIndex[1 * MapGridSize + 0] = static_cast<int16_t>(NoUnit);
    EXPECT_EQ(UnitStrengthAgainstHex(guns, 2, 1, StrengthArtillery), plain * 3 / 2);
    // A plain ground unit strikes nothing.
    uint32_t rifles = AddUnit("type=10 at=0,0 rifles=10");
    EXPECT_EQ(UnitStrengthAgainstHex(rifles, 1, 1, StrengthAntiPersonnel), 0);
    // Air units strike in the weather between the hexes; demoralised ones at half strength,
    // except in air combat.
    uint32_t plane = AddUnit("type=41 at=0,1 fighters=4");
    EXPECT_EQ(UnitStrengthAgainstHex(plane, 3, 1, StrengthAntiAirHigh),
              UnitStrength(plane, StrengthAntiAirHigh, ContextAirStrikeClear, HexDistanceWithEndCosts(0, 1, 3, 1)));
    int32_t ap = UnitStrengthAgainstHex(plane, 1, 1, StrengthAntiPersonnel);
    ASSERT_GT(ap, 1);
    UnitTable[plane].CHARACTERISTICS |= CharDemoralised;
    EXPECT_EQ(UnitStrengthAgainstHex(plane, 1, 1, StrengthAntiPersonnel), ap / 2);
    EXPECT_EQ(UnitStrengthAgainstHex(plane, 3, 1, StrengthAntiAirHigh),
              UnitStrength(plane, StrengthAntiAirHigh, ContextAirStrikeClear, HexDistanceWithEndCosts(0, 1, 3, 1)));
    EXPECT_EQ(UnitStrengthAgainstHex(4000, 1, 1, StrengthAntiPersonnel), 0);
}

TEST_F(StrengthDisplayTest, ForceTotalsRoundEachUnitToTheNearest200) {
    EXPECT_EQ(SideUnitStrength(0), 0);
    // 60 + 40 = 100 at full quality; readiness 96 makes it 396 x 100 / 400 = 99.
    uint32_t u = AddUnit("type=10 at=1,1 rifles=5 boats=4 ready=96");
    EXPECT_EQ(UnitStrength(u, StrengthAntiPersonnel, ContextPlain, 0), 99);
    EXPECT_EQ(SideUnitStrength(0), 0);
    UnitTable[u].READINESS = 100;
    EXPECT_EQ(SideUnitStrength(0), 1);
    AddUnit("type=10 rifles=50");  // 600, off the map: counted only when asked
    EXPECT_EQ(SideUnitStrength(0), 1);
    EXPECT_EQ(SideUnitStrength(0, 4), 1 + 3);
    EXPECT_EQ(SideUnitStrength(1), 0);
    EXPECT_EQ(SideUnitStrength(2), 0);
}

}  // namespace
