// Resource modules: the program's own resource set, or a language library loaded from disk.
//
// A language library is a shared library that exports one table, named by
// VARDANE_RESOURCE_SYMBOL, holding its strings, menus and named binary resources (bitmaps,
// cursors). Nothing else crosses between the program and the library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#define VARDANE_RESOURCE_SYMBOL "VardaneResources"

extern "C" {

// One string of the string table, UTF-8.
struct ResourceString {
    int32_t id;
    const char* text;
};

// Menu items, a tree written depth-first: each item carries its depth (0 = menu bar).
// A popup item opens the items of depth + 1 that follow it.
enum : uint32_t {
    MenuItemPopup = 1,
    MenuItemSeparator = 2,
    MenuItemGrayed = 4,
    MenuItemChecked = 8,
};
struct ResourceMenuItem {
    int32_t depth;
    int32_t id;       // command id; 0 for popups and separators
    uint32_t flags;
    const char* text; // with '&' before the access key
};
struct ResourceMenu {
    const char* name;
    const ResourceMenuItem* items;
    int32_t count;
};

// Named binary resources: bitmaps (BMP files as they stand) and cursors.
struct ResourceBlob {
    const char* name;
    const unsigned char* data;
    size_t size;
};

enum : uint32_t { ResourceTableMagic = 0x56524553u /* "VRES" */, ResourceTableVersion = 1 };

struct ResourceTable {
    uint32_t magic;
    uint32_t version;
    const ResourceString* strings;  // sorted by id
    int32_t stringCount;
    const ResourceMenu* menus;
    int32_t menuCount;
    const ResourceBlob* blobs;
    int32_t blobCount;
};

}  // extern "C"

namespace platform {

struct ResourceModuleRec;
// A loaded module; nullptr means none.
using ModuleHandle = const ResourceModuleRec*;

// A module over a table compiled into the program (the program's own resources).
ModuleHandle ModuleFromTable(const ResourceTable* table);
// Loads a language library by path; nullptr when it does not load or carries no valid table.
ModuleHandle LoadResourceLibrary(const std::string& path);
// Releases a module; the program's own is never released by its users.
void FreeResourceLibrary(ModuleHandle module);
bool IsLoadedLibrary(ModuleHandle module);

// The string of that id, nullptr when the module lacks it.
const char* LoadResourceString(ModuleHandle module, int id);
const ResourceMenu* LoadResourceMenu(ModuleHandle module, const char* name);
const ResourceBlob* LoadResourceBlob(ModuleHandle module, const char* name);

// The platform's file name of a shared library: "name" -> "name.so".
std::string SharedLibraryName(const std::string& name);

}  // namespace platform
