// Resource modules over dlopen.
#include "platform/posix/Resources.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace platform {

struct ResourceModuleRec {
    void* library;  // dlopen handle, nullptr for a compiled-in table
    const ResourceTable* table;
};

// Look-ups search by id, so a table must list each id once, in order.
static bool StringsSorted(const ResourceTable* t) {
    for (int i = 1; i < t->stringCount; ++i)
        if (t->strings[i - 1].id >= t->strings[i].id) return false;
    return true;
}

static bool TableIsValid(const ResourceTable* t) {
    return t && t->magic == ResourceTableMagic && t->version == ResourceTableVersion &&
           t->stringCount >= 0 && t->menuCount >= 0 && t->blobCount >= 0 &&
           (t->stringCount == 0 || t->strings) && (t->menuCount == 0 || t->menus) &&
           (t->blobCount == 0 || t->blobs) && StringsSorted(t);
}

ModuleHandle ModuleFromTable(const ResourceTable* table) {
    if (!TableIsValid(table)) return nullptr;
    return new ResourceModuleRec{nullptr, table};
}

ModuleHandle LoadResourceLibrary(const std::string& path) {
    if (path.empty()) return nullptr;
    // A bare name would make dlopen search the system's library path; only files are loaded.
    std::string p = path.find('/') == std::string::npos ? "./" + path : path;
    void* lib = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    auto* table = static_cast<const ResourceTable*>(dlsym(lib, VARDANE_RESOURCE_SYMBOL));
    if (!TableIsValid(table)) {
        dlclose(lib);
        return nullptr;
    }
    return new ResourceModuleRec{lib, table};
}

void FreeResourceLibrary(ModuleHandle module) {
    if (!module) return;
    if (module->library) dlclose(module->library);
    delete module;
}

bool IsLoadedLibrary(ModuleHandle module) { return module && module->library; }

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
    if (!module || !name) return nullptr;
    const ResourceTable* t = module->table;
    for (int i = 0; i < t->menuCount; ++i)
        if (t->menus[i].name && std::strcmp(t->menus[i].name, name) == 0 &&
            (t->menus[i].count == 0 || t->menus[i].items))
            return &t->menus[i];
    return nullptr;
}

const ResourceBlob* LoadResourceBlob(ModuleHandle module, const char* name) {
    if (!module || !name) return nullptr;
    const ResourceTable* t = module->table;
    for (int i = 0; i < t->blobCount; ++i)
        if (t->blobs[i].name && std::strcmp(t->blobs[i].name, name) == 0) return &t->blobs[i];
    return nullptr;
}

std::string SharedLibraryName(const std::string& name) { return name + ".so"; }

}  // namespace platform
