// The weapon-system sheet: nothing for a category row or an id past the table, the smallest panel
// for an item without capabilities, one row of height per counted flag bit, and the range, armour
// and aircraft lines worked out by hand at 10 km per hex.
#include "engine/actions/EquipmentSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "tests/kit/GameKit.h"

namespace {

// The tests that show a sheet all work on one entry of the global equipment table: PlainItem
// clears the parts of it that shape the sheet, the test then sets the flags, ranges or armour it
// is about, and BuildWeaponSheet is called on the id. The order matters, because PlainItem also
// wipes whatever an earlier step of the same test wrote there. Expected heights are written as 141
// for the bare panel plus 9 for each added row.
class EquipmentSheetTest : public GameTest {
protected:
    // A plain item: the rifles' name, chosen strengths and no flags.
    static uint32_t PlainItem(int32_t at, int32_t ap, int32_t aa, int32_t df) {
        // The entry is changed in place and only in the fields written here; the name stays, so a
        // title can be compared with EquipmentName. A field that starts to affect the sheet must
        // be cleared here too, or the kit's own value for it would leak into the expected lines.
        EquipmentRecord& e = EquipmentTable[KitRifles];
        e.Flags1 = 0;
        e.Flags2 = 0;
        e.AT = at;
        e.AP = ap;
        e.AA = aa;
        e.DF = df;
        e.ARTY_RNG = 0;
        e.SAM_RNG = 0;
        e.NUKE = 0;
        e.ARMOR = 0;
        // The id is the same on each call, so two items made in one test are one record: the sheet
        // of the first must be built before the second is made.
        return KitRifles;
    }
};

// EquipmentCount is the first id past the end, so it catches a bound that is off by one, while
// 4000 lies well beyond it. KitCategory is checked for height as well: a sheet that is not shown
// takes 0, not the 141 of an empty panel.
TEST_F(EquipmentSheetTest, CategoryRowsAndIdsPastTheTableOpenNothing) {
    EXPECT_FALSE(BuildWeaponSheet(KitCategory).shown);
    EXPECT_FALSE(BuildWeaponSheet(EquipmentCount).shown);
    EXPECT_FALSE(BuildWeaponSheet(4000).shown);
    EXPECT_EQ(WeaponSheetHeight(KitCategory), 0);
}

TEST_F(EquipmentSheetTest, AnItemWithoutFlagsHasTheSmallestPanelAndItsFourStrengths) {
    const uint32_t item = PlainItem(0, 5, 0, 3);
    const WeaponSheet sheet = BuildWeaponSheet(item);
    // An assertion that stops the test, since title, height and lines mean nothing for a sheet
    // that is not shown.
    ASSERT_TRUE(sheet.shown);
    EXPECT_EQ(sheet.title, EquipmentName(item));
    EXPECT_EQ(sheet.height, 141);
    EXPECT_EQ(sheet.lines, (std::vector<std::string>{"Anti Armor Strength: 0", "Anti Personnel Strength: 5",
                                                     "Anti Air Strength (Low Altitude): 0",
                                                     "Defense Strength (Passive defender): 3"}));
}

TEST_F(EquipmentSheetTest, EachCountedBitAddsARowAndItsSentence) {
    // Each row sets bits in one flag word only, so a wrong height or sentence points at that bit.
    // The four bits 9 to 12 of word 2 give 141 + 4 * 9 = 177 though they share one sentence. Bit 2
    // of word 1 leaves the height at 141 and shows only in the wording of the defence line.
    const struct {
        uint32_t w1, w2;
        int32_t height;
        const char* sentence;  // the last line of the sheet
    } cases[] = {
        {1u << 3, 0, 150, "This equipment has a recon capability."},
        {1u << 4, 0, 150, "This equipment requires transport."},
        {1u << 5, 0, 150, "This equipment has an engineering capability."},
        {1u << 8, 0, 150, "This equipment has a transport capability."},
        {1u << 9, 0, 150, "This equipment moves slowly."},
        {1u << 10, 0, 150, "This equipment is motorized."},
        {1u << 30, 0, 150, "This equipment is motorized (slow)."},
        {1u << 31, 0, 150, "This equipment is motorized (fast)."},
        {0, 1u << 26, 150, "This equipment can repair rails."},
        {0, 1u << 9, 150, "This equipment has enhanced targeting."},
        {0, 0xFu << 9, 177, "This equipment has enhanced targeting."},  // four bits, four rows, one line
        {0, 1u << 2, 150, "This equipment has NBC protection."},
        {0, 1u << 6, 150, "This equipment may refuel in flight."},
        {0, 1u << 5, 150, "This equipment may use precision guided weapons."},
        {0, 1u << 21, 150, "This equipment is particularly agile."},
        {0, 1u << 22, 150, "This equipment moves poorly off roads."},
        {1u << 14, 0, 150, "This is a small warship."},
        {1u << 15, 0, 150, "This is a warship."},
        {1u << 16, 0, 150, "This is a large warship."},
        {1u << 17, 0, 150, "This warship can be used to base aircraft."},
        // Bits that only count: a row of height, no sentence of their own.
        {1u << 2, 0, 141, "Defense Strength (Active defender): 3"},
        {1u << 24, 0, 150, "Defense Strength (Passive defender): 3"},
        {1u << 13, 0, 150, "Defense Strength (Passive defender): 3"},
    };
    for (const auto& c : cases) {
        // Made afresh for each row, so no flag or strength carries over from the row before.
        const uint32_t item = PlainItem(0, 5, 0, 3);
        EquipmentTable[item].Flags1 = c.w1;
        EquipmentTable[item].Flags2 = c.w2;
        const WeaponSheet sheet = BuildWeaponSheet(item);
        EXPECT_EQ(sheet.height, c.height) << c.sentence;
        // The height can be asked for without building the sheet; both ways must agree, or a panel
        // would be sized for other contents than it draws.
        EXPECT_EQ(WeaponSheetHeight(item), c.height) << c.sentence;
        // Calling back() on an empty vector is undefined, so the test stops here first.
        ASSERT_FALSE(sheet.lines.empty());
        EXPECT_EQ(sheet.lines.back(), c.sentence);
    }
}

TEST_F(EquipmentSheetTest, AltitudeAndHeatForms) {
    const uint32_t item = PlainItem(7, 5, 4, 3);
    EXPECT_EQ(BuildWeaponSheet(item).lines[2], "Anti Air Strength (Low Altitude): 4");
    EquipmentTable[item].Flags1 = 1u << 12;
    EXPECT_EQ(BuildWeaponSheet(item).lines[2], "Anti Air Strength (High Altitude): 4");
    EquipmentTable[item].AA = 0;  // the high-altitude flag without anti-air strength reads low
    EXPECT_EQ(BuildWeaponSheet(item).lines[2], "Anti Air Strength (Low Altitude): 0");
    // The strength is put back first, since with 0 the altitude flags would not show. With bits 12
    // and 23 both set, bit 23 wins and the line reads any altitude; the next step shows that it
    // needs no help from bit 12.
    EquipmentTable[item].AA = 4;
    EquipmentTable[item].Flags1 = (1u << 12) | (1u << 23);
    EXPECT_EQ(BuildWeaponSheet(item).lines[2], "Anti Air Strength (Any Altitude): 4");
    EquipmentTable[item].Flags1 = 1u << 23;
    EXPECT_EQ(BuildWeaponSheet(item).lines[2], "Anti Air Strength (Any Altitude): 4");
    EquipmentTable[item].Flags2 = Eq2Heat;
    EXPECT_EQ(BuildWeaponSheet(item).lines[0], "Anti Armor Strength: 7 (HEAT)");
    EquipmentTable[item].AT = 0;  // HEAT without anti-armour strength reads plainly
    EXPECT_EQ(BuildWeaponSheet(item).lines[0], "Anti Armor Strength: 0");
}

TEST_F(EquipmentSheetTest, RangesArmourAndAircraftAtTenKilometresAHex) {
    // The scale turns kilometres into the hexes in brackets, cut to whole hexes: 250 km is 25
    // hexes, and half of it, 125 km, is 12 and not 12.5.
    Environment.MapScale = 2;  // 10 km per hex
    // A high bomber with a 250 km radius, an anti-air missile of 30 km and nuclear strength.
    const uint32_t bomber = PlainItem(6, 8, 2, 4);
    EquipmentRecord& b = EquipmentTable[bomber];
    b.Flags1 = (1u << 13) | EqHighAircraft;
    b.Flags2 = Eq2Nuclear | Eq2LongerFire;
    b.ARTY_RNG = 250;
    b.SAM_RNG = 30;
    b.NUKE = 12;
    const WeaponSheet sheet = BuildWeaponSheet(bomber);
    EXPECT_EQ(sheet.lines, (std::vector<std::string>{
                               "Anti Armor Strength: 6",
                               "Anti Personnel Strength: 8",
                               "Anti Air Strength: 2",  // a bomber with a radius: plain forms
                               "Defense Strength: 4",
                               "Combat radius: 250 kilometers (25 hexes).",
                               "Extended bombardment range: (12 hexes).",  // half of 250 km
                               "Anti air range: 30 kilometers (3 hexes).",
                               "May make nuclear attacks: (Strength 12).",
                               "This is a high altitude bomber.",
                               "This equipment has an anti-shipping capability: 6",
                           }));
    // Bits 13 and 19 of word 1 and 3 and 23 of word 2, and the anti-shipping row.
    EXPECT_EQ(sheet.height, 141 + 4 * 9 + 9);

    // An interceptor carries no anti-armour or anti-personnel strength; one with a range under a
    // hex has no radius line, and its anti-air strength reads with its altitude.
    const uint32_t fighter = PlainItem(0, 0, 9, 2);
    // This is the bomber's record again, already cleared by PlainItem, so its radius, missile
    // range and nuclear strength are gone.
    EquipmentRecord& f = EquipmentTable[fighter];
    f.Flags1 = (1u << 13) | EqLowAircraft | EqActiveDefender | EqAllWeather | EqCarrierBased;
    // 9 km at 10 km per hex is 0 whole hexes, the largest range here that still leaves the radius
    // line out.
    f.ARTY_RNG = 9;
    EXPECT_EQ(BuildWeaponSheet(fighter).lines,
              (std::vector<std::string>{"Anti Armor Strength: 0", "Anti Personnel Strength: 0",
                                        "Anti Air Strength (Low Altitude): 9",
                                        "Defense Strength (Active defender): 2", "This is an interceptor aircraft.",
                                        "This aircraft has a night/all weather capability.",
                                        "This aircraft can be carrier based."}));

    // Armour 40: layout A gives front 60 and side 44; enhanced armour adds 30 to the front.
    const uint32_t tank = PlainItem(9, 2, 0, 6);
    EquipmentRecord& t = EquipmentTable[tank];
    t.Flags1 = EqArmoured;
    t.ARMOR = 40;
    // Without ranges the armour line follows the four strengths directly, at index 4. With no
    // layout flag both figures are the plain 40.
    EXPECT_EQ(BuildWeaponSheet(tank).lines[4], "Armor: 40, 40 vs. HEAT");
    t.Flags2 = Eq2ArmourLayoutA;
    EXPECT_EQ(BuildWeaponSheet(tank).lines[4], "Armor: 60, 44 vs. HEAT");
    t.Flags2 = Eq2ArmourLayoutA | Eq2EnhancedArmour;
    // The 30 goes to the front figure alone, 60 + 30 = 90; the HEAT figure stays at 44, and the
    // aircraft figure is the front without the addition.
    EXPECT_EQ(BuildWeaponSheet(tank).lines[4], "Armor: 90, 44 vs. HEAT, 60 vs. aircraft");
    EXPECT_EQ(BuildWeaponSheet(tank).lines.back(), "This equipment has enhanced armor.");
    EXPECT_EQ(BuildWeaponSheet(tank).height, 141 + 3 * 9);  // word 1 bit 1, word 2 bits 0 and 16
}

// Aircraft are the low- and high-altitude items (word 1 bits 18, 19): a ranged-fire gun, ship or
// helicopter is none, and an aircraft without the ranged-fire bit is one. The anti-air altitude is
// that of the anti-air flags: high for heavy flak (bit 12), any for bit 23, low for the rest.
TEST_F(EquipmentSheetTest, AircraftAndAntiAirAltitudeFollowTheirFlags) {
    Environment.MapScale = 2;  // 10 km per hex
    // Heights count flag bits, not lines. The howitzer's three bits give 141 + 27. The frigate's
    // any-altitude bit, the heavy flak's high-altitude bit, the helicopter bit and the active
    // defender bit add no row. A separate + 9 is the anti-shipping row, which the glider lacks
    // because its anti-armour strength is 0. Extended range is halved for the bomber, 900 km to 45
    // hexes, but not for the howitzer, 120 km to 12.
    const struct {
        const char* what;
        uint32_t w1, w2;
        int32_t at, ap, aa, df, range, antiAirRange;
        int32_t height;
        std::vector<std::string> lines;
    } cases[] = {
        {"towed howitzer with extended range fire", EqRangedFire | EqNeedsTransport, Eq2LongerFire, 2, 34, 0, 3,
         120, 0, 141 + 3 * 9,
         {"Anti Armor Strength: 2", "Anti Personnel Strength: 34", "Anti Air Strength (Low Altitude): 0",
          "Defense Strength (Passive defender): 3", "Extended bombardment range: (12 hexes).",
          "This equipment requires transport."}},
        {"frigate", EqMediumWarship | EqRangedFire | EqAnyAltitudeAntiAir, 0, 12, 96, 80, 30, 20, 40, 141 + 2 * 9,
         {"Anti Armor Strength: 12", "Anti Personnel Strength: 96", "Anti Air Strength (Any Altitude): 80",
          "Defense Strength (Passive defender): 30", "Anti air range: 40 kilometers (4 hexes).",
          "This is a warship."}},
        {"gunship helicopter", EqHelicopter | EqRangedFire, 0, 40, 24, 0, 20, 10, 0, 141 + 9,
         {"Anti Armor Strength: 40", "Anti Personnel Strength: 24", "Anti Air Strength (Low Altitude): 0",
          "Defense Strength (Passive defender): 20"}},
        {"light flak", EqNeedsTransport, 0, 0, 8, 6, 2, 0, 20, 141 + 9,
         {"Anti Armor Strength: 0", "Anti Personnel Strength: 8", "Anti Air Strength (Low Altitude): 6",
          "Defense Strength (Passive defender): 2", "Anti air range: 20 kilometers (2 hexes).",
          "This equipment requires transport."}},
        {"heavy flak", EqHighAltitudeAntiAir | EqNeedsTransport, 0, 90, 40, 24, 2, 0, 90, 141 + 9,
         {"Anti Armor Strength: 90", "Anti Personnel Strength: 40", "Anti Air Strength (High Altitude): 24",
          "Defense Strength (Passive defender): 2", "Anti air range: 90 kilometers (9 hexes).",
          "This equipment requires transport."}},
        {"mobile missile", EqAnyAltitudeAntiAir | EqMotorized, 0, 0, 0, 64, 25, 0, 30, 141 + 9,
         {"Anti Armor Strength: 0", "Anti Personnel Strength: 0", "Anti Air Strength (Any Altitude): 64",
          "Defense Strength (Passive defender): 25", "Anti air range: 30 kilometers (3 hexes).",
          "This equipment is motorized."}},
        {"glider, low and without ranged fire", EqLowAircraft | EqTransport, 0, 0, 0, 0, 10, 50, 0, 141 + 2 * 9,
         {"Anti Armor Strength: 0", "Anti Personnel Strength: 0", "Anti Air Strength: 0", "Defense Strength: 10",
          "Combat radius: 50 kilometers (5 hexes).", "This is a low altitude bomber.",
          "This equipment has a transport capability."}},
        {"fighter-bomber, low with ranged fire", EqLowAircraft | EqRangedFire, 0, 20, 40, 60, 45, 350, 0,
         141 + 2 * 9 + 9,
         {"Anti Armor Strength: 20", "Anti Personnel Strength: 40", "Anti Air Strength: 60", "Defense Strength: 45",
          "Combat radius: 350 kilometers (35 hexes).", "This is a low altitude bomber.",
          "This equipment has an anti-shipping capability: 20"}},
        {"interceptor, high with ranged fire", EqHighAircraft | EqRangedFire | EqActiveDefender | EqAllWeather, 0, 0,
         0, 84, 65, 500, 0, 141 + 3 * 9,
         {"Anti Armor Strength: 0", "Anti Personnel Strength: 0", "Anti Air Strength: 84", "Defense Strength: 65",
          "Combat radius: 500 kilometers (50 hexes).", "This is an interceptor aircraft.",
          "This aircraft has a night/all weather capability."}},
        {"bomber, high and without ranged fire", EqHighAircraft, Eq2LongerFire, 30, 200, 10, 40, 900, 0,
         141 + 2 * 9 + 9,
         {"Anti Armor Strength: 30", "Anti Personnel Strength: 200", "Anti Air Strength: 10", "Defense Strength: 40",
          "Combat radius: 900 kilometers (90 hexes).", "Extended bombardment range: (45 hexes).",
          "This is a high altitude bomber.", "This equipment has an anti-shipping capability: 30"}},
    };
    for (const auto& c : cases) {
        // Puts the row's name into any failure below, as the comparisons themselves do not say
        // which item they were checking.
        SCOPED_TRACE(c.what);
        const uint32_t item = PlainItem(c.at, c.ap, c.aa, c.df);
        EquipmentRecord& e = EquipmentTable[item];
        // Flags and ranges are written after PlainItem, which sets them to 0.
        e.Flags1 = c.w1;
        e.Flags2 = c.w2;
        e.ARTY_RNG = c.range;
        e.SAM_RNG = c.antiAirRange;
        const WeaponSheet sheet = BuildWeaponSheet(item);
        EXPECT_EQ(sheet.lines, c.lines);
        EXPECT_EQ(sheet.height, c.height);
    }
}

// With anti-armour strength but no anti-personnel strength, the closing sentence changes from an
// anti-shipping capability to naval units only, and the number in it is the anti-armour strength,
// 5.
TEST_F(EquipmentSheetTest, AnAircraftThatStrikesOnlyShips) {
    const uint32_t item = PlainItem(5, 0, 0, 1);
    EquipmentTable[item].Flags1 = (1u << 13) | EqLowAircraft;
    const WeaponSheet sheet = BuildWeaponSheet(item);
    EXPECT_EQ(sheet.lines.back(), "This aircraft can only attack naval units: 5");
    // The kind of aircraft is still named, just before the naval sentence; the range is 0, so
    // there is no radius line.
    EXPECT_EQ(sheet.lines[sheet.lines.size() - 2], "This is a low altitude bomber.");
    // Two counted bits and the naval row, 141 + 18 + 9 = 168: the naval sentence takes a row just
    // as the anti-shipping one does.
    EXPECT_EQ(sheet.height, 141 + 2 * 9 + 9);
}

}  // namespace
