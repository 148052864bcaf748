// The main screen's hover hints.
#include "mapview/MapHints.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "engine/mapclicks/GameHints.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveAnimation.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/UnitRoutes.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/Input.h"
#include "gfx/PanelDial.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "mapview/MapClickFront.h"
#include "mapview/MapOverlays.h"
#include "mapview/Microview.h"
#include "mapview/ScreenFrame.h"
#include "mapview/TurnPanels.h"
#include "mapview/UnitBox.h"
#include "mapview/ViewGeometry.h"
#include "state/Deployment.h"
#include "state/EditorTools.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace mapview {

namespace screen = gfx::screen;

namespace {

constexpr int32_t InfoPanelOffset = 255;  // the information panel's top below the control panel's

// The last hint computed for the map view, with everything it was computed from: the hex, the
// mode, the editor tool, the deployment mode and the current unit. MapViewHint fills it by
// position, so a new or moved field must be matched in the initializer at the end of that
// function.
struct HoverMemory {
    bool valid = false;
    int32_t x = 0, y = 0, mode = 0, tool = 0, deploymentMode = 0;
    uint32_t unit = 0;
    std::string first, second;
    platform::CursorHandle cursor = nullptr;
};
HoverMemory g_hover;

// The right and bottom edges are exclusive: with left 10 and width 5, x from 10 to 14 hits and 15
// misses. Adjoining boxes therefore never both claim a pixel.
bool MouseIn(int32_t left, int32_t top, int32_t width, int32_t height) {
    const ScreenPoint p = screen::CursorPoint;
    return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
}
bool MouseIn(const ScreenRect& r) { return MouseIn(r.x, r.y, r.width, r.height); }

bool MouseInMapView() { return MouseIn(screen::MapAreaLeft, screen::MapAreaTop, screen::MapAreaWidth, screen::MapAreaHeight); }

// The format must contain exactly two %s and no other conversions. Results longer than 511
// characters are cut off by snprintf instead of overrunning the buffer.
std::string Format(const char* format, const char* a, const char* b) {
    char text[512];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string CurrentUnitLine() {
    // The name is a temporary string, but it lives until the whole expression ends, so its c_str
    // pointer is still good while Format copies it. With no current unit the name part is left
    // empty.
    return Format("%s : %s.", Text(TextId::CurrentUnit), CurrentUnit < NoUnit ? FullUnitName(CurrentUnit).c_str() : "");
}
std::string CurrentFormationLine() {
    // The current unit's formation takes precedence; SelectedFormation counts only while no unit
    // is current.
    const uint32_t f = CurrentUnit < NoUnit ? FormationOfUnit(CurrentUnit) : SelectedFormation;
    return Format("%s : %s.", Text(TextId::CurrentFormation), FormationTitle(CurrentForce, f).c_str());
}

const char* IconStateText() {
    // Hidden icons are tested first because the bases and strengths settings say nothing useful
    // while no icons are drawn. After that the 3D view reports its bases mode and the flat view
    // its counter mode.
    if (UnitVisibilityView == 0) return Text(TextId::UnitIconsAreCurrentlyInvisible);
    if (IsMapView3dMode()) return FigureBasesMode == 1 ? Text(TextId::UnitIconsCurrentlyShowBases) : Text(TextId::UnitIconsCurrentlyShowNoBases);
    return UnitIconMode == 2 ? Text(TextId::UnitIconsCurrentlyShowAttackAndDefenseStrengths)
                             : Text(TextId::UnitIconsCurrentlyShowMovementAllowances);
}

// The scroll arrow region under the mouse: the map window's frame outside the map view, by the
// compass point of the frame it lies in; 8 elsewhere.
int32_t ScrollAreaAtMouse() {
    const ScreenPoint p = screen::CursorPoint;
    const int32_t l = screen::MapFrameLeft, t = screen::MapFrameTop, w = screen::MapFrameWidth, h = screen::MapFrameHeight;
    // Both tests are needed because the frame's rectangle also covers the map view inside it;
    // without the second one every hex would scroll.
    if (!MouseIn(l, t, w, h) || MouseInMapView()) return 8;
    const int32_t band = 24;  // the corners: as far along each edge as the arrows reach
    const int32_t column = p.x < l + band ? 0 : p.x >= l + w - band ? 2 : 1;
    const int32_t row = p.y < t + band ? 0 : p.y >= t + h - band ? 2 : 1;
    // Directions run clockwise from 0 at north to 7 at northwest, the order of the scroll texts
    // and ScrollCursors in MouseHint. In a frame at 0, 0 of 800 x 600, a mouse at 10, 300 gives
    // column 0 and row 1, so 6, west. The centre's 8 covers a frame border wider than the band.
    static constexpr int32_t directions[3][3] = {{7, 0, 1}, {6, 8, 2}, {5, 4, 3}};
    return directions[row][column];
}

// The map view's part: the hex under the mouse in the game, the deployment editor and the
// scenario editor.
void MapViewHint(std::string& first, std::string& second, platform::CursorHandle& cursor) {
    const MapHex hex = ScreenToHex();
    const int32_t x = hex.x, y = hex.y;
    const uint32_t unit = CurrentUnit;
    // Nothing the hint was keyed on has changed, so the stored lines and cursor are handed back
    // and any route drawn for this hex is left on the screen. Changes the key does not cover, such
    // as units moving, need ForgetHoverHex to be called, or the old text would stay.
    if (g_hover.valid && g_hover.x == x && g_hover.y == y && g_hover.mode == AppMode && g_hover.unit == unit &&
        g_hover.tool == EditorTool && g_hover.deploymentMode == DeploymentMode) {
        first = g_hover.first;
        second = g_hover.second;
        cursor = g_hover.cursor;
        return;
    }
    // Records whether this pass drew a route, so that the cleanup below erases only one left over
    // from an earlier hex.
    bool routeDrawn = false;
    if (IsHexOnMap(x, y)) {
        std::string location = Format("%s %s: ", Text(TextId::Location), FormatLocation(x, y).c_str());
        // The location built so far is passed in as the second argument and the result assigned
        // back; Format writes into its own buffer, so source and target do not overlap.
        if (CeaseFireActive) location = Format("[%s] %s", Text(TextId::CeaseFire), location.c_str());
        second = location;
        if (AppMode == ModeScenarioEditor) {
            static const char* const tools[9] = {
                Text(TextId::LeftClickToDrawAPoint),    Text(TextId::LeftClickToDrawABlob),     Text(TextId::LeftClickToDrawALine),
                Text(TextId::LeftClickToFillToBorder),  Text(TextId::LeftClickToEraseTerrain),   Text(TextId::LeftClickToDrawPlaceName),
                Text(TextId::LeftClickToPlaceABorder),  Text(TextId::LeftClickToPlaceARiver),   Text(TextId::LeftClickToPlaceAMajorRiver)};
            // The table follows the tool values from ToolPoint to ToolMajorRiver, so reordering
            // those constants means reordering the texts. A tool outside that range contributes no
            // left-click text, and the line then holds just the right-click part.
            first = EditorTool >= ToolPoint && EditorTool <= ToolMajorRiver ? tools[EditorTool - ToolPoint] : "";
            first += Text(TextId::RightClickForOptions);
            cursor = screen::CrosshairCursor;
        } else if (AppMode == ModeDeploymentEditor) {
            // A local choice starts at Unchanged so that the handle is replaced only when the
            // engine asks for a cursor; otherwise the null cursor set by MouseHint stands.
            HintCursor c = HintCursor::Unchanged;
            DeploymentHint(x, y, first, c);
            if (c != HintCursor::Unchanged) cursor = HintCursorHandle(c);
        } else {
            GameHoverHint hint;
            // The click text goes in through the hint structure and is read back after the call,
            // so the engine can keep, replace or extend it.
            hint.clicks = first;
            GameHint(x, y, hint);
            first = hint.clicks;
            // A target text is put behind the location, not in place of it; the description of the
            // hex is then appended in either case.
            if (!hint.target.empty()) second = location + hint.target;
            if (hint.cursor != HintCursor::Unchanged) cursor = HintCursorHandle(hint.cursor);
            if (hint.route != HintRoute::None) {
                const UnitRecord& u = UnitTable[unit];
                // The route joins the hovered hex and the current unit's own hex, with 1 as the
                // last argument for an attack and 0 for a move.
                DrawRouteToCursor(x, y, u.X, u.Y, hint.route == HintRoute::Attack ? 1 : 0);
                routeDrawn = true;
            }
        }
        // Then what the hex holds.
        second += DescribeHex(x, y).c_str();
        // The unit box follows the mouse: the hex's top unit where the viewer knows the hex.
        if (AppMode != ModeScenarioEditor) {
            const uint32_t top = HexTopUnit(x, y);
            // If the hex's top unit has no equipment or the viewing force does not know the hex,
            // the current unit is shown instead, which keeps the box from giving away hidden
            // units.
            const uint32_t shown =
                UnitHasEquipment(top, true) && IsHexKnownToSide(x, y, ViewingForce()) ? top : CurrentUnit;
            // The box is redrawn only when its unit changes, and not at all when neither the hex
            // nor the current selection supplies a unit.
            if (shown != UnitBoxUnit && shown < NoUnit) RedrawUnitBoxAndPresent(shown);
        }
    }
    // This also runs for a position off the map, where no hint is built, so a route does not
    // linger after the mouse leaves the last hex.
    if (!routeDrawn && IsRouteDrawn()) EraseDrawnRoute(DrawnRoute);
    // Off-map positions are remembered too, with empty lines, so resting there costs no further
    // work.
    g_hover = HoverMemory{true, x, y, AppMode, EditorTool, DeploymentMode, unit, first, second, cursor};
}

}  // namespace

// Clearing the flag is enough: the other fields are not used until MapViewHint has filled them
// again.
void ForgetHoverHex() { g_hover.valid = false; }

platform::CursorHandle HintCursorHandle(HintCursor cursor) {
    switch (cursor) {
        case HintCursor::Null: return screen::NullCursor;
        case HintCursor::Finger: return screen::FingerCursor;
        case HintCursor::Crosshair: return screen::CrosshairCursor;
        case HintCursor::Circles: return screen::CirclesCursor;
        // Unchanged ends here as null, so callers must test for it before assigning the result, or
        // they would lose the cursor already chosen.
        default: return nullptr;
    }
}

void ControlPanelHint(std::string& first, std::string& second) {
    const int32_t index = ControlPanelButtonAtMouse();
    // Off the buttons both strings keep what the caller put there, which lets MouseHint's general
    // control panel line show through.
    if (index < 0) return;
    const bool game = AppMode == ModeGame;
    switch (index) {
        case 0: first = Text(TextId::ClickHereToGoToPreviousUnit); second = CurrentUnitLine(); return;
        case 1: first = Text(TextId::ClickHereToGoToNextUnit); second = CurrentUnitLine(); return;
        case 2: first = Text(TextId::ClickHereToChangeTheUnitIconDisplay); second = IconStateText(); return;
        case 3:
            // The button has three meanings: during a running game it resolves attacks if any unit
            // is assaulting and otherwise ends the turn; in the deployment editor or after the
            // scenario has ended it switches sides.
            if (game && !ScenarioEnded)
                first = AnyUnitAssaulting() ? Text(TextId::ClickHereToResolveAllAttacks) : Text(TextId::ClickHereToEndYourTurn);
            else
                first = Text(TextId::ClickHereToSwitchSides);
            second = Format("%s : %s.", Text(TextId::CurrentForce), ForceName(CurrentForce).c_str());
            return;
        case 4: first = Text(TextId::ClickHereToGoToPreviousFormation); second = CurrentFormationLine(); return;
        case 5: first = Text(TextId::ClickHereToGoToNextFormation); second = CurrentFormationLine(); return;
        case 6: first = Text(TextId::ClickHereToDisplayCurrentFormation); second = CurrentFormationLine(); return;
        case 7:
            first = UndoSnapshotValid ? Text(TextId::ClickHereToUndoPreviousAction) : Text(TextId::CanNotUndoPreviousAction);
            second = Text(TextId::ThisIsTheUndoButton);
            return;
        case 8: first = Text(TextId::ClickHereToChangeTheMapGridView); second = GridStatusText(); return;
        case 9: first = Text(TextId::ClickHereToChangeThePlaceNameView); second = PlaceNamesStatusText(); return;
        case 10: first = Text(TextId::ClickHereToChangeThePossessionViewOption); second = PossessionStatusText(); return;
        case 11: first = Text(TextId::ClickHereToChangeTheSupplyViewOption); second = SupplyStatusText(); return;
        case 12: first = Text(TextId::ClickHereToChangeUnitVisibility); second = UnitIconsStatusText(); return;
        case 13: first = Text(TextId::ClickHereToChangeWeatherVisibility); second = WeatherStatusText(); return;
        case 14: first = Text(TextId::ClickHereToChangeTheMapviewSize); second = ZoomModeText(); return;
        case 15: first = Text(TextId::ClickHereForHelp); second = Text(TextId::ThisIsTheHelpButton); return;
        case 16: first = Text(TextId::ClickHereToChangeAirfieldVisibility); second = AirfieldsStatusText(); return;
        case 17: first = Text(TextId::ClickHereToChangePortVisibility); second = PortsStatusText(); return;
        case 18: first = Text(TextId::ClickHereToChangeObjectiveVisibility); second = ObjectivesStatusText(); return;
        case 19: first = Text(TextId::ClickHereToRevealHqUnits); second = Text(TextId::ThisIsTheRevealHqUnitsButton); return;
        default: break;
    }
    // The briefing buttons start at index 20, so the row is the index less 20: button 23 reads row
    // 3, the air briefing. The order of the rows must match the order of the buttons.
    static const char* const briefings[8][2] = {
        {Text(TextId::ClickHereToViewTheScenarioBriefing), Text(TextId::ThisIsTheScenarioBriefingButton)},
        {Text(TextId::ClickHereToViewTheSituationBriefing), Text(TextId::ThisIsTheSituationBriefingButton)},
        {Text(TextId::ClickHereToViewTheWeatherBriefing), Text(TextId::ThisIsTheWeatherBriefingButton)},
        {Text(TextId::ClickHereToViewTheAirBriefing), Text(TextId::ThisIsTheAirBriefingButton)},
        {Text(TextId::ClickHereToViewRecentNews), Text(TextId::ThisIsTheRecentNewsButton)},
        {Text(TextId::ClickHereToViewExpectedReinforcements), Text(TextId::ThisIsTheExpectedReinforcementsButton)},
        {Text(TextId::ClickHereToViewTheInventoryAndReplacements), Text(TextId::ThisIsTheInventoryAndReplacementsButton)},
        {Text(TextId::ClickHereToViewRecentReinforcements), Text(TextId::ThisIsTheRecentReinforcementsBriefingButton)}};
    if (index >= 20 && index <= 27) {
        first = briefings[index - 20][0];
        second = briefings[index - 20][1];
    }
}

void TilePaletteHint(std::string& first, std::string& second) {
    const int32_t tile = screen::PaletteTileAtMouse(0);
    // Tiles 1 to 44 are named. Tile 0, or any other spot within the palette's box, gets the
    // general palette text in the next branch.
    if (tile >= 1 && tile <= 44) {
        first = Format("%s %s.", Text(TextId::ClickHereToSelectANewDrawingTile), TerrainName(tile));
    } else if (tile == 0 || MouseIn(screen::TerrainPaletteBox())) {
        first = Text(TextId::ThisIsTheTilePalette);
    } else if (MouseIn(screen::EditorPanelButton(0))) {
        first = UndoSnapshotValid ? Text(TextId::ClickHereToUndoPreviousAction) : Text(TextId::CanNotUndoPreviousAction);
        second = Text(TextId::ThisIsTheUndoButton);
    } else if (MouseIn(screen::EditorPanelButton(1))) {
        first = Text(TextId::ClickHereToScrollTilePaletteBackOne);
    } else if (MouseIn(screen::EditorPanelButton(2))) {
        first = Text(TextId::ClickHereToScrollTilePaletteForwardOne);
    } else if (MouseIn(screen::EditorPanelButton(3))) {
        first = Text(TextId::ClickHereToSetTheEditorDrawMode);
    } else {
        char a[256] = "", b[256] = "";
        // The single size passed stands for both buffers, so a and b must stay equally large. They
        // start empty, and the caller's lines are replaced only if one of them was filled.
        MicroviewHint(a, b, sizeof a);
        if (a[0] || b[0]) {
            first = a;
            second = b;
        }
    }
}

// The areas are tested in a fixed order: scroll arrows, turn panel, side panel, map view,
// information panel. The first match ends the pass. Both lines and the cursor are reset at the
// start, so a spot outside all of them clears the help lines and shows the null cursor.
void MouseHint(std::string& first, std::string& second, platform::CursorHandle& cursor) {
    first.clear();
    second.clear();
    cursor = screen::NullCursor;
    // Outside the map view MapViewHint does not run, so its route has to be erased here.
    if (!MouseInMapView() && IsRouteDrawn()) EraseDrawnRoute(DrawnRoute);
    // NoMousePointX in the cursor point is the signal, left for instance by TrackPopupAtMouse,
    // that the remembered hint may be stale.
    if (screen::CursorPoint.x == screen::NoMousePointX) ForgetHoverHex();
    const int32_t direction = ScrollAreaAtMouse();
    if (direction < 8) {
        static const char* const scroll[8] = {Text(TextId::ScrollNorth), Text(TextId::ScrollNortheast), Text(TextId::ScrollEast), Text(TextId::ScrollSoutheast),
                                              Text(TextId::ScrollSouth), Text(TextId::ScrollSouthwest), Text(TextId::ScrollWest), Text(TextId::ScrollNorthwest)};
        first = scroll[direction];
        cursor = screen::ScrollCursors[direction];
        return;
    }
    // The turn panel and the information panel are hit only in the game with all seven button rows
    // shown; with fewer rows, or in the editors, these tests are skipped.
    const bool sevenRows = AppMode == ModeGame && screen::ControlPanelRows == 7;
    if (sevenRows && MouseIn(screen::TurnPanelLeft, screen::TurnPanelTop, screen::TurnPanelWidth, screen::TurnPanelHeight)) {
        DrawTurnStatusPanel(CurrentUnit, ScreenRect{screen::TurnPanelLeft, screen::TurnPanelTop, screen::TurnPanelWidth,
                                                    screen::TurnPanelHeight});
        char a[64], b[64];
        // Both figures are held to 0 through 10 before being printed, so a stored value of 13
        // shows as 10. The format strings come from the text table and must each take one integer.
        std::snprintf(a, sizeof a, TextFormat(TextId::TurnUsed0), std::clamp(TurnTimeUsed, 0, 10));
        std::snprintf(b, sizeof b, TextFormat(TextId::PlannedCombats0), std::clamp(AssaultTimeUsedAt(NoHex, NoHex), 0, 10));
        first = a;
        second = b;
        return;
    }
    // The information panel reaches from this line down to the microview's box: with ControlPanelY
    // at 30 it starts at 285.
    const int32_t infoTop = screen::ControlPanelY + InfoPanelOffset;
    const bool overInfoPanel = sevenRows && screen::CursorPoint.x >= screen::ControlPanelX &&
                               MouseIn(screen::ControlPanelX, infoTop, 160, screen::MicroviewBoxTop - infoTop);
    // The information panel lies within the side panel's columns, so it is excluded here;
    // otherwise this branch would return first and its own hint below would never be reached.
    if (!overInfoPanel && screen::CursorPoint.x >= screen::ControlPanelX && screen::CursorPoint.y >= screen::SidePanelTop &&
        screen::CursorPoint.x < screen::ControlPanelX + screen::SidePanelWidth) {
        first = Text(TextId::ThisIsTheControlPanel);
        cursor = screen::FingerCursor;
        if (AppMode == ModeScenarioEditor) {
            TilePaletteHint(first, second);
            return;
        }
        // From here on later hints overwrite earlier ones: button, deployment mode, unit box, then
        // microview. The general line set above remains only if none of them has anything to say.
        ControlPanelHint(first, second);
        if (AppMode == ModeDeploymentEditor) {
            const ScreenRect mode = DeploymentModeButton();
            if (screen::MouseInBox(mode.x, mode.y, mode.width, mode.height)) DeploymentModeHint(first, second);
        }
        char box[256] = "";
        UnitPanelHint(box, sizeof box);
        if (box[0]) {
            first = box;
            // The unit box supplies one line only, so the second is emptied to keep a button's
            // status text from standing beside it.
            second.clear();
        }
        char a[256] = "", b[256] = "";
        MicroviewHint(a, b, sizeof a);
        if (a[0] || b[0]) {
            first = a;
            second = b;
        }
        return;
    }
    if (MouseInMapView()) {
        MapViewHint(first, second, cursor);
        return;
    }
    if (overInfoPanel) {
        first = Text(TextId::ThisIsTheInformationPanel);
        // The turn status is drawn for the current unit in the turn panel's rectangle, not in the
        // area the mouse is over.
        DrawTurnStatusPanel(CurrentUnit, ScreenRect{screen::TurnPanelLeft, screen::TurnPanelTop, screen::TurnPanelWidth,
                                                    screen::TurnPanelHeight});
    }
}

}  // namespace mapview
