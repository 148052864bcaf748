// Resource modules: the program's own resource set, or a language library read from a language
// file (.lang, language/LanguageFile.h; language/LanguageLibrary.h reads it into a module). A
// language library is data only: its strings, menus, dialog templates, named pictures and cursors.
// Nothing in it ever runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

// Named binary resources: bitmaps (BMP files as they stand).
struct ResourceBlob {
    const char* name;
    const unsigned char* data;
    size_t size;
};

// A dialog template, in dialog units. Control kinds and style bits as named below.
enum : uint32_t { DialogControlEdit = 1, DialogControlButton = 2, DialogControlLabel = 3 };
enum : uint32_t {
    DialogStyleModal = 1,
    DialogStyleCaption = 2,
    EditStyleMultiLine = 1,
    EditStyleBorder = 2,
    EditStyleVerticalScroll = 4,
    EditStyleAutoVerticalScroll = 8,
    EditStyleWantReturn = 16,
    ButtonStyleDefault = 1,
};
struct ResourceDialogControl {
    uint32_t kind;
    int32_t id;
    int32_t x, y, cx, cy;
    uint32_t style;
    const char* text;
};
struct ResourceDialog {
    const char* name;
    const char* caption;
    const char* fontFace;
    int32_t fontPoints;
    int32_t x, y, cx, cy;
    uint32_t style;
    const ResourceDialogControl* controls;
    int32_t controlCount;
};

// A cursor: a cursor file of one 32-bit image and its mask, and its hot spot (which the file's
// own directory holds too).
struct ResourceCursor {
    const char* name;
    int32_t hotX, hotY;
    const unsigned char* data;
    size_t size;
};

// The version strings a module carries.
struct ResourceVersion {
    const char* fileVersion;
    const char* productVersion;
};

enum : uint32_t { ResourceTableMagic = 0x56524553u /* "VRES" */, ResourceTableVersion = 2 };

struct ResourceTable {
    uint32_t magic;
    uint32_t version;
    const ResourceString* strings;  // sorted by id
    int32_t stringCount;
    const ResourceMenu* menus;
    int32_t menuCount;
    const ResourceBlob* blobs;
    int32_t blobCount;
    const ResourceDialog* dialogs;
    int32_t dialogCount;
    const ResourceCursor* cursors;
    int32_t cursorCount;
    const ResourceVersion* versionInfo;  // nullptr when none
};

}  // extern "C"

namespace platform {

struct ResourceModuleRec;
// A loaded module; nullptr means none.
using ModuleHandle = const ResourceModuleRec*;

// A module over a table compiled into the program (the program's own resources).
ModuleHandle ModuleFromTable(const ResourceTable* table);
// What a module read from a file owns: its table and everything the table points into, built by
// the file's reader (language/LanguageLibrary.h), which stands above this layer.
struct LoadedResources {
    virtual ~LoadedResources() = default;
    ResourceTable table{};
};
// A module over what was read; it keeps it until freed.
ModuleHandle ModuleFromLoaded(std::unique_ptr<LoadedResources> loaded);
// Releases a module; the program's own is never released by its users. Every pointer the module
// gave out dies with it: whoever keeps a resource copies it.
void FreeResourceLibrary(ModuleHandle module);
bool IsLoadedLibrary(ModuleHandle module);

// The string of that id, nullptr when the module lacks it.
const char* LoadResourceString(ModuleHandle module, int id);
const ResourceMenu* LoadResourceMenu(ModuleHandle module, const char* name);
const ResourceBlob* LoadResourceBlob(ModuleHandle module, const char* name);
const ResourceDialog* LoadResourceDialog(ModuleHandle module, const char* name);
const ResourceCursor* LoadResourceCursor(ModuleHandle module, const char* name);
const ResourceVersion* LoadResourceVersion(ModuleHandle module);
// The module's whole table, to walk every resource (the language file writer does).
const ResourceTable* ResourceTableOf(ModuleHandle module);

// The file name of a language library: "name" -> "name.lang".
std::string LanguageFileName(const std::string& name);

}  // namespace platform
