// A multi-line text field for the screens' dialogs: UTF-8 text whose line breaks are kept as
// "\r\n", a caret, word wrap to the field's width, a vertical scroll bar that follows the caret,
// a selection by keys and mouse, the clipboard (cut, copy, paste, select all), and a limit in
// bytes that typing and pasting both respect, cutting on a character boundary. It draws through
// the toolkit (a framed box, the lines in the medium font, the selection and caret as fills and
// lines), so the recording toolkit sees every piece.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Utf8.h"
#include "services/ScreenTypes.h"

namespace gfx {

class CMultiLineEdit {
public:
    static constexpr int32_t ScrollBarWidth = 12;
    static constexpr int32_t Padding = 4;
    // A line of the medium face inks 15 rows, from two above the y it is drawn at (accented
    // capitals) to its descenders: lines a row step of that apart never run into each other.
    static constexpr int32_t LineHeight = 15;
    static constexpr uint32_t SelectionColour = 0x30508C;
    static constexpr uint32_t CaretColour = 0xF0F0F0;
    static constexpr uint32_t TrackColour = 0x404040;
    static constexpr uint32_t ThumbColour = 0xB0B0B0;

    // The field's box on the screen and the most bytes its text may hold.
    CMultiLineEdit(ScreenRect box, size_t maxBytes);
    // The field's box put at another corner, the same size (its dialog laid out anew): the text,
    // caret, selection and scroll stay as they were.
    void MoveTo(int32_t x, int32_t y) {
        box_.x = x;
        box_.y = y;
    }

    // The text, its line breaks made "\r\n" and cut to the limit; caret at its start, no selection.
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    size_t Caret() const { return caret_; }
    // The selected bytes [first, second); equal when nothing is selected.
    std::pair<size_t, size_t> Selection() const;
    std::string SelectedText() const;

    // Typing: the text replaces the selection, as much of it as fits; a break typed is "\r\n".
    // False when nothing of it fit (the field beeps).
    bool Insert(std::string_view typed);
    // A character of a key message (UTF-16 unit; surrogate pairs are joined): 13 a new line,
    // 8 Backspace, printable characters typed. False when it changed nothing it should have.
    bool TypeCharacter(uint32_t unit);
    // A key: arrows, Home, End, Page Up/Down, Delete (virtual-key codes); with shift the selection
    // grows; with ctrl, Home and End go to the text's ends, and A, C, X and V select all, copy,
    // cut and paste. True when the key was the field's.
    bool KeyDown(int32_t virtualKey, bool shift, bool ctrl);
    void Backspace();
    void DeleteForward();
    void SelectAll();
    void Copy();
    void Cut();
    bool Paste();

    // A press at the point: in the text it places the caret (shift extends the selection); on the
    // scroll bar it scrolls a line at its ends or a page on its track. Drag extends the selection.
    void MouseDown(ScreenPoint p, bool shift);
    void MouseDrag(ScreenPoint p);
    // Scrolls by lines (negative up), kept within the text.
    void ScrollLines(int32_t lines);

    // The wrapped lines: byte ranges of the text (a line's break is not part of it).
    struct Line {
        size_t start, end;
    };
    const std::vector<Line>& Lines();
    int32_t FirstLine() const { return firstLine_; }
    int32_t VisibleLines() const;
    // The line and the pixel column of the caret.
    int32_t CaretLine();
    ScreenRect TextArea() const;
    ScreenRect ScrollBarArea() const;

    // Draws the whole field (presented unless drawOnly); the caret shows while focused.
    void Draw(bool focused, bool drawOnly = false);

    // The clipboard, replaceable by tests; the system's by default.
    static std::function<bool(const std::string&)> SetClipboard;
    static std::function<std::string()> GetClipboard;
    // The measure of text in pixels, replaceable by tests; the medium font's by default.
    static std::function<int32_t(const std::string&)> Measure;

private:
    ScreenRect box_;
    size_t maxBytes_;
    std::string text_;
    size_t caret_ = 0, anchor_ = 0;
    int32_t firstLine_ = 0;
    int32_t goalX_ = -1;   // the column up and down keep
    CUtf16Units units_;
    std::vector<Line> lines_;
    bool wrapped_ = false;

    void Changed();
    void Rewrap();
    void MoveCaret(size_t to, bool extend);
    void EnsureCaretVisible();
    size_t LineOf(size_t offset);
    size_t OffsetAt(ScreenPoint p);
    int32_t ColumnX(size_t line, size_t offset);
    size_t OffsetAtX(size_t line, int32_t x);
    size_t PreviousCharacter(size_t at) const;
    size_t NextCharacter(size_t at) const;
    void EraseSelection();
};

// The most bytes of text that fit into room: cut at a character boundary, never between "\r" and
// "\n".
size_t FitUtf8Bytes(std::string_view text, size_t room);

}  // namespace gfx
