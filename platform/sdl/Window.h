// The program's one main window and what it shows.
//
// The window holds an image of itself (the window image): the menu band along the top (height set
// by the menu bar, 0 until there is one) and the client area below it. Everything the window shows
// is drawn into this image and uploaded to a streaming texture, which is scaled to the window's
// drawable size (so high-density displays show the same logical pixels, larger). Coordinates given
// to and reported by this layer are logical client pixels: (0, 0) is the top-left of the client area,
// below the menu band.
//
// Presentation is throttled: an upload is shown at once unless a frame was shown a few milliseconds
// before, in which case it is shown by the next message call (GetMessage, PeekMessage, key polls) or
// by FlushFrame. A wait that does not take messages must call FlushFrame before it sleeps.
#pragma once
#include <cstdint>

#include "platform/sdl/Geometry.h"
#include "platform/sdl/Surface.h"

namespace platform {

// The smallest client area the window may be sized to.
constexpr int32_t MinClientWidth = 632;
constexpr int32_t MinClientHeight = 434;

// Names a BMP file into which the window image is written whenever the program goes idle after a
// change (GetMessage about to wait) and when the window is destroyed: screenshots for the end-to-end
// tests.
constexpr const char* WindowImageEnvironment = "VD_WINDOW_IMAGE_BMP";

// Starts SDL's video, events and timers. False (with the reason on stderr) when SDL cannot start.
bool InitPlatform();
// Destroys the window if it still exists, frees cursors, fonts and the audio device, and stops SDL.
void ShutdownPlatform();
bool PlatformStarted();
// True when the video driver draws nowhere (dummy or offscreen): nothing can be shown to a person.
bool HeadlessVideo();

// Creates and shows the main window with a client area of the given size (at least the minimum),
// maximised when asked. Resizable, high-density aware. False when SDL cannot make it.
bool CreateMainWindow(const char* title, int32_t clientWidth, int32_t clientHeight, bool maximised);
// Created and not yet destroyed.
bool MainWindowExists();
// Sends WM_DESTROY to the window procedure, writes the screenshot file if one is asked for and hides
// the window. The window image stays readable until ShutdownPlatform.
void DestroyMainWindow();
void SetWindowTitle(const char* title);
// Sizes the window so that its client area is width x height (never below the minimum); the
// change arrives as WM_SIZE.
void SetWindowClientSize(int32_t width, int32_t height);

// The size of the screen the program starts on (the first display's desktop), in logical pixels;
// 0 x 0 without video.
Size DisplaySize();

// The client area in logical pixels: the window less the menu band; 0 x 0 while minimised or
// without a window.
Size ClientSize();
// The whole window (the window image) in logical pixels.
Size WindowSize();
bool IsMinimised();
bool IsMaximised();
// Whether the main window is the active window (it has the keyboard focus). On a driver that draws
// nowhere no other window can take the focus: there it is active until a focus-lost event says
// otherwise, and again after a focus-gained one.
bool WindowIsActive();

// The height of the menu band above the client area. Changing it moves the client area, keeps the
// smallest client size and invalidates the client.
void SetMenuBandHeight(int32_t height);
int32_t MenuBandHeight();

// What the window shows: the whole window, menu band on top. Reallocated when the window's size
// changes; do not keep references across messages.
CSurface& WindowImage();
// A view of the client area of the window image, for drawing straight onto the window.
CSurface WindowClientView();
// A view of the menu band.
CSurface WindowMenuBandView();

// Copies rect (client coordinates) of the back buffer, whose (0, 0) is the client's (0, 0), into the
// window image and shows it. The rectangle is cut to the back buffer and to the client area. False
// when there is no window or the back buffer is not valid.
bool PresentRect(const CSurface& backBuffer, Rect rect);
// Shows rect (client coordinates) of the window image after drawing straight onto it.
void UpdateClientRect(Rect rect);
// Shows rect (window image coordinates, menu band included) of the window image.
void UpdateWindowImageRect(Rect rect);
// Shows what was uploaded but not yet shown.
void FlushFrame();
// A function run each time the program goes idle (GetMessage about to wait), before the window
// image is written: the end-to-end tests' state file. Null for none.
void SetIdleHook(void (*hook)());
// Writes the window image to the file named by WindowImageEnvironment now; false when none is
// named or it could not be written.
bool WriteWindowImageFile();

// The number of frames put on screen so far (for tests and benchmarks).
uint64_t FramesShown();

}  // namespace platform
