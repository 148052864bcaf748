// The sounds and clips the build made: every effect the program plays and every music track is in
// the sound folder and decodes, the music lasts 60 to 120 seconds without touching full scale, the
// clips are 640 x 360 MJPEG at 25 pictures a second with 16-bit PCM in AVI and last 3 to 6 seconds,
// and making a sound or a clip again gives the very bytes the build wrote.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "shell/MovieClip.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/art/Image.h"
#include "tools/movies/ClipWriter.h"
#include "tools/movies/Clips.h"
#include "tools/sounds/OggWriter.h"
#include "tools/sounds/Sounds.h"

namespace {

const std::string SoundFolder = VD_SOUND_DIR;
const std::string DataFolder = VD_DATA_FOLDER;

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string and no error, so a missing built file shows up as a failed comparison with the
// bytes made again.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Decoded {
    bool opened = false;
    int channels = 0;
    long rate = 0;
    double seconds = 0.0;
    int peak = 0;  // the largest sample's size, 16-bit
};

// Reads the stream's figures from its headers and, only when wholly is set, decodes every sample
// for the peak; otherwise peak stays 0 and must not be judged. A file that does not open returns
// the defaults with opened false, so callers assert opened before they look at the rest.
Decoded Decode(const std::string& path, bool wholly) {
    Decoded d;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return d;
    d.opened = true;
    // The info belongs to the open file, so its values are copied out before ov_clear. The -1 asks
    // for the current section here and for the total of the whole file in ov_time_total.
    const vorbis_info* info = ov_info(&file, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    d.seconds = ov_time_total(&file, -1);
    if (wholly) {
        char buffer[8192];
        int section = 0;
        long n;
        // The arguments ask for little-endian, 2-byte, signed samples. ov_read gives the bytes
        // written, 0 at the end and a negative value on an error, and the loop ends on either of
        // the last two.
        while ((n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
            for (long i = 0; i + 1 < n; i += 2) {
                // The low byte goes through uint8_t so that its top bit does not spread over the
                // high byte. Bytes 0x18 0xFC join to 0xFC18, which as int16_t is -1000, so the
                // peak sees 1000. Held in an int, -32768 can be negated to 32768 without overflow.
                const int s = static_cast<int16_t>(static_cast<uint8_t>(buffer[i]) | buffer[i + 1] << 8);
                d.peak = std::max(d.peak, s < 0 ? -s : s);
            }
    }
    ov_clear(&file);
    return d;
}

TEST(MediaFilesTest, EveryEffectThePartsPlayIsThereAndDecodes) {
    const std::set<std::string> wanted = {
        "click", "retreat", "multifire hvy", "fire1", "fire2", "jet_fighter", "explosion1", "explosion2",
        "explosion3", "explosion4", "errorbuzz", "troops_truck", "advance", "foot1", "foot2", "cavalry1",
        "cavalry2", "truck1", "truck2", "hvyarmor move", "airplane med", "jet_med", "railmv1", "navalmv5",
        "anti-aircraft fire", "airplane lg", "jet_hvy", "airplanes2", "anti-aircraft multifire", "railrd repair",
        "Helicopter", "teletype"};
    std::set<std::string> made;
    for (const synth::SoundJob& job : synth::EffectJobs()) made.insert(job.name);
    // Compared as sets, so a missing effect and an extra one both fail, while the order of the
    // jobs does not matter.
    EXPECT_EQ(made, wanted);
    for (const std::string& name : wanted) {
        const Decoded d = Decode(SoundFolder + "/" + name + ".ogg", true);
        // Stops the test here, since the figures of a file that did not open are only defaults.
        ASSERT_TRUE(d.opened) << name;
        EXPECT_EQ(d.rate, 44100) << name;
        EXPECT_GT(d.seconds, 0.02) << name;
        EXPECT_LT(d.seconds, 5.0) << name;
        EXPECT_GT(d.peak, 3000) << name << " is heard";
        // A sample at either end of the 16-bit range fails: 32767 gives that peak and -32768 gives
        // 32768.
        EXPECT_LT(d.peak, 32767) << name << " is not clipped";
    }
}

TEST(MediaFilesTest, TheMusicLastsItsMinuteOrTwoUnclipped) {
    std::vector<std::string> names;
    // music0 to music13, rumble0 to rumble5 and the two named tracks make 22 in all.
    for (int i = 0; i <= 13; ++i) names.push_back("music" + std::to_string(i));
    for (int i = 0; i <= 5; ++i) names.push_back("rumble" + std::to_string(i));
    names.push_back("Main Theme");
    names.push_back("Credits");
    std::set<std::string> made;
    for (const synth::SoundJob& job : synth::MusicJobs()) made.insert(job.name);
    EXPECT_EQ(made, std::set<std::string>(names.begin(), names.end()));
    for (const std::string& name : names) {
        // Three of them decoded whole for their peaks; the rest for their lengths.
        const bool wholly = name == "Main Theme" || name == "music7" || name == "rumble5";
        const Decoded d = Decode(SoundFolder + "/" + name + ".ogg", wholly);
        ASSERT_TRUE(d.opened) << name;
        EXPECT_EQ(d.channels, 2) << name;
        EXPECT_GE(d.seconds, 60.0) << name;
        EXPECT_LE(d.seconds, 120.0) << name;
        if (wholly) {
            EXPECT_GT(d.peak, 10000) << name;
            EXPECT_LT(d.peak, 32000) << name << " keeps its headroom";
        }
    }
}

TEST(MediaFilesTest, TheClipsAreMjpegAndPcmInAvi) {
    const std::vector<movies::Clip> clips = movies::IntroClips();
    // Must stop the test when it fails: the loop runs to clips.size() and indexes names, which has
    // five entries.
    ASSERT_EQ(clips.size(), 5u);
    const char* names[] = {"Pellworth Games.wmv", "Brackwin.avi", "QENV.wmv", "QENZ_Studio.avi", "QENZ3 Intro.wmv"};
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string path = DataFolder + "/" + names[i];
        EXPECT_EQ(clips[i].fileName, names[i]);
        AVFormatContext* container = nullptr;
        ASSERT_EQ(avformat_open_input(&container, path.c_str(), nullptr, nullptr), 0) << path;
        ASSERT_EQ(avformat_find_stream_info(container, nullptr), 0);
        // FFmpeg works out the container from the contents too, so the three clips whose names end
        // in .wmv must still come out as AVI.
        EXPECT_STREQ(container->iformat->name, "avi") << path;
        const int video = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const int audio = av_find_best_stream(container, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        // A negative result means there is no such stream, and both results index
        // container->streams below.
        ASSERT_GE(video, 0);
        ASSERT_GE(audio, 0);
        const AVStream* v = container->streams[video];
        const AVStream* a = container->streams[audio];
        EXPECT_EQ(v->codecpar->codec_id, AV_CODEC_ID_MJPEG);
        EXPECT_EQ(v->codecpar->width, 640);
        EXPECT_EQ(v->codecpar->height, 360);
        EXPECT_EQ(av_q2d(v->avg_frame_rate), 25.0);
        EXPECT_EQ(a->codecpar->codec_id, AV_CODEC_ID_PCM_S16LE);
        EXPECT_EQ(a->codecpar->sample_rate, 44100);
        // Frees the streams that v and a point into, so every check on them has to come before
        // this.
        avformat_close_input(&container);

        // Played as the program plays it: 3 to 6 seconds of pictures.
        CMovieClip clip;
        ASSERT_TRUE(clip.OpenFile(path));
        int64_t t = 0;
        int pictures = 0;
        // Decoding the picture is what moves the clip on to the next one, so the two calls go in
        // pairs; t itself is not checked, only the count.
        while (clip.NextFrameTime(t)) {
            clip.DecodeNextFrame(nullptr, 0);
            ++pictures;
        }
        EXPECT_GE(clip.EndTime(), 3000) << path;
        EXPECT_LE(clip.EndTime(), 6000) << path;
        // At 25 pictures a second each lasts 1000 / 25 = 40 ms, so the 3000 to 6000 ms allowed
        // above mean 75 to 150 pictures.
        EXPECT_EQ(pictures * 40, clip.EndTime());
        EXPECT_FALSE(clip.SoundWav().empty());
    }
}

TEST(MediaFilesTest, MakingThemAgainGivesTheSameBytes) {
    for (const synth::SoundJob& job : synth::EffectJobs()) {
        // Two effects stand for the rest, which keeps the encoding short.
        if (job.name != "click" && job.name != "explosion4") continue;
        // The quality and the seed taken from the job's name are inputs to the encoder, so they
        // have to agree with those the build used for the bytes to match.
        const std::vector<uint8_t> again = synth::EncodeOggVorbis(job.make(), 0.3f, static_cast<uint32_t>(synth::SeedOf(job.name)));
        const std::string built = ReadWhole(SoundFolder + "/" + job.name + ".ogg");
        // A plain true or false keeps a mismatch from printing two whole binary files into the
        // test's output.
        EXPECT_TRUE(built == std::string(again.begin(), again.end())) << job.name;
    }
    for (const movies::Clip& c : movies::IntroClips()) {
        if (c.fileName != "QENZ_Studio.avi") continue;
        const std::string path = testing::TempDir() + "/again.avi";
        std::string error;
        ASSERT_TRUE(movies::WriteClip(path, c.format, c.draw, c.sound(), &error)) << error;
        EXPECT_TRUE(ReadWhole(path) == ReadWhole(DataFolder + "/" + c.fileName));
        std::remove(path.c_str());
    }
}

// A write that cannot be made (a folder stands where the temporary file goes) keeps the file that
// was there as it was, and says so: the pictures', the sounds' and the clips' writers alike.
TEST(MediaFilesTest, AFailedWriteKeepsTheOldFileAndIsTold) {
    struct Case {
        const char* writer;
        // Writes the file at path; false with the reason in error.
        std::function<bool(const std::string& path, std::string& error)> write;
    };
    // One row for each writer, all brought to the same signature so that one loop can test them.
    // The picture writer gives no reason for a failure, so its row leaves error untouched.
    const Case cases[] = {
        {"picture",
         [](const std::string& path, std::string&) { return art::WriteFileSafely(path, std::vector<uint8_t>{1, 2, 3}); }},
        {"sound",
         [](const std::string& path, std::string& error) {
             return synth::WriteFileWhole(path, std::vector<uint8_t>{1, 2, 3}, &error);
         }},
        {"clip",
         [](const std::string& path, std::string& error) {
             // A very small clip is enough here: two pictures of 16 x 16, a draw function that
             // does nothing and no sound.
             movies::ClipFormat format;
             format.width = 16;
             format.height = 16;
             format.frames = 2;
             return movies::WriteClip(path, format, [](int, std::vector<uint32_t>&) {}, {}, &error);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        // Made anew for each writer, so nothing one leaves behind can affect the next.
        ScratchFolder scratch;
        const std::string path = scratch.Write("kept.bin", "the old file");
        // A folder cannot be opened as a file for writing, so the writer fails at its temporary
        // file. The name has to be the writers' own, the path with .tmp~ added; with any other the
        // write would go through and the next check would fail.
        scratch.MakeFolder("kept.bin.tmp~");
        std::string error;
        EXPECT_FALSE(c.write(path, error)) << "a failed write reported as made";
        EXPECT_EQ(scratch.Read("kept.bin"), "the old file");
        // The other two must name the file they could not write in their message.
        if (std::string(c.writer) != "picture") {
            EXPECT_NE(error.find(path), std::string::npos) << error;
        }
        // With the way clear the same write is made.
        std::remove((path + ".tmp~").c_str());
        // Drops the reason left by the failed write, so that a failure of the second one does not
        // show it.
        error.clear();
        EXPECT_TRUE(c.write(path, error)) << error;
        EXPECT_NE(scratch.Read("kept.bin"), "the old file");
        EXPECT_FALSE(scratch.Exists("kept.bin.tmp~")) << "no temporary left";
    }
}

}  // namespace
