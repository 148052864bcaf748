// The help line.
#include "gfx/HelpLine.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/SettingsFile.h"
#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "services/Widgets.h"
#include "xmlParser/CodePage.h"

namespace gfx::screen {

void ShowHelpLine(const char* text, FontRecord& record, uint8_t noPresent, int32_t lineOffset) {
    // The working copy: as much of the text as the line's buffer holds, in whole characters.
    char copy[HelpLineTextBytes + 1];
    CopyUtf8Clipped(copy, sizeof copy, text ? text : "");

    int32_t areaLeft, areaWidth, y, stripLeft, stripWidth;
    // A panel screen the window was laid out anew under is about to end: its lines would stand at
    // its old place over the screen drawn at the new size, so they go to the window's help box.
    if (ScreenPanelActive && PanelTextAreaStands()) {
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

    // The strip is as high as the record's own face draws (the bitmap font's 8 rows and 2). The
    // rows stand 12 pixels apart and a Windows font is taller than that: the upper row's strip
    // stops where the lower row's begins, and each row's text is kept inside its own strip, so
    // that writing one row never wipes or overwrites the other.
    // A line's height is the face's, whatever the text: a short sample measures it.
    int32_t stripHeight = record.windowsFont ? TextWidth(record, "Ag").height + 2 : 10;
    if (lineOffset < HelpLineLower) stripHeight = std::min(stripHeight, HelpLineLower - lineOffset);

    // The text fitted to its row of the strip as every text given a box is: the face stepped down
    // to the largest whose line fits, cut with "..." as the last resort. The row is the strip's
    // width and the rows a text drawn at y may ink, down to the strip's foot.
    const CFontRecordFaces faces(record);
    const ScreenRect row{stripLeft, y - TextInkAbove, stripWidth, stripHeight - 1 + TextInkAbove};
    const FittedText fitted = FitTextToLine(copy, row, TextAlign::Centre, faces);
    const std::string line = fitted.lines.empty() ? std::string() : fitted.lines.front().text;
    FontRecord& face = faces.Face(fitted.face);

    int32_t width;
    const char* converted = nullptr;
    if (!record.windowsFont) {
        converted = Utf8ToCodePage(line.c_str());
        width = 8 * static_cast<int32_t>(std::strlen(converted));
    } else {
        width = TextWidth(face, line.c_str()).width;
    }

    if (TextContrast == 2) {
        FillSolidRect(stripLeft, y - 1, stripWidth, stripHeight, SolidBackgroundColour);
    } else if (BackBufferBitmap.Valid()) {
        platform::Blit(BackBufferBitmap, stripLeft, y - 1, stripWidth, stripHeight, TextureBitmap,
                       stripLeft - ScreenOriginX, y - 1 - ScreenOriginY);
    }

    int32_t x = areaLeft + (areaWidth - width) / 2;
    // A TrueType line cut to fill the strip stands where the fitting put its ink, inside the strip.
    if (record.windowsFont && !fitted.lines.empty() && x + fitted.lines.front().width > stripLeft + stripWidth)
        x = fitted.lines.front().x;
    if (converted) {
        // The help line is always written with the gold glyphs, whatever the record's style.
        const size_t n = std::strlen(converted);
        for (size_t i = 0; i < n; ++i) {
            const int32_t glyph = BitmapFontGlyph(static_cast<uint8_t>(converted[i]));
            DrawMaskedSprite(8, 8, x + 8 * static_cast<int32_t>(i), y, &GoldFontBitmap.image, &GoldFontBitmap.mask,
                             (glyph % 35) * 9 + 1, (glyph / 35) * 9 + 1, false, 0);
        }
    } else if (BackBufferBitmap.Valid() && !line.empty()) {
        const bool clipped = BackBufferBitmap.HasClip();
        const platform::Rect kept = BackBufferBitmap.DrawableRect();
        BackBufferBitmap.SetClip(platform::Intersect(kept, platform::Rect{stripLeft, y - 1, stripWidth, stripHeight}));
        BeginTransparentGoldText(face);
        DrawWindowsFontText(face, line.c_str(), x, y);
        RestoreFontRecordState(face);
        if (clipped) BackBufferBitmap.SetClip(kept);
        else BackBufferBitmap.ClearClip();
    }
    if (!noPresent) PresentRect(stripLeft, y - 1, stripWidth, stripHeight);
}

}  // namespace gfx::screen
