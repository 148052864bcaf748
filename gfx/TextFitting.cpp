// Text fitted to a box.
#include "gfx/TextFitting.h"

#include <algorithm>

namespace gfx {

namespace {

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The lines a box of that height holds in the face, one blank row between them.
int32_t RowsIn(int32_t height, int32_t face, const CFaceMeasure& faces) {
    return (height + 1) / (faces.InkRows(face) + 1);
}

// The text broken at its spaces into lines no wider than width; a word too wide for a line of its
// own is cut. cut tells whether anything was.
std::vector<std::string> Wrap(const std::string& text, int32_t width, int32_t face, const CFaceMeasure& faces,
                              bool& cut) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        at = end;
        if (!line.empty() && faces.InkWidth(line + " " + word, face) <= width) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = word;
        if (faces.InkWidth(word, face) > width) {
            line = CutTextToWidth(word, width, face, faces);
            cut = true;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::string CutTextToWidth(const std::string& text, int32_t width, int32_t face, const CFaceMeasure& faces) {
    if (faces.InkWidth(text, face) <= width) return text;
    // The longest start of the text that fits with its ellipsis; the cut never falls inside a
    // character's bytes.
    for (size_t keep = text.size(); keep-- > 0;) {
        if (!StartsCharacter(text[keep])) continue;
        std::string cut = text.substr(0, keep);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        cut += "...";
        if (faces.InkWidth(cut, face) <= width) return cut;
    }
    return faces.InkWidth("...", face) <= width ? "..." : "";
}

FittedText FitTextToBox(const std::string& text, ScreenRect box, TextAlign align, const CFaceMeasure& faces) {
    FittedText out;
    const int32_t count = faces.FaceCount();
    if (text.find_first_not_of(' ') == std::string::npos || box.width <= 0 || box.height <= 0 || count <= 0)
        return out;
    // The largest face whose ink fits the box's height: lines at a fixed step stay apart.
    int32_t tallest = 0;
    while (tallest + 1 < count && faces.InkRows(tallest) > box.height) ++tallest;
    // For the width the face steps down no further than three quarters of that: smaller is not read.
    int32_t smallest = tallest;
    while (smallest + 1 < count && faces.FaceEm(smallest + 1) * 4 >= faces.FaceEm(tallest) * 3) ++smallest;

    std::vector<std::string> lines;
    int32_t face = -1;
    for (int32_t f = tallest; f <= smallest && face < 0; ++f)
        if (faces.InkWidth(text, f) <= box.width) {
            face = f;
            lines = {text};
        }
    for (int32_t f = tallest; f <= smallest && face < 0; ++f) {
        if (RowsIn(box.height, f, faces) < 2) continue;
        bool cut = false;
        std::vector<std::string> wrapped = Wrap(text, box.width, f, faces, cut);
        if (!cut && static_cast<int32_t>(wrapped.size()) <= RowsIn(box.height, f, faces)) {
            face = f;
            lines = std::move(wrapped);
        }
    }
    if (face < 0) {
        // The last resort: the smallest face, as many lines as the box holds, the rest cut.
        face = smallest;
        const int32_t rows = std::max(1, RowsIn(box.height, face, faces));
        if (rows == 1) {
            lines = {CutTextToWidth(text, box.width, face, faces)};
        } else {
            bool cut = false;
            lines = Wrap(text, box.width, face, faces, cut);
            if (static_cast<int32_t>(lines.size()) > rows) {
                std::string rest;
                for (size_t i = static_cast<size_t>(rows) - 1; i < lines.size(); ++i)
                    rest += (rest.empty() ? "" : " ") + lines[i];
                lines.resize(static_cast<size_t>(rows));
                // Always marked: the words that follow are not shown.
                std::string last = CutTextToWidth(rest + " ...", box.width, face, faces);
                lines.back() = last;
            }
        }
    }
    out.face = face;
    out.inkRows = faces.InkRows(face);
    int32_t y = box.y;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        FittedLine fitted;
        fitted.text = line;
        fitted.width = faces.InkWidth(line, face);
        fitted.x = align == TextAlign::Left     ? box.x
                   : align == TextAlign::Right  ? box.x + box.width - fitted.width
                                                : box.x + (box.width - fitted.width) / 2;
        fitted.y = y;
        out.lines.push_back(std::move(fitted));
        y += out.inkRows + 1;
    }
    return out;
}

}  // namespace gfx
