// The language file's reader and writer.
#include "language/LanguageFile.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "core/Utf8.h"
#include "platform/posix/Files.h"

namespace language {
namespace {

// Reads and writes a little-endian container: a 16-byte header, a directory of 12-byte entries,
// then the entries' contents end to end. LoadLanguageFile gathers the bytes for ReadLanguageFile,
// whose ReadEntries walks the directory and hands each entry to the reader of its type. Each entry
// gets its own CEntryReader, which bounds the reads to that entry and keeps the first fault as the
// message. SaveLanguageFile goes through EncodeLanguageFile, which reads its own output back and
// compares it before anything is written, so the reader's rules also bind the writer.
constexpr uint8_t Magic[4] = {'V', 'L', 'N', 'G'};
// Magic, format version, entry count and total file size, four bytes each.
constexpr size_t HeaderBytes = 16;
// Type, offset from the start of the file, and length, four bytes each.
constexpr size_t DirectoryEntryBytes = 12;

// A view of bytes that refuses to read past its end; the first failure sticks.
class CBytes {
public:
    // Keeps the pointer without copying, so the bytes must outlive the view.
    CBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Failed() const { return failed_; }
    // Gives 0 after a failure, so a count checked against it cannot pass on the strength of bytes
    // that were never reached.
    size_t Left() const { return failed_ ? 0 : size_ - pos_; }
    bool AtEnd() const { return !failed_ && pos_ == size_; }

    // Hands out a pointer into the data and moves past n bytes. pos_ never exceeds size_, so
    // comparing n with the difference cannot wrap, as pos_ + n could for a huge n. On failure
    // neither p nor the position changes.
    bool Take(size_t n, const uint8_t*& p) {
        if (failed_ || n > size_ - pos_) return Fail();
        p = data_ + pos_;
        pos_ += n;
        return true;
    }
    // Low byte first: 34 12 in hexadecimal reads as 0x1234. A failed read also gives 0, so the
    // caller must ask Failed() before trusting a zero.
    uint32_t U16() {
        const uint8_t* p = nullptr;
        if (!Take(2, p)) return 0;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8;
    }
    // Narrowing to 16 bits first brings the sign back: 0xFFFE reads as -2, not 65534.
    int32_t I16() { return static_cast<int16_t>(static_cast<uint16_t>(U16())); }
    uint32_t U32() {
        const uint8_t* p = nullptr;
        if (!Take(4, p)) return 0;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// A reader of one entry: the first fault names the entry and what was wrong.
class CEntryReader {
public:
    // The message is a reference to the caller's string, so what is found here is still there
    // after the reader is gone.
    CEntryReader(const uint8_t* data, size_t size, std::string& error, std::string where)
        : bytes_(data, size), error_(error), where_(std::move(where)) {}

    // Later faults do not overwrite the first, which lies nearest the cause. It returns false so
    // that a reader can report and give up in one statement.
    bool Fault(const std::string& what) {
        if (error_.empty()) error_ = where_ + ": " + what;
        return false;
    }
    bool Ok() const { return error_.empty() && !bytes_.Failed(); }
    CBytes& Bytes() { return bytes_; }
    // Returns true when nothing has been cut short and false, with the fault noted, when something
    // has. Callers therefore leave on !Truncated().
    bool Truncated() { return bytes_.Failed() ? Fault("cut short") : true; }

    // A text of at most `limit` bytes: valid UTF-8 without NUL.
    bool ReadText(std::string& out, size_t limit, const char* what) {
        // If the length itself is cut off, n is 0, but the failure sticks and the Take below still
        // refuses.
        const uint32_t n = bytes_.U16();
        const uint8_t* p = nullptr;
        // The bytes are taken before the limit is tested, so a length that breaks both rules is
        // reported as running past the end.
        if (!bytes_.Take(n, p)) return Fault(std::string(what) + " runs past the end");
        if (n > limit) return Fault(std::string(what) + " is longer than " + std::to_string(limit) + " bytes");
        if (std::memchr(p, 0, n)) return Fault(std::string(what) + " holds a NUL");
        if (!IsValidUtf8(std::string_view(reinterpret_cast<const char*>(p), n))) return Fault(std::string(what) + " is not UTF-8");
        out.assign(reinterpret_cast<const char*>(p), n);
        return true;
    }
    // Names are limited to ASCII letters, digits and the underscore, and may not be empty.
    bool ReadName(std::string& out) {
        if (!ReadText(out, MaxNameBytes, "the name")) return false;
        if (out.empty()) return Fault("an empty name");
        for (char c : out)
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                return Fault("the name \"" + out + "\" has a character outside A-Z, a-z, 0-9 and _");
        // From here on faults carry the name as well, as in entry 3 "MAIN": cut short. This is why
        // the readers of named entries read the name first.
        where_ += " \"" + out + "\"";
        return true;
    }
    // Each entry must be used up exactly. A failed read is reported before leftover bytes, since
    // Left() means nothing after a failure.
    bool End() {
        if (!Truncated()) return false;
        return bytes_.AtEnd() ? true : Fault(std::to_string(bytes_.Left()) + " bytes left over");
    }

private:
    CBytes bytes_;
    std::string& error_;
    std::string where_;
};

// The table is a count, then for each string its id, its length and its bytes.
bool ReadStrings(CEntryReader& r, LanguageFile& out) {
    CBytes& b = r.Bytes();
    const uint32_t count = b.U32();
    if (!r.Truncated()) return false;
    // A string takes at least 8 bytes, its id and length, so 80 bytes left allow at most 10.
    // Testing this before the reserve keeps a false count from asking for a huge block of memory.
    if (count > b.Left() / 8) return r.Fault("a count of " + std::to_string(count) + " strings that cannot fit");
    out.texts.reserve(count);
    // Starts below the lowest id so that 0 is accepted first, and is 64 bits wide so that an id
    // can be compared without losing its sign.
    int64_t last = -1;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t id = b.U32();
        const uint32_t n = b.U32();
        const uint8_t* p = nullptr;
        if (!r.Truncated()) return false;
        if (id > MaxTextId) return r.Fault("string id " + std::to_string(id) + " is out of range");
        if (int64_t(id) <= last)
            return r.Fault("string id " + std::to_string(id) + (int64_t(id) == last ? " twice" : " out of order"));
        // Ids must rise strictly, which rules out duplicates without a set and leaves the texts
        // sorted by id.
        last = id;
        if (!b.Take(n, p)) return r.Fault("string " + std::to_string(id) + " runs past the end");
        if (n > MaxStringBytes) return r.Fault("string " + std::to_string(id) + " is too long");
        if (std::memchr(p, 0, n)) return r.Fault("string " + std::to_string(id) + " holds a NUL");
        if (!IsValidUtf8(std::string_view(reinterpret_cast<const char*>(p), n)))
            return r.Fault("string " + std::to_string(id) + " is not UTF-8");
        out.texts.push_back({static_cast<int32_t>(id), std::string(reinterpret_cast<const char*>(p), n)});
    }
    return r.End();
}

// The menu tree is stored flat, in order, each item with its depth: depths 0, 1, 1, 0 are a pop-up
// with two items followed by another top item.
bool ReadMenu(CEntryReader& r, Menu& menu) {
    if (!r.ReadName(menu.name)) return false;
    CBytes& b = r.Bytes();
    const uint32_t count = b.U32();
    if (!r.Truncated()) return false;
    if (count == 0) return r.Fault("a menu without items");
    // An item takes at least 10 bytes: depth 2, flags 2, id 4 and the text's length 2.
    if (count > MaxMenuItems || count > b.Left() / 10) return r.Fault("a count of " + std::to_string(count) + " items that cannot fit");
    menu.items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        MenuItem item;
        item.depth = static_cast<int32_t>(b.U16());
        item.flags = b.U16();
        item.id = b.I32();
        // One check serves the three reads above, because the first failure sticks.
        if (!r.Truncated()) return false;
        if (!r.ReadText(item.text, MaxLabelBytes, "an item's text")) return false;
        const std::string at = "item " + std::to_string(i);
        if (item.flags & ~ItemFlagsKnown) return r.Fault(at + " has unknown flags");
        // An item is a pop-up, a separator or a plain entry; both flags together have no meaning
        // here.
        if ((item.flags & ItemPopup) && (item.flags & ItemSeparator)) return r.Fault(at + " is a pop-up and a separator");
        if ((item.flags & ItemSeparator) && !item.text.empty()) return r.Fault(at + " is a separator with a text");
        if (item.depth > MaxMenuDepth) return r.Fault(at + " is nested too deep");
        // The -1 stands for a level above the first item, so the rule of at most one level deeper
        // also covers it.
        const int32_t before = i == 0 ? -1 : menu.items.back().depth;
        if (i == 0 && item.depth != 0) return r.Fault("the first item is not at the top");
        // Coming back up may skip levels, going down may not: depth 2 followed by 0 is accepted, 0
        // followed by 2 is refused.
        if (item.depth > before + 1) return r.Fault(at + " goes more than one level deeper");
        // Only a step down needs this test; items that stay at a level follow one that already
        // passed it. A pop-up with nothing under it is accepted.
        if (i > 0 && item.depth == before + 1 && !(menu.items.back().flags & ItemPopup))
            return r.Fault(at + " lies under an item that is no pop-up");
        menu.items.push_back(std::move(item));
    }
    return r.End();
}

bool ReadDialog(CEntryReader& r, Dialog& dialog) {
    if (!r.ReadName(dialog.name)) return false;
    if (!r.ReadText(dialog.caption, MaxLabelBytes, "the caption")) return false;
    if (!r.ReadText(dialog.fontFace, MaxNameBytes, "the font face")) return false;
    CBytes& b = r.Bytes();
    dialog.fontPoints = static_cast<int32_t>(b.U16());
    dialog.x = b.I16();
    dialog.y = b.I16();
    dialog.cx = b.I16();
    dialog.cy = b.I16();
    dialog.style = b.U32();
    const uint32_t count = b.U16();
    // Checked before the values are judged, or a cut entry, whose missing fields read as 0, would
    // be reported as having a bad font size or no extent.
    if (!r.Truncated()) return false;
    if (dialog.fontPoints < 1 || dialog.fontPoints > 72) return r.Fault("a font of " + std::to_string(dialog.fontPoints) + " points");
    if (dialog.cx <= 0 || dialog.cy <= 0) return r.Fault("an empty dialog");
    if (dialog.style & ~DialogStyleKnown) return r.Fault("unknown dialog style bits");
    // A control takes at least 20 bytes: kind 2, id 4, position and size 8, style 4 and the text's
    // length 2. With 100 bytes left a count of 6 is refused.
    if (count > MaxDialogControls || count > b.Left() / 20) return r.Fault("a count of " + std::to_string(count) + " controls that cannot fit");
    dialog.controls.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        DialogControl c;
        c.kind = b.U16();
        c.id = b.I32();
        c.x = b.I16();
        c.y = b.I16();
        c.cx = b.I16();
        c.cy = b.I16();
        c.style = b.U32();
        if (!r.Truncated()) return false;
        if (!r.ReadText(c.text, MaxLabelBytes, "a control's text")) return false;
        const std::string at = "control " + std::to_string(i);
        // Which style bits are allowed depends on the kind, so a bit valid for an edit field may
        // be refused on a label.
        uint32_t known = 0;
        switch (c.kind) {
        case ControlEdit: known = EditStyleKnown; break;
        case ControlButton: known = ButtonStyleKnown; break;
        case ControlLabel: known = LabelStyleKnown; break;
        default: return r.Fault(at + " is of unknown kind " + std::to_string(c.kind));
        }
        if (c.style & ~known) return r.Fault(at + " has unknown style bits");
        if (c.cx <= 0 || c.cy <= 0) return r.Fault(at + " is empty");
        dialog.controls.push_back(std::move(c));
    }
    return r.End();
}

// The contents are not looked into. The length must match what is left of the entry: too much
// fails in Take, too little in End. A length of 0 is accepted.
bool ReadBlob(CEntryReader& r, Blob& blob) {
    if (!r.ReadName(blob.name)) return false;
    CBytes& b = r.Bytes();
    const uint32_t n = b.U32();
    const uint8_t* p = nullptr;
    if (!r.Truncated()) return false;
    if (!b.Take(n, p)) return r.Fault("its bytes run past the end");
    blob.data.assign(p, p + n);
    return r.End();
}

bool ReadCursor(CEntryReader& r, Cursor& cursor) {
    if (!r.ReadName(cursor.name)) return false;
    CBytes& b = r.Bytes();
    // The hot spot is held twice, here and in the cursor file's own directory; CursorFileFault
    // insists that both agree.
    cursor.hotX = static_cast<int32_t>(b.U16());
    cursor.hotY = static_cast<int32_t>(b.U16());
    const uint32_t n = b.U32();
    const uint8_t* p = nullptr;
    if (!r.Truncated()) return false;
    if (!b.Take(n, p)) return r.Fault("its bytes run past the end");
    cursor.data.assign(p, p + n);
    const std::string fault = CursorFileFault(cursor.data, cursor.hotX, cursor.hotY);
    if (!fault.empty()) return r.Fault(fault);
    return r.End();
}

// This entry has no name, so its faults are reported under the entry's number alone.
bool ReadVersion(CEntryReader& r, Version& version) {
    if (!r.ReadText(version.fileVersion, MaxLabelBytes, "the file version")) return false;
    if (!r.ReadText(version.productVersion, MaxLabelBytes, "the product version")) return false;
    return r.End();
}

// Compares names exactly, case included, within one kind: a menu and a dialog may share a name,
// two menus may not.
template <typename T>
bool Unique(const std::vector<T>& items, std::string& error, const char* what) {
    std::set<std::string> names;
    for (const T& item : items)
        if (!names.insert(item.name).second) {
            error = std::string("two ") + what + " named \"" + item.name + "\"";
            return false;
        }
    return true;
}

// Checks header, directory and entries in file order and stops at the first fault. What it has put
// into out by then is incomplete; ReadLanguageFile discards it.
bool ReadEntries(const uint8_t* data, size_t size, LanguageFile& out, std::string& error) {
    // With 16 bytes assured, the four header reads below cannot fail, and their results need no
    // check.
    if (size < HeaderBytes) {
        error = "shorter than its header";
        return false;
    }
    if (size > MaxFileBytes) {
        error = "larger than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    CBytes head(data, size);
    const uint8_t* magic = nullptr;
    head.Take(4, magic);
    if (std::memcmp(magic, Magic, 4) != 0) {
        error = "not a language file";
        return false;
    }
    const uint32_t version = head.U32();
    const uint32_t count = head.U32();
    const uint32_t declared = head.U32();
    if (version != FormatVersion) {
        error = "format version " + std::to_string(version) + ", not " + std::to_string(FormatVersion);
        return false;
    }
    // Catches a file that was cut off or added to before its entries are looked at.
    if (declared != size) {
        error = "the header gives " + std::to_string(declared) + " bytes, the file holds " + std::to_string(size);
        return false;
    }
    // Dividing avoids a product that could overflow: a file of 100 bytes has room for at most 7
    // entries. It also assures that the directory reads in the loop succeed and that expected
    // starts within the file.
    if (count > (size - HeaderBytes) / DirectoryEntryBytes) {
        error = "a directory of " + std::to_string(count) + " entries that cannot fit";
        return false;
    }
    // Where the next entry has to start. With three entries the first begins at 16 + 36 = 52.
    size_t expected = HeaderBytes + size_t(count) * DirectoryEntryBytes;
    bool haveStrings = false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t type = head.U32();
        const uint32_t offset = head.U32();
        const uint32_t length = head.U32();
        const std::string where = "entry " + std::to_string(i);
        // Entries must lie end to end in directory order, which rules out gaps, overlaps and bytes
        // used twice.
        if (offset != expected) {
            error = where + " starts at " + std::to_string(offset) + ", not right after the one before (" +
                    std::to_string(expected) + ")";
            return false;
        }
        // expected never exceeds size, so the subtraction cannot wrap; comparing this way also
        // avoids the overflow of offset plus length.
        if (length > size - expected) {
            error = where + " runs past the end of the file";
            return false;
        }
        CEntryReader r(data + offset, length, error, where);
        bool ok = false;
        switch (type) {
        case EntryStrings:
            // A separate flag is needed because a table with no strings is valid, so an empty
            // out.texts would not show that one was read.
            if (haveStrings) return r.Fault("a second string table");
            haveStrings = true;
            ok = ReadStrings(r, out);
            break;
        case EntryMenu:
            // The entry is built in place; the reference to it is used only during this one read,
            // before the vector can grow again.
            out.menus.emplace_back();
            ok = ReadMenu(r, out.menus.back());
            break;
        case EntryDialog:
            out.dialogs.emplace_back();
            ok = ReadDialog(r, out.dialogs.back());
            break;
        case EntryBlob:
            out.blobs.emplace_back();
            ok = ReadBlob(r, out.blobs.back());
            break;
        case EntryCursor:
            out.cursors.emplace_back();
            ok = ReadCursor(r, out.cursors.back());
            break;
        case EntryVersion:
            if (out.hasVersion) return r.Fault("a second version entry");
            out.hasVersion = true;
            ok = ReadVersion(r, out.version);
            break;
        default: return r.Fault("of unknown type " + std::to_string(type));
        }
        // A fallback text: when the reader has already given its reason, Fault keeps that one.
        if (!ok) return r.Fault("refused");
        expected += length;
    }
    // The last entry must end the file; with the checks in the loop, every byte belongs to the
    // header, the directory or one entry.
    if (expected != size) {
        error = std::to_string(size - expected) + " bytes after the last entry";
        return false;
    }
    // Stops at the first kind with a repeated name, so error names one clash even if there are
    // more.
    return Unique(out.menus, error, "menus") && Unique(out.dialogs, error, "dialogs") &&
           Unique(out.blobs, error, "blobs") && Unique(out.cursors, error, "cursors");
}

// Low byte first, matching CBytes::U16. Bits above the low 16 are dropped without notice; the
// read-back in EncodeLanguageFile finds such a loss.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
// Lengths that do not fit their field are written cut; the check by the reader refuses the file.
void PutText(std::vector<uint8_t>& out, const std::string& s) {
    // The bytes below are written in full even when the length is capped: 70000 bytes stand behind
    // a length of 65535, so reading them back cannot give the same text.
    Put16(out, s.size() > 0xFFFF ? 0xFFFF : uint32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}
void PutBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    Put32(out, uint32_t(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Read32 and Read16 check no bounds: CursorFileFault must have made sure that the bytes exist.
uint32_t Read32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint32_t Read16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

}  // namespace

// Returns the first reason why the bytes are not a cursor this format accepts, or an empty string
// when they are. Each check makes the reads after it possible, so the order matters.
std::string CursorFileFault(const std::vector<uint8_t>& data, int32_t hotX, int32_t hotY) {
    const size_t size = data.size();
    const uint8_t* d = data.data();
    // 6 bytes of file header and 16 for the one directory entry.
    if (size < 22) return "a cursor file shorter than its directory";
    // The reserved word must be 0, the type 2 for a cursor (1 would be an icon), and the image
    // count 1.
    if (Read16(d) != 0 || Read16(d + 2) != 2 || Read16(d + 4) != 1) return "not a cursor file of one image";
    // Width and height are single bytes in this format, where 0 stands for 256.
    const int32_t w = d[6] ? d[6] : 256, h = d[7] ? d[7] : 256;
    if (int32_t(Read16(d + 10)) != hotX || int32_t(Read16(d + 12)) != hotY)
        return "the cursor file's hot spot differs from the entry's";
    if (hotX < 0 || hotY < 0 || hotX >= w || hotY >= h) return "the hot spot lies outside the image";
    const uint32_t bytes = Read32(d + 14), offset = Read32(d + 18);
    // The offset is tested first so that size - offset cannot wrap when the length is compared
    // with it.
    if (offset < 22 || offset > size || bytes > size - offset) return "the cursor image lies outside the file";
    if (bytes < 40) return "the cursor image is shorter than its header";
    const uint8_t* info = d + offset;
    // The header gives twice the image's height because the colour rows and the mask rows are
    // counted together: 64 for a cursor of 32 x 32.
    if (Read32(info) != 40 || int32_t(Read32(info + 4)) != w || int32_t(Read32(info + 8)) != 2 * h ||
        Read16(info + 12) != 1 || Read16(info + 14) != 32)
        return "the cursor image is not one plane of 32 bits at the directory's size";
    // The mask has one bit a pixel, and its rows are padded to 4 bytes: a width of 32 takes 4
    // bytes, 33 takes 8.
    const uint64_t maskStride = (uint64_t(w) + 31) / 32 * 4;
    // Header, colours and mask: a 32 x 32 cursor needs 40 + 4096 + 128 = 4264 bytes. Bytes beyond
    // that are accepted.
    const uint64_t needed = 40 + uint64_t(w) * uint64_t(h) * 4 + maskStride * uint64_t(h);
    if (needed > bytes) return "the cursor image's pixels run past its bytes";
    return "";
}

// On failure out is empty, never half filled, and error, if given, holds the reason. On success
// error is left untouched.
bool ReadLanguageFile(const uint8_t* data, size_t size, LanguageFile& out, std::string* error) {
    out = LanguageFile{};
    std::string why;
    if (!data && size) why = "no bytes";
    // A null pointer with size 0 is replaced by a valid one, so an empty input is refused as
    // shorter than its header. A message left in why also counts as a failure, even if the reader
    // returned true.
    if (why.empty() && ReadEntries(data ? data : reinterpret_cast<const uint8_t*>(""), size, out, why) && why.empty())
        return true;
    out = LanguageFile{};
    if (error) *error = why.empty() ? "refused" : why;
    return false;
}

// Builds the entries in memory, lays them out, then reads the result back. bytes is emptied first
// and filled only on success.
bool EncodeLanguageFile(const LanguageFile& file, std::vector<uint8_t>& bytes, std::string* error) {
    bytes.clear();
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> entries;
    // The reference returned is good until the next call, since adding an entry may move the
    // others. Each block below finishes one entry before starting the next.
    auto add = [&](uint32_t type) -> std::vector<uint8_t>& {
        entries.push_back({type, {}});
        return entries.back().second;
    };
    if (!file.texts.empty()) {
        std::vector<uint8_t>& e = add(EntryStrings);
        Put32(e, uint32_t(file.texts.size()));
        // Written in the order given, without sorting. The reader wants strictly rising ids, so an
        // unsorted list or a repeated id makes the encoding fail.
        for (const Text& t : file.texts) {
            Put32(e, static_cast<uint32_t>(t.id));
            Put32(e, uint32_t(t.text.size()));
            e.insert(e.end(), t.text.begin(), t.text.end());
        }
    }
    for (const Menu& m : file.menus) {
        std::vector<uint8_t>& e = add(EntryMenu);
        PutText(e, m.name);
        Put32(e, uint32_t(m.items.size()));
        for (const MenuItem& item : m.items) {
            // A negative depth becomes a huge unsigned number and is capped as well. Cutting it to
            // 16 bits instead could turn a bad depth into a valid one: 65536 would become 0.
            Put16(e, static_cast<uint32_t>(item.depth) > 0xFFFF ? 0xFFFF : uint32_t(item.depth));
            Put16(e, item.flags > 0xFFFF ? 0xFFFF : item.flags);
            Put32(e, static_cast<uint32_t>(item.id));
            PutText(e, item.text);
        }
    }
    for (const Dialog& d : file.dialogs) {
        std::vector<uint8_t>& e = add(EntryDialog);
        PutText(e, d.name);
        PutText(e, d.caption);
        PutText(e, d.fontFace);
        Put16(e, static_cast<uint32_t>(d.fontPoints));
        // Negative values survive as 16-bit two's complement: -2 is written as 0xFFFE and read
        // back as -2. A value outside the range, such as 40000, comes back as -25536 and is caught
        // by the read-back.
        for (int32_t v : {d.x, d.y, d.cx, d.cy}) Put16(e, static_cast<uint16_t>(v));
        Put32(e, d.style);
        Put16(e, uint32_t(d.controls.size()));
        for (const DialogControl& c : d.controls) {
            Put16(e, c.kind);
            Put32(e, static_cast<uint32_t>(c.id));
            for (int32_t v : {c.x, c.y, c.cx, c.cy}) Put16(e, static_cast<uint16_t>(v));
            Put32(e, c.style);
            PutText(e, c.text);
        }
    }
    for (const Blob& b : file.blobs) {
        std::vector<uint8_t>& e = add(EntryBlob);
        PutText(e, b.name);
        PutBytes(e, b.data);
    }
    for (const Cursor& c : file.cursors) {
        std::vector<uint8_t>& e = add(EntryCursor);
        PutText(e, c.name);
        Put16(e, static_cast<uint32_t>(c.hotX));
        Put16(e, static_cast<uint32_t>(c.hotY));
        PutBytes(e, c.data);
    }
    if (file.hasVersion) {
        std::vector<uint8_t>& e = add(EntryVersion);
        PutText(e, file.version.fileVersion);
        PutText(e, file.version.productVersion);
    }

    // Summed in 64 bits and tested before the total and the offsets are cut to the 32-bit fields
    // of the header and directory.
    uint64_t total = HeaderBytes + entries.size() * DirectoryEntryBytes;
    for (const auto& entry : entries) total += entry.second.size();
    if (total > MaxFileBytes) {
        if (error) *error = "the contents make more than " + std::to_string(MaxFileBytes) + " bytes";
        return false;
    }
    std::vector<uint8_t> out;
    out.reserve(size_t(total));
    out.insert(out.end(), Magic, Magic + 4);
    Put32(out, FormatVersion);
    Put32(out, uint32_t(entries.size()));
    Put32(out, uint32_t(total));
    // Follows the reader's expected: with two entries the first starts at 40, and if it holds 10
    // bytes the second starts at 50.
    uint32_t offset = uint32_t(HeaderBytes + entries.size() * DirectoryEntryBytes);
    for (const auto& entry : entries) {
        Put32(out, entry.first);
        Put32(out, offset);
        Put32(out, uint32_t(entry.second.size()));
        offset += uint32_t(entry.second.size());
    }
    // Must go in the same order as the directory above, since the offsets were counted that way.
    for (const auto& entry : entries) out.insert(out.end(), entry.second.begin(), entry.second.end());

    // What the reader refuses is never written; what it reads back must be what was given.
    LanguageFile back;
    std::string why;
    if (!ReadLanguageFile(out.data(), out.size(), back, &why)) {
        if (error) *error = why;
        return false;
    }
    // Finds values that were cut to fit their field and still read as valid. A new field must be
    // both written and read, and take part in this comparison, or its loss would go unnoticed.
    if (!(back == file)) {
        if (error) *error = "the contents do not survive the file's layout (a value outside its field)";
        return false;
    }
    bytes = std::move(out);
    return true;
}

bool LoadLanguageFile(const std::string& path, LanguageFile& out, std::string* error) {
    // Emptied before the file is opened, so a failure to open leaves no old contents behind.
    out = LanguageFile{};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (error) *error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    bool tooLarge = false;
    for (;;) {
        const size_t n = std::fread(chunk, 1, sizeof chunk, f);
        // A count of 0 means the end of the file or an error; ferror tells them apart below.
        if (n == 0) break;
        // Tested as the chunks arrive, so an oversized file is given up early instead of being
        // read into memory whole.
        if (bytes.size() + n > MaxFileBytes) {
            tooLarge = true;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // Has to be asked before fclose, after which the stream may no longer be used.
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLarge || readError) {
        if (error) *error = path + (tooLarge ? ": larger than " + std::to_string(MaxFileBytes) + " bytes" : ": read error");
        return false;
    }
    std::string why;
    if (!ReadLanguageFile(bytes.data(), bytes.size(), out, &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

bool SaveLanguageFile(const std::string& path, const LanguageFile& file, std::string* error) {
    std::vector<uint8_t> bytes;
    // Encoding comes first, so contents that are refused leave a file already at that path as it
    // was.
    if (!EncodeLanguageFile(file, bytes, error)) return false;
    // The message names the user's file whichever step failed, never the temporary beside it.
    if (!platform::WriteFileAtomically(path, bytes.data(), bytes.size())) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace language
