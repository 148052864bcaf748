// The scenario folders: the browser's listing of folders, and the batch update over a tree that
// holds a folder link (never followed), folders deeper than 16 levels and a path too long.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "services/headless/Headless.h"
#include "shell/ScenarioFolders.h"
#include "tests/kit/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

void PutScenario(const fs::path& folder, const std::string& name) {
    fs::create_directories(folder);
    fs::copy_file(VD_SAMPLE_SCENARIO, folder / name, fs::copy_options::overwrite_existing);
}

TEST(ScenarioFoldersTest, SubfoldersAreListedByNameWithoutFilesAndTheParentIsTheFolderAbove) {
    ScratchFolder scratch;
    const fs::path root = scratch.Path();
    fs::create_directories(root / "b");
    fs::create_directories(root / "a");
    fs::create_directories(root / "c" / "deeper");
    std::FILE* f = std::fopen((root / "file.sce").c_str(), "w");
    std::fclose(f);
    fs::create_directory_symlink(root / "c", root / "link");
    EXPECT_EQ(ListSubfolders(root.string()), (std::vector<std::string>{"a", "b", "c", "link"}));
    EXPECT_EQ(ParentFolder((root / "c").string()), root.string());
    EXPECT_EQ(ParentFolder("/top"), "/");
    EXPECT_EQ(ParentFolder("/"), "/");
}

TEST(ScenarioFoldersTest, TheBatchUpdateReadsTheTreeOnceSkippingLinksAndDepthsBelowSixteen) {
    InstallHeadlessServices();
    ScratchFolder scratch;
    const fs::path root = scratch.Path();
    PutScenario(root, "Top.sce");
    PutScenario(root / "sub", "Below.SCE");
    fs::create_directories(root / "sub" / "empty");
    // A link back to the top: followed, it would loop for ever.
    fs::create_directory_symlink(root, root / "sub" / "loop");
    // Folders 1..17 levels down, each with a scenario: levels 1..15 are read.
    fs::path deep = root / "deep";
    for (int level = 1; level <= 17; ++level) {
        PutScenario(deep, "Level" + std::to_string(level) + ".sce");
        deep /= "d";
    }
    const std::vector<std::string> read = UpdateScenarioTree((root / "updateme.sc9").string());
    std::vector<std::string> expected = {(root / "Top.sce").string()};
    fs::path level = root / "deep";
    for (int i = 1; i <= 15; ++i) {
        expected.push_back((level / ("Level" + std::to_string(i) + ".sce")).string());
        level /= "d";
    }
    expected.push_back((root / "sub" / "Below.SCE").string());
    EXPECT_EQ(read, expected);
}

TEST(ScenarioFoldersTest, PathsOverTheLimitAreSkipped) {
    InstallHeadlessServices();
    ScratchFolder scratch;
    const fs::path root = scratch.Path();
    const std::string longName(230, 'n');
    PutScenario(root / "x", "Short.sce");
    PutScenario(root / longName, "A very long scenario name indeed.sce");
    const std::vector<std::string> read = UpdateScenarioTree((root / "updateme.sc9").string());
    for (const std::string& path : read) EXPECT_LE(path.size(), 260u) << path;
    EXPECT_EQ(read.back(), (root / "x" / "Short.sce").string());
    // The tutorials folder when the data folder has one, else the data folder, where the samples lie.
    const std::string tutorials = DataFolder + "/Scenarios/Tutorials";
    EXPECT_EQ(DefaultScenarioFolder(), fs::is_directory(tutorials) ? tutorials : DataFolder);
}

}  // namespace
