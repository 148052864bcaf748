// Release of the loaded sheets: what a release answers, what it keeps, the unit icon sheets let go
// even when the combat view sheet was missing, and the sheets as the toolkit's callers number them.
#include "tests/gfx/GfxTestSupport.h"

#include "gfx/Toolkit.h"

namespace {

using namespace gfxtest;

class SheetsTest : public ToolkitTest {};

screen::Bitmap Some() { return screen::Bitmap(2, 2); }
screen::BitmapPair SomePair() { return screen::BitmapPair{Some(), Some()}; }

// Every sheet the interface loader would load, present.
void LoadInterface() {
    for (screen::Bitmap* b : {&screen::TextureBitmap, &screen::StandardButtonsBitmap, &screen::WideButtonsBitmap,
                              &screen::WideTextButtonsBitmap, &screen::DoubleWideTextButtonsBitmap,
                              &screen::FlagsBitmap, &screen::UnitViewBitmap, &screen::NumbersBitmap,
                              &screen::SmallFlagsBitmap})
        *b = Some();
    screen::CreateSavedScreenBitmaps();
}

TEST_F(SheetsTest, AReleaseAnswersWhetherEverySheetThatShouldBeThereWas) {
    LoadInterface();
    screen::HexCloseUpBackgrounds[4] = Some();
    screen::HexCloseUpOverlays[19] = SomePair();
    screen::GoldFontBitmap = SomePair();
    screen::MicrotileSheets[8] = SomePair();
    screen::TileSets[28] = SomePair();
    screen::MajorRiverTiles = SomePair();
    screen::HexOutlineSheet = SomePair();
    screen::CounterBaseSheet = SomePair();
    screen::FigureSheets[1] = SomePair();
    EXPECT_TRUE(screen::ReleaseAllGdiObjects());
    EXPECT_FALSE(screen::TextureBitmap.Valid());
    EXPECT_FALSE(screen::SavedScreenBitmap.Valid());
    EXPECT_FALSE(screen::MicroviewViewportSave.Valid());
    EXPECT_FALSE(screen::HexCloseUpBackgrounds[4].Valid());
    EXPECT_FALSE(screen::HexCloseUpOverlays[19].mask.Valid());
    EXPECT_FALSE(screen::GoldFontBitmap.image.Valid());
    EXPECT_FALSE(screen::MicrotileSheets[8].image.Valid());
    EXPECT_FALSE(screen::TileSets[28].mask.Valid());
    EXPECT_FALSE(screen::MajorRiverTiles.image.Valid());
    EXPECT_FALSE(screen::HexOutlineSheet.image.Valid());
    EXPECT_FALSE(screen::CounterBaseSheet.image.Valid());
    EXPECT_FALSE(screen::FigureSheets[1].mask.Valid());

    // Twice in a row: nothing left to delete, and the sheets every screen needs count as failures.
    EXPECT_FALSE(screen::ReleaseAllGdiObjects());

    // One file missing on disk: false, though everything else went.
    LoadInterface();
    screen::UnitViewBitmap = screen::Bitmap();
    EXPECT_FALSE(screen::ReleaseAllGdiObjects());
    EXPECT_FALSE(screen::TextureBitmap.Valid());
    EXPECT_FALSE(screen::SmallFlagsBitmap.Valid());
}

TEST_F(SheetsTest, WhatAReleaseKeeps) {
    LoadInterface();
    screen::FrameSheet = SomePair();
    screen::ScreenPicture = Some();
    screen::CurrentPalette = std::make_unique<screen::Palette>();
    screen::ReleaseAllGdiObjects();
    EXPECT_TRUE(screen::FrameBitmap.Valid());
    EXPECT_TRUE(screen::FrameMask.Valid());
    EXPECT_TRUE(screen::ScreenPicture.Valid());
    EXPECT_NE(screen::CurrentPalette, nullptr);
    EXPECT_TRUE(screen::BackBufferBitmap.Valid());
    EXPECT_NE(screen::MediumFontRecord.font, nullptr) << "fonts go at the end of the program only";
}

TEST_F(SheetsTest, UnitIconSheetsAreReleasedEvenWithoutTheCombatViewSheet) {
    // "combatviewstuff" missing on disk, the icon sheets of the scenario loaded.
    screen::UnitIconSheets[0] = SomePair();
    screen::SmallUnitIconSheets[109] = SomePair();
    LoadInterface();
    screen::ReleaseAllGdiObjects();
    EXPECT_FALSE(screen::UnitIconSheets[0].image.Valid());
    EXPECT_FALSE(screen::SmallUnitIconSheets[109].image.Valid());

    // The pair rule: a mask without its image is not touched; an image goes with its mask.
    screen::CombatViewSheet = screen::BitmapPair{screen::Bitmap(), Some()};
    screen::UnitIconSheets[5] = SomePair();
    EXPECT_TRUE(screen::ReleaseUnitBitmaps());
    EXPECT_TRUE(screen::CombatViewSheet.mask.Valid());
    EXPECT_FALSE(screen::UnitIconSheets[5].mask.Valid());
    EXPECT_TRUE(screen::ReleaseTileBitmaps()) << "empty pairs count as released";
}

TEST_F(SheetsTest, SheetsByNumber) {
    EXPECT_EQ(screen::SheetPair(gfx::SheetTileSet0 + 40), &screen::TileSets[40]);
    EXPECT_EQ(screen::SheetPair(gfx::SheetMajorRiver), &screen::MajorRiverTiles);
    EXPECT_EQ(screen::SheetPair(gfx::SheetMovementArrows), &screen::MovementArrowsSheet);
    EXPECT_EQ(screen::SheetPair(gfx::SheetFigures0 + 1), &screen::FigureSheets[1]);
    EXPECT_EQ(screen::SheetPair(gfx::SheetFrame), &screen::FrameSheet);
    EXPECT_EQ(screen::SheetPair(gfx::SheetSilverFont), &screen::SilverFontBitmap);
    EXPECT_EQ(screen::SheetPair(gfx::SheetMicrotiles0 + 9), &screen::MicrotileSheets[9]);
    EXPECT_EQ(screen::SheetPair(gfx::SheetHexCloseUpOverlay0 + 21), &screen::HexCloseUpOverlays[21]);
    EXPECT_EQ(screen::SheetPair(gfx::SheetUnitIcons0 + 109), &screen::UnitIconSheets[109]);
    EXPECT_EQ(screen::SheetPair(gfx::SheetSmallUnitIcons0), &screen::SmallUnitIconSheets[0]);
    EXPECT_EQ(screen::PlainSheet(gfx::SheetTexture), &screen::TextureBitmap);
    EXPECT_EQ(screen::PlainSheet(gfx::SheetHexCloseUpBackground0 + 11), &screen::HexCloseUpBackgrounds[11]);
    for (int32_t none : {-1, 59, 92, 320, 399, 409, 432, 100000}) {
        EXPECT_EQ(screen::SheetPair(none), nullptr) << none;
        EXPECT_EQ(screen::PlainSheet(none), nullptr) << none;
    }
    EXPECT_EQ(screen::PlainSheet(gfx::SheetTileSet0), nullptr);
    EXPECT_EQ(screen::SheetPair(gfx::SheetFlags), nullptr);
}

}  // namespace
