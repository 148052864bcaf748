// Movies read from memory: the natural size, the pictures' times and colours, the sound decoded up
// front into a WAV image sample for sample, and every file that is no movie we can show refused
// (missing, empty, not a movie, cut short in its header, larger than 4096 x 4096) while one cut
// short in its pictures plays what it holds and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "shell/MovieClip.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/shell/MovieTestClips.h"

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

TEST(MovieClipTest, OpensWithItsSizeItsPicturesTimesAndItsSound) {
    ScratchFolder scratch;
    movietest::ClipShape shape;
    shape.width = 64;
    shape.height = 36;
    shape.frames = 10;
    shape.withSound = true;
    const std::string path = movietest::WriteClip(scratch.File("clip.avi"), shape);
    CMovieClip clip;
    ASSERT_TRUE(clip.OpenFile(path));
    EXPECT_EQ(clip.Width(), 64);
    EXPECT_EQ(clip.Height(), 36);

    std::vector<int64_t> times;
    int64_t t = 0;
    std::vector<uint32_t> pixels(64 * 36);
    while (clip.NextFrameTime(t)) {
        times.push_back(t);
        ASSERT_TRUE(clip.DecodeNextFrame(pixels.data(), 64));
    }
    EXPECT_EQ(times, (std::vector<int64_t>{0, 40, 80, 120, 160, 200, 240, 280, 320, 360}));
    EXPECT_FALSE(clip.DecodeNextFrame(pixels.data(), 64));
    EXPECT_EQ(clip.EndTime(), 400);

    // The WAV image: 44.1 kHz stereo 16-bit, the samples as written (PCM loses nothing).
    const std::vector<uint8_t>& wav = clip.SoundWav();
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le16(wav, 20), 1);
    EXPECT_EQ(Le16(wav, 22), 2);
    EXPECT_EQ(Le32(wav, 24), 44100u);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    const std::vector<int16_t> written = movietest::SoundOf(shape);
    ASSERT_EQ(Le32(wav, 40), written.size() * 2);
    ASSERT_EQ(wav.size(), 44 + written.size() * 2);
    for (size_t i = 0; i < written.size(); i += 97)
        ASSERT_EQ(static_cast<int16_t>(Le16(wav, 44 + 2 * i)), written[i]) << "sample " << i;
}

TEST(MovieClipTest, PicturesComeOutInTheirColoursAsArgb) {
    ScratchFolder scratch;
    movietest::ClipShape shape;
    shape.width = 48;
    shape.height = 32;
    shape.frames = 4;
    const std::string path = movietest::WriteClip(scratch.File("colours.avi"), shape);
    CMovieClip clip;
    ASSERT_TRUE(clip.OpenFile(path));
    std::vector<uint32_t> pixels(48 * 32);
    for (int n = 0; n < shape.frames; ++n) {
        ASSERT_TRUE(clip.DecodeNextFrame(pixels.data(), 48));
        // The middle of a flat picture: its colour within what JPEG changes.
        const uint32_t want = movietest::FrameColour(n), got = pixels[16 * 48 + 24];
        EXPECT_EQ(got >> 24, 0xFFu);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>(got >> shift & 0xFF), static_cast<int>(want >> shift & 0xFF), 10)
                << "picture " << n << " channel " << shift;
    }
    EXPECT_TRUE(clip.SoundWav().empty()) << "written without sound";
}

// A picture is written into exactly its rows: the pixels after the last row (and after each row
// where the pitch leaves room) keep what they held, whatever the width.
TEST(MovieClipTest, PicturesStayInsideTheirRows) {
    constexpr uint32_t Guard = 0x5A5A5A5Au;
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{13, 7}, {17, 9}, {30, 6}, {2, 2}}) {
        ScratchFolder scratch;
        movietest::ClipShape shape;
        shape.width = w;
        shape.height = h;
        shape.frames = 2;
        const std::string path = movietest::WriteClip(scratch.File("odd.avi"), shape);
        CMovieClip clip;
        ASSERT_TRUE(clip.OpenFile(path)) << w << "x" << h;
        ASSERT_EQ(clip.Width(), w);
        for (const int pitch : {w, w + 3}) {
            std::vector<uint32_t> pixels(static_cast<size_t>(pitch) * h + 64, Guard);
            ASSERT_TRUE(clip.DecodeNextFrame(pixels.data(), pitch));
            for (size_t i = 0; i < pixels.size(); ++i) {
                const bool inside = i < static_cast<size_t>(pitch) * h && static_cast<int>(i % pitch) < w;
                if (inside)
                    EXPECT_EQ(pixels[i] >> 24, 0xFFu) << w << "x" << h << " pixel " << i;
                else
                    ASSERT_EQ(pixels[i], Guard) << w << "x" << h << " pitch " << pitch << " written at " << i;
            }
        }
    }
}

// A sound stream claiming an absurd sample rate is left out; the pictures still play.
TEST(MovieClipTest, SoundAtAnImpossibleRateIsLeftOut) {
    ScratchFolder scratch;
    movietest::ClipShape shape;
    shape.frames = 3;
    shape.withSound = true;
    const std::string path = movietest::WriteClip(scratch.File("rate.avi"), shape);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sound's format record: PCM, 2 channels, 44100 samples a second, written as a little
    // endian record after its "strf" header; the rate becomes about 1.8 billion.
    const uint8_t rate44100[] = {0x01, 0x00, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(rate44100), std::end(rate44100));
    ASSERT_NE(at, bytes.end()) << "the writer's sound format record was not found";
    const uint8_t huge[] = {0x44, 0xAC, 0x00, 0x6D};
    std::copy(std::begin(huge), std::end(huge), at + 4);
    CMovieClip clip;
    ASSERT_TRUE(clip.OpenMemory(bytes.data(), bytes.size()));
    EXPECT_TRUE(clip.SoundWav().empty());
    std::vector<uint32_t> pixels(static_cast<size_t>(shape.width) * shape.height);
    EXPECT_TRUE(clip.DecodeNextFrame(pixels.data(), shape.width));
}

TEST(MovieClipTest, WhatIsNoMovieWeCanShowDoesNotOpen) {
    ScratchFolder scratch;
    movietest::ClipShape good;
    good.width = 32;
    good.height = 18;
    good.frames = 6;
    good.withSound = true;
    const std::string whole = movietest::WriteClip(scratch.File("whole.avi"), good);
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 2000u);

    movietest::ClipShape wide = good, tall = good;
    wide.width = LargestMovieSide + 8;
    wide.height = 8;
    tall.width = 8;
    tall.height = LargestMovieSide + 8;
    wide.frames = tall.frames = 1;
    wide.withSound = tall.withSound = false;
    const std::string notAMovie = scratch.Write("text.avi", "RIFF but not really a movie at all");
    const std::string empty = scratch.Write("empty.avi", "");
    const std::string header = scratch.Write("header.avi", bytes.substr(0, 600));
    const std::string noPictures = scratch.Write("nopictures.avi", bytes.substr(0, 2000));
    const std::string cases[] = {scratch.File("missing.avi"), empty, notAMovie, header, noPictures,
                                 movietest::WriteClip(scratch.File("wide.avi"), wide),
                                 movietest::WriteClip(scratch.File("tall.avi"), tall)};
    for (const std::string& path : cases) {
        CMovieClip clip;
        EXPECT_FALSE(clip.OpenFile(path)) << path;
        EXPECT_FALSE(clip.IsOpen());
        int64_t t = 0;
        EXPECT_FALSE(clip.NextFrameTime(t));
    }
    // Exactly the largest size still opens.
    movietest::ClipShape largest = wide;
    largest.width = LargestMovieSide;
    CMovieClip clip;
    EXPECT_TRUE(clip.OpenFile(movietest::WriteClip(scratch.File("largest.avi"), largest)));
    EXPECT_EQ(clip.Width(), LargestMovieSide);
}

TEST(MovieClipTest, AClipCutShortInItsPicturesPlaysWhatItHoldsAndEnds) {
    ScratchFolder scratch;
    movietest::ClipShape shape;
    shape.width = 64;
    shape.height = 36;
    shape.frames = 20;
    shape.withSound = true;
    const std::string whole = movietest::WriteClip(scratch.File("whole.avi"), shape);
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = scratch.Write("cut.avi", bytes.substr(0, bytes.size() * 6 / 10));
    CMovieClip clip;
    ASSERT_TRUE(clip.OpenFile(cut));
    std::vector<uint32_t> pixels(64 * 36);
    int shown = 0;
    int64_t t = 0, last = -1;
    while (clip.NextFrameTime(t) && shown < 1000) {
        EXPECT_GE(t, last) << "times never go back";
        last = t;
        ASSERT_TRUE(clip.DecodeNextFrame(pixels.data(), 64));
        ++shown;
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, shape.frames);
    EXPECT_LE(clip.EndTime(), shape.frames * 40);
}

TEST(MovieClipTest, RandomBytesNeverOpen) {
    uint64_t seed = 99;
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> bytes(static_cast<size_t>(16 + round * 37));
        for (uint8_t& b : bytes) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            b = static_cast<uint8_t>(seed >> 56);
        }
        // Now and then a real container's signature in front.
        if (round % 3 == 0) std::memcpy(bytes.data(), "RIFF\x10\x00\x00\x00" "AVI LIST", 16);
        CMovieClip clip;
        EXPECT_FALSE(clip.OpenMemory(bytes.data(), bytes.size())) << "round " << round;
    }
}

}  // namespace
