// The whole map view drawn with each hex's terrain as one composed stack against the same view
// drawn a cell at a time (the literal toolkit below, written apart), in the window's toolkit with
// the art the build drew: on seeded maps whose every hex byte is random (codes out of range, shores,
// borders, symbols, owners, exclusion zones, entrenchments), at every view size, from an even and
// an odd origin column, in the game and in the deployment editor, with possession as flags and as
// borders; redrawn a second time (the composed stacks reused) and after a sheet was let go.
#include <gtest/gtest.h>

#include <functional>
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
#include "state/Environment.h"
#include "platform/sdl/Window.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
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
    uint32_t ComposedStackAge() const override { return gfx::CToolkit::ComposedStackAge(); }
    bool DrawComposedStackAgain(int32_t width, int32_t height, int32_t x, int32_t y, int32_t stack,
                                uint32_t age) override {
        return gfx::CToolkit::DrawComposedStackAgain(width, height, x, y, stack, age);
    }
};

// The composing toolkit, counting the hexes it drew again from the painter's memo.
class CountingToolkit : public gfx::CWindowToolkit {
public:
    bool DrawComposedStackAgain(int32_t width, int32_t height, int32_t x, int32_t y, int32_t stack,
                                uint32_t age) override {
        const bool drawn = gfx::CWindowToolkit::DrawComposedStackAgain(width, height, x, y, stack, age);
        drawnAgain += drawn;
        return drawn;
    }
    size_t drawnAgain = 0;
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

// A hex whose terrain has not changed since the last redraw is drawn again from its composed
// stack without gathering its cells. Between two redraws each thing the terrain stack is made of
// changes in turn (the hex's bytes, a neighbour's owner, the view options, the mode of the
// program, fog, the viewing force, the weather and its temperatures, bridges, the view size, the
// large set-up's shaped weather marks): the view drawn right after equals the view drawn cell by
// cell, while the hexes that did not change are still drawn again from their stacks.
TEST_F(StackedTerrainPixelsTest, HexesDrawnAgainFromTheirStacksFollowEveryChangeOfWhatTheyShow) {
    LiteralToolkit literal;
    CountingToolkit composed;
    std::mt19937 rng(17);
    // Some hexes' bytes at random, as RandomHexBytes writes them, the visibility bits too.
    const auto changeSomeHexes = [&rng](uint32_t oneIn, auto change) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (rng() % oneIn == 0) change(Hex(x, y));
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool hexesDrawnAgain;  // most hexes show what they showed
    };
    const Step steps[] = {
        {"the hexes' bytes", [&] { changeSomeHexes(12, [&rng](HexRecord& h) {
             const auto code = static_cast<uint8_t>(rng() % 66);
             h.TerrainLayers[rng() % TerrainLayerCount] = code;
             h.ShallowShore = static_cast<uint8_t>(rng() % 3 ? h.ShallowShore : rng() % 70);
             h.DeepShore = static_cast<uint8_t>(rng() % 3 ? h.DeepShore : rng() % 70);
             h.Entrenchment = static_cast<uint8_t>(rng() % 101);
             h.HexFlags ^= static_cast<uint8_t>(1u << (rng() % 8));
             h.BorderSides ^= static_cast<uint8_t>(1u << (rng() % 6));
             h.ExtraDistance = static_cast<uint8_t>(rng() % 2);
         }); }, true},
        {"owners", [&] { changeSomeHexes(15, [](HexRecord& h) { h.GroundBits ^= 1; }); }, true},
        {"frozen ground", [&] { changeSomeHexes(10, [](HexRecord& h) { h.GroundBits ^= 0x08; }); }, true},
        {"the grid hidden", [] { GridView = 0; }, false},
        {"the grid shown", [] { GridView = 1; }, false},
        {"ports and airfields hidden", [] { PortView = AirfieldView = 2; }, false},
        {"possession off", [] { PossessionView = 0; }, true},
        {"possession as borders", [] { PossessionView = 2; }, true},
        {"possession as flags", [] { PossessionView = 1; }, true},
        {"in the game without fog", [] {
             AppMode = ModeGame;
             GameOptionFlags[OptionFogOfWar] = 0;
         }, true},
        {"fog", [] { GameOptionFlags[OptionFogOfWar] = 1; }, true},
        {"what the viewer sees", [&] { changeSomeHexes(4, [&rng](HexRecord& h) { h.SideBits = static_cast<uint8_t>(rng()); }); }, true},
        {"the other force's turn", [] { CurrentForce = 1 - CurrentForce; }, true},
        {"the weather in force", [] {
             GameOptionFlags[OptionWeather] = 1;
             StandardRules = 0;
             for (ZoneWeatherState& z : ZoneWeather) z.temperature = 1;
         }, false},
        {"colder", [] { ZoneWeather[0].temperature = ZoneWeather[1].temperature = ZoneWeather[2].temperature = 0; }, false},
        {"muddy and snowy ground", [&] { changeSomeHexes(8, [](HexRecord& h) { h.HexFlags ^= HexMuddy | HexSnowy; }); }, true},
        {"bridges down", [&] { changeSomeHexes(2, [](HexRecord& h) { h.HexFlags |= HexBridgeDestroyed; }); }, true},
        {"the standard rules", [] { StandardRules = 1; }, false},
        {"the scenario editor", [] {
             StandardRules = 0;
             AppMode = ModeScenarioEditor;
         }, false},
    };
    const int32_t large = gfx::screen::LargeSetup;
    for (const int32_t mode : {6, 0}) {
        // In the large set-up's largest view the weather marks are shaped to the neighbours.
        gfx::screen::LargeSetup = mode == 0;
        gfx::InstallToolkit(&composed);
        mapview::SetViewMode(mode, true);
        RandomHexBytes(5u + static_cast<uint32_t>(mode));
        AppMode = ModeDeploymentEditor;
        GridView = 1;
        PortView = AirfieldView = 1;
        PossessionView = 2;
        GameOptionFlags[OptionWeather] = 0;
        mapview::ViewOriginX = 9 + mode;
        mapview::ViewOriginY = 4;
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << step.name);
            Redrawn(composed);
            step.change();
            composed.drawnAgain = 0;
            const std::vector<platform::Pixel> drawn = Redrawn(composed);
            const size_t drawnAgain = composed.drawnAgain;
            EXPECT_EQ(Differences(drawn, Redrawn(literal)), 0u);
            if (step.hexesDrawnAgain && !(gfx::screen::LargeSetup && WeatherInForce())) {
                EXPECT_GT(drawnAgain, 50u);
            }
        }
        // Another view size between two redraws.
        Redrawn(composed);
        mapview::SetViewMode(mode == 6 ? 5 : 6, true);
        const std::vector<platform::Pixel> drawn = Redrawn(composed);
        EXPECT_EQ(Differences(drawn, Redrawn(literal)), 0u) << "mode " << mode << " then another size";
    }
    gfx::screen::LargeSetup = large;
    GameOptionFlags[OptionWeather] = 0;
    GameOptionFlags[OptionFogOfWar] = 0;
    StandardRules = 0;
}

}  // namespace
