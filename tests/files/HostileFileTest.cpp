// Truncated, oversized, corrupted and hostile files: refused with "NOT LOADABLE" saying why, or held
// to their tables, never read or written out of bounds, and a refused file leaves a new scenario.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/NewsLines.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "services/headless/Headless.h"
#include "core/StartupSwitches.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/PlaybackLog.h"
#include "state/UnitLoad.h"
#include "tests/files/FilesTestKit.h"

namespace {

// The empty derived class adds no state or setup; it gives these tests a suite name of their own
// on top of FilesTest.
class HostileFileTest : public FilesTest {};

// The "NOT LOADABLE" box of a load from memory (no file name to give) said why.
bool ShowedNotLoadable(const char* why = "is damaged.") {
    // Title and text must both match exactly, so a load that says "is damaged.|It ends early."
    // does not pass for the plain "is damaged." and a test can tell the reasons apart.
    for (const HeadlessMessageBox& box : Headless().messageBoxes)
        if (box.title == "NOT LOADABLE" && box.text == why) return true;
    return false;
}

// After a refused load the tables are those of a new scenario.
void ExpectNewScenario() {
    // Three probes stand for the tables: the header's title, the first equipment slot of unit 0,
    // and the last column, 299, which is an index and so means 300 columns.
    EXPECT_STREQ(ScenarioHeader.title, "New Scenario");
    EXPECT_EQ(UnitTable[0].EQUIPMENT[0].NUMBER, 0u);
    EXPECT_EQ(MapMaxX, 299);
}

TEST_F(HostileFileTest, DamagedFilesAreRefusedWithTheMessage) {
    BuildSampleScenario();
    const std::vector<uint8_t> scenario = SaveToBytes(0);
    // Kind 0 writes a scenario and kind 1 a saved game of the same tables. Because the scenario is
    // a byte-for-byte prefix of the saved game, cutting the saved game to scenario.size() below
    // yields exactly a scenario file.
    const std::vector<uint8_t> good = SaveToBytes(1);
    ASSERT_EQ(std::memcmp(scenario.data(), good.data(), scenario.size()), 0) << "a saved game starts with its scenario";
    struct Mutation {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
        int32_t kind;
        const char* why;
    };
    // A damaged file says what its reader found wrong where it can tell.
    const char* damaged = "is damaged.";
    const char* endsEarly = "is damaged.|It ends early.";
    const char* noDecode = "is damaged.|A block of it|does not decode.";
    const char* savedGame = "is a saved game,|not a scenario.";
    // The first block starts at byte 65868 with a four-byte length, low byte first, and its stream
    // begins at 65868 + 4. Setting byte 3 to 0x7F therefore makes the length at least 0x7F000000,
    // over two thousand million, while decrementing byte 0 shortens it by one. The third column is
    // the kind passed to the load, so an unchanged saved game is refused only because kinds 0 and
    // 2 want a scenario.
    const Mutation mutations[] = {
        {"cut inside the first block", [](auto& b) { b.resize(65868 + 100); }, 1, endsEarly},
        {"cut inside the map block", [](auto& b) { b.resize(65868 + 4000); }, 1, endsEarly},
        {"last byte missing", [](auto& b) { b.pop_back(); }, 1, endsEarly},
        {"cut after the scenario part", [&](auto& b) { b.resize(scenario.size()); }, 1,
         "is a scenario,|not a saved game."},
        {"a scenario with a byte more", [&](auto& b) { b = scenario; b.push_back(0); }, 0, damaged},
        {"a saved game opened as a scenario", [](auto&) {}, 0, savedGame},
        {"a saved game opened from the scenario list", [](auto&) {}, 2, savedGame},
        {"a saved game with a byte more opened as a scenario", [](auto& b) { b.push_back(0); }, 0, damaged},
        {"head block length beyond the staging buffer", [](auto& b) { b[65868 + 3] = 0x7F; }, 1, noDecode},
        {"head block length one short", [](auto& b) { --b[65868]; }, 1, noDecode},
        {"head block stream damaged", [](auto& b) { b[65868 + 4] = 9; }, 1, noDecode},
        {"map block stream scrambled",
         [](auto& b) {
             // Overwrites 600 bytes inside the map block's stream. Multiplying by an odd number
             // makes neighbouring bytes differ by 131 modulo 256: the first written is 68, the
             // next 199.
             for (size_t i = 65868 + 800; i < 65868 + 1400; ++i) b[i] = static_cast<uint8_t>(i * 131);
         },
         1, noDecode},
    };
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.what);
        // Several mutations expect the same text, so a box kept from the previous one could
        // satisfy the check; each load starts with newly installed services.
        InstallHeadlessServices();
        // Each mutation edits its own copy, so damage does not add up from one entry to the next.
        std::vector<uint8_t> bytes = good;
        m.apply(bytes);
        EXPECT_EQ(LoadFromBytes(bytes, m.kind), 0);
        // The failure text shows the first box that did appear; the empty() test keeps [0] from
        // being evaluated on an empty list.
        EXPECT_TRUE(ShowedNotLoadable(m.why)) << (Headless().messageBoxes.empty() ? "" : Headless().messageBoxes[0].text);
        ExpectNewScenario();
    }
}

TEST_F(HostileFileTest, ForeignSignaturesAndOldVersionsAreRefusedSilently) {
    BuildSampleScenario();
    const std::vector<uint8_t> good = SaveToBytes(0);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    // The first case copies 15 characters and their terminator, a well-formed string that is not a
    // known signature. The second fills 20 bytes with 'Q', so a reader looking for the terminator
    // finds none among them.
    const Case cases[] = {
        {"unknown signature", [](auto& b) { std::memcpy(b.data(), "QENX H scenario", 16); }},
        {"signature without its terminator", [](auto& b) { std::memset(b.data(), 'Q', 20); }},
        {"version 45", [](auto& b) { b[284] = 45; }},
        {"empty file", [](auto& b) { b.clear(); }},
        {"header only", [](auto& b) { b.resize(1000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallHeadlessServices();
        std::vector<uint8_t> bytes = good;
        c.apply(bytes);
        EXPECT_EQ(LoadFromBytes(bytes, 0), 0);
        // Silent means no box of any title, so the return value 0 is the caller's only sign of the
        // refusal.
        EXPECT_TRUE(Headless().messageBoxes.empty());
        EXPECT_EQ(UnitTable[0].EQUIPMENT[0].NUMBER, 0u);
    }
    // A signature outside the list resets the header to a scenario titled after "NEW.SCE".
    std::vector<uint8_t> bytes = good;
    std::memcpy(bytes.data(), "QENX H scenario", 16);
    LoadFromBytes(bytes, 0);
    EXPECT_STREQ(ScenarioHeader.title, "NEW");
}

TEST_F(HostileFileTest, FilesNamingForcesThatDoNotExistAreRefused) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // The framework runs SetUp once per test, so the second pass calls it again; otherwise the
        // 7 put into the header by the first pass could end up in the second file too.
        SetUp();
        BuildSampleScenario();
        if (which == 0) {
            // The two passes put the same bad force number in two separate places, the header and
            // the current force, because a check of one says nothing about the other.
            ScenarioHeader.firstForce = 7;
        } else {
            CurrentForce = 7;
        }
        const std::vector<uint8_t> bytes = SaveToBytes(3);
        InstallHeadlessServices();
        EXPECT_EQ(LoadFromBytes(bytes, 3), 0);
        EXPECT_TRUE(ShowedNotLoadable("is damaged.|A value in it|is out of range."))
            << (Headless().messageBoxes.empty() ? "" : Headless().messageBoxes[0].text);
        ExpectNewScenario();
    }
}

TEST_F(HostileFileTest, CountsAndIndexesAreHeldToTheirTables) {
    BuildSampleScenario();
    // The wild values go into the live tables and are saved from there, so the file is well formed
    // and only its contents are out of range. The load must then succeed and correct them.
    NewsItemCount = 100000;
    // This does not fit a signed 32-bit number: read as one it is -294967296, which a signed
    // comparison with the limit would let through.
    PlaybackEventCount = 4000000000u;
    AirmobileLiftCount = 99;
    ObjectiveTrackInUse[0] = 9;
    ObjectiveTrackInUse[1] = -4;
    FormationTable[5].units[3] = 5000;
    UnitTable[7].PARENT = 9999;
    UnitHexIndex[10] = 12000;
    UnitHexIndex[11] = -7;
    CurrentUnit = 77777;
    ComputerPlayerSetting = 12;
    std::memset(UnitTable[3].NAME, 'A', sizeof UnitTable[3].NAME);  // no terminator
    std::memset(PbemRecord.passwords[1], 'p', sizeof PbemRecord.passwords[1]);
    std::memset(NewsItems[2], 'n', sizeof NewsItems[2]);
    std::memset(EventTable[4].NEWS, 'e', sizeof EventTable[4].NEWS);
    const std::vector<uint8_t> bytes = SaveToBytes(1);
    ASSERT_EQ(LoadFromBytes(bytes, 1), 1);
    EXPECT_EQ(NewsItemCount, NewsItemMax);
    EXPECT_EQ(PlaybackEventCount, PlaybackEventLimit);
    EXPECT_EQ(AirmobileLiftCount, AirmobileLiftMax);
    // The value is held to 0 to 3 at both ends: 9 comes down to 3 and -4 comes up to 0.
    EXPECT_EQ(ObjectiveTrackInUse[0], 3);
    EXPECT_EQ(ObjectiveTrackInUse[1], 0);
    // A bad unit index becomes NoUnit and not the nearest valid index, since clamping 5000 would
    // silently point the slot at some real unit.
    EXPECT_EQ(FormationTable[5].units[3], NoUnit);
    EXPECT_EQ(UnitTable[7].PARENT, NoUnit);
    EXPECT_EQ(UnitHexIndex[10], static_cast<int16_t>(NoUnit));
    EXPECT_EQ(UnitHexIndex[11], static_cast<int16_t>(NoUnit));
    EXPECT_EQ(CurrentUnit, NoUnit);
    EXPECT_EQ(ComputerPlayerSetting, 3);
    EXPECT_EQ(std::strlen(UnitTable[3].NAME), sizeof UnitTable[3].NAME - 1);
    EXPECT_EQ(std::strlen(PbemRecord.passwords[1]), 16u);
    // strnlen stops at the field's size, so a missing terminator shows as a length one too great
    // and the count does not run on past the field.
    EXPECT_EQ(strnlen(NewsItems[2], sizeof NewsItems[2]), sizeof NewsItems[2] - 1);
    EXPECT_EQ(std::strlen(EventTable[4].NEWS), sizeof EventTable[4].NEWS - 1);
}

TEST_F(HostileFileTest, BrokenStackLinksAreReportedAndRepaired) {
    BuildSampleScenario();
    const uint32_t unit = 1;  // "Second", with equipment
    ASSERT_NE(UnitTable[unit].EQUIPMENT[0].NUMBER, 0u);
    // 1500 is a valid index into the unit table (force 1's units start at 2000), so a range check
    // alone would accept this link; it is wrong because that unit has no equipment.
    UnitTable[unit].NextInStack = 1500;  // a unit without equipment
    const std::vector<uint8_t> bytes = SaveToBytes(0);
    InstallHeadlessServices();
    // Unlike the damaged files above, this one loads: the link is cut to NoUnit and the player is
    // told, with the unit's name as title and the bad index in the first label.
    ASSERT_EQ(LoadFromBytes(bytes, 0), 1);
    EXPECT_EQ(UnitTable[unit].NextInStack, NoUnit);
    ASSERT_FALSE(Headless().messageBoxes.empty());
    const HeadlessMessageBox& box = Headless().messageBoxes.front();
    EXPECT_EQ(box.title, "Second");
    EXPECT_EQ(box.text, "Next unit|is not valid.|Will fix.");
    EXPECT_EQ(box.labels[0], "next:1500");
}

}  // namespace
