// Where the force editor's screen puts things: the 612 x 412 box over the map window, the left
// panel of its kind (the available systems, the force's units, the current formation) and the
// unit data panel on the right, with their rows and buttons; and what a point of the screen hits.
// Drawing, hover help and clicks all read this one layout.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace forceeditor {

constexpr int32_t BoxWidth = 612, BoxHeight = 412;
constexpr int32_t ButtonPitch = 37;  // the 25 x 25 buttons of a row
constexpr int32_t SystemsRowHeight = 19, UnitRowHeight = 17, EquipmentRowHeight = 19;
constexpr int32_t EquipmentRows = 13, MemberRows = 16;

// The box, 10 and 11 pixels in from the screen's origin so that it fills the smallest screen; the
// help lines are written along its bottom.
ScreenRect Box();
// The box's title, fitted inside its frame above the panels; a panel's title, inside its frame
// above its list.
ScreenRect BoxTitle();
ScreenRect PanelTitle(ScreenRect panel);
// The box a plain text of a list row is fitted to: from 6 into the row's cell, the ink where the
// row's text always began, to 2 before the cell's end.
ScreenRect RowTextBox(ScreenRect cell);
// The left panel (the left half of the box less 24 pixels, 52 pixels shorter than the box) and
// the unit data panel beside it, of the same size.
ScreenRect LeftPanel();
ScreenRect UnitPanel();
// The left panel's list rows: (height - 112) / 19 equipment rows, (height - 112) / 17 unit rows.
int32_t SystemsRows();
int32_t ForceRows();

// Left panels.
ScreenRect SystemsRow(int32_t row);  // one equipment line
ScreenRect ForceNameBox();           // 136 x 17, centred at the top of the force panel
ScreenRect ForceUnitName(int32_t row);
ScreenRect ForceUnitSecond(int32_t row);  // the formation (or "Divided") column
// The row of buttons under a left panel's list, place 0.. (the force panel's place 0 the flag).
ScreenRect PanelButton(int32_t place);
ScreenRect FormationName();
ScreenRect FormationScope();
ScreenRect FormationValues();  // the proficiency and supply line, above the member list
ScreenRect FormationScroll(int32_t which);  // 0 up, 1 down, 251 pixels apart
ScreenRect MemberName(int32_t row);
ScreenRect MemberValues(int32_t row);  // the second column: the member's values

// The unit data panel.
ScreenRect UnitName();
ScreenRect UnitSizeButton();
ScreenRect UnitColourButton();
ScreenRect UnitIconBox();  // the 30 x 30 counter
ScreenRect UnitButton(int32_t index);  // the row of seven 0..6
// 0 "Attack", 1 "Defend", 2 "Movement", 3 the capability: two columns, each line 14 high.
ScreenRect UnitLine(int32_t line);
ScreenRect EquipmentCountButton(int32_t row);  // 55 x 19
// The count's text inside its button, the name up to the authorised count, the authorised count
// to the row's end.
ScreenRect EquipmentCountText(int32_t row);
ScreenRect EquipmentNameText(int32_t row);
// The name's box where the authorised count, right-aligned in its column, inks that wide.
ScreenRect EquipmentNameTextBeside(int32_t row, int32_t authorisedWidth);
ScreenRect EquipmentAuthorisedText(int32_t row);
ScreenRect EquipmentRow(int32_t row);

// What a point hits.
enum class Spot : int32_t {
    Outside,  // beyond the box
    Box,      // in the box, on no panel
    // The unit data panel.
    UnitPanel,
    UnitName,
    UnitButton,  // index 0..6
    UnitSize,
    UnitColour,
    UnitIcon,
    UnitEquipment,  // index: the row 0..12
    // Left panel kind 0.
    SystemsPanel,
    SystemsButton,  // index 0..5
    SystemsRow,     // index: the row
    // Left panel kind 1.
    ForcePanel,
    ForceFlag,
    ForceName,
    ForceButton,     // index 1..6 (place 0 is the flag)
    ForceUnitName,   // index: the row
    ForceUnitSecond, // index: the row
    // Left panel kind 2.
    FormationPanel,
    FormationName,
    FormationScope,
    FormationScroll,  // index 0 up, 1 down
    FormationButton,  // index 0..6
    FormationMember,  // index: the row
};
struct Hit {
    Spot spot = Spot::Outside;
    int32_t index = 0;
};
// The unit data panel first, then the left panel of the given kind.
Hit HitTest(ScreenPoint point, int32_t panelKind);
bool Contains(ScreenRect r, ScreenPoint p);

// The help lines' strip along the box's bottom, under both panels: no picker may cover it.
ScreenRect HelpStrip();

// The modal pickers: the box sizes and where each choice lies inside a box at (x, y). Every
// choice lies under the box's title band (24 rows) and inside its inner frame.
struct PickerShape {
    const char* title;
    int32_t width, height;
    int32_t count;
};
PickerShape UnitSizePicker();
PickerShape UnitIconPicker();
PickerShape IconColourPicker(const char* title);
PickerShape ForceFlagPicker();  // 445 x 260: ten rows of flags under the title
// 351 x (19 x categories + 28) while the rows fit above the help lines in one column; more
// categories stand in as many columns as they need, side by side across the box's width.
PickerShape SystemCategoryPicker(int32_t categories);
// Where a picker's box opens: centred on the 632 x 434 screen, raised where it would reach the
// help lines' strip (whatever the window's size, the editor's box and its help lines stand at
// the screen's top left), and widened for its title as every titled panel is.
ScreenRect PickerBox(const PickerShape& shape);
ScreenRect UnitSizeChoice(ScreenPoint box, int32_t choice);      // 3 x 3 buttons
ScreenRect UnitIconChoice(ScreenPoint box, int32_t choice);      // 16 x 8 counters of 31
ScreenRect IconColourChoice(ScreenPoint box, int32_t choice);    // 22 columns of 5
ScreenRect ForceFlagChoice(ScreenPoint box, int32_t choice);     // 13 columns, 33 x 23
// 55 x 19 rows, 19 apart, down each column of the picker of that many categories.
ScreenRect SystemCategoryChoice(ScreenPoint box, int32_t choice, int32_t categories);
// The category's name beside its row, up to its column's right edge (8 before the box's, less the
// frame, in one column).
ScreenRect SystemCategoryName(ScreenRect choice, int32_t categories);
// The choice under the point, -1 beside every one.
int32_t PickerChoiceAt(ScreenRect (*choice)(ScreenPoint, int32_t), int32_t count, ScreenPoint box, ScreenPoint p);

// Held buttons repeat: the first repeat after 200 ms, each later one 5 ms sooner, never under
// 100 ms. step 0 is the wait before the first repeat.
int32_t RepeatDelay(int32_t step);

}  // namespace forceeditor
