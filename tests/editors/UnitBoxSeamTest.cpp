// The unit display box as the engine asks the editors' seam for it (the turn's start and end draw
// it): the window's provider draws it where the control panel lays it out, the empty box for a
// number that is no unit or a unit without items, and the headless provider is not asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "mapview/UnitBox.h"
#include "services/Editors.h"
#include "state/UnitTable.h"
#include "tests/editors/EditorScreenKit.h"

namespace {

class UnitBoxSeamTest : public EditorScreenTest {};

TEST_F(UnitBoxSeamTest, TheEnginesUnitBoxIsDrawnInTheWindow) {
    AppMode = ModeDeploymentEditor;
    const uint32_t unit = AddUnit("force=0 type=10 at=4,2 rifles=10");
    const uint32_t empty = unit + 1;  // a slot without items
    ASSERT_FALSE(UnitHasEquipment(empty, false));
    struct Case {
        const char* what;
        int32_t unit;
        uint32_t drawn;  // the unit the box speaks of afterwards
        bool figures;    // the attack, defence and movement lines and the names under them
    } cases[] = {
        {"no unit (4000)", static_cast<int32_t>(NoUnit), NoUnit, false},
        {"a number below every unit", -1, NoUnit, false},
        {"a unit without items", static_cast<int32_t>(empty), empty, false},
        {"a unit with items", static_cast<int32_t>(unit), unit, true},
    };
    const ScreenRect box = mapview::UnitBoxRect();
    for (const Case& c : cases) {
        toolkit_.calls.clear();
        DrawUnitBox(c.unit);
        int boxFrames = 0;
        for (const gfx::ToolkitCall& f : toolkit_.Named("DrawFramedBox"))
            boxFrames += f.args == std::vector<int32_t>{box.x, box.y, box.width, box.height, 1};
        EXPECT_EQ(boxFrames, 1) << c.what;
        // The figures beside the icons, each fitted to the left of its box.
        int figures = 0;
        for (const gfx::ToolkitCall& t : toolkit_.Named("DrawTextInBox"))
            figures += t.args[6] == static_cast<int32_t>(gfx::TextAlign::Left);
        EXPECT_EQ(figures, c.figures ? 3 : 0) << c.what;
        // The force's line, centred in its line's box 32 above the box's foot.
        bool forceLine = false;
        for (const gfx::ToolkitCall& t : toolkit_.Named("DrawTextInBox"))
            forceLine |= t.args[6] == static_cast<int32_t>(gfx::TextAlign::Centre) &&
                         t.args[1] == box.y + box.height - 32 - gfx::TextInkAbove;
        EXPECT_EQ(forceLine, c.figures) << c.what;
        EXPECT_EQ(mapview::UnitBoxUnit, c.drawn) << c.what;
    }
    EXPECT_TRUE(Headless().unitBoxes.empty());
    EXPECT_EQ(Headless().calls["DrawUnitBox"], 0);
}

}  // namespace
