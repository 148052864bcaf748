// The intro movies in the main window, offscreen: the picture centred at its natural size and cut
// at the client's edges, every key and button that ends a movie, files passed over like missing
// ones, the pending input dropped afterwards with the window's close and end kept, the five names
// in order and the switches that skip them, and the window closed during a movie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"
#include "gfx/WorkArea.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "shell/Movies.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/shell/MovieTestClips.h"

namespace {

using namespace platform;

// The expected origin is half the client less half the movie, each half taken in whole numbers:
// 633 / 2 is 316 and 641 / 2 is 320, so x is -4. A movie larger than the client gets a negative
// origin instead of being moved to 0 or scaled.
TEST(MovieCentringTest, HalvesRoundTowardZero) {
    struct Case {
        int32_t clientWidth, clientHeight, movieWidth, movieHeight;
        Point origin;
    };
    const Case cases[] = {
        {632, 434, 640, 360, {-4, 37}},       // wider than the smallest client: cut at both sides
        {800, 600, 640, 360, {80, 120}},
        {1152, 864, 640, 360, {256, 252}},
        {633, 435, 641, 361, {316 - 320, 217 - 180}},
        {632, 434, 4096, 4096, {316 - 2048, 217 - 2048}},
        {0, 0, 640, 360, {-320, -180}},       // minimised
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredMovieOrigin(c.clientWidth, c.clientHeight, c.movieWidth, c.movieHeight), c.origin)
            << c.clientWidth << " x " << c.clientHeight << " / " << c.movieWidth << " x " << c.movieHeight;
}

class MoviesTest : public testing::Test {
protected:
    // The offscreen drivers are chosen before the platform starts, and the window exists before
    // its queue is emptied. The recording procedure goes in last, so the messages of the window's
    // creation reach neither a test's queue nor its dispatched list.
    void SetUp() override {
        sdltest::UseOffscreenDrivers();
        ASSERT_TRUE(InitPlatform());
        ASSERT_TRUE(CreateMainWindow("test", 632, 434, false));
        Message m;
        PeekMessage(m, 0, 0, PM_NOREMOVE);
        ResetMessageQueue();
        // Every message handed to the window is noted before its default handling, so a test can
        // tell what a movie's loop passed on from what it kept. WM_DESTROY posts the quit here,
        // which the tests of the window's end look for afterwards.
        SetWindowProcedure([this](uint32_t message, WParam w, LParam l) -> LResult {
            dispatched.push_back(message);
            if (message == WM_DESTROY) PostQuitMessage(0);
            return DefWindowProc(message, w, l);
        });
        // PlayMovieFile and the intro are given bare names; they find the clips because Clip
        // writes into this same folder.
        DataFolder = scratch.Path();
        NoIntroSwitch = Restart300Switch = 0;
        gfx::screen::LargeSetup = 0;
        ResetMoviePlayer();
    }
    // The switches, the data folder and the player's state are globals that outlive the fixture,
    // so they are put back for the next test. The procedure holds this fixture's pointer and has
    // to be taken out before the fixture goes.
    void TearDown() override {
        ResetMoviePlayer();
        SetWindowProcedure(nullptr);
        ShutdownPlatform();
        DataFolder = ".";
        NoIntroSwitch = Restart300Switch = 0;
        gfx::screen::LargeSetup = 0;
    }
    // The shape's 25 pictures a second stand, so frames sets the length: 8 make 320 ms, 125 make
    // five seconds.
    std::string Clip(const std::string& name, int frames, int width = 32, int height = 18) {
        movietest::ClipShape shape;
        shape.frames = frames;
        shape.width = width;
        shape.height = height;
        return movietest::WriteClip(scratch.File(name), shape);
    }
    // The messages left in the queue, taken.
    static std::vector<uint32_t> Waiting() {
        std::vector<uint32_t> left;
        Message m;
        // The limit of 500 ends the loop even if messages keep coming; the tests here leave far
        // fewer.
        while (left.size() < 500 && PeekMessage(m, 0, 0, PM_REMOVE)) {
            // The quit is listed and ends the taking, so it comes last in what is answered.
            if (m.message == WM_QUIT) {
                left.push_back(m.message);
                break;
            }
            // A paint comes from the client being invalid, so the client is made valid to stop it
            // from coming again. It is left out of the list because it is not input.
            if (m.message == WM_PAINT) {
                ValidateClient();
                continue;
            }
            left.push_back(m.message);
        }
        return left;
    }
    // Looks without removing, so the quit is still there for a later check.
    static bool QuitWaiting() {
        Message m;
        return PeekMessage(m, WM_QUIT, WM_QUIT, PM_NOREMOVE);
    }
    static Pixel ClientPixel(int32_t x, int32_t y) { return WindowClientView().At(x, y); }
    // Compares the three low bytes one by one, since a picture that went through a clip need not
    // come back exact. A difference of 24 still passes: 0xD0 against 0xB8 is near, 0xD0 against
    // 0xB7 is not.
    static bool Near(Pixel p, uint32_t rgb) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > 24) return false;
        return true;
    }

    ScratchFolder scratch;
    // Filled by the window procedure and not cleared between the steps of a test, so a count
    // covers the whole test up to that point.
    std::vector<uint32_t> dispatched;
};

TEST_F(MoviesTest, AWideMovieSitsCentredAndIsCutAtTheEdges) {
    // Edge bands of their own colours, so that the cut can be seen: red down the first 8 columns,
    // blue down the last 8, yellow along the top 8 rows, green elsewhere.
    movietest::ClipShape shape;
    shape.width = 640;
    shape.height = 360;
    shape.frames = 2;
    // The side bands are tested before the top one, so the corners are red and blue, and yellow
    // runs only from column 8 to 631.
    const std::string path = movietest::WriteClip(scratch.File("wide.avi"), shape, [](int, std::vector<uint32_t>& px) {
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 640; ++x)
                px[static_cast<size_t>(y) * 640 + x] = x < 8 ? 0xD02020 : x >= 632 ? 0x2020D0 : y < 8 ? 0xE0E020 : 0x20A020;
    });
    // All the positions below are worked out for this client size, so another size stops the test
    // here.
    ASSERT_EQ(ClientSize(), (Size{632, 434}));
    ASSERT_TRUE(OpenMovie(path));
    EXPECT_EQ(MovieOpen, 1);
    EXPECT_EQ(MovieRect(), (Rect{-4, 37, 640, 360}));
    ASSERT_TRUE(ShowNextMoviePicture());
    // Movie columns 4..7 (red) are the client's first four; 632..635 (blue) its last four.
    EXPECT_TRUE(Near(ClientPixel(0, 100), 0xD02020));
    EXPECT_TRUE(Near(ClientPixel(2, 200), 0xD02020));
    // Client x is movie x less 4: 10 shows column 14, just past the red band, and 620 shows column
    // 624, short of the blue one.
    EXPECT_TRUE(Near(ClientPixel(10, 200), 0x20A020));
    EXPECT_TRUE(Near(ClientPixel(631, 200), 0x2020D0));
    EXPECT_TRUE(Near(ClientPixel(620, 200), 0x20A020));
    // Rows: black above and below, the yellow top band from client row 37.
    EXPECT_EQ(ClientPixel(300, 36), BlackPixel);
    // Client row 38 is movie row 1. The last movie row, 359, falls on 396, so 397 is the first
    // black row below.
    EXPECT_TRUE(Near(ClientPixel(300, 38), 0xE0E020));
    EXPECT_TRUE(Near(ClientPixel(300, 396), 0x20A020));
    EXPECT_EQ(ClientPixel(300, 397), BlackPixel);
    EXPECT_EQ(ClientPixel(300, 433), BlackPixel);
    CloseMovie();
    EXPECT_EQ(MovieOpen, 0);
    EXPECT_EQ(MovieRect(), Rect{});
}

TEST_F(MoviesTest, EachEndingKeyOrButtonEndsTheMovie) {
    const std::string path = Clip("long.avi", 125);  // five seconds
    struct Ending {
        uint32_t message;
        WParam wParam;
    };
    const Ending endings[] = {{WM_CHAR, 13},          {WM_CHAR, 27},          {WM_CHAR, ' '},
                              {WM_LBUTTONDOWN, 0},    {WM_RBUTTONDOWN, 0},    {WM_LBUTTONDBLCLK, 0}};
    for (const Ending& e : endings) {
        ASSERT_TRUE(OpenMovie(path));
        // Posted once the movie is open and before its loop runs, so the loop finds it waiting and
        // the five seconds are not played out.
        PostMessage(e.message, e.wParam, 0);
        PlayMovieModal();
        // Told by how the play ended, not by the clock, which a busy machine slows.
        ASSERT_FALSE(MoviePlays().empty());
        EXPECT_EQ(MoviePlays().back(), MoviePlay::EndedByInput) << "message " << e.message << " " << e.wParam;
        // The flag outlasts the loop; it is down again once CloseMovie has been called.
        EXPECT_EQ(MoviePlaying, 1);
        CloseMovie();
        EXPECT_EQ(MoviePlaying, 0);
        EXPECT_TRUE(dispatched.empty()) << "the ending input is taken, not passed on";
    }
}

TEST_F(MoviesTest, OtherKeysAreDroppedAndTheMoviePlaysToItsEnd) {
    const std::string path = Clip("short.avi", 8);  // 320 ms
    ASSERT_TRUE(OpenMovie(path));
    PostMessage(WM_CHAR, 'a', 0);
    PostMessage(WM_CHAR, 9, 0);
    PostMessage(WM_KEYDOWN, 'B', 0);
    PostMessage(WM_MOUSEMOVE, 0, MakeLParam(5, 5));
    const uint32_t started = TickCount();
    PlayMovieModal();
    // Eight pictures last 320 ms; 20 ms are allowed for the clock's steps. There is no upper
    // bound, as a slow machine may take longer.
    EXPECT_GE(TickCount() - started, 300u);
    EXPECT_EQ(MoviePlays(), std::vector<MoviePlay>{MoviePlay::PlayedToItsEnd});
    CloseMovie();
    // Keys down and the mouse pass on to the window; characters do not.
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_CHAR), 0);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_KEYDOWN), 1);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_MOUSEMOVE), 1);
}

TEST_F(MoviesTest, FilesThatCannotBeShownArePassedOverAndTheInputDropped) {
    movietest::ClipShape big;
    big.width = 4100;
    big.height = 8;
    big.frames = 1;
    movietest::WriteClip(scratch.File("big.wmv"), big);
    const std::string good = Clip("good.avi", 10);
    std::string bytes = scratch.Read("good.avi");
    // The first 700 bytes of a good clip: it begins like a movie but breaks off.
    scratch.Write("cut.wmv", bytes.substr(0, 700));
    scratch.Write("junk.avi", "not a movie");
    for (const char* name : {"missing.wmv", "big.wmv", "cut.wmv", "junk.avi"}) {
        // Two of these would end a movie. Left in the queue, they would end the next one before it
        // was seen.
        PostMessage(WM_LBUTTONDOWN, 0, 0);
        PostMessage(WM_CHAR, 27, 0);
        PostMessage(WM_KEYDOWN, 'Q', 0);
        EXPECT_FALSE(PlayMovieFile(name)) << name;
        EXPECT_EQ(MovieOpen, 0);
        EXPECT_TRUE(Waiting().empty()) << name << ": input made meanwhile is dropped";
    }
    EXPECT_TRUE(MoviesShown().empty());
    EXPECT_FALSE(IntroCutShort());
    // The good one plays (a key ends it) and its input is dropped too.
    PostMessage(WM_CHAR, 13, 0);
    // Answers true although a key ended it: what counts is that the movie was shown, not that it
    // ran to its end.
    EXPECT_TRUE(PlayMovieFile("good.avi"));
    EXPECT_EQ(MoviesShown(), (std::vector<std::string>{"good.avi"}));
}

TEST_F(MoviesTest, TheDropTakesAtMostAHundredAndKeepsTheWindowsEnd) {
    // Of 150 characters the drop takes 100, and 50 are left. Waiting then empties the queue for
    // the second half.
    for (int i = 0; i < 150; ++i) PostMessage(WM_CHAR, 'a', 0);
    PlayMovieFile("missing.avi");
    EXPECT_EQ(Waiting().size(), 50u);

    PostMessage(WM_LBUTTONDOWN, 0, 0);
    PostMessage(WM_CLOSE, 0, 0);
    PostMessage(WM_CHAR, 'x', 0);
    PostMessage(WM_DESTROY, 0, 0);
    PostMessage(WM_KEYDOWN, 'Z', 0);
    PostQuitMessage(3);
    PlayMovieFile("missing.avi");
    EXPECT_TRUE(IntroCutShort());
    // The button, the character and the key are gone, while the three that end the window remain
    // in the order they were posted.
    EXPECT_EQ(Waiting(), (std::vector<uint32_t>{WM_CLOSE, WM_DESTROY, WM_QUIT}));
}

TEST_F(MoviesTest, TheIntroPlaysItsFiveNamesInOrderUnlessSwitchedOff) {
    std::vector<std::string> names;
    for (const char* name : IntroMovieNames) {
        // Two pictures are 80 ms, so all five names play in under half a second of clip time.
        Clip(name, 2);
        names.push_back(name);
    }
    EXPECT_FALSE(IntroPlaying());
    PlayIntroMovies();
    EXPECT_FALSE(IntroPlaying());
    EXPECT_EQ(MoviesShown(), names);
    EXPECT_EQ(MoviePlays(), std::vector<MoviePlay>(names.size(), MoviePlay::PlayedToItsEnd));
    EXPECT_EQ(MovieOpen, 0);
    // The client's middle lay under every one of these centred clips, so black there means the
    // last picture was wiped.
    EXPECT_EQ(ClientPixel(316, 217), BlackPixel) << "the client is black afterwards";

    for (int32_t* sw : {&NoIntroSwitch, &Restart300Switch}) {
        // The list of movies shown carries over from one run to the next, so it is emptied before
        // each switch is tried alone.
        ResetMoviePlayer();
        *sw = 1;
        PlayIntroMovies();
        EXPECT_TRUE(MoviesShown().empty());
        *sw = 0;
    }
    // A missing one is passed over.
    ResetMoviePlayer();
    std::remove(scratch.File("QENV.wmv").c_str());
    PlayIntroMovies();
    EXPECT_EQ(MoviesShown(), (std::vector<std::string>{names[0], names[1], names[3], names[4]}));
}

TEST_F(MoviesTest, ClosingTheWindowDuringAMovieSkipsTheRestAndTheProgramEnds) {
    for (const char* name : IntroMovieNames) Clip(name, 25);
    // Posted before the intro starts, so the first movie's loop meets it. That movie still counts
    // as shown; the other four are never opened.
    PostMessage(WM_CLOSE, 0, 0);
    PlayIntroMovies();
    EXPECT_EQ(MoviesShown().size(), 1u);
    EXPECT_EQ(MoviePlays(), std::vector<MoviePlay>{MoviePlay::EndedByClose});
    EXPECT_FALSE(MainWindowExists());
    EXPECT_TRUE(QuitWaiting());
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_CLOSE), 1);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_DESTROY), 1);
}

TEST_F(MoviesTest, TheWindowsEndArrivingDuringAMovieQuitsAndSkipsTheRest) {
    for (const char* name : IntroMovieNames) Clip(name, 25);
    // Unlike the close above, this is the bare message. The window procedure answers it with the
    // quit, and that is what must still be waiting after the intro.
    PostMessage(WM_DESTROY, 0, 0);
    PlayIntroMovies();
    EXPECT_EQ(MoviesShown().size(), 1u);
    EXPECT_TRUE(IntroCutShort());
    EXPECT_TRUE(QuitWaiting());
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_DESTROY), 1) << "passed on to the window";
}

TEST_F(MoviesTest, APaintDuringAMovieShowsTheMovieAndASizeChangeReachesTheWindowAfterwards) {
    Clip("Pellworth Games.wmv", 6, 64, 36);
    // Both the size and the paint are pending before the first movie opens. A paint handed to the
    // window would let it draw over the picture, so none may appear in the dispatched list.
    PostMessage(WM_SIZE, SIZE_RESTORED, MakeLParam(632, 434));
    InvalidateClient();
    PlayIntroMovies();
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_PAINT), 0) << "the movie painted the client";
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_SIZE), 1) << "sent once the intro was over";
}

TEST_F(MoviesTest, TheSoundPlaysThroughTheMixerInTheLargeSetUp) {
    movietest::ClipShape shape;
    shape.frames = 5;
    shape.withSound = true;
    movietest::WriteClip(scratch.File("sounding.avi"), shape);
    gfx::screen::LargeSetup = 1;
    // Escape is already waiting, so the clip ends early, and its sound has to be stopped rather
    // than run out.
    PostMessage(WM_CHAR, 27, 0);
    EXPECT_TRUE(PlayMovieFile("sounding.avi"));
    EXPECT_TRUE(AudioOpen()) << "opened for the clip's sound";
    EXPECT_FALSE(IsChannelPlaying(-1)) << "stopped with the movie";
}

}  // namespace
