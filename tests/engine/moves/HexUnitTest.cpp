// The top unit of a unit's stack, and the end of the program on a broken stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/moves/HexUnit.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class HexUnitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"....", "...."});
    }
    // The notice, the save for the bug report and the release of the graphics, then the end.
    static void ExpectBrokenStack(uint32_t unit) {
        EXPECT_THROW(ResolveHexUnit(unit), HeadlessExit);
        const HeadlessState& h = Headless();
        ASSERT_EQ(h.messageBoxes.size(), 1u);
        EXPECT_EQ(h.messageBoxes[0].title, "Parent Unit Error");
        EXPECT_EQ(h.messageBoxes[0].text, "Parent unit|is invalid.");
        EXPECT_EQ(h.messageBoxes[0].labels[0], "Continue");
        EXPECT_EQ(h.autoSaves, (std::vector<std::string>{"pu_debug"}));
        EXPECT_EQ(h.calls.at("ReleaseGraphics"), 1);
    }
};

TEST_F(HexUnitTest, EveryUnitOfAStackResolvesToItsTop) {
    uint32_t bottom = AddUnit("at=1,1 rifles=3");
    uint32_t middle = AddUnit("at=1,1 rifles=3");
    uint32_t top = AddUnit("at=1,1 rifles=3");
    uint32_t alone = AddUnit("force=1 at=2,0 rifles=3");
    EXPECT_EQ(ResolveHexUnit(top), top);
    EXPECT_EQ(ResolveHexUnit(middle), top);
    EXPECT_EQ(ResolveHexUnit(bottom), top);
    EXPECT_EQ(ResolveHexUnit(alone), alone);
    // Units that stand for nothing answer themselves.
    uint32_t off = AddUnit("rifles=3");
    uint32_t empty = AddUnit("at=1,1");
    EXPECT_EQ(ResolveHexUnit(off), off);
    EXPECT_EQ(ResolveHexUnit(empty), empty);
    EXPECT_EQ(ResolveHexUnit(NoUnit), NoUnit);
    EXPECT_EQ(ResolveHexUnit(70000), 70000u);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(HexUnitTest, AFullStackResolvesFromItsBottom) {
    uint32_t units[StackLimit];
    for (uint32_t& u : units) u = AddUnit("at=3,1 rifles=1");
    for (uint32_t u : units) EXPECT_EQ(ResolveHexUnit(u), units[StackLimit - 1]);
}

TEST_F(HexUnitTest, AUnitOnAHexButOutsideItsStackIsABrokenStack) {
    AddUnit("at=1,1 rifles=3");
    uint32_t stray = AddUnit("rifles=3");
    UnitTable[stray].X = 1;  // says it stands there, but nothing links to it
    UnitTable[stray].Y = 1;
    ExpectBrokenStack(stray);
}

TEST_F(HexUnitTest, ALoopInTheStackEndsInsteadOfWalkingForever) {
    AddUnit("at=1,1 rifles=3");  // the hex's top, linked to nothing of the loop
    uint32_t a = AddUnit("rifles=3"), b = AddUnit("rifles=3");
    for (uint32_t u : {a, b}) {
        UnitTable[u].X = 1;
        UnitTable[u].Y = 1;
    }
    UnitTable[a].NextInStack = b;
    UnitTable[b].NextInStack = a;
    ExpectBrokenStack(a);
}

TEST_F(HexUnitTest, AChainLongerThanAStackIsBroken) {
    // Eleven units linked one below the other from the hex's top: the last is ten links down.
    uint32_t chain[11];
    for (uint32_t& u : chain) {
        u = AddUnit("rifles=2");
        UnitTable[u].X = 0;
        UnitTable[u].Y = 1;
    }
    for (int i = 0; i < 10; ++i) UnitTable[chain[i]].NextInStack = chain[i + 1];
    UnitHexIndex[0 * MapGridSize + 1] = static_cast<int16_t>(chain[0]);
    EXPECT_EQ(ResolveHexUnit(chain[9]), chain[0]);  // nine links: still found
    ExpectBrokenStack(chain[10]);
}

}  // namespace
