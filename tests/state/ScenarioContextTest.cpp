// Core's texts that read the scenario: the news date line, the force phrase, the sitrep file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/GameContext.h"
#include "core/NewsLines.h"
#include "core/SitrepLog.h"
#include "core/TextHelpers.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "tests/kit/GameKit.h"

namespace {

class ScenarioContextTest : public GameTest {};

TEST_F(ScenarioContextTest, DebugMessagesGoUnderTheTurnsDateLine) {
    ClearNewsItems();
    AddDebugMessage("Reinforcements arrive.");
    ASSERT_EQ(NewsItemCount, 2);
    EXPECT_STREQ(NewsItems[0], "October 7th, 1940");
    EXPECT_STREQ(NewsItems[1], "Reinforcements arrive.");
    AddDebugMessage("A bridge is down.");  // the same turn: no second date line
    EXPECT_EQ(NewsItemCount, 3);
    Calendar.currentTurn = 13;
    AddDebugMessage("Snow.");
    ASSERT_EQ(NewsItemCount, 5);
    EXPECT_STREQ(NewsItems[3], "January 6th, 1941");
    ClearNewsItems();
}

TEST_F(ScenarioContextTest, ForceNamesYearsAndTurns) {
    EXPECT_EQ(GameContext().ForceName(1), "Red Force");
    EXPECT_STREQ(ForceNamePhrase(0).c_str(), " Blue Force");  // text 1618 is empty in English
    std::memset(ForceRecords[0].name, 'B', sizeof ForceRecords[0].name);  // no terminator
    EXPECT_EQ(GameContext().ForceName(0), std::string(52, 'B'));
    EXPECT_EQ(GameContext().ForceName(5), "");
    Calendar.startYear = 1916;
    Calendar.currentTurn = 41;
    EXPECT_EQ(GameContext().ScenarioStartYear(), 1916);
    EXPECT_EQ(GameContext().CurrentTurn(), 41);
    EXPECT_NE(SitrepLogPath().find("sitrep_log042.txt"), std::string::npos);
}

}  // namespace
