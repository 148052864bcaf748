// The map view's provider of its seam: every call is answered by the map view's own drawing (the
// renderer, the view's geometry and size, the screen frame and control panel, the menus, the
// scroll loops, a counter sliding between two hexes, the side panel's dial, the pace of the
// playback's continuous play).
#pragma once
#include <cstdint>

#include "services/MapView.h"

class CMapViewScreen : public CMapViewServices {
public:
    // clock gives milliseconds (the platform's tick count when null).
    explicit CMapViewScreen(uint32_t (*clock)() = nullptr);

    void SlideCounterBetweenHexes(uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override;
    void ShowSidePanelDial(SidePanelDial dial) override;
    bool PlaybackEventDue(uint32_t waitMs) override;
    void RestartPlaybackClock() override;

    void AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) override;
    void CenterAndRedraw(int32_t x, int32_t y) override;
    void CenterViewOnHex(int32_t x, int32_t y) override;
    void CenterMicroviewOn(int32_t x, int32_t y) override;
    void DrawMicroview() override;
    void DrawWeatherZoneMap(ScreenPoint origin, int32_t pixels, int32_t hexes, ScreenRect clip) override;
    void DrawScreenFrame() override;
    void DrawArrowBetweenHexes(int32_t colour, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override;
    void DrawUnitCounter(int32_t unit, ScreenPoint at, int32_t flags, int32_t zoomMode) override;
    void DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top) override;
    void DrawHexCell(int32_t x, int32_t y, ScreenPoint at) override;
    void RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass) override;
    void RedrawHexAndNeighbours(int32_t x, int32_t y) override;
    void RedrawMapView(int32_t flags) override;
    void RedrawMapAndPresent(int32_t mode) override;
    void RedrawUnitBox(int32_t unit) override;
    void DrawTurnDatePanel() override;
    MapHex HighlightHex() override;
    void SetHighlightHex(int32_t x, int32_t y) override;
    void MoveHexHighlight(int32_t oldX, int32_t oldY) override;
    void UpdateScrollLimits() override;
    ScreenPoint HexToScreen(int32_t x, int32_t y) override;
    bool IsHexOnScreen(int32_t x, int32_t y) override;
    MapHex ScreenToHex() override;
    bool ExportMapImageFull(const char* path, int32_t flag) override;
    bool ExportMapImageSmall(const char* path) override;
    int32_t TrackMoveAttackMenu(const MoveAttackMenu& menu) override;
    int32_t TrackObjectiveContextMenu(bool canInsert, bool canSequence) override;
    void DrawDeploymentPanel(const char* modeName, bool disabled) override;
    int32_t TrackMapPopupMenu(const PopupMenu& menu) override;
    void ZoomModeChanged() override;

    // The shell's calls: the view size switch, the control panel's option buttons, the main
    // screen drawn again, and whether the mouse is over the map.
    void ApplyZoomMode(bool redraw, bool keepMouseHex) override;
    void DrawControlPanelButtons(int32_t drawFlag) override;
    void RedrawMainScreen() override;
    bool IsMouseInMapView() override;

    // The scroll loops, the keys' single steps and the map view's commands.
    void ScrollMapStep(int32_t direction) override;
    void MoveMicroviewFrame(int32_t direction) override;
    void AutoScrollMap(int32_t direction) override;
    void TrackMicroviewDrag(int32_t direction) override;
    void RandomizeMap() override;
    bool ClearMapCommand() override;
    void ChooseMicroviewIconForce() override;
    bool WasMapPictureRefused() override;

private:
    uint32_t (*clock_)();
    uint32_t lastEvent_ = 0;  // when the playback last played an event, by the clock
};
