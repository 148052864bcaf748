// The hex painter.
#include "mapview/HexRenderer.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <type_traits>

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

uint64_t NonZeroLayerBits(const uint8_t (&layers)[TerrainLayerCount]) {
    uint64_t bits = 0;
    int b = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
        for (; b + 8 <= TerrainLayerCount; b += 8) {
            uint64_t v;
            std::memcpy(&v, layers + b, sizeof v);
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
            std::memcpy(&v, layers + start, sizeof v);
            const uint32_t high = ((((v & low7) + low7) | v) & ~low7) >> 7;
            bits |= uint64_t{((high * 0x10204080u) >> 28) >> (b - start)} << b;
            b = TerrainLayerCount;
        }
    }
    for (; b < TerrainLayerCount; ++b) bits |= uint64_t{layers[b] != 0} << b;
    return bits;
}

namespace {

constexpr int32_t BaseSheet = gfx::SheetTileSet0;  // the base sheet is tile set slot 0

int32_t SheetOfByte(int b) {
    const int slot = ts::TileSetSlotOfByte[b];
    return slot < 0 ? -1 : gfx::SheetTileSet0 + slot;
}

// The hex-sized cells of one hex gathered in drawing order and drawn as one stack: the toolkit
// may compose a stack that comes back often into one cell. Anything else drawn on the hex waits
// until the cells gathered so far are drawn.
class CHexCells {
public:
    CHexCells(int32_t sx, int32_t sy, int32_t hint) : hint_(hint), sx_(sx), sy_(sy) {}
    void Add(int32_t sheet, ts::SheetCell c) {
        if (count_ == Capacity) Draw();
        cells_[count_++] = gfx::SpriteCell{sheet, c.column, c.row};
    }
    void Draw() {
        if (count_ == 0) return;
        hint_ = gfx::DrawMaskedCellStack(screen::HexTileWidth, screen::HexTileHeight, sx_, sy_, cells_, count_, hint_);
        ++draws_;
        count_ = 0;
    }
    // The toolkit's number for the stack when the hex was drawn as one, else -1.
    int32_t OnlyStack() const { return draws_ == 1 ? hint_ : -1; }

private:
    // More than one hex can gather (every layer, weather mark, border side and symbol).
    static constexpr int32_t Capacity = 72;
    gfx::SpriteCell cells_[Capacity];
    int32_t count_ = 0, draws_ = 0;
    int32_t hint_;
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

// The possession a hex shows with its terrain.
enum : uint8_t { NoPossession = 0, PossessionFlag = 1, PossessionSides = 2 };

// Everything the terrain stack of a hex is gathered from besides its place: the record's bytes
// it draws, the answers of the rules it asks about the hex (each asked only where the painter
// needs it, as it always has), and the view's options. A hex whose inputs are those of its last
// redraw gathers the same cells.
struct StackInputs {
    uint8_t layers[TerrainLayerCount];
    uint8_t shallowShore, deepShore, entrenchment, hexFlags, borderSides, extraDistance;
    uint8_t frozen;       // the frozen-ground bit of GroundBits
    uint8_t temperature;  // the hex's temperature state, at most 2, where its water may freeze; else 4
    uint8_t entrenchmentSeen;
    uint8_t brokenBridge;
    uint8_t possession;   // NoPossession, PossessionFlag or PossessionSides
    uint8_t ownerSides;   // the owner border sides, where drawn
    uint8_t weather;      // weather marks shown
    uint8_t shapedWeather;  // shaped to the neighbours: the marks then read other hexes
    uint8_t options;      // the grid, ports and airfields shown
    uint8_t unused[6];    // 0: the inputs are compared eight bytes at a time
};
static_assert(std::has_unique_object_representations_v<StackInputs> && sizeof(StackInputs) % 8 == 0);
inline bool SameInputs(const StackInputs& a, const StackInputs& b) {
    uint64_t differ = 0;
    for (size_t i = 0; i < sizeof a; i += 8) {
        uint64_t u, v;
        std::memcpy(&u, reinterpret_cast<const char*>(&a) + i, 8);
        std::memcpy(&v, reinterpret_cast<const char*>(&b) + i, 8);
        differ |= u ^ v;
    }
    return differ == 0;
}

constexpr uint8_t GridShown = 1, PortsShown = 2, AirfieldsShown = 4;

// The owners' showing, of the view (PainterView::possession) and where (PainterView::owners).
enum : uint8_t { OwnersNowhere = 0, OwnersEverywhere = 1, OwnersSeen = 2 };

StackInputs AskStackInputs(const HexRecord& h, int32_t x, int32_t y, const PainterView& view) {
    StackInputs in{};
    std::memcpy(in.layers, h.TerrainLayers, sizeof in.layers);
    const uint8_t* layer = h.TerrainLayers;
    in.shallowShore = h.ShallowShore;
    in.deepShore = h.DeepShore;
    in.entrenchment = h.Entrenchment;
    in.hexFlags = h.HexFlags;
    in.borderSides = h.BorderSides;
    in.extraDistance = h.ExtraDistance;
    in.frozen = h.GroundBits & 0x08;
    in.weather = view.weather;
    in.shapedWeather = view.shapedWeather;
    // The temperature only where water may freeze, and only as far as the ice tells it apart: a
    // warmer or colder turn leaves every other hex's stack as it was.
    const bool muddy = (h.HexFlags & HexMuddy) != 0;
    const bool inPlay = !(h.HexFlags & HexNonPlayable);
    const bool freezes = (inPlay && (layer[LayerShallowWater] || layer[LayerSuperRiver] || layer[LayerSuezCanal])) ||
                         (h.ShallowShore >= 1 && h.ShallowShore <= 62);
    in.temperature =
        static_cast<uint8_t>(view.weather && !muddy && freezes ? std::min(HexTemperatureState(x, y), 2) : 4);
    in.entrenchmentSeen = !layer[LayerFortified] && h.Entrenchment >= 34 && IsHexSeenByViewer(x, y);
    in.brokenBridge =
        (layer[LayerRoad] | layer[LayerImprovedRoad] | layer[LayerRail] | layer[LayerBrokenRail]) &&
        (layer[LayerRiver] | layer[LayerSuperRiver] | layer[LayerCanal] | layer[LayerSuezCanal]) && HexHasBridge(x, y, 1);
    in.options = view.options;
    const bool land = !layer[LayerShallowWater] && !layer[LayerDeepWater];
    if (inPlay && land && view.possession != NoPossession &&
        (view.owners == OwnersEverywhere || (view.owners == OwnersSeen && IsHexOwnershipVisible(x, y)))) {
        in.possession = view.possession;
        if (view.possession == PossessionSides) in.ownerSides = static_cast<uint8_t>(OwnershipBorderSides(x, y));
    }
    return in;
}

// The terrain stack of hex (x, y) from its inputs alone, ground first. Only the shaped weather
// marks look further, at the neighbours.
void GatherTerrainStack(const StackInputs& in, int32_t x, int32_t y, CHexCells& cells) {
    const uint8_t* layer = in.layers;
    const bool inPlay = !(in.hexFlags & HexNonPlayable);

    // 2. Open ground, unless a ground layer fills the hex.
    const uint64_t present = NonZeroLayerBits(in.layers);
    bool filled = false;
    ForEachBitIn(present, 1, 11, [&](int b) { filled |= layer[b] == LayerAllSides; });
    if (!filled) cells.Add(BaseSheet, ts::WholeHexVariantCell(ts::WholeHexVariant(x, y)));

    // 3. Relief and marsh, then fields.
    const auto addLayer = [&](int b) { AddShaped(cells, b, layer[b], x, y); };
    ForEachBitIn(present, 1, 9, addLayer);
    ForEachBitIn(present, 12, 13, addLayer);

    // 4. Frozen, muddy and snowy ground; in the large set-up's large views shaped to the
    // neighbours that carry the same mark, from the weather tile sets.
    if (in.weather) {
        struct Mark {
            bool set;
            int32_t mask, slot;
            ts::SheetCell plain;
        };
        const Mark marks[3] = {{in.frozen != 0, 8, ts::FrozenSlot, ts::FrostCell},
                               {(in.hexFlags & HexMuddy) != 0, HexMuddy, ts::MudSlot, ts::MudCell},
                               {(in.hexFlags & HexSnowy) != 0, HexSnowy, ts::SnowSlot, ts::SnowCell}};
        for (const Mark& m : marks) {
            if (!m.set) continue;
            if (in.shapedWeather) {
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
    ForEachBitIn(in.borderSides, 0, 5, [&](int k) { cells.Add(BaseSheet, ts::DrawnBorderCell(k)); });

    // 7. The fortified line, or the entrenchment the viewer may see.
    if (layer[LayerFortified]) {
        addLayer(LayerFortified);
    } else if (in.entrenchmentSeen) {
        if (in.entrenchment >= 67) cells.Add(BaseSheet, ts::FortifiedCell);
        else cells.Add(BaseSheet, ts::EntrenchedCell);
    }

    // 8. Wadis, rivers and canals.
    ForEachBitIn(present, 21, 25, addLayer);

    // 9. Shallow water and its ice.
    const int temperature = in.temperature;
    const bool muddy = (in.hexFlags & HexMuddy) != 0;
    if (layer[LayerShallowWater]) addLayer(LayerShallowWater);
    if (in.weather && inPlay && !muddy &&
        ((layer[LayerShallowWater] && temperature < 2) ||
         ((layer[LayerSuperRiver] || layer[LayerSuezCanal]) && temperature == 0)))
        cells.Add(BaseSheet, ts::FrostCell);

    // 10. The shallow shore, deep water, the deep shore. Shores are the codes 1..62 only: a shore
    // of 63 or 64 would paint open water over the land.
    if (in.shallowShore >= 1 && in.shallowShore <= 62) AddShaped(cells, 35, in.shallowShore, x, y);
    if (in.weather && in.shallowShore >= 1 && in.shallowShore <= 62 && temperature == 0 && !muddy)
        cells.Add(BaseSheet, ts::FrostCell);
    if (layer[LayerDeepWater]) addLayer(LayerDeepWater);
    if (in.deepShore >= 1 && in.deepShore <= 62) AddShaped(cells, 36, in.deepShore, x, y);

    // 11. Roads and rail, from the broken-bridge sheets where the bridge is down.
    ForEachBitIn(present, 31, 34, [&](int b) {
        const int32_t sheet = in.brokenBridge ? gfx::SheetTileSet0 + ts::DestroyedBridgeSlotOfByte[b - 31] : -1;
        AddShaped(cells, b, layer[b], x, y, sheet);
    });

    // 12. Map symbols.
    // Most hexes have none: one test for them.
    if (in.hexFlags & (HexPeak | HexContaminated | HexNonPlayable | HexAnchorage | HexAirfield)) {
        if (in.hexFlags & HexPeak) cells.Add(BaseSheet, ts::PeakCell);
        if (in.hexFlags & HexContaminated) cells.Add(BaseSheet, ts::ContaminatedCell);
        if (in.hexFlags & HexNonPlayable) cells.Add(BaseSheet, ts::NonPlayableCell);
        if ((in.hexFlags & HexAnchorage) && (in.options & PortsShown)) cells.Add(BaseSheet, ts::PortCell);
        if ((in.hexFlags & HexAirfield) && (in.options & AirfieldsShown)) cells.Add(BaseSheet, ts::AirfieldCell);
    }

    // 13. The grid.
    if ((in.options & GridShown) && inPlay) cells.Add(gfx::SheetHexOutline, ts::GridOutlineCell);

    // 14. A hex with an extra distance.
    if (in.extraDistance) cells.Add(BaseSheet, ts::ExtraDistanceCell);

    // 15. Possession as borders (a flag is drawn over the stack).
    if (in.possession == PossessionSides)
        ForEachBitIn(in.ownerSides, 0, 5, [&](int k) { cells.Add(gfx::SheetBorders, ts::BorderSideCell(k)); });
}

// Each hex's inputs and the toolkit's number for its stack when last drawn: a redraw draws the
// composed stack of a hex whose inputs did not change at once, without gathering its cells.
// A number is only taken while the toolkit's age is the one it was answered in.
struct alignas(64) StackMemo {
    StackInputs inputs;
    int32_t stack = -1;
    uint32_t age = 0;
};
StackMemo StackMemos[MapGridSize * MapGridSize];

// The stack gathered and drawn, and kept in the memo. Apart from the painter, which on nearly
// every hex of a redraw draws the stack again at once.
[[gnu::noinline]] void DrawTerrainStack(const StackInputs& in, int32_t x, int32_t y, int32_t sx, int32_t sy,
                                        StackMemo& memo) {
    CHexCells cells(sx, sy, memo.stack);
    GatherTerrainStack(in, x, y, cells);
    cells.Draw();
    memo.inputs = in;
    memo.stack = cells.OnlyStack();
    memo.age = gfx::ComposedStackAge();
}

}  // namespace

PainterView CurrentPainterView() {
    PainterView v{};
    v.weather = WeatherMarksShown();
    v.shapedWeather = v.weather && gfx::screen::LargeSetup && IsZoomLarge(ZoomMode);
    v.options = static_cast<uint8_t>((GridView == 1 ? GridShown : 0) | (PortView != 2 ? PortsShown : 0) |
                                     (AirfieldView != 2 ? AirfieldsShown : 0));
    v.possession = PossessionShownAsSides() ? PossessionSides : PossessionView == 1 ? PossessionFlag : NoPossession;
    if (AppMode == ModeForceEditor || AppMode == ModeDeploymentEditor || AppMode == ModeEntryScreen ||
        (AppMode == ModeGame && !GameOptionFlags[OptionFogOfWar]))
        v.owners = OwnersEverywhere;
    else
        v.owners = AppMode == ModeGame ? OwnersSeen : OwnersNowhere;
    v.game = AppMode == ModeGame;
    v.supply = AppMode == ModeDeploymentEditor || (AppMode == ModeGame && (SupplyView == 1 || SupplyView == 2));
    v.placeNames = PlaceNameView == 1 || PlaceNameView == 3;
    v.precipitation = WeatherView == 1 && AppMode != ModeScenarioEditor && AppMode != ModePlayback;
    v.paths = MovementPathView == 1 && ZoomMode != ZoomTiny2d && ZoomMode != ZoomSmallest2d;
    v.cropCircles = CropCirclesMode;
    return v;
}

void DrawHexTerrain(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    DrawHexTerrain(x, y, sx, sy, CurrentPainterView());
}

void DrawHexTerrain(int32_t x, int32_t y, int32_t sx, int32_t sy, const PainterView& view) {
    // 1. Off the map: the blank cell and nothing else.
    if (!IsHexOnMap(x, y)) {
        DrawHexSheetCell(BaseSheet, ts::OffMapCell, sx, sy);
        return;
    }
    const HexRecord& h = Hex(x, y);
    const bool inPlay = !(h.HexFlags & HexNonPlayable);

    // 2.-15. The terrain stack, drawn again from the memo when nothing it shows has changed.
    const StackInputs in = AskStackInputs(h, x, y, view);
    StackMemo& memo = StackMemos[x * MapGridSize + y];
    if (!(SameInputs(memo.inputs, in) && !in.shapedWeather &&
          gfx::DrawComposedStackAgain(screen::HexTileWidth, screen::HexTileHeight, sx, sy, memo.stack, memo.age)))
        DrawTerrainStack(in, x, y, sx, sy, memo);
    if (in.possession == PossessionFlag) DrawPossessionFlag(x, y, sx, sy);

    // In the game only a hex with victory points has a marker.
    if ((!view.game || h.VictoryPoints != 0) && IsObjectiveMarkerDrawnWithHex(x, y))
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
    if (inPlay && view.supply) DrawSupply(x, y, sx, sy);

    // 18. Exclusion zones.
    if (h.ChangeBits & HexExclusionZones) {
        if (h.ChangeBits & 0x08) DrawHexSheetCell(BaseSheet, ts::ExclusionZoneCell(0), sx, sy);
        if (h.ChangeBits & 0x10) DrawHexSheetCell(BaseSheet, ts::ExclusionZoneCell(1), sx, sy);
    }

    // 19. Place names drawn with the hex.
    if (view.placeNames) DrawPlaceNameLabels(sx, sy);

    // 20. Precipitation drawn with the hex.
    if (view.precipitation) DrawPrecipitation(x, y, sx, sy);

    // 21. The movement path drawn with the hex.
    if (view.paths && h.RouteMark) DrawPathStep(x, y, sx, sy);

    // 22. The counters.
    DrawHexUnitCounter(x, y, sx, sy);

    // 23. Crop circles, when a single hex is drawn outside a whole redraw.
    if (view.cropCircles) DrawCropCircles(view.cropCircles);
}

}  // namespace mapview
