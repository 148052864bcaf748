// The game's hover hint of a hex.
#include "engine/mapclicks/GameHints.h"

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/UnitRoutes.h"
#include "state/Deployment.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// A line of the hint, cut at 255 bytes as the hint's lines always were.
constexpr size_t HintLineMost = 255;

// The left click: the hex's top unit to select, else its stack to reorder.
void SelectionHint(int32_t x, int32_t y, GameHoverHint& hint) {
    if (IsSelectableUnit(HexTopUnit(x, y))) {
        hint.clicks = Text(TextId::LeftClickToSelectUnit);
        hint.cursor = HintCursor::Finger;
    } else if (IsVisibleMultiUnitStack(x, y)) {
        hint.clicks = Text(TextId::LeftClickToChangeGroupOrder);
        hint.cursor = HintCursor::Finger;
    }
}

// The unit's pending attack or bombardment, cancelled by a right click: true when it has one.
bool PendingOrderHint(uint32_t unit, int32_t x, int32_t y, GameHoverHint& hint) {
    const UnitRecord& u = UnitTable[unit];
    const char* order;
    if (CanUnitMoveToTarget(unit))
        order = StandardRules ? Text(TextId::RightClickToCancelAttack) : Text(TextId::RightClickForAttackOptions);
    else if (IsAssaultBlocked(unit))
        order = Text(TextId::RightClickToCancelBombardment);
    else
        return false;
    hint.clicks = FormatTextCut(HintLineMost, "%s%s (%d,%d).", hint.clicks.c_str(), order, u.GOINGTOX, u.GOINGTOY);
    if (u.GOINGTOX == x && u.GOINGTOY == y) hint.cursor = HintCursor::Crosshair;
    return true;
}

// A new order on the hex: an assault, a bombardment or a move, with its target line and route.
bool NewOrderHint(uint32_t unit, int32_t x, int32_t y, GameHoverHint& hint) {
    std::string text;
    if (CanUnitMoveTo(unit, x, y, 1)) {
        text = FormatTextCut(HintLineMost, "%s %d,%d: %s %d+%d,", Text(TextId::Objective), x, y,
                             Text(TextId::AttackStrength), DisplayedUnitStrength(unit, StrengthAntiArmor),
                             DisplayedUnitStrength(unit, StrengthAntiPersonnel));
        hint.clicks += Text(TextId::RightClickToOrderAssault);
        hint.route = HintRoute::Attack;
        hint.cursor = HintCursor::Crosshair;
    } else if (CanUnitAttackHex(unit, x, y) || CanUnitBombardTransportHex(unit, x, y) || CanUnitBombardHex(unit, x, y)) {
        text = FormatTextCut(HintLineMost, "%s %d,%d: %s %d,", Text(TextId::Target), x, y, Text(TextId::AttackStrength),
                             UnitStrengthAgainstHex(unit, x, y, StrengthArtillery));
        hint.clicks += Text(TextId::RightClickToOrderBombardment);
        hint.route = HintRoute::Attack;
        hint.cursor = HintCursor::Crosshair;
    } else if (IsUnitOnMap(unit) && CanUnitReachHex(unit, x, y, 0)) {
        text = FormatTextCut(HintLineMost, "%s %d,%d: %s %d,", Text(TextId::Destination), x, y, Text(TextId::MoveCost),
                        RouteCost(unit, 0));
        hint.clicks += Text(TextId::RightClickToOrderMovement);
        hint.route = HintRoute::Move;
        hint.cursor = HintCursor::Circles;
    } else {
        return false;
    }
    hint.target = text;
    return true;
}

}  // namespace

void GameHint(int32_t x, int32_t y, GameHoverHint& hint) {
    SelectionHint(x, y, hint);
    const uint32_t unit = CurrentUnit;
    if (!UnitHasEquipment(unit, false)) return;
    if (PendingOrderHint(unit, x, y, hint) || NewOrderHint(unit, x, y, hint)) return;
    const UnitRecord& u = UnitTable[unit];
    if (u.X == x && u.Y == y && !StandardRules) {
        hint.clicks += Text(TextId::RightClickForUnitOptions);
        hint.cursor = HintCursor::Finger;
    }
}
