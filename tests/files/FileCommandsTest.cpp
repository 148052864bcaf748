// The file commands run headless: the dialogs they open (title, filter, initial name, extension,
// folder), scripted answers, what they write, and what a cancel or a failure leaves behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/FileCommands.h"
#include "files/ScenarioFileNames.h"
#include "files/ScenarioFileServices.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioRecords.h"
#include "files/ScenarioWriter.h"
#include "platform/posix/Files.h"
#include "platform/posix/System.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class FileCommandsTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        InstallHeadlessServices();
        oldData_ = DataFolder;
        DataFolder = folder_.Path();
        std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", folder_.File("scenarios").c_str());
        folder_.MakeFolder("scenarios");
        folder_.MakeFolder("Saves");
        SetTitle("Operation North v.1.2");
    }
    void TearDown() override {
        DataFolder = oldData_;
        LastFileFolder[0] = 0;
        FilesTest::TearDown();
    }
    static void SetTitle(const char* title) {
        std::memset(ScenarioHeader.title, 0, sizeof ScenarioHeader.title);
        std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", title);
    }
    static void Answer(const std::string& path) { Headless().fileDialogAnswers.push_back(path); }
    const HeadlessFileDialog& OnlyDialog() {
        EXPECT_EQ(Headless().fileDialogs.size(), 1u);
        return Headless().fileDialogs.back();
    }

    ScratchFolder folder_;

private:
    std::string oldData_;
};

TEST_F(FileCommandsTest, EachDialogIsOpenedAsTheCommandDescribesIt) {
    struct Case {
        const char* command;
        int (*run)();
        bool save;
        const char* title;
        const char* description;
        const char* pattern;
        const char* initialName;
        const char* extension;
        const char* folder;  // under the scratch folder
    };
    Calendar.currentTurn = 4;
    const Case cases[] = {
        {"save scenario", [] { return SaveGameFileCommand(0); }, true, "Save Scenario As", "Scenario Files", "*.sce",
         "Operation North v.1.2.sce", "sce", "scenarios"},
        {"save game", [] { return SaveGameFileCommand(1); }, true, "Save Game As", "Saved Games", "*.sal",
         "Operation North 5.sal", "sal", "Saves"},
        {"save PBEM", [] { return SaveGameFileCommand(3); }, true, "Save PBEM Game As", "PBEM Games", "*.pbl",
         "Operation North.pbl", "pbl", "Saves"},
        {"save standard", [] { return SaveStandardScenarioCommand(); }, true, "Save Scenario As", "Scenario Files",
         "*.sce", "Operation North.sce", "sce", "scenarios"},
        {"dump", [] { SaveDumpCommand(); return 0; }, true, "Dump Scenario", "Scenario Dumps", "*.TXT",
         "Operation North.TXT", "TXT", "scenarios"},
        {"open scenario", [] { return LoadGameFileCommand(0); }, false, "Open Scenario", "Scenario Files", "*.sce", "",
         "sce", "scenarios"},
        {"open other kind", [] { return LoadGameFileCommand(7); }, false, "Open Scenario", "Scenario Files", "*.sce",
         "", "sce", "scenarios"},
        {"open game", [] { return LoadGameFileCommand(1); }, false, "Open Saved or PBEM game", "Saved Games", "*.sal",
         "", "sal", "Saves"},
        {"open PBEM", [] { return LoadGameFileCommand(3); }, false, "Open PBEM or Saved game", "PBEM Games", "*.pbl",
         "", "pbl", "Saves"},
        {"save OOB", [] { return SaveOobFileCommand(); }, true, "Save Order of Battle", "OOB Files", "*.ool",
         "Operation North.OOL", "OOL", "scenarios"},
        {"save standard OOB", [] { return SaveStandardOobFileCommand(); }, true, "Save Order of Battle", "OOB Files",
         "*.oob", "Operation North.oob", "OOB", "scenarios"},
        {"open OOB", [] { return OpenOobFileCommand(); }, false, "Open Order of Battle", "OOB Files", "*.ool", "*.OOL",
         "OOL", "scenarios"},
        {"save map", [] { return SaveMapFileCommand(); }, true, "Save Map", "Map Files", "*.mal",
         "Operation North.MAL", "MAL", "scenarios"},
        {"save standard map", [] { return SaveStandardMapFileCommand(); }, true, "Save Map", "Map Files", "*.map",
         "Operation North.MAP", "MAP", "scenarios"},
        {"open map", [] { return OpenMapFileCommand(); }, false, "Open Map", "Map Files", "*.mal", "*.mal", "MAL",
         "scenarios"},
        {"open unit", [] { return OpenUnitFileCommand(); }, false, "Open Unit", "Unit Files", "*.unt", "*.unt", "unt",
         "scenarios"},
        {"open XML map", [] { return OpenXmlMapCommand(); }, false, "Open Map", "XML Map Files", "*.mml", "*.mml",
         "MML", "scenarios"},
        {"map picture", [] { ExportMapBitmapCommand(); return 0; }, true, "Create Map File (BMP)", "Map Dumps", "*.bmp",
         "Operation North.bmp", "bmp", "Saves"},
    };
    for (const Case& c : cases) {
        InstallHeadlessServices();  // no answer queued: every dialog is cancelled
        EXPECT_EQ(c.run(), 0) << c.command;
        ASSERT_EQ(Headless().fileDialogs.size(), 1u) << c.command;
        const HeadlessFileDialog& d = Headless().fileDialogs[0];
        EXPECT_EQ(d.save, c.save) << c.command;
        EXPECT_EQ(d.title, c.title) << c.command;
        EXPECT_EQ(d.description, c.description) << c.command;
        EXPECT_EQ(d.pattern, c.pattern) << c.command;
        EXPECT_EQ(d.initialName, c.initialName) << c.command;
        EXPECT_EQ(d.defaultExtension, c.extension) << c.command;
        EXPECT_EQ(d.initialFolder, folder_.File(c.folder)) << c.command;
        EXPECT_TRUE(Headless().messageBoxes.empty()) << c.command;  // a cancel shows no box
    }

    // The unit dialog offers the current unit's name.
    InstallHeadlessServices();
    CurrentUnit = AddUnit("force=0 rifles=3 name=Scouts");
    EXPECT_EQ(SaveUnitFileCommand(), 0);
    EXPECT_EQ(OnlyDialog().initialName, "Scouts.unt");
    EXPECT_EQ(OnlyDialog().title, "Save Unit");
}

TEST_F(FileCommandsTest, CancelledSavesSayWhyOnTheHelpLine) {
    for (int kind : {0, 1, 3}) {
        InstallHeadlessServices();
        EXPECT_EQ(SaveGameFileCommand(kind), 0);
        EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Failed to get save file name.") << kind;
    }
    InstallHeadlessServices();
    SaveDumpCommand();
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Failed to get save file name.");
    InstallHeadlessServices();
    EXPECT_EQ(OpenMapFileCommand(), 0);  // side files return silently
    EXPECT_TRUE(Headless().helpLines.empty());
}

TEST_F(FileCommandsTest, SavingAScenarioNamesItAfterTheFile) {
    // The files subsystem's own provider answers the title from the header.
    InstallFileServices(&ScenarioFileServicesProvider());
    Answer(folder_.File("scenarios/Desert Fox.sce"));
    HeadRecord.playOnly = 1;
    EXPECT_EQ(SaveGameFileCommand(0), 1);
    EXPECT_STREQ(ScenarioFileTitle, "Desert Fox.sce");
    EXPECT_STREQ(ScenarioHeader.title, "Desert Fox");
    EXPECT_TRUE(SignatureIs(ScenarioHeader.signature, HugeSignature));
    EXPECT_EQ(HeadRecord.playOnly, 0u);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "");
    ASSERT_TRUE(folder_.Exists("scenarios/Desert Fox.sce"));
    EXPECT_NE(ProbeScenarioFile(folder_.File("scenarios/Desert Fox.sce").c_str()), 0);
    EXPECT_EQ(Headless().windowTitle, std::string(Text(TextId::ProductName)) + " - Desert Fox");
    EXPECT_EQ(ScenarioTitle(), "Desert Fox");
}

// The map picture that could not be written says so in the write error box; one refused as too
// big has had its own box and shows no other.
TEST_F(FileCommandsTest, AMapPictureNotWrittenShowsTheWriteError) {
    struct Case {
        bool fails, refused;
        size_t boxes;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 0}}) {
        InstallHeadlessServices();
        Headless().mapPictureFails = c.fails;
        Headless().mapPictureRefused = c.refused;
        Answer(folder_.File("Saves/map.bmp"));
        ExportMapBitmapCommand();
        ASSERT_EQ(Headless().exportedMaps.size(), 1u);
        ASSERT_EQ(Headless().messageBoxes.size(), c.boxes) << c.fails << c.refused;
        if (c.boxes) {
            EXPECT_EQ(Headless().messageBoxes[0].title, "WRITE ERROR");
        }
    }
}

// A game in progress, saved as a game or as a PBEM turn file, never replaces a scenario's file,
// whatever the letter case of its ending: the file stays as it was and the refusal is told. A
// scenario is still saved over one.
TEST_F(FileCommandsTest, AGameIsNeverSavedOverAScenarioFile) {
    BuildSampleScenario();
    for (const char* name : {"Varn Crossing.sce", "Varn Crossing.SCE"}) {
        for (int kind : {1, 3}) {
            SCOPED_TRACE(testing::Message() << name << " kind " << kind);
            const std::string path = folder_.Write(std::string("scenarios/") + name, "the sample scenario");
            InstallHeadlessServices();
            Answer(path);
            EXPECT_EQ(SaveGameFileCommand(kind), 0);
            EXPECT_EQ(folder_.Read(std::string("scenarios/") + name), "the sample scenario");
            ASSERT_EQ(Headless().messageBoxes.size(), 1u);
            EXPECT_EQ(Headless().messageBoxes[0].title, "WRITE ERROR");
            EXPECT_EQ(Headless().messageBoxes[0].text, "A game is never|saved over|a scenario file.");
        }
    }
    InstallHeadlessServices();
    Answer(folder_.File("scenarios/Varn Crossing.sce"));
    EXPECT_EQ(SaveGameFileCommand(0), 1);
    EXPECT_NE(folder_.Read("scenarios/Varn Crossing.sce"), "the sample scenario");
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

// A save through a dialog that cannot be written keeps the old file and says why (the file's name
// stays out: the player has just chosen it): the temporary file cannot be made (a folder stands in
// its way) or the disk is full (it leads to /dev/full).
TEST_F(FileCommandsTest, AFailedSaveThroughADialogKeepsTheOldFileAndSaysWhy) {
    BuildSampleScenario();
    const struct {
        const char* command;
        const char* file;  // under the scratch folder
        std::function<void()> save;
    } commands[] = {
        {"Save Game As", "Saves/turn.sal", [] { EXPECT_EQ(SaveGameFileCommand(1), 0); }},
        {"Save Scenario As", "scenarios/North.sce", [] { EXPECT_EQ(SaveGameFileCommand(0), 0); }},
        {"the standard layout", "scenarios/North.sce", [] { EXPECT_EQ(SaveStandardScenarioCommand(), 0); }},
        {"the dump", "scenarios/North.TXT", [] { SaveDumpCommand(); }},
    };
    const struct {
        const char* what;
        std::function<void(const std::string&)> block;  // given the temporary file's path
        int error;
    } blocks[] = {
        {"no temporary file", [](const std::string& tmp) { ASSERT_EQ(::mkdir(tmp.c_str(), 0755), 0); }, EISDIR},
        {"a full disk", [](const std::string& tmp) { ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0); }, ENOSPC},
    };
    for (const auto& c : commands) {
        for (const auto& b : blocks) {
            SCOPED_TRACE(testing::Message() << c.command << ", " << b.what);
            const std::string path = folder_.Write(c.file, "the old file");
            const std::string tmp = path + ".tmp~";
            InstallHeadlessServices();
            b.block(tmp);
            Answer(path);
            c.save();
            EXPECT_EQ(folder_.Read(c.file), "the old file");
            ASSERT_EQ(Headless().messageBoxes.size(), 1u);
            EXPECT_EQ(Headless().messageBoxes[0].title, "WRITE ERROR");
            EXPECT_EQ(Headless().messageBoxes[0].text, "Could not write|to file.|" + platform::ErrorText(b.error));
            ::rmdir(tmp.c_str());
            ::unlink(tmp.c_str());
        }
    }
}

TEST_F(FileCommandsTest, APbemSaveWritesTheEndOfTurnCopyWithNoMovementLeft) {
    BuildSampleScenario();
    SetTitle("Operation North");
    CurrentForce = 0;
    const uint32_t unit = AddUnit("force=0 rifles=3 at=1,0 left=7");
    const uint32_t enemy = AddUnit("force=1 rifles=3 at=3,0 left=5");
    HeadRecord.pbemTurnFlag = 1;
    PbemRecord.pbemStarted = 1;

    Answer(folder_.File("Saves/Turn 7.pbl"));
    ASSERT_EQ(SaveGameFileCommand(3), 1);
    EXPECT_EQ(EndOfTurnCopyPath(folder_.File("Saves/Turn 7.pbl")), folder_.File("Saves/END_OF_TURN_DO_NOT_SEND_Turn 7.sal"));
    ASSERT_TRUE(folder_.Exists("Saves/Turn 7.pbl"));
    ASSERT_TRUE(folder_.Exists("Saves/END_OF_TURN_DO_NOT_SEND_Turn 7.sal"));
    EXPECT_EQ(UnitTable[unit].MovementLeft, 7);  // given back
    EXPECT_EQ(HeadRecord.pbemTurnFlag, 1u);
    EXPECT_EQ(PbemRecord.pbemStarted, 1u);

    // The copy is a saved game in which the moving force has spent its movement.
    InstallHeadlessServices();
    ASSERT_EQ(LoadScenarioFile(folder_.File("Saves/END_OF_TURN_DO_NOT_SEND_Turn 7.sal").c_str(), 1), 1);
    EXPECT_EQ(UnitTable[unit].MovementLeft, 0);
    EXPECT_EQ(UnitTable[enemy].MovementLeft, 5);
}

TEST_F(FileCommandsTest, OnlyALowerCasePblPathGetsTheCopy) {
    BuildSampleScenario();
    HeadRecord.pbemTurnFlag = 1;
    Answer(folder_.File("Saves/TURN8.PBL"));
    ASSERT_EQ(SaveGameFileCommand(3), 1);
    EXPECT_TRUE(folder_.Exists("Saves/TURN8.PBL"));
    EXPECT_FALSE(folder_.Exists("Saves/END_OF_TURN_DO_NOT_SEND_TURN8.sal"));
    // A name typed without one gets the lower-case extension the dialog lists: the copy comes too.
    Answer(folder_.File("Saves/TURN9"));
    ASSERT_EQ(SaveGameFileCommand(3), 1);
    EXPECT_TRUE(folder_.Exists("Saves/TURN9.pbl"));
    EXPECT_TRUE(folder_.Exists("Saves/END_OF_TURN_DO_NOT_SEND_TURN9.sal"));
}

// One scenario, one file: a name typed without an extension gets ".sce", and a name that differs
// from a file on disk only in letter case is that file, whatever the dialog gave back.
TEST_F(FileCommandsTest, ANameThatMatchesAFileButForLetterCaseIsThatFile) {
    BuildSampleScenario();
    Answer(folder_.File("scenarios/Harlow Road"));
    ASSERT_EQ(SaveGameFileCommand(0), 1);
    EXPECT_TRUE(folder_.Exists("scenarios/Harlow Road.sce"));
    EXPECT_FALSE(folder_.Exists("scenarios/Harlow Road.SCE"));

    // A file written by another hand in capitals is the one the next save replaces.
    platform::RenameFile(folder_.File("scenarios/Harlow Road.sce"), folder_.File("scenarios/Harlow Road.SCE"));
    Calendar.currentTurn = 7;
    for (const char* typed : {"scenarios/Harlow Road", "scenarios/harlow road.sce"}) {
        Answer(folder_.File(typed));
        ASSERT_EQ(SaveGameFileCommand(0), 1) << typed;
        EXPECT_FALSE(folder_.Exists("scenarios/Harlow Road.sce")) << typed;
        EXPECT_FALSE(folder_.Exists("scenarios/harlow road.sce")) << typed;
        EXPECT_STREQ(ScenarioFileTitle, "Harlow Road.SCE") << typed;
        EXPECT_STREQ(ScenarioHeader.title, "Harlow Road") << typed;
    }
    Calendar.currentTurn = 0;
    ASSERT_EQ(LoadScenarioFile(folder_.File("scenarios/Harlow Road.SCE").c_str(), 0), 1);
    EXPECT_EQ(Calendar.currentTurn, 7) << "the file in capitals holds the last save";
}

// A quick save that cannot be written keeps the last one and says which file and why: the
// temporary file cannot be made (a folder stands in its way) or the disk is full (it leads to
// /dev/full).
TEST_F(FileCommandsTest, AQuickSaveThatFailsKeepsTheLastOneAndSaysWhichFileAndWhy) {
    BuildSampleScenario();
    folder_.Write("Saves/quick.sal", "the last quick save");
    const struct {
        const char* what;
        std::function<void()> block;
        int error;
    } cases[] = {
        {"no temporary file", [&] { folder_.MakeFolder("Saves/quick.sal.tmp~"); }, EISDIR},
        {"a full disk", [&] { ASSERT_EQ(::symlink("/dev/full", folder_.File("Saves/quick.sal.tmp~").c_str()), 0); },
         ENOSPC},
    };
    for (const auto& c : cases) {
        InstallHeadlessServices();
        c.block();
        AutoSaveGame("quick");
        EXPECT_EQ(folder_.Read("Saves/quick.sal"), "the last quick save") << c.what;
        ASSERT_EQ(Headless().messageBoxes.size(), 1u) << c.what;
        EXPECT_EQ(Headless().messageBoxes[0].title, "WRITE ERROR");
        EXPECT_EQ(Headless().messageBoxes[0].text, "Could not write|to file.|quick.sal|" + platform::ErrorText(c.error))
            << c.what;
        ::rmdir(folder_.File("Saves/quick.sal.tmp~").c_str());
        ::unlink(folder_.File("Saves/quick.sal.tmp~").c_str());
    }
    // Free again: written, and nothing said.
    InstallHeadlessServices();
    AutoSaveGame("quick");
    EXPECT_NE(folder_.Read("Saves/quick.sal"), "the last quick save");
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(FileCommandsTest, AutoSavesGoToTheOneSavesFolder) {
    BuildSampleScenario();
    AutoSaveGame("auto");
    ASSERT_TRUE(folder_.Exists("Saves/auto.sal"));
    const std::string first = folder_.Read("Saves/auto.sal");
    Calendar.currentTurn += 5;
    AutoSaveGame("auto");  // overwritten each time
    EXPECT_TRUE(folder_.Read("Saves/auto.sal") != first);
    EXPECT_TRUE(Headless().messageBoxes.empty());

    // A data folder whose folder is spelt "SAVES" is used as it stands, not doubled.
    ScratchFolder other;
    other.MakeFolder("SAVES");
    DataFolder = other.Path();
    EXPECT_EQ(SavesFolder(), other.File("SAVES"));
    AutoSaveGame("quick");
    EXPECT_TRUE(other.Exists("SAVES/quick.sal"));
    EXPECT_FALSE(other.Exists("Saves"));
}

TEST_F(FileCommandsTest, ARefusedFileIsNamedAndTheSettingComesBack) {
    const std::string junk = folder_.Write("scenarios/junk.sce", "not a scenario at all");
    ComputerPlayerSetting = 1;
    Answer(junk);
    EXPECT_EQ(LoadGameFileCommand(0), 0);
    EXPECT_EQ(ComputerPlayerSetting, 1);
    ASSERT_FALSE(Headless().messageBoxes.empty());
    EXPECT_EQ(Headless().messageBoxes.back().title, "NOT LOADABLE");
    EXPECT_EQ(Headless().messageBoxes.back().text, "junk.sce|is damaged or is not|a scenario or saved game.");
    EXPECT_STREQ(ScenarioFileTitle, "junk.sce");

    // A cancelled dialog shows nothing and leaves no path.
    InstallHeadlessServices();
    EXPECT_EQ(LoadGameFileCommand(1), 0);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_STREQ(ChosenScenarioPath, "");
}

TEST_F(FileCommandsTest, ALoadThroughTheDialogAndThroughThePicker) {
    BuildSampleScenario();
    const std::string path = folder_.File("scenarios/North.sce");
    ASSERT_EQ(SaveGameFile(path, 0), 1);
    const int32_t savedTurn = Calendar.currentTurn;
    Calendar.currentTurn = savedTurn + 11;

    Answer(path);
    EXPECT_EQ(LoadGameFileCommand(0), 1);
    EXPECT_STREQ(ChosenScenarioPath, path.c_str());
    EXPECT_EQ(Calendar.currentTurn, savedTurn);

    InstallHeadlessServices();
    Headless().scenarioSelectionAnswers.push_back(path);
    EXPECT_EQ(LoadGameFileCommand(2), 1);
    EXPECT_TRUE(Headless().fileDialogs.empty());  // the picker, no dialog

    // A picked path too long for the path buffer is no choice.
    InstallHeadlessServices();
    Headless().scenarioSelectionAnswers.push_back("/" + std::string(300, 'a'));
    EXPECT_STREQ(get_scenario_filename(2), "");
}

TEST_F(FileCommandsTest, FiltersAndNamesAreCutToFit) {
    auto filter = BuildFileFilter("Scenario Dumps", "*.TXT");
    EXPECT_STREQ(filter.c_str(), "Scenario Dumps");
    EXPECT_STREQ(filter.text + 15, "*.TXT");
    EXPECT_EQ(filter.text[21], 0);
    EXPECT_EQ(filter.text[254], 0);

    // A translated description too long for the buffer keeps the pattern and the double NUL.
    const std::string longDescription(300, 'd');
    filter = BuildFileFilter(longDescription.c_str(), "*.sce");
    const size_t n = std::strlen(filter.c_str());
    EXPECT_EQ(n, 255u - 3 - 5);
    EXPECT_STREQ(filter.text + n + 1, "*.sce");
    EXPECT_EQ(filter.text[n + 6], 0);

    // A title of 263 characters still gets its extension in the 260-byte name field.
    SetTitle(std::string(263, 't').c_str());
    EXPECT_EQ(SaveGameFileCommand(0), 0);
    const std::string offered = OnlyDialog().initialName;
    EXPECT_EQ(offered.size(), 259u);
    EXPECT_EQ(offered.substr(offered.size() - 4), ".sce");
}

}  // namespace
