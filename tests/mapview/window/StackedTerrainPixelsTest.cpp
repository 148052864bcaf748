// The whole map view drawn with each hex's terrain as one composed stack against the same view
// drawn a cell at a time (the literal toolkit below, written apart), in the window's toolkit with
// the art the build drew: on seeded maps whose every hex byte is random (codes out of range, shores,
// borders, symbols, owners, exclusion zones, entrenchments), at every view size, from an even and
// an odd origin column, in the game and in the deployment editor, with possession as flags and as
// borders; redrawn a second time (the composed stacks reused) and after a sheet was let go.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/HexRenderer.h"
#include "mapview/MapRedraw.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "state/MapGrid.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/mapview/MapWindowKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace {

namespace screen = gfx::screen;

// The cells of a stack drawn one by one, as every toolkit does unless it composes them.
class LiteralToolkit : public gfx::CWindowToolkit {
public:
    int32_t DrawMaskedSpriteStack(int32_t width, int32_t height, int32_t x, int32_t y, const gfx::SpriteLayer* layers,
                                  int32_t count, int32_t hint) override {
        return gfx::CToolkit::DrawMaskedSpriteStack(width, height, x, y, layers, count, hint);
    }
    int32_t DrawMaskedCellStack(int32_t width, int32_t height, int32_t x, int32_t y, const gfx::SpriteCell* cells,
                                int32_t count, int32_t hint) override {
        return gfx::CToolkit::DrawMaskedCellStack(width, height, x, y, cells, count, hint);
    }
};

class StackedTerrainPixelsTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        ObjectiveView = 1;
    }

    // Every byte the terrain painter reads, at random on top of a map of patches and lines.
    static void RandomHexBytes(uint32_t seed) {
        LoadRandomMap(seed, 70, 50);
        std::mt19937 rng(seed);
        static const uint8_t codes[] = {0, 0, 0, 0, 1, 5, 17, 33, 62, 63, 63, 64, 65, 200, 255};
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                HexRecord& h = Hex(x, y);
                for (uint8_t& b : h.TerrainLayers)
                    if (rng() % 9 == 0) b = rng() % 2 ? codes[rng() % std::size(codes)] : static_cast<uint8_t>(rng() % 66);
                if (rng() % 5 == 0) h.ShallowShore = static_cast<uint8_t>(rng() % 70);
                if (rng() % 5 == 0) h.DeepShore = static_cast<uint8_t>(rng() % 70);
                h.Entrenchment = static_cast<uint8_t>(rng() % 4 == 0 ? rng() % 101 : 0);
                h.HexFlags = static_cast<uint8_t>(rng() % 3 == 0 ? rng() : 0);
                h.GroundBits = static_cast<uint8_t>(rng());
                h.ChangeBits = static_cast<uint8_t>(rng() % 4 == 0 ? rng() & 0x18 : 0);
                h.BorderSides = static_cast<uint8_t>(rng() % 4 == 0 ? rng() & 63 : 0);
                h.ExtraDistance = static_cast<uint8_t>(rng() % 7 == 0);
            }
    }

    static std::vector<platform::Pixel> MapAreaPixels() {
        std::vector<platform::Pixel> out;
        for (int32_t y = screen::MapAreaTop; y < screen::MapAreaTop + screen::MapAreaHeight; ++y)
            for (int32_t x = screen::MapAreaLeft; x < screen::MapAreaLeft + screen::MapAreaWidth; ++x)
                out.push_back(screen::BackBufferBitmap.At(x, y));
        return out;
    }

    // The view drawn by a toolkit on a back buffer cleared to one colour.
    static std::vector<platform::Pixel> Redrawn(gfx::CToolkit& toolkit) {
        gfx::InstallToolkit(&toolkit);
        platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), 0x805030);
        mapview::RedrawMapView(0);
        return MapAreaPixels();
    }

    static size_t Differences(const std::vector<platform::Pixel>& a, const std::vector<platform::Pixel>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    }
};

TEST_F(StackedTerrainPixelsTest, TheComposedViewEqualsTheViewDrawnCellByCell) {
    LiteralToolkit literal;
    gfx::CWindowToolkit composed;
    for (int32_t mode = 0; mode <= 6; ++mode) {
        gfx::InstallToolkit(&composed);
        mapview::SetViewMode(mode, true);
        RandomHexBytes(3u + 10u * static_cast<uint32_t>(mode));
        // An even origin column in the deployment editor with possession as flags, an odd one in
        // the game with possession as borders.
        struct Case {
            int32_t originX, appMode, possession;
        };
        for (const Case c : {Case{10, ModeDeploymentEditor, 1}, Case{11, ModeGame, 2}}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " origin " << c.originX << " app mode " << c.appMode);
            AppMode = c.appMode;
            PossessionView = c.possession;
            mapview::ViewOriginX = c.originX;
            mapview::ViewOriginY = 7;
            const std::vector<platform::Pixel> expected = Redrawn(literal);
            EXPECT_EQ(Differences(Redrawn(composed), expected), 0u);
            // Again, every stack now found by its hint.
            EXPECT_EQ(Differences(Redrawn(composed), expected), 0u);
        }
        AppMode = ModeDeploymentEditor;
    }
}

// A sheet let go between two redraws (as every reload begins): the stacks composed with it are
// not drawn again.
TEST_F(StackedTerrainPixelsTest, ASheetLetGoIsNotDrawnFromTheComposedStacks) {
    LiteralToolkit literal;
    gfx::CWindowToolkit composed;
    gfx::InstallToolkit(&composed);
    mapview::SetViewMode(1, true);
    RandomHexBytes(99);
    mapview::ViewOriginX = 12;
    mapview::ViewOriginY = 5;
    const std::vector<platform::Pixel> before = Redrawn(composed);
    screen::ReleasePair(screen::TileSets[0]);  // open ground and the map symbols
    const std::vector<platform::Pixel> expected = Redrawn(literal);
    EXPECT_GT(Differences(before, expected), 0u) << "the sheet mattered";
    EXPECT_EQ(Differences(Redrawn(composed), expected), 0u);
}

}  // namespace
