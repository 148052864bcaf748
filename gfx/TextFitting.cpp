// Text fitted to a box.
#include "gfx/TextFitting.h"

#include <algorithm>

namespace gfx {

namespace {

// The lines a box of that height holds in the face, one blank row between them, at most maxRows.
int32_t RowsIn(int32_t height, int32_t face, const CFaceMeasure& faces, int32_t maxRows) {
    return std::min(maxRows, (height + 1) / (faces.InkRows(face) + 1));
}

TextMeasure InFace(int32_t face, const CFaceMeasure& faces) {
    return [face, &faces](const std::string& s) { return faces.InkWidth(s, face); };
}

// Whether the cut shows every figure of the text, whole.
bool KeepsFigures(const std::string& text, const std::string& cut) { return FiguresIn(cut) == FiguresIn(text); }

// The text laid out in the box in at most maxRows lines.
FittedText Fit(const std::string& text, ScreenRect box, TextAlign align, const CFaceMeasure& faces, int32_t maxRows) {
    FittedText out;
    if (text.find_first_not_of(' ') == std::string::npos || box.width <= 0 || box.height <= 0 || faces.FaceCount() <= 0)
        return out;
    const int32_t tallest = TallestFaceFor(box.height, faces);
    // The width steps the face down no further than a player reads (but to keep a figure).
    const int32_t count = SmallestFaceForText(text, box, faces) + 1;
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
        if (RowsIn(box.height, f, faces, maxRows) < 2) continue;
        bool cut = false;
        std::vector<std::string> wrapped = WrapToWidth(text, box.width, InFace(f, faces), &cut);
        if (!cut && static_cast<int32_t>(wrapped.size()) <= RowsIn(box.height, f, faces, maxRows)) {
            face = f;
            lines = std::move(wrapped);
        }
    }
    // A box of one line cannot wrap: before any of the text is lost the face steps on down, to the
    // smallest readable one, for the whole text (a figure is read in a small face, not once cut).
    if (face < 0 && RowsIn(box.height, smallest, faces, maxRows) < 2)
        for (int32_t f = smallest + 1; f < count && face < 0; ++f)
            if (faces.InkWidth(text, f) <= box.width) {
                face = f;
                lines = {text};
            }
    if (face < 0) {
        // The last resort: the smallest readable face, as many lines as the box holds, the rest cut.
        face = smallest;
        const int32_t rows = std::max(1, RowsIn(box.height, face, faces, maxRows));
        if (rows == 1) {
            lines = {CutToWidth(text, box.width, InFace(face, faces), false)};
        } else {
            lines = WrapToWidth(text, box.width, InFace(face, faces));
            if (static_cast<int32_t>(lines.size()) > rows) {
                std::string rest;
                for (size_t i = static_cast<size_t>(rows) - 1; i < lines.size(); ++i)
                    rest += (rest.empty() ? "" : " ") + lines[i];
                lines.resize(static_cast<size_t>(rows));
                // Always marked: the words that follow are not shown.
                std::string last = CutToWidth(rest + " ...", box.width, InFace(face, faces), false);
                lines.back() = last;
            }
        }
    }
    out.face = face;
    out.inkRows = faces.InkRows(face);
    int32_t y = box.y;
    if (align == TextAlign::CentreMiddle) {
        const int32_t count = static_cast<int32_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }));
        y += std::max(0, box.height - (count * (out.inkRows + 1) - 1)) / 2;
    }
    if ((align == TextAlign::LeftOnLine || align == TextAlign::CentreOnLine) && lines.size() == 1)
        y += std::max(0, std::min(faces.InkRows(0), box.height) - out.inkRows);
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        FittedLine fitted;
        fitted.text = line;
        fitted.width = faces.InkWidth(line, face);
        fitted.x = align == TextAlign::Left || align == TextAlign::LeftOnLine ? box.x
                   : align == TextAlign::Right  ? box.x + box.width - fitted.width
                                                : box.x + (box.width - fitted.width) / 2;
        fitted.y = y;
        out.lines.push_back(std::move(fitted));
        y += out.inkRows + 1;
    }
    return out;
}

}  // namespace

int32_t SmallestReadableFace(const CFaceMeasure& faces) {
    int32_t face = 0;
    while (face + 1 < faces.FaceCount() && faces.LetterRows(face + 1) >= ReadableLetterRows) ++face;
    return face;
}

int32_t TallestFaceFor(int32_t height, const CFaceMeasure& faces) {
    int32_t face = 0;
    while (face + 1 < faces.FaceCount() && faces.InkRows(face) > height) ++face;
    return face;
}

int32_t SmallestFaceFor(int32_t height, const CFaceMeasure& faces) {
    return std::max(TallestFaceFor(height, faces), SmallestReadableFace(faces));
}

int32_t SmallestFaceForText(const std::string& text, ScreenRect box, const CFaceMeasure& faces) {
    const int32_t readable = SmallestFaceFor(box.height, faces);
    if (faces.InkWidth(text, readable) <= box.width ||
        KeepsFigures(text, CutToWidth(text, box.width, InFace(readable, faces), false)))
        return readable;
    for (int32_t face = readable + 1; face < faces.FaceCount(); ++face)
        if (faces.InkWidth(text, face) <= box.width) return face;
    return readable;
}

std::vector<std::string> WrapToWidth(const std::string& text, int32_t width, const TextMeasure& measure, bool* cut) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        at = end;
        if (!line.empty() && measure(line + " " + word) <= width) {
            line += " " + word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = word;
        if (measure(word) > width) {
            line = CutToWidth(word, width, measure, false);
            if (cut) *cut = true;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

FittedText FitTextToBox(const std::string& text, ScreenRect box, TextAlign align, const CFaceMeasure& faces) {
    return Fit(text, box, align, faces, INT32_MAX);
}

FittedText FitTextToLine(const std::string& text, ScreenRect box, TextAlign align, const CFaceMeasure& faces) {
    return Fit(text, box, align, faces, 1);
}

}  // namespace gfx
