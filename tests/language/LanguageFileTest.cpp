// The language file's reader and writer: a sound file reads back as written; hostile files of
// every kind are refused whole, without reading past their bytes (the sanitizer build watches).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "language/LanguageFile.h"
#include "tests/kit/ScratchFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Keeps only the low 16 bits, low byte first: 0x1234 is stored as 34 12. Larger values are cut
// without notice, so callers pass what fits.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// The length prefix is 16 bits and counts bytes, not characters, with no terminator after the
// text: "&File" becomes 05 00 and its five bytes.
void PutText(Bytes& b, const std::string& s) {
    Put16(b, uint32_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// A cursor file of one w x h image of 32 bits with its mask and that hot spot in its directory.
Bytes CursorFile(int w, int h, int hotX, int hotY, int bits = 32) {
    Bytes b;
    // Mask rows hold one bit a pixel, padded to 32 bits: for w = 32, (32 + 31) / 32 * 4 = 4 bytes.
    // A 32 x 32 image thus takes 4096 + 4 * 32 = 4224 bytes.
    const uint32_t maskStride = (uint32_t(w) + 31) / 32 * 4;
    const uint32_t imageBytes = uint32_t(w * h * 4) + maskStride * uint32_t(h);
    Put16(b, 0);
    Put16(b, 2);
    Put16(b, 1);
    b.push_back(uint8_t(w));
    b.push_back(uint8_t(h));
    b.push_back(0);
    b.push_back(0);
    Put16(b, uint32_t(hotX));
    Put16(b, uint32_t(hotY));
    // The image's size and place: 40 header bytes plus 4224 make 4264, starting at byte 22, right
    // after the 6-byte file header and this 16-byte directory record.
    Put32(b, 40 + imageBytes);
    Put32(b, 22);
    Put32(b, 40);
    Put32(b, uint32_t(w));
    // A cursor's bitmap header gives twice the height, because the colour rows and the mask rows
    // are counted together.
    Put32(b, uint32_t(2 * h));
    Put16(b, 1);
    // Only this field follows the bits argument; the pixel bytes stay sized for 32 bits, so a case
    // asking for 24 changes the declared depth and nothing else.
    Put16(b, uint32_t(bits));
    for (int i = 0; i < 24; ++i) b.push_back(0);
    for (uint32_t i = 0; i < imageBytes; ++i) b.push_back(uint8_t(i * 7));
    return b;
}

// A file made of raw entries {type, payload}, laid out as the format says.
struct RawEntry {
    uint32_t type;
    Bytes payload;
};
// Writes a 16-byte header (magic, version, entry count, total size), a directory of 12 bytes an
// entry (type, offset, size), then the payloads back to back in directory order. With six entries
// the first payload starts at 16 + 6 * 12 = 88. The hostile cases poke fields by these positions,
// so a change of layout here must be carried over to them.
Bytes FileOf(const std::vector<RawEntry>& entries) {
    Bytes b = {'V', 'L', 'N', 'G'};
    Put32(b, 1);
    Put32(b, uint32_t(entries.size()));
    size_t total = 16 + entries.size() * 12;
    for (const RawEntry& e : entries) total += e.payload.size();
    Put32(b, uint32_t(total));
    uint32_t offset = uint32_t(16 + entries.size() * 12);
    for (const RawEntry& e : entries) {
        Put32(b, e.type);
        Put32(b, offset);
        Put32(b, uint32_t(e.payload.size()));
        offset += uint32_t(e.payload.size());
    }
    for (const RawEntry& e : entries) b.insert(b.end(), e.payload.begin(), e.payload.end());
    return b;
}

// Builds the payload of a string table. Here the text lengths are 32 bits wide, unlike those of
// PutText. The default count ~0u means "the real number of texts"; another value is written as
// given, which lets a case declare more texts than it holds. Ids are written in the order passed,
// neither sorted nor checked.
Bytes Strings(const std::vector<std::pair<uint32_t, std::string>>& texts, uint32_t count = ~0u) {
    Bytes b;
    Put32(b, count == ~0u ? uint32_t(texts.size()) : count);
    for (const auto& [id, s] : texts) {
        Put32(b, id);
        Put32(b, uint32_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
    return b;
}

// A menu item as stored. The tree is flat: depth places an item under the pop-up before it. In
// flags, 1 marks a pop-up and 2 a separator.
struct RawItem {
    uint32_t depth, flags;
    int32_t id;
    std::string text;
};
// As in Strings, a count of ~0u stands for the real number of items, so a false count has to be
// some other value, such as 0xFFFFFFF0.
Bytes Menu(const std::string& name, const std::vector<RawItem>& items, uint32_t count = ~0u) {
    Bytes b;
    PutText(b, name);
    Put32(b, count == ~0u ? uint32_t(items.size()) : count);
    for (const RawItem& i : items) {
        Put16(b, i.depth);
        Put16(b, i.flags);
        Put32(b, uint32_t(i.id));
        PutText(b, i.text);
    }
    return b;
}
// The smallest tree with both kinds of item: a pop-up on the bar and one command inside it. The
// tests index items[1], so the command must stay second.
const std::vector<RawItem> kItems = {{0, 1, 0, "&File"}, {1, 0, 40004, "E&xit"}};

// A dialog with a single control. The defaults give one the reader accepts; each parameter lets a
// case spoil one field: the control's kind, its style bits, the font's points or the dialog's
// width.
Bytes Dialog(uint32_t kind = 1, uint32_t style = 1, uint32_t points = 8, int cx = 186) {
    Bytes b;
    PutText(b, "IDD_TEXTEDIT");
    PutText(b, "Scenario Description");
    PutText(b, "DejaVu Sans");
    Put16(b, points);
    for (int v : {50, 50, cx, 95}) Put16(b, uint32_t(v));
    Put32(b, 3);
    Put16(b, 1);
    Put16(b, kind);
    Put32(b, 1004);
    for (int v : {7, 7, 172, 60}) Put16(b, uint32_t(v));
    Put32(b, style);
    PutText(b, "");
    return b;
}

// The size argument replaces the real length when given: three bytes declared as 4 run one byte
// past the entry.
Bytes BlobEntry(const std::string& name, const Bytes& data, uint32_t size = ~0u) {
    Bytes b;
    PutText(b, name);
    Put32(b, size == ~0u ? uint32_t(data.size()) : size);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// The hot spot is stored twice, here and in the directory of the cursor file itself. The two must
// agree, so a sound entry passes the same pair to this function and to CursorFile.
Bytes CursorEntry(const std::string& name, int hotX, int hotY, const Bytes& file) {
    Bytes b;
    PutText(b, name);
    Put16(b, uint32_t(hotX));
    Put16(b, uint32_t(hotY));
    Put32(b, uint32_t(file.size()));
    b.insert(b.end(), file.begin(), file.end());
    return b;
}

Bytes VersionEntry() {
    Bytes b;
    PutText(b, "3.0.0.17");
    PutText(b, "Castrelle 3.0");
    return b;
}

// A file with an entry of every type.
Bytes SoundFile() {
    // Ids have to rise, and the tests rely on 16 being the second. The literal is split after \xA7
    // because the following "a" is a hex digit and would be taken into the escape.
    return FileOf({{1, Strings({{0, "Version"}, {16, "Fran\xC3\xA7" "ais"}, {4802, "fin"}})},
                   {2, Menu("GAME_MENU", kItems)},
                   {3, Dialog()},
                   {4, BlobEntry("QENGFONT_BMP", {'B', 'M', 1, 2, 3})},
                   {5, CursorEntry("NORTHCURSOR", 15, 1, CursorFile(32, 32, 15, 1))},
                   {6, VersionEntry()}});
}

// On a refusal it also checks that the output equals a default LanguageFile. That check is an
// EXPECT, so it fails the test but still lets the caller have its false.
bool Reads(const Bytes& b, std::string* why = nullptr) {
    language::LanguageFile f;
    // A copy of the exact size, so that any read past the end is caught.
    std::vector<uint8_t> exact(b);
    const bool ok = language::ReadLanguageFile(exact.data(), exact.size(), f, why);
    if (!ok) {
        EXPECT_EQ(f, language::LanguageFile{}) << "a refused file leaves nothing behind";
    }
    return ok;
}

// Overwrites four bytes in place, low byte first, and leaves the length alone; all four must
// already lie inside b.
void Poke32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// The sizes are checked with ASSERT before anything is indexed, so a lost entry ends the test
// instead of reading outside a vector.
TEST(LanguageFileTest, ASoundFileReadsWithEveryEntry) {
    language::LanguageFile f;
    const Bytes b = SoundFile();
    std::string why;
    ASSERT_TRUE(language::ReadLanguageFile(b.data(), b.size(), f, &why)) << why;
    ASSERT_EQ(f.texts.size(), 3u);
    EXPECT_EQ(f.texts[1].id, 16);
    EXPECT_EQ(f.texts[1].text, "Fran\xC3\xA7" "ais");
    ASSERT_EQ(f.menus.size(), 1u);
    EXPECT_EQ(f.menus[0].items[1].id, 40004);
    ASSERT_EQ(f.dialogs.size(), 1u);
    EXPECT_EQ(f.dialogs[0].controls[0].id, 1004);
    EXPECT_EQ(f.dialogs[0].cx, 186);
    ASSERT_EQ(f.blobs.size(), 1u);
    EXPECT_EQ(f.blobs[0].data.size(), 5u);
    ASSERT_EQ(f.cursors.size(), 1u);
    EXPECT_EQ(f.cursors[0].hotX, 15);
    EXPECT_TRUE(f.hasVersion);
    EXPECT_EQ(f.version.productVersion, "Castrelle 3.0");
    // An empty file of no entries is a language that carries nothing.
    EXPECT_TRUE(Reads(FileOf({})));
}

TEST(LanguageFileTest, WrittenFilesReadBackEqual) {
    language::LanguageFile f;
    // Data and size come from two separate SoundFile() calls. This works because both build the
    // same bytes and both temporaries live until the whole expression ends.
    ASSERT_TRUE(language::ReadLanguageFile(SoundFile().data(), SoundFile().size(), f));
    Bytes written;
    std::string why;
    ASSERT_TRUE(language::EncodeLanguageFile(f, written, &why)) << why;
    // Equality byte for byte ties the writer to FileOf: same entry order, no gaps between
    // payloads, same header fields.
    EXPECT_EQ(written, SoundFile()) << "the writer lays a file out as the format says";
    ScratchFolder folder;
    ASSERT_TRUE(language::SaveLanguageFile(folder.File("a.lang"), f, &why)) << why;
    language::LanguageFile back;
    ASSERT_TRUE(language::LoadLanguageFile(folder.File("a.lang"), back, &why)) << why;
    EXPECT_EQ(back, f);
    EXPECT_FALSE(folder.Exists("a.lang.tmp~"));
    // A save that fails says so and leaves the file saved before.
    const std::string before = folder.Read("a.lang") + "x";  // told apart from what the save would write
    folder.Write("a.lang", before);
    // A folder under the temporary file's name keeps the save from writing there, which forces the
    // failure.
    folder.MakeFolder("a.lang.tmp~");
    EXPECT_FALSE(language::SaveLanguageFile(folder.File("a.lang"), f, &why));
    EXPECT_EQ(why, "cannot write " + folder.File("a.lang")) << "the user's file, not the temporary beside it";
    EXPECT_EQ(folder.Read("a.lang"), before);
}

// Every prefix of a sound file is refused: the header's size, the directory and every entry's
// fields are checked before they are read.
TEST(LanguageFileTest, EveryTruncationIsRefused) {
    const Bytes whole = SoundFile();
    // Runs from the empty file to one byte short of the whole. The header keeps the whole file's
    // size in each cut that includes it, and n in the message tells which cut was accepted.
    for (size_t n = 0; n < whole.size(); ++n) EXPECT_FALSE(Reads(Bytes(whole.begin(), whole.begin() + long(n)))) << n;
}

TEST(LanguageFileTest, HostileFilesAreRefused) {
    // Each call spoils a new sound file, so a case carries its own change and nothing from the
    // cases before it.
    auto with = [](std::function<void(Bytes&)> change) {
        Bytes b = SoundFile();
        change(b);
        return b;
    };
    const std::string bigString(8192, 'x');
    struct Case {
        const char* what;
        Bytes file;
    };
    // Positions poked below: version at 4, entry count at 8, total size at 12, then the directory
    // from 16, with an entry's offset at +4 and its size at +8. The overlap case sets the second
    // entry's offset to 88, where the first payload begins. In that payload the count is at 88,
    // the first id at 92 and its text length at 96. Cases built with FileOf have a consistent
    // header and directory, so the refusal has to come from the entry's content.
    const Case cases[] = {
        {"not ours", with([](Bytes& b) { b[0] = 'X'; })},
        {"another format version", with([](Bytes& b) { Poke32(b, 4, 2); })},
        {"size in the header differs", with([](Bytes& b) { Poke32(b, 12, uint32_t(b.size() + 1)); })},
        {"a huge directory", with([](Bytes& b) { Poke32(b, 8, 0xFFFFFFFFu); })},
        {"a directory longer than the file", with([](Bytes& b) { Poke32(b, 8, 7); })},
        {"an offset past the end", with([](Bytes& b) { Poke32(b, 16 + 4, 0x7FFFFFFFu); })},
        {"a size past the end", with([](Bytes& b) { Poke32(b, 16 + 8, 0x7FFFFFFFu); })},
        {"overlapping entries", with([](Bytes& b) { Poke32(b, 16 + 12 + 4, 16 + 6 * 12); })},
        {"bytes after the last entry", with([](Bytes& b) {
             b.push_back(0);
             // The header's size is brought up to date, so the stray byte is what gets refused and
             // not a wrong total.
             Poke32(b, 12, uint32_t(b.size()));
         })},
        {"an unknown entry type", FileOf({{7, {}}})},
        {"a huge string count", FileOf({{1, Strings({{1, "a"}}, 0x40000000u)}})},
        {"duplicate ids", FileOf({{1, Strings({{5, "a"}, {5, "b"}})}})},
        {"unsorted ids", FileOf({{1, Strings({{6, "a"}, {5, "b"}})}})},
        {"an id past the table", FileOf({{1, Strings({{70000, "a"}})}})},
        {"a string past its entry", with([](Bytes& b) { Poke32(b, 16 + 6 * 12 + 4 + 4, 1000); })},
        {"a NUL in a string", FileOf({{1, Strings({{5, std::string("a\0b", 3)}})}})},
        {"an overlong UTF-8 form", FileOf({{1, Strings({{5, "\xC0\xAF"}})}})},
        {"a UTF-16 surrogate", FileOf({{1, Strings({{5, "\xED\xA0\x80"}})}})},
        {"a lone continuation byte", FileOf({{1, Strings({{5, "a\x80z"}})}})},
        {"a sequence cut short", FileOf({{1, Strings({{5, "ab\xE2\x82"}})}})},
        {"past U+10FFFF", FileOf({{1, Strings({{5, "\xF4\x90\x80\x80"}})}})},
        {"a string longer than any text", FileOf({{1, Strings({{5, bigString}})}})},
        {"two string tables", FileOf({{1, Strings({{5, "a"}})}, {1, Strings({{6, "b"}})}})},
        {"bytes left in an entry", FileOf({{1, [] {
                                               Bytes s = Strings({{5, "a"}});
                                               // Added before FileOf measures the payload, so the
                                               // directory covers this byte and only the string
                                               // table leaves it unread.
                                               s.push_back(0);
                                               return s;
                                           }()}})},
        {"menu depth jumping by 2", FileOf({{2, Menu("GAME_MENU", {{0, 1, 0, "&File"}, {2, 0, 40004, "E&xit"}})}})},
        {"a menu starting below the bar", FileOf({{2, Menu("GAME_MENU", {{1, 0, 40004, "E&xit"}})}})},
        {"an item under an item", FileOf({{2, Menu("GAME_MENU", {{0, 0, 1, "A"}, {1, 0, 2, "B"}})}})},
        {"unknown item flags", FileOf({{2, Menu("GAME_MENU", {{0, 0x40, 1, "A"}})}})},
        {"a pop-up separator", FileOf({{2, Menu("GAME_MENU", {{0, 3, 0, ""}})}})},
        {"a separator with a text", FileOf({{2, Menu("GAME_MENU", {{0, 2, 0, "x"}})}})},
        {"a menu nested too deep", FileOf({{2, Menu("M", {{0, 1, 0, "a"}, {1, 1, 0, "b"}, {2, 1, 0, "c"}, {3, 1, 0, "d"},
                                                     {4, 1, 0, "e"}, {5, 1, 0, "f"}, {6, 1, 0, "g"}, {7, 1, 0, "h"},
                                                     {8, 1, 0, "i"}, {9, 0, 1, "j"}})}})},
        {"a menu without items", FileOf({{2, Menu("GAME_MENU", {})}})},
        {"a huge item count", FileOf({{2, Menu("GAME_MENU", kItems, 0xFFFFFFF0u)}})},
        {"an empty name", FileOf({{2, Menu("", kItems)}})},
        {"a name with a path in it", FileOf({{2, Menu("../GAME_MENU", kItems)}})},
        {"two menus of one name", FileOf({{2, Menu("GAME_MENU", kItems)}, {2, Menu("GAME_MENU", kItems)}})},
        {"an unknown control kind", FileOf({{3, Dialog(9)}})},
        {"unknown control style bits", FileOf({{3, Dialog(1, 0x100)}})},
        {"a font of no points", FileOf({{3, Dialog(1, 1, 0)}})},
        {"an empty dialog", FileOf({{3, Dialog(1, 1, 8, 0)}})},
        {"a blob past its entry", FileOf({{4, BlobEntry("QENGFONT_BMP", {1, 2, 3}, 4)}})},
        {"a cursor's hot spot differs", FileOf({{5, CursorEntry("C", 15, 2, CursorFile(32, 32, 15, 1))}})},
        {"a hot spot outside", FileOf({{5, CursorEntry("C", 40, 1, CursorFile(32, 32, 40, 1))}})},
        {"a cursor of 24 bits", FileOf({{5, CursorEntry("C", 1, 1, CursorFile(32, 32, 1, 1, 24))}})},
        {"a cursor image cut short", FileOf({{5, CursorEntry("C", 1, 1, [] {
                                                 Bytes c = CursorFile(32, 32, 1, 1);
                                                 // CursorEntry measures the file after the cut, so
                                                 // the entry is consistent; the cursor's own
                                                 // directory still promises 4264 image bytes where
                                                 // 4263 remain.
                                                 c.resize(c.size() - 1);
                                                 return c;
                                             }())}})},
        {"a cursor image past its file", FileOf({{5, CursorEntry("C", 1, 1, [] {
                                                     Bytes c = CursorFile(32, 32, 1, 1);
                                                     // Byte 18 holds the image's offset. The value is
                                                     // chosen near the top of 32 bits: 0xFFFFFF00 + 4264
                                                     // wraps round to 4008, which would look as if it lay
                                                     // inside the 4286-byte file, so the bounds check
                                                     // must not add in 32 bits.
                                                     Poke32(c, 18, 0xFFFFFF00u);
                                                     return c;
                                                 }())}})},
        {"two version entries", FileOf({{6, VersionEntry()}, {6, VersionEntry()}})},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Reads(c.file, &why)) << c.what;
        // A refusal must also give a reason.
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(LanguageFileTest, AFileOverSixteenMegabytesIsRefused) {
    Bytes big(language::MaxFileBytes + 1, 0);
    // With the right magic, and with "larger" required in the reason, the test shows that the size
    // was what refused the file; the zeros after the magic would be refused on other grounds.
    std::memcpy(big.data(), "VLNG", 4);
    std::string why;
    EXPECT_FALSE(Reads(big, &why));
    EXPECT_NE(why.find("larger"), std::string::npos) << why;
    ScratchFolder folder;
    folder.Write("big.lang", std::string(big.begin(), big.end()));
    language::LanguageFile f;
    // The same limit is tested through the loader, which must also return false for a file that
    // does not exist.
    EXPECT_FALSE(language::LoadLanguageFile(folder.File("big.lang"), f, &why));
    EXPECT_FALSE(language::LoadLanguageFile(folder.File("missing.lang"), f, &why));
}

// The writer refuses what the reader would refuse, and a failed save leaves the file there.
TEST(LanguageFileTest, TheWriterRefusesWhatTheReaderWouldRefuse) {
    struct Case {
        const char* what;
        std::function<void(language::LanguageFile&)> change;
    };
    // Each change breaks one rule in the parsed structure. Some values would not survive their
    // 16-bit fields: a width of 70000 would be stored as 70000 - 65536 = 4464, and a depth of -1
    // as 65535, so they must be refused before they are narrowed.
    const Case cases[] = {
        {"unsorted ids", [](language::LanguageFile& f) { f.texts = {{6, "a"}, {5, "b"}}; }},
        {"bad UTF-8", [](language::LanguageFile& f) { f.texts = {{5, "\xFF"}}; }},
        {"a depth jump", [](language::LanguageFile& f) { f.menus[0].items[1].depth = 2; }},
        {"a negative depth", [](language::LanguageFile& f) { f.menus[0].items[1].depth = -1; }},
        {"a control too wide for its field", [](language::LanguageFile& f) { f.dialogs[0].controls[0].cx = 70000; }},
        {"a cursor whose hot spot differs", [](language::LanguageFile& f) { f.cursors[0].hotY = 3; }},
    };
    ScratchFolder folder;
    language::LanguageFile sound;
    ASSERT_TRUE(language::ReadLanguageFile(SoundFile().data(), SoundFile().size(), sound));
    // This good copy stays on disk through the loop; each refused save is followed by a load that
    // must still give it back.
    ASSERT_TRUE(language::SaveLanguageFile(folder.File("a.lang"), sound));
    for (const Case& c : cases) {
        // A new copy for each case, so that changes do not add up.
        language::LanguageFile f = sound;
        c.change(f);
        Bytes bytes;
        EXPECT_FALSE(language::EncodeLanguageFile(f, bytes)) << c.what;
        // A refused encoding must hand back no partial bytes.
        EXPECT_TRUE(bytes.empty()) << c.what;
        EXPECT_FALSE(language::SaveLanguageFile(folder.File("a.lang"), f)) << c.what;
        language::LanguageFile back;
        ASSERT_TRUE(language::LoadLanguageFile(folder.File("a.lang"), back)) << c.what;
        EXPECT_EQ(back, sound) << c.what;
    }
    // The content is sound here, so the failure comes from the path alone: saving does not create
    // the folder.
    EXPECT_FALSE(language::SaveLanguageFile(folder.File("no such folder/a.lang"), sound));
}

}  // namespace
