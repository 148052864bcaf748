/*
 * Lets the player walk through folders in a framed panel and hands back the one chosen, or an
 * empty string. BrowseScenarioFolder keeps one Browser on its stack, loads a folder into it, draws
 * the panel and runs the modal loop, which turns hover, wheel, keys and clicks into calls on that
 * Browser. Loading a folder paints nothing, so drawing and presenting must follow it. Drawing and
 * hit testing work from the same layout, which Draw computes and which must therefore exist before
 * the first hover or click. A pointer to the Browser answers outside questions about the open
 * folder while the loop runs.
 */
#include "shell/FolderBrowser.h"

#include <algorithm>
#include <cstring>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TextDrawing.h"
#include "platform/posix/Files.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/PanelScreens.h"
#include "shell/ScenarioFolders.h"

namespace screen = gfx::screen;

namespace {

const char* const BrowserTitle = Text(TextId::SelectScenarioDirectory);
// Indexed by button number, so the order must stay that of OnClick's tests: up, down, choose,
// cancel.
constexpr int32_t ButtonImages[4] = {10, 11, 0, 4};

struct Browser {
    FolderBrowserLayout layout;
    std::string folder;
    std::vector<std::string> rows;
    int32_t topRow = 0;
    shellpanel::CPanelHover hover;

    // Starts the list at its top again, since the old position means nothing in another folder's
    // rows.
    void Open(const std::string& path) {
        folder = path;
        rows = FolderBrowserRows(folder);
        topRow = 0;
    }
    // The highest topRow that still fills the panel: 20 rows with 15 shown give 5. The floor of 0
    // for short lists also keeps the upper bound of Scroll's clamp from falling below its lower
    // one.
    int32_t MaxTop() const { return std::max(0, static_cast<int32_t>(rows.size()) - FolderRowsShown); }
    void Scroll(int32_t step) {
        const int32_t top = std::clamp(topRow + step, 0, MaxTop());
        // At either end of the list nothing moves, so the redraw is saved.
        if (top == topRow) return;
        topRow = top;
        DrawRows();
        screen::PresentAll();
    }
    // Paints the path line and all 15 row places from topRow on. Places past the end of the list
    // get an empty quiet face, which covers names left by a longer folder. It does not present;
    // the callers do that once their drawing is complete.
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
        // Stored before DrawRows, which takes its positions from it, and kept for the later hit
        // tests.
        layout = ComputeFolderBrowserLayout(screen::ClientWidth, screen::ClientHeight);
        DrawRows();
        for (int32_t i = 0; i < 4; ++i)
            screen::DrawButton(layout.buttonsX + 37 * i, layout.buttonsY, ButtonImages[i], false, true);
        screen::PresentAll();
    }
    void Hover() {
        const int32_t hit = FolderBrowserHit(layout, screen::CursorPoint.x, screen::CursorPoint.y);
        // Buttons are live at once, but a row only when a folder stands in it: with 4 rows, hit 3
        // gets the finger cursor and hit 4 does not.
        const bool live = hit >= FolderButtonBase || (hit >= 0 && static_cast<size_t>(topRow + hit) < rows.size());
        hover.Show("", FolderStatusText(folder), live ? screen::FingerCursor : screen::NullCursor);
    }
};

}  // namespace

// Centres everything from the client size. For a width of 1024, left is (1024 - 312) / 2 = 356 and
// the 264-wide rows start 24 further in, at 380. The 15 rows end above the buttons: the last
// starts at top + 40 + 14 * 19 = top + 306, and the buttons at top + 340.
FolderBrowserLayout ComputeFolderBrowserLayout(int32_t clientWidth, int32_t clientHeight) {
    FolderBrowserLayout l;
    l.left = (clientWidth - FolderBrowserWidth) / 2;
    l.top = (clientHeight - FolderBrowserHeight) / 2;
    l.centreX = l.left + FolderBrowserWidth / 2;
    l.statusY = l.top + 24;
    l.rowsX = l.left + (FolderBrowserWidth - 264) / 2;
    l.rowsY = l.top + 40;
    l.buttonsX = l.left + (FolderBrowserWidth - (3 * 37 + sheet::ButtonSize)) / 2;
    l.buttonsY = l.top + FolderBrowserHeight - 60;
    return l;
}

// Works from geometry alone, so a row number may come back for a place with no folder in it; the
// callers compare topRow plus the row with the list's size.
int32_t FolderBrowserHit(const FolderBrowserLayout& l, int32_t x, int32_t y) {
    for (int32_t i = 0; i < FolderRowsShown; ++i)
        if (shellpanel::InBox(x, y, l.rowsX, l.rowsY + 19 * i, 263, 16)) return i;
    for (int32_t i = 0; i < 4; ++i)
        if (shellpanel::InBox(x, y, l.buttonsX + 37 * i, l.buttonsY, sheet::ButtonSize, sheet::ButtonSize))
            return FolderButtonBase + i;
    return -1;
}

std::vector<std::string> FolderBrowserRows(const std::string& folder) {
    std::vector<std::string> rows;
    // At the root the parent is the folder itself, so no ".." is offered there.
    if (ParentFolder(folder) != folder) rows.push_back("..");
    for (const std::string& name : ListSubfolders(folder)) rows.push_back(name);
    return rows;
}

std::string FolderStatusText(const std::string& path) {
    constexpr int32_t shown = 36;
    if (Utf8Characters(path) <= shown) return path;
    // The width handed over counts the three dots too: a path of 50 characters becomes "..." and
    // its last 36, 39 in all. Characters are counted, not bytes, so accented names are not cut
    // short.
    return CutToWidth(path, shown + 3, Utf8Characters, true);
}

namespace {
const Browser* ShownBrowser = nullptr;
}  // namespace

std::string OpenFolderBrowserFolder() { return ShownBrowser ? ShownBrowser->folder : std::string(); }

namespace {

// The browser inside the toolkit's modal loop: its rows, its four buttons and the wheel. Enter
// chooses the folder shown, Escape nothing.
class CFolderBrowserLoop : public gfx::CModalPanel {
public:
    explicit CFolderBrowserLoop(Browser& browser) : gfx::CModalPanel(gfx::ModalButtons::Left), b(browser) {}

    void OnHover() override { b.Hover(); }
    void OnWheel(int32_t step) override { b.Scroll(step); }
    // Choosing does not leave the loop from here: Choose sets endNow, and the step returned is
    // Continue either way.
    gfx::ModalStep OnChar(uint32_t character) override {
        if (character == platform::CharEnter) Choose(b.folder);
        else if (character == platform::CharEscape) Choose("");
        return gfx::ModalStep::Continue;
    }
    bool OnClick(const platform::Message&) override {
        const int32_t hit = FolderBrowserHit(b.layout, screen::CursorPoint.x, screen::CursorPoint.y);
        // The row on the panel is turned into an index of the list: with topRow 2, a click on row
        // 3 opens rows[5].
        if (hit >= 0 && hit < FolderRowsShown && static_cast<size_t>(b.topRow + hit) < b.rows.size()) {
            const int32_t y = b.layout.rowsY + 19 * hit;
            PlayUiSound("click");
            screen::DrawDoubleWideButtonPressedImage(b.layout.rowsX, y);
            screen::WaitMouseButtonsUp();
            const std::string& row = b.rows[static_cast<size_t>(b.topRow + hit)];
            // The new path is built as a temporary before Open runs. That matters because row
            // refers into the list that Open replaces, so row must not be used after this call. At
            // the root no second slash is added: "/" and "home" give "/home".
            b.Open(row == ".." ? ParentFolder(b.folder) : b.folder + (b.folder == "/" ? "" : "/") + row);
            b.DrawRows();
            screen::PresentAll();
            b.Hover();
            return true;
        }
        // Takes in both a miss (-1) and a row place with no folder behind it.
        if (hit < FolderButtonBase) return false;
        const int32_t button = hit - FolderButtonBase;
        shellpanel::PressButton(b.layout.buttonsX + 37 * button, b.layout.buttonsY);
        if (button == 0) b.Scroll(-1);
        if (button == 1) b.Scroll(1);
        if (button == 2) Choose(b.folder);
        if (button == 3) Choose("");
        return true;
    }

    std::string chosen;

private:
    void Choose(const std::string& folder) {
        chosen = folder;
        endNow = true;
    }
    Browser& b;
};

}  // namespace

std::string BrowseScenarioFolder(const std::string& current) {
    Browser b;
    // Points at a local, so it must be cleared before this function returns.
    ShownBrowser = &b;
    b.Open(platform::FolderExists(current) ? current : DataFolder);
    b.Draw();
    SetScreenPanelActive(1);
    screen::FlushUserMessages();
    b.Hover();
    CFolderBrowserLoop loop(b);
    // The loop object outlives the run, so its choice can still be read and cleared below.
    const gfx::ModalLoopEnd end = gfx::RunModalLoop(loop);
    // Only a choice (Enter or the choose button) names a folder; every other ending chooses nothing.
    if (end.reason != gfx::ModalEnd::Ended) loop.chosen.clear();
    // The window's end goes on to the window (a command the loop has passed on itself).
    if (end.reason == gfx::ModalEnd::WindowEnd)
        platform::PostMessage(end.message.message, end.message.wParam, end.message.lParam);
    ShownBrowser = nullptr;
    SetScreenPanelActive(0);
    screen::RestoreSavedScreen();
    screen::PresentAll();
    return loop.chosen;
}

void OfferScenarioFolderOnFirstRun() {
    // A folder already set means there is nothing to offer.
    if (LastFileFolder[0]) return;
    const std::string start = DefaultScenarioFolder();
    DrawWaitBanner(true);
    const std::string chosen = BrowseScenarioFolder(start);
    const std::string folder = chosen.empty() ? start : chosen;
    // Strictly smaller, as the copy takes one byte more for the closing zero. A path that does not
    // fit is neither stored nor written, leaving the setting empty.
    if (folder.size() < sizeof LastFileFolder) {
        std::memcpy(LastFileFolder, folder.c_str(), folder.size() + 1);
        // Kept at once: the session may end where nothing else writes the settings.
        WriteSettingsFile();
    }
}
