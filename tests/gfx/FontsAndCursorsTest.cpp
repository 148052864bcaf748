// The bitmap fonts and the thirteen cursors taken again from the resource module when the language
// changes: the pseudo language's mirrored glyphs and inverted cursors arrive, the cursor shown
// follows, nothing points into a library once it is released, and the program's own come back.
#include <cstdio>
#include <cstring>
#include <memory>
#include <fstream>
#include <vector>

#include "core/LanguageSwitch.h"
#include "core/TextTable.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/SheetLayout.h"
#include "gfx/WindowWidgets.h"
#include "platform/posix/Resources.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A 2 x 2 cursor file written by hand. Top row: red, see-through; bottom row: magenta, white.
// Colours are stored blue, green, red, alpha, the bottom row first; the mask (one 4-byte row per
// image row) marks the see-through pixel.
std::vector<uint8_t> TinyCursor() {
    std::vector<uint8_t> f;
    Put16(f, 0);
    Put16(f, 2);
    Put16(f, 1);
    f.insert(f.end(), {2, 2, 0, 0});
    Put16(f, 1);  // hot spot
    Put16(f, 0);
    Put32(f, 40 + 16 + 8);
    Put32(f, 22);
    Put32(f, 40);
    Put32(f, 2);
    Put32(f, 4);  // colour and mask rows together
    Put16(f, 1);
    Put16(f, 32);
    for (int i = 0; i < 6; ++i) Put32(f, 0);
    f.insert(f.end(), {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // bottom: magenta, white
    f.insert(f.end(), {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});  // top: red, clear
    f.insert(f.end(), {0x00, 0x00, 0x00, 0x00});                          // bottom row's mask
    f.insert(f.end(), {0x40, 0x00, 0x00, 0x00});                          // top row's: x 1 clear
    return f;
}

TEST(ResourceCursorTest, TheImageAndItsMaskAreReadRowByRowFromTheBottom) {
    const std::vector<uint8_t> f = TinyCursor();
    platform::CSurface image;
    ASSERT_TRUE(screen::DecodeResourceCursor(f.data(), f.size(), image));
    ASSERT_EQ(image.Width(), 2);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(image.At(0, 0), Px(0x0000FF));                       // red
    EXPECT_EQ(image.At(1, 0), Px(screen::CursorClearColour));      // see-through
    EXPECT_EQ(image.At(0, 1), Px(screen::CursorClearColour - 1));  // an opaque magenta stays opaque
    EXPECT_EQ(image.At(1, 1), Px(0xFFFFFF));                       // white is a colour here
}

TEST(ResourceCursorTest, BytesThatDoNotHoldTheImageAreRefused) {
    const std::vector<uint8_t> good = TinyCursor();
    struct Row {
        const char* what;
        size_t keep;           // bytes kept
        size_t at = 0;         // a byte changed ...
        uint8_t value = 0;     // ... to this (at 0: none)
    };
    const Row rows[] = {
        {"no directory", 10},
        {"no image header", 40},
        {"the mask cut short", good.size() - 1},
        {"the colours cut short", 22 + 40 + 10},
        {"an offset past the end", good.size(), 18, 0xF0},
        {"8 bits a pixel", good.size(), 22 + 14, 8},
        {"a header shorter than 40 bytes", good.size(), 22, 12},
        {"a wider image than the bytes hold", good.size(), 6, 40},
    };
    for (const Row& r : rows) {
        std::vector<uint8_t> f(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(r.keep));
        if (r.at) f[r.at] = r.value;
        platform::CSurface image;
        EXPECT_FALSE(screen::DecodeResourceCursor(f.data(), f.size(), image)) << r.what;
        EXPECT_EQ(screen::CursorFromResource(f.data(), f.size(), 0, 0), nullptr) << r.what;
    }
    platform::CSurface image;
    EXPECT_FALSE(screen::DecodeResourceCursor(nullptr, 0, image));
}

class FontsAndCursorsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        InstallHeadlessServices();
        window = std::make_unique<gfxtest::CWindowWidgetsNoDialog>();
        InstallWidgetServices(window.get());
        ResourceModule = ProgramInstance();
    }
    void TearDown() override {
        if (ResourceModule != ProgramInstance()) platform::FreeResourceLibrary(ResourceModule);
        ResourceModule = ProgramInstance();
        InstallHeadlessServices();
        WidgetTest::TearDown();
    }
    // The pseudo language as a scenario's own library.
    void InstallPseudoLanguage() {
        scratch.MakeFolder("graphics/Pseudo");
        std::ifstream in(VD_PSEUDO_LANG, std::ios::binary);
        std::ofstream out(scratch.File("graphics/Pseudo/Pseudo.lang"), std::ios::binary);
        out << in.rdbuf();
        SetGraphicsFolders("Pseudo");
    }
    // The program's own font as a sheet.
    static screen::Bitmap OwnFont(const char* name) {
        const ResourceModuleSwap own;
        return screen::LoadFontResource(name).image;
    }
    struct ResourceModuleSwap {
        platform::ModuleHandle before = ResourceModule;
        ResourceModuleSwap() { ResourceModule = ProgramInstance(); }
        ~ResourceModuleSwap() { ResourceModule = before; }
    };
    static std::vector<Pixel> Pixels(const screen::Bitmap& b) {
        std::vector<Pixel> out;
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) out.push_back(b.At(x, y));
        return out;
    }
    // Every glyph of `now` is the glyph of `own` mirrored left to right.
    static void ExpectMirrored(const screen::Bitmap& now, const screen::Bitmap& own) {
        int differing = 0;
        for (int g = 0; g < 256; ++g) {
            const sheet::Cell c = sheet::GlyphCell(g);
            for (int32_t y = c.y; y < c.y + c.h; ++y)
                for (int32_t x = 0; x < c.w; ++x) {
                    ASSERT_EQ(now.At(c.x + x, y), own.At(c.x + c.w - 1 - x, y)) << "glyph " << g;
                    differing += now.At(c.x + x, y) != own.At(c.x + x, y);
                }
        }
        EXPECT_GT(differing, 100) << "the glyphs are not all symmetric";
    }

    std::unique_ptr<gfx::CWindowWidgets> window;
};

TEST_F(FontsAndCursorsTest, ThePseudoLanguagesFontsAndCursorsArriveAndTheProgramsOwnComeBack) {
    // Start-up: the program's own set.
    window->ReloadFontsAndCursors();
    const screen::Bitmap ownGold = OwnFont(sheet::GoldFontResource);
    const screen::Bitmap ownSilver = OwnFont(sheet::SilverFontResource);
    EXPECT_EQ(Pixels(screen::GoldFontBitmap.image), Pixels(ownGold));
    ASSERT_NE(screen::FingerCursor, nullptr);
    EXPECT_FALSE(platform::IsSystemCursor(screen::FingerCursor, platform::SystemCursor::Hand));
    for (int i = 0; i < sheet::CursorCount; ++i) {
        platform::CursorHandle c = i < 8    ? screen::ScrollCursors[i]
                                   : i == 8 ? screen::FingerCursor
                                   : i == 9 ? screen::NullCursor
                                   : i == 10 ? screen::CrosshairCursor
                                   : i == 11 ? screen::CirclesCursor
                                             : screen::BoxCursor;
        ASSERT_NE(c, nullptr) << sheet::Cursors[i].name;
        EXPECT_EQ(platform::CursorHotSpot(c).x, sheet::Cursors[i].hotX) << sheet::Cursors[i].name;
        EXPECT_EQ(platform::CursorHotSpot(c).y, sheet::Cursors[i].hotY) << sheet::Cursors[i].name;
    }
    // The finger is what the screen shows when the language changes.
    screen::CurrentCursor = screen::FingerCursor;
    platform::SetCursor(screen::FingerCursor);
    const platform::CursorHandle ownFinger = screen::FingerCursor;

    InstallPseudoLanguage();
    ASSERT_TRUE(SwitchLanguage("Pseudo"));
    ASSERT_TRUE(platform::IsLoadedLibrary(ResourceModule));
    EXPECT_EQ(Headless().fontAndCursorReloads, 0) << "the window's provider answered, not the headless one";
    ExpectMirrored(screen::GoldFontBitmap.image, ownGold);
    ExpectMirrored(screen::SilverFontBitmap.image, ownSilver);
    EXPECT_NE(screen::FingerCursor, ownFinger);
    EXPECT_EQ(screen::CurrentCursor, screen::FingerCursor) << "the cursor shown follows";
    EXPECT_EQ(platform::GetCursor(), screen::FingerCursor);
    EXPECT_EQ(platform::CursorHotSpot(screen::FingerCursor).x, 9);
    // The library's cursor is the program's inverted where it is opaque.
    platform::CSurface pseudoFinger, ownFingerImage;
    const ResourceCursor* p = platform::LoadResourceCursor(ResourceModule, "FINGERCURSOR");
    const ResourceCursor* o = platform::LoadResourceCursor(ProgramInstance(), "FINGERCURSOR");
    ASSERT_TRUE(p && o);
    ASSERT_TRUE(screen::DecodeResourceCursor(p->data, p->size, pseudoFinger));
    ASSERT_TRUE(screen::DecodeResourceCursor(o->data, o->size, ownFingerImage));
    EXPECT_NE(pseudoFinger.At(9, 3), ownFingerImage.At(9, 3));

    // Let the library go: what was taken from it is the program's own copy.
    const std::vector<Pixel> pseudoGold = Pixels(screen::GoldFontBitmap.image);
    platform::FreeResourceLibrary(ResourceModule);
    ResourceModule = ProgramInstance();
    std::vector<uint8_t> scribble(1 << 20, 0xAB);  // reuse what the library held
    EXPECT_EQ(Pixels(screen::GoldFontBitmap.image), pseudoGold);
    platform::SetCursor(screen::CrosshairCursor);
    platform::SetCursor(screen::FingerCursor);
    screen::DrawTextAt(screen::MediumFontRecord, "Abc", 0, 10, 10);

    // Back to English (the default library, or the program's own set).
    ASSERT_TRUE(SwitchLanguage("no such scenario"));
    EXPECT_EQ(Pixels(screen::GoldFontBitmap.image), Pixels(ownGold));
    EXPECT_EQ(Pixels(screen::SilverFontBitmap.image), Pixels(ownSilver));
    EXPECT_EQ(screen::CurrentCursor, screen::FingerCursor);
}

}  // namespace
