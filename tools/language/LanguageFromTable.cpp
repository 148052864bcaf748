/*
 * Copies a resource table into a language::LanguageFile, section by section: texts, menus,
 * dialogs, blobs, cursors and last the version strings. Names and texts go through Str, while blob
 * and cursor bytes are copied by pointer and size. The counts are taken as they stand, so each
 * must match its array; a count of zero leaves that section empty.
 */
#include "tools/language/LanguageFromTable.h"

namespace {

// A std::string can't be built from a null pointer, so a null becomes "".
std::string Str(const char* s) { return s ? s : ""; }

}  // namespace

language::LanguageFile LanguageFromTable(const ResourceTable& t) {
    language::LanguageFile f;
    for (int32_t i = 0; i < t.stringCount; ++i) f.texts.push_back({t.strings[i].id, Str(t.strings[i].text)});
    for (int32_t i = 0; i < t.menuCount; ++i) {
        language::Menu m{Str(t.menus[i].name), {}};
        for (int32_t k = 0; k < t.menus[i].count; ++k) {
            const ResourceMenuItem& item = t.menus[i].items[k];
            m.items.push_back({item.depth, item.flags, item.id, Str(item.text)});
        }
        f.menus.push_back(std::move(m));
    }
    for (int32_t i = 0; i < t.dialogCount; ++i) {
        const ResourceDialog& d = t.dialogs[i];
        language::Dialog out{Str(d.name), Str(d.caption), Str(d.fontFace), d.fontPoints, d.x, d.y, d.cx, d.cy, d.style, {}};
        for (int32_t k = 0; k < d.controlCount; ++k) {
            const ResourceDialogControl& c = d.controls[k];
            out.controls.push_back({c.kind, c.id, c.x, c.y, c.cx, c.cy, c.style, Str(c.text)});
        }
        f.dialogs.push_back(std::move(out));
    }
    for (int32_t i = 0; i < t.blobCount; ++i)
        f.blobs.push_back({Str(t.blobs[i].name), std::vector<uint8_t>(t.blobs[i].data, t.blobs[i].data + t.blobs[i].size)});
    for (int32_t i = 0; i < t.cursorCount; ++i) {
        const ResourceCursor& c = t.cursors[i];
        f.cursors.push_back({Str(c.name), c.hotX, c.hotY, std::vector<uint8_t>(c.data, c.data + c.size)});
    }
    // The version block is optional, and a null pointer leaves hasVersion as the struct sets it.
    if (t.versionInfo) {
        f.hasVersion = true;
        f.version = {Str(t.versionInfo->fileVersion), Str(t.versionInfo->productVersion)};
    }
    return f;
}
