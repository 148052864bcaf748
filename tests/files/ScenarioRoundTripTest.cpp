// Round trips of every kind of file: what is saved loads back byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "tests/files/FilesTestKit.h"

namespace {

class RoundTripTest : public FilesTest {};

TEST_F(RoundTripTest, EveryKindLoadsBackTheTablesItSaved) {
    for (int32_t kind : {0, 1, 3}) {
        SCOPED_TRACE(kind);
        SetUp();
        BuildSampleScenario();
        const std::vector<uint8_t> bytes = SaveToBytes(kind);
        auto saved = Snapshot();
        // A PBEM turn file carries its turn-file flag; memory keeps its own until the file is read.
        EXPECT_EQ(saved->pbem.pbemStarted, 0u);
        if (kind == 3) saved->pbem.pbemStarted = 1;
        ASSERT_EQ(LoadFromBytes(bytes, kind), 1);
        const auto loaded = Snapshot();
        if (kind == 0) {
            // A scenario carries no save-game part: what it held comes from the new scenario.
            saved->pbem = loaded->pbem;
            std::memcpy(saved->playback, loaded->playback, sizeof saved->playback);
            const size_t from = offsetof(SavedValuesImage, currentUnit);
            std::memcpy(reinterpret_cast<uint8_t*>(&saved->values) + from,
                        reinterpret_cast<const uint8_t*>(&loaded->values) + from, sizeof(SavedValuesImage) - from);
            EXPECT_EQ(loaded->values.currentUnit, 0u);
        }
        std::vector<std::string> diff = DifferingParts(*saved, *loaded);
        EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
    }
}

}  // namespace
