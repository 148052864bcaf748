// The help line.
#include "gfx/HelpLine.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

namespace {

// Whether the rows are a panel screen's: one the window was laid out anew under is about to end,
// and its lines would stand at its old place over the screen drawn at the new size, so they go to
// the window's help box.
bool InPanel() { return ScreenPanelActive && PanelTextAreaStands(); }

// The strip of the help box's rows: 8 pixels in from the help box on each side (12 in a panel's).
int32_t StripWidth() {
    return InPanel() ? GetPanelTextArea().width - 24 : HelpBoxWidth - 16;
}

// Where the rows stand: the main screen's help box, or the help box of a panel at its text area.
struct HelpRowsPlace {
    bool panel = false;
    ScreenRect area{};
    bool operator==(const HelpRowsPlace& o) const {
        return panel == o.panel && (!panel || (area.x == o.area.x && area.y == o.area.y && area.width == o.area.width &&
                                               area.height == o.area.height));
    }
};
HelpRowsPlace CurrentPlace() { return {InPanel(), InPanel() ? GetPanelTextArea() : ScreenRect{}}; }

// What the callers last wrote on the lower row of the main screen and of the panel open now (a
// new panel's rows are free), and the upper row's text when it runs on into that free row, with
// the place it was written at.
std::string MainLowerRowText, PanelLowerRowText;
HelpRowsPlace PanelLowerRowPlace;
std::string RunningOnText;
FontRecord* RunningOnRecord = nullptr;
HelpRowsPlace RunningOnPlace;

std::string& LowerRowText() {
    if (!InPanel()) return MainLowerRowText;
    if (!(PanelLowerRowPlace == CurrentPlace())) {
        PanelLowerRowPlace = CurrentPlace();
        PanelLowerRowText.clear();
    }
    return PanelLowerRowText;
}

void DrawHelpRow(const char* copy, FontRecord& record, uint8_t noPresent, int32_t lineOffset);

}  // namespace

void ForgetHelpRows() {
    MainLowerRowText.clear();
    PanelLowerRowText.clear();
    PanelLowerRowPlace = HelpRowsPlace{};
    RunningOnText.clear();
    RunningOnRecord = nullptr;
}

void ShowHelpLine(const char* text, FontRecord& record, uint8_t noPresent, int32_t lineOffset) {
    // The working copy: as much of the text as the line's buffer holds, in whole characters.
    char copy[HelpLineTextBytes + 1];
    CopyUtf8Clipped(copy, sizeof copy, text ? text : "");
    // A text that ran on where the rows stood before (a panel since closed) is no longer shown.
    if (!RunningOnText.empty() && !(RunningOnPlace == CurrentPlace())) RunningOnText.clear();
    if (lineOffset == HelpLineLower) {
        LowerRowText() = copy;
        // Clearing the free row keeps the upper row's rest on it; a text of its own takes the row
        // back, the upper row's text then fitted to its own row.
        if (!RunningOnText.empty() && copy[0] == '\0') return;
        if (!RunningOnText.empty()) {
            const std::string upper = RunningOnText;
            RunningOnText.clear();
            DrawHelpRow(upper.c_str(), *RunningOnRecord, noPresent, HelpLineUpper);
        }
    } else if (lineOffset == HelpLineUpper) {
        const bool ranOn = !RunningOnText.empty();
        RunningOnText.clear();
        // A text the row's own face does not hold takes the lower row too while it is free, rather
        // than step its face down or be cut: its first words on this row, the rest below.
        const CFontRecordFaces faces(record);
        const int32_t width = StripWidth() - 2;
        if (LowerRowText().empty() && width > 0 && faces.InkWidth(copy, 0) > width) {
            const std::vector<std::string> lines =
                WrapToWidth(copy, width, [&faces](const std::string& t) { return faces.InkWidth(t, 0); });
            if (lines.size() >= 2) {
                std::string rest;
                for (size_t i = 1; i < lines.size(); ++i) rest += (i > 1 ? " " : "") + lines[i];
                RunningOnText = copy;
                RunningOnRecord = &record;
                RunningOnPlace = CurrentPlace();
                DrawHelpRow(lines[0].c_str(), record, noPresent, HelpLineUpper);
                DrawHelpRow(rest.c_str(), record, noPresent, HelpLineLower);
                return;
            }
        }
        if (ranOn) DrawHelpRow("", record, noPresent, HelpLineLower);
    }
    DrawHelpRow(copy, record, noPresent, lineOffset);
}

namespace {

void DrawHelpRow(const char* copy, FontRecord& record, uint8_t noPresent, int32_t lineOffset) {
    int32_t areaLeft, areaWidth, y, stripLeft, stripWidth;
    if (InPanel()) {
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

}  // namespace

}  // namespace gfx::screen
