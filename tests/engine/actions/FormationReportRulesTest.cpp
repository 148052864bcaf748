// The formation report's list, support line and the deployment editor's formation edits, with the
// answers for no formation selected (400).
#include "engine/actions/FormationReportRules.h"

#include <gtest/gtest.h>

#include <vector>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/movement/MoveEligibility.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"
#include "tests/kit/GameKit.h"

namespace {

// The tests write raw fields into formation records, call a rule function with a force and a
// formation index, and check the returned text, the collected list or the changed record. Records
// are edited in place through the pointer from Formation, so later calls in a test see the earlier
// edits. Number prompts go to the headless services: answers are queued beforehand, and the
// questions asked are read back afterwards. NoFormation is passed as an index too, and must give a
// neutral answer or leave the records alone.
class FormationReportRulesTest : public GameTest {};

TEST_F(FormationReportRulesTest, ListsOccupiedSlotsInOrder) {
    LoadMapArt({"....."});
    const uint32_t a = AddUnit("type=10 size=3 at=0,0 rifles=30");
    const uint32_t b = AddUnit("type=10 size=3 rifles=30");
    FormationRecord* f = Formation(0, 5);
    // Slots 3, 7 and 20 leave gaps on purpose: the collector packs them into entries 0, 1 and 2,
    // keeping slot order.
    f->units[3] = a;
    f->units[7] = b;
    f->units[20] = a + 1;  // a slot naming an empty record is still a slot
    uint32_t units[32];
    ASSERT_EQ(CollectFormationReportUnits(0, 5, units), 3);
    EXPECT_EQ(units[0], a);
    EXPECT_EQ(units[1], b);
    EXPECT_EQ(units[2], a + 1);
    EXPECT_EQ(units[3], NoUnit);

    // No formation selected: an empty list, never the next force's first formation.
    Formation(1, 0)->units[0] = AddUnit("force=1 type=10 size=3 rifles=30");
    EXPECT_EQ(CollectFormationReportUnits(0, NoFormation, units), 0);
    // The whole buffer is reset, including the three entries the first call left in it.
    for (uint32_t u : units) EXPECT_EQ(u, NoUnit);
    EXPECT_EQ(CollectFormationReportUnits(2, 0, units), 0);
}

TEST_F(FormationReportRulesTest, SupportScopeLine) {
    const struct {
        uint32_t scope;
        const char* text;
    } cases[] = {{0, "Support Scope - Internal Support"},
                 {1, "Support Scope - Army Support"},
                 {2, "Support Scope - Force Support"},
                 {3, "Support Scope - Free Support"},
                 {4, "Support Scope - ?"},
                 {4000000000u, "Support Scope - ?"}};
    // Values 0 to 3 have names and anything above gives the question mark. 4 is the first value
    // past the names; 4000000000 would turn negative in a signed 32-bit integer and slip under a
    // check for an upper bound alone.
    for (const auto& c : cases) {
        Formation(1, 9)->supportScope = c.scope;
        EXPECT_STREQ(FormationSupportScopeText(1, 9).c_str(), c.text) << c.scope;
    }
    EXPECT_STREQ(FormationSupportScopeText(0, NoFormation).c_str(), "Support Scope - ?");
}

TEST_F(FormationReportRulesTest, HeaderLinesAndActivationLabel) {
    FormationRecord* f = Formation(0, 4);
    f->supportScope = 1;
    f->proficiency = 70;
    f->supply = 55;
    f->releaseTurn = 8;
    std::vector<std::string> lines = FormationHeaderLines(0, 4);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], FormationActivationText(0, 4).c_str());
    EXPECT_EQ(lines[1], "Support Scope - Army Support");
    // The numbers come from the two functions and not from the 70 and 55 stored above, so this
    // pins the wording and leaves any adjustment of the raw values to them.
    EXPECT_EQ(lines[2], "Characteristics - proficiency:" + std::to_string(FormationProficiency(0, 4)) + "%, supply:" +
                            std::to_string(FormationSupply(0, 4)) + "%");
    // releaseTurn counts from 0 and the label from 1, so the stored 8 reads as 9.
    EXPECT_EQ(ActivationBoxLabel(0, 4), "Activate 9");
    StandardRules = 1;
    lines = FormationHeaderLines(0, 4);
    ASSERT_EQ(lines.size(), 1u);  // the state line alone
}

TEST_F(FormationReportRulesTest, OrdersAndEmphasisWrap) {
    FormationRecord* f = Formation(0, 1);
    // Orders run from 0 to 11. Values beyond the range go to 0, which a plain modulo would not do:
    // (99 + 1) % 12 is 4.
    const struct {
        uint32_t from, to;
    } orders[] = {{0, 1}, {3, 4}, {10, 11}, {11, 0}, {12, 0}, {99, 0}};
    for (const auto& c : orders) {
        f->orders = c.from;
        CycleFormationOrders(0, 1);
        EXPECT_EQ(f->orders, c.to) << c.from;
    }
    // Three values, 0 to 2. The stray 7 must become 0, whereas (7 + 1) % 3 would give 2.
    const struct {
        uint32_t from, to;
    } emphases[] = {{0, 1}, {1, 2}, {2, 0}, {7, 0}};
    for (const auto& c : emphases) {
        f->lossEmphasis = c.from;
        CycleFormationEmphasis(0, 1);
        EXPECT_EQ(f->lossEmphasis, c.to) << c.from;
    }
    CycleFormationOrders(0, NoFormation);  // nothing to change, nothing written past the table
    CycleFormationEmphasis(1, NoFormation);
    EXPECT_EQ(Formation(1, 0)->orders, static_cast<uint32_t>(OrdersAttack));
    EXPECT_EQ(Formation(1, 0)->lossEmphasis, 1u);
}

TEST_F(FormationReportRulesTest, ActivationTurnOfHoldingOrders) {
    FormationRecord* f = Formation(0, 3);
    for (uint32_t orders = 0; orders < 12; ++orders) {
        f->orders = orders;
        // Order 8 lies between holding orders but has no activation turn, so this cannot be
        // reduced to a range check.
        const bool holding = orders == 4 || orders == 5 || orders == 6 || orders == 7 || orders == 9;
        EXPECT_EQ(FormationHasActivationTurn(0, 3), holding) << orders;
    }
    EXPECT_FALSE(FormationHasActivationTurn(0, NoFormation));

    f->releaseTurn = 6;
    // Only one answer is queued, so the second prompt below finds none and takes the value it
    // displays.
    Headless().numberAnswers = {10};
    AskActivationTurn(0, 3);
    EXPECT_EQ(f->releaseTurn, 9);  // typed from 1, kept from 0
    // The stored 9 is shown as 10 and must come back as 9; a conversion missing on one side would
    // move the turn at each confirmation.
    AskActivationTurn(0, 3);        // the value shown accepted
    EXPECT_EQ(f->releaseTurn, 9);
    ASSERT_EQ(Headless().entryPrompts.size(), 2u);
    EXPECT_EQ(Headless().entryPrompts[0], "Please enter a new activation turn (1-999).");
    // Without a formation no question is asked, so the prompt count stays at 2.
    AskActivationTurn(0, NoFormation);
    EXPECT_EQ(Headless().entryPrompts.size(), 2u);
}

TEST_F(FormationReportRulesTest, NoFormationReadsAsNotActive) {
    LoadMapArt({"....."});
    const uint32_t listed = AddUnit("type=10 size=3 at=0,0 rifles=30 formation=0");
    const uint32_t unlisted = AddUnit("type=10 size=3 at=1,0 rifles=30");
    EXPECT_TRUE(IsUnitFormationActive(listed));
    EXPECT_EQ(FormationOfUnit(unlisted), NoFormation);
    // A unit outside any formation carries NoFormation, which must answer false instead of being
    // used to look up a record.
    EXPECT_FALSE(IsUnitFormationActive(unlisted));
    EXPECT_STREQ(FormationActivationText(0, NoFormation).c_str(), "Ready for orders.");
    EXPECT_EQ(FormationSupply(0, NoFormation), 0);
}

}  // namespace
