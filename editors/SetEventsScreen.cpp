// The "Set Events" screen.
#include "editors/SetEventsScreen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "editors/EditorLoop.h"
#include "engine/turn/EventEditorHelp.h"
#include "engine/turn/EventTriggers.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Keys.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/EventTable.h"

// Runs a modal editor page over the event table: it lays out the panels and buttons, hit-tests the
// mouse, and turns each press into an edit, a scroll, a sort or the exit. Drawing sets
// SetEventsPanel first, and every panel, field and button rectangle is computed from it, so
// drawing and hit-testing agree. EventSpotAt names what lies under CursorPoint, EventScreenClick
// decides what a press there means, and ClickSetEvents carries it out and redraws what changed.
// The page shown follows EventScrollTop, which is clamped again at each use. RunSetEventsScreen
// holds the order: draw, loop, reset the event states, restore the screen.
ScreenRect SetEventsPanel;
bool SetEventsScreenOpen = false;
platform::MenuHandle SetEventsOpenMenu = nullptr;
ScreenPoint SetEventsMenuPoint;

// The index is the button number used by EventButtonRect and EventSpotAt. ClickSetEvents also
// relies on this order: button 0 scrolls back, and button 3 sorts by trigger.
const int32_t EventButtonImages[5] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonDone,
                                      sheet::ButtonSortByTrigger, sheet::ButtonSortByEffect};

// GetAsyncKeyState sets the top bit of its short result while the button is held, so a negative
// value means down now.
std::function<bool(bool)> EventMouseButtonDown = [](bool right) {
    return platform::GetAsyncKeyState(right ? platform::VK_RBUTTON : platform::VK_LBUTTON) < 0;
};
// With TPM_RETURNCMD the call returns the chosen item's id, and 0 when the menu is dismissed,
// instead of posting a command.
std::function<int32_t(platform::MenuHandle, int32_t, int32_t)> TrackEventKindMenu =
    [](platform::MenuHandle menu, int32_t x, int32_t y) {
        return platform::TrackPopupMenu(menu, platform::TPM_RETURNCMD | platform::TPM_RIGHTBUTTON, x, y);
    };

std::function<void(uint32_t)> EventRepeatWait = [](uint32_t ms) { platform::SleepMs(ms); };

namespace {

// The panels start 12 in from the left, and 12 + 588 + 12 gives the screen's width of 612.
constexpr int kPanelInset = 12, kFirstPanelTop = 20;
constexpr int kFieldsLeft = (EventPanelWidth - 3 * EventFieldWidth) / 2;  // 90
// The news line sits three rows of 17 below the first row of fields (3 * 17 = 51). A change of
// EventFieldHeight needs this number changed too.
constexpr int kFieldsTop = 20, kNewsBelow = 51;
constexpr int kFrame = sheet::FrameStrip;  // the event panel's frame
// The buttons begin at 306 - 92 = 214 across and 412 - 79 = 333 down. The third panel ends at 20 +
// 2 * 100 + 96 = 316, so the two areas do not overlap.
constexpr int kButtonSize = sheet::ButtonSize, kButtonPitch = 37, kButtonsLeft = SetEventsWidth / 2 - 92,
              kButtonsTop = SetEventsHeight - 79;

editors::HelpLines g_help;

// The right and bottom edges are outside, so neighbours that touch never both match: within a
// panel, field 0 covers x 90 to 225 and field 1 starts at 226.
bool Inside(const ScreenRect& r, ScreenPoint p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// Maps an event index to its place on the page, or -1 when it is scrolled out of view. With the
// top at 4, event 5 is panel 1 and event 3 gives -1.
int32_t PanelOfEvent(int32_t event) {
    const int32_t k = event - ClampEventScrollTop(EventScrollTop);
    return k >= 0 && k < EventPanelCount ? k : -1;
}

void ShowHelp(const EventHelpLines& h) { g_help.Show(h.upper.c_str(), h.lower.c_str()); }

// A press whose release already waits in the queue was a click quicker than the screen took it
// (a touchpad's tap, a busy machine): the button state reads up, yet the press must still step.
bool ReleaseWaiting(bool rightButton) {
    const uint32_t up = rightButton ? platform::WM_RBUTTONUP : platform::WM_LBUTTONUP;
    platform::Message m;
    // PM_NOREMOVE leaves the release in the queue, so looking for it does not take it from whoever
    // reads the messages next.
    return platform::PeekMessage(m, up, up, platform::PM_NOREMOVE);
}

}  // namespace

// Valid only after DrawSetEventsScreen has set SetEventsPanel; before that the rectangles are
// measured from an unset origin.
ScreenRect EventPanelRect(int panel) {
    return ScreenRect{SetEventsPanel.x + kPanelInset, SetEventsPanel.y + kFirstPanelTop + EventPanelPitch * panel,
                      EventPanelWidth, EventPanelHeight};
}

// Fields other than the news fill a grid of three columns, row by row: field 5 is column 2 (5 % 3)
// of row 1 (5 / 3). The news line takes the width of all three columns.
ScreenRect EventFieldRect(int panel, int field) {
    const ScreenRect p = EventPanelRect(panel);
    if (field == EventNewsField)
        return ScreenRect{p.x + kFieldsLeft, p.y + kFieldsTop + kNewsBelow, 3 * EventFieldWidth, EventFieldHeight};
    return ScreenRect{p.x + kFieldsLeft + EventFieldWidth * (field % 3), p.y + kFieldsTop + EventFieldHeight * (field / 3),
                      EventFieldWidth, EventFieldHeight};
}

ScreenRect EventButtonRect(int button) {
    return ScreenRect{SetEventsPanel.x + kButtonsLeft + kButtonPitch * button, SetEventsPanel.y + kButtonsTop,
                      kButtonSize, kButtonSize};
}

// Buttons are tested first and end the search, so a spot on a button carries no panel. A point in
// a panel but between its fields sets the panel and leaves the field unset.
EventScreenSpot EventSpotAt(ScreenPoint p) {
    EventScreenSpot spot;
    for (int b = 0; b < 5; ++b)
        if (Inside(EventButtonRect(b), p)) spot.button = b;
    if (spot.button >= 0) return spot;
    for (int k = 0; k < EventPanelCount; ++k) {
        if (!Inside(EventPanelRect(k), p)) continue;
        spot.panel = k;
        for (int f = 0; f < EventFieldCount; ++f)
            if (Inside(EventFieldRect(k, f), p)) spot.field = f;
    }
    return spot;
}

// Draws nothing for an event off the page, so callers may pass the event they changed without
// checking that it is visible.
void DrawEventListPanel(int32_t event, bool drawOnly) {
    const int k = PanelOfEvent(event);
    if (k < 0) return;
    const ScreenRect p = EventPanelRect(k);
    gfx::DrawFramedBox(p, 1);
    char title[32];
    // Events are stored from 0 and titled from 1: event 0 reads as number 1.
    FormatClipped(title, sizeof title, "%s %d", Text(TextId::Event), event + 1);
    // The title fitted between the frame (4 wide) and the first row of fields.
    gfx::DrawTextInBox(title, ScreenRect{p.x + kFrame, p.y + kFrame, p.width - 2 * kFrame, kFieldsTop - kFrame},
                       FontSmall, 0, gfx::TextAlign::Centre);
    // The fields of a panel are one set: its rows and columns read in the face the longest needs.
    std::vector<std::string> fields;
    // The texts are gathered before any button is drawn, because each button needs the whole set
    // to settle on the shared face.
    for (int f = 0; f < EventNewsField; ++f)
        if (IsEventFieldShown(event, f)) fields.push_back(EventFieldText(event, f).c_str());
    for (int f = 0; f < EventNewsField; ++f) {
        if (!IsEventFieldShown(event, f)) continue;
        const ScreenRect r = EventFieldRect(k, f);
        gfx::DrawTextButtonOfSet(r.x, r.y, EventFieldWidth, EventFieldText(event, f).c_str(), 0, fields);
    }
    if (IsEventFieldShown(event, EventNewsField)) {
        const ScreenRect r = EventFieldRect(k, EventNewsField);
        // The news is a line across the panel inside its frame, its ink from where its text always
        // began, to the field's bottom.
        gfx::DrawTextInBox(EventFieldText(event, EventNewsField).c_str(),
                           gfx::CentredLineBox(r.x + r.width / 2, r.y + 4, p.width - 2 * kFrame,
                                               r.height - 4 + gfx::TextInkAbove),
                           FontSmall, 0, gfx::TextAlign::Centre);
    }
    if (!drawOnly) gfx::PresentRect(p);
}

// Each panel is presented as it is drawn, unlike in DrawSetEventsScreen, which presents the whole
// screen once at the end.
void DrawEventPanels() {
    const int32_t top = ClampEventScrollTop(EventScrollTop);
    for (int k = 0; k < EventPanelCount; ++k) DrawEventListPanel(top + k);
}

// Changes only the help lines; the event panels themselves are drawn by DrawEventListPanel.
void DrawEventPanel() { ShowHelp(EventScreenHelp(EventSpotAt(gfx::screen::CursorPoint))); }

void DrawSetEventsScreen() {
    // This must come first: the button and panel rectangles below are all measured from
    // SetEventsPanel.
    SetEventsPanel = gfx::LabelWithHelp(Text(TextId::SetEvents), SetEventsWidth, SetEventsHeight, false, true);
    for (int b = 0; b < 5; ++b) {
        const ScreenRect r = EventButtonRect(b);
        gfx::DrawButton(r.x, r.y, EventButtonImages[b], false, false);
    }
    const int32_t top = ClampEventScrollTop(EventScrollTop);
    for (int k = 0; k < EventPanelCount; ++k) DrawEventListPanel(top + k, true);
    gfx::PresentRect(SetEventsPanel);
    // Starts from a fresh HelpLines so that nothing kept from an earlier opening of the screen
    // carries over.
    g_help = editors::HelpLines{};
    g_help.Show(Text(TextId::SetEvents), Text(TextId::ClickHereToExitSetEvents));
}

namespace {

// Builds the pop-up menu from the rules' list, waits for a choice, stores it and redraws the event
// if the choice was accepted. The menu belongs to this function, which destroys it on its single
// way out.
void ChooseKind(int32_t event, bool effect) {
    const std::vector<EventKindMenuItem> items = EventKindMenu(event, effect);
    platform::MenuHandle menu = platform::CreatePopupMenu();
    for (const EventKindMenuItem& item : items) {
        // The column break is combined with the flags of separators as well as items, so either
        // can start a new column.
        const uint32_t column = item.columnBreak ? uint32_t{platform::MF_MENUBREAK} : 0u;
        if (item.separator) {
            platform::AppendMenu(menu, platform::MF_SEPARATOR | column, 0, nullptr);
            continue;
        }
        uint32_t flags = platform::MF_STRING | column;
        if (!item.enabled) flags |= platform::MF_GRAYED;
        if (item.checked) flags |= platform::MF_CHECKED;
        // Ids are the kind plus 1 because 0 is what tracking returns for no choice. Kind 0 gets id
        // 1, and chosen - 1 turns it back into 0 below.
        platform::AppendMenu(menu, flags, static_cast<uintptr_t>(item.kind) + 1, item.name.c_str());
    }
    SetEventsOpenMenu = menu;
    SetEventsMenuPoint = gfx::screen::CursorPoint;
    const int32_t chosen = TrackEventKindMenu(menu, gfx::screen::CursorPoint.x, gfx::screen::CursorPoint.y);
    // Cleared before the menu is destroyed, so the global never holds a dead handle.
    SetEventsOpenMenu = nullptr;
    platform::DestroyMenu(menu);
    if (chosen > 0 && ChooseEventKind(event, effect, chosen - 1)) DrawEventListPanel(event);
    // The press that closed the menu must be over and its messages gone before the loop resumes,
    // or it could act on the screen beneath. The cursor point is then marked as unknown, so the
    // help is not taken from where the menu was opened.
    WaitMouseButtonsUp();
    gfx::screen::DrainWindowMessages();
    gfx::screen::CursorPoint.x = gfx::screen::NoMousePointX;
    DrawEventPanel();
}

}  // namespace

void ChooseEventTriggerKind(int32_t event) { ChooseKind(event, false); }
void ChooseEventEffectKind(int32_t event) { ChooseKind(event, true); }

bool ClickSetEvents(bool rightButton) {
    const EventScreenSpot spot = EventSpotAt(gfx::screen::CursorPoint);
    // Meaningful only when a panel was hit; the button cases below do not use it. With the top at
    // 6, panel 2 gives event 8.
    const int32_t event = ClampEventScrollTop(EventScrollTop) + spot.panel;
    switch (EventScreenClick(spot, rightButton)) {
    case EventClick::Nothing: break;
    case EventClick::Beep: editors::MissBeep(); break;
    case EventClick::ChooseTrigger: ChooseEventTriggerKind(event); break;
    case EventClick::ChooseEffect: ChooseEventEffectKind(event); break;
    case EventClick::Prompt:
        if (PromptEventValue(event, spot.field)) DrawEventListPanel(event);
        // The help is refreshed even when the prompt changed nothing, while the panel is redrawn
        // only after a change.
        DrawEventPanel();
        break;
    case EventClick::Copy:
        if (!CopyEvent(event)) {
            editors::MissBeep();
            break;
        }
        DrawEventPanels();
        // The result of the copy is shown in the help lines, so DrawEventPanel is not called here:
        // it would replace the message at once.
        g_help.Show(EventCopiedText(event).c_str(), EventCountsText().c_str());
        break;
    case EventClick::ScrollBack:
    case EventClick::ScrollForward: {
        const int dir = spot.button == 0 ? -1 : 1;
        const ScreenRect r = EventButtonRect(spot.button);
        PlayUiSound("click");
        HeldEventButton held;
        // Only the first poll may count a waiting release as a press, which gives a quick tap its
        // step. Later polls go by the button state alone; otherwise the release still in the queue
        // would keep the button held.
        held.isDown = [first = true](bool right) mutable {
            const bool down = EventMouseButtonDown(right) || (first && ReleaseWaiting(right));
            first = false;
            return down;
        };
        held.showPressed = [r, spot](bool pressed) {
            if (pressed)
                gfx::DrawButtonPressedImage(r.x, r.y);
            else
                gfx::DrawButton(r.x, r.y, EventButtonImages[spot.button], false, true);
        };
        held.listMoved = [] { DrawEventPanels(); };
        held.wait = [](uint32_t ms) { EventRepeatWait(ms); };
        RepeatHeldEventButton(dir, rightButton, held);
        // The list may have moved under a still mouse, so the help is worked out again for the
        // event now there.
        DrawEventPanel();
        break;
    }
    case EventClick::Exit: return false;
    case EventClick::SortByTrigger:
    case EventClick::SortByEffect:
        PlayUiSound("click");
        SortEvents(spot.button == 3 ? 0 : 1);
        DrawEventPanels();
        DrawEventPanel();
        break;
    }
    return true;
}

void RunSetEventsLoop() {
    // Both buttons click; a click that leaves the screen closes it at once.
    class CSetEventsPanel : public editors::CEditorPanel {
    public:
        using editors::CEditorPanel::CEditorPanel;
        // The finger shows over a whole panel, not just over its fields.
        void OnHover() override {
            const EventScreenSpot spot = EventSpotAt(gfx::screen::CursorPoint);
            editors::WantFingerCursor(spot.button >= 0 || spot.panel >= 0);
            DrawEventPanel();
        }
        bool OnClick(const platform::Message& press) override {
            if (!ClickSetEvents(press.message == platform::WM_RBUTTONDOWN)) {
                // Waits for the release before ending, so that the button is not still down when
                // the previous screen returns.
                WaitMouseButtonsUp();
                endNow = true;
            }
            return true;
        }
    } panel(gfx::ModalButtons::LeftAndRight);
    gfx::RunModalLoop(panel);
}

void RunSetEventsScreen() {
    DrawSetEventsScreen();
    SetEventsScreenOpen = true;
    RunSetEventsLoop();
    SetEventsScreenOpen = false;
    // Done once after the loop, however it ended, so the run states are set again after the last
    // edit.
    ResetEventStatesAfterEdit();
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
    g_help.Close();
}
