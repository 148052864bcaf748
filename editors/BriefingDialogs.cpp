// The briefing text dialogs.
#include "editors/BriefingDialogs.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramDialogs.h"
#include "editors/EditorLoop.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/MultiLineEdit.h"
#include "gfx/Toolkit.h"
#include "services/Widgets.h"
#include "platform/sdl/Keys.h"
#include "services/Shell.h"
#include "state/BriefingTexts.h"

namespace {

// Runs a modal text dialog: it lays a box out from a dialog template, opens it over the kept
// screen and sends keys and mouse to one field and two buttons until an answer ends the loop.
// LayOutBriefingDialog plans the rectangles, and RunBriefingTextDialog shifts them to where the
// panel landed. The loop class holds the layout, the field and the focus by reference, so a new
// layout reaches its hit tests at once. While it runs, the dialog's number, layout and field are
// published for outside readers.
constexpr int32_t kUnitX = 7, kUnitY = 14, kTitleBand = 20;
constexpr uint32_t kFocusColour = 0xE0C060;

// Whole-number division drops the fraction: 7 units across give 49 / 4 = 12 pixels.
int32_t Px(int32_t units) { return units * kUnitX / 4; }
int32_t Py(int32_t units) { return units * kUnitY / 8; }

// Must outlive a layout in use: the button labels and the caption are pointers into its strings,
// so laying out another dialog ends the labels of the earlier layout.
DialogTemplate g_template;

// OK and CANCEL are one set: both labels in the face the longer needs, each in the middle of its
// button.
void DrawDialogButton(const BriefingDialogLayout& l, bool ok, bool focused, bool pressed) {
    const ScreenRect& r = ok ? l.ok : l.cancel;
    gfx::DrawFramedBox(r, pressed ? 0 : 1);
    // The label fitted inside the frame (4 wide).
    gfx::DrawLabelOfSet(ok ? l.okLabel : l.cancelLabel, ScreenRect{r.x + 4, r.y + 4, r.width - 8, r.height - 8},
                        FontMedium, 0, {l.okLabel, l.cancelLabel});
    if (focused) {
        // The last pixel of the button is at x + width - 1, so the - 4 leaves the same 3 pixels as
        // the + 3 does on the other side.
        const int32_t x0 = r.x + 3, y0 = r.y + 3, x1 = r.x + r.width - 4, y1 = r.y + r.height - 4;
        gfx::DrawLine(x0, y0, x1, y0, 1, kFocusColour);
        gfx::DrawLine(x0, y1, x1, y1, 1, kFocusColour);
        gfx::DrawLine(x0, y0, x0, y1, 1, kFocusColour);
        gfx::DrawLine(x1, y0, x1, y1, 1, kFocusColour);
    }
    gfx::PresentRect(r);
}

bool Inside(const ScreenRect& r, ScreenPoint p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

}  // namespace

BriefingDialogLayout LayOutBriefingDialog(int32_t which) {
    BriefingDialogLayout l;
    g_template = DialogTemplate{};
    BriefingDialogTemplate(BriefingDialogOf(which).templateName, g_template);
    // A template without a size falls back to 186 x 95 units, which gives 325 x 186 pixels with
    // the title band and puts the box at 153, 124.
    const int32_t width = Px(g_template.cx > 0 ? g_template.cx : 186);
    const int32_t height = Py(g_template.cy > 0 ? g_template.cy : 95) + kTitleBand;
    l.box = ScreenRect{(632 - width) / 2, (434 - height) / 2, width, height};
    auto place = [&](const DialogTemplate::Control& c) {
        return ScreenRect{l.box.x + Px(c.x), l.box.y + kTitleBand + Py(c.y), Px(c.cx), Py(c.cy)};
    };
    // Default places, in template units, for a part whose control the template lacks; the loop
    // below replaces those it does carry.
    l.edit = ScreenRect{l.box.x + Px(7), l.box.y + kTitleBand + Py(7), Px(172), Py(60)};
    l.ok = ScreenRect{l.box.x + Px(35), l.box.y + kTitleBand + Py(74), Px(50), Py(14)};
    l.cancel = ScreenRect{l.box.x + Px(101), l.box.y + kTitleBand + Py(74), Px(50), Py(14)};
    for (const DialogTemplate::Control& c : g_template.controls) {
        if (c.id == BriefingEditControl) l.edit = place(c);
        if (c.id == DialogOkButton) {
            l.ok = place(c);
            // An empty text keeps the default label of the layout.
            if (!c.text.empty()) l.okLabel = c.text.c_str();
        }
        if (c.id == DialogCancelButton) {
            l.cancel = place(c);
            if (!c.text.empty()) l.cancelLabel = c.text.c_str();
        }
    }
    return l;
}

int32_t OpenBriefingDialog = -1;
BriefingDialogLayout OpenBriefingDialogLayout;
namespace {
// Not owned: it points at the field local to RunBriefingTextDialog and is null whenever no dialog
// runs.
const gfx::CMultiLineEdit* g_openField = nullptr;
}
std::string OpenBriefingDialogText() { return g_openField ? g_openField->Text() : std::string(); }

int32_t RunBriefingTextDialog(int32_t which) {
    // A number out of range is answered as CANCEL before anything is opened or published.
    if (which < 0 || which >= BriefingTextCount) return 2;
    const std::string initial = OpenBriefingText(which);
    BriefingDialogLayout l;
    // The panel opened centred in the window, keeping the screen under it; its parts follow it
    // wherever it landed. Done again at the window's new size when it is laid out anew.
    auto openPanel = [&] {
        l = LayOutBriefingDialog(which);
        // Read only after the layout, which has just refilled g_template.
        const char* caption = g_template.caption.empty() ? BriefingDialogOf(which).caption : g_template.caption.c_str();
        const ScreenRect planned = l.box;
        l.box = gfx::LabelWithHelp(caption, l.box.width, l.box.height, false, true);
        // The panel may land elsewhere than planned, so field and buttons move by the same offset;
        // a box 10 further right gives dx = 10 for all three.
        const int32_t dx = l.box.x - planned.x, dy = l.box.y - planned.y;
        for (ScreenRect* r : {&l.edit, &l.ok, &l.cancel}) {
            r->x += dx;
            r->y += dy;
        }
    };
    openPanel();
    gfx::CMultiLineEdit edit(l.edit, BriefingTextMaxBytes);
    edit.SetText(initial);
    // Kept outside the loop class because drawAll reads it too; both work on this one variable.
    int focus = 0;  // the field, OK, CANCEL
    auto drawAll = [&] {
        edit.Draw(focus == 0);
        DrawDialogButton(l, true, focus == 1, false);
        DrawDialogButton(l, false, focus == 2, false);
    };
    drawAll();
    gfx::PresentRect(l.box);
    // A size change takes no answer and loses nothing typed: the dialog stands anew at the
    // window's new size with its text, caret, selection and focus as they were.
    auto layOutAgain = [&] {
        openPanel();
        // The field is moved, not built again, which is what keeps its text, caret and selection.
        edit.MoveTo(l.edit.x, l.edit.y);
        OpenBriefingDialogLayout = l;
        drawAll();
        gfx::PresentRect(l.box);
    };
    gfx::screen::FlushUserMessages();
    OpenBriefingDialog = which;
    OpenBriefingDialogLayout = l;
    g_openField = &edit;

    // The field takes the keys, the drags and the wheel itself; Tab moves the focus, Enter and the
    // space bar press the focused button, Escape cancels.
    class CBriefingLoop : public editors::CEditorPanel {
    public:
        CBriefingLoop(const BriefingDialogLayout& layout, gfx::CMultiLineEdit& field, int& focused,
                      std::function<void()> redraw, std::function<void()> again)
            : editors::CEditorPanel(gfx::ModalButtons::Left), l(layout), edit(field), focus(focused),
              drawAll(std::move(redraw)), layOutAgain(std::move(again)) {}
        bool LayOutAgain() override {
            // The field has moved under the mouse, so a drag begun at its old place is given up.
            dragging = false;
            layOutAgain();
            return true;
        }

        bool OnFirstLook(const platform::Message& message) override {
            platform::Message m = message;
            switch (m.message) {
                case platform::WM_KEYDOWN: {
                    // A key that TranslateMessage takes stops here, so KeyDown sees only the
                    // others; characters come in through OnChar.
                    if (platform::TranslateMessage(m)) return true;
                    const bool shift = platform::GetMessageKeyState(platform::VK_SHIFT) < 0;
                    const bool ctrl = platform::GetMessageKeyState(platform::VK_CONTROL) < 0;
                    if (focus == 0 && edit.KeyDown(static_cast<int32_t>(m.wParam), shift, ctrl)) edit.Draw(true);
                    return true;
                }
                case platform::WM_MOUSEMOVE: {
                    const ScreenPoint p = editors::MessagePoint(m);
                    // OnClick takes its point from here, not from the press message.
                    gfx::screen::CursorPoint = p;
                    // The button state is checked on each move as well, so a drag whose release
                    // never arrived ends at the next move without the button.
                    if (dragging && (m.wParam & platform::MK_LBUTTON)) {
                        edit.MouseDrag(p);
                        edit.Draw(focus == 0);
                    } else {
                        dragging = false;
                    }
                    editors::WantFingerCursor(Inside(l.ok, p) || Inside(l.cancel, p));
                    return true;
                }
                case platform::WM_LBUTTONUP: dragging = false; return true;
                case platform::WM_MOUSEWHEEL:
                    // One notch forward scrolls 3 lines up. Multiplying before dividing lets half
                    // a notch still give -1 instead of 0.
                    edit.ScrollLines(-3 * platform::WheelDelta(m.wParam) / platform::WHEEL_DELTA);
                    edit.Draw(focus == 0);
                    return true;
                default: return false;
            }
        }
        bool OnClick(const platform::Message& press) override {
            const ScreenPoint p = gfx::screen::CursorPoint;
            if (Inside(l.edit, p)) {
                focus = 0;
                edit.MouseDown(p, (press.wParam & platform::MK_SHIFT) != 0);
                dragging = true;
                // Everything is drawn, not just the field, so that a focus frame on a button goes
                // away.
                drawAll();
            } else if (Inside(l.ok, p) || Inside(l.cancel, p)) {
                const bool ok = Inside(l.ok, p);
                PlayUiSound("click");
                DrawDialogButton(l, ok, true, true);
                // The button stays drawn pressed until the mouse is released; only then is the
                // answer given.
                WaitMouseButtonsUp();
                Answer(ok ? 1 : 2);
            } else {
                return false;
            }
            return true;
        }
        // Replaces the base panel's rule that Enter ends the dialog, since Enter in the field is
        // text. Escape and Tab are tested first and so never reach the field; other characters do
        // nothing while a button has the focus.
        gfx::ModalStep OnChar(uint32_t c) override {
            if (c == platform::CharEscape) {
                Answer(2);
            } else if (c == platform::CharTab) {
                // Adding 2 modulo 3 is one step back: with Shift the field (0) goes to CANCEL (2),
                // without it to OK (1).
                focus = (focus + (platform::GetMessageKeyState(platform::VK_SHIFT) < 0 ? 2 : 1)) % 3;
                drawAll();
            } else if (focus != 0 && (c == platform::CharEnter || c == ' ')) {
                Answer(focus == 1 ? 1 : 2);
            } else if (focus == 0) {
                if (!edit.TypeCharacter(c)) editors::MissBeep();
                edit.Draw(true);
            }
            return gfx::ModalStep::Continue;
        }

        int32_t result = 2;  // every other ending cancels

    private:
        // The one way an answer is given: it records the result and asks the loop to end through
        // endNow.
        void Answer(int32_t answer) {
            result = answer;
            endNow = true;
        }
        const BriefingDialogLayout& l;
        gfx::CMultiLineEdit& edit;
        int& focus;
        std::function<void()> drawAll, layOutAgain;
        bool dragging = false;
    } loop(l, edit, focus, drawAll, layOutAgain);
    // The recorded result counts only when the panel itself ended the loop; any other reason is a
    // cancel.
    const int32_t result = gfx::RunModalLoop(loop).reason == gfx::ModalEnd::Ended ? loop.result : 2;
    OpenBriefingDialog = -1;
    // Cleared before the field goes out of scope, so that OpenBriefingDialogText never reads a
    // dead object.
    g_openField = nullptr;
    if (result == 1) StoreBriefingText(which, edit.Text());
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
    return result;
}
