// What the window, the queue, the cursors and the menus of this library share. Not for callers.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"

namespace platform::detail {

// A picture shown above the window image without being part of it (an open drop-down menu).
struct Overlay {
    int32_t id = 0;
    Point position;  // window image coordinates
    CSurface image;
    SDL_Texture* texture = nullptr;
};

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    CSurface image;           // the whole window, menu band on top
    int32_t band = 0;         // menu band height
    bool destroyed = false;   // DestroyMainWindow ran
    bool framePending = false;
    uint32_t lastFrameTicks = 0;
    uint64_t frames = 0;
    uint64_t imageChanges = 0;   // bumped by every upload
    uint64_t imageWritten = 0;   // imageChanges when the screenshot file was last written
    Size reportedClient;
    std::vector<Overlay> overlays;  // drawn in this order, above the image
    int32_t nextOverlay = 1;
    bool hidden = false;        // between SDL's hidden and shown events
    bool headlessFocus = true;  // the active state where SDL keeps none (dummy, offscreen)
};

WindowState& Window();
bool HasWindow();  // created and not destroyed

// Converts a window event into messages (WM_SIZE, WM_CLOSE, WM_MOUSELEAVE) and follows size and
// focus changes.
void HandleWindowEvent(const SDL_WindowEvent& event);
// Shows a pending frame when the last one is old enough; FlushFrame shows it regardless.
void RenderFrameIfDue();
// Before the queue waits: the pending frame and the screenshot file.
void BeforeWait();

// Appends a message made from input.
void QueueMessage(uint32_t message, WParam wParam, LParam lParam);
// Takes SDL's waiting events and turns them into messages.
void PumpSdlEvents();
// Turns one SDL event into messages.
void ConvertEvent(const SDL_Event& event);

// Shows image above the window image at position (window image coordinates); answers its id.
int32_t AddOverlay(CSurface image, Point position);
// Replaces the picture of an overlay (same place).
void ReplaceOverlay(int32_t id, CSurface image);
void RemoveOverlay(int32_t id);

// Forgets the queue and the wake-ups the timer thread had on their way (after SDL_Quit).
void ShutdownMessageQueue();
// How many timer wake-ups are on their way to the queue (each named by its run's serial).
size_t TimerWakesHeld();

// Puts a message back at the front of the queue (a pop-up menu leaving a close for its caller).
void RequeueFront(const Message& message);

// Forgets the cursors, and the menus' font (ShutdownPlatform).
void ShutdownCursors();
void ShutdownMenus();

}  // namespace platform::detail
