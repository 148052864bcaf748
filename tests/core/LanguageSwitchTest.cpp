#include <gtest/gtest.h>

#include <cstring>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "platform/posix/Files.h"
#include "services/headless/Headless.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/TestLanguages.h"

namespace {

class LanguageSwitchTest : public CoreTest {
protected:
    void InstallLibrary(const std::string& as, const language::LanguageFile& file = FrenchLanguage()) {
        if (as.find('/') != std::string::npos) data.MakeFolder(as.substr(0, as.rfind('/')));
        WriteLanguage(data.File(as), file);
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
    InstallLibrary("language.lang");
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

// A library that lacks an id gets the English text there, never the previous library's; the texts
// made at run time stay where they are.
TEST_F(LanguageSwitchTest, ALibraryLackingAnIdShowsEnglishNotThePreviousLibrarysText) {
    language::LanguageFile german = FrenchLanguage();
    german.texts.insert(german.texts.begin() + 6, {1584, "Dezember"});  // after 1574
    german.texts.push_back({TextId::ThisIsADraw, "Unentschieden."});
    InstallLibrary("language.lang", german);
    const int32_t made = FindOrAddTextId("Ruritanian tank");
    ASSERT_GE(made, LocalisedTextCount);
    ASSERT_TRUE(SwitchLanguage("language"));
    ASSERT_STREQ(Text(1584), "Dezember");
    ASSERT_STREQ(Text(TextId::ThisIsADraw), "Unentschieden.");

    InstallLibrary("language.lang", FrenchLanguage());
    ASSERT_TRUE(SwitchLanguage("language"));
    EXPECT_STREQ(Text(1573), "janvier");
    EXPECT_STREQ(Text(1584), "December");
    EXPECT_STREQ(Text(TextId::ThisIsADraw), "This is a draw.");
    EXPECT_STREQ(Text(made), "Ruritanian tank");
    EXPECT_EQ(FindOrAddTextId("Ruritanian tank"), made);
}

TEST_F(LanguageSwitchTest, EverySwitchReloadsTheFontsAndCursors) {
    InstallLibrary("language.lang");
    const int before = Headless().fontAndCursorReloads;
    ASSERT_TRUE(SwitchLanguage("language"));
    ASSERT_TRUE(SwitchLanguage("no such scenario"));
    EXPECT_EQ(Headless().fontAndCursorReloads, before + 2);
    EXPECT_EQ(Headless().calls["ReloadFontsAndCursors"], before + 2);
}

TEST_F(LanguageSwitchTest, AScenarioCanBringItsOwnLibrary) {
    SetGraphicsFolders("Kursk v.2");
    InstallLibrary("graphics/Kursk v.2/Kursk v.2.lang");
    ASSERT_TRUE(SwitchLanguage("Kursk v.2"));
    EXPECT_STREQ(Text(1573), "janvier");
    // A title that names a path elsewhere loads nothing of its own.
    InstallLibrary("evil.lang");
    ASSERT_TRUE(SwitchLanguage("../evil"));
    EXPECT_STREQ(Text(1573), "January");
}

// A scenario's own library that could not serve every mode would end the program later with
// advice about language.lang; it is refused at once and the default library serves instead.
TEST_F(LanguageSwitchTest, AScenarioLibraryThatCannotServeEveryModeIsRefused) {
    language::LanguageFile german = FrenchLanguage();
    german.texts[4].text = "Januar";  // 1573
    InstallLibrary("language.lang", german);
    SetGraphicsFolders("Kursk");
    struct Case {
        const char* what;
        language::LanguageFile file;
    };
    const Case cases[] = {
        {"no game menu", FrenchLanguage("GAME_MENU")},
        {"no playback menu", FrenchLanguage("VCR_MENU")},
        {"no silver font", FrenchLanguage("", "QENSFONT_BMP")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallLibrary("graphics/Kursk/Kursk.lang", c.file);
        AppMode = ModeGame;
        ASSERT_NO_THROW(SwitchLanguage("Kursk"));
        EXPECT_STREQ(Text(1573), "Januar");
        EXPECT_EQ(MenuName(), "GAME_MENU");
        EXPECT_TRUE(Headless().systemBoxes.empty());
    }
    // A file our reader refuses is no library: the default one serves.
    data.Write("graphics/Kursk/Kursk.lang", "VLNG and then nothing that holds");
    ASSERT_NO_THROW(SwitchLanguage("Kursk"));
    EXPECT_STREQ(Text(1573), "Januar");
    // Without language.lang, the program's own resources.
    platform::DeleteFile(data.File("language.lang"));
    InstallLibrary("graphics/Kursk/Kursk.lang", FrenchLanguage("", "QENMFONT_BMP"));
    ASSERT_NO_THROW(SwitchLanguage("Kursk"));
    EXPECT_EQ(ResourceModule, ProgramInstance());
    EXPECT_STREQ(Text(1573), "January");
}

TEST_F(LanguageSwitchTest, ALibraryWithoutTheModesMenuEndsTheProgram) {
    InstallLibrary("language.lang", FrenchLanguage("GAME_MENU"));
    AppMode = ModeGame;
    try {
        SwitchLanguage("language");
        FAIL() << "the program went on";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.code, 1);
    }
    ASSERT_EQ(Headless().systemBoxes.size(), 1u);
    EXPECT_EQ(Headless().systemBoxes[0], std::string(Text(TextId::LanguageFileFaultCaption)) + "|" +
                                          Text(TextId::LanguageFileFaultText));
    EXPECT_NE(Headless().systemBoxes[0].find("Damaged language file"), std::string::npos);
    EXPECT_NE(Headless().systemBoxes[0].find("language.lang"), std::string::npos);
}

// A menu taken from a library is the shell's own copy: it outlives the library.
TEST_F(LanguageSwitchTest, TheShellKeepsItsOwnCopyOfTheMenu) {
    InstallLibrary("language.lang");
    AppMode = ModeGame;
    ASSERT_TRUE(SwitchLanguage("language"));
    ASSERT_TRUE(platform::IsLoadedLibrary(ResourceModule));
    ReleaseLanguageLibrary();
    ASSERT_NE(Headless().menu, nullptr);
    EXPECT_EQ(MenuName(), "GAME_MENU");
    ASSERT_EQ(Headless().menu->count, 2);
    EXPECT_STREQ(Headless().menu->items[0].text, "&Fichier");
    EXPECT_STREQ(Headless().menu->items[1].text, "&Quitter");
    EXPECT_EQ(Headless().menu->items[1].id, 40004);
}

TEST_F(LanguageSwitchTest, ChooseLanguageOffersTheLibrariesOfTheFolder) {
    InstallLibrary("French.lang");
    InstallLibrary("GERMAN.LANG");
    InstallLibrary("UnicoWS.lang");
    InstallLibrary("language.lang");
    data.Write("readme.txt", "not a library");
    Headless().messageBoxAnswers = {3};  // German
    ChooseLanguage();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    const auto& labels = Headless().messageBoxes[0].labels;
    EXPECT_EQ(labels[0], "English");
    EXPECT_EQ(labels[1], "French");
    EXPECT_EQ(labels[2], "German");
    EXPECT_EQ(labels[3], "");
    EXPECT_STREQ(Text(1573), "janvier");  // German.lang is our French library under another name
    EXPECT_TRUE(platform::IsLoadedLibrary(ResourceModule));

    Headless().messageBoxAnswers = {1};  // English deletes the language library
    ChooseLanguage();
    EXPECT_FALSE(data.Exists("language.lang"));
    EXPECT_STREQ(Text(1573), "January");
    EXPECT_EQ(ResourceModule, ProgramInstance());
}

TEST_F(LanguageSwitchTest, ChooseLanguageMapsShiftedAnswersAndIgnoresOthers) {
    InstallLibrary("French.lang");
    Headless().messageBoxAnswers = {4};  // button 2 with Shift, of two
    ChooseLanguage();
    EXPECT_TRUE(data.Exists("language.lang"));
    EXPECT_STREQ(Text(1573), "janvier");
    for (int answer : {0, 5, -1, 99}) {
        Headless().messageBoxAnswers = {answer};
        ChooseLanguage();
        EXPECT_TRUE(data.Exists("language.lang")) << answer;
    }
}

// The chosen file goes in through a temporary file renamed into place, and a file that our
// reader refuses never replaces a working language.lang.
TEST_F(LanguageSwitchTest, ChooseLanguageNeverLeavesABrokenOrHalfWrittenLanguageFile) {
    InstallLibrary("language.lang");
    data.Write("Broken.lang", "VLNG\x01");
    std::string before;
    ASSERT_TRUE(platform::ReadWholeFile(data.File("language.lang"), before));
    Headless().messageBoxAnswers = {2};  // Broken
    ChooseLanguage();
    ASSERT_EQ(Headless().messageBoxes.back().labels[1], "Broken");
    std::string after;
    ASSERT_TRUE(platform::ReadWholeFile(data.File("language.lang"), after));
    EXPECT_EQ(after, before);
    EXPECT_STREQ(Text(1573), "janvier");

    language::LanguageFile german = FrenchLanguage();
    german.texts[4].text = "Januar";
    InstallLibrary("Deutsch.lang", german);
    Headless().messageBoxAnswers = {3};  // English, Broken, Deutsch
    ChooseLanguage();
    EXPECT_STREQ(Text(1573), "Januar");
    EXPECT_FALSE(data.Exists("language.lang.tmp~"));
}

// A data folder without a settings file asks once: the answer is taken, the settings file written,
// and the next start asks nothing. A box that ended without a choice (0: the window closed under
// it) keeps the language file, even though "English" is the first button.
TEST_F(LanguageSwitchTest, TheFirstStartAsksForALanguageOnce) {
    struct Case {
        const char* what;
        int answer;
        bool fileKept;
        const char* january;
    };
    const Case cases[] = {
        {"English", 1, false, "January"},
        {"French", 2, true, "janvier"},
        {"no choice", 0, true, "janvier"},
    };
    Headless().haveWindow = true;  // the question comes once the window is up; its placement is stored
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::DeleteFile(SettingsFilePath());
        InstallLibrary("language.lang");
        InstallLibrary("French.lang");
        ASSERT_TRUE(SwitchLanguage("language"));
        Headless().messageBoxes.clear();
        Headless().messageBoxAnswers = {c.answer};
        ASSERT_FALSE(HasLanguageConfig());
        EXPECT_TRUE(AskLanguageOnFirstStart());
        ASSERT_EQ(Headless().messageBoxes.size(), 1u);
        EXPECT_EQ(Headless().messageBoxes[0].labels[0], "English");
        EXPECT_EQ(data.Exists("language.lang"), c.fileKept);
        EXPECT_STREQ(Text(1573), c.january);
        EXPECT_TRUE(data.Exists("qen.cfg"));
        EXPECT_TRUE(HasLanguageConfig());
        EXPECT_FALSE(AskLanguageOnFirstStart());
        EXPECT_EQ(Headless().messageBoxes.size(), 1u) << "asked again";
    }
}

// "English" where the language file cannot be deleted (here a folder of that name, which unlink
// refuses even to root): what stands is left as it is, the choice goes on, and the log says why.
TEST_F(LanguageSwitchTest, AnEnglishAnswerWhoseDeleteFailsLeavesEverythingInPlace) {
    LogSwitch = 1;
    OpenLogFile();
    data.MakeFolder("language.lang");
    const std::string inside = data.Write("language.lang/notes.txt", "kept");
    InstallLibrary("French.lang");
    Headless().messageBoxAnswers = {1};
    ChooseLanguage();
    CloseLogFile();
    std::string kept;
    ASSERT_TRUE(platform::ReadWholeFile(inside, kept));
    EXPECT_EQ(kept, "kept");
    EXPECT_TRUE(data.Exists("French.lang"));
    EXPECT_EQ(ResourceModule, ProgramInstance());
    EXPECT_STREQ(Text(1573), "January");
    const std::string log = data.Read("qenz_log.txt");
    const size_t told = log.find("Could not delete ");
    ASSERT_NE(told, std::string::npos) << log;
    EXPECT_NE(log.find("language.lang: ", told), std::string::npos) << log;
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
