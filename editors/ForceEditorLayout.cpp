// The force editor's layout.
#include "editors/ForceEditorLayout.h"

#include <algorithm>

#include "core/TextIds.h"
#include "core/TextTable.h"

#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"

namespace forceeditor {

namespace screen = gfx::screen;

namespace {

// Below the box's title band; the panels end where the help lines' strip at the box's bottom
// begins.
constexpr int32_t PanelTop = 22;
// Each half of the box holds one panel with 12 pixels free on either side, which leaves 24 between
// the two.
constexpr int32_t PanelWidth = BoxWidth / 2 - 24;
// The 22 above the panels and these 52 together leave 30 pixels under them for the help lines.
constexpr int32_t PanelHeight = BoxHeight - 52;
constexpr int32_t SystemsListTop = 28, ForceListTop = 30, MemberListTop = 46;
constexpr int32_t ButtonRowFromBottom = 37;
constexpr int32_t UnitListTop = 100;
constexpr int32_t PickerTop = 24;  // the picker boxes' grids start under their title band
constexpr int32_t CategoryPickerWidth = 351;
constexpr int32_t CategoryRowsTop = 22, CategoryRow = 19, CategoryMargin = 28;
// 130 cells for the 118 flags; nine full rows hold 117, so the tenth is needed for the last one.
constexpr int32_t FlagColumns = 13, FlagRows = 10, FlagWidth = 33, FlagHeight = 23;
constexpr int32_t Frame = sheet::FrameStrip;

ScreenRect Rect(int32_t x, int32_t y, int32_t w, int32_t h) { return ScreenRect{x, y, w, h}; }
// The box of a text drawn at y, from the rows it inks above y down to bottom.
ScreenRect TextDownTo(int32_t left, int32_t y, int32_t width, int32_t bottom) {
    // Callers give bottom as a coordinate, not a height.
    return gfx::LineBox(left, y, width, bottom - y + gfx::TextInkAbove);
}

}  // namespace

bool Contains(ScreenRect r, ScreenPoint p) {
    // The right and bottom edges are outside, so a point on the border of two adjoining rows
    // belongs to just one of them.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// Worked out at each call from the screen origin; the panels and all their parts build on it and
// so move with it.
ScreenRect Box() { return Rect(screen::ScreenOriginX + 10, screen::ScreenOriginY + 11, BoxWidth, BoxHeight); }
ScreenRect BoxTitle() { return Rect(Box().x + 2 * Frame, Box().y + Frame, BoxWidth - 4 * Frame, PanelTop - Frame); }
ScreenRect PanelTitle(ScreenRect p) {
    return TextDownTo(p.x + 2 * Frame, p.y + 8, p.width - 4 * Frame, p.y + SystemsListTop);
}
// The text starts 6 inside the cell and stops 2 short of its right edge.
ScreenRect RowTextBox(ScreenRect cell) {
    return TextDownTo(cell.x + 6, cell.y + 3, cell.width - 8, cell.y + cell.height);
}
ScreenRect LeftPanel() { return Rect(Box().x + 12, Box().y + PanelTop, PanelWidth, PanelHeight); }
ScreenRect UnitPanel() { return Rect(Box().x + BoxWidth / 2 + 12, Box().y + PanelTop, PanelWidth, PanelHeight); }
// Whole rows only. The 112 covers the space above the list and the button row below it: from a top
// of 28 the last row ends at least 47 pixels above the buttons.
int32_t SystemsRows() { return (PanelHeight - 112) / SystemsRowHeight; }
int32_t ForceRows() { return (PanelHeight - 112) / UnitRowHeight; }

ScreenRect SystemsRow(int32_t row) {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + 8, p.y + SystemsListTop + SystemsRowHeight * row, p.width - 16, SystemsRowHeight);
}
ScreenRect ForceNameBox() {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + (p.width - sheet::TextButtonWidth) / 2, p.y + 7, sheet::TextButtonWidth, sheet::TextButtonHeight);
}
ScreenRect ForceUnitName(int32_t row) {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + 4, p.y + ForceListTop + UnitRowHeight * row, 136, UnitRowHeight);
}
// Starts 138 after a name 136 wide, so 2 pixels between the columns belong to neither.
ScreenRect ForceUnitSecond(int32_t row) {
    const ScreenRect n = ForceUnitName(row);
    return Rect(n.x + 138, n.y, 136, UnitRowHeight);
}
// One row of places shared by the systems, force and formation panels; HitTest decides what a
// place means in each.
ScreenRect PanelButton(int32_t place) {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + 16 + ButtonPitch * place, p.y + p.height - ButtonRowFromBottom, sheet::ButtonSize,
                sheet::ButtonSize);
}
ScreenRect FormationName() {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + 4, p.y + 7, sheet::TextButtonWidth, sheet::TextButtonHeight);
}
ScreenRect FormationScope() {
    const ScreenRect n = FormationName();
    return Rect(n.x + 138, n.y, sheet::TextButtonWidth, sheet::TextButtonHeight);
}
ScreenRect FormationValues() {
    const ScreenRect p = LeftPanel();
    return TextDownTo(p.x + 8, p.y + 29, p.width - 16, p.y + MemberListTop);
}
// 0 is the button at the top of the member list, 1 the one 251 pixels below it.
ScreenRect FormationScroll(int32_t which) {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + p.width - 31, p.y + MemberListTop + 251 * which, sheet::ButtonSize, sheet::ButtonSize);
}
ScreenRect MemberName(int32_t row) {
    const ScreenRect p = LeftPanel();
    return Rect(p.x + 4, p.y + MemberListTop + UnitRowHeight * row, 136, UnitRowHeight);
}
ScreenRect MemberValues(int32_t row) {
    const ScreenRect n = MemberName(row);
    return Rect(n.x + 138, n.y, 100, UnitRowHeight);
}

ScreenRect UnitName() {
    return Rect(UnitPanel().x + 8, UnitPanel().y + 8, sheet::TextButtonWidth, sheet::TextButtonHeight);
}
ScreenRect UnitSizeButton() {
    return Rect(UnitPanel().x + 156, UnitPanel().y + 4, sheet::ButtonSize, sheet::ButtonSize);
}
ScreenRect UnitColourButton() {
    return Rect(UnitPanel().x + 193, UnitPanel().y + 4, sheet::ButtonSize, sheet::ButtonSize);
}
ScreenRect UnitIconBox() { return Rect(UnitPanel().x + UnitPanel().width - 42, UnitPanel().y + 2, 30, 30); }
ScreenRect UnitButton(int32_t index) {
    return Rect(UnitPanel().x + 8 + ButtonPitch * index, UnitPanel().y + 36, sheet::ButtonSize, sheet::ButtonSize);
}
ScreenRect UnitLine(int32_t line) {
    const ScreenRect p = UnitPanel();
    // The second column ends 4 inside the frame.
    const int32_t left = p.x + 8 + (line % 2) * 138;
    const int32_t width = line % 2 ? p.x + p.width - 2 * Frame - left : 134;
    return gfx::LineBox(left, p.y + 68 + 14 * (line / 2), width, 14);
}
ScreenRect EquipmentRow(int32_t row) {
    return Rect(UnitPanel().x + 8, UnitPanel().y + UnitListTop + EquipmentRowHeight * row, UnitPanel().width - 16,
                EquipmentRowHeight);
}
ScreenRect EquipmentCountButton(int32_t row) {
    const ScreenRect r = EquipmentRow(row);
    return Rect(r.x, r.y, 55, 19);
}
ScreenRect EquipmentCountText(int32_t row) {
    const ScreenRect b = EquipmentCountButton(row);
    return TextDownTo(b.x + 2, b.y + 5, b.width - 4, b.y + b.height);
}
ScreenRect EquipmentNameText(int32_t row) {
    const ScreenRect r = EquipmentRow(row);
    // The name lies between the 60 pixels kept for the count button and the 30 of the authorised
    // number, with 4 free before the latter.
    return TextDownTo(r.x + 60, r.y + 5, r.width - 30 - 4 - 60, r.y + r.height);
}
// Lets a name run on into the part of the authorised column that a short number leaves free. A
// number 12 wide in the 30 pixels gives the name 18 more; one that fills the column, or is wider,
// leaves the usual width, and the name never gets narrower.
ScreenRect EquipmentNameTextBeside(int32_t row, int32_t authorisedWidth) {
    const ScreenRect name = EquipmentNameText(row), count = EquipmentAuthorisedText(row);
    const int32_t right = count.x + count.width - std::clamp(authorisedWidth, 0, count.width) - 4;
    return ScreenRect{name.x, name.y, std::max(name.width, right - name.x), name.height};
}
ScreenRect EquipmentAuthorisedText(int32_t row) {
    const ScreenRect r = EquipmentRow(row);
    return TextDownTo(r.x + r.width - 30, r.y + 5, 30, r.y + r.height);
}

// Goes from the outside in: box, panel, then the parts, with the panel's own spot when no part is
// hit. The index is the button's place or the visible row, not the number of a unit or an item.
// The rectangles are the layout functions above, so a part moved there is hit at its new place.
Hit HitTest(ScreenPoint p, int32_t kind) {
    if (!Contains(Box(), p)) return {Spot::Outside, 0};
    // Tested before kind is looked at, since the unit panel is the same beside all three left
    // panels.
    if (Contains(UnitPanel(), p)) {
        if (Contains(UnitName(), p)) return {Spot::UnitName, 0};
        if (Contains(UnitSizeButton(), p)) return {Spot::UnitSize, 0};
        if (Contains(UnitColourButton(), p)) return {Spot::UnitColour, 0};
        if (Contains(UnitIconBox(), p)) return {Spot::UnitIcon, 0};
        for (int32_t i = 0; i < 7; ++i)
            if (Contains(UnitButton(i), p)) return {Spot::UnitButton, i};
        // Only the count button of a row answers; a click on the equipment's name counts as the
        // bare panel.
        for (int32_t r = 0; r < EquipmentRows; ++r)
            if (Contains(EquipmentCountButton(r), p)) return {Spot::UnitEquipment, r};
        return {Spot::UnitPanel, 0};
    }
    if (!Contains(LeftPanel(), p)) return {Spot::Box, 0};
    switch (kind) {
        case 0:
            // This panel answers on six places, the other two on seven.
            for (int32_t i = 0; i < 6; ++i)
                if (Contains(PanelButton(i), p)) return {Spot::SystemsButton, i};
            for (int32_t r = 0; r < SystemsRows(); ++r)
                if (Contains(SystemsRow(r), p)) return {Spot::SystemsRow, r};
            return {Spot::SystemsPanel, 0};
        case 1:
            if (Contains(PanelButton(0), p)) return {Spot::ForceFlag, 0};
            // The flag has taken place 0, and the other buttons keep their place as index, so it
            // runs from 1 to 6.
            for (int32_t i = 1; i < 7; ++i)
                if (Contains(PanelButton(i), p)) return {Spot::ForceButton, i};
            if (Contains(ForceNameBox(), p)) return {Spot::ForceName, 0};
            for (int32_t r = 0; r < ForceRows(); ++r) {
                if (Contains(ForceUnitName(r), p)) return {Spot::ForceUnitName, r};
                if (Contains(ForceUnitSecond(r), p)) return {Spot::ForceUnitSecond, r};
            }
            return {Spot::ForcePanel, 0};
        // Any kind other than 0 and 1 is treated as the formation panel.
        default:
            if (Contains(FormationName(), p)) return {Spot::FormationName, 0};
            if (Contains(FormationScope(), p)) return {Spot::FormationScope, 0};
            for (int32_t i = 0; i < 2; ++i)
                if (Contains(FormationScroll(i), p)) return {Spot::FormationScroll, i};
            for (int32_t i = 0; i < 7; ++i)
                if (Contains(PanelButton(i), p)) return {Spot::FormationButton, i};
            for (int32_t r = 0; r < MemberRows; ++r)
                if (Contains(MemberName(r), p)) return {Spot::FormationMember, r};
            return {Spot::FormationPanel, 0};
    }
}

ScreenRect HelpStrip() {
    const ScreenRect p = LeftPanel();
    const int32_t top = p.y + p.height;
    // What the panels leave at the bottom of the box: 30 pixels, over its whole width.
    return Rect(Box().x, top, BoxWidth, Box().y + BoxHeight - top);
}

namespace {

// The room a picker has: the 632 x 434 screen down to the help lines' strip.
int32_t PickerRoomTop() { return screen::ScreenOriginY; }
int32_t PickerRoomBottom() { return HelpStrip().y; }

// The category picker's columns and the rows of each.
struct CategoryColumns {
    int32_t columns, rows, pitch;
};
CategoryColumns CategoryLayout(int32_t categories) {
    // With no categories it still lays out one row, which keeps the division by columns below away
    // from zero.
    const int32_t n = std::max(categories, 1);
    const int32_t most = std::max(1, (PickerRoomBottom() - PickerRoomTop() - CategoryMargin) / CategoryRow);
    // Both divisions round up. If 18 rows fit, 20 categories take 2 columns of 10 and 37 take 3
    // columns of 13, so the columns are evenly filled instead of the last being nearly empty.
    const int32_t columns = (n + most - 1) / most;
    const int32_t rows = (n + columns - 1) / columns;
    // One column keeps its 351 pixels; more share the editor box's width.
    const int32_t pitch = columns == 1 ? CategoryPickerWidth : (BoxWidth - 16) / columns;
    return {columns, rows, pitch};
}

}  // namespace

// Title, width, height and number of choices. The sizes follow from the grids of the choice
// functions below and must change with them: 3 x 3 cells of 26 reach 85 x 102 inside 91 x 103.
PickerShape UnitSizePicker() { return {Text(TextId::UnitSize), 91, 103, 9}; }
// 16 columns of 31 with 8 on each side make 512; 8 rows hold the 128 icons.
PickerShape UnitIconPicker() { return {Text(TextId::UnitIcon), 512, 276, 128}; }
// 22 columns of 25 and 16 of margin make 566; 5 rows hold the 110 colours.
PickerShape IconColourPicker(const char* title) { return {title, 566, 153, 110}; }
PickerShape ForceFlagPicker() {
    return {Text(TextId::ForceFlags), 16 + FlagColumns * FlagWidth, PickerTop + FlagRows * FlagHeight + 6, 118};
}
PickerShape SystemCategoryPicker(int32_t categories) {
    const CategoryColumns c = CategoryLayout(categories);
    const int32_t width = c.columns == 1 ? CategoryPickerWidth : 16 + c.pitch * c.columns;
    return {Text(TextId::AvailableSystemCategories), width, CategoryRow * c.rows + CategoryMargin, categories};
}

// The width comes from the toolkit and can differ from the shape's, as the title counts too.
ScreenRect PickerBox(const PickerShape& shape) {
    const int32_t width = gfx::FramedPanelWidth(shape.title, shape.width, screen::SavedScreenWidth);
    const int32_t height = std::clamp(shape.height, 40, screen::SavedScreenHeight);
    const int32_t x = screen::ScreenOriginX + (screen::SavedScreenWidth - width) / 2;
    int32_t y = screen::ScreenOriginY + (screen::SavedScreenHeight - height) / 2;
    // Centred first, then pushed up off the help lines. The top limit is applied last and so wins:
    // a picker too tall for the room starts at its top and runs over the help lines.
    y = std::max(std::min(y, PickerRoomBottom() - height), PickerRoomTop());
    return Rect(x, y, width, height);
}

// b is the corner of the opened box. Choice 5 is column 2 of row 1, at 59, 50 from that corner.
ScreenRect UnitSizeChoice(ScreenPoint b, int32_t c) {
    return Rect(b.x + 7 + 26 * (c % 3), b.y + PickerTop + 26 * (c / 3), sheet::ButtonSize, sheet::ButtonSize);
}
ScreenRect UnitIconChoice(ScreenPoint b, int32_t c) { return Rect(b.x + 8 + 31 * (c % 16), b.y + PickerTop + 31 * (c / 16), 31, 31); }
ScreenRect IconColourChoice(ScreenPoint b, int32_t c) {
    return Rect(b.x + 8 + 25 * (c % 22), b.y + PickerTop + 25 * (c / 22), sheet::ButtonSize, sheet::ButtonSize);
}
// Ten rows of 23 under the title band, as every picker's grid.
ScreenRect ForceFlagChoice(ScreenPoint b, int32_t c) {
    return Rect(b.x + 8 + FlagWidth * (c % FlagColumns), b.y + PickerTop + FlagHeight * (c / FlagColumns), FlagWidth,
                FlagHeight);
}
// Counts down the columns, unlike the other grids, which count along the rows: with 10 rows,
// category 12 is the third in the second column. The number of categories must be the one the
// picker was opened with, or the cells shift.
ScreenRect SystemCategoryChoice(ScreenPoint b, int32_t c, int32_t categories) {
    const CategoryColumns l = CategoryLayout(categories);
    return Rect(b.x + 8 + l.pitch * (c / l.rows), b.y + CategoryRowsTop + CategoryRow * (c % l.rows), 55, CategoryRow);
}
// Takes the rectangle from SystemCategoryChoice. A single column runs to the inside of the box's
// frame, found by going back the 8 pixels of margin; one of several stops 8 short of the next.
ScreenRect SystemCategoryName(ScreenRect c, int32_t categories) {
    const CategoryColumns l = CategoryLayout(categories);
    const int32_t left = c.x + 60;
    const int32_t right = l.columns == 1 ? c.x - 8 + CategoryPickerWidth - 2 * Frame : c.x + l.pitch - 8;
    return TextDownTo(left, c.y + 5, right - left, c.y + c.height);
}

// Tries the same rectangles the choices are laid out by, and gives -1 for a point between or
// beside them.
int32_t PickerChoiceAt(ScreenRect (*choice)(ScreenPoint, int32_t), int32_t count, ScreenPoint box, ScreenPoint p) {
    for (int32_t c = 0; c < count; ++c)
        if (Contains(choice(box, c), p)) return c;
    return -1;
}

int32_t RepeatDelay(int32_t step) {
    // Each repeat comes 5 sooner: step 0 waits 200, step 10 waits 150, and from step 20 on it
    // stays at 100. A negative step counts as 0.
    const int32_t d = 200 - 5 * (step < 0 ? 0 : step);
    return d < 100 ? 100 : d;
}

}  // namespace forceeditor
