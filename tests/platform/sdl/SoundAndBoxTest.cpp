// The mixer wrapper on SDL's dummy sound device, the beeps, and message boxes without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/Audio.h"
#include "platform/sdl/MessageBox.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using namespace platform;

namespace {

class SoundTest : public sdltest::SdlTest {};

// A WAV file of 100 ms of 16-bit mono silence at 22,050 Hz.
std::vector<uint8_t> SilentWav() {
    const uint32_t samples = 2205, dataBytes = samples * 2;
    std::vector<uint8_t> w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint32_t v) { for (int i = 0; i < 2; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(t[i])); };
    tag("RIFF"); u32(36 + dataBytes); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    tag("data"); u32(dataBytes);
    w.resize(w.size() + dataBytes, 0);
    return w;
}

}  // namespace

TEST_F(SoundTest, SamplesAndBeepsPlayOnChannelsUntilStopped) {
    ASSERT_TRUE(OpenAudio(4));
    EXPECT_EQ(SetChannelCount(8), 8);
    std::vector<uint8_t> wav = SilentWav();
    SampleHandle sample = LoadSampleFromMemory(wav.data(), wav.size());
    ASSERT_NE(sample, nullptr);
    int32_t channel = PlaySample(sample, -1, -1);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(IsChannelPlaying(channel));
    StopChannel(channel);
    EXPECT_FALSE(IsChannelPlaying(channel));
    Beep(0, 0);
    EXPECT_TRUE(IsChannelPlaying(-1)) << "the beep plays";
    StopChannel(-1);
    MessageBeep(0x10);
    EXPECT_TRUE(IsChannelPlaying(-1));
    FreeSample(sample);
    EXPECT_EQ(LoadSampleFromMemory(wav.data(), 10), nullptr) << "a cut file is refused";
    EXPECT_EQ(LoadMusic("/nonexistent/track.ogg"), nullptr);
    EXPECT_FALSE(IsMusicPlaying());
    CloseAudio();
    EXPECT_FALSE(AudioOpen());
    Beep(440, 100);  // nothing, and no harm, without a device
    EXPECT_FALSE(IsChannelPlaying(-1));
    EXPECT_EQ(PlaySample(nullptr), -1);
}

TEST_F(SoundTest, BoxesWithoutADisplayGoToTheLog) {
    std::vector<std::string> logged;
    SetMessageBoxLog([&](const std::string& caption, const std::string& text) { logged.push_back(caption + "|" + text); });
    EXPECT_EQ(MessageBox("The area inside\r\nyour window", "Castrelle", MB_ICONHAND | MB_SYSTEMMODAL), IDOK);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Castrelle|The area inside\nyour window");
    SetMessageBoxLog(nullptr);
}

// Once the program can show boxes of its own, a box the system could not show goes there too,
// after the log has it; taken away, the log alone has it again.
TEST_F(SoundTest, ABoxTheSystemCannotShowGoesToTheStandInOnceThereIsOne) {
    std::vector<std::string> seen;
    SetMessageBoxLog([&](const std::string& caption, const std::string&) { seen.push_back("log " + caption); });
    SetMessageBoxStandIn([&](const std::string& caption, const std::string& text) {
        seen.push_back("box " + caption + "|" + text);
    });
    EXPECT_EQ(MessageBox("The manual could not be opened.\r\n\r\n/games/vardane xv help.html", "MANUAL", MB_OK), IDOK);
    SetMessageBoxStandIn(nullptr);
    EXPECT_EQ(MessageBox("Again", "MANUAL", MB_OK), IDOK);
    SetMessageBoxLog(nullptr);
    const std::vector<std::string> expected = {
        "log MANUAL", "box MANUAL|The manual could not be opened.\n\n/games/vardane xv help.html", "log MANUAL"};
    EXPECT_EQ(seen, expected);
}
