// The recording toolkit.
#include "gfx/headless/RecordingToolkit.h"

#include <algorithm>
#include <utility>

#include "core/Utf8.h"

namespace gfx {

namespace {

// Turns drawing calls into data: Record appends a call to a list, and a text is also measured in
// CModelFaces and passed to Ink, which keeps where it stands. Ink depends on state left by other
// calls: the clip, the stack of open panels and the framed boxes drawn since the last panel.
// Fills, frames, panels and text buttons pass their area to Cover, which takes the texts under it
// off the on-screen list. Record has to run before Ink, because Ink stores the number of calls so
// far.
std::vector<int32_t> Spread(ScreenRect r) { return {r.x, r.y, r.width, r.height}; }

// The bitmap font's measure: 8 pixels per character, whatever the bytes of its UTF-8 form.
int32_t EightPixelWidth(const char* text) { return 8 * static_cast<int32_t>(Utf8Length(text ? text : "")); }

int32_t Characters(const std::string& text) { return static_cast<int32_t>(Utf8Length(text.c_str())); }

// Edges that merely touch do not overlap: spans 0 to 10 and 10 to 20 fail the strict comparison.
bool Overlap(ScreenRect a, ScreenRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not.
bool Holds(ScreenRect r, int32_t x, int32_t y) { return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height; }

// Rectangles that do not meet give a zero or negative width or height; Ink tests for that to drop
// a text wholly outside the clip.
ScreenRect Intersection(ScreenRect a, ScreenRect b) {
    const int32_t left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int32_t right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return ScreenRect{left, top, right - left, bottom - top};
}

// The bounding rectangle of both, so a gap between two separate parts counts as covered too.
ScreenRect Union(ScreenRect a, ScreenRect b) {
    const int32_t left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int32_t right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return ScreenRect{left, top, right - left, bottom - top};
}

// The frame is 4 pixels thick on each side. RestoreSavedScreen adds the same 4 and 8 back, so the
// two must change together.
ScreenRect InsideOfFrame(ScreenRect r) { return ScreenRect{r.x + 4, r.y + 4, r.width - 8, r.height - 8}; }

// Stands for the box and panel of a text when no panel is open, large enough that its right and
// bottom edges set no practical limit.
constexpr ScreenRect WholeWindow{0, 0, 1 << 16, 1 << 16};

// How tall the capitals of the face drawn stand, and those of the smallest face the fitting may
// take for the text in its box (a text placed at a point: its own face).
std::pair<int32_t, int32_t> Letters(const CFaceMeasure& faces, int32_t face, const std::string& text, const ScreenRect* box) {
    // First the face drawn, then the smallest allowed, the order in which Ink stores them. Without
    // a box nothing is fitted, so the second value is that of face 0, the face the point-placed
    // texts use.
    return {faces.LetterRows(face), faces.LetterRows(box ? SmallestFaceForText(text, *box, faces) : 0)};
}

}  // namespace

// A kind that is neither small nor large is measured as medium.
CModelFaces::CModelFaces(int fontKind) : em_(fontKind == FontSmall ? 9 : fontKind == FontLarge ? 13 : 11) {}
// One face per pixel of em from the kind's own down to 6: small 9 gives 4 faces, medium 11 gives
// 6, large 13 gives 8.
int32_t CModelFaces::FaceCount() const { return em_ - 6 + 1; }
// Face 0 is the largest and each higher index is one pixel smaller, so a valid index runs from 0
// to FaceCount() - 1.
int32_t CModelFaces::FaceEm(int32_t face) const { return em_ - face; }
// Rounded up, so a text is not measured narrower than its share. Five characters of the medium
// font in face 2 (em 9) give 360 / 11, that is 33 pixels; in face 0 they give exactly 40.
int32_t CModelFaces::InkWidth(const std::string& text, int32_t face) const {
    return (8 * Characters(text) * FaceEm(face) + em_ - 1) / em_;
}
// DejaVu Sans Bold: accented capitals stand about 0.95 em over the baseline and descenders 0.24 em
// under it; one row more for the shadow.
int32_t CModelFaces::InkRows(int32_t face) const { return (FaceEm(face) * 6 + 4) / 5 + 1; }
// Its capitals stand 0.73 em.
int32_t CModelFaces::LetterRows(int32_t face) const { return (FaceEm(face) * 73 + 50) / 100; }

// The lists of indexes and the parallel unclipped_ must go together with inks, or they would point
// at entries that are gone. The recorded calls and the current clip stay.
void CRecordingToolkit::ForgetInks() {
    inks.clear();
    unclipped_.clear();
    touching.clear();
    onScreen_.clear();
    holders_.clear();
    panels_.clear();
}

// A text touched in any part leaves the on-screen list as a whole. Its entry in inks stays, which
// keeps the indexes held elsewhere valid and lets a test still find it.
void CRecordingToolkit::Cover(ScreenRect area) {
    onScreen_.erase(std::remove_if(onScreen_.begin(), onScreen_.end(),
                                   [&](size_t i) { return Overlap(inks[i].ink, area); }),
                    onScreen_.end());
}

// A framed box 8 pixels wide or less has no inside left after its frame and cannot hold a text.
void CRecordingToolkit::Holder(ScreenRect inside) {
    if (inside.width > 0 && inside.height > 0) holders_.push_back(inside);
}

// Clips the ink, finds the box it belongs to, merges it with an earlier drawing of the same line,
// then notes which texts still on screen it overlaps. The steps depend on this order: the earlier
// drawing has to leave the list before the overlap test, or a redraw would count as touching
// itself.
void CRecordingToolkit::Ink(const std::string& text, const std::string& line, ScreenRect whole, const ScreenRect* box,
                            std::pair<int32_t, int32_t> letterRows) {
    if (line.empty()) return;
    ScreenRect ink = whole;
    if (clipped_) {
        // Only the visible part is kept as ink; the full extent goes to unclipped_, where a later
        // redraw under another clip is recognised by it.
        ink = Intersection(whole, clip_);
        if (ink.width <= 0 || ink.height <= 0) return;  // nothing of it is drawn
    }
    DrawnInk drawn{text, line, ink, WholeWindow, panels_.empty() ? WholeWindow : panels_.back(), false, letterRows.first,
                   letterRows.second};
    // The callers have recorded their own call by now, so it is counted: calls from this index on
    // came after the text.
    drawn.call = calls.size();
    if (box) {
        // Under a clip only the part of the box inside it is drawn on (a map cell at the view's edge).
        drawn.box = clipped_ ? Intersection(*box, clip_) : *box;
        drawn.boxGiven = true;
    } else {
        // The fallback when no framed box holds the text: the inside of the innermost panel, or
        // the whole window.
        drawn.box = drawn.panel;
        // The innermost holder is the one drawn last: frames are drawn inside the panel, buttons
        // inside frames.
        for (auto it = holders_.rbegin(); it != holders_.rend(); ++it)
            if (Holds(*it, ink.x + 1, ink.y - CModelFaces::InkTop)) {
                // The point tested is one pixel in from the left, at the y the text was drawn at:
                // taking InkTop off an unclipped ink's top undoes what DrawTextAt added.
                drawn.box = *it;
                break;
            }
    }
    // The same line drawn again where it stands (a redraw) replaces it, keeping what of it was shown.
    for (auto it = onScreen_.begin(); it != onScreen_.end();)
        if (inks[*it].line == line && unclipped_[*it].x == whole.x && unclipped_[*it].y == whole.y) {
            // Without a clip the new drawing shows the whole line, so there is nothing to merge.
            // Under one, a label drawn first over x 0 to 20 and then over 20 to 40 ends with ink
            // from 0 to 40.
            if (clipped_) {
                drawn.ink = Union(drawn.ink, inks[*it].ink);
                if (box) drawn.box = Union(drawn.box, inks[*it].box);
            }
            // Erasing gives the iterator of the next element, so the loop must not advance it
            // again.
            it = onScreen_.erase(it);
        } else {
            ++it;
        }
    // inks and unclipped_ grow in step: one index serves both.
    inks.push_back(drawn);
    unclipped_.push_back(whole);
    for (size_t i : onScreen_)
        if (Overlap(inks[i].ink, drawn.ink)) touching.emplace_back(i, inks.size() - 1);
    // Added after the overlap loop so that the new ink is not compared with itself. In each pair
    // in touching the older text therefore comes first.
    onScreen_.push_back(inks.size() - 1);
}

// A null text is stored as an empty one, so a call without text and a call with an empty text look
// the same in the list.
void CRecordingToolkit::Record(const char* name, const char* text, std::vector<int32_t> args) {
    calls.push_back({name, text ? text : "", std::move(args)});
}

// Returns copies, which stay valid when further calls are recorded.
std::vector<ToolkitCall> CRecordingToolkit::Named(const std::string& name) const {
    std::vector<ToolkitCall> out;
    for (const ToolkitCall& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

int CRecordingToolkit::Count(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const ToolkitCall& c : calls) n += c.name == name;
    return n;
}

// Presenting changes no picture, so the on-screen texts are left alone.
void CRecordingToolkit::PresentRect(ScreenRect rect) { Record("PresentRect", nullptr, Spread(rect)); }
void CRecordingToolkit::PresentAll() { Record("PresentAll", nullptr, {}); }
void CRecordingToolkit::ClearRectToBackground(ScreenRect rect) {
    Cover(rect);
    Record("ClearRectToBackground", nullptr, Spread(rect));
}
void CRecordingToolkit::FillSolidRect(ScreenRect rect, uint32_t colour) {
    Cover(rect);
    std::vector<int32_t> args = Spread(rect);
    // Stored as a signed number: a colour with its top bit set appears negative in args,
    // 0xFFFFFFFF as -1.
    args.push_back(static_cast<int32_t>(colour));
    Record("FillSolidRect", nullptr, args);
}
void CRecordingToolkit::CopyBackBufferToBitmap(ScreenRect rect) { Record("CopyBackBufferToBitmap", nullptr, Spread(rect)); }
int32_t CRecordingToolkit::CopySavedScreen() {
    Record("CopySavedScreen", nullptr, {});
    return ++savedScreens_;  // a fresh handle each time, never 0
}
void CRecordingToolkit::SaveScreen(int32_t copy, int32_t x, int32_t y) { Record("SaveScreen", nullptr, {copy, x, y}); }
void CRecordingToolkit::RestoreSavedScreen() {
    // The panel's texts and frames go with it.
    if (!panels_.empty()) {
        // The stack holds the panel's inside, so the outer rectangle is rebuilt: an inside of 104,
        // 54, 192 x 92 gives 100, 50, 200 x 100. The copy is needed because the entry is popped
        // afterwards.
        const ScreenRect panel = panels_.back();
        Cover(ScreenRect{panel.x - 4, panel.y - 4, panel.width + 8, panel.height + 8});
        panels_.pop_back();
    }
    // Until another box is framed, a text placed at a point belongs to the panel now on top, or to
    // the whole window.
    holders_.clear();
    Record("RestoreSavedScreen", nullptr, {});
}

// The style is recorded but does not affect the measure. Text placed at a point is not fitted and
// is measured in face 0.
void CRecordingToolkit::DrawTextAt(const char* text, int32_t x, int32_t y, int fontKind, int style) {
    Record("DrawTextAt", text, {x, y, fontKind, style});
    const std::string t = text ? text : "";
    const CModelFaces faces(fontKind);
    Ink(t, t, ScreenRect{x, y + CModelFaces::InkTop, faces.InkWidth(t, 0), faces.InkRows(0)}, nullptr, Letters(faces, 0, t, nullptr));
}
void CRecordingToolkit::DrawCentredText(const char* text, int32_t centreX, int32_t y, int fontKind) {
    Record("DrawCentredText", text, {centreX, y, fontKind});
    const std::string t = text ? text : "";
    const CModelFaces faces(fontKind);
    // In face 0 this is 8 pixels a character and so always even: five characters centred on 100
    // are 40 wide and start at 80.
    const int32_t width = faces.InkWidth(t, 0);
    Ink(t, t, ScreenRect{centreX - width / 2, y + CModelFaces::InkTop, width, faces.InkRows(0)}, nullptr, Letters(faces, 0, t, nullptr));
}
// Measured as DrawCentredText does; the style goes into the record alone.
void CRecordingToolkit::DrawCentredTextInStyle(const char* text, int32_t centreX, int32_t y, int fontKind, int style) {
    Record("DrawCentredTextInStyle", text, {centreX, y, fontKind, style});
    const std::string t = text ? text : "";
    const CModelFaces faces(fontKind);
    const int32_t width = faces.InkWidth(t, 0);
    Ink(t, t, ScreenRect{centreX - width / 2, y + CModelFaces::InkTop, width, faces.InkRows(0)}, nullptr, Letters(faces, 0, t, nullptr));
}
// Leaves one record for the call and one DrawFittedLine for each line the fitting made, so a test
// can check both the request and the result.
void CRecordingToolkit::DrawTextInBox(const char* text, ScreenRect box, int fontKind, int style, TextAlign align) {
    Record("DrawTextInBox", text, {box.x, box.y, box.width, box.height, fontKind, style, static_cast<int32_t>(align)});
    const std::string t = text ? text : "";
    const CModelFaces faces(fontKind);
    const FittedText fitted = FitTextToBox(t, box, align, faces);
    for (const FittedLine& line : fitted.lines) {
        Record("DrawFittedLine", line.text.c_str(), {line.x, line.y, fitted.face});
        // The fitted line's y is taken as the top of the ink, so InkTop is not added here as it is
        // for text placed at a point.
        Ink(t, line.text, ScreenRect{line.x, line.y, line.width, fitted.inkRows}, &box, Letters(faces, fitted.face, t, &box));
    }
}
void CRecordingToolkit::DrawLabelOfSet(const char* text, ScreenRect box, int fontKind, int style,
                                       const std::vector<std::string>& labels) {
    Record("DrawLabelOfSet", text, {box.x, box.y, box.width, box.height, fontKind, style});
    const std::string t = text ? text : "";
    const CModelFaces faces(fontKind);
    // The face comes from the whole set and the box's size, with the origin set to 0, so labels in
    // equal boxes at different places are asked for with the same arguments.
    const int32_t face = SharedFaceInBox(labels, ScreenRect{0, 0, box.width, box.height}, faces);
    const FittedText fitted = FitLabelOfSet(t, box, face, faces);
    for (const FittedLine& line : fitted.lines) {
        Record("DrawFittedLine", line.text.c_str(), {line.x, line.y, face});
        // The rows drawn are those of the shared face, while the smallest allowed face is worked
        // out from this label alone.
        Ink(t, line.text, ScreenRect{line.x, line.y, line.width, fitted.inkRows}, &box, Letters(faces, face, t, &box));
    }
}
// The font kind is ignored: the width is that of face 0, whatever the kind.
int32_t CRecordingToolkit::TextWidth(const char* text, int) { return EightPixelWidth(text); }
int32_t CRecordingToolkit::Utf8TextExtent(const char* text) { return EightPixelWidth(text); }

ScreenRect CRecordingToolkit::LabelWithHelp(const char* title, int32_t width, int32_t height, bool moveCursor,
                                            bool saveScreen) {
    Record("LabelWithHelp", title, {width, height, moveCursor ? 1 : 0, saveScreen ? 1 : 0});
    // Placed as the window's toolkit places it in its 632 x 434 window, by the same rule.
    const int32_t w = FramedPanelWidth(title, width, 632);
    // The height is held between 40 and 434: a request for 20 becomes 40, and the panel then
    // stands at y 197.
    int32_t h = height < 40 ? 40 : height > 434 ? 434 : height;
    return OpenPanel(ScreenRect{(632 - w) / 2, (434 - h) / 2, w, h}, saveScreen);
}
// Limits the size as LabelWithHelp does but leaves the position as given, without centring it.
ScreenRect CRecordingToolkit::LabelWithHelpAt(const char* title, ScreenRect where, bool saveScreen) {
    Record("LabelWithHelpAt", title, {where.x, where.y, where.width, where.height, saveScreen ? 1 : 0});
    const int32_t w = FramedPanelWidth(title, where.width, 632);
    const int32_t h = where.height < 40 ? 40 : where.height > 434 ? 434 : where.height;
    return OpenPanel(ScreenRect{where.x, where.y, w, h}, saveScreen);
}
// With saveScreen the panel is stacked on the one open; without it, it takes the place of the top
// one. The outer rectangle is returned, while the stack keeps the inside.
ScreenRect CRecordingToolkit::OpenPanel(ScreenRect panel, bool saveScreen) {
    Cover(panel);
    if (!saveScreen && !panels_.empty()) panels_.pop_back();  // drawn again in place
    panels_.push_back(InsideOfFrame(panel));
    // Boxes framed before this panel opened must not claim the texts drawn in it.
    holders_.clear();
    return panel;
}
// Image buttons are recorded only: they neither cover texts nor count as holders.
void CRecordingToolkit::DrawButton(int32_t x, int32_t y, int32_t image, bool withFrame, bool present) {
    Record("DrawButton", nullptr, {x, y, image, withFrame ? 1 : 0, present ? 1 : 0});
}
void CRecordingToolkit::DrawButtonHoverImage(int32_t x, int32_t y, int32_t image) {
    Record("DrawButtonHoverImage", nullptr, {x, y, image});
}
void CRecordingToolkit::DrawButtonPressedImage(int32_t x, int32_t y) {
    Record("DrawButtonPressedImage", nullptr, {x, y});
}
void CRecordingToolkit::DrawTextButton(int32_t x, int32_t y, const char* text, int32_t state) {
    Record("DrawTextButton", text, {x, y, state});
    // A 136 x 17 face, its label fitted to it in the medium font as the window's toolkit does.
    const ScreenRect face{x, y, 136, 17};
    // The old label has to leave the screen first, or a changed label on the same button would be
    // noted as touching it.
    Cover(face);
    const std::string t = text ? text : "";
    // The label is fitted to this box, but Ink is given the whole face as the box the text belongs
    // to.
    const ScreenRect box = TextButtonLabelBox(x, y, 136);
    const CModelFaces faces(FontMedium);
    const FittedText fitted = FitTextToBox(t, box, TextAlign::Centre, faces);
    for (const FittedLine& line : fitted.lines)
        Ink(t, line.text, ScreenRect{line.x, line.y, line.width, fitted.inkRows}, &face, Letters(faces, fitted.face, t, &box));
}
// A measurement, not a drawing, so nothing is recorded.
int32_t CRecordingToolkit::TextButtonSetWidth(const std::vector<std::string>& labels, int32_t room) {
    return TextButtonSetWidthOf(labels, room, CModelFaces(FontMedium));
}
void CRecordingToolkit::DrawTextButtonOfSet(int32_t x, int32_t y, int32_t faceWidth, const char* text, int32_t state,
                                            const std::vector<std::string>& labels) {
    Record("DrawTextButtonOfSet", text, {x, y, faceWidth, state});
    const ScreenRect face{x, y, faceWidth, 17};
    Cover(face);
    const std::string t = text ? text : "";
    const CModelFaces faces(FontMedium);
    // The face is chosen from all labels and the common width, so it does not depend on which
    // label this button shows.
    const int32_t labelFace = SharedLabelFace(labels, faceWidth, faces);
    const ScreenRect labelBox = TextButtonLabelBox(x, y, faceWidth);
    const FittedText fitted = FitLabelOfSet(t, labelBox, labelFace, faces);
    for (const FittedLine& line : fitted.lines) {
        Record("DrawFittedLine", line.text.c_str(), {line.x, line.y, labelFace});
        Ink(t, line.text, ScreenRect{line.x, line.y, line.width, fitted.inkRows}, &face, Letters(faces, labelFace, t, &labelBox));
    }
}
void CRecordingToolkit::DrawMapOptionButton(MapOptionButton button, int32_t state) {
    Record("DrawMapOptionButton", nullptr, {static_cast<int32_t>(button), state});
}
void CRecordingToolkit::DrawPanelIndicator(int32_t state, int32_t committedTenths, bool noPresent) {
    Record("DrawPanelIndicator", nullptr, {state, committedTenths, noPresent ? 1 : 0});
}
bool CRecordingToolkit::LoadScreenPicture(const char* name) {
    Record("LoadScreenPicture", name, {});
    return false;  // no pictures: callers take their fallback
}
void CRecordingToolkit::DrawScreenPicture(int32_t x, int32_t y, int32_t width, int32_t height) {
    Record("DrawScreenPicture", nullptr, {x, y, width, height});
}
void CRecordingToolkit::DrawTransparent(int32_t sheet, int32_t cellX, int32_t cellY, ScreenRect target) {
    Record("DrawTransparent", nullptr, {sheet, cellX, cellY, target.x, target.y, target.width, target.height});
}
void CRecordingToolkit::DrawMaskedSprite(int32_t width, int32_t height, int32_t x, int32_t y, int32_t sheet,
                                         int32_t sourceX, int32_t sourceY, int32_t flags) {
    Record("DrawMaskedSprite", nullptr, {width, height, x, y, sheet, sourceX, sourceY, flags});
}
void CRecordingToolkit::DrawCounterBase(int32_t unit, int32_t x, int32_t y) {
    Record("DrawCounterBase", nullptr, {unit, x, y});
}
void CRecordingToolkit::DrawUnitForceMarker(int32_t unit, int32_t x, int32_t y) {
    Record("DrawUnitForceMarker", nullptr, {unit, x, y});
}

void CRecordingToolkit::DrawForceFlag(int32_t flag, int32_t x, int32_t y, bool small) {
    Record("DrawForceFlag", nullptr, {flag, x, y, small ? 1 : 0});
}
void CRecordingToolkit::ClipToRect(ScreenRect rect) {
    Record("ClipToRect", nullptr, {rect.x, rect.y, rect.width, rect.height});
    // There is one clip, not a stack: a second call replaces the first instead of narrowing it.
    clipped_ = true;
    clip_ = rect;
}
void CRecordingToolkit::ClearClip() {
    Record("ClearClip", nullptr, {});
    // The old rectangle stays in clip_ but is read only while this flag is set.
    clipped_ = false;
}
void CRecordingToolkit::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, uint32_t colour) {
    Record("DrawLine", nullptr, {x1, y1, x2, y2, width, static_cast<int32_t>(colour)});
}
void CRecordingToolkit::DrawEllipse(ScreenRect b, int32_t width, uint32_t colour) {
    Record("DrawEllipse", nullptr, {b.x, b.y, b.width, b.height, width, static_cast<int32_t>(colour)});
}
void CRecordingToolkit::SaveViewportPixels(ScreenRect r) {
    Record("SaveViewportPixels", nullptr, {r.x, r.y, r.width, r.height});
}
bool CRecordingToolkit::BeginOffscreenTarget(int32_t width, int32_t height) {
    Record("BeginOffscreenTarget", nullptr, {width, height});
    // Kept because ReadOffscreenRow is not told the width and must know how many bytes to write.
    offscreenWidth_ = width;
    return true;
}
// Nothing is drawn without a window: every row is the white the picture starts as.
void CRecordingToolkit::ReadOffscreenRow(int32_t, uint8_t* bgr) {
    // Writes three bytes a pixel without padding, so the buffer must hold at least three times the
    // width given to BeginOffscreenTarget.
    for (int32_t i = 0; i < offscreenWidth_ * 3; ++i) bgr[i] = 0xFF;
}
void CRecordingToolkit::EndOffscreenTarget() { Record("EndOffscreenTarget", nullptr, {}); }
void CRecordingToolkit::DrawFramedBox(ScreenRect b, int32_t cell) {
    // The whole box, frame included, hides what was there, but only its inside becomes a holder
    // for the texts that follow.
    Cover(b);
    Holder(InsideOfFrame(b));
    Record("DrawFramedBox", nullptr, {b.x, b.y, b.width, b.height, cell});
}
void CRecordingToolkit::RestoreViewportPixels() { Record("RestoreViewportPixels", nullptr, {}); }
// Recorded only: the kept inks are not moved along with the area.
void CRecordingToolkit::ScrollBackBufferArea(ScreenRect a, int32_t dx, int32_t dy) {
    Record("ScrollBackBufferArea", nullptr, {a.x, a.y, a.width, a.height, dx, dy});
}
void CRecordingToolkit::FillTriangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, uint32_t colour) {
    Record("FillTriangle", nullptr, {a.x, a.y, b.x, b.y, c.x, c.y, static_cast<int32_t>(colour)});
}

// The resource calls from here on load and release nothing; a test sees that they were made, and
// in which order.
void CRecordingToolkit::ReleaseAllGdiObjects() { Record("ReleaseAllGdiObjects", nullptr, {}); }
void CRecordingToolkit::LoadInterfaceBitmaps() { Record("LoadInterfaceBitmaps", nullptr, {}); }
void CRecordingToolkit::LoadCounterBaseSheet() { Record("LoadCounterBaseSheet", nullptr, {}); }
void CRecordingToolkit::LoadTileSets() { Record("LoadTileSets", nullptr, {}); }
void CRecordingToolkit::LoadUnitIconSheets(bool editor) { Record("LoadUnitIconSheets", nullptr, {editor ? 1 : 0}); }

}  // namespace gfx
