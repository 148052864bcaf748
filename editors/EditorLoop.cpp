// The editors' modal loops' common steps.
#include "editors/EditorLoop.h"

#include "gfx/Input.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Cursor.h"
#include "services/Widgets.h"

namespace editors {

// Small steps shared by the editors' modal screens: a counted beep, a mouse point, and cursor and
// help-line updates that act only when something differs from what was last set.
int BeepCount = 0;

void MissBeep() {
    ++BeepCount;
    platform::MessageBeep(0xFFFFFFFFu);
}

void WantFingerCursor(bool finger) {
    using namespace gfx::screen;
    platform::CursorHandle c = finger ? FingerCursor : ArrowCursor;
    // Called on mouse moves, so an unchanged cursor is not set again; a missing one leaves the
    // current cursor alone.
    if (!c || c == CurrentCursor) return;
    CurrentCursor = c;
    platform::SetCursor(c);
}

void HelpLines::Show(const std::string& upperText, const std::string& lowerText) {
    if (upperText != upper) {
        upper = upperText;
        ShowHelpLine(upper.c_str(), FontSmall, 0, HelpLineUpper);
    }
    if (lowerText != lower) {
        lower = lowerText;
        ShowHelpLine(lower.c_str(), FontSmall, 0, HelpLineLower);
    }
}

void HelpLines::Close() {
    ShowHelpLine("", FontSmall, 0, HelpLineUpper);
    ShowHelpLine("", FontSmall, 0, HelpLineLower);
    // Nothing written: the next Show writes both lines again.
    upper = HelpLines{}.upper;
    // A fresh HelpLines holds "\x01", which differs even from an empty text.
    lower = HelpLines{}.lower;
}

ScreenPoint MessagePoint(const platform::Message& m) {
    return ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
}

}  // namespace editors
