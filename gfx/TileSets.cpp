// Loading the terrain tile sets and map symbol sheets.
#include "gfx/TileSets.h"

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Sheets.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/WorkArea.h"
#include "state/MapGrid.h"

namespace gfx::screen {

namespace {

// Chooses which terrain sheets the present mode and map call for and reads them, with the symbol
// sheets, into the shared bitmap variables the map is drawn from. A fixed table gives each slot
// its loading rule, and one test weighs that rule against LargeSetup, AppMode and the terrain on
// the map. LoadTileSets releases the old sheets and walks the table; TileSetWanted puts the same
// test to a single slot. Both read the globals at the moment of the call, so the mode, the set-up,
// the zoom and the map must be in place before a load, and a change to them needs another.
enum class When { Always, LargeSetup, OnDemand };

struct TileSetLoad {
    int32_t slot;  // 0..40; MajorRiverSlot for the major rivers
    When when;
    // Either layer is enough: slots 10 and 11 load when the map holds LayerFloodedMarsh or
    // LayerMarsh. Rows of the other two rules leave both at None, as the entries are read for
    // OnDemand alone.
    int layers[2];  // on demand: the map's layers that need it (-1 none)
};

constexpr int None = -1;
// This slot has no place in TileSets or TileSetNames; LoadTileSets compares against it to turn to
// the major rivers' own pair and name.
constexpr int32_t MajorRiver = terrainsheet::MajorRiverSlot;

// In the order the sheets are read. The two marsh sheets come together for either marsh layer.
constexpr TileSetLoad LoadOrder[] = {
    {0, When::Always, {None, None}},
    {1, When::OnDemand, {LayerHills, None}},
    {2, When::OnDemand, {LayerShallowWater, None}},
    {3, When::Always, {None, None}},
    {4, When::OnDemand, {LayerEvergreenForest, None}},
    {5, When::OnDemand, {LayerForest, None}},
    {6, When::OnDemand, {LayerLightWoods, None}},
    {7, When::OnDemand, {LayerJungle, None}},
    {8, When::OnDemand, {LayerDeepWater, None}},
    {10, When::OnDemand, {LayerFloodedMarsh, LayerMarsh}},
    {11, When::OnDemand, {LayerFloodedMarsh, LayerMarsh}},
    {12, When::OnDemand, {LayerMountains, None}},
    {13, When::OnDemand, {LayerAlpine, None}},
    {14, When::Always, {None, None}},
    {15, When::Always, {None, None}},
    {16, When::OnDemand, {LayerCropland, None}},
    {17, When::OnDemand, {LayerBocage, None}},
    {18, When::Always, {None, None}},
    {19, When::LargeSetup, {None, None}},
    {20, When::LargeSetup, {None, None}},
    {21, When::Always, {None, None}},
    {22, When::Always, {None, None}},
    {23, When::Always, {None, None}},
    {24, When::Always, {None, None}},
    {25, When::Always, {None, None}},
    {26, When::Always, {None, None}},
    {27, When::OnDemand, {LayerSand, None}},
    {29, When::OnDemand, {LayerEscarpment, None}},
    {28, When::OnDemand, {LayerFortified, None}},
    {30, When::OnDemand, {LayerMajorEscarpment, None}},
    {31, When::OnDemand, {LayerBadlands, None}},
    {32, When::OnDemand, {LayerWadi, None}},
    {9, When::OnDemand, {LayerRiver, None}},
    {MajorRiver, When::OnDemand, {LayerSuperRiver, None}},
    {33, When::OnDemand, {LayerCanal, None}},
    {34, When::OnDemand, {LayerSuezCanal, None}},
    {35, When::OnDemand, {LayerDunes, None}},
    {36, When::OnDemand, {LayerArid, None}},
    {37, When::OnDemand, {LayerRocky, None}},
    {38, When::LargeSetup, {None, None}},
    {39, When::LargeSetup, {None, None}},
    {40, When::LargeSetup, {None, None}},
};

// Searched by slot, not indexed, because the table stands in reading order: 29 comes before 28,
// and 9 after 32. The pointer is into the constant table; a slot without a row gives null.
const TileSetLoad* FindLoad(int32_t slot) {
    for (const TileSetLoad& l : LoadOrder)
        if (l.slot == slot) return &l;
    return nullptr;
}

bool Wanted(const TileSetLoad& l) {
    switch (l.when) {
        case When::Always: return true;
        case When::LargeSetup: return LargeSetup != 0;
        case When::OnDemand:
            // Outside the game and the entry screen the map's present terrain does not limit the
            // load, so terrain placed later already has its sheet.
            if (AppMode != ModeGame && AppMode != ModeEntryScreen) return true;
            // None must be passed over here, as it is no layer to ask the map about.
            for (int layer : l.layers)
                if (layer != None && MapHasTerrain(layer)) return true;
            return false;
    }
    return false;
}

}  // namespace

const char* TileSetPrefix(int32_t zoomMode) {
    switch (zoomMode) {
        case 1: return "s_";
        case 2: return "d3_";
        case 3: return "s_d3_";
        case 4: return "t_";
        case 5: return "h_";
        case 6: return "u_";
        default: return "";
    }
}

bool TileSetWanted(int32_t slot) {
    const TileSetLoad* l = FindLoad(slot);
    // The null test comes first, so a slot the table lacks answers false.
    return l && Wanted(*l);
}

void LoadTileSets() {
    // The pictures are looked for through the same folders again and again: each is asked once.
    CPictureLoadScope load;
    // Whatever the last load left, the misc sheet missing from disk or not.
    ReleaseTileBitmaps();
    const char* prefix = TileSetPrefix(ZoomMode);
    for (const TileSetLoad& l : LoadOrder) {
        // A slot passed over stays as the release above left it.
        if (!Wanted(l)) continue;
        // The target and the sheet name below turn on the same comparison, so a slot's picture
        // cannot land in another slot's pair.
        BitmapPair& pair = l.slot == MajorRiver ? MajorRiverTiles : TileSets[l.slot];
        pair = LoadSpriteSheet(prefix,
                               l.slot == MajorRiver ? terrainsheet::MajorRiverTileSetName
                                                    : terrainsheet::TileSetNames[l.slot]);
    }
    // The supply sheets carry no size prefix: large cells in the large and huge views.
    SupplySheet = LoadSpriteSheet("", IsZoomLarge(ZoomMode) || ZoomMode == ZoomHuge2d
                                          ? terrainsheet::SupplySheetName
                                          : terrainsheet::SmallSupplySheetName);
    // The symbol sheets from here on load whatever the terrain; only the prefix varies with the
    // view.
    BordersSheet = LoadSpriteSheet(prefix, terrainsheet::BordersSheetName);
    BrassCursorSheet = LoadSpriteSheet(prefix, terrainsheet::BrassCursorSheetName);
    SteelCursorSheet = LoadSpriteSheet(prefix, terrainsheet::SteelCursorSheetName);
    HexOutlineSheet = LoadSpriteSheet(prefix, terrainsheet::HexOutlineSheetName);
    MovementArrowsSheet = LoadSpriteSheet(prefix, terrainsheet::MovementArrowsSheetName);
}

}  // namespace gfx::screen
