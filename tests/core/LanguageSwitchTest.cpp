#include <gtest/gtest.h>

#include <cstring>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "platform/posix/Files.h"
#include "services/headless/Headless.h"
#include "tests/core/CoreFixture.h"

namespace {

class LanguageSwitchTest : public CoreTest {
protected:
    void InstallLibrary(const std::string& as) {
        if (as.find('/') != std::string::npos) data.MakeFolder(as.substr(0, as.rfind('/')));
        ASSERT_TRUE(platform::CopyFileOver(TEST_LANGUAGE_LIBRARY, data.File(as)));
    }
    std::string MenuName() { return Headless().menu ? Headless().menu->name : ""; }
};

TEST_F(LanguageSwitchTest, WithoutALibraryTheProgramsOwnEnglishAndMenusServe) {
    std::strcpy(TextTable[16], "changed");
    AppMode = ModeEntryScreen;
    ASSERT_TRUE(SwitchLanguage("language"));
    EXPECT_EQ(ResourceModule, ProgramInstance());
    EXPECT_STREQ(Text(16), "English");
    EXPECT_EQ(MenuName(), "ENTRY_MENU");
}

TEST_F(LanguageSwitchTest, LoadsTheLanguageLibraryAndEachModesOwnMenu) {
    InstallLibrary("language.so");
    const struct { int mode; const char* menu; } modes[] = {
        {ModeGame, "GAME_MENU"}, {ModeScenarioEditor, "EDITOR_MENU"}, {ModeForceEditor, "OOB_MENU"},
        {ModeDeploymentEditor, "DEPLOYMENT_MENU"}, {ModeEntryScreen, "ENTRY_MENU"}, {ModePlayback, "VCR_MENU"}};
    for (auto m : modes) {
        AppMode = m.mode;
        ASSERT_TRUE(SwitchLanguage("language"));
        EXPECT_EQ(MenuName(), m.menu);
        EXPECT_STREQ(Headless().menu->items[0].text, "&Fichier");
    }
    EXPECT_TRUE(platform::IsLoadedLibrary(ResourceModule));
    EXPECT_STREQ(Text(16), "Fran\xC3\xA7" "ais");
    EXPECT_STREQ(Text(1573), "janvier");
    EXPECT_STREQ(Text(1584), "December");  // the library lacks it
    // The over-long text is cut to the slot at a character boundary.
    EXPECT_EQ(std::strlen(Text(1574)), 254u);
    EXPECT_EQ(static_cast<unsigned char>(Text(1574)[252]), 0xC3);
}

TEST_F(LanguageSwitchTest, AScenarioCanBringItsOwnLibrary) {
    SetGraphicsFolders("Kursk v.2");
    InstallLibrary("graphics/Kursk v.2/Kursk v.2.so");
    ASSERT_TRUE(SwitchLanguage("Kursk v.2"));
    EXPECT_STREQ(Text(1573), "janvier");
    // A title that names a path elsewhere loads nothing of its own.
    InstallLibrary("evil.so");
    ASSERT_TRUE(SwitchLanguage("../evil"));
    EXPECT_STREQ(Text(1573), "January");
}

TEST_F(LanguageSwitchTest, ALibraryWithoutTheModesMenuEndsTheProgram) {
    ASSERT_TRUE(platform::CopyFileOver(TEST_BROKEN_LANGUAGE_LIBRARY, data.File("language.so")));
    AppMode = ModeGame;
    try {
        SwitchLanguage("language");
        FAIL() << "the program went on";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    ASSERT_EQ(Headless().systemBoxes.size(), 1u);
    EXPECT_EQ(Headless().systemBoxes[0], "CORRUPT LANGUAGE.DLL|DELETE YOUR LANGUAGE.DLL FILE");
}

TEST_F(LanguageSwitchTest, ChooseLanguageOffersTheLibrariesOfTheFolder) {
    InstallLibrary("French.so");
    InstallLibrary("GERMAN.SO");
    InstallLibrary("UnicoWS.so");
    InstallLibrary("language.so");
    data.Write("readme.txt", "not a library");
    Headless().messageBoxAnswers = {3};  // German
    ChooseLanguage();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    const auto& labels = Headless().messageBoxes[0].labels;
    EXPECT_EQ(labels[0], "English");
    EXPECT_EQ(labels[1], "French");
    EXPECT_EQ(labels[2], "German");
    EXPECT_EQ(labels[3], "");
    EXPECT_STREQ(Text(1573), "janvier");  // German.so is our French library under another name
    EXPECT_TRUE(platform::IsLoadedLibrary(ResourceModule));

    Headless().messageBoxAnswers = {1};  // English deletes the language library
    ChooseLanguage();
    EXPECT_FALSE(data.Exists("language.so"));
    EXPECT_STREQ(Text(1573), "January");
    EXPECT_EQ(ResourceModule, ProgramInstance());
}

TEST_F(LanguageSwitchTest, ChooseLanguageMapsShiftedAnswersAndIgnoresOthers) {
    InstallLibrary("French.so");
    Headless().messageBoxAnswers = {4};  // button 2 with Shift, of two
    ChooseLanguage();
    EXPECT_TRUE(data.Exists("language.so"));
    EXPECT_STREQ(Text(1573), "janvier");
    for (int answer : {0, 5, -1, 99}) {
        Headless().messageBoxAnswers = {answer};
        ChooseLanguage();
        EXPECT_TRUE(data.Exists("language.so")) << answer;
    }
}

TEST_F(LanguageSwitchTest, ChooseLanguageWithoutLibrariesAsksNothing) {
    ChooseLanguage();
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(LanguageSwitchTest, ReloadForAScenarioReloadsEveryDependentResource) {
    Headless().scenarioTitle = "Kursk v.2";
    AppMode = ModeScenarioEditor;
    ReloadLanguageResources("Kursk v.2");
    EXPECT_EQ(GraphicsShortTitleFolder, DataFolder + "/graphics/Kursk/");
    EXPECT_EQ(Headless().windowTitle, "Castrelle - Kursk");
    ASSERT_EQ(Headless().equipmentLoads.size(), 1u);
    EXPECT_EQ(Headless().equipmentLoads[0], "Kursk v.2");
    EXPECT_EQ(Headless().graphicsReloads, 1);
    EXPECT_TRUE(Headless().editorIconSheets);
    EXPECT_EQ(MenuName(), "EDITOR_MENU");
}

}  // namespace
