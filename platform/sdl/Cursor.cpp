// Cursors on SDL's cursor calls. A handle is ours and outlives SDL's shape, so that the program's
// bookkeeping (current cursor, busy cursor) works the same when there is no display to show it.
#include "platform/sdl/Cursor.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/sdl/Internal.h"
#include "platform/sdl/Window.h"

namespace platform {

// kind means something only when system is true. sdl stays null while there is no shape to show,
// and the record is a valid handle all the same.
struct CursorRec {
    bool system = false;
    SystemCursor kind = SystemCursor::Arrow;
    Point hotSpot;
    SDL_Cursor* sdl = nullptr;
};

namespace {

struct CursorState {
    // Indexed by the value of SystemCursor, Arrow 0 to SizeNESW 8; a new kind needs a larger
    // array.
    std::array<std::unique_ptr<CursorRec>, 9> system;
    // Held by pointer so that handles stay good when the vector grows or an earlier cursor is
    // erased.
    std::vector<std::unique_ptr<CursorRec>> images;
    CursorHandle current = nullptr;
    int32_t showCount = 0;
};

CursorState& C() {
    static CursorState state;
    return state;
}

// A single pixel with zero alpha. The surface can be freed at once, as the cursor does not need it
// afterwards.
SDL_Cursor* MakeBlank() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    *static_cast<Uint32*>(s->pixels) = 0;
    SDL_Cursor* c = SDL_CreateColorCursor(s, 0, 0);
    SDL_FreeSurface(s);
    return c;
}

SDL_Cursor* MakeSystem(SystemCursor kind) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    switch (kind) {
        case SystemCursor::Arrow: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        case SystemCursor::Wait: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        case SystemCursor::Hand: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        case SystemCursor::Crosshair: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
        case SystemCursor::Blank: return MakeBlank();
        case SystemCursor::SizeNS: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
        case SystemCursor::SizeWE: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEWE);
        case SystemCursor::SizeNWSE: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENWSE);
        case SystemCursor::SizeNESW: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENESW);
    }
    return nullptr;
}

void ShowShape(CursorHandle cursor) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Null is shown as Blank, but SetCursor still keeps null as the current cursor, and GetCursor
    // answers it.
    if (!cursor) cursor = LoadSystemCursor(SystemCursor::Blank);
    // A system cursor asked for before the video started gets its shape now.
    if (!cursor->sdl && cursor->system) cursor->sdl = MakeSystem(cursor->kind);
    // Without a shape SDL goes on showing the one it had.
    if (cursor->sdl) SDL_SetCursor(cursor->sdl);
}

}  // namespace

namespace detail {

// CursorRec does not free its SDL shape, so that is done before the records go. System slots are
// empty until first asked for, hence the extra test. Every handle given out ends here, and the
// show counter returns to 0.
void ShutdownCursors() {
    CursorState& c = C();
    for (auto& rec : c.images)
        if (rec->sdl) SDL_FreeCursor(rec->sdl);
    for (auto& rec : c.system)
        if (rec && rec->sdl) SDL_FreeCursor(rec->sdl);
    c = CursorState();
}

}  // namespace detail

CursorHandle LoadSystemCursor(SystemCursor kind) {
    // A reference to the slot, so the record made here is the one later calls answer. It is stored
    // even when MakeSystem gives null, and ShowShape tries again for it.
    std::unique_ptr<CursorRec>& slot = C().system[static_cast<size_t>(kind)];
    if (!slot) {
        slot = std::make_unique<CursorRec>();
        slot->system = true;
        slot->kind = kind;
        slot->sdl = MakeSystem(kind);
    }
    return slot.get();
}

CursorHandle CreateImageCursor(const CSurface& image, Point hotSpot, ColorRef transparent) {
    if (!image.Valid()) return nullptr;
    auto rec = std::make_unique<CursorRec>();
    // On an image 32 pixels wide, x = 40 becomes 31 and x = -3 becomes 0.
    rec->hotSpot = Point{std::clamp(hotSpot.x, 0, image.Width() - 1), std::clamp(hotSpot.y, 0, image.Height() - 1)};
    // Without video, or when SDL fails, the handle is still made with its hot spot, only without a
    // shape.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (s) {
            // The top byte is masked off here and in the comparison, so alpha in the source never
            // decides what is see-through. A match is written as 0, and other pixels get full
            // alpha.
            Pixel key = PixelFromColorRef(transparent) & 0x00FFFFFF;
            for (int32_t y = 0; y < image.Height(); ++y) {
                // pitch counts bytes and may exceed the width times four, so the row is found on a
                // byte pointer.
                Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                const Pixel* src = image.Row(y);
                for (int32_t x = 0; x < image.Width(); ++x)
                    row[x] = (src[x] & 0x00FFFFFF) == key ? 0 : (src[x] | OpaqueAlpha);
            }
            rec->sdl = SDL_CreateColorCursor(s, rec->hotSpot.x, rec->hotSpot.y);
            SDL_FreeSurface(s);
        }
    }
    C().images.push_back(std::move(rec));
    return C().images.back().get();
}

void DestroyCursor(CursorHandle cursor) {
    // System cursors are shared by all who asked for them, so they stay until ShutdownCursors.
    if (!cursor || cursor->system) return;
    CursorState& c = C();
    auto it = std::find_if(c.images.begin(), c.images.end(), [&](const auto& p) { return p.get() == cursor; });
    if (it == c.images.end()) return;
    // The arrow must take over before the shape is freed, or SDL and current would be left with a
    // dead cursor. SetCursor does not touch images, so the iterator is still good for the erase,
    // which deletes the record.
    if (c.current == cursor) SetCursor(LoadSystemCursor(SystemCursor::Arrow));
    if (cursor->sdl) SDL_FreeCursor(cursor->sdl);
    c.images.erase(it);
}

// The current cursor is recorded even without video; only showing it needs a display.
CursorHandle SetCursor(CursorHandle cursor) {
    CursorHandle previous = C().current;
    C().current = cursor;
    ShowShape(cursor);
    return previous;
}

CursorHandle GetCursor() { return C().current; }

bool IsSystemCursor(CursorHandle cursor, SystemCursor kind) { return cursor && cursor->system && cursor->kind == kind; }

Point CursorHotSpot(CursorHandle cursor) { return cursor ? cursor->hotSpot : Point{}; }

// Calls must balance: two hides bring 0 to -2, one show gives -1 and the cursor is still hidden,
// the second gives 0 and it appears. The count is kept without video too.
int32_t ShowCursor(bool show) {
    CursorState& c = C();
    c.showCount += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(c.showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return c.showCount;
}

bool CursorVisible() { return C().showCount >= 0; }

void SetCursorPos(int32_t clientX, int32_t clientY) {
    detail::WindowState& w = detail::Window();
    if (!detail::HasWindow()) return;
    // Client y starts band rows below the window's top: with a band of 24, client (10, 5) is
    // window (10, 29).
    SDL_WarpMouseInWindow(w.window, clientX, clientY + w.band);
}

Point GetCursorPos() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return Point{};
    // SDL_GetMouseState answers from the events already gathered, so they are pumped first to get
    // the present position.
    SDL_PumpEvents();
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    // The reverse of SetCursorPos; y is negative while the pointer is over the band.
    return Point{x, y - detail::Window().band};
}

}  // namespace platform
