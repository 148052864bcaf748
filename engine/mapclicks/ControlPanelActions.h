// What the control panel's buttons, the keys and the view menu items do beyond drawing: the view
// options stepped (each redrawn and shown in the menu), the unit display cycled, the map view
// size stepped, the headquarters or the guns brought to the top of their stacks, the previous and
// next unit, and the end of the turn with its question. The map view draws the buttons and their
// hints and calls these.
#pragma once
#include <cstdint>

// The view options: supply 0 -> 1 -> 2 -> 0, possession 0 -> 1 -> 2 -> 0 (invisible, flags,
// borders), place names 0 -> 1 -> 2 -> 0, grid 0 <-> 1, objectives 0 -> 1 -> 2 -> 0, ports and
// airfields 1 <-> 2, weather 0 <-> 2.
void ToggleSupplyView();
void TogglePossessionView();
void TogglePlaceNameView();
void ToggleGridView();
void ToggleObjectiveView();
void TogglePortView();
void ToggleAirfieldView();
void ToggleWeatherView();
// Units invisible, visible without range circles, with the current unit's, with every unit's,
// and round again (backward the other way).
void CycleUnitVisibility(bool forward);
// The counters' face in the 2-D views (1 movement allowances, 2 strengths), the figures' bases in
// the 3-D views (1 shown, 2 not).
void CycleUnitIconMode();
// The zoom mode the map view size button goes to from a zoom mode.
int32_t NextMapViewSize(int32_t zoomMode);
void CycleMapViewSize();
// The current force's headquarters (Reveal) or its guns and ships (Hide) brought to the top of
// their stacks; the current unit's hex then shows its new top unit selected.
void RevealHqUnits();
void HideHqUnits();

// The previous (-1) or next (+1) unit of the control panel's buttons and keys: in the deployment
// editor the force's next unit with equipment; in the game the next unit of any kind with
// anyUnit (Shift or the right button), the order of battle's next unit with the
// "nextUsesOOBOrder" switch, else the next unit that has not moved. The view centres on it.
void StepToAdjacentUnit(int direction, bool anyUnit);
// The formation report of the selected formation of the current force (the button beside the
// formation buttons).
void ShowSelectedFormationReport();
// "End your turn?" (or "resolve all attacks?" while a unit assaults) asked in the game; true to
// go on, and at once outside the game.
bool ConfirmEndTurn();
// The end of the turn button: asked first, then the player's turn ends and the computer's moves,
// if any, are played until it has none left.
void EndTurnCommand();
