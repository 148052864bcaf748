/*
 * Builds a language file in memory and saves it to disk for tests that load one. The content is
 * chosen to reach edge cases, such as a text too long for its slot, and a single menu or font can
 * be left out by name.
 */
#include "tests/core/TestLanguages.h"

#include <gtest/gtest.h>

#include "core/ProgramResources.h"

language::LanguageFile FrenchLanguage(const std::string& withoutMenu, const std::string& withoutFont) {
    language::LanguageFile f;
    f.texts = {
        {11, "Castrelle"},
        {16, "Fran\xC3\xA7" "ais"},
        {19, "e"},
        {1072, " (PBEM)"},
        {1573, "janvier"},
    };
    // A text longer than a slot: 150 letters e with an acute accent, 300 bytes.
    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "\xC3\xA9";
    f.texts.push_back({1574, longText});
    for (const char* name : {"ENTRY_MENU", "GAME_MENU", "EDITOR_MENU", "OOB_MENU", "DEPLOYMENT_MENU", "LOADGAME_MENU",
                             "VCR_MENU"}) {
        // The default empty name equals none of the listed ones, so nothing is skipped.
        if (withoutMenu == name) continue;
        f.menus.push_back({name, {{0, language::ItemPopup, 0, "&Fichier"}, {1, 0, 40004, "&Quitter"}}});
    }
    const ResourceTable& own = ProgramResourceTable();
    for (const char* name : {"QENGFONT_BMP", "QENSFONT_BMP", "QENMFONT_BMP"}) {
        if (withoutFont == name) continue;
        // The bytes are copied into a vector, so the result does not depend on the program's
        // table.
        for (int32_t i = 0; i < own.blobCount; ++i)
            if (std::string(own.blobs[i].name) == name)
                f.blobs.push_back({name, std::vector<uint8_t>(own.blobs[i].data, own.blobs[i].data + own.blobs[i].size)});
    }
    return f;
}

void WriteLanguage(const std::string& path, const language::LanguageFile& file) {
    std::string error;
    // A fatal assertion returns only from this helper; the calling test is marked failed but runs
    // on.
    ASSERT_TRUE(language::SaveLanguageFile(path, file, &error)) << error;
}
