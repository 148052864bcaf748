// Text on the back buffer. Each of the four text fonts is a font record: a TrueType font named in
// the fonts and colours file, or the built-in 8 x 8 bitmap font in three colours. Texts are UTF-8;
// the bitmap font draws them in the code page, one glyph per byte, 8 pixels apart. Styles pick the
// colour (0 gold, 1 red, 2 silver); styles 4 to 6 are the same on a background while the text
// contrast is raised.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "gfx/DeviceContext.h"
#include "gfx/TextFitting.h"
#include "platform/sdl/Text.h"

namespace gfx::screen {

struct FontRecord {
    // The context drawn on (the back buffer's); null until the fonts are loaded.
    CDeviceContext* dc = nullptr;
    int32_t characterExtra = 0;  // extra pixels after every character
    uint8_t shadow = 0;          // a black copy one pixel right and down behind the text
    uint8_t outline = 0;         // black copies right-and-down and left-and-up (without shadow only)
    std::unique_ptr<platform::CFont> font;  // null: the context's own font
    // The context's state before the current text, put back after it.
    const platform::CFont* savedFont = nullptr;
    platform::ColorRef savedTextColour = 0;
    platform::ColorRef savedBackColour = 0;
    BackgroundMode savedBackMode = BackgroundMode::Opaque;
    uint8_t windowsFont = 0;  // 0: every text of this record in the bitmap font
};

extern FontRecord SmallFontRecord, MediumFontRecord, DocumentFontRecord, ObjectiveFontRecord;
// The message box's lines: the medium font's face at the size that fits their step (made by the
// box when it first needs it, dropped with the other fonts).
extern FontRecord MessageLineFontRecord;
// Text colours of the TrueType fonts by style, and the background of styles 4 to 6.
extern platform::ColorRef GoldColor, RedColor, SilverColor, BackgroundColor;

// The bitmap font's glyph for a code-page byte: bytes below 128 are their own glyph.
int32_t BitmapFontGlyph(uint8_t code);

// Draws the text with its top-left at (x, y) of the back buffer. Not presented.
void DrawTextAt(FontRecord& record, const char* text, int32_t style, int32_t x, int32_t y);
// Selects the record's font and the style's colour, opaque on BackgroundColor or transparent,
// keeping what the context had.
void BeginFontRecordText(FontRecord& record, int32_t style, bool background);
// The same in GoldColor on a transparent background (the help line's).
void BeginTransparentGoldText(FontRecord& record);
// The TrueType drawing with shadow or outline, in the colours already set.
void DrawWindowsFontText(FontRecord& record, const char* text, int32_t x, int32_t y);
void RestoreFontRecordState(FontRecord& record);
// Opaque on BackgroundColor, or transparent; the previous mode and colour kept in the record.
void SetDcBackground(FontRecord& record, bool background);
// The record's font from the settings' texts: size in points, any Background or Outline other than
// exactly "N" counting as yes. A font that cannot be made leaves the record without one.
void CreateTextFont(FontRecord& record, const std::string& face, const std::string& size, const std::string& weight,
                    const std::string& spacing, const std::string& background, const std::string& outline);
// The fonts of the four records let go, and their contexts forgotten.
void DeleteCachedGdiObjects();

// Width and height of a text in the record's TrueType font (its extra spacing included).
platform::Size Utf8TextExtent(FontRecord& record, const char* text);
// Width and height as the record draws it: 8 pixels a code-page character and 8 high in the
// bitmap font, else Utf8TextExtent.
platform::Size TextWidth(FontRecord& record, const char* text);
// The text as it fits in maxWidth pixels of the record's font (CutToWidth): whole when it fits,
// else cut at a character boundary with "..." where the cut is, keeping its start, or its end
// (keepEnd: a path, whose last folders say most).
std::string FitTextToWidth(FontRecord& record, const std::string& text, int32_t maxWidth, bool keepEnd);
// The face record draws as the record does: on its context, with its spacing, shadow and outline.
void DrawLikeRecord(FontRecord& face, const FontRecord& record);
// A text's width as the record draws it (TextWidth's), for the cuts and wraps of TextFitting.
TextMeasure WidthIn(FontRecord& record);
// The record's faces for fitting a text to a box: its own font and then the same face one pixel of
// em smaller each step, down to 6 pixels (the bitmap font has its one face). The ink is measured on
// accented capitals and descenders, with the shadow or outline the record draws; how large a face
// reads, on a plain capital.
class CFontRecordFaces : public CFaceMeasure {
public:
    explicit CFontRecordFaces(FontRecord& record);
    int32_t FaceCount() const override;
    int32_t FaceEm(int32_t face) const override;
    int32_t InkWidth(const std::string& text, int32_t face) const override;
    int32_t InkRows(int32_t face) const override;
    int32_t LetterRows(int32_t face) const override;
    // How far below the y a text is drawn at its ink begins (negative: above it).
    int32_t InkTop(int32_t face) const;
    // The record drawing in the face (the record itself for face 0).
    FontRecord& Face(int32_t face) const;

private:
    FontRecord& record_;
    int32_t em_ = 0;
};
// The text fitted to the box (FitTextToBox) and drawn in the record, its ink inside the box. Not
// presented.
void DrawTextInBox(FontRecord& record, const std::string& text, ScreenRect box, int32_t style, TextAlign align);

// The text centred on x (its left edge at x - width / 2) in style 0, or in the style given; the
// strip (left - 1, y - 1), (width + 2) x 10 presented unless noPresent.
void DrawCentredText(FontRecord& record, const char* text, int32_t x, int32_t y, bool noPresent);
void DrawCentredTextInStyle(FontRecord& record, const char* text, int32_t x, int32_t y, int32_t style,
                            bool noPresent);
// Fixed records and styles, centred on x: a heading (medium, style 1, not presented), a medium
// text (style 2, presented unless noPresent), a small text on the background (style 6, not
// presented).
void DrawCentredHeading(const char* text, int32_t x, int32_t y);
void DrawCentredMediumText(const char* text, int32_t x, int32_t y, bool noPresent);
void DrawCentredSmallText(const char* text, int32_t x, int32_t y);

// Every TrueType text output, as drawn: for tests that check where the copies of a text fall.
struct TextOutRecord {
    int32_t x = 0;
    int32_t y = 0;
    std::u16string text;
    platform::ColorRef colour = 0;
    bool opaque = false;
    platform::ColorRef background = 0;
    // The font and extra spacing it was written in, so that a test can measure its ink.
    const platform::CFont* font = nullptr;
    int32_t characterExtra = 0;
};
using TextOutHook = std::function<void(const TextOutRecord&)>;
// Installs the hook (an empty one removes it).
void SetTextOutHook(TextOutHook hook);

// The rows the font inks drawing the sample, from its first to its last: {the first row from the
// text's origin, their count}; {0, 0} for a font that draws nothing.
std::pair<int32_t, int32_t> MeasureSampleInk(const platform::CFont& font, const char* sample);

}  // namespace gfx::screen
