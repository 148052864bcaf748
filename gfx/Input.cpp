// Mouse, cursor and queue operations of the screens.
#include "gfx/Input.h"

#include <cstdlib>

#include "core/StartupSwitches.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Sheets.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"
#include "services/Shell.h"

namespace gfx::screen {

ScreenPoint CursorPoint{9999, 0};
int32_t CursorShown = 1;
int32_t BusyCursorOn = 0;
platform::CursorHandle CurrentCursor = nullptr, SavedCursor = nullptr, WaitCursor = nullptr, ArrowCursor = nullptr,
                       FingerCursor = nullptr;

void LoadSystemCursors() {
    ArrowCursor = platform::LoadSystemCursor(platform::SystemCursor::Arrow);
    WaitCursor = platform::LoadSystemCursor(platform::SystemCursor::Wait);
    FingerCursor = platform::LoadSystemCursor(platform::SystemCursor::Hand);
    CurrentCursor = ArrowCursor;
    platform::SetCursor(CurrentCursor);
}

bool PointInRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return CursorPoint.x >= left && CursorPoint.x <= right && CursorPoint.y >= top && CursorPoint.y <= bottom;
}

bool MouseInBox(int32_t left, int32_t top, int32_t width, int32_t height) {
    return CursorPoint.x >= left && CursorPoint.x <= left + width - 1 && CursorPoint.y >= top &&
           CursorPoint.y <= top + height - 1;
}

void MoveCursorToClientPoint(int32_t x, int32_t y) { platform::SetCursorPos(x, y); }

void ShowMouseCursor() {
    if (CursorShown) return;
    platform::ShowCursor(true);
    CursorShown = 1;
}

void HideMouseCursor() {
    if (!CursorShown) return;
    platform::ShowCursor(false);
    CursorShown = 0;
}

void SetBusyCursor(bool on) {
    if ((on ? 1 : 0) == BusyCursorOn) {
        if (on) platform::SetCursor(WaitCursor);
        return;
    }
    BusyCursorOn = on ? 1 : 0;
    if (on) {
        SavedCursor = CurrentCursor;
        platform::SetCursor(WaitCursor);
    } else {
        CurrentCursor = SavedCursor;
        platform::SetCursor(CurrentCursor);
    }
}

bool IsSkipDelay() {
    return platform::IsMinimised() || NoDelaySwitch != 0 || platform::GetKeyState(platform::VK_SHIFT) < 0 ||
           (platform::GetKeyState(platform::VK_CAPITAL) & 1) != 0;
}

void FlushUserMessages() {
    platform::Message m;
    // Each message ahead of the last WM_USER goes, whatever it is; the count only guards against a
    // queue that never empties.
    for (int n = 0; n < 100000 && platform::PeekMessage(m, MessageEndModal, MessageEndModal, platform::PM_NOREMOVE);
         ++n)
        platform::PeekMessage(m, 0, 0, platform::PM_REMOVE);
    ScreenActive = 1;
}

bool IsScreenActive() { return ScreenActive != 0; }

void PostWheelSteps(int32_t delta) {
    const int32_t steps = static_cast<int16_t>(delta) / platform::WHEEL_DELTA;
    for (int32_t i = 0; i < std::abs(steps); ++i)
        platform::PostMessage(steps > 0 ? MessageWheelStepUp : MessageWheelStepDown, 0, 0);
}

bool DrainWindowMessages() {
    platform::Message m;
    for (int n = 0; n < 10000 && platform::PeekMessage(m, 0, 0, platform::PM_REMOVE); ++n) {
        // A paint stays waiting until the window is painted, and only timers come after it.
        if (m.message == platform::WM_PAINT) break;
        // The program's end is never dropped: every loop must still see it.
        if (m.message == platform::WM_QUIT) {
            platform::PostQuitMessage(static_cast<int32_t>(m.wParam));
            break;
        }
    }
    return false;
}

namespace {

void WaitButtonUp(int32_t virtualKey) {
    while (platform::GetAsyncKeyState(virtualKey) < 0) platform::SleepMs(5);
}

}  // namespace

void WaitMouseButtonsUp() {
    // Nothing is handled while the button is held; what was drawn must be on screen meanwhile.
    platform::FlushFrame();
    WaitButtonUp(platform::VK_LBUTTON);
    DrainWindowMessages();
    WaitButtonUp(platform::VK_RBUTTON);
    DrainWindowMessages();
}

namespace {

// The double-wide text button's faces are 264 x 17; its box is taken as 19 high as well as 17.
bool IsDoubleWideBox(int32_t width, int32_t height) { return width == 264 && (height == 19 || height == 17); }

}  // namespace

bool PressPanelButton(int32_t left, int32_t top, int32_t width, int32_t height, bool withClick) {
    if (!MouseInBox(left, top, width, height)) return false;
    if (withClick) PlayUiSound("click");
    if (width == 25 && height == 25) DrawButtonPressedImage(left, top);
    else if (width == 55 && height == 19) DrawTransparent(WindowDC, left, top, WideButtonsBitmap, 55, 0, 55, 19);
    else if (width == 136 && height == 17) DrawTextButtonPressedImage(left, top);
    else if (IsDoubleWideBox(width, height)) DrawDoubleWideButtonPressedImage(left, top);
    if (!withClick) return true;
    WaitMouseButtonsUp();
    if (width == 25 && height == 25) DrawButtonHoverImage(left, top);
    else if (width == 55 && height == 19) DrawWideButtonHoverImage(left, top);
    else if (width == 136 && height == 17) DrawTextButtonHoverImage(left, top);
    else if (IsDoubleWideBox(width, height)) DrawDoubleWideButtonHoverImage(left, top);
    return true;
}

}  // namespace gfx::screen
