// The combat report list, timed messages and the report's lines in the situation-report log.
#include <gtest/gtest.h>

#include <cstdio>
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

// A screen may show a line whole, but the list and the situation-report log keep what they always
// had: the text cut to 74 characters with "..." (keeping its figures), in both the short and the
// full form. The whole text moves with
// its line when the list is full, and a line put in the list by other means is its own.
TEST_F(CombatReportTest, TheListAndTheSitrepKeepTheCutLineWhileTheWholeTextStaysBesideIt) {
    struct Case {
        std::string text, kept;
    };
    // Two bytes a letter: 98 characters in 194 bytes, 74 kept, cut between characters.
    std::string accents = "\xC2\xAB", accentsKept = "\xC2\xAB";
    for (int i = 0; i < 24; ++i) accents += "\xC3\xA1\xC3\xA9\xC3\xB3 ";
    for (int i = 0; i < 17; ++i) accentsKept += "\xC3\xA1\xC3\xA9\xC3\xB3 ";
    accents += "\xC2\xBB";
    accentsKept += "\xC3\xA1\xC3\xA9...";
    const std::vector<Case> cases = {
        {"Blue Force approximate equipment and personnel losses in the assault on the ridge at 12,7 - 47%",
         "Blue Force approximate equipment and personnel losses in th... 12,7... 47%"},
        {accents, accentsKept},
        {"Red Force successfully defend location 3,3.", "Red Force successfully defend location 3,3."},
    };
    Headless().skippedPauseMs = 0;
    ClearCombatReport();
    for (const Case& c : cases) LogTimedMessage(c.text.c_str(), 0);
    std::vector<std::string> texts, kept;
    for (const Case& c : cases) {
        texts.push_back(c.text);
        kept.push_back(c.kept);
    }
    EXPECT_EQ(ReportLines(), kept);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(CombatReportWholeLine(static_cast<int32_t>(i)), texts[i]);
    Headless().poLog.clear();
    WriteCombatReportToSitrep(false);
    EXPECT_EQ(Headless().poLog, (std::vector<std::string>{kept[1], kept[2]}));
    Headless().poLog.clear();
    WriteCombatReportToSitrep(true);
    ASSERT_GE(Headless().poLog.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(Headless().poLog.begin(), Headless().poLog.begin() + 3), kept);

    // Full: every line moves up one, its whole text with it.
    AddLines(4, 200);
    AddCombatReportLine(texts[0].c_str(), 0);
    EXPECT_EQ(CombatReportWholeLine(0), texts[1]);
    EXPECT_EQ(std::string(CombatReportList[0].text), kept[1]);
    EXPECT_EQ(CombatReportWholeLine(199), texts[0]);
    EXPECT_EQ(CombatReportWholeLine(198), "line 200");
    // Written over by other means: the list's own line.
    std::snprintf(CombatReportList[199].text, sizeof CombatReportList[199].text, "%s", "Bridge down at 3,1.");
    EXPECT_EQ(CombatReportWholeLine(199), "Bridge down at 3,1.");
    ClearCombatReport();
    EXPECT_EQ(CombatReportWholeLine(0), "");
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
