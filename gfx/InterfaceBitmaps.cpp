// Loading the interface bitmaps and the screen picture.
#include "gfx/InterfaceBitmaps.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/MapViewMode.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/WorkArea.h"
#include "platform/posix/Resources.h"
#include "platform/posix/System.h"
#include "platform/sdl/Window.h"

namespace gfx::screen {

namespace {

// Set at the end of each LoadInterfaceBitmapsFor to one of the constant names of the header, or to
// null when both required pictures were found.
const char* g_missingPicture = nullptr;

Bitmap ReadPlain(const char* name) { return ReadBmpFile(name, "", nullptr, nullptr); }

// The background texture for the screen, and the work area that goes with it.
void FitTexture(int32_t screenWidth, int32_t screenHeight, uint64_t physicalMemoryBytes) {
    // The width alone decides here: at 1024 x 768 the large texture is taken and the work area is
    // 1152 x 864, larger than the screen.
    if (screenWidth <= 800) {
        WorkAreaWidth = 800;
        WorkAreaHeight = 600;
        TextureBitmap = ReadPlain(SmallTextureName);
        return;
    }
    WorkAreaWidth = 1152;
    WorkAreaHeight = 864;
    // Both sides must exceed the work area: with enough memory 1280 x 1024 is stretched, while
    // 1280 x 864 keeps the plain texture.
    if (physicalMemoryBytes < ScreenSizeMemoryBytes || screenWidth <= 1152 || screenHeight <= 864) {
        TextureBitmap = ReadPlain(LargeTextureName);
        return;
    }
    // A larger screen gets the texture stretched to its size, so that the whole screen is drawn.
    TextureBitmap = ReadStretchedBmpFile(LargeTextureName, screenWidth, screenHeight);
    // The work area grows only once the stretched texture is there; otherwise 1152 x 864 stands
    // and LoadInterfaceBitmapsFor reports the texture as missing.
    if (!TextureBitmap.Valid()) return;
    WorkAreaWidth = screenWidth;
    WorkAreaHeight = screenHeight;
}

}  // namespace

BitmapPair LoadFontResource(const char* name) {
    platform::ModuleHandle module = ResourceModule ? ResourceModule : ProgramInstance();
    const ResourceBlob* blob = platform::LoadResourceBlob(module, name);
    DecodedBmp decoded;
    if (!blob || !DecodeBmp(blob->data, blob->size, decoded)) ReportGdiError(8, name);
    BitmapPair pair;
    pair.image = std::move(decoded.bitmap);
    // Made from pair.image, because decoded.bitmap has been moved from by now.
    pair.mask = MakeTransparencyMask(pair.image);
    return pair;
}

bool LoadInterfaceBitmapsFor(int32_t screenWidth, int32_t screenHeight, uint64_t physicalMemoryBytes) {
    // The pictures are looked for through the same folders again and again, each asked once; read in
    // a reuse scope, they are known again when a reload lets them go.
    CPictureLoadScope load;
    // Comes first because it sets the work area, which has to be settled before SetMapViewMode
    // below computes the screen layout.
    FitTexture(screenWidth, screenHeight, physicalMemoryBytes);
    // Unlike the pictures around it, the frame sheet is not read again by a second load while the
    // text contrast is unchanged.
    ReloadFrameBitmap();

    StandardButtonsBitmap = ReadPlain("standardbuttons256");
    WideButtonsBitmap = ReadPlain("widebuttons");
    WideTextButtonsBitmap = ReadPlain("widetextbuttons");
    DoubleWideTextButtonsBitmap = ReadPlain("doublewidetextbuttons");
    FlagsBitmap = ReadPlain("flags");
    UnitViewBitmap = ReadPlain("unitview");
    NumbersBitmap = ReadPlain("numbers");
    SmallFlagsBitmap = ReadPlain("s_flags");

    // Every slot is emptied before the loops fill them, so an overlay slot without a name ends up
    // empty instead of keeping an earlier pair.
    for (Bitmap& b : HexCloseUpBackgrounds) b = Bitmap();
    for (BitmapPair& p : HexCloseUpOverlays) p = BitmapPair();
    for (int slot = 0; slot < HexCloseUpBackgroundCount; ++slot)
        HexCloseUpBackgrounds[slot] = ReadPlain(terrainsheet::CloseUpBackgroundNames[slot]);
    for (int slot = 0; slot < HexCloseUpOverlayCount; ++slot)
        if (*terrainsheet::CloseUpOverlayNames[slot])
            HexCloseUpOverlays[slot] = LoadSpriteSheet("", terrainsheet::CloseUpOverlayNames[slot]);

    ArrowheadsSheet = LoadSpriteSheet("", "arrowheads");
    GoldFontBitmap = LoadFontResource(sheet::GoldFontResource);
    SilverFontBitmap = LoadFontResource(sheet::SilverFontResource);
    RedFontBitmap = LoadFontResource(sheet::RedFontResource);

    ScrewsSheet = LoadSpriteSheet("", "screws");
    for (int slot = 0; slot < MicrotileSheetCount; ++slot)
        MicrotileSheets[slot] = LoadSpriteSheet("", terrainsheet::MicrotileSheetNames[slot]);
    EquipmentSheet = LoadSpriteSheet("", "equipment256");

    // Handing ZoomMode back to the setter brings an out-of-range mode into range and refreshes the
    // hex metrics and the layout; false leaves the tile sets alone.
    SetMapViewMode(ZoomMode, false);
    CreateSavedScreenBitmaps();

    // Only the texture and the frame decide the result; another picture that fails to load does
    // not make it false. With both missing, the texture is the one named. The tests for the names
    // must match those in FitTexture and ReloadFrameBitmap.
    g_missingPicture = nullptr;
    if (!TextureBitmap.Valid()) g_missingPicture = screenWidth <= 800 ? SmallTextureName : LargeTextureName;
    else if (!FrameMask.Valid()) g_missingPicture = TextContrast == 2 ? BlackFrameName : NeutralFrameName;
    return g_missingPicture == nullptr;
}

std::string DamagedInterfacePicture() {
    return g_missingPicture ? DamagedPictureFile("", g_missingPicture) : std::string();
}

bool LoadInterfaceBitmaps() {
    const platform::Size display = platform::DisplaySize();
    return LoadInterfaceBitmapsFor(display.width, display.height, platform::PhysicalMemoryBytes());
}

const char* MissingInterfacePicture() { return g_missingPicture; }

// LastFrameSetting tells which sheet is loaded: going from 2 to 0 swaps the black sheet for the
// neutral one, while 0 to 1 only records the new setting.
void ReloadFrameBitmap() {
    if (TextContrast == LastFrameSetting) return;
    if (TextContrast == 2) {
        ReleasePair(FrameSheet);
        FrameSheet = LoadSpriteSheet("", BlackFrameName);
    } else if (LastFrameSetting >= 2) {
        ReleasePair(FrameSheet);
        FrameSheet = LoadSpriteSheet("", NeutralFrameName);
    }
    // Between standard and highlight the neutral frame stays.
    LastFrameSetting = TextContrast;
}

bool LoadScreenPicture(const char* name) {
    // Leaves before the kept picture is touched, so it is still there when textures come back on.
    if (TextContrast == 2) return false;
    if (!name) name = "";
    const size_t length = std::strlen(name);
    // The length must stay below the buffer size to leave room for the terminating null.
    if (length < sizeof ScreenPictureName && std::strcmp(name, ScreenPictureName) == 0) return ScreenPicture.Valid();
    // A name too long to keep is read every time rather than mistaken for another.
    if (length < sizeof ScreenPictureName) std::memcpy(ScreenPictureName, name, length + 1);
    else ScreenPictureName[0] = '\0';
    // Picture and size are cleared before the read, so a failed read does not leave the previous
    // picture to be drawn under the new name.
    ScreenPicture = Bitmap();
    ScreenPictureWidth = ScreenPictureHeight = 0;
    ScreenPicture = ReadBmpFile(name, "", &ScreenPictureWidth, &ScreenPictureHeight);
    return ScreenPicture.Valid();
}

namespace {
// The picture last stretched, kept at its stretched size: a list redrawn at every scroll step
// copies it instead of averaging the picture down again.
struct ScaledPictureCache {
    Bitmap scaled;
    std::string name;
    // The address of the picture's first row, only compared and never read through. A new picture
    // can get the address of a released one, so name and size are compared too.
    const void* source = nullptr;
    int32_t sourceWidth = 0, sourceHeight = 0;
} Scaled;
}  // namespace

int32_t DrawScreenPicture(int32_t x, int32_t y, bool transparent, int32_t width, int32_t height) {
    if (!ScreenPicture.Valid() || !BackBufferBitmap.Valid()) return 1;
    // This path takes the picture's pixels unscaled, and neither uses nor changes the stretched
    // copy.
    if (transparent) {
        DrawTransparent(BackBufferDC, x, y, ScreenPicture, 0, 0, width, height);
        return 1;
    }
    if (width <= 0 || height <= 0) return 1;
    // One stretched copy is kept: a second draw at 295 x 298 reuses it, while a draw at another
    // size replaces it.
    const bool kept = Scaled.scaled.Valid() && Scaled.scaled.Width() == width && Scaled.scaled.Height() == height &&
                      Scaled.name == ScreenPictureName && Scaled.source == ScreenPicture.Row(0) &&
                      Scaled.sourceWidth == ScreenPicture.Width() && Scaled.sourceHeight == ScreenPicture.Height();
    if (!kept) {
        Scaled.scaled = Bitmap(width, height);
        // Without room for the copy the picture is stretched straight onto the back buffer; the
        // copy stays invalid, so the next call tries again.
        if (!Scaled.scaled.Valid()) {
            platform::StretchBlit(BackBufferBitmap, platform::Rect{x, y, width, height}, ScreenPicture,
                                  ScreenPicture.Bounds(), platform::RasterOp::Copy, platform::StretchMode::HalfTone);
            return 1;
        }
        platform::StretchBlit(Scaled.scaled, platform::Rect{0, 0, width, height}, ScreenPicture, ScreenPicture.Bounds(),
                              platform::RasterOp::Copy, platform::StretchMode::HalfTone);
        Scaled.name = ScreenPictureName;
        Scaled.source = ScreenPicture.Row(0);
        Scaled.sourceWidth = ScreenPicture.Width();
        Scaled.sourceHeight = ScreenPicture.Height();
    }
    // The position is not part of the comparison above, so a list can move the picture without
    // stretching it again.
    platform::Blit(BackBufferBitmap, x, y, width, height, Scaled.scaled, 0, 0);
    return 1;
}

// For x 100 and y 50 the picture covers 80 to 375 across and 36 to 334 down. Loading it replaces
// the one kept picture, so another screen must load its own again before drawing.
int32_t DrawScenarioPicture(int32_t x, int32_t y, const char* name) {
    if (LoadScreenPicture(name)) DrawScreenPicture(x - 20, y - 14, false, 295, 298);
    return 1;
}

}  // namespace gfx::screen
