// Message boxes through SDL's simple message box, which runs its own loop.
#include "platform/sdl/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "platform/sdl/Window.h"

namespace platform {

namespace {

std::function<void(const std::string&, const std::string&)>& Log() {
    static std::function<void(const std::string&, const std::string&)> log;
    return log;
}

std::function<void(const std::string&, const std::string&)>& StandIn() {
    static std::function<void(const std::string&, const std::string&)> show;
    return show;
}

std::string WithoutCarriageReturns(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != '\r') out.push_back(*p);
    return out;
}

}  // namespace

void SetMessageBoxLog(std::function<void(const std::string&, const std::string&)> log) { Log() = std::move(log); }

void SetMessageBoxStandIn(std::function<void(const std::string&, const std::string&)> show) {
    StandIn() = std::move(show);
}

int32_t MessageBox(const char* text, const char* caption, uint32_t flags) {
    std::string body = WithoutCarriageReturns(text);
    std::string title = caption ? caption : "";
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    switch (flags & 0xF0) {
        case MB_ICONHAND: kind = SDL_MESSAGEBOX_ERROR; break;
        case MB_ICONEXCLAMATION: kind = SDL_MESSAGEBOX_WARNING; break;
        default: break;
    }
    // No parent window: the box stands over everything, as a system-modal one does.
    bool shown = SDL_WasInit(SDL_INIT_VIDEO) && !HeadlessVideo() &&
                 SDL_ShowSimpleMessageBox(kind, title.c_str(), body.c_str(), nullptr) == 0;
    if (!shown) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
        if (Log()) Log()(title, body);
        // A copy: the box shown may end the program, which takes the stand-in away.
        if (const auto show = StandIn()) show(title, body);
    }
    return IDOK;
}

}  // namespace platform
