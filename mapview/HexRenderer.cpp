// The hex painter.
#include "mapview/HexRenderer.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "engine/turn/Supply.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapOverlays.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"

namespace mapview {

namespace screen = gfx::screen;
namespace ts = terrainsheet;

int32_t HighlightHexX = NoHex, HighlightHexY = NoHex;

bool ShapeCellOfByte(uint8_t code, int32_t x, int32_t y, int32_t& column, int32_t& row) {
    if (code == 0 || code > 64) return false;  // a byte from a file never reaches past the sheet
    const ts::SheetCell c =
        code == LayerAllSides ? ts::WholeHexVariantCell(ts::WholeHexVariant(x, y)) : ts::ShapeCodeCell(code);
    column = c.column;
    row = c.row;
    return true;
}

void DrawHexSheetCell(int32_t sheet, ts::SheetCell c, int32_t sx, int32_t sy) {
    const int32_t w = screen::HexTileWidth, h = screen::HexTileHeight;
    gfx::DrawMaskedSprite(w, h, sx, sy, sheet, c.column * w, c.row * h, 0);
}

void DrawHexCentredNumber(int32_t value, int32_t sx, int32_t sy) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    gfx::DrawCentredText(text, sx + screen::HexTileWidth / 2, sy + screen::HexRowStep / 2 - 5, FontSmall);
}

uint64_t NonZeroLayerBits(const HexRecord& h) {
    uint64_t bits = 0;
    int b = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        for (; b + 8 <= TerrainLayerCount; b += 8) {
            uint64_t v;
            std::memcpy(&v, h.TerrainLayers + b, sizeof v);
            // The top bit of each byte that is not zero, then the eight gathered into one byte.
            const uint64_t high = ((((v & low7) + low7) | v) & ~low7) >> 7;
            bits |= ((high * 0x0102040810204080ull) >> 56) << b;
        }
        // The last few bytes as the top of the four-byte word that ends the layers.
        if constexpr (TerrainLayerCount % 8 != 0 && TerrainLayerCount >= 8) {
            constexpr int start = TerrainLayerCount - 4;
            static_assert(TerrainLayerCount % 8 < 4);
            constexpr uint32_t low7 = 0x7F7F7F7Fu;
            uint32_t v;
            std::memcpy(&v, h.TerrainLayers + start, sizeof v);
            const uint32_t high = ((((v & low7) + low7) | v) & ~low7) >> 7;
            bits |= uint64_t{((high * 0x10204080u) >> 28) >> (b - start)} << b;
            b = TerrainLayerCount;
        }
    }
    for (; b < TerrainLayerCount; ++b) bits |= uint64_t{h.TerrainLayers[b] != 0} << b;
    return bits;
}

namespace {

constexpr int32_t BaseSheet = gfx::SheetTileSet0;  // the base sheet is tile set slot 0

int32_t SheetOfByte(int b) {
    const int slot = ts::TileSetSlotOfByte[b];
    return slot < 0 ? -1 : gfx::SheetTileSet0 + slot;
}

// The number the toolkit gave for each hex's stack when last drawn, handed back as its hint: a
// redraw finds each hex's composed stack at once. A hint is checked against the stack, so one
// left from another map or view size costs only the search.
int32_t StackHints[MapGridSize * MapGridSize];

// The hex-sized cells of one hex gathered in drawing order and drawn as one stack: the toolkit
// may compose a stack that comes back often into one cell. Anything else drawn on the hex waits
// until the cells gathered so far are drawn.
class CHexCells {
public:
    CHexCells(int32_t x, int32_t y, int32_t sx, int32_t sy)
        : hint_(&StackHints[x * MapGridSize + y]), sx_(sx), sy_(sy) {}
    void Add(int32_t sheet, ts::SheetCell c) {
        if (count_ == Capacity) Draw();
        cells_[count_++] = gfx::SpriteCell{sheet, c.column, c.row};
    }
    void Draw() {
        if (count_ == 0) return;
        *hint_ = gfx::DrawMaskedCellStack(screen::HexTileWidth, screen::HexTileHeight, sx_, sy_, cells_, count_, *hint_);
        count_ = 0;
    }

private:
    // More than one hex can gather (every layer, weather mark, border side and symbol).
    static constexpr int32_t Capacity = 72;
    gfx::SpriteCell cells_[Capacity];
    int32_t count_ = 0;
    int32_t* hint_;
    int32_t sx_, sy_;
};

// A layer byte by its shape code, from the byte's own sheet or the one given.
inline void AddShaped(CHexCells& cells, int b, uint8_t code, int32_t x, int32_t y, int32_t sheet = -1) {
    int32_t column = 0, row = 0;
    if (!ShapeCellOfByte(code, x, y, column, row)) return;
    if (sheet < 0) sheet = SheetOfByte(b);
    if (sheet < 0) return;
    cells.Add(sheet, ts::SheetCell{column, row});
}

// The plain rule: the code's own cell, 63 included, without a position variant.
void AddPlain(CHexCells& cells, int b, uint8_t code) {
    if (code == 0 || code > 64) return;
    cells.Add(SheetOfByte(b), ts::ShapeCodeCell(code));
}

// Most layer bytes of a hex are empty: those cost no call.
inline void AddLayer(CHexCells& cells, const HexRecord& h, int b, int32_t x, int32_t y) {
    if (h.TerrainLayers[b]) AddShaped(cells, b, h.TerrainLayers[b], x, y);
}

// The bits first..last among those set (a hex's layers present, its sides), in order.
template <typename Fn>
inline void ForEachBitIn(uint64_t bits, int first, int last, Fn&& fn) {
    uint64_t m = bits & ((uint64_t{2} << last) - 1) & ~((uint64_t{1} << first) - 1);
    while (m) {
        fn(std::countr_zero(m));
        m &= m - 1;
    }
}

bool WeatherMarksShown() { return WeatherInForce() && !StandardRules; }

void DrawSupply(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    if (AppMode == ModeDeploymentEditor) {
        // The designer sees what the right clicks placed: each force's supply points, as the game
        // shows their sources, and its reentry point.
        for (int force = 0; force < 2; ++force) {
            if (IsForceSupplyPointHex(x, y, force))
                DrawHexSheetCell(gfx::SheetSupply, ts::SupplySourceCell(force), sx, sy);
            if (ReentryPoints[force].x == x && ReentryPoints[force].y == y)
                DrawHexSheetCell(gfx::SheetSupply, ts::ReentryPointCell(force), sx, sy);
        }
        return;
    }
    if (AppMode != ModeGame || (SupplyView != 1 && SupplyView != 2)) return;
    const int force = ViewingForce();
    if (SupplyView == 2) {
        if (!IsLandHex(x, y) || HexOwner(x, y) != force) return;
        if (GameOptionFlags[OptionFogOfWar] && !IsHexSeenByViewer(x, y)) return;
        DrawHexSheetCell(gfx::SheetSupply, ts::SupplyTraceCell(force), sx, sy);
        const int32_t figure = HexSupplyFigure(x, y, force);
        if (figure >= 0) DrawHexCentredNumber(figure, sx, sy);
    } else if (SupplyView == 1 && IsForceSupplyPointHex(x, y, force)) {
        DrawHexSheetCell(gfx::SheetSupply, ts::SupplySourceCell(force), sx, sy);
    }
}

}  // namespace

void DrawHexTerrain(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    // 1. Off the map: the blank cell and nothing else.
    if (!IsHexOnMap(x, y)) {
        DrawHexSheetCell(BaseSheet, ts::OffMapCell, sx, sy);
        return;
    }
    const HexRecord h = Hex(x, y);  // a copy: the cells gathered are not taken for the map's bytes
    const uint8_t* layer = h.TerrainLayers;
    const bool inPlay = !(h.HexFlags & HexNonPlayable);
    const bool weather = WeatherMarksShown();

    CHexCells cells(x, y, sx, sy);

    // 2. Open ground, unless a ground layer fills the hex.
    const uint64_t present = NonZeroLayerBits(h);
    bool filled = false;
    ForEachBitIn(present, 1, 11, [&](int b) { filled |= layer[b] == LayerAllSides; });
    if (!filled) cells.Add(BaseSheet, ts::WholeHexVariantCell(ts::WholeHexVariant(x, y)));

    // 3. Relief and marsh, then fields.
    const auto addLayer = [&](int b) { AddShaped(cells, b, layer[b], x, y); };
    ForEachBitIn(present, 1, 9, addLayer);
    ForEachBitIn(present, 12, 13, addLayer);

    // 4. Frozen, muddy and snowy ground; in the large set-up's large views shaped to the
    // neighbours that carry the same mark, from the weather tile sets.
    if (weather) {
        const bool shaped = gfx::screen::LargeSetup && IsZoomLarge(ZoomMode);
        struct Mark {
            bool set;
            int32_t mask, slot;
            ts::SheetCell plain;
        };
        const Mark marks[3] = {{(h.GroundBits & 0x08) != 0, 8, ts::FrozenSlot, ts::FrostCell},
                               {(h.HexFlags & HexMuddy) != 0, HexMuddy, ts::MudSlot, ts::MudCell},
                               {(h.HexFlags & HexSnowy) != 0, HexSnowy, ts::SnowSlot, ts::SnowCell}};
        for (const Mark& m : marks) {
            if (!m.set) continue;
            if (shaped) {
                int32_t column = 0, row = 0;
                NeighbourShapeCell(m.mask, x, y, column, row);
                cells.Add(gfx::SheetTileSet0 + m.slot, ts::SheetCell{column, row});
            } else {
                cells.Add(BaseSheet, m.plain);
            }
        }
    }

    // 5. Woods, towns and their ruins, rocky ground and escarpments.
    ForEachBitIn(present, 26, 29, addLayer);
    ForEachBitIn(present, 14, 17, addLayer);
    ForEachBitIn(present, 18, 18, addLayer);
    ForEachBitIn(present, 18, 20, [&](int b) { AddPlain(cells, b, layer[b]); });

    // 6. Drawn borders, a side at a time.
    ForEachBitIn(h.BorderSides, 0, 5, [&](int k) { cells.Add(BaseSheet, ts::DrawnBorderCell(k)); });

    // 7. The fortified line, or the entrenchment the viewer may see.
    if (layer[LayerFortified]) {
        AddLayer(cells, h, LayerFortified, x, y);
    } else if (h.Entrenchment >= 34 && IsHexSeenByViewer(x, y)) {
        if (h.Entrenchment >= 67) cells.Add(BaseSheet, ts::FortifiedCell);
        else if (h.Entrenchment >= 34) cells.Add(BaseSheet, ts::EntrenchedCell);
    }

    // 8. Wadis, rivers and canals.
    ForEachBitIn(present, 21, 25, addLayer);

    // 9. Shallow water and its ice.
    const int temperature = weather ? HexTemperatureState(x, y) : 4;
    const bool muddy = (h.HexFlags & HexMuddy) != 0;
    AddLayer(cells, h, LayerShallowWater, x, y);
    if (weather && inPlay && !muddy &&
        ((layer[LayerShallowWater] && temperature < 2) ||
         ((layer[LayerSuperRiver] || layer[LayerSuezCanal]) && temperature == 0)))
        cells.Add(BaseSheet, ts::FrostCell);

    // 10. The shallow shore, deep water, the deep shore. Shores are the codes 1..62 only: a shore
    // of 63 or 64 would paint open water over the land.
    if (h.ShallowShore >= 1 && h.ShallowShore <= 62) AddShaped(cells, 35, h.ShallowShore, x, y);
    if (weather && h.ShallowShore >= 1 && h.ShallowShore <= 62 && temperature == 0 && !muddy)
        cells.Add(BaseSheet, ts::FrostCell);
    AddLayer(cells, h, LayerDeepWater, x, y);
    if (h.DeepShore >= 1 && h.DeepShore <= 62) AddShaped(cells, 36, h.DeepShore, x, y);

    // 11. Roads and rail, from the broken-bridge sheets where the bridge is down.
    // A bridge needs a river or canal under the road: most roads have none to ask about.
    const bool brokenBridge =
        (layer[LayerRoad] | layer[LayerImprovedRoad] | layer[LayerRail] | layer[LayerBrokenRail]) &&
        (layer[LayerRiver] | layer[LayerSuperRiver] | layer[LayerCanal] | layer[LayerSuezCanal]) && HexHasBridge(x, y, 1);
    ForEachBitIn(present, 31, 34, [&](int b) {
        const int32_t sheet = brokenBridge ? gfx::SheetTileSet0 + ts::DestroyedBridgeSlotOfByte[b - 31] : -1;
        AddShaped(cells, b, layer[b], x, y, sheet);
    });

    // 12. Map symbols.
    // Most hexes have none: one test for them.
    if (h.HexFlags & (HexPeak | HexContaminated | HexNonPlayable | HexAnchorage | HexAirfield)) {
        if (h.HexFlags & HexPeak) cells.Add(BaseSheet, ts::PeakCell);
        if (h.HexFlags & HexContaminated) cells.Add(BaseSheet, ts::ContaminatedCell);
        if (h.HexFlags & HexNonPlayable) cells.Add(BaseSheet, ts::NonPlayableCell);
        if ((h.HexFlags & HexAnchorage) && PortView != 2) cells.Add(BaseSheet, ts::PortCell);
        if ((h.HexFlags & HexAirfield) && AirfieldView != 2) cells.Add(BaseSheet, ts::AirfieldCell);
    }

    // 13. The grid.
    if (GridView == 1 && inPlay) cells.Add(gfx::SheetHexOutline, ts::GridOutlineCell);

    // 14. A hex with an extra distance.
    if (h.ExtraDistance) cells.Add(BaseSheet, ts::ExtraDistanceCell);

    // 15. Possession and, with objectives drawn with the hex, the objective marker.
    const bool land = !layer[LayerShallowWater] && !layer[LayerDeepWater];
    const bool possessionMode = AppMode == ModeForceEditor || AppMode == ModeDeploymentEditor ||
                                AppMode == ModeEntryScreen ||
                                (AppMode == ModeGame && (!GameOptionFlags[OptionFogOfWar] || IsHexOwnershipVisible(x, y)));
    if (inPlay && land && possessionMode) {
        // A view whose columns are narrower than the small flag would bury every hex under its
        // neighbours' flags: there the owners show as borders.
        if (PossessionView == 1 && screen::HexColumnStep >= PossessionFlagWidth) {
            cells.Draw();
            DrawPossessionFlag(x, y, sx, sy);
        } else if (PossessionView == 1 || PossessionView == 2) {
            ForEachBitIn(static_cast<uint64_t>(OwnershipBorderSides(x, y)), 0, 5, [&](int k) { cells.Add(gfx::SheetBorders, ts::BorderSideCell(k)); });
        }
    }
    cells.Draw();
    // In the game only a hex with victory points has a marker.
    if ((AppMode != ModeGame || h.VictoryPoints != 0) && IsObjectiveMarkerDrawnWithHex(x, y))
        DrawObjectiveMarker(x, y, sx, sy);

    // 16. The highlighted hex.
    if (x == HighlightHexX && y == HighlightHexY && AppMode != ModeScenarioEditor) {
        bool shown = true;
        if (AppMode == ModeGame || AppMode == ModePlayback) {
            const uint32_t top = HexOccupant(x, y);
            shown = IsHexSeenByViewer(x, y) || (top < 4000 && UnitForce(top) == ViewingForce());
        }
        if (shown) DrawHexSheetCell(gfx::SheetBrassCursor, ts::CursorFrameCell, sx, sy);
    }

    // 17. Supply trace and sources; re-entry hexes in the deployment editor.
    if (inPlay) DrawSupply(x, y, sx, sy);

    // 18. Exclusion zones.
    if (h.ChangeBits & HexExclusionZones) {
        if (h.ChangeBits & 0x08) DrawHexSheetCell(BaseSheet, ts::ExclusionZoneCell(0), sx, sy);
        if (h.ChangeBits & 0x10) DrawHexSheetCell(BaseSheet, ts::ExclusionZoneCell(1), sx, sy);
    }

    // 19. Place names drawn with the hex.
    if (PlaceNameView == 1 || PlaceNameView == 3) DrawPlaceNameLabels(sx, sy);

    // 20. Precipitation drawn with the hex.
    if (WeatherView == 1 && AppMode != ModeScenarioEditor && AppMode != ModePlayback) DrawPrecipitation(x, y, sx, sy);

    // 21. The movement path drawn with the hex.
    if (MovementPathView == 1 && h.RouteMark && ZoomMode != ZoomTiny2d && ZoomMode != ZoomSmallest2d)
        DrawPathStep(x, y, sx, sy);

    // 22. The counters.
    DrawHexUnitCounter(x, y, sx, sy);

    // 23. Crop circles, when a single hex is drawn outside a whole redraw.
    if (CropCirclesMode) DrawCropCircles(CropCirclesMode);
}

}  // namespace mapview
