// What the shell's own modal panels share: the help lines and cursor rewritten only when they
// change, the press of a 25 x 25 button, the centred lines of text (with a hook that records them
// for the tests) and the hit test of a box with its edges.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdl/Cursor.h"
#include "services/ScreenTypes.h"
#include "shell/PanelBoxes.h"

namespace gfx::screen {
struct FontRecord;
}

namespace shellpanel {

// The two help lines and the cursor of a panel: each is rewritten only when it differs from what
// this panel last wrote.
class CPanelHover {
public:
    void Show(const std::string& upper, const std::string& lower, platform::CursorHandle cursor);
    // Forgets what was written, so that the next Show writes everything.
    void Forget();
    const std::string& Upper() const { return upper_; }
    const std::string& Lower() const { return lower_; }

private:
    std::string upper_, lower_;
    bool written_ = false;
    platform::CursorHandle cursor_ = nullptr;
};

// A 25 x 25 button pressed: the click, the pressed face on the window, the wait until the mouse
// buttons are up, the hover face.
void PressButton(int32_t x, int32_t y);

// A line centred on centreX at y in the record's style, not presented.
void DrawPanelLine(gfx::screen::FontRecord& record, const char* text, int32_t centreX, int32_t y, int32_t style);
// The same held to width pixels: where the line is longer (a translation), its face is stepped
// down and, as the last resort, it is cut with "...", the toolkit's fitting to a box of one line.
void DrawPanelLineInWidth(gfx::screen::FontRecord& record, const char* text, int32_t centreX, int32_t y,
                          int32_t style, int32_t width);

// Every line drawn by DrawPanelLine, as drawn: for tests that check where each falls.
struct PanelLine {
    std::string text;
    int32_t centreX = 0, y = 0, style = 0;
    gfx::screen::FontRecord* record = nullptr;  // the font it was drawn in
};
using PanelLineHook = std::function<void(const PanelLine&)>;
void SetPanelLineHook(PanelLineHook hook);

// The private timers of the panels: the viewer's play tick and the credits' scroll (the music
// poll's id 1, which the about box borrows).
constexpr uintptr_t PlaybackTickTimer = 0x5042;
constexpr uint32_t PlaybackTickMs = 25;

}  // namespace shellpanel
