/*
 * Resets process-wide globals before each core test, and afterwards drops whatever the test left
 * open or installed.
 */
#include "tests/core/CoreFixture.h"

#include <cstring>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/NewsLines.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "platform/posix/Folders.h"

void CoreTest::SetUp() {
    ProgramFolder = data.Path();
    DataFolder = data.Path();
    platform::SetCurrentFolder(DataFolder);
    // Builds paths from DataFolder, so it must follow that assignment.
    SetGraphicsFolders("");
    LastFileFolder[0] = 0;
    LogSwitch = 0;
    UberdudeSwitch = 0;
    DebugMessagesFlag = 0;
    GameTypeLetter = 'x';
    ComputerPlayerSetting = 2;
    CropCirclesMode = 0;
    AppMode = ModeEntryScreen;
    SetDefaultSettings();
    ClearNewsItems();
    ReleaseLanguageLibrary();
    ResetTextTable();
    RandomState = 1;
    InstallGameContext(nullptr);
}

void CoreTest::TearDown() {
    CloseLogFile();
    ReleaseLanguageLibrary();
    // A context local to the test body is already destroyed here, so the pointer must not linger.
    InstallGameContext(nullptr);
    platform::SetCurrentFolder("/");
}
