// What the editors' modal screens share while they wait for the player: the beep of a click that
// hits nothing, the cursor by what lies under the mouse, the help lines rewritten only when they
// change, and the panel that ends on Enter and Escape as well as on the toolkit loop's endings.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/ModalLoop.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "services/ScreenTypes.h"

namespace editors {

// Beeps counted, so that tests can see a click that missed.
extern int BeepCount;
void MissBeep();
// The finger over something that takes a click, else the arrow.
void WantFingerCursor(bool finger);

// The two help lines as a screen last wrote them; Show writes a line only when its text changed.
// A screen's help lines are its own: Close empties both when the screen ends, however it ends
// (a menu command that ends it goes on under the lines, and a box or dialog it opens too).
struct HelpLines {
    std::string upper = "\x01", lower = "\x01";  // nothing written yet
    void Show(const std::string& upperText, const std::string& lowerText);
    void Close();
};

// An editor's panel inside the toolkit's modal loop (gfx/ModalLoop.h): a click that hits nothing
// gives the counted beep, and Enter and Escape close the panel at once.
class CEditorPanel : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnMiss() override { MissBeep(); }
    gfx::ModalStep OnChar(uint32_t character) override {
        return character == platform::CharEnter || character == platform::CharEscape ? gfx::ModalStep::End : gfx::ModalStep::Continue;
    }
};
// The client point of a mouse message.
ScreenPoint MessagePoint(const platform::Message& m);

}  // namespace editors
