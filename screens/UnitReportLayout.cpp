// The unit report's rectangles, from its panel origin.
#include "screens/UnitReportLayout.h"

#include "gfx/SheetLayout.h"
#include "screens/ReportFrame.h"
#include "screens/UnitReportPanel.h"

namespace unitreport {

namespace {
// Offsets in pixels from the panel's top-left corner. Each function below adds the origin when it
// is called, so UnitReportX0 and UnitReportY0 must be set before a rectangle is asked for.
constexpr int32_t ButtonRowTop = 344;
constexpr int32_t BoxTop = 355;
constexpr int32_t RowStep = 19;
constexpr int32_t TransportButtonX = 391;

int32_t X0() { return UnitReportX0; }
int32_t Y0() { return UnitReportY0; }
ScreenRect TextBoxAt(int32_t x, int32_t y) { return {x, y, sheet::TextButtonWidth, sheet::TextButtonHeight}; }
}  // namespace

ScreenRect SummaryLines() { return {X0() + 12, Y0() + 20, PanelWidth - 24, 30}; }
// Ends at x 342 and y 60 + 14 * 19 = 326, where SidePanels starts and ends, so clearing one area
// leaves the other alone.
ScreenRect EquipmentList() { return {X0() + 12, Y0() + 60, 330, ListRows * RowStep}; }
// The row isn't range-checked. Rows are 18 high on a 19 step, leaving one pixel between hit boxes.
ScreenRect EquipmentRow(int32_t row) { return {X0() + 12, Y0() + 60 + RowStep * row, 55, 18}; }

ScreenRect DeploymentBox() { return TextBoxAt(X0() + 10, Y0() + BoxTop); }
ScreenRect EmphasisBox() { return TextBoxAt(X0() + 466, Y0() + BoxTop); }
ScreenRect DeploymentFrame() { return {X0() + 6, Y0() + 337, 144, 38}; }
ScreenRect EmphasisFrame() { return {X0() + 462, Y0() + 337, 144, 38}; }
// Centre of both frame and box: 6 + 144 / 2 = 10 + 136 / 2 = 78.
ScreenPoint DeploymentHeadingAt() { return {X0() + 78, Y0() + ButtonRowTop}; }
ScreenPoint EmphasisHeadingAt() { return {X0() + 534, Y0() + ButtonRowTop}; }

ScreenRect ContentsFrame() { return {X0() + 6, Y0() + 52, PanelWidth - 12, 282}; }
ScreenRect SidePanels() { return {X0() + 342, Y0() + 60, 234, 266}; }

int32_t ButtonRowX(int32_t count) { return X0() + (PanelWidth - count * ReportButtonStep) / 2; }
int32_t ButtonRowY() { return Y0() + ButtonRowTop; }
ScreenRect RowButton(int32_t count, int32_t index) {
    return {ButtonRowX(count) + ReportButtonStep * index, ButtonRowY(), ReportButtonSize, ReportButtonSize};
}

ScreenRect TransportButton(int32_t top, int32_t i) {
    // Here top is already a screen y, so only x takes the panel origin.
    return TextBoxAt(X0() + TransportButtonX, top + 16 + TransportRowStep * i);
}

}  // namespace unitreport
