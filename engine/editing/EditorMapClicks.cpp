// The scenario editor's map clicks and tools.
#include "engine/editing/EditorMapClicks.h"

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/MapDamage.h"
#include "engine/editing/LocationPrompts.h"
#include "engine/editing/MapEdits.h"
#include "engine/editing/TerrainPainting.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/Deployment.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UndoSnapshot.h"

// Turns a click on the map into a change of the hex. EditorMapClick takes its tool from EditorTool
// or, for the right button, from the popup menu, whose commands either name a tool for the same
// switch or act at once and answer EditorClickDone. The paint helpers lay terrain first, then
// refresh the joints, then redraw, because joints depend on neighbouring terrain. They share
// SelectedTerrainTile as the tile, and the line tool also needs EditorPreviousHex to hold its
// start.
MapHex EditorClickedHex;
MapHex EditorPreviousHex;

namespace {

// EditorMenu puts these ids on its items and EditorMenuCommand switches on them, so a new item
// needs both. CommandAbort has no case of its own: it falls to the default and answers
// EditorClickDone, like an unknown id.
enum EditorCommand : int32_t {
    CommandPoint = 1,
    CommandBlob = 2,
    CommandLine = 3,
    CommandFill = 4,
    CommandErase = 5,
    CommandPlaceName = 6,
    CommandDistance = 7,
    CommandEntrenchment = 8,
    CommandDestroyBridges = 9,
    CommandRepairBridges = 10,
    CommandBorder = 11,
    CommandExclusion1 = 12,
    CommandExclusion2 = 13,
    CommandAbort = 14,
};

// The highest tile number for which the blob and line tools refresh joints; higher tiles are
// painted without that step.
constexpr int32_t LastLayerTile = 34;

PopupMenuItem Item(int32_t id, const char* text, bool greyed = false) {
    PopupMenuItem item;
    item.id = id;
    item.text = text;
    item.greyed = greyed;
    return item;
}

PopupMenuItem Separator() {
    PopupMenuItem item;
    item.separator = true;
    return item;
}

// A destroyed bridge that may be mended: a road or rail crossing a river or canal in play.
bool CanRepairBridgeAt(int32_t x, int32_t y) {
    // Tested first, so that the record is read only for a hex in play.
    if (!IsHexPlayable(x, y)) return false;
    const HexRecord& h = Hex(x, y);
    const bool way = h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad] || h.TerrainLayers[LayerRail];
    return way && HexHasRiverOrCanal(x, y) && (h.HexFlags & HexBridgeDestroyed);
}

// Redraws the square of hexes around (x, y), leaving out those off the map: radius 1 covers up to
// 9 hexes, radius 2 up to 25.
void RedrawBlock(int32_t x, int32_t y, int32_t radius) {
    for (int32_t bx = x - radius; bx <= x + radius; ++bx)
        for (int32_t by = y - radius; by <= y + radius; ++by)
            if (IsHexOnMap(bx, by)) RedrawHex(bx, by, false, false);
}

// A tile from 38 up is simply painted. Below that, a tile the hex does not yet carry is painted
// and joined, while one it already carries has the side under the mouse toggled instead. The two
// escarpments toggle a side even on a hex without them, and open ground and the two waters are
// repainted every time, never toggled.
void PaintPoint(int32_t x, int32_t y, int side, int32_t t) {
    if (t >= 38) {
        PaintTerrain(x, y);
    } else if (t != LayerEscarpment && t != LayerMajorEscarpment &&
               (!HexCarriesTile(x, y, t) || t == LayerOpen || t == LayerShallowWater || t == LayerDeepWater)) {
        PaintTerrain(x, y);
        UpdateHexJoints(x, y, t);
    } else {
        ToggleHexSide(x, y, side);
    }
    RedrawBlock(x, y, 1);
}

// Paints the hex and its neighbours. The 3 by 3 square holds more hexes than adjoin the centre, so
// AreHexesAdjacent picks the real ones.
void PaintBlob(int32_t x, int32_t y, int32_t t) {
    PaintTerrain(x, y);
    for (int32_t bx = x - 1; bx <= x + 1; ++bx)
        for (int32_t by = y - 1; by <= y + 1; ++by)
            if (IsHexOnMap(bx, by) && AreHexesAdjacent(x, y, bx, by)) PaintTerrain(bx, by);
    // Joints come after all the painting and reach distance 2, because the hexes just outside the
    // painted ring border on changed terrain too.
    if (t <= LastLayerTile)
        for (int32_t bx = x - 2; bx <= x + 2; ++bx)
            for (int32_t by = y - 2; by <= y + 2; ++by)
                if (IsHexOnMap(bx, by) && HexDistance(x, y, bx, by) <= 2) UpdateHexJoints(bx, by, t);
    RedrawBlock(x, y, 2);
}

void PaintLine(int32_t x, int32_t y, int32_t t) {
    // Leaves the hexes of the line in PathStepList, which the loop reads until a NoHex entry or
    // the scan limit.
    TraceHexLine(EditorPreviousHex.x, EditorPreviousHex.y, x, y);
    for (int i = 0; i < PathStepScanLimit && PathStepList[i].x != NoHex; ++i) {
        const int32_t sx = PathStepList[i].x, sy = PathStepList[i].y;
        // A step off the map is skipped, not taken as the end, so the line goes on if it comes
        // back.
        if (!IsHexOnMap(sx, sy)) continue;
        PaintTerrain(sx, sy);
        if (t <= LastLayerTile) UpdateHexJoints(sx, sy, t);
        RedrawBlock(sx, sy, 1);
    }
}

void PaintFill(int32_t x, int32_t y, int32_t t) {
    // The region to fill comes back as RouteMark on its hexes; the two passes below use the marks
    // up.
    FillToBorder(x, y);
    for (int32_t cx = 0; cx < MapGridSize; ++cx)
        for (int32_t cy = 0; cy < MapGridSize; ++cy) {
            HexRecord& h = Hex(cx, cy);
            if (!h.RouteMark) continue;
            // A hex that already carries the tile loses its mark and is left out of both steps. In
            // a region of 10 hexes with 3 carrying it, 7 are painted and the same 7 get their
            // joints refreshed.
            if (HexCarriesTile(cx, cy, t))
                h.RouteMark = 0;
            else
                PaintTerrain(cx, cy);
        }
    // The joints once every hex of the region is painted, so that each sees its painted neighbours.
    for (int32_t cx = 0; cx < MapGridSize; ++cx)
        for (int32_t cy = 0; cy < MapGridSize; ++cy) {
            HexRecord& h = Hex(cx, cy);
            if (!h.RouteMark) continue;
            if (t < TerrainLayerCount) UpdateHexJoints(cx, cy, t);
            // Clearing the mark here leaves none of the region's marks behind for later users of
            // RouteMark.
            h.RouteMark = 0;
        }
    RedrawMapView(0);
    DrawMicroview();
}

}  // namespace

// The entrenchment item is left out where ground units cannot stand, while the bridge items stay
// in the menu but greyed.
PopupMenu EditorMenu(int32_t x, int32_t y) {
    PopupMenu menu;
    auto& items = menu.items;
    items.push_back(Item(CommandPoint, Text(TextId::DrawAAndPoint)));
    items.push_back(Item(CommandBlob, Text(TextId::DrawAAndBlob)));
    items.push_back(Item(CommandLine, Text(TextId::DrawAAndLine)));
    items.push_back(Item(CommandErase, Text(TextId::AndErase)));
    items.push_back(Separator());
    items.push_back(Item(CommandPlaceName, Text(TextId::DrawPlaceAndName)));
    items.push_back(Item(CommandDistance, Text(TextId::AndSetADistance)));
    items.push_back(Item(CommandBorder, Text(TextId::AndPlaceABorder)));
    items.push_back(Item(CommandFill, Text(TextId::AndFillToBorder)));
    items.push_back(Separator());
    if (IsHexLandPassable(x, y)) items.push_back(Item(CommandEntrenchment, Text(TextId::AndSetEntrenchment)));
    items.push_back(Separator());
    items.push_back(Item(CommandExclusion1, Text(TextId::SetExclusionZoneAnd1)));
    items.push_back(Item(CommandExclusion2, Text(TextId::SetExclusionZoneAnd2)));
    items.push_back(Separator());
    items.push_back(Item(CommandDestroyBridges, Text(TextId::DestroyBridges), !HexHasBridge(x, y, 0)));
    items.push_back(Item(CommandRepairBridges, Text(TextId::RepairBridges), !CanRepairBridgeAt(x, y)));
    items.push_back(Separator());
    items.push_back(Item(CommandAbort, Text(TextId::AndAbort)));
    return menu;
}

// The conditions for entrenchment and bridges are tested again here, so an id that arrives without
// the menu does nothing where the menu would have withheld it.
int32_t EditorMenuCommand(int32_t x, int32_t y, int side, int32_t commandId) {
    switch (commandId) {
    case CommandPoint: return ToolPoint;
    case CommandBlob: return ToolBlob;
    case CommandLine: return ToolLine;
    case CommandFill: return ToolFill;
    case CommandErase: return ToolErase;
    case CommandPlaceName: return ToolPlaceName;
    case CommandDistance:
        PromptLocationDistance(x, y);
        RedrawHex(x, y, false, false);
        break;
    case CommandBorder:
        ToggleHexBorderSide(x, y, side);
        RedrawHexAndNeighbours(x, y);
        break;
    case CommandEntrenchment:
        if (!IsHexLandPassable(x, y)) break;
        PromptLocationEntrenchment(x, y);
        RedrawHex(x, y, false, false);
        break;
    // The menu's two zone items name zone 1 and zone 2 of the hex's change bits.
    case CommandExclusion1:
        ToggleExclusionZone(x, y, 0);
        RedrawHex(x, y, false, false);
        break;
    case CommandExclusion2:
        ToggleExclusionZone(x, y, 1);
        RedrawHex(x, y, false, false);
        break;
    case CommandDestroyBridges:
        if (!HexHasBridge(x, y, 0)) break;
        DamageHex(x, y);
        RedrawHex(x, y, false, false);
        break;
    case CommandRepairBridges:
        if (!CanRepairBridgeAt(x, y)) break;
        // The arguments go in as y, then x, as for PromptLocationName and unlike the other calls
        // here.
        RepairRailHex(y, x, true);
        RedrawHex(x, y, false, false);
        break;
    default: break;
    }
    return EditorClickDone;
}

int32_t EditorPopupMenu(int32_t x, int32_t y, int side) {
    return EditorMenuCommand(x, y, side, TrackMapPopupMenu(EditorMenu(x, y)));
}

bool EditorMapClick(int32_t x, int32_t y, int side, bool rightButton) {
    const int32_t tool = rightButton ? EditorPopupMenu(x, y, side) : EditorTool;
    // A command carried out by the menu, or none chosen, ends the click here, before any tool
    // runs.
    if (tool == EditorClickDone) return true;
    const int32_t t = SelectedTerrainTile;
    switch (tool) {
    case ToolPoint: PaintPoint(x, y, side, t); break;
    case ToolBlob: PaintBlob(x, y, t); break;
    case ToolLine: PaintLine(x, y, t); break;
    case ToolFill: PaintFill(x, y, t); break;
    case ToolErase:
        EraseLayerAtHex(x, y);
        // Taking a layer away changes how the hex joins its neighbours, so the joints are
        // refreshed as after painting.
        if (t < TerrainLayerCount) UpdateHexJoints(x, y, t);
        RedrawBlock(x, y, 1);
        break;
    case ToolPlaceName:
        if (PromptLocationName(y, x)) RedrawMapView(0);
        break;
    case ToolBorder:
        ToggleHexBorderSide(x, y, side);
        RedrawHexAndNeighbours(x, y);
        break;
    case ToolRiver:
    case ToolMajorRiver:
        // Both river tools toggle only the side under the mouse; they differ in the layer alone
        // and ignore the selected tile.
        ToggleLayerSide(x, y, tool == ToolRiver ? LayerRiver : LayerSuperRiver, side);
        RedrawHexAndNeighbours(x, y);
        break;
    default: break;
    }
    PresentAll();
    return true;
}

void StartNewScenarioEditing() {
    SelectedTerrainTile = 0;
    PaletteFirstTile = 0;
    AppMode = ModeScenarioEditor;
    // LeaveForceEditor chooses its destination from this value, and the scenario editor's mode
    // leads it to GoToEditor.
    PreviousAppMode = ModeScenarioEditor;
    EditorTool = ToolPoint;
    ExtendedPaletteFlag = 0;
    // A snapshot taken before this point belongs to other work and must not be restored into the
    // new scenario.
    UndoSnapshotValid = 0;
}
