// The loaded sheets and their release.
#include "gfx/Sheets.h"

#include "gfx/DrawingSurface.h"
#include "gfx/Toolkit.h"

namespace gfx::screen {

// Keeps the program's sheets as globals, releases them in groups and finds them by sheet code. A
// sheet drawn through a mask is a BitmapPair, the others are a single Bitmap, and each of the two
// lookups serves one of these kinds. ReleaseAllGdiObjects calls the tile and unit releases as part
// of its own work. The release functions carry on after a failure and report it in their result.
// The lookups hand out addresses of the globals themselves, so a pointer stays good as an address
// whether or not its sheet is loaded.
Bitmap TextureBitmap;
BitmapPair FrameSheet;
// Second names for the two halves of FrameSheet, not bitmaps of their own: a change through either
// name shows in the pair that SheetPair returns.
Bitmap& FrameBitmap = FrameSheet.image;
Bitmap& FrameMask = FrameSheet.mask;
Bitmap StandardButtonsBitmap, WideButtonsBitmap, WideTextButtonsBitmap, DoubleWideTextButtonsBitmap;
Bitmap FlagsBitmap, UnitViewBitmap, NumbersBitmap, SmallFlagsBitmap;
Bitmap HexCloseUpBackgrounds[HexCloseUpBackgroundCount];
BitmapPair HexCloseUpOverlays[HexCloseUpOverlayCount];
BitmapPair ArrowheadsSheet;
BitmapPair GoldFontBitmap, SilverFontBitmap, RedFontBitmap;
BitmapPair ScrewsSheet;
BitmapPair MicrotileSheets[MicrotileSheetCount];
BitmapPair EquipmentSheet;
Bitmap MicroviewViewportSave;
Bitmap ScreenPicture;
int32_t ScreenPictureWidth = 0, ScreenPictureHeight = 0;
char ScreenPictureName[260] = "";
int32_t LastFrameSetting = 3;

BitmapPair TileSets[TileSetCount];
BitmapPair MajorRiverTiles;
BitmapPair SupplySheet, BordersSheet, BrassCursorSheet, SteelCursorSheet, HexOutlineSheet, MovementArrowsSheet;

BitmapPair UnitIconSheets[UnitIconSheetCount];
BitmapPair SmallUnitIconSheets[UnitIconSheetCount];
BitmapPair CombatViewSheet;
BitmapPair CounterBaseSheet;
// Variables, unlike the constants of the same names in namespace sheet; they start at the same 56
// x 32.
int32_t CounterBaseWidth = 56, CounterBaseHeight = 32;
BitmapPair FigureSheets[2];
int32_t FigureSheetHeight = 900;
FigurePlacement FigurePlacements[2 * FigureCount];

void CreateSavedScreenBitmaps() {
    SavedScreenBitmap = Bitmap(SavedScreenWidth, SavedScreenHeight);
    // Replaces whatever bitmap was held before, so a view saved earlier is lost.
    MicroviewViewportSave = Bitmap(160, 160);
}

bool ReleaseTileBitmaps() {
    bool ok = true;
    // The slots are written as numbers: 0..27, 29, 28 and 30..40 make 41. If TileSetCount grows
    // past that, the new slots must be added here. The &= always evaluates its right side, so one
    // failure does not keep the later slots from being released.
    for (int slot = 0; slot <= 27; ++slot) ok &= ReleasePair(TileSets[slot]);
    ok &= ReleasePair(MajorRiverTiles);
    ok &= ReleasePair(TileSets[29]);
    ok &= ReleasePair(TileSets[28]);
    for (int slot = 30; slot <= 40; ++slot) ok &= ReleasePair(TileSets[slot]);
    // The list holds pointers so that the loop releases the globals and not copies of them.
    for (BitmapPair* p : {&SupplySheet, &BordersSheet, &BrassCursorSheet, &SteelCursorSheet, &HexOutlineSheet,
                          &MovementArrowsSheet})
        ok &= ReleasePair(*p);
    return ok;
}

// Leaves the counter bases and the figures loaded; ReleaseAllGdiObjects releases those itself.
bool ReleaseUnitBitmaps() {
    bool ok = ReleasePair(CombatViewSheet);
    for (BitmapPair& p : UnitIconSheets) ok &= ReleasePair(p);
    for (BitmapPair& p : SmallUnitIconSheets) ok &= ReleasePair(p);
    return ok;
}

bool ReleaseAllGdiObjects() {
    bool ok = true;
    // Sheets every screen needs: one that is missing counts as a failed deletion.
    for (Bitmap* b : {&TextureBitmap, &StandardButtonsBitmap, &WideButtonsBitmap, &WideTextButtonsBitmap,
                      &DoubleWideTextButtonsBitmap, &FlagsBitmap, &UnitViewBitmap, &NumbersBitmap, &SmallFlagsBitmap})
        ok &= DeleteBitmap(*b);
    // A background may be absent without counting as a failure, and the result of deleting one is
    // not counted either.
    for (Bitmap& b : HexCloseUpBackgrounds)
        if (b.Valid()) DeleteBitmap(b);
    for (BitmapPair& p : HexCloseUpOverlays) ok &= ReleasePair(p);
    ok &= ReleasePair(ArrowheadsSheet);
    ok &= ReleasePair(GoldFontBitmap);
    ok &= ReleasePair(SilverFontBitmap);
    ok &= ReleasePair(RedFontBitmap);
    ok &= ReleasePair(ScrewsSheet);
    // Ten slots listed by hand, so a larger MicrotileSheetCount needs a longer list.
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 8, 7, 9}) ok &= ReleasePair(MicrotileSheets[slot]);
    ok &= ReleasePair(EquipmentSheet);
    // These two come from CreateSavedScreenBitmaps, not from a file; with no Valid test, their
    // deletion counts in the result even if that was never called.
    ok &= DeleteBitmap(SavedScreenBitmap);
    ok &= DeleteBitmap(MicroviewViewportSave);
    ok &= ReleaseTileBitmaps();
    // Whether or not the combat view sheet was loaded: the icon sheets may be there without it
    // (its file missing), and would otherwise outlive every reload.
    ok &= ReleaseUnitBitmaps();
    ok &= ReleasePair(CounterBaseSheet);
    ok &= ReleasePair(FigureSheets[0]);
    ok &= ReleasePair(FigureSheets[1]);
    return ok;
}

// The numbered groups are tested first, each as a half-open range whose offset is the array index:
// SheetTileSet0 + 3 gives TileSets[3]. The first match wins, so the ranges must not overlap each
// other or the single codes below. A code for a sheet without a mask gives nullptr.
BitmapPair* SheetPair(int32_t sheet) {
    if (sheet >= SheetTileSet0 && sheet < SheetTileSet0 + TileSetCount) return &TileSets[sheet - SheetTileSet0];
    if (sheet >= SheetMicrotiles0 && sheet < SheetMicrotiles0 + MicrotileSheetCount)
        return &MicrotileSheets[sheet - SheetMicrotiles0];
    if (sheet >= SheetHexCloseUpOverlay0 && sheet < SheetHexCloseUpOverlay0 + HexCloseUpOverlayCount)
        return &HexCloseUpOverlays[sheet - SheetHexCloseUpOverlay0];
    if (sheet >= SheetUnitIcons0 && sheet < SheetUnitIcons0 + UnitIconSheetCount)
        return &UnitIconSheets[sheet - SheetUnitIcons0];
    if (sheet >= SheetSmallUnitIcons0 && sheet < SheetSmallUnitIcons0 + UnitIconSheetCount)
        return &SmallUnitIconSheets[sheet - SheetSmallUnitIcons0];
    switch (sheet) {
        case SheetMajorRiver: return &MajorRiverTiles;
        case SheetSupply: return &SupplySheet;
        case SheetBorders: return &BordersSheet;
        case SheetBrassCursor: return &BrassCursorSheet;
        case SheetSteelCursor: return &SteelCursorSheet;
        case SheetHexOutline: return &HexOutlineSheet;
        case SheetMovementArrows: return &MovementArrowsSheet;
        case SheetCombatView: return &CombatViewSheet;
        case SheetCounterBase: return &CounterBaseSheet;
        case SheetFigures0: return &FigureSheets[0];
        // The second figure sheet has no name of its own, so the code after SheetFigures0 must
        // stay free for it.
        case SheetFigures0 + 1: return &FigureSheets[1];
        case SheetArrowheads: return &ArrowheadsSheet;
        case SheetScrews: return &ScrewsSheet;
        case SheetEquipment: return &EquipmentSheet;
        case SheetFrame: return &FrameSheet;
        case SheetGoldFont: return &GoldFontBitmap;
        case SheetSilverFont: return &SilverFontBitmap;
        case SheetRedFont: return &RedFontBitmap;
        default: return nullptr;
    }
}

// The counterpart of SheetPair for sheets without a mask. The close-up backgrounds are found here,
// their overlays there.
Bitmap* PlainSheet(int32_t sheet) {
    if (sheet >= SheetHexCloseUpBackground0 && sheet < SheetHexCloseUpBackground0 + HexCloseUpBackgroundCount)
        return &HexCloseUpBackgrounds[sheet - SheetHexCloseUpBackground0];
    switch (sheet) {
        case SheetStandardButtons: return &StandardButtonsBitmap;
        case SheetWideButtons: return &WideButtonsBitmap;
        case SheetWideTextButtons: return &WideTextButtonsBitmap;
        case SheetDoubleWideTextButtons: return &DoubleWideTextButtonsBitmap;
        case SheetFlags: return &FlagsBitmap;
        case SheetUnitView: return &UnitViewBitmap;
        case SheetNumbers: return &NumbersBitmap;
        case SheetSmallFlags: return &SmallFlagsBitmap;
        case SheetTexture: return &TextureBitmap;
        // Also the answer for the code of a masked sheet, so test the result before using it.
        default: return nullptr;
    }
}

}  // namespace gfx::screen
