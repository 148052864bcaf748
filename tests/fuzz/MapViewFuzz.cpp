// The map view over hex and unit bytes as a file may hold them: a view size the input picks
// draws a small map whose records (terrain shapes, shores, flags, route marks, unit icon words, sizes,
// statuses, stack links) come from the input, through a checking toolkit. Every source cell
// the view asks of a sheet must lie inside that sheet.
#include <algorithm>
#include <cstddef>
#include <iterator>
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
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitTable.h"
#include "tests/fuzz/FuzzStart.h"

namespace {

constexpr int32_t Columns = 8, Rows = 7;  // small enough for hundreds of inputs a second

// Checks every sprite as it is drawn, instead of recording it: the map view draws thousands of
// them per input, and a recorded call costs far more than the check.
class CCheckingToolkit : public gfx::CRecordingToolkit {
public:
    void DrawMaskedSprite(int32_t w, int32_t h, int32_t x, int32_t y, int32_t sheet, int32_t sx, int32_t sy,
                          int32_t flags) override {
        (void)x, (void)y, (void)flags;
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
    // The marks and icons drawn whole from their sheets are not kept either.
    void DrawTransparent(int32_t, int32_t, int32_t, ScreenRect) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzRun();
    static CCheckingToolkit toolkit;
    static CMapViewScreen* view = [] {
        gfx::InstallToolkit(&toolkit);
        static CMapViewScreen screen;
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
    const int32_t viewMode = next() % 7;  // one view size per input keeps the run fast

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
        // One byte at a time, low first: the operands of | are taken in no set order.
        r.IconWord = next();
        r.IconWord |= static_cast<uint32_t>(next()) << 8;
        r.IconWord |= static_cast<uint32_t>(next()) << 16;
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
    // Each unit in one of the first formations of its force, with that formation's orders and
    // state from the input (a unit of no formation costs the drawing a scan of the whole table).
    for (int32_t f = 0; f < 4; ++f)
        for (int32_t force = 0; force < 2; ++force) {
            FormationRecord& record = FormationTable[force * FormationsPerForce + f];
            std::fill(std::begin(record.units), std::end(record.units), NoUnit);
            record.orders = next() % 16;
            record.activationState = next() % 4;
        }
    for (uint32_t u = 0; u < 12; ++u) {
        FormationRecord& record = FormationTable[UnitForce(u) * FormationsPerForce + next() % 4];
        record.units[u] = u;
    }
    for (int32_t i = 0; i < PathStepCount; ++i) PathStepList[i] = PathStep{next() % Columns, next() % Rows, next()};
    PathStepList[PathStepCount - 1].x = NoHex;

    UnitVisibilityView = 1;
    UnitIconMode = 1 + next() % 2;
    MovementPathView = next() % 3;
    PortView = AirfieldView = 1 + next() % 2;
    GridView = next() % 2;
    PossessionView = next() % 3;
    AppMode = next() % 6;
    mapview::SetViewMode(viewMode, false);
    mapview::ViewOriginX = -1;
    mapview::ViewOriginY = -1;
    toolkit.calls.clear();
    const uint32_t boxUnit = next() % 12;
    try {
        mapview::RedrawMapView(0);
        mapview::DrawUnitBox(boxUnit);
    } catch (const HeadlessExit&) {
        // A broken stack ends the program with its own message, as a damaged game file does.
    }
    toolkit.calls.clear();
    return 0;
}
