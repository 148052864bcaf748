// Presentation: the back buffer reaches the window image only through PresentRect, cut to the
// client; drawing straight onto the window changes the image alone; the screenshot file holds what
// the window shows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using namespace platform;

namespace {

class PresentTest : public sdltest::WindowTest {
protected:
    void TearDown() override {
        unsetenv(WindowImageEnvironment);
        WindowTest::TearDown();
    }
};

int CountOf(const CSurface& s, Pixel p, Rect area) {
    int n = 0;
    for (int32_t y = area.y; y < area.Bottom(); ++y)
        for (int32_t x = area.x; x < area.Right(); ++x) n += s.At(x, y) == p;
    return n;
}

}  // namespace

TEST_F(PresentTest, TheWindowIsAtLeastTheSmallestClientAndItsImageMatchesIt) {
    EXPECT_EQ(ClientSize(), (Size{640, 480}));
    EXPECT_EQ(WindowSize(), (Size{640, 480}));
    SetWindowClientSize(100, 100);
    WindowTest::Drain();
    EXPECT_EQ(ClientSize(), (Size{MinClientWidth, MinClientHeight}));
    EXPECT_EQ(WindowImage().Width(), MinClientWidth);
}

TEST_F(PresentTest, PresentingCopiesOnlyTheRectangleCutToBackBufferAndClient) {
    CSurface back(800, 600, 0xFF181818);
    EXPECT_TRUE(PresentRect(back, Rect{10, 20, 5, 4}));
    EXPECT_EQ(CountOf(WindowImage(), 0xFF181818, WindowImage().Bounds()), 20);
    EXPECT_EQ(WindowImage().At(10, 20), 0xFF181818u);
    EXPECT_EQ(WindowImage().At(14, 23), 0xFF181818u);
    EXPECT_EQ(WindowImage().At(15, 23), BlackPixel);

    // Reaching past the client (640 x 480) and the back buffer: only the common part lands.
    CSurface small(100, 100, 0xFF00FF00);
    EXPECT_TRUE(PresentRect(small, Rect{50, 50, 200, 200}));
    EXPECT_EQ(CountOf(WindowImage(), 0xFF00FF00, WindowImage().Bounds()), 50 * 50);
    EXPECT_TRUE(PresentRect(back, Rect{700, 10, 50, 50})) << "outside the client: nothing to copy";
    EXPECT_FALSE(PresentRect(CSurface(), Rect{0, 0, 10, 10}));
}

TEST_F(PresentTest, TheMenuBandPushesTheClientDown) {
    SetMenuBandHeight(19);
    CSurface back(640, 480, 0xFF0000FF);
    PresentRect(back, Rect{0, 0, 1, 1});
    EXPECT_EQ(WindowImage().At(0, 19), 0xFF0000FFu);
    EXPECT_EQ(WindowImage().At(0, 0), BlackPixel);
    CSurface client = WindowClientView();
    EXPECT_EQ(client.At(0, 0), 0xFF0000FFu);
    EXPECT_EQ(client.Height(), WindowSize().height - 19);
    EXPECT_EQ(WindowMenuBandView().Height(), 19);
}

TEST_F(PresentTest, DrawingOnTheWindowChangesTheImageAndShowsAfterAFlush) {
    uint64_t frames = FramesShown();
    CSurface client = WindowClientView();
    FillRect(client, Rect{3, 3, 2, 2}, 0xFFFFFF);
    UpdateClientRect(Rect{3, 3, 2, 2});
    UpdateClientRect(Rect{3, 3, 2, 2});  // at once again: waits for the next flush
    FlushFrame();
    EXPECT_GE(FramesShown(), frames + 1);
    EXPECT_LE(FramesShown(), frames + 2);
    FlushFrame();
    uint64_t settled = FramesShown();
    FlushFrame();
    EXPECT_EQ(FramesShown(), settled) << "nothing new, no frame";
    EXPECT_EQ(WindowImage().At(4, 4), WhitePixel);
}

TEST_F(PresentTest, TheScreenshotFileIsWrittenWhenTheQueueGoesIdle) {
    ScratchFolder folder;
    std::string path = folder.File("window.bmp");
    setenv(WindowImageEnvironment, path.c_str(), 1);
    CSurface back(640, 480, 0xFF336699);
    PresentRect(back, Rect{0, 0, 640, 480});
    ASSERT_TRUE(SetTimer(1, 5));
    Message m;
    // Each wait on an empty queue writes the file first. On a busy machine the timer may already
    // have fired before the first call, which then returns without waiting; the timer repeats, so
    // a later call waits.
    for (int i = 0; i < 20 && !folder.Exists("window.bmp"); ++i) ASSERT_TRUE(GetMessage(m));
    KillTimer(1);
    ASSERT_TRUE(folder.Exists("window.bmp"));
    std::string file = folder.Read("window.bmp");
    ASSERT_EQ(file.size(), 54u + 640u * 3u * 480u);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(file.data()) + 54;
    EXPECT_EQ(p[0], 0x99);
    EXPECT_EQ(p[1], 0x66);
    EXPECT_EQ(p[2], 0x33);
}
