// The file dialog's rules on a temporary folder: what it lists and in which order, what OK makes of
// a typed name, and the view, selection and name field of the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/FileDialogRules.h"
#include "tests/kit/ScratchFolder.h"

namespace {

std::vector<std::string> Names(const std::vector<FileDialogEntry>& entries) {
    std::vector<std::string> out;
    for (const FileDialogEntry& e : entries) out.push_back((e.folder ? "[" : "") + e.name + (e.folder ? "]" : ""));
    return out;
}

TEST(FileDialogRulesTest, FiltersParentsAndTheListingOrder) {
    const char filter[] = "Saved Games\0*.sal\0";
    EXPECT_EQ(FilterPattern(filter), "*.sal");
    EXPECT_EQ(FilterPattern("Nothing\0\0"), "*");
    EXPECT_EQ(ParentFolder("/a/b/c"), "/a/b");
    EXPECT_EQ(ParentFolder("/a"), "/");
    EXPECT_EQ(ParentFolder("/"), "/") << "the root stays the root";

    ScratchFolder scratch;
    scratch.Write("beta.SAL", "x");
    scratch.Write("alpha.sal", "x");
    scratch.Write("Zeta.sal", "x");
    scratch.Write("notes.txt", "x");
    scratch.Write("map.MAL", "x");
    scratch.MakeFolder("saves");
    scratch.MakeFolder("Archive");
    scratch.MakeFolder(".hidden");
    // Folders first, then the files any pattern takes in any letter case, each sorted with A-Z folded.
    EXPECT_EQ(Names(ListFileDialogFolder(scratch.Path(), "*.sal")),
              (std::vector<std::string>{"[Archive]", "[saves]", "alpha.sal", "beta.SAL", "Zeta.sal"}));
    EXPECT_EQ(Names(ListFileDialogFolder(scratch.Path(), "*.sal;*.mal")),
              (std::vector<std::string>{"[Archive]", "[saves]", "alpha.sal", "beta.SAL", "map.MAL", "Zeta.sal"}));
    EXPECT_TRUE(ListFileDialogFolder(scratch.Path() + "/none", "*").empty());
}

TEST(FileDialogRulesTest, OkMakesAFolderToEnterAFileToTakeOrAQuestion) {
    ScratchFolder scratch;
    const std::string f = scratch.Path();
    scratch.Write("Old Game.SAL", "x");
    scratch.MakeFolder("sub");
    struct Case {
        std::string typed;
        bool save;
        FileDialogOutcome outcome;
        std::string path;  // relative to the folder, "" for none
    };
    const Case cases[] = {
        {"", true, FileDialogOutcome::Nothing, ""},
        {"sub", true, FileDialogOutcome::EnterFolder, "/sub"},
        {"sub/..", false, FileDialogOutcome::EnterFolder, ""},
        {"new game", true, FileDialogOutcome::Accept, "/new game.SAL"},
        {"new game.sav", true, FileDialogOutcome::Accept, "/new game.sav"},
        {"sub/new", true, FileDialogOutcome::Accept, "/sub/new.SAL"},
        {"Old Game", true, FileDialogOutcome::AskReplace, "/Old Game.SAL"},
        // A name that is a file's but for its letter case is that file: replaced, and asked first.
        {"old game", true, FileDialogOutcome::AskReplace, "/Old Game.SAL"},
        {"OLD GAME.sal", true, FileDialogOutcome::AskReplace, "/Old Game.SAL"},
        {"nowhere/new", true, FileDialogOutcome::Missing, "/nowhere/new.SAL"},
        {"old game.sal", false, FileDialogOutcome::Accept, "/Old Game.SAL"},  // as it stands on disk
        {"Old Game", false, FileDialogOutcome::Accept, "/Old Game.SAL"},
        {"missing", false, FileDialogOutcome::Missing, "/missing.SAL"},
    };
    for (const Case& c : cases) {
        const FileDialogResolution r = ResolveFileDialogName(f, c.typed, c.save, "SAL");
        EXPECT_EQ(r.outcome, c.outcome) << c.typed;
        if (c.outcome != FileDialogOutcome::Nothing) {
            EXPECT_EQ(r.path, f + c.path) << c.typed;
        }
    }
    // A full path stands alone.
    EXPECT_EQ(ResolveFileDialogName("/elsewhere", f + "/x", true, "SAL").path, f + "/x.SAL");
    // No default extension: the name as typed.
    EXPECT_EQ(ResolveFileDialogName(f, "plain", true, "").path, f + "/plain");
}

TEST(FileDialogRulesTest, TheViewMovesByColumnsAndFollowsTheSelection) {
    ScratchFolder scratch;
    scratch.MakeFolder("folder");
    for (int i = 0; i < 31; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "g%02d.sal", i);
        scratch.Write(name, "x");
    }
    CFileDialogModel model(scratch.Path() + "/not there yet", "*.sal", "start.sal");
    EXPECT_EQ(model.Folder(), scratch.Path()) << "a missing folder opens at the nearest one above";
    ASSERT_EQ(model.Entries().size(), 32u);
    EXPECT_EQ(model.Name(), "start.sal");
    // 32 entries, 30 in view: one column of scrolling.
    EXPECT_EQ(model.MaxTop(), 15);
    EXPECT_EQ(model.EntryAt(0, 0), 0);
    EXPECT_EQ(model.EntryAt(1, 14), 29);
    EXPECT_FALSE(model.Scroll(-1));
    EXPECT_TRUE(model.Scroll(1));
    EXPECT_FALSE(model.Scroll(1));
    EXPECT_EQ(model.EntryAt(0, 0), 15);
    EXPECT_EQ(model.EntryAt(1, 1), 31);
    EXPECT_EQ(model.EntryAt(1, 2), -1);
    // The arrows from nothing selected start at the first entry; a file's name follows.
    model.MoveSelection(1);
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_EQ(model.Top(), 0) << "the selection is brought into view";
    EXPECT_EQ(model.Name(), "start.sal") << "a folder leaves the name";
    model.MoveSelection(31);
    EXPECT_EQ(model.Selected(), 31);
    EXPECT_EQ(model.Name(), "g30.sal");
    EXPECT_EQ(model.Top(), 15);
    // Picking a file names it; picking a folder enters it.
    EXPECT_FALSE(model.Pick(5));
    EXPECT_EQ(model.Name(), "g04.sal");
    EXPECT_TRUE(model.Pick(0));
    EXPECT_EQ(model.Folder(), scratch.Path() + "/folder");
    EXPECT_TRUE(model.Entries().empty());
    EXPECT_EQ(model.Selected(), -1);
    model.GoToParent();
    EXPECT_EQ(model.Folder(), scratch.Path());
}

TEST(FileDialogRulesTest, TheNameFieldHoldsWholeCharactersWithinItsBytes) {
    CFileDialogModel model("/", "*", "");
    model.Type("a");
    model.Type("\xc3\xa9");  // é
    model.Type("\x07");      // control characters are not typed
    EXPECT_EQ(model.Name(), "a\xc3\xa9");
    model.Backspace();
    EXPECT_EQ(model.Name(), "a") << "both bytes of the character go";
    model.Backspace();
    model.Backspace();
    EXPECT_EQ(model.Name(), "");
    for (int i = 0; i < 300; ++i) model.Type("x");
    EXPECT_EQ(model.Name().size(), FileDialogNameBytes);
    model.SetName(std::string(258, 'y') + "\xc3\xa9");
    EXPECT_EQ(model.Name(), std::string(258, 'y')) << "a character that does not fit whole is left out";
}

}  // namespace
