/*
 * Describes what the program currently shows as lines of key=value text and keeps a file of it up
 * to date for a test to read. The idle hook, installed when an environment variable names the
 * file, builds the whole description anew and writes it if it differs from the last text written.
 * The description reads the state of screens, dialogs and editors through their own layout
 * functions, so the boxes it reports are those the screens use. Parts that are not open leave out
 * their lines, so a missing key is itself information. Coordinates are given for the whole window,
 * menu band included.
 */
#include "shell/UiState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "editors/BriefingDialogs.h"
#include "editors/ForceEditorLayout.h"
#include "editors/SetCalendarPanel.h"
#include "editors/SetEventsScreen.h"
#include "engine/session/Playback.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/EntryBoxes.h"
#include "gfx/OpenBox.h"
#include "gfx/ScreenLayout.h"
#include "mapview/Microview.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "platform/posix/Files.h"
#include "platform/sdl/MenuModel.h"
#include "platform/sdl/MenuTracking.h"
#include "platform/sdl/Window.h"
#include "screens/AirBriefing.h"
#include "screens/EquipmentSheet.h"
#include "screens/ReportFrame.h"
#include "screens/SituationBriefing.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/Movies.h"
#include "shell/PbemPanel.h"
#include "shell/PickerScreen.h"
#include "shell/PlaybackScreen.h"
#include "shell/ShellWindow.h"
#include "shell/WindowShell.h"
#include "shell/TitleScreen.h"
#include "state/Calendar.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorPanels.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/EquipmentTable.h"
#include "state/UnitTable.h"

namespace screen = gfx::screen;

namespace {

// The last text that reached the file; WriteUiStateFile compares against it to skip writes that
// would change nothing.
std::string g_written;

// A rectangle of a screen's layout, in window coordinates (under the menu band), with its name.
void Box(std::ostringstream& out, const std::string& key, const ScreenRect& r, const std::string& name = "") {
    // Layouts count y from below the menu band, so its height is added to y alone: with a band of
    // 20, a box at 10,30 of 25 x 25 becomes key=10,50,25,25. The name comes last and may hold
    // commas itself, so a reader should split off just the first four numbers.
    const int top = platform::MenuBandHeight();
    out << key << '=' << r.x << ',' << r.y + top << ',' << r.width << ',' << r.height;
    if (!name.empty()) out << ',' << name;
    out << '\n';
}

// A fixed name field as text (it need not end in a zero).
template <size_t N>
std::string Name(const char (&field)[N]) {
    // strnlen stops at the field's size, so a name that fills the whole array is taken in full
    // without reading past it.
    return std::string(field, strnlen(field, N));
}

// The "Set Events" screen: the first event shown, the buttons, each panel and the fields it shows
// with their texts, and the entries of an open kind menu by kind (enabled 1 or 0, the name).
void DescribeSetEvents(std::ostringstream& out) {
    // The clamped value is used for this description and EventScrollTop is left as it is.
    const int32_t top = ClampEventScrollTop(EventScrollTop);
    out << "events.open=1\n";
    out << "events.top=" << top << '\n';
    for (int b = 0; b < 5; ++b) {
        Box(out, "events.button." + std::to_string(b), EventButtonRect(b));
    }
    // Panels are numbered by place on the screen and named by the event they show: with top at 12,
    // panel 2 carries the name 14.
    for (int k = 0; k < EventPanelCount; ++k) {
        Box(out, "events.panel." + std::to_string(k), EventPanelRect(k), std::to_string(top + k));
        for (int f = 0; f < EventFieldCount; ++f) {
            // A field the event does not use gets no line, so a test cannot click on a box that is
            // not drawn.
            if (!IsEventFieldShown(top + k, f)) continue;
            Box(out, "events.field." + std::to_string(k) + "." + std::to_string(f), EventFieldRect(k, f),
                EventFieldText(top + k, f).c_str());
        }
    }
    platform::MenuHandle menu = SetEventsOpenMenu;
    // Without an open kind menu the description ends here, with the buttons, panels and fields
    // already written.
    if (!menu || !platform::IsMenu(menu)) return;
    const int band = platform::MenuBandHeight();
    // The menu's layout is computed again from the point where it was opened, moved down by the
    // menu band and fitted to the window. The resulting boxes are already in window coordinates,
    // so they are written directly; Box would add the band a second time.
    const platform::DropDownLayout layout = platform::LayoutDropDown(
        menu, platform::Point{SetEventsMenuPoint.x, SetEventsMenuPoint.y + band}, platform::WindowImage().Bounds());
    for (size_t i = 0; i < menu->items.size() && i < layout.items.size(); ++i) {
        const platform::MenuItem& item = menu->items[i];
        // The key is the item's id less one, not its place in the menu: id 5 is written as
        // events.menu.4. Separators and items with id 0 stand for no kind and are passed over.
        if (item.Separator() || item.id == 0) continue;
        const platform::Rect& r = layout.items[i];
        out << "events.menu." << item.id - 1 << '=' << r.x << ',' << r.y << ',' << r.width << ',' << r.height << ','
            << (item.Greyed() ? 0 : 1) << ',' << item.text << '\n';
    }
}

// The "Set Calendar" panel: where it stands, its buttons with their texts and its status lines.
void DescribeSetCalendar(std::ostringstream& out) {
    out << "calendar.open=1\n";
    Box(out, "calendar.panel", SetCalendarPanel);
    for (int b = 0; b < SetCalendarButtonCount; ++b)
        Box(out, "calendar.button." + std::to_string(b), SetCalendarButtonRect(b), SetCalendarButtonText(b).text);
    // The three status lines are written even when empty, unlike the optional parts elsewhere.
    for (int line = 0; line < 3; ++line) out << "calendar.status." << line << '=' << SetCalendarStatusLine(line).text << '\n';
}

}  // namespace

// Starts from an empty text on each call and keeps nothing between calls. The order of the parts
// is fixed, so an unchanged state gives the same text, which the comparison in WriteUiStateFile
// relies on.
std::string DescribeUiState() {
    std::ostringstream out;
    out << "mode=" << AppMode << '\n';
    out << "menu=" << ShellWindow().MenuName() << '\n';
    out << "client_top=" << platform::MenuBandHeight() << '\n';
    // The menu bar's titles, in window coordinates, with their texts as the bar has them.
    if (platform::MenuHandle bar = WindowShell().Bar().Handle()) {
        // The boxes and the items come from two lists, so the loop stops at the end of the shorter
        // one. The boxes are window coordinates already and do not go through Box.
        const std::vector<platform::Rect> titles = WindowShell().Bar().TitleRects();
        for (size_t t = 0; t < titles.size() && t < bar->items.size(); ++t)
            out << "menubar." << t << '=' << titles[t].x << ',' << titles[t].y << ',' << titles[t].width << ','
                << titles[t].height << ',' << bar->items[t].text << '\n';
    }
    // The intro, once it began: whether it still plays, and each clip opened with how its play went.
    if (IntroPlaying() || !MoviesShown().empty()) {
        out << "intro=" << (IntroPlaying() ? "playing" : "over") << '\n';
        // Indexed by the numeric value of a clip's play state, so the words must stand in the
        // order of that enumeration; a state added there needs a word here.
        static const char* const plays[] = {"opened", "playing", "input", "end", "closed"};
        const std::vector<std::string>& names = MoviesShown();
        for (size_t i = 0; i < names.size() && i < MoviePlays().size(); ++i)
            out << "intro.clip." << i << '=' << names[i] << ',' << plays[static_cast<int>(MoviePlays()[i])] << '\n';
    }
    out << "gametype=" << GameTypeLetter << '\n';
    out << "panel=" << ScreenPanelActive() << '\n';
    if (ScreenPanelActive()) {
        // A width of 0 means there is no exit button to report. The exits of the air briefing and
        // the weapon sheet are tested the same way further down.
        const ScreenRect exit = SituationBriefingExit();
        if (exit.width > 0) Box(out, "briefing.exit", exit);
        // The title of the report open on top, as its panel shows it.
        const std::string report = OpenReportTitle();
        if (!report.empty()) out << "report=" << report << '\n';
    }
    if (AppMode == ModeEntryScreen) {
        const TitleLayout& t = CurrentTitleLayout();
        for (int i = 0; i < TitleButtonCount; ++i)
            Box(out, "title.button." + std::to_string(i), t.Button(i));
    }
    // An empty folder text stands for no open folder browser.
    const std::string browsed = OpenFolderBrowserFolder();
    if (!browsed.empty()) out << "folderbrowser.folder=" << browsed << '\n';
    const PickerScreenState& p = CurrentPickerState();
    if (p.open) {
        out << "picker.open=1\n";
        out << "picker.folder=" << p.folder << '\n';
        out << "picker.count=" << p.entries.size() << '\n';
        out << "picker.selected=" << p.selectedName << '\n';
        for (int r = 0; r < ScenarioRowsShown; ++r) {
            // Rows are numbered from the top of the visible list: with listTop at 10, row 2 shows
            // entry 12. Later rows have higher indexes, so the first one past the end finishes the
            // loop.
            const int index = p.listTop + r;
            if (index >= static_cast<int>(p.entries.size())) break;
            Box(out, "picker.row." + std::to_string(r), p.layout.Row(r),
                ScenarioRowText(p.entries[static_cast<size_t>(index)]));
        }
        for (int a = 0; a < PickActionCount; ++a)
            Box(out, "picker.button." + std::to_string(a), p.layout.Button(a));
    }
    const FileDialogScreenState& f = CurrentFileDialogState();
    // The model is tested as well as the open flag because the lines below read the folder, the
    // name and the entries through it.
    if (f.open && f.model) {
        const FileDialogLayout& l = f.layout;
        out << "filedialog.open=1\n";
        out << "filedialog.save=" << (f.save ? 1 : 0) << '\n';
        out << "filedialog.title=" << f.title << '\n';
        out << "filedialog.folder=" << f.model->Folder() << '\n';
        out << "filedialog.name=" << f.model->Name() << '\n';
        Box(out, "filedialog.parent", l.Parent());
        Box(out, "filedialog.ok", l.Ok());
        Box(out, "filedialog.cancel", l.Cancel());
        for (int c = 0; c < FileDialogColumns; ++c)
            for (int r = 0; r < FileDialogRowsShown; ++r) {
                // A cell without an entry gives a negative index. The key holds the entry's index
                // in the model's list, not its cell, so the same file keeps its key when the list
                // scrolls.
                const int index = f.model->EntryAt(c, r);
                if (index < 0) continue;
                Box(out, "filedialog.entry." + std::to_string(index), l.Entry(c, r),
                    f.model->Entries()[static_cast<size_t>(index)].name);
            }
    }
    // One box is current at a time, so its kind decides between the lines of an entry field and
    // those of a message.
    const screen::OpenBox& box = screen::CurrentOpenBox();
    if (box.kind == screen::OpenBoxKind::TextEntry) {
        out << "entrybox=" << box.title << '\n';
        // What the field shows: a password only as its '*'s.
        out << "entrybox.shown=" << screen::ShownEntryText() << '\n';
    } else if (box.kind == screen::OpenBoxKind::Message) {
        out << "messagebox=" << box.title << '\n';
        // The box's lines as one, '|' between them, as the box was given them.
        std::string text;
        // Empty lines are dropped, and the bar goes in once there is text before it, so the lines
        // "Save", "" and "Now?" give Save|Now? with no bar at either end.
        for (const auto& line : box.layout.lines)
            if (line[0]) text += (text.empty() ? "" : "|") + std::string(line);
        out << "messagebox.text=" << text << '\n';
        Box(out, "messagebox.rect", ScreenRect{box.left, box.top, box.width, box.height});
        // Buttons count from 1 in the keys but from 0 in the layout: the label in slot 0 is
        // messagebox.button.1. An empty label marks a slot without a button, and the numbers of
        // the others do not move up to fill the gap.
        for (int i = 0; i < 9; ++i)
            if (box.layout.labels[i][0])
                Box(out, "messagebox.button." + std::to_string(i + 1), box.layout.Slot(i), box.layout.labels[i]);
    }
    // A negative kind means no panel is open, and kind 0 is a valid panel.
    const int32_t pbemKind = OpenPbemPanelKind();
    if (pbemKind >= 0) {
        const PbemPanelLayout& l = CurrentPbemPanelLayout();
        out << "pbem.panel=" << pbemKind << '\n';
        std::string text;
        for (const std::string& line : OpenPbemPanelLines()) text += (text.empty() ? "" : "|") + line;
        out << "pbem.text=" << text << '\n';
        Box(out, "pbem.button", l.Button(), l.HasExitButton() ? "exit" : "continue");
    }
    if (AppMode == ModeGame || AppMode == ModePlayback) {
        out << "pbem=" << PbemRecord.pbemStarted << ',' << PbemRecord.handoverKind << ',' << ScenarioEnded << '\n';
        // Fog counts as on when its option is set and the advanced rules are in force; under the
        // standard rules the line says 0 whatever the option holds.
        out << "fog=" << ((GameOptionFlags[OptionFogOfWar] && !StandardRules) ? 1 : 0) << '\n';
        out << "viewer=" << mapview::ViewingForce() << '\n';
        // The units whose counters the map shows this viewer (the top unit of each hex), so that a
        // test can tell what one side is shown of the other's.
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                if (mapview::HexShowsCounters(x, y)) out << "shown." << HexOccupant(x, y) << '=' << x << ',' << y << '\n';
    }
    if (AppMode == ModePlayback) {
        const PlaybackLayout& l = CurrentPlaybackLayout();
        out << "playback=" << PlaybackCursor << ',' << PlaybackEventCount << '\n';
        for (int i = 0; i < RecorderButtonCount; ++i)
            Box(out, "playback.button." + std::to_string(i), l.Button(i));
    }
    // The exit buttons of the air briefing and of a weapon-system sheet while one is open.
    const ScreenRect airExit = AirDialog().OpenExitButton();
    if (airExit.width > 0) Box(out, "airbriefing.exit", airExit);
    const ScreenRect sheetExit = OpenWeaponSheetExitButton();
    if (sheetExit.width > 0) Box(out, "weaponsheet.exit", sheetExit);
    if (AppMode == ModeDeploymentEditor) Box(out, "deployment.mode", mapview::DeploymentModeButton());
    if (AppMode == ModeScenarioEditor) {
        for (int32_t i = 0; i < screen::EditorPanelButtonCount; ++i)
            Box(out, "editor.button." + std::to_string(i), screen::EditorPanelButton(i));
        // The terrain chosen and the palette's tiles as drawn, by palette position.
        out << "editor.terrain=" << screen::SelectedTerrainCode << '\n';
        for (int32_t column = 0; column < 3; ++column)
            for (int32_t row = 0; row < screen::PaletteRows; ++row) {
                // Tiles run three to a row: column 2 of row 4 is PaletteFirstTile + 14. Cells of
                // the last row may lie past the tiles, and the test against NoPaletteTile leaves
                // those out.
                const int32_t position = screen::PaletteFirstTile + column + 3 * row;
                if (position < screen::NoPaletteTile)
                    Box(out, "editor.tile." + std::to_string(position), screen::PaletteCell(column, row));
            }
    }
    if ((AppMode == ModeGame || AppMode == ModeScenarioEditor || AppMode == ModeDeploymentEditor) &&
        mapview::IsMicroviewShown())
        Box(out, "microview", mapview::MicroviewPanel());
    if (SetEventsScreenOpen) DescribeSetEvents(out);
    if (SetCalendarOpen) DescribeSetCalendar(out);
    // The value is the number of the open dialog, with 0 a valid one and a negative value for
    // none.
    if (OpenBriefingDialog >= 0) {
        const BriefingDialogLayout& b = OpenBriefingDialogLayout;
        out << "textdialog.open=" << OpenBriefingDialog << '\n';
        Box(out, "textdialog.edit", b.edit);
        Box(out, "textdialog.ok", b.ok);
        Box(out, "textdialog.cancel", b.cancel);
        // The field's text on one line: a line break as "\n", a backslash doubled.
        std::string text;
        // Doubling the backslash keeps a typed backslash followed by n apart from a real line
        // break: the first becomes \\n, the second \n. Carriage returns are dropped, so both
        // styles of line ending read the same and the text stays on one line of the file.
        for (char c : OpenBriefingDialogText()) {
            if (c == '\\') text += "\\\\";
            else if (c == '\n') text += "\\n";
            else if (c != '\r') text += c;
        }
        out << "textdialog.text=" << text << '\n';
    }
    if (AppMode == ModeGame || AppMode == ModeScenarioEditor) {
        out << "force=" << CurrentForce << '\n';
        out << "turn=" << Calendar.currentTurn << '\n';
        out << "view.origin=" << mapview::ViewOriginX << ',' << mapview::ViewOriginY << '\n';
        // The view's size and where it draws, and the options that change what it draws.
        out << "zoom=" << ZoomMode << '\n';
        out << "view.cell=" << screen::HexTileWidth << ',' << screen::HexTileHeight << ',' << screen::HexColumnStep << ','
            << screen::HexRowStep << '\n';
        out << "view.grid=" << GridView << '\n';
        out << "view.units=" << UnitVisibilityView << '\n';
        Box(out, "map.area", {screen::MapAreaLeft, screen::MapAreaTop, screen::MapAreaWidth, screen::MapAreaHeight});
        out << "unit=" << CurrentUnit << '\n';
        // A current unit at or above UnitCount selects no unit; the unit line is still written,
        // but its hex and neighbours are not looked up.
        if (CurrentUnit < UnitCount) {
            const UnitRecord& u = UnitTable[CurrentUnit];
            out << "unit.hex=" << u.X << ',' << u.Y << '\n';
            // A unit can hold a position off the map. Its unit.hex line shows that position, but
            // there is no hex to find on the screen or to take neighbours from.
            if (u.X >= 0 && u.X <= MapMaxX && u.Y >= 0 && u.Y <= MapMaxY) {
                // Writes the hex and the point at the middle of its tile, which is where a test
                // would click. HexToScreen gives the tile's corner: for a corner at 100,60, a tile
                // of 50 x 44 and a band of 20, the point is 125,102. A hex scrolled out of view
                // gets no line.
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
                    // At the map's edge some sides have no hex. They are skipped without
                    // renumbering, so the number in the key remains the side itself.
                    if (nx < 0 || nx > MapMaxX || ny < 0 || ny > MapMaxY) continue;
                    centre(nx, ny, "neighbour." + std::to_string(side));
                }
            }
        }
    }
    if (AppMode == ModeForceEditor) {
        // The force editor: its panel, unit and formation, the unit's name line, the left panel's
        // buttons, by panel the force's unit rows, the formation's name line or the systems' rows,
        // and the unit's equipment lines.
        namespace fe = forceeditor;
        // Brought to 0 or 1, since it is multiplied below to find the force's range of units and
        // passed on to find its formation.
        const int force = CurrentForce == 1 ? 1 : 0;
        out << "fe.panel=" << ForceEditorPanelKind << '\n';
        out << "fe.force=" << force << '\n';
        out << "fe.unit=" << CurrentUnit << '\n';
        out << "fe.formation=" << SelectedFormation << '\n';
        out << "fe.cut=" << CutFormationSlot << '\n';
        if (CurrentUnit < static_cast<uint32_t>(UnitCount))
            Box(out, "fe.unitname", fe::UnitName(), Name(UnitTable[CurrentUnit].NAME));
        for (int place = 0; place < 7; ++place) Box(out, "fe.button." + std::to_string(place), fe::PanelButton(place));
        if (ForceEditorPanelKind == PanelForce) {
            for (int32_t row = 0; row < fe::ForceRows(); ++row) {
                // The sum is made in 64 bits so that it can be tested against the force's range
                // before it is narrowed to a unit number.
                const int64_t u = static_cast<int64_t>(ListTop) + row;
                // Each force owns a block of UnitsPerForce numbers: force 0 starts at 0 and force
                // 1 at UnitsPerForce. Rows that run past the block would show the other force's
                // units.
                if (u < force * UnitsPerForce || u >= (force + 1) * UnitsPerForce) continue;
                if (!IsUnitListed(static_cast<uint32_t>(u))) continue;
                // The text after the box is the unit's number, its formation and its name. Both
                // boxes of a row carry it, so either one identifies the unit.
                const std::string tail = std::to_string(u) + ',' + std::to_string(FormationOfUnit(static_cast<uint32_t>(u))) +
                                         ',' + Name(UnitTable[u].NAME);
                Box(out, "fe.row." + std::to_string(row), fe::ForceUnitName(row), tail);
                Box(out, "fe.second." + std::to_string(row), fe::ForceUnitSecond(row), tail);
            }
        } else if (ForceEditorPanelKind == PanelFormation) {
            // With no formation record for the selected number there is no name line to describe.
            if (const FormationRecord* f = Formation(force, SelectedFormation))
                Box(out, "fe.formationname", fe::FormationName(), Name(f->name));
        } else if (ForceEditorPanelKind == PanelSystems) {
            // The systems list's rows: each record's number, whether a unit can be given it (1) or
            // it heads a category (0), and its name.
            for (int32_t row = 0; row < fe::SystemsRows(); ++row) {
                const uint32_t item = SystemsListItem(row);
                // Tested before the name is asked for; a row without a named record gets no line,
                // and the rows after it keep their numbers.
                if (!IsNamedEquipment(item)) continue;
                Box(out, "fe.system." + std::to_string(row), fe::SystemsRow(row),
                    std::to_string(item) + ',' + (IsDefinedItem(item) ? '1' : '0') + ',' + EquipmentName(item));
            }
        }
        // The unit's equipment lines: each slot's item and its name.
        if (CurrentUnit < static_cast<uint32_t>(UnitCount)) {
            int slots[UnitSlotCount];
            // Fills slots with the numbers of the unit's slots that the list shows and returns how
            // many there are. A row leads to an item in two steps: with slots 0, 3 and 5 listed
            // and EquipmentListTop at 1, row 1 is the third listed slot, number 5, and its ItemId
            // is reported.
            const int listed = ListedEquipmentSlots(CurrentUnit, slots);
            for (int32_t row = 0; row < fe::EquipmentRows && EquipmentListTop + row < listed; ++row) {
                // A list top below zero would index before the start of slots, so such rows are
                // passed over until the sum reaches 0.
                if (EquipmentListTop + row < 0) continue;
                const uint32_t item = UnitTable[CurrentUnit].EQUIPMENT[slots[EquipmentListTop + row]].ItemId;
                Box(out, "fe.equipment." + std::to_string(row), fe::EquipmentRow(row),
                    std::to_string(item) + ',' + EquipmentName(item));
            }
        }
    }
    // The at lines cover the units of both forces without regard to fog or viewer, unlike the
    // shown lines above, so they tell where a unit is and not what a player can see.
    if (AppMode == ModeGame) {
        // The control panel's buttons of the rows shown, by index (column + 4 x row).
        for (int32_t row = 0; row < mapview::ControlPanelRowsShown(); ++row)
            for (int32_t column = 0; column < 4; ++column)
                Box(out, "panel.button." + std::to_string(column + 4 * row), mapview::ControlButton(column, row));
        // Where every unit with equipment stands, so that a test finds a unit it moved again.
        for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u)
            if (UnitHasEquipment(u, false)) out << "at." << u << '=' << UnitTable[u].X << ',' << UnitTable[u].Y << '\n';
    }
    return out.str();
}

// Runs from the idle hook, so it has to be cheap when nothing has changed: the description is
// built, but the disk is left alone if the text is the same.
void WriteUiStateFile() {
    const char* path = std::getenv(UiStateEnvironment);
    if (!path || !*path) return;
    const std::string text = DescribeUiState();
    if (text == g_written) return;
    // The text is remembered after a successful write, so a failed one is tried again at the next
    // idle call. Replacing the file in one step keeps a reader from finding half a description.
    if (platform::WriteFileAtomically(path, text.data(), text.size())) g_written = text;
}

void InstallUiStateWriter() {
    const char* path = std::getenv(UiStateEnvironment);
    // Without the variable, or with an empty one, no hook is set and the program does not spend
    // idle time on descriptions.
    if (path && *path) platform::SetIdleHook(WriteUiStateFile);
}
