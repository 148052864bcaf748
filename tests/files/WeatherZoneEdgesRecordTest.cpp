// The turn's weather-zone edges in a saved game: kept across a save and a load, absent from a
// scenario, decided on loading a saved game that lacks them, and a damaged record refused with a
// message naming the file, the tables left as a new scenario's and the file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "files/ByteStreams.h"
#include "files/CompressedBlock.h"
#include "files/ScenarioReader.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/ScenarioHeader.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class WeatherZoneEdgesRecordTest : public FilesTest {
protected:
    // The sample game with the weather in force, zone edges at rows 12 and 20 of rows 0..24 (edge
    // rows 9..14 and 17..22), in its turn 3, the edges of the turn decided.
    void SetUp() override {
        FilesTest::SetUp();
        BuildSampleScenario();
        GameOptionFlags[OptionWeather] = 1;
        StandardRules = 0;
        Environment.zoneBoundary1 = 12;
        Environment.zoneBoundary2 = 20;
        ASSERT_EQ(MapMaxY, 24);
        ASSERT_EQ(Calendar.currentTurn, 3);
        RandomState = 2026;
        DecideWeatherZoneEdges();
        edges_ = WeatherZoneEdges;
    }
    WeatherZoneEdgeState edges_;
};

constexpr size_t HeaderBytes = sizeof(ScenarioHeaderRecord);

// The file with its head record changed: the head block is unpacked, changed and packed again.
std::vector<uint8_t> WithHead(const std::vector<uint8_t>& file, const std::function<void(uint8_t*)>& change) {
    FileHeadRecord head{};
    MemorySource source(file.data() + HeaderBytes, file.size() - HeaderBytes);
    EXPECT_EQ(ReadCompressedBlock(source, &head, sizeof head), sizeof head);
    uint32_t packed = 0;
    std::memcpy(&packed, file.data() + HeaderBytes, 4);
    change(reinterpret_cast<uint8_t*>(head.clearedWords));
    std::vector<uint8_t> table(sizeof head);
    std::memcpy(table.data(), &head, sizeof head);
    Bytes out;
    out.data.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(HeaderBytes));
    out.Block(table);
    out.data.insert(out.data.end(), file.begin() + static_cast<std::ptrdiff_t>(HeaderBytes + 4 + packed), file.end());
    return out.data;
}

FileHeadRecord HeadOf(const std::vector<uint8_t>& file) {
    FileHeadRecord head{};
    MemorySource source(file.data() + HeaderBytes, file.size() - HeaderBytes);
    EXPECT_EQ(ReadCompressedBlock(source, &head, sizeof head), sizeof head);
    return head;
}

void FixCheckByte(uint8_t* record) {
    unsigned sum = 0;
    for (int i = 0; i < 15; ++i) sum += record[i];
    record[15] = static_cast<uint8_t>(sum);
}

TEST_F(WeatherZoneEdgesRecordTest, TheTurnsEdgesTravelWithASavedGameAndNotWithAScenario) {
    const std::vector<uint8_t> game = SaveToBytes(1);
    // The record as laid down: tag, turn 3, twelve edge rows, their shifts + 3 in nibbles, check.
    const FileHeadRecord head = HeadOf(game);
    const auto* record = reinterpret_cast<const uint8_t*>(head.clearedWords);
    const uint8_t tag[8] = {0xA7, 'W', 'Z', 0x01, 3, 0, 0, 0};
    EXPECT_EQ(std::memcmp(record, tag, sizeof tag), 0);
    EXPECT_EQ(record[8], 12);
    const int32_t rows[12] = {9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22};
    for (int i = 0; i < 12; ++i) {
        const int nibble = i % 2 == 0 ? record[9 + i / 2] & 0x0F : record[9 + i / 2] >> 4;
        EXPECT_EQ(nibble, edges_.shift[rows[i]] + 3) << "edge row " << rows[i];
    }
    int zones[25];
    for (int32_t row = 0; row <= 24; ++row) zones[row] = WeatherZoneOfRow(row);

    ForgetWeatherZoneEdges();
    ASSERT_EQ(LoadFromBytes(game, 1), 1);
    ASSERT_TRUE(WeatherZoneEdgesKept());
    EXPECT_EQ(std::memcmp(WeatherZoneEdges.shift, edges_.shift, sizeof edges_.shift), 0);
    const uint32_t dice = RandomState;
    for (int32_t row = 0; row <= 24; ++row) EXPECT_EQ(WeatherZoneOfRow(row), zones[row]) << "row " << row;
    EXPECT_EQ(RandomState, dice) << "a question drew";

    // A scenario starts its own edges at turn 0: it carries none, nor the words it found.
    const std::vector<uint8_t> scenario = SaveToBytes(0);
    EXPECT_NE(std::memcmp(HeadOf(scenario).clearedWords, tag, 4), 0);
    ASSERT_EQ(LoadFromBytes(scenario, 0), 1);
    EXPECT_FALSE(WeatherZoneEdgesKept());
}

TEST_F(WeatherZoneEdgesRecordTest, ASavedGameWithoutTheEdgesHasThemDecidedOnLoading) {
    // As an older save: the words hold what they held, no record.
    ForgetWeatherZoneEdges();
    const std::vector<uint8_t> game = SaveToBytes(1);
    EXPECT_EQ(HeadOf(game).clearedWords[2], 77u);
    ASSERT_EQ(LoadFromBytes(game, 1), 1);
    EXPECT_TRUE(WeatherZoneEdgesKept()) << "decided on loading, from the game's dice";
    EXPECT_EQ(WeatherZoneEdges.turn, 3);
    // Without the weather in force nothing is decided.
    GameOptionFlags[OptionWeather] = 0;
    ForgetWeatherZoneEdges();
    const std::vector<uint8_t> dry = SaveToBytes(1);
    ASSERT_EQ(LoadFromBytes(dry, 1), 1);
    EXPECT_FALSE(WeatherZoneEdgesKept());
}

TEST_F(WeatherZoneEdgesRecordTest, ADamagedRecordIsRefusedWithAMessageNamingTheFile) {
    const std::vector<uint8_t> game = SaveToBytes(1);
    const struct {
        const char* what;
        std::function<void(uint8_t*)> change;
    } damages[] = {
        {"a shift changed, the check byte not", [](uint8_t* r) { r[9] ^= 0x01; }},
        {"the check byte changed", [](uint8_t* r) { ++r[15]; }},
        {"a shift beyond 6", [](uint8_t* r) { r[9] = static_cast<uint8_t>((r[9] & 0xF0) | 7); FixCheckByte(r); }},
        {"another turn", [](uint8_t* r) { r[4] = 4; FixCheckByte(r); }},
        {"another number of edge rows", [](uint8_t* r) { r[8] = 6; FixCheckByte(r); }},
    };
    ScratchFolder folder;
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        const std::vector<uint8_t> bytes = WithHead(game, d.change);
        const std::string content(bytes.begin(), bytes.end());
        const std::string path = folder.Write("Autumn battle.sal", content);
        InstallHeadlessServices();
        EXPECT_EQ(LoadScenarioFile(path.c_str(), 1), 0);
        ASSERT_EQ(Headless().messageBoxes.size(), 1u);
        EXPECT_EQ(Headless().messageBoxes[0].title, "NOT LOADABLE");
        EXPECT_EQ(Headless().messageBoxes[0].text,
                  "Autumn battle.sal|is damaged.");
        EXPECT_STREQ(ScenarioHeader.title, "New Scenario");
        EXPECT_EQ(MapMaxX, 299);
        EXPECT_EQ(folder.Read("Autumn battle.sal"), content) << "the file was changed";
    }
    // The record unchanged, packed again, loads.
    InstallHeadlessServices();
    EXPECT_EQ(LoadFromBytes(WithHead(game, [](uint8_t*) {}), 1), 1);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

}  // namespace
