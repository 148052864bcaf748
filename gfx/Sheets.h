// Every bitmap the toolkit loads and keeps: the interface sheets, the hex close-up pictures, the
// bitmap fonts, the microview tiles, the screen picture, the terrain tile sets and map symbol
// sheets, the unit icon sheets, the counter bases and the 3-D figure sheets; and their release,
// to reload them (a new or loaded scenario, a new map view size, new unit icons) or at the end.
// A sheet that is not loaded is an empty bitmap and draws nothing.
#pragma once
#include <cstdint>

#include "gfx/Bitmap.h"

namespace gfx::screen {

// Interface sheets. Plain bitmaps have white as the transparent colour where they are drawn so;
// pairs are drawn through their masks.
extern Bitmap TextureBitmap;              // the background of every screen
// Frame cells A and B, with their mask; kept across releases.
extern BitmapPair FrameSheet;
extern Bitmap& FrameBitmap;
extern Bitmap& FrameMask;
extern Bitmap StandardButtonsBitmap;      // 25 x 25 buttons
extern Bitmap WideButtonsBitmap;          // 55 x 19 buttons and icons
extern Bitmap WideTextButtonsBitmap;      // 136 x 17 text buttons
extern Bitmap DoubleWideTextButtonsBitmap;  // 264 x 17 text buttons
extern Bitmap FlagsBitmap;                // force flags in 30 x 20 cells
extern Bitmap UnitViewBitmap;             // unit boxes and progress strips
extern Bitmap NumbersBitmap;              // condition pips
extern Bitmap SmallFlagsBitmap;           // force flags in 15 x 10 cells
constexpr int HexCloseUpBackgroundCount = 12;
constexpr int HexCloseUpOverlayCount = 22;
extern Bitmap HexCloseUpBackgrounds[HexCloseUpBackgroundCount];
extern BitmapPair HexCloseUpOverlays[HexCloseUpOverlayCount];
extern BitmapPair ArrowheadsSheet;
// The 8 x 8 bitmap font in its three colours (styles 0, 2 and 1 of the text drawing).
extern BitmapPair GoldFontBitmap, SilverFontBitmap, RedFontBitmap;
extern BitmapPair ScrewsSheet;
constexpr int MicrotileSheetCount = 10;
extern BitmapPair MicrotileSheets[MicrotileSheetCount];
extern BitmapPair EquipmentSheet;
// The pixels of the microview under its viewport frame (the saved screen is DrawingSurface's).
extern Bitmap MicroviewViewportSave;
// The one full-screen picture kept at a time, its size and the name last asked for.
extern Bitmap ScreenPicture;
extern int32_t ScreenPictureWidth, ScreenPictureHeight;
extern char ScreenPictureName[260];
// The text contrast the frame sheet was last loaded for; 3 at start, so the first load happens.
extern int32_t LastFrameSetting;

// Terrain tile sets by slot, the major rivers and the map symbol sheets.
constexpr int TileSetCount = 41;
extern BitmapPair TileSets[TileSetCount];
extern BitmapPair MajorRiverTiles;
extern BitmapPair SupplySheet, BordersSheet, BrassCursorSheet, SteelCursorSheet, HexOutlineSheet,
    MovementArrowsSheet;

// Unit icon sheets by sheet code (colour set x 5 + sheet), large and small; the combat view.
constexpr int UnitIconSheetCount = 110;
extern BitmapPair UnitIconSheets[UnitIconSheetCount];
extern BitmapPair SmallUnitIconSheets[UnitIconSheetCount];
extern BitmapPair CombatViewSheet;
// Counter bases of the 3-D views and their size (28 x 16 in the small 3-D view, else 56 x 32).
extern BitmapPair CounterBaseSheet;
extern int32_t CounterBaseWidth, CounterBaseHeight;
// One 3-D figure sheet per force, the needed figures stacked, and where each figure lies in it.
extern BitmapPair FigureSheets[2];
extern int32_t FigureSheetHeight;  // 3,600 in the large set-up, else 900
constexpr int FigureCount = 387;
struct FigurePlacement {
    int32_t cellWidth = 0;  // the figure bitmap's width / 6: six equal cells side by side
    int32_t top = 0;        // y in the force's figure sheet
    int32_t height = 0;
};
extern FigurePlacement FigurePlacements[2 * FigureCount];  // force x 387 + figure

// The saved screen (632 x 434) and the microview's viewport save (160 x 160), made with the
// interface sheets and let go with the other bitmaps.
void CreateSavedScreenBitmaps();

// Releases answer whether every deletion succeeded: a bitmap that should have been there and was
// not counts as a failure; pairs without an image are skipped.
// Tile sets, major rivers and symbol sheets.
bool ReleaseTileBitmaps();
// The combat view and all unit icon sheets.
bool ReleaseUnitBitmaps();
// Everything above but the frame pair, the screen picture and the back buffer; the fonts are not
// touched either (they go at the end of the program), since this runs before every scenario load.
bool ReleaseAllGdiObjects();

// The sheets as the toolkit's callers name them (gfx::SheetId); null for a number that names
// none. A pair sheet's image and mask, or a plain sheet.
BitmapPair* SheetPair(int32_t sheet);
Bitmap* PlainSheet(int32_t sheet);

}  // namespace gfx::screen
