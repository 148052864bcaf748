// The window layer's speed goals: a whole 1152 x 864 back buffer presented within 3 ms; a masked
// sprite (mask with AND, image with OR) for each of 1,000 map cells of 51 x 44 within 1.5 ms and
// of 50,000 cells of 7 x 6 within 4 ms; a 60-character line of text within 60 microseconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Raster.h"
#include "platform/sdl/Text.h"
#include "platform/sdl/Window.h"

using namespace platform;

namespace {

// SDL's drawing-nowhere driver unless the caller chose one.
void StartWindow(int32_t width, int32_t height) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!InitPlatform() || !CreateMainWindow("bench", width, height, false)) std::abort();
}

// A sheet of cells: each cell's image a colour on black, its mask white around a black shape.
struct Sheet {
    CSurface image, mask;
};

Sheet MakeSheet(int32_t cellWidth, int32_t cellHeight, int32_t columns, int32_t rows) {
    Sheet s{CSurface(cellWidth * columns, cellHeight * rows, BlackPixel),
            CSurface(cellWidth * columns, cellHeight * rows, WhitePixel)};
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            Rect shape{c * cellWidth + 1, r * cellHeight + 1, cellWidth - 2, cellHeight - 2};
            FillRect(s.image, shape, Rgb(40 + 10 * c, 80 + 5 * r, 120));
            FillRect(s.mask, shape, 0);
        }
    return s;
}

void BM_PresentWholeBackBuffer(benchmark::State& state) {
    StartWindow(1152, 864);
    CSurface back(1152, 864, 0xFF181818);
    for (auto _ : state) {
        back.Row(0)[0] ^= 1;  // a change every time
        PresentRect(back, Rect{0, 0, 1152, 864});
        FlushFrame();
    }
    ShutdownPlatform();
}
BENCHMARK(BM_PresentWholeBackBuffer)->Unit(benchmark::kMillisecond);

// Cells placed as the map view places hexes: columns a step apart, every other column half a row
// lower, layer over layer (terrain, then features, then units) until the count is reached; each
// cell taken from a different place of the sheet. fused: the one-pass BlitMasked; otherwise the
// two Blits as the sprite drawing describes them.
void MaskedBlits(benchmark::State& state, int32_t cellWidth, int32_t cellHeight, int32_t columnStep, int32_t cells,
                 bool fused) {
    Sheet sheet = MakeSheet(cellWidth, cellHeight, 10, 10);
    CSurface back(1152, 864, 0xFF181818);
    const int32_t columns = (1152 - cellWidth) / columnStep + 1;
    const int32_t rows = (864 - cellHeight - cellHeight / 2) / cellHeight + 1;
    std::vector<Point> places(static_cast<size_t>(cells));
    for (int32_t i = 0; i < cells; ++i) {
        int32_t onLayer = i % (columns * rows);
        int32_t c = onLayer / rows, r = onLayer % rows;
        places[static_cast<size_t>(i)] = Point{c * columnStep, r * cellHeight + (c % 2) * (cellHeight / 2)};
    }
    for (auto _ : state) {
        for (int32_t i = 0; i < cells; ++i) {
            const Point& p = places[static_cast<size_t>(i)];
            int32_t sx = (i % 10) * cellWidth, sy = (i / 10 % 10) * cellHeight;
            if (fused) {
                BlitMasked(back, p.x, p.y, cellWidth, cellHeight, sheet.mask, sheet.image, sx, sy);
            } else {
                Blit(back, p.x, p.y, cellWidth, cellHeight, sheet.mask, sx, sy, RasterOp::And);
                Blit(back, p.x, p.y, cellWidth, cellHeight, sheet.image, sx, sy, RasterOp::Or);
            }
        }
        benchmark::DoNotOptimize(back.Row(0)[0]);
    }
    state.SetItemsProcessed(state.iterations() * cells);
}

void BM_MaskedBlitsThousandCells51x44(benchmark::State& state) { MaskedBlits(state, 51, 44, 40, 1000, true); }
BENCHMARK(BM_MaskedBlitsThousandCells51x44)->Unit(benchmark::kMillisecond);

void BM_MaskedBlitsFiftyThousandCells7x6(benchmark::State& state) { MaskedBlits(state, 7, 6, 5, 50000, true); }
BENCHMARK(BM_MaskedBlitsFiftyThousandCells7x6)->Unit(benchmark::kMillisecond);

void BM_TwoBlitsThousandCells51x44(benchmark::State& state) { MaskedBlits(state, 51, 44, 40, 1000, false); }
BENCHMARK(BM_TwoBlitsThousandCells51x44)->Unit(benchmark::kMillisecond);

void BM_TwoBlitsFiftyThousandCells7x6(benchmark::State& state) { MaskedBlits(state, 7, 6, 5, 50000, false); }
BENCHMARK(BM_TwoBlitsFiftyThousandCells7x6)->Unit(benchmark::kMillisecond);

void BM_TextLineSixtyCharacters(benchmark::State& state) {
    // The medium font's defaults: "MS San Serif", 8 points, weight 900, one pixel of spacing.
    std::unique_ptr<CFont> font = CreateFont("MS San Serif", FontHeightForPoints(8), 900);
    if (!font) std::abort();
    CSurface back(1152, 864, 0xFF181818);
    const std::string line = "Turn 12 of 40: 3rd Armoured Brigade holds Varn Crossing (82)";  // 60 characters
    TextStyle style;
    style.colour = Rgb(255, 215, 0);
    style.characterExtra = 1;
    DrawTextUtf8(back, *font, line, 20, 100, style);  // glyphs rendered once, as a running program has them
    for (auto _ : state) benchmark::DoNotOptimize(DrawTextUtf8(back, *font, line, 20, 100, style));
    state.SetLabel(std::to_string(line.size()) + " characters");
    font.reset();
    ShutdownText();
}
BENCHMARK(BM_TextLineSixtyCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
