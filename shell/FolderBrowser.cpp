#include "shell/FolderBrowser.h"

#include <algorithm>
#include <cstring>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Files.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Messages.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/PanelScreens.h"
#include "shell/ScenarioFolders.h"

namespace screen = gfx::screen;

namespace {

const char* const BrowserTitle = Text(TextId::SelectScenarioDirectory);
constexpr int32_t ButtonImages[4] = {10, 11, 0, 4};

struct Browser {
    FolderBrowserLayout layout;
    std::string folder;
    std::vector<std::string> rows;
    int32_t topRow = 0;
    shellpanel::CPanelHover hover;

    void Open(const std::string& path) {
        folder = path;
        rows = FolderBrowserRows(folder);
        topRow = 0;
    }
    int32_t MaxTop() const { return std::max(0, static_cast<int32_t>(rows.size()) - FolderRowsShown); }
    void Scroll(int32_t step) {
        const int32_t top = std::clamp(topRow + step, 0, MaxTop());
        if (top == topRow) return;
        topRow = top;
        DrawRows();
        screen::PresentAll();
    }
    void DrawRows() {
        const FolderBrowserLayout& l = layout;
        screen::ClearRectToBackground(l.left + 12, l.statusY - 2, FolderBrowserWidth - 24, 12, true);
        // The path and the names are cut to their strips: a long one would run past the box and
        // stay painted there when the rows scroll.
        const std::string status =
            screen::FitTextToWidth(screen::MediumFontRecord, FolderStatusText(folder), FolderBrowserWidth - 24, true);
        shellpanel::DrawPanelLine(screen::MediumFontRecord, status.c_str(), l.centreX, l.statusY, 0);
        for (int32_t i = 0; i < FolderRowsShown; ++i) {
            const int32_t y = l.rowsY + 19 * i;
            const size_t index = static_cast<size_t>(topRow + i);
            if (index < rows.size())
                screen::DrawDoubleWideTextButton(
                    l.rowsX, y, sheet::TextFaceNormal,
                    screen::FitTextToWidth(screen::MediumFontRecord, rows[index], FolderRowTextWidth, false).c_str(),
                    0, true);
            else
                screen::DrawDoubleWideTextButton(l.rowsX, y, sheet::TextFaceQuiet, "", 0, true);
        }
    }
    void Draw() {
        int32_t width = FolderBrowserWidth, height = FolderBrowserHeight, x = 0, y = 0;
        screen::OpenFramedPanel(BrowserTitle, width, height, x, y, 0, 0, false, 1, screen::SavedScreenWidth,
                                screen::SavedScreenHeight);
        layout = ComputeFolderBrowserLayout(screen::ClientWidth, screen::ClientHeight);
        DrawRows();
        for (int32_t i = 0; i < 4; ++i)
            screen::DrawButton(layout.buttonsX + 37 * i, layout.buttonsY, ButtonImages[i], false, true);
        screen::PresentAll();
    }
    void Hover() {
        const int32_t hit = FolderBrowserHit(layout, screen::CursorPoint.x, screen::CursorPoint.y);
        const bool live = hit >= FolderButtonBase || (hit >= 0 && static_cast<size_t>(topRow + hit) < rows.size());
        hover.Show("", FolderStatusText(folder), live ? screen::FingerCursor : screen::NullCursor);
    }
};

}  // namespace

FolderBrowserLayout ComputeFolderBrowserLayout(int32_t clientWidth, int32_t clientHeight) {
    FolderBrowserLayout l;
    l.left = (clientWidth - FolderBrowserWidth) / 2;
    l.top = (clientHeight - FolderBrowserHeight) / 2;
    l.centreX = l.left + FolderBrowserWidth / 2;
    l.statusY = l.top + 24;
    l.rowsX = l.left + (FolderBrowserWidth - 264) / 2;
    l.rowsY = l.top + 40;
    l.buttonsX = l.left + (FolderBrowserWidth - (3 * 37 + 25)) / 2;
    l.buttonsY = l.top + FolderBrowserHeight - 60;
    return l;
}

int32_t FolderBrowserHit(const FolderBrowserLayout& l, int32_t x, int32_t y) {
    for (int32_t i = 0; i < FolderRowsShown; ++i)
        if (shellpanel::InBox(x, y, l.rowsX, l.rowsY + 19 * i, 263, 16)) return i;
    for (int32_t i = 0; i < 4; ++i)
        if (shellpanel::InBox(x, y, l.buttonsX + 37 * i, l.buttonsY, 25, 25)) return FolderButtonBase + i;
    return -1;
}

std::vector<std::string> FolderBrowserRows(const std::string& folder) {
    std::vector<std::string> rows;
    if (ParentFolder(folder) != folder) rows.push_back("..");
    for (const std::string& name : ListSubfolders(folder)) rows.push_back(name);
    return rows;
}

std::string FolderStatusText(const std::string& path) {
    constexpr size_t shown = 36;
    if (path.size() <= shown) return path;
    // Cut on a character boundary: never inside a UTF-8 sequence.
    size_t start = path.size() - shown;
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80) ++start;
    return "..." + path.substr(start);
}

namespace {
const Browser* ShownBrowser = nullptr;
}  // namespace

std::string OpenFolderBrowserFolder() { return ShownBrowser ? ShownBrowser->folder : std::string(); }

std::string BrowseScenarioFolder(const std::string& current) {
    Browser b;
    ShownBrowser = &b;
    b.Open(platform::FolderExists(current) ? current : DataFolder);
    b.Draw();
    SetScreenPanelActive(1);
    screen::FlushUserMessages();
    b.Hover();
    std::string chosen;
    platform::Message m;
    bool done = false;
    while (!done) {
        if (!platform::GetMessage(m)) break;
        switch (m.message) {
            case platform::WM_USER: done = true; break;
            case platform::WM_COMMAND:
            case platform::WM_DESTROY:
                // The window's end or a command: nothing chosen, and the message goes on.
                platform::PostMessage(m.message, m.wParam, m.lParam);
                chosen.clear();
                done = true;
                break;
            case platform::WM_SIZE:
                screen::ScreenActive = 0;
                platform::PostMessage(m.message, m.wParam, m.lParam);
                chosen.clear();
                done = true;
                break;
            case screen::MessageWheelStepUp: b.Scroll(-1); break;
            case screen::MessageWheelStepDown: b.Scroll(1); break;
            case platform::WM_MOUSEMOVE:
                screen::CursorPoint = ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
                b.Hover();
                break;
            case platform::WM_CHAR:
                if (m.wParam == 13) {
                    chosen = b.folder;
                    done = true;
                } else if (m.wParam == 27) {
                    chosen.clear();
                    done = true;
                }
                break;
            case platform::WM_KEYDOWN: platform::TranslateMessage(m); break;
            case platform::WM_LBUTTONDOWN: {
                screen::CursorPoint = ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
                const int32_t hit = FolderBrowserHit(b.layout, screen::CursorPoint.x, screen::CursorPoint.y);
                if (hit >= 0 && hit < FolderRowsShown && static_cast<size_t>(b.topRow + hit) < b.rows.size()) {
                    const int32_t y = b.layout.rowsY + 19 * hit;
                    PlayUiSound("click");
                    screen::DrawDoubleWideButtonPressedImage(b.layout.rowsX, y);
                    screen::WaitMouseButtonsUp();
                    const std::string& row = b.rows[static_cast<size_t>(b.topRow + hit)];
                    b.Open(row == ".." ? ParentFolder(b.folder) : b.folder + (b.folder == "/" ? "" : "/") + row);
                    b.DrawRows();
                    screen::PresentAll();
                    b.Hover();
                } else if (hit >= FolderButtonBase) {
                    const int32_t button = hit - FolderButtonBase;
                    shellpanel::PressButton(b.layout.buttonsX + 37 * button, b.layout.buttonsY);
                    if (button == 0) b.Scroll(-1);
                    if (button == 1) b.Scroll(1);
                    if (button == 2) {
                        chosen = b.folder;
                        done = true;
                    }
                    if (button == 3) {
                        chosen.clear();
                        done = true;
                    }
                } else {
                    platform::Beep(0, 0);
                }
                break;
            }
            default:
                if (m.message >= platform::WM_MOUSEMOVE && m.message <= platform::WM_MBUTTONDBLCLK) break;
                platform::TranslateMessage(m);
                platform::DispatchMessage(m);
                break;
        }
        if (!screen::ScreenActive) {
            chosen.clear();
            break;
        }
    }
    ShownBrowser = nullptr;
    SetScreenPanelActive(0);
    screen::RestoreSavedScreen();
    screen::PresentAll();
    return chosen;
}

void OfferScenarioFolderOnFirstRun() {
    if (LastFileFolder[0]) return;
    const std::string start = DefaultScenarioFolder();
    DrawWaitBanner(true);
    const std::string chosen = BrowseScenarioFolder(start);
    const std::string folder = chosen.empty() ? start : chosen;
    if (folder.size() < sizeof LastFileFolder) {
        std::memcpy(LastFileFolder, folder.c_str(), folder.size() + 1);
        // Kept at once: the session may end where nothing else writes the settings.
        WriteSettingsFile();
    }
}
