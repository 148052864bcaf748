// The one nested message loop every modal panel and box runs while it waits for the player: the
// mouse moves and presses, the typed keys, the wheel's steps, and the messages that end it. A
// panel gives only what it does with them.
//
// The endings are the same for every panel. The end message (posted by a control, Enter or
// Escape), a menu command and the window's end are taken and end the loop; the caller learns which
// and may act on it. A command that ends a panel is not lost: it goes on to the window, to be
// carried out by the window's main loop (KeepCommandForTheWindow, gfx/Input.h) once the flow that
// opened the panel is done; the boxes that flow still opens wait for the player. A size change goes on to the window at once,
// which lays itself out again at the new size (only the window rebuilds the back buffer, and the
// size is told once). A box that asks the player something never takes that as an answer: it
// lays itself out anew where it now stands and goes on waiting (LayOutAgain). Every other panel
// ends, leaving the screen painted at the new size, and so do the panels around a box that went on
// waiting, once it has been answered. The program's end ends the loop and stays waiting, so that
// every loop out to the top one ends too. Once the program is closing (IsProgramClosing,
// gfx/Input.h) no loop starts and a running one ends after the message that decided it, both as at
// the quit.
#pragma once
#include <cstdint>

#include "platform/sdl/Messages.h"

namespace gfx {

// Why a modal loop ended.
enum class ModalEnd {
    Closed,      // the end message: a control, Enter or Escape closed the panel
    Command,     // a menu command (the message is in ModalLoopEnd::message)
    WindowEnd,   // the window's end (WM_DESTROY)
    SizeChange,  // the window was sized: it has laid itself out again, and this panel cannot
    Quit,        // the program ends (the quit still waits for the loops outside), or is closing
    Inactive,    // a message the window handled ended every modal loop (a size change taken inside it too)
    Ended,       // the panel ended the loop itself (OnChar or OnMessage answered ModalStep::End)
};

struct ModalLoopEnd {
    ModalEnd reason = ModalEnd::Closed;
    platform::Message message{};  // the message that ended the loop
};

// What the loop does after a panel's handler.
enum class ModalStep { Continue, End };

// The mouse buttons a panel's controls take. There is no default: each panel says which where it
// is built, since a button dropped by the loop leaves every control that acts on it dead.
enum class ModalButtons { Left, LeftAndRight };

// What one panel does inside the loop. CursorPoint holds the mouse's client position before the
// hover and click handlers run.
class CModalPanel {
public:
    explicit CModalPanel(ModalButtons buttons) : buttons_(buttons) {}
    virtual ~CModalPanel() = default;
    // First look at every message but the endings: true when the panel took it whole (the report's
    // look at the map under it takes every message while the space bar is held).
    virtual bool OnFirstLook(const platform::Message& m) {
        (void)m;
        return false;
    }
    // The mouse moved.
    virtual void OnHover() {}
    // A press of the left button, or of the right where the panel takes it: true when a control
    // was hit; false calls OnMiss, which beeps.
    virtual bool OnClick(const platform::Message& press) = 0;
    bool TakesRightButton() const { return buttons_ == ModalButtons::LeftAndRight; }
    virtual void OnMiss();
    // A key pressed (its virtual key): true when the panel took it; else it goes on to become a
    // character (Enter, Escape, Backspace, Tab).
    virtual bool OnKeyDown(int32_t key) {
        (void)key;
        return false;
    }
    // A typed character. By default Enter and Escape post the end message and the rest is dropped.
    virtual ModalStep OnChar(uint32_t character);
    // A wheel step: -1 up, +1 down. Panels without a list drop it.
    virtual void OnWheel(int32_t step) { (void)step; }
    // Any other message (timers, paints): true when the panel took it, else it is translated and
    // dispatched to the window. End ends the loop after it.
    virtual ModalStep OnMessage(const platform::Message& m, bool& taken) {
        (void)m;
        taken = false;
        return ModalStep::Continue;
    }
    // The window has been laid out anew at another size while the panel waited (and drawn its
    // screen again): a box that asks the player something keeps what now lies under its new place,
    // draws itself there and answers true, and the loop goes on waiting. False ends the loop.
    virtual bool LayOutAgain() { return false; }

    // Set by a handler that ends the loop itself, without an end message (a choice made): the loop
    // ends after the message being handled, as with ModalStep::End.
    bool endNow = false;

private:
    ModalButtons buttons_;
};

// Drops the end messages left waiting, lets modal loops run (ScreenActive 1), then runs the panel
// until one of the endings above; while the program is closing it ends at once (Quit).
ModalLoopEnd RunModalLoop(CModalPanel& panel);
// Posts the end message: the loop ends on its next pass.
void PostModalEnd();
// Whether the panel whose loop runs innermost still stands where the window is laid out: false once
// a box its handler opened took a size change (went on waiting through it, or ended by it), from
// the box's end until the panel's loop ends it. Such a panel draws nothing more (the toolkit drops
// its drawing, SetPanelDrawingDropped): the window has drawn its screen whole at the new size. True
// while no panel runs.
bool PanelStandsInTheWindow();
// Whether the last modal loop to end was ended by the player (a control, Enter, Escape or a choice
// made): false when a command, the window's end, the program's end or a size change ended it. A
// flow that asks until it is answered reads it to end instead of taking such an end for an answer.
bool LastModalLoopAnswered();

}  // namespace gfx
