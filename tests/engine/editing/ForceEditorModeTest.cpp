// Entering the force editor and switching the force it edits.
#include <gtest/gtest.h>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "engine/editing/ForceEditorMode.h"
#include "services/headless/Headless.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Enters the force editor with old selections still set, then switches the edited force there and
// back, checking the shared selection, list and cut state after the steps.
class ForceEditorModeTest : public GameTest {};

TEST_F(ForceEditorModeTest, EnterAndSwitchForces) {
    // Nonzero starting values, so the zeros expected below show that entering resets them.
    CurrentUnit = 77;
    SelectedFormation = 9;
    ListTop = 40;
    EnterForceEditorMode();
    EXPECT_EQ(AppMode, ModeForceEditor);
    EXPECT_EQ(CurrentUnit, 0u);
    EXPECT_EQ(SelectedFormation, 0u);
    EXPECT_EQ(ListTop, 0);
    EXPECT_EQ(ScreenPanelActive(), 1);

    // Formation 3 is pending, cut and selected at once, so a single switch must empty its unit
    // slots and drop all three references.
    FormationTable[3].units[0] = 5;
    FormationTable[3].units[1] = 6;
    PendingFormation = 3;
    CutFormationSlot = 3;
    CutFormationUnitCount = 2;
    SelectedFormation = 3;
    SwitchEditedForce();
    for (uint32_t entry : FormationTable[3].units) EXPECT_EQ(entry, NoUnit);
    EXPECT_EQ(PendingFormation, NoFormation);
    EXPECT_EQ(CurrentForce, 1);
    // Unit ids run in blocks of 2000 per force, so force 1 starts at 1 * 2000.
    EXPECT_EQ(CurrentUnit, 2000u);
    EXPECT_EQ(SelectedFormation, 0u);
    EXPECT_EQ(CutFormationSlot, NoFormation);
    EXPECT_EQ(CutFormationUnitCount, 0);
    // The count comes first because indexing a map inserts a missing key as false, which would let
    // the next check pass without any menu update.
    ASSERT_EQ(Headless().menuItemEnabled.count(Command::PasteFormation), 1u);
    EXPECT_FALSE(Headless().menuItemEnabled[Command::PasteFormation]);
    SwitchEditedForce();
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_EQ(CurrentUnit, 0u);
}

}  // namespace
