// Unit counters.
#include "mapview/UnitCounters.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/StackDensity.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/CounterSlide.h"
#include "mapview/HexRenderer.h"
#include "mapview/MapOverlays.h"
#include "mapview/ViewGeometry.h"
#include "state/AssaultStatus.h"
#include "state/CounterMarks.h"
#include "state/Formations.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitEquipment.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace mapview {

namespace screen = gfx::screen;
namespace ts = terrainsheet;

namespace {

constexpr int32_t GuerrillaIcon = 111;
constexpr int32_t CounterColourCount = 110;
constexpr int32_t FallbackCounterColour = 24;
constexpr uint32_t StackWalkLimit = 9;

bool HasEquipment(uint32_t unit) { return UnitHasEquipment(unit, false); }

// The PBEM game has been decided: both sides' secrets are open.
bool PbemGameOver() { return PbemRecord.gameType == 'y' && PbemRecord.handoverKind >= 2; }

bool IsViewersUnit(uint32_t unit) { return UnitForce(unit) == ViewingForce() || PbemGameOver(); }

// A mark of the numbers sheet at (x, y), doubled on the large counter.
void DrawMark(sheet::Cell cell, int32_t x, int32_t y, int32_t scale) {
    gfx::DrawTransparent(gfx::SheetNumbers, cell.x, cell.y, ScreenRect{x, y, cell.w * scale, cell.h * scale});
}

void DrawNumber(int32_t value, int32_t band, int32_t centreX, int32_t top, int32_t scale) {
    char digits[12];
    int n = 0;
    uint32_t v = static_cast<uint32_t>(std::max(value, 0));
    do {
        digits[n++] = static_cast<char>(v % 10);
        v /= 10;
    } while (v && n < 10);
    const int32_t width = n * sheet::DigitWidth * scale;
    int32_t x = centreX - width / 2;
    for (int i = n - 1; i >= 0; --i) {
        DrawMark(sheet::DigitCell(band, digits[i]), x, top, scale);
        x += sheet::DigitWidth * scale;
    }
}

// Ground units show Defending, Entrenched and Fortified to both sides and the reserves to their
// own; air units and attack helicopters their three marks to their own side only.
bool ShowsDeploymentMark(uint32_t unit, bool air) {
    const uint32_t status = UnitTable[unit].STATUS;
    if (air) return status >= StatusDefending && status <= StatusFortified && IsViewersUnit(unit);
    return (status >= StatusDefending && status <= StatusFortified) ||
           ((status == StatusTacticalReserve || status == StatusLocalReserve) && IsViewersUnit(unit));
}

// The mark of the formation's orders in the deployment editor: 0, 1, or -1 for none.
int OrdersMarkKind(uint32_t unit) {
    if (AppMode != ModeDeploymentEditor) return -1;
    const uint32_t formation = CounterFormationOfUnit(unit);
    if (formation >= FormationsPerForce) return -1;
    const uint32_t orders = FormationTable[UnitForce(unit) * FormationsPerForce + formation].orders;
    if (orders == 4 || orders == 5 || orders == 6 || orders == 7 || orders == 9) return 0;
    return orders == 11 ? 1 : -1;
}

// The 10 x 10 arrow toward the target of a unit of the viewer's that assaults.
void DrawAssaultArrow(uint32_t unit, int32_t x, int32_t y) {
    if (UnitForce(unit) != ViewingForce() || !IsUnitAssaulting(unit)) return;
    const UnitRecord& r = UnitTable[unit];
    const int32_t direction = HexDirection(r.X, r.Y, r.GOINGTOX, r.GOINGTOY);
    gfx::DrawMaskedSprite(10, 10, x, y, gfx::SheetArrowheads, 0, direction * 10, 0);
}

void DrawCounterMarks(uint32_t unit, int32_t x, int32_t y, int32_t style) {
    const UnitRecord& r = UnitTable[unit];
    const int32_t scale = style == CounterStyleLarge ? 2 : 1;
    const int32_t icon = static_cast<int32_t>(r.IconWord % 128);
    const int32_t band = CounterColourOfUnit(unit);
    // Size symbol of ground unit types.
    if ((icon < 40 || (icon >= 49 && icon <= 64) || icon > 77) && r.SIZE <= 8)
        DrawMark(sheet::SizeSymbolCell(band, static_cast<int>(r.SIZE)), x + sheet::CounterSizeSymbol.x * scale,
                 y + sheet::CounterSizeSymbol.y * scale, scale);
    // Deployment.
    const bool air = IsAirUnit(unit) || IsAttackHelicopter(unit);
    const uint32_t status = r.STATUS;
    if (ShowsDeploymentMark(unit, air))
        DrawMark(sheet::DeploymentMarkCell(static_cast<int>(status), air), x + sheet::CounterDeploymentMark.x * scale,
                 y + sheet::CounterDeploymentMark.y * scale, scale);
    // Condition.
    const int level = UnitConditionLevel(unit);
    if (level >= 0 && level <= 4)
        DrawMark(sheet::ConditionMarkCell(level), x + sheet::CounterConditionMark.x * scale,
                 y + sheet::CounterConditionMark.y * scale, scale);
    // Loss emphasis: 1, 2 or 3 pips centred on the counter's middle row.
    if (r.EMPHASIS <= 2) {
        const int32_t pips = static_cast<int32_t>(r.EMPHASIS) + 1;
        const int32_t top = y + (sheet::CounterPipCentreY - (pips * sheet::CounterPipPitch) / 2) * scale;
        for (int32_t i = 0; i < pips; ++i)
            DrawMark(sheet::PipCell, x + sheet::CounterPipX * scale, top + i * sheet::CounterPipPitch * scale, scale);
    }
    // Orders of the formation, in the deployment editor.
    const int orders = OrdersMarkKind(unit);
    if (orders >= 0)
        DrawMark(sheet::OrdersMarkCell(orders), x + sheet::CounterOrdersMark.x * scale,
                 y + sheet::CounterOrdersMark.y * scale, scale);
    // Figures at the foot.
    const int32_t top = y + sheet::CounterNumberTop * scale;
    if (UnitIconMode == 1) {
        DrawNumber(DisplayedUnitStrength(unit, StrengthAntiPersonnel), band, x + sheet::CounterLeftNumberCentre * scale,
                   top, scale);
        DrawNumber(DisplayedUnitStrength(unit, StrengthDefense), band, x + sheet::CounterRightNumberCentre * scale, top,
                   scale);
    } else if (UnitIconMode == 2) {
        DrawNumber(UnitMovementAllowance(unit, 0), band, x + sheet::CounterNumberCentre * scale, top, scale);
    }
    // Supply state.
    const int32_t state = UnitCounterMarkStateWith(unit, CounterFormationOfUnit(unit));
    if (state >= 1 && state <= 3)
        DrawMark(sheet::CounterMarkStateCell(state), x + sheet::CounterSupplyStateMark.x * scale,
                 y + sheet::CounterSupplyStateMark.y * scale, scale);
    DrawAssaultArrow(unit, x + (31 * scale - 10) / 2, y + (31 * scale - 10) / 2);
}

// The marks that fit the 17 x 16 counter of the small views around its 11 x 10 icon: condition
// and supply state in the top corners, the deployment in the right margin, the formation's orders
// (deployment editor) at the bottom left, the assault arrow over the icon. The size symbol, the
// pips and the figures need the room of the full counter and are left out.
void DrawSmallCounterMarks(uint32_t unit, int32_t x, int32_t y) {
    const UnitRecord& r = UnitTable[unit];
    const int level = UnitConditionLevel(unit);
    if (level >= 0 && level <= 4) DrawMark(sheet::ConditionMarkCell(level), x + 12, y, 1);
    const int32_t state = UnitCounterMarkStateWith(unit, CounterFormationOfUnit(unit));
    if (state >= 1 && state <= 3) DrawMark(sheet::CounterMarkStateCell(state), x, y, 1);
    const bool air = IsAirUnit(unit) || IsAttackHelicopter(unit);
    if (ShowsDeploymentMark(unit, air)) DrawMark(sheet::DeploymentMarkCell(static_cast<int>(r.STATUS), air), x + 14, y + 6, 1);
    const int orders = OrdersMarkKind(unit);
    if (orders >= 0) DrawMark(sheet::OrdersMarkCell(orders), x, y + 11, 1);
    DrawAssaultArrow(unit, x + 3, y + 3);
}

}  // namespace

namespace {
int32_t FormationPassDepth = 0;
uint32_t PassFormations[NoUnit];
// AnyOverlayFloats for the pass: the view options do not change while it draws.
bool OverlaysFloatInPass = false;

bool OverlaysFloat() { return FormationPassDepth > 0 ? OverlaysFloatInPass : AnyOverlayFloats(); }
}  // namespace

void KeepUnitFormationsForPass() {
    if (FormationPassDepth++ > 0) return;
    OverlaysFloatInPass = AnyOverlayFloats();
    for (uint32_t& f : PassFormations) f = FormationsPerForce;
    // The lowest formation of the unit's own force that lists it, as FormationOfUnit answers.
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = FormationsPerForce; f-- > 0;)
            for (uint32_t entry : FormationTable[force * FormationsPerForce + f].units)
                if (IsUnitIndexValid(entry) && UnitForce(entry) == force) PassFormations[entry] = f;
}

void DropUnitFormations() {
    if (FormationPassDepth > 0) --FormationPassDepth;
}

uint32_t CounterFormationOfUnit(uint32_t unit) {
    if (FormationPassDepth == 0 || !IsUnitIndexValid(unit)) return FormationOfUnit(unit);
    return PassFormations[unit];
}

bool StackShowsUnit(uint32_t unit, bool seen) {
    if (unit >= NoUnit) return false;
    if (UnitTable[unit].STATUS == StatusEmbarkedAirmobile && !seen) return false;
    uint32_t u = unit;
    for (uint32_t walked = 0; walked < StackWalkLimit && u < NoUnit; ++walked) {
        const UnitRecord& r = UnitTable[u];
        if (r.STATUS == StatusMoving) return true;
        if (r.STATUS == StatusDivided || r.STATUS == StatusEliminated || HasEquipment(u)) {
            if (static_cast<int32_t>(r.IconWord % 128) == GuerrillaIcon && !seen) {
                u = r.NextInStack;
                continue;
            }
            return true;
        }
        return true;  // a unit without equipment
    }
    return false;
}

bool IsFormationHighlightHex(int32_t x, int32_t y) {
    const uint32_t top = HexOccupant(x, y);
    if (top >= NoUnit || UnitForce(top) != CurrentForce || !UnitHasEquipment(top, true)) return false;
    uint32_t u = top;
    for (uint32_t walked = 0; walked < NoUnit && u < NoUnit; ++walked) {
        if (CounterFormationOfUnit(u) == SelectedFormation && UnitForce(u) == CurrentForce) return true;
        u = UnitTable[u].NextInStack;
    }
    return false;
}

int32_t CounterIconOfUnit(uint32_t unit) {
    const UnitRecord& r = UnitTable[unit];
    if (HasEquipment(unit) && r.STATUS == StatusEmbarkedAir) return 127;
    if (IsUnitEmbarkedAirmobile(unit)) return 124;
    if (IsUnitEmbarkedByRail(unit)) return 126;
    if (IsUnitEmbarkedBySea(unit)) return 125;
    const int32_t icon = static_cast<int32_t>(r.IconWord % 128);
    if (icon == 87 && IsHexOnMap(r.X, r.Y) && !HexHasSnowCover(r.X, r.Y)) return 10;
    if (icon == 86 && !IsBicycleUnitHampered(unit)) return 10;
    return icon;
}

int32_t CounterColourOfUnit(uint32_t unit) {
    const uint32_t colour = UnitTable[unit].IconWord / 128;
    return colour < static_cast<uint32_t>(CounterColourCount) ? static_cast<int32_t>(colour) : FallbackCounterColour;
}

void DrawUnitCounter(uint32_t unit, int32_t x, int32_t y, int32_t style) {
    if (unit >= NoUnit) return;
    const int32_t icon = CounterIconOfUnit(unit);
    const int32_t colour = CounterColourOfUnit(unit);
    const bool small = style != CounterStyleLarge && UnitCounterWidth() == sheet::SmallCounterWidth;
    if (small) {
        gfx::DrawMaskedSprite(sheet::SmallCounterWidth, sheet::SmallCounterHeight, x, y,
                              gfx::SheetSmallUnitIcons0 + colour, sheet::SmallCounterWidth * (icon % 16),
                              sheet::SmallCounterHeight * (icon / 16), 0);
        if (UnitVisibilityView && IsUnitDefined(unit)) DrawSmallCounterMarks(unit, x, y);
        return;
    }
    const sheet::Cell cell = sheet::CounterCell(icon);
    // The large counter is the map's counter doubled, its top-left kept where it was asked.
    if (style == CounterStyleLarge)
        gfx::DrawMaskedSprite(cell.w, cell.h, x + cell.w / 2, y + cell.h / 2, gfx::SheetUnitIcons0 + colour, cell.x,
                              cell.y, gfx::SpriteDoubled);
    else
        gfx::DrawMaskedSprite(cell.w, cell.h, x, y, gfx::SheetUnitIcons0 + colour, cell.x, cell.y, 0);
    if (UnitVisibilityView && IsUnitDefined(unit)) DrawCounterMarks(unit, x, y, style);
}

namespace {
// HexShowsCounters with the hex's top unit known.
bool StackShowsCounters(uint32_t top, int32_t x, int32_t y) {
    if (UnitVisibilityView == 0 || top >= NoUnit || !IsUnitDefined(top)) return false;
    const bool gameView = AppMode == ModeGame || AppMode == ModePlayback;
    return !(gameView && GameOptionFlags[OptionFogOfWar] && ComputerPlayerSetting != 3 && !PbemGameOver() &&
             !StandardRules && UnitForce(top) != ViewingForce() && !IsHexSeenByViewer(x, y));
}
}  // namespace

bool HexShowsCounters(int32_t x, int32_t y) { return StackShowsCounters(HexOccupant(x, y), x, y); }

namespace {
// The counters of the stack whose top unit is top on hex (x, y), as the viewer may see them.
// Apart from DrawHexUnitCounter, so that the hexes without a unit keep no registers for it.
[[gnu::noinline]] void DrawHexStack(uint32_t top, int32_t x, int32_t y, int32_t sx, int32_t sy) {
    if (StackShowsCounters(top, x, y)) {
        const bool seen = IsHexSeenByViewer(x, y);
        // Formation highlight under the counters.
        if (AppMode != ModeScenarioEditor && AppMode != ModePlayback && ComputerPlayerSetting != CurrentForce &&
            ComputerPlayerSetting != 3 && FormationHilightView == 1 && IsFormationHighlightHex(x, y) &&
            !(x == HighlightHexX && y == HighlightHexY))
            DrawHexSheetCell(gfx::SheetSteelCursor, ts::CursorFrameCell, sx, sy);
        // Stacking density above 100 per cent.
        if (AppMode != ModePlayback && seen && !StandardRules) {
            const bool onPath = MovementPathView != 0 && Hex(x, y).RouteMark != 0;
            const int32_t d = HexDensityPercent(x, y, onPath ? CurrentUnit : NoUnit, 0, 0);
            if (d > 100) {
                DrawHexSheetCell(gfx::SheetTileSet0, ts::DensityCell(std::min(6, std::max(3, d / 100 + 2))), sx, sy);
            }
        }
        if (IsMapView3dMode()) {
            if (StackShowsUnit(top, seen) && top != SlidingUnit) {
                if (FigureBasesMode == 2) gfx::DrawCounterBase(static_cast<int32_t>(top), sx + screen::HexTileWidth / 2,
                                                               sy + screen::HexRowStep / 2);
                gfx::DrawUnitForceMarker(static_cast<int32_t>(top), sx + screen::HexTileWidth / 2,
                                         sy + screen::HexRowStep / 2);
                const int height = StackHeight(x, y, 3);
                if (height - 2 >= 0) {
                    DrawHexSheetCell(gfx::SheetTileSet0, ts::StackHeightCell(std::min(height, 9)), sx, sy);
                }
            }
        } else if (!(UnitTable[top].STATUS == StatusEmbarkedAirmobile && !seen)) {
            uint32_t collected[5];
            int32_t n = 0;
            if (AppMode == ModePlayback) {
                // The record knows each hex's top unit only: its counter alone, never the stack
                // under it, which the tables hold as they stand now, not as the viewer saw them.
                if (HasEquipment(top) && top != SlidingUnit) collected[n++] = top;
            } else {
                const int32_t limit = std::min(UnitCounterInset(), 5);
                uint32_t u = top;
                for (uint32_t walked = 0; walked < StackWalkLimit && u < NoUnit && n < limit; ++walked) {
                    if (!HasEquipment(u)) break;
                    const bool hiddenGuerrilla =
                        static_cast<int32_t>(UnitTable[u].IconWord % 128) == GuerrillaIcon && !seen;
                    if (!hiddenGuerrilla && u != SlidingUnit) collected[n++] = u;
                    u = UnitTable[u].NextInStack;
                }
            }
            if (n > 0) {
                const int32_t scale = UnitCounterScale();
                const int32_t step = n == 1 ? 0 : n == 2 ? 2 * scale : n == 3 ? scale : 1;
                const int32_t half = (step + 1) / 2;
                const int32_t left = ((screen::HexColumnStep - UnitCounterWidth()) + screen::HexOverlap) / 2 + half +
                                     scale - 1 + sx;
                const int32_t topY = (screen::HexRowStep - UnitCounterHeight()) / 2 + half + scale - 1 + sy;
                // The bottom counter first, each one above it a step further up and left.
                for (int32_t i = n - 1; i >= 0; --i) {
                    const int32_t k = n - 1 - i;
                    DrawUnitCounter(collected[i], left - k * step, topY - k * step, CounterStyleMap);
                }
            }
        }
    }
}

[[gnu::noinline]] void DrawHexStackAndOverlays(uint32_t top, int32_t x, int32_t y, int32_t sx, int32_t sy) {
    if (top < NoUnit) DrawHexStack(top, x, y, sx, sy);
    DrawFloatingOverlays(x, y, sx, sy);
}
}  // namespace

void DrawHexUnitCounter(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    // Every hex of a redraw asks. Most hexes of a view hold no unit, and with no overlay floated
    // (the default options) nothing is drawn above them.
    const uint32_t top = HexOccupant(x, y);
    // Each way ends in a single call, so that the hex's call keeps no registers.
    if (!OverlaysFloat()) {
        if (top < NoUnit) DrawHexStack(top, x, y, sx, sy);
    } else {
        DrawHexStackAndOverlays(top, x, y, sx, sy);
    }
}

}  // namespace mapview
