// The deployment editor's ownership commands: the toggle shows the flags and redraws, and "Auto
// Ownership" asks first, takes an undo snapshot and names each hex on a help line that is seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/editing/OwnershipCommands.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStacks.h"
#include "tests/kit/GameKit.h"

namespace {

class OwnershipCommandsTest : public GameTest {};

TEST_F(OwnershipCommandsTest, ToggleGivesTheHexToItsTopUnitElseFlipsAndShowsFlags) {
    LoadMapArt({"...", "..."});
    AppMode = ModeDeploymentEditor;
    PossessionView = 0;
    AddUnit("force=1 at=1,1 rifles=5");
    ToggleHexOwnership(1, 1);
    EXPECT_EQ(HexOwner(1, 1), 1);
    ToggleHexOwnership(1, 1);  // the unit keeps it
    EXPECT_EQ(HexOwner(1, 1), 1);
    ToggleHexOwnership(0, 0);
    EXPECT_EQ(HexOwner(0, 0), 1);
    ToggleHexOwnership(0, 0);
    EXPECT_EQ(HexOwner(0, 0), 0);
    EXPECT_EQ(PossessionView, 1);
    EXPECT_EQ(Headless().calls["SetPossessionView"], 1);  // switched on once
    // Asked while the view was still off, so that the shell marks the menu and redraws the map.
    ASSERT_EQ(Headless().possessionViewsAsked.size(), 1u);
    EXPECT_EQ(Headless().possessionViewsAsked[0], std::make_pair(0, 1));
    EXPECT_EQ(Headless().redrawnHexes.size(), 4u);
}

TEST_F(OwnershipCommandsTest, AutoOwnershipAsksFirstAndTakesAnUndoSnapshot) {
    LoadMapArt({"....", "...."});
    AppMode = ModeDeploymentEditor;
    AddUnit("force=1 at=3,0 rifles=5");
    Headless().messageBoxAnswers.push_back(2);  // "Cancel"
    AutoAssignOwnership();
    EXPECT_EQ(HexOwner(3, 0), 0);
    EXPECT_EQ(UndoSnapshotValid, 0);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Auto Ownership");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Determine|ownership based|on deployments?");
    EXPECT_EQ(Headless().messageBoxes[0].labels[1], "Cancel");

    Headless().helpLineSeen = true;  // a window shows the help line
    AutoAssignOwnership();  // the first button confirms
    EXPECT_EQ(UndoSnapshotValid, 1);
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 2; ++y) EXPECT_EQ(HexOwner(x, y), 1) << x << "," << y;
    EXPECT_EQ(Headless().helpLines.front(), "Evaluating location  3,1.");  // last column first
    EXPECT_EQ(Headless().helpLines.size(), 9u);  // a line for each of the eight hexes, and the last
    EXPECT_EQ(Headless().helpLines.back(), "Automatic ownership calculation is complete.");
    EXPECT_EQ(PossessionView, 1);
    // Where no help line can be seen, the line of each hex is not even made.
    Headless().helpLineSeen = false;
    Headless().helpLines.clear();
    AutoAssignOwnership();
    EXPECT_EQ(Headless().helpLines, std::vector<std::string>{"Automatic ownership calculation is complete."});
}

}  // namespace
