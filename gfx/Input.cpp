// Mouse, cursor and queue operations of the screens.
#include "gfx/Input.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "gfx/SheetLayout.h"
#include "platform/posix/Resources.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Sheets.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"
#include "services/Shell.h"

namespace gfx::screen {

ScreenPoint CursorPoint{NoMousePointX, 0};
int32_t CursorShown = 1;
int32_t BusyCursorOn = 0;
uint8_t ProgramClosing = 0;
platform::CursorHandle CurrentCursor = nullptr, SavedCursor = nullptr, WaitCursor = nullptr, ArrowCursor = nullptr,
                       FingerCursor = nullptr;
platform::CursorHandle NullCursor = nullptr;
platform::CursorHandle ScrollCursors[8] = {}, CrosshairCursor = nullptr, CirclesCursor = nullptr,
                       BoxCursor = nullptr;

namespace {

uint32_t Read32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// The slots of the thirteen resource cursors, in the order of the resource table.
platform::CursorHandle* ResourceCursorSlot(int i) {
    if (i < 8) return &ScrollCursors[i];
    switch (i) {
        case 8: return &FingerCursor;
        case 9: return &NullCursor;
        case 10: return &CrosshairCursor;
        case 11: return &CirclesCursor;
        default: return &BoxCursor;
    }
}

}  // namespace

bool DecodeResourceCursor(const unsigned char* data, size_t size, platform::CSurface& image) {
    // The directory (6 bytes) and its one entry (16): size, hot spot, the image's bytes and offset.
    if (!data || size < 22) return false;
    const int32_t w = data[6] ? data[6] : 256, h = data[7] ? data[7] : 256;
    const uint32_t offset = Read32(data + 18);
    if (offset > size || size - offset < 40) return false;
    const unsigned char* header = data + offset;
    const uint32_t headerSize = Read32(header);
    const int32_t bits = header[14] | header[15] << 8;
    if (headerSize < 40 || bits != 32 || headerSize > size - offset) return false;
    const size_t colourBytes = size_t(w) * size_t(h) * 4, maskStride = (size_t(w) + 31) / 32 * 4;
    const size_t pixelsAt = size_t(offset) + headerSize;
    if (size - pixelsAt < colourBytes + maskStride * size_t(h)) return false;
    const unsigned char* colour = data + pixelsAt;
    const unsigned char* mask = colour + colourBytes;
    image = platform::CSurface(w, h);
    for (int32_t y = 0; y < h; ++y) {
        // Rows bottom-up, the mask's after the colours'.
        const unsigned char* row = colour + size_t(h - 1 - y) * size_t(w) * 4;
        const unsigned char* maskRow = mask + size_t(h - 1 - y) * maskStride;
        for (int32_t x = 0; x < w; ++x) {
            const bool seeThrough = (maskRow[x / 8] & (0x80 >> (x % 8))) != 0;
            platform::ColorRef c = platform::ColorRef(row[4 * x + 2] | row[4 * x + 1] << 8 | row[4 * x] << 16);
            if (seeThrough) c = CursorClearColour;
            else if (c == CursorClearColour) c = CursorClearColour - 1;
            image.Set(x, y, platform::PixelFromColorRef(c));
        }
    }
    return true;
}

platform::CursorHandle CursorFromResource(const unsigned char* data, size_t size, int32_t hotX, int32_t hotY) {
    platform::CSurface image;
    if (!DecodeResourceCursor(data, size, image)) return nullptr;
    return platform::CreateImageCursor(image, {hotX, hotY}, CursorClearColour);
}

bool LoadResourceCursors() {
    platform::ModuleHandle module = ResourceModule ? ResourceModule : ProgramInstance();
    bool all = true;
    for (int i = 0; i < sheet::CursorCount; ++i) {
        const ResourceCursor* c = platform::LoadResourceCursor(module, sheet::Cursors[i].name);
        platform::CursorHandle made = c ? CursorFromResource(c->data, c->size, c->hotX, c->hotY) : nullptr;
        if (!made) {
            all = false;
            continue;
        }
        platform::CursorHandle* slot = ResourceCursorSlot(i);
        platform::CursorHandle old = *slot;
        *slot = made;
        const bool wasCurrent = old && CurrentCursor == old;
        if (old && SavedCursor == old) SavedCursor = made;
        if (wasCurrent) {
            CurrentCursor = made;
            platform::SetCursor(made);
        }
        // System shapes are shared and stay; an image cursor of the old module goes.
        if (old) platform::DestroyCursor(old);
    }
    return all;
}

void LoadSystemCursors() {
    ArrowCursor = platform::LoadSystemCursor(platform::SystemCursor::Arrow);
    WaitCursor = platform::LoadSystemCursor(platform::SystemCursor::Wait);
    FingerCursor = platform::LoadSystemCursor(platform::SystemCursor::Hand);
    NullCursor = platform::LoadSystemCursor(platform::SystemCursor::Blank);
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

namespace {

// The window's end and the program's: no flush or drain of the queue may drop them, since every
// loop still running must see them to unwind; nor a broken stack found while drawing, which the
// window must still tell.
bool NeverDropped(const platform::Message& m) {
    return m.message == platform::WM_CLOSE || m.message == platform::WM_DESTROY || m.message == platform::WM_QUIT ||
           m.message == MessageBrokenStack;
}

// Puts a message taken from the queue back behind what waits (the quit is a flag of its own).
void WaitAgain(const platform::Message& m) {
    if (m.message == platform::WM_QUIT)
        platform::PostQuitMessage(static_cast<int32_t>(m.wParam));
    else
        platform::PostMessage(m.message, m.wParam, m.lParam);
}

}  // namespace

void FlushUserMessages() {
    platform::Message m;
    // Each message ahead of the last WM_USER goes, but those never dropped are kept, in their
    // order, and wait on behind what is left. The count only guards against a queue that never
    // empties.
    std::vector<platform::Message> kept;
    for (int n = 0; n < 100000 && platform::PeekMessage(m, MessageEndModal, MessageEndModal, platform::PM_NOREMOVE);
         ++n) {
        if (!platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) break;
        if (NeverDropped(m)) kept.push_back(m);
    }
    for (const platform::Message& k : kept) WaitAgain(k);
    ScreenActive = 1;
}

namespace {
std::deque<platform::Message>& KeptCommands() {
    static std::deque<platform::Message> kept;
    return kept;
}
}  // namespace

void KeepCommandForTheWindow(const platform::Message& command) { KeptCommands().push_back(command); }

void KeepCommandForTheWindow(int32_t commandId) {
    platform::Message command{};
    command.message = platform::WM_COMMAND;
    command.wParam = static_cast<platform::WParam>(commandId);
    KeepCommandForTheWindow(command);
}

bool TakeCommandKeptForTheWindow(platform::Message& command) {
    if (KeptCommands().empty()) return false;
    command = KeptCommands().front();
    KeptCommands().pop_front();
    return true;
}

bool IsScreenActive() { return ScreenActive != 0; }

void MarkProgramClosing() { ProgramClosing = 1; }

bool IsProgramClosing() { return ProgramClosing != 0; }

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
        // The window's closing (which a pop-up menu dismissed by it leaves waiting) and the
        // program's end wait on, and nothing behind them goes.
        if (NeverDropped(m)) {
            WaitAgain(m);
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
bool IsDoubleWideBox(int32_t width, int32_t height) {
    return width == sheet::DoubleWideTextButtonWidth && (height == 19 || height == sheet::TextButtonHeight);
}
bool IsButtonBox(int32_t width, int32_t height) { return width == sheet::ButtonSize && height == sheet::ButtonSize; }
bool IsWideBox(int32_t width, int32_t height) {
    return width == sheet::WideButtonWidth && height == sheet::WideButtonHeight;
}
bool IsTextBox(int32_t width, int32_t height) {
    return width == sheet::TextButtonWidth && height == sheet::TextButtonHeight;
}

}  // namespace

bool PressPanelButton(int32_t left, int32_t top, int32_t width, int32_t height, bool withClick) {
    if (!MouseInBox(left, top, width, height)) return false;
    if (withClick) PlayUiSound("click");
    if (IsButtonBox(width, height)) DrawButtonPressedImage(left, top);
    else if (IsWideBox(width, height)) DrawTransparent(WindowDC, left, top, WideButtonsBitmap, 55, 0, 55, 19);
    else if (IsTextBox(width, height)) DrawTextButtonPressedImage(left, top);
    else if (IsDoubleWideBox(width, height)) DrawDoubleWideButtonPressedImage(left, top);
    if (!withClick) return true;
    WaitMouseButtonsUp();
    if (IsButtonBox(width, height)) DrawButtonHoverImage(left, top);
    else if (IsWideBox(width, height)) DrawWideButtonHoverImage(left, top);
    else if (IsTextBox(width, height)) DrawTextButtonHoverImage(left, top);
    else if (IsDoubleWideBox(width, height)) DrawDoubleWideButtonHoverImage(left, top);
    return true;
}

}  // namespace gfx::screen
