// The main window's menu bar, drawn by the program in the window's menu band: the titles of the
// mode's menu, their drop-downs and submenus (the platform's drop-down tracking), check and radio
// marks, greyed items and separators, the '&' letters with Alt, the arrows, Enter, Escape and the
// mouse. A chosen item posts WM_COMMAND with its id. The bar's height is the menu band's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/Geometry.h"
#include "platform/sdl/Menu.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Text.h"
#include "shell/ShellWindow.h"

struct ResourceMenu;

class CMenuBar {
public:
    CMenuBar() = default;
    ~CMenuBar();
    CMenuBar(const CMenuBar&) = delete;
    CMenuBar& operator=(const CMenuBar&) = delete;

    // Builds the bar from the menu (its own copy) in place of the old one, and sets the band's
    // height; nullptr, or a menu that cannot be built, leaves no bar and no band. False then
    // unless nullptr was asked for.
    bool SetMenu(const ResourceMenu* menu);
    bool HasMenu() const { return menu_ != nullptr; }
    const std::string& Name() const { return name_; }
    platform::MenuHandle Handle() const { return menu_; }
    // The computed states on the items, by command id (in the submenus too).
    void ApplyStates(const std::vector<MenuItemState>& states);
    // The band's height with a bar: the menu font's height with room around it, at least 20.
    static int32_t BarHeight();
    // The titles' rectangles in window coordinates: each title's text with 8 pixels to each side;
    // titles that would run past the band's right edge (a translation's longer ones) close up,
    // down to 2 a side, and then take the menu font a step smaller, so that the last ones stay on
    // the bar.
    std::vector<platform::Rect> TitleRects() const;
    // The font the titles are written in (the menu font unless they close up past it).
    const platform::CFont* TitleFont() const;
    // The title under a window point, -1 for none.
    int32_t TitleAt(platform::Point p) const;
    // Draws the band with the title `lit` highlighted (-1 none) and shows it.
    void Draw(int32_t lit = -1);
    // A message for the bar: presses over the band, Alt and its letters, and the keys while the
    // bar is active. True when the bar took it. A size change redraws the band and is left to others.
    bool HandleMessage(uint32_t message, platform::WParam wParam, platform::LParam lParam);
    // Opens the title's drop-down and tracks it (the arrows move to the neighbouring titles, the
    // mouse to any title) until an item is chosen (WM_COMMAND posted) or the menu is left. A title
    // that is a command posts it at once; a greyed one does nothing.
    void OpenTitle(int32_t title, bool selectFirst);
    // The title the keyboard has selected with Alt (no drop-down open), -1 when the bar is idle.
    int32_t KeyboardTitle() const { return keyboardTitle_; }
    // Whether the last message handled opened a drop-down: its tracking took the mouse's moves
    // meanwhile, so the window's idea of where the pointer is has gone stale.
    bool TrackedLastMessage() const { return tracked_; }

private:
    struct TitleLayout {
        const platform::CFont* font = nullptr;
        std::vector<platform::Rect> rects;
    };
    TitleLayout LayOutTitles() const;

    platform::MenuHandle menu_ = nullptr;
    std::string name_;
    bool altDown_ = false;
    bool altAlone_ = false;
    int32_t keyboardTitle_ = -1;
    bool tracked_ = false;

    int32_t TitleCount() const;
    int32_t TitleWithLetter(char32_t letter) const;
    int32_t NextEnabledTitle(int32_t from, int32_t step) const;
    bool TitleGreyed(int32_t title) const;
};
