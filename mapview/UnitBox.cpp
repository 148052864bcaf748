// The unit display box.
#include "mapview/UnitBox.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/Utf8.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/moves/AirmobileBoarding.h"
#include "engine/moves/UnitOnMap.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/MapRedraw.h"
#include "mapview/TurnPanels.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Messages.h"
#include "services/Reports.h"
#include "state/AirmobileLift.h"
#include "state/FogOfWar.h"
#include "state/HexPredicates.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/StackTop.h"
#include "state/UnitClasses.h"
#include "state/UnitEquipment.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace mapview {

namespace screen = gfx::screen;
namespace ts = terrainsheet;

// Draws the box that pictures one unit with its terrain, stack, strengths and transport choices,
// and answers the mouse over it. DrawUnitBox remembers its unit in UnitBoxUnit, which
// UnitBoxUnitAtMouse reads later to find the counter under the mouse; the hint and the click build
// on that answer but otherwise work on CurrentUnit. Drawing and hit testing share the same
// rectangle functions and the same StackOfBox walk, so a change to the layout or to the order of
// the stack reaches both. In the game, what is shown of a unit also depends on its force and on
// whether its hex is visible to the viewing side.
uint32_t UnitBoxUnit = NoUnit;

namespace {

constexpr int32_t StackLimit = 9;
constexpr int32_t CounterPitch = 4;
constexpr int32_t GuerrillaIcon = 111;

// The range test comes first, so NoUnit can be passed in and counts as having nothing.
bool HasItems(uint32_t unit) { return unit < NoUnit && UnitHasEquipment(unit, false); }

// The force the box shows secrets to: the other one when the computer plays CurrentForce.
int32_t BoxViewer() { return ComputerPlayerSetting == CurrentForce ? 1 - CurrentForce : CurrentForce; }

// Reads the unit's record without a range test, so callers rule out NoUnit first, mostly through
// HasItems. Outside the game, and with ComputerPlayerSetting 3, no unit counts as hidden.
bool IsHiddenEnemy(uint32_t unit) {
    if (AppMode != ModeGame || ComputerPlayerSetting == 3) return false;
    const UnitRecord& r = UnitTable[unit];
    return !IsHexVisibleToSide(r.X, r.Y, BoxViewer()) && UnitForce(unit) != BoxViewer();
}

template <size_t N>
void CopyName(char (&out)[N], const char* name, size_t bytes) {
    // The source is read for this many bytes whether or not it holds a zero, so it must be a field
    // at least that long. With an array one byte longer than the field, a name filling the whole
    // field still gets its terminator.
    const size_t n = std::min(bytes, N - 1);
    std::memcpy(out, name, n);
    out[n] = '\0';
    out[strnlen(out, n)] = '\0';
}

// The force, formation and status lines stand 10 pixels apart at the box's foot.
constexpr int32_t FootLineStep = 10;

// A foot line placed at y, centred and fitted to its box: inside the frame (4 wide) with 2 to
// spare on each side, one row short of the step, so that no line touches the next or the frame.
void CentredLine(const char* text, int32_t y) {
    const ScreenRect b = UnitBoxRect();
    gfx::DrawTextInBox(text, gfx::LineBox(b.x + 6, y, b.width - 12, FootLineStep - 1), FontSmall, 0,
                       gfx::TextAlign::Centre);
}

void Icon(sheet::Cell c, int32_t x, int32_t y) {
    gfx::DrawTransparent(gfx::SheetUnitView, c.x, c.y, ScreenRect{x, y, c.w, c.h});
}

// The top of the unit's stack for its picture. A drawing opens no box: the box's own loop would
// draw the screen again and meet the same stack, and the screen under it is half drawn. A broken
// stack is drawn from the unit itself, and the report waits in the queue for the window, which
// ends the program over it once the drawing is done.
uint32_t StackTopToDraw(uint32_t unit) {
    if (const std::optional<uint32_t> top = StackTopOfUnit(unit)) return *top;
    platform::PostMessage(BrokenStackMessage, unit, 0);
    return unit;
}

// The units of the stack the box shows, first drawn first: from the stack's top down the links,
// at most 9, stopping at a unit without items (or after the first when it is lifted by helicopter),
// the moving ones left out and, on a hidden hex, the guerrillas; the unit itself last.
int32_t StackOfBox(uint32_t unit, uint32_t out[StackLimit]) {
    // Wider than IsHiddenEnemy: in the game any unit on a hex the viewer cannot see sets it, the
    // viewer's own units included, so the guerrillas are left out there too.
    const bool hidden = IsHiddenEnemy(unit) || (AppMode == ModeGame && !IsHexVisibleToSide(UnitTable[unit].X,
                                                                                          UnitTable[unit].Y, BoxViewer()));
    int32_t n = 0;
    uint32_t u = StackTopToDraw(unit);
    bool sawUnit = false;
    // Skipped units count towards the limit as well, which also ends the walk if the links ever
    // form a ring.
    for (int32_t walked = 0; walked < StackLimit && u < NoUnit; ++walked) {
        if (!HasItems(u)) break;
        const UnitRecord& r = UnitTable[u];
        // The icon number is the remainder by 128, so a word of 239 also means icon 111.
        const bool skip = r.STATUS == StatusMoving || (hidden && static_cast<int32_t>(r.IconWord % 128) == GuerrillaIcon);
        if (!skip && u != unit) out[n++] = u;
        if (u == unit) sawUnit = true;
        // Tests the given unit and not the one just walked, so for a lifted unit only the stack's
        // top is looked at.
        if (UnitTable[unit].STATUS == StatusEmbarkedAirmobile) break;
        u = r.NextInStack;
    }
    (void)sawUnit;
    // When the given unit is among the nine walked, at most eight others are stored and it finds
    // room. It is added even if the walk left it out as moving, so the result has at least one
    // entry.
    if (n < StackLimit) out[n++] = unit;  // the given unit last, on top
    return n;
}

}  // namespace

ScreenRect UnitBoxRect() {
    return ScreenRect{screen::UnitBoxLeft, screen::UnitBoxTop, screen::UnitBoxWidth, screen::UnitBoxHeight};
}
ScreenRect UnitBoxIconColumn() {
    const ScreenRect b = UnitBoxRect();
    // Four rows of 16 pixels. DrawUnitBox places an icon at the head of each, and UnitPanelHint
    // divides by the same 16: a mouse 35 pixels down is in row 2, the defence.
    return ScreenRect{b.x + 8, b.y + 8, 12, 4 * 16};
}
ScreenRect UnitBoxTransportColumn() {
    const ScreenRect b = UnitBoxRect();
    return ScreenRect{b.x + b.width - 44, b.y + 8, 36, 4 * 16};
}
// Each counter stands 4 pixels right of and below the last: counter 0 at (64, 12) in the box,
// counter 3 at (76, 24). Of a covered counter only a narrow strip at the top and left stays
// visible.
ScreenPoint UnitBoxCounterAt(int32_t k) {
    const ScreenRect b = UnitBoxRect();
    return ScreenPoint{b.x + 64 + CounterPitch * k, b.y + 12 + CounterPitch * k};
}

// Returns whether a background other than the first, or one of the overlays listed here, was
// drawn. What DrawHexCloseUpFeatures adds at the end does not count.
bool DrawHexCloseUp(int32_t x, int32_t y, int32_t left, int32_t top) {
    const ScreenRect at{left, top, ts::CloseUpWidth, ts::CloseUpHeight};
    if (!IsHexOnMap(x, y)) {
        gfx::DrawTransparent(gfx::SheetHexCloseUpBackground0, 0, 0, at);
        return false;
    }
    const HexRecord& h = Hex(x, y);
    bool drawn = false;
    // Ground and water backgrounds, then fields, rivers and roads over them.
    for (int b = 0; b < ts::CloseUpBackgroundCount; ++b)
        if (b == 0 || h.TerrainLayers[b]) {
            gfx::DrawTransparent(gfx::SheetHexCloseUpBackground0 + b, 0, 0, at);
            drawn |= b != 0;
        }
    for (int b : {12, 13, 22, 23, 31, 32, 33})
        if (h.TerrainLayers[b] && ts::CloseUpOverlayNames[b - 12][0]) {
            gfx::DrawMaskedSprite(at.width, at.height, left, top, gfx::SheetHexCloseUpOverlay0 + (b - 12), 0, 0, 0);
            drawn = true;
        }
    DrawHexCloseUpFeatures(x, y, left, top);
    return drawn;
}

void DrawHexCloseUpFeatures(int32_t x, int32_t y, int32_t left, int32_t top) {
    if (!IsHexOnMap(x, y)) return;
    const HexRecord& h = Hex(x, y);
    auto overlay = [&](int b) {
        // Layer numbers start at 12 and sheet slots at 0. A slot without a name has no picture to
        // draw and is passed over.
        if (b - 12 < 0 || b - 12 >= ts::CloseUpOverlaySlotCount || !ts::CloseUpOverlayNames[b - 12][0]) return;
        gfx::DrawMaskedSprite(ts::CloseUpWidth, ts::CloseUpHeight, left, top, gfx::SheetHexCloseUpOverlay0 + (b - 12), 0,
                              0, 0);
    };
    // One of layers 14 to 17 suppresses layers 26 to 30 altogether.
    bool urban = false;
    for (int b = 14; b <= 17; ++b) urban |= h.TerrainLayers[b] != 0;
    if (!urban)
        for (int b = 26; b <= 30; ++b)
            if (h.TerrainLayers[b]) overlay(b);
    // Of layers 17 down to 12 only the highest one present is drawn: a hex with 15 and 13 gets 15
    // here, and the loop stops.
    for (int b = 17; b >= 12; --b)
        if (h.TerrainLayers[b]) {
            overlay(b);
            break;
        }
}

void DrawUnitBox(uint32_t unit) {
    // Set even when the box stays empty. With NoUnit here, UnitBoxUnitAtMouse falls back to
    // CurrentUnit instead of searching the stack of a unit no longer shown.
    UnitBoxUnit = unit;
    const ScreenRect box = UnitBoxRect();
    gfx::DrawFramedBox(box, 1);
    // The frame has already covered the last unit's picture, so an empty box is left. The turn
    // panel is not touched on this path.
    if (unit >= NoUnit || !HasItems(unit)) return;
    const UnitRecord& r = UnitTable[unit];
    // With TextContrast at 2 both the terrain picture and the force marker are left out, so the
    // texts stand on the plain box.
    if (TextContrast != 2) {
        if (!DrawHexCloseUp(r.X, r.Y, box.x + 4, box.y + 4)) DrawHexCloseUpFeatures(r.X, r.Y, box.x + 4, box.y + 4);
        const int32_t cx = box.x + 4 + ts::CloseUpWidth / 2, cy = box.y + 4 + ts::CloseUpHeight / 2;
        gfx::DrawUnitForceMarker(static_cast<int32_t>(unit), cx, cy);
        if (IsAirUnit(unit) || IsAttackHelicopter(unit)) gfx::DrawUnitForceMarker(static_cast<int32_t>(unit), cx, cy);
    }
    // The mask keeps the index inside the two forces' records.
    const int force = UnitForce(unit) & 1;
    char forceName[ForceNameBytes + 1];
    CopyName(forceName, ForceRecords[force].name, ForceNameBytes);
    // The stack is walked once a drawing: a broken one is told once.
    uint32_t stack[StackLimit];
    const int32_t stackCount = StackOfBox(unit, stack);
    auto drawStack = [&] {
        for (int32_t k = 0; k < stackCount; ++k) {
            const ScreenPoint at = UnitBoxCounterAt(k);
            DrawUnitCounter(stack[k], at.x, at.y, CounterStyleMap);
        }
    };
    const ScreenRect turn{screen::TurnPanelLeft, screen::TurnPanelTop, screen::TurnPanelWidth, screen::TurnPanelHeight};
    // A hidden enemy gets only its force and type as text, and the function returns before the
    // icons, strengths, formation and transport column are drawn.
    if (IsHiddenEnemy(unit)) {
        CentredLine(forceName, box.y + box.height - 30);
        CentredLine(TypeNameOfUnit(unit).c_str(), box.y + box.height - 20);
        drawStack();
        DrawTurnStatusPanel(unit, turn);
        return;
    }
    // The icon column: condition, attack, defence, movement.
    const ScreenRect icons = UnitBoxIconColumn();
    // Clamped because the icon is chosen by this number and the levels run from 0 to 4.
    const int level = std::clamp(UnitConditionLevel(unit), 0, 4);
    Icon(sheet::ConditionIconCell(level), icons.x, icons.y);
    Icon(sheet::AttackIconCell, icons.x, icons.y + 16);
    Icon(sheet::DefenceIconCell, icons.x, icons.y + 32);
    Icon(sheet::MovementIconCell, icons.x, icons.y + 48);
    char line[64];
    // A unit with a range shows it in place of the anti-armour strength: 12 with range 3 reads "12
    // R:3", while 12 and 5 without a range read "12+5".
    const int32_t range = UnitFireRange(unit);
    if (range >= 1)
        std::snprintf(line, sizeof line, "%d R:%d", DisplayedUnitStrength(unit, StrengthAntiPersonnel), range);
    else
        std::snprintf(line, sizeof line, "%d+%d", DisplayedUnitStrength(unit, StrengthAntiPersonnel),
                      DisplayedUnitStrength(unit, StrengthAntiArmor));
    // Each value beside its icon, fitted to the room its row has (2 to spare): up to the first
    // counter of the stack that reaches into the row, else up to the transport column (the box's
    // frame for the other force, which has none).
    const bool own = force == CurrentForce || AppMode != ModeGame;
    const int32_t valueLeft = icons.x + 16;
    const int32_t counterSize = UnitCounterWidth();
    auto value = [&](int32_t y) {
        // The width is 0 because this box only serves to find the row's top and height for the
        // overlap test; the real width follows from right.
        const ScreenRect row = gfx::LineBox(valueLeft, y, 0, 16);
        int32_t right = own ? UnitBoxTransportColumn().x - 2 : box.x + box.width - 6;
        for (int32_t k = 0; k < stackCount; ++k) {
            const ScreenPoint at = UnitBoxCounterAt(k);
            // Boxes that merely touch do not overlap. With counters 32 pixels high and a row from
            // 56 to 72 in the box, counter 3 ends at 56 and is passed over, counter 4 (28 to 60)
            // reaches in, and right becomes 80 - 2 = 78.
            if (at.y < row.y + row.height && at.y + counterSize > row.y) right = std::min(right, at.x - 2);
        }
        return gfx::LineBox(valueLeft, y, right - valueLeft, 16);
    };
    gfx::DrawTextInBox(line, value(icons.y + 16), FontSmall, 0, gfx::TextAlign::Left);
    std::snprintf(line, sizeof line, "%d", DisplayedUnitStrength(unit, StrengthDefense));
    gfx::DrawTextInBox(line, value(icons.y + 32), FontSmall, 0, gfx::TextAlign::Left);
    // Only the game counts movement down. Elsewhere the full allowance stands on both sides, as in
    // 12 of 12.
    const int32_t left = AppMode == ModeGame ? r.MovementLeft : UnitMovementAllowance(unit, 0);
    FormatClipped(line, sizeof line, "%d%s%d", left, Text(TextId::Of), UnitMovementAllowance(unit, 0));
    gfx::DrawTextInBox(line, value(icons.y + 48), FontSmall, 0, gfx::TextAlign::Left);
    // The transport column.
    if (own) {
        const ScreenRect t = UnitBoxTransportColumn();
        // The rows are helicopter, train, aircraft and ship. The hint texts and the cases of
        // HandleUnitPanelClick rely on the same order, so a row moved here must move there too.
        const bool canBoard[4] = {CanBoardAirmobileLift(unit), CanBoardTrain(unit), CanBoardAircraft(unit),
                                  CanBoardShip(unit)};
        const bool embarked[4] = {IsUnitEmbarkedAirmobile(unit), IsUnitEmbarkedByRail(unit), IsUnitEmbarkedByAir(unit),
                                  IsUnitEmbarkedBySea(unit)};
        const bool mayLeave = CanUnitDisembark(unit);
        for (int row = 0; row < 4; ++row) {
            // Boarding comes before leaving, as in the click. An embarked unit that may not leave
            // gets the blank cell, like one with no transport to choose.
            const sheet::Cell c = canBoard[row]                 ? sheet::BoardImageCell(row)
                                  : embarked[row] && mayLeave ? sheet::DisembarkImageCell(row)
                                                              : sheet::TransportBlankCell;
            Icon(c, t.x, t.y + 16 * row);
        }
    }
    // Force, formation and status (the type for the other force in the game).
    CentredLine(forceName, box.y + box.height - 32);
    const uint32_t formation = FormationOfUnit(unit);
    // A number at or past the limit means there is no formation to name, and the middle line stays
    // empty. The table holds each force's formations in one run, so formation 3 of force 1 is
    // entry FormationsPerForce + 3.
    if (formation < FormationsPerForce) {
        char name[FormationNameBytes + 1];
        CopyName(name, FormationTable[force * FormationsPerForce + formation].name, FormationNameBytes);
        CentredLine(name, box.y + box.height - 22);
    }
    CentredLine(own ? UnitStatusText(unit).c_str() : TypeNameOfUnit(unit).c_str(), box.y + box.height - 12);
    // Drawn after the icons and lines, so that the counters lie on top wherever they meet.
    drawStack();
    DrawTurnStatusPanel(unit, turn);
}

void RedrawUnitBoxOfCurrentUnit() { DrawUnitBox(CurrentUnit); }

// Presents the box alone. The turn panel needs no call here, since DrawTurnStatusPanel presents
// its own rectangle.
void RedrawUnitBoxAndPresent(uint32_t unit) {
    DrawUnitBox(unit);
    gfx::PresentRect(UnitBoxRect());
}

// A miss gives CurrentUnit too, so callers cannot tell it from a hit on that unit; they act only
// when the answer differs from it.
uint32_t UnitBoxUnitAtMouse() {
    const uint32_t unit = UnitBoxUnit < NoUnit ? UnitBoxUnit : CurrentUnit;
    // HasItems must come before IsHiddenEnemy, which reads the unit's record. The stack of a
    // hidden enemy cannot be picked from.
    if (unit >= NoUnit || !HasItems(unit) || IsHiddenEnemy(unit)) return CurrentUnit;
    uint32_t stack[StackLimit];
    const int32_t n = StackOfBox(unit, stack);
    const int32_t size = UnitCounterWidth();
    // The last drawn lies on top: look from the top down.
    for (int32_t k = n - 1; k >= 0; --k) {
        const ScreenPoint at = UnitBoxCounterAt(k);
        if (screen::MouseInBox(at.x, at.y, size, size)) return stack[k];
    }
    return CurrentUnit;
}

void UnitPanelHint(char* text, int32_t size) {
    const ScreenRect b = UnitBoxRect();
    // With the mouse outside the box the text is left as the caller had it; inside, it is cleared
    // first and stays empty when there is no unit to describe. A size of 0 must stop here, as the
    // clearing writes one byte.
    if (!screen::MouseInBox(b.x, b.y, b.width, b.height) || size <= 0) return;
    text[0] = '\0';
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit || !HasItems(unit)) return;
    const ScreenRect icons = UnitBoxIconColumn(), t = UnitBoxTransportColumn();
    char second[160] = "";
    const char* first = Text(TextId::CurrentUnit);
    char name[160];
    CopyUtf8Clipped(name, sizeof name, FullUnitName(unit).c_str());
    const uint32_t under = UnitBoxUnitAtMouse();
    if (screen::MouseInBox(icons.x, icons.y, icons.width, icons.height)) {
        // The hit test just made keeps the row between 0 and 3, so the last branch can only be the
        // movement row.
        const int32_t row = (screen::CursorPoint.y - icons.y) / 16;
        const UnitRecord& r = UnitTable[unit];
        // The plain average in whole numbers: supply 80 and readiness 65 give 72%.
        if (row == 0) FormatClipped(second, sizeof second, "%s %d%%", Text(TextId::CombinedSupplyAndReadiness),
                                    (r.SUPPLY + r.READINESS) / 2);
        else if (row == 1)
            FormatClipped(second, sizeof second, "%s %d.", Text(TextId::AttackStrengthLabel),
                          DisplayedUnitStrength(unit, StrengthAntiPersonnel));
        else if (row == 2)
            FormatClipped(second, sizeof second, "%s %d.", Text(TextId::DefenseStrengthLabel),
                          DisplayedUnitStrength(unit, StrengthDefense));
        else FormatClipped(second, sizeof second, "%s %d.", Text(TextId::MovementCapability), UnitMovementAllowance(unit, 0));
        FormatClipped(text, size, "%s", second);
        return;
    }
    if (screen::MouseInBox(t.x, t.y, t.width, t.height)) {
        const int32_t row = (screen::CursorPoint.y - t.y) / 16;
        static const char* const board[4] = {
            Text(TextId::ClickHereToBoardHelicoptersLiftCapacityRequired),
            Text(TextId::ClickHereToBoardTrainRailCapacityRequired),
            Text(TextId::ClickHereToBoardAircraftAirliftCapacityRequired),
            Text(TextId::ClickHereToBoardShipSealiftCapacityRequired)};
        const bool embarked[4] = {IsUnitEmbarkedAirmobile(unit), IsUnitEmbarkedByRail(unit), IsUnitEmbarkedByAir(unit),
                                  IsUnitEmbarkedBySea(unit)};
        if (row >= 0 && row < 4) {
            // Being embarked is enough for this text; whether the unit may leave now is tested
            // only by the drawing and the click.
            if (embarked[row]) FormatClipped(text, size, "%s", Text(TextId::ClickHereToDisembark));
            else FormatClipped(text, size, "%s", board[row]);
        }
        return;
    }
    // Reached only outside the two columns. Here under differs from the unit just when another
    // counter of the stack was hit.
    if (under != unit && UnitForce(under) == UnitForce(unit)) {
        FormatClipped(text, size, "%s : %s.", Text(TextId::GroupedUnit), Text(TextId::ClickHereToExamineTheGroupedUnitIn));
        return;
    }
    // Under the standard rules the right click does nothing in the game, as HandleUnitPanelClick
    // has it, so the hint leaves it out.
    const char* click = AppMode == ModeGame && StandardRules
                            ? Text(TextId::LeftClickToCenterOnUnit)
                            : Text(TextId::LeftClickToCenterOnUnitRightClick);
    FormatClipped(text, size, "%s : %s. %s", first, name, click);
}

void HandleUnitPanelClick(bool rightButton) {
    const ScreenRect b = UnitBoxRect();
    if (!screen::PressPanelButton(b.x, b.y, b.width, b.height, false)) return;
    const uint32_t under = UnitBoxUnitAtMouse();
    // The stack is tried before the columns, so a counter lying over one of them takes the click.
    // Only a unit of the same force can be selected this way.
    if (under != CurrentUnit && under < NoUnit && UnitForce(under) == UnitForce(CurrentUnit)) {
        SelectUnit(under, false);
        const ScreenPoint at = UnitBoxCounterAt(0);
        screen::MoveCursorToClientPoint(at.x + 8, at.y + 8);
        // CurrentUnit is read again after the selection instead of reusing the value from before
        // it.
        RedrawUnitBoxAndPresent(CurrentUnit);
        return;
    }
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit || !HasItems(unit)) return;
    const ScreenRect icons = UnitBoxIconColumn(), t = UnitBoxTransportColumn();
    if (screen::MouseInBox(icons.x, icons.y, icons.width, icons.height)) {
        OpenUnitReport(unit);
        return;
    }
    // In the game the column works only for the force whose turn it is. For another force's unit
    // the click falls through to the centring or the report below.
    if (screen::MouseInBox(t.x, t.y, t.width, t.height) && (UnitForce(unit) == CurrentForce || AppMode != ModeGame)) {
        const int32_t row = (screen::CursorPoint.y - t.y) / 16;
        switch (row) {
            case 0:
                // The same tests in the same order as the icon's choice, so the click does what
                // the picture offers. When neither applies nothing changes, but the box and the
                // hex are still redrawn.
                if (CanBoardAirmobileLift(unit)) BoardAirmobileLift(unit);
                else if (IsUnitEmbarkedAirmobile(unit) && CanUnitDisembark(unit)) RefreshUnitOnMap(unit, true);
                break;
            case 1:
                if (CanBoardTrain(unit)) BoardTrain(unit);
                else if (IsUnitEmbarkedByRail(unit) && CanUnitDisembark(unit)) RefreshUnitOnMap(unit, true);
                break;
            case 2:
                if (CanBoardAircraft(unit)) BoardAircraft(unit);
                else if (IsUnitEmbarkedByAir(unit) && CanUnitDisembark(unit)) RefreshUnitOnMap(unit, true);
                break;
            case 3:
                if (CanBoardShip(unit)) BoardShip(unit);
                else if (IsUnitEmbarkedBySea(unit) && CanUnitDisembark(unit)) RefreshUnitOnMap(unit, true);
                break;
            default: return;
        }
        RedrawUnitBoxAndPresent(unit);
        // The position is read after the boarding or leaving, so the hex redrawn is the one the
        // unit stands on now.
        RedrawHex(UnitTable[unit].X, UnitTable[unit].Y, false, false);
        return;
    }
    // A left click on the rest of the box centres the map on the unit. A right click opens the
    // report, except in the game under the standard rules.
    if (!rightButton) CenterAndRedraw(UnitTable[unit].X, UnitTable[unit].Y);
    else if (!(AppMode == ModeGame && StandardRules)) OpenUnitReport(unit);
}

}  // namespace mapview
