// The map view's provider.
#include "mapview/MapViewScreen.h"

#include "core/ZoomModes.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/CounterSlide.h"
#include "mapview/MapCommands.h"
#include "mapview/MapMenus.h"
#include "mapview/MapOverlays.h"
#include "mapview/MapPictures.h"
#include "mapview/MapRedraw.h"
#include "mapview/Microview.h"
#include "mapview/ScrollLoops.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "mapview/ScreenFrame.h"
#include "mapview/TurnPanels.h"
#include "mapview/UnitBox.h"
#include "mapview/ZoomSwitch.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "core/SettingsFile.h"
#include "engine/combat/AssaultQueries.h"
#include "state/MapGrid.h"
#include "mapview/HexRenderer.h"
#include "platform/posix/Clock.h"

CMapViewScreen::CMapViewScreen(uint32_t (*clock)()) : clock_(clock ? clock : platform::TickCount) {}

void CMapViewScreen::SlideCounterBetweenHexes(uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    SlideCounter(*this, unit, fromX, fromY, toX, toY);
}

// The turn clock shows the tenths the player's assaults have committed, as the combat rules count them.
void CMapViewScreen::ShowSidePanelDial(SidePanelDial dial) {
    const int32_t committed = dial == SidePanelDial::TurnClock ? AssaultTimeUsedAt(NoHex, NoHex) : 0;
    gfx::DrawPanelIndicator(static_cast<int32_t>(dial), committed, false);
}

bool CMapViewScreen::PlaybackEventDue(uint32_t waitMs) {
    const uint32_t now = clock_();
    if (now - lastEvent_ < waitMs) return false;  // unsigned: survives a wrap of the clock
    lastEvent_ = now;
    return true;
}

void CMapViewScreen::RestartPlaybackClock() { lastEvent_ = clock_(); }

void CMapViewScreen::AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) {
    mapview::AnimateHexExplosion(x, y, soundName);
}
void CMapViewScreen::CenterAndRedraw(int32_t x, int32_t y) { mapview::CenterAndRedraw(x, y); }
void CMapViewScreen::CenterViewOnHex(int32_t x, int32_t y) { mapview::CenterViewOnHex(x, y); }
void CMapViewScreen::CenterMicroviewOn(int32_t x, int32_t y) { mapview::CenterMicroviewOn(x, y); }
void CMapViewScreen::DrawMicroview() { mapview::DrawMicroview(); }
void CMapViewScreen::DrawWeatherZoneMap(ScreenPoint origin, int32_t pixels, int32_t hexes, ScreenRect clip) {
    // The weather shown under the unit markers, and no markers: the map is about the weather.
    const int32_t weather = WeatherView, units = UnitVisibilityView;
    WeatherView = 1;
    UnitVisibilityView = 0;
    mapview::DrawMicroviewBlock(origin, pixels, hexes, clip);
    WeatherView = weather;
    UnitVisibilityView = units;
}
void CMapViewScreen::DrawScreenFrame() { mapview::DrawScreenFrame(); }
void CMapViewScreen::DrawArrowBetweenHexes(int32_t colour, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    // The seam's colour is a Windows colour word, 0x00BBGGRR.
    const uint32_t c = static_cast<uint32_t>(colour);
    mapview::DrawArrowBetweenHexes(fromX, fromY, toX, toY, (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
}
void CMapViewScreen::DrawUnitCounter(int32_t unit, ScreenPoint at, int32_t flags, int32_t zoomMode) {
    // A counter of another view size (the reports'): the metrics of that size for the call.
    const int32_t mode = ZoomMode;
    ZoomMode = zoomMode;
    mapview::DrawUnitCounter(static_cast<uint32_t>(unit), at.x, at.y, flags);
    ZoomMode = mode;
}
void CMapViewScreen::DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top) {
    if (!mapview::DrawHexCloseUp(x, y, left, top)) mapview::DrawHexCloseUpFeatures(x, y, left, top);
}
void CMapViewScreen::DrawHexCell(int32_t x, int32_t y, ScreenPoint at) {
    // The overlays of the map (names, weather, grid, possession) stay off the single cell, and the
    // cell is drawn as in the flat view.
    const int32_t names = PlaceNameView, weather = WeatherView, grid = GridView, possession = PossessionView;
    const int32_t mode = ZoomMode;
    PlaceNameView = WeatherView = GridView = PossessionView = 0;
    ZoomMode = ZoomLarge2d;
    mapview::DrawHexTerrain(x, y, at.x, at.y);
    ZoomMode = mode;
    PlaceNameView = names;
    WeatherView = weather;
    GridView = grid;
    PossessionView = possession;
}
void CMapViewScreen::RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass) {
    mapview::RedrawHex(x, y, keepClip, counterPass);
}
void CMapViewScreen::RedrawHexAndNeighbours(int32_t x, int32_t y) { mapview::RedrawHexAndNeighbours(x, y); }
void CMapViewScreen::RedrawMapView(int32_t flags) { mapview::RedrawMapView(flags); }
void CMapViewScreen::RedrawMapAndPresent(int32_t mode) { mapview::RedrawMapAndPresent(mode); }
void CMapViewScreen::RedrawUnitBox(int32_t unit) {
    // A unit without items stands for the current unit.
    const uint32_t u = static_cast<uint32_t>(unit);
    mapview::RedrawUnitBoxAndPresent(u < NoUnit && UnitHasEquipment(u, false) ? u : CurrentUnit);
}
void CMapViewScreen::DrawTurnDatePanel() {
    // The unit box may have left a unit's values in the panel: the box is drawn clear first.
    const ScreenRect panel{gfx::screen::TurnPanelLeft, gfx::screen::TurnPanelTop, gfx::screen::TurnPanelWidth,
                           gfx::screen::TurnPanelHeight};
    gfx::DrawFramedBox(panel, 1);
    ::DrawTurnDatePanel(panel);
}
MapHex CMapViewScreen::HighlightHex() { return MapHex{mapview::HighlightHexX, mapview::HighlightHexY}; }
void CMapViewScreen::SetHighlightHex(int32_t x, int32_t y) {
    mapview::HighlightHexX = x;
    mapview::HighlightHexY = y;
}
void CMapViewScreen::MoveHexHighlight(int32_t oldX, int32_t oldY) { mapview::MoveHexHighlight(oldX, oldY); }
void CMapViewScreen::UpdateScrollLimits() { mapview::UpdateScrollLimits(); }
ScreenPoint CMapViewScreen::HexToScreen(int32_t x, int32_t y) { return mapview::HexToScreen(x, y); }
bool CMapViewScreen::IsHexOnScreen(int32_t x, int32_t y) { return mapview::IsHexOnScreen(x, y); }
MapHex CMapViewScreen::ScreenToHex() { return mapview::ScreenToHex(); }
bool CMapViewScreen::ExportMapImageFull(const char* path, int32_t zoomMode) {
    return mapview::ExportMapImageFull(path, zoomMode);
}
bool CMapViewScreen::ExportMapImageSmall(const char* path) { return mapview::ExportMapImageSmall(path); }
int32_t CMapViewScreen::TrackMoveAttackMenu(const MoveAttackMenu& menu) {
    // Centred on the mouse, so that the choices fall either side of the hex clicked.
    return mapview::TrackPopupAtMouse(mapview::MoveAttackPopupMenu(menu), true);
}
int32_t CMapViewScreen::TrackObjectiveContextMenu(bool canInsert, bool canSequence) {
    return mapview::TrackPopupAtMouse(mapview::ObjectivePopupMenu(canInsert, canSequence), false);
}
void CMapViewScreen::DrawDeploymentPanel(const char* modeName, bool disabled) {
    // A 140 x 21 frame round the 136 x 17 field of the mode button, on the panel's third row.
    const ScreenRect button = mapview::DeploymentModeButton();
    const int32_t x = button.x, y = button.y;
    gfx::DrawFramedBox(ScreenRect{x - 2, y - 2, 140, 21}, 1);
    if (disabled) {
        gfx::FillSolidRect(ScreenRect{x, y, sheet::TextButtonWidth, sheet::TextButtonHeight}, 0x202020);
        gfx::PresentRect(ScreenRect{x - 2, y - 2, 140, 21});
    } else {
        gfx::DrawTextButton(x, y, modeName ? modeName : "", 0);
    }
}
int32_t CMapViewScreen::TrackMapPopupMenu(const PopupMenu& menu) { return mapview::TrackPopupAtMouse(menu, false); }
// The control panel's size button and the editor's entry: the screen follows, centred where it was.
void CMapViewScreen::ZoomModeChanged() { mapview::ApplyZoomMode(true, false); }
void CMapViewScreen::ApplyZoomMode(bool redraw, bool keepMouseHex) { mapview::ApplyZoomMode(redraw, keepMouseHex); }
void CMapViewScreen::DrawControlPanelButtons(int32_t drawFlag) { mapview::DrawViewOptionButtons(drawFlag != 0); }
void CMapViewScreen::RedrawMainScreen() { mapview::RedrawAndPresent(); }
bool CMapViewScreen::IsMouseInMapView() { return mapview::IsMouseInMapView(); }

void CMapViewScreen::ScrollMapStep(int32_t direction) { mapview::ScrollMapStepAndPresent(direction); }
void CMapViewScreen::MoveMicroviewFrame(int32_t direction) {
    if (!mapview::IsMicroviewShown() || !mapview::CanScrollMicroview(direction)) return;
    mapview::ScrollMicroview(direction);
    gfx::PresentRect(mapview::MicroviewPanel());
}
void CMapViewScreen::AutoScrollMap(int32_t direction) { mapview::AutoScrollMap(direction); }
void CMapViewScreen::TrackMicroviewDrag(int32_t direction) { mapview::TrackMicroviewDrag(direction); }
void CMapViewScreen::RandomizeMap() { mapview::RandomizeMap(); }
bool CMapViewScreen::ClearMapCommand() {
    mapview::ClearMapCommand();
    return true;
}
void CMapViewScreen::ChooseMicroviewIconForce() { mapview::ChooseMicroviewIconForce(); }
bool CMapViewScreen::WasMapPictureRefused() { return mapview::LastPictureRefused; }
