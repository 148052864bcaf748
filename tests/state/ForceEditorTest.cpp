// The force editor's rules: which items fit a unit, the hints.
#include <gtest/gtest.h>

#include <string>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ForceEditorTest : public GameTest {};

TEST_F(ForceEditorTest, ItemsFitTheUnitsMovementClass) {
    // Foot (class 2) takes any land item (classes below 7), never ships or aircraft.
    CurrentUnit = AddUnit("type=10 rifles=5");
    EXPECT_TRUE(IsEquipmentFitForUnit(KitTanks));
    EXPECT_TRUE(IsEquipmentFitForUnit(KitMortars));
    EXPECT_FALSE(IsEquipmentFitForUnit(KitPatrolBoats));
    EXPECT_FALSE(IsEquipmentFitForUnit(KitBombers));
    // A naval unit (class 7) takes ships only.
    CurrentUnit = AddUnit("type=75 boats=2");
    EXPECT_TRUE(IsEquipmentFitForUnit(KitPatrolBoats));
    EXPECT_FALSE(IsEquipmentFitForUnit(KitRifles));
    // A river unit (class 10) takes river boats and the lightest land items.
    CurrentUnit = AddUnit("type=76 riverboats=2");
    EXPECT_TRUE(IsEquipmentFitForUnit(KitRiverBoats));
    EXPECT_TRUE(IsEquipmentFitForUnit(KitRifles));
    EXPECT_FALSE(IsEquipmentFitForUnit(KitTanks));
    // A unit without items (class 15) takes anything.
    CurrentUnit = AddUnit("rifles=0/0");
    EXPECT_TRUE(IsEquipmentFitForUnit(KitBombers));
}

TEST_F(ForceEditorTest, WeaponPanelHints) {
    std::string hint, detail;
    ForceEditorPanelHint(WeaponPanelSpot::Panel, 0, hint, detail);
    EXPECT_EQ(hint, "Click to select a system category.");
    EXPECT_EQ(detail, "This is the weapon control panel.");
    ForceEditorPanelHint(WeaponPanelSpot::SwitchButton, 0, hint, detail);
    EXPECT_EQ(hint, "Click here to switch forces.");
    ForceEditorPanelHint(WeaponPanelSpot::PreviousButton, 0, hint, detail);
    EXPECT_EQ(hint, "Left click to scroll to previous weapon. Right click for previous page.");
    ForceEditorPanelHint(WeaponPanelSpot::EquipmentRow, KitTanks, hint, detail);
    EXPECT_EQ(hint, "Left click to assign, right click for information.");
    EXPECT_EQ(detail, "Kit equipment, Battle tank.");
}

}  // namespace
