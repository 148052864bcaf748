// The main window, its image and the presentation of the image through a streaming texture.
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/sdl/Audio.h"
#include "platform/sdl/Internal.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Text.h"

namespace platform {

namespace detail {

WindowState& Window() {
    static WindowState state;
    return state;
}

bool HasWindow() { return Window().window != nullptr && !Window().destroyed; }

}  // namespace detail

using detail::Window;

namespace {

bool g_started = false;
bool g_destroying = false;
// A frame shown less than this many milliseconds after the previous one waits for the next message
// call, so that a screen presenting many small strips does not put each on screen by itself.
constexpr uint32_t FrameInterval = 8;

Size LogicalWindowSize() {
    int w = 0, h = 0;
    if (Window().window) SDL_GetWindowSize(Window().window, &w, &h);
    return Size{w, h};
}

void RenderFrame() {
    detail::WindowState& s = Window();
    s.framePending = false;
    if (!s.renderer || !s.texture) return;
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    if (!s.overlays.empty()) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
        double scaleX = static_cast<double>(outW) / s.image.Width();
        double scaleY = static_cast<double>(outH) / s.image.Height();
        for (const detail::Overlay& o : s.overlays) {
            if (!o.texture) continue;
            SDL_Rect to{static_cast<int>(o.position.x * scaleX), static_cast<int>(o.position.y * scaleY),
                        static_cast<int>(o.image.Width() * scaleX + 0.5), static_cast<int>(o.image.Height() * scaleY + 0.5)};
            SDL_RenderCopy(s.renderer, o.texture, nullptr, &to);
        }
    }
    SDL_RenderPresent(s.renderer);
    s.lastFrameTicks = SDL_GetTicks();
    ++s.frames;
}

SDL_Texture* OverlayTexture(const CSurface& image) {
    detail::WindowState& s = Window();
    if (!s.renderer || !image.Valid()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.Width(),
                                       image.Height());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_UpdateTexture(t, nullptr, image.Row(0), image.Pitch() * static_cast<int>(sizeof(Pixel)));
    return t;
}

void OverlaysChanged() {
    detail::WindowState& s = Window();
    ++s.imageChanges;
    s.framePending = true;
    detail::RenderFrameIfDue();
}

void UploadWindowRect(Rect rect) {
    detail::WindowState& s = Window();
    Rect r = Intersect(rect, s.image.Bounds());
    if (r.Empty()) return;
    ++s.imageChanges;
    if (!s.texture) return;
    SDL_Rect area{r.x, r.y, r.width, r.height};
    SDL_UpdateTexture(s.texture, &area, s.image.Row(r.y) + r.x, s.image.Pitch() * static_cast<int>(sizeof(Pixel)));
    s.framePending = true;
    detail::RenderFrameIfDue();
}

// A texture the size of the window image. Whole multiples of the logical size (high-density
// displays) are scaled pixel for pixel; other scales are smoothed.
void MakeTexture() {
    detail::WindowState& s = Window();
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    if (!s.renderer || !s.image.Valid()) return;
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(s.renderer, &dw, &dh);
    bool whole = dw % s.image.Width() == 0 && dh % s.image.Height() == 0 && dw / s.image.Width() == dh / s.image.Height();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, whole ? "nearest" : "linear");
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.image.Width(),
                                  s.image.Height());
    if (!s.texture) {
        std::fprintf(stderr, "vardane3: cannot make the window texture: %s\n", SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
    SDL_UpdateTexture(s.texture, nullptr, s.image.Row(0), s.image.Pitch() * static_cast<int>(sizeof(Pixel)));
    s.framePending = true;
}

// Follows the window's logical size: a new image keeping what the old one showed, a new texture.
void FollowWindowSize() {
    detail::WindowState& s = Window();
    Size size = LogicalWindowSize();
    if (size.width < 1 || size.height < 1) return;  // minimised on some systems
    if (s.image.Valid() && s.image.Width() == size.width && s.image.Height() == size.height) return;
    CSurface image(size.width, size.height, BlackPixel);
    if (s.image.Valid()) Blit(image, 0, 0, s.image.Width(), s.image.Height(), s.image, 0, 0);
    s.image = std::move(image);
    MakeTexture();
}

void ReportSizeIfChanged() {
    detail::WindowState& s = Window();
    // Hiding or minimising the window is no change of its size (X11 reports an unmapped window as
    // minimised as well): the screens and boxes open stay as they are, and are shown again whole
    // when the window comes back at the size it had.
    if (s.hidden || IsMinimised()) return;
    Size client = ClientSize();
    // Nor is a change of state alone (X11 shows a mapped window again as restored, where it was
    // maximised to the same size).
    if (client == s.reportedClient) return;
    s.reportedClient = client;
    detail::QueueMessage(WM_SIZE, IsMaximised() ? SIZE_MAXIMIZED : SIZE_RESTORED, MakeLParam(client.width, client.height));
}

void ApplyMinimumSize() {
    if (Window().window) SDL_SetWindowMinimumSize(Window().window, MinClientWidth, MinClientHeight + Window().band);
}

}  // namespace

namespace detail {

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (!HasWindow()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            FollowWindowSize();
            InvalidateClient();
            ReportSizeIfChanged();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            ReportSizeIfChanged();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            FollowWindowSize();
            InvalidateClient();
            ReportSizeIfChanged();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            Window().hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            // A new window is shown once as it opens, and paints itself then.
            if (!Window().hidden) break;
            Window().hidden = false;
            FollowWindowSize();
            InvalidateClient();
            ReportSizeIfChanged();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            RenderFrame();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            QueueMessage(WM_MOUSELEAVE, 0, 0);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            QueueMessage(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Window().headlessFocus = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Window().headlessFocus = true;
            break;
        default:
            break;
    }
}

void RenderFrameIfDue() {
    WindowState& s = Window();
    if (s.framePending && SDL_GetTicks() - s.lastFrameTicks >= FrameInterval) RenderFrame();
}

int32_t AddOverlay(CSurface image, Point position) {
    WindowState& s = Window();
    Overlay o;
    o.id = s.nextOverlay++;
    o.position = position;
    o.texture = OverlayTexture(image);
    o.image = std::move(image);
    s.overlays.push_back(std::move(o));
    OverlaysChanged();
    return s.overlays.back().id;
}

void ReplaceOverlay(int32_t id, CSurface image) {
    for (Overlay& o : Window().overlays) {
        if (o.id != id) continue;
        if (o.texture) SDL_DestroyTexture(o.texture);
        o.texture = OverlayTexture(image);
        o.image = std::move(image);
        OverlaysChanged();
        return;
    }
}

void RemoveOverlay(int32_t id) {
    std::vector<Overlay>& list = Window().overlays;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id != id) continue;
        if (it->texture) SDL_DestroyTexture(it->texture);
        list.erase(it);
        OverlaysChanged();
        return;
    }
}

void (*g_idleHook)() = nullptr;

void BeforeWait() {
    if (g_idleHook) g_idleHook();
    FlushFrame();
    WindowState& s = Window();
    if (s.imageChanges != s.imageWritten && std::getenv(WindowImageEnvironment)) WriteWindowImageFile();
}

}  // namespace detail

namespace {

// A Wayland compositor is reachable only through a socket named by WAYLAND_DISPLAY (or its default
// name) in the runtime folder.
bool WaylandSessionPresent() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (display && display[0] == '/') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    const std::string socket = std::string(runtime) + "/" + (display && *display ? display : "wayland-0");
    struct stat st {};
    return ::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// A graphics card the system drives shows as a device under /dev/dri; without one, OpenGL is a
// software rasteriser whose loading alone costs more than all our drawing at start-up.
bool GraphicsDevicePresent() {
    DIR* d = opendir("/dev/dri");
    if (!d) return false;
    bool found = false;
    while (dirent* e = readdir(d))
        if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0) found = true;
    closedir(d);
    return found;
}

}  // namespace

bool InitPlatform() {
    if (g_started) return true;
    // The window's close box is a message to the program, never a quit of its own; a click that
    // activates the window is a click too.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Without a Wayland session SDL's Wayland driver would only print the Wayland library's own
    // complaint before the program's message that there is no display.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!(asked && *asked) && !WaylandSessionPresent()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen,dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vardane3: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    g_started = true;
    return true;
}

bool PlatformStarted() { return g_started; }

bool HeadlessVideo() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

void ShutdownPlatform() {
    if (!g_started) return;
    DestroyMainWindow();
    detail::WindowState& s = Window();
    for (detail::Overlay& o : s.overlays)
        if (o.texture) SDL_DestroyTexture(o.texture);
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s = detail::WindowState();
    detail::ShutdownCursors();
    detail::ShutdownMenus();
    CloseAudio();
    ShutdownText();
    ResetMessageQueue();
    SDL_Quit();
    detail::ShutdownMessageQueue();
    g_started = false;
}

bool CreateMainWindow(const char* title, int32_t clientWidth, int32_t clientHeight, bool maximised) {
    if (!g_started || Window().window) return false;
    detail::WindowState& s = Window();
    int w = std::max(clientWidth, MinClientWidth);
    int h = std::max(clientHeight, MinClientHeight) + s.band;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (maximised ? SDL_WINDOW_MAXIMIZED : 0);
    s.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!s.window) {
        std::fprintf(stderr, "vardane3: cannot create the window: %s\n", SDL_GetError());
        return false;
    }
    ApplyMinimumSize();
    // Drawing nowhere, or with no graphics card to draw with, SDL's own software renderer into the
    // window's plain frame buffer is the cheapest: we only ever copy a finished frame to the window.
    // (Hints given in the environment still win.)
    if (HeadlessVideo() || !GraphicsDevicePresent()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) std::fprintf(stderr, "vardane3: cannot draw into the window: %s\n", SDL_GetError());
    s.destroyed = false;
    s.headlessFocus = true;
    FollowWindowSize();
    s.reportedClient = ClientSize();
    SDL_StartTextInput();
    InvalidateClient();  // a new window paints itself first
    FlushFrame();
    return true;
}

bool MainWindowExists() { return detail::HasWindow(); }

Size DisplaySize() {
    SDL_Rect bounds;
    if (!g_started || SDL_GetDisplayBounds(0, &bounds) != 0) return Size{};
    return Size{bounds.w, bounds.h};
}

void DestroyMainWindow() {
    if (!detail::HasWindow() || g_destroying) return;
    g_destroying = true;
    SendMessage(WM_DESTROY, 0, 0);
    if (std::getenv(WindowImageEnvironment)) WriteWindowImageFile();
    SDL_HideWindow(Window().window);
    Window().destroyed = true;
    g_destroying = false;
}

void SetWindowTitle(const char* title) {
    if (Window().window) SDL_SetWindowTitle(Window().window, title ? title : "");
}

void SetWindowClientSize(int32_t width, int32_t height) {
    if (!detail::HasWindow()) return;
    SDL_SetWindowSize(Window().window, std::max(width, MinClientWidth),
                      std::max(height, MinClientHeight) + Window().band);
}

Size ClientSize() {
    if (!detail::HasWindow() || IsMinimised()) return Size{};
    Size window = LogicalWindowSize();
    return Size{window.width, std::max(0, window.height - Window().band)};
}

Size WindowSize() { return Size{Window().image.Width(), Window().image.Height()}; }

bool IsMinimised() { return Window().window && (SDL_GetWindowFlags(Window().window) & SDL_WINDOW_MINIMIZED) != 0; }
bool IsMaximised() { return Window().window && (SDL_GetWindowFlags(Window().window) & SDL_WINDOW_MAXIMIZED) != 0; }

bool WindowIsActive() {
    if (!detail::HasWindow()) return false;
    const detail::WindowState& s = Window();
    if (HeadlessVideo()) return s.headlessFocus;
    return (SDL_GetWindowFlags(s.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SetMenuBandHeight(int32_t height) {
    detail::WindowState& s = Window();
    height = std::max(0, height);
    if (height == s.band) return;
    s.band = height;
    ApplyMinimumSize();
    if (detail::HasWindow()) {
        FollowWindowSize();
        InvalidateClient();
        ReportSizeIfChanged();
    }
}

int32_t MenuBandHeight() { return Window().band; }

CSurface& WindowImage() { return Window().image; }

CSurface WindowClientView() {
    detail::WindowState& s = Window();
    return CSurface::ViewOf(s.image, Rect{0, s.band, s.image.Width(), s.image.Height() - s.band});
}

CSurface WindowMenuBandView() {
    detail::WindowState& s = Window();
    return CSurface::ViewOf(s.image, Rect{0, 0, s.image.Width(), s.band});
}

bool PresentRect(const CSurface& backBuffer, Rect rect) {
    detail::WindowState& s = Window();
    if (!detail::HasWindow() || !backBuffer.Valid() || !s.image.Valid()) return false;
    Rect client{0, 0, s.image.Width(), s.image.Height() - s.band};
    Rect r = Intersect(Intersect(rect, backBuffer.Bounds()), client);
    if (r.Empty()) return true;
    Blit(s.image, r.x, r.y + s.band, r.width, r.height, backBuffer, r.x, r.y);
    UploadWindowRect(Rect{r.x, r.y + s.band, r.width, r.height});
    return true;
}

void UpdateClientRect(Rect rect) {
    detail::WindowState& s = Window();
    Rect client{0, 0, s.image.Width(), s.image.Height() - s.band};
    Rect r = Intersect(rect, client);
    if (!r.Empty()) UploadWindowRect(Rect{r.x, r.y + s.band, r.width, r.height});
}

void UpdateWindowImageRect(Rect rect) { UploadWindowRect(rect); }

void FlushFrame() {
    if (Window().framePending) RenderFrame();
}

void SetIdleHook(void (*hook)()) { detail::g_idleHook = hook; }

bool WriteWindowImageFile() {
    const char* path = std::getenv(WindowImageEnvironment);
    detail::WindowState& s = Window();
    if (!path || !*path || !s.image.Valid()) return false;
    bool saved = false;
    if (s.overlays.empty()) {
        saved = SaveSurfaceBmp(s.image, path);
    } else {
        // What the window shows: the image with the open drop-downs above it.
        CSurface shown = s.image.Clone();
        for (const detail::Overlay& o : s.overlays)
            Blit(shown, o.position.x, o.position.y, o.image.Width(), o.image.Height(), o.image, 0, 0);
        saved = SaveSurfaceBmp(shown, path);
    }
    if (!saved) return false;
    s.imageWritten = s.imageChanges;
    return true;
}

uint64_t FramesShown() { return Window().frames; }

}  // namespace platform
