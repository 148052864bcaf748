#include "shell/UiState.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/ScreenLayout.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "screens/SituationBriefing.h"
#include "shell/FileDialogScreen.h"
#include "shell/PickerScreen.h"
#include "shell/ShellWindow.h"
#include "shell/TitleScreen.h"
#include "state/Calendar.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace screen = gfx::screen;

namespace {

std::string g_written;

void Box(std::ostringstream& out, const std::string& key, int x, int y, int w, int h, const std::string& name = "") {
    const int top = platform::MenuBandHeight();
    out << key << '=' << x << ',' << y + top << ',' << w << ',' << h;
    if (!name.empty()) out << ',' << name;
    out << '\n';
}

}  // namespace

std::string DescribeUiState() {
    std::ostringstream out;
    out << "mode=" << AppMode << '\n';
    out << "menu=" << ShellWindow().MenuName() << '\n';
    out << "client_top=" << platform::MenuBandHeight() << '\n';
    out << "gametype=" << GameTypeLetter << '\n';
    out << "panel=" << ScreenPanelActive() << '\n';
    if (ScreenPanelActive()) {
        const ScreenRect exit = SituationBriefingExit();
        if (exit.width > 0) Box(out, "briefing.exit", exit.x, exit.y, exit.width, exit.height);
    }
    if (AppMode == ModeEntryScreen) {
        const TitleLayout& t = CurrentTitleLayout();
        for (int i = 0; i < TitleButtonCount; ++i)
            Box(out, "title.button." + std::to_string(i), t.buttonsX + i * TitleButtonStep, t.buttonsY, 25, 25);
    }
    // A question box: its buttons by number, each with its label.
    if (const screen::MessageBoxLayout* b = screen::ShownMessageBox()) {
        out << "box.open=1\n";
        for (int i = 0; i < b->lastButton; ++i)
            if (b->labels[i][0]) Box(out, "box.button." + std::to_string(i), b->left + 12, b->firstButtonTop + 17 * i, 136, 17, b->labels[i]);
    }
    const PickerScreenState& p = CurrentPickerState();
    if (p.open) {
        out << "picker.open=1\n";
        out << "picker.folder=" << p.folder << '\n';
        out << "picker.count=" << p.entries.size() << '\n';
        out << "picker.selected=" << p.selectedName << '\n';
        for (int r = 0; r < ScenarioRowsShown; ++r) {
            const int index = p.listTop + r;
            if (index >= static_cast<int>(p.entries.size())) break;
            Box(out, "picker.row." + std::to_string(r), p.layout.rowsX, p.layout.rowsY + r * PickerRowStep,
                PickerRowWidth, PickerRowHeight, ScenarioRowText(p.entries[static_cast<size_t>(index)]));
        }
        for (int a = 0; a < PickActionCount; ++a)
            Box(out, "picker.button." + std::to_string(a), p.layout.buttonX[static_cast<size_t>(a)], p.layout.buttonsY,
                25, 25);
    }
    const FileDialogScreenState& f = CurrentFileDialogState();
    if (f.open && f.model) {
        const FileDialogLayout& l = f.layout;
        out << "filedialog.open=1\n";
        out << "filedialog.save=" << (f.save ? 1 : 0) << '\n';
        out << "filedialog.folder=" << f.model->Folder() << '\n';
        out << "filedialog.name=" << f.model->Name() << '\n';
        Box(out, "filedialog.parent", l.ParentX(), l.ParentY(), 136, 17);
        Box(out, "filedialog.ok", l.OkX(), l.ButtonsY(), 136, 17);
        Box(out, "filedialog.cancel", l.CancelX(), l.ButtonsY(), 136, 17);
        for (int c = 0; c < FileDialogColumns; ++c)
            for (int r = 0; r < FileDialogRowsShown; ++r) {
                const int index = f.model->EntryAt(c, r);
                if (index < 0) continue;
                Box(out, "filedialog.entry." + std::to_string(index), l.RowX(c), l.RowY(r), 264, 17,
                    f.model->Entries()[static_cast<size_t>(index)].name);
            }
    }
    if (AppMode == ModeGame || AppMode == ModeScenarioEditor) {
        out << "force=" << CurrentForce << '\n';
        out << "turn=" << Calendar.currentTurn << '\n';
        out << "view.origin=" << mapview::ViewOriginX << ',' << mapview::ViewOriginY << '\n';
        out << "unit=" << CurrentUnit << '\n';
        if (CurrentUnit < UnitCount) {
            const UnitRecord& u = UnitTable[CurrentUnit];
            out << "unit.hex=" << u.X << ',' << u.Y << '\n';
            if (u.X >= 0 && u.X <= MapMaxX && u.Y >= 0 && u.Y <= MapMaxY) {
                auto centre = [&](int32_t hx, int32_t hy, const std::string& key) {
                    if (!mapview::IsHexOnScreen(hx, hy)) return;
                    const ScreenPoint s = mapview::HexToScreen(hx, hy);
                    const int top = platform::MenuBandHeight();
                    out << key << '=' << hx << ',' << hy << ',' << s.x + screen::HexTileWidth / 2 << ','
                        << s.y + screen::HexTileHeight / 2 + top << '\n';
                };
                centre(u.X, u.Y, "unit.screen");
                for (int side = 0; side < HexSideCount; ++side) {
                    int32_t nx = 0, ny = 0;
                    HexNeighbour(u.X, u.Y, side, nx, ny);
                    if (nx < 0 || nx > MapMaxX || ny < 0 || ny > MapMaxY) continue;
                    centre(nx, ny, "neighbour." + std::to_string(side));
                }
            }
        }
    }
    if (AppMode == ModeGame) {
        // Where every unit with equipment stands, so that a test finds a unit it moved again.
        for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u)
            if (UnitHasEquipment(u, false)) out << "at." << u << '=' << UnitTable[u].X << ',' << UnitTable[u].Y << '\n';
    }
    return out.str();
}

void WriteUiStateFile() {
    const char* path = std::getenv(UiStateEnvironment);
    if (!path || !*path) return;
    const std::string text = DescribeUiState();
    if (text == g_written) return;
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), path) != 0) {
        std::remove(temporary.c_str());
        return;
    }
    g_written = text;
}

void InstallUiStateWriter() {
    const char* path = std::getenv(UiStateEnvironment);
    if (path && *path) platform::SetIdleHook(WriteUiStateFile);
}
