// The help line.
#include "gfx/HelpLine.h"

#include <algorithm>
#include <cstring>

#include "core/SettingsFile.h"
#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "services/Widgets.h"
#include "xmlParser/CodePage.h"

namespace gfx::screen {

namespace {

constexpr size_t HelpTextBytes = 1020;

}  // namespace

void ShowHelpLine(const char* text, FontRecord& record, uint8_t noPresent, int32_t lineOffset) {
    char line[HelpTextBytes + 1];
    CopyUtf8Clipped(line, sizeof line, text ? text : "");

    int32_t areaLeft, areaWidth, y, stripLeft, stripWidth;
    if (ScreenPanelActive) {
        const ScreenRect panel = GetPanelTextArea();
        areaLeft = panel.x;
        areaWidth = panel.width;
        y = panel.y + panel.height - 36 + lineOffset;
        stripLeft = areaLeft + 12;
        stripWidth = areaWidth - 24;
    } else {
        areaLeft = HelpBoxLeft;
        areaWidth = HelpBoxWidth;
        y = HelpBoxTop + lineOffset;
        stripLeft = areaLeft + 8;
        stripWidth = areaWidth - 16;
    }
    // A window too small to have a strip has nowhere to write.
    if (stripWidth <= 0) return;
    const int32_t limit = stripWidth / 8;
    if (std::strlen(line) > static_cast<size_t>(limit)) {
        if (limit < 4) {
            line[Utf8PrefixLength(line, static_cast<size_t>(limit))] = '\0';
        } else {
            const size_t keep = Utf8PrefixLength(line, static_cast<size_t>(limit - 4));
            std::memcpy(line + keep, "...", 4);
        }
    }

    int32_t width, stripHeight;
    const char* converted = nullptr;
    if (!record.windowsFont) {
        converted = Utf8ToCodePage(line);
        width = 8 * static_cast<int32_t>(std::strlen(converted));
        stripHeight = 10;
    } else {
        const platform::Size size = TextWidth(record, line);
        width = size.width;
        stripHeight = size.height + 2;
    }
    // The rows stand 12 pixels apart and a Windows font is taller than that: the upper row's strip
    // stops where the lower row's begins, and each row's text is kept inside its own strip, so
    // that writing one row never wipes or overwrites the other.
    if (lineOffset < HelpLineLower) stripHeight = std::min(stripHeight, HelpLineLower - lineOffset);

    if (TextContrast == 2) {
        FillSolidRect(stripLeft, y - 1, stripWidth, stripHeight, SolidBackgroundColour);
    } else if (BackBufferBitmap.Valid()) {
        platform::Blit(BackBufferBitmap, stripLeft, y - 1, stripWidth, stripHeight, TextureBitmap,
                       stripLeft - ScreenOriginX, y - 1 - ScreenOriginY);
    }

    const int32_t x = areaLeft + (areaWidth - width) / 2;
    if (converted) {
        // The help line is always written with the gold glyphs, whatever the record's style.
        const size_t n = std::strlen(converted);
        for (size_t i = 0; i < n; ++i) {
            const int32_t glyph = BitmapFontGlyph(static_cast<uint8_t>(converted[i]));
            DrawMaskedSprite(8, 8, x + 8 * static_cast<int32_t>(i), y, &GoldFontBitmap.image, &GoldFontBitmap.mask,
                             (glyph % 35) * 9 + 1, (glyph / 35) * 9 + 1, false, 0);
        }
    } else if (BackBufferBitmap.Valid()) {
        const bool clipped = BackBufferBitmap.HasClip();
        const platform::Rect kept = BackBufferBitmap.DrawableRect();
        BackBufferBitmap.SetClip(platform::Intersect(kept, platform::Rect{stripLeft, y - 1, stripWidth, stripHeight}));
        BeginTransparentGoldText(record);
        DrawWindowsFontText(record, line, x, y);
        RestoreFontRecordState(record);
        if (clipped) BackBufferBitmap.SetClip(kept);
        else BackBufferBitmap.ClearClip();
    }
    if (!noPresent) PresentRect(stripLeft, y - 1, stripWidth, stripHeight);
}

}  // namespace gfx::screen
