// Drawing contexts of the back buffer and the window.
#include "gfx/DeviceContext.h"

#include "gfx/DrawingSurface.h"
#include "platform/sdl/Window.h"

namespace gfx::screen {

CDeviceContext BackBufferDC(CDeviceContext::Target::BackBuffer);
CDeviceContext WindowDC(CDeviceContext::Target::Window);

platform::CSurface* CDeviceContext::Surface() {
    if (target_ == Target::BackBuffer) return BackBufferBitmap.Valid() ? &BackBufferBitmap : nullptr;
    if (!platform::MainWindowExists()) return nullptr;
    // The view is taken again on each call and kept in the member, so a pointer returned earlier
    // sees the new view; ask again rather than hold it.
    view_ = platform::WindowClientView();
    return view_.Valid() ? &view_ : nullptr;
}

void CDeviceContext::Show(platform::Rect rect) {
    if (target_ == Target::Window && platform::MainWindowExists()) platform::UpdateClientRect(rect);
}

void CDeviceContext::Reset() {
    font = nullptr;
    textColour = 0;
    backColour = 0xFFFFFF;
    backMode = BackgroundMode::Opaque;
    characterExtra = 0;
    // The clip rectangle belongs to the bitmap, not to this context, so resetting the fields alone
    // would leave later drawing clipped.
    if (target_ == Target::BackBuffer && BackBufferBitmap.Valid()) BackBufferBitmap.ClearClip();
}

}  // namespace gfx::screen
