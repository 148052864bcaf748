// Resource modules over compiled-in tables and language files.
#include "platform/posix/Resources.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "language/LanguageFile.h"

// The file's codes are the table's codes.
static constexpr bool Same(uint32_t a, uint32_t b) { return a == b; }
static_assert(Same(MenuItemPopup, language::ItemPopup) && Same(MenuItemSeparator, language::ItemSeparator) &&
              Same(MenuItemGrayed, language::ItemGrayed) && Same(MenuItemChecked, language::ItemChecked));
static_assert(Same(DialogControlEdit, language::ControlEdit) && Same(DialogControlButton, language::ControlButton) &&
              Same(DialogControlLabel, language::ControlLabel));
static_assert(Same(DialogStyleModal, language::DialogModal) && Same(DialogStyleCaption, language::DialogCaption) &&
              Same(EditStyleMultiLine, language::EditMultiLine) && Same(EditStyleBorder, language::EditBorder) &&
              Same(EditStyleVerticalScroll, language::EditVerticalScroll) &&
              Same(EditStyleAutoVerticalScroll, language::EditAutoVerticalScroll) &&
              Same(EditStyleWantReturn, language::EditWantReturn) && Same(ButtonStyleDefault, language::ButtonDefault));

namespace platform {

// A module read from a file owns what it read; the table's views point into it.
struct LoadedContents {
    language::LanguageFile file;
    std::vector<ResourceString> strings;
    std::vector<std::vector<ResourceMenuItem>> menuItems;
    std::vector<ResourceMenu> menus;
    std::vector<ResourceBlob> blobs;
    std::vector<std::vector<ResourceDialogControl>> dialogControls;
    std::vector<ResourceDialog> dialogs;
    std::vector<ResourceCursor> cursors;
    ResourceVersion version{};
    ResourceTable table{};
};

struct ResourceModuleRec {
    std::unique_ptr<LoadedContents> loaded;  // nullptr for a compiled-in table
    const ResourceTable* table;
};

namespace {

// Look-ups search by id, so a table must list each id once, in order.
bool StringsSorted(const ResourceTable* t) {
    for (int i = 1; i < t->stringCount; ++i)
        if (t->strings[i - 1].id >= t->strings[i].id) return false;
    return true;
}

bool TableIsValid(const ResourceTable* t) {
    return t && t->magic == ResourceTableMagic && t->version == ResourceTableVersion && t->stringCount >= 0 &&
           t->menuCount >= 0 && t->blobCount >= 0 && t->dialogCount >= 0 && t->cursorCount >= 0 &&
           (t->stringCount == 0 || t->strings) && (t->menuCount == 0 || t->menus) &&
           (t->blobCount == 0 || t->blobs) && (t->dialogCount == 0 || t->dialogs) &&
           (t->cursorCount == 0 || t->cursors) && StringsSorted(t);
}

// The views of a file's contents; built once, after which the contents never change.
std::unique_ptr<LoadedContents> Views(language::LanguageFile&& file) {
    auto c = std::make_unique<LoadedContents>();
    c->file = std::move(file);
    const language::LanguageFile& f = c->file;
    c->strings.reserve(f.texts.size());
    for (const language::Text& t : f.texts) c->strings.push_back({t.id, t.text.c_str()});
    c->menuItems.reserve(f.menus.size());
    for (const language::Menu& m : f.menus) {
        std::vector<ResourceMenuItem> items;
        items.reserve(m.items.size());
        for (const language::MenuItem& i : m.items) items.push_back({i.depth, i.id, i.flags, i.text.c_str()});
        c->menuItems.push_back(std::move(items));
        c->menus.push_back({m.name.c_str(), c->menuItems.back().data(), static_cast<int32_t>(m.items.size())});
    }
    for (const language::Blob& b : f.blobs) c->blobs.push_back({b.name.c_str(), b.data.data(), b.data.size()});
    c->dialogControls.reserve(f.dialogs.size());
    for (const language::Dialog& d : f.dialogs) {
        std::vector<ResourceDialogControl> controls;
        for (const language::DialogControl& k : d.controls)
            controls.push_back({k.kind, k.id, k.x, k.y, k.cx, k.cy, k.style, k.text.c_str()});
        c->dialogControls.push_back(std::move(controls));
        c->dialogs.push_back({d.name.c_str(), d.caption.c_str(), d.fontFace.c_str(), d.fontPoints, d.x, d.y, d.cx, d.cy,
                              d.style, c->dialogControls.back().data(), static_cast<int32_t>(d.controls.size())});
    }
    for (const language::Cursor& k : f.cursors)
        c->cursors.push_back({k.name.c_str(), k.hotX, k.hotY, k.data.data(), k.data.size()});
    c->version = {f.version.fileVersion.c_str(), f.version.productVersion.c_str()};
    c->table = {ResourceTableMagic,
                ResourceTableVersion,
                c->strings.data(),
                static_cast<int32_t>(c->strings.size()),
                c->menus.data(),
                static_cast<int32_t>(c->menus.size()),
                c->blobs.data(),
                static_cast<int32_t>(c->blobs.size()),
                c->dialogs.data(),
                static_cast<int32_t>(c->dialogs.size()),
                c->cursors.data(),
                static_cast<int32_t>(c->cursors.size()),
                f.hasVersion ? &c->version : nullptr};
    return c;
}

template <typename T>
const T* ByName(const T* items, int32_t count, const char* name) {
    if (!name) return nullptr;
    for (int32_t i = 0; i < count; ++i)
        if (items[i].name && std::strcmp(items[i].name, name) == 0) return &items[i];
    return nullptr;
}

}  // namespace

ModuleHandle ModuleFromTable(const ResourceTable* table) {
    if (!TableIsValid(table)) return nullptr;
    return new ResourceModuleRec{nullptr, table};
}

ModuleHandle LoadResourceLibrary(const std::string& path, std::string* why) {
    if (path.empty()) {
        if (why) *why = "no file named";
        return nullptr;
    }
    language::LanguageFile file;
    std::string error;
    if (!language::LoadLanguageFile(path, file, &error)) {
        if (why) *why = error;
        return nullptr;
    }
    auto* module = new ResourceModuleRec{Views(std::move(file)), nullptr};
    module->table = &module->loaded->table;
    return module;
}

void FreeResourceLibrary(ModuleHandle module) { delete module; }

bool IsLoadedLibrary(ModuleHandle module) { return module && module->loaded; }

const char* LoadResourceString(ModuleHandle module, int id) {
    if (!module) return nullptr;
    const ResourceTable* t = module->table;
    const ResourceString* end = t->strings + t->stringCount;
    const ResourceString* it = std::lower_bound(
        t->strings, end, id, [](const ResourceString& s, int key) { return s.id < key; });
    if (it == end || it->id != id || !it->text) return nullptr;
    return it->text;
}

const ResourceMenu* LoadResourceMenu(ModuleHandle module, const char* name) {
    if (!module) return nullptr;
    const ResourceMenu* m = ByName(module->table->menus, module->table->menuCount, name);
    return m && (m->count == 0 || m->items) ? m : nullptr;
}

const ResourceBlob* LoadResourceBlob(ModuleHandle module, const char* name) {
    return module ? ByName(module->table->blobs, module->table->blobCount, name) : nullptr;
}

const ResourceDialog* LoadResourceDialog(ModuleHandle module, const char* name) {
    if (!module) return nullptr;
    const ResourceDialog* d = ByName(module->table->dialogs, module->table->dialogCount, name);
    return d && (d->controlCount == 0 || d->controls) ? d : nullptr;
}

const ResourceCursor* LoadResourceCursor(ModuleHandle module, const char* name) {
    return module ? ByName(module->table->cursors, module->table->cursorCount, name) : nullptr;
}

const ResourceVersion* LoadResourceVersion(ModuleHandle module) { return module ? module->table->versionInfo : nullptr; }

const ResourceTable* ResourceTableOf(ModuleHandle module) { return module ? module->table : nullptr; }

std::string LanguageFileName(const std::string& name) { return name + ".lang"; }

}  // namespace platform
