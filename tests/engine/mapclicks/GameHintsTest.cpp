// The game's hover hint of a hex: the click texts, the target line, the cursor and the route, for
// the current unit, by the first rule that holds.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "engine/mapclicks/GameHints.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Calls GameHint for a current unit and a hex and checks the clicks text, target line, cursor and
// route it writes into the hint. The rows cover selecting another unit, the unit's own hex, a hex
// out of reach and a move. The hint is both input and output: the fresh one in the loop starts
// empty, while the last check passes text in and expects the right click's part added to it.
class GameHintsTest : public GameTest {};

TEST_F(GameHintsTest, TheFirstRuleThatHoldsSaysWhatTheClicksWouldDo) {
    LoadMapArt({"..........", "..........", "..........", ".........."});
    AppMode = ModeGame;
    // With left=0 this unit has no move to offer, so its rows show the selection texts or nothing.
    const uint32_t spent = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=0 full=10 name=Lancers");
    AddUnit("force=0 type=10 at=5,2 rifles=5 formation=0 left=0 full=10 name=Dragoons");
    const uint32_t mover = AddUnit("force=0 type=10 at=7,2 rifles=5 formation=0 left=10 full=10 name=Hussars");
    const struct Case {
        const char* what;
        uint32_t current;
        int32_t x, y;
        const char* clicks;
        const char* targetStart;
        HintCursor cursor;
        HintRoute route;
    } cases[] = {
        {"another unit to select", spent, 5, 2, "Left click to select unit.", "", HintCursor::Finger, HintRoute::None},
        {"its own hex", spent, 1, 1, "Left click to select unit. Right click for unit options.", "", HintCursor::Finger,
         HintRoute::None},
        {"an empty hex out of reach", spent, 8, 0, "", "", HintCursor::Unchanged, HintRoute::None},
        {"a hex it can reach", mover, 7, 3, " Right click to order movement.", "Destination 7,3: move cost ",
         HintCursor::Circles, HintRoute::Move},
    };
    for (const Case& c : cases) {
        CurrentUnit = c.current;
        GameHoverHint hint;
        GameHint(c.x, c.y, hint);
        EXPECT_EQ(hint.clicks, c.clicks) << c.what;
        // Searching backwards from position 0 tests for a prefix, since the move cost that follows
        // is not fixed here. An empty prefix matches anything, which is why rows without a target
        // are compared in full below.
        EXPECT_EQ(hint.target.rfind(c.targetStart, 0), 0u) << c.what << ": " << hint.target;
        if (!c.targetStart[0]) {
            EXPECT_EQ(hint.target, "") << c.what;
        }
        EXPECT_EQ(hint.cursor, c.cursor) << c.what;
        EXPECT_EQ(hint.route, c.route) << c.what;
    }
    // The caller's start of the line is kept before the right click's text.
    CurrentUnit = mover;
    GameHoverHint hint;
    hint.clicks = "Start.";
    GameHint(7, 3, hint);
    EXPECT_EQ(hint.clicks, "Start. Right click to order movement.");
}

}  // namespace
