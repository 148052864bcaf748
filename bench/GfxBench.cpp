// The toolkit's speed goals, on SDL's drawing-nowhere driver: the whole 1152 x 864 back buffer
// presented within 3 ms; masked sprites through the toolkit's interface, 1,000 cells of 51 x 44
// within 1.5 ms and 50,000 of 7 x 6 within 4 ms; a 60-character line in the medium font (with its
// shadow) within 60 microseconds; a 1010 x 336 sheet read and masked within 10 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "core/DataFolders.h"
#include "core/TextTable.h"
#include "gfx/BitmapFiles.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Text.h"
#include "platform/sdl/Window.h"

namespace {

namespace screen = gfx::screen;

const std::string& BenchFolder() {
    static const CBenchFolder folder("gfx");
    return folder.Path();
}

// SDL without a display, a window and a back buffer of the work area, the fonts loaded.
void StartToolkit(int32_t width, int32_t height) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ResetTextTable();
    DataFolder = BenchFolder();
    SetGraphicsFolders("");
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", width, height, false)) std::abort();
    screen::SetWorkArea(screen::WorkAreaChoice{width, height, 1, 500});
    if (!screen::RecreateBackBuffer(true)) std::abort();
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), 0x181818);
    screen::BackBufferValid = 1;
}

void StopToolkit() {
    screen::ReleaseAllGdiObjects();
    screen::DeleteCachedGdiObjects();
    screen::DeleteBackBufferBitmap();
    screen::BackBufferValid = 0;
    platform::ShutdownPlatform();
}

void BM_PresentAll1152x864(benchmark::State& state) {
    StartToolkit(1152, 864);
    for (auto _ : state) {
        screen::BackBufferBitmap.Row(0)[0] ^= 1;  // a change every time
        screen::PresentAll();
        platform::FlushFrame();
    }
    StopToolkit();
}
BENCHMARK(BM_PresentAll1152x864)->Unit(benchmark::kMillisecond);

// A tile sheet of 10 x 10 cells, each a colour on black inside a white-masked rim.
void LoadTileSheet(int32_t cellWidth, int32_t cellHeight) {
    screen::BitmapPair& s = screen::TileSets[0];
    s.image = screen::Bitmap(cellWidth * 10, cellHeight * 10, platform::BlackPixel);
    s.mask = screen::Bitmap(cellWidth * 10, cellHeight * 10, platform::WhitePixel);
    for (int32_t r = 0; r < 10; ++r)
        for (int32_t c = 0; c < 10; ++c) {
            const platform::Rect shape{c * cellWidth + 1, r * cellHeight + 1, cellWidth - 2, cellHeight - 2};
            platform::FillRect(s.image, shape, platform::Rgb(40 + 10 * c, 80 + 5 * r, 120));
            platform::FillRect(s.mask, shape, 0);
        }
}

// Cells placed as the map view places hexes (columns a step apart, every other one half a row
// lower, layer over layer until the count is reached), drawn through the toolkit's interface.
void MaskedSprites(benchmark::State& state, int32_t cellWidth, int32_t cellHeight, int32_t columnStep,
                   int32_t cells) {
    StartToolkit(1152, 864);
    LoadTileSheet(cellWidth, cellHeight);
    gfx::CWindowToolkit toolkit;
    gfx::InstallToolkit(&toolkit);
    const int32_t columns = (1152 - cellWidth) / columnStep + 1;
    const int32_t rows = (864 - cellHeight - cellHeight / 2) / cellHeight + 1;
    struct Place {
        int32_t x, y, sx, sy;
    };
    std::vector<Place> places(static_cast<size_t>(cells));
    for (int32_t i = 0; i < cells; ++i) {
        const int32_t onLayer = i % (columns * rows);
        const int32_t c = onLayer / rows, r = onLayer % rows;
        places[static_cast<size_t>(i)] = Place{c * columnStep, r * cellHeight + (c % 2) * (cellHeight / 2),
                                               (i % 10) * cellWidth, (i / 10 % 10) * cellHeight};
    }
    for (auto _ : state) {
        for (const Place& p : places)
            gfx::DrawMaskedSprite(cellWidth, cellHeight, p.x, p.y, gfx::SheetTileSet0, p.sx, p.sy, 0);
        benchmark::DoNotOptimize(screen::BackBufferBitmap.Row(0)[0]);
    }
    state.SetItemsProcessed(state.iterations() * cells);
    gfx::InstallToolkit(nullptr);
    StopToolkit();
}

void BM_DrawMaskedSpriteThousandCells51x44(benchmark::State& state) { MaskedSprites(state, 51, 44, 40, 1000); }
BENCHMARK(BM_DrawMaskedSpriteThousandCells51x44)->Unit(benchmark::kMillisecond);

void BM_DrawMaskedSpriteFiftyThousandCells7x6(benchmark::State& state) { MaskedSprites(state, 7, 6, 5, 50000); }
BENCHMARK(BM_DrawMaskedSpriteFiftyThousandCells7x6)->Unit(benchmark::kMillisecond);

void BM_DrawTextAtSixtyCharacters(benchmark::State& state) {
    StartToolkit(1152, 864);
    // The medium font's defaults: "MS San Serif", 8 points, weight 900, one pixel of spacing, a shadow.
    const std::string line = "Turn 12 of 40: 3rd Armoured Brigade holds Varn Crossing (82)";  // 60 characters
    screen::DrawTextAt(screen::MediumFontRecord, line.c_str(), 0, 20, 100);  // glyphs rendered once
    for (auto _ : state) screen::DrawTextAt(screen::MediumFontRecord, line.c_str(), 0, 20, 100);
    state.SetLabel(std::to_string(line.size()) + " characters");
    StopToolkit();
}
BENCHMARK(BM_DrawTextAtSixtyCharacters)->Unit(benchmark::kMicrosecond);

// A 24-bit sheet file of 1010 x 336 pixels, a third of it white.
void WriteSheetFile() {
    const int32_t w = 1010, h = 336;
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    std::string file(54, '\0');
    auto put32 = [&file](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + stride * h));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    file[26] = 1;
    file[28] = 24;
    std::string rows(stride * h, '\0');
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            char* p = &rows[static_cast<size_t>(y) * stride + 3 * static_cast<size_t>(x)];
            const bool white = x % 3 == 0;
            p[0] = static_cast<char>(white ? 255 : x & 0xFF);
            p[1] = static_cast<char>(white ? 255 : y & 0xFF);
            p[2] = static_cast<char>(white ? 255 : 90);
        }
    file += rows;
    platform::MakeFolder(GraphicsFolder);
    if (!platform::WriteFileAtomically(GraphicsFolder + "bench_sheet.bmp", file.data(), file.size())) std::abort();
}

void BM_ReadAndMaskSheet1010x336(benchmark::State& state) {
    StartToolkit(800, 600);
    WriteSheetFile();
    for (auto _ : state) {
        screen::BitmapPair sheet = screen::LoadSpriteSheet("", "bench_sheet");
        if (sheet.image.Width() != 1010) std::abort();
        benchmark::DoNotOptimize(sheet.mask.Row(0)[0]);
    }
    StopToolkit();
}
BENCHMARK(BM_ReadAndMaskSheet1010x336)->Unit(benchmark::kMillisecond);

}  // namespace
