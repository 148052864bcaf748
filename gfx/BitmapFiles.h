// Bitmap files: finding a .bmp through the graphics folders (the scenario's own folders first,
// the alternative folders before the standard ones), reading it into a bitmap, making the mask
// that leaves its white pixels transparent, making a missing size of a sprite sheet by scaling a
// neighbouring size, and the fatal report of a bitmap that cannot be made.
//
// Uncompressed files of 1, 4, 8, 16, 24 or 32 bits per pixel, and files of 16 or 32 bits whose
// colours are bit fields, 1 to 16,384 pixels a side, whose colour table, fields and pixel rows are
// all there, are made into bitmaps. Any other file is damaged or not a bitmap: it is told by its
// name, once, and the search goes on to the next folder that holds the name, so that a scenario's
// own damaged copy gives way to the shipped one. A file that is not there is no error: the answer
// is an empty bitmap, which draws nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "gfx/Bitmap.h"

namespace gfx::screen {

constexpr int32_t MaxBmpSide = 16384;

// The two headers of a .bmp file, as stored.
struct BmpHeader {
    uint16_t type = 0;
    uint32_t fileSize = 0;
    uint32_t offBits = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;  // positive: rows bottom-up
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};
constexpr size_t BmpHeadersBytes = 54;  // the 14-byte file header and the 40-byte information header
constexpr uint32_t BmpNoCompression = 0;  // BI_RGB
constexpr uint32_t BmpBitFields = 3;      // BI_BITFIELDS: red, green and blue masks follow the headers

// The headers from their 54 bytes.
BmpHeader ParseBmpHeaders(const uint8_t* bytes);
// Whether a bitmap can be made from a file with these headers: the bit count, the sides and the
// compression (none, or bit fields at 16 and 32 bits) are checked.
bool BmpHeaderAcceptable(const BmpHeader& header);
// Colour table entries that follow the headers: biClrUsed (at most 2^bits) or 2^bits, for 8 bits
// per pixel or fewer; none above.
int32_t BmpColourTableEntries(const BmpHeader& header);
// Bytes of the three masks that follow the headers of a bit-field file (12), else 0.
size_t BmpMaskBytes(const BmpHeader& header);
// Bytes of pixel rows the bitmap needs, every row padded to 4 bytes.
size_t BmpPixelBytes(const BmpHeader& header);
// Bytes from the end of the headers to the end of the last row: colour table, masks and rows.
size_t BmpBytesAfterHeaders(const BmpHeader& header);

struct DecodedBmp {
    BmpHeader header;
    std::vector<platform::BmpColour> colourTable;
    Bitmap bitmap;
};
// A whole .bmp file in memory: headers, then directly the colour table or the masks, then the
// pixel rows. False (and no bitmap) when it cannot be made into one; nothing is read past size.
bool DecodeBmp(const uint8_t* data, size_t size, DecodedBmp& out);

// The palette of the last file of 8 bits per pixel or fewer: 2^bits entries, those the colour table
// lacks black. Null until such a file is read.
struct Palette {
    std::vector<platform::BmpColour> entries;
};
extern std::unique_ptr<Palette> CurrentPalette;
// The palette of a file's colour table; null above 8 bits per pixel. count gets its entries.
std::unique_ptr<Palette> CreateDibPalette(const BmpHeader& header, const std::vector<platform::BmpColour>& table,
                                          int32_t* count);

// Reads prefix + name + ".bmp" from the graphics folders; width and height (either may be null)
// get the stored width and height of the file read. Empty when no folder holds a file of that name
// that can be made into a bitmap; each damaged one met on the way is told (DamagedPictureText).
Bitmap ReadBmpFile(const char* name, const char* prefix, int32_t* width, int32_t* height);
// name + ".bmp" read as ReadBmpFile reads it and stretched to width x height in half-tone (the
// background texture of a screen larger than the pictures). Empty when the read gives no bitmap.
Bitmap ReadStretchedBmpFile(const char* name, int32_t width, int32_t height);
// The text that tells a damaged picture by its file's name ("The picture|<file>|is damaged or|not a
// bitmap." in English, from the text table).
std::string DamagedPictureText(const std::string& fileName);
// Where the toolkit tells a damaged picture: the window shows the text when it can (the read may
// come in the middle of a drawing, or before the window has a back buffer). Each file is told once
// a run; the program log gets the file's path besides. Null: the log only.
void SetDamagedPictureHook(void (*hook)(const std::string& text));
// The file met last, damaged, when reading prefix + name gave no bitmap; empty when the last read
// of that name found no file at all, or read one.
std::string DamagedPictureFile(const char* prefix, const char* name);
// 1 when name + ".bmp" is in one of the graphics folders, else 0.
int32_t BmpFileExists(const char* name);
// Our bitmaps always hold their pixels where the drawing reaches them, so there is nothing to
// convert: false, the bitmap as it was.
bool ConvertToDibSection(Bitmap& bitmap);
// The mask of an image: white where the image is pure white, black elsewhere; the image's white
// pixels are made black, so that the image ORs cleanly onto the hole the mask leaves.
Bitmap MakeTransparencyMask(Bitmap& image);
// A sprite sheet and its mask; the huge ("h_"), tiny ("t_") and mode-6 ("u_") sizes that are not
// on disk are scaled from the large or small sheet. Empty when nothing could be loaded.
BitmapPair LoadSpriteSheet(const char* prefix, const char* name);
// While one is alive (they nest), a sheet that LoadSpriteSheet read from a file and that is then
// released is kept aside, and a later LoadSpriteSheet of the same name that would read the same,
// unchanged file takes it back instead of reading and decoding it again: a reload that lets go of
// its sheets and loads them again (a new mode, a scenario opened) reads only those that changed.
// Plain pictures of ReadBmpFile and stretched ones of ReadStretchedBmpFile let go through
// DeleteBitmap are kept and taken back the same way, each only by the same kind of load.
// What comes of the load is what reading the file again gives; the log and the damaged-picture
// reports are the same too. A sheet kept and not taken back goes when a load of its name finds
// another file, or when the outermost scope ends.
class CSheetReuseScope {
public:
    CSheetReuseScope();
    ~CSheetReuseScope();
    CSheetReuseScope(const CSheetReuseScope&) = delete;
    CSheetReuseScope& operator=(const CSheetReuseScope&) = delete;
};
// What every loader of many pictures holds while it loads: the folder search asked once for each
// path, and the pictures let go and loaded again taken back where their files did not change.
class CPictureLoadScope {
public:
    CPictureLoadScope() = default;
    CPictureLoadScope(const CPictureLoadScope&) = delete;
    CPictureLoadScope& operator=(const CPictureLoadScope&) = delete;

private:
    CDataFileSearchScope search_;
    CSheetReuseScope reuse_;
};
// prefix + name scaled: 2/divisor of each side, or 14/27 by 13/24 for divisor 4 and 7/27 by 6/24
// for divisor 8 (small-view hex cells of 27 x 24 become 14 x 13 and 7 x 6); the mask is made after
// scaling, so only pixels still pure white are transparent.
BitmapPair LoadScaledSpriteSheet(const char* prefix, const char* name, int32_t divisor);

// A graphics call that failed: the system-modal box "There are not enough free system resources
// ... Error # <code> (<detail or system error>).", a rescue save when there is something to
// save (a saved game in the game, a scenario elsewhere), every bitmap released, and the end.
[[noreturn]] void ReportGdiError(int32_t code, const char* detail);
// The text of that box.
std::string GdiErrorText(int32_t code, const char* detail, int systemError);

}  // namespace gfx::screen
