// Raster operations checked pixel by pixel against values worked out by hand, and the promise
// that nothing is ever written outside a surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/Raster.h"
#include "platform/sdl/Surface.h"
#include "tests/kit/ScratchFolder.h"

using namespace platform;

namespace {

// A surface from its pixels written out row by row.
CSurface SurfaceOf(int32_t width, int32_t height, std::initializer_list<Pixel> pixels) {
    CSurface s(width, height);
    int32_t i = 0;
    for (Pixel p : pixels) {
        s.Row(i / width)[i % width] = p;
        ++i;
    }
    return s;
}

constexpr Pixel Sentinel = 0xFF5A5A5Au;

// A parent surface of sentinel pixels with a view in its middle: drawing on the view must leave
// every pixel of the parent outside the view as it was.
struct Guarded {
    CSurface parent{12, 10, Sentinel};
    Rect area{3, 2, 5, 4};
    CSurface view = CSurface::ViewOf(parent, area);

    // Pixels of the parent outside the view that changed.
    int Outside() const {
        int changed = 0;
        for (int32_t y = 0; y < parent.Height(); ++y)
            for (int32_t x = 0; x < parent.Width(); ++x)
                if (!area.Contains(Point{x, y}) && parent.At(x, y) != Sentinel) ++changed;
        return changed;
    }
};

std::vector<Pixel> RowOf(const CSurface& s, int32_t y) {
    std::vector<Pixel> row;
    for (int32_t x = 0; x < s.Width(); ++x) row.push_back(s.At(x, y));
    return row;
}

Pixel Grey(uint32_t v) { return OpaqueAlpha | v << 16 | v << 8 | v; }

}  // namespace

TEST(RasterTest, ColourValuesConvertBetweenWindowsOrderAndPixels) {
    EXPECT_EQ(PixelFromColorRef(0x0000D7FF), 0xFFFFD700u);  // gold 0xFFD700 as a Windows value
    EXPECT_EQ(ColorRefFromPixel(0xFFFFD700u), 0x0000D7FFu);
    EXPECT_EQ(Rgb(200, 63, 63), 0x003F3FC8u);
    EXPECT_EQ(PixelFromColorRef(Rgb(0x18, 0x18, 0x18)), 0xFF181818u);
}

TEST(RasterTest, EachRasterOperationCombinesAsWorkedByHand) {
    struct Case {
        RasterOp op;
        Pixel expected;
    } cases[] = {
        {RasterOp::Copy, 0xFF0F0F0F},
        {RasterOp::And, 0xFF030609},     // 33&0F, 66&0F, 99&0F
        {RasterOp::Or, 0xFF3F6F9F},      // 33|0F, 66|0F, 99|0F
        {RasterOp::NotCopy, 0xFFF0F0F0}, // ~0F, kept opaque
    };
    for (const Case& c : cases) {
        CSurface dst(2, 1, 0xFF336699);
        CSurface src(1, 1, 0xFF0F0F0F);
        Blit(dst, 1, 0, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(dst.At(1, 0), c.expected) << static_cast<int>(c.op);
        EXPECT_EQ(dst.At(0, 0), 0xFF336699u) << "the pixel beside is untouched";
    }
}

TEST(RasterTest, MaskThenSpriteKeepsTheBackgroundWhereTheMaskIsWhite) {
    // Three pixels: transparent, red, transparent. The mask is white where the background shows,
    // the image black there.
    CSurface back(3, 1, 0xFF808080);
    CSurface mask = SurfaceOf(3, 1, {WhitePixel, BlackPixel, WhitePixel});
    CSurface image = SurfaceOf(3, 1, {BlackPixel, 0xFFC83F3F, BlackPixel});
    Blit(back, 0, 0, 3, 1, mask, 0, 0, RasterOp::And);
    Blit(back, 0, 0, 3, 1, image, 0, 0, RasterOp::Or);
    EXPECT_EQ(RowOf(back, 0), (std::vector<Pixel>{0xFF808080, 0xFFC83F3F, 0xFF808080}));
}

TEST(RasterTest, TheOnePassSpriteEqualsMaskThenImageOnRandomCases) {
    std::mt19937 rng(25101);
    auto pick = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(rng); };
    for (int round = 0; round < 500; ++round) {
        int32_t sheetW = pick(1, 40), sheetH = pick(1, 40);
        CSurface mask(sheetW, sheetH), image(sheetW, sheetH);
        for (int32_t y = 0; y < sheetH; ++y)
            for (int32_t x = 0; x < sheetW; ++x) {
                bool shows = pick(0, 2) == 0;
                mask.Row(y)[x] = shows ? WhitePixel : BlackPixel;
                image.Row(y)[x] = shows ? BlackPixel : (OpaqueAlpha | static_cast<Pixel>(pick(0, 0xFFFFFF)));
            }
        const int32_t literalW = pick(1, 50), literalH = pick(1, 50);
        CSurface literal(literalW, literalH, OpaqueAlpha | static_cast<Pixel>(pick(0, 0xFFFFFF)));
        for (int32_t y = 0; y < literal.Height(); ++y)
            for (int32_t x = 0; x < literal.Width(); ++x) literal.Row(y)[x] = OpaqueAlpha | static_cast<Pixel>(pick(0, 0xFFFFFF));
        CSurface fused = literal.Clone();
        if (pick(0, 3) == 0) {
            Rect clip{pick(-5, 30), pick(-5, 30), pick(0, 30), pick(0, 30)};
            literal.SetClip(clip);
            fused.SetClip(clip);
        }
        int32_t x = pick(-45, 55), y = pick(-45, 55), w = pick(-2, 45), h = pick(-2, 45);
        int32_t sx = pick(-5, sheetW), sy = pick(-5, sheetH);
        Blit(literal, x, y, w, h, mask, sx, sy, RasterOp::And);
        Blit(literal, x, y, w, h, image, sx, sy, RasterOp::Or);
        BlitMasked(fused, x, y, w, h, mask, image, sx, sy);
        for (int32_t py = 0; py < literal.Height(); ++py)
            ASSERT_EQ(RowOf(literal, py), RowOf(fused, py)) << "round " << round << " row " << py;
    }
}

TEST(RasterTest, BlitsAreCutAtEveryEdgeOfTheTarget) {
    // A 3 x 3 block of 0xAA onto a 4 x 4 target of 0 at the four corners and beyond each edge.
    struct Case {
        int32_t x, y;
        int written;       // pixels that change
        Point firstHit;    // one of them
    } cases[] = {
        {-1, -1, 4, {0, 0}}, {2, -1, 4, {3, 0}}, {-1, 2, 4, {0, 3}}, {2, 2, 4, {3, 3}},
        {-3, 0, 0, {0, 0}},  {4, 0, 0, {0, 0}},  {0, -3, 0, {0, 0}},  {0, 4, 0, {0, 0}},
        {0, 0, 9, {2, 2}},
    };
    CSurface src(3, 3, 0xFFAAAAAA);
    for (const Case& c : cases) {
        CSurface dst(4, 4, BlackPixel);
        Blit(dst, c.x, c.y, 3, 3, src, 0, 0);
        int written = 0;
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) written += dst.At(x, y) == 0xFFAAAAAAu;
        EXPECT_EQ(written, c.written) << c.x << "," << c.y;
        if (c.written > 0) {
            EXPECT_EQ(dst.At(c.firstHit.x, c.firstHit.y), 0xFFAAAAAAu) << c.x << "," << c.y;
        }
    }
}

// A rectangle is held by the drawable rectangle exactly when cutting it to the drawable rectangle
// leaves it whole (the rule the copies skip their cut by), on seeded surfaces with no clip, a clip
// within, one reaching past the edges and an empty one, for rectangles of at least a pixel near
// every edge and far outside.
TEST(RasterTest, ARectangleHeldByTheDrawableAreaIsOneItsCutLeavesWhole) {
    std::mt19937 rng(48);
    const auto coordinate = [&rng](int32_t size) -> int32_t {
        switch (rng() % 8) {
            case 0: return INT32_MAX - static_cast<int32_t>(rng() % 4);
            case 1: return INT32_MIN + static_cast<int32_t>(rng() % 4);
            default: return static_cast<int32_t>(rng() % static_cast<uint32_t>(size + 8)) - 4;
        }
    };
    int64_t held = 0, cut = 0;
    for (int round = 0; round < 20000; ++round) {
        const int32_t width = 1 + static_cast<int32_t>(rng() % 40);
        const int32_t height = 1 + static_cast<int32_t>(rng() % 40);
        CSurface s(width, height);
        switch (rng() % 4) {
            case 0: break;
            case 1: s.SetClip(Rect{static_cast<int32_t>(rng() % 20), static_cast<int32_t>(rng() % 20),
                                   1 + static_cast<int32_t>(rng() % 20), 1 + static_cast<int32_t>(rng() % 20)}); break;
            case 2: s.SetClip(Rect{-5, -3, 60, 50}); break;
            default: s.SetClip(Rect{3, 4, static_cast<int32_t>(rng() % 3) - 1, 5}); break;
        }
        const int32_t w = 1 + static_cast<int32_t>(rng() % 12);
        const int32_t h = 1 + static_cast<int32_t>(rng() % 12);
        const Rect r{coordinate(s.Width()), coordinate(s.Height()), w, h};
        const bool whole = Intersect(r, s.DrawableRect()) == r;
        ASSERT_EQ(s.DrawableHolds(r), whole) << "round " << round << ": " << r.x << "," << r.y << " " << w << "x" << h;
        (whole ? held : cut) += 1;
    }
    EXPECT_GT(held, 1000);
    EXPECT_GT(cut, 1000);
}

TEST(RasterTest, BlitsReadOnlyInsideTheSourceAndWriteOnlyInsideTheClip) {
    CSurface src = SurfaceOf(2, 2, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004});
    CSurface dst(4, 4, BlackPixel);
    // The request starts one pixel left of and above the source: only its 2 x 2 lands, shifted.
    Blit(dst, 1, 1, 3, 3, src, -1, -1);
    EXPECT_EQ(dst.At(1, 1), BlackPixel);
    EXPECT_EQ(dst.At(2, 2), 0xFF000001u);
    EXPECT_EQ(dst.At(3, 3), 0xFF000004u);

    CSurface clipped(4, 4, BlackPixel);
    clipped.SetClip(Rect{1, 1, 2, 2});
    Blit(clipped, 0, 0, 4, 4, CSurface(4, 4, WhitePixel), 0, 0);
    int white = 0;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) white += clipped.At(x, y) == WhitePixel;
    EXPECT_EQ(white, 4);
    EXPECT_EQ(clipped.At(1, 1), WhitePixel);
    EXPECT_EQ(clipped.At(2, 2), WhitePixel);
    clipped.ClearClip();
    FillRect(clipped, Rect{0, 0, 4, 4}, 0);
    EXPECT_EQ(clipped.At(0, 0), BlackPixel) << "a cleared clip lets drawing reach the whole surface";
}

TEST(RasterTest, ScrollingWithinOneSurfaceMovesTheOriginalPixels) {
    CSurface s = SurfaceOf(5, 1, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005});
    Blit(s, 1, 0, 4, 1, s, 0, 0);  // right by one, overlapping
    EXPECT_EQ(RowOf(s, 0), (std::vector<Pixel>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}));
    Blit(s, 0, 0, 4, 1, s, 1, 0);  // and back left
    EXPECT_EQ(RowOf(s, 0), (std::vector<Pixel>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000004}));
}

TEST(RasterTest, NearestStretchTakesTheSourcePixelAtTheStartOfEachStep) {
    CSurface two = SurfaceOf(2, 1, {0xFF0000AA, 0xFF0000BB});
    CSurface four = SurfaceOf(4, 1, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004});
    CSurface three = SurfaceOf(3, 1, {0xFF000001, 0xFF000002, 0xFF000003});

    CSurface up(4, 1);
    StretchBlit(up, Rect{0, 0, 4, 1}, two, Rect{0, 0, 2, 1}, RasterOp::Copy, StretchMode::ColorOnColor);
    EXPECT_EQ(RowOf(up, 0), (std::vector<Pixel>{0xFF0000AA, 0xFF0000AA, 0xFF0000BB, 0xFF0000BB}));

    CSurface half(2, 1);
    StretchBlit(half, Rect{0, 0, 2, 1}, four, Rect{0, 0, 4, 1}, RasterOp::Copy, StretchMode::ColorOnColor);
    EXPECT_EQ(RowOf(half, 0), (std::vector<Pixel>{0xFF000001, 0xFF000003}));

    CSurface twoThirds(2, 1);  // 3 -> 2: columns 0 and 1 * 3 / 2 = 1
    StretchBlit(twoThirds, Rect{0, 0, 2, 1}, three, Rect{0, 0, 3, 1}, RasterOp::Copy, StretchMode::ColorOnColor);
    EXPECT_EQ(RowOf(twoThirds, 0), (std::vector<Pixel>{0xFF000001, 0xFF000002}));

    // Cut on the left: the visible pixels are those the uncut stretch puts there.
    CSurface cut(2, 1);
    StretchBlit(cut, Rect{-2, 0, 4, 1}, two, Rect{0, 0, 2, 1}, RasterOp::Copy, StretchMode::ColorOnColor);
    EXPECT_EQ(RowOf(cut, 0), (std::vector<Pixel>{0xFF0000BB, 0xFF0000BB}));
}

TEST(RasterTest, HalfToneStretchAveragesTheCoveredArea) {
    struct Case {
        std::vector<uint32_t> source;  // grey levels, one row
        int32_t width;                 // destination width
        std::vector<uint32_t> expected;
    } cases[] = {
        {{0, 16, 32, 48}, 2, {8, 40}},           // halves: pairs averaged
        {{0, 30, 90}, 2, {10, 70}},              // (2*0 + 30) / 3, (30 + 2*90) / 3
        {{0, 100}, 3, {0, 50, 100}},             // the middle pixel covers half of each
        {{10, 20, 31}, 1, {20}},                 // (61 + 1) / 3 rounded
        {{77}, 3, {77, 77, 77}},
    };
    for (const Case& c : cases) {
        CSurface src(static_cast<int32_t>(c.source.size()), 1);
        for (size_t i = 0; i < c.source.size(); ++i) src.Row(0)[i] = Grey(c.source[i]);
        CSurface dst(c.width, 1);
        StretchBlit(dst, Rect{0, 0, c.width, 1}, src, src.Bounds(), RasterOp::Copy, StretchMode::HalfTone);
        std::vector<uint32_t> got;
        for (int32_t x = 0; x < c.width; ++x) got.push_back(dst.At(x, 0) & 0xFF);
        EXPECT_EQ(got, c.expected);
    }
    // Two dimensions at once: 2 x 2 into one pixel, each channel on its own.
    CSurface square = SurfaceOf(2, 2, {0xFF0A0000, 0xFF140000, 0xFF1E0064, 0xFF290000});
    CSurface one(1, 1);
    StretchBlit(one, Rect{0, 0, 1, 1}, square, square.Bounds(), RasterOp::Copy, StretchMode::HalfTone);
    EXPECT_EQ(one.At(0, 0), 0xFF190019u);  // red (10+20+30+41+2)/4 = 25, blue (100+2)/4 = 25
}

// The area average by its definition: every source pixel of the rectangle (inside the surface)
// weighted by how much of the destination pixel it covers, rounded to the nearest.
Pixel LiteralAreaAverage(const CSurface& src, Rect s, Rect d, int32_t dx, int32_t dy) {
    uint64_t sum[3] = {0, 0, 0}, total = 0;
    for (int32_t j = 0; j < s.height; ++j)
        for (int32_t i = 0; i < s.width; ++i) {
            const int64_t sx = s.x + i, sy = s.y + j;
            if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
            // In units of 1 / (destination size) of a source pixel.
            const int64_t ox = std::min<int64_t>((dx + 1) * s.width, (i + 1) * d.width) -
                               std::max<int64_t>(dx * s.width, i * d.width);
            const int64_t oy = std::min<int64_t>((dy + 1) * s.height, (j + 1) * d.height) -
                               std::max<int64_t>(dy * s.height, j * d.height);
            if (ox <= 0 || oy <= 0) continue;
            const uint64_t w = static_cast<uint64_t>(ox * oy);
            const Pixel p = src.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
            for (int c = 0; c < 3; ++c) sum[c] += (p >> (16 - 8 * c) & 0xFF) * w;
            total += w;
        }
    Pixel out = OpaqueAlpha;
    for (int c = 0; c < 3; ++c) out |= static_cast<Pixel>((sum[c] + total / 2) / total) << (16 - 8 * c);
    return out;
}

// Halving (the map's one-pixel tiles take a quicker way) and other ratios, with sources at the
// surface's edges and destinations cut by the target, all equal the definition on seeded cases.
TEST(RasterTest, HalfToneStretchEqualsTheAreaAverageOnSeededCases) {
    std::mt19937 dice(1213);
    auto roll = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(dice); };
    CSurface src(24, 20);
    for (int32_t y = 0; y < src.Height(); ++y)
        for (int32_t x = 0; x < src.Width(); ++x) src.Row(y)[x] = OpaqueAlpha | static_cast<Pixel>(dice() & 0xFFFFFF);
    const RasterOp ops[] = {RasterOp::Copy, RasterOp::And, RasterOp::Or};
    for (int round = 0; round < 400; ++round) {
        const int32_t dw = roll(1, 8), dh = roll(1, 8);
        const bool halving = round % 2 == 0;
        const int32_t sw = halving ? 2 * dw : roll(1, 16), sh = halving ? 2 * dh : roll(1, 16);
        const Rect s{roll(-2, src.Width() - sw + 2), roll(-2, src.Height() - sh + 2), sw, sh};
        const Rect d{roll(-3, 10), roll(-3, 10), dw, dh};
        const RasterOp op = ops[roll(0, 2)];
        CSurface dst(12, 12);
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 12; ++x) dst.Row(y)[x] = OpaqueAlpha | static_cast<Pixel>(dice() & 0xFFFFFF);
        const CSurface before = dst.Clone();
        StretchBlit(dst, d, src, s, op, StretchMode::HalfTone);
        for (int32_t y = 0; y < 12; ++y)
            for (int32_t x = 0; x < 12; ++x) {
                Pixel want = before.At(x, y);
                const bool inside = x >= d.x && y >= d.y && x < d.x + dw && y < d.y + dh;
                bool anySource = false;
                if (inside && !(dw == sw && dh == sh)) {
                    // Only pixels covering some source pixel inside the surface change.
                    const int32_t kx = x - d.x, ky = y - d.y;
                    for (int32_t j = 0; j < sh && !anySource; ++j)
                        for (int32_t i = 0; i < sw && !anySource; ++i) {
                            const int64_t sx = s.x + i, sy = s.y + j;
                            const bool covers = int64_t{kx} * sw < int64_t{i + 1} * dw &&
                                                int64_t{i} * dw < int64_t{kx + 1} * sw &&
                                                int64_t{ky} * sh < int64_t{j + 1} * dh &&
                                                int64_t{j} * dh < int64_t{ky + 1} * sh;
                            anySource = covers && sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height();
                        }
                    if (anySource) {
                        const Pixel a = LiteralAreaAverage(src, s, d, kx, ky);
                        want = op == RasterOp::Copy ? a : op == RasterOp::And ? (want & a) : (want | a);
                    }
                }
                if (inside && dw == sw && dh == sh) continue;  // a plain copy, checked elsewhere
                ASSERT_EQ(dst.At(x, y), want) << "round " << round << " at " << x << "," << y;
            }
    }
}

TEST(RasterTest, StretchesCombineWithTheirRasterOperation) {
    CSurface back(2, 1, 0xFF808080);
    CSurface mask = SurfaceOf(1, 1, {BlackPixel});
    StretchBlit(back, Rect{0, 0, 2, 1}, mask, Rect{0, 0, 1, 1}, RasterOp::And, StretchMode::ColorOnColor);
    EXPECT_EQ(back.At(1, 0), BlackPixel);
    CSurface sprite = SurfaceOf(2, 1, {0xFF000010, 0xFF000030});
    StretchBlit(back, Rect{0, 0, 1, 1}, sprite, Rect{0, 0, 2, 1}, RasterOp::Or, StretchMode::HalfTone);
    EXPECT_EQ(back.At(0, 0), 0xFF000020u);
    // Equal sizes are a plain copy in either mode.
    CSurface same(2, 1);
    StretchBlit(same, Rect{0, 0, 2, 1}, sprite, Rect{0, 0, 2, 1}, RasterOp::Copy, StretchMode::HalfTone);
    EXPECT_EQ(RowOf(same, 0), RowOf(sprite, 0));
}

TEST(RasterTest, StretchedSourceAreasOutsideTheSourceAreNotRead) {
    CSurface src = SurfaceOf(2, 1, {0xFF000010, 0xFF000030});
    CSurface dst(4, 1, WhitePixel);
    // The source rectangle reaches one pixel past each side: those destination pixels stay.
    StretchBlit(dst, Rect{0, 0, 4, 1}, src, Rect{-1, 0, 4, 1}, RasterOp::Copy, StretchMode::ColorOnColor);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<Pixel>{WhitePixel, 0xFF000010, 0xFF000030, WhitePixel}));
    CSurface avg(2, 1, WhitePixel);
    StretchBlit(avg, Rect{0, 0, 2, 1}, src, Rect{-1, 0, 4, 1}, RasterOp::Copy, StretchMode::HalfTone);
    EXPECT_EQ(RowOf(avg, 0), (std::vector<Pixel>{0xFF000010, 0xFF000030})) << "only the inside part averaged";
}

TEST(RasterTest, FillsFramesAndLinesCoverExactlyTheirPixels) {
    CSurface fill(6, 6, BlackPixel);
    FillRect(fill, Rect{1, 2, 3, 2}, Rgb(255, 0, 0));
    int red = 0;
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) red += fill.At(x, y) == 0xFFFF0000u;
    EXPECT_EQ(red, 6);
    EXPECT_EQ(fill.At(1, 2), 0xFFFF0000u);
    EXPECT_EQ(fill.At(3, 3), 0xFFFF0000u);
    EXPECT_EQ(fill.At(4, 3), BlackPixel);

    CSurface frame(5, 4, BlackPixel);
    FrameRect(frame, Rect{0, 0, 5, 4}, 0xFFFFFF);
    std::vector<std::string> rows;
    for (int32_t y = 0; y < 4; ++y) {
        std::string row;
        for (int32_t x = 0; x < 5; ++x) row += frame.At(x, y) == WhitePixel ? '#' : '.';
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));

    // A one-pixel line leaves its end point; a two-pixel one covers it, each point a 2 x 2 square
    // reaching up and left.
    CSurface thin(5, 1, BlackPixel);
    DrawLine(thin, 0, 0, 3, 0, 1, 0xFFFFFF);
    EXPECT_EQ(RowOf(thin, 0), (std::vector<Pixel>{WhitePixel, WhitePixel, WhitePixel, BlackPixel, BlackPixel}));
    CSurface thick(6, 4, BlackPixel);
    DrawLine(thick, 1, 2, 3, 2, 2, 0xFFFFFF);
    rows.clear();
    for (int32_t y = 0; y < 4; ++y) {
        std::string row;
        for (int32_t x = 0; x < 6; ++x) row += thick.At(x, y) == WhitePixel ? '#' : '.';
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"......", "####..", "####..", "......"}));
}

TEST(RasterTest, NothingIsWrittenOutsideAViewWhateverIsAsked) {
    CSurface big(30, 30, 0xFF123456);
    auto draws = {
        +[](CSurface& v, const CSurface& src) { Blit(v, -3, -3, 20, 20, src, 0, 0); },
        +[](CSurface& v, const CSurface& src) { Blit(v, 4, 3, 20, 20, src, 0, 0, RasterOp::Or); },
        +[](CSurface& v, const CSurface& src) { Blit(v, -2, 1, 3, 3, src, 5, 5, RasterOp::NotCopy); },
        +[](CSurface& v, const CSurface& src) { BlitMasked(v, -3, 2, 20, 20, src, src, 0, 0); },
        +[](CSurface& v, const CSurface& src) {
            StretchBlit(v, Rect{-5, -5, 40, 40}, src, Rect{0, 0, 7, 7}, RasterOp::Copy, StretchMode::HalfTone);
        },
        +[](CSurface& v, const CSurface& src) {
            StretchBlit(v, Rect{2, -7, 9, 30}, src, Rect{3, 3, 20, 20}, RasterOp::And, StretchMode::ColorOnColor);
        },
        +[](CSurface& v, const CSurface&) { FillRect(v, Rect{-100, -100, 1000, 1000}, 0x00FF00); },
        +[](CSurface& v, const CSurface&) { FrameRect(v, Rect{-1, -1, 7, 6}, 0x00FF00); },
        +[](CSurface& v, const CSurface&) { DrawLine(v, -10, -10, 20, 15, 2, 0x00FF00); },
        +[](CSurface& v, const CSurface&) { DrawLine(v, 6, -4, -3, 8, 1, 0x00FF00); },
        +[](CSurface& v, const CSurface&) { v.Set(-1, 0, 0); v.Set(5, 0, 0); v.Set(0, 4, 0); },
    };
    int index = 0;
    for (auto draw : draws) {
        Guarded g;
        draw(g.view, big);
        EXPECT_EQ(g.Outside(), 0) << "drawing " << index;
        // The same with a clip rectangle inside the view.
        Guarded clipped;
        clipped.view.SetClip(Rect{1, 1, 2, 2});
        draw(clipped.view, big);
        int insideChanged = 0;
        for (int32_t y = 0; y < clipped.area.height; ++y)
            for (int32_t x = 0; x < clipped.area.width; ++x)
                if (!Rect{1, 1, 2, 2}.Contains(Point{x, y}) && clipped.view.At(x, y) != Sentinel) ++insideChanged;
        EXPECT_EQ(clipped.Outside() + insideChanged, 0) << "clipped drawing " << index;
        ++index;
    }
}

TEST(RasterTest, MonochromeMasksAreWhiteExactlyOnTheKeyColour) {
    CSurface src = SurfaceOf(4, 1, {0xFFFFFFFF, 0xFFFFFFFE, 0xFF000000, 0x00FFFFFF});
    CSurface mask(4, 1);
    MakeMonochrome(mask, src, 0xFFFFFF);
    EXPECT_EQ(RowOf(mask, 0), (std::vector<Pixel>{WhitePixel, BlackPixel, BlackPixel, WhitePixel}));
}

// 24-bit rows of every width against the rule byte by byte: blue, green, red, the padding skipped,
// whichever way up, from data that ends exactly with the last row (a read past it is a fault the
// sanitizer build shows).
TEST(RasterTest, TwentyFourBitRowsOfEveryWidthAsTheBytesSay) {
    std::mt19937 rng(2411);
    for (int32_t width = 1; width <= 9; ++width) {
        for (int32_t height : {1, 3, -1, -3}) {
            const int32_t rows = height < 0 ? -height : height;
            const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
            std::vector<uint8_t> bytes(stride * static_cast<size_t>(rows));
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
            const CSurface s = SurfaceFromBmpRows(width, height, 24, bytes.data(), bytes.size(), nullptr, 0);
            ASSERT_TRUE(s.Valid());
            for (int32_t y = 0; y < rows; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    const uint8_t* p = &bytes[stride * static_cast<size_t>(height > 0 ? rows - 1 - y : y) + 3 * x];
                    const Pixel literal = 0xFF000000u | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
                    ASSERT_EQ(s.At(x, y), literal) << width << " x " << height << " at " << x << "," << y;
                }
        }
    }
}

TEST(RasterTest, BmpRowsBecomeSurfacesInEveryDepth) {
    // 24 bits, 2 x 2, bottom-up: the first stored row is the bottom one. Rows pad to 8 bytes.
    const uint8_t rgb[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0,   // bottom: (3,2,1) (6,5,4)
                           0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0, 0};  // top
    CSurface s24 = SurfaceFromBmpRows(2, 2, 24, rgb, sizeof rgb, nullptr, 0);
    ASSERT_TRUE(s24.Valid());
    EXPECT_EQ(s24.At(0, 0), 0xFF131211u);
    EXPECT_EQ(s24.At(1, 1), 0xFF060504u);
    CSurface topDown = SurfaceFromBmpRows(2, -2, 24, rgb, sizeof rgb, nullptr, 0);
    EXPECT_EQ(topDown.At(0, 0), 0xFF030201u);

    // 8 bits with a 16-entry table: index 200 lies past it and is black.
    BmpColour table[16];
    table[3] = BmpColour{0x30, 0x20, 0x10, 0};
    const uint8_t indexed[] = {3, 200, 0, 0};
    CSurface s8 = SurfaceFromBmpRows(2, 1, 8, indexed, sizeof indexed, table, 16);
    EXPECT_EQ(s8.At(0, 0), 0xFF102030u);
    EXPECT_EQ(s8.At(1, 0), BlackPixel);

    // 4 and 1 bits: high bits first.
    BmpColour two[2] = {BmpColour{0, 0, 0, 0}, BmpColour{0xFF, 0xFF, 0xFF, 0}};
    const uint8_t nibbles[] = {0x10, 0, 0, 0};
    CSurface s4 = SurfaceFromBmpRows(2, 1, 4, nibbles, sizeof nibbles, two, 2);
    EXPECT_EQ(s4.At(0, 0), WhitePixel);
    EXPECT_EQ(s4.At(1, 0), BlackPixel);
    const uint8_t bits[] = {0x40, 0, 0, 0};
    CSurface s1 = SurfaceFromBmpRows(3, 1, 1, bits, sizeof bits, two, 2);
    EXPECT_EQ(s1.At(0, 0), BlackPixel);
    EXPECT_EQ(s1.At(1, 0), WhitePixel);
}

TEST(RasterTest, BmpRowsThatDoNotCoverTheirSizeAreRefused) {
    const uint8_t bytes[16] = {};
    struct Case {
        int32_t width, height;
        int bits;
        size_t size;
    } refused[] = {
        {2, 2, 24, 15},     // two rows of 8 bytes need 16
        {0, 1, 24, 16},     {1, 0, 24, 16},  {-1, 1, 24, 16}, {4, 3, 16, 16},  // three rows of 8 bytes need 24
        {4, 1, 2, 16},      {40000, 1, 8, 16}, {1, 40000, 8, 16}, {1, -40000, 8, 16},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(SurfaceFromBmpRows(c.width, c.height, c.bits, bytes, c.size, nullptr, 0).Valid())
            << c.width << "x" << c.height << "x" << c.bits << " in " << c.size;
    EXPECT_TRUE(SurfaceFromBmpRows(2, 2, 24, bytes, 16, nullptr, 0).Valid());
    EXPECT_TRUE(SurfaceFromBmpRows(4, 2, 16, bytes, 16, nullptr, 0).Valid());
    EXPECT_EQ(BmpRowStride(3, 24), 12u);
    EXPECT_EQ(BmpRowStride(33, 1), 8u);
    EXPECT_EQ(BmpRowStride(3, 16), 8u);
}

// 16-bit rows are 5-5-5 without fields; with fields (16 or 32 bits) each colour is its run of bits
// scaled to 0..255 to the nearest: 5 bits v give (255 v + 15) / 31, 6 bits (255 v + 31) / 63.
TEST(RasterTest, SixteenBitRowsAndBitFieldsGiveTheColoursWorkedOutByHand) {
    // 5-5-5: 0x7FFF white; 0x4000 red 16 -> 132; 0x0021 green 1 -> 8, blue 1 -> 8; the top bit is unused.
    const uint8_t rgb555[8] = {0xFF, 0x7F, 0x00, 0x40, 0x21, 0x00, 0x00, 0x80};
    CSurface a = SurfaceFromBmpRows(4, 1, 16, rgb555, sizeof rgb555, nullptr, 0);
    ASSERT_TRUE(a.Valid());
    EXPECT_EQ(RowOf(a, 0), (std::vector<Pixel>{0xFFFFFFFF, 0xFF840000, 0xFF000808, 0xFF000000}));

    // 5-6-5: 0xF800 red 31 -> 255; 0x0400 green 32 -> 130; 0x0020 green 1 -> 4; 0x0010 blue 16 -> 132.
    const BmpMasks rgb565{0xF800, 0x07E0, 0x001F};
    const uint8_t six[8] = {0x00, 0xF8, 0x00, 0x04, 0x20, 0x00, 0x10, 0x00};
    CSurface b = SurfaceFromBmpRows(4, 1, 16, six, sizeof six, nullptr, 0, &rgb565);
    ASSERT_TRUE(b.Valid());
    EXPECT_EQ(RowOf(b, 0), (std::vector<Pixel>{0xFFFF0000, 0xFF008200, 0xFF000400, 0xFF000084}));

    // 32 bits with fields in another order (red lowest, blue highest), and 10-bit fields of which the
    // top 8 bits count.
    const BmpMasks rgbx{0x000000FF, 0x0000FF00, 0x00FF0000};
    const uint8_t swapped[8] = {0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x80, 0x00};
    CSurface c = SurfaceFromBmpRows(2, 1, 32, swapped, sizeof swapped, nullptr, 0, &rgbx);
    ASSERT_TRUE(c.Valid());
    EXPECT_EQ(RowOf(c, 0), (std::vector<Pixel>{0xFF112233, 0xFFFF0080}));
    const BmpMasks wide{0x3FF00000, 0x000FFC00, 0x000003FF};
    const uint32_t deep = 0x3FFu << 20 | 0x200u << 10 | 0x004u;  // red 1023, green 512, blue 4
    const uint8_t tenBits[4] = {static_cast<uint8_t>(deep), static_cast<uint8_t>(deep >> 8),
                                static_cast<uint8_t>(deep >> 16), static_cast<uint8_t>(deep >> 24)};
    CSurface d = SurfaceFromBmpRows(1, 1, 32, tenBits, sizeof tenBits, nullptr, 0, &wide);
    ASSERT_TRUE(d.Valid());
    EXPECT_EQ(d.At(0, 0), 0xFFFF8001u);

    // Fields that cannot be read are refused, never guessed at.
    const struct {
        BmpMasks masks;
        int bits;
        bool usable;
    } fields[] = {
        {rgb565, 16, true},           {Bmp555Masks, 16, true},      {rgbx, 32, true},
        {{0, 0x07E0, 0x001F}, 16, false},                           // a colour without bits
        {{0xF800, 0x07E0, 0x001F}, 24, false},                      // fields only at 16 and 32 bits
        {{0x1F0000, 0x07E0, 0x001F}, 16, false},                    // past the pixel's 16 bits
        {{0xF000, 0x0F00, 0x00F1}, 16, false},                      // a broken run
        {{0xFF00, 0x0FF0, 0x000F}, 16, false},                      // two colours share bits
    };
    for (const auto& f : fields) {
        EXPECT_EQ(BmpMasksUsable(f.masks, f.bits), f.usable) << std::hex << f.masks.red << " " << f.masks.green;
        const uint8_t zeros[8] = {};
        EXPECT_EQ(SurfaceFromBmpRows(1, 1, f.bits, zeros, sizeof zeros, nullptr, 0, &f.masks).Valid(), f.usable);
    }
}

TEST(RasterTest, SavedBitmapsReadBackAsTheSamePixels) {
    ScratchFolder folder;
    CSurface s = SurfaceOf(3, 2, {0xFF010203, 0xFFFFFFFF, 0xFF000000, 0xFF102030, 0xFFA0B0C0, 0xFF0A0B0C});
    std::string path = folder.File("shot.bmp");
    ASSERT_TRUE(SaveSurfaceBmp(s, path));
    std::string file = folder.Read("shot.bmp");
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(file.data());
    EXPECT_EQ(file.substr(0, 2), "BM");
    CSurface back = SurfaceFromBmpRows(3, 2, 24, bytes + 54, file.size() - 54, nullptr, 0);
    for (int32_t y = 0; y < 2; ++y) EXPECT_EQ(RowOf(back, y), RowOf(s, y));
    EXPECT_FALSE(folder.Exists("shot.bmp.tmp~"));
    EXPECT_FALSE(SaveSurfaceBmp(s, folder.File("missing/folder/shot.bmp")));
    // A save that fails leaves the picture saved before.
    folder.MakeFolder("shot.bmp.tmp~");
    EXPECT_FALSE(SaveSurfaceBmp(SurfaceOf(1, 1, {0xFF000000}), path));
    EXPECT_EQ(folder.Read("shot.bmp"), file);
}

namespace {

// Surfaces of one colour with one pixel changed (none when at is negative).
CSurface Painted(int32_t width, int32_t height, Pixel fill, int32_t at, Pixel changed) {
    CSurface s(width, height, fill);
    if (at >= 0) s.Set(at % width, at / width, changed);
    return s;
}

}  // namespace

// A surface is shared with an earlier one only when both sides and every pixel are equal: large
// surfaces are told apart by a sample of their pixels first, so a difference between the sampled
// ones must still keep them apart.
TEST(RasterTest, ShareEqualSharesOnlySurfacesEqualInSidesAndEveryPixel) {
    struct Case {
        const char* what;
        int32_t width, height, at;
        bool shared;
    } cases[] = {
        {"the same sides and pixels", 300, 200, -1, true},
        {"the sides turned", 200, 300, -1, false},
        {"one pixel the sample skips", 300, 200, 1, false},
        {"the last pixel", 300, 200, 300 * 200 - 1, false},
        {"small, one pixel apart", 8, 4, 5, false},
    };
    const CSurface first = CSurface::ShareEqual(Painted(300, 200, BlackPixel, -1, 0));
    const CSurface small = CSurface::ShareEqual(Painted(8, 4, BlackPixel, -1, 0));
    for (const Case& c : cases) {
        const CSurface second = CSurface::ShareEqual(Painted(c.width, c.height, BlackPixel, c.at, WhitePixel));
        const bool shared = second.SharesPixelsWith(first) || second.SharesPixelsWith(small);
        EXPECT_EQ(shared, c.shared) << c.what;
        if (c.at >= 0) {
            EXPECT_EQ(second.At(c.at % c.width, c.at / c.width), WhitePixel) << c.what;
        }
    }
    // The one noted first goes; the one sharing it keeps the pixels.
    CSurface a = CSurface::ShareEqual(Painted(64, 64, WhitePixel, 7, BlackPixel));
    const CSurface b = CSurface::ShareEqual(Painted(64, 64, WhitePixel, 7, BlackPixel));
    ASSERT_TRUE(a.SharesPixelsWith(b));
    a = CSurface();
    EXPECT_EQ(b.At(7, 0), BlackPixel);
    EXPECT_EQ(b.At(8, 0), WhitePixel);
    // A view is given back as it is, not noted.
    CSurface parent(16, 16, BlackPixel);
    const CSurface view = CSurface::ShareEqual(CSurface::ViewOf(parent, Rect{0, 0, 8, 4}));
    EXPECT_TRUE(view.SharesPixelsWith(parent));
    EXPECT_FALSE(view.SharesPixelsWith(small));
}
