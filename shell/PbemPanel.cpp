#include "shell/PbemPanel.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "files/FileCommands.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/ModalLoop.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TextDrawing.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "services/Widgets.h"
#include "shell/Modes.h"
#include "shell/PanelScreens.h"
#include "shell/ShellState.h"
#include "shell/ShellWindow.h"

namespace screen = gfx::screen;

namespace {

PbemPanelLayout g_layout;
std::vector<std::string> g_lines;
int32_t g_kind = 0;
bool g_open = false;
shellpanel::CPanelHover g_hover;

int32_t KindIndex(int32_t kind) { return std::clamp(kind, 0, 3); }

void EndProgram() {
    ClosingFlag = 1;
    ShellWindow().EndProgram();
}

}  // namespace

PbemPanelLayout ComputePbemPanelLayout(int32_t clientWidth, int32_t clientHeight, int32_t kind) {
    PbemPanelLayout l;
    l.left = (clientWidth - PbemPanelWidth) / 2;
    l.top = (clientHeight - PbemPanelHeight) / 2;
    l.centreX = l.left + PbemPanelWidth / 2;
    const int32_t lines[4] = {131, 149, 158, 167};
    l.pictureWidth = 256;
    l.pictureX = l.left + (PbemPanelWidth - l.pictureWidth) / 2;
    l.pictureY = l.top + 30;
    l.pictureHeight = lines[0] - 5 - 30;
    for (int i = 0; i < 4; ++i) l.lineY[i] = l.top + lines[i];
    // A line's gap below the four, in their spacing.
    l.savedLineY[0] = l.top + 185;
    l.savedLineY[1] = l.top + 194;
    // 37 pixels above the bottom edge is the button's lower edge: the panel's help lines
    // (29 and 17 above the bottom) stay clear of it.
    l.buttonY = l.top + PbemPanelHeight - 37 - sheet::ButtonSize;
    if (KindIndex(kind) < 2)
        l.exitX = l.left + (PbemPanelWidth - 259) / 2 + 115;
    else
        l.continueX = l.left + (PbemPanelWidth - sheet::ButtonSize) / 2;
    return l;
}

ScreenRect PbemPanelPictureRect(const PbemPanelLayout& l, int32_t pictureWidth, int32_t pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || l.pictureWidth <= 0 || l.pictureHeight <= 0)
        return ScreenRect{l.pictureX, l.pictureY, 0, 0};
    int64_t w = pictureWidth, h = pictureHeight;
    if (w > l.pictureWidth || h > l.pictureHeight) {
        // The side that meets its edge first sets the scale.
        if (w * l.pictureHeight >= h * l.pictureWidth) {
            h = std::max<int64_t>(1, h * l.pictureWidth / w);
            w = l.pictureWidth;
        } else {
            w = std::max<int64_t>(1, w * l.pictureHeight / h);
            h = l.pictureHeight;
        }
    }
    const int32_t width = static_cast<int32_t>(w), height = static_cast<int32_t>(h);
    return ScreenRect{l.pictureX + (l.pictureWidth - width) / 2, l.pictureY, width, height};
}

std::vector<std::string> PbemSavedFileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::string text;
    if (path.empty()) {
        text = Text(TextId::ThePbemFileForYourOpponentWasNot);
    } else {
        const size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : path.substr(0, slash);
        // The folder's end tells it best: a long one keeps its last characters.
        std::string shownFolder = folder;
        const size_t length = Utf8Length(folder.c_str());
        if (length > PbemSavedLineChars - 3)
            shownFolder = "..." + folder.substr(Utf8Offset(folder.c_str(), length - (PbemSavedLineChars - 6)));
        const std::string shownName = TruncateWithEllipsis(name.c_str(), PbemSavedLineChars - 12).c_str();
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, TextFormat(TextId::PbemFileSavedAs), shownName.c_str(), shownFolder.c_str());
        text = buffer;
    }
    // The text table's line breaks are where the panel's lines part; a text written for a box's
    // narrow lines is one line here.
    std::string line;
    for (char c : text) {
        if (c != '|') {
            line += c;
        } else if (path.empty()) {
            line += ' ';
        } else {
            lines.push_back(line);
            line.clear();
        }
    }
    lines.push_back(line);
    if (lines.size() > 2) lines.resize(2);
    return lines;
}

const char* PbemPanelTitle(int32_t kind) { return Text(TextId::PbemTurnComplete + KindIndex(kind)); }
const char* PbemPanelMessage(int32_t kind) { return Text(TextId::YourTurnIsComplete + KindIndex(kind)); }

bool PbemPanelButtonAt(const PbemPanelLayout& l, int32_t x, int32_t y) {
    return shellpanel::InBox(x, y, l.Button());
}

const PbemPanelLayout& CurrentPbemPanelLayout() { return g_layout; }
int32_t OpenPbemPanelKind() { return g_open ? g_kind : -1; }
const std::vector<std::string>& OpenPbemPanelLines() {
    static const std::vector<std::string> none;
    return g_open ? g_lines : none;
}

void shellscreen::DrawPbemHandoverPanel(int32_t kind) {
    g_kind = KindIndex(kind);
    int32_t width = PbemPanelWidth, height = PbemPanelHeight, x = 0, y = 0;
    screen::OpenFramedPanel(PbemPanelTitle(g_kind), width, height, x, y, 0, 0, false, 1, screen::SavedScreenWidth,
                            screen::SavedScreenHeight);
    SetScreenPanelActive(1);
    g_layout = ComputePbemPanelLayout(screen::ClientWidth, screen::ClientHeight, g_kind);
    int32_t pw = 0, ph = 0;
    screen::Bitmap picture = screen::ReadBmpFile("xvqen_about", "", &pw, &ph);
    // The about box's picture, whole and above the lines: the lines must never stand on it.
    const ScreenRect room = PbemPanelPictureRect(g_layout, pw, ph);
    if (picture.Valid() && screen::BackBufferBitmap.Valid() && room.width > 0)
        platform::StretchBlit(screen::BackBufferBitmap, platform::Rect{room.x, room.y, room.width, room.height}, picture,
                              platform::Rect{0, 0, pw, ph}, platform::RasterOp::Copy, platform::StretchMode::HalfTone);
    const char* lines[4] = {PbemPanelMessage(g_kind), Text(TextId::PleaseSelectOneOfTheOptions), Text(TextId::BelowAndSendThePbemFileYou), Text(TextId::JustSavedToYourOpponent)};
    g_lines.clear();
    // The lines stand 9 pixels apart: written in the face fitted to that step (the message box's),
    // each held to the content box (2 pixels to spare inside its frame), however long the language
    // makes it, so that no line touches the next or the frame.
    constexpr int32_t lineWidth = PbemPanelWidth - 24;
    screen::FontRecord& lineFont = screen::LineStepFont();
    for (int i = 0; i < 4; ++i) {
        shellpanel::DrawPanelLineInWidth(lineFont, lines[i], g_layout.centreX, g_layout.lineY[i], 0, lineWidth);
        g_lines.push_back(lines[i]);
    }
    // Which file to send, and where it is: the player need not look for it.
    const std::vector<std::string> saved = PbemSavedFileLines(LastPbemTurnFile());
    for (size_t i = 0; i < saved.size(); ++i) {
        shellpanel::DrawPanelLineInWidth(lineFont, saved[i].c_str(), g_layout.centreX, g_layout.savedLineY[i], 0,
                                         lineWidth);
        g_lines.push_back(saved[i]);
    }
    screen::DrawButton(g_layout.Button().x, g_layout.Button().y, g_layout.HasExitButton() ? 0 : 2, false, true);
    g_hover.Forget();
    g_open = true;
    screen::PresentAll();
}

void UpdatePbemPanelHover() {
    const ScreenPoint p = screen::CursorPoint;
    if (g_layout.continueX != NoPbemButton)
        g_hover.Show(Text(TextId::EmptyHelp), Text(TextId::ClickHereToContinue), screen::FingerCursor);
    else if (PbemPanelButtonAt(g_layout, p.x, p.y))
        g_hover.Show(Text(TextId::EmptyHelp), Text(TextId::ClickHereToExitTheGame), screen::FingerCursor);
    else
        g_hover.Show(Text(TextId::EmptyHelp), Text(TextId::EmptyHelp), screen::ArrowCursor);
}

namespace {

// The hand-over panel inside the toolkit's modal loop: its one button, and Enter and Escape that
// end the program as the button would.
class CPbemPanelLoop : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnHover() override { UpdatePbemPanelHover(); }
    bool OnClick(const platform::Message&) override {
        if (!PbemPanelButtonAt(g_layout, screen::CursorPoint.x, screen::CursorPoint.y)) return false;
        const bool exitButton = g_layout.HasExitButton();
        shellpanel::PressButton(g_layout.Button().x, g_layout.Button().y);
        gfx::PostModalEnd();
        // After the hand-over of a turn the program ends: the other player has the move.
        if (exitButton) EndProgram();
        return true;
    }
    gfx::ModalStep OnChar(uint32_t character) override {
        if (character == platform::CharEnter || character == platform::CharEscape) {
            gfx::PostModalEnd();
            EndProgram();
        }
        return gfx::ModalStep::Continue;
    }
    // A size change is no answer (it would end the program): the panel stands anew, centred in
    // the window at its new size, and waits for its button.
    bool LayOutAgain() override {
        shellscreen::DrawPbemHandoverPanel(g_kind);
        UpdatePbemPanelHover();
        return true;
    }
};

}  // namespace

void shellscreen::RunPbemPanelLoop() {
    CPbemPanelLoop loop(gfx::ModalButtons::Left);
    switch (gfx::RunModalLoop(loop).reason) {
        case gfx::ModalEnd::Closed:
        case gfx::ModalEnd::Quit: return;
        default:
            // A command or the window's end while the turn is handed over: the program ends all
            // the same.
            EndProgram();
            return;
    }
}

void shellscreen::RestoreGameMenu() {
    g_open = false;
    SetScreenPanelActive(0);
    screen::RestoreSavedScreen();
    screen::PresentAll();
    g_hover.Forget();
    SwapMenu("GAME_MENU", true);
}
