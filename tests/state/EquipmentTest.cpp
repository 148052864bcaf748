// Equipment queries: class codes, ranges, armour, icon cells, derived ranges, penetration,
// accuracy and country flags.
#include <gtest/gtest.h>

#include "state/Environment.h"
#include "state/CountryFlags.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"

namespace {

// Each test shapes a blank record through Spare, then asks the query functions about it by its id,
// 100 unless another is given.
class EquipmentTest : public GameTest {
protected:
    // A spare record after the kit set for the test to shape.
    EquipmentRecord& Spare(uint32_t id = 100) {
        // The whole record is wiped on each call, so loop cases start without flags left by the
        // case before. A reference taken earlier points at the same record and sees it zeroed too.
        EquipmentTable[id] = {};
        return EquipmentTable[id];
    }
};

TEST_F(EquipmentTest, ClassCodesTakeTheFirstFlagThatApplies) {
    struct Case {
        uint32_t flags1;
        int code;
    };
    // Most rows set two flags at once, so the expected code shows which one is tested first:
    // riverine beats helicopter (10), and helicopter beats carrier-based (13). No flags at all
    // gives the same 2 as EqSlow.
    const Case cases[] = {{EqRiverine | EqHelicopter, 10}, {EqHelicopter | EqCarrierBased, 13},
                          {EqCarrierBased | EqLowAircraft, 9}, {EqHighAircraft | EqWarships, 8},
                          {1u << 15, 7},                   {EqMotorizedSlow | EqMotorized, 5},
                          {EqMotorizedFast | EqMotorized, 6}, {EqMotorized | EqNeedsTransport, 4},
                          {EqNeedsTransport, 1},           {EqSlow, 2},
                          {0, 2}};
    for (const Case& c : cases) {
        Spare().Flags1 = c.flags1;
        EXPECT_EQ(EquipmentClassCode(100), c.code) << std::hex << c.flags1;
    }
    // Ids without an item get 15, a code that none of the flag rows above yields.
    EXPECT_EQ(EquipmentClassCode(2018), 15);
    EXPECT_EQ(EquipmentClassCode(0xFFFFFFFF), 15);
}

TEST_F(EquipmentTest, RangesInHexes) {
    Environment.MapScale = 2;  // 10 km per hex
    EquipmentRecord& gun = Spare();
    gun.ARTY_RNG = 45;
    EXPECT_EQ(EquipmentRangeInHexes(100, 0, 0), 1);  // without the range bit: 1, not 0
    gun.Flags1 = EqRangedFire;
    // The result is the whole hexes plus one: 45 km at 10 km per hex is 4, then 5. The 1 without
    // the range bit fits the same sum, 0 + 1.
    EXPECT_EQ(EquipmentRangeInHexes(100, 0, 0), 5);
    gun.Flags2 = Eq2LongerFire;
    // The longer range needs both the flag and a third argument of 1. 67 km gives 6 + 1 = 7, and
    // the next line shows the flag alone changing nothing.
    EXPECT_EQ(EquipmentRangeInHexes(100, 0, 1), 7);  // 45 x 3 / 2 = 67 km
    EXPECT_EQ(EquipmentRangeInHexes(100, 0, 0), 5);
    gun.Flags2 = Eq2Refuels;
    // The second argument picks the force whose factor multiplies the range of equipment with this
    // flag: 45 x 3 = 135 km, so 13 + 1 = 14.
    RangeFactor[1] = 3;
    EXPECT_EQ(EquipmentRangeInHexes(100, 1, 0), 14);  // 135 km
    RangeFactor[1] = 25;  // at most 10
    // 45 x 10 = 450 km is exactly 45 hexes and still gains the extra one, so this is not rounding
    // up.
    EXPECT_EQ(EquipmentRangeInHexes(100, 1, 0), 46);
    RangeFactor[1] = 0;  // below 1 counts as 1
    EXPECT_EQ(EquipmentRangeInHexes(100, 1, 0), 5);
    EXPECT_EQ(EquipmentRangeInHexes(100, 2, 0), 5);  // no force: the plain range
    EXPECT_EQ(EquipmentRangeInHexes(2018, 0, 0), 1);

    gun.SAM_RNG = 30;
    // The anti-air range has no extra hex: 30 km is 3. For aircraft below, 45 km is cut to 4, and
    // a missing item gives 0 instead of 1.
    EXPECT_EQ(EquipmentAntiAirRangeInHexes(100), 3);
    gun.Flags1 |= EqLowAircraft;  // aircraft use their bombardment range
    EXPECT_EQ(EquipmentAntiAirRangeInHexes(100), 4);
    EXPECT_EQ(EquipmentAntiAirRangeInHexes(2018), 0);
}

TEST_F(EquipmentTest, ArmourDivisorAndTransportKinds) {
    EquipmentRecord& e = Spare();
    e.DF = 150;
    EXPECT_EQ(EquipmentArmorDivisor(100), 10);  // not armoured
    e.Flags1 = EqArmoured;
    // For armoured equipment the divisor is DF held to 10..100: 150 becomes 100, 3 becomes 10 and
    // 42 stays. It is therefore never zero in these cases.
    EXPECT_EQ(EquipmentArmorDivisor(100), 100);
    e.DF = 3;
    EXPECT_EQ(EquipmentArmorDivisor(100), 10);
    e.DF = 42;
    EXPECT_EQ(EquipmentArmorDivisor(100), 42);
    EXPECT_EQ(EquipmentArmorDivisor(2018), 10);

    EXPECT_TRUE(IsArmoredTransport(KitCarriers));
    EXPECT_FALSE(IsArmoredTransport(KitTanks));
    EXPECT_FALSE(IsArmoredTransport(KitTrucks));
    e.Flags1 = EqSlow | EqActiveDefender;
    e.Flags2 = Eq2Transport | Eq2Agile;
    EXPECT_TRUE(IsCarrierProtectedEquipment(100));
    // Only Eq2Agile is dropped here, which shows that the other three flags are not enough without
    // it.
    e.Flags2 = Eq2Transport;
    EXPECT_FALSE(IsCarrierProtectedEquipment(100));
}

TEST_F(EquipmentTest, IconCells) {
    struct Case {
        int32_t icon, x, y;
    };
    // Cells run down columns of 15, each 48 wide, with rows 11.5 apart and halves cut off. Icon 33
    // is column 2, row 3: x = 96, y = 34. A negative icon falls back to the first cell.
    const Case cases[] = {{0, 0, 0}, {1, 0, 11}, {2, 0, 23}, {14, 0, 161}, {15, 48, 0}, {33, 96, 34}, {-4, 0, 0}};
    for (const Case& c : cases) {
        Spare().EQUIP1 = c.icon;
        int32_t x = -1, y = -1;
        EquipmentIconCell(100, x, y);
        EXPECT_EQ(x, c.x) << c.icon;
        EXPECT_EQ(y, c.y) << c.icon;
    }
    // The starting 7s prove that both outputs are overwritten even when the item is missing.
    int32_t x = 7, y = 7;
    EquipmentIconCell(2018, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(EquipmentTest, DerivedRanges) {
    struct Case {
        uint32_t flags1, flags2;
        int32_t ap, aa, arty, expected;
    };
    // A bombardment range of 4 derives nothing and 5 does, so the other rows use 5. For low
    // aircraft the result is 120 x q with q held to 1..3: q = 0 still gives 120, and an AP of 30
    // stops at 360.
    const Case cases[] = {
        {0, 0, 100, 0, 4, 0},                                        // short range: none
        {0, Eq2DerivedA, 0, 80, 5, 900},                             // (80 / 36) x 450
        {1u << 14, 0, 77, 0, 5, 77},                                 // warship: its AP
        {0, 0, 100, 0, 5, 20},                                       // sqrt(400)
        {EqHighAircraft, 0, 50, 0, 5, 10},                           // sqrt(100)
        {EqDerivedRange, 0, 11, 0, 5, 33},                           // AP x 3
        {EqDerivedRange | EqLowAircraft, 0, 8, 0, 5, 240},           // q = 2
        {EqDerivedRange | EqLowAircraft, 0, 30, 0, 5, 360},          // q >= 3
        {EqDerivedRange | EqLowAircraft, 0, 3, 0, 5, 120},           // q = 0
        {EqDerivedRange, Eq2DerivedB, 6, 0, 5, 480},                 // q = 2
        {EqDerivedRange, Eq2DerivedB, 9, 0, 5, 720},
        {EqDerivedRange, Eq2DerivedB, 2, 0, 5, 240},
        {0, 0, -5, 0, 5, 0},                                         // a negative AP has no root
    };
    for (const Case& c : cases) {
        EquipmentRecord& e = Spare();
        e.Flags1 = c.flags1;
        e.Flags2 = c.flags2;
        e.AP = c.ap;
        e.AA = c.aa;
        e.ARTY_RNG = c.arty;
        EXPECT_EQ(EquipmentDerivedRange(100), c.expected) << std::hex << c.flags1 << " " << c.flags2 << std::dec << " ap " << c.ap;
    }
}

TEST_F(EquipmentTest, PenetrationWithoutResolving) {
    EquipmentRecord& target = Spare(100);
    EquipmentRecord& weapon = Spare(101);
    target.Flags1 = EqArmoured;
    target.ARMOR = 50;
    weapon.AT = 100;  // twice the armour: r = 200, chance 400, returned as is
    // With false as the last argument nothing is drawn and the chance is r x r / 100, where r is
    // power x 100 / armour. It is not capped at 100.
    EXPECT_EQ(PenetrationChance(100, 101, false), 400);
    weapon.AT = 25;  // r = 50: 2500 / 100
    EXPECT_EQ(PenetrationChance(100, 101, false), 25);
    weapon.AT = 0;
    weapon.AP = 500;  // P = 25
    // With no AT the AP counts instead, much reduced: 500 has the effect of 25 AT, so r is 50
    // again.
    EXPECT_EQ(PenetrationChance(100, 101, false), 25);
    // Front armour of the enhanced layouts and the HEAT weapon that meets the side value.
    weapon.AP = 0;
    weapon.AT = 60;
    target.Flags2 = Eq2ArmourLayoutB | Eq2EnhancedArmour;  // side 60, front 100 + 30
    // Division cuts at every step: 6000 / 130 = 46, and 46 x 46 / 100 = 21. Reordering the sum
    // would change the result.
    EXPECT_EQ(PenetrationChance(100, 101, false), (60 * 100 / 130) * (60 * 100 / 130) / 100);
    weapon.Flags2 = Eq2Heat;
    EXPECT_EQ(PenetrationChance(100, 101, false), 100);
    // Aircraft weapons meet a third of the armour.
    weapon.Flags2 = 0;
    weapon.Flags1 = EqLowAircraft;
    // A third of the front value 130 is 43, so r = 6000 / 43 = 139 and the chance is 193.
    EXPECT_EQ(PenetrationChance(100, 101, false), (60 * 100 / 43) * (60 * 100 / 43) / 100);
    // Unarmoured targets are always penetrated; missing items never.
    target.Flags1 = 0;
    EXPECT_EQ(PenetrationChance(100, 101, false), 100);
    EXPECT_EQ(PenetrationChance(2018, 101, false), 0);
    EXPECT_EQ(PenetrationChance(100, KitCategory, false), 0);
}

TEST_F(EquipmentTest, HugePowerNeitherWrapsNorTurnsNegative) {
    EquipmentRecord& target = Spare(100);
    EquipmentRecord& weapon = Spare(101);
    target.Flags1 = EqArmoured;
    target.ARMOR = 1;
    weapon.AT = 2000000000;
    // Here r alone is 200000000000, beyond 32 bits, so the chance is held at INT32_MAX.
    EXPECT_EQ(PenetrationChance(100, 101, false), INT32_MAX);
    weapon.AT = 70000;  // r x r passes 32 bits
    EXPECT_GT(PenetrationChance(100, 101, false), 0);
    // Three angle draws and the facing roll are all that is scripted, since a certain hit takes no
    // further draw. Resolving turns the huge chance into a plain 100.
    ScriptedDice dice{0, 0, 0, 1};
    EXPECT_EQ(PenetrationChance(100, 101, true), 100);
}

TEST_F(EquipmentTest, ResolvedPenetrationDrawsTheAngleThenTheHit) {
    EquipmentRecord& target = Spare(100);
    EquipmentRecord& weapon = Spare(101);
    target.Flags1 = EqArmoured;
    target.ARMOR = 40;
    weapon.AT = 30;
    {
        // Angle |10 - 20 + 5| = 5; 50 >= 5 x 100 / 90: a frontal hit at 5 degrees: 40 / cos 5 = 40.15
        // -> 40. r = 75, s = 5625: a draw of 1..10000 decides.
        ScriptedDice dice{10, -20, 5, 50, 5625};
        EXPECT_EQ(PenetrationChance(100, 101, true), 100);
        EXPECT_EQ(dice.Ranges(), "-29..29 -29..29 -29..29 1..100 1..10000");
    }
    {
        // One above s = 5625 misses, while the equal draw in the block before hits. A resolved
        // call answers 100 or 0, not a chance.
        ScriptedDice dice{10, -20, 5, 50, 5626};
        EXPECT_EQ(PenetrationChance(100, 101, true), 0);
    }
    {
        // Angle 60; a roll of 1 < 66: a side hit at 30 degrees on half the armour: 20 / cos 30 =
        // 23.09 -> 23. r = 130, s = 16900: certain, no further draw.
        ScriptedDice dice{20, 20, 20, 1};
        EXPECT_EQ(PenetrationChance(100, 101, true), 100);
    }
    {
        // A tiny chance (s below 5) needs no draw either.
        weapon.AT = 1;
        // Angle 0 makes this a frontal hit on armour 40: r = 100 / 40 = 2 and s = 4.
        ScriptedDice dice{0, 0, 0, 1};
        EXPECT_EQ(PenetrationChance(100, 101, true), 0);
    }
}

TEST_F(EquipmentTest, BaseAccuracyByGroundAndOptics) {
    LoadMapArt({".f="});
    EquipmentRecord& w = Spare();
    struct Case {
        uint32_t flags1, flags2;
        int32_t x, expected;
    };
    // The ground sets the base and the optics bits add to it, by an amount that also depends on
    // the ground: bit 9 adds 25 in cover but 17 elsewhere. The map has three columns, so x = 5 and
    // x = 7 lie off it.
    const Case cases[] = {
        {0, 0, 0, 10},                      // open ground
        {0, 1u << 12 | 1u << 9, 0, 100},    // 10 + 90
        {0, 1u << 10, 0, 56},               // 10 + 46
        {0, 0, 1, 50},                      // cover
        {0, 1u << 11, 1, 85},               // 50 + 35
        {0, 1u << 9, 1, 75},                // 50 + 25
        {0, 1u << 9, 5, 50},                // off the map: elsewhere, 33 + 17
        {EqLowAircraft, 0, 0, 25},
        {EqLowAircraft, 1u << 11, 0, 87},   // 25 + 62
        {EqLowAircraft, 1u << 12, 1, 40},   // 5 + 35
        {EqLowAircraft, 1u << 12, 7, 80},   // 13 + 67
    };
    for (const Case& c : cases) {
        w.Flags1 = c.flags1;
        w.Flags2 = c.flags2;
        EXPECT_EQ(EquipmentBaseAccuracy(100, c.x, 0), c.expected) << std::hex << c.flags1 << " " << c.flags2 << " x " << c.x;
    }
    // A category entry or a missing item gives 0, not the base value of the ground.
    EXPECT_EQ(EquipmentBaseAccuracy(KitCategory, 0, 0), 0);
    EXPECT_EQ(EquipmentBaseAccuracy(2018, 0, 0), 0);
}

TEST_F(EquipmentTest, CountryFlags) {
    // The year mark is part of the lookup: Germany has separate flags for 1943, for 1917 and for
    // no year. Unknown, empty and null names all give 118.
    EXPECT_EQ(CountryFlagIndex("Germany - 1943"), 39);
    EXPECT_EQ(CountryFlagIndex("Germany"), 41);
    EXPECT_EQ(CountryFlagIndex("Germany - 1917"), 38);
    EXPECT_EQ(CountryFlagIndex("Austria Hungary - 1914"), 5);
    EXPECT_EQ(CountryFlagIndex("Romania - 1944"), 83);
    EXPECT_EQ(CountryFlagIndex("Romania"), 81);
    EXPECT_EQ(CountryFlagIndex("Soviet Union"), 105);
    EXPECT_EQ(CountryFlagIndex("Nowhere"), 118);
    EXPECT_EQ(CountryFlagIndex(""), 118);
    EXPECT_EQ(CountryFlagIndex(nullptr), 118);
    // Back from a flag to its country, without the year mark.
    const struct {
        int flag;
        const char* country;
    } names[] = {{73, "Norway"}, {38, "Germany"}, {39, "Germany"}, {41, "Germany"}, {5, "Austria Hungary"},
                 {6, "Austria"}, {83, "Romania"}, {105, "Soviet Union"}, {0, ""}, {117, ""}, {-1, ""}, {118, ""}};
    // Several flags lead back to one country, so going from name to flag and back loses the year.
    // Flags without a country, and numbers such as -1, give an empty name.
    for (const auto& n : names) EXPECT_EQ(FlagCountryName(n.flag), n.country) << n.flag;
}

TEST_F(EquipmentTest, NamesComeFromTheTextTable) {
    EXPECT_STREQ(EquipmentName(KitTanks), "Battle tank");
    // EXPECT_STREQ tells a null pointer from an empty string, so a missing item must yield a real,
    // empty text.
    EXPECT_STREQ(EquipmentName(2018), "");
}

}  // namespace
