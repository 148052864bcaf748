// The language files the build wrote: language.lang reads back as the program's own set, entry
// by entry; and the switch to the pseudo language shows every text, menu, dialog, font and cursor
// following it, and the way back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/EnglishTexts.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramDialogs.h"
#include "core/ProgramResources.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "language/LanguageLibrary.h"
#include "gfx/SheetLayout.h"
#include "platform/posix/Files.h"
#include "services/headless/Headless.h"
#include "tests/core/CoreFixture.h"
#include "tests/core/TestLanguages.h"
#include "tools/language/LanguageFromTable.h"
#include "tools/language/Pseudo.h"

namespace {

// Checks two language files the build wrote, and the running program's switch between languages.
// The first two tests load a file directly and compare it with the program's own resource table,
// or with a pseudo language computed afresh from that table. The fixture's tests go through the
// chooser instead: a scripted message box answer picks a language, and the Expect helpers then
// read the result back through Text, ResourceModule and the headless state. These are shared
// globals, so a helper describes whichever language was chosen last and has to run after the
// Choose it belongs to.
std::string Str(const char* s) { return s ? s : ""; }
// Copies the bytes so that EXPECT_EQ compares length and content; comparing the raw pointers would
// only tell whether both tables share storage.
std::vector<uint8_t> Bytes(const unsigned char* data, size_t size) { return std::vector<uint8_t>(data, data + size); }

const ResourceTable& Own() { return ProgramResourceTable(); }

TEST(BuiltLanguageFileTest, LanguageLangReadsBackAsTheProgramsOwnSetEntryByEntry) {
    std::string why;
    platform::ModuleHandle module = language::LoadLanguageLibrary(VD_LANGUAGE_LANG, &why);
    ASSERT_NE(module, nullptr) << why;
    // A view into the loaded module, so the module must stay loaded until the last comparison is
    // done.
    const ResourceTable& lang = *platform::ResourceTableOf(module);
    const ResourceTable& own = Own();

    // The counts are asserted, not just expected, because the loops below index both tables by the
    // program's own count and would run past the end of a shorter one.
    ASSERT_EQ(lang.stringCount, own.stringCount);
    for (int32_t i = 0; i < own.stringCount; ++i) {
        // Entries are compared by position, so the file must keep the order of the table as well
        // as its contents.
        EXPECT_EQ(lang.strings[i].id, own.strings[i].id);
        EXPECT_STREQ(lang.strings[i].text, own.strings[i].text) << own.strings[i].id;
    }
    ASSERT_EQ(lang.menuCount, own.menuCount);
    for (int32_t m = 0; m < own.menuCount; ++m) {
        SCOPED_TRACE(own.menus[m].name);
        EXPECT_STREQ(lang.menus[m].name, own.menus[m].name);
        ASSERT_EQ(lang.menus[m].count, own.menus[m].count);
        for (int32_t k = 0; k < own.menus[m].count; ++k) {
            const ResourceMenuItem &a = lang.menus[m].items[k], &b = own.menus[m].items[k];
            // The numbers are gathered into one vector of a common wide type, so a single
            // expectation covers them and a failure prints them all side by side.
            EXPECT_EQ(std::vector<int64_t>({a.depth, a.id, a.flags}), std::vector<int64_t>({b.depth, b.id, b.flags})) << k;
            EXPECT_STREQ(a.text, b.text) << k;
        }
    }
    ASSERT_EQ(lang.dialogCount, own.dialogCount);
    for (int32_t d = 0; d < own.dialogCount; ++d) {
        const ResourceDialog &a = lang.dialogs[d], &b = own.dialogs[d];
        EXPECT_STREQ(a.name, b.name);
        EXPECT_STREQ(a.caption, b.caption);
        EXPECT_STREQ(a.fontFace, b.fontFace);
        EXPECT_EQ(std::vector<int64_t>({a.fontPoints, a.x, a.y, a.cx, a.cy, a.style, a.controlCount}),
                  std::vector<int64_t>({b.fontPoints, b.x, b.y, b.cx, b.cy, b.style, b.controlCount}));
        // A differing control count is reported above but does not end the test, so the loop stops
        // at the shorter of the two lists.
        for (int32_t k = 0; k < b.controlCount && k < a.controlCount; ++k) {
            const ResourceDialogControl &x = a.controls[k], &y = b.controls[k];
            EXPECT_EQ(std::vector<int64_t>({x.kind, x.id, x.x, x.y, x.cx, x.cy, x.style}),
                      std::vector<int64_t>({y.kind, y.id, y.x, y.y, y.cx, y.cy, y.style}));
            EXPECT_STREQ(x.text, y.text);
        }
    }
    ASSERT_EQ(lang.blobCount, own.blobCount);
    for (int32_t i = 0; i < own.blobCount; ++i) {
        EXPECT_STREQ(lang.blobs[i].name, own.blobs[i].name);
        EXPECT_EQ(Bytes(lang.blobs[i].data, lang.blobs[i].size), Bytes(own.blobs[i].data, own.blobs[i].size));
    }
    ASSERT_EQ(lang.cursorCount, own.cursorCount);
    // Pins the program's own count too: two tables that had both lost the same cursors would
    // otherwise still agree.
    EXPECT_EQ(own.cursorCount, 19) << "13 named cursors and 6 numbered groups";
    for (int32_t i = 0; i < own.cursorCount; ++i) {
        EXPECT_STREQ(lang.cursors[i].name, own.cursors[i].name);
        EXPECT_EQ(lang.cursors[i].hotX, own.cursors[i].hotX);
        EXPECT_EQ(lang.cursors[i].hotY, own.cursors[i].hotY);
        EXPECT_EQ(Bytes(lang.cursors[i].data, lang.cursors[i].size), Bytes(own.cursors[i].data, own.cursors[i].size));
    }
    ASSERT_NE(lang.versionInfo, nullptr);
    EXPECT_STREQ(lang.versionInfo->fileVersion, own.versionInfo->fileVersion);
    EXPECT_STREQ(lang.versionInfo->productVersion, own.versionInfo->productVersion);
    EXPECT_EQ(MissingModeResource(module), "");
    // Freed last, since lang and every pointer taken from it belong to this module.
    platform::FreeResourceLibrary(module);
}

// Compares the built file with a pseudo language made here from the current table, so a file built
// from older texts fails, as does anything lost in writing or reading.
TEST(BuiltLanguageFileTest, PseudoLangIsThePseudoLanguageOfOurSet) {
    language::LanguageFile built, expected;
    std::string why;
    ASSERT_TRUE(language::LoadLanguageFile(VD_PSEUDO_LANG, built, &why)) << why;
    ASSERT_TRUE(pseudo::PseudoLanguage(LanguageFromTable(Own()), expected, &why)) << why;
    EXPECT_TRUE(built == expected);
}

// The switch seen through every resource: after the chooser picks the pseudo language, every
// text, every menu item, the dialogs, the fonts' pixels and the cursors are the pseudo ones; the
// chooser's English brings back the program's own exactly.
class PseudoSwitchTest : public CoreTest {
protected:
    // The base set-up runs first because the file is copied into the fixture's data folder. The
    // chooser then offers it under its file name without the extension, "Pseudo".
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(platform::CopyFileOver(VD_PSEUDO_LANG, data.File("Pseudo.lang")));
    }
    // The answer is the button's number counted from 1, so answer 2 picks labels[1]. It has to be
    // queued before ChooseLanguage runs, which asks its question through the headless message box.
    void Choose(int answer) {
        Headless().messageBoxAnswers = {answer};
        ChooseLanguage();
    }

    static std::string English(int id) { return EnglishDefault(id); }
    // What the pseudo language must show for an id. Id 16 gives the language's own name, 17 and 18
    // keep their English value, and the rest go through PseudoText.
    static std::string PseudoOf(int id) {
        if (id == 16) return pseudo::LanguageName;
        if (id == 17 || id == 18) return English(id);
        return pseudo::PseudoText(English(id));
    }

    // Walks every localised id. One whose English is empty must read as empty in both languages,
    // and is left out of the count.
    static void ExpectTexts(bool pseudoLanguage) {
        int checked = 0;
        for (int id = 0; id < LocalisedTextCount; ++id) {
            if (English(id).empty()) {
                EXPECT_STREQ(Text(id), "") << id;
                continue;
            }
            ++checked;
            EXPECT_EQ(Text(id), pseudoLanguage ? PseudoOf(id) : English(id)) << id;
        }
        // Proves the loop really compared the table: every entry but the four empty ones must have
        // been counted.
        EXPECT_EQ(checked, EnglishTextCount - 4) << "the ids the Parts give as empty in English: 19, 22, 851, 1618";
    }

    static void ExpectMenus(bool pseudoLanguage) {
        for (int32_t m = 0; m < Own().menuCount; ++m) {
            const ResourceMenu& own = Own().menus[m];
            // Looked up by the untranslated name in ResourceModule, the global that the switch
            // redirects; the expected side stays with the program's own table.
            const ResourceMenu* now = platform::LoadResourceMenu(ResourceModule, own.name);
            ASSERT_NE(now, nullptr) << own.name;
            ASSERT_EQ(now->count, own.count) << own.name;
            for (int32_t k = 0; k < own.count; ++k) {
                EXPECT_EQ(now->items[k].id, own.items[k].id);
                EXPECT_EQ(Str(now->items[k].text), pseudoLanguage ? pseudo::PseudoText(own.items[k].text) : own.items[k].text)
                    << own.name << " " << k;
            }
        }
        // The menu the shell shows now is the current mode's, in the language chosen.
        ASSERT_NE(Headless().menu, nullptr);
        EXPECT_STREQ(Headless().menu->name, "ENTRY_MENU");
        // For example "&File" has to show as "«&Fílé~~»", with the access key still on F.
        EXPECT_EQ(Str(Headless().menu->items[0].text), pseudoLanguage ? pseudo::PseudoText("&File") : "&File");
    }

    // Builds each dialog through the program's own template function and compares the caption and
    // the control texts.
    static void ExpectDialogs(bool pseudoLanguage) {
        for (int32_t d = 0; d < Own().dialogCount; ++d) {
            const ResourceDialog& own = Own().dialogs[d];
            DialogTemplate t;
            ASSERT_TRUE(BriefingDialogTemplate(own.name, t)) << own.name;
            EXPECT_EQ(t.caption, pseudoLanguage ? pseudo::PseudoText(own.caption) : own.caption);
            ASSERT_EQ(t.controls.size(), size_t(own.controlCount));
            for (int32_t k = 0; k < own.controlCount; ++k)
                EXPECT_EQ(t.controls[size_t(k)].text,
                          pseudoLanguage ? pseudo::PseudoText(own.controls[k].text) : own.controls[k].text);
        }
    }

    // The originals come from ProgramInstance(), which a switch leaves alone, and the expected
    // pictures are worked out from them: glyphs mirrored, cursor colours inverted.
    static void ExpectArt(bool pseudoLanguage) {
        for (const char* font : {sheet::GoldFontResource, sheet::SilverFontResource, sheet::RedFontResource}) {
            const ResourceBlob* now = platform::LoadResourceBlob(ResourceModule, font);
            const ResourceBlob* own = platform::LoadResourceBlob(ProgramInstance(), font);
            ASSERT_TRUE(now && own) << font;
            const std::vector<uint8_t> ours = Bytes(own->data, own->size);
            EXPECT_EQ(Bytes(now->data, now->size), pseudoLanguage ? pseudo::MirrorGlyphs(ours) : ours) << font;
        }
        for (int i = 0; i < sheet::CursorCount; ++i) {
            const char* name = sheet::Cursors[i].name;
            const ResourceCursor* now = platform::LoadResourceCursor(ResourceModule, name);
            const ResourceCursor* own = platform::LoadResourceCursor(ProgramInstance(), name);
            ASSERT_TRUE(now && own) << name;
            // The hot spot is the same in both languages, as inverting the colours must not move
            // the point that a click hits.
            EXPECT_EQ(now->hotX, own->hotX);
            EXPECT_EQ(now->hotY, own->hotY);
            const std::vector<uint8_t> ours = Bytes(own->data, own->size);
            EXPECT_EQ(Bytes(now->data, now->size), pseudoLanguage ? pseudo::InvertCursor(ours) : ours) << name;
        }
    }
};

TEST_F(PseudoSwitchTest, ThePseudoLanguageReachesEveryResourceAndEnglishComesBack) {
    Choose(2);  // English, Pseudo
    // Confirms that answer 2 really was the pseudo language before anything is concluded from it.
    ASSERT_EQ(Headless().messageBoxes.back().labels[1], "Pseudo");
    ASSERT_TRUE(platform::IsLoadedLibrary(ResourceModule));
    // Kept as a baseline: the first switch must reload at least once, and the way back exactly
    // once more.
    const int reloads = Headless().fontAndCursorReloads;
    EXPECT_GE(reloads, 1);
    ExpectTexts(true);
    ExpectMenus(true);
    ExpectDialogs(true);
    ExpectArt(true);

    Choose(1);  // English
    EXPECT_EQ(ResourceModule, ProgramInstance());
    // Going back to English must leave no language.lang in the data folder, or the next start
    // would load it again.
    EXPECT_FALSE(data.Exists("language.lang"));
    EXPECT_EQ(Headless().fontAndCursorReloads, reloads + 1);
    ExpectTexts(false);
    ExpectMenus(false);
    ExpectDialogs(false);
    ExpectArt(false);
}

// A library that lacks an id must not leave the previous library's text in that slot.
TEST_F(PseudoSwitchTest, AfterThePseudoLanguageASmallLibraryShowsEnglishForWhatItLacks) {
    // French sorts between English and Pseudo in the chooser, so the pseudo language moves from
    // answer 2 to answer 3.
    WriteLanguage(data.File("French.lang"), FrenchLanguage());
    Choose(3);  // English, French, Pseudo
    ASSERT_EQ(Headless().messageBoxes.back().labels[2], "Pseudo");
    // Shows that the pseudo text was in the slot first; 1584 is among the ids that the loop below
    // expects back in English.
    EXPECT_EQ(Text(1584), PseudoOf(1584));
    Choose(2);  // French
    EXPECT_STREQ(Text(1573), "janvier");
    for (int id = 0; id < LocalisedTextCount; ++id) {
        // Ids left out of the comparison with English, among them 1573, which French has just
        // shown as "janvier".
        if (id == 11 || id == 16 || id == 19 || id == 1072 || id == 1573 || id == 1574) continue;
        ASSERT_EQ(Text(id), English(id)) << id;
        ASSERT_FALSE(pseudo::LooksPseudo(Text(id))) << id;
    }
}

}  // namespace
