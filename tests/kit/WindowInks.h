// The texts the window wrote, as a player sees them: each text output measured by the ink it left
// (written again alone in its font), checked inside the frame of the panel it stands in, apart
// from the others and out of the entry boxes of other texts. The window's counterpart of the recording toolkit's inks (PseudoSweep.h's
// ExpectTextsFitTheirBoxes), for screens drawn in the real main window offscreen.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Utf8.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/TextDrawing.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Text.h"
#include "services/ScreenTypes.h"

namespace windowsweep {

// The ink a text the window wrote left: the text written again alone, in its font and spacing, on
// a white scratch surface with room around it, and the rectangle of the pixels it coloured placed
// where it was written; empty when it inks nothing.
inline ScreenRect InkOfTextOut(const gfx::screen::TextOutRecord& r) {
    if (!r.font || r.text.empty()) return ScreenRect{};
    const platform::Size size = platform::MeasureText(*r.font, r.text, r.characterExtra);
    if (size.width <= 0 || size.height <= 0) return ScreenRect{};
    const int32_t margin = size.height;
    platform::CSurface scratch(size.width + 2 * margin, size.height + 2 * margin, platform::WhitePixel);
    platform::TextStyle style;
    style.characterExtra = r.characterExtra;
    platform::DrawText(scratch, *r.font, r.text, margin, margin, style);
    int32_t left = scratch.Width(), top = scratch.Height(), right = -1, bottom = -1;
    for (int32_t y = 0; y < scratch.Height(); ++y)
        for (int32_t x = 0; x < scratch.Width(); ++x)
            if (scratch.At(x, y) != platform::WhitePixel) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return ScreenRect{};
    return ScreenRect{r.x + left - margin, r.y + top - margin, right - left + 1, bottom - top + 1};
}

// Every text the window wrote whose ink reaches into the panel: its ink inside the panel's frame
// (4 pixels in from each side), so that no text crosses the frame. A text written from inside one
// of the clipped areas (a map's labels, clipped to the map) counts only what the area shows of it.
// Each failure names the screen and the text, once.
inline void ExpectWindowTextsInsideThePanel(const std::string& screen,
                                            const std::vector<gfx::screen::TextOutRecord>& written, ScreenRect panel,
                                            const std::vector<ScreenRect>& clipped = {}) {
    const ScreenRect inside{panel.x + 4, panel.y + 4, panel.width - 8, panel.height - 8};
    std::set<std::string> listed;
    for (const gfx::screen::TextOutRecord& r : written) {
        ScreenRect ink = InkOfTextOut(r);
        for (const ScreenRect& area : clipped)
            if (ink.width > 0 && r.x >= area.x && r.y >= area.y && r.x < area.x + area.width &&
                r.y < area.y + area.height) {
                const int32_t left = std::max(ink.x, area.x), top = std::max(ink.y, area.y);
                const int32_t right = std::min(ink.x + ink.width, area.x + area.width);
                const int32_t bottom = std::min(ink.y + ink.height, area.y + area.height);
                ink = right > left && bottom > top ? ScreenRect{left, top, right - left, bottom - top} : ScreenRect{};
                break;
            }
        if (ink.width <= 0 || ink.x >= panel.x + panel.width || panel.x >= ink.x + ink.width ||
            ink.y >= panel.y + panel.height || panel.y >= ink.y + ink.height)
            continue;
        if (ink.x >= inside.x && ink.y >= inside.y && ink.x + ink.width <= inside.x + inside.width &&
            ink.y + ink.height <= inside.y + inside.height)
            continue;
        const std::string text = Utf8OfUtf16(r.text);
        if (listed.insert(text).second)
            ADD_FAILURE() << screen << ": \"" << text << "\" inks " << ink.x << "," << ink.y << " " << ink.width << "x"
                          << ink.height << " past the frame of its panel " << panel.x << "," << panel.y << " "
                          << panel.width << "x" << panel.height;
    }
}

// No text the window wrote lies under an entry box's typed text: a text whose ink reaches into an
// entry box is the box's own (written from inside it). Each failure names the screen and the text.
inline void ExpectNoTextUnderTheEntryBoxes(const std::string& screen,
                                           const std::vector<gfx::screen::TextOutRecord>& written,
                                           const std::vector<ScreenRect>& entries) {
    std::set<std::string> listed;
    for (const gfx::screen::TextOutRecord& r : written) {
        const ScreenRect ink = InkOfTextOut(r);
        if (ink.width <= 0) continue;
        for (const ScreenRect& box : entries) {
            const bool own = r.x >= box.x && r.y >= box.y && r.x < box.x + box.width && r.y < box.y + box.height;
            const bool under = ink.x < box.x + box.width && box.x < ink.x + ink.width && ink.y < box.y + box.height &&
                               box.y < ink.y + ink.height;
            const std::string text = Utf8OfUtf16(r.text);
            if (!own && under && listed.insert(text).second)
                ADD_FAILURE() << screen << ": \"" << text << "\" inks " << ink.x << "," << ink.y << " " << ink.width
                              << "x" << ink.height << " under the entry box " << box.x << "," << box.y << " "
                              << box.width << "x" << box.height;
        }
    }
}

// Every text the window wrote is in a face a player reads: its font's capitals stand at least
// gfx::ReadableLetterRows, but for the lines set 9 pixels apart, in the face fitted to that step
// (the message box's, LineStepFont); a text cut with "..." keeps whole characters. Each failure
// names the screen and the text, once.
inline void ExpectWindowTextsReadable(const std::string& screen, const std::vector<gfx::screen::TextOutRecord>& written) {
    constexpr int32_t smallestLetterRows = gfx::ReadableLetterRows;
    const platform::CFont* stepFont = gfx::screen::LineStepFont().font.get();
    std::set<std::string> listed;
    for (const gfx::screen::TextOutRecord& r : written) {
        if (!r.font || r.font == stepFont || r.text.find_first_not_of(u' ') == std::u16string::npos) continue;
        const std::string text = Utf8OfUtf16(r.text);
        const int32_t letters = gfx::screen::MeasureSampleInk(*r.font, "H").second;
        if (letters < smallestLetterRows && listed.insert(text).second)
            ADD_FAILURE() << screen << ": \"" << text << "\" is written in a face whose capitals stand " << letters
                          << " rows (em " << r.font->EmHeight() << "), below the " << smallestLetterRows << " a player reads";
        if (text.find("...") != std::string::npos && r.text.find(u'\uFFFD') != std::u16string::npos &&
            listed.insert(text).second)
            ADD_FAILURE() << screen << ": \"" << text << "\" is cut inside a character";
    }
}

// No two texts the window wrote overlap: their inks share no pixel's place. The shadow or outline
// copies of a text (the same text written a pixel or two from it) count as that text.
inline void ExpectWindowTextsApart(const std::string& screen, const std::vector<gfx::screen::TextOutRecord>& written) {
    std::vector<std::pair<const gfx::screen::TextOutRecord*, ScreenRect>> texts;
    for (const gfx::screen::TextOutRecord& r : written) {
        const ScreenRect ink = InkOfTextOut(r);
        if (ink.width <= 0) continue;
        bool copy = false;
        for (auto& [first, rect] : texts)
            if (first->text == r.text && std::abs(first->x - r.x) <= 2 && std::abs(first->y - r.y) <= 2) {
                const int32_t left = std::min(rect.x, ink.x), top = std::min(rect.y, ink.y);
                rect = ScreenRect{left, top, std::max(rect.x + rect.width, ink.x + ink.width) - left,
                                  std::max(rect.y + rect.height, ink.y + ink.height) - top};
                copy = true;
            }
        if (!copy) texts.emplace_back(&r, ink);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const ScreenRect a = texts[i].second, b = texts[j].second;
            if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                ADD_FAILURE() << screen << ": \"" << Utf8OfUtf16(texts[i].first->text) << "\" and \""
                              << Utf8OfUtf16(texts[j].first->text) << "\" overlap";
        }
}

}  // namespace windowsweep
