// Where the unit report puts things: the 612 x 412 panel at UnitReportX0, UnitReportY0 (set when
// it opens), its equipment list, side panels, the deployment and emphasis boxes, the button row
// and the transport buttons. Drawing, clicks and hover help all read this one layout.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace unitreport {

constexpr int32_t PanelWidth = 612, PanelHeight = 412;
constexpr int32_t ListRows = 14;
constexpr int32_t SidePanelWidth = PanelWidth / 2 - 72;  // 234
constexpr int32_t SidePanelCentre = PanelWidth * 3 / 4;  // 459, from the panel's left edge
constexpr int32_t TransportRowStep = 17;

// The three summary lines under the title (for a redraw in place).
ScreenRect SummaryLines();
// The equipment list, 14 rows of 19 pixels, and one row's 55 x 18 hit box (the item's wide button).
ScreenRect EquipmentList();
ScreenRect EquipmentRow(int32_t row);
// The 136 x 17 text boxes at the bottom corners, each in a framed box with a heading above it.
ScreenRect DeploymentBox();
ScreenRect EmphasisBox();
ScreenRect DeploymentFrame();
ScreenRect EmphasisFrame();
ScreenPoint DeploymentHeadingAt();  // centred
ScreenPoint EmphasisHeadingAt();
// The frame around the list and the side panels.
ScreenRect ContentsFrame();
// The area of the side panels cleared before they are drawn again.
ScreenRect SidePanels();
// The button row: count buttons centred on the panel, index 0.. of them.
int32_t ButtonRowX(int32_t count);
int32_t ButtonRowY();
ScreenRect RowButton(int32_t count, int32_t index);
// The transport panel's option i, its panel starting at top.
ScreenRect TransportButton(int32_t top, int32_t i);

}  // namespace unitreport
