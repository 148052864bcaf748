// Units made of the shipped items, read by the rules: the movement notes give the movement
// classes they were written for, and the raw scales give the strengths and loads intended.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "files/EquipmentDatabase.h"
#include "state/BuiltInEquipment.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class EquipmentInRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        savedText_ = std::make_unique<char[]>(sizeof TextTable);
        std::memcpy(savedText_.get(), TextTable, sizeof TextTable);
        savedUberdude_ = UberdudeSwitch;
        ResetTextTable();
        InstallBuiltInEquipment();
        RememberBuiltInEquipment();
        UberdudeSwitch = 0;
        WriteEquipmentTextFile();  // derives every entry, as start-up does
        LoadMapArt({"........", "........", "........", "........"});
    }
    void TearDown() override {
        std::memcpy(TextTable, savedText_.get(), sizeof TextTable);
        UberdudeSwitch = savedUberdude_;
        GameTest::TearDown();
    }
    static uint32_t Id(const char* name) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(EquipmentCount); ++i)
            if (std::strcmp(EquipmentName(i), name) == 0) return i;
        ADD_FAILURE() << "no item named " << name;
        return NoEquipment;
    }
    // A unit of the given type on the map holding the named items, full strength.
    static uint32_t Unit(int type, const std::vector<std::pair<const char*, uint32_t>>& items) {
        // Each unit on a hex of its own: a stack holds only a few.
        static int placed = 0;
        const int hex = placed++ % 32;
        uint32_t u = AddUnit("force=0 size=3 at=" + std::to_string(hex % 8) + "," + std::to_string(hex / 8) +
                             " type=" + std::to_string(type));
        if (u >= 4000) return u;
        int slot = 0;
        for (const auto& [name, count] : items) UnitTable[u].EQUIPMENT[slot++] = {Id(name), count, count};
        return u;
    }

private:
    std::unique_ptr<char[]> savedText_;
    int32_t savedUberdude_ = 0;
};

TEST_F(EquipmentInRulesTest, MovementNotesGiveTheIntendedClasses) {
    struct Case {
        const char* what;
        int type;
        std::vector<std::pair<const char*, uint32_t>> items;
        int movementClass;
    };
    const Case cases[] = {
        {"rifle squads walk", 10, {{"Grenadier Squad 42", 9}}, 2},
        {"squads in lorries", 21, {{"Grenadier Squad 42", 9}, {"Arvik Three-Ton Truck 38", 6}}, 4},
        {"too few lorries: mixed", 21, {{"Grenadier Squad 42", 9}, {"Arvik Three-Ton Truck 38", 2}}, 3},
        {"mounted squads in their carriers", 4,
         {{"Motor Rifle Squad 63", 9}, {"Tarnek Tracked Fighting Vehicle 68", 9}}, 4},
        {"one carrier for three squads: mixed", 4,
         {{"Motor Rifle Squad 63", 9}, {"Tarnek Tracked Fighting Vehicle 68", 3}}, 3},
        {"towed guns without a tow", 16, {{"Brenholt HH-36 Heavy Howitzer", 4}}, 1},
        {"towed guns behind tractors", 27, {{"Brenholt HH-36 Heavy Howitzer", 4}, {"Arvik Heavy Tractor 42", 4}}, 4},
        {"towed guns behind horses", 17,
         {{"Brenholt HH-36 Heavy Howitzer", 4}, {"Draught Horse Team 30", 8}}, 2},
        {"tracked tanks", 3, {{"Kessmar Battle Tank 79", 10}}, 4},
        {"cavalry rides", 13, {{"Dragoon Troop 32", 6}}, 2},
        {"fighters fly", 41, {{"Arvik AV-41 Fighter", 12}}, 8},
        {"carrier fighters travel with their ships", 46, {{"Castamor Carrier Fighter 43", 12}}, 9},
        {"destroyers sail", 74, {{"Kessmar Destroyer 36", 1}}, 7},
        {"river boats keep to rivers", 76, {{"Sarkani River Gunboat 38", 2}}, 10},
        {"coastal guns stay", 62, {{"Kessmar Coastal Battery 38", 4}}, 0},
        {"armoured trains keep to rails", 78, {{"Kessmar Armoured Train 39", 1}}, 11},
        {"lift helicopters fly the troops", 110, {{"Vellis Utility Helicopter 64", 8}}, 13},
    };
    for (const Case& c : cases) {
        uint32_t u = Unit(c.type, c.items);
        ASSERT_LT(u, 4000u) << c.what;
        EXPECT_EQ(UnitMovementClass(u, false), c.movementClass) << c.what;
    }
}

TEST_F(EquipmentInRulesTest, RawScalesGiveTheIntendedStrengthsAndLoads) {
    // Raw sums (context 4): nine squads of derived AP 6 give 54 anti-personnel; four howitzers
    // of derived AP 33 give 132 artillery.
    uint32_t squads = Unit(10, {{"Grenadier Squad 42", 9}});
    EXPECT_EQ(UnitStrength(squads, StrengthAntiPersonnel, ContextRaw, 0), 54);
    EXPECT_EQ(UnitStrength(squads, StrengthArtillery, ContextRaw, 0), 0) << "squads have no bombardment";
    uint32_t guns = Unit(16, {{"Brenholt HH-36 Heavy Howitzer", 4}});
    EXPECT_EQ(UnitStrength(guns, StrengthArtillery, ContextRaw, 0), 132);
    // An armoured item's load is its weight (the raw DF, kept as early range) x 3 / 4 each:
    // ten tanks of 55 tonnes weigh 55 x 10 x 3 / 4 = 412.
    uint32_t tanks = Unit(3, {{"Kessmar Battle Tank 79", 10}});
    EXPECT_EQ(UnitEquipmentCount(tanks, 1), 412);
    // A warship cannot be carried at all.
    uint32_t ship = Unit(74, {{"Kessmar Destroyer 36", 1}});
    EXPECT_EQ(UnitEquipmentCount(ship, 1), 999999999);
    // Lift: three medium helicopters lift 3 each per trip; a one-day turn (4 quarter days)
    // gives (4 + 1) / 4 = 1 trip, a one-week turn (28) gives 7.
    uint32_t lift = Unit(110, {{"Gorvath Medium Transport Helicopter 62", 3}});
    Calendar.turnLengthCode = 2;
    EXPECT_EQ(UnitStrength(lift, StrengthAirmobileLift, ContextRaw, 0), 9);
    Calendar.turnLengthCode = 4;
    EXPECT_EQ(UnitStrength(lift, StrengthAirmobileLift, ContextRaw, 0), 63);
}

}  // namespace
