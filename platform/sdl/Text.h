// TrueType text: fonts chosen by face name and weight, drawn glyph by glyph onto surfaces with an
// extra spacing after each character, and measured the same way.
//
// The Windows faces the settings name ("Arial", "MS San Serif") and any face we do not know are
// drawn in DejaVu Sans, bold from weight 600. Heights follow the Windows convention: a negative
// height is the character (em) height in pixels, a positive one the cell height (ascent plus
// descent).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/Surface.h"

namespace platform {

// Vertical pixels per inch of every surface (the toolkit converts point sizes with it).
constexpr int32_t LogPixelsY = 96;

// number * numerator / denominator in 64 bits, rounded half away from zero; -1 when denominator
// is 0 or the result does not fit in 32 bits.
int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);
// The Windows font height for a size in points at LogPixelsY: -MulDiv(points, 96, 72).
inline int32_t FontHeightForPoints(int32_t points) { return -MulDiv(points, LogPixelsY, 72); }

// The font file a face and weight are drawn with.
std::string FontFileForFace(const std::string& face, int32_t weight);

class CFont {
public:
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    int32_t Height() const { return height_; }  // cell height: ascent + descent
    int32_t Ascent() const { return ascent_; }
    int32_t Descent() const { return descent_; }  // below the baseline, positive
    int32_t EmHeight() const;
    const std::string& FileName() const;

private:
    friend std::unique_ptr<CFont> CreateFont(const std::string& face, int32_t height, int32_t weight);
    friend struct FontAccess;
    CFont() = default;

    struct Glyph;
    struct Face;
    std::shared_ptr<Face> face_;  // the opened face (its file and em size) and its rendered glyphs
    int32_t height_ = 0;
    int32_t ascent_ = 0;
    int32_t descent_ = 0;
};

// A font of the face, height and weight; nullptr when no font file could be opened. A height of 0
// takes 16 pixels of cell height.
std::unique_ptr<CFont> CreateFont(const std::string& face, int32_t height, int32_t weight);
// The same face as font at another character (em) height in pixels; nullptr when it cannot be opened.
std::unique_ptr<CFont> FontAtEmHeight(const CFont& font, int32_t emHeight);
// The font drawn when a caller's font could not be made (bold, 16 pixels of cell height); nullptr
// when not even that one loads. Lives until ShutdownText.
const CFont* SystemFont();
// Frees SystemFont and the font library; fonts made by CreateFont must be gone before.
void ShutdownText();

struct TextStyle {
    ColorRef colour = 0;
    int32_t characterExtra = 0;   // pixels added after every character
    bool opaque = false;          // fill the text's box with background first
    ColorRef background = 0xFFFFFF;
};

// Draws the text with the top-left of its first character cell at (x, y): each glyph placed at the
// pen, its coverage blended in the style's colour, the pen then moved by the glyph's advance plus
// characterExtra. The opaque box is the measured width by the cell height. Returns the width.
int32_t DrawText(CSurface& dst, const CFont& font, std::u16string_view text, int32_t x, int32_t y,
                 const TextStyle& style);
int32_t DrawTextUtf8(CSurface& dst, const CFont& font, std::string_view text, int32_t x, int32_t y,
                     const TextStyle& style);

// Width (the sum of advances plus characterExtra per character) and cell height of the text.
Size MeasureText(const CFont& font, std::u16string_view text, int32_t characterExtra);
Size MeasureTextUtf8(const CFont& font, std::string_view text, int32_t characterExtra);

// The advance of one character, without extra spacing.
int32_t GlyphAdvance(const CFont& font, char32_t character);

// UTF-8 to UTF-16; malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace platform
