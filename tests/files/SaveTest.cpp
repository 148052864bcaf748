// Saving: a failed save leaves the previous file whole and says so; the writer changes in memory
// only what it should; the PBEM identity list; the completeness word.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>

#include "core/SettingsFile.h"
#include "files/EquipmentChecksum.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "platform/posix/System.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/PlaceNames.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class SaveTest : public FilesTest {};

// Writes beyond the limit fail (EFBIG) as on a full disk, for the length of the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    sighandler_t old_;
};

TEST_F(SaveTest, AWriteThatFailsHalfWayLeavesThePreviousFileIntact) {
    ScratchFolder folder;
    const std::string path = folder.File("turn.sal");
    BuildSampleScenario();
    ASSERT_EQ(SaveGameFile(path, 1), 1);
    const std::string before = folder.Read("turn.sal");
    ASSERT_GT(before.size(), 100000u);

    Calendar.currentTurn = 9;  // something to tell the two saves apart
    InstallHeadlessServices();
    {
        FileSizeLimit limit(60000);
        EXPECT_EQ(SaveGameFile(path, 1), 0);
    }
    EXPECT_EQ(folder.Read("turn.sal"), before) << "the failed save damaged the previous file";
    EXPECT_FALSE(folder.Exists("turn.sal.tmp~")) << "the temporary file was left behind";
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "WRITE ERROR");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Could not write|to file.|" + platform::ErrorText(EFBIG));

    // Without the limit the same save replaces the file, and it loads.
    ASSERT_EQ(SaveGameFile(path, 1), 1);
    EXPECT_NE(folder.Read("turn.sal"), before);
    ASSERT_EQ(LoadScenarioFile(path.c_str(), 1), 1);
    EXPECT_EQ(Calendar.currentTurn, 9);
}

TEST_F(SaveTest, AFileThatCannotBeCreatedIsReported) {
    ScratchFolder folder;
    BuildSampleScenario();
    EXPECT_EQ(SaveGameFile(folder.File("no/such/folder/x.sce"), 0), 0);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "WRITE ERROR");
}

TEST_F(SaveTest, SavingLeavesTheTextsInMemoryAsTheyWere) {
    BuildSampleScenario();
    // "é" has a code-page form, "€" too, the Greek letter has none: none of them may change in memory.
    const char* name = "Caf\xC3\xA9 \xE2\x82\xAC \xCE\xA9";
    std::snprintf(UnitTable[0].NAME, sizeof UnitTable[0].NAME, "%s", name);
    std::snprintf(PlaceNameTable[0].name, sizeof PlaceNameTable[0].name, "%s", name);
    const auto before = Snapshot();
    SaveToBytes(1);
    SaveToBytes(0);
    const auto after = Snapshot();
    EXPECT_STREQ(UnitTable[0].NAME, name);
    EXPECT_EQ(std::memcmp(before->header.texts, after->header.texts, sizeof before->header.texts), 0);
    EXPECT_EQ(std::memcmp(before->placeNames, after->placeNames, sizeof before->placeNames), 0);
    EXPECT_EQ(std::memcmp(before->units, after->units, sizeof before->units), 0);
}

TEST_F(SaveTest, TextsTravelThroughTheCodePageOrAsTheyAreWithTheTag) {
    struct Case {
        const char* briefing;
        const char* name;
        const char* loaded;
    };
    const Case cases[] = {
        // Without the tag the texts go through the code page: what it holds comes back.
        {"Plain briefing", "Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"Plain briefing", "\xCE\xA9mega", "?mega"},
        // "Utf-8" is not the tag: converted as well.
        {"Written in Utf-8", "\xCE\xA9mega", "?mega"},
        // With the tag, even inside a sentence, every text is stored as it is.
        {"This file is UTF-8 encoded", "\xCE\xA9mega", "\xCE\xA9mega"},
        {"utf-8", "\xCE\xA9mega", "\xCE\xA9mega"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.briefing);
        SetUp();
        BuildSampleScenario();
        std::snprintf(ScenarioHeader.texts[0], sizeof ScenarioHeader.texts[0], "%s", c.briefing);
        std::snprintf(UnitTable[0].NAME, sizeof UnitTable[0].NAME, "%s", c.name);
        ASSERT_EQ(LoadFromBytes(SaveToBytes(0), 0), 1);
        EXPECT_STREQ(UnitTable[0].NAME, c.loaded);
    }
}

TEST_F(SaveTest, ALongUtf8NameIsCutToItsFieldOnLoading) {
    BuildSampleScenario();
    // 19 bytes that are not UTF-8 are written as they are: in the file they are 19 code-page
    // characters, each of which becomes two bytes of UTF-8 on loading.
    std::memset(UnitTable[0].NAME, 0xE9, sizeof UnitTable[0].NAME - 1);
    ASSERT_EQ(LoadFromBytes(SaveToBytes(0), 0), 1);
    std::string expected;
    for (int i = 0; i < 9; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(std::string(UnitTable[0].NAME), expected) << "cut to the field on a character boundary";
}

TEST_F(SaveTest, TheIdentityListHoldsEachPlayerOnceFromTurnZero) {
    BuildSampleScenario();
    Calendar.currentTurn = 0;
    std::snprintf(PbemPlayerIdentity, sizeof PbemPlayerIdentity, "%s", "alice@example");
    SaveToBytes(1);
    SaveToBytes(3);
    EXPECT_STREQ(PbemRecord.reloadTag, "0alice@example");
    std::snprintf(PbemPlayerIdentity, sizeof PbemPlayerIdentity, "%s", "bob");
    SaveToBytes(1);
    EXPECT_STREQ(PbemRecord.reloadTag, "0alice@examplebob");
    Calendar.currentTurn = 1;
    std::snprintf(PbemPlayerIdentity, sizeof PbemPlayerIdentity, "%s", "carol");
    SaveToBytes(1);
    EXPECT_STREQ(PbemRecord.reloadTag, "0alice@examplebob") << "only turn 0 adds identities";
    // An identity that would not fit whole is not appended, and the list stays terminated.
    Calendar.currentTurn = 0;
    std::memset(PbemRecord.reloadTag, 'x', sizeof PbemRecord.reloadTag - 10);
    PbemRecord.reloadTag[sizeof PbemRecord.reloadTag - 10] = 0;
    std::snprintf(PbemPlayerIdentity, sizeof PbemPlayerIdentity, "%s", "a-long-identity");
    SaveToBytes(1);
    EXPECT_EQ(std::strlen(PbemRecord.reloadTag), sizeof PbemRecord.reloadTag - 10);
}

TEST_F(SaveTest, TheWriterSetsWhatTheKindAsksAndNothingElse) {
    BuildSampleScenario();
    HeadRecord.equipmentChecksum = 12345;
    StandardRules = 1;
    GameOptionFlags[OptionStandardRules] = 0;
    PbemRecord.pbemStarted = 1;
    std::memset(PbemRecord.marker, 'z', sizeof PbemRecord.marker);
    SaveToBytes(1);
    EXPECT_EQ(HeadRecord.equipmentChecksum, 12345u) << "a saved game keeps the recorded checksum";
    EXPECT_EQ(GameOptionFlags[OptionStandardRules], 1u);
    EXPECT_EQ(PbemRecord.pbemStarted, 1u) << "memory keeps its own turn-file flag";
    EXPECT_STREQ(PbemRecord.marker, PbemMarkerText);
    EXPECT_EQ(PbemRecord.marker[sizeof PbemRecord.marker - 1], 'z') << "the rest of the field is kept";
    SaveToBytes(3);
    EXPECT_EQ(HeadRecord.equipmentChecksum, EquipmentChecksum());
}

TEST_F(SaveTest, ThePbemFlagOfTheFileFollowsTheKind) {
    BuildSampleScenario();
    for (int32_t kind : {1, 3}) {
        PbemRecord.pbemStarted = kind == 1 ? 1 : 0;
        const std::vector<uint8_t> bytes = SaveToBytes(kind);
        ASSERT_EQ(LoadFromBytes(bytes, 1), 1);
        EXPECT_EQ(PbemRecord.pbemStarted, kind == 3 ? 1u : 0u) << kind;
    }
}

TEST_F(SaveTest, TheCompletenessWordIsStoredBeforeWriting) {
    BuildSampleScenario();
    ScenarioHeader.completeness = 2;
    SaveToBytes(0);
    // The sample leaves units of both forces undeployed off the map, among other critical flags.
    EXPECT_EQ(ScenarioHeader.completeness, 0u);
}

}  // namespace
