// The group composition screen's opening hex, clicks and help rows.
#include "engine/mapclicks/GroupComposition.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "engine/moves/UnitOnMap.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

// Picks the hex the group composition screen opens on, then answers the clicks and help rows for
// the stack there. The cursor's hex must pass all three tests; the fallback to the current unit's
// own position asks only that the unit has equipment, with no test of what the force knows. x and
// y are written only when the answer is true. IsOwnGroup gates both the clicks and the action row,
// while the description depends on sight of the hex instead.
bool GroupCompositionHex(int32_t cursorX, int32_t cursorY, int32_t& x, int32_t& y) {
    if (IsHexOnMap(cursorX, cursorY) && UnitHasEquipment(HexTopUnit(cursorX, cursorY), true) &&
        IsHexKnownToSide(cursorX, cursorY, CurrentForce)) {
        x = cursorX;
        y = cursorY;
        return true;
    }
    if (!UnitHasEquipment(CurrentUnit, true)) return false;
    x = UnitTable[CurrentUnit].X;
    y = UnitTable[CurrentUnit].Y;
    return true;
}

bool IsOwnGroup(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    const uint32_t top = HexTopUnit(x, y);
    return UnitHasEquipment(top, true) && UnitForce(top) == CurrentForce;
}

bool ClickGroupUnit(int32_t x, int32_t y, uint32_t unit, bool rightButton) {
    if (!IsOwnGroup(x, y) || !UnitHasEquipment(unit, true)) return false;
    if (rightButton) {
        UnitOrdersMenu(unit, false);
        return true;
    }
    if (UnitForce(unit) != UnitForce(CurrentUnit)) return false;
    SelectUnit(unit, false);
    return true;
}

std::string GroupUnitDescription(int32_t x, int32_t y, uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return "";
    // Any temporary name lives until the returned string has been built from its characters, so
    // the pointer chosen here is still valid when it is copied.
    return IsHexVisibleToSide(x, y, CurrentForce) ? FullUnitName(unit).c_str() : TypeNameOfUnit(unit).c_str();
}

const char* GroupUnitAction(int32_t x, int32_t y) {
    return IsOwnGroup(x, y) ? Text(TextId::LeftClickToMakeThisTheCurrentUnit) : "";
}
