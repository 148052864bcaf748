// Text fitted to a box: the one way every toolkit lays out a text given a box. The face is stepped
// down to the largest that fits (first to the box's height, then, within a quarter of that size,
// to its width), the text is then wrapped where the box has rows for more than one line; a box of
// one line steps on down to the smallest readable face for the whole text, and the text is cut
// with "..." as the last resort. A text's width never takes it below the readable face. The toolkit that draws says how its faces measure; the layout
// places each line's ink inside the box, lines one blank row apart.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "services/ScreenTypes.h"

namespace gfx {

// Across the box; CentreMiddle also stands the lines in the middle of the box's height (a box with
// room for a second row that a short text does not take). LeftOnLine and CentreOnLine stand a
// line stepped down to a smaller face on the foot its kind's own face would have, so that a
// heading drawn smaller sits on its neighbours' line rather than higher.
enum class TextAlign : int { Left, Centre, Right, CentreMiddle, LeftOnLine, CentreOnLine };

// The smallest letters a player reads: the face is never stepped down for a text's width to one
// whose capitals ink fewer rows than this (the text is cut, or its screen gives it more room,
// instead). Only a box too low for such a face, rows set closer, draws its lines smaller, and a
// value whose figures a cut would lose.
constexpr int32_t ReadableLetterRows = 6;

// The faces of one font kind, as a toolkit measures them. Face 0 is the kind's own; each next one
// is a step smaller, up to FaceCount() - 1.
class CFaceMeasure {
public:
    virtual ~CFaceMeasure() = default;
    virtual int32_t FaceCount() const = 0;
    // The em height of the face, which decides how far the width may step it down.
    virtual int32_t FaceEm(int32_t face) const = 0;
    // The width of the text's ink in the face, and the rows of ink any line of the face may take.
    virtual int32_t InkWidth(const std::string& text, int32_t face) const = 0;
    virtual int32_t InkRows(int32_t face) const = 0;
    // The rows a capital letter's ink takes in the face, its shadow or outline aside: how large
    // the face reads.
    virtual int32_t LetterRows(int32_t face) const = 0;
};

// The smallest face of the measure a player reads: the last whose capitals stand at least
// ReadableLetterRows high (the faces shrink one after the other), the kind's own face whatever it is.
int32_t SmallestReadableFace(const CFaceMeasure& faces);
// The largest face whose ink fits a box that high: lines at a fixed step stay apart.
int32_t TallestFaceFor(int32_t height, const CFaceMeasure& faces);
// The smallest face the fitting draws in a box that high: the smallest readable one, or the face
// the box's height takes where that is smaller still.
int32_t SmallestFaceFor(int32_t height, const CFaceMeasure& faces);
// The same for a text in the box: below it only for a value the readable face would cut without
// one of its figures (figures and signs, no words to cut: "25+14"), which is read in the largest
// smaller face that holds it whole rather than lost.
int32_t SmallestFaceForText(const std::string& text, ScreenRect box, const CFaceMeasure& faces);

// One line of a fitted text: what is drawn and the top-left of its ink.
struct FittedLine {
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
};

struct FittedText {
    int32_t face = 0;
    int32_t inkRows = 0;
    std::vector<FittedLine> lines;
};

// The text laid out in the box: the lines in the face chosen, aligned across the box and standing
// from its top. An empty text or box gives no line.
FittedText FitTextToBox(const std::string& text, ScreenRect box, TextAlign align, const CFaceMeasure& faces);
// The same on one line whatever the box's height: a strip that never wraps (the help line's rows).
FittedText FitTextToLine(const std::string& text, ScreenRect box, TextAlign align, const CFaceMeasure& faces);

// The one cut with "..." (core/Utf8): a character boundary, the figures kept whole.
using ::CutToWidth;
using ::TextMeasure;

// The text broken at its spaces into lines whose measure is at most width; a word too wide for a
// line of its own is cut (CutToWidth, keeping its start), and cut, when given, set if any was.
std::vector<std::string> WrapToWidth(const std::string& text, int32_t width, const TextMeasure& measure,
                                     bool* cut = nullptr);

}  // namespace gfx
