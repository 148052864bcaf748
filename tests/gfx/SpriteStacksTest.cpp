// Sprite stacks composed once and drawn as one cell, against the cells drawn one by one through
// the masked sprite (the literal way, written here apart): on seeded random sheets and stacks,
// with cells partly off their sheets, sheets missing, a mask of another size than its picture,
// masks that are not pure black and white, targets cut by the back buffer's edges and by a clip;
// drawn again (the stack found after the last one, or by its hash) and after a sheet reloaded;
// the stacks given by their cells' places in the sheet's grid as well as by their pixels.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/SpriteStacks.h"
#include "gfx/Sheets.h"
#include "gfx/Toolkit.h"

namespace {

namespace screen = gfx::screen;
using platform::Pixel;

// The sheets the stacks draw from: tile set slots 0..3, the supply sheet; slot 4 stays unloaded.
constexpr int32_t Sheets[] = {gfx::SheetTileSet0, gfx::SheetTileSet0 + 1, gfx::SheetTileSet0 + 2,
                              gfx::SheetTileSet0 + 3, gfx::SheetSupply, gfx::SheetTileSet0 + 4, -1, 9999};

class SpriteStacksTest : public testing::Test {
protected:
    void TearDown() override {
        screen::ReleaseTileBitmaps();
        screen::BackBufferBitmap = screen::Bitmap();
    }

    // A sheet of width x height pixels: random pictures on black, masks black where the picture is.
    // An impure mask carries any bits, to show the folding does not lean on black and white.
    static screen::BitmapPair RandomPair(std::mt19937& rng, int32_t width, int32_t height, bool pureMask,
                                         int32_t maskWidth = 0) {
        screen::BitmapPair p{screen::Bitmap(width, height), screen::Bitmap(maskWidth ? maskWidth : width, height)};
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < p.mask.Width(); ++x) {
                const bool drawn = rng() % 3 != 0;
                p.mask.Set(x, y, pureMask ? (drawn ? platform::BlackPixel : platform::WhitePixel) : Pixel(rng()));
                if (x < width) p.image.Set(x, y, drawn ? (platform::OpaqueAlpha | (rng() & 0xFFFFFF)) : platform::BlackPixel);
            }
        return p;
    }

    void LoadSheets(std::mt19937& rng, int32_t cellW, int32_t cellH) {
        screen::ReleaseTileBitmaps();
        for (int slot = 0; slot < 4; ++slot)
            screen::TileSets[slot] = RandomPair(rng, cellW * (3 + slot), cellH * 3 + slot, slot != 2,
                                                slot == 3 ? cellW * 2 : 0);
        screen::SupplySheet = RandomPair(rng, cellW * 4, cellH * 2, true);
        // A pair assigned outside the loaders: what the loaders count, counted here.
        ++screen::SheetGeneration;
    }

    static std::vector<gfx::SpriteLayer> RandomStack(std::mt19937& rng, int32_t cellW, int32_t cellH) {
        std::vector<gfx::SpriteLayer> layers(2 + rng() % 12);
        for (gfx::SpriteLayer& l : layers) {
            l.sheet = Sheets[rng() % std::size(Sheets)];
            // Mostly whole cells of the cell grid; now and then a cell reaching past the sheet's
            // edges, or off the grid.
            l.sourceX = static_cast<int32_t>(rng() % 6) * cellW;
            l.sourceY = static_cast<int32_t>(rng() % 4) * cellH;
            if (rng() % 7 == 0) l.sourceX -= cellW / 2 + 1;
            if (rng() % 9 == 0) l.sourceY += 1;
        }
        return layers;
    }

    // The literal way: each cell a masked sprite of its own.
    static void DrawOneByOne(int32_t w, int32_t h, int32_t x, int32_t y, const std::vector<gfx::SpriteLayer>& layers) {
        for (const gfx::SpriteLayer& l : layers) {
            const screen::BitmapPair* pair = screen::SheetPair(l.sheet);
            if (pair) screen::DrawMaskedSprite(w, h, x, y, &pair->image, &pair->mask, l.sourceX, l.sourceY, false, 0);
        }
    }

    static void FillRandom(screen::Bitmap& b, uint32_t seed) {
        std::mt19937 rng(seed);
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) b.Set(x, y, platform::OpaqueAlpha | (rng() & 0xFFFFFF));
    }

    static size_t Differences(const screen::Bitmap& a, const screen::Bitmap& b) {
        size_t n = 0;
        for (int32_t y = 0; y < a.Height(); ++y)
            for (int32_t x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
        return n;
    }

    // Draws the stack both ways on the same starting pixels; the number of pixels that differ.
    size_t Compare(screen::CComposedSprites& stacks, int32_t w, int32_t h, int32_t x, int32_t y,
                   const std::vector<gfx::SpriteLayer>& layers, uint32_t seed, const platform::Rect* clip) {
        return CompareDrawings(seed, clip, [&] { DrawOneByOne(w, h, x, y, layers); },
                               [&](screen::Bitmap& composed) {
                                   stacks.Draw(composed, w, h, x, y, layers.data(), static_cast<int32_t>(layers.size()));
                               });
    }

    // The same with the stack given by grid cells (a cell off the grid taken as the nearest cell
    // toward zero, with the literal drawn from there); negative cells are drawn one by one.
    size_t CompareCells(screen::CComposedSprites& stacks, int32_t w, int32_t h, int32_t x, int32_t y,
                        const std::vector<gfx::SpriteLayer>& layers, uint32_t seed, const platform::Rect* clip) {
        std::vector<gfx::SpriteCell> cells;
        std::vector<gfx::SpriteLayer> onGrid;
        for (const gfx::SpriteLayer& l : layers) {
            cells.push_back(gfx::SpriteCell{l.sheet, l.sourceX / w, l.sourceY / h});
            onGrid.push_back(gfx::SpriteLayer{l.sheet, l.sourceX / w * w, l.sourceY / h * h});
        }
        return CompareDrawings(seed, clip, [&] { DrawOneByOne(w, h, x, y, onGrid); },
                               [&](screen::Bitmap& composed) {
                                   stacks.DrawCells(composed, w, h, x, y, cells.data(), static_cast<int32_t>(cells.size()));
                               });
    }

    // The literal drawing (into the back buffer) and the composed one, each on the same random
    // pixels with the same clip; the number of pixels that differ.
    template <typename Literal, typename Composed>
    size_t CompareDrawings(uint32_t seed, const platform::Rect* clip, Literal drawLiteral, Composed drawComposed) {
        screen::Bitmap literal(96, 80);
        FillRandom(literal, seed);
        if (clip) literal.SetClip(*clip);
        screen::BackBufferBitmap = std::move(literal);
        drawLiteral();
        literal = std::move(screen::BackBufferBitmap);

        screen::Bitmap composed(96, 80);
        FillRandom(composed, seed);
        if (clip) composed.SetClip(*clip);
        drawComposed(composed);
        return Differences(literal, composed);
    }
};

TEST_F(SpriteStacksTest, AStackDrawsTheCellsOneByOneWouldDraw) {
    struct CellSize {
        int32_t w, h;
    };
    for (const CellSize size : {CellSize{7, 6}, CellSize{14, 12}, CellSize{27, 24}, CellSize{1, 1}, CellSize{3, 70},
                               CellSize{4, 5}, CellSize{8, 3}}) {
        std::mt19937 rng(1000u + static_cast<uint32_t>(size.w));
        LoadSheets(rng, size.w, size.h);
        screen::CComposedSprites stacks;
        std::vector<std::vector<gfx::SpriteLayer>> drawn;
        for (int round = 0; round < 120; ++round) {
            // New stacks, and ones drawn before (found by their hash, or as the one after the last).
            std::vector<gfx::SpriteLayer> layers =
                drawn.empty() || rng() % 3 ? RandomStack(rng, size.w, size.h) : drawn[rng() % drawn.size()];
            drawn.push_back(layers);
            const int32_t x = static_cast<int32_t>(rng() % 110) - 10, y = static_cast<int32_t>(rng() % 100) - 10;
            const platform::Rect clip{static_cast<int32_t>(rng() % 40), static_cast<int32_t>(rng() % 40), 50, 30};
            SCOPED_TRACE(testing::Message() << "cell " << size.w << "x" << size.h << " round " << round);
            // The seed first, then whether to clip: never two draws in one call's arguments.
            uint32_t seed = rng();
            const platform::Rect* clipped = rng() % 4 == 0 ? &clip : nullptr;
            EXPECT_EQ(Compare(stacks, size.w, size.h, x, y, layers, seed, clipped), 0u);
            EXPECT_EQ(Compare(stacks, size.w, size.h, x, y, layers, rng(), nullptr), 0u);
            seed = rng();
            clipped = rng() % 4 == 0 ? &clip : nullptr;
            EXPECT_EQ(CompareCells(stacks, size.w, size.h, x, y, layers, seed, clipped), 0u);
        }
        EXPECT_GT(stacks.StackCount(), 0u);
    }
}

// A stack drawn with a hint draws its own cells whatever the hint names: the number given back for
// it, that of another stack (of as many cells or not), one past the last, or one kept across a
// sheet reloaded with other pixels. Short stacks and ones longer than an entry holds alike.
TEST_F(SpriteStacksTest, AHintNeverDrawsAnotherStack) {
    std::mt19937 rng(31);
    LoadSheets(rng, 7, 6);
    screen::CComposedSprites stacks;
    std::vector<std::vector<gfx::SpriteCell>> stacksDrawn;
    std::vector<int32_t> hints;
    const auto drawBoth = [&](const std::vector<gfx::SpriteCell>& cells, int32_t hint, uint32_t seed) {
        std::vector<gfx::SpriteLayer> layers;
        for (const gfx::SpriteCell& c : cells) layers.push_back(gfx::SpriteLayer{c.sheet, c.column * 7, c.row * 6});
        int32_t given = -2;
        const size_t differences =
            CompareDrawings(seed, nullptr, [&] { DrawOneByOne(7, 6, 11, 9, layers); }, [&](screen::Bitmap& composed) {
                given = stacks.DrawCells(composed, 7, 6, 11, 9, cells.data(), static_cast<int32_t>(cells.size()), hint);
            });
        EXPECT_EQ(differences, 0u);
        return given;
    };
    for (int k = 0; k < 60; ++k) {
        // Stacks of two or three cells of the first sheet differ in one cell only; now and then
        // one longer than an entry holds.
        std::vector<gfx::SpriteCell> cells(k % 10 == 9 ? 12 + k % 3 : 2 + k % 2);
        for (gfx::SpriteCell& c : cells)
            c = gfx::SpriteCell{k % 4 ? gfx::SheetTileSet0 : Sheets[rng() % 5], static_cast<int32_t>(rng() % 3),
                                static_cast<int32_t>(rng() % 3)};
        // Every fifth the one before with a cell more: the same cells as far as the shorter goes.
        if (k % 5 == 4) {
            cells = stacksDrawn.back();
            cells.push_back(gfx::SpriteCell{gfx::SheetTileSet0 + 1, 1, 2});
        }
        stacksDrawn.push_back(cells);
        hints.push_back(drawBoth(cells, -1, rng()));
    }
    uint32_t seed = 100;
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < stacksDrawn.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " own hint, stack " << i);
            drawBoth(stacksDrawn[i], hints[i], seed++);
        }
        for (size_t i = 0; i < stacksDrawn.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " stack " << i);
            const size_t other = (i + 1 + rng() % (stacksDrawn.size() - 1)) % stacksDrawn.size();
            drawBoth(stacksDrawn[i], hints[other], seed++);
            drawBoth(stacksDrawn[i], static_cast<int32_t>(stacks.StackCount()), seed++);
            if (i % 5 == 4) drawBoth(stacksDrawn[i - 1], hints[i], seed++);
            if (i % 5 == 4) drawBoth(stacksDrawn[i], hints[i - 1], seed++);
        }
        // The same stacks over sheets of other pixels, with the hints kept from before.
        LoadSheets(rng, 7, 6);
    }
}

// A cell of the smallest view drawn at every place where it comes to lie whole, or just not, within
// the target's edges and within its clip (a pixel in, on and past each edge, either way), with the
// clip set and not, and with a clip reaching past the target: the pixels the cells one by one draw.
TEST_F(SpriteStacksTest, ACellAtTheEdgesOfTheClipDrawsWhatTheCellsOneByOneDraw) {
    std::mt19937 rng(61);
    LoadSheets(rng, 7, 6);
    screen::CComposedSprites stacks;
    const std::vector<gfx::SpriteLayer> layers = {
        {gfx::SheetTileSet0, 0, 0}, {gfx::SheetTileSet0 + 1, 7, 6}, {gfx::SheetTileSet0 + 3, 7, 0}};
    // Targets are 96 x 80.
    const platform::Rect clips[] = {{20, 15, 40, 30}, {-5, -4, 60, 50}, {50, 40, 60, 50}, {30, 20, 0, 10}};
    const auto near = [](int32_t left, int32_t right, int32_t size) {
        return std::vector<int32_t>{left - 1, left, left + 1, right - size - 1, right - size, right - size + 1};
    };
    uint32_t seed = 1;
    for (int variant = -1; variant < static_cast<int>(std::size(clips)); ++variant) {
        const platform::Rect* clip = variant < 0 ? nullptr : &clips[variant];
        std::vector<int32_t> xs = near(0, 96, 7), ys = near(0, 80, 6);
        if (clip) {
            const std::vector<int32_t> cx = near(clip->x, clip->x + clip->width, 7);
            const std::vector<int32_t> cy = near(clip->y, clip->y + clip->height, 6);
            xs.insert(xs.end(), cx.begin(), cx.end());
            ys.insert(ys.end(), cy.begin(), cy.end());
        }
        for (const int32_t x : xs)
            for (const int32_t y : ys) {
                SCOPED_TRACE(testing::Message() << "clip " << variant << " at " << x << ", " << y);
                EXPECT_EQ(Compare(stacks, 7, 6, x, y, layers, seed++, clip), 0u);
                EXPECT_EQ(CompareCells(stacks, 7, 6, x, y, layers, seed++, clip), 0u);
            }
    }
}

// The same stack after its sheet was let go and loaded with other pixels draws the new pixels.
TEST_F(SpriteStacksTest, AReloadedSheetIsComposedAfresh) {
    std::mt19937 rng(7);
    LoadSheets(rng, 7, 6);
    screen::CComposedSprites stacks;
    const std::vector<gfx::SpriteLayer> layers = {{gfx::SheetTileSet0, 0, 0}, {gfx::SheetTileSet0 + 1, 7, 6}};
    EXPECT_EQ(Compare(stacks, 7, 6, 10, 10, layers, 1, nullptr), 0u);
    EXPECT_EQ(stacks.StackCount(), 1u);

    screen::ReleasePair(screen::TileSets[1]);  // what every reload does first
    screen::TileSets[1] = RandomPair(rng, 21, 18, true);
    EXPECT_EQ(Compare(stacks, 7, 6, 10, 10, layers, 2, nullptr), 0u);

    // A sheet gone draws nothing, in the stack as alone.
    screen::ReleasePair(screen::TileSets[0]);
    EXPECT_EQ(Compare(stacks, 7, 6, 10, 10, layers, 3, nullptr), 0u);
}

// Stacks of other cells whose pixels come out the same share one composed cell: a cell drawn twice
// in a row draws what it draws once, and a missing sheet draws nothing. Each still draws the
// cells one by one would, and a stack of other pixels gets a cell of its own.
TEST_F(SpriteStacksTest, StacksOfTheSamePixelsShareOneCell) {
    std::mt19937 rng(21);
    LoadSheets(rng, 7, 6);
    screen::CComposedSprites stacks;
    const gfx::SpriteLayer a{gfx::SheetTileSet0, 0, 0}, b{gfx::SheetTileSet0 + 1, 7, 6};
    const gfx::SpriteLayer missing{gfx::SheetTileSet0 + 4, 0, 0};
    const std::vector<std::vector<gfx::SpriteLayer>> same = {{a, b}, {a, a, b}, {a, b, b}, {a, missing, b}};
    uint32_t seed = 1;
    for (const std::vector<gfx::SpriteLayer>& layers : same) EXPECT_EQ(Compare(stacks, 7, 6, 3, 4, layers, seed++, nullptr), 0u);
    EXPECT_EQ(stacks.StackCount(), same.size());
    EXPECT_EQ(stacks.CellCount(), 1u);
    EXPECT_EQ(Compare(stacks, 7, 6, 3, 4, {b, a}, seed++, nullptr), 0u);
    EXPECT_EQ(stacks.CellCount(), 2u);
    // Drawn again, each from the cell it shares.
    for (const std::vector<gfx::SpriteLayer>& layers : same) EXPECT_EQ(Compare(stacks, 7, 6, 20, 9, layers, seed++, nullptr), 0u);
    EXPECT_EQ(stacks.StackCount(), same.size() + 1);
}

// More distinct stacks than the memory allowed: the composed cells start again, and what is drawn
// stays right.
TEST_F(SpriteStacksTest, TheComposedCellsStayWithinTheirMemory) {
    std::mt19937 rng(11);
    constexpr int32_t W = 51, H = 44;
    screen::ReleaseTileBitmaps();
    screen::TileSets[0] = RandomPair(rng, W * 40, H * 2, true);
    screen::TileSets[1] = RandomPair(rng, W * 40, H * 2, true);
    ++screen::SheetGeneration;
    screen::CComposedSprites stacks;
    const size_t cellBytes = size_t{W} * H * 2 * sizeof(Pixel);
    const size_t most = screen::CComposedSprites::MaxBytes / cellBytes;
    size_t highest = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(most) + 200; ++k) {
        const std::vector<gfx::SpriteLayer> layers = {{gfx::SheetTileSet0, (k % 40) * W, ((k / 40) % 2) * H},
                                                      {gfx::SheetTileSet0 + 1, ((k / 80) % 40) * W, 0}};
        screen::Bitmap target(W, H);
        stacks.Draw(target, W, H, 0, 0, layers.data(), 2);
        highest = std::max(highest, stacks.StackCount());
        if (k % 50 == 0) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Compare(stacks, W, H, 5, 5, layers, static_cast<uint32_t>(k), nullptr), 0u);
        }
    }
    EXPECT_LE(highest, most);
    EXPECT_LT(stacks.StackCount(), most);
}

// A stack drawn again by its number draws what its cells draw while the book keeps its age; once
// the book starts again (a sheet let go, another cell size, full, forgotten) the number is refused
// and nothing is drawn. No two books share an age.
TEST_F(SpriteStacksTest, AStackDrawnAgainByItsNumberOnlyWhileTheBookKeepsItsAge) {
    std::mt19937 rng(31);
    LoadSheets(rng, 7, 6);
    screen::CComposedSprites stacks, other;
    EXPECT_NE(stacks.Age(), other.Age());
    const std::vector<gfx::SpriteCell> cells = {{gfx::SheetTileSet0, 0, 0}, {gfx::SheetTileSet0 + 1, 1, 1}};
    screen::Bitmap first(40, 30);
    const int32_t number = stacks.DrawCells(first, 7, 6, 3, 4, cells.data(), 2);
    ASSERT_GE(number, 0);
    const uint32_t age = stacks.Age();
    // Drawn again on other pixels and through a clip, against the cells drawn.
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped);
        const platform::Rect clip{5, 0, 40, 8};
        EXPECT_EQ(CompareDrawings(5, clipped ? &clip : nullptr,
                                  [&] { DrawOneByOne(7, 6, 2, 3, {{cells[0].sheet, 0, 0}, {cells[1].sheet, 7, 6}}); },
                                  [&](screen::Bitmap& target) {
                                      EXPECT_TRUE(stacks.DrawAgain(target, 7, 6, 2, 3, number, age));
                                  }),
                  0u);
    }
    // Refused: the wrong age, another book's, a number past the book, another cell size.
    screen::Bitmap target(40, 30), untouched(40, 30);
    FillRandom(target, 9);
    FillRandom(untouched, 9);
    EXPECT_FALSE(stacks.DrawAgain(target, 7, 6, 2, 3, number, age + 1));
    EXPECT_FALSE(stacks.DrawAgain(target, 7, 6, 2, 3, number, other.Age()));
    EXPECT_FALSE(stacks.DrawAgain(target, 7, 6, 2, 3, 5, age));
    EXPECT_FALSE(stacks.DrawAgain(target, 7, 6, 2, 3, -1, age));
    EXPECT_FALSE(stacks.DrawAgain(target, 14, 12, 2, 3, number, age));
    EXPECT_EQ(Differences(target, untouched), 0u);
    // A sheet let go: refused before the book has even started again.
    screen::ReleasePair(screen::TileSets[1]);
    EXPECT_FALSE(stacks.DrawAgain(target, 7, 6, 2, 3, number, age));
    EXPECT_EQ(Differences(target, untouched), 0u);
    // The book started again with another stack at the same number: the old age names nothing.
    LoadSheets(rng, 7, 6);
    const std::vector<gfx::SpriteCell> others = {{gfx::SheetTileSet0 + 2, 0, 1}, {gfx::SheetTileSet0, 1, 0}};
    EXPECT_EQ(stacks.DrawCells(target, 7, 6, 2, 3, others.data(), 2), number);
    EXPECT_NE(stacks.Age(), age);
    EXPECT_FALSE(stacks.DrawAgain(target, 7, 6, 2, 3, number, age));
    const uint32_t later = stacks.Age();
    stacks.Forget();
    EXPECT_NE(stacks.Age(), later);
}

}  // namespace
