/*
 * Turns a language file into its pseudo-translation. PseudoLanguage copies the whole input, then
 * rewrites the copy in place: strings through PseudoText, font sheets through MirrorGlyphs and
 * cursors through InvertCursor. The two binary helpers answer bytes they can't use with an empty
 * vector, which PseudoLanguage turns into an error message and false. PseudoText has no failure
 * result: a text that can't be made to fit its slot comes back unchanged.
 */
#include "tools/language/Pseudo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gfx/SheetLayout.h"

namespace pseudo {
namespace {

// The accented form of a letter in the fonts' code page (UTF-8), nullptr when it has none.
const char* Accented(char c) {
    // Each accented form takes two bytes where the plain letter took one, so dropping an accent
    // saves exactly one byte.
    switch (c) {
    case 'a': return "\xC3\xA1";  // á
    case 'e': return "\xC3\xA9";  // é
    case 'i': return "\xC3\xAD";  // í
    case 'o': return "\xC3\xB3";  // ó
    case 'u': return "\xC3\xBA";  // ú
    case 'y': return "\xC3\xBD";  // ý
    case 'n': return "\xC3\xB1";  // ñ
    case 's': return "\xC5\xA1";  // š
    case 'z': return "\xC5\xBE";  // ž
    case 'A': return "\xC3\x81";  // Á
    case 'E': return "\xC3\x89";  // É
    case 'I': return "\xC3\x8D";  // Í
    case 'O': return "\xC3\x93";  // Ó
    case 'U': return "\xC3\x9A";  // Ú
    case 'Y': return "\xC3\x9D";  // Ý
    case 'N': return "\xC3\x91";  // Ñ
    case 'S': return "\xC5\xA0";  // Š
    case 'Z': return "\xC5\xBD";  // Ž
    default: return nullptr;
    }
}

bool IsEdgeBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The length of a printf conversion at s[i] ('%' there), 0 when none starts there.
size_t ConversionLength(const std::string& s, size_t i) {
    // Walks flags, width, precision, length modifiers and the conversion letter in printf's order:
    // "%-5.2f" gives 6 and "%%" gives 2. A space is a flag, so in "50% of" the "% o" counts as a
    // conversion and its letter stays plain.
    size_t k = i + 1;
    if (k < s.size() && s[k] == '%') return 2;
    while (k < s.size() && std::strchr("-+ #0", s[k])) ++k;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    if (k < s.size() && s[k] == '.') {
        ++k;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    }
    while (k < s.size() && std::strchr("hlLzjt", s[k])) ++k;
    if (k < s.size() && std::strchr("diouxXeEfFgGaAcsp", s[k])) return k + 1 - i;
    return 0;
}

// Read from the UTF-8 lead byte. A stray continuation byte counts as 1, so the scan in PseudoText
// still moves on.
size_t CharLength(unsigned char c) { return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

// One piece of the body: kept as it stands, or a letter that may take its accent.
struct Piece {
    std::string plain;
    // Null for a piece that must stay as it is.
    const char* accent = nullptr;
};

// Little-endian, as BMP and cursor files store their numbers. The caller must have checked that
// the bytes are there.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }

}  // namespace

std::string PseudoText(const std::string& english) {
    // The trailing count stops at what the leading one left, so a text of blanks isn't counted
    // twice.
    size_t lead = 0, trail = 0;
    while (lead < english.size() && IsEdgeBlank(english[lead])) ++lead;
    while (trail < english.size() - lead && IsEdgeBlank(english[english.size() - 1 - trail])) ++trail;
    if (lead + trail >= english.size()) return english;
    const std::string core = english.substr(lead, english.size() - lead - trail);

    std::vector<Piece> pieces;
    size_t characters = 0;
    for (size_t i = 0; i < core.size();) {
        size_t n = 1;
        const char c = core[i];
        if (c == '%') {
            const size_t conversion = ConversionLength(core, i);
            n = conversion ? conversion : 1;
        } else if (c == '&' && i + 1 < core.size()) {
            // The access key stays joined to its '&': "&Open" gives the pieces "&O", "p", "e",
            // "n". A piece longer than one byte gets no accent, so the key keeps its letter.
            n = 1 + CharLength(static_cast<unsigned char>(core[i + 1]));
        } else if (c == '\r' && i + 1 < core.size() && core[i + 1] == '\n') {
            n = 2;
        } else {
            n = CharLength(static_cast<unsigned char>(c));
        }
        // A lead byte at the end may promise more bytes than the text still has.
        n = std::min(n, core.size() - i);
        Piece p{core.substr(i, n), n == 1 ? Accented(c) : nullptr};
        pieces.push_back(p);
        ++characters;
        i += n;
    }

    // A third, rounded up: "Save" has 4 characters and gets 2 pads, giving «Šávé~~». A conversion
    // or an access key pair counts as one character.
    size_t pad = (characters + 2) / 3;
    // Kept apart from the pieces so that single accents can be dropped before the text is built
    // again.
    std::vector<bool> accent(pieces.size());
    for (size_t k = 0; k < pieces.size(); ++k) accent[k] = pieces[k].accent != nullptr;
    auto build = [&] {
        std::string out = english.substr(0, lead) + Open;
        for (size_t k = 0; k < pieces.size(); ++k) out += accent[k] ? pieces[k].accent : pieces[k].plain;
        out.append(pad, Pad);
        out += Close;
        out += english.substr(english.size() - trail);
        return out;
    };
    std::string out = build();
    // Within the slot: the padding goes first, then accents from the end.
    while (out.size() > SlotBytes && pad > 0) {
        // A pad is one byte, so the excess comes off in one go: at 260 bytes with 40 pads, 6 go.
        // The minimum keeps pad from wrapping below zero.
        pad -= std::min(pad, out.size() - SlotBytes);
        out = build();
    }
    for (size_t k = pieces.size(); k-- > 0 && out.size() > SlotBytes;) {
        if (!accent[k]) continue;
        accent[k] = false;
        out = build();
    }
    // With padding and accents gone the text is still 4 bytes longer than the English, so an
    // English text over 250 bytes is returned as it came.
    return out.size() > SlotBytes ? english : out;
}

bool LooksPseudo(const std::string& text) {
    size_t lead = 0, trail = 0;
    while (lead < text.size() && IsEdgeBlank(text[lead])) ++lead;
    while (trail < text.size() - lead && IsEdgeBlank(text[text.size() - 1 - trail])) ++trail;
    const std::string core = text.substr(lead, text.size() - lead - trail);
    const size_t o = std::strlen(Open), c = std::strlen(Close);
    // The length test comes first: it keeps the subtraction from wrapping and the two marks from
    // sharing bytes.
    return core.size() >= o + c && core.compare(0, o, Open) == 0 && core.compare(core.size() - c, c, Close) == 0;
}

std::vector<uint8_t> MirrorGlyphs(const std::vector<uint8_t>& sheet) {
    // 54 bytes are the BMP file header (14) and info header (40). The fields read below are the
    // pixel offset at 10, width at 18, height at 22 and bits per pixel at 28.
    if (sheet.size() < 54 || sheet[0] != 'B' || sheet[1] != 'M') return {};
    const uint32_t offset = Read32(sheet, 10);
    const int32_t width = static_cast<int32_t>(Read32(sheet, 18)), height = static_cast<int32_t>(Read32(sheet, 22));
    if (width != sheet::FontSheetWidth || std::abs(height) != sheet::FontSheetHeight || Read16(sheet, 28) != 8) return {};
    // BMP rows are padded to a multiple of 4 bytes.
    const size_t stride = (size_t(width) * 8 + 31) / 32 * 4;
    // The offset is tested first, so the subtraction can't wrap.
    if (offset > sheet.size() || stride * size_t(std::abs(height)) > sheet.size() - offset) return {};
    std::vector<uint8_t> out = sheet;
    auto at = [&](int x, int y) -> uint8_t& {
        const int row = height > 0 ? height - 1 - y : y;  // bottom-up unless the height is negative
        return out[offset + size_t(row) * stride + size_t(x)];
    };
    // Swapping half the width mirrors a cell; in an odd width the middle column stays. This relies
    // on GlyphCell giving each code a cell of its own, since a cell met twice would be turned
    // back.
    for (int g = 0; g < 256; ++g) {
        const sheet::Cell cell = sheet::GlyphCell(g);
        for (int r = 0; r < cell.h; ++r)
            for (int c = 0; c < cell.w / 2; ++c) std::swap(at(cell.x + c, cell.y + r), at(cell.x + cell.w - 1 - c, cell.y + r));
    }
    return out;
}

std::vector<uint8_t> InvertCursor(const std::vector<uint8_t>& cursor) {
    // 22 bytes are the 6-byte file header and one 16-byte directory entry.
    if (cursor.size() < 22) return {};
    // The hot spot passed is the file's own. The pixel loop relies on this check for the image's
    // size and layout.
    if (!language::CursorFileFault(cursor, int32_t(Read16(cursor, 10)), int32_t(Read16(cursor, 12))).empty()) return {};
    const size_t image = Read32(cursor, 18);
    // A size byte of 0 stands for 256 in this format.
    const int w = cursor[6] ? cursor[6] : 256, h = cursor[7] ? cursor[7] : 256;
    std::vector<uint8_t> out = cursor;
    for (size_t p = 0; p < size_t(w) * size_t(h); ++p) {
        // The pixels follow the 40-byte info header, 4 bytes each with alpha last. Row order
        // doesn't matter, as each pixel is changed by itself.
        uint8_t* px = &out[image + 40 + p * 4];
        if (px[3] == 0) continue;  // clear: the mask shows what lies under it
        for (int k = 0; k < 3; ++k) px[k] = uint8_t(255 - px[k]);
    }
    return out;
}

bool PseudoLanguage(const language::LanguageFile& ours, language::LanguageFile& out, std::string* error) {
    // Whatever isn't rewritten below, such as ids, dialog names and hot spots, comes from this
    // copy. After a false return out is only partly converted.
    out = ours;
    for (language::Text& t : out.texts) {
        if (t.id == 16) t.text = LanguageName;
        else if (t.id != 17 && t.id != 18) t.text = PseudoText(t.text);
    }
    for (language::Menu& m : out.menus)
        for (language::MenuItem& item : m.items) item.text = PseudoText(item.text);
    for (language::Dialog& d : out.dialogs) {
        d.caption = PseudoText(d.caption);
        for (language::DialogControl& c : d.controls) c.text = PseudoText(c.text);
    }
    for (language::Blob& b : out.blobs) {
        if (b.name != sheet::GoldFontResource && b.name != sheet::SilverFontResource && b.name != sheet::RedFontResource)
            continue;
        b.data = MirrorGlyphs(b.data);
        if (b.data.empty()) {
            if (error) *error = b.name + " is no font sheet";
            return false;
        }
    }
    for (language::Cursor& c : out.cursors) {
        c.data = InvertCursor(c.data);
        if (c.data.empty()) {
            if (error) *error = c.name + " is no cursor file";
            return false;
        }
    }
    return true;
}

}  // namespace pseudo
