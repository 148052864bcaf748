// Map pictures.
#include "mapview/MapPictures.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ProgramLog.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "gfx/Input.h"
#include "gfx/MapViewMode.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/HexRenderer.h"
#include "mapview/Microview.h"
#include "mapview/ScreenFrame.h"
#include "mapview/ViewGeometry.h"
#include "platform/posix/Files.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"

namespace mapview {

// Writes the current map to a 24-bit BMP, either hex by hex at a view size or as tiny microview
// tiles. Both exporters work out the size, let Refused check it, then give WritePicture a callback
// that paints one band of rows. The callback gets the band's top row and row count, skips what
// misses the band and subtracts the top from each y. The full export borrows the live view's zoom
// mode and its name and circle switches while it draws, so it must put them back before it
// returns.
bool LastPictureRefused = false;

namespace screen = gfx::screen;

namespace {

// Rows drawn at a time: the picture of the largest map at the huge size would not fit in memory
// whole, so it is drawn and written in bands of this many rows (same bytes).
constexpr int32_t BandRows = 512;
// Where the map area lies on a screen whose origin is (0, 0): the picture never depends on the
// live view.
constexpr int32_t PictureMapLeft = 22, PictureMapTop = 22;

// Stores the low 16 bits low byte first whatever the host's byte order, as BMP headers need:
// 0x1234 becomes 34 12.
void PutU16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(uint8_t* p, uint32_t v) {
    PutU16(p, v & 0xFFFF);
    PutU16(p + 2, v >> 16);
}

// Multiplies in 64 bits so that a huge map cannot wrap round to a small size. Each call sets the
// flag afresh, so an accepted picture clears an earlier refusal.
bool Refused(PictureSize size) {
    const uint64_t bytes = static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height) * 3;
    LastPictureRefused = !(bytes <= MapPictureByteLimit && size.width > 0 && size.height > 0);
    if (!LastPictureRefused) return false;
    ModalMessageBox(Text(TextId::BmpTooBig), Text(TextId::DoItYourself), {Text(TextId::FineIWill)});
    return true;
}

// Writes the picture: the headers, then the rows bottom-up, each band drawn by draw(top) into an
// offscreen target of the band's rows (picture row top at the band's row 0). The file replaces the
// target only when whole.
template <typename Draw>
bool WritePicture(const char* fileName, PictureSize size, Draw&& draw) {
    if (!fileName || !*fileName) return false;
    // Fits in 32 bits, headers included, only because Refused has already held the picture to
    // MapPictureByteLimit.
    const uint32_t imageBytes = static_cast<uint32_t>(size.width) * static_cast<uint32_t>(size.height) * 3;
    uint8_t header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    PutU32(header + 2, 54 + imageBytes);
    PutU32(header + 10, 54);
    PutU32(header + 14, 40);
    PutU32(header + 18, static_cast<uint32_t>(size.width));
    PutU32(header + 22, static_cast<uint32_t>(size.height));
    PutU16(header + 26, 1);
    PutU16(header + 28, 24);
    PutU32(header + 34, imageBytes);
    const bool ok = platform::WriteFileAtomically(fileName, [&](platform::CAtomicFile& f) {
        bool written = f.Write(header, sizeof header);
        std::vector<uint8_t> row(static_cast<size_t>(size.width) * 3);
        // Bands run from the bottom of the picture up: a height of 1100 gives tops 588, 76 and 0,
        // the last band having just 76 rows.
        for (int32_t bottom = size.height; written && bottom > 0; bottom -= BandRows) {
            const int32_t top = std::max(0, bottom - BandRows);
            if (!gfx::BeginOffscreenTarget(size.width, bottom - top)) return false;
            draw(top, bottom - top);
            // A BMP with a positive height stores its bottom row first, so rows inside a band are
            // read upwards too.
            for (int32_t y = bottom - 1; written && y >= top; --y) {
                gfx::ReadOffscreenRow(y - top, row.data());
                written = f.Write(row.data(), row.size());
            }
            gfx::EndOffscreenTarget();
        }
        return written;
    });
    if (!ok) LogLine((std::string("The map picture could not be written: ") + fileName).c_str());
    return ok;
}

}  // namespace

// The width is rounded down to a multiple of four, so a row of width x 3 bytes needs no BMP
// padding: 3959 becomes 3956. A zoom mode outside 1 to 6 takes the metrics of entry 0.
PictureSize FullPictureSize(int32_t zoomMode) {
    const screen::HexMetrics& m = screen::MapViewModeMetrics[zoomMode >= 1 && zoomMode <= 6 ? zoomMode : 0];
    return PictureSize{((MapMaxX + 2) * m.columnStep + 20) & ~3, (MapMaxY + 2) * m.rowStep + 20};
}

PictureSize SmallPictureSize() { return PictureSize{(MapMaxX * 2 + 24) & ~3, MapMaxY * 2 + 24}; }

bool ExportMapImageFull(const char* fileName, int32_t zoomMode) {
    const PictureSize size = FullPictureSize(zoomMode);
    if (Refused(size)) return false;
    const int32_t previousMode = ZoomMode;
    const bool switched = previousMode != zoomMode;
    // Worked out before the mode changes, because the restore below centres the view on this hex
    // again.
    const int32_t middleX = ViewOriginX + screen::VisibleHexColumns / 2;
    const int32_t middleY = ViewOriginY + screen::VisibleHexRows / 2;
    screen::SetBusyCursor(true);
    if (switched) {
        SetViewMode(zoomMode, true);
        if (IsMapView3dMode()) gfx::Toolkit().LoadCounterBaseSheet();
        UpdateMenuStates();
    }
    // Both switches stay off while the hexes are drawn. The callback paints the names itself,
    // after all hexes of the band, so that no later hex covers them.
    const int32_t names = PlaceNameView, circles = CropCirclesMode;
    PlaceNameView = 0;
    CropCirclesMode = 0;
    // Read after the mode switch, so these are the steps of the picture's size.
    const int32_t step = screen::HexColumnStep, rowStep = screen::HexRowStep;
    const bool ok = WritePicture(fileName, size, [&](int32_t top, int32_t rows) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                const int32_t sx = PictureMapLeft + x * step - screen::HexOverlap;
                // Even columns sit half a row lower than odd ones: with a row step of 40, hex (2,
                // 3) lies at y 122 and hex (3, 3) at 102.
                const int32_t sy = PictureMapTop + (y - 1) * rowStep + ((x & 1) == 0 ? rowStep / 2 : 0);
                // A hex across a band edge is drawn in both bands, each keeping its own part.
                if (sy + screen::HexTileHeight <= top || sy >= top + rows) continue;
                DrawHexTerrain(x, y, sx, sy - top);
            }
        if (!names) return;
        for (int32_t i = 0; i < PlaceNameCount; ++i) {
            const PlaceName& p = PlaceNameTable[i];
            if (p.x == NoHex || p.name[0] == '\0') continue;
            // One byte longer than the table's field, since a name that fills the field may have
            // no terminator.
            char name[sizeof p.name + 1];
            std::memcpy(name, p.name, sizeof p.name);
            name[sizeof p.name] = '\0';
            // Moves left four pixels for each character, so names of different lengths stay
            // centred on the hex.
            const int32_t left = p.x * step - 4 * static_cast<int32_t>(std::strlen(name)) + screen::HexTileWidth / 2 + 10;
            const int32_t y = p.y * rowStep + 3 * rowStep / 4 + 6 + ((p.x & 1) == 0 ? rowStep / 2 : 0);
            if (y + 16 <= top || y >= top + rows) continue;
            gfx::DrawTextAt(name, left, y - top, FontMedium, 0);
        }
    });
    // Put back whether or not the write succeeded, and before the screen is drawn again below.
    PlaceNameView = names;
    CropCirclesMode = circles;
    if (switched) {
        SetViewMode(previousMode, true);
        if (IsMapView3dMode()) gfx::Toolkit().LoadCounterBaseSheet();
        UpdateMenuStates();
        CenterViewOnHex(middleX, middleY);
        DrawScreenFrame();
        gfx::PresentAll();
    }
    screen::SetBusyCursor(false);
    return ok;
}

bool ExportMapImageSmall(const char* fileName) {
    const PictureSize size = SmallPictureSize();
    if (Refused(size)) return false;
    screen::SetBusyCursor(true);
    const bool ok = WritePicture(fileName, size, [&](int32_t top, int32_t rows) {
        for (int32_t x = MapMaxX; x >= 0; --x)
            for (int32_t y = MapMaxY; y >= 0; --y) {
                // Two pixels per row, with even columns one pixel lower: hex (4, 5) lies at y 21
                // and hex (5, 5) at 20.
                const int32_t py = 2 * y + 10 + ((x & 1) == 0 ? 1 : 0);
                if (py + 2 <= top || py >= top + rows) continue;
                DrawMicroviewHex(x, y, 2 * x + 10, py - top);
            }
    });
    screen::SetBusyCursor(false);
    return ok;
}

}  // namespace mapview
