// The map view over hex and unit bytes as a file may hold them: every view size draws a small
// map whose records (terrain shapes, shores, flags, route marks, unit icon words, sizes,
// statuses, stack links) come from the input, through the recording toolkit. Every source cell
// the view asks of a sheet must lie inside that sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "gfx/WorkArea.h"
#include "gfx/headless/RecordingToolkit.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapViewScreen.h"
#include "mapview/UnitBox.h"
#include "mapview/ViewGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitTable.h"
#include "tests/fuzz/FuzzStart.h"

namespace {

constexpr int32_t Columns = 12, Rows = 10;

void Check(const gfx::CRecordingToolkit& toolkit) {
    for (const gfx::ToolkitCall& c : toolkit.calls) {
        if (c.name != "DrawMaskedSprite") continue;
        const int32_t w = c.args[0], h = c.args[1], sheet = c.args[4], sx = c.args[5], sy = c.args[6];
        if (sx < 0 || sy < 0) std::abort();
        if (sheet < gfx::SheetSupply && (sx + w > 10 * w || sy + h > 8 * h)) std::abort();  // tile sets: 10 x 8
        if (sheet >= gfx::SheetUnitIcons0 && sheet < gfx::SheetSmallUnitIcons0) {
            if (sheet >= gfx::SheetUnitIcons0 + 110 || sx + w > sheet::CounterSheetWidth ||
                sy + h > sheet::CounterSheetHeight)
                std::abort();
        }
        if (sheet >= gfx::SheetSmallUnitIcons0 && sheet < gfx::SheetSmallUnitIcons0 + 200) {
            if (sheet >= gfx::SheetSmallUnitIcons0 + 110 || sx + w > sheet::SmallCounterSheetWidth ||
                sy + h > sheet::SmallCounterSheetHeight)
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    static gfx::CRecordingToolkit toolkit;
    static CMapViewScreen* view = [] {
        gfx::InstallToolkit(&toolkit);
        static CMapViewScreen screen(MapViewServices());
        InstallMapViewServices(&screen);
        gfx::screen::WorkAreaWidth = 632;
        gfx::screen::WorkAreaHeight = 434;
        gfx::screen::ClientWidth = 632;
        gfx::screen::ClientHeight = 434;
        return &screen;
    }();
    (void)view;
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };

    std::memset(MapGrid, 0, sizeof(HexRecord) * MapGridSize * Columns);
    MapMaxX = Columns - 1;
    MapMaxY = Rows - 1;
    for (int32_t x = 0; x < Columns; ++x)
        for (int32_t y = 0; y < Rows && at < size; ++y) {
            uint8_t* bytes = reinterpret_cast<uint8_t*>(&Hex(x, y));
            const uint8_t count = next() % 8;
            for (int i = 0; i < count; ++i) {
                const uint8_t index = next() % sizeof(HexRecord);
                bytes[index] = next();
            }
        }
    // Units: a few records with icon words, sizes, statuses and links from the input.
    for (uint32_t u = 0; u < 12; ++u) {
        UnitRecord& r = UnitTable[u];
        std::memset(&r, 0, sizeof r);
        r.EQUIPMENT[0] = EquipmentSlot{1, next(), 10u};
        r.IconWord = static_cast<uint32_t>(next()) | static_cast<uint32_t>(next()) << 8 | static_cast<uint32_t>(next()) << 16;
        r.SIZE = next();
        r.STATUS = next() % 40;
        r.EMPHASIS = next() % 5;
        r.X = next() % (Columns + 2);
        r.Y = next() % (Rows + 2);
        r.NextInStack = next() % 2 ? u + 1 : NoUnit;
        r.GOINGTOX = next() % Columns;
        r.GOINGTOY = next() % Rows;
    }
    UnitTable[11].NextInStack = NoUnit;
    for (int32_t i = 0; i < PathStepCount; ++i) PathStepList[i] = PathStep{next() % Columns, next() % Rows, next()};
    PathStepList[PathStepCount - 1].x = NoHex;

    UnitVisibilityView = 1;
    UnitIconMode = 1 + next() % 2;
    MovementPathView = next() % 3;
    PortView = AirfieldView = 1 + next() % 2;
    GridView = next() % 2;
    PossessionView = next() % 3;
    AppMode = next() % 6;
    for (int32_t mode = 0; mode <= 6; ++mode) {
        mapview::SetViewMode(mode, false);
        mapview::ViewOriginX = -1;
        mapview::ViewOriginY = -1;
        toolkit.calls.clear();
        mapview::RedrawMapView(0);
        mapview::DrawUnitBox(next() % 12);
        Check(toolkit);
    }
    toolkit.calls.clear();
    return 0;
}
