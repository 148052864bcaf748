// The language file (.lang): one language's texts, menus, dialog templates, pictures and cursors
// in a data file of our own. A scenario may name its own language file, so a file from outside
// is only ever data: it is read whole, every count, offset, size, terminator and UTF-8 sequence
// is checked, and it is refused whole at the first fault.
//
// Layout, all numbers little-endian:
//   header      "VLNG", format version u32 (1), entry count u32, file size u32
//   directory   entry count x {type u32, offset u32, size u32}; the entries follow the directory
//               back to back in directory order and end where the file ends
//   a text      u16 byte count, then that many bytes of UTF-8 (no NUL)
//   a name      a text of 1..64 bytes of A-Z, a-z, 0-9 and '_'
//   strings     count u32, then count x {id u32, byte count u32, UTF-8}; ids rising, at most one
//               such entry
//   menu        name, item count u32, items {depth u16, flags u16, id i32, text}, written
//               depth-first: the first item is at depth 0, and an item one level deeper than the
//               one before it follows a pop-up
//   dialog      name, caption, font face, font points u16, x, y, cx, cy i16, style u32, control
//               count u16, controls {kind u16, id i32, x, y, cx, cy i16, style u32, text}
//   blob        name, byte count u32, bytes
//   cursor      name, hot spot x u16, y u16, byte count u32, a cursor file of one 32-bit image
//               whose own directory holds the same hot spot
//   version     file version, product version (texts); at most one
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace language {

constexpr size_t MaxFileBytes = 16u * 1024 * 1024;
constexpr uint32_t FormatVersion = 1;
constexpr uint32_t MaxTextId = 65535;
constexpr size_t MaxStringBytes = 8191;  // a string of the string table
constexpr size_t MaxLabelBytes = 255;    // menu items, captions, control texts, version texts
constexpr size_t MaxNameBytes = 64;
constexpr int MaxMenuDepth = 8;
constexpr size_t MaxMenuItems = 4096;
constexpr size_t MaxDialogControls = 255;

enum EntryType : uint32_t {
    EntryStrings = 1,
    EntryMenu = 2,
    EntryDialog = 3,
    EntryBlob = 4,
    EntryCursor = 5,
    EntryVersion = 6,
};

// Menu item flags.
enum : uint32_t {
    ItemPopup = 1,
    ItemSeparator = 2,
    ItemGrayed = 4,
    ItemChecked = 8,
    ItemFlagsKnown = ItemPopup | ItemSeparator | ItemGrayed | ItemChecked,
};

// Dialog control kinds and the style bits a dialog and its controls may carry.
enum : uint32_t { ControlEdit = 1, ControlButton = 2, ControlLabel = 3 };
enum : uint32_t {
    DialogModal = 1,
    DialogCaption = 2,
    DialogStyleKnown = DialogModal | DialogCaption,
    EditMultiLine = 1,
    EditBorder = 2,
    EditVerticalScroll = 4,
    EditAutoVerticalScroll = 8,
    EditWantReturn = 16,
    EditStyleKnown = EditMultiLine | EditBorder | EditVerticalScroll | EditAutoVerticalScroll | EditWantReturn,
    ButtonDefault = 1,
    ButtonStyleKnown = ButtonDefault,
    LabelStyleKnown = 0,
};

struct Text {
    int32_t id = 0;
    std::string text;
    bool operator==(const Text&) const = default;
};

struct MenuItem {
    int32_t depth = 0;
    uint32_t flags = 0;
    int32_t id = 0;
    std::string text;  // '&' before the access key
    bool operator==(const MenuItem&) const = default;
};

struct Menu {
    std::string name;
    std::vector<MenuItem> items;
    bool operator==(const Menu&) const = default;
};

struct DialogControl {
    uint32_t kind = 0;
    int32_t id = 0;
    int32_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    uint32_t style = 0;
    std::string text;
    bool operator==(const DialogControl&) const = default;
};

struct Dialog {
    std::string name, caption, fontFace;
    int32_t fontPoints = 0;
    int32_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    uint32_t style = 0;
    std::vector<DialogControl> controls;
    bool operator==(const Dialog&) const = default;
};

struct Blob {
    std::string name;
    std::vector<uint8_t> data;
    bool operator==(const Blob&) const = default;
};

struct Cursor {
    std::string name;
    int32_t hotX = 0, hotY = 0;
    std::vector<uint8_t> data;  // a cursor file
    bool operator==(const Cursor&) const = default;
};

struct Version {
    std::string fileVersion, productVersion;
    bool operator==(const Version&) const = default;
};

struct LanguageFile {
    std::vector<Text> texts;  // ids rising
    std::vector<Menu> menus;
    std::vector<Dialog> dialogs;
    std::vector<Blob> blobs;
    std::vector<Cursor> cursors;
    bool hasVersion = false;
    Version version;
    bool operator==(const LanguageFile&) const = default;
};

// Reads a whole file's bytes. On any fault: false, `out` left empty and `error` (when given) says
// what and where.
bool ReadLanguageFile(const uint8_t* data, size_t size, LanguageFile& out, std::string* error = nullptr);
// The bytes of a file; false (with the reason) for contents the reader would refuse, so that no
// file we write can be refused by our own reader.
bool EncodeLanguageFile(const LanguageFile& file, std::vector<uint8_t>& bytes, std::string* error = nullptr);

// From disk: at most MaxFileBytes, read whole, then ReadLanguageFile.
bool LoadLanguageFile(const std::string& path, LanguageFile& out, std::string* error = nullptr);
// To disk through a temporary file renamed over the target, so that a failed write leaves the
// file that was there.
bool SaveLanguageFile(const std::string& path, const LanguageFile& file, std::string* error = nullptr);

// The first cursor-file fault of a cursor's bytes for that hot spot, "" when sound: one image of
// 32 bits per pixel with its mask, inside the bytes, its directory holding the same hot spot,
// which lies in the image.
std::string CursorFileFault(const std::vector<uint8_t>& data, int32_t hotX, int32_t hotY);

}  // namespace language
