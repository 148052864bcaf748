// The probe: what it accepts by signature, version and program mode, and that it changes
// nothing in memory. And the load's own steps around a file: the scenario-list kind, the
// equipment check and the language and equipment named after a safe title only.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "core/ProgramState.h"
#include "files/EquipmentChecksum.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "platform/posix/System.h"
#include "services/headless/Headless.h"
#include "state/ScenarioValues.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Checks which files the probe accepts and how a load treats a file once it is accepted. The tests
// turn the sample scenario into bytes, patch or spoil a copy, write it to a scratch folder and
// compare the probe's result, or load the bytes directly when the state after a load matters.
// Header, head record and program mode are globals that carry over from case to case, so whatever
// a file should hold is set before the save and the mode under test before the probe. The headless
// services record the boxes shown, and installing them again lets a later check count only its
// own.
class ProbeTest : public FilesTest {};

// Takes the bytes by value, so patching them leaves the caller's vector as it was and one save can
// serve many cases. With the defaults, a null signature and version -1, the bytes are written
// untouched, which is what lets a file of only 14 bytes through; a signature needs at least 20
// bytes and a version at least 285.
std::string WriteFile(const ScratchFolder& folder, const char* name, std::vector<uint8_t> bytes,
                      const char* signature = nullptr, int version = -1) {
    if (signature) {
        // Clearing the 20 bytes first keeps the tail of a longer old signature from surviving
        // behind a shorter new one. The longest signature used here has 17 characters, so a zero
        // always follows it.
        std::memset(bytes.data(), 0, 20);
        std::memcpy(bytes.data(), signature, std::strlen(signature));
    }
    if (version >= 0) bytes[284] = static_cast<uint8_t>(version);
    return folder.Write(name, std::string(bytes.begin(), bytes.end()));
}

TEST_F(ProbeTest, SignaturesAndVersionsGiveTheProbeResult) {
    ScratchFolder folder;
    BuildSampleScenario();
    const std::vector<uint8_t> bytes = SaveToBytes(0);
    struct Case {
        const char* signature;
        int version;
        int32_t result;
    };
    // The ending of the signature picks the result: none gives 1, T gives 2 and K gives 3. The
    // version is judged as well: the same "QENR H scenario" passes at 110 but is refused at 111
    // and at 45, while "QEN scenario T" at 99 still gives 2.
    const Case cases[] = {
        {"QENR H scenario", 110, 1},   {"QENR H scenario T", 110, 2}, {"QENR H scenario K", 110, 3},
        {"QENM scenario", 110, 1},     {"QEN huge scenario", 110, 1}, {"QEN scenario K", 110, 3},
        {"QENR M scenario", 110, 0},   {"Something else", 110, 0},    {"QENR H scenario", 111, 0},
        {"QENR H scenario", 45, 0},    {"QEN huge scenario", 99, 1},  {"QEN scenario T", 99, 2},
    };
    for (const Case& c : cases) {
        const std::string path = WriteFile(folder, "probe.sce", bytes, c.signature, c.version);
        EXPECT_EQ(ProbeScenarioFile(path.c_str()), c.result) << c.signature << " " << c.version;
    }
    EXPECT_EQ(ProbeScenarioFile(""), 0);
}

TEST_F(ProbeTest, TheProbeLeavesTheLoadedHeaderAlone) {
    ScratchFolder folder;
    BuildSampleScenario();
    const std::string path = WriteFile(folder, "old.sce", SaveToBytes(0), "QEN scenario", 99);
    // The live signature is set after the save and differs from the one in the file, so a probe
    // that read into the live header, or converted the old signature there, would show up below.
    SetSignature(ScenarioHeader.signature, HugeSignature);
    AppMode = ModeScenarioEditor;
    HeadRecord.pbemTurnFlag = 0;
    EXPECT_EQ(ProbeScenarioFile(path.c_str()), 1);
    EXPECT_TRUE(SignatureIs(ScenarioHeader.signature, HugeSignature)) << "the probe renamed the live signature";
}

TEST_F(ProbeTest, ProgramModesRefusePbemAndPlayOnlyFiles) {
    ScratchFolder folder;
    BuildSampleScenario();
    struct Case {
        uint32_t pbemTurnFlag, playOnly;
        int32_t mode, result;
    };
    // The two flags close different editors. A PBEM file is refused by the scenario and deployment
    // editors but passes in the force editor; a play-only file is refused by the scenario and
    // force editors.
    const Case cases[] = {
        {1, 0, ModeScenarioEditor, 0}, {1, 0, ModeDeploymentEditor, 0}, {1, 0, ModeGame, 1}, {1, 0, ModeForceEditor, 1},
        {0, 1, ModeGame, 1}, {0, 1, ModeEntryScreen, 1}, {0, 1, ModeScenarioEditor, 0}, {0, 1, ModeForceEditor, 0},
    };
    for (const Case& c : cases) {
        HeadRecord.pbemTurnFlag = c.pbemTurnFlag;
        HeadRecord.playOnly = c.playOnly;
        // Every file is saved in game mode and the case's mode is set only afterwards, so a
        // differing result comes from the probe and not from the save.
        AppMode = ModeGame;
        const std::string path = WriteFile(folder, "mode.sce", SaveToBytes(0));
        AppMode = c.mode;
        EXPECT_EQ(ProbeScenarioFile(path.c_str()), c.result) << c.pbemTurnFlag << c.playOnly << " mode " << c.mode;
    }
}

TEST_F(ProbeTest, AFileThatCannotBeOpenedShowsTheSystemsError) {
    ScratchFolder folder;
    ScenarioRefusal why = ScenarioRefusal::None;
    EXPECT_EQ(ProbeScenarioFile(folder.File("missing.sce").c_str(), &why), 0);
    EXPECT_EQ(why, ScenarioRefusal::CannotOpen);
    // Counted before the load below, so the single system box is the probe's own.
    ASSERT_EQ(Headless().systemBoxes.size(), 1u);
    EXPECT_EQ(Headless().systemBoxes[0], "Error|" + folder.File("missing.sce") + ": " + platform::ErrorText(ENOENT));
    EXPECT_EQ(LoadScenarioFile(folder.File("missing.sce").c_str(), 0), 0);
    // Its box was the probe's: the refusal adds none.
    ShowScenarioRefusal(folder.File("missing.sce").c_str(), why);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

// Every refusal has its reason: a file without a signature of ours (damaged there or never one), a
// file of ours cut short or broken, one made by a later version, and the files a mode does not open.
TEST_F(ProbeTest, ARefusalSaysWhy) {
    ScratchFolder folder;
    BuildSampleScenario();
    const std::vector<uint8_t> scenario = SaveToBytes(0);
    const std::vector<uint8_t> saved = SaveToBytes(1);
    // Each flag is up for one save only. Left set, the PBEM flag would also end up in the
    // play-only file, and that case would no longer test one cause.
    HeadRecord.pbemTurnFlag = 1;
    const std::vector<uint8_t> pbem = SaveToBytes(0);
    HeadRecord.pbemTurnFlag = 0;
    HeadRecord.playOnly = 1;
    const std::vector<uint8_t> playOnly = SaveToBytes(0);
    HeadRecord.playOnly = 0;
    // Overwrites the bytes from `from` up to but not including `to`, stopping at the end of the
    // data. The value changes with the position: byte 0 becomes 0xA5, byte 1 becomes 0xA4.
    auto damage = [](std::vector<uint8_t> b, size_t from, size_t to) {
        for (size_t i = from; i < to && i < b.size(); ++i) b[i] = static_cast<uint8_t>(0xA5 ^ i);
        return b;
    };
    auto cut = [](std::vector<uint8_t> b, size_t n) {
        b.resize(n);
        return b;
    };
    const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 's', 'c', 'e', 'n', 'a', 'r', 'i', 'o'};
    // The header takes 65,868 bytes and a four-byte prefix opens the head block. Cutting at 65868
    // + 30 therefore keeps the header, the prefix and 26 bytes of the body, so the file ends
    // early. Damage from 65868 + 4 spares the prefix and spoils 36 bytes of the body, so the
    // length holds and decoding fails instead. Damaging the first 400 bytes also turns version
    // byte 284 into 185, yet the expected reason is the signature, not a later version.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* signature;
        int version;
        int32_t mode;
        ScenarioRefusal why;
    } cases[] = {
        {"a scenario", scenario, nullptr, -1, ModeEntryScreen, ScenarioRefusal::None},
        {"a text file", junk, nullptr, -1, ModeEntryScreen, ScenarioRefusal::NotAScenario},
        {"the first 400 bytes damaged", damage(scenario, 0, 400), nullptr, -1, ModeEntryScreen,
         ScenarioRefusal::NotAScenario},
        {"a saved game cut to 1,000 bytes", cut(saved, 1000), nullptr, -1, ModeEntryScreen,
         ScenarioRefusal::EndsEarly},
        {"cut inside the head block", cut(saved, 65868 + 30), nullptr, -1, ModeEntryScreen,
         ScenarioRefusal::EndsEarly},
        {"the head block damaged", damage(saved, 65868 + 4, 65868 + 40), nullptr, -1, ModeEntryScreen,
         ScenarioRefusal::BlockDoesNotDecode},
        {"a later version", scenario, nullptr, 111, ModeEntryScreen, ScenarioRefusal::Newer},
        {"a version before the oldest", scenario, nullptr, 45, ModeEntryScreen, ScenarioRefusal::Damaged},
        {"another signature", scenario, "Something else", -1, ModeEntryScreen, ScenarioRefusal::NotAScenario},
        {"a signature the probe does not take", scenario, "QENR M scenario", -1, ModeEntryScreen,
         ScenarioRefusal::NotAScenario},
        {"a PBEM game in the scenario editor", pbem, nullptr, -1, ModeScenarioEditor, ScenarioRefusal::PbemInEditor},
        {"a file for play only in the force editor", playOnly, nullptr, -1, ModeForceEditor, ScenarioRefusal::PlayOnly},
    };
    for (const auto& c : cases) {
        AppMode = c.mode;
        const std::string path = WriteFile(folder, "refused.sce", c.bytes, c.signature, c.version);
        // Starts as a refusal, so the accepted scenario passes only if the probe itself sets the
        // reason to None.
        ScenarioRefusal why = ScenarioRefusal::Damaged;
        EXPECT_EQ(ProbeScenarioFile(path.c_str(), &why) != 0, c.why == ScenarioRefusal::None) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    AppMode = ModeEntryScreen;
    // All these files exist and open, so no refusal among them may raise the system's error box.
    EXPECT_TRUE(Headless().systemBoxes.empty());

    // The box names the file without its folders, then why.
    const struct {
        ScenarioRefusal why;
        const char* text;
    } texts[] = {
        {ScenarioRefusal::NotAScenario, "Harlow Road.sce|is damaged or is not|a scenario or saved game."},
        {ScenarioRefusal::Damaged, "Harlow Road.sce|is damaged."},
        {ScenarioRefusal::EndsEarly, "Harlow Road.sce|is damaged.|It ends early."},
        {ScenarioRefusal::BlockDoesNotDecode, "Harlow Road.sce|is damaged.|A block of it|does not decode."},
        {ScenarioRefusal::ValueOutOfRange, "Harlow Road.sce|is damaged.|A value in it|is out of range."},
        {ScenarioRefusal::Newer, "Harlow Road.sce|This version of|Castrelle can not load|this scenario."},
        {ScenarioRefusal::SavedGameAsScenario, "Harlow Road.sce|is a saved game,|not a scenario."},
        {ScenarioRefusal::ScenarioAsSavedGame, "Harlow Road.sce|is a scenario,|not a saved game."},
        {ScenarioRefusal::PbemInEditor, "Harlow Road.sce|is a PBEM game, which|the editors can not open."},
        {ScenarioRefusal::PlayOnly, "Harlow Road.sce|is for play only, which|the editors can not open."},
        {ScenarioRefusal::None, ""},
    };
    // Three of these reasons do not occur in the probe cases above: a value out of range and the
    // two mix-ups of scenario and saved game. Their texts are checked here by passing the reason
    // directly.
    for (const auto& t : texts) {
        InstallHeadlessServices();
        ShowScenarioRefusal("/games/scenarios/Harlow Road.sce", t.why);
        // An empty text marks the reason None, for which no box may appear.
        if (!*t.text) {
            EXPECT_TRUE(Headless().messageBoxes.empty());
            continue;
        }
        ASSERT_EQ(Headless().messageBoxes.size(), 1u) << t.text;
        EXPECT_EQ(Headless().messageBoxes[0].title, "NOT LOADABLE");
        EXPECT_EQ(Headless().messageBoxes[0].text, t.text);
        EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Continue");
    }
}

TEST_F(ProbeTest, AScenarioFromTheListIsPlayedByTheForceThatDoesNotMoveFirstAndLosesMoveTargets) {
    BuildSampleScenario();
    UnitTable[0].GOINGTOX = 3;
    UnitTable[0].GOINGTOY = 3;
    const std::vector<uint8_t> bytes = SaveToBytes(0);
    AppMode = ModeGame;
    // Kind 2 is the scenario list. The file's first force is 1, so the player gets 1 - 1 = 0, and
    // the move target 3 is cleared to NoHex.
    ASSERT_EQ(LoadFromBytes(bytes, 2), 1);
    EXPECT_EQ(CurrentForce, 0) << "the sample's first force is 1";
    EXPECT_EQ(UnitTable[0].GOINGTOX, NoHex);
    // The same bytes loaded as kind 0 bring the target 3 back, so the file still held it and the
    // clearing belongs to kind 2 alone.
    ASSERT_EQ(LoadFromBytes(bytes, 0), 1);
    EXPECT_EQ(UnitTable[0].GOINGTOX, 3);
}

TEST_F(ProbeTest, TheEquipmentCheckRecordsOrComparesTheChecksum) {
    BuildSampleScenario();
    // Zero stands for a checksum not yet recorded: the load fills in that of the current equipment
    // and shows no box. The save has to be of kind 1, which keeps the recorded value instead of
    // writing the current one.
    HeadRecord.equipmentChecksum = 0;
    const std::vector<uint8_t> unrecorded = SaveToBytes(1);
    InstallHeadlessServices();
    ASSERT_EQ(LoadFromBytes(unrecorded, 1), 1);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_EQ(HeadRecord.equipmentChecksum, EquipmentChecksum());

    BuildSampleScenario();
    // One more than the current checksum is sure to differ from it. The mismatch only warns: the
    // load still returns 1.
    HeadRecord.equipmentChecksum = EquipmentChecksum() + 1;
    const std::vector<uint8_t> other = SaveToBytes(1);
    InstallHeadlessServices();
    ASSERT_EQ(LoadFromBytes(other, 1), 1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Equipment Check");
    EXPECT_EQ(Headless().messageBoxes[0].text, "You are|playing with the|wrong .eqp file.");
}

TEST_F(ProbeTest, OnlyAPlainTitleNamesTheEquipmentFile) {
    struct Case {
        const char* title;
        const char* equipment;
    };
    // The title becomes the equipment name as it stands when it holds only letters, digits, spaces
    // and dots, as in the first case. A single slash, as in "a/b", or an empty title falls back to
    // "Equipment", so a title from a file cannot lead to another folder.
    const Case cases[] = {
        {"Operation North v.1.2", "Operation North v.1.2"},
        {"../../etc/passwd", "Equipment"},
        {"a/b", "Equipment"},
        {"", "Equipment"},
    };
    for (const Case& c : cases) {
        // The test framework runs the setup once per test, so it is repeated here for each title.
        SetUp();
        BuildSampleScenario();
        std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", c.title);
        const std::vector<uint8_t> bytes = SaveToBytes(0);
        InstallHeadlessServices();
        ASSERT_EQ(LoadFromBytes(bytes, 0), 1) << c.title;
        // Stops the test when nothing was loaded, because back() on an empty list is undefined.
        ASSERT_FALSE(Headless().equipmentLoads.empty());
        EXPECT_EQ(Headless().equipmentLoads.back(), c.equipment) << c.title;
    }
}

}  // namespace
