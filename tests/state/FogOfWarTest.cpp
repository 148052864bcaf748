// What each force sees: the visibility defaults and the marking around a place looked at.
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "state/FogOfWar.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"

namespace {

class FogOfWarTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", ".....", ".....", "....."});
        GameOptionFlags[OptionFogOfWar] = 1;  // fog of war on
    }
    static uint8_t Bits(int32_t x, int32_t y) { return Hex(x, y).SideBits & 0x0F; }
    static void ClearBits() {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits &= 0xF0;
    }
};

TEST_F(FogOfWarTest, EverythingIsShownOutsideTheFog) {
    EXPECT_FALSE(IsHexKnownToSide(2, 2, 0));
    EXPECT_FALSE(IsHexVisibleToSide(2, 2, 1));
    EXPECT_TRUE(IsHexKnownToSide(999, 2, 0));  // off the map
    StandardRules = 1;
    EXPECT_TRUE(IsHexKnownToSide(2, 2, 0));
    StandardRules = 0;
    ScenarioEnded = 1;
    EXPECT_TRUE(IsHexVisibleToSide(2, 2, 0));
    ScenarioEnded = 0;
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(IsHexVisibleToSide(2, 2, 0));
    AppMode = ModeGame;
    GameOptionFlags[OptionFogOfWar] = 0;
    EXPECT_TRUE(IsHexKnownToSide(2, 2, 1));
    GameOptionFlags[OptionFogOfWar] = 1;
    Hex(2, 2).SideBits = 1 << 3;  // observed by force 1: known, units not visible
    EXPECT_TRUE(IsHexKnownToSide(2, 2, 1));
    EXPECT_FALSE(IsHexVisibleToSide(2, 2, 1));
    EXPECT_FALSE(IsHexKnownToSide(2, 2, 0));
    EXPECT_FALSE(IsHexKnownToSide(2, 2, 2));
}

TEST_F(FogOfWarTest, RevealKindsSetInnerAndOuterRings) {
    // No peak: the sighting range is 1. Bits for force 1: seen 2, observed 8.
    struct Case {
        int kind;
        uint8_t centre, ring;
    } cases[] = {{0, 2 | 8, 8}, {1, 2 | 8, 2 | 8}, {2, 2 | 8, 8}, {3, 2 | 8, 8}, {4, 2 | 8, 0}, {5, 8, 0}, {9, 2 | 8, 2 | 8}};
    for (const Case& c : cases) {
        ClearBits();
        RevealAroundHex(c.kind, 2, 2, 1);
        EXPECT_EQ(Bits(2, 2), c.centre) << c.kind;
        EXPECT_EQ(Bits(2, 1), c.ring) << c.kind;
        EXPECT_EQ(Bits(3, 3), c.ring) << c.kind;  // south-east of an even column
        EXPECT_EQ(Bits(2, 4), 0) << c.kind;       // two hexes away
    }
    ClearBits();
    RevealAroundHex(0, 999, 2, 1);
    RevealAroundHex(0, 2, 2, 2);
    EXPECT_EQ(Bits(2, 2), 0);
}

TEST_F(FogOfWarTest, GuerrillasHideAndPeaksLookDown) {
    AddUnit("force=0 type=111 at=2,1 rifles=5");
    EXPECT_TRUE(IsGuerrillaOnlyStack(2, 1, 0));
    EXPECT_FALSE(IsGuerrillaOnlyStack(2, 1, 1));
    RevealAroundHex(1, 2, 2, 1);
    EXPECT_EQ(Bits(2, 1), 8);  // only observed
    AddUnit("force=0 type=10 at=2,1 rifles=5");
    EXPECT_FALSE(IsGuerrillaOnlyStack(2, 1, 0));
    // From a peak (sighting range 2 by day on 20 km hexes) the neighbours' units are seen.
    ClearBits();
    Hex(2, 2).HexFlags |= HexPeak;
    RevealAroundHex(3, 2, 2, 0);
    EXPECT_EQ(Bits(2, 1), 1 | 4);
    EXPECT_EQ(Bits(1, 2), 1 | 4);
}

}  // namespace
