// Shared set-up of the platform tests: SDL on its drawing-nowhere drivers, a main window, and
// SDL events pushed as a person's input would arrive.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Window.h"

namespace sdltest {

// Unit tests never open a real window: the dummy video driver unless offscreen was asked for.
inline void UseOffscreenDrivers() {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    if (!video || std::strcmp(video, "offscreen") != 0) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// SDL started, nothing else.
class SdlTest : public testing::Test {
protected:
    void SetUp() override {
        UseOffscreenDrivers();
        ASSERT_TRUE(platform::InitPlatform());
    }
    void TearDown() override {
        platform::SetWindowProcedure(nullptr);
        platform::ShutdownPlatform();
    }
};

// A 640 x 480 main window with an empty queue.
class WindowTest : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        ASSERT_TRUE(platform::CreateMainWindow("test", 640, 480, false));
        Drain();
    }
    // Takes what window creation left in SDL's queue and forgets it.
    static void Drain() {
        platform::Message m;
        platform::PeekMessage(m, 0, 0, platform::PM_NOREMOVE);
        platform::ResetMessageQueue();
    }
};

inline void PushKey(SDL_Keycode sym, bool down = true, Uint16 mod = KMOD_NONE,
                    SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code == SDL_SCANCODE_UNKNOWN ? SDL_GetScancodeFromKey(sym) : code;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

inline void PushText(const char* text) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

// Window coordinates (the menu band included).
inline void PushMotion(int x, int y, Uint32 buttons = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = buttons;
    SDL_PushEvent(&e);
}

inline void PushButton(Uint8 button, bool down, int x, int y, Uint8 clicks = 1) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void PushClick(Uint8 button, int x, int y) {
    PushMotion(x, y);
    PushButton(button, true, x, y);
    PushButton(button, false, x, y);
}

inline void PushWheel(int notches) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

inline void PushWindowEvent(Uint8 event) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace sdltest
