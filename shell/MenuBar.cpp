// The menu bar in the window's menu band.
#include "shell/MenuBar.h"

#include <algorithm>

#include "platform/posix/Resources.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/MenuModel.h"
#include "platform/sdl/MenuTracking.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Text.h"
#include "platform/sdl/Window.h"

using namespace platform;

namespace {

constexpr int32_t TitlePadding = 8;  // each side of a title's text
constexpr int32_t MinimumTitlePadding = 2;
constexpr int32_t FirstTitleX = 2;

}  // namespace

CMenuBar::~CMenuBar() {
    if (menu_) DestroyMenu(menu_);
}

// The old menu goes first, together with its name and the keyboard's title, because that title is
// an index into the old menu's items. The bar owns what LoadMenuFromItems returns until the next
// call or the destructor.
bool CMenuBar::SetMenu(const ResourceMenu* menu) {
    if (menu_) DestroyMenu(menu_);
    menu_ = nullptr;
    name_.clear();
    keyboardTitle_ = -1;
    if (menu) {
        menu_ = LoadMenuFromItems(menu->items, menu->count);
        if (menu_) name_ = menu->name;
    }
    // The band gets its height before the drawing, since Draw returns at once while the height is
    // 0. Without a main window the menu is only kept.
    if (MainWindowExists()) {
        SetMenuBandHeight(menu_ ? BarHeight() : 0);
        if (menu_) Draw();
    }
    return menu_ != nullptr || menu == nullptr;
}

void CMenuBar::ApplyStates(const std::vector<MenuItemState>& states) {
    if (!menu_) return;
    for (const MenuItemState& s : states) {
        const uint32_t id = static_cast<uint32_t>(s.id);
        // A negative grey or check leaves that side of the item as it stands, so an entry can
        // change one without the other.
        if (s.grey >= 0) EnableMenuItem(menu_, id, MF_BYCOMMAND | (s.grey ? MF_GRAYED | MF_DISABLED : MF_ENABLED));
        if (s.check < 0) continue;
        // Only a radio item being switched on comes here; one being switched off has its mark
        // cleared by CheckMenuItem below.
        if (s.radio && s.check) {
            // The radio dot; the group's other items are cleared by their own entries.
            CheckMenuRadioItem(menu_, id, id, id, MF_BYCOMMAND);
        } else {
            CheckMenuItem(menu_, id, MF_BYCOMMAND | (s.check ? MF_CHECKED : MF_UNCHECKED));
        }
    }
}

int32_t CMenuBar::BarHeight() {
    const CFont* font = MenuFont();
    // With no font the height is 20. A font 12 high would give 18 and is raised to 20; one 17 high
    // gives 23.
    return std::max(20, font ? font->Height() + 6 : 20);
}

int32_t CMenuBar::TitleCount() const { return menu_ ? static_cast<int32_t>(menu_->items.size()) : 0; }

// Tries the fonts from the largest step down and stops at the first whose titles fit. With a width
// of 640, ten titles and 500 pixels of text, the padding is (640 - 2 - 500) / 20 = 6 and the row
// ends at 622. With 620 pixels of text it is held at 2, the row would end at 662, and the next
// font is tried. If no step fits, the last one is used and the row runs past the edge.
CMenuBar::TitleLayout CMenuBar::LayOutTitles() const {
    TitleLayout layout;
    // Before the band has a height, the one it would get stands in.
    const int32_t h = MenuBandHeight() > 0 ? MenuBandHeight() : BarHeight();
    const int32_t count = TitleCount();
    const int32_t width = WindowSize().width;
    int32_t padding = TitlePadding;
    std::vector<int32_t> texts(static_cast<size_t>(count), 0);
    for (int32_t step = 0; step < MenuFontSteps; ++step) {
        layout.font = SmallerMenuFont(step);
        int32_t all = 0;
        for (int32_t i = 0; i < count; ++i) {
            texts[static_cast<size_t>(i)] = MenuTextWidth(menu_->items[static_cast<size_t>(i)].text, layout.font);
            all += texts[static_cast<size_t>(i)];
        }
        // This also keeps the division below from a count of 0; the padding then stays at its full
        // 8.
        if (count == 0 || width <= 0) break;
        padding = std::clamp((width - FirstTitleX - all) / (2 * count), MinimumTitlePadding, TitlePadding);
        if (FirstTitleX + all + 2 * count * padding <= width) break;
    }
    int32_t x = FirstTitleX;
    for (const int32_t text : texts) {
        layout.rects.push_back(Rect{x, 0, text + 2 * padding, h});
        x += text + 2 * padding;
    }
    return layout;
}

std::vector<Rect> CMenuBar::TitleRects() const { return LayOutTitles().rects; }

const CFont* CMenuBar::TitleFont() const { return LayOutTitles().font; }

// A separator keeps its rectangle, so rectangle and item indices match, but it is never hit.
int32_t CMenuBar::TitleAt(Point p) const {
    if (!menu_ || p.y < 0 || p.y >= MenuBandHeight()) return -1;
    const std::vector<Rect> rects = TitleRects();
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].Contains(p) && !menu_->items[i].Separator()) return static_cast<int32_t>(i);
    return -1;
}

// An index out of range counts as greyed and is tested before the item is read, so callers may
// pass the -1 that the searches return.
bool CMenuBar::TitleGreyed(int32_t title) const {
    return title < 0 || title >= TitleCount() || menu_->items[static_cast<size_t>(title)].Greyed() ||
           menu_->items[static_cast<size_t>(title)].Separator();
}

void CMenuBar::Draw(int32_t lit) {
    if (!MainWindowExists() || MenuBandHeight() <= 0) return;
    CSurface band = WindowMenuBandView();
    const Rect whole = band.Bounds();
    FillRect(band, whole, MenuFaceColour);
    FillRect(band, Rect{0, whole.height - 1, whole.width, 1}, MenuSeparatorColour);
    // With no title asked for, the one the keyboard has selected stays lit through a redraw.
    if (lit < 0) lit = keyboardTitle_;
    const TitleLayout layout = LayOutTitles();
    const CFont* font = layout.font;
    const int32_t fontHeight = font ? font->Height() : 0;
    const std::vector<Rect>& rects = layout.rects;
    for (size_t i = 0; i < rects.size(); ++i) {
        const MenuItem& item = menu_->items[i];
        if (item.Separator()) continue;
        const bool on = static_cast<int32_t>(i) == lit;
        Rect r = rects[i];
        // The bottom row is left to the separator line, which a highlight would otherwise cover.
        r.height -= 1;
        if (on) FillRect(band, r, MenuHighlightColour);
        const ColorRef colour = item.Greyed() ? MenuGreyText : on ? MenuHighlightText : MenuTextColour;
        // Each rectangle is its text plus the padding on both sides, so half the difference gives
        // back the padding the layout chose.
        const int32_t padding = (r.width - MenuTextWidth(item.text, font)) / 2;
        DrawMenuText(band, r.x + padding, (r.height - fontHeight) / 2, item.text, colour, font);
    }
    UpdateWindowImageRect(Rect{0, 0, whole.width, whole.height});
}

// The first title with the letter wins, even when it is greyed; OpenTitle then does nothing with
// it.
int32_t CMenuBar::TitleWithLetter(char32_t letter) const {
    for (int32_t i = 0; i < TitleCount(); ++i)
        if (MenuAccessLetter(menu_->items[static_cast<size_t>(i)].text) == letter) return i;
    return -1;
}

// Walks round the bar and wraps at both ends: of five titles, from 0 with step -1 the first tried
// is (-1 % 5 + 5) % 5 = 4. From -1 with step 1 it begins at title 0. The starting title itself is
// tried last, and -1 means that none can be opened.
int32_t CMenuBar::NextEnabledTitle(int32_t from, int32_t step) const {
    const int32_t n = TitleCount();
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t i = ((from + step * k) % n + n) % n;
        if (!TitleGreyed(i)) return i;
    }
    return -1;
}

// Each pass of the loop shows one drop-down; moving to a neighbour changes the title and goes
// round again. The keyboard state is cleared first, so that the bar is idle once the menu closes.
void CMenuBar::OpenTitle(int32_t title, bool selectFirst) {
    keyboardTitle_ = -1;
    altDown_ = altAlone_ = false;
    while (menu_ && !TitleGreyed(title)) {
        const MenuItem& item = menu_->items[static_cast<size_t>(title)];
        if (!item.Popup()) {
            PostMessage(WM_COMMAND, MakeWParam(item.id, 0), 0);
            break;
        }
        Draw(title);
        tracked_ = true;
        const Rect r = TitleRects()[static_cast<size_t>(title)];
        MenuBarLink link;
        link.current = title;
        // The tracking asks this for the title under the pointer, which is how it notices a move
        // to another title.
        link.itemAt = [this](Point p) { return TitleAt(p); };
        const MenuTrackResult result =
            TrackDropDown(item.submenu, Point{r.x, MenuBandHeight()}, TPM_LEFTBUTTON, &link, selectFirst);
        if (!menu_) return;  // a command run meanwhile took the menu away
        if (result.end == MenuTrackEnd::Chosen) {
            PostMessage(WM_COMMAND, MakeWParam(result.id, 0), 0);
            break;
        }
        if (result.end == MenuTrackEnd::MoveLeft || result.end == MenuTrackEnd::MoveRight) {
            title = NextEnabledTitle(title, result.end == MenuTrackEnd::MoveLeft ? -1 : 1);
            // A move by arrow key lights the first item of the new drop-down, a move by mouse does
            // not.
            selectFirst = true;
            continue;
        }
        if (result.end == MenuTrackEnd::OtherBarItem && !TitleGreyed(result.barItem)) {
            title = result.barItem;
            selectFirst = false;
            continue;
        }
        break;
    }
    if (menu_) Draw(-1);
}

// The tracked mark belongs to one message, so it is cleared before anything else, even with no
// menu.
bool CMenuBar::HandleMessage(uint32_t message, WParam wParam, LParam lParam) {
    tracked_ = false;
    if (!menu_) return false;
    switch (message) {
        case WM_NCLBUTTONDOWN: {
            if (wParam != HTMENU) return false;
            const int32_t title = TitleAt(Point{XFromLParam(lParam), YFromLParam(lParam)});
            if (title >= 0) OpenTitle(title, false);
            // A press on an empty part of the band is still the bar's.
            return true;
        }
        case WM_KEYUP:
            if (wParam != static_cast<WParam>(VK_MENU)) return false;
            // Alt pressed and let go alone: the bar takes the keys, its first title lit.
            if (altDown_ && altAlone_) {
                // A second Alt on its own switches the bar off again.
                keyboardTitle_ = keyboardTitle_ >= 0 ? -1 : NextEnabledTitle(-1, 1);
                Draw();
            }
            altDown_ = altAlone_ = false;
            return true;
        case WM_KEYDOWN: {
            const int32_t vk = static_cast<int32_t>(wParam);
            if (vk == VK_MENU) {
                // A held Alt repeats its key-down. Only the first one sets the mark, so Alt still
                // counts as used with another key after a repeat.
                if (!altDown_) altAlone_ = true;
                altDown_ = true;
                return true;
            }
            const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
            if (altDown_) {
                altAlone_ = false;
                // Alt with a key that names no title is handed back, so that others can use the
                // combination.
                if (!letter) return false;
                const int32_t title = TitleWithLetter(static_cast<char32_t>(vk));
                if (title < 0) return false;
                OpenTitle(title, true);
                return true;
            }
            if (keyboardTitle_ < 0) return false;
            switch (vk) {
                case VK_LEFT:
                case VK_RIGHT:
                    keyboardTitle_ = NextEnabledTitle(keyboardTitle_, vk == VK_LEFT ? -1 : 1);
                    Draw();
                    return true;
                case VK_RETURN:
                case VK_DOWN:
                case VK_UP:
                    OpenTitle(keyboardTitle_, true);
                    return true;
                case VK_ESCAPE:
                    keyboardTitle_ = -1;
                    Draw();
                    return true;
                default:
                    if (letter) {
                        const int32_t title = TitleWithLetter(static_cast<char32_t>(vk));
                        if (title >= 0) OpenTitle(title, true);
                        // While the bar is active, a letter without a title is swallowed and the
                        // selection stays.
                        return true;
                    }
                    // Any other key ends the selection and is passed on, so it still does its
                    // usual work.
                    keyboardTitle_ = -1;
                    Draw();
                    return false;
            }
        }
        case WM_CHAR:
            // The Enter and Escape the bar used come back as characters; they are the bar's too.
            return keyboardTitle_ >= 0;
        case WM_SIZE:
            // The window image was made again at the new size with only the old band copied in:
            // the band is drawn across the whole new width. The size is the window's too.
            Draw();
            return false;
        default: return false;
    }
}
