// Drop-down menus: measuring, drawing and the tracking loop with nested submenus.
#include "platform/sdl/MenuTracking.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/Cursor.h"
#include "platform/sdl/Internal.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/MenuModel.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"

namespace platform {

namespace {

constexpr int32_t Border = 1;        // frame line
constexpr int32_t Padding = 2;       // between the frame and the items
constexpr int32_t Gutter = 24;       // left of the text: the check mark
constexpr int32_t RightSpace = 20;   // right of the text: the submenu arrow
constexpr int32_t ShortcutGap = 24;  // between a text and its right-aligned part
constexpr int32_t SeparatorHeight = 7;
// From a menu's outer edge to its items, 1 + 2 = 3 pixels on each side. LayoutDropDown adds it,
// and OpenChild allows for it to line up rows.
constexpr int32_t Inset = Border + Padding;

// The slots own the fonts, so a pointer handed out by SmallerMenuFont dies with ShutdownMenus. The
// index is not checked here; callers keep it from 0 to MenuFontSteps - 1.
std::unique_ptr<CFont>& FontSlot(int32_t step) {
    static std::unique_ptr<CFont> fonts[MenuFontSteps];
    return fonts[step];
}

int32_t ItemHeight() {
    const CFont* font = MenuFont();
    // A font 18 high gives rows of 24; one 12 high, or no font, gives the minimum of 20.
    return std::max(20, font ? font->Height() + 6 : 20);
}

int32_t HeightOf(const MenuItem& item) { return item.Separator() ? SeparatorHeight : ItemHeight(); }

// The text before a tab, and the right-aligned part after it.
std::string_view LabelOf(const std::string& text) { return std::string_view(text).substr(0, text.find('\t')); }
std::string_view ShortcutOf(const std::string& text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string_view() : std::string_view(text).substr(tab + 1);
}

// The text without its '&' marks, and the byte offset and length of the access letter in it.
std::string StripMarks(std::string_view text, size_t* letterAt, size_t* letterBytes) {
    // Notes the first marked letter while building the plain text: "Save &As" gives "Save As",
    // offset 5, length 1. The offset counts bytes of the output, since callers cut the plain text
    // with it.
    std::string out;
    bool found = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            // A doubled mark is a literal ampersand: "A && B" comes out as "A & B" and marks no
            // letter.
            if (text[i + 1] == '&') {
                out.push_back('&');
                ++i;
                continue;
            }
            if (!found) {
                found = true;
                unsigned char b = static_cast<unsigned char>(text[i + 1]);
                // The UTF-8 lead byte tells how many bytes the letter takes: 0xC3 >> 5 is 6, so 2.
                // The length is then cut to what is left of the text.
                size_t length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
                if (letterAt) *letterAt = out.size();
                if (letterBytes) *letterBytes = std::min(length, text.size() - i - 1);
            }
            // The mark alone is skipped. The letter is copied on the next turn, which is why
            // out.size() was already its offset.
            continue;
        }
        if (text[i] == '&') continue;  // a lone '&' at the end
        out.push_back(text[i]);
    }
    // Length 0 is the sign for no access letter; letterAt is then left as the caller set it.
    if (!found && letterBytes) *letterBytes = 0;
    return out;
}

// Greyed items count as selectable, so the arrow keys stop on them; Activate and ButtonUp refuse
// to choose them.
bool Selectable(const MenuItem& item) { return !item.Separator(); }

int32_t NextSelectable(MenuHandle menu, int32_t from, int32_t direction) {
    int32_t n = static_cast<int32_t>(menu->items.size());
    if (n == 0) return -1;
    int32_t i = from;
    // With nothing selected, going down must land on item 0 and going up on the last one, so the
    // start lies one step outside the list.
    if (i < 0) i = direction > 0 ? -1 : n;
    for (int32_t k = 0; k < n; ++k) {
        // Adding n keeps the remainder from going negative: with 3 items, up from 0 gives 2. The
        // starting item is tried last, so a lone item finds itself again, and a list of separators
        // gives -1.
        i = ((i + direction) % n + n) % n;
        if (Selectable(menu->items[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

void DrawTick(CSurface& dst, int32_t cx, int32_t cy, ColorRef colour) {
    DrawLine(dst, cx - 4, cy, cx - 1, cy + 3, 2, colour);
    DrawLine(dst, cx - 1, cy + 3, cx + 4, cy - 3, 2, colour);
}

void DrawDot(CSurface& dst, int32_t cx, int32_t cy, ColorRef colour) {
    // A disc of radius 3: rows of widths 3, 5, 7, 7, 7, 5, 3.
    static const int32_t half[] = {1, 2, 3, 3, 3, 2, 1};
    for (int32_t r = 0; r < 7; ++r) FillRect(dst, Rect{cx - half[r], cy - 3 + r, 2 * half[r] + 1, 1}, colour);
}

void DrawArrow(CSurface& dst, int32_t x, int32_t cy, ColorRef colour) {
    // Columns 7, 5, 3 and 1 pixels high from left to right: a triangle pointing right with its
    // base at x.
    for (int32_t i = 0; i < 4; ++i) FillRect(dst, Rect{x + i, cy - (3 - i), 1, 2 * (3 - i) + 1}, colour);
}

}  // namespace

namespace detail {

void ShutdownMenus() {
    for (int32_t step = 0; step < MenuFontSteps; ++step) FontSlot(step).reset();
}

}  // namespace detail

const CFont* MenuFont() { return SmallerMenuFont(0); }

const CFont* SmallerMenuFont(int32_t step) {
    step = std::clamp(step, 0, MenuFontSteps - 1);
    std::unique_ptr<CFont>& slot = FontSlot(step);
    // Step 0 is 9 points and each further step one point less. A slot still empty after a failed
    // creation is tried again at the next call, so callers must expect null.
    if (!slot) slot = CreateFont("Menu", FontHeightForPoints(9 - step), 400);
    return slot.get();
}

int32_t MenuTextWidth(std::string_view text, const CFont* font) {
    if (!font) font = MenuFont();
    return font ? MeasureTextUtf8(*font, StripMarks(text, nullptr, nullptr), 0).width : 0;
}

void DrawMenuText(CSurface& dst, int32_t x, int32_t y, std::string_view text, ColorRef colour, const CFont* font) {
    if (!font) font = MenuFont();
    if (!font) return;
    size_t at = 0, bytes = 0;
    std::string plain = StripMarks(text, &at, &bytes);
    TextStyle style;
    style.colour = colour;
    DrawTextUtf8(dst, *font, plain, x, y, style);
    if (bytes == 0) return;
    // The underline is placed by measuring the text before the letter: for "Save &As" it starts
    // after "Save " and is as wide as "A".
    int32_t before = MeasureTextUtf8(*font, std::string_view(plain).substr(0, at), 0).width;
    int32_t letter = MeasureTextUtf8(*font, std::string_view(plain).substr(at, bytes), 0).width;
    FillRect(dst, Rect{x + before, y + font->Ascent() + 1, std::max(1, letter), 1}, colour);
}

char32_t MenuAccessLetter(std::string_view text) {
    size_t at = 0, bytes = 0;
    std::string plain = StripMarks(text, &at, &bytes);
    if (bytes == 0) return 0;
    std::u16string unit = Utf8ToUtf16(std::string_view(plain).substr(at, bytes));
    if (unit.empty()) return 0;
    char32_t c = unit[0];
    // ASCII letters become capitals to match the key codes that Key passes to AccessLetter; other
    // letters keep their case.
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    return c;
}

// Splits the items into columns, measures them, then places the frame and cuts it into item
// rectangles. The results are in the coordinates of at and bounds, and layout.items matches
// menu->items index by index. A dead handle gives an empty layout.
DropDownLayout LayoutDropDown(MenuHandle menu, Point at, Rect bounds, int32_t flipX, int32_t flipY) {
    DropDownLayout layout;
    if (!IsMenu(menu)) return layout;
    // Columns: a break starts a new one at the top.
    struct Column {
        size_t first = 0, last = 0;
        int32_t width = 0, height = 0;
        bool bar = false;
    };
    std::vector<Column> columns;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (columns.empty() || (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
            Column c;
            c.first = i;
            // The first column has nothing to its left to divide from, so a bar flag on the first
            // item draws no line.
            c.bar = !columns.empty() && (item.flags & MF_MENUBARBREAK);
            columns.push_back(c);
        }
        columns.back().last = i + 1;
    }
    int32_t width = 0, height = 0;
    for (Column& c : columns) {
        int32_t label = 0, shortcut = 0;
        for (size_t i = c.first; i < c.last; ++i) {
            const MenuItem& item = menu->items[i];
            c.height += HeightOf(item);
            if (item.Separator()) continue;
            label = std::max(label, MenuTextWidth(LabelOf(item.text)));
            shortcut = std::max(shortcut, MenuTextWidth(ShortcutOf(item.text)));
        }
        // A label of 60 and a shortcut of 40 give 24 + 60 + 24 + 40 + 20 = 168. The two maxima may
        // come from different items, so shortcuts can share a right edge without running into a
        // label.
        c.width = Gutter + label + (shortcut > 0 ? ShortcutGap + shortcut : 0) + RightSpace;
        width += c.width;
        height = std::max(height, c.height);
    }
    if (columns.empty()) width = Gutter + RightSpace;
    Size size{width + 2 * Inset, std::max(height, 4) + 2 * Inset};

    int64_t x = at.x, y = at.y;
    // A menu too far right is turned to end at flipX, or at the point itself when flipX is
    // negative. Width 174 at x 700 in bounds ending at 800 would reach 874, so x becomes 526.
    if (x + size.width > bounds.Right()) x = int64_t{flipX >= 0 ? flipX : at.x} - size.width;
    if (x + size.width > bounds.Right()) x = int64_t{bounds.Right()} - size.width;
    // The left edge is checked last and wins: a menu wider than the bounds shows its left side,
    // where the texts begin.
    if (x < bounds.x) x = bounds.x;
    if (y + size.height > bounds.Bottom()) y = int64_t{flipY >= 0 ? flipY : at.y} - size.height;
    if (y < bounds.y) y = bounds.y;
    layout.frame = Rect{static_cast<int32_t>(x), static_cast<int32_t>(y), size.width, size.height};

    layout.items.resize(menu->items.size());
    int32_t columnX = layout.frame.x + Inset;
    for (const Column& c : columns) {
        if (c.bar) layout.bars.push_back(columnX);
        int32_t itemY = layout.frame.y + Inset;
        for (size_t i = c.first; i < c.last; ++i) {
            int32_t h = HeightOf(menu->items[i]);
            // The rectangle spans the whole column, so highlight and mouse cover the row and not
            // just its text.
            layout.items[i] = Rect{columnX, itemY, c.width, h};
            itemY += h;
        }
        columnX += c.width;
    }
    return layout;
}

int32_t DropDownItemAt(MenuHandle menu, const DropDownLayout& layout, Point p) {
    if (!IsMenu(menu)) return -1;
    // Both sizes bound the loop, since the menu may have gained or lost items after the layout was
    // made.
    for (size_t i = 0; i < layout.items.size() && i < menu->items.size(); ++i)
        if (layout.items[i].Contains(p)) return menu->items[i].Separator() ? -1 : static_cast<int32_t>(i);
    return -1;
}

void DrawDropDown(CSurface& dst, MenuHandle menu, const DropDownLayout& layout, int32_t selected) {
    if (!IsMenu(menu)) return;
    // The picture has the menu's corner at 0, 0 while the layout is in window image coordinates,
    // so the frame's position is subtracted from bars and items below.
    const Rect frame{0, 0, layout.frame.width, layout.frame.height};
    FillRect(dst, frame, MenuFaceColour);
    FrameRect(dst, frame, MenuBorderColour);
    for (int32_t barX : layout.bars)
        FillRect(dst, Rect{barX - layout.frame.x - 1, Inset, 1, frame.height - 2 * Inset}, MenuSeparatorColour);
    const CFont* font = MenuFont();
    const int32_t fontHeight = font ? font->Height() : 0;
    for (size_t i = 0; i < menu->items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        Rect r = layout.items[i];
        r.x -= layout.frame.x;
        r.y -= layout.frame.y;
        if (item.Separator()) {
            FillRect(dst, Rect{r.x + 4, r.y + r.height / 2, r.width - 8, 1}, MenuSeparatorColour);
            continue;
        }
        bool lit = static_cast<int32_t>(i) == selected;
        if (lit) FillRect(dst, r, MenuHighlightColour);
        ColorRef colour =
            item.Greyed() ? (lit ? MenuHighlightGrey : MenuGreyText) : (lit ? MenuHighlightText : MenuTextColour);
        int32_t cy = r.y + r.height / 2;
        if (item.Checked()) {
            if (item.flags & MFT_RADIOCHECK) DrawDot(dst, r.x + Gutter / 2, cy, colour);
            else DrawTick(dst, r.x + Gutter / 2, cy, colour);
        }
        int32_t textY = r.y + (r.height - fontHeight) / 2;
        DrawMenuText(dst, r.x + Gutter, textY, LabelOf(item.text), colour);
        // Shortcuts are aligned by their right ends, 20 pixels short of the column's edge, which
        // leaves the submenu arrow its room.
        std::string_view shortcut = ShortcutOf(item.text);
        if (!shortcut.empty())
            DrawMenuText(dst, r.Right() - RightSpace - MenuTextWidth(shortcut), textY, shortcut, colour);
        if (item.Popup()) DrawArrow(dst, r.Right() - 13, cy, colour);
    }
}

namespace {

// Runs one menu in a message loop of its own. levels_ is a stack: level 0 is the menu asked for,
// and each further level is the submenu of the selected item before it, with its own overlay
// picture. The handlers select, open or close levels until Finish records an outcome, which ends
// the loop in Run.
class CTracker {
public:
    CTracker(uint32_t flags, const MenuBarLink* bar) : flags_(flags), bar_(bar) {}
    // Takes the overlays away even when an exception leaves Run early; after a normal return
    // nothing is left to close.
    ~CTracker() { CloseAbove(-1); }

    MenuTrackResult Run(MenuHandle menu, Point at, bool selectFirst) {
        start_ = GetCursorPos();
        // The flips of -1 name no edge, so a menu without room is turned about the point itself.
        Open(menu, at, -1, -1, selectFirst ? NextSelectable(menu, -1, 1) : -1);
        Message m;
        while (!done_) {
            if (!GetMessage(m)) {
                Finish(MenuTrackEnd::Cancelled);
                break;
            }
            Handle(m);
        }
        CloseAbove(-1);
        return result_;
    }

private:
    // One open drop-down. selected indexes menu->items, or is -1 for none; overlay is the id from
    // AddOverlay and must go to RemoveOverlay before the level is dropped.
    struct Level {
        MenuHandle menu = nullptr;
        DropDownLayout layout;
        int32_t selected = -1;
        int32_t overlay = 0;
    };

    uint32_t flags_;
    // Null for a free-standing pop-up; otherwise borrowed from the caller and read until Run
    // returns.
    const MenuBarLink* bar_;
    std::vector<Level> levels_;
    bool done_ = false;
    MenuTrackResult result_;
    // A release chooses only once the mouse has moved or a button has been pressed since the menu
    // opened: a menu too large for the room about the mouse opens under it, and the release of
    // the click that opened it must not take whatever item lies there.
    bool armed_ = false;
    Point start_{};

    // Records the outcome and closes nothing: the loop sees done_ once the current message is
    // handled, and Run then removes the levels.
    void Finish(MenuTrackEnd end, uint32_t id = 0, int32_t barItem = -1) {
        done_ = true;
        result_ = MenuTrackResult{end, id, barItem};
    }

    CSurface Picture(const Level& level) {
        CSurface image(std::max(1, level.layout.frame.width), std::max(1, level.layout.frame.height));
        DrawDropDown(image, level.menu, level.layout, level.selected);
        return image;
    }

    void Open(MenuHandle menu, Point at, int32_t flipX, int32_t flipY, int32_t selected) {
        Level level;
        level.menu = menu;
        level.layout = LayoutDropDown(menu, at, WindowImage().Bounds(), flipX, flipY);
        level.selected = selected;
        level.overlay = detail::AddOverlay(Picture(level), Point{level.layout.frame.x, level.layout.frame.y});
        // The new level is now the deepest, the one the keys act on. Growing the vector can move
        // the others, so a Level reference taken before Open must not be used after it.
        levels_.push_back(std::move(level));
    }

    // Closes every level deeper than keep (-1 closes all).
    void CloseAbove(int32_t keep) {
        // Levels 0 to keep stay: of three, keep 0 closes two, the deepest first.
        while (static_cast<int32_t>(levels_.size()) > keep + 1) {
            detail::RemoveOverlay(levels_.back().overlay);
            levels_.pop_back();
        }
    }

    void Select(size_t level, int32_t item) {
        Level& l = levels_[level];
        // Mouse moves come often within one item; without this test each of them would redraw the
        // picture.
        if (l.selected == item) return;
        l.selected = item;
        detail::ReplaceOverlay(l.overlay, Picture(l));
    }

    const MenuItem* SelectedItem(size_t level) const {
        const Level& l = levels_[level];
        // Dispatched messages may have altered the menu since the selection was made, so the index
        // is checked against the list as it is now.
        if (l.selected < 0 || static_cast<size_t>(l.selected) >= l.menu->items.size()) return nullptr;
        return &l.menu->items[static_cast<size_t>(l.selected)];
    }

    static bool Opens(const MenuItem* item) { return item && item->Popup() && !item->Greyed() && IsMenu(item->submenu); }

    // Opens the submenu of the selected item of level, to the right of it (or left when there is no room).
    void OpenChild(size_t level, bool selectFirst) {
        const MenuItem* item = SelectedItem(level);
        if (!Opens(item)) return;
        const Level& l = levels_[level];
        // With a parent frame from 100 to 274 the submenu starts at 271, overlapping by 3, or ends
        // at 103 when turned left. Taking Inset off the top puts its first item level with the
        // parent's item.
        const Rect& r = l.layout.items[static_cast<size_t>(l.selected)];
        MenuHandle sub = item->submenu;
        Open(sub, Point{l.layout.frame.Right() - 3, r.y - Inset}, l.layout.frame.x + 3, r.Bottom() + Inset,
             selectFirst ? NextSelectable(sub, -1, 1) : -1);
    }

    // The deepest level under the point and the item there (-1 for none), or -1.
    int32_t Hit(Point p, int32_t& item) const {
        // Deepest first, because a submenu lies over its parent where the two overlap.
        for (int32_t i = static_cast<int32_t>(levels_.size()) - 1; i >= 0; --i) {
            const Level& l = levels_[static_cast<size_t>(i)];
            if (l.layout.frame.Contains(p)) {
                item = DropDownItemAt(l.menu, l.layout, p);
                return i;
            }
        }
        item = -1;
        return -1;
    }

    void Hover(Point p) {
        int32_t item = -1;
        int32_t level = Hit(p, item);
        if (level < 0) {
            if (bar_ && bar_->itemAt) {
                // Over another title the tracking ends with that title's index, leaving the caller
                // to act on it. The current title counts as off the menus.
                int32_t title = bar_->itemAt(p);
                if (title >= 0 && title != bar_->current) {
                    Finish(MenuTrackEnd::OtherBarItem, 0, title);
                    return;
                }
            }
            // Off the menus: the deepest one shows no selection.
            Select(levels_.size() - 1, -1);
            return;
        }
        size_t l = static_cast<size_t>(level);
        bool childOpen = levels_.size() > l + 1;
        // On a separator or the frame the selection stays while a submenu is open, since it shows
        // which item that submenu belongs to.
        if (item < 0) {
            if (!childOpen) Select(l, -1);
            return;
        }
        // Back on the item whose submenu is open: that submenu stays and the levels beyond it
        // close, so it is not shut and opened again.
        if (item == levels_[l].selected && childOpen) {
            CloseAbove(level + 1);
            return;
        }
        // The old submenu must go before OpenChild adds the new one, or the stack would hold two
        // children of one level.
        CloseAbove(level);
        Select(l, item);
        OpenChild(l, false);
    }

    // A press inside a menu selects and opens submenus just as hovering does; the choice waits for
    // the release.
    void ButtonDown(Point p) {
        int32_t item = -1;
        if (Hit(p, item) >= 0) {
            Hover(p);
            return;
        }
        if (bar_ && bar_->itemAt) {
            int32_t title = bar_->itemAt(p);
            if (title >= 0 && title != bar_->current) {
                Finish(MenuTrackEnd::OtherBarItem, 0, title);
                return;
            }
        }
        // A click outside (on the bar's own title too) dismisses the menu; the click is used up.
        Finish(MenuTrackEnd::Cancelled);
    }

    void ButtonUp(Point p, bool chooses) {
        if (!armed_) return;
        int32_t item = -1;
        int32_t level = Hit(p, item);
        // A release off the items, or of a button that may not choose, leaves the menu open, as
        // does one on a pop-up or greyed item below.
        if (!chooses || level < 0 || item < 0) return;
        const MenuItem& it = levels_[static_cast<size_t>(level)].menu->items[static_cast<size_t>(item)];
        if (!it.Popup() && !it.Greyed()) Finish(MenuTrackEnd::Chosen, it.id);
    }

    // Chooses (or opens) the selected item of the deepest level.
    void Activate() {
        size_t d = levels_.size() - 1;
        const MenuItem* item = SelectedItem(d);
        if (!item || item->Greyed()) return;
        // A submenu opened this way has its first item selected, so the keys can go on from there;
        // one opened by hovering starts with none.
        if (item->Popup()) OpenChild(d, true);
        else Finish(MenuTrackEnd::Chosen, item->id);
    }

    void AccessLetter(char32_t letter) {
        size_t d = levels_.size() - 1;
        MenuHandle menu = levels_[d].menu;
        std::vector<int32_t> matches;
        for (size_t i = 0; i < menu->items.size(); ++i)
            if (!menu->items[i].Separator() && MenuAccessLetter(menu->items[i].text) == letter)
                matches.push_back(static_cast<int32_t>(i));
        if (matches.empty()) return;
        if (matches.size() == 1) {
            Select(d, matches[0]);
            Activate();
            return;
        }
        // Several items share the letter: each press selects the next of them.
        int32_t current = levels_[d].selected;
        // The loop above collects matches in ascending order, as upper_bound needs. With matches
        // 1, 4 and 6, selection 4 leads to 6, 6 wraps to 1, and -1 starts at 1.
        auto next = std::upper_bound(matches.begin(), matches.end(), current);
        Select(d, next == matches.end() ? matches[0] : *next);
    }

    void Key(WParam vk) {
        size_t d = levels_.size() - 1;
        switch (vk) {
            case VK_DOWN: Select(d, NextSelectable(levels_[d].menu, levels_[d].selected, 1)); break;
            case VK_UP: Select(d, NextSelectable(levels_[d].menu, levels_[d].selected, -1)); break;
            case VK_RIGHT:
                // Without a submenu to open, Right asks the bar for its next title; a
                // free-standing pop-up ignores the key.
                if (Opens(SelectedItem(d))) OpenChild(d, true);
                else if (bar_) Finish(MenuTrackEnd::MoveRight);
                break;
            case VK_LEFT:
                // From level 2 this keeps levels 0 and 1, so one press goes back one step. Escape
                // steps back the same way.
                if (d > 0) CloseAbove(static_cast<int32_t>(d) - 1);
                else if (bar_) Finish(MenuTrackEnd::MoveLeft);
                break;
            case VK_RETURN: Activate(); break;
            case VK_ESCAPE:
                if (d > 0) CloseAbove(static_cast<int32_t>(d) - 1);
                else Finish(MenuTrackEnd::Cancelled);
                break;
            default:
                // Key codes of letters and digits equal their capital ASCII values, the form
                // MenuAccessLetter gives.
                if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) AccessLetter(static_cast<char32_t>(vk));
                break;
        }
    }

    // Layouts are in window image coordinates, where the client area begins below the menu band:
    // with a band of 22, client y 5 becomes 27. Non-client messages go through WindowPoint
    // unchanged.
    static Point ClientPoint(LParam l) { return Point{XFromLParam(l), YFromLParam(l) + MenuBandHeight()}; }
    static Point WindowPoint(LParam l) { return Point{XFromLParam(l), YFromLParam(l)}; }

    void Handle(const Message& m) {
        const bool right = (flags_ & TPM_RIGHTBUTTON) != 0;
        switch (m.message) {
            case WM_MOUSEMOVE:
                // A move reported at the starting point does not arm the release. The comparison
                // uses the message's own coordinates, before the band is added.
                if (XFromLParam(m.lParam) != start_.x || YFromLParam(m.lParam) != start_.y) armed_ = true;
                Hover(ClientPoint(m.lParam));
                break;
            case WM_NCMOUSEMOVE:
                armed_ = true;
                Hover(WindowPoint(m.lParam));
                break;
            // The second of two quick presses arrives as a double-click message, so both kinds
            // count as a press.
            case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_XBUTTONDOWN: case WM_XBUTTONDBLCLK:
                armed_ = true;
                ButtonDown(ClientPoint(m.lParam));
                break;
            case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN:
                armed_ = true;
                ButtonDown(WindowPoint(m.lParam));
                break;
            case WM_LBUTTONUP: ButtonUp(ClientPoint(m.lParam), true); break;
            case WM_RBUTTONUP: ButtonUp(ClientPoint(m.lParam), right); break;
            case WM_NCLBUTTONUP: ButtonUp(WindowPoint(m.lParam), true); break;
            case WM_NCRBUTTONUP: ButtonUp(WindowPoint(m.lParam), right); break;
            // Swallowed, so that the window beneath does not scroll or react while the menu is up.
            case WM_MBUTTONUP: case WM_XBUTTONUP: case WM_MOUSEWHEEL: case WM_MOUSELEAVE: case WM_KEYUP: break;
            case WM_KEYDOWN: Key(m.wParam); break;
            case WM_CHAR: {
                // ASCII letters and digits came as key presses already; other letters only as text.
                char32_t c = static_cast<char32_t>(m.wParam);
                bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                if (!ascii && c >= 0x80) AccessLetter(c);
                break;
            }
            case WM_CLOSE:
                // The window is closing: leave the message for the caller's loop.
                detail::RequeueFront(m);
                // Without this the loop would fetch the requeued message again at once.
                Finish(MenuTrackEnd::Cancelled);
                break;
            case WM_SIZE:
                // The window handles its new size first. The layout was fitted to the old one, so
                // the menu is then given up.
                DispatchMessage(m);
                Finish(MenuTrackEnd::Cancelled);
                break;
            default:
                DispatchMessage(m);
                break;
        }
    }
};

}  // namespace

// Blocks until the menu ends. The point is in window image coordinates, and bar must stay valid
// until the return. Without a live menu or a window nothing is shown and the default result comes
// back.
MenuTrackResult TrackDropDown(MenuHandle menu, Point at, uint32_t flags, const MenuBarLink* bar, bool selectFirst) {
    if (!IsMenu(menu) || !detail::HasWindow()) return MenuTrackResult{};
    CTracker tracker(flags, bar);
    return tracker.Run(menu, at, selectFirst);
}

namespace {
PopupMenuScript& Script() {
    static PopupMenuScript script;
    return script;
}
}  // namespace

void SetPopupMenuScript(PopupMenuScript script) { Script() = std::move(script); }

int32_t TrackPopupMenu(MenuHandle menu, uint32_t flags, int32_t clientX, int32_t clientY) {
    if (Script()) {
        // The script is not asked about a dead handle, which counts as nothing chosen.
        const int32_t id = IsMenu(menu) ? Script()(menu, flags, clientX, clientY) : 0;
        if (flags & TPM_RETURNCMD) return id;
        if (id == 0) return 0;
        PostMessage(WM_COMMAND, MakeWParam(static_cast<uint32_t>(id), 0), 0);
        return 1;
    }
    // The point moves down by the menu band, from client to window image coordinates. With no bar
    // link, Left and Right have no neighbouring title to end on.
    MenuTrackResult r = TrackDropDown(menu, Point{clientX, clientY + MenuBandHeight()}, flags, nullptr, false);
    bool chosen = r.end == MenuTrackEnd::Chosen;
    if (flags & TPM_RETURNCMD) return chosen ? static_cast<int32_t>(r.id) : 0;
    if (!chosen) return 0;
    // Posted to the queue, so the command is handled by the message loop and not inside this call.
    PostMessage(WM_COMMAND, MakeWParam(r.id, 0), 0);
    return 1;
}

}  // namespace platform
