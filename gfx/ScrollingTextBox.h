// The scrolling text box of the briefings: a UTF-8 text wrapped at blanks and line breaks to the
// box's width (a word wider than the box is cut between characters), shown a box-full of lines
// from its first visible line, which steps one line at a time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/ScreenTypes.h"

namespace gfx {

// The lines of the text as wide as width lets them be, measured by measure (pixels of a text).
template <typename Measure>
std::vector<std::string> WrapText(const std::string& text, int32_t width, Measure measure);

class CScrollingTextBox {
public:
    // The text laid out in the box, in the font, lines lineHeight apart, from its first line.
    void LayOut(const std::string& text, ScreenRect box, int fontKind, int32_t lineHeight);
    // The lines that fit in the box, and the largest first line (0 when the text fits).
    int32_t VisibleLines() const;
    int32_t LastFirstLine() const;
    // Steps the first visible line by step within 0..LastFirstLine(); whether it moved.
    bool Scroll(int32_t step);
    // The box cleared and its visible lines drawn; presented.
    void Draw() const;

    const std::vector<std::string>& Lines() const { return lines_; }
    int32_t FirstLine() const { return first_; }
    ScreenRect Box() const { return box_; }

private:
    std::vector<std::string> lines_;
    ScreenRect box_{};
    int font_ = 0;
    int32_t lineHeight_ = 1;
    int32_t first_ = 0;
};

// ---------------------------------------------------------------------------------------------

namespace detail {
inline size_t NextCharacter(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}
}  // namespace detail

template <typename Measure>
std::vector<std::string> WrapText(const std::string& text, int32_t width, Measure measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        // One paragraph: up to the next line break ("\n", "\r\n" or "\r").
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t i = 0;
        bool any = false;
        while (i < paragraph.size()) {
            // The next word with the blanks before it.
            size_t wordStart = i;
            while (wordStart < paragraph.size() && paragraph[wordStart] == ' ') ++wordStart;
            size_t wordEnd = paragraph.find(' ', wordStart);
            if (wordEnd == std::string::npos) wordEnd = paragraph.size();
            const std::string blanks = paragraph.substr(i, wordStart - i);
            std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
            i = wordEnd;
            if (word.empty()) break;
            if (!line.empty() && measure((line + blanks + word).c_str()) <= width) {
                line += blanks + word;
                continue;
            }
            if (!line.empty()) {
                lines.push_back(line);
                any = true;
                line.clear();
            }
            // A word wider than the box is cut between characters.
            while (measure(word.c_str()) > width) {
                size_t cut = detail::NextCharacter(word, 0);
                for (size_t next = cut; next < word.size(); next = detail::NextCharacter(word, next)) {
                    if (measure(word.substr(0, next).c_str()) > width) break;
                    cut = next;
                }
                lines.push_back(word.substr(0, cut));
                any = true;
                word.erase(0, cut);
            }
            line = word;
        }
        if (!line.empty() || !any) lines.push_back(line);
        if (end >= text.size()) break;
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    // A text that ends in a line break has no empty line after it; an empty text has none at all.
    while (!lines.empty() && lines.back().empty() && (text.empty() || text.back() == '\n' || text.back() == '\r'))
        lines.pop_back();
    return lines;
}

}  // namespace gfx
