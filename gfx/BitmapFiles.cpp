// Reading .bmp files into bitmaps and sprite sheets.
#include "gfx/BitmapFiles.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "platform/posix/Files.h"
#include "platform/posix/System.h"
#include "platform/sdl/MessageBox.h"
#include "services/Files.h"
#include "services/Shell.h"
#include "state/HexPredicates.h"
#include "state/UndoSnapshot.h"

namespace gfx::screen {

std::unique_ptr<Palette> CurrentPalette;

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

int64_t Rows(const BmpHeader& h) { return h.height < 0 ? -int64_t{h.height} : int64_t{h.height}; }

}  // namespace

BmpHeader ParseBmpHeaders(const uint8_t* b) {
    BmpHeader h;
    h.type = U16(b);
    h.fileSize = U32(b + 2);
    h.offBits = U32(b + 10);
    h.infoSize = U32(b + 14);
    h.width = static_cast<int32_t>(U32(b + 18));
    h.height = static_cast<int32_t>(U32(b + 22));
    h.planes = U16(b + 26);
    h.bitCount = U16(b + 28);
    h.compression = U32(b + 30);
    h.sizeImage = U32(b + 34);
    h.clrUsed = U32(b + 46);
    h.clrImportant = U32(b + 50);
    return h;
}

bool BmpHeaderAcceptable(const BmpHeader& h) {
    const int64_t rows = Rows(h);
    if (h.width < 1 || h.width > MaxBmpSide || rows < 1 || rows > MaxBmpSide) return false;
    if (h.compression == BmpBitFields) return h.bitCount == 16 || h.bitCount == 32;
    if (h.compression != BmpNoCompression) return false;
    return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 ||
           h.bitCount == 32;
}

int32_t BmpColourTableEntries(const BmpHeader& h) {
    if (h.bitCount > 8) return 0;
    const uint32_t most = 1u << h.bitCount;
    return static_cast<int32_t>(h.clrUsed != 0 && h.clrUsed < most ? h.clrUsed : most);
}

size_t BmpMaskBytes(const BmpHeader& h) { return h.compression == BmpBitFields ? 12 : 0; }

size_t BmpPixelBytes(const BmpHeader& h) {
    return platform::BmpRowStride(h.width, h.bitCount) * static_cast<size_t>(Rows(h));
}

size_t BmpBytesAfterHeaders(const BmpHeader& h) {
    return static_cast<size_t>(BmpColourTableEntries(h)) * 4 + BmpMaskBytes(h) + BmpPixelBytes(h);
}

bool DecodeBmp(const uint8_t* data, size_t size, DecodedBmp& out) {
    out = DecodedBmp{};
    if (!data || size < BmpHeadersBytes) return false;
    out.header = ParseBmpHeaders(data);
    const BmpHeader& h = out.header;
    if (!BmpHeaderAcceptable(h)) return false;
    // The colour table (or the masks of a bit-field file) follows the headers directly, whatever the
    // offset field says, and the pixel rows follow it: files have been written with that offset wrong.
    size_t at = BmpHeadersBytes;
    const size_t entries = static_cast<size_t>(BmpColourTableEntries(h));
    if (size - at < entries * 4 + BmpMaskBytes(h)) return false;
    out.colourTable.resize(entries);
    for (size_t i = 0; i < entries; ++i, at += 4)
        out.colourTable[i] = platform::BmpColour{data[at], data[at + 1], data[at + 2], data[at + 3]};
    platform::BmpMasks masks;
    const bool fields = BmpMaskBytes(h) != 0;
    if (fields) {
        masks = platform::BmpMasks{U32(data + at), U32(data + at + 4), U32(data + at + 8)};
        at += BmpMaskBytes(h);
    }
    const size_t pixelBytes = BmpPixelBytes(h);
    if (pixelBytes == 0 || size - at < pixelBytes) return false;
    out.bitmap = platform::SurfaceFromBmpRows(h.width, h.height, h.bitCount, data + at, pixelBytes,
                                              out.colourTable.data(), static_cast<int>(entries),
                                              fields ? &masks : nullptr);
    if (!out.bitmap.Valid()) out.colourTable.clear();
    return out.bitmap.Valid();
}

std::unique_ptr<Palette> CreateDibPalette(const BmpHeader& header, const std::vector<platform::BmpColour>& table,
                                          int32_t* count) {
    if (count) *count = 0;
    if (header.bitCount > 8) return nullptr;
    auto palette = std::make_unique<Palette>();
    palette->entries.resize(size_t{1} << header.bitCount);
    for (size_t i = 0; i < palette->entries.size() && i < table.size(); ++i) {
        palette->entries[i] = table[i];
        palette->entries[i].reserved = 0;  // the entry's flags
    }
    if (count) *count = static_cast<int32_t>(palette->entries.size());
    return palette;
}

namespace {

void (*g_damagedPictureHook)(const std::string&) = nullptr;
// Every damaged file told this run, by path.
std::set<std::string> g_toldDamaged;
// The damaged file the last fruitless read of each name met last.
std::map<std::string, std::string> g_lastDamaged;

// The file read whole (headers, then as far as they say it goes) and made a bitmap, or nothing. A
// short or inconsistent file never has more read or allocated than it holds.
bool DecodeBmpFile(platform::File& file, DecodedBmp& decoded) {
    uint8_t headers[BmpHeadersBytes];
    if (file.Read(headers, BmpHeadersBytes) != BmpHeadersBytes) return false;
    const BmpHeader header = ParseBmpHeaders(headers);
    if (!BmpHeaderAcceptable(header)) return false;
    const size_t rest = BmpBytesAfterHeaders(header);
    const int64_t length = file.Size();
    if (length < 0 || static_cast<uint64_t>(length) < BmpHeadersBytes + rest) return false;
    // Every byte is read into it: not cleared first.
    const std::unique_ptr<uint8_t[]> bytes(new uint8_t[BmpHeadersBytes + rest]);
    std::memcpy(bytes.get(), headers, BmpHeadersBytes);
    if (!file.Seek(static_cast<int64_t>(BmpHeadersBytes), SEEK_SET) ||
        file.Read(bytes.get() + BmpHeadersBytes, rest) != rest)
        return false;
    return DecodeBmp(bytes.get(), BmpHeadersBytes + rest, decoded);
}

void TellDamagedPicture(const std::string& path) {
    if (!g_toldDamaged.insert(path).second) return;
    const std::string line = "Damaged picture: " + path;
    LogLine(line.c_str());
    if (g_damagedPictureHook) g_damagedPictureHook(DamagedPictureText(FileNameOfPath(path)));
}

}  // namespace

std::string DamagedPictureText(const std::string& fileName) {
    std::string text = Text(TextId::DamagedPicture);
    const size_t at = text.find("%s");
    // The name goes in as it is: a text from a language library is never used as a format.
    if (at != std::string::npos) text.replace(at, 2, fileName);
    else text += "|" + fileName;
    return text;
}

void SetDamagedPictureHook(void (*hook)(const std::string& text)) { g_damagedPictureHook = hook; }

std::string DamagedPictureFile(const char* prefix, const char* name) {
    const auto it = g_lastDamaged.find(std::string(prefix ? prefix : "") + (name ? name : ""));
    return it == g_lastDamaged.end() ? std::string() : it->second;
}

namespace {

// What tells one state of a file from another: the same file, not written since.
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0, changedSeconds = 0, changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(platform::File& file, FileStamp& stamp) {
    struct stat info {};
    if (!file.Valid() || fstat(fileno(file.Raw()), &info) != 0) return false;
    stamp = FileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                      static_cast<int64_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
                      static_cast<int64_t>(info.st_mtim.tv_nsec), static_cast<int64_t>(info.st_ctim.tv_sec),
                      static_cast<int64_t>(info.st_ctim.tv_nsec)};
    return true;
}

// The file a bitmap was read from, for a picture read while a reuse scope is alive.
struct SheetSource {
    std::string key;   // what it is kept under (see the keys below)
    std::string path;  // the file read
    FileStamp stamp;
    int32_t width = 0, height = 0;     // the sides as the file stores them
    std::unique_ptr<Palette> palette;  // what the read left as the current palette, if it set one
};

// What a kept picture is kept under: a sprite sheet by prefix + name, a plain picture and a
// stretched one apart from it, so that none is ever taken back as another.
std::string PlainKey(const std::string& fileKey) { return fileKey + "|plain"; }
std::string StretchedKey(const std::string& fileKey, int32_t width, int32_t height) {
    return fileKey + "|" + std::to_string(width) + "x" + std::to_string(height);
}

// The first file the search found for a picture, still open, so that a read after a look for a
// kept picture goes on from it instead of searching (and logging the search) again.
struct FirstFind {
    bool made = false;
    platform::File file;
    std::string path;
    int place = 0;
};

int g_reuseDepth = 0;
uint32_t g_lastSourceTag = 0;
std::unordered_map<uint32_t, SheetSource> g_sources;  // by the image's source tag
std::multimap<std::string, BitmapPair> g_keptSheets;  // released in a scope, by key

// Bitmaps that die or are released outside a reload leave their sources behind; past this many the
// book is started again (the sheets alive then are simply read again at their next load).
constexpr size_t MaxSheetSources = 8192;

bool KeepReleased(Bitmap& image, Bitmap& mask) {
    const auto it = g_sources.find(image.SourceTag());
    if (it == g_sources.end() || g_reuseDepth == 0) return false;
    g_keptSheets.emplace(it->second.key, BitmapPair{std::move(image), std::move(mask)});
    return true;
}

void DropKept(std::multimap<std::string, BitmapPair>::iterator first,
              std::multimap<std::string, BitmapPair>::iterator last) {
    for (auto it = first; it != last; ++it) g_sources.erase(it->second.image.SourceTag());
    g_keptSheets.erase(first, last);
}

// Pictures are large blocks let go and made again at every reload. Left to itself the allocator
// hands each one back to the system and maps fresh pages for the next, which the system must clear
// and fault in one page at a time: that, not the decoding, was most of a reload's time. From the
// first picture read on, blocks up to 32 MB come from the heap and freed ones stay there for the
// next picture (the peak size is the same: it is what is alive at once).
void KeepFreedPictureMemory() {
#ifdef __GLIBC__
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

Bitmap ReadBmpFileFrom(const std::string& key, int32_t* width, int32_t* height, SheetSource* source,
                       FirstFind* first = nullptr) {
    KeepFreedPictureMemory();
    const std::string fileName = key + ".bmp";
    g_lastDamaged.erase(key);
    std::string damaged;
    int place = 0;
    while (place < DataFilePlaceCount) {
        std::string path;
        platform::File file;
        if (first && first->made) {
            file = std::move(first->file);
            path = first->path;
            place = first->place;
            first = nullptr;
        } else {
            file = OpenDataFileFrom(fileName, &path, place);
        }
        if (!file.Valid()) break;
        FileStamp stamp;
        const bool stamped = source && StampOf(file, stamp);
        DecodedBmp decoded;
        if (DecodeBmpFile(file, decoded)) {
            if (width) *width = decoded.header.width;
            if (height) *height = decoded.header.height;
            if (decoded.header.bitCount <= 8)
                CurrentPalette = CreateDibPalette(decoded.header, decoded.colourTable, nullptr);
            if (stamped) {
                source->path = path;
                source->stamp = stamp;
                source->width = decoded.header.width;
                source->height = decoded.header.height;
                if (decoded.header.bitCount <= 8) source->palette = std::make_unique<Palette>(*CurrentPalette);
            }
            return std::move(decoded.bitmap);
        }
        // Damaged or not a bitmap: told, and the next folder that holds the name is tried.
        TellDamagedPicture(path);
        damaged = path;
    }
    if (!damaged.empty()) g_lastDamaged[key] = damaged;
    return Bitmap();
}

// Gives a picture read in a reuse scope its source, to be known again when it is let go.
void TagAsRead(Bitmap& image, SheetSource&& source, const std::string& key) {
    if (source.path.empty() || !image.Valid()) return;
    if (++g_lastSourceTag == 0) ++g_lastSourceTag;  // 0 tags nothing
    source.key = key;
    image.SetSourceTag(g_lastSourceTag);
    g_sources.emplace(g_lastSourceTag, std::move(source));
}

// The picture kept under key whose file (fileKey + ".bmp") is the one a read would take first,
// unchanged since; it leaves the rest of the read's traces (the search's log lines, the palette, the
// damage record) as the read would, and gives the source it was read from. The kept ones under key
// that are out of date go at once, and first holds what the search found for the read to go on.
bool TakeKeptPicture(const std::string& key, const std::string& fileKey, BitmapPair& pair, FirstFind& first,
                     const SheetSource** from = nullptr) {
    if (g_reuseDepth == 0) return false;
    const auto range = g_keptSheets.equal_range(key);
    if (range.first == range.second) return false;
    first.made = true;
    first.place = 0;
    first.file = OpenDataFileFrom(fileKey + ".bmp", &first.path, first.place);
    FileStamp stamp;
    if (StampOf(first.file, stamp)) {
        for (auto it = range.first; it != range.second; ++it) {
            const auto source = g_sources.find(it->second.image.SourceTag());
            if (source == g_sources.end() || source->second.path != first.path || !(source->second.stamp == stamp))
                continue;
            pair = std::move(it->second);
            g_keptSheets.erase(it);
            g_lastDamaged.erase(fileKey);
            if (source->second.palette) CurrentPalette = std::make_unique<Palette>(*source->second.palette);
            if (from) *from = &source->second;
            return true;
        }
    }
    DropKept(range.first, range.second);
    return false;
}

}  // namespace

CSheetReuseScope::CSheetReuseScope() {
    KeepReleasedSheet = KeepReleased;
    ++g_reuseDepth;
}

CSheetReuseScope::~CSheetReuseScope() {
    if (--g_reuseDepth > 0) return;
    DropKept(g_keptSheets.begin(), g_keptSheets.end());
    if (g_sources.size() > MaxSheetSources) g_sources.clear();
    // Releases outside a reload free their bitmaps as they always did.
    KeepReleasedSheet = nullptr;
}

Bitmap ReadBmpFile(const char* name, const char* prefix, int32_t* width, int32_t* height) {
    const std::string key = std::string(prefix ? prefix : "") + (name ? name : "");
    FirstFind first;
    BitmapPair kept;
    const SheetSource* from = nullptr;
    if (TakeKeptPicture(PlainKey(key), key, kept, first, &from)) {
        if (width) *width = from->width;
        if (height) *height = from->height;
        return std::move(kept.image);
    }
    SheetSource source;
    Bitmap bitmap = ReadBmpFileFrom(key, width, height, g_reuseDepth > 0 ? &source : nullptr, &first);
    TagAsRead(bitmap, std::move(source), PlainKey(key));
    return bitmap;
}

Bitmap ReadStretchedBmpFile(const char* name, int32_t width, int32_t height) {
    const std::string key = name ? name : "";
    const std::string stretchedKey = StretchedKey(key, width, height);
    FirstFind first;
    BitmapPair kept;
    if (TakeKeptPicture(stretchedKey, key, kept, first)) return std::move(kept.image);
    SheetSource source;
    const Bitmap picture = ReadBmpFileFrom(key, nullptr, nullptr, g_reuseDepth > 0 ? &source : nullptr, &first);
    if (!picture.Valid()) return Bitmap();
    Bitmap stretched(width, height);
    if (!stretched.Valid()) ReportGdiError(12, "");
    platform::StretchBlit(stretched, platform::Rect{0, 0, width, height}, picture, picture.Bounds(),
                          platform::RasterOp::Copy, platform::StretchMode::HalfTone);
    TagAsRead(stretched, std::move(source), stretchedKey);
    return stretched;
}

int32_t BmpFileExists(const char* name) {
    const std::string file = std::string(name ? name : "") + ".bmp";
    std::vector<const std::string*> folders = {&AltGraphicsTitleFolder, &GraphicsTitleFolder};
    if (GraphicsTitleFolder != GraphicsShortTitleFolder) {
        folders.push_back(&AltGraphicsShortTitleFolder);
        folders.push_back(&GraphicsShortTitleFolder);
    }
    folders.push_back(&AltGraphicsFolder);
    folders.push_back(&GraphicsFolder);
    for (const std::string* folder : folders)
        if (OpenSearchedFile(*folder + file).Valid()) return 1;
    return 0;
}

bool ConvertToDibSection(Bitmap&) { return false; }

Bitmap MakeTransparencyMask(Bitmap& image) {
    if (!image.Valid()) return Bitmap();
    // Every pixel of the mask is written in the one pass.
    Bitmap mask = Bitmap::Unfilled(image.Width(), image.Height());
    if (!mask.Valid()) return Bitmap();
    const int32_t width = image.Width();
    for (int32_t y = 0; y < image.Height(); ++y) {
        // Two surfaces of their own: the rows never overlap, which lets the loop run many pixels a step.
        platform::Pixel* __restrict in = image.Row(y);
        platform::Pixel* __restrict m = mask.Row(y);
        for (int32_t x = 0; x < width; ++x) {
            const platform::Pixel white = (in[x] & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFFFFu : 0u;
            m[x] = platform::BlackPixel | white;
            in[x] = (in[x] & ~white) | (platform::BlackPixel & white);
        }
    }
    return mask;
}

BitmapPair LoadSpriteSheet(const char* prefix, const char* name) {
    ++SheetGeneration;
    const std::string p = prefix ? prefix : "";
    const std::string key = p + (name ? name : "");
    BitmapPair pair;
    FirstFind first;
    if (TakeKeptPicture(key, key, pair, first)) return pair;
    SheetSource source;
    pair.image = ReadBmpFileFrom(key, nullptr, nullptr, g_reuseDepth > 0 ? &source : nullptr, &first);
    if (!pair.image.Valid()) {
        // The sizes that may be missing on disk come from a neighbouring size.
        if (p == "h_") return LoadScaledSpriteSheet("", name, ZoomScaleDivisor());
        if (p == "t_" || p == "u_") return LoadScaledSpriteSheet("s_", name, ZoomScaleDivisor() / 2);
        return pair;
    }
    ConvertToDibSection(pair.image);
    // Sheets often differ in colour only (a unit sheet per colour set): their equal masks are held once.
    pair.mask = Bitmap::ShareEqual(MakeTransparencyMask(pair.image));
    TagAsRead(pair.image, std::move(source), key);
    return pair;
}

BitmapPair LoadScaledSpriteSheet(const char* prefix, const char* name, int32_t divisor) {
    ++SheetGeneration;
    if (divisor < 1) return BitmapPair{};
    // Read only to be scaled: nothing to keep.
    const Bitmap sheet = ReadBmpFileFrom(std::string(prefix ? prefix : "") + (name ? name : ""), nullptr, nullptr, nullptr);
    if (!sheet.Valid()) return BitmapPair{};
    // The sides of the sheet itself: a top-down file stores its height negative.
    const int64_t w = sheet.Width(), h = sheet.Height();
    int64_t newW = 2 * w / divisor, newH = 2 * h / divisor;
    if (divisor == 4) {
        newW = 14 * w / 27;
        newH = 13 * h / 24;
    } else if (divisor == 8) {
        newW = 7 * w / 27;
        newH = 6 * h / 24;
    }
    // A sheet too small to keep a pixel at this scale has nothing to draw.
    if (newW < 1 || newH < 1) return BitmapPair{};
    BitmapPair pair;
    pair.image = Bitmap(static_cast<int32_t>(newW), static_cast<int32_t>(newH));
    if (!pair.image.Valid()) ReportGdiError(12, "");
    platform::StretchBlit(pair.image, platform::Rect{0, 0, pair.image.Width(), pair.image.Height()}, sheet,
                          sheet.Bounds(), platform::RasterOp::Copy, platform::StretchMode::ColorOnColor);
    pair.mask = MakeTransparencyMask(pair.image);
    return pair;
}

std::string GdiErrorText(int32_t code, const char* detail, int systemError) {
    char system[640];
    FormatClipped(system, sizeof system, "failed with error %d: %s", systemError,
                  platform::ErrorText(systemError).c_str());
    char box[1400];
    FormatClipped(box, sizeof box, "%s %d (%s).", Text(TextId::ThereAreNotEnoughFreeSystemResourcesTo), code, detail && *detail ? detail : system);
    return box;
}

void ReportGdiError(int32_t code, const char* detail) {
    const std::string text = GdiErrorText(code, detail, platform::LastErrorCode());
    platform::MessageBox(text.c_str(), Text(TextId::Castrelle), platform::MB_ICONERROR | platform::MB_SYSTEMMODAL | platform::MB_OK);
    if (UndoSnapshotValid) SaveGameCommand(AppMode == ModeGame ? 1 : 0);
    ReleaseAllGdiObjects();
    DeleteBackBufferBitmap();
    CurrentPalette.reset();
    ExitProgram(1);
}

}  // namespace gfx::screen
