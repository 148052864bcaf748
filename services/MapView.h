// What the engine asks of the map view: redraws after it changed a hex or a unit, the view's
// position, the explosion and counter pictures, a counter sliding between two hexes, the side
// panel's dial, the pace of the playback, the map pictures written at the end of a move, and the
// move and attack pop-up menu; and what the other screen rooms ask of it (a unit's counter, a
// hex's close-up, where a hex lies on the screen). The rules behind these calls (which hexes to
// redraw, which menu items to offer, where a unit ends up) stay in the engine. There is one map
// grid, so no call names it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/ScreenTypes.h"

struct MapHex {
    int32_t x = 999;
    int32_t y = 999;
};

// What the side panel's dial shows: the computer's spinner started, one step on, stopped, or the
// clock of the player turn's tenths.
enum class SidePanelDial : int32_t { ThinkingStart = 0, ThinkingStep = 1, ThinkingStop = 2, TurnClock = 5 };

// The choices of the move and attack menu, worked out by the engine; the map view builds the
// menu from them and tracks it at the mouse.
struct MoveAttackMenu {
    int32_t kind = 4;  // 0 overrun, 1 and 6 combat planning, 2 attack click, 3 cancel, 4 move
    bool attack = false;
    bool group = false;
    bool all = false;
    bool limited = false;
    const char* nuclearYield = nullptr;  // "&Nuclear attack" offered when not null
    int32_t bridgePercent = 0;           // "&Bridge attack" offered when above 0
    bool airfield = false;
    bool plan = false;  // "&Plan an attack"
};

// A pop-up menu as the engine describes it (the unit orders menu, the scenario editor's menu):
// the map view builds the menu from it, tracks it at the mouse and answers the chosen id.
struct PopupMenuItem {
    int32_t id = 0;         // the command id; 0 for a separator and a submenu's own entry
    std::string text;
    bool checked = false;   // the radio check mark
    bool greyed = false;    // greyed and disabled
    bool separator = false;
    std::vector<PopupMenuItem> submenu;  // not empty: the entry opens this submenu
};
struct PopupMenu {
    std::vector<PopupMenuItem> items;
};

class CMapViewServices {
public:
    virtual ~CMapViewServices() = default;
    // Plays the sound and draws the explosion frames over the hex, then redraws it.
    virtual void AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) = 0;
    // Centres the view on the hex and redraws the whole view under the busy cursor.
    virtual void CenterAndRedraw(int32_t x, int32_t y) = 0;
    virtual void CenterViewOnHex(int32_t x, int32_t y) = 0;  // origin only, nothing drawn
    virtual void CenterMicroviewOn(int32_t x, int32_t y) = 0;
    virtual void DrawMicroview() = 0;
    virtual void DrawScreenFrame() = 0;  // frames, texture and control panel
    virtual void DrawArrowBetweenHexes(int32_t colour, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) = 0;
    virtual void DrawUnitCounter(int32_t unit, ScreenPoint at, int32_t flags, int32_t zoomMode) = 0;
    // The close-up picture (152 x 102) of a hex at (left, top); its pictures are the view's.
    virtual void DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top) = 0;
    // Slides the unit's counter from one hex to the other and redraws both, leaving the unit out
    // of the hexes it draws meanwhile; it never moves the unit in the tables, which the engine
    // sets before or after (the move animation, the playback viewer).
    virtual void SlideCounterBetweenHexes(uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) = 0;
    virtual void ShowSidePanelDial(SidePanelDial dial) = 0;
    // The playback's continuous play: true once waitMs have passed since the last event played
    // (the view keeps the time, and counts it from this answer); RestartPlaybackClock counts it
    // from now.
    virtual bool PlaybackEventDue(uint32_t waitMs) = 0;
    virtual void RestartPlaybackClock() = 0;

    virtual void RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass) = 0;
    virtual void RedrawHexAndNeighbours(int32_t x, int32_t y) = 0;
    virtual void RedrawMapView(int32_t flags) = 0;
    virtual void RedrawMapAndPresent(int32_t mode) = 0;
    // The unit display box of the unit (of the current unit when it has no items), presented.
    virtual void RedrawUnitBox(int32_t unit) = 0;

    // The highlighted hex is kept by the view; the engine stores the new one, then moves it.
    virtual MapHex HighlightHex() = 0;
    virtual void SetHighlightHex(int32_t x, int32_t y) = 0;
    // Repaints the previous and the new highlighted hex.
    virtual void MoveHexHighlight(int32_t oldX, int32_t oldY) = 0;

    // The map's extent (MapMaxX, MapMaxY) changed: the view recomputes its scroll limits.
    virtual void UpdateScrollLimits() = 0;

    virtual ScreenPoint HexToScreen(int32_t x, int32_t y) = 0;
    virtual bool IsHexOnScreen(int32_t x, int32_t y) = 0;
    // The hex under the mouse pointer, (300, 300) when none; not limited to the map.
    virtual MapHex ScreenToHex() = 0;

    // 24-bit pictures of the whole map; false when refused or not written.
    virtual bool ExportMapImageFull(const char* path, int32_t flag) = 0;
    virtual bool ExportMapImageSmall(const char* path) = 0;

    // Returns the chosen command id (1..8, 10..35), 0 when the menu was dismissed.
    virtual int32_t TrackMoveAttackMenu(const MoveAttackMenu& menu) = 0;
    // The deployment editor's objective pop-up at the mouse: 1 remove, 2 insert (greyed unless
    // canInsert), 3 sequence (greyed unless canSequence), 4 abort; 0 when dismissed.
    virtual int32_t TrackObjectiveContextMenu(bool canInsert, bool canSequence) = 0;
    // Shows the menu at the mouse with the finger cursor, tracks it with the right button and
    // answers the chosen command id (0 when dismissed); the menu is gone, the buttons are up and
    // the hover hint recomputed when it returns.
    virtual int32_t TrackMapPopupMenu(const PopupMenu& menu) = 0;
    // ZoomMode has changed: the cell metrics, the screen layout and the sheets the mode needs are
    // set up again, the view stays centred where it was, and the whole screen is redrawn and
    // presented.
    virtual void ZoomModeChanged() = 0;
    // The deployment mode box of the control panel, showing the mode's name; its field is filled
    // dark while the panel is disabled.
    virtual void DrawDeploymentPanel(const char* modeName, bool disabled) = 0;

    // What the shell's keys, menus and setters ask of the view.
    // The eleven control-panel buttons that show a view option, each with its option's value now
    // (the menu states changed an option they show); drawFlag nonzero: drawn but not presented.
    virtual void DrawControlPanelButtons(int32_t drawFlag) = 0;
    // ZoomMode was set: its metrics, layout and sheets, and with redraw the view centred again and
    // the screen drawn and presented, keeping the hex under the mouse there when asked (else the
    // centre hex).
    virtual void ApplyZoomMode(bool redraw, bool keepMouseHex) = 0;
    // The map scrolled one step (0 north .. 7 north-west), or the microview's frame moved.
    virtual void ScrollMapStep(int32_t direction) = 0;
    virtual void MoveMicroviewFrame(int32_t direction) = 0;
    // The main screen drawn again and presented, clearing what overlays it (the space bar).
    virtual void RedrawMainScreen() = 0;
    // One hex drawn as the map draws it with its cell's top-left at the point, in the view's cell
    // size, without place names, weather, grid or possession marks (the planning screen's target).
    virtual void DrawHexCell(int32_t x, int32_t y, ScreenPoint at) = 0;
    // The map filled at random (a command no menu carries).
    virtual void RandomizeMap() = 0;
    // Whether the mouse rests inside the map view.
    virtual bool IsMouseInMapView() = 0;
    // Whether the last map picture asked for was refused as too big (its own box told the player).
    virtual bool WasMapPictureRefused() = 0;
    // The scroll loops: the map while the mouse rests at its edge (8) or a scroll key is held
    // (0..7); the microview while the mouse rests on its bands (8) or an arrow key is held.
    virtual void AutoScrollMap(int32_t direction) = 0;
    virtual void TrackMicroviewDrag(int32_t direction) = 0;
    // The map editor's clear command: every hex emptied, with the undo kept and the map redrawn;
    // false when the view does not do it (the caller clears the map itself).
    virtual bool ClearMapCommand() = 0;
    // The box that asks which force the microview shows in red.
    virtual void ChooseMicroviewIconForce() = 0;
    // The turn and date panel of the control panel drawn again from a cleared box, whatever the
    // unit box had shown there, and presented ("Scenario Ended" above the lines once it has).
    virtual void DrawTurnDatePanel() = 0;
    // The weather briefing's map: the whole map with its weather, at pixels per hexes (2 per 1,
    // 1 per 1 or 1 per k) from origin, nothing outside clip.
    virtual void DrawWeatherZoneMap(ScreenPoint origin, int32_t pixels, int32_t hexes, ScreenRect clip) = 0;
};

CMapViewServices& MapViewServices();
void InstallMapViewServices(CMapViewServices* provider);

inline void AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) {
    MapViewServices().AnimateHexExplosion(x, y, soundName);
}
inline void CenterAndRedraw(int32_t x, int32_t y) { MapViewServices().CenterAndRedraw(x, y); }
inline void CenterViewOnHex(int32_t x, int32_t y) { MapViewServices().CenterViewOnHex(x, y); }
inline void CenterMicroviewOn(int32_t x, int32_t y) { MapViewServices().CenterMicroviewOn(x, y); }
inline void DrawMicroview() { MapViewServices().DrawMicroview(); }
inline void DrawScreenFrame() { MapViewServices().DrawScreenFrame(); }
inline void DrawArrowBetweenHexes(int32_t colour, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    MapViewServices().DrawArrowBetweenHexes(colour, fromX, fromY, toX, toY);
}
inline void DrawUnitCounter(int32_t unit, ScreenPoint at, int32_t flags, int32_t zoomMode) {
    MapViewServices().DrawUnitCounter(unit, at, flags, zoomMode);
}
inline void DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top) {
    MapViewServices().DrawHexCloseUp(x, y, left, top);
}
inline void SlideCounterBetweenHexes(uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    MapViewServices().SlideCounterBetweenHexes(unit, fromX, fromY, toX, toY);
}
inline void ShowSidePanelDial(SidePanelDial dial) { MapViewServices().ShowSidePanelDial(dial); }
inline bool PlaybackEventDue(uint32_t waitMs) { return MapViewServices().PlaybackEventDue(waitMs); }
inline void RestartPlaybackClock() { MapViewServices().RestartPlaybackClock(); }
inline void RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass) {
    MapViewServices().RedrawHex(x, y, keepClip, counterPass);
}
inline void RedrawHexAndNeighbours(int32_t x, int32_t y) { MapViewServices().RedrawHexAndNeighbours(x, y); }
inline void RedrawMapView(int32_t flags) { MapViewServices().RedrawMapView(flags); }
inline void RedrawMapAndPresent(int32_t mode) { MapViewServices().RedrawMapAndPresent(mode); }
inline void DrawHexCell(int32_t x, int32_t y, ScreenPoint at) { MapViewServices().DrawHexCell(x, y, at); }
inline void RedrawUnitBox(int32_t unit) { MapViewServices().RedrawUnitBox(unit); }
inline void DrawTurnDatePanel() { MapViewServices().DrawTurnDatePanel(); }
inline MapHex HighlightHex() { return MapViewServices().HighlightHex(); }
inline void SetHighlightHex(int32_t x, int32_t y) { MapViewServices().SetHighlightHex(x, y); }
inline void MoveHexHighlight(int32_t oldX, int32_t oldY) { MapViewServices().MoveHexHighlight(oldX, oldY); }
inline void UpdateScrollLimits() { MapViewServices().UpdateScrollLimits(); }
inline ScreenPoint HexToScreen(int32_t x, int32_t y) { return MapViewServices().HexToScreen(x, y); }
inline bool IsHexOnScreen(int32_t x, int32_t y) { return MapViewServices().IsHexOnScreen(x, y); }
inline MapHex ScreenToHex() { return MapViewServices().ScreenToHex(); }
inline bool ExportMapImageFull(const char* path, int32_t flag) {
    return MapViewServices().ExportMapImageFull(path, flag);
}
inline bool ExportMapImageSmall(const char* path) { return MapViewServices().ExportMapImageSmall(path); }
inline int32_t TrackMoveAttackMenu(const MoveAttackMenu& menu) { return MapViewServices().TrackMoveAttackMenu(menu); }
inline int32_t TrackObjectiveContextMenu(bool canInsert, bool canSequence) {
    return MapViewServices().TrackObjectiveContextMenu(canInsert, canSequence);
}
inline int32_t TrackMapPopupMenu(const PopupMenu& menu) { return MapViewServices().TrackMapPopupMenu(menu); }
inline void ZoomModeChanged() { MapViewServices().ZoomModeChanged(); }
inline void DrawDeploymentPanel(const char* modeName, bool disabled) {
    MapViewServices().DrawDeploymentPanel(modeName, disabled);
}
