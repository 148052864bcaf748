// The multi-line text field.
#include "gfx/MultiLineEdit.h"

#include <algorithm>

#include "core/TextHelpers.h"
#include "gfx/Toolkit.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Keys.h"

namespace gfx {

// Holds an editable text as UTF-8 bytes with CR LF line breaks, and a selection as two byte
// offsets, caret_ and anchor_, which are equal when nothing is selected. Typing, pasting and
// deleting change the text and mark the wrapped lines stale through Changed; the next call of
// Lines wraps the text again, and drawing, mouse hits and caret moves read those lines. After an
// edit or a caret move the view is scrolled until the caret's line shows. The clipboard and the
// text measure are replaceable functions, so the editing itself calls neither directly.
std::function<bool(const std::string&)> CMultiLineEdit::SetClipboard = [](const std::string& text) {
    return platform::SetClipboardText(text);
};
std::function<std::string()> CMultiLineEdit::GetClipboard = [] { return platform::GetClipboardText(); };
// Wrapping, mouse hits, the caret and the selection all take their widths from here, while Draw
// writes in FontMedium: a measure that disagrees with that font would put the caret beside the
// letters.
std::function<int32_t(const std::string&)> CMultiLineEdit::Measure = [](const std::string& text) {
    return gfx::TextWidth(text.c_str(), FontMedium);
};

namespace {

// UTF-8 bytes after a character's first have the top bits 10. In C3 A9, A9 & C0 is 80, so it
// continues; C3 & C0 is C0, so it starts a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// The longest start of the text that fits in room bytes without splitting a character or a CR LF
// pair. For the bytes 61 C3 A9 and room 2, text[2] is a continuation byte, so n steps back to 1
// and only the 61 is kept.
size_t FitUtf8Bytes(std::string_view text, size_t room) {
    if (text.size() <= room) return text.size();
    size_t n = room;
    while (n > 0 && IsContinuation(static_cast<unsigned char>(text[n]))) --n;
    // A CR kept without its LF would no longer be found as a line break by Rewrap, nor stepped
    // over as one character.
    if (n > 0 && text[n - 1] == '\r' && text[n] == '\n') --n;
    return n;
}

CMultiLineEdit::CMultiLineEdit(ScreenRect box, size_t maxBytes) : box_(box), maxBytes_(maxBytes) {}

// Breaks are made CR LF before the cut, since that can lengthen the text and maxBytes_ counts the
// stored bytes. The caret goes to the start, with the view at the top.
void CMultiLineEdit::SetText(std::string_view text) {
    std::string normal = CrLfLineBreaks(text);
    normal.resize(FitUtf8Bytes(normal, maxBytes_));
    text_ = std::move(normal);
    caret_ = anchor_ = 0;
    firstLine_ = 0;
    goalX_ = -1;
    Changed();
}

std::pair<size_t, size_t> CMultiLineEdit::Selection() const {
    return {std::min(caret_, anchor_), std::max(caret_, anchor_)};
}

std::string CMultiLineEdit::SelectedText() const {
    const auto [a, b] = Selection();
    return text_.substr(a, b - a);
}

// The text keeps 6 pixels from the box's sides and 5 from its top and foot; its right edge ends 2
// pixels before the scroll bar.
ScreenRect CMultiLineEdit::TextArea() const {
    return ScreenRect{box_.x + 6, box_.y + 5, box_.width - 12 - ScrollBarWidth, box_.height - 10};
}

ScreenRect CMultiLineEdit::ScrollBarArea() const {
    return ScreenRect{box_.x + box_.width - 4 - ScrollBarWidth, box_.y + 4, ScrollBarWidth, box_.height - 8};
}

// At least one line, even in a box lower than LineHeight, so that paging still moves.
int32_t CMultiLineEdit::VisibleLines() const { return std::max(1, TextArea().height / LineHeight); }

void CMultiLineEdit::Changed() { wrapped_ = false; }

// The reference is to lines_ itself: a later edit followed by another call of Lines refills it, so
// take it anew after changing the text.
const std::vector<CMultiLineEdit::Line>& CMultiLineEdit::Lines() {
    if (!wrapped_) Rewrap();
    return lines_;
}

// Cuts the text into lines of byte offsets, start included and end excluded. A paragraph's CR LF
// belongs to no line, so the next line starts at end + 2; where a line was only wrapped, the next
// starts exactly at its end. OffsetAtX and the End key tell the two apart by that.
void CMultiLineEdit::Rewrap() {
    lines_.clear();
    const int32_t width = std::max(1, TextArea().width);
    size_t start = 0;
    const size_t n = text_.size();
    for (;;) {
        // One paragraph: up to the next break.
        size_t end = text_.find("\r\n", start);
        if (end == std::string::npos) end = n;
        size_t lineStart = start;
        // An empty paragraph still takes a line, so an empty text has one line too and LineOf
        // finds something to answer.
        if (lineStart == end) lines_.push_back(Line{start, end});
        while (lineStart < end) {
            int32_t used = 0;
            size_t at = lineStart, lastBreak = 0;
            while (at < end) {
                const size_t next = NextCharacter(at);
                used += Measure(text_.substr(at, next - at));
                // The first character is taken even when it is wider than the field; otherwise the
                // line would be empty and the loop would not advance.
                if (used > width && at > lineStart) break;
                // The break stands after the space, so the space stays at the end of the upper
                // line and the next begins with the word.
                if (text_[at] == ' ') lastBreak = next;
                at = next;
            }
            // With a space on the line the cut goes back to it; a word that fills the whole line
            // by itself is cut at the character that did not fit.
            if (at < end && lastBreak > lineStart) at = lastBreak;
            lines_.push_back(Line{lineStart, at});
            lineStart = at;
        }
        if (end >= n) break;
        start = end + 2;
        if (start >= n) {
            lines_.push_back(Line{start, start});
            break;
        }
    }
    if (lines_.empty()) lines_.push_back(Line{0, 0});
    wrapped_ = true;
}

size_t CMultiLineEdit::LineOf(size_t offset) {
    const auto& lines = Lines();
    size_t lo = 0, hi = lines.size();
    while (hi - lo > 1) {
        const size_t mid = (lo + hi) / 2;
        if (lines[mid].start <= offset) lo = mid;
        else hi = mid;
    }
    return lo;
}

int32_t CMultiLineEdit::CaretLine() { return static_cast<int32_t>(LineOf(caret_)); }

int32_t CMultiLineEdit::ColumnX(size_t line, size_t offset) {
    const Line& l = Lines()[line];
    // An offset outside the line gives the x of its nearer end, which lets Draw pass selection
    // ends that fall on other lines.
    offset = std::clamp(offset, l.start, l.end);
    return Measure(text_.substr(l.start, offset - l.start));
}

size_t CMultiLineEdit::OffsetAtX(size_t line, int32_t x) {
    const Line l = Lines()[line];
    int32_t used = 0;
    size_t at = l.start;
    while (at < l.end) {
        const size_t next = NextCharacter(at);
        const int32_t w = Measure(text_.substr(at, next - at));
        // The caret goes to the nearer side of a character. With characters 6 wide, x 8 passes the
        // first (middle at 3) and stops at the second (middle at 9), so the caret stands between
        // them. A negative x gives the line's start.
        if (used + w / 2 >= x) break;
        used += w;
        at = next;
    }
    // A wrapped line's last space belongs to it; the caret goes before it so that it stays on the line.
    if (at == l.end && line + 1 < Lines().size() && Lines()[line + 1].start == l.end && at > l.start)
        at = PreviousCharacter(at);
    return at;
}

size_t CMultiLineEdit::OffsetAt(ScreenPoint p) {
    const ScreenRect a = TextArea();
    int32_t row = firstLine_ + (p.y - a.y) / LineHeight;
    // Division rounds towards zero, so a point just above the text would count as the first row
    // shown. Taking the row before it lets a drag above the field scroll up a line at a time.
    if (p.y < a.y) row = firstLine_ - 1;
    row = std::clamp<int32_t>(row, 0, static_cast<int32_t>(Lines().size()) - 1);
    return OffsetAtX(static_cast<size_t>(row), p.x - a.x);
}

size_t CMultiLineEdit::PreviousCharacter(size_t at) const {
    if (at == 0) return 0;
    // A CR LF pair is one step, so neither the caret nor an erase can stop between its two bytes.
    if (at >= 2 && text_[at - 2] == '\r' && text_[at - 1] == '\n') return at - 2;
    --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text_[at]))) --at;
    return at;
}

size_t CMultiLineEdit::NextCharacter(size_t at) const {
    if (at >= text_.size()) return text_.size();
    if (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n') return at + 2;
    ++at;
    while (at < text_.size() && IsContinuation(static_cast<unsigned char>(text_[at]))) ++at;
    return at;
}

void CMultiLineEdit::EnsureCaretVisible() {
    const int32_t line = CaretLine();
    const int32_t visible = VisibleLines();
    if (line < firstLine_) firstLine_ = line;
    if (line >= firstLine_ + visible) firstLine_ = line - visible + 1;
    // A step of 0 only clamps firstLine_ again, which matters after an erase has left fewer lines
    // than the view was scrolled to.
    ScrollLines(0);
}

// The caret stays where it is, so scrolling may take it out of view.
void CMultiLineEdit::ScrollLines(int32_t lines) {
    const int32_t total = static_cast<int32_t>(Lines().size());
    firstLine_ = std::clamp(firstLine_ + lines, 0, std::max(0, total - VisibleLines()));
}

// With extend the anchor stays, so the selection grows or shrinks from it; without, the selection
// collapses to the new place.
void CMultiLineEdit::MoveCaret(size_t to, bool extend) {
    caret_ = std::min(to, text_.size());
    if (!extend) anchor_ = caret_;
    EnsureCaretVisible();
}

// Does not scroll: the callers do that once their own change is finished.
void CMultiLineEdit::EraseSelection() {
    const auto [a, b] = Selection();
    text_.erase(a, b - a);
    caret_ = anchor_ = a;
    Changed();
}

// Replaces the selection with as much of the text as fits and answers whether all of it went in.
// False can therefore mean that a first part was inserted.
bool CMultiLineEdit::Insert(std::string_view typed) {
    std::string normal = CrLfLineBreaks(typed);
    // Tabs become spaces before the next step, which would drop them with the other control
    // characters.
    std::replace(normal.begin(), normal.end(), '\t', ' ');
    // The cast matters where char is signed: bytes of 80 and above would be negative, count as
    // below 32 and be dropped from the text.
    normal.erase(std::remove_if(normal.begin(), normal.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n'; }),
                 normal.end());
    const auto [a, b] = Selection();
    // The selection's bytes count as free, since they are about to go: with a limit of 100, 90
    // bytes held and 5 selected, room is 15. The min keeps the unsigned subtraction from wrapping
    // round.
    const size_t room = maxBytes_ - std::min(maxBytes_, text_.size() - (b - a));
    const size_t fit = FitUtf8Bytes(normal, room);
    // When not even the first character fits, the selection is left as it was instead of being
    // erased for nothing.
    if (fit == 0 && !normal.empty()) return false;
    EraseSelection();
    text_.insert(caret_, normal, 0, fit);
    caret_ += fit;
    anchor_ = caret_;
    goalX_ = -1;
    Changed();
    EnsureCaretVisible();
    return fit == normal.size();
}

bool CMultiLineEdit::TypeCharacter(uint32_t unit) {
    uint32_t cp = 0;
    // A unit that completes no character changes nothing and still answers true; false comes only
    // from an Insert that could not take everything.
    if (!units_.Take(unit, cp)) return true;
    if (cp == platform::CharEnter) return Insert("\r\n");
    if (cp == platform::CharBackspace) {
        Backspace();
        return true;
    }
    if (cp < 32 || cp == platform::CharDelete) return true;
    std::string s;
    AppendUtf8(s, cp);
    return Insert(s);
}

void CMultiLineEdit::Backspace() {
    // With nothing selected, the character before the caret is selected and then erased. At the
    // text's start that selection is empty and nothing goes; after a line break the whole CR LF
    // goes and the lines join.
    if (caret_ == anchor_) anchor_ = PreviousCharacter(caret_);
    EraseSelection();
    goalX_ = -1;
    EnsureCaretVisible();
}

void CMultiLineEdit::DeleteForward() {
    if (caret_ == anchor_) anchor_ = NextCharacter(caret_);
    EraseSelection();
    goalX_ = -1;
    EnsureCaretVisible();
}

void CMultiLineEdit::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    EnsureCaretVisible();
}

void CMultiLineEdit::Copy() {
    // An empty selection leaves the clipboard's content alone.
    if (caret_ != anchor_) SetClipboard(SelectedText());
}

void CMultiLineEdit::Cut() {
    if (caret_ == anchor_) return;
    SetClipboard(SelectedText());
    EraseSelection();
    EnsureCaretVisible();
}

bool CMultiLineEdit::Paste() {
    const std::string clip = GetClipboard();
    // Returns before Insert, which would erase the selection even for an empty text.
    if (clip.empty()) return true;
    return Insert(clip);
}

// Answers whether the key was used here, not whether a paste fitted.
bool CMultiLineEdit::KeyDown(int32_t vk, bool shift, bool ctrl) {
    using namespace platform;
    const size_t line = LineOf(caret_);
    const auto& lines = Lines();
    auto vertical = [&](int32_t by) {
        // The x where a run of vertical moves began is kept, so passing a short line does not lose
        // the column; -1 means that no run is under way.
        if (goalX_ < 0) goalX_ = ColumnX(line, caret_);
        const int32_t target = std::clamp<int32_t>(static_cast<int32_t>(line) + by, 0,
                                                    static_cast<int32_t>(lines.size()) - 1);
        const int32_t keep = goalX_;
        // Up on the first line goes to its start, and down on the last line to its end.
        if (target == static_cast<int32_t>(line) && by < 0) MoveCaret(lines[line].start, shift);
        else if (target == static_cast<int32_t>(line) && by > 0) MoveCaret(lines[line].end, shift);
        else MoveCaret(OffsetAtX(static_cast<size_t>(target), keep), shift);
        goalX_ = keep;
    };
    if (ctrl) {
        switch (vk) {
        case 'A': SelectAll(); return true;
        case 'C': case VK_INSERT: Copy(); return true;
        case 'X': Cut(); return true;
        case 'V': Paste(); return true;
        case VK_HOME: MoveCaret(0, shift); return true;
        case VK_END: MoveCaret(text_.size(), shift); return true;
        default: break;
        }
    }
    switch (vk) {
    case VK_LEFT:
        goalX_ = -1;
        // Without Shift, an arrow first drops the selection and puts the caret at its edge on that
        // side, without a further step.
        if (!shift && caret_ != anchor_) MoveCaret(Selection().first, false);
        else MoveCaret(PreviousCharacter(caret_), shift);
        return true;
    case VK_RIGHT:
        goalX_ = -1;
        if (!shift && caret_ != anchor_) MoveCaret(Selection().second, false);
        else MoveCaret(NextCharacter(caret_), shift);
        return true;
    case VK_UP: vertical(-1); return true;
    case VK_DOWN: vertical(1); return true;
    case VK_PRIOR: vertical(-VisibleLines()); return true;
    case VK_NEXT: vertical(VisibleLines()); return true;
    case VK_HOME: goalX_ = -1; MoveCaret(lines[line].start, shift); return true;
    case VK_END: {
        goalX_ = -1;
        // A wrapped line's end is also the next line's start, and LineOf would put the caret
        // there. One character back keeps it on this line.
        size_t end = lines[line].end;
        if (line + 1 < lines.size() && lines[line + 1].start == end && end > lines[line].start)
            end = PreviousCharacter(end);
        MoveCaret(end, shift);
        return true;
    }
    case VK_DELETE:
        if (shift) Cut();
        else DeleteForward();
        return true;
    case VK_INSERT:
        if (shift) Paste();
        // Insert without Shift is not taken, so the caller may use it.
        return shift;
    default: return false;
    }
}

void CMultiLineEdit::MouseDown(ScreenPoint p, bool shift) {
    const ScreenRect bar = ScrollBarArea();
    // A press on the scroll bar returns before the caret code, so it leaves caret and selection as
    // they are. Above or below the thumb it moves a page; on the thumb it does nothing.
    if (p.x >= bar.x && p.x < bar.x + bar.width && p.y >= bar.y && p.y < bar.y + bar.height) {
        if (p.y < bar.y + ScrollBarWidth) ScrollLines(-1);
        else if (p.y >= bar.y + bar.height - ScrollBarWidth) ScrollLines(1);
        else {
            const int32_t trackTop = bar.y + ScrollBarWidth, trackHeight = bar.height - 2 * ScrollBarWidth;
            const int32_t total = static_cast<int32_t>(Lines().size()), visible = VisibleLines();
            // The thumb's share of the track is the share of lines shown, at least 8 pixels. With
            // a track of 100, 5 of 20 lines visible and firstLine_ 6, it is 25 high and stands 75
            // * 6 / 15 = 30 below the track's top. Draw computes the same, and the two must agree
            // for presses to match the picture.
            const int32_t thumb = std::max(8, total > visible ? trackHeight * visible / total : trackHeight);
            const int32_t top = total > visible ? trackTop + (trackHeight - thumb) * firstLine_ / (total - visible) : trackTop;
            if (p.y < top) ScrollLines(-visible);
            else if (p.y >= top + thumb) ScrollLines(visible);
        }
        return;
    }
    goalX_ = -1;
    caret_ = OffsetAt(p);
    if (!shift) anchor_ = caret_;
    EnsureCaretVisible();
}

void CMultiLineEdit::MouseDrag(ScreenPoint p) {
    goalX_ = -1;
    // Only the caret moves: the selection runs from the anchor that MouseDown left.
    caret_ = OffsetAt(p);
    EnsureCaretVisible();
}

void CMultiLineEdit::Draw(bool focused, bool drawOnly) {
    gfx::DrawFramedBox(box_, 1);
    const ScreenRect a = TextArea();
    const auto& lines = Lines();
    const auto [selA, selB] = Selection();
    const int32_t visible = VisibleLines();
    for (int32_t row = 0; row < visible; ++row) {
        const size_t i = static_cast<size_t>(firstLine_ + row);
        if (i >= lines.size()) break;
        const Line l = lines[i];
        const int32_t y = a.y + row * LineHeight;
        // The selection is filled before the text is drawn, so the letters lie over it. selA may
        // equal the line's end, so a selected break after the last letter, or on an empty line,
        // still shows as a narrow strip.
        if (selA < selB && selA <= l.end && selB > l.start) {
            const size_t from = std::max(selA, l.start), to = std::min(selB, l.end);
            const int32_t x0 = ColumnX(i, from);
            int32_t x1 = ColumnX(i, to);
            if (selB > l.end) x1 += 4;  // the line's break is selected too
            // The strip added for the break can pass the text area, so the right edge is held to
            // its width.
            if (x1 > x0) gfx::FillSolidRect(ScreenRect{a.x + x0, y, std::min(x1, a.width) - x0, LineHeight}, SelectionColour);
        }
        if (l.end > l.start)
            gfx::DrawTextAt(text_.substr(l.start, l.end - l.start).c_str(), a.x, y + gfx::TextInkAbove, FontMedium, 0);
    }
    if (focused) {
        const int32_t line = CaretLine();
        // The view can be scrolled away from the caret, which is then not drawn.
        if (line >= firstLine_ && line < firstLine_ + visible) {
            // After a line that fills the width, the caret is kept on the text area's last pixel
            // column.
            const int32_t x = a.x + std::min(ColumnX(static_cast<size_t>(line), caret_), a.width - 1);
            const int32_t y = a.y + (line - firstLine_) * LineHeight;
            gfx::DrawLine(x, y, x, y + LineHeight - 1, 1, CaretColour);
        }
    }
    // The scroll bar: its two end buttons, the track and the thumb.
    const ScreenRect bar = ScrollBarArea();
    gfx::FillSolidRect(bar, TrackColour);
    const int32_t s = ScrollBarWidth;
    gfx::FillSolidRect(ScreenRect{bar.x, bar.y, s, s}, ThumbColour);
    gfx::FillSolidRect(ScreenRect{bar.x, bar.y + bar.height - s, s, s}, ThumbColour);
    gfx::FillTriangle({bar.x + 2, bar.y + s - 4}, {bar.x + s - 3, bar.y + s - 4}, {bar.x + s / 2, bar.y + 3}, TrackColour);
    const int32_t by = bar.y + bar.height - s;
    gfx::FillTriangle({bar.x + 2, by + 3}, {bar.x + s - 3, by + 3}, {bar.x + s / 2, by + s - 4}, TrackColour);
    const int32_t total = static_cast<int32_t>(lines.size());
    const int32_t trackTop = bar.y + s, trackHeight = bar.height - 2 * s;
    const int32_t thumb = std::max(8, total > visible ? trackHeight * visible / total : trackHeight);
    const int32_t top = total > visible ? trackTop + (trackHeight - thumb) * firstLine_ / (total - visible) : trackTop;
    gfx::FillSolidRect(ScreenRect{bar.x + 1, top, s - 2, thumb}, ThumbColour);
    // With drawOnly the box is drawn but not shown, which is left to the caller.
    if (!drawOnly) gfx::PresentRect(box_);
}

}  // namespace gfx
