#include "shell/MainWindow.h"

#include <cstdio>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramLog.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/session/Sounds.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/MessageBox.h"
#include "platform/sdl/Window.h"
#include "core/ProgramState.h"
#include "platform/sdl/Desktop.h"
#include "gfx/SheetLayout.h"
#include "platform/posix/Resources.h"
#include "shell/Movies.h"
#include "shell/ShellState.h"
#include "shell/TitleScreen.h"
#include "shell/WindowHover.h"
#include "shell/WindowPlacement.h"
#include "shell/WindowShell.h"
#include "shell/Modes.h"
#include "engine/moves/HexUnit.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitBox.h"
#include "core/SettingsFile.h"
#include "services/Files.h"
#include "services/Shell.h"
#include "shell/Sound.h"
#include "shell/SoundPlayer.h"

namespace screen = gfx::screen;

static_assert(ShellBrokenStack == mapview::BrokenStackMessage, "the unit box's report is the window's message");

bool SetProgramIcon() {
    // From the program's own resources, never from a language library.
    const ResourceBlob* blob = platform::LoadResourceBlob(ProgramInstance(), sheet::WindowIconResource);
    if (!blob) return false;
    screen::DecodedBmp icon;
    if (!screen::DecodeBmp(blob->data, blob->size, icon)) return false;
    return platform::SetWindowIcon(icon.bitmap);
}

// The system asks the program to end (the desktop session ends): nobody is there to answer the
// close question, so a game in play is kept as the autosave keeps it and the program ends at once.
void EndWithTheSession() {
    LogLine("The system asks the program to end.");
    if (AppMode == ModeGame) FileServices().AutoSave("auto");
    ShellServices().ExitProgram(0);
}

bool OpenMainWindow(bool playIntro) {
    // Maximised until the settings' window placement is applied.
    if (!platform::CreateMainWindow(Text(TextId::Castrelle), screen::SavedScreenWidth, screen::SavedScreenHeight, true)) return false;
    platform::SetWindowProcedure(MainWindowProcedure);
    platform::SetSessionEndHandler(EndWithTheSession);
    SetProgramIcon();
    // The place the settings kept, when it still lies on a display; else the window stays maximised.
    const SavedWindowPlacement saved = DecodeWindowPlacement(WindowPlacement);
    if (saved.valid) {
        const platform::Rect frame{saved.left, saved.top, saved.right - saved.left, saved.bottom - saved.top};
        if (platform::RectOnDisplay(frame)) platform::SetWindowPlace(platform::WindowPlace{frame, saved.maximised});
    }
    screen::LoadSystemCursors();
    screen::LoadResourceCursors();
    screen::CurrentCursor = screen::ArrowCursor;
    platform::SetCursor(screen::ArrowCursor);
    screen::ShowMouseCursor();
    InstallWindowShell();
    // The intro plays in the bare window; the entry menu comes after it.
    if (playIntro) {
        PlayIntroMovies();
        screen::ShowMouseCursor();
        screen::CurrentCursor = screen::ArrowCursor;
        platform::SetCursor(screen::ArrowCursor);
    }
    // The entry screen's menu; a library without it leaves the window without a menu.
    SwapMenu("ENTRY_MENU", false);
    const platform::Size client = platform::ClientSize();
    // The mouse waits at the centre of the client area.
    screen::CursorPoint = ScreenPoint{client.width / 2, client.height / 2};
    screen::MoveCursorToClientPoint(client.width / 2, client.height / 2);
    if (client.width < screen::SavedScreenWidth || client.height < screen::SavedScreenHeight) screen::WarnWindowSize();
    if (!screen::LoadInterfaceBitmaps()) {
        // The texture alone missing: the frame, the fonts and the buttons are there, so the
        // window can still say which file it is in the program's own box, over a plain screen.
        const bool boxes = screen::FrameMask.Valid() && screen::RecreateBackBuffer(true);
        if (boxes) {
            DropDamagedPictureNotices();
            screen::FillSolidRect(0, 0, screen::WorkAreaWidth + 1, screen::WorkAreaHeight + 1,
                                  screen::SolidBackgroundColour);
            screen::BackBufferValid = 1;
            screen::PresentAll();
            ShowUnshownSystemBoxesInWindow(true);
        }
        ReportMissingInterfacePicture(screen::MissingInterfacePicture());
        if (boxes) ShowUnshownSystemBoxesInWindow(false);
        return false;
    }
    if (!screen::RecreateBackBuffer(true)) {
        std::fprintf(stderr, "vardane3: no room for the %d x %d back buffer\n", screen::WorkAreaWidth,
                     screen::WorkAreaHeight);
        return false;
    }
    screen::InvalidateClient();
    return true;
}

void ReportMissingInterfacePicture(const char* name) {
    const std::string damaged = screen::DamagedInterfacePicture();
    if (!damaged.empty()) {
        // Only damaged copies were found: told as damaged, by the name of the file the program read.
        std::string text = screen::DamagedPictureText(FileNameOfPath(damaged));
        std::string line = text;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '|') {
                text[i] = '\n';
                line[i] = ' ';
            }
        LogLine(line.c_str());
        std::fprintf(stderr, "vardane3: %s (%s)\n", line.c_str(), damaged.c_str());
        platform::MessageBox(text.c_str(), Text(TextId::Castrelle), platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
        return;
    }
    char text[700];
    std::snprintf(text, sizeof text, TextFormat(TextId::MissingPictureFormat), name ? name : "", GraphicsFolder.c_str());
    LogLine(text);
    std::fprintf(stderr, "vardane3: %s\n", text);
    platform::MessageBox(text, Text(TextId::Castrelle), platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

void DrawEntryScreenFrames() {
    using screen::FrameCell;
    // The texture under the whole work area, then the boxes of the screen's layout.
    screen::ClearRectToBackground(0, 0, screen::WorkAreaWidth, screen::WorkAreaHeight, true);
    screen::DrawFramedBox(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth, screen::ScreenHeight,
                          FrameCell::A, true);
    screen::DrawFramedBox(screen::HelpBoxLeft, screen::HelpBoxTop, screen::HelpBoxWidth, screen::HelpBoxHeight,
                          FrameCell::A, true);
    screen::DrawFramedBox(screen::MapFrameLeft, screen::MapFrameTop, screen::MapFrameWidth, screen::MapFrameHeight,
                          FrameCell::A, true);
    screen::DrawFramedBox(screen::MapAreaLeft - 4, screen::MapAreaTop - 4, screen::MapAreaWidth + 8,
                          screen::MapAreaHeight + 8, FrameCell::B, true);
    screen::DrawFramedBox(screen::UnitBoxLeft, screen::UnitBoxTop, screen::UnitBoxWidth, screen::UnitBoxHeight,
                          FrameCell::B, true);
    screen::DrawFramedBox(screen::TurnPanelLeft, screen::TurnPanelTop, screen::TurnPanelWidth,
                          screen::TurnPanelHeight, FrameCell::B, true);
    screen::DrawFramedBox(screen::MicroviewBoxLeft, screen::MicroviewBoxTop, screen::SidePanelWidth,
                          screen::MicroviewHeight, FrameCell::B, true);
}

void (*ScreenPainter)() = nullptr;

void RepaintScreen() {
    // The whole screen at the size the window has, even before its size change is taken.
    screen::LayOutForWindowSize();
    if (ScreenPainter && AppMode != ModeEntryScreen) {
        ScreenPainter();
        screen::BackBufferValid = 1;
        screen::PresentAll();
        return;
    }
    if (AppMode == ModeEntryScreen) {
        // No map on the entry screen: the texture, the screen's box and the help bar under the title.
        screen::ClearRectToBackground(0, 0, screen::WorkAreaWidth, screen::WorkAreaHeight, true);
        screen::DrawFramedBox(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                              screen::ScreenHeight, screen::FrameCell::A, true);
        screen::DrawFramedBox(screen::HelpBoxLeft, screen::HelpBoxTop, screen::HelpBoxWidth,
                              screen::HelpBoxHeight, screen::FrameCell::A, true);
        DrawTitleScreen();
    } else {
        DrawEntryScreenFrames();
        const platform::Size title = screen::TextWidth(screen::MediumFontRecord, EntryScreenTitle);
        screen::DrawTextAt(screen::MediumFontRecord, EntryScreenTitle, 0, screen::ClientWidth / 2 - title.width / 2,
                           screen::ClientHeight / 2 - title.height / 2);
    }
    screen::BackBufferValid = 1;
    screen::PresentAll();
}

bool OpenCommandLineFileOnScreen(const CommandLineFile& file) {
    // The opening reloads the graphics more than once (the editor, the scenario's defaults, the
    // scenario): a picture let go by one reload is taken back by the next, so that each is read once.
    screen::CSheetReuseScope reuse;
    // A refusal is a box over the screen: the screen is drawn first, or the window's first paint
    // would draw it over the box, and the box would put back, when it closes, what was never drawn.
    const bool window = platform::MainWindowExists();
    if (window && !file.path.empty() && !screen::BackBufferValid) RepaintScreen();
    if (!OpenCommandLineFile(file)) {
        // A file refused after the client was blacked out for it leaves the screen of the mode
        // the program stays in.
        if (window && !file.path.empty()) RepaintScreen();
        return false;
    }
    mapview::PrepareMainScreen();
    // The window had its paint while the game's first prompts ran on it: a back buffer marked stale
    // here would wait for another paint that never comes, and no screen drawn after would show.
    if (platform::MainWindowExists()) RepaintScreen();
    return true;
}

platform::LResult MainWindowProcedure(uint32_t message, platform::WParam wParam, platform::LParam lParam) {
    using namespace platform;
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEWHEEL)
        screen::CursorPoint = ScreenPoint{XFromLParam(lParam), YFromLParam(lParam)};
    bool handled = false;
    const LResult result = FeedShellMessage(message, wParam, lParam, handled);
    if (handled) return result;
    switch (message) {
        case WM_MOUSEMOVE:
            if (screen::CursorShown) UpdateWindowHoverHelp(nullptr, false);
            return 0;
        case WM_LBUTTONDOWN:
            DispatchClickByMode(false);
            return 0;
        case WM_RBUTTONDOWN:
            DispatchClickByMode(true);
            return 0;
        case WM_PAINT: {
            const PaintInfo paint = BeginPaint();
            if (screen::BackBufferValid) screen::PresentOnPaint(false, paint);
            else RepaintScreen();
            EndPaint(paint);
            return 0;
        }
        case WM_SIZE:
            screen::ScreenActive = 0;
            screen::RecreateBackBuffer(false);
            // The screen is drawn again from the game at once, not at the paint: a box the size
            // leaves waiting draws itself over it at its new place, and a panel opened after a
            // loop the size ended is drawn over the new screen and stays seen, instead of
            // running under a repaint that covers it.
            if (screen::ClientWidth > 0 && screen::ClientHeight > 0) RepaintScreen();
            screen::InvalidateClient();
            return 0;
        case WM_DESTROY: {
            // However it was posted, the program is closing now: nothing opens in the meantime.
            screen::MarkProgramClosing();
            // Posted by the close: the window is taken down first, which sends the message again.
            static bool destroying = false;
            if (!destroying && MainWindowExists()) {
                // However the program ends (the close, the PBEM hand-over, a refused password),
                // the settings are kept, with the window's place while it still has one. The
                // viewer's small view is not the player's: its close writes them once it has ended.
                if (AppMode != ModePlayback) WriteSettingsFile();
                destroying = true;
                DestroyMainWindow();
                destroying = false;
                if (!MainWindowExists()) return 0;
            }
            // The nested screen loops see WM_USER and leave; the top loop sees the quit.
            PostMessage(WM_USER, 0, 0);
            PostQuitMessage(0);
            return 0;
        }
        case ShellBrokenStack:
            // Met while the screen was drawn, told now that the drawing is done: the program ends
            // over it unless the stack has been mended meanwhile.
            ResolveHexUnit(static_cast<uint32_t>(wParam));
            return 0;
        case WM_TIMER:
            if (wParam == MusicTimerId) MusicTimerProc(wParam);
            return 0;
        case NextMusicTrackMessage:
            StartMusic("");
            return 0;
        default: return DefWindowProc(message, wParam, lParam);
    }
}

void ShowUnshownSystemBoxesInWindow(bool on) {
    if (!on) {
        platform::SetMessageBoxStandIn(nullptr);
        return;
    }
    platform::SetMessageBoxStandIn([](const std::string& caption, const std::string& text) {
        // One at a time: a box that fails while it is drawn (a resource gone) is told in the output only.
        static bool showing = false;
        if (showing || !platform::MainWindowExists() || screen::IsProgramClosing()) return;
        showing = true;
        // The box stands over a drawn screen: a back buffer not yet drawn would never be shown.
        if (!screen::BackBufferValid) RepaintScreen();
        const std::string shown = screen::SystemTextForMessageBox(text);
        const char* labels[9] = {Text(TextId::Continue)};
        screen::ModalMessageBox(caption.c_str(), shown.c_str(), labels);
        showing = false;
    });
}

int RunMessageLoop() {
    screen::CursorPoint.x = screen::NoMousePointX;
    platform::Message m;
    for (;;) {
        // The commands that ended a panel, carried out before anything that came after them.
        while (screen::TakeCommandKeptForTheWindow(m)) platform::DispatchMessage(m);
        if (!platform::GetMessage(m)) break;
        platform::TranslateMessage(m);
        platform::DispatchMessage(m);
    }
    return static_cast<int>(m.wParam);
}

void CloseGraphics() {
    LogLine("Closing Graphics");
    screen::ReleaseAllGdiObjects();
    screen::DeleteBackBufferBitmap();
    screen::CurrentPalette.reset();
    screen::DeleteCachedGdiObjects();
}
