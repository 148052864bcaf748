// Text drawing in the four font records.
#include "gfx/TextDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/SettingsFile.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Sheets.h"
#include "platform/sdl/Surface.h"
#include "xmlParser/CodePage.h"

namespace gfx::screen {

// Draws and measures UTF-8 text by one of two routes, chosen by a record's windowsFont flag:
// glyphs copied from a bitmap sheet, or a TrueType font selected into the record's device context.
// The TrueType route runs in a fixed order: BeginFontRecordText saves the context's state in the
// record, DrawWindowsFontText writes the copies, RestoreFontRecordState puts the state back. Text
// fitted to a box goes through CFontRecordFaces, which offers smaller versions of the font and the
// rows their ink covers. Those faces and measurements sit in two caches shared by the records, and
// DeleteCachedGdiObjects empties them together with the fonts.
FontRecord SmallFontRecord, MediumFontRecord, DocumentFontRecord, ObjectiveFontRecord, MessageLineFontRecord;
platform::ColorRef GoldColor = 0, RedColor = 0, SilverColor = 0, BackgroundColor = 0;

// Draws the sample in the middle third of a white scratch surface and looks for rows that are no
// longer white. The first row is given relative to the text's origin: with a cell 10 high and ink
// in scratch rows 12 to 18 the result is {2, 7}, and ink above the origin gives a negative first
// row.
std::pair<int32_t, int32_t> MeasureSampleInk(const platform::CFont& font, const char* sample) {
    const platform::Size size = platform::MeasureTextUtf8(font, sample, 0);
    if (size.width <= 0 || size.height <= 0) return {0, 0};
    // Room above and below the cell: a glyph may reach past it.
    platform::CSurface scratch(size.width, 3 * size.height, platform::WhitePixel);
    platform::TextStyle ink;
    platform::DrawTextUtf8(scratch, font, sample, 0, size.height, ink);
    int32_t first = -1, last = -1;
    for (int32_t y = 0; y < scratch.Height(); ++y)
        for (int32_t x = 0; x < size.width; ++x)
            if (scratch.At(x, y) != platform::WhitePixel) {
                if (first < 0) first = y;
                last = y;
                // One inked pixel settles the row; as rows run downwards, last ends on the lowest
                // inked one.
                break;
            }
    if (first < 0) return {0, 0};
    return {first - size.height, last - first + 1};
}

namespace {

TextOutHook g_textOutHook;

// Glyphs of the code page's upper half, in the bitmap font's own order.
constexpr uint8_t UpperGlyphs[128] = {
    176, 177, 178, 159, 179, 180, 185, 186, 187, 188, 191, 192, 140, 194, 195, 197,  // 128
    200, 201, 39,  39,  34,  34,  206, 217, 218, 219, 220, 223, 156, 239, 242, 247,  // 144
    254, 173, 189, 156, 207, 190, 221, 245, 249, 184, 166, 174, 170, 240, 169, 196,  // 160
    248, 241, 253, 252, 213, 230, 244, 193, 255, 251, 167, 175, 172, 171, 243, 168,  // 176
    183, 181, 182, 199, 142, 143, 146, 128, 212, 144, 210, 211, 222, 214, 215, 216,  // 192
    209, 165, 227, 224, 226, 229, 153, 158, 157, 235, 233, 234, 154, 237, 231, 225,  // 208
    133, 160, 131, 198, 132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 238, 139,  // 224
    208, 164, 149, 162, 147, 228, 148, 246, 155, 151, 250, 150, 129, 236, 232, 152,  // 240
};

// The TrueType texts are converted into a buffer of this many UTF-16 units, terminator included;
// a longer text draws nothing.
constexpr size_t WideTextLimit = 8192;

// The hook is called before the target is checked, so it sees a text even when the context has no
// surface to draw on. A context without a font falls back to the system font, as Utf8TextExtent
// does when measuring.
void TextOut(CDeviceContext& dc, int32_t x, int32_t y, const std::u16string& text) {
    const platform::CFont* font = dc.font ? dc.font : platform::SystemFont();
    TextOutRecord record{x, y, text, dc.textColour, dc.backMode == BackgroundMode::Opaque, dc.backColour, font,
                         dc.characterExtra};
    if (g_textOutHook) g_textOutHook(record);
    platform::CSurface* target = dc.Surface();
    if (!target || !font) return;
    platform::TextStyle style;
    style.colour = dc.textColour;
    style.characterExtra = dc.characterExtra;
    style.opaque = record.opaque;
    style.background = dc.backColour;
    platform::DrawText(*target, *font, text, x, y, style);
}

// Expects a style already brought down to 0 to 2 by DrawTextAt; a value other than 1 or 2 comes
// out gold, the same choice StyleSheet makes for the bitmap font.
platform::ColorRef StyleColour(int32_t style) {
    return style == 2 ? SilverColor : style == 1 ? RedColor : GoldColor;
}

const BitmapPair& StyleSheet(int32_t style) {
    return style == 2 ? SilverFontBitmap : style == 1 ? RedFontBitmap : GoldFontBitmap;
}

// The sheet holds 35 glyphs a row, each 8 x 8 in a 9 pixel step after a 1 pixel margin. Glyph 65
// is column 30 of row 1, so it is read from (271, 10), in image and mask alike.
void DrawGlyph(const BitmapPair& sheet, int32_t glyph, int32_t x, int32_t y) {
    DrawMaskedSprite(8, 8, x, y, &sheet.image, &sheet.mask, (glyph % 35) * 9 + 1, (glyph / 35) * 9 + 1, true, 0);
}

// A text that does not start with a number gives 0; characters after the digits are ignored.
int32_t ParseInteger(const std::string& text) { return static_cast<int32_t>(std::atoi(text.c_str())); }

// The faces smaller than a record's own, by font file and em, until the fonts are made again.
std::map<std::pair<std::string, int32_t>, FontRecord>& SmallerFaces() {
    // Map entries keep their address while others are added, so a FontRecord& handed out by Face
    // stays valid until the map is cleared.
    static std::map<std::pair<std::string, int32_t>, FontRecord> faces;
    return faces;
}

// Where a face's ink stands as a record draws it: measured once per font file, em, whether it is a
// record's own font (which need not be the face FontAtEmHeight makes at its em), and the record's
// shadow and outline, until the fonts are made again.
struct FaceInk {
    int32_t top = 0;
    int32_t rows = 0;
    int32_t letterRows = 0;  // a plain capital's, without shadow or outline
};
using FaceInkKey = std::tuple<std::string, int32_t, bool, uint8_t, uint8_t>;
std::map<FaceInkKey, FaceInk>& FaceInks() {
    static std::map<FaceInkKey, FaceInk> inks;
    return inks;
}

constexpr int32_t SmallestFaceEm = 6;

// The rows a line of the font inks, measured on accented capitals (a translation's) and descenders.
std::pair<int32_t, int32_t> MeasureInk(const platform::CFont& font) {
    // A hex escape runs on over following hex digits, so a character from 0 to 9 or a to f placed
    // right after one would need the literal split.
    return MeasureSampleInk(font, "HId\xC3\x81\xC3\x89\xC3\x8D\xC3\x91\xC5\xBD\xC5\xA1lbkgjpqy\xC2\xAB");
}

// The ink of a record drawing in that font: DrawWindowsFontText draws the text 2 up, its shadow 1
// up, its outline 1 and 3 up.
FaceInk InkOfRecord(const FontRecord& record, const platform::CFont& font) {
    const auto [first, count] = MeasureInk(font);
    // Shadow takes precedence over outline, as in the drawing. For a font inking {2, 9}, a plain
    // record gives top 0 and 9 rows, a shadow top 0 and 10 rows, an outline top -1 and 11 rows.
    return FaceInk{first - 2 - (!record.shadow && record.outline ? 1 : 0),
                   count + (record.shadow ? 1 : record.outline ? 2 : 0), MeasureSampleInk(font, "H").second};
}

const FaceInk& InkOfFace(const FontRecord& drawn, bool own) {
    const FaceInkKey key{drawn.font->FileName(), drawn.font->EmHeight(), own, drawn.shadow, drawn.outline};
    auto found = FaceInks().find(key);
    if (found == FaceInks().end()) found = FaceInks().emplace(key, InkOfRecord(drawn, *drawn.font)).first;
    return found->second;
}

}  // namespace

CFontRecordFaces::CFontRecordFaces(FontRecord& record) : record_(record) {
    // em_ stays 0 for the bitmap font or a record without a font, and the other methods take that
    // as the sign to answer with the fixed 8 pixel cell.
    if (record.windowsFont && record.font) em_ = record.font->EmHeight();
}

// An em of 12 gives 7 faces, 12 down to 6; an em of 6 or less gives just the record's own.
int32_t CFontRecordFaces::FaceCount() const { return em_ > SmallestFaceEm ? em_ - SmallestFaceEm + 1 : 1; }

int32_t CFontRecordFaces::FaceEm(int32_t face) const { return em_ > 0 ? em_ - face : 8; }

FontRecord& CFontRecordFaces::Face(int32_t face) const {
    if (face <= 0 || em_ <= 0) return record_;
    const int32_t em = std::max(SmallestFaceEm, em_ - face);
    // Records with the same font file share this entry at the same em.
    FontRecord& smaller = SmallerFaces()[{record_.font->FileName(), em}];
    if (!smaller.font) {
        smaller.font = platform::FontAtEmHeight(*record_.font, em);
        // The entry stays without a font, so the next call tries again; meanwhile the text is
        // drawn and measured in the record's own font.
        if (!smaller.font) return record_;
    }
    // Done on each call, because another record sharing the entry may have left its own context,
    // spacing and shadow in it.
    DrawLikeRecord(smaller, record_);
    return smaller;
}

// The font and the saved context state are not copied: the face keeps its own font, and fills its
// saved fields when its own text begins.
void DrawLikeRecord(FontRecord& face, const FontRecord& record) {
    face.dc = record.dc;
    face.characterExtra = record.characterExtra;
    face.shadow = record.shadow;
    face.outline = record.outline;
    face.windowsFont = record.windowsFont;
}

int32_t CFontRecordFaces::InkWidth(const std::string& text, int32_t face) const {
    // The text is drawn 2 right, its shadow or outline up to one more.
    const int32_t width = TextWidth(Face(face), text.c_str()).width;
    // The 3 pixels are added whether or not there is a shadow or outline, so a width of 40 counts
    // as 43; a text of no width stays 0.
    return em_ > 0 && width > 0 ? width + 3 : width;
}

int32_t CFontRecordFaces::InkTop(int32_t face) const {
    if (em_ <= 0) return 0;
    const FontRecord& drawn = Face(face);
    // The address tells whether Face gave back the record itself, which also happens when a
    // smaller font could not be made.
    return InkOfFace(drawn, &drawn == &record_).top;
}

int32_t CFontRecordFaces::InkRows(int32_t face) const {
    if (em_ <= 0) return 8;
    const FontRecord& drawn = Face(face);
    return InkOfFace(drawn, &drawn == &record_).rows;
}

int32_t CFontRecordFaces::LetterRows(int32_t face) const {
    // The bitmap font's capitals fill its 8 x 8 cells but for a row.
    if (em_ <= 0) return 7;
    const FontRecord& drawn = Face(face);
    return InkOfFace(drawn, &drawn == &record_).letterRows;
}

void DrawTextInBox(FontRecord& record, const std::string& text, ScreenRect box, int32_t style, TextAlign align) {
    const CFontRecordFaces faces(record);
    const FittedText fitted = FitTextToBox(text, box, align, faces);
    FontRecord& face = faces.Face(fitted.face);
    const int32_t top = faces.InkTop(fitted.face);
    // A fitted line's y is where its ink should begin, so the ink's offset is taken off: with top
    // 3, a line at 50 is drawn at 47. A blank text or a box without area has no lines, and nothing
    // is drawn.
    for (const FittedLine& line : fitted.lines) DrawTextAt(face, line.text.c_str(), style, line.x, line.y - top);
}

void SetTextOutHook(TextOutHook hook) { g_textOutHook = std::move(hook); }

// The byte type keeps the index within the table: code 200 reads entry 72, code 255 the last one,
// 127.
int32_t BitmapFontGlyph(uint8_t code) { return code < 128 ? code : UpperGlyphs[code - 128]; }

void DrawTextAt(FontRecord& record, const char* text, int32_t style, int32_t x, int32_t y) {
    if (!text) text = "";
    bool background = false;
    if (style > 2) {
        background = TextContrast != 0;
        // Styles 4 to 6 become 0 to 2 even when the contrast is not raised; they then draw without
        // the background.
        style -= 4;
    }
    if (record.windowsFont) {
        BeginFontRecordText(record, style, background);
        DrawWindowsFontText(record, text, x, y);
        RestoreFontRecordState(record);
        return;
    }
    const char* s = Utf8ToCodePage(text);
    const size_t n = std::strlen(s);
    const BitmapPair& sheet = StyleSheet(style);
    for (size_t i = 0; i < n; ++i) {
        const int32_t at = x + 8 * static_cast<int32_t>(i);
        // The background piece goes down before its character, which would otherwise be covered.
        // The first cell takes 3, the last 5, those between 4; a single character takes 3, as the
        // first cell is tested first.
        if (background) DrawGlyph(SilverFontBitmap, i == 0 ? 3 : i >= n - 1 ? 5 : 4, at, y);
        DrawGlyph(sheet, BitmapFontGlyph(static_cast<uint8_t>(s[i])), at, y);
    }
}

// The colour is saved in both cases, since RestoreFontRecordState puts both values back whichever
// was chosen.
void SetDcBackground(FontRecord& record, bool background) {
    if (!record.dc) return;
    CDeviceContext& dc = *record.dc;
    record.savedBackMode = dc.backMode;
    record.savedBackColour = dc.backColour;
    if (background) {
        dc.backMode = BackgroundMode::Opaque;
        dc.backColour = BackgroundColor;
    } else {
        dc.backMode = BackgroundMode::Transparent;
    }
}

// The record holds one saved state, so a text must be ended with RestoreFontRecordState before the
// next begins on the same record; a second begin would save the altered state over the original.
// The context only borrows the font, which the record owns.
void BeginFontRecordText(FontRecord& record, int32_t style, bool background) {
    if (!record.dc) return;
    CDeviceContext& dc = *record.dc;
    record.savedFont = dc.font;
    dc.font = record.font.get();
    record.savedTextColour = dc.textColour;
    dc.textColour = StyleColour(style);
    SetDcBackground(record, background);
}

void BeginTransparentGoldText(FontRecord& record) { BeginFontRecordText(record, 0, false); }

void DrawWindowsFontText(FontRecord& record, const char* text, int32_t x, int32_t y) {
    if (!record.dc) return;
    CDeviceContext& dc = *record.dc;
    const std::u16string wide = platform::Utf8ToUtf16(text ? text : "");
    // At most 8191 UTF-16 units are drawn, leaving one for the terminator.
    if (wide.size() + 1 > WideTextLimit) return;
    // RestoreFontRecordState does not put the spacing back, so it is set for each text.
    dc.characterExtra = record.characterExtra;
    if (record.shadow) {
        const platform::ColorRef kept = dc.textColour;
        dc.textColour = 0;
        TextOut(dc, x + 3, y - 1, wide);
        // The black copy has laid any opaque background; the text itself must be transparent or
        // its own background would wipe out the copy.
        dc.backMode = BackgroundMode::Transparent;
        dc.textColour = kept;
    } else if (record.outline) {
        const platform::ColorRef kept = dc.textColour;
        dc.textColour = 0;
        TextOut(dc, x + 3, y - 1, wide);
        TextOut(dc, x + 1, y - 3, wide);
        dc.backMode = BackgroundMode::Transparent;
        dc.textColour = kept;
    }
    TextOut(dc, x + 2, y - 2, wide);
}

// Needs an earlier BeginFontRecordText on this record, for it writes back whatever the saved
// fields hold.
void RestoreFontRecordState(FontRecord& record) {
    if (!record.dc) return;
    CDeviceContext& dc = *record.dc;
    dc.backMode = record.savedBackMode;
    dc.backColour = record.savedBackColour;
    dc.textColour = record.savedTextColour;
    dc.font = record.savedFont;
}

void CreateTextFont(FontRecord& record, const std::string& face, const std::string& size, const std::string& weight,
                    const std::string& spacing, const std::string& background, const std::string& outline) {
    record.characterExtra = ParseInteger(spacing);
    record.shadow = background != "N";
    record.outline = outline != "N";
    // Points become pixels at 72 to the inch: 12 points at 96 pixels an inch give -16. By the
    // Windows convention a negative height asks for the em height, not the cell's.
    const int32_t height = -platform::MulDiv(ParseInteger(size), platform::LogPixelsY, 72);
    record.font = platform::CreateFont(face, height, ParseInteger(weight));
}

void DeleteCachedGdiObjects() {
    for (FontRecord* r : {&SmallFontRecord, &MediumFontRecord, &DocumentFontRecord, &ObjectiveFontRecord,
                          &MessageLineFontRecord}) {
        // A context still holding the font would draw with a font that is gone.
        if (r->dc && r->dc->font == r->font.get()) r->dc->font = nullptr;
        r->font.reset();
        r->dc = nullptr;
    }
    // The smaller faces borrow into contexts in the same way, so they are taken out before the map
    // destroys their fonts.
    for (auto& [key, face] : SmallerFaces())
        if (face.dc && face.dc->font == face.font.get()) face.dc->font = nullptr;
    SmallerFaces().clear();
    // A remade font may ink differently under the same key. A CFontRecordFaces made earlier must
    // not be used past this point: it keeps its em_ while the record's font is gone.
    FaceInks().clear();
}

// Selects the font as for drawing and restores the context afterwards; the gold colour has no
// effect on the size. A text too long to draw, or a record without a context, measures as an empty
// size.
platform::Size Utf8TextExtent(FontRecord& record, const char* text) {
    const std::u16string wide = platform::Utf8ToUtf16(text ? text : "");
    if (wide.size() + 1 > WideTextLimit || !record.dc) return platform::Size{};
    BeginTransparentGoldText(record);
    record.dc->characterExtra = record.characterExtra;
    const platform::CFont* font = record.dc->font ? record.dc->font : platform::SystemFont();
    platform::Size size = font ? platform::MeasureText(*font, wide, record.characterExtra) : platform::Size{};
    RestoreFontRecordState(record);
    return size;
}

// Bitmap widths count code-page bytes, not UTF-8 ones, so an accented letter held in one code-page
// byte is 8 pixels wide.
platform::Size TextWidth(FontRecord& record, const char* text) {
    if (!record.windowsFont)
        return platform::Size{8 * static_cast<int32_t>(std::strlen(Utf8ToCodePage(text ? text : ""))), 8};
    return Utf8TextExtent(record, text);
}

std::string FitTextToWidth(FontRecord& record, const std::string& text, int32_t maxWidth, bool keepEnd) {
    return CutToWidth(text, maxWidth, WidthIn(record), keepEnd);
}

TextMeasure WidthIn(FontRecord& record) {
    // The record is captured by reference and must outlive the returned measure.
    return [&record](const std::string& s) { return TextWidth(record, s.c_str()).width; };
}

void DrawCentredTextInStyle(FontRecord& record, const char* text, int32_t x, int32_t y, int32_t style,
                            bool noPresent) {
    const int32_t width = TextWidth(record, text).width;
    // With x 160 and a width of 41 the text starts at 140, and the presented strip runs from 139
    // for 43 pixels, one to spare on each side.
    const int32_t left = x - width / 2;
    DrawTextAt(record, text, style, left, y);
    if (!noPresent) PresentRect(left - 1, y - 1, width + 2, 10);
}

void DrawCentredText(FontRecord& record, const char* text, int32_t x, int32_t y, bool noPresent) {
    DrawCentredTextInStyle(record, text, x, y, 0, noPresent);
}

void DrawCentredHeading(const char* text, int32_t x, int32_t y) {
    DrawCentredTextInStyle(MediumFontRecord, text, x, y, 1, true);
}

void DrawCentredMediumText(const char* text, int32_t x, int32_t y, bool noPresent) {
    DrawCentredTextInStyle(MediumFontRecord, text, x, y, 2, noPresent);
}

// Style 6 ends as silver in DrawTextAt, with the background only while TextContrast is not 0.
void DrawCentredSmallText(const char* text, int32_t x, int32_t y) {
    DrawCentredTextInStyle(SmallFontRecord, text, x, y, 6, true);
}

}  // namespace gfx::screen
