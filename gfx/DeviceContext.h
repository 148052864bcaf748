// Where a drawing call draws and the text state it draws with: the back buffer, into which every
// screen draws, or the window itself, which only the pressed and hover faces of buttons touch.
// The text state (font, colours, background mode, extra spacing) is what the font records save
// before a text and put back after it; presenting a rectangle makes the back buffer's context
// afresh, so whatever a caller set on it lasts only until the next presentation.
#pragma once
#include <cstdint>

#include "platform/sdl/Geometry.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Text.h"

namespace gfx::screen {

enum class BackgroundMode : int32_t { Transparent = 1, Opaque = 2 };

class CDeviceContext {
public:
    enum class Target { BackBuffer, Window };
    explicit CDeviceContext(Target target) : target_(target) {}

    // The surface drawn on: the back buffer, or a view of the window's client area taken now (the
    // window's image is made anew when the window changes size). Null when there is none.
    platform::CSurface* Surface();
    // After drawing straight onto the window: shows rect (client coordinates). Nothing for the
    // back buffer, which reaches the window only when presented.
    void Show(platform::Rect rect);
    // The state of a freshly made context: no font, black text on a white opaque background, no
    // extra spacing; for the back buffer, no clip rectangle either.
    void Reset();
    bool IsWindow() const { return target_ == Target::Window; }

    const platform::CFont* font = nullptr;  // null: the system's font
    platform::ColorRef textColour = 0;
    platform::ColorRef backColour = 0xFFFFFF;
    BackgroundMode backMode = BackgroundMode::Opaque;
    int32_t characterExtra = 0;

private:
    Target target_;
    platform::CSurface view_;
};

// Every drawing goes here; it draws on BackBufferBitmap (DrawingSurface.h).
extern CDeviceContext BackBufferDC;
// The main window's own picture.
extern CDeviceContext WindowDC;

}  // namespace gfx::screen
