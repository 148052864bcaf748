// The map view's provider.
#include "mapview/MapViewScreen.h"

#include "gfx/Toolkit.h"
#include "mapview/CounterSlide.h"
#include "mapview/ViewGeometry.h"
#include "platform/posix/Clock.h"

CMapViewScreen::CMapViewScreen(CMapViewServices& later, uint32_t (*clock)())
    : later_(later), clock_(clock ? clock : platform::TickCount) {}

void CMapViewScreen::SlideCounterBetweenHexes(uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    SlideCounter(*this, unit, fromX, fromY, toX, toY);
}

void CMapViewScreen::ShowSidePanelDial(SidePanelDial dial) { gfx::DrawPanelIndicator(static_cast<int32_t>(dial), false); }

bool CMapViewScreen::PlaybackEventDue(uint32_t waitMs) {
    const uint32_t now = clock_();
    if (now - lastEvent_ < waitMs) return false;  // unsigned: survives a wrap of the clock
    lastEvent_ = now;
    return true;
}

void CMapViewScreen::RestartPlaybackClock() { lastEvent_ = clock_(); }

// Built with the map view's own screens; answered by the provider installed before until then.
void CMapViewScreen::AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) {
    later_.AnimateHexExplosion(x, y, soundName);
}
void CMapViewScreen::CenterAndRedraw(int32_t x, int32_t y) { later_.CenterAndRedraw(x, y); }
void CMapViewScreen::CenterViewOnHex(int32_t x, int32_t y) { mapview::CenterViewOnHex(x, y); }
void CMapViewScreen::CenterMicroviewOn(int32_t x, int32_t y) { later_.CenterMicroviewOn(x, y); }
void CMapViewScreen::DrawMicroview() { later_.DrawMicroview(); }
void CMapViewScreen::DrawScreenFrame() { later_.DrawScreenFrame(); }
void CMapViewScreen::DrawArrowBetweenHexes(int32_t colour, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    later_.DrawArrowBetweenHexes(colour, fromX, fromY, toX, toY);
}
void CMapViewScreen::DrawUnitCounter(int32_t unit, ScreenPoint at, int32_t flags, int32_t zoomMode) {
    later_.DrawUnitCounter(unit, at, flags, zoomMode);
}
void CMapViewScreen::DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top) {
    later_.DrawHexCloseUp(x, y, left, top);
}
void CMapViewScreen::RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass) {
    later_.RedrawHex(x, y, keepClip, counterPass);
}
void CMapViewScreen::RedrawHexAndNeighbours(int32_t x, int32_t y) { later_.RedrawHexAndNeighbours(x, y); }
void CMapViewScreen::RedrawMapView(int32_t flags) { later_.RedrawMapView(flags); }
void CMapViewScreen::RedrawMapAndPresent(int32_t mode) { later_.RedrawMapAndPresent(mode); }
void CMapViewScreen::RedrawUnitBox(int32_t unit) { later_.RedrawUnitBox(unit); }
MapHex CMapViewScreen::HighlightHex() { return later_.HighlightHex(); }
void CMapViewScreen::SetHighlightHex(int32_t x, int32_t y) { later_.SetHighlightHex(x, y); }
void CMapViewScreen::MoveHexHighlight(int32_t oldX, int32_t oldY) { later_.MoveHexHighlight(oldX, oldY); }
void CMapViewScreen::UpdateScrollLimits() { mapview::UpdateScrollLimits(); }
ScreenPoint CMapViewScreen::HexToScreen(int32_t x, int32_t y) { return mapview::HexToScreen(x, y); }
bool CMapViewScreen::IsHexOnScreen(int32_t x, int32_t y) { return mapview::IsHexOnScreen(x, y); }
MapHex CMapViewScreen::ScreenToHex() { return mapview::ScreenToHex(); }
bool CMapViewScreen::ExportMapImageFull(const char* path, int32_t flag) { return later_.ExportMapImageFull(path, flag); }
bool CMapViewScreen::ExportMapImageSmall(const char* path) { return later_.ExportMapImageSmall(path); }
int32_t CMapViewScreen::TrackMoveAttackMenu(const MoveAttackMenu& menu) { return later_.TrackMoveAttackMenu(menu); }
int32_t CMapViewScreen::TrackObjectiveContextMenu(bool canInsert, bool canSequence) {
    return later_.TrackObjectiveContextMenu(canInsert, canSequence);
}
void CMapViewScreen::DrawDeploymentPanel(const char* modeName, bool disabled) {
    later_.DrawDeploymentPanel(modeName, disabled);
}
