// The inside of a menu, shared by the menu calls and the drop-down drawing and tracking.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Menu.h"

namespace platform {

struct MenuItem {
    uint32_t flags = 0;  // MF_ bits: type (separator, pop-up, breaks, radio) and state (greyed, checked)
    uint32_t id = 0;
    MenuHandle submenu = nullptr;
    std::string text;

    bool Separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool Popup() const { return (flags & MF_POPUP) != 0 && submenu != nullptr; }
    bool Greyed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
    bool Checked() const { return (flags & MF_CHECKED) != 0; }
};

struct MenuRec {
    bool bar = false;
    std::vector<MenuItem> items;
};

}  // namespace platform
