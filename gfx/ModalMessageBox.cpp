// The modal message box.
#include "gfx/ModalMessageBox.h"

#include <algorithm>
#include <cstring>

#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/OpenBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Cursor.h"
#include "services/Shell.h"

namespace gfx::screen {

namespace {

void DrawCentredLabel(const char* text, int32_t centreX, int32_t y) {
    const int32_t width = TextWidth(MediumFontRecord, text).width;
    DrawTextAt(MediumFontRecord, text, 0, centreX - width / 2, y);
}

void WantCursor(platform::CursorHandle cursor) {
    if (cursor == CurrentCursor) return;
    CurrentCursor = cursor;
    platform::SetCursor(cursor);
}

}  // namespace

MessageBoxLayout LayOutMessageBox(const char* text, const char* const labels[9]) {
    MessageBoxLayout b;
    // Four segments at most: whatever follows a fourth '|' is dropped.
    const char* rest = text ? text : "";
    for (auto& line : b.lines) {
        const char* bar = std::strchr(rest, '|');
        const size_t length = bar ? static_cast<size_t>(bar - rest) : std::strlen(rest);
        const size_t kept = Utf8PrefixLength(rest, length < sizeof line - 1 ? length : sizeof line - 1);
        std::memcpy(line, rest, kept);
        line[kept] = '\0';
        if (line[0]) ++b.lineCount;
        rest = bar ? bar + 1 : rest + length;
    }
    int32_t last = -1;
    for (int i = 0; i < 9; ++i) {
        CopyUtf8Clipped(b.labels[i], sizeof b.labels[i], labels && labels[i] ? labels[i] : "");
        if (b.labels[i][0]) {
            ++b.buttonCount;
            last = i;
        }
    }
    b.lastButton = last + 1 > 0 ? last + 1 : 1;
    b.height = 36 + 9 * b.lineCount + 17 * b.buttonCount;
    b.left = (ClientWidth - b.width) / 2;
    b.top = (ClientHeight - b.height) / 2;
    b.firstButtonTop = b.top + 28 + 9 * b.lineCount;
    return b;
}

int32_t MessageBoxSlotAt(const MessageBoxLayout& b, int32_t x, int32_t y) {
    for (int32_t i = 0; i < b.lastButton; ++i) {
        const int32_t top = b.firstButtonTop + 17 * i;
        if (x >= b.left + 12 && x <= b.left + 147 && y >= top && y <= top + 16) return i;
    }
    return -1;
}

namespace {

// The box over the screen: what it covers kept first (by the box itself, so that the saved screen
// of a panel it is opened in stays that panel's), then drawn on the back buffer and shown whole.
// The box's title and lines may overhang it (it is 160 wide whatever they hold): all of that is
// covered.
void DrawBox(const char* title, const MessageBoxLayout& b, CKeptArea& covered) {
    int32_t left = b.left, right = b.left + b.width;
    auto overhang = [&](const char* text) {
        if (!text || !text[0]) return;
        const int32_t width = TextWidth(MediumFontRecord, text).width;
        left = std::min(left, b.left + 80 - width / 2 - 2);
        right = std::max(right, b.left + 80 - width / 2 + width + 4);
    };
    overhang(title);
    for (const auto& line : b.lines) overhang(line);
    covered.Keep(left, b.top, right - left, b.height);
    DrawFramedPanel(title, b.left, b.top, b.width, b.height, 0, 0, 1);
    int32_t y = b.top + 15;
    for (const auto& line : b.lines) {
        if (!line[0]) continue;
        y += 9;
        DrawCentredLabel(line, b.left + 80, y);
    }
    for (int i = 0; i < 9; ++i) {
        if (!b.labels[i][0]) continue;
        const int32_t top = b.firstButtonTop + 17 * i;
        DrawTransparent(BackBufferDC, b.left + 12, top, WideTextButtonsBitmap, 0, 17, 136, 17);
        DrawCentredLabel(b.labels[i], b.left + 80, top + 4);
    }
    PresentAll();
}

// noChoice: the answer when the box ends without a button chosen.
int32_t RunMessageBox(const char* title, const char* text, const char* const labels[9], int32_t noChoice) {
    const MessageBoxLayout b = LayOutMessageBox(text, labels);
    int32_t result = noChoice;
    const OpenBoxMark open(OpenBox{OpenBoxKind::Message, title ? title : "", b.left, b.top, b.width, b.height, b});

    CKeptArea covered;
    DrawBox(title, b, covered);
    // The screen under the box back, shown.
    auto closeBox = [&covered] {
        covered.Restore();
        PresentAll();
    };
    FlushUserMessages();
    // The pointer starts on the first button, as a move there would leave it.
    CursorPoint = ScreenPoint{b.left + 80, b.firstButtonTop + 8};
    MoveCursorToClientPoint(b.left + 80, b.firstButtonTop + 8);
    WantCursor(FingerCursor);

    platform::Message m;
    for (;;) {
        if (!platform::GetMessage(m)) return result;
        switch (m.message) {
            case MessageEndModal: return result;
            case platform::WM_COMMAND:
            case platform::WM_DESTROY:
                closeBox();
                return noChoice;
            case platform::WM_SIZE:
                // Sizes arrive queued here: the window lays itself out again, and every modal
                // loop ends.
                ScreenActive = 0;
                platform::DispatchMessage(m);
                ScreenActive = 0;
                return noChoice;
            case platform::WM_MOUSEMOVE:
                CursorPoint = ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
                WantCursor(MessageBoxSlotAt(b, CursorPoint.x, CursorPoint.y) >= 0 ? FingerCursor : NullCursor);
                break;
            case platform::WM_LBUTTONDOWN: {
                CursorPoint = ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
                const int32_t slot = MessageBoxSlotAt(b, CursorPoint.x, CursorPoint.y);
                if (slot < 0) {
                    platform::Beep(0, 0);
                    break;
                }
                const int32_t slotTop = b.firstButtonTop + 17 * slot;
                PlayUiSound("click");
                DrawTextButtonPressedImage(b.left + 12, slotTop);
                WaitMouseButtonsUp();
                DrawTextButtonHoverImage(b.left + 12, slotTop);
                result = slot + 1 + ((m.wParam & platform::MK_SHIFT) ? b.lastButton : 0);
                closeBox();
                platform::PostMessage(MessageEndModal, 0, 0);
                break;
            }
            case platform::WM_CHAR: {
                const uint32_t c = static_cast<uint32_t>(m.wParam);
                bool chosen = false;
                if (c >= '1' && c <= '9' && static_cast<int32_t>(c - '0') <= b.lastButton) {
                    result = static_cast<int32_t>(c - '0');
                    chosen = true;
                } else if (b.lastButton == 1 && (c == 13 || c == 27)) {
                    result = 1;
                    chosen = true;
                }
                if (chosen) {
                    closeBox();
                    return result;
                }
                platform::Beep(0, 0);
                break;
            }
            case platform::WM_KEYDOWN: platform::TranslateMessage(m); break;
            default:
                if (m.message >= platform::WM_LBUTTONUP && m.message <= platform::WM_MBUTTONDBLCLK) break;
                platform::TranslateMessage(m);
                platform::DispatchMessage(m);
                break;
        }
        if (!ScreenActive) return result;
    }
}

}  // namespace

int32_t ModalMessageBox(const char* title, const char* text, const char* const labels[9]) {
    return RunMessageBox(title, text, labels, 1);
}

int32_t ModalChoiceBox(const char* title, const char* text, const char* const labels[9]) {
    return RunMessageBox(title, text, labels, 0);
}

}  // namespace gfx::screen
