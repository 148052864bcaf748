// The sheet loaders on the pictures the build drew: the interface bitmaps and the texture fitted to
// the screen, the frame of the text contrast, the screen picture kept once, the view mode's hex
// metrics, the tile sets a map needs, the unit sheets its units use, the counter bases and the
// figure sheets; and the counter pieces drawn from sheets made in memory.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/CounterPieces.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/MapViewMode.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TileSets.h"
#include "gfx/UnitSheets.h"
#include "gfx/WorkArea.h"
#include "gfx/Toolkit.h"
#include "state/EquipmentTable.h"
#include "state/SavedGameValues.h"
#include "state/UnitTable.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

constexpr uint64_t Plenty = uint64_t{1} << 30;

class SheetLoadersTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UseBuiltArt();
        savedLargeSetup = screen::LargeSetup;
        screen::LargeSetup = 0;
        AppMode = ModeGame;
    }
    void TearDown() override {
        screen::LargeSetup = savedLargeSetup;
        AppMode = ModeGame;
        ZoomMode = 0;
        screen::ReleaseTileBitmaps();
        screen::ReleaseUnitBitmaps();
        WidgetTest::TearDown();
    }
    int32_t savedLargeSetup = 0;
};

TEST_F(SheetLoadersTest, TheTextureAndWorkAreaFollowTheScreen) {
    struct Row {
        int32_t screenW, screenH;
        uint64_t memory;
        int32_t workW, workH, textureW;
    } rows[] = {
        {800, 600, Plenty, 800, 600, 800},
        {640, 480, Plenty, 800, 600, 800},
        {1024, 768, Plenty, 1152, 864, 1152},
        {1152, 864, Plenty, 1152, 864, 1152},        // not larger: unscaled
        {1600, 1200, Plenty, 1600, 1200, 1600},      // stretched to the screen
        {1600, 1200, 32505856 - 1, 1152, 864, 1152},  // short of 31 MiB
        {1600, 800, Plenty, 1152, 864, 1152},        // not taller than 864
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(screen::LoadInterfaceBitmapsFor(r.screenW, r.screenH, r.memory)) << r.screenW;
        EXPECT_EQ(screen::WorkAreaWidth, r.workW) << r.screenW << " x " << r.screenH;
        EXPECT_EQ(screen::WorkAreaHeight, r.workH) << r.screenW << " x " << r.screenH;
        EXPECT_EQ(screen::TextureBitmap.Width(), r.textureW) << r.screenW << " x " << r.screenH;
        EXPECT_EQ(screen::TextureBitmap.Height(), r.workH) << r.screenW << " x " << r.screenH;
    }
    // Everything else the table names, at the sizes drawn.
    EXPECT_EQ(screen::StandardButtonsBitmap.Width(), 400);
    EXPECT_EQ(screen::WideTextButtonsBitmap.Height() % 17, 0);
    EXPECT_TRUE(screen::FlagsBitmap.Valid() && screen::SmallFlagsBitmap.Valid() && screen::UnitViewBitmap.Valid() &&
                screen::NumbersBitmap.Valid() && screen::WideButtonsBitmap.Valid() &&
                screen::DoubleWideTextButtonsBitmap.Valid());
    for (int slot = 0; slot < 12; ++slot) EXPECT_TRUE(screen::HexCloseUpBackgrounds[slot].Valid()) << slot;
    for (int slot : {0, 1, 2, 3, 4, 5, 10, 11, 14, 15, 16, 17, 19, 20, 21})
        EXPECT_TRUE(screen::HexCloseUpOverlays[slot].image.Valid()) << slot;
    for (int slot : {6, 7, 8, 9, 12, 13, 18}) EXPECT_FALSE(screen::HexCloseUpOverlays[slot].image.Valid()) << slot;
    EXPECT_EQ(screen::GoldFontBitmap.image.Width(), 320);
    EXPECT_EQ(screen::RedFontBitmap.image.Height(), 200);
    for (int slot = 0; slot < 10; ++slot) EXPECT_TRUE(screen::MicrotileSheets[slot].image.Valid()) << slot;
    EXPECT_TRUE(screen::ScrewsSheet.image.Valid() && screen::ArrowheadsSheet.image.Valid() &&
                screen::EquipmentSheet.image.Valid());
    EXPECT_EQ(screen::SavedScreenBitmap.Width(), 632);
    EXPECT_EQ(screen::MicroviewViewportSave.Width(), 160);
}

TEST_F(SheetLoadersTest, WithoutTheTextureNoScreenCanBeDrawn) {
    GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
        AltGraphicsShortTitleFolder = scratch.Path() + "/";
    EXPECT_FALSE(screen::LoadInterfaceBitmapsFor(1024, 768, Plenty));
    EXPECT_STREQ(screen::MissingInterfacePicture(), "neutraltexture_1152");
    EXPECT_FALSE(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
    EXPECT_STREQ(screen::MissingInterfacePicture(), "neutraltexture_800");
}

// A required picture found only damaged is told as damaged (by the file read), not as missing; one
// damaged in a scenario's own folder gives way to the shipped one and nothing is missing.
TEST_F(SheetLoadersTest, ARequiredPictureFoundOnlyDamagedIsKnownByItsFile) {
    GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
        AltGraphicsShortTitleFolder = scratch.Path() + "/";
    EXPECT_FALSE(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
    EXPECT_EQ(screen::DamagedInterfacePicture(), "") << "missing, not damaged";
    const std::string damaged = scratch.Write("neutraltexture_800.bmp", "BM not a bitmap at all");
    EXPECT_FALSE(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
    EXPECT_STREQ(screen::MissingInterfacePicture(), "neutraltexture_800");
    EXPECT_EQ(screen::DamagedInterfacePicture(), damaged);

    UseBuiltArt();
    screen::LastFrameSetting = 3;  // the frame, missing above, is read again
    scratch.Write("graphics/Vale/neutraltexture_800.bmp", "BM not a bitmap either");
    GraphicsTitleFolder = GraphicsShortTitleFolder = scratch.Path() + "/graphics/Vale/";
    ASSERT_TRUE(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
    EXPECT_EQ(screen::TextureBitmap.Width(), 800) << "the shipped texture";
    EXPECT_EQ(screen::MissingInterfacePicture(), nullptr);
    EXPECT_EQ(screen::DamagedInterfacePicture(), "");
}

TEST_F(SheetLoadersTest, TheFrameFollowsTheTextContrast) {
    TextContrast = 0;
    ASSERT_TRUE(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
    const Pixel neutral = screen::FrameBitmap.At(1, 10);
    const Pixel* first = screen::FrameBitmap.Row(0);
    TextContrast = 1;  // standard to highlight: the same sheet stays
    screen::ReloadFrameBitmap();
    EXPECT_EQ(screen::FrameBitmap.Row(0), first);
    TextContrast = 2;  // maximum: the black frame
    screen::ReloadFrameBitmap();
    EXPECT_NE(screen::FrameBitmap.At(1, 10), neutral);
    TextContrast = 0;  // back: the neutral frame again
    screen::ReloadFrameBitmap();
    EXPECT_EQ(screen::FrameBitmap.At(1, 10), neutral);
    EXPECT_EQ(screen::LastFrameSetting, 0);
    // A scenario's release of the graphics keeps the frame.
    screen::ReleaseAllGdiObjects();
    EXPECT_TRUE(screen::FrameMask.Valid());
}

TEST_F(SheetLoadersTest, AScreenPictureIsReadOnceAndNotWithTexturesOff) {
    TextContrast = 0;
    ASSERT_TRUE(screen::LoadScreenPicture("xvnews"));
    EXPECT_EQ(screen::ScreenPictureWidth, 592);
    EXPECT_EQ(screen::ScreenPictureHeight, 312);
    const Pixel* pixels = screen::ScreenPicture.Row(0);
    ASSERT_TRUE(screen::LoadScreenPicture("xvnews"));
    EXPECT_EQ(screen::ScreenPicture.Row(0), pixels) << "not read again";
    EXPECT_FALSE(screen::LoadScreenPicture("xvnothing"));
    EXPECT_FALSE(screen::LoadScreenPicture("xvnothing")) << "a missing one is remembered too";
    // Stretched into place.
    ASSERT_TRUE(screen::LoadScreenPicture("xvqen_about"));
    screen::DrawScreenPicture(10, 20, false, 400, 278);
    EXPECT_EQ(Back(10, 20), screen::ScreenPicture.At(0, 0));
    EXPECT_EQ(Back(409, 297), screen::ScreenPicture.At(399, 277));
    TextContrast = 2;
    EXPECT_FALSE(screen::LoadScreenPicture("xvtitle"));
    TextContrast = 0;
}

TEST_F(SheetLoadersTest, ViewModesSetTheHexMetricsAndTheTilePrefix) {
    struct Row {
        int32_t mode, zoom, tileW, tileH, columnStep, rowStep;
    } rows[] = {
        {0, 0, 51, 44, 40, 44}, {1, 1, 27, 24, 21, 24}, {2, 2, 101, 42, 78, 42}, {3, 3, 51, 22, 41, 22},
        {4, 4, 14, 13, 10, 12}, {5, 5, 102, 88, 80, 88}, {6, 6, 7, 6, 5, 6},     {7, 0, 51, 44, 40, 44},
        {-1, 0, 51, 44, 40, 44},
    };
    for (const Row& r : rows) {
        screen::SetMapViewMode(r.mode, false);
        EXPECT_EQ(ZoomMode, r.zoom) << r.mode;
        EXPECT_EQ(screen::HexTileWidth, r.tileW) << r.mode;
        EXPECT_EQ(screen::HexTileHeight, r.tileH) << r.mode;
        EXPECT_EQ(screen::HexColumnStep, r.columnStep) << r.mode;
        EXPECT_EQ(screen::HexRowStep, r.rowStep) << r.mode;
    }
    // Mode 1 then 3: with the reload the misc sheet is the "s_d3_" one (cells 51 x 22), without it
    // the old sheet stays while the metrics change.
    screen::SetMapViewMode(1, true);
    EXPECT_EQ(screen::TileSets[0].image.Width(), 270);
    screen::SetMapViewMode(3, false);
    EXPECT_EQ(screen::TileSets[0].image.Width(), 270);
    screen::SetMapViewMode(3, true);
    EXPECT_EQ(screen::TileSets[0].image.Width(), 510);
    EXPECT_EQ(screen::TileSets[0].image.Height(), 176);
    // The supply sheet never carries the size prefix.
    EXPECT_EQ(screen::SupplySheet.image.Width(), 270);
    screen::SetMapViewMode(2, true);
    EXPECT_EQ(screen::SupplySheet.image.Width(), 510);
}

TEST_F(SheetLoadersTest, TileSetsAreReadAsTheMapNeedsThem) {
    LoadMapArt({"....", "...."});
    ZoomMode = 0;
    screen::LoadTileSets();
    EXPECT_TRUE(screen::TileSets[0].image.Valid());
    EXPECT_FALSE(screen::TileSets[2].image.Valid()) << "no shallow water on the map";
    EXPECT_FALSE(screen::TileSets[8].image.Valid()) << "no deep water on the map";
    for (int slot : {19, 20, 38, 39, 40}) EXPECT_FALSE(screen::TileSets[slot].image.Valid()) << slot;
    // The flooded marsh alone brings both marsh sheets.
    AddLayer(1, 1, LayerFloodedMarsh);
    screen::LoadTileSets();
    EXPECT_TRUE(screen::TileSets[10].image.Valid());
    EXPECT_TRUE(screen::TileSets[11].image.Valid());
    // The editor reads every sheet but the large setup's.
    AppMode = ModeScenarioEditor;
    screen::LoadTileSets();
    EXPECT_TRUE(screen::TileSets[2].image.Valid());
    EXPECT_TRUE(screen::TileSets[8].image.Valid());
    EXPECT_FALSE(screen::TileSets[19].image.Valid());
    screen::LargeSetup = 1;
    screen::LoadTileSets();
    for (int slot : {19, 20, 38, 39, 40}) EXPECT_TRUE(screen::TileSets[slot].image.Valid()) << slot;
}

TEST_F(SheetLoadersTest, UnitSheetsAreReadForTheColoursInUse) {
    for (UnitRecord& u : UnitTable) u.IconWord = 0;
    const uint32_t u = AddUnit("type=10 rifles=10");
    UnitTable[u].IconWord = 4 * 128 + 10;  // blue's fifth sheet
    screen::LoadUnitIconSheets(false);
    EXPECT_TRUE(screen::CombatViewSheet.image.Valid());
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(screen::UnitIconSheets[k].image.Valid(), k == 0 || k == 4) << k;
        EXPECT_EQ(screen::SmallUnitIconSheets[k].image.Valid(), k == 0 || k == 4) << k;
    }
    EXPECT_FALSE(screen::UnitIconSheets[5].image.Valid());
    EXPECT_EQ(screen::UnitIconSheets[4].image.Width(), 496);
    EXPECT_EQ(screen::SmallUnitIconSheets[4].image.Width(), 272);
    // The scenario editor reads all 220.
    screen::LoadUnitIconSheets(true);
    for (int k = 0; k < screen::UnitIconSheetCount; ++k) {
        EXPECT_TRUE(screen::UnitIconSheets[k].image.Valid()) << k;
        EXPECT_TRUE(screen::SmallUnitIconSheets[k].image.Valid()) << k;
    }
    EXPECT_EQ(screen::UnitIconSheetName(56, false), "units_1_012_1");
    EXPECT_EQ(screen::UnitIconSheetName(109, true), "s_units_1_022_4");
}

TEST_F(SheetLoadersTest, CounterBasesAndFigureSheets) {
    for (UnitRecord& u : UnitTable) u.EQUIPMENT[0].ItemId = 0;
    ForceIconTint[0] = 1;  // olive
    const uint32_t u = AddUnit("type=10 rifles=10");
    const uint32_t item = UnitTable[u].EQUIPMENT[0].ItemId;
    EquipmentTable[item].EQUIP2 = 400;  // held to the last figure, 386
    ZoomMode = 0;
    screen::LoadCounterBaseSheet();
    EXPECT_EQ(screen::CounterBaseWidth, 56);
    EXPECT_EQ(screen::CounterBaseSheet.image.Height(), 704);
    const screen::FigurePlacement* p = &screen::FigurePlacements[0];
    EXPECT_EQ(p[0].top, 0);
    EXPECT_GT(p[0].height, 0);
    EXPECT_EQ(p[181].top, p[0].height) << "figures stack in figure order";
    EXPECT_EQ(p[386].top, p[181].top + p[181].height);
    EXPECT_EQ(p[5].top, 900) << "a figure no unit needs stands below the sheet";
    // The sheet is only as large as what it holds: as wide as the widest figure, as tall as the stack.
    EXPECT_EQ(screen::FigureSheets[0].image.Height(), p[386].top + p[386].height);
    EXPECT_EQ(screen::FigureSheets[0].mask.Height(), p[386].top + p[386].height);

    // Every frame of every figure draws, at each drawing size, what it drew from the sheet of the
    // full 900 x 900, black and white where no figure lies, with the figures copied in at their places.
    screen::Bitmap fullImage(900, 900, platform::BlackPixel), fullMask(900, 900, platform::WhitePixel);
    int32_t widest = 0;
    for (int32_t figure : {0, 181, 386}) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%c", sheet::FigureNames[figure], sheet::FigureTintLetters[1]);
        const screen::BitmapPair alone = screen::LoadSpriteSheet("", name);
        ASSERT_TRUE(alone.image.Valid()) << name;
        EXPECT_EQ(alone.image.Width() / 6, p[figure].cellWidth);
        widest = std::max(widest, alone.image.Width());
        platform::Blit(fullImage, 0, p[figure].top, alone.image.Width(), alone.image.Height(), alone.image, 0, 0);
        platform::Blit(fullMask, 0, p[figure].top, alone.image.Width(), alone.image.Height(), alone.mask, 0, 0);
    }
    EXPECT_EQ(screen::FigureSheets[0].image.Width(), widest);
    const screen::BitmapPair& sheet = screen::FigureSheets[0];
    for (int32_t figure : {0, 181, 386})
        for (int32_t frame = 0; frame < 6; ++frame)
            for (int32_t zoomKind : {gfx::SpriteOwnSize, gfx::SpriteDoubled, gfx::SpriteHalved, gfx::SpriteQuartered}) {
                const screen::FigurePlacement& f = p[figure];
                auto drawn = [&](const screen::Bitmap& image, const screen::Bitmap& mask) {
                    ValidScreen(0x406080);
                    screen::DrawMaskedSprite(f.cellWidth, f.height, 200, 150, &image, &mask, frame * f.cellWidth, f.top,
                                             false, zoomKind);
                    std::vector<platform::Pixel> pixels;
                    for (int32_t y = 100; y < 260; ++y)
                        for (int32_t x = 150; x < 360; ++x) pixels.push_back(screen::BackBufferBitmap.At(x, y));
                    return pixels;
                };
                EXPECT_EQ(drawn(sheet.image, sheet.mask), drawn(fullImage, fullMask))
                    << "figure " << figure << " frame " << frame << " kind " << zoomKind;
            }
    // The halved bases of the small 3-D view: exactly half each way.
    ZoomMode = 3;
    screen::LoadCounterBaseSheet();
    EXPECT_EQ(screen::CounterBaseWidth, 28);
    EXPECT_EQ(screen::CounterBaseHeight, 16);
    EXPECT_EQ(screen::CounterBaseSheet.image.Width(), 28);
    EXPECT_EQ(screen::CounterBaseSheet.image.Height(), 352);
}

// The counter pieces from sheets whose pixels name their place.
class CounterPiecesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ValidScreen(Blue);
        unit = AddUnit("type=10 rifles=10");
    }
    void TearDown() override {
        screen::ReleaseUnitBitmaps();
        WidgetTest::TearDown();
    }
    static constexpr platform::ColorRef Blue = 0xA00000;
    uint32_t unit = 0;
};

TEST_F(CounterPiecesTest, SmallIconsComeFromTheirSheetsCell) {
    screen::SmallUnitIconSheets[1] = CodedPair(272, 128);
    screen::SmallUnitIconSheets[24] = CodedPair(272, 128);
    screen::SmallUnitIconSheets[24].image.Set(3, 3, Px(0x123456));
    UnitTable[unit].IconWord = 130;  // sheet 1, icon 2
    screen::DrawSmallUnitIcon(unit, 100, 100);
    EXPECT_EQ(Back(100, 100), Px(CellColour(37, 3)));
    EXPECT_EQ(Back(110, 109), Px(CellColour(47, 12)));
    EXPECT_EQ(Back(111, 100), Px(Blue)) << "11 wide";
    EXPECT_EQ(Back(100, 110), Px(Blue)) << "10 high";
    UnitTable[unit].IconWord = 14080;  // sheet 110: sheet 24, icon 0
    screen::DrawSmallUnitIcon(unit, 200, 100);
    EXPECT_EQ(Back(200, 100), Px(0x123456));
    EXPECT_EQ(&screen::UnitIconBitmapPair(unit), &screen::UnitIconSheets[24]);
    UnitTable[unit].IconWord = 130;
    EXPECT_EQ(&screen::UnitIconBitmapPair(unit), &screen::UnitIconSheets[1]);
    // A record not in use draws nothing.
    screen::DrawSmallUnitIcon(3999, 300, 100);
    EXPECT_EQ(Back(300, 100), Px(Blue));
}

TEST_F(CounterPiecesTest, FiguresFramesAndBases) {
    const uint32_t item = UnitTable[unit].EQUIPMENT[0].ItemId;
    EquipmentTable[item].EQUIP2 = 42;
    UnitTable[unit].IconWord = 5 * 128 + 1;  // icon 1: the headquarters figure whatever the item
    EXPECT_EQ(screen::FigureOfUnit(unit), 181);
    UnitTable[unit].IconWord = 5 * 128 + 7;
    EXPECT_EQ(screen::FigureOfUnit(unit), 42);
    EquipmentTable[item].EQUIP2 = -3;
    EXPECT_EQ(screen::FigureOfUnit(unit), 0);
    EquipmentTable[item].EQUIP2 = 42;
    UnitTable[unit].EQUIPMENT[0].ItemId = 2018;  // no item of the table
    EXPECT_EQ(screen::FigureOfUnit(unit), 0);
    UnitTable[unit].EQUIPMENT[0].ItemId = item;

    struct Frame {
        uint32_t bits;
        bool fifth;
        int32_t frame;
    } frames[] = {{0x2000, false, 0},  {0x4000 | 0x10000, false, 1}, {0x8000, false, 2}, {0x10000, false, 3},
                  {0x20000, false, 4}, {0, false, 5},                {0x2000, true, 4}};
    for (const Frame& f : frames) {
        UnitTable[unit].CHARACTERISTICS = f.bits;
        EXPECT_EQ(screen::FigureFrameOfUnit(unit, f.fifth), f.frame) << std::hex << f.bits;
    }

    // Figure 42 of force 0: cells 20 wide, 14 high at y 100; frame 1 drawn centred on (300, 200).
    screen::FigureSheets[0] = CodedPair(900, 900);
    screen::FigurePlacements[42] = screen::FigurePlacement{20, 100, 14};
    UnitTable[unit].CHARACTERISTICS = 0x4000;
    screen::DrawUnitForceMarker(unit, 300, 200, false);
    EXPECT_EQ(Back(290, 193), Px(CellColour(20, 100)));
    EXPECT_EQ(Back(309, 206), Px(CellColour(39, 113)));
    EXPECT_EQ(Back(310, 200), Px(Blue));
    // Beyond the unit table nothing is drawn.
    screen::DrawUnitForceMarker(4000, 500, 200, false);
    EXPECT_EQ(Back(500, 200), Px(Blue));

    // Counter bases: row icon word / 640.
    screen::CounterBaseSheet = CodedPair(56, 704);
    struct Base {
        uint32_t word;
        int32_t row;
    } bases[] = {{1279, 1}, {1280, 2}, {0, 0}};
    for (const Base& b : bases) {
        UnitTable[unit].IconWord = b.word;
        screen::DrawCounterBase(unit, 100, 400);
        EXPECT_EQ(Back(72, 384), Px(CellColour(0, 32 * b.row))) << b.word;
        EXPECT_EQ(Back(127, 415), Px(CellColour(55, 32 * b.row + 31))) << b.word;
    }
}

}  // namespace
