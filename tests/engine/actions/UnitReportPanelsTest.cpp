// The unit report's strength panels: six strength lines with the artillery line turned into the
// range for a unit that fires at range, and the special abilities panel growing by one line per
// capability (two for airmobile lift).
#include "engine/actions/UnitReportPanels.h"

#include <gtest/gtest.h>

#include <string>

#include "state/UnitMovement.h"
#include "tests/kit/GameKit.h"

namespace {

// Builds units from chosen equipment and checks the text lines and pixel height of two report
// panels, then the movement labels by class number. The strengths panel has a fixed set of lines,
// while the abilities panel starts with the movement class and adds lines for what the equipment
// can do. Line order matters because the tests address lines by index.
class UnitReportPanelsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that never scans the rest.
    static bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
};

TEST_F(UnitReportPanelsTest, StrengthLines) {
    const uint32_t rifles = AddUnit("type=10 size=3 at=1,1 rifles=30");
    const UnitReportPanelText panel = UnitStrengthsPanel(rifles);
    EXPECT_EQ(panel.height, 90);
    ASSERT_EQ(panel.lines.size(), 6u);
    const char* names[6] = {"Anti armor:", "Anti personnel:", "Anti air (high):", "Anti air (low):", "Defense:",
                            "Artillery:"};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(StartsWith(panel.lines[i], names[i])) << panel.lines[i];
    // Riflemen have no ranged fire, so the sixth line keeps its plain label and shows 0.
    EXPECT_EQ(panel.lines[5], "Artillery:0");

    const uint32_t mortars = AddUnit("type=10 size=3 at=2,1 mortars=12 trucks=6");
    const std::string artillery = UnitStrengthsPanel(mortars).lines[5];
    // Only the prefix is compared, which leaves the strength and range figures free to follow the
    // equipment data.
    EXPECT_TRUE(StartsWith(artillery, "Artillery, Range:")) << artillery;
}

TEST_F(UnitReportPanelsTest, SpecialAbilitiesGrowWithTheUnitsCapabilities) {
    const uint32_t rifles = AddUnit("type=10 size=3 at=1,1 rifles=30");
    UnitReportPanelText panel = UnitSpecialAbilitiesPanel(rifles);
    ASSERT_GE(panel.lines.size(), 1u);
    EXPECT_EQ(panel.lines[0], MovementClassLabel(UnitMovementClass(rifles, false)));
    // The movement line alone gives a height of 30, and a further line adds 10.
    EXPECT_EQ(panel.height, 30 + 10 * static_cast<int32_t>(panel.lines.size() - 1));

    const uint32_t pioneers = AddUnit("type=10 size=3 at=2,1 rifles=30 sappers=10 scouts=4 trackgang=5 police=3");
    panel = UnitSpecialAbilitiesPanel(pioneers);
    // Recon, engineering, rail repair, the minor ferry the sappers give and traffic control, in
    // the kinds' order.
    ASSERT_EQ(panel.lines.size(), 6u);
    EXPECT_TRUE(StartsWith(panel.lines[1], "Reconnaissance:")) << panel.lines[1];
    EXPECT_TRUE(StartsWith(panel.lines[2], "Engineering:")) << panel.lines[2];
    EXPECT_TRUE(StartsWith(panel.lines[3], "Rail Repair:")) << panel.lines[3];
    EXPECT_TRUE(StartsWith(panel.lines[4], "Minor Ferry:")) << panel.lines[4];
    EXPECT_TRUE(StartsWith(panel.lines[5], "Traffic Control:")) << panel.lines[5];
    EXPECT_EQ(panel.lines[1].back(), '%');
    // Six lines are the movement line and five abilities: 30 + 10 * 5 = 80.
    EXPECT_EQ(panel.height, 80);

    const uint32_t lift = AddUnit("type=10 size=3 at=3,1 helicopters=8");
    panel = UnitSpecialAbilitiesPanel(lift);
    ASSERT_GE(panel.lines.size(), 3u);
    EXPECT_TRUE(StartsWith(panel.lines[1], "Airmobile Lift:")) << panel.lines[1];
    EXPECT_TRUE(StartsWith(panel.lines[2], "Airmobile Range:")) << panel.lines[2];
    // Lift takes two lines, one for capacity and one for range, so the height is at least 30 + 10
    // * 2 = 50.
    EXPECT_GE(panel.height, 50);
}

TEST_F(UnitReportPanelsTest, MovementLabels) {
    EXPECT_STREQ(MovementClassLabel(MoveClassImmobile), "Invalid Movement");
    EXPECT_STREQ(MovementClassLabel(MoveClassFoot), "Foot Movement");
    EXPECT_STREQ(MovementClassLabel(MoveClassCarrierBased), "Naval Air Movement");
    EXPECT_STREQ(MovementClassLabel(MoveClassCarriedBySea), "Seaborne Movement");
    EXPECT_STREQ(MovementClassLabel(MoveClassNone), "Invalid Movement");
    // Class 5 yields an empty label, unlike the out-of-range 99, which falls back to "Invalid
    // Movement".
    EXPECT_STREQ(MovementClassLabel(5), "");
    EXPECT_STREQ(MovementClassLabel(99), "Invalid Movement");
}

}  // namespace
