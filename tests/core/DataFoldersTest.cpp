#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "services/headless/Headless.h"
#include "tests/core/CoreFixture.h"

namespace {

using DataFoldersTest = CoreTest;

TEST_F(DataFoldersTest, ProgramFolderFromTheCommandLine) {
    const struct { const char* line; const char* folder; } cases[] = {
        {"\"/opt/my games/vardane3\" p1", "/opt/my games"},
        {"/usr/games/vardane3 nodelay", "/usr/games"},
        {"vardane3 nodelay", "."},
        {"\"vardane3\"", "."},
        {"/vardane3", "/"},
    };
    for (auto c : cases) {
        ProgramFolderFromCommandLine(c.line);
        EXPECT_EQ(ProgramFolder, c.folder) << c.line;
    }
    EXPECT_EQ(DataFolderFromProgramFolder("/opt/v3/Release"), "/opt/v3");
    EXPECT_EQ(DataFolderFromProgramFolder("/opt/v3/debug"), "/opt/v3");
    EXPECT_EQ(DataFolderFromProgramFolder("/opt/v3/Releases"), "/opt/v3/Releases");
}

TEST_F(DataFoldersTest, GraphicsFoldersForAScenarioName) {
    SetGraphicsFolders("Kursk v.2");
    EXPECT_EQ(GraphicsFolder, DataFolder + "/graphics/");
    EXPECT_EQ(AltGraphicsFolder, DataFolder + "/altgraphics/");
    EXPECT_EQ(GraphicsTitleFolder, DataFolder + "/graphics/Kursk v.2/");
    EXPECT_EQ(GraphicsShortTitleFolder, DataFolder + "/graphics/Kursk/");
    EXPECT_EQ(AltGraphicsShortTitleFolder, DataFolder + "/altgraphics/Kursk/");
    // Titles that could climb out of the data folders name no folder.
    for (const char* unsafe : {"../../x", "a/b", "c:evil", "..", "x\\y"}) {
        SetGraphicsFolders(unsafe);
        EXPECT_EQ(GraphicsTitleFolder, GraphicsFolder) << unsafe;
        EXPECT_EQ(AltGraphicsShortTitleFolder, AltGraphicsFolder) << unsafe;
    }
}

TEST_F(DataFoldersTest, StripVersionSuffix) {
    EXPECT_STREQ(StripVersionSuffix("Battle v.2").c_str(), "Battle");
    EXPECT_STREQ(StripVersionSuffix("Battle").c_str(), "Battle");
    EXPECT_STREQ(StripVersionSuffix(" v.2 Battle v.3").c_str(), " v.2 Battle v.3");
    EXPECT_STREQ(StripVersionSuffix("").c_str(), "");
    std::string longTitle(400, 't');
    EXPECT_EQ(std::strlen(StripVersionSuffix(longTitle.c_str()).c_str()), 263u);
}

// Each candidate folder of the search holds its own copy of "x.bmp"; removing them one by one
// shows the order.
TEST_F(DataFoldersTest, OpenDataFileSearchesTheFoldersInOrder) {
    CFakeContext context;
    context.startYear = 1941;  // shown year 1942: year folders from 1942 down
    InstallGameContext(&context);
    std::strcpy(LastFileFolder, data.File("last").c_str());
    SetGraphicsFolders("Kursk v.2");
    const char* order[] = {"altgraphics/Kursk v.2", "graphics/Kursk v.2", "altgraphics/Kursk", "graphics/Kursk",
                           "last", "altgraphics/1942", "graphics/1940", "altgraphics", "graphics"};
    for (const char* folder : order) data.Write(std::string(folder) + "/x.bmp", folder);
    for (const char* folder : order) {
        std::string found;
        platform::File f = OpenDataFile("x.bmp", &found);
        ASSERT_TRUE(f.Valid()) << folder;
        EXPECT_EQ(found, data.File(std::string(folder) + "/x.bmp"));
        std::remove(found.c_str());
    }
    std::string found;
    EXPECT_FALSE(OpenDataFile("x.bmp", &found).Valid());
    EXPECT_EQ(found, GraphicsFolder + "x.bmp");  // the last path tried
}

TEST_F(DataFoldersTest, OpenDataFileLogsTheScenarioAndLastFileSteps) {
    LogSwitch = 1;
    OpenLogFile();
    data.Write("graphics/x.bmp", "g");
    OpenDataFile("x.bmp", nullptr);  // no scenario, no last-file folder: nothing to log
    std::strcpy(LastFileFolder, "/nowhere");
    SetGraphicsFolders("Kursk");
    OpenDataFile("X.BMP", nullptr);  // and found although its case differs
    CloseLogFile();
    // A title without a version names the same folders twice, and both tries are logged.
    std::string scenarioTries = "1 LOADING " + DataFolder + "/altgraphics/Kursk/X.BMP\r\n"
                                "2 LOADING " + DataFolder + "/graphics/Kursk/X.BMP\r\n";
    EXPECT_EQ(data.Read("qenz_log.txt"),
              "Open QENZ log.\r\n" + scenarioTries + scenarioTries +
              "3 LOADING /nowhere/X.BMP\r\n"
              "Close QENZ log.\r\n");
}

TEST_F(DataFoldersTest, YearFolderSearch) {
    CFakeContext context;
    InstallGameContext(&context);
    std::string base = data.File("sound");
    data.MakeFolder("sound1940");
    data.MakeFolder("sound1850");
    context.startYear = 1939;
    EXPECT_EQ(FindYearFolder(base), base + "1940/");
    context.startYear = 1938;
    EXPECT_EQ(FindYearFolder(base), base + "1850/");
    context.startYear = 1800;  // tries only 1850
    EXPECT_EQ(FindYearFolder(base), base + "1850/");
    EXPECT_EQ(FindYearFolder(data.File("none")), data.File("none"));
}

// Inside a search scope the search answers from what it learnt of the folders; on seeded random
// trees (names that differ only in case, year folders and year files, folders named like the
// pictures, missing scenario folders) it must give every answer the plain search gives: the file
// opened, the path tried last, and where a reader that cannot use the file would go on from.
TEST_F(DataFoldersTest, ASearchScopeAnswersAsThePlainSearch) {
    CFakeContext context;
    InstallGameContext(&context);
    const char* names[] = {"x.bmp", "X.BMP", "x.Bmp", "units_1_0.bmp", "Units_1_0.bmp", "s_units_1_0.bmp", "1941"};
    const char* titles[] = {"Kursk v.2", "Kursk", "KURSK v.2", "kursk"};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ScratchFolder tree;
        DataFolder = tree.Path();
        std::mt19937 rng(seed * 131);
        auto below = [&](uint32_t n) { return rng() % n; };
        // Folders the search may visit, some of them in another case than the search asks for.
        std::vector<std::string> folders = {"graphics", "altgraphics", "last"};
        if (below(3) == 0) folders[0] = "Graphics";
        if (below(3) == 0) folders[1] = "ALTGRAPHICS";
        for (const std::string base : {"graphics", "altgraphics"}) {
            for (int i = 0, n = static_cast<int>(below(3)); i < n; ++i)
                folders.push_back(base + "/" + titles[below(4)]);
            for (int i = 0, n = static_cast<int>(below(4)); i < n; ++i) {
                const std::string year = base + "/" + std::to_string(1850 + below(120));
                // A year may be a file as well as a folder: either ends the year search.
                if (tree.Exists(year)) continue;
                if (below(4) == 0) tree.Write(year, "not a folder");
                else folders.push_back(year);
            }
        }
        for (const std::string& folder : folders) {
            if (!tree.Exists(folder)) tree.MakeFolder(folder);
            for (int i = 0, n = static_cast<int>(below(4)); i < n; ++i) {
                const std::string name = names[below(7)];
                if (tree.Exists(folder + "/" + name)) continue;
                if (below(6) == 0) tree.MakeFolder(folder + "/" + name);  // not a file to open
                else tree.Write(folder + "/" + name, folder + "/" + name);
            }
        }
        context.startYear = 1850 + static_cast<int>(below(120));
        std::strcpy(LastFileFolder, below(2) ? tree.File("last").c_str() : "");
        SetGraphicsFolders(below(4) == 0 ? std::string() : titles[below(4)]);

        // Every read of one name: each place found and what the file held, then the last try.
        auto readAll = [&](const std::string& name) {
            std::vector<std::string> reads;
            int place = 0;
            while (place < DataFilePlaceCount) {
                std::string found;
                platform::File f = OpenDataFileFrom(name, &found, place);
                std::string content(64, '\0');
                content.resize(f.Valid() ? f.Read(content.data(), content.size()) : 0);
                reads.push_back(found + " @" + std::to_string(place) + (f.Valid() ? " = " + content : " none"));
                if (!f.Valid()) break;
            }
            return reads;
        };
        std::vector<std::vector<std::string>> plain;
        for (const char* name : names) plain.push_back(readAll(name));
        const std::string years[2] = {FindYearFolder(GraphicsFolder), FindYearFolder(AltGraphicsFolder)};
        CDataFileSearchScope scope;
        for (int repeat = 0; repeat < 2; ++repeat) {  // the second time from what the first learnt
            CDataFileSearchScope inner;  // scopes nest
            for (size_t i = 0; i < std::size(names); ++i)
                ASSERT_EQ(readAll(names[i]), plain[i]) << "seed " << seed << ", " << names[i];
            ASSERT_EQ(FindYearFolder(GraphicsFolder), years[0]) << "seed " << seed;
            ASSERT_EQ(FindYearFolder(AltGraphicsFolder), years[1]) << "seed " << seed;
        }
    }
    DataFolder = data.Path();
}

TEST_F(DataFoldersTest, WindowTitle) {
    const struct { const char* title; char game; int mode; const char* expected; } cases[] = {
        {"Battle v.2", 'x', ModeGame, "Castrelle - Battle"},
        {"Battle v.2", 'y', ModeGame, "Castrelle - Battle (PBEM)"},
        {"Battle v.2", 'y', ModeScenarioEditor, "Castrelle - Battle"},
        {" v.2", 'x', ModeGame, "Castrelle -  v.2"},
        {"", 'x', ModeEntryScreen, "Castrelle - "},
    };
    for (auto c : cases) {
        Headless().scenarioTitle = c.title;
        GameTypeLetter = c.game;
        AppMode = c.mode;
        UpdateWindowTitle();
        EXPECT_EQ(Headless().windowTitle, c.expected);
    }
    Headless().scenarioTitle = std::string(300, 'L');
    UpdateWindowTitle();
    EXPECT_EQ(Headless().windowTitle, "Castrelle - " + std::string(263, 'L'));
}

}  // namespace
