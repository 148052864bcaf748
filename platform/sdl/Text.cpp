// TrueType text through SDL_ttf. Glyphs are rendered once per font into coverage maps and blended
// from the cache afterwards, so a line of text costs a few small blends per character.
#include "platform/sdl/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/posix/Files.h"
#include "platform/posix/Utf16.h"
#include "platform/sdl/Raster.h"

namespace platform {

namespace {

const char* const FontFolder = "/usr/share/fonts/truetype/dejavu/";

std::unique_ptr<CFont>& SystemFontSlot() {
    static std::unique_ptr<CFont> font;
    return font;
}

bool EnsureTtf() { return TTF_WasInit() > 0 || TTF_Init() == 0; }

// A face at a size, opened from the font file's bytes, which are read once and kept: the fonts and
// colours settings make their four fonts afresh on every load.
TTF_Font* OpenFace(const std::string& file, int32_t em) {
    static std::unordered_map<std::string, std::string> files;
    auto it = files.find(file);
    if (it == files.end()) {
        std::string bytes;
        if (!ReadWholeFile(file, bytes) || bytes.empty() || bytes.size() >= (size_t{1} << 30)) return nullptr;
        it = files.emplace(file, std::move(bytes)).first;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    return rw ? TTF_OpenFontRW(rw, 1, em) : nullptr;
}

}  // namespace

struct CFont::Glyph {
    bool rendered = false;
    int32_t advance = 0;
    int32_t xOffset = 0;  // left edge of the coverage map from the pen
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;
};

// A face opened at an em size, with the glyphs rendered from it. The last faces made stay open, and
// a font of one of their files and em sizes shares the face: fonts made afresh at the sizes they had
// (the fonts and colours settings make their four fonts anew on every load) open and render nothing
// again.
struct CFont::Face {
    TTF_Font* ttf = nullptr;
    std::string file;
    int32_t em = 0;
    std::array<Glyph, 256> low;  // Latin-1, looked up without hashing
    std::unordered_map<char32_t, Glyph> high;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (ttf && TTF_WasInit()) TTF_CloseFont(ttf);
    }
};

struct FontAccess {
    // Faces kept open after their last font has gone, newest first.
    static constexpr size_t KeptFaces = 16;
    static std::deque<std::shared_ptr<CFont::Face>>& Recent() {
        static std::deque<std::shared_ptr<CFont::Face>> recent;
        return recent;
    }

    static std::shared_ptr<CFont::Face> FaceAt(const std::string& file, int32_t em) {
        std::deque<std::shared_ptr<CFont::Face>>& recent = Recent();
        for (auto it = recent.begin(); it != recent.end(); ++it) {
            if ((*it)->em != em || (*it)->file != file) continue;
            std::shared_ptr<CFont::Face> face = *it;
            recent.erase(it);
            recent.push_front(face);
            return face;
        }
        TTF_Font* ttf = OpenFace(file, em);
        if (!ttf) return nullptr;
        auto face = std::make_shared<CFont::Face>();
        face->ttf = ttf;
        face->file = file;
        face->em = em;
        recent.push_front(face);
        if (recent.size() > KeptFaces) recent.pop_back();
        return face;
    }

    static std::unique_ptr<CFont> Resized(const CFont& font, int32_t em) {
        std::shared_ptr<CFont::Face> opened = FaceAt(font.FileName(), em);
        return opened ? Make(std::move(opened)) : nullptr;
    }

    static std::unique_ptr<CFont> Make(std::shared_ptr<CFont::Face> opened) {
        std::unique_ptr<CFont> font(new CFont());
        TTF_Font* ttf = opened->ttf;
        font->face_ = std::move(opened);
        font->ascent_ = TTF_FontAscent(ttf);
        font->descent_ = -TTF_FontDescent(ttf);
        font->height_ = font->ascent_ + font->descent_;
        return font;
    }

    static const CFont::Glyph& GlyphOf(const CFont& font, char32_t c) {
        CFont::Face& face = *font.face_;
        CFont::Glyph& g = c < 256 ? face.low[c] : face.high[c];
        if (!g.rendered) Render(font, c, g);
        return g;
    }

    static void Render(const CFont& font, char32_t c, CFont::Glyph& g) {
        g.rendered = true;
        TTF_Font* ttf = font.face_->ttf;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) != 0) return;
        g.advance = advance;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(ttf, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            // The rendered surface starts at the pen, or left of it for a glyph that reaches back
            // (minX < 0), and at the top of the ascent.
            g.xOffset = std::min(0, minX);
            g.width = argb->w;
            g.height = argb->h;
            g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
            SDL_LockSurface(argb);
            for (int y = 0; y < g.height; ++y) {
                const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                for (int x = 0; x < g.width; ++x) g.coverage[static_cast<size_t>(y) * g.width + x] = row[x] >> 24;
            }
            SDL_UnlockSurface(argb);
            if (argb != s) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
    }
};

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
    if (denominator == 0) return -1;
    int64_t product = int64_t{number} * numerator;
    bool negative = (product < 0) != (denominator < 0);
    uint64_t magnitude = static_cast<uint64_t>(product < 0 ? -product : product);
    uint64_t divisor = static_cast<uint64_t>(denominator < 0 ? -int64_t{denominator} : int64_t{denominator});
    uint64_t q = (magnitude + divisor / 2) / divisor;
    if (q > static_cast<uint64_t>(INT32_MAX)) return -1;
    return negative ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
}

std::string FontFileForFace(const std::string& face, int32_t weight) {
    // Every face we are asked for is drawn in DejaVu Sans: "Arial" and "MS San Serif" by design,
    // anything else because it is all we ship.
    (void)face;
    return std::string(FontFolder) + (weight >= 600 ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

CFont::~CFont() = default;
int32_t CFont::EmHeight() const { return face_->em; }
const std::string& CFont::FileName() const { return face_->file; }

std::unique_ptr<CFont> CreateFont(const std::string& face, int32_t height, int32_t weight) {
    if (!EnsureTtf()) return nullptr;
    std::string file = FontFileForFace(face, weight);
    int64_t wanted = height == 0 ? 16 : std::llabs(height);
    int32_t em = static_cast<int32_t>(std::clamp<int64_t>(wanted, 1, 2000));
    std::shared_ptr<CFont::Face> opened = FontAccess::FaceAt(file, em);
    if (!opened) return nullptr;
    if (height >= 0) {
        // A cell height: scale the em so that ascent plus descent come to it.
        int32_t cell = TTF_FontHeight(opened->ttf);
        int32_t scaled = cell > 0 ? static_cast<int32_t>((int64_t{em} * em + cell / 2) / cell) : em;
        scaled = std::max(1, scaled);
        if (scaled != em) {
            em = scaled;
            opened = FontAccess::FaceAt(file, em);
            if (!opened) return nullptr;
        }
    }
    return FontAccess::Make(std::move(opened));
}

std::unique_ptr<CFont> FontAtEmHeight(const CFont& font, int32_t emHeight) {
    if (!EnsureTtf()) return nullptr;
    return FontAccess::Resized(font, std::clamp(emHeight, 1, 2000));
}

const CFont* SystemFont() {
    std::unique_ptr<CFont>& slot = SystemFontSlot();
    if (!slot) slot = CreateFont("System", 16, 700);
    return slot.get();
}

void ShutdownText() {
    SystemFontSlot().reset();
    FontAccess::Recent().clear();
    while (TTF_WasInit() > 0) TTF_Quit();
}

namespace {

// Calls each(code point) for the UTF-16 text; lone surrogates become U+FFFD.
template <typename F>
void ForEachCodePoint(std::u16string_view text, F each) {
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = JoinSurrogates(c, text[i + 1]);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = 0xFFFD;
        }
        each(c);
    }
}

inline uint32_t Mix(uint32_t d, uint32_t c, uint32_t a) {
    uint32_t t = c * a + d * (255 - a) + 128;
    return (t + (t >> 8)) >> 8;  // t / 255, rounded
}

inline Pixel Blend(Pixel d, Pixel colour, uint32_t a) {
    return OpaqueAlpha | Mix(d >> 16 & 0xFF, colour >> 16 & 0xFF, a) << 16 | Mix(d >> 8 & 0xFF, colour >> 8 & 0xFF, a) << 8 |
           Mix(d & 0xFF, colour & 0xFF, a);
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c = 0xFFFD;
        size_t length = 1;
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra == 0) {
            c = b;
        } else if (extra > 0 && i + static_cast<size_t>(extra) < text.size()) {
            char32_t v = b & (0x3F >> extra);
            bool good = true;
            for (int k = 1; good && k <= extra; ++k) {
                unsigned char n = static_cast<unsigned char>(text[i + k]);
                if ((n & 0xC0) != 0x80) good = false;
                else v = v << 6 | (n & 0x3F);
            }
            static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
            if (good && v >= least[extra] && v <= 0x10FFFF && !platform::IsSurrogate(v)) {
                c = v;
                length = static_cast<size_t>(extra) + 1;
            }
        }
        if (c >= 0x10000) {
            const platform::SurrogatePair pair = platform::SplitSurrogates(c);
            out.push_back(static_cast<char16_t>(pair.high));
            out.push_back(static_cast<char16_t>(pair.low));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return out;
}

int32_t GlyphAdvance(const CFont& font, char32_t character) { return FontAccess::GlyphOf(font, character).advance; }

Size MeasureText(const CFont& font, std::u16string_view text, int32_t characterExtra) {
    int64_t width = 0;
    ForEachCodePoint(text, [&](char32_t c) { width += FontAccess::GlyphOf(font, c).advance + int64_t{characterExtra}; });
    // A spacing that pulls each character back past its advance leaves a text of no width, never
    // of less: a box sized or a rectangle shown from it stays a rectangle.
    return Size{static_cast<int32_t>(std::clamp<int64_t>(width, 0, INT32_MAX)), font.Height()};
}

Size MeasureTextUtf8(const CFont& font, std::string_view text, int32_t characterExtra) {
    return MeasureText(font, Utf8ToUtf16(text), characterExtra);
}

int32_t DrawText(CSurface& dst, const CFont& font, std::u16string_view text, int32_t x, int32_t y,
                 const TextStyle& style) {
    Size size = MeasureText(font, text, style.characterExtra);
    if (!dst.Valid()) return size.width;
    if (style.opaque && size.width > 0) FillRect(dst, Rect{x, y, size.width, size.height}, style.background);
    const Rect drawable = dst.DrawableRect();
    const Pixel colour = PixelFromColorRef(style.colour);
    int64_t pen = x;
    ForEachCodePoint(text, [&](char32_t c) {
        const auto& g = FontAccess::GlyphOf(font, c);
        int64_t left = pen + g.xOffset;
        pen += g.advance + int64_t{style.characterExtra};
        if (g.coverage.empty()) return;
        // The part of the coverage map inside the drawable rectangle.
        int64_t x0 = std::max<int64_t>(left, drawable.x), x1 = std::min<int64_t>(left + g.width, drawable.Right());
        int64_t y0 = std::max<int64_t>(y, drawable.y), y1 = std::min<int64_t>(int64_t{y} + g.height, drawable.Bottom());
        for (int64_t py = y0; py < y1; ++py) {
            const uint8_t* cov = g.coverage.data() + static_cast<size_t>(py - y) * g.width;
            Pixel* row = dst.Row(static_cast<int32_t>(py));
            for (int64_t px = x0; px < x1; ++px) {
                uint32_t a = cov[px - left];
                if (a == 0) continue;
                row[px] = a == 255 ? colour : Blend(row[px], colour, a);
            }
        }
    });
    return size.width;
}

int32_t DrawTextUtf8(CSurface& dst, const CFont& font, std::string_view text, int32_t x, int32_t y,
                     const TextStyle& style) {
    return DrawText(dst, font, Utf8ToUtf16(text), x, y, style);
}

}  // namespace platform
