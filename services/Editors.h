// What the engine asks of the editors' screens: the unit display box of the control panel,
// which the game, the deployment editor and the playback share, and the message loop of the
// scenario editor's "Set Calendar" panel. The map tests, hex damage and
// victory points that the editors also hold are engine rules, not services.
#pragma once
#include <cstdint>

class CEditorServices {
public:
    virtual ~CEditorServices() = default;
    // Draws the box for the unit (4000: an empty box) into the back buffer; the caller presents.
    virtual void DrawUnitBox(int32_t unit) = 0;
    // Runs the open "Set Calendar" panel until it is closed: hover hints and clicks go to the
    // panel's rules (SetCalendarHint, ClickSetCalendarButton).
    virtual void RunSetCalendarLoop() = 0;
};

CEditorServices& EditorServices();
void InstallEditorServices(CEditorServices* provider);

inline void DrawUnitBox(int32_t unit) { EditorServices().DrawUnitBox(unit); }
inline void RunSetCalendarLoop() { EditorServices().RunSetCalendarLoop(); }
