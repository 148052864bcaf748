// The divide and recombine orders.
#include "engine/moves/DivideRecombine.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitDivision.h"
#include "state/UnitTable.h"

// Carries out the divide and recombine orders, adding the question to the player and the redraw of
// the hex around the calls that change the unit records. Both orders read the hex before the
// change and answer a unit number even when nothing was done, so a caller must check what it got.
uint32_t DivideUnit(uint32_t unit, bool redraw, bool ask) {
    if (!UnitHasEquipment(unit, false)) return CurrentUnit;
    int n = 3;
    if (ask) {
        const int answer = ModalMessageBox(Text(TextId::DivideUnit), Text(TextId::CreateHowManySubUnits), {Text(TextId::Cancel), "2", "3"});
        // The second and third buttons answer 2 and 3, so the answer is itself the count;
        // reordering the labels breaks this.
        if (answer != 2 && answer != 3) return CurrentUnit;
        n = answer;
    }
    // The sub-units stand where the parent stood.
    const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
    const uint32_t first = DivideUnitInto(unit, n);
    if (first == NoUnit) return CurrentUnit;
    if (redraw && IsHexOnMap(x, y)) RedrawHex(x, y, false, false);
    return first;
}

uint32_t RecombineUnit(uint32_t unit, bool redraw) {
    if (!IsUnitIndexValid(unit)) return unit;
    // The parent takes the hex of the given unit.
    const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
    const uint32_t parent = RecombineSubUnits(unit);
    if (parent == NoUnit) return unit;
    if (redraw && IsHexOnMap(x, y)) RedrawHex(x, y, false, false);
    return parent;
}

uint32_t DivideOrRecombineUnit(uint32_t unit, bool redraw) {
    if (CanRecombineUnit(unit)) return RecombineUnit(unit, redraw);
    if (CanDivideUnit(unit)) return DivideUnit(unit, redraw, true);
    return unit;
}
