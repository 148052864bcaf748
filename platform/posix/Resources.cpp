// Resource modules over compiled-in tables and tables read from language files.
#include "platform/posix/Resources.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

// Look-ups go through table for both kinds of module. For a loaded one it points into the object
// that loaded owns, so the two live and die together.
struct ResourceModuleRec {
    std::unique_ptr<LoadedResources> loaded;  // nullptr for a compiled-in table
    const ResourceTable* table;
};

namespace {

// Look-ups search by id, so a table must list each id once, in order.
bool StringsSorted(const ResourceTable* t) {
    // The test is >=, not >, so a repeated id fails as well: 5, 7, 7 is refused. Tables of no or
    // one string pass without a comparison.
    for (int i = 1; i < t->stringCount; ++i)
        if (t->strings[i - 1].id >= t->strings[i].id) return false;
    return true;
}

// The order matters: magic and version come before any field whose meaning depends on them, and
// StringsSorted comes last, once the count and the pointer it walks are known to agree.
bool TableIsValid(const ResourceTable* t) {
    return t && t->magic == ResourceTableMagic && t->version == ResourceTableVersion && t->stringCount >= 0 &&
           t->menuCount >= 0 && t->blobCount >= 0 && t->dialogCount >= 0 && t->cursorCount >= 0 &&
           (t->stringCount == 0 || t->strings) && (t->menuCount == 0 || t->menus) &&
           (t->blobCount == 0 || t->blobs) && (t->dialogCount == 0 || t->dialogs) &&
           (t->cursorCount == 0 || t->cursors) && StringsSorted(t);
}

// A linear search that minds case. Entries without a name are passed over, and the first of
// several equal names wins.
template <typename T>
const T* ByName(const T* items, int32_t count, const char* name) {
    if (!name) return nullptr;
    for (int32_t i = 0; i < count; ++i)
        if (items[i].name && std::strcmp(items[i].name, name) == 0) return &items[i];
    return nullptr;
}

}  // namespace

// The table is pointed at, not copied, so it must outlive the module.
ModuleHandle ModuleFromTable(const ResourceTable* table) {
    if (!TableIsValid(table)) return nullptr;
    return new ResourceModuleRec{nullptr, table};
}

ModuleHandle ModuleFromLoaded(std::unique_ptr<LoadedResources> loaded) {
    if (!loaded) return nullptr;
    auto* module = new ResourceModuleRec{std::move(loaded), nullptr};
    // Taken through the module, since the moved-from pointer is now null. The object stays where
    // it is on the heap, so this address holds until the module is deleted. Its strings must be
    // sorted by id for LoadResourceString.
    module->table = &module->loaded->table;
    return module;
}

// Deleting the record also destroys what loaded owns, through its virtual destructor; a
// compiled-in table is left alone. Null is allowed.
void FreeResourceLibrary(ModuleHandle module) { delete module; }

bool IsLoadedLibrary(ModuleHandle module) { return module && module->loaded; }

const char* LoadResourceString(ModuleHandle module, int id) {
    if (!module) return nullptr;
    const ResourceTable* t = module->table;
    const ResourceString* end = t->strings + t->stringCount;
    // Finds the first id not below the wanted one, so it must still be compared. With ids 10, 20,
    // 30, asking for 25 lands on 30 and answers nullptr; asking for 35 lands on end.
    const ResourceString* it = std::lower_bound(
        t->strings, end, id, [](const ResourceString& s, int key) { return s.id < key; });
    if (it == end || it->id != id || !it->text) return nullptr;
    return it->text;
}

const ResourceMenu* LoadResourceMenu(ModuleHandle module, const char* name) {
    if (!module) return nullptr;
    const ResourceMenu* m = ByName(module->table->menus, module->table->menuCount, name);
    // A menu that claims items but has no item array counts as missing, so callers can walk count
    // items without testing the pointer.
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
