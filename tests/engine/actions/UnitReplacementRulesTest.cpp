// Replacement priorities and the reconstitution choice: the cycles, an imported priority out of
// range, and a fixed point for a unit in no formation.
#include "engine/actions/UnitReplacementRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/Formations.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Runs the replacement priority cycle and the reconstitution choice on single units, reading
// results back from the shared UnitTable. The fixed point comes from the first track of the unit's
// formation, so the tests write Formation entries before asking for labels. A click function
// changes the unit, and the name and label functions then read that change.
class UnitReplacementRulesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"..........", "..........", ".........."});
    }
};

TEST_F(UnitReplacementRulesTest, SixClicksReturnToNormal) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30");
    std::vector<std::string> seen{ReplacementPriorityName(u)};
    for (int i = 0; i < 6; ++i) {
        CycleReplacementPriority(u);
        seen.push_back(ReplacementPriorityName(u));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Normal", "High", "Very High", "None", "Very Low", "Low", "Normal"}));
}

TEST_F(UnitReplacementRulesTest, ImportedPriorityOutOfRange) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30");
    // One click takes a stray value straight to 0 instead of adding to it: 9 becomes 0, not 10.
    for (uint32_t p : {6u, 9u, 4000000000u}) {
        UnitTable[u].REPLACEMENTPRIORITY = p;
        EXPECT_STREQ(ReplacementPriorityName(u), "?") << p;
        CycleReplacementPriority(u);
        EXPECT_EQ(UnitTable[u].REPLACEMENTPRIORITY, 0u) << p;
    }
    EXPECT_STREQ(ReplacementPriorityName(NoUnit), "?");
}

TEST_F(UnitReplacementRulesTest, ReconstitutionCycle) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30 formation=4");
    Formation(0, 4)->tracks[0].points[0] = {7, 2, 10};
    Formation(0, 4)->tracks[1].points[0] = {1, 1, 10};  // only the first track counts
    const struct {
        Reconstitution state;
        const char* label;
    } steps[] = {{Reconstitution::Yes, "Yes"},
                 {Reconstitution::Fixed, "Fixed:7,2"},
                 {Reconstitution::No, "No"},
                 {Reconstitution::Yes, "Yes"}};
    for (const auto& s : steps) {
        EXPECT_EQ(UnitReconstitution(u), s.state);
        EXPECT_STREQ(ReconstitutionLabel(u).c_str(), s.label);
        // The click also runs after the last row, so four clicks leave the unit one step past
        // "Yes", at the fixed point.
        CycleReconstitution(u);
    }
    EXPECT_STREQ(ReconstitutionPointText(u).c_str(), "7,2");
    UnitTable[u].CHARACTERISTICS = (1u << 29) | (1u << 31);  // both: "No" wins
    EXPECT_EQ(UnitReconstitution(u), Reconstitution::No);
    CycleReconstitution(u);
    // A single click from "No" has to clear both bits, or the leftover one would still be read as
    // a choice.
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & ((1u << 29) | (1u << 31)), 0u);
}

TEST_F(UnitReplacementRulesTest, FixedPointOfAUnitInNoFormation) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30");
    // This decoy would turn the label into "Fixed:5,5" if the missing formation were used as an
    // index.
    Formation(1, 0)->tracks[0].points[0] = {5, 5, 10};  // what reading formation 400 of force 0 would find
    UnitTable[u].CHARACTERISTICS |= 1u << 29;
    EXPECT_STREQ(ReconstitutionLabel(u).c_str(), "Fixed:?");
    EXPECT_STREQ(ReconstitutionPointText(u).c_str(), "?");
}

}  // namespace
