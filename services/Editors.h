// What the engine and the shell ask of the editors' screens: the unit display box of the control
// panel, which the game, the deployment editor and the playback share, the scenario editor's "Set
// Calendar" panel after a click changed the calendar (the panel's message loop is asked by the
// panel itself), the force editor's panels after its rules changed what they show, and the
// editors' screens the menus open. Every provider answers every call itself. The map tests, hex
// damage and victory points that the editors also hold are engine rules, not services.
#pragma once
#include <cstdint>
#include <string>

class CEditorServices {
public:
    virtual ~CEditorServices() = default;
    // Draws the box for the unit (4000: an empty box) into the back buffer; the caller presents.
    virtual void DrawUnitBox(int32_t unit) = 0;
    // Runs the open "Set Calendar" panel until it is closed: hover hints and clicks go to the
    // panel's rules (SetCalendarHint, ClickSetCalendarButton).
    virtual void RunSetCalendarLoop() = 0;
    // A click changed what the "Set Calendar" button shows: the button and the status lines again.
    virtual void ShowSetCalendarButton(int32_t button) = 0;

    // The force editor's left panel (by ForceEditorPanelKind) and unit data panel drawn again
    // into the back buffer; the caller presents.
    virtual void RedrawForceEditorPanels() = 0;
    // The same, presented, with the hover help refreshed: what a command of the editor ends with.
    virtual void RefreshForceEditorScreen() = 0;
    // The force editor's colour picker under the title: the chosen colour index 0..109, or -1 when
    // it was closed without a choice.
    virtual int32_t ChooseIconColour(const char* title) = 0;

    // The editors' screens the shell's menu commands and keys open, each run until closed.
    virtual void OpenSetEvents() = 0;
    virtual void OpenScenarioProperties() = 0;
    virtual void OpenCalendar() = 0;
    // The briefing text dialog 0 (scenario), 1 and 2 (the forces' victories), 3 (draw).
    virtual void OpenBriefingTextDialog(int32_t which) = 0;
    // The force editor's title over the screen frame, drawn when the frame is drawn again.
    virtual void DrawForceEditorTitle() = 0;
    // The force editor's equipment buffer: the current unit's copied (G) or pasted (A).
    virtual void CopyUnitEquipment() = 0;
    virtual void PasteUnitEquipment() = 0;

    // The force editor's screen as the window's procedure reaches it: the hover help of the point
    // under the mouse (the hint, the info line and whether the pointing finger shows), and a
    // click there (true when a panel took it).
    virtual bool ForceEditorHoverHelp(std::string& hint, std::string& info) = 0;
    virtual bool ForceEditorClick(bool right) = 0;
};

CEditorServices& EditorServices();
void InstallEditorServices(CEditorServices* provider);

inline void DrawUnitBox(int32_t unit) { EditorServices().DrawUnitBox(unit); }
inline void RunSetCalendarLoop() { EditorServices().RunSetCalendarLoop(); }
inline void ShowSetCalendarButton(int32_t button) { EditorServices().ShowSetCalendarButton(button); }
inline void RedrawForceEditorPanels() { EditorServices().RedrawForceEditorPanels(); }
inline void RefreshForceEditorScreen() { EditorServices().RefreshForceEditorScreen(); }
inline int32_t ChooseIconColour(const char* title) { return EditorServices().ChooseIconColour(title); }
