// What the engine asks of the graphics and widget toolkit: questions, notices, the help line and
// the reload of the drawing objects.
#pragma once
#include <initializer_list>

class CWidgetServices {
public:
    virtual ~CWidgetServices() = default;
    // The one question-and-answer box: up to nine button labels (empty or null = no button).
    // Returns the chosen button 1..N, N + k for button k with Shift held, 1 when closed.
    virtual int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) = 0;
    // Writes a line on the help line at the bottom of the screen.
    virtual void ShowHelpLine(const char* text, int fontKind, int a, int b) = 0;
    // True while pauses and animation frames are skipped (minimised window, Shift, Caps Lock,
    // the nodelay switch).
    virtual bool IsSkipDelay() = 0;
    virtual void SetBusyCursor(bool on) = 0;

    // The drawing objects that a change of language or scenario reloads.
    virtual void ReleaseAllGdiObjects() = 0;
    virtual void LoadInterfaceBitmaps() = 0;
    virtual void LoadCounterBaseSheet() = 0;
    virtual void LoadTileSets() = 0;
    virtual void LoadUnitIconSheets(bool editor) = 0;
};

CWidgetServices& WidgetServices();
void InstallWidgetServices(CWidgetServices* provider);

int ModalMessageBox(const char* title, const char* text, std::initializer_list<const char*> labels);
inline void ShowHelpLine(const char* text, int fontKind, int a, int b) {
    WidgetServices().ShowHelpLine(text, fontKind, a, b);
}
inline bool IsSkipDelay() { return WidgetServices().IsSkipDelay(); }
inline void SetBusyCursor(bool on) { WidgetServices().SetBusyCursor(on); }
