#include "shell/AboutBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/session/Sounds.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Folders.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/AboutRecords.h"
#include "shell/PanelScreens.h"

namespace screen = gfx::screen;

int32_t CreditsScroll = 0;
std::string CreditsFileName = "Credits.txt";

namespace {

AboutBoxLayout g_layout;
shellpanel::CPanelHover g_hover;
std::vector<std::string> g_credits;

// The picture covers every place a credits line may be drawn, so that each step wipes the last;
// the exit button sits on its lower edge and is drawn again over it.
void DrawPicture() {
    int32_t pw = 0, ph = 0;
    screen::Bitmap picture = screen::ReadBmpFile("xvqen_about", "", &pw, &ph);
    if (picture.Valid() && screen::BackBufferBitmap.Valid())
        platform::Blit(screen::BackBufferBitmap, g_layout.pictureX, g_layout.pictureY, std::min(pw, 400),
                       std::min(ph, AboutBoxHeight - 21 - 29), picture, 0, 0, platform::RasterOp::Copy);
    screen::DrawButton(g_layout.exitX, g_layout.exitY, 0, false, true);
}

void DrawFrameAndPicture() {
    screen::DrawFramedPanel(Text(TextId::Castrelle_12), g_layout.left, g_layout.top, AboutBoxWidth, AboutBoxHeight, 0, 0, 1);
    DrawPicture();
}

}  // namespace

AboutBoxLayout ComputeAboutBoxLayout(int32_t clientWidth, int32_t clientHeight) {
    AboutBoxLayout l;
    l.left = (clientWidth - AboutBoxWidth) / 2;
    l.top = (clientHeight - AboutBoxHeight) / 2;
    l.pictureX = l.left + (AboutBoxWidth - 400) / 2 + 1;
    l.pictureY = l.top + 21;
    l.centreX = l.left + AboutBoxWidth / 2;
    l.exitX = l.left + (AboutBoxWidth - sheet::ButtonSize) / 2;
    // Its lower edge 37 above the bottom, clear of the panel's help lines.
    l.exitY = l.top + AboutBoxHeight - 37 - sheet::ButtonSize;
    return l;
}

std::vector<AboutLine> AboutBoxLines(const std::string& versionLine, int32_t windowWidth, int32_t windowHeight) {
    std::vector<AboutLine> lines = {
        {versionLine, 144}, {Text(TextId::OperationalEdition), 153}, {Text(TextId::HugeMapVersion), 162}, {Text(TextId::WrittenByTheCastrelleTeam), 171}, {Text(TextId::CopyrightCTheCastrelleTeam), 180}};
    if (std::strcmp(Text(TextId::English), "English") == 0) {
        char size[96];
        std::snprintf(size, sizeof size, TextFormat(TextId::CurrentWindowSize), windowWidth, windowHeight);
        lines.push_back({size, 189});
    }
    return lines;
}

const AboutBoxLayout& CurrentAboutBoxLayout() { return g_layout; }

namespace {

// A credits line as the box shows it: in the face whose ink fits the 9-pixel step (as the message
// boxes' lines), wrapped into as many rows as the picture's width needs, each row in the line's style.
struct CreditsRow {
    int32_t style;
    std::string text;
};

const std::vector<CreditsRow>& CreditsRows(const std::vector<std::string>& lines, screen::FontRecord& font) {
    // Worked out once per list and face: the steps come twenty times a second.
    static std::vector<std::string> keptLines;
    static const platform::CFont* keptFace = nullptr;
    static std::vector<CreditsRow> rows;
    if (lines == keptLines && font.font.get() == keptFace && !rows.empty()) return rows;
    keptLines = lines;
    keptFace = font.font.get();
    rows.clear();
    for (const std::string& line : lines) {
        const CreditsLineShown shown = CreditsLineToShow(line);
        const int32_t style = shown.style == CreditsStyle::Starred ? 2 : shown.style == CreditsStyle::Heading ? 1 : 0;
        std::vector<std::string> parts = gfx::WrapToWidth(shown.text, CreditsTextWidth, screen::WidthIn(font));
        if (parts.empty()) parts.emplace_back();
        for (std::string& part : parts) rows.push_back({style, std::move(part)});
    }
    return rows;
}

}  // namespace

screen::FontRecord& CreditsFont() { return screen::LineStepFont(); }

void DrawCreditsStep(const AboutBoxLayout& l, const std::vector<std::string>& lines, int32_t scroll) {
    if (lines.empty()) return;
    screen::FontRecord& font = CreditsFont();
    const std::vector<CreditsRow>& rows = CreditsRows(lines, font);
    const int32_t count = static_cast<int32_t>(rows.size());
    // Nothing of a row reaches past the picture's sides, onto the emblem and name above the band,
    // or onto the exit button.
    platform::CSurface& back = screen::BackBufferBitmap;
    const bool clipped = back.HasClip();
    const platform::Rect kept = back.DrawableRect();
    const int32_t bandTop = l.pictureY + CreditsFirstRow;
    back.SetClip(platform::Intersect(kept, platform::Rect{l.pictureX, bandTop, 400, l.exitY - bandTop}));
    for (int32_t i = 0; i < 30 * count; ++i) {
        const int32_t y = bandTop - scroll + 9 * i;
        if (y < bandTop) continue;
        if (y >= l.top + AboutBoxHeight - 67) break;
        const CreditsRow& row = rows[static_cast<size_t>(i % count)];
        shellpanel::DrawPanelLine(font, row.text.c_str(), l.centreX, y, row.style);
    }
    if (clipped) back.SetClip(kept);
    else back.ClearClip();
}

void DrawAboutBox() {
    int32_t width = AboutBoxWidth, height = AboutBoxHeight, x = 0, y = 0;
    screen::OpenFramedPanel(Text(TextId::Castrelle_12), width, height, x, y, 0, 0, false, 1, screen::SavedScreenWidth,
                            screen::SavedScreenHeight);
    SetScreenPanelActive(1);
    g_layout = ComputeAboutBoxLayout(screen::ClientWidth, screen::ClientHeight);
    DrawPicture();
    VersionInfoBlock block;
    const std::string program = platform::ExecutablePath();
    ReadFileVersionInfo(program, program, block);
    const platform::Size window = platform::WindowSize();
    for (const AboutLine& line : AboutBoxLines(AboutVersionLine(Text(TextId::VersionLine), block), window.width, window.height))
        // Nine pixels apart, as the credits: in the face whose ink fits that step, so that no line
        // touches the next.
        shellpanel::DrawPanelLine(screen::LineStepFont(), line.text.c_str(), g_layout.centreX, g_layout.top + line.y,
                                  0);
    screen::DrawButton(g_layout.exitX, g_layout.exitY, 0, false, true);
    g_hover.Forget();
    screen::PresentAll();
}

namespace {

// The box inside the toolkit's modal loop: the exit button and the credits timer.
class CAboutBoxLoop : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnHover() override {
        const bool over = OverExit();
        g_hover.Show("", over ? Text(TextId::ClickHereToExit) : "", over ? screen::FingerCursor : screen::NullCursor);
    }
    bool OnClick(const platform::Message&) override {
        if (!OverExit()) return false;
        shellpanel::PressButton(g_layout.exitX, g_layout.exitY);
        gfx::PostModalEnd();
        return true;
    }
    gfx::ModalStep OnMessage(const platform::Message& m, bool& taken) override {
        taken = m.message == platform::WM_TIMER && m.wParam == CreditsTimerId;
        if (taken) Tick();
        return gfx::ModalStep::Continue;
    }

private:
    static bool OverExit() {
        return shellpanel::InBox(screen::CursorPoint.x, screen::CursorPoint.y, g_layout.exitX, g_layout.exitY,
                                 sheet::ButtonSize, sheet::ButtonSize);
    }
    static void Tick() {
        if (g_credits.empty()) {
            // Nothing to show yet: the next tick looks again.
            g_credits = ReadCreditsFile(CreditsFileName);
            if (g_credits.empty()) return;
            StartMusic("Credits");  // the track's file name, never translated
            platform::KillTimer(CreditsTimerId);
            platform::SetTimer(CreditsTimerId, CreditsStepMs);
            DrawFrameAndPicture();
            screen::DrawButton(g_layout.exitX, g_layout.exitY, 0, false, true);
            screen::PresentAll();
            return;
        }
        if (CreditsScroll > CreditsLastStep) {
            gfx::PostModalEnd();
            return;
        }
        DrawPicture();
        DrawCreditsStep(g_layout, g_credits, CreditsScroll);
        screen::PresentAll();
        ++CreditsScroll;
    }
};

}  // namespace

void RunCreditsScroller() {
    // The box as drawn stays until the credits are found: without them it shows its fixed lines.
    PlayUiSound("advance");
    g_credits.clear();
    CreditsScroll = 0;
    platform::SetTimer(CreditsTimerId, CreditsFirstDelayMs);
    CAboutBoxLoop loop(gfx::ModalButtons::Left);
    gfx::RunModalLoop(loop);
    platform::KillTimer(CreditsTimerId);
    // The music poll takes its timer back.
    StartMusic("");
}

void CloseAboutBox() {
    SetScreenPanelActive(0);
    screen::RestoreSavedScreen();
    screen::PresentAll();
    g_hover.Forget();
}

void RunAboutBox() {
    DrawAboutBox();
    RunCreditsScroller();
    CloseAboutBox();
}
