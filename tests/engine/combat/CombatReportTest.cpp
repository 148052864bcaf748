// The combat report list, timed messages and the report's lines in the situation-report log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/CombatReportSitrep.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "tests/engine/combat/CombatTestSupport.h"

namespace {

class CombatReportTest : public CombatTest {};

void AddLines(int from, int to) {
    for (int i = from; i <= to; ++i) AddCombatReportLine(("line " + std::to_string(i)).c_str(), i % 2);
}

TEST_F(CombatReportTest, TheTwoHundredAndFirstLinePushesOutTheFirst) {
    AddLines(1, 200);
    EXPECT_EQ(CombatReportCount, 200);
    AddLines(201, 201);
    EXPECT_EQ(CombatReportCount, 200);
    EXPECT_STREQ(CombatReportList[0].text, "line 2");
    EXPECT_EQ(CombatReportList[0].flag, 0);
    EXPECT_STREQ(CombatReportList[198].text, "line 200");
    EXPECT_STREQ(CombatReportList[199].text, "line 201");
    EXPECT_EQ(CombatReportList[199].flag, 1);
}

TEST_F(CombatReportTest, LongLinesAreCutAndALeadingBlankDropped) {
    AddCombatReportLine((" " + std::string(100, 'x')).c_str(), 0);
    EXPECT_EQ(std::string(CombatReportList[0].text), std::string(71, 'x') + "...");
}

TEST_F(CombatReportTest, TimedMessagesGoToHelpLineReportAndPause) {
    Headless().skippedPauseMs = 0;
    LogTimedMessage("Red Force defends.", 0);
    EXPECT_EQ(Headless().helpLines.back(), "Red Force defends.");
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"Red Force defends."});
}

TEST_F(CombatReportTest, ShortSitrepFormWritesTheLastTwoLinesOrFewer) {
    // An empty report writes nothing (the short form would read before the first line).
    Headless().poLog.clear();
    WriteCombatReportToSitrep(false);
    EXPECT_TRUE(Headless().poLog.empty());
    AddLines(1, 1);
    WriteCombatReportToSitrep(false);
    EXPECT_EQ(Headless().poLog, std::vector<std::string>{"line 1"});
    AddLines(2, 3);
    Headless().poLog.clear();
    WriteCombatReportToSitrep(false);
    EXPECT_EQ(Headless().poLog, (std::vector<std::string>{"line 2", "line 3"}));
}

TEST_F(CombatReportTest, FullSitrepFormAddsBothSidesLosses) {
    AddLines(1, 2);
    CurrentForce = 1;  // the attacker is the phasing force
    AddEngagedItems(1, KitTanks, 12);
    AddDisabledItems(1, KitTanks, 3);
    AddEngagedItems(0, KitRifles, 40);
    AddDisabledItems(0, KitRifles, 9);
    ReplacementPool[0 * EquipmentCount + KitRifles].rate = 2;
    Headless().poLog.clear();
    WriteCombatReportToSitrep(true);
    EXPECT_EQ(Headless().poLog,
              (std::vector<std::string>{"line 1", "line 2", "  Attackers",
                                        "     3/ 12 Battle tank No replacements are available.", "  Defenders",
                                        "     9/ 40 Rifle section Replacements are available."}));
}

}  // namespace
