// The top unit of a unit's stack as the tables answer it: a broken stack is no answer, and the
// query itself tells no one.
#include <gtest/gtest.h>

#include <optional>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/StackTop.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class StackTopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"....", "...."});
    }
};

TEST_F(StackTopTest, AnswersTheTopItselfOrNothingForABrokenStack) {
    const uint32_t bottom = AddUnit("at=1,1 rifles=3");
    AddUnit("at=1,1 rifles=3");
    const uint32_t top = AddUnit("at=1,1 rifles=3");
    const uint32_t off = AddUnit("rifles=3");
    const uint32_t stray = AddUnit("rifles=3");
    UnitTable[stray].X = 1;  // says it stands on (1, 1), but nothing links to it
    UnitTable[stray].Y = 1;
    const uint32_t a = AddUnit("rifles=3"), b = AddUnit("rifles=3");
    for (uint32_t u : {a, b}) {
        UnitTable[u].X = 1;
        UnitTable[u].Y = 1;
    }
    UnitTable[a].NextInStack = b;  // a loop beside the hex's real stack
    UnitTable[b].NextInStack = a;
    const struct {
        uint32_t unit;
        std::optional<uint32_t> answer;
    } cases[] = {
        {bottom, top}, {top, top}, {off, off}, {NoUnit, NoUnit}, {stray, std::nullopt}, {a, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StackTopOfUnit(c.unit), c.answer) << "unit " << c.unit;
    // On the playback viewer's board the hexes' tops are the record's: a chain that misses its hex's
    // top there is a unit the board does not stack on it, and it stands for itself.
    AppMode = ModePlayback;
    for (const auto& c : cases) EXPECT_EQ(StackTopOfUnit(c.unit), c.answer.value_or(c.unit)) << "unit " << c.unit;
    AppMode = ModeGame;
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_TRUE(Headless().autoSaves.empty());
    EXPECT_EQ(Headless().calls.count("ReleaseGraphics"), 0u);
}

}  // namespace
