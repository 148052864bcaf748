// Bitmap files: the folder search with a scenario's own folders, the colour table and palette, the
// 16-bit and bit-field files, damaged files told by name (never read past their end) with the next
// folder's copy taken instead, the fatal report with its rescue save, the transparency mask and the
// sprite sheets scaled from a neighbouring size.
#include "tests/gfx/GfxTestSupport.h"

#include <string>
#include <vector>

#include "core/ProgramLog.h"
#include "core/ZoomModes.h"
#include "gfx/UnitSheets.h"
#include "platform/posix/Files.h"
#include "platform/posix/System.h"
#include "services/headless/Headless.h"
#include "state/UndoSnapshot.h"
#include "tests/gfx/BmpKit.h"

namespace {

using namespace gfxtest;

// What the window is told of damaged pictures.
std::vector<std::string> g_told;
void Tell(const std::string& text) { g_told.push_back(text); }

class BitmapFilesTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        LastFileFolder[0] = 0;
        // Without a display the box goes to the log, its line breaks as plain new lines.
        platform::SetMessageBoxLog([this](const std::string& caption, const std::string& text) {
            boxes.push_back(caption + "|" + text);
        });
        g_told.clear();
        screen::SetDamagedPictureHook(Tell);
    }
    void TearDown() override {
        screen::SetDamagedPictureHook(nullptr);
        UndoSnapshotValid = 0;
        ToolkitTest::TearDown();
    }
    std::vector<std::string> boxes;
};

int32_t WidthRead(const char* name) {
    int32_t w = 0;
    screen::Bitmap b = screen::ReadBmpFile(name, "", &w, nullptr);
    return b.Valid() ? w : 0;
}

TEST_F(BitmapFilesTest, TheScenariosOwnFoldersComeFirstAndTheAlternativeFoldersBeforeTheStandardOnes) {
    SetGraphicsFolders("Vale v.2");
    // Each copy tells by its width where it was read from.
    const char* folders[] = {"altgraphics/Vale v.2/", "graphics/Vale v.2/", "altgraphics/Vale/", "graphics/Vale/",
                             "altgraphics/", "graphics/"};
    for (int i = 0; i < 6; ++i) scratch.Write(std::string(folders[i]) + "probe.bmp", SolidBmp(i + 1, 1, 0x808080));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(WidthRead("probe"), i + 1) << folders[i];
        EXPECT_EQ(screen::BmpFileExists("probe"), 1);
        platform::DeleteFile(scratch.File(std::string(folders[i]) + "probe.bmp"));
    }
    EXPECT_EQ(WidthRead("probe"), 0) << "missing everywhere: no bitmap, no report";
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(screen::BmpFileExists("probe"), 0);

    // The prefix is part of the name searched for.
    scratch.Write("graphics/s_probe.bmp", SolidBmp(9, 2, 0x808080));
    int32_t w = 0, h = 0;
    EXPECT_TRUE(screen::ReadBmpFile("probe", "s_", &w, &h).Valid());
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, 2);
}

TEST_F(BitmapFilesTest, ColourTablesAndThePalette) {
    // 24 bits: no palette, the last one kept.
    scratch.Write("graphics/deep.bmp", SolidBmp(3, 2, 0xC8B070));
    screen::Bitmap deep = screen::ReadBmpFile("deep", "", nullptr, nullptr);
    ASSERT_TRUE(deep.Valid());
    EXPECT_EQ(deep.At(2, 1), 0xFFC8B070u);
    EXPECT_EQ(screen::CurrentPalette, nullptr);

    // 8 bits with 16 colours used: 16 entries read, a palette of 256 whose last 240 are black.
    BmpShape b;
    b.width = 4;
    b.height = 1;
    b.bits = 8;
    b.clrUsed = 16;
    for (uint8_t i = 0; i < 16; ++i) b.table.push_back(platform::BmpColour{i, static_cast<uint8_t>(2 * i), 200, 0});
    b.pixels = {0, 15, 16, 255};
    scratch.Write("graphics/indexed.bmp", MakeBmp(b));
    screen::Bitmap indexed = screen::ReadBmpFile("indexed", "", nullptr, nullptr);
    ASSERT_TRUE(indexed.Valid());
    EXPECT_EQ(indexed.At(0, 0), 0xFFC80000u);
    EXPECT_EQ(indexed.At(1, 0), 0xFFC81E0Fu);
    EXPECT_EQ(indexed.At(2, 0), platform::BlackPixel) << "past the table";
    EXPECT_EQ(indexed.At(3, 0), platform::BlackPixel);
    ASSERT_NE(screen::CurrentPalette, nullptr);
    ASSERT_EQ(screen::CurrentPalette->entries.size(), 256u);
    EXPECT_EQ(screen::CurrentPalette->entries[15].green, 30);
    for (size_t i = 16; i < 256; ++i) EXPECT_EQ(screen::CurrentPalette->entries[i].red, 0) << i;

    // Another 24-bit file leaves that palette in place.
    screen::ReadBmpFile("deep", "", nullptr, nullptr);
    EXPECT_EQ(screen::CurrentPalette->entries.size(), 256u);

    // A 1-bit file without biClrUsed reads two entries; rows top-down with a negative height.
    BmpShape mono;
    mono.width = 3;
    mono.height = -2;
    mono.bits = 1;
    mono.table = {platform::BmpColour{0, 0, 0, 0}, platform::BmpColour{255, 255, 255, 0}};
    mono.pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0};  // rows 101 and 010
    scratch.Write("graphics/mono.bmp", MakeBmp(mono));
    screen::Bitmap m = screen::ReadBmpFile("mono", "", nullptr, nullptr);
    ASSERT_TRUE(m.Valid());
    EXPECT_EQ(m.Height(), 2);
    EXPECT_EQ(m.At(0, 0), platform::WhitePixel);
    EXPECT_EQ(m.At(1, 0), platform::BlackPixel);
    EXPECT_EQ(m.At(1, 1), platform::WhitePixel);
    EXPECT_EQ(screen::CurrentPalette->entries.size(), 2u);
}

TEST_F(BitmapFilesTest, AFileThatCannotBeABitmapIsToldByNameNeverOverReadAndTheProgramGoesOn) {
    const std::string good = SolidBmp(4, 4, 0x102030);
    struct Case {
        const char* name;
        std::string bytes;
    };
    auto shape = [](int32_t w, int32_t h, uint16_t bits) {
        BmpShape b;
        b.width = w;
        b.height = h;
        b.bits = bits;
        return b;
    };
    BmpShape rle = shape(4, 4, 8);
    rle.compression = 1;
    rle.table.resize(256);
    BmpShape shortTable = shape(4, 4, 8);
    shortTable.table.resize(256);
    shortTable.pixels = {};  // rows made, then everything after 54 + 100 bytes cut
    std::string shortTableBytes = MakeBmp(shortTable).substr(0, 54 + 100);
    BmpShape lying = shape(64, 64, 24);
    lying.pixels = std::vector<uint8_t>(100, 7);  // bfSize says so too: 100 bytes of rows for 64 x 64
    BmpShape fieldsAt24 = shape(4, 4, 24);
    fieldsAt24.compression = screen::BmpBitFields;
    fieldsAt24.masks = {0xFF0000, 0xFF00, 0xFF};
    BmpShape brokenFields = shape(4, 4, 16);
    brokenFields.compression = screen::BmpBitFields;
    brokenFields.masks = {0xF800, 0x07E0, 0x0F0F};  // blue in two runs
    BmpShape noFields = shape(4, 4, 16);
    noFields.compression = screen::BmpBitFields;  // the masks left out: the rows come 12 bytes short
    BmpShape cutFields = brokenFields;
    cutFields.masks = {0x7C00, 0x03E0, 0x001F};
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 1)},
        {"headless", good.substr(0, 40)},
        {"wide", MakeBmp(shape(16385, 1, 24))},
        {"tall", MakeBmp(shape(1, -16385, 24))},
        {"negativewidth", MakeBmp(shape(-4, 4, 24))},
        {"zeroheight", MakeBmp(shape(4, 0, 24))},
        {"rle", MakeBmp(rle)},
        {"fieldsat24", MakeBmp(fieldsAt24)},
        {"brokenfields", MakeBmp(brokenFields)},
        {"nofields", MakeBmp(noFields)},
        {"cutfields", MakeBmp(cutFields).substr(0, 54 + 6)},
        {"twobits", MakeBmp(shape(4, 4, 2))},
        {"shorttable", shortTableBytes},
        {"lying", MakeBmp(lying)},
    };
    for (const Case& c : cases) {
        const std::string path = scratch.Write(std::string("graphics/") + c.name + ".bmp", c.bytes);
        g_told.clear();
        int32_t w = -1;
        // Read without a report that ends the program: nothing, told once by the file's name.
        EXPECT_FALSE(screen::ReadBmpFile(c.name, "", &w, nullptr).Valid()) << c.name;
        EXPECT_EQ(w, -1) << c.name << ": no size of a file not read";
        ASSERT_EQ(g_told.size(), 1u) << c.name;
        EXPECT_EQ(g_told[0], std::string("The picture|") + c.name + ".bmp|is damaged or|not a bitmap.");
        EXPECT_EQ(screen::DamagedPictureFile("", c.name), path) << c.name;
        EXPECT_FALSE(screen::ReadBmpFile(c.name, "", nullptr, nullptr).Valid());
        EXPECT_EQ(g_told.size(), 1u) << c.name << ": told once a run";
    }
    EXPECT_TRUE(boxes.empty()) << "no fatal report: " << boxes.front();
    // The largest sides are taken.
    BmpShape edge = shape(16384, 1, 1);
    edge.table.resize(2);
    scratch.Write("graphics/edge.bmp", MakeBmp(edge));
    EXPECT_EQ(WidthRead("edge"), 16384);
    EXPECT_EQ(screen::DamagedPictureFile("", "edge"), "");
}

// A scenario's own damaged copy of a picture gives way to the next folder's (the shipped one); with
// no good copy anywhere the picture is not there, and the damaged file it met is known by path.
TEST_F(BitmapFilesTest, ADamagedCopyInTheScenariosFolderGivesWayToTheShippedOne) {
    SetGraphicsFolders("Vale v.2");
    const std::string damaged = scratch.Write("graphics/Vale v.2/tiles_misc.bmp", SolidBmp(27, 24, 0x336699).substr(0, 70));
    scratch.Write("graphics/tiles_misc.bmp", SolidBmp(51, 44, 0x336699));
    const screen::BitmapPair sheet = screen::LoadSpriteSheet("", "tiles_misc");
    ASSERT_TRUE(sheet.image.Valid());
    EXPECT_EQ(sheet.image.Width(), 51) << "the shipped sheet";
    EXPECT_EQ(sheet.image.At(50, 43), 0xFF336699u);
    EXPECT_EQ(g_told, std::vector<std::string>{"The picture|tiles_misc.bmp|is damaged or|not a bitmap."});
    EXPECT_EQ(screen::DamagedPictureFile("", "tiles_misc"), "") << "a copy was read";

    platform::DeleteFile(scratch.File("graphics/tiles_misc.bmp"));
    EXPECT_FALSE(screen::LoadSpriteSheet("", "tiles_misc").image.Valid());
    EXPECT_EQ(screen::DamagedPictureFile("", "tiles_misc"), damaged);
    EXPECT_EQ(g_told.size(), 1u);
    EXPECT_TRUE(boxes.empty());
    SetGraphicsFolders("");
}

// 16-bit files are 5-5-5 unless their bit fields say otherwise; bit fields at 32 bits say where each
// colour lies. Each field scaled to 0..255 to the nearest: 5 bits v give (255 v + 15) / 31 (16 -> 132,
// 1 -> 8), 6 bits (255 v + 31) / 63 (32 -> 130, 1 -> 4).
TEST_F(BitmapFilesTest, SixteenBitAndBitFieldFilesGiveThePixelsWorkedOutByHand) {
    auto words = [](std::initializer_list<uint16_t> values) {
        std::vector<uint8_t> out;
        for (uint16_t v : values) {
            out.push_back(static_cast<uint8_t>(v & 0xFF));
            out.push_back(static_cast<uint8_t>(v >> 8));
        }
        return out;
    };
    // 5-5-5, three by two, bottom-up: the first row in the file is the lower one; rows of 8 bytes.
    BmpShape plain;
    plain.width = 3;
    plain.height = 2;
    plain.bits = 16;
    plain.pixels = words({0x7C00, 0x03E0, 0x001F, 0, 0x7FFF, 0x4000, 0x0021, 0});
    scratch.Write("graphics/plain16.bmp", MakeBmp(plain));
    // 5-6-5 bit fields, two by two, top-down.
    BmpShape six;
    six.width = 2;
    six.height = -2;
    six.bits = 16;
    six.compression = screen::BmpBitFields;
    six.masks = {0xF800, 0x07E0, 0x001F};
    six.pixels = words({0xF800, 0x0400, 0x0020, 0x0010});
    scratch.Write("graphics/fields16.bmp", MakeBmp(six));
    // 32-bit bit fields with red in the lowest byte and blue in the third.
    BmpShape deep;
    deep.width = 2;
    deep.height = 1;
    deep.bits = 32;
    deep.compression = screen::BmpBitFields;
    deep.masks = {0x0000FF, 0x00FF00, 0xFF0000};
    deep.pixels = {0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x80, 0x00};
    scratch.Write("graphics/fields32.bmp", MakeBmp(deep));

    const struct {
        const char* name;
        int32_t width, height;  // as stored
        std::vector<Pixel> rows;  // top row first
    } cases[] = {
        {"plain16", 3, 2, {0xFFFFFFFF, 0xFF840000, 0xFF000808, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
        {"fields16", 2, -2, {0xFFFF0000, 0xFF008200, 0xFF000400, 0xFF000084}},
        {"fields32", 2, 1, {0xFF112233, 0xFFFF0080}},
    };
    for (const auto& c : cases) {
        int32_t w = 0, h = 0;
        const screen::Bitmap b = screen::ReadBmpFile(c.name, "", &w, &h);
        ASSERT_TRUE(b.Valid()) << c.name;
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
        std::vector<Pixel> seen;
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) seen.push_back(b.At(x, y));
        EXPECT_EQ(seen, c.rows) << c.name;
    }
    EXPECT_EQ(screen::CurrentPalette, nullptr) << "no colour table, no palette";
    EXPECT_TRUE(g_told.empty());
}

TEST_F(BitmapFilesTest, TheFatalReportSavesWhatCanBeSavedReleasesEverythingAndEnds) {
    const std::string withDetail = screen::GdiErrorText(8, "flags", 0);
    EXPECT_EQ(withDetail, std::string(Text(2146)) + " 8 (flags).");
    EXPECT_NE(withDetail.find("Error # 8 (flags)."), std::string::npos);
    const std::string system = screen::GdiErrorText(12, "", 2);
    EXPECT_EQ(system, std::string(Text(2146)) + " 12 (failed with error 2: " + platform::ErrorText(2) + ").");

    const struct {
        int32_t undoValid, appMode;
        std::vector<int32_t> saves;
    } cases[] = {{1, 0, {1}}, {1, 1, {0}}, {1, 2, {0}}, {0, 0, {}}};
    for (const auto& c : cases) {
        InstallHeadlessServices();
        UndoSnapshotValid = c.undoValid;
        AppMode = c.appMode;
        screen::TextureBitmap = screen::Bitmap(4, 4);
        screen::TileSets[3] = screen::BitmapPair{screen::Bitmap(4, 4), screen::Bitmap(4, 4)};
        screen::CurrentPalette = std::make_unique<screen::Palette>();
        if (!screen::BackBufferBitmap.Valid()) screen::BackBufferBitmap = screen::Bitmap(8, 8);
        try {
            screen::ReportGdiError(12, "");
            ADD_FAILURE() << "returned";
        } catch (const HeadlessExit& e) {
            EXPECT_EQ(e.code, 1);
        }
        EXPECT_EQ(Headless().saveKinds, c.saves) << "mode " << c.appMode;
        EXPECT_FALSE(screen::TextureBitmap.Valid());
        EXPECT_FALSE(screen::TileSets[3].image.Valid());
        EXPECT_FALSE(screen::BackBufferBitmap.Valid());
        EXPECT_EQ(screen::CurrentPalette, nullptr);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().substr(0, 10), "Castrelle|");
    }
}

TEST_F(BitmapFilesTest, TheMaskMakesWhiteTransparentAndBlackensItInTheImage) {
    screen::Bitmap image(3, 1);
    image.Set(0, 0, platform::WhitePixel);
    image.Set(1, 0, 0xFFFEFFFF);  // nearly white is a colour
    image.Set(2, 0, 0xFF123456);
    const screen::Bitmap mask = screen::MakeTransparencyMask(image);
    EXPECT_EQ(mask.At(0, 0), platform::WhitePixel);
    EXPECT_EQ(mask.At(1, 0), platform::BlackPixel);
    EXPECT_EQ(mask.At(2, 0), platform::BlackPixel);
    EXPECT_EQ(image.At(0, 0), platform::BlackPixel);
    EXPECT_EQ(image.At(1, 0), 0xFFFEFFFFu);
    EXPECT_EQ(image.At(2, 0), 0xFF123456u);
    EXPECT_FALSE(screen::ConvertToDibSection(image));
    EXPECT_EQ(image.At(2, 0), 0xFF123456u);
}

TEST_F(BitmapFilesTest, MissingSizesOfASheetAreScaledFromTheirNeighbour) {
    scratch.Write("graphics/s_tiles_misc.bmp", SolidBmp(270, 240, 0x336699));
    scratch.Write("graphics/tiles_misc.bmp", SolidBmp(51, 44, 0x336699));
    const struct {
        int32_t zoom;
        const char* prefix;
        int32_t w, h;
    } cases[] = {
        {4, "t_", 140, 130},  // 14/27 and 13/24 of the small sheet
        {6, "u_", 70, 60},    // 7/27 and 6/24
        {5, "h_", 102, 88},   // twice the large sheet
        {0, "s_", 270, 240},  // on disk
    };
    for (const auto& c : cases) {
        ZoomMode = c.zoom;
        const screen::BitmapPair p = screen::LoadSpriteSheet(c.prefix, "tiles_misc");
        ASSERT_TRUE(p.image.Valid()) << c.prefix;
        EXPECT_EQ(p.image.Width(), c.w) << c.prefix;
        EXPECT_EQ(p.image.Height(), c.h) << c.prefix;
        EXPECT_EQ(p.mask.Width(), c.w);
        EXPECT_EQ(p.image.At(c.w - 1, c.h - 1), 0xFF336699u);
    }
    ZoomMode = 4;
    EXPECT_FALSE(screen::LoadSpriteSheet("d3_", "tiles_misc").image.Valid()) << "the 3-D sizes have no fallback";
    EXPECT_FALSE(screen::LoadSpriteSheet("t_", "tiles_snow").image.Valid());
    ZoomMode = 0;

    // Only pixels still pure white after scaling are transparent.
    BmpShape b;
    b.width = 27;
    b.height = 24;
    b.pixels.assign(static_cast<size_t>(84) * 24, 0xFF);  // white; stride 84
    for (int32_t y = 0; y < 24; ++y)
        for (int32_t x = 14; x < 27; ++x) b.pixels[static_cast<size_t>(y) * 84 + 3 * x] = 0xFE;  // off-white right
    scratch.Write("graphics/s_half.bmp", MakeBmp(b));
    const screen::BitmapPair half = screen::LoadScaledSpriteSheet("s_", "half", 4);
    ASSERT_TRUE(half.image.Valid());
    EXPECT_EQ(half.image.Width(), 14);
    EXPECT_EQ(half.image.Height(), 13);
    EXPECT_EQ(half.mask.At(0, 0), platform::WhitePixel);
    EXPECT_EQ(half.image.At(0, 0), platform::BlackPixel);
    EXPECT_EQ(half.mask.At(13, 12), platform::BlackPixel);
    EXPECT_EQ(half.image.At(13, 12), 0xFFFFFFFEu);
    EXPECT_FALSE(screen::LoadScaledSpriteSheet("s_", "nothing", 4).image.Valid());
}

TEST_F(BitmapFilesTest, DecodingTakesTheRowsRightAfterTheColourTable) {
    BmpShape b;
    b.width = 2;
    b.height = 1;
    b.bits = 8;
    b.table = {platform::BmpColour{1, 2, 3, 0}, platform::BmpColour{4, 5, 6, 0}};
    b.clrUsed = 2;
    b.pixels = {1, 0, 0, 0};
    std::string bytes = MakeBmp(b);
    Put32(bytes, 10, 9999);  // an offset field that lies is not followed
    screen::DecodedBmp d;
    ASSERT_TRUE(screen::DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), d));
    EXPECT_EQ(d.bitmap.At(0, 0), 0xFF060504u);
    EXPECT_EQ(d.bitmap.At(1, 0), 0xFF030201u);
    EXPECT_EQ(d.colourTable.size(), 2u);
    EXPECT_FALSE(screen::DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() - 1, d));
    EXPECT_FALSE(d.bitmap.Valid());
    EXPECT_FALSE(screen::DecodeBmp(nullptr, 0, d));
}

}  // namespace

// A reload that lets its sheets go and loads them again takes back those whose files did not
// change (the same sheet, its tag kept) and reads the rest: a changed file, a copy that now comes
// first in the search, a sheet released outside a reload. What it gives is what a read gives, the
// palette of an indexed file included.
TEST_F(BitmapFilesTest, AReloadReadsOnlyTheSheetsWhoseFilesChanged) {
    BmpShape b;
    b.width = 4;
    b.height = 1;
    b.bits = 8;
    b.clrUsed = 2;
    b.table = {platform::BmpColour{10, 20, 30, 0}, platform::BmpColour{255, 255, 255, 0}};
    b.pixels = {0, 1, 0, 1};
    scratch.Write("graphics/units_a.bmp", MakeBmp(b));
    scratch.Write("graphics/units_b.bmp", SolidBmp(3, 2, 0x336699));
    auto load = [](const char* name) { return screen::LoadSpriteSheet("", name); };
    auto pixels = [](const screen::BitmapPair& p) {
        std::vector<platform::Pixel> all;
        for (int32_t y = 0; y < p.image.Height(); ++y)
            for (int32_t x = 0; x < p.image.Width(); ++x) all.push_back(p.image.At(x, y)), all.push_back(p.mask.At(x, y));
        return all;
    };
    const std::vector<platform::Pixel> freshA = pixels(load("units_a"));
    screen::CurrentPalette.reset();

    screen::BitmapPair a, b2;
    {
        screen::CSheetReuseScope first;
        a = load("units_a");
        b2 = load("units_b");
    }
    const uint32_t tagA = a.image.SourceTag(), tagB = b2.image.SourceTag();
    ASSERT_NE(tagA, 0u);
    ASSERT_NE(tagB, 0u);
    ASSERT_NE(tagA, tagB);
    {
        screen::CSheetReuseScope reload;
        screen::ReleasePair(a);
        screen::ReleasePair(b2);
        EXPECT_FALSE(a.image.Valid()) << "released as ever";
        EXPECT_FALSE(a.mask.Valid());
        screen::CurrentPalette.reset();
        a = load("units_a");
        EXPECT_EQ(a.image.SourceTag(), tagA) << "taken back";
        EXPECT_EQ(pixels(a), freshA);
        ASSERT_NE(screen::CurrentPalette, nullptr) << "as the read would leave it";
        EXPECT_EQ(screen::CurrentPalette->entries[0].green, 20);

        // Changed on disk: read again.
        scratch.Write("graphics/units_b.bmp", SolidBmp(5, 2, 0x112233));
        b2 = load("units_b");
        EXPECT_NE(b2.image.SourceTag(), tagB);
        EXPECT_EQ(b2.image.Width(), 5);
        EXPECT_EQ(b2.image.At(4, 1), 0xFF112233u);
    }
    // A copy in the scenario's folder now comes first.
    SetGraphicsFolders("Vale v.2");
    scratch.Write("graphics/Vale v.2/units_a.bmp", SolidBmp(6, 1, 0x445566));
    {
        screen::CSheetReuseScope reload;
        screen::ReleasePair(a);
        a = load("units_a");
        EXPECT_NE(a.image.SourceTag(), tagA);
        EXPECT_EQ(a.image.Width(), 6);
    }
    SetGraphicsFolders("");
    platform::DeleteFile(scratch.File("graphics/Vale v.2/units_a.bmp"));

    // Kept past the end of the reload without being loaded again, or let go outside a reload:
    // gone for good.
    uint32_t tagNow = a.image.SourceTag();
    {
        screen::CSheetReuseScope reload;
        screen::ReleasePair(a);
    }
    {
        screen::CSheetReuseScope reload;
        a = load("units_a");
        EXPECT_NE(a.image.SourceTag(), tagNow);
        EXPECT_EQ(pixels(a), freshA);
    }
    tagNow = a.image.SourceTag();
    screen::ReleasePair(a);
    {
        screen::CSheetReuseScope reload;
        EXPECT_NE(load("units_a").image.SourceTag(), tagNow);
    }
    EXPECT_TRUE(g_told.empty());
}

// Plain pictures and stretched ones (the background texture of a large screen) let go in a reload
// are taken back like the sheets, each only by a load of its own kind and, stretched, of its size.
TEST_F(BitmapFilesTest, AReloadTakesBackPlainAndStretchedPicturesEachAsItsOwnKind) {
    BmpShape shape;
    shape.width = 3;
    shape.height = 2;
    shape.bits = 24;
    shape.pixels = {10, 20, 30, 255, 255, 255, 40, 50, 60, 0, 0, 0, 70, 80, 90, 1, 2, 3, 4, 5, 6, 0, 0, 0};
    scratch.Write("graphics/plate.bmp", MakeBmp(shape));
    auto all = [](const screen::Bitmap& b) {
        std::vector<platform::Pixel> pixels;
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) pixels.push_back(b.At(x, y));
        return pixels;
    };
    const std::vector<platform::Pixel> freshPlain = all(screen::ReadBmpFile("plate", "", nullptr, nullptr));
    const std::vector<platform::Pixel> freshStretched = all(screen::ReadStretchedBmpFile("plate", 7, 5));
    ASSERT_EQ(freshStretched.size(), 35u);

    screen::Bitmap plain, stretched;
    {
        screen::CSheetReuseScope first;
        plain = screen::ReadBmpFile("plate", "", nullptr, nullptr);
        stretched = screen::ReadStretchedBmpFile("plate", 7, 5);
    }
    const uint32_t plainTag = plain.SourceTag(), stretchedTag = stretched.SourceTag();
    ASSERT_NE(plainTag, 0u);
    ASSERT_NE(stretchedTag, 0u);
    {
        screen::CSheetReuseScope reload;
        EXPECT_TRUE(screen::DeleteBitmap(plain));
        EXPECT_TRUE(screen::DeleteBitmap(stretched));
        EXPECT_FALSE(plain.Valid()) << "let go as ever";
        EXPECT_FALSE(stretched.Valid());

        // Neither is a sheet, nor a picture stretched to another size.
        const screen::BitmapPair sheet = screen::LoadSpriteSheet("", "plate");
        EXPECT_NE(sheet.image.SourceTag(), plainTag);
        EXPECT_NE(sheet.image.SourceTag(), stretchedTag);
        EXPECT_TRUE(sheet.mask.Valid());
        EXPECT_NE(screen::ReadStretchedBmpFile("plate", 6, 5).SourceTag(), stretchedTag);

        stretched = screen::ReadStretchedBmpFile("plate", 7, 5);
        EXPECT_EQ(stretched.SourceTag(), stretchedTag) << "taken back";
        EXPECT_EQ(all(stretched), freshStretched);
        int32_t width = 0, height = 0;
        plain = screen::ReadBmpFile("plate", "", &width, &height);
        EXPECT_EQ(plain.SourceTag(), plainTag) << "taken back";
        EXPECT_EQ(all(plain), freshPlain);
        EXPECT_EQ(width, 3) << "the sides the file gives, as a read gives them";
        EXPECT_EQ(height, 2);
    }
    EXPECT_TRUE(g_told.empty());
}

// A kept sheet whose file changed is read again from the file the search found: the search (and
// its lines in the log) happens once for the load, as for a load with nothing kept.
TEST_F(BitmapFilesTest, AKeptSheetFoundOutOfDateIsReadFromTheFileItsSearchFound) {
    SetGraphicsFolders("Vale");
    scratch.Write("graphics/units_c.bmp", SolidBmp(3, 2, 0x336699));
    LogSwitch = 1;
    OpenLogFile();
    screen::BitmapPair sheet;
    {
        screen::CSheetReuseScope first;
        sheet = screen::LoadSpriteSheet("", "units_c");
    }
    const std::string onceLogged = "1 LOADING " + DataFolder + "/altgraphics/Vale/units_c.bmp\r\n"
                                   "2 LOADING " + DataFolder + "/graphics/Vale/units_c.bmp\r\n"
                                   "1 LOADING " + DataFolder + "/altgraphics/Vale/units_c.bmp\r\n"
                                   "2 LOADING " + DataFolder + "/graphics/Vale/units_c.bmp\r\n";
    {
        screen::CSheetReuseScope reload;
        screen::ReleasePair(sheet);
        scratch.Write("graphics/units_c.bmp", SolidBmp(5, 2, 0x112233));
        sheet = screen::LoadSpriteSheet("", "units_c");
    }
    CloseLogFile();
    EXPECT_EQ(sheet.image.Width(), 5);
    EXPECT_EQ(sheet.image.At(4, 1), 0xFF112233u);
    EXPECT_EQ(scratch.Read("qenz_log.txt"), "Open QENZ log.\r\n" + onceLogged + onceLogged + "Close QENZ log.\r\n");
    LogSwitch = 0;
    SetGraphicsFolders("");
}

// The small 3-D view's bases are read full size only to be halved. Reloads that read them again and
// again leave the sheets kept alive reusable: were each full-size read to stay in the reuse book,
// the book would fill (8,192) and be started again, and a live sheet be read anew at its next load.
TEST_F(BitmapFilesTest, HalvedBasesReloadedManyTimesLeaveTheLiveSheetsReusable) {
    scratch.Write("graphics/d3_bases.bmp", SolidBmp(8, 6, 0x204060));
    scratch.Write("graphics/units_d.bmp", SolidBmp(3, 2, 0x336699));
    screen::BitmapPair live;
    {
        screen::CSheetReuseScope first;
        live = screen::LoadSpriteSheet("", "units_d");
    }
    const uint32_t tag = live.image.SourceTag();
    ASSERT_NE(tag, 0u);
    ZoomMode = ZoomSmall3d;
    {
        // One load across all the reloads, each a load of its own as the window's reload is; the
        // folders are asked once.
        screen::CPictureLoadScope opening;
        for (int reload = 0; reload < 8200; ++reload) {
            screen::CPictureLoadScope again;
            screen::LoadCounterBaseSheet();
        }
    }
    ZoomMode = 0;
    EXPECT_EQ(screen::CounterBaseSheet.image.Width(), 4) << "halved";
    EXPECT_EQ(screen::CounterBaseSheet.image.Height(), 3);
    {
        screen::CSheetReuseScope reload;
        screen::ReleasePair(live);
        live = screen::LoadSpriteSheet("", "units_d");
        EXPECT_EQ(live.image.SourceTag(), tag) << "taken back, not read again";
    }
    screen::ReleasePair(live);
}

// Sheets that differ in colour only have equal masks, held once: each still draws what its own
// mask made from its own picture draws, and outlives the other. Masks that differ are apart.
TEST_F(BitmapFilesTest, SheetsWithEqualMasksHoldThemOnce) {
    auto sheetFile = [](uint32_t colour, bool wideHole) {
        BmpShape b;
        b.width = 4;
        b.height = 2;
        b.bits = 8;
        b.clrUsed = 2;
        b.table = {platform::BmpColour{static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                       static_cast<uint8_t>(colour >> 16), 0},
                   platform::BmpColour{255, 255, 255, 0}};
        b.pixels = {0, 1, 0, 0, static_cast<uint8_t>(wideHole ? 1 : 0), 1, 0, 0};
        return MakeBmp(b);
    };
    scratch.Write("graphics/units_red.bmp", sheetFile(0x0000C0, false));
    scratch.Write("graphics/units_blue.bmp", sheetFile(0xC00000, false));
    scratch.Write("graphics/units_hole.bmp", sheetFile(0x00C000, true));
    screen::BitmapPair red = screen::LoadSpriteSheet("", "units_red");
    screen::BitmapPair blue = screen::LoadSpriteSheet("", "units_blue");
    const screen::BitmapPair hole = screen::LoadSpriteSheet("", "units_hole");
    EXPECT_TRUE(red.mask.SharesPixelsWith(blue.mask));
    EXPECT_FALSE(red.mask.SharesPixelsWith(hole.mask));
    EXPECT_FALSE(red.image.SharesPixelsWith(blue.image));
    for (const char* name : {"units_red", "units_blue", "units_hole"}) {
        screen::Bitmap own = screen::ReadBmpFile(name, "", nullptr, nullptr);
        const screen::Bitmap ownMask = screen::MakeTransparencyMask(own);
        const screen::BitmapPair& loaded = std::string(name) == "units_red" ? red
                                           : std::string(name) == "units_blue" ? blue : hole;
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < 4; ++x) {
                EXPECT_EQ(loaded.mask.At(x, y), ownMask.At(x, y)) << name << " " << x << "," << y;
                EXPECT_EQ(loaded.image.At(x, y), own.At(x, y)) << name << " " << x << "," << y;
            }
    }
    screen::ReleasePair(red);
    ASSERT_TRUE(blue.mask.Valid());
    EXPECT_EQ(blue.mask.At(1, 0), platform::WhitePixel) << "the other still holds it";
    EXPECT_EQ(blue.mask.At(0, 0), platform::BlackPixel);
}
