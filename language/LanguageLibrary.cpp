// A language file read into a resource module.
#include "language/LanguageLibrary.h"

#include <memory>
#include <utility>
#include <vector>

#include "language/LanguageFile.h"

// The file's codes are the table's codes.
static constexpr bool Same(uint32_t a, uint32_t b) { return a == b; }
// Views copies flags, kinds and style bits across as plain numbers, so a code that differs between
// the two sets must stop the build here.
static_assert(Same(MenuItemPopup, language::ItemPopup) && Same(MenuItemSeparator, language::ItemSeparator) &&
              Same(MenuItemGrayed, language::ItemGrayed) && Same(MenuItemChecked, language::ItemChecked));
static_assert(Same(DialogControlEdit, language::ControlEdit) && Same(DialogControlButton, language::ControlButton) &&
              Same(DialogControlLabel, language::ControlLabel));
static_assert(Same(DialogStyleModal, language::DialogModal) && Same(DialogStyleCaption, language::DialogCaption) &&
              Same(EditStyleMultiLine, language::EditMultiLine) && Same(EditStyleBorder, language::EditBorder) &&
              Same(EditStyleVerticalScroll, language::EditVerticalScroll) &&
              Same(EditStyleAutoVerticalScroll, language::EditAutoVerticalScroll) &&
              Same(EditStyleWantReturn, language::EditWantReturn) && Same(ButtonStyleDefault, language::ButtonDefault));

namespace language {

namespace {

// A module read from a file owns what it read; the table's views point into it.
struct LoadedContents : platform::LoadedResources {
    // The pointers in the vectors below lead into this member, so it must not be moved, reassigned
    // or edited once they are taken.
    LanguageFile file;
    std::vector<ResourceString> strings;
    // One inner vector per menu, in the order of file.menus; menus[i] points at the elements of
    // menuItems[i].
    std::vector<std::vector<ResourceMenuItem>> menuItems;
    std::vector<ResourceMenu> menus;
    std::vector<ResourceBlob> blobs;
    std::vector<std::vector<ResourceDialogControl>> dialogControls;
    std::vector<ResourceDialog> dialogs;
    std::vector<ResourceCursor> cursors;
    ResourceVersion version{};
};

// The views of a file's contents; built once, after which the contents never change.
std::unique_ptr<LoadedContents> Views(LanguageFile&& file) {
    auto c = std::make_unique<LoadedContents>();
    // The move comes before any pointer is taken: a short std::string may keep its characters
    // inside the object, so moving it afterwards would leave c_str() pointers dangling.
    c->file = std::move(file);
    const LanguageFile& f = c->file;
    c->strings.reserve(f.texts.size());
    for (const Text& t : f.texts) c->strings.push_back({t.id, t.text.c_str()});
    c->menuItems.reserve(f.menus.size());
    for (const Menu& m : f.menus) {
        std::vector<ResourceMenuItem> items;
        items.reserve(m.items.size());
        // The order here is depth, id, flags, while MenuItem declares flags before id.
        for (const MenuItem& i : m.items) items.push_back({i.depth, i.id, i.flags, i.text.c_str()});
        c->menuItems.push_back(std::move(items));
        // The pointer is taken after the push_back, from the stored vector. The count comes from
        // m.items because `items` has been moved from. A menu of 3 items gives that pointer and 3.
        c->menus.push_back({m.name.c_str(), c->menuItems.back().data(), static_cast<int32_t>(m.items.size())});
    }
    // Blob bytes may contain zeros, so the size travels with the pointer; an empty blob has size 0
    // and its pointer may be null.
    for (const Blob& b : f.blobs) c->blobs.push_back({b.name.c_str(), b.data.data(), b.data.size()});
    c->dialogControls.reserve(f.dialogs.size());
    for (const Dialog& d : f.dialogs) {
        std::vector<ResourceDialogControl> controls;
        for (const DialogControl& k : d.controls)
            controls.push_back({k.kind, k.id, k.x, k.y, k.cx, k.cy, k.style, k.text.c_str()});
        c->dialogControls.push_back(std::move(controls));
        // As with the menus, the controls are stored first and counted from the file's own dialog.
        c->dialogs.push_back({d.name.c_str(), d.caption.c_str(), d.fontFace.c_str(), d.fontPoints, d.x, d.y, d.cx, d.cy,
                              d.style, c->dialogControls.back().data(), static_cast<int32_t>(d.controls.size())});
    }
    for (const Cursor& k : f.cursors)
        c->cursors.push_back({k.name.c_str(), k.hotX, k.hotY, k.data.data(), k.data.size()});
    c->version = {f.version.fileVersion.c_str(), f.version.productVersion.c_str()};
    // Filled last, since a later push_back could reallocate a vector and leave its data() pointer
    // stale. The counts fit int32_t because a loaded file has at most 16 MiB.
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

}  // namespace

// `why` is written only on failure and keeps its old contents on success.
platform::ModuleHandle LoadLanguageLibrary(const std::string& path, std::string* why) {
    if (path.empty()) {
        if (why) *why = "no file named";
        return nullptr;
    }
    LanguageFile file;
    std::string error;
    if (!LoadLanguageFile(path, file, &error)) {
        if (why) *why = error;
        return nullptr;
    }
    // The contents are moved, not copied, so `file` must not be used after this.
    return platform::ModuleFromLoaded(Views(std::move(file)));
}

}  // namespace language
