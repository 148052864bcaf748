// The map pictures: their sizes, the bitmap file's header, the refusal of a picture too big, a
// failed write that leaves the old file, and pictures that do not depend on the live view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "gfx/Toolkit.h"
#include "mapview/MapPictures.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ViewGeometry.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

uint32_t U32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}
uint32_t U16(const std::string& s, size_t at) { return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8; }

class MapPicturesTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 1);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"....................", "....................", "....................",
                    "....................", "...................."});
        SetMapExtent(19, 19);
    }
    void TearDown() override {
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
    ScratchFolder folder_;
};

TEST_F(MapPicturesTest, PictureSizesFollowTheMapAndTheViewSize) {
    SetMapExtent(299, 299);
    EXPECT_EQ(mapview::SmallPictureSize().width, 620);  // 622 held to a multiple of 4
    EXPECT_EQ(mapview::SmallPictureSize().height, 622);
    // Mode 1: (301 x 21 + 20) = 6341 -> 6340; 301 x 24 + 20 = 7244.
    EXPECT_EQ(mapview::FullPictureSize(1).width, 6340);
    EXPECT_EQ(mapview::FullPictureSize(1).height, 7244);
    SetMapExtent(19, 19);
    EXPECT_EQ(mapview::SmallPictureSize().width, 60);  // 62 -> 60
    EXPECT_EQ(mapview::SmallPictureSize().height, 62);
}

// The 54 bytes of the headers, then width x height x 3 bytes of rows (white here: the recording
// toolkit draws nothing).
TEST_F(MapPicturesTest, TheFileHasTheBitmapHeaders) {
    const std::string path = folder_.File("small.bmp");
    ASSERT_TRUE(mapview::ExportMapImageSmall(path.c_str()));
    const std::string bytes = folder_.Read("small.bmp");
    const uint32_t w = 60, h = 62;
    ASSERT_EQ(bytes.size(), 54 + w * h * 3);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(U32(bytes, 2), 54 + w * h * 3);
    EXPECT_EQ(U32(bytes, 6), 0u);
    EXPECT_EQ(U32(bytes, 10), 54u);
    EXPECT_EQ(U32(bytes, 14), 40u);
    EXPECT_EQ(U32(bytes, 18), w);
    EXPECT_EQ(U32(bytes, 22), h);
    EXPECT_EQ(U16(bytes, 26), 1u);
    EXPECT_EQ(U16(bytes, 28), 24u);
    EXPECT_EQ(U32(bytes, 30), 0u);
    EXPECT_EQ(U32(bytes, 34), w * h * 3);
    for (size_t at : {38u, 42u, 46u, 50u}) EXPECT_EQ(U32(bytes, at), 0u);
    EXPECT_EQ(uint8_t(bytes[54]), 0xFF);
    EXPECT_FALSE(folder_.Exists("small.bmp.tmp~"));
}

// Even columns of the small picture sit one pixel lower: hex (0, 0) at (10, 11), (1, 0) at (12, 10).
TEST_F(MapPicturesTest, EvenColumnsSitLowerInTheSmallPicture) {
    ASSERT_TRUE(mapview::ExportMapImageSmall(folder_.File("small.bmp").c_str()));
    bool even = false, odd = false;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite")) {
        if (c.args[0] != 2) continue;
        even |= c.args[2] == 10 && c.args[3] == 11;
        odd |= c.args[2] == 12 && c.args[3] == 10;
    }
    EXPECT_TRUE(even);
    EXPECT_TRUE(odd);
}

// A picture over the limit is refused with the box, and the old file stays.
TEST_F(MapPicturesTest, APictureTooBigIsRefusedAndTheOldFileKept) {
    const std::string path = folder_.Write("big.bmp", "old picture");
    SetMapExtent(299, 299);  // mode 5: 24100 x 26508 x 3 bytes
    const size_t boxes = Headless().messageBoxes.size();
    EXPECT_FALSE(mapview::ExportMapImageFull(path.c_str(), 5));
    ASSERT_EQ(Headless().messageBoxes.size(), boxes + 1);
    EXPECT_EQ(Headless().messageBoxes.back().title, "BMP too big");
    EXPECT_TRUE(mapview::LastPictureRefused);  // the command shows no write error after this box
    EXPECT_EQ(folder_.Read("big.bmp"), "old picture");
    EXPECT_EQ(toolkit_.Count("BeginOffscreenTarget"), 0);
}

// A file that cannot be written answers false and leaves nothing behind.
TEST_F(MapPicturesTest, AFailedWriteIsReportedAndLeavesNothing) {
    const std::string path = folder_.File("no such folder/map.bmp");
    EXPECT_FALSE(mapview::ExportMapImageFull(path.c_str(), 1));
    EXPECT_FALSE(mapview::LastPictureRefused);
    EXPECT_FALSE(folder_.Exists("no such folder/map.bmp.tmp~"));

    // One that fails beside an old picture leaves the old picture.
    const std::string kept = folder_.Write("kept.bmp", "old picture");
    folder_.MakeFolder("kept.bmp.tmp~");
    EXPECT_FALSE(mapview::ExportMapImageFull(kept.c_str(), 1));
    EXPECT_EQ(folder_.Read("kept.bmp"), "old picture");
}

// The picture is the same whatever column the live view starts at: every tile lands at the same
// place with an odd or an even origin.
TEST_F(MapPicturesTest, OddAndEvenOriginsGiveTheSamePicture) {
    std::vector<std::vector<int32_t>> drawn[2];
    for (int parity = 0; parity < 2; ++parity) {
        mapview::ViewOriginX = 4 + parity;
        mapview::ViewOriginY = 3;
        toolkit_.calls.clear();
        ASSERT_TRUE(mapview::ExportMapImageFull(folder_.File("map.bmp").c_str(), 1));
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite")) drawn[parity].push_back(c.args);
    }
    ASSERT_FALSE(drawn[0].empty());
    EXPECT_EQ(drawn[0], drawn[1]);
    // Hex (1, 0), an odd column, at 22 + 21 - 6 and 22 - 24; hex (0, 0) half a row lower.
    bool odd = false, even = false;
    for (const auto& a : drawn[0]) {
        odd |= a[2] == 37 && a[3] == -2 && a[4] == gfx::SheetTileSet0;
        even |= a[2] == 16 && a[3] == 10 && a[4] == gfx::SheetTileSet0;
    }
    EXPECT_TRUE(odd);
    EXPECT_TRUE(even);
}

// A picture at another view size switches the menus' states with the view, there and back; one
// at the current size leaves them alone.
TEST_F(MapPicturesTest, ASwitchOfViewSizeUpdatesTheMenus) {
    ZoomMode = 0;
    Headless().calls["UpdateMenuStates"] = 0;
    ASSERT_TRUE(mapview::ExportMapImageFull(folder_.File("map.bmp").c_str(), 0));
    EXPECT_EQ(Headless().calls["UpdateMenuStates"], 0);
    ASSERT_TRUE(mapview::ExportMapImageFull(folder_.File("map.bmp").c_str(), 1));
    EXPECT_EQ(Headless().calls["UpdateMenuStates"], 2);
    EXPECT_EQ(ZoomMode, 0);
}

}  // namespace
