// Forces and formations: reset values, membership and its limits, counts, sorting with the
// references that follow the records, names and titles.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/TextHelpers.h"
#include "core/ProgramState.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Exercises the flat formation and unit tables, in which force 1 follows force 0 at formation 400
// and unit 2000. Tests build lists either through the kit or by writing slots directly, the latter
// to make gaps, duplicates and bad entries, and then query or sort them. There is no map by
// default, so a test that places units loads one first.
class FormationsTest : public GameTest {};

TEST_F(FormationsTest, ResetOrderOfBattleWritesTheNewScenario) {
    // Two fields are dirtied beforehand to tell them apart: the reset leaves releaseTurn at 7 but
    // clears reserved.
    FormationTable[11].releaseTurn = 7;
    FormationTable[11].reserved[2] = 9;
    CurrentUnit = 17;
    CurrentForce = 1;
    ResetOrderOfBattle();
    EXPECT_EQ(OrderOfBattleResetDone, 1);
    EXPECT_EQ(CurrentUnit, 0u);
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_EQ(PendingUnit, NoUnit);
    EXPECT_STREQ(ForceRecords[0].name, "1st Force");
    EXPECT_STREQ(ForceRecords[0].name + 17, "1st Force");  // the second copy
    EXPECT_STREQ(ForceRecords[1].name, "2nd Force");
    EXPECT_EQ(ForceRecords[0].flagIndex, 113u);
    EXPECT_EQ(ForceRecords[1].flagIndex, 111u);
    EXPECT_EQ(ForceRecords[1].supplyLevel, 100);
    const FormationRecord& f = FormationTable[11];
    EXPECT_STREQ(f.name, "12th Formation");
    EXPECT_STREQ(FormationTable[400 + 399].name, "400th Formation");
    for (uint32_t entry : f.units) EXPECT_EQ(entry, NoUnit);
    EXPECT_EQ(f.proficiency, 100);
    EXPECT_EQ(f.supportScope, 0u);
    EXPECT_EQ(f.activationState, 0u);
    EXPECT_EQ(f.orders, OrdersAttack);
    EXPECT_EQ(f.lossEmphasis, 1u);
    EXPECT_EQ(f.releaseTurn, 7);  // not touched
    EXPECT_EQ(f.reserved[2], 0u);
    EXPECT_EQ(f.tracks[2].points[38].x, 999);
    EXPECT_EQ(f.tracks[2].points[38].value, 0);
    // Unit 2000 is force 1's first record, so its name starts again at 1st, while 1999 closes
    // force 0 as the 2000th.
    const UnitRecord& u = UnitTable[2000];
    EXPECT_STREQ(u.NAME, "1st Cadre");
    EXPECT_STREQ(UnitTable[1999].NAME, "2000th Cadre");
    // The icon word is colour x 128 + icon: 5 x 128 + 10 = 650. Force 0 has colour 0, which leaves
    // the plain 10 of unit 3.
    EXPECT_EQ(u.IconWord, 650u);  // infantry in force 1's colour 5
    EXPECT_EQ(UnitTable[3].IconWord, 10u);
    EXPECT_EQ(u.PROFICIENCY, 33);
    EXPECT_EQ(u.STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(u.X, 999);
    // A unit that is no part of another names itself as parent; PrepareUnitCopy restores the same
    // value.
    EXPECT_EQ(u.PARENT, 2000u);
    EXPECT_EQ(u.EMPHASIS, 1u);
    EXPECT_EQ(u.EQUIPMENT[0].ItemId, 0u);
    EXPECT_FALSE(IsUnitDefined(2000));
    // With false the icon word becomes 0 instead of the 10 that the reset gives force 0's units.
    MakeCadreName(5, false);
    EXPECT_EQ(UnitTable[5].IconWord, 0u);
    ResetFormation(2, 0);  // no such force: nothing
    ResetFormation(0, 400);
}

TEST_F(FormationsTest, MembershipLowestFormationOfTheOwnForce) {
    uint32_t u = AddUnit("rifles=5");
    FormationTable[7].units[4] = u;
    // The lower formation wins even though the unit stands in its last slot and in an earlier slot
    // of formation 7: the formation number decides, not the slot.
    FormationTable[3].units[31] = u;
    FormationTable[400 + 1].units[0] = u;  // a list of the other force does not count
    EXPECT_EQ(FormationOfUnit(u), 3u);
    FormationTable[3].units[31] = NoUnit;
    EXPECT_EQ(FormationOfUnit(u), 7u);
    FormationTable[7].units[4] = NoUnit;
    EXPECT_EQ(FormationOfUnit(u), NoFormation);
    // 4000 is one past the last of the 2 x 2000 units and must not be looked up in the lists.
    EXPECT_EQ(FormationOfUnit(4000), NoFormation);
}

TEST_F(FormationsTest, FormationAndUnitLimits) {
    // 32 units a formation: the 33rd is refused and stays where it was.
    for (int i = 0; i < FormationUnitSlots; ++i) ASSERT_NE(AddUnit("rifles=1 formation=5"), NoUnit);
    uint32_t extra = AddUnit("rifles=1 formation=6");
    // The refusal has to come before the unit leaves its old list; otherwise a full target would
    // leave it in no formation.
    EXPECT_FALSE(AssignUnitToFormation(0, extra, 5));
    EXPECT_EQ(FormationOfUnit(extra), 6u);
    EXPECT_EQ(FormationUnitCount(0, 5), 32);
    EXPECT_EQ(FormationOccupiedSlotCount(0, 5), 32);
    // 400 formations a force: the last is 399.
    EXPECT_TRUE(AssignUnitToFormation(0, extra, 399));
    // Since the lowest formation listing a unit is reported, 399 also proves that formation 6 no
    // longer lists it.
    EXPECT_EQ(FormationOfUnit(extra), 399u);
    EXPECT_FALSE(AssignUnitToFormation(0, extra, 400));
    // A formation or force out of range gives a null pointer rather than a neighbour's record;
    // formation 400 of force 0 would otherwise be force 1's first.
    EXPECT_EQ(Formation(0, 400), nullptr);
    EXPECT_EQ(Formation(2, 0), nullptr);
    EXPECT_EQ(Formation(1, 399), &FormationTable[799]);
}

TEST_F(FormationsTest, CountsStopAtTheFirstGap) {
    AddUnit("rifles=1 formation=0");
    AddUnit("rifles=1 formation=1");
    AddUnit("rifles=1 formation=1");
    AddUnit("rifles=1 formation=3");  // formation 2 is empty
    // Formations 0 and 1 are counted, then the empty formation 2 ends the count, so formation 3 is
    // left out.
    EXPECT_EQ(ForceFormationCount(0), 2);
    EXPECT_EQ(ForceFormationCount(1), 0);
    FormationTable[1].units[1] = NoUnit;  // a gap in the list
    EXPECT_EQ(FormationUnitCount(0, 1), 1);
    EXPECT_EQ(FormationOccupiedSlotCount(0, 1), 1);
    // The force's count goes by the unit records, not the lists: the unit just taken out of
    // formation 1 still counts.
    EXPECT_EQ(ForceUnitCount(0), 4);
    EXPECT_EQ(ForceUnitCount(2), 0);
}

TEST_F(FormationsTest, HasUnitsAndPendingUnits) {
    uint32_t off = AddUnit("rifles=1 formation=2");
    EXPECT_TRUE(FormationHasUnits(0, 2, false));
    // With true only units on the map count, and the single unit here is off it.
    EXPECT_FALSE(FormationHasUnits(0, 2, true));
    LoadMapArt({".."});
    AddUnit("rifles=1 formation=2 at=1,0");
    EXPECT_TRUE(FormationHasUnits(0, 2, true));
    EXPECT_FALSE(FormationHasUnits(0, 400, false));
    // An empty formation answers false, so this result alone does not mean that units are pending.
    EXPECT_FALSE(FormationHasNoPendingUnits(3));  // no units
    EXPECT_TRUE(FormationHasNoPendingUnits(2));
    // Status 24 makes the unit pending. Changing only the status below ends that although the unit
    // is still off the map, so the status decides and not the position.
    uint32_t divided = AddUnit("rifles=0/4 formation=2 status=24");
    EXPECT_FALSE(FormationHasNoPendingUnits(2));
    UnitTable[divided].STATUS = StatusNotDeployed;
    EXPECT_TRUE(FormationHasNoPendingUnits(2));
    (void)off;
}

TEST_F(FormationsTest, PurgeKeepsOnlyDefinedUnits) {
    uint32_t a = AddUnit("rifles=1 formation=0");
    uint32_t dead = AddUnit("rifles=0/3 status=18 formation=0");
    // Two kinds of bad entry: 4001 lies beyond the unit table, while 1500 is a valid number whose
    // record is undefined.
    FormationTable[0].units[5] = 4001;
    FormationTable[0].units[6] = 1500;  // no unit there
    PurgeFormationUnitLists();
    EXPECT_EQ(FormationTable[0].units[0], a);
    EXPECT_EQ(FormationTable[0].units[1], dead);  // eliminated, still defined
    EXPECT_EQ(FormationTable[0].units[5], NoUnit);
    EXPECT_EQ(FormationTable[0].units[6], NoUnit);
}

TEST_F(FormationsTest, SortFormationsRenumbersWhatNamesThem) {
    // Formations are ordered by the unit number in their first slot, and no unit records are
    // needed. Here 10, 20, 30, 30 and then the empty ones turn old formations 2, 4, 0, 3, 1 into
    // new 0, 1, 2, 3, 4.
    FormationTable[0].units[0] = 30;
    FormationTable[2].units[0] = 10;
    FormationTable[3].units[0] = 30;  // ties keep their order
    FormationTable[4].units[0] = 20;
    std::snprintf(FormationTable[3].name, sizeof FormationTable[3].name, "Third");
    // Each force is sorted within its own 400 entries: this one moves from 401 to 400 and never in
    // among force 0's.
    FormationTable[400 + 1].units[0] = 2005;
    CurrentForce = 0;
    // These three hold formation numbers and must follow the records: 0 becomes 2, 4 becomes 1 and
    // 1 becomes 4.
    SelectedFormation = 0;
    PendingFormation = 4;
    CutFormationSlot = 1;  // an emptied formation
    // Effect 51 holds a formation number in VALUE, so 2 becomes 0. Whether VALUE is renumbered
    // depends on the effect; the next two events keep theirs.
    EventTable[0].EFFECT = 51;
    EventTable[0].VALUE = 2;
    EventTable[1].EFFECT = 63;
    EventTable[1].VALUE = 401;
    EventTable[2].EFFECT = 12;  // a unit number, not a formation
    EventTable[2].VALUE = 2;
    SortFormations();
    EXPECT_EQ(FormationTable[0].units[0], 10u);
    EXPECT_EQ(FormationTable[1].units[0], 20u);
    EXPECT_EQ(FormationTable[2].units[0], 30u);
    EXPECT_EQ(FormationTable[3].units[0], 30u);
    // Both formations with unit 30 look alike by their lists; only the name shows that old 3
    // stayed behind old 0.
    EXPECT_STREQ(FormationTable[3].name, "Third");
    EXPECT_EQ(FormationTable[4].units[0], NoUnit);  // the empty one, after every unit
    EXPECT_EQ(FormationTable[400].units[0], 2005u);
    EXPECT_EQ(SelectedFormation, 2u);
    EXPECT_EQ(PendingFormation, 1u);
    EXPECT_EQ(CutFormationSlot, 4u);  // the first empty one, after the four with units
    EXPECT_EQ(EventTable[0].VALUE, 0);
    EXPECT_EQ(EventTable[1].VALUE, 401) << "a track number";
    EXPECT_EQ(EventTable[2].VALUE, 2);
}

TEST_F(FormationsTest, FindByNameAndFreeSlots) {
    uint32_t scout = AddUnit("name=Scout rifles=1 formation=5");
    std::snprintf(FormationTable[5].name, sizeof FormationTable[5].name, "Rangers");
    // Formation 2 comes first and has the same name, but without units it is passed over, so the
    // search answers 5.
    std::snprintf(FormationTable[2].name, sizeof FormationTable[2].name, "Rangers");  // no units
    std::memcpy(FormationTable[9].name, "Rangers with no end!", 20);  // no terminator in the field
    EXPECT_EQ(FindFormationByName(0, "Rangers"), 5u);
    EXPECT_EQ(FindFormationByName(1, "Rangers"), NoFormation);
    EXPECT_EQ(FindUnitByName("Scout"), scout);
    // The whole name has to match; a beginning is not enough.
    EXPECT_EQ(FindUnitByName("Sco"), NoUnit);
    // Free slots are searched from the top of the force's range downwards. Unit 1999, with 0 of 1
    // rifles, then counts as taken, which leaves 1998.
    EXPECT_EQ(FindFreeUnitSlot(0), 1999u);
    AddUnit("id=1999 rifles=0/1");
    EXPECT_EQ(FindFreeUnitSlot(0), 1998u);
    // A force without units answers its first number, so 2000 does not by itself mean that the
    // slot is used.
    EXPECT_EQ(LastUsedUnitOfForce(1), 2000u);
    AddUnit("id=2010 rifles=1");
    EXPECT_EQ(LastUsedUnitOfForce(1), 2010u);
    // Unit 1999 has a higher number but no rifles on hand, and it is not reported as the last used
    // one.
    EXPECT_EQ(LastUsedUnitOfForce(0), scout);
    EXPECT_EQ(FindFreeUnitSlot(3), NoUnit);
}

TEST_F(FormationsTest, PrepareUnitCopyMarksTheName) {
    struct Case {
        const char* name;
        const char* copy;
    };
    // A plus is added only if the name then has at most 16 characters and does not end in one
    // already. Characters are counted, not bytes: the last name takes 16 bytes before the plus and
    // 17 after it, and still gets its mark.
    const Case cases[] = {{"", ""},
                          {"Abc", "Abc+"},
                          {"Abc+", "Abc+"},
                          {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO+"},  // 15 characters
                          {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},  // 16: unchanged
                          {"\xC3\x89lite corps xyz", "\xC3\x89lite corps xyz+"}};  // 15 characters, 16 bytes
    LoadMapArt({".."});
    for (const Case& c : cases) {
        uint32_t u = AddUnit("rifles=1 at=1,0 status=8 parent=3");
        // The whole field is zeroed because the copy below brings no terminator, and the rest of a
        // longer kit name would otherwise remain.
        std::memset(UnitTable[u].NAME, 0, sizeof UnitTable[u].NAME);
        std::memcpy(UnitTable[u].NAME, c.name, std::strlen(c.name));
        PrepareUnitCopy(u);
        EXPECT_STREQ(UnitTable[u].NAME, c.copy);
        EXPECT_EQ(UnitTable[u].X, 999);
        EXPECT_EQ(UnitTable[u].PARENT, u);
        EXPECT_EQ(UnitTable[u].STATUS, StatusNotDeployed);
        EXPECT_EQ(UnitTable[u].NextInStack, NoUnit);
        // The index is x * MapGridSize + y, here hex 1,0. Emptying it by hand keeps the next
        // case's unit from being stacked on this record, whose X is already 999.
        UnitHexIndex[1 * MapGridSize + 0] = static_cast<int16_t>(NoUnit);
    }
}

TEST_F(FormationsTest, NamesAndTitles) {
    // The reset supplies the name "1st Formation" that the titles below contain.
    ResetFormation(0, 0);
    uint32_t listed = AddUnit("name=Guards rifles=1 formation=0");
    uint32_t loose = AddUnit("name=Pickets rifles=1");
    EXPECT_STREQ(FullUnitName(listed).c_str(), "Blue Force 1st Formation, Guards");
    EXPECT_STREQ(FullUnitName(loose).c_str(), "Blue Force, Pickets");
    EXPECT_STREQ(FullUnitName(4000).c_str(), "Invalid Unit");
    EXPECT_STREQ(FormationTitle(0, 0).c_str(), "Blue Force 1st Formation");
    EXPECT_STREQ(FormationTitle(0, 400).c_str(), "");
    CurrentForce = 1;
    EXPECT_STREQ(ForceTitle().c_str(), "Force #2 - Red Force.");
    // The ordinal counts within the force: 2001 is the second unit of force 1. Unit 112 checks the
    // teens, where 113 takes "th" and not "rd".
    EXPECT_STREQ(CadreName(2001).c_str(), "2nd Cadre");
    EXPECT_STREQ(CadreName(112).c_str(), "113th Cadre");
    std::memset(ForceRecords[1].name, 'R', sizeof ForceRecords[1].name);  // no terminator
    // Without a terminator to stop at, the reading has to be limited by length; it ends after 52
    // characters.
    EXPECT_EQ(std::strlen(ForceName(1).c_str()), 52u);
}

// The screens compose one line from several names: each call's text is its own, so the second
// call leaves the first as it was.
TEST_F(FormationsTest, SeveralNamesInOneLineEachKeepTheirText) {
    ResetFormation(0, 0);
    const uint32_t listed = AddUnit("name=Guards rifles=1 formation=0");
    const uint32_t loose = AddUnit("name=Pickets rifles=1");
    const std::string line =
        FormatText("%s|%s|%s|%s|%s|%s", FullUnitName(listed).c_str(), FullUnitName(loose).c_str(), ForceName(0).c_str(),
                   ForceName(1).c_str(), FormatLocation(2, 3).c_str(), FormatLocation(7, 1).c_str());
    EXPECT_EQ(line, "Blue Force 1st Formation, Guards|Blue Force, Pickets|Blue Force|Red Force|2,3|7,1");
    // Both results are kept before either is read; with a common text buffer, the first would now
    // show the second unit's name.
    const auto first = FullUnitName(listed);
    const auto second = FullUnitName(loose);
    EXPECT_STREQ(first.c_str(), "Blue Force 1st Formation, Guards");
    EXPECT_STREQ(second.c_str(), "Blue Force, Pickets");
}

TEST_F(FormationsTest, ProficiencyHalvedForAHeadquartersWithoutItsItem) {
    // Marking the trucks makes the headquarters depend on them: losing the one truck halves the
    // proficiency even with all 5 rifles left. The division drops the remainder, 81 / 2 = 40.
    EquipmentTable[KitTrucks].Flags2 |= 0x4000;  // trucks serve as the headquarters item
    FormationTable[4].proficiency = 81;
    uint32_t hq = AddUnit("type=0 rifles=5 trucks=1 formation=4");
    AddUnit("rifles=5 formation=4");
    EXPECT_EQ(FormationProficiency(0, 4), 81);
    UnitTable[hq].EQUIPMENT[1].NUMBER = 0;
    EXPECT_EQ(FormationProficiency(0, 4), 40);
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(FormationProficiency(0, 4), 81);  // only in the game
    AppMode = ModeGame;
    UnitTable[hq].EQUIPMENT[1].NUMBER = 1;
    // The list now names only rifles, both entries at 0. No item carries the headquarters mark any
    // more, so the halving comes from having no equipment left.
    UnitTable[hq].EQUIPMENT[0].NUMBER = 0;
    UnitTable[hq].EQUIPMENT[1].ItemId = KitRifles;  // no headquarters item left in its list
    UnitTable[hq].EQUIPMENT[1].NUMBER = 0;
    EXPECT_EQ(FormationProficiency(0, 4), 40);  // no equipment at all
    EXPECT_EQ(FormationProficiency(0, 400), 0);
}

TEST_F(FormationsTest, UnitAboveInStack) {
    LoadMapArt({".."});
    // Units added to the same hex pile up, the later one on top.
    uint32_t below = AddUnit("rifles=1 at=0,0");
    uint32_t top = AddUnit("rifles=1 at=0,0");
    EXPECT_EQ(UnitAboveInStack(below), top);
    EXPECT_EQ(UnitAboveInStack(top), top);  // nothing above the top: the unit itself
}

}  // namespace
