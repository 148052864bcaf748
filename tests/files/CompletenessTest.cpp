// The completeness flags of a scenario and the verdict stored before a save.
#include <gtest/gtest.h>

#include "files/ScenarioCompleteness.h"
#include "files/ScenarioRecords.h"
#include "state/EventRules.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/SupplyPoints.h"
#include "tests/files/FilesTestKit.h"

namespace {

// Checks the completeness flag word, in which a set bit marks something the scenario lacks or
// leaves at its default, and the verdict derived from it. Tests change the global tables directly,
// starting from the fixture's reset state or from BuildCompleteScenario. They then read the bits
// from CheckScenarioComplete, or the verdict that PrepareScenarioForSave leaves in
// ScenarioHeader.completeness.
class CompletenessTest : public FilesTest {
protected:
    // Two forces that lack nothing critical: deployed, assigned units, a supply point on the map
    // and an objective for each equipped formation.
    void BuildCompleteScenario() {
        LoadMapArt({"....................", "....................", "....................", "...................."});
        for (int force = 0; force < 2; ++force) {
            const std::string desc = "force=" + std::to_string(force) + " type=10 rifles=10 status=3 at=" +
                                     std::to_string(2 + force * 10) + ",1";
            const uint32_t unit = AddUnit(desc);
            AssignUnitToFormation(force, unit, 0);
            FormationTable[force * FormationsPerForce].tracks[0].points[0] = {5, 2, 10};
            // The bounds are inclusive, so this point sits on the last valid hex; one more in x is
            // already off the map, which the bit 13 case relies on.
            SupplyPointList[force][0] = {static_cast<uint32_t>(MapMaxX), static_cast<uint32_t>(MapMaxY), 1};
        }
        InitEventTable();
    }
};

constexpr CompletenessFlags Bit(int b) { return 1u << b; }

TEST_F(CompletenessTest, AScenarioWithoutUnitsIsIncomplete) {
    const CompletenessFlags flags = CheckScenarioComplete();
    for (int b : {4, 5, 6, 7, 14, 15}) EXPECT_TRUE(flags & Bit(b)) << b;
    // Bits 9 and 11 report faults found in existing units (no formation, not deployed), so a
    // scenario with no units leaves them clear.
    for (int b : {8, 9, 10, 11}) EXPECT_FALSE(flags & Bit(b)) << b;
    // Seeded with the opposite verdict, so the check below passes only if the save preparation
    // overwrites it.
    ScenarioHeader.completeness = ScenarioComplete;
    PrepareScenarioForSave();
    EXPECT_EQ(ScenarioHeader.completeness, ScenarioIncomplete);
}

TEST_F(CompletenessTest, AForceThatLacksNothingSetsNoCriticalBit) {
    BuildCompleteScenario();
    const CompletenessFlags flags = CheckScenarioComplete();
    // Only the critical bits must be clear; optional ones, such as the missing briefing's bit 22,
    // may still be set.
    EXPECT_EQ(flags & CriticalCompletenessMask, 0u) << std::hex << flags;
    PrepareScenarioForSave();
    EXPECT_EQ(ScenarioHeader.completeness, ScenarioComplete);
}

TEST_F(CompletenessTest, EachCriticalGapSetsItsBit) {
    struct Gap {
        const char* what;
        void (*apply)();
        int bit;
    };
    const Gap gaps[] = {
        {"supply point one past the bounds",
         [] { SupplyPointList[1][0].x = static_cast<uint32_t>(MapMaxX) + 1; }, 13},
        {"objective track starting with an empty point although later points are set",
         [] {
             // The objective is copied to the second point before the first is blanked; 999 as a
             // coordinate marks an empty point.
             ObjectiveTrack& t = FormationTable[0].tracks[0];
             t.points[1] = t.points[0];
             t.points[0] = {999, 999, 0};
         },
         14},
        {"an undeployed unit", [] { UnitTable[2000].STATUS = StatusNotDeployed; }, 11},
        {"a unit in no formation", [] { FormationTable[FormationsPerForce].units[0] = NoUnit; }, 9},
        {"an event whose trigger and effect both need its value",
         [] {
             // Entry 20 lies beyond the seven preset events, so the clash comes from this pair
             // alone.
             EventTable[20].TRIGGER = 15;
             EventTable[20].EFFECT = 12;
         },
         24},
    };
    for (const Gap& g : gaps) {
        SCOPED_TRACE(g.what);
        // The framework runs SetUp once per test, not per loop pass. Without this call an earlier
        // gap would linger and could account for the incomplete verdict by itself.
        SetUp();
        BuildCompleteScenario();
        g.apply();
        EXPECT_TRUE(CheckScenarioComplete() & Bit(g.bit));
        PrepareScenarioForSave();
        EXPECT_EQ(ScenarioHeader.completeness, ScenarioIncomplete);
    }
}

TEST_F(CompletenessTest, OptionalBitsFollowTheirDefaults) {
    BuildCompleteScenario();
    MapMaxX = 299;
    MapMaxY = 299;
    // Bit 20 needs both bounds at 299; lowering just one to 298 clears it.
    EXPECT_TRUE(CheckScenarioComplete() & Bit(20));
    MapMaxY = 298;
    EXPECT_FALSE(CheckScenarioComplete() & Bit(20));
    // A formation counts as customised only when proficiency, supply and orders all differ.
    FormationTable[0].supply = 50;
    FormationTable[0].orders = OrdersScreen;
    EXPECT_TRUE(CheckScenarioComplete() & Bit(4));
    FormationTable[0].proficiency = 90;
    EXPECT_FALSE(CheckScenarioComplete() & Bit(4));
    EXPECT_FALSE(CheckScenarioComplete() & Bit(18)) << "the preset events are events";
    EXPECT_TRUE(CheckScenarioComplete() & Bit(22)) << "no briefing";
}

TEST_F(CompletenessTest, PrepareForSaveJudgesBeforeItCompactsTheTracks) {
    BuildCompleteScenario();
    ObjectiveTrack& t = FormationTable[0].tracks[0];
    t.points[2] = t.points[0];
    t.points[0] = {999, 999, 0};
    // Compacting moves the objective from the third point back to the first. Done before the
    // check, it would hide the gap and the verdict would be complete.
    PrepareScenarioForSave();
    EXPECT_EQ(ScenarioHeader.completeness, ScenarioIncomplete);
    EXPECT_EQ(t.points[0].x, 5) << "the track was compacted after the verdict";
}

TEST_F(CompletenessTest, TheCombinationRuleSeesBothKinds) {
    InitEventTable();
    EventTable[0].TRIGGER = 3;   // "Turn" needs no value
    EventTable[0].EFFECT = 12;   // "Withdraw unit" does
    // The argument orders differ: the trigger form takes the event and then the proposed trigger,
    // the effect form the proposed effect and then the event. The other half of the pair comes
    // from the table, so trigger 15 fails against the stored effect 12.
    EXPECT_TRUE(IsEventComboValidForTrigger(0, 3));
    EXPECT_FALSE(IsEventComboValidForTrigger(0, 15));
    EXPECT_TRUE(IsEventComboValidForEffect(11, 0));
    EXPECT_FALSE(IsEventComboValidForTrigger(0, 16)) << "a kind out of range";
    EXPECT_FALSE(IsEventComboValidForEffect(70, 0));
    EXPECT_FALSE(IsEventComboValidForEffect(1, 999));
}

TEST_F(CompletenessTest, TheNewScenarioEventsArePreset) {
    InitEventTable();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(EventTable[i].TRIGGER, 3u);
        EXPECT_EQ(EventTable[i].CHANCE, 100);
        EXPECT_EQ(EventTable[i].state, 4u);
    }
    EXPECT_EQ(EventTable[0].EFFECT, 11u);
    EXPECT_STREQ(EventTable[0].NEWS, "The scenario begins.");
    EXPECT_EQ(EventTable[6].EFFECT, 69u);
    // Entry 7 is the first one after the presets and shows the blank state: trigger 0, with 999
    // for no contingency.
    EXPECT_EQ(EventTable[7].TRIGGER, 0u);
    EXPECT_EQ(EventTable[7].CONTINGENCY, 999u);
    EXPECT_EQ(EventTable[998].savedTurn, 999u);
}

}  // namespace
