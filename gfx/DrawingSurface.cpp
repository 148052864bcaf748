// The back buffer and its presentation.
#include "gfx/DrawingSurface.h"

#include <algorithm>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/DeviceContext.h"
#include "gfx/FontSettings.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/MessageBox.h"
#include "platform/sdl/Window.h"

namespace gfx::screen {

// Holds the shared back buffer and decides when its pixels may reach the window.
// RecreateBackBuffer clears BackBufferValid, counts the layout in WindowLayouts and measures the
// client area; until a repaint elsewhere sets the flag again, PresentRect, PresentAll and
// PresentOnPaint copy nothing. What a box or panel covers is kept either in the single
// SavedScreenBitmap or in a CKeptArea of its own, and both put pixels back only while ScreenActive
// is set. Restoring changes the back buffer alone, so a caller has to present afterwards for it to
// be seen.
Bitmap BackBufferBitmap;
int32_t BackBufferValid = 0;
Bitmap SavedScreenBitmap;
int32_t SavedScreenX = 0, SavedScreenY = 0;
uint8_t ScreenActive = 0;
uint32_t WindowLayouts = 0;
int32_t ScreenPanelActive = 0;

namespace {
ScreenRect g_panelTextArea;
// The window's layout the area was given in.
uint32_t g_panelTextAreaLayout = 0;
}  // namespace

void SetPanelTextArea(int32_t left, int32_t top, int32_t width, int32_t height) {
    g_panelTextArea = ScreenRect{left, top, width, height};
    g_panelTextAreaLayout = WindowLayouts;
}

// Compares layout counts, not rectangles: an area given at count 3 stops standing once
// RecreateBackBuffer makes it 4, even if the window's size came out the same.
bool PanelTextAreaStands() { return g_panelTextAreaLayout == WindowLayouts; }

ScreenRect GetPanelTextArea() { return g_panelTextArea; }

bool RecreateBackBuffer(bool recreate) {
    BackBufferValid = 0;
    // Counted before anything can fail, so areas given under the earlier layout lapse even when
    // this returns false.
    ++WindowLayouts;
    if (recreate) DeleteBackBufferBitmap();
    const platform::Size client = platform::ClientSize();
    ClientWidth = client.width;
    ClientHeight = client.height;
    ComputeScreenLayout();
    // Made at the work area's size, not the client's, so that later calls with false can keep the
    // same bitmap as the window grows or shrinks.
    if (recreate) BackBufferBitmap = Bitmap(WorkAreaWidth, WorkAreaHeight);
    if (!BackBufferBitmap.Valid()) return false;
    RecreateBackBufferDC();
    LoadFontSettings();
    return true;
}

bool LayOutForWindowSize() {
    if (!BackBufferBitmap.Valid()) return false;
    // A size the system has sent and no loop has taken yet is the window's size all the same.
    platform::TakeSystemEvents();
    const platform::Size client = platform::ClientSize();
    // Minimised, or no window: there is no size to follow.
    if (client.width <= 0 || client.height <= 0) return false;
    // The window's size is cut to the work area before comparing: with a work area 1920 wide, a
    // window 2000 wide counts as 1920 and matches a ClientWidth of 1920. Uncut, the two would
    // differ on every call and force a new layout each time.
    if (std::min(client.width, WorkAreaWidth) == ClientWidth && std::min(client.height, WorkAreaHeight) == ClientHeight)
        return false;
    return RecreateBackBuffer(false);
}

void RecreateBackBufferDC() { BackBufferDC.Reset(); }

bool DeleteBackBufferBitmap() { return DeleteBitmap(BackBufferBitmap); }

bool PresentRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!BackBufferValid) return false;
    // A clip set for drawing does not outlast this call, so code that goes on drawing clipped must
    // set its clip again.
    RecreateBackBufferDC();
    if (!BackBufferBitmap.Valid()) return false;
    return platform::PresentRect(BackBufferBitmap, platform::Rect{x, y, width, height});
}

bool PresentAll() {
    if (!BackBufferValid) return false;
    return PresentRect(0, 0, ClientWidth, ClientHeight);
}

void PresentOnPaint(bool whole, const platform::PaintInfo& paint) {
    if (!BackBufferValid) return;
    if (whole) PresentRect(0, 0, ClientWidth, ClientHeight);
    else PresentRect(paint.rect.x, paint.rect.y, paint.rect.width, paint.rect.height);
}

void SaveScreenRegion(int32_t x, int32_t y) {
    if (SavedScreenBitmap.Valid() && BackBufferBitmap.Valid())
        platform::Blit(SavedScreenBitmap, 0, 0, SavedScreenWidth, SavedScreenHeight, BackBufferBitmap, x, y);
    SavedScreenX = x;
    SavedScreenY = y;
}

void SaveScreen(Bitmap bitmap, int32_t x, int32_t y) {
    // Read from the copy's own top-left corner; x and y only say where RestoreSavedScreen will put
    // it.
    if (SavedScreenBitmap.Valid() && bitmap.Valid())
        platform::Blit(SavedScreenBitmap, 0, 0, SavedScreenWidth, SavedScreenHeight, bitmap, 0, 0);
    SavedScreenX = x;
    SavedScreenY = y;
    // The copy is the caller's no longer: it goes with this call.
}

void RestoreSavedScreen() {
    if (!ScreenActive) return;
    platform::CSurface* target = BackBufferDC.Surface();
    if (!target || !SavedScreenBitmap.Valid()) return;
    platform::Blit(*target, SavedScreenX, SavedScreenY, SavedScreenWidth, SavedScreenHeight, SavedScreenBitmap, 0, 0);
}

void CKeptArea::Keep(int32_t x, int32_t y, int32_t width, int32_t height) {
    // Emptied first, so that an early return below leaves Restore nothing to put back instead of
    // an older area.
    pixels_ = Bitmap();
    rect_ = ScreenRect{};
    if (!BackBufferBitmap.Valid()) return;
    // Cut to the buffer on all four sides: x = -10 with width 50 gives left 0 and right 40, so 40
    // columns are kept and rect_ starts at 0, where Restore puts them.
    const int32_t left = std::max(x, 0), top = std::max(y, 0);
    const int32_t right = std::min(x + width, BackBufferBitmap.Width());
    const int32_t bottom = std::min(y + height, BackBufferBitmap.Height());
    if (right <= left || bottom <= top) return;
    pixels_ = Bitmap(right - left, bottom - top);
    if (!pixels_.Valid()) return;
    platform::Blit(pixels_, 0, 0, right - left, bottom - top, BackBufferBitmap, left, top);
    rect_ = ScreenRect{left, top, right - left, bottom - top};
}

void CKeptArea::Restore() const {
    if (!ScreenActive || !pixels_.Valid()) return;
    platform::CSurface* target = BackBufferDC.Surface();
    if (!target) return;
    platform::Blit(*target, rect_.x, rect_.y, rect_.width, rect_.height, pixels_, 0, 0);
}

void CopyBackBufferToBitmap(int32_t width, int32_t height, int32_t x, int32_t y, Bitmap& bitmap) {
    if (!bitmap.Valid() || !BackBufferBitmap.Valid()) return;
    platform::Blit(bitmap, 0, 0, width, height, BackBufferBitmap, x, y);
}

void ClipToMapArea() {
    // The region's right and bottom edges lie outside it: the map area's last column and row are
    // clipped off.
    ClipToRect(MapAreaLeft, MapAreaTop, MapAreaLeft + MapAreaWidth - 1, MapAreaTop + MapAreaHeight - 1);
}

void ClipToRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!BackBufferBitmap.Valid()) return;
    // Edges become a size here: left 10 and right 20 give a width of 10, columns 10 to 19.
    BackBufferBitmap.SetClip(platform::Rect{left, top, right - left, bottom - top});
}

void ClearBackBufferClip() {
    if (BackBufferBitmap.Valid()) BackBufferBitmap.ClearClip();
}

void WarnColourDepth() {
    platform::MessageBox(Text(TextId::CastrelleRequiresAtLeast16BitColorYou), Text(TextId::Castrelle),
                         platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

void WarnWindowSize() {
    platform::MessageBox(Text(TextId::TheAreaInsideYourWindowBordersShouldBe), Text(TextId::Castrelle),
                         platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

void InvalidateClient() { platform::InvalidateClient(); }

}  // namespace gfx::screen
