// The report screens' help-row lines: units named with their types, an air unit's strengths, the
// replacement priority and reconstitution lines, a formation's orders and activation turn, the
// deployment and emphasis boxes, and the loss report's replacement column.
#include "engine/actions/ReportHelpTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/SettingsFile.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Units, formations and pool entries are prepared in the global tables, and the text functions,
// which receive little more than indexes, are compared with the wording expected on screen. Where
// a line contains a unit's name or type, the expected string is built with the same lookup, so the
// test pins the text around the name. Settings, characteristic bits and pool fields stay as set
// until the test changes them again, so the order of statements within a test matters.
class ReportHelpTextsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", "....."});
    }
    // Returns a std::string so that the expected lines can be joined with +, which two character
    // pointers do not allow.
    static std::string Name(uint32_t unit) { return FullUnitName(unit).c_str(); }
};

TEST_F(ReportHelpTextsTest, UnitLines) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30 formation=0");
    EXPECT_EQ(UnitRowHelpText(u), Name(u) + " (" + TypeNameOfUnit(u).c_str() + ")");
    EXPECT_EQ(ReplacementPriorityHelpText(u), Name(u) + " (Replacement Priority:Normal)");
    EXPECT_EQ(ReconstitutionHelpText(u), Name(u) + " (Reconstitute? Yes)");
    UnitTable[u].CHARACTERISTICS |= 1u << 29 | 1u << 31;  // "No" wins over fixed
    EXPECT_EQ(ReconstitutionHelpText(u), Name(u) + " (Reconstitute? No)");
    // Clears bit 31 alone; bit 29 stays set and now decides the answer.
    UnitTable[u].CHARACTERISTICS &= ~(1u << 31);
    // rfind with position 0 matches only at the start, so this is a prefix test and the text after
    // the colon is left open.
    EXPECT_EQ(ReconstitutionHelpText(u).rfind(Name(u) + " (Reconstitute? Fixed:", 0), 0u);

    const uint32_t jets = AddUnit("type=41 at=2,1 fighters=4 formation=0");
    const std::string info = AirUnitInfoHelpText(jets);
    EXPECT_EQ(info.rfind("Anti air (high):", 0), 0u) << info;
    EXPECT_NE(info.find(", Anti personnel:"), std::string::npos);
    EXPECT_NE(info.find(", Defense:"), std::string::npos);
    EXPECT_EQ(info.back(), '.');

    EXPECT_EQ(DeploymentBoxDescription(u), "Current deployment or mission: Mobile.");
    EXPECT_STREQ(DeploymentBoxAction(u), "Click here to set unit deployment or mission.");
    StandardRules = 1;
    EXPECT_STREQ(DeploymentBoxAction(u), "Deployment or mission may not be changed at this time.");
    // StandardRules is still 1 here; it blocks the deployment action but the emphasis description
    // is given all the same.
    UnitTable[u].EMPHASIS = 2;
    EXPECT_EQ(EmphasisBoxDescription(u), "Current unit orders emphasis: Ignore Losses.");
}

TEST_F(ReportHelpTextsTest, FormationLines) {
    FormationRecord* f = Formation(0, 3);
    f->orders = 6;
    f->lossEmphasis = 0;
    f->releaseTurn = 4;
    EXPECT_EQ(FormationOrdersHelpText(0, 3), "Current formation orders (emphasis): Hold (Minimize Losses).");
    // The stored turn 4 counts from 0 and is shown as 5. The two spaces before the number are part
    // of the expected text.
    EXPECT_EQ(ActivationTurnHelpText(0, 3), "Current formation activation turn:  5.");
    // For index 400, no formation, the whole line is empty; not even the label remains.
    EXPECT_EQ(FormationOrdersHelpText(0, 400), "");
    EXPECT_EQ(ActivationTurnHelpText(1, 400), "");
}

TEST_F(ReportHelpTextsTest, LossRowsAndTheirReplacements) {
    EXPECT_TRUE(IsLossRowShown(KitRifles));
    EXPECT_FALSE(IsLossRowShown(KitCategory));
    // EquipmentCount is one past the last item number, so it must be refused before it is used as
    // an index.
    EXPECT_FALSE(IsLossRowShown(EquipmentCount));
    // The pool is one flat table with EquipmentCount entries per force, so an entry is found at
    // force * EquipmentCount + item.
    ReplacementPoolEntry& e = ReplacementPool[1 * EquipmentCount + KitTanks];
    e = {};
    e.losses = 40;  // losses alone bring nothing
    EXPECT_STREQ(LossRowReplacementsText(1, KitTanks), "No replacements are available.");
    // A rate alone is enough, and so is stock on hand alone, which the next step shows by setting
    // the rate back to 0.
    e.rate = 2;
    EXPECT_STREQ(LossRowReplacementsText(1, KitTanks), "Replacements are available.");
    e.rate = 0;
    e.available = 1;
    EXPECT_STREQ(LossRowReplacementsText(1, KitTanks), "Replacements are available.");
    EXPECT_STREQ(LossRowReplacementsText(0, KitTanks), "No replacements are available.");  // the other force's pool
    EXPECT_EQ(UnitsInTheaterText(2000), "2000 units are in theater.");
    const uint32_t listed = AddUnit("type=10 size=3 at=1,1 rifles=30 formation=2");
    std::strcpy(Formation(0, 2)->name, "Coastal Group");
    EXPECT_EQ(UnitFormationNameText(listed), "Coastal Group");
    const uint32_t loose = AddUnit("type=10 size=3 at=2,1 rifles=30");
    EXPECT_EQ(UnitFormationNameText(loose), "[unassigned]");
}

TEST_F(ReportHelpTextsTest, Titles) {
    std::strcpy(ForceRecords[1].name, "Southern Union");
    // The force name is put in capitals here, while the formation report title below keeps it as
    // stored.
    EXPECT_EQ(ForceListTitle("ORDER OF BATTLE", 1), "ORDER OF BATTLE -  SOUTHERN UNION");  // text 1618 is empty
    std::strcpy(Formation(1, 2)->name, "Coastal Group");
    EXPECT_EQ(FormationReportTitle(1, 2), "FORMATION REPORT - Southern Union Coastal Group");
    // Without a formation the force name is dropped as well, and the prefix keeps its trailing
    // separator.
    EXPECT_EQ(FormationReportTitle(1, 400), "FORMATION REPORT - ");
    const uint32_t u = AddUnit("force=1 type=10 size=3 at=1,1 rifles=30 formation=2");
    EXPECT_EQ(UnitReportTitle(u), std::string("UNIT REPORT - ") + FullUnitName(u).c_str());
}

}  // namespace
