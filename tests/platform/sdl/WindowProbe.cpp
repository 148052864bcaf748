// A small windowed program for the end-to-end harness: it opens a window, fills it, writes a line of
// text, marks each left click with a square, opens a pop-up menu on a right click, logs keys and
// choices, and quits when the window is closed.
#include <cstdio>
#include <memory>

#include "platform/sdl/Keys.h"
#include "platform/sdl/Menu.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Text.h"
#include "platform/sdl/Window.h"

using namespace platform;

// Exits with 2 when the platform does not start, 3 when there is no window, and otherwise with the
// quit message's value.
int main() {
    if (!InitPlatform()) return 2;
    if (!CreateMainWindow("Window probe", 640, 480, false)) return 3;
    // A back buffer larger than the window, as the program's work area is.
    CSurface back(800, 600);
    FillRect(back, back.Bounds(), Rgb(0x18, 0x18, 0x18));
    FillRect(back, Rect{100, 50, 100, 50}, Rgb(200, 63, 63));
    // Without the font only the line of text is left out; the window and its input still work.
    if (std::unique_ptr<CFont> font = CreateFont("MS San Serif", FontHeightForPoints(8), 900)) {
        TextStyle style;
        style.colour = Rgb(255, 215, 0);
        style.characterExtra = 1;
        DrawTextUtf8(back, *font, "Window probe: the quick brown fox jumps over the lazy dog", 100, 120, style);
    }
    MenuHandle menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 1, "&First");
    AppendMenu(menu, MF_STRING | MF_CHECKED, 2, "&Second\tF2");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_GRAYED, 3, "&Greyed");
    AppendMenu(menu, MF_STRING, 4, "&Third");

    // The procedure holds back and menu by reference, so both must outlive the message loop; they
    // are locals of main for that reason.
    SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
        switch (message) {
            case WM_PAINT: {
                PaintInfo paint = BeginPaint();
                // Only the area asked for is copied, from a buffer that keeps all earlier drawing.
                PresentRect(back, paint.rect);
                EndPaint(paint);
                return 0;
            }
            case WM_LBUTTONDOWN: {
                // 11 x 11 pixels centred on the click: one at (100, 80) marks 95 to 105 by 75 to
                // 85. The square goes into the back buffer, so later repaints keep it, and is
                // presented at once.
                Rect mark{XFromLParam(l) - 5, YFromLParam(l) - 5, 11, 11};
                FillRect(back, mark, Rgb(255, 215, 0));
                PresentRect(back, mark);
                std::printf("probe: click at %d,%d\n", XFromLParam(l), YFromLParam(l));
                // Output to a pipe is buffered, so a reader would otherwise see the line late.
                std::fflush(stdout);
                return 0;
            }
            case WM_RBUTTONDOWN: {
                // TPM_RETURNCMD makes the choice the call's result, so no command message is
                // handled here.
                int32_t chosen = TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, XFromLParam(l), YFromLParam(l));
                std::printf("probe: chose %d\n", chosen);
                std::fflush(stdout);
                return 0;
            }
            case WM_KEYDOWN:
                std::printf("probe: key %d\n", static_cast<int>(w));
                std::fflush(stdout);
                return 0;
            case WM_CHAR:
                std::printf("probe: character %d\n", static_cast<int>(w));
                std::fflush(stdout);
                return 0;
            case WM_SIZE:
                // The size is packed like a mouse position, width where x would be and height
                // where y would be.
                std::printf("probe: size %d x %d\n", XFromLParam(l), YFromLParam(l));
                std::fflush(stdout);
                return 0;
            case WM_DESTROY:
                // Ends the GetMessage loop; its 0 becomes the exit code.
                PostQuitMessage(0);
                return 0;
            default:
                return DefWindowProc(message, w, l);
        }
    });

    // Declared outside the loop because its wParam is read after the quit message has ended it.
    Message m;
    while (GetMessage(m)) {
        TranslateMessage(m);
        DispatchMessage(m);
    }
    DestroyMenu(menu);
    std::printf("probe: closed cleanly\n");
    ShutdownPlatform();
    return static_cast<int>(m.wParam);
}
