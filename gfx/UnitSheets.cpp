// Loading the unit icon sheets, the counter bases and the figure sheets.
#include "gfx/UnitSheets.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/NewsLines.h"
#include "core/ProgramLog.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "gfx/BitmapFiles.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/WorkArea.h"
#include "state/EquipmentTable.h"
#include "state/SavedGameValues.h"
#include "state/UnitTable.h"

namespace gfx::screen {

namespace {

// A sheet at half its size each way, its mask made after the scaling.
BitmapPair LoadHalvedSpriteSheet(const char* name) {
    Bitmap sheet = ReadBmpFile(name, "", nullptr, nullptr);
    const int32_t w = sheet.Valid() ? sheet.Width() / 2 : 0, h = sheet.Valid() ? sheet.Height() / 2 : 0;
    BitmapPair pair;
    if (w >= 1 && h >= 1) {
        pair.image = Bitmap(w, h);
        if (!pair.image.Valid()) ReportGdiError(12, "");
        platform::StretchBlit(pair.image, platform::Rect{0, 0, w, h}, sheet, sheet.Bounds(), platform::RasterOp::Copy,
                              platform::StretchMode::ColorOnColor);
        pair.mask = MakeTransparencyMask(pair.image);
    }
    // The full-size read is let go through the release, as the figures are: a reload takes it back,
    // and its record in the reuse book goes with it instead of piling up until the book starts again.
    DeleteBitmap(sheet);
    return pair;
}

void LoadIconSheetRange(int32_t first, int32_t last, bool small, bool loadAll) {
    BitmapPair* sheets = small ? SmallUnitIconSheets : UnitIconSheets;
    for (int32_t k = first; k <= last; ++k) {
        if (loadAll || IsIconSheetUsed(k)) sheets[k] = LoadSpriteSheet("", UnitIconSheetName(k, small).c_str());
        else sheets[k] = BitmapPair{};
    }
}

char TintLetter(int32_t force) {
    const int32_t tint = ForceIconTint[force];
    // A tint from a damaged file draws grey rather than reading past the letters.
    return sheet::FigureTintLetters[tint >= 0 && tint <= 3 ? tint : 0];
}

}  // namespace

std::string UnitIconSheetName(int32_t sheetCode, bool small) {
    if (sheetCode < 0 || sheetCode >= UnitIconSheetCount) return std::string();
    std::string name = small ? "s_units_1_" : "units_1_";
    name += sheet::ColourSetWords[sheetCode / sheet::SheetsPerColourSet];
    name += '_';
    name += static_cast<char>('0' + sheetCode % sheet::SheetsPerColourSet);
    return name;
}

bool IsIconSheetUsed(int32_t sheet) {
    for (const UnitRecord& u : UnitTable)
        if (static_cast<int32_t>(u.IconWord) / 128 == sheet) return true;
    return false;
}

void LoadUnitIconSheets(bool loadAll) {
    // The pictures are looked for through the same folders again and again: each is asked once.
    CPictureLoadScope load;
    // Whether or not the combat view sheet was there last time.
    ReleaseUnitBitmaps();
    CombatViewSheet = LoadSpriteSheet("", "combatviewstuff");
    LoadIconSheetRange(0, 54, false, loadAll);
    LoadIconSheetRange(0, 54, true, loadAll);
    LoadIconSheetRange(55, 109, false, loadAll);
    LoadIconSheetRange(55, 109, true, loadAll);
}

void LoadCounterBaseSheet() {
    // The pictures are looked for through the same folders again and again: each is asked once.
    CDataFileSearchScope search;
    ReleasePair(CounterBaseSheet);
    if (ZoomMode == ZoomSmall3d) {
        // Exactly half: the 56 x 32 bases become the 28 x 16 ones the small 3-D view draws.
        CounterBaseSheet = LoadHalvedSpriteSheet("d3_bases");
        CounterBaseWidth = sheet::CounterBaseWidth / 2;
        CounterBaseHeight = sheet::CounterBaseHeight / 2;
    } else {
        CounterBaseSheet = LoadSpriteSheet("", "d3_bases");
        CounterBaseWidth = sheet::CounterBaseWidth;
        CounterBaseHeight = sheet::CounterBaseHeight;
    }
    ReleasePair(FigureSheets[0]);
    ReleasePair(FigureSheets[1]);
    for (int32_t force = 0; force < 2; ++force) {
        FigureSheets[force] = LoadResourceBitmapSheet(force);
        if (!FigureSheets[force].image.Valid()) ReportGdiError(11, "");
    }
}

BitmapPair LoadResourceBitmapSheet(int32_t force) {
    if (force < 0 || force > 1) return BitmapPair{};
    FigureSheetHeight = LargeSetup ? 3600 : 900;

    bool needed[sheet::FigureCount] = {};
    needed[0] = needed[sheet::FigureOfHeadquarters] = true;
    for (int32_t i = 0; i < UnitsPerForce; ++i) {
        const uint32_t item = UnitTable[force * UnitsPerForce + i].EQUIPMENT[0].ItemId;
        if (item >= static_cast<uint32_t>(EquipmentCount)) continue;
        // Held to the figures there are, as the drawing holds it.
        needed[std::clamp<int32_t>(EquipmentTable[item].EQUIP2, 0, sheet::FigureCount - 1)] = true;
    }

    // The figures are placed first and copied in after, so that the sheet is made only as wide and
    // as tall as what it holds: nothing is ever drawn from beyond that.
    FigurePlacement* placements = &FigurePlacements[force * sheet::FigureCount];
    const char tint = TintLetter(force);
    FigurePlacement first;
    // Each file loaded once (the stand-in figure may serve many); the loaded ones in the order stacked.
    std::vector<BitmapPair> loaded;
    std::map<std::string, size_t> loadedByName;
    std::vector<size_t> stacked;
    int32_t y = 0, widest = 1;
    for (int32_t i = 0; i < sheet::FigureCount; ++i) {
        if (!needed[i]) {
            placements[i].top = FigureSheetHeight;
            continue;
        }
        char name[16];
        FormatClipped(name, sizeof name, "%s%c", sheet::FigureNames[i], tint);
        if (!BmpFileExists(name)) std::snprintf(name, sizeof name, "i00000%c", tint);
        const auto [known, fresh] = loadedByName.try_emplace(name, loaded.size());
        if (fresh)
            loaded.push_back(ZoomMode == ZoomSmall3d ? LoadScaledSpriteSheet("", name, 4) : LoadSpriteSheet("", name));
        const BitmapPair& figure = loaded[known->second];
        const int32_t w = figure.image.Valid() ? figure.image.Width() : 0;
        const int32_t h = figure.image.Valid() ? figure.image.Height() : 0;
        if (i == 0) first = FigurePlacement{w / 6, y, h};
        if (w > sheet::FigureSheetWidth) {
            char text[320];
            std::snprintf(text, sizeof text, TextFormat(TextId::FigureSheetTooWideFormat), name, w, sheet::FigureSheetWidth);
            const char* labels[9] = {Text(TextId::Continue)};
            ModalMessageBox(Text(TextId::DebugCaption), text, labels);
        }
        if (y + h > FigureSheetHeight) {
            placements[i] = first;
            char line[160];
            FormatClipped(line, sizeof line, "Not enough room to load resource bitmap: %s, resource dy=%d.", name, h);
            LogLine(line);
        } else {
            placements[i] = FigurePlacement{w / 6, y, h};
            y += h;
            // What the sheet's width held: the copy never reached past it.
            widest = std::max(widest, std::min(w, sheet::FigureSheetWidth));
            stacked.push_back(known->second);
        }
    }

    BitmapPair sheetPair;
    sheetPair.image = Bitmap(widest, std::max(y, 1), platform::BlackPixel);
    if (!sheetPair.image.Valid()) ReportGdiError(9, "");
    sheetPair.mask = Bitmap(widest, std::max(y, 1), platform::WhitePixel);
    if (!sheetPair.mask.Valid()) ReportGdiError(10, "");
    int32_t top = 0;
    for (const size_t k : stacked) {
        const BitmapPair& figure = loaded[k];
        if (!figure.image.Valid()) continue;
        const int32_t w = figure.image.Width(), h = figure.image.Height();
        platform::Blit(sheetPair.image, 0, top, w, h, figure.image, 0, 0);
        platform::Blit(sheetPair.mask, 0, top, w, h, figure.mask, 0, 0);
        top += h;
    }
    // Copied in or not used: let go through the release, so that a reload may take them back.
    for (BitmapPair& figure : loaded) ReleasePair(figure);
    if (DebugMessagesFlag) {
        char text[320];
        std::snprintf(text, sizeof text, TextFormat(TextId::FigureSheetUsageFormat), force,
                      static_cast<int32_t>(int64_t{y} * 100 / FigureSheetHeight));
        const char* labels[9] = {Text(TextId::Continue)};
        ModalMessageBox(Text(TextId::DebugModeCaption), text, labels);
    }
    return sheetPair;
}

}  // namespace gfx::screen
