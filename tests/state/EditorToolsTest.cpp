// The scenario editor's tool cycle and the palette's terrain names.
#include <gtest/gtest.h>

#include <vector>

#include "state/EditorTools.h"
#include "state/MapGrid.h"
#include "tests/kit/GameKit.h"

namespace {

class EditorToolsTest : public GameTest {
protected:
    void TearDown() override {
        ExtendedPaletteFlag = 0;
        EditorTool = ToolPoint;
        GameTest::TearDown();
    }
    // The tools met stepping from the point tool until it comes round again.
    static std::vector<int32_t> Cycle() {
        std::vector<int32_t> seen{ToolPoint};
        for (int32_t t = NextEditorToolNumber(ToolPoint); t != ToolPoint && seen.size() < 20;
             t = NextEditorToolNumber(t))
            seen.push_back(t);
        return seen;
    }
};

TEST_F(EditorToolsTest, ToolsCycleFromPointToMajorRiverAndBack) {
    LoadMapArt({"....", "..h.", "...."});
    EXPECT_EQ(Cycle(), (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(NextEditorToolNumber(13), 5);
    // A tool outside the cycle starts it again.
    EXPECT_EQ(NextEditorToolNumber(0), 5);
    EXPECT_EQ(NextEditorToolNumber(40), 5);
}

TEST_F(EditorToolsTest, AMapWithWaterCoursesSkipsTheRiverToolsUntilTheFlagIsSet) {
    // Types 22 to 25 each; the wadi (21) and the escarpment (19) do not count.
    struct Row {
        const char* terrain;
        bool skipped;
    } rows[] = {{"~", true}, {"S", true}, {"n", true}, {"N", true}, {"v", false}, {"e", false}};
    for (const Row& r : rows) {
        const std::string line = std::string("..") + r.terrain + ".";
        LoadMapArt({"....", line.c_str(), "...."});
        ExtendedPaletteFlag = 0;
        EXPECT_EQ(Cycle().back(), r.skipped ? 11 : 13) << r.terrain;
        EXPECT_EQ(NextEditorToolNumber(11), r.skipped ? 5 : 12) << r.terrain;
        ExtendedPaletteFlag = 1;
        EXPECT_EQ(Cycle().back(), 13) << r.terrain << " with the flag";
    }
}

TEST_F(EditorToolsTest, PaletteNames) {
    EXPECT_STREQ(TerrainName(0), "open");
    EXPECT_STREQ(TerrainName(1), "arid");
    EXPECT_STREQ(TerrainName(2), "sand");
    EXPECT_STREQ(TerrainName(22), "river");
    EXPECT_STREQ(TerrainName(34), "broken rail");
    // Position 35 is the anchorage mark, which terrain code 38 paints.
    EXPECT_STREQ(TerrainName(35), "anchorage");
    EXPECT_STREQ(TerrainName(42), "bridge destroyed");
    EXPECT_STREQ(TerrainName(43), "");
    EXPECT_STREQ(TerrainName(-1), "");
}

}  // namespace
