// The force editor's screen: the "FORCE EDITOR" box with its left panel (available systems, the
// force's units, the current formation) and the unit data panel of CurrentUnit, the hover help
// and cursor of each spot, the clicks that run the editor's rules, held scroll buttons that
// repeat, and the five modal pickers (unit size, unit icon, icon colours, force flag, system
// category). The rules are the engine's (state/ForceEditor*.h, state/OrderOfBattleEdits.h); this
// places and draws what they say.
#pragma once
#include <cstdint>
#include <string>

namespace forceeditor {

// The box, its title and both panels; EquipmentListTop back to 0.
void DrawForceEditorTitle();
// The left panel by ForceEditorPanelKind, then the unit data panel of CurrentUnit.
void RedrawForceEditorPanels();
// The same, the window shown and the hover help refreshed.
void RefreshForceEditorScreen();

// With reset the list starts again: the systems list at id 0, the force's units around
// CurrentUnit.
void DrawAvailableSystemsPanel(bool reset);
void DrawFormationListPanel(bool reset);
void DrawFormationControlPanel(bool reset);
void DrawUnitDataPanel(uint32_t unit);

// The hint and the info line of the point under the mouse (gfx::screen::CursorPoint); true when
// the spot answers a click (the pointing finger).
bool ForceEditorHoverHelp(std::string& hint, std::string& info);
// A click at the mouse's point, the right button when right; true when a panel took it.
bool ForceEditorClick(bool right);

// The held-button repeat's clock and button, for the tests: whether the button is still held,
// the time in milliseconds, and the wait between looks.
struct HoldSource {
    bool (*held)();
    uint32_t (*now)();
    void (*wait)(uint32_t ms);
};
void SetHoldSource(const HoldSource* source);  // null: the window's mouse and clock
// Runs the step once, then again while the button is held, after 200 ms and each time 5 ms
// sooner down to 100 ms; stops early when the step moved nothing. Returns the repeats.
int32_t RepeatWhileHeld(bool (*step)(int32_t), int32_t amount);

// The modal pickers. Each saves the screen, opens its box centred on the screen, runs its loop
// and puts the screen back; the choice goes through the engine's rule.
void ChooseUnitSize();
void ChooseUnitIcon();
int32_t ChooseIconColour(const char* title);  // -1 without a choice
void ChooseForceFlag();
void ChooseSystemCategory();

}  // namespace forceeditor
