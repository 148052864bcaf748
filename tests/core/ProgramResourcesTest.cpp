// The program's own resource set: every command of every mode's menu with its text, the menus'
// trees, the briefing dialog templates, the fonts, the cursors and the version strings.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/LanguageSwitch.h"
#include "core/ProgramDialogs.h"
#include "core/ProgramResources.h"
#include "core/TextTable.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/TestLanguages.h"

namespace {

// A command as the menus offer it: its id, its text and the menus that carry it (E entry,
// G game, S scenario editor, F force editor, D deployment editor, L waiting for a PBEM file,
// V playback).
struct Command {
    // An id may stand in two rows with different texts, as 40010 does for "SF" and for "G". No
    // letter may then occur in both rows, since one menu can expect just one text per id.
    int id;
    // Compared character for character with the menu's text, so the ampersand before the access
    // key counts: moving it to another letter fails the test even if the words stay the same.
    const char* text;
    // Each letter is looked up by a plain search in this string, so the order of the letters
    // carries no meaning.
    const char* menus;
};

// This table works in both directions. A row whose menu lacks the command fails, and so does a
// menu command without a row, so adding, dropping or renaming a command in a menu needs a matching
// change here. The force editor's value commands are the exception; they have their own table
// below.
const Command kCommands[] = {
    {40004, "E&xit", "EGSFDLV"},
    {40005, "Go To &Game", "SFD"},
    {40006, "Go To &Editor", "G"},
    {40006, "&Map", "FD"},
    {40008, "&About Castrelle", "EGSFDLV"},
    {40010, "&New Scenario...", "SF"},
    {40010, "&Begin New Game", "G"},
    {40011, "&Open...", "D"},
    {40011, "&Open Scenario...", "SF"},
    {40011, "&Resume Saved Game", "G"},
    {40012, "&Close", "GSFD"},
    {40014, "Save Game &As...", "G"},
    {40014, "Save Scenario &As...", "SFD"},
    {40015, "&Undo", "GSFD"},
    {40020, "Set &Map Boundaries", "S"},
    {40021, "&Environment", "SD"},
    {40022, "&Forces", "SD"},
    {40023, "&Deployment", "SF"},
    {40026, "C&lear Map", "S"},
    {40028, "Du&mp Scenario As...", "SFD"},
    {40029, "&Remove all units", "D"},
    {40030, "&Calendar", "SD"},
    {40031, "E&vents", "SD"},
    {40032, "&Automatic Ownership", "D"},
    {40034, "&Properties", "SD"},
    {40035, "&Flags", "GD"},
    {40036, "&Invisible", "GD"},
    {40037, "&Borders", "GD"},
    {40038, "&Invisible", "GSD"},
    {40039, "&Floating", "GSD"},
    {40040, "&Visible", "GSD"},
    {40041, "&Inventory and Replacements", "G"},
    {40041, "Force Replacements &Editor", "SD"},
    {40042, "Icons - &Strength", "GSD"},
    {40043, "Icons - &Movement", "GSD"},
    {40045, "&Visible", "GD"},
    {40046, "&Invisible", "GD"},
    {40047, "&Visible", "GSD"},
    {40048, "&Invisible", "GSD"},
    {40059, "&Visible", "G"},
    {40060, "&Invisible", "G"},
    {40061, "&Floating", "G"},
    {40062, "&Help Topics", "EGSFDLV"},
    {40063, "2d &Huge", "G"},
    {40064, "2d &Large", "G"},
    {40065, "2d &Small", "G"},
    {40066, "3d L&arge", "G"},
    {40067, "3d S&mall", "G"},
    {40068, "&Situation Briefing", "G"},
    {40069, "Recent &News", "G"},
    {40070, "&Weather Briefing", "G"},
    {40071, "&Expected Reinforcements", "G"},
    {40072, "&Sources", "G"},
    {40073, "&Invisible", "G"},
    {40074, "&Visible", "G"},
    {40075, "&Visible", "G"},
    {40076, "&Invisible", "G"},
    {40078, "&Air Briefing", "G"},
    {40079, "&End Scenario", "G"},
    {40080, "&Computer Player", "G"},
    {40081, "Scenario &Briefing", "G"},
    {40082, "First F&orce", "SD"},
    {40083, "Set Attrition Divider", "FD"},
    {10237, "Set Max Rounds Per Battle", "FD"},
    {40087, "&Music", "EGSFDLV"},
    {40088, "&Battle Sounds", "EGSFDLV"},
    {40089, "Music &and Battle Sounds", "EGSFDLV"},
    {40090, "&No Background Sound", "EGSFDLV"},
    {40091, "Sound Effects O&n", "EGSFDLV"},
    {40092, "Sound Effects O&ff", "EGSFDLV"},
    {40103, "Increase &Top Margin", "S"},
    {40104, "Increase &Right Margin", "S"},
    {40105, "Increase &Bottom Margin", "S"},
    {40106, "Increase &Left Margin", "S"},
    {40107, "Clip T&op Margin", "S"},
    {40108, "Clip R&ight Margin", "S"},
    {40109, "Clip Bottom M&argin", "S"},
    {40110, "Clip Left Mar&gin", "S"},
    {40118, "&Copy Current Formation", "F"},
    // the order of battle and map files take the access keys their file commands give them
    {40119, "Sa&ve OOB As...", "F"},
    {40119, "Save OOB As...", "D"},
    {40120, "Open OO&B", "F"},
    {40120, "Open OOB", "D"},
    {40121, "Save Map As&...", "S"},
    {40121, "Sa&ve Map As...", "D"},
    {40122, "O&pen Map", "SD"},
    {40123, "&Paste Formation", "F"},
    {40124, "Cu&t Current Formation", "F"},
    {40125, "&Scenario Briefing", "SFD"},
    {40126, "Force &1 Victory Briefing", "SFD"},
    {40127, "Force &2 Victory Briefing", "SFD"},
    {40128, "&No Victory (draw) Briefing", "SFD"},
    {40131, "Default &1% Force Replacements", "SD"},
    {40132, "Default &2% Force Replacements", "SD"},
    {40139, "&Rewind", "V"},
    {40140, "&Stop", "V"},
    {40141, "S&tep", "V"},
    {40142, "&Play", "V"},
    {40190, "Open Unit", "F"},
    {40191, "Save Unit As...", "F"},
    {40192, "Set Microview &Icons", "FD"},
    {40193, "Air &Units", "GD"},
    {40194, "&Recent Reinforcements", "G"},
    {40195, "Create &Map Image (BMP)", "GSD"},
    {40196, "&Invisible", "GSD"},
    {40197, "&Visible", "GSD"},
    {40198, "3d Figures &Bases", "GSD"},
    {40199, "3d Figures &No Bases", "GSD"},
    {40200, "End &Turn", "G"},
    {40201, "Set &3d Icon Tint", "FD"},
    {40202, "Advanced Game &Options", "G"},
    {40203, "Or&der of Battle", "GSD"},
    {40207, "&Standard", "EGSFD"},
    {40208, "&Highlight", "EGSFD"},
    {40209, "&Maximum", "EGSFD"},
    {40211, "&Do Not Play", "EGSFD"},
    {40212, "&Play At Startup", "EGSFD"},
    {40214, "O&n", "S"},
    {40215, "O&ff", "S"},
    {40216, "Force Proficiency", "F"},
    {40217, "Force Supply Stockpile", "F"},
    {40218, "Force Guided Weapons", "F"},
    {40219, "Force Air Refueling Range Multiplier", "F"},
    {40220, "Force NBC Combat Proficiency", "F"},
    {40221, "Force Night Combat Proficiency", "F"},
    {40222, "Force Electronic Support Level", "F"},
    {40223, "Theater O&ptions", "G"},
    {40224, "Unit Replacements &Priorities", "SD"},
    {40225, "Track &1", "D"},
    {40226, "Track &2", "D"},
    {40227, "Track &3", "D"},
    {40228, "Co&py Track 1 To Track 2", "D"},
    {40229, "Cop&y Track 1 To Track 3", "D"},
    {40230, "&Standard Game Rules", "G"},
    {40231, "&Advanced Game Rules", "G"},
    {40232, "Clear &All Objective Values", "D"},
    {40233, "Force Movement Bias", "F"},
    {40234, "Force Pestilence", "F"},
    {40235, "Force Communication", "F"},
    {40236, "Force Loss Intolerance", "F"},
    {40237, "Choose &Language", "E"},
    {40238, "Save Map(XML) As&...", "S"},
    {40238, "Sa&ve Map(XML) As...", "D"},
    {40239, "O&pen Map(XML)", "SD"},
    {40240, "2d &Tiny", "G"},
    // the renames of the force editor: force, formation and unit scope
    {40093, "Unit Re&name", "F"},
    {40153, "Unit Re&name", "F"},
    {40180, "Unit Re&name", "F"},
    {40117, "Format&ion Rename", "F"},
    {40148, "Format&ion Rename", "F"},
    {40204, "Unit Recolor 2D Icons", "F"},
    {40205, "Unit Recolor 2D Icons", "F"},
};

// The force editor's value commands: scope submenu, value submenu, operation, id.
struct ValueCommand {
    // Text of the second pop-up on the way down to the command, compared as path[1].
    const char* scope;
    // Text of the third pop-up, compared as path[2]; it sits directly above the command.
    const char* value;
    // The command's own text. It repeats across the table, so it can't tell two commands apart;
    // the id together with scope and value does.
    const char* operation;
    // Unique within the table, and also absent from the rows of kCommands that carry the letter F;
    // otherwise one expected text would replace the other.
    int id;
};

// The grid has gaps on purpose of the menus: force scope has six values with four operations each
// (24 rows), formation scope has Set and Randomize alone for the two formation values (20 rows),
// and unit scope has Add and Subtract for assigned equipment alone (10 rows). The ids follow no
// common formula: equipment runs Add, Subtract, Set as 40181 to 40183 for the force but as 40186
// down to 40184 for the formation, so they can't be computed from the position.
const ValueCommand kValueCommands[] = {
    {"Modify Current &Force", "Unit Assigned Equipment", "Add", 40181},
    {"Modify Current &Force", "Unit Assigned Equipment", "Subtract", 40182},
    {"Modify Current &Force", "Unit Assigned Equipment", "Set", 40183},
    {"Modify Current &Force", "Unit Assigned Equipment", "Randomize", 40138},
    {"Modify Current &Force", "Unit Proficiency", "Add", 40094},
    {"Modify Current &Force", "Unit Proficiency", "Subtract", 40095},
    {"Modify Current &Force", "Unit Proficiency", "Set", 40096},
    {"Modify Current &Force", "Unit Proficiency", "Randomize", 40133},
    {"Modify Current &Force", "Unit Readiness", "Add", 40097},
    {"Modify Current &Force", "Unit Readiness", "Subtract", 40098},
    {"Modify Current &Force", "Unit Readiness", "Set", 40099},
    {"Modify Current &Force", "Unit Readiness", "Randomize", 40134},
    {"Modify Current &Force", "Unit Supply", "Add", 40100},
    {"Modify Current &Force", "Unit Supply", "Subtract", 40101},
    {"Modify Current &Force", "Unit Supply", "Set", 40102},
    {"Modify Current &Force", "Unit Supply", "Randomize", 40135},
    {"Modify Current &Force", "Formation Proficiency", "Add", 40114},
    {"Modify Current &Force", "Formation Proficiency", "Subtract", 40115},
    {"Modify Current &Force", "Formation Proficiency", "Set", 40116},
    {"Modify Current &Force", "Formation Proficiency", "Randomize", 40136},
    {"Modify Current &Force", "Formation Supply", "Add", 40111},
    {"Modify Current &Force", "Formation Supply", "Subtract", 40112},
    {"Modify Current &Force", "Formation Supply", "Set", 40113},
    {"Modify Current &Force", "Formation Supply", "Randomize", 40137},
    {"Modify Current For&mation", "Unit Assigned Equipment", "Add", 40186},
    {"Modify Current For&mation", "Unit Assigned Equipment", "Subtract", 40185},
    {"Modify Current For&mation", "Unit Assigned Equipment", "Set", 40184},
    {"Modify Current For&mation", "Unit Assigned Equipment", "Randomize", 40166},
    {"Modify Current For&mation", "Unit Proficiency", "Add", 40162},
    {"Modify Current For&mation", "Unit Proficiency", "Subtract", 40163},
    {"Modify Current For&mation", "Unit Proficiency", "Set", 40164},
    {"Modify Current For&mation", "Unit Proficiency", "Randomize", 40165},
    {"Modify Current For&mation", "Unit Readiness", "Add", 40158},
    {"Modify Current For&mation", "Unit Readiness", "Subtract", 40159},
    {"Modify Current For&mation", "Unit Readiness", "Set", 40160},
    {"Modify Current For&mation", "Unit Readiness", "Randomize", 40161},
    {"Modify Current For&mation", "Unit Supply", "Add", 40154},
    {"Modify Current For&mation", "Unit Supply", "Subtract", 40155},
    {"Modify Current For&mation", "Unit Supply", "Set", 40156},
    {"Modify Current For&mation", "Unit Supply", "Randomize", 40157},
    {"Modify Current For&mation", "Formation Proficiency", "Set", 40151},
    {"Modify Current For&mation", "Formation Proficiency", "Randomize", 40152},
    {"Modify Current For&mation", "Formation Supply", "Set", 40145},
    {"Modify Current For&mation", "Formation Supply", "Randomize", 40144},
    {"Modify Current U&nit", "Unit Assigned Equipment", "Add", 40187},
    {"Modify Current U&nit", "Unit Assigned Equipment", "Subtract", 40188},
    {"Modify Current U&nit", "Unit Assigned Equipment", "Set", 40189},
    {"Modify Current U&nit", "Unit Assigned Equipment", "Randomize", 40167},
    {"Modify Current U&nit", "Unit Proficiency", "Set", 40170},
    {"Modify Current U&nit", "Unit Proficiency", "Randomize", 40171},
    {"Modify Current U&nit", "Unit Readiness", "Set", 40174},
    {"Modify Current U&nit", "Unit Readiness", "Randomize", 40175},
    {"Modify Current U&nit", "Unit Supply", "Set", 40178},
    {"Modify Current U&nit", "Unit Supply", "Randomize", 40179},
};

// Joins the one-letter code used in the menus column to the name under which the menu resource is
// loaded.
struct MenuLetter {
    char letter;
    const char* name;
};
// The tests loop over this list, so a menu that has no entry here is not examined, and a letter
// used in kCommands without an entry here is silently ignored.
const MenuLetter kMenus[] = {{'E', "ENTRY_MENU"},      {'G', "GAME_MENU"},     {'S', "EDITOR_MENU"}, {'F', "OOB_MENU"},
                             {'D', "DEPLOYMENT_MENU"}, {'L', "LOADGAME_MENU"}, {'V', "VCR_MENU"}};

// The commands of a menu with their texts and, for each, the pop-up texts above it.
struct Found {
    // Copied out of the resource with its ampersand still in place.
    std::string text;
    // Outermost pop-up first: path[0] is the pop-up on the menu bar, and the last element is the
    // one that directly holds the command.
    std::vector<std::string> path;
};

// Rebuilds the tree from a flat list in which an item's depth tells how many pop-ups enclose it.
// For example, a pop-up at depth 0 leaves a path of one text, a pop-up at depth 1 below it extends
// the path to two, and a command at depth 2 is stored with both. The next command at depth 1 cuts
// the path back to one text.
std::multimap<int, Found> Commands(const ResourceMenu& menu) {
    // A multimap, because an id that occurs twice in one menu must stay visible as a count of 2; a
    // map would keep the first and hide the mistake.
    std::multimap<int, Found> out;
    std::vector<std::string> path;
    for (int32_t i = 0; i < menu.count; ++i) {
        const ResourceMenuItem& item = menu.items[i];
        // Cutting the path to the item's depth drops the pop-ups that ended before this item. It
        // must come before the push below, or a pop-up would be added under its finished sibling
        // instead of beside it.
        path.resize(static_cast<size_t>(item.depth));
        // A pop-up contributes its text to the paths of what follows but is not recorded itself,
        // so its id plays no part in the comparison.
        if (item.flags & MenuItemPopup) {
            path.push_back(item.text);
        } else if (!(item.flags & MenuItemSeparator)) {
            // Separators are left out because they have no command to compare. The path is copied
            // here, so later changes to it leave the stored one alone.
            out.insert({item.id, {item.text, path}});
        }
    }
    return out;
}

// Resources are looked up in the program's own module, which keeps these tests independent of the
// language library in use.
platform::ModuleHandle Own() { return ProgramInstance(); }

// Checks both directions for each menu: what the tables expect must be there exactly once with the
// right text, and whatever else is there counts as an error.
TEST(ProgramMenusTest, EveryMenuCarriesItsCommandsWithTheirTextsAndNoOthers) {
    for (const MenuLetter& m : kMenus) {
        SCOPED_TRACE(m.name);
        const ResourceMenu* menu = platform::LoadResourceMenu(Own(), m.name);
        // A fatal check, since the menu is dereferenced on the next line. It ends the whole test,
        // so the menus later in the list are then not examined.
        ASSERT_NE(menu, nullptr);
        std::multimap<int, Found> found = Commands(*menu);
        std::map<int, std::string> expected;
        // Picks the rows that name this menu. For 'G', id 40006 yields "Go To &Editor", while for
        // 'F' the same id yields "&Map".
        for (const Command& c : kCommands)
            if (std::string(c.menus).find(m.letter) != std::string::npos) expected[c.id] = c.text;
        // The value commands exist in the force editor's menu alone. Only the operation's text is
        // compared here; where the command lies in the tree is left to the next test.
        if (m.letter == 'F')
            for (const ValueCommand& v : kValueCommands) expected[v.id] = v.operation;
        // The count is checked before the text, because looking up an absent id would give the end
        // iterator, which must not be dereferenced.
        for (const auto& [id, text] : expected) {
            ASSERT_EQ(found.count(id), 1u) << id;
            EXPECT_EQ(found.find(id)->second.text, text) << id;
        }
        // The reverse direction: a command in the menu that neither table lists for this letter is
        // reported with its id and text.
        for (const auto& [id, f] : found) EXPECT_EQ(expected.count(id), 1u) << "unexpected " << id << " " << f.text;
    }
}

// The texts "Add", "Subtract", "Set" and "Randomize" repeat in many submenus, so a command in the
// wrong submenu would pass the test above. This one compares the pop-ups over it.
TEST(ProgramMenusTest, TheForceEditorsValueCommandsLieUnderTheirScopeAndValue) {
    const ResourceMenu* menu = platform::LoadResourceMenu(Own(), "OOB_MENU");
    ASSERT_NE(menu, nullptr);
    std::multimap<int, Found> found = Commands(*menu);
    for (const ValueCommand& v : kValueCommands) {
        SCOPED_TRACE(v.id);
        ASSERT_EQ(found.count(v.id), 1u);
        const std::vector<std::string>& path = found.find(v.id)->second.path;
        // Exactly three levels: the pop-up on the bar, the scope and the value. It is fatal
        // because the next lines index the path; path[0] itself is not compared.
        ASSERT_EQ(path.size(), 3u);
        EXPECT_EQ(path[1], v.scope);
        EXPECT_EQ(path[2], v.value);
    }
    // The renames and the force values by scope.
    const struct {
        // Several of these share a text, such as 40093, 40153 and 40180, which are all "Unit
        // Re&name". The scope is what distinguishes them.
        int id;
        const char* scope;
    } scoped[] = {{40093, "Modify Current &Force"},     {40204, "Modify Current &Force"}, {40117, "Modify Current &Force"},
                  {40153, "Modify Current For&mation"}, {40205, "Modify Current For&mation"},
                  {40148, "Modify Current For&mation"}, {40180, "Modify Current U&nit"},  {40216, "Modify Current &Force"},
                  {40236, "Modify Current &Force"}};
    // Just the scope level is compared, so these commands may lie directly in the scope's submenu
    // or deeper. With a shorter path, at(1) throws and the test fails instead of reading past the
    // end.
    for (const auto& s : scoped) EXPECT_EQ(found.find(s.id)->second.path.at(1), s.scope) << s.id;
}

// Checks the depths and flags that the walk in Commands relies on. Since the list is flat, nothing
// but these rules makes it a tree.
TEST(ProgramMenusTest, EveryTreeIsWellFormed) {
    for (const MenuLetter& m : kMenus) {
        SCOPED_TRACE(m.name);
        const ResourceMenu* menu = platform::LoadResourceMenu(Own(), m.name);
        ASSERT_NE(menu, nullptr);
        // Fatal, because the first item is read right after it and an empty menu has none.
        ASSERT_GT(menu->count, 0);
        EXPECT_EQ(menu->items[0].depth, 0);
        for (int32_t i = 0; i < menu->count; ++i) {
            const ResourceMenuItem& item = menu->items[i];
            // The bar holds pop-ups only; every pop-up has items under it.
            if (item.depth == 0) {
                // A command or separator placed directly on the bar fails here, as its depth would
                // be 0 without the pop-up flag.
                EXPECT_TRUE(item.flags & MenuItemPopup) << item.text;
            }
            if (i > 0) {
                // Depth may fall by several levels at once when submenus end together, but it may
                // rise by one at most. A jump from 1 to 3 would leave an item with no pop-up at
                // level 2.
                EXPECT_LE(item.depth, menu->items[i - 1].depth + 1) << i;
            }
            if (item.flags & MenuItemPopup) {
                // A pop-up as the last item would have nothing under it. The check is fatal so
                // that the next line doesn't read beyond the list.
                ASSERT_LT(i + 1, menu->count) << item.text;
                // The item after a pop-up must lie exactly one level deeper, which rules out an
                // empty submenu in the middle of the list.
                EXPECT_EQ(menu->items[i + 1].depth, item.depth + 1) << item.text;
            }
            // The converse of the pop-up check: a step down is allowed after a pop-up alone.
            // Without this, items could hang under a plain command, and their path would come out
            // with an empty text in it.
            if (i > 0 && item.depth == menu->items[i - 1].depth + 1) {
                EXPECT_TRUE(menu->items[i - 1].flags & MenuItemPopup) << i;
            }
        }
    }
    EXPECT_EQ(MissingModeResource(Own()), "");
}

// The four differ in name and caption and share one geometry, so a change to the layout has to be
// made in all of them.
TEST(ProgramDialogsTest, TheFourBriefingTemplatesAreLaidOutAlike) {
    const struct {
        const char* name;
        const char* caption;
    } dialogs[] = {{"IDD_TEXTEDIT", "Scenario Description"},
                   {"IDD_TEXTEDIT1", "Player 1 Victory"},
                   {"IDD_TEXTEDIT2", "Player 2 Victory"},
                   {"IDD_TEXTEDIT3", "No Victory"}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        const ResourceDialog* t = platform::LoadResourceDialog(Own(), d.name);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->caption, d.caption);
        EXPECT_EQ(t->fontPoints, 8);
        // Position and size are compared as one vector, so a failure prints the four numbers
        // together.
        EXPECT_EQ(std::vector<int32_t>({t->x, t->y, t->cx, t->cy}), std::vector<int32_t>({50, 50, 186, 95}));
        // Compared for equality and not as a mask, so an additional style bit fails as well as a
        // missing one.
        EXPECT_EQ(t->style, DialogStyleModal | DialogStyleCaption);
        // Fatal because the controls are indexed below. Their order is fixed too: the edit field
        // first, then OK, then CANCEL.
        ASSERT_EQ(t->controlCount, 3);
        const ResourceDialogControl& edit = t->controls[0];
        EXPECT_EQ(edit.kind, DialogControlEdit);
        EXPECT_EQ(edit.id, 1004);
        // The field leaves a margin of 7 on either side: it starts at 7 and ends at 7 + 172 = 179
        // in a dialog 186 wide.
        EXPECT_EQ(std::vector<int32_t>({edit.x, edit.y, edit.cx, edit.cy}), std::vector<int32_t>({7, 7, 172, 60}));
        EXPECT_EQ(edit.style, EditStyleMultiLine | EditStyleBorder | EditStyleVerticalScroll |
                                  EditStyleAutoVerticalScroll | EditStyleWantReturn);
        // The pair of buttons is centred: OK spans 35 to 85 and CANCEL 101 to 151, which leaves
        // 186 - 151 = 35 on the right, the same as on the left. Both start at 74, 7 below the
        // field's end at 67, and end at 88, 7 above the dialog's lower edge at 95.
        const struct {
            int id;
            int x;
            const char* text;
        } buttons[] = {{1, 35, "OK"}, {2, 101, "CANCEL"}};
        for (int b = 0; b < 2; ++b) {
            // Offset by one, as control 0 is the edit field.
            const ResourceDialogControl& c = t->controls[1 + b];
            EXPECT_EQ(c.kind, DialogControlButton);
            EXPECT_EQ(c.id, buttons[b].id);
            EXPECT_EQ(std::vector<int32_t>({c.x, c.y, c.cx, c.cy}), std::vector<int32_t>({buttons[b].x, 74, 50, 14}));
            EXPECT_EQ(c.style, ButtonStyleDefault);
            EXPECT_STREQ(c.text, buttons[b].text);
        }
    }
}

using BriefingDialogTest = CoreTest;

// The templates come from the library in use when it carries them, else from our own set; what
// the caller gets is its own copy.
TEST_F(BriefingDialogTest, TemplatesComeFromTheLibraryWhenItCarriesThem) {
    // One object serves all the calls and keeps its former contents between them, so the result of
    // each call has to be asserted. The caption alone could be left over from the call before.
    DialogTemplate t;
    ASSERT_TRUE(BriefingDialogTemplate("IDD_TEXTEDIT2", t));
    EXPECT_EQ(t.caption, "Player 2 Victory");

    // At this point the French library carries texts but no dialog, which sets up the fallback
    // case.
    language::LanguageFile french = FrenchLanguage();
    WriteLanguage(data.File("language.lang"), french);
    ASSERT_TRUE(SwitchLanguage("language"));
    ASSERT_TRUE(BriefingDialogTemplate("IDD_TEXTEDIT2", t));
    EXPECT_EQ(t.caption, "Player 2 Victory");  // the library has no dialogs: ours

    // Keeps the name, ids and positions of our own template and changes the texts, so the texts
    // read back below show which of the two templates was used.
    french.dialogs.push_back({"IDD_TEXTEDIT2", "Victoire du joueur 2", "DejaVu Sans", 8, 50, 50, 186, 95,
                              language::DialogModal | language::DialogCaption,
                              {{language::ControlEdit, 1004, 7, 7, 172, 60, language::EditMultiLine, ""},
                               {language::ControlButton, 1, 35, 74, 50, 14, language::ButtonDefault, "D'accord"},
                               {language::ControlButton, 2, 101, 74, 50, 14, language::ButtonDefault, "ANNULER"}}});
    WriteLanguage(data.File("language.lang"), french);
    // The same name is switched to a second time after its file was rewritten. The caption
    // expected below holds only if that reads the file again instead of treating the language as
    // already in use.
    ASSERT_TRUE(SwitchLanguage("language"));
    ASSERT_TRUE(BriefingDialogTemplate("IDD_TEXTEDIT2", t));
    // Released before the template is read, and that order is the point: a template that merely
    // pointed into the library would be left dangling here.
    ReleaseLanguageLibrary();
    EXPECT_EQ(t.caption, "Victoire du joueur 2");
    // Fatal, since controls 1 and 2 are indexed next.
    ASSERT_EQ(t.controls.size(), 3u);
    EXPECT_EQ(t.controls[1].text, "D'accord");
    EXPECT_EQ(t.controls[2].text, "ANNULER");
    // The library is gone by now, so these two lookups can't be answered from it. An unsuitable
    // name and a null name are both refused with false.
    EXPECT_FALSE(BriefingDialogTemplate("IDD_ABOUT", t));
    EXPECT_FALSE(BriefingDialogTemplate(nullptr, t));
}

TEST(ProgramResourcesTest, FontsCursorsIconAndVersionAreCarried) {
    // Fonts and the icon are looked up as blobs, and just their presence is checked, not their
    // contents.
    for (const char* font : {"QENGFONT_BMP", "QENSFONT_BMP", "QENMFONT_BMP", "QENZ2_ICON"})
        EXPECT_NE(platform::LoadResourceBlob(Own(), font), nullptr) << font;
    // Expected hot spots, with x growing to the right and y downward. The direction cursors have
    // theirs at the end they point to: NORTHCURSOR at the top middle (15, 1), SOUTHWESTCURSOR at
    // the bottom left (1, 30).
    const struct {
        const char* name;
        int x, y;
    } cursors[] = {{"NORTHCURSOR", 15, 1},       {"NORTHEASTCURSOR", 30, 1}, {"EASTCURSOR", 30, 15},
                   {"SOUTHEASTCURSOR", 30, 30},  {"SOUTHCURSOR", 15, 30},    {"SOUTHWESTCURSOR", 1, 30},
                   {"WESTCURSOR", 1, 15},        {"NORTHWESTCURSOR", 1, 1},  {"FINGERCURSOR", 9, 1},
                   {"NULLCURSOR", 1, 1},         {"CROSSHAIRCURSOR", 15, 15}, {"CIRCLESCURSOR", 15, 15},
                   {"BOXCURSOR", 15, 15}};
    for (const auto& c : cursors) {
        const ResourceCursor* cursor = platform::LoadResourceCursor(Own(), c.name);
        ASSERT_NE(cursor, nullptr) << c.name;
        EXPECT_EQ(cursor->hotX, c.x) << c.name;
        EXPECT_EQ(cursor->hotY, c.y) << c.name;
        // Lookup goes by kind as well as by name: a name that was just found as a cursor must not
        // turn up as a blob.
        EXPECT_EQ(platform::LoadResourceBlob(Own(), c.name), nullptr) << "a cursor is no blob: " << c.name;
    }
    // The numbered groups: copies of the arrow.
    const ResourceCursor* arrow = platform::LoadResourceCursor(Own(), "NULLCURSOR");
    for (const char* n : {"206", "207", "208", "215", "219", "220"}) {
        const ResourceCursor* c = platform::LoadResourceCursor(Own(), n);
        ASSERT_NE(c, nullptr) << n;
        // Pointer and size are turned into strings so that the full length is compared, zero bytes
        // included. The hot spots of the copies are not compared.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(c->data), c->size),
                  std::string(reinterpret_cast<const char*>(arrow->data), arrow->size));
    }
    const ResourceVersion* v = platform::LoadResourceVersion(Own());
    ASSERT_NE(v, nullptr);
    // The version is spelled out here, so raising it in the resources means changing this line
    // too.
    EXPECT_STREQ(v->fileVersion, "3.0.0.17");
    // The version is held in two places, the version resource and text 0. This check ties them
    // together, so one can't be raised without the other.
    EXPECT_NE(std::string(Text(0)).find(v->fileVersion), std::string::npos) << "the about box's version line";
}

// Every id of our own block has its text, and the engine's boxes read them from the table.
TEST(ProgramResourcesTest, OurOwnBlockLiesBetweenTheLibraryIdsAndTheRunTimeSlots) {
    EXPECT_GT(OwnTextFirst, 4804);  // above the ids a library may carry
    // Our block closes the table: the limit is one past its last id and equals the size of the
    // whole table.
    EXPECT_EQ(LocalisedTextCount, OwnTextLimit);
    int own = 0;
    // Counts the entries whose first character isn't the terminator, so an id left empty in
    // English adds nothing.
    for (int id = OwnTextFirst; id < OwnTextLimit; ++id) own += Text(id)[0] != 0;
    // The parts add up as 31 + 56 + 634 + 203 + 111 + 48 + 6 + 2 + 3 = 1094. A new English text in
    // the block raises the sum, and so does filling an entry that was empty; the number has to
    // follow.
    EXPECT_EQ(own, 1094);  // the situation briefing's 31 (two pairs left empty in English), 56 more, the
                           // engine's, state's and briefings' 634 from 4901 up, the screens' 203, the
                           // shell's, force editor's and computer player's 111 after them, and the
                           // editors', picker's, view settings', file boxes', missing picture's and
                           // force editor's 48 from 5850, and the debug boxes' and the damaged language file's 6,
                           // and the unopened manual's box's 2, and the damaged file's 3 reasons
    EXPECT_STREQ(Text(4810), "SITUATION BRIEFING");
    EXPECT_STREQ(Text(4844), "Our victory level is");
    EXPECT_STREQ(Text(4819), "");  // the entries a language fills when its sentence goes on after the number
    EXPECT_STREQ(Text(4853), "This is a draw.");
    EXPECT_STREQ(Text(4866), "The current mapview is");  // the map view's texts fill the block from the top
    EXPECT_STREQ(Text(4899), "Map has been cleared.");
    EXPECT_STREQ(Text(4857), "PBEM FILE NOT SAVED");
    EXPECT_STREQ(Text(4845), "The picture|%s|is damaged or|not a bitmap.");  // the damaged picture and the
    EXPECT_STREQ(Text(4862), "is for play only, which|the editors can not open.");  // refusals fill the gaps
    // Text hands out the stored string as it is, with the bars and the %s still in it; filling
    // them in is left to whoever uses it.
    EXPECT_STREQ(Text(4900), "Saved as \"%s\"|in %s");  // past the first block's end
    // The four probes sit at edges: 4802 is accepted and 4803 is not, then the first id of our
    // block is accepted again, while the limit itself lies outside because it is exclusive.
    EXPECT_TRUE(IsLibraryTextId(4802));
    EXPECT_FALSE(IsLibraryTextId(4803));
    EXPECT_TRUE(IsLibraryTextId(OwnTextFirst));
    EXPECT_FALSE(IsLibraryTextId(OwnTextLimit));
}

}  // namespace
