/*
 * Passes requests about the main window's icon and placement, the clipboard and addresses to open
 * on to SDL or to the desktop's opener. The window calls take the SDL window from detail::Window()
 * and answer false while there is none, whereas the clipboard calls need just SDL's video part
 * started. Placement comes in separate steps: a caller can read a place, test its rectangle
 * against the displays and then apply it.
 */
#include "platform/sdl/Desktop.h"

#include <SDL.h>

#include <vector>

#include "platform/posix/DesktopOpener.h"
#include "platform/sdl/Internal.h"

namespace platform {

bool SetWindowIcon(const CSurface& image) {
    if (!detail::HasWindow() || !image.Valid()) return false;
    // A copy in the plain ARGB layout, white made transparent.
    std::vector<Pixel> pixels(static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height()));
    for (int32_t y = 0; y < image.Height(); ++y)
        for (int32_t x = 0; x < image.Width(); ++x) {
            // The source's top byte plays no part: 0xFFFFFF becomes 0, and 0x102030 becomes the
            // opaque 0xFF102030.
            const Pixel p = image.At(x, y);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(image.Width()) + static_cast<size_t>(x)] =
                (p & 0xFFFFFFu) == 0xFFFFFFu ? 0u : (p | 0xFF000000u);
        }
    // The surface borrows the vector's memory, so pixels must outlive it. SDL_SetWindowIcon keeps
    // its own copy, which lets both go at the end.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.Width(), image.Height(), 32,
                                                        image.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_SetWindowIcon(detail::Window().window, s);
    SDL_FreeSurface(s);
    return true;
}

bool GetWindowPlace(WindowPlace& place) {
    if (!detail::HasWindow()) return false;
    SDL_Window* w = detail::Window().window;
    const uint32_t flags = SDL_GetWindowFlags(w);
    place.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    place.normal = Rect{x, y, width, height};
    return true;
}

bool RectOnDisplay(Rect rect) {
    if (rect.Empty()) return false;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) != 0) continue;
        const Rect bounds{b.x, b.y, b.w, b.h};
        // Clipping leaves a rectangle unchanged when it lies wholly inside: 100 wide at x 1900 on
        // a display 1920 wide is cut to 20 and fails. One that straddles two displays fails on
        // both.
        if (Intersect(rect, bounds) == rect) return true;
    }
    return false;
}

bool SetWindowPlace(const WindowPlace& place) {
    if (!detail::HasWindow()) return false;
    SDL_Window* w = detail::Window().window;
    // Restoring comes first so that position and size apply to the normal frame, and maximising
    // last, which leaves that frame to return to.
    if (SDL_GetWindowFlags(w) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(w);
    SDL_SetWindowPosition(w, place.normal.x, place.normal.y);
    SDL_SetWindowSize(w, place.normal.width, place.normal.height);
    if (place.maximised) SDL_MaximizeWindow(w);
    return true;
}

// SDL's own opening reports success even where the desktop has no opener at all.
bool OpenUrl(const char* url) { return url && *url && OpenWithDesktopOpener(url); }

bool SetClipboardText(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string GetClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // The text belongs to SDL's allocator and goes back through SDL_free once it is copied.
    SDL_free(text);
    return out;
}

}  // namespace platform
