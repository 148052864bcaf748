// The force editor's screen.
#include "editors/ForceEditorScreen.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "editors/ForceEditorLayout.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "platform/sdl/Audio.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "services/Editors.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/CountryFlags.h"
#include "state/EquipmentTable.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/ForceEditorCommands.h"
#include "engine/editing/ForceEditorPanels.h"
#include "state/Formations.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace forceeditor {

namespace screen = gfx::screen;

namespace {

// Frame styles for gfx::DrawFramedBox: OuterFrame goes round the editor's whole box, InnerFrame
// round the panels inside it and round a picker's choice while it is clicked.
constexpr int32_t OuterFrame = 0, InnerFrame = 1;
// Two tests use this bound: a FormationOfUnit result of 400 or more means the unit has no
// formation, and a CutFormationSlot of 400 or more means no formation is cut.
constexpr uint32_t NoFormationNumber = 400;
// Base of four consecutive text ids. DrawFormationControlPanel adds a formation's supportScope, 0
// to 3, so these ids must stay together and in scope order.
constexpr int32_t SupportScopeTextId = TextId::InternalSupport;  // .. TextId::FreeSupport

// A name field that may fill its bytes without a terminator.
std::string Field(const char* bytes, size_t size) {
    // Stops at the first zero byte or at size, whichever comes first, so a name that fills its
    // whole field is read without running into the next one.
    size_t n = 0;
    while (n < size && bytes[n]) ++n;
    return std::string(bytes, n);
}
// The unit's name copied out of its record, or an empty string when the number is not below
// UnitCount, so callers may pass CurrentUnit unchecked.
std::string UnitNameOf(uint32_t unit) {
    return unit < static_cast<uint32_t>(UnitCount) ? Field(UnitTable[unit].NAME, UnitNameBytes) : std::string();
}
// Empty when Formation returns null for the number, so the formation panel can draw its name
// button without a formation.
std::string FormationNameOf(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    return f ? Field(f->name, FormationNameBytes) : std::string();
}
// A line of 512 bytes with its terminator.
constexpr size_t LineMost = 511;

// Folds CurrentForce to 0 or 1: a value other than 1 counts as force 0. The result can therefore
// index ForceRecords and scale the unit numbers directly.
int Force() { return CurrentForce == 1 ? 1 : 0; }
// Each force owns a block of 2000 unit numbers: force 0 starts at 0 and force 1 at 2000.
uint32_t ForceFirst() { return static_cast<uint32_t>(Force()) * 2000; }
// While this is true, the hover texts for copying, deleting and assigning units say they are not
// allowed and withhold the finger cursor.
bool ForceHasDividedUnit() { return !RequireNoDividedUnits(false); }

// The framed panel with its title fitted to its top band.
void Panel(ScreenRect r, const char* title) {
    // The force, formation and unit panels pass an empty title, because they draw a name button at
    // their top instead.
    gfx::DrawFramedBox(r, InnerFrame);
    if (title && *title) gfx::DrawTextInBox(title, PanelTitle(r), FontMedium, 0, gfx::TextAlign::Centre);
}
// A plain text of a list row, fitted to its cell.
void RowText(const char* text, ScreenRect cell) {
    gfx::DrawTextInBox(text, RowTextBox(cell), FontSmall, 0, gfx::TextAlign::Left);
}
// Only the corner of r is handed on; its width and height play no part in what is drawn.
void Button(ScreenRect r, int32_t image) { gfx::DrawButton(r.x, r.y, image, true, false); }

// The unit shown on a force-panel row, NoUnit for a row past the force.
uint32_t ForceRowUnit(int32_t row) {
    // On the force panel ListTop is an absolute unit number. The sum is taken in 64 signed bits,
    // so a negative top fails the range test instead of wrapping to a huge number. With force 1
    // and ListTop 3990, row 9 is unit 3999, while row 10 would be 4000, past the block, and gives
    // NoUnit.
    const int64_t u = static_cast<int64_t>(ListTop) + row;
    if (u < ForceFirst() || u >= ForceFirst() + 2000) return NoUnit;
    return static_cast<uint32_t>(u);
}
// The member on a formation-panel row, NoUnit for an empty entry.
uint32_t MemberRowUnit(int32_t row) {
    // Rows map straight to the formation's slots, offset by FormationListTop. An empty or unlisted
    // slot yields NoUnit and its row stays blank; later members do not move up to fill it.
    // Drawing, hover and clicks all come through here, so they agree on who stands on a row.
    const FormationRecord* f = Formation(Force(), SelectedFormation);
    const int32_t slot = FormationListTop + row;
    if (!f || slot < 0 || slot >= FormationUnitSlots) return NoUnit;
    const uint32_t u = f->units[slot];
    return u < static_cast<uint32_t>(UnitCount) && IsUnitListed(u) ? u : NoUnit;
}
// The slot an equipment row of the unit data panel shows, -1 for none.
int EquipmentRowSlot(uint32_t unit, int32_t row) {
    // ListedEquipmentSlots gathers the slots worth showing, and the row counts within that list,
    // not within the unit's slots. With EquipmentListTop 3, row 2 shows slots[5] if at least six
    // are listed, otherwise -1. The result is the real slot number, which indexes EQUIPMENT and
    // goes to EditEquipmentCount.
    int slots[UnitSlotCount];
    const int n = ListedEquipmentSlots(unit, slots);
    const int i = EquipmentListTop + row;
    return i >= 0 && i < n ? slots[i] : -1;
}
uint32_t SystemsRowItem(int32_t row) { return SystemsListItem(row); }

// The short value text shown for a unit in lists and help lines: anti-personnel strength, defence
// strength and movement joined by hyphens, for instance 12-8-20.
std::string AttackDefendMove(uint32_t unit) {
    return FormatTextCut(LineMost, "%d-%d-%d", DisplayedUnitStrength(unit, StrengthAntiPersonnel),
                         DisplayedUnitStrength(unit, StrengthDefense), EditorUnitMovement(unit));
}

// One row of the force panel (second column the formation) or of the formation panel (second
// column the unit's values).
void DrawUnitListRow(uint32_t unit, ScreenRect name, ScreenRect second, bool values) {
    // Units that are out of range or unlisted leave their row blank.
    if (unit >= static_cast<uint32_t>(UnitCount) || !IsUnitListed(unit)) return;
    // The name of the unit open in the unit data panel is drawn with the pressed face, which marks
    // it in either list.
    gfx::DrawTextButton(name.x, name.y, UnitNameOf(unit).c_str(),
                        unit == CurrentUnit ? sheet::TextFacePressed : sheet::TextFaceNormal);
    const bool divided = UnitTable[unit].STATUS == StatusDivided;
    if (values) {
        // The string AttackDefendMove returns is a temporary that lives until the end of this full
        // statement, so its c_str() is valid for the call. Storing that pointer in a variable
        // first would leave it dangling.
        RowText(divided ? Text(TextId::Divided) : AttackDefendMove(unit).c_str(), second);
        return;
    }
    // Division is tested before the formation, so a divided unit shows that word in place of its
    // formation's name.
    if (divided) {
        gfx::DrawTextButton(second.x, second.y, Text(TextId::Divided), sheet::TextFaceQuiet);
        return;
    }
    const uint32_t f = FormationOfUnit(unit);
    // A unit without a formation still gets an empty button: the cell must look clickable, since a
    // left click there toggles the unit's assignment.
    if (f >= NoFormationNumber) {
        gfx::DrawTextButton(second.x, second.y, "", sheet::TextFaceNormal);
        return;
    }
    const std::string formation = FormationNameOf(Force(), f);
    // Only the unit that is its own PARENT shows the formation's name as a button; the formation's
    // other units show it as plain text, so one member stands out in the list.
    if (UnitTable[unit].PARENT == unit)
        gfx::DrawTextButton(second.x, second.y, formation.c_str(), sheet::TextFaceNormal);
    else
        RowText(formation.c_str(), second);
}

void Present(ScreenRect r) { gfx::PresentRect(r); }

// --- Held buttons -------------------------------------------------------------------------

bool WindowHeld() {
    // Bit 0x8000 of the key state is set while the button is down at this moment. Either mouse
    // button keeps a hold going, since a right press scrolls by pages.
    return (platform::GetAsyncKeyState(platform::VK_LBUTTON) & 0x8000) ||
           (platform::GetAsyncKeyState(platform::VK_RBUTTON) & 0x8000);
}
void WindowWait(uint32_t ms) {
    // Sleeping between polls keeps a held button from occupying the processor; RepeatWhileHeld
    // asks for at most 10 ms at a time.
    platform::SleepMs(ms);
    platform::Message m;
    // Mouse movement and releases pile up while the button is held: the release is what ends
    // the hold, which the key state already tells.
    while (platform::PeekMessage(m, platform::WM_MOUSEMOVE, platform::WM_MBUTTONDBLCLK, 1)) {
    }
}
// The real mouse and clock behind RepeatWhileHeld, in the order held, now, wait. SetHoldSource can
// put another source in their place.
const HoldSource WindowHold{WindowHeld, platform::TickCount, WindowWait};
// Not null at any time: SetHoldSource turns a null into WindowHold, so RepeatWhileHeld uses it
// without a check.
const HoldSource* Hold = &WindowHold;

// --- Presses ----------------------------------------------------------------------------

// The press of a panel button: the pressed face, the click, the wait for the buttons to come up
// (what the mouse sent meanwhile is dropped), the raised face again.
void PressButton(ScreenRect r, int32_t image) {
    gfx::DrawTransparent(gfx::SheetStandardButtons, sheet::ButtonPressedFace.x, sheet::ButtonPressedFace.y, r);
    // The pressed face must reach the window before the wait below, which blocks until the
    // release; otherwise the user would not see the button go down.
    Present(r);
    PlayUiSound("click");
    WaitMouseButtonsUp();
    Button(r, image);
    Present(r);
}
// A held scroll button: pressed while it repeats.
void HoldButton(ScreenRect r, bool (*step)(int32_t), int32_t amount) {
    // Leaves the button without drawing its raised face again. The caller must do so afterwards,
    // because the first step may fail at the end of a list, and then no panel redraw has covered
    // the pressed face.
    gfx::DrawTransparent(gfx::SheetStandardButtons, sheet::ButtonPressedFace.x, sheet::ButtonPressedFace.y, r);
    Present(r);
    PlayUiSound("click");
    RepeatWhileHeld(step, amount);
}

// Scroll steps that redraw what they moved.
int32_t PageOf(int32_t rows, bool right) { return right ? rows : 1; }
// The step functions share one contract with RepeatWhileHeld: false means the list did not move,
// so nothing is redrawn and the repeat ends; true means the moved panel is already drawn and
// presented, which is why the click handlers skip the full refresh after a hold.
bool StepSystems(int32_t step) {
    if (!ScrollSystemsList(step, SystemsRows())) return false;
    DrawAvailableSystemsPanel(false);
    Present(LeftPanel());
    return true;
}
// Works on the force's list of units, despite the name of the panel function it calls:
// DrawFormationListPanel draws the force panel.
bool StepForceList(int32_t step) {
    if (!ScrollForceUnitList(step, ForceRows())) return false;
    DrawFormationListPanel(false);
    Present(LeftPanel());
    return true;
}
// The unit data panel has no reset argument. Redrawing it keeps EquipmentListTop, which only
// DrawForceEditorTitle sets back to 0 in this code.
bool StepEquipment(int32_t step) {
    if (!ScrollEditorEquipmentList(step)) return false;
    DrawUnitDataPanel(CurrentUnit);
    Present(UnitPanel());
    return true;
}
// Passes false so that the redraw keeps the FormationListTop just scrolled to; true would send the
// list back to its first member.
bool StepMembers(int32_t step) {
    if (!ScrollFormationMemberList(step)) return false;
    DrawFormationControlPanel(false);
    Present(LeftPanel());
    return true;
}

// Switches the left panel and redraws the editor. The force panel reads ListTop as a unit number
// while the systems panel resets it to 0 as a list position, so each list is reset on entry,
// before the refresh draws from it. The formation panel scrolls by FormationListTop and keeps its
// place.
void ShowPanel(int32_t kind) {
    ForceEditorPanelKind = kind;
    if (kind == PanelForce) ResetForceUnitList(ForceRows());
    if (kind == PanelSystems) ResetSystemsList();
    RefreshForceEditorScreen();
}

// --- Clicks by panel ------------------------------------------------------------------

bool UnitPanelClick(const Hit& hit, bool right) {
    // The unit is read once on entry, so the whole click, deletion included, works on the unit
    // that was shown when it began. Returning true tells the caller that the panel has taken the
    // click, even where nothing happens.
    const uint32_t unit = CurrentUnit;
    const bool editable = unit < static_cast<uint32_t>(UnitCount) && IsUnitEditable(unit);
    switch (hit.spot) {
        case Spot::UnitButton: {
            // Indexed by button place. The order has to match the table in DrawUnitDataPanel, the
            // hints in UnitPanelHover and the cases below, or a button would change its picture or
            // its action when pressed.
            static const int32_t images[7] = {sheet::ButtonPreviousUnit, sheet::ButtonNextUnit, sheet::ButtonScrollUp,
                                              sheet::ButtonScrollDown, sheet::ButtonGameOptions, sheet::ButtonNewGame,
                                              sheet::ButtonStop};
            const ScreenRect r = UnitButton(hit.index);
            if (hit.index == 2 || hit.index == 3) {
                // The left button scrolls one line and the right one a page of 13, so a right
                // press on place 2 gives -13 and on place 3 gives +13.
                HoldButton(r, StepEquipment, (hit.index == 2 ? -1 : 1) * PageOf(EquipmentRows, right));
                Button(r, images[hit.index]);
                Present(r);
                UpdateHoverHelp();
                return true;
            }
            // Copying and deleting need an editable unit. Stepping to another unit and opening the
            // unit's values are let through without that check.
            if (hit.index >= 5 && !editable) return true;
            PressButton(r, images[hit.index]);
            switch (hit.index) {
                case 0: StepUnit(-1); break;
                case 1: StepUnit(1); break;
                case 4: EditUnitData(); break;
                case 5: DuplicateCurrentUnit(); break;
                default: DeleteUnit(unit); break;
            }
            RefreshForceEditorScreen();
            return true;
        }
        case Spot::UnitSize:
            if (!editable) return true;
            PressButton(UnitSizeButton(), sheet::ButtonSizeFirst + static_cast<int32_t>(UnitTable[unit].SIZE % 9));
            ChooseUnitSize();
            RefreshForceEditorScreen();
            return true;
        case Spot::UnitColour:
            if (!editable) return true;
            PressButton(UnitColourButton(), sheet::ButtonUnitsShown);
            SetUnitColours();
            RefreshForceEditorScreen();
            return true;
        case Spot::UnitIcon:
            if (!editable) return true;
            PlayUiSound("click");
            ChooseUnitIcon();
            RefreshForceEditorScreen();
            return true;
        case Spot::UnitEquipment: {
            // Both buttons need a filled row and an editable unit here; otherwise the click is
            // taken without effect.
            const int slot = EquipmentRowSlot(unit, hit.index);
            if (slot < 0 || !editable) return true;
            if (right) {
                RunWeaponSystemInfo(UnitTable[unit].EQUIPMENT[slot].ItemId);
                RefreshForceEditorScreen();
                return true;
            }
            // The pressed face covers the count that was written on the button. Nothing puts it
            // back here, because the full refresh after the edit draws the raised face and the new
            // number.
            const ScreenRect r = EquipmentCountButton(hit.index);
            gfx::DrawTransparent(gfx::SheetWideButtons, sheet::WideButtonPressedFace.x, sheet::WideButtonPressedFace.y, r);
            Present(r);
            PlayUiSound("click");
            WaitMouseButtonsUp();
            EditEquipmentCount(slot, false);
            RefreshForceEditorScreen();
            return true;
        }
        case Spot::UnitName:
            // UnitPanelHover uses UnitNameAnswers too, so the finger cursor appears over just
            // those names that a left click can change.
            if (right || unit >= static_cast<uint32_t>(UnitCount) || !UnitNameAnswers(unit)) return true;
            PlayUiSound("click");
            RenameUnit();
            RefreshForceEditorScreen();
            return true;
        default: return true;  // the panel itself takes the click
    }
}

// Handles clicks on the formation panel. The paths that end in break or change a value refresh the
// whole editor; the scroll buttons repaint only what they moved.
bool FormationPanelClick(const Hit& hit, bool right) {
    switch (hit.spot) {
        case Spot::FormationScroll: {
            const ScreenRect r = FormationScroll(hit.index);
            // A right press moves by 16 members, the number of rows on the panel, and a left press
            // by one.
            HoldButton(r, StepMembers, (hit.index == 0 ? -1 : 1) * PageOf(MemberRows, right));
            Button(r, hit.index == 0 ? sheet::ButtonScrollUp : sheet::ButtonScrollDown);
            Present(r);
            UpdateHoverHelp();
            return true;
        }
        case Spot::FormationButton: {
            static const int32_t images[7] = {sheet::ButtonPreviousFormation, sheet::ButtonNextFormation,
                                              sheet::ButtonForcePanel, sheet::ButtonSystemsPanel,
                                              sheet::ButtonGameOptions, sheet::ButtonSupplySources, sheet::ButtonDone};
            PressButton(PanelButton(hit.index), images[hit.index]);
            switch (hit.index) {
                case 0: StepFormation(-1); break;
                case 1: StepFormation(1); break;
                // ShowPanel refreshes the editor itself, so this returns instead of falling to the
                // refresh below. The last case returns too: after LeaveForceEditor the editor must
                // not be drawn again.
                case 2: ShowPanel(PanelForce); return true;
                case 3: ShowPanel(PanelSystems); return true;
                case 4: EditFormationValue(0); break;
                case 5: EditFormationValue(1); break;
                default: LeaveForceEditor(); return true;
            }
            RefreshForceEditorScreen();
            return true;
        }
        case Spot::FormationName:
            PlayUiSound("click");
            // The right button opens the formation's report and the left one renames it; either
            // may change the screen, so both end in a refresh.
            if (right) RunFormationReport(Force(), SelectedFormation);
            else RenameFormation();
            RefreshForceEditorScreen();
            return true;
        case Spot::FormationScope:
            PlayUiSound("click");
            CycleFormationSupportScope();
            RefreshForceEditorScreen();
            return true;
        case Spot::FormationMember: {
            // Rows without a listed member give NoUnit, and the click is taken without a sound or
            // a redraw.
            const uint32_t u = MemberRowUnit(hit.index);
            if (u >= NoUnit) return true;
            PlayUiSound("click");
            SelectEditorUnit(u);
            RefreshForceEditorScreen();
            return true;
        }
        default: return true;
    }
}

// Handles clicks on the systems panel. Unlike the other panels, it gives a meaning to a click on
// its bare surface: that opens the category picker.
bool SystemsPanelClick(const Hit& hit, bool right) {
    switch (hit.spot) {
        case Spot::SystemsButton: {
            static const int32_t images[6] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonForcePanel,
                                              sheet::ButtonFormation, sheet::ButtonSwitchSides, sheet::ButtonDone};
            const ScreenRect r = PanelButton(hit.index);
            if (hit.index < 2) {
                // The page is the number of rows the panel currently fits, from SystemsRows(), so
                // a right press brings up a fresh screenful.
                HoldButton(r, StepSystems, (hit.index == 0 ? -1 : 1) * PageOf(SystemsRows(), right));
                Button(r, images[hit.index]);
                Present(r);
                UpdateHoverHelp();
                return true;
            }
            PressButton(r, images[hit.index]);
            switch (hit.index) {
                case 2:
                    // Sets the top directly instead of calling ShowPanel, so the force list opens
                    // at the force's first unit, 0 or 2000. Without this, ForceRowUnit would read
                    // the systems list's position as a unit number.
                    ForceEditorPanelKind = PanelForce;
                    ListTop = static_cast<int32_t>(ForceFirst());
                    RefreshForceEditorScreen();
                    return true;
                case 3: ShowPanel(PanelFormation); return true;
                case 4: SwitchEditedForce(); break;
                default: LeaveForceEditor(); return true;
            }
            RefreshForceEditorScreen();
            return true;
        }
        case Spot::SystemsRow: {
            const uint32_t item = SystemsRowItem(hit.index);
            // A category row answers neither button, nor does a row the table leaves empty.
            if (!IsDefinedItem(item)) return true;
            PlayUiSound("click");
            // The right button only shows the item's data; the left one adds the item to the
            // current unit, and the refresh then shows it in the unit data panel.
            if (right) RunWeaponSystemInfo(item);
            else AddEquipmentToUnit(item);
            RefreshForceEditorScreen();
            return true;
        }
        default:
            // Reached from the panel's title and free surface. The refresh after it also runs when
            // the picker was closed without a choice.
            ChooseSystemCategory();
            RefreshForceEditorScreen();
            return true;
    }
}

bool ForcePanelClick(const Hit& hit, bool right) {
    switch (hit.spot) {
        case Spot::ForceFlag:
            PlayUiSound("click");
            ChooseForceFlag();
            RefreshForceEditorScreen();
            return true;
        case Spot::ForceButton: {
            // Place 0 is a filler: the flag stands there and arrives as Spot::ForceFlag, so the
            // index here runs from 1 to 6.
            static const int32_t images[7] = {0, sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonSystemsPanel,
                                              sheet::ButtonFormation, sheet::ButtonSwitchSides, sheet::ButtonDone};
            const ScreenRect r = PanelButton(hit.index);
            if (hit.index <= 2) {
                // Place 1 scrolls up and place 2 down; a right press moves by as many units as the
                // panel has rows.
                HoldButton(r, StepForceList, (hit.index == 1 ? -1 : 1) * PageOf(ForceRows(), right));
                Button(r, images[hit.index]);
                Present(r);
                UpdateHoverHelp();
                return true;
            }
            PressButton(r, images[hit.index]);
            switch (hit.index) {
                case 3: ShowPanel(PanelSystems); return true;
                case 4: ShowPanel(PanelFormation); return true;
                case 5: SwitchEditedForce(); break;
                default: LeaveForceEditor(); return true;
            }
            RefreshForceEditorScreen();
            return true;
        }
        case Spot::ForceName:
            if (right) return true;
            PlayUiSound("click");
            RenameForce();
            RefreshForceEditorScreen();
            return true;
        case Spot::ForceUnitName:
        case Spot::ForceUnitSecond: {
            const uint32_t u = ForceRowUnit(hit.index);
            // One gate for both columns: selecting, cutting, pasting and assigning all need a row
            // with a listed, editable unit.
            if (u >= NoUnit || !IsUnitListed(u) || !IsUnitEditable(u)) return true;
            PlayUiSound("click");
            // The name column handles single units: left selects, right cuts or pastes. The second
            // column handles formations: left toggles the unit's assignment, right cuts its
            // formation while none is cut (CutFormationSlot at 400 or more) and otherwise pastes
            // the cut one at this unit. ForcePanelHover chooses its hints by the same states, so
            // change both together.
            if (hit.spot == Spot::ForceUnitName) {
                // The right button cuts a unit into the empty buffer and pastes the cut one back.
                if (right && UnitCopyBufferFull) PasteUnitFromBuffer(u);
                else if (right) CutUnitToBuffer(u);
                else SelectEditorUnit(u);
            } else if (!right) {
                ToggleUnitAssignment(u);
            } else if (CutFormationSlot >= NoFormationNumber) {
                CutFormationOfUnit(u);
            } else {
                PasteFormationAtUnit(u);
            }
            RefreshForceEditorScreen();
            return true;
        }
        default: return true;
    }
}

// --- Hover texts by panel ------------------------------------------------------------

bool UnitPanelHover(const Hit& hit, std::string& hint, std::string& info) {
    // The hover functions write the two help texts and return whether the finger cursor is wanted.
    // The panel's general text is set first, so a spot that has nothing better to say leaves it
    // standing.
    const uint32_t unit = CurrentUnit;
    const bool valid = unit < static_cast<uint32_t>(UnitCount);
    info = Text(TextId::ThisIsTheUnitControlPanel);
    switch (hit.spot) {
        case Spot::UnitName:
            hint = Text(TextId::LeftClickToChangeName);
            // The name is copied into info before the temporary it came from ends.
            if (valid) info = FullUnitName(unit).c_str();
            return valid && UnitNameAnswers(unit);
        case Spot::UnitButton: {
            // A static table: the texts are looked up at the first hover over a button, and the
            // pointers are kept for the rest of the run. The text table's strings must therefore
            // stay where they are and not change afterwards.
            static const char* const hints[7] = {Text(TextId::ClickHereToGoToPreviousUnit), Text(TextId::ClickHereToGoToNextUnit),
                                                 Text(TextId::ClickHereToScrollToPreviousEquipment),
                                                 Text(TextId::ClickHereToScrollToNextEquipment),
                                                 Text(TextId::ClickHereToSetUnitProficiencyReadinessOr),
                                                 Text(TextId::ClickHereToCopyTheCurrentUnit),
                                                 Text(TextId::ClickHereToDeleteTheCurrentUnit)};
            hint = hints[hit.index];
            // Over the values button the lower line shows what it would edit. Doubled percent
            // signs print one, so values of 75, 80 and 60 appear as 75%, 80% and 60%, each after
            // its label.
            if (hit.index == 4 && valid) {
                const UnitRecord& r = UnitTable[unit];
                info = FormatTextCut(LineMost, "%s - %s:%d%%, %s:%d%%, %s:%d%%", UnitNameOf(unit).c_str(),
                              Text(TextId::ProficiencyLower), r.PROFICIENCY, Text(TextId::ReadinessLower), r.READINESS,
                              Text(TextId::Supply), r.SUPPLY);
            }
            // Places 5 and 6 change the set of units, which is barred while the force has a
            // divided unit. The reason replaces the hint, and false withholds the finger.
            if (hit.index >= 5 && ForceHasDividedUnit()) {
                hint = Text(TextId::NotAllowedDueToDividedUnitInOob);
                return false;
            }
            return true;
        }
        // The hint appears even for a unit that cannot be edited; only the finger cursor depends
        // on it, matching the click, which is then ignored.
        case Spot::UnitSize: hint = Text(TextId::ClickHereToSetTheUnitSize); return valid && IsUnitEditable(unit);
        case Spot::UnitColour: hint = Text(TextId::ClickHereToSetTheUnitIconColors); return valid && IsUnitEditable(unit);
        case Spot::UnitIcon: hint = Text(TextId::ClickHereToSetTheUnitIcon); return valid && IsUnitEditable(unit);
        case Spot::UnitEquipment: {
            // The unit is checked before its slots are looked up, because EquipmentRowSlot passes
            // the number on without a range test of its own.
            const int slot = valid ? EquipmentRowSlot(unit, hit.index) : -1;
            if (slot < 0) return false;
            const EquipmentSlot& s = UnitTable[unit].EQUIPMENT[slot];
            hint = Text(TextId::LeftClickToChangeAssignedNumberRightClick);
            info = FormatTextCut(LineMost, "%s: %d %s, %d %s.", EquipmentName(s.ItemId), static_cast<int>(s.NUMBER),
                          Text(TextId::AssignedWord), static_cast<int>(s.MAX), Text(TextId::Authorized));
            return true;
        }
        default: return false;
    }
}

bool SystemsPanelHover(const Hit& hit, std::string& hint, std::string& info) {
    // Translates the hit into a WeaponPanelSpot and leaves the wording to ForceEditorPanelHint.
    // What is not matched below counts as the panel itself and keeps the finger, since a click
    // there opens the category picker.
    WeaponPanelSpot spot = WeaponPanelSpot::Panel;
    uint32_t item = 0;
    bool finger = true;
    switch (hit.spot) {
        // Relies on the six button values of WeaponPanelSpot following PreviousButton in the order
        // of the buttons: index 0 is PreviousButton itself and index 3 the value three after it.
        case Spot::SystemsButton: spot = static_cast<WeaponPanelSpot>(static_cast<int>(WeaponPanelSpot::PreviousButton) + hit.index); break;
        case Spot::SystemsRow:
            item = SystemsRowItem(hit.index);
            // Category rows and blank rows are not defined items: they show the panel's own text
            // without the finger, just as SystemsPanelClick ignores them.
            if (IsDefinedItem(item)) spot = WeaponPanelSpot::EquipmentRow;
            else finger = false;
            break;
        default: break;
    }
    ForceEditorPanelHint(spot, item, hint, info);
    return finger;
}

bool ForcePanelHover(const Hit& hit, std::string& hint, std::string& info) {
    const int force = Force();
    info = Text(TextId::ThisIsTheForceControlPanel);
    const std::string forceName = ForceName(force).c_str();
    switch (hit.spot) {
        case Spot::ForceFlag:
            hint = Text(TextId::ClickHereToChangeTheForceFlag);
            // Forces count from 0 in the tables but from 1 on screen, so force 0 is shown as
            // number 1.
            info = FormatTextCut(LineMost, "%s%d - %s.", Text(TextId::ForceNumber), force + 1, forceName.c_str());
            return true;
        case Spot::ForceName:
            hint = Text(TextId::LeftClickToChangeName);
            info = FormatTextCut(LineMost, "%s - %s:%d, %s:%d.", forceName.c_str(), Text(TextId::Proficiency), ForceRecords[force].proficiency,
                          Text(TextId::SupplyLevel), ForceRecords[force].supplyLevel);
            return true;
        case Spot::ForceButton: {
            static const char* const hints[7] = {"",
                                                 Text(TextId::LeftClickToScrollToPreviousUnitRight),
                                                 Text(TextId::LeftClickToScrollToNextUnitRight),
                                                 Text(TextId::ClickHereToDisplayWeapons),
                                                 Text(TextId::ClickHereToDisplayCurrentFormation),
                                                 Text(TextId::ClickHereToSwitchForces),
                                                 Text(TextId::ClickHereToExitTheForceEditor)};
            hint = hints[hit.index];
            return true;
        }
        case Spot::ForceUnitName: {
            const uint32_t u = ForceRowUnit(hit.index);
            if (u >= NoUnit || !IsUnitListed(u)) return false;
            const bool divided = ForceHasDividedUnit();
            // With a divided unit in the force, selecting is the only action the hint offers.
            // Otherwise it depends on whether the right button would paste the unit in the buffer
            // or cut this one.
            if (divided) hint = Text(TextId::LeftClickToSelectUnit);
            else if (UnitCopyBufferFull) hint = Text(TextId::LeftClickToSelectUnitRightClickTo);
            else hint = Text(TextId::SelectOrCutUnitHelp);
            const UnitRecord& r = UnitTable[u];
            // While a cut unit waits in the buffer, the lower line names that unit and not the one
            // pointed at, so the user sees what a right click would paste.
            if (UnitCopyBufferFull && !divided)
                info = Field(UnitCopyBuffer.NAME, UnitNameBytes);
            else
                info = FormatTextCut(LineMost, "%s, %s %d, %s.", UnitNameOf(u).c_str(), Text(TextId::Proficiency), r.PROFICIENCY,
                              AttackDefendMove(u).c_str());
            return IsUnitEditable(u);
        }
        case Spot::ForceUnitSecond: {
            const uint32_t u = ForceRowUnit(hit.index);
            if (u >= NoUnit || !IsUnitListed(u)) return false;
            info = FullUnitName(u).c_str();
            if (ForceHasDividedUnit()) {
                hint = Text(TextId::NotAllowedDueToDividedUnitInOob);
                return false;
            }
            const uint32_t f = FormationOfUnit(u);
            // The tests run from the state that allows least: no formation, so the unit can only
            // be assigned; then a formation with pending units; then, for the rest, whether a
            // right click would cut this formation or paste the one already cut.
            if (f >= NoFormationNumber) hint = Text(TextId::LeftClickToAssignUnit);
            else if (!FormationHasNoPendingUnits(f)) hint = Text(TextId::LeftClickToUnassignUnitFormationMayNot);
            else if (CutFormationSlot >= NoFormationNumber)
                hint = Text(TextId::LeftClickToUnassignUnitRightClickTo);
            else hint = Text(TextId::UnassignOrPasteFormationHelp);
            return IsUnitEditable(u);
        }
        default: return false;
    }
}

// Help for the formation panel. Spots that set no hint keep the general one ForceEditorHoverHelp
// wrote before calling.
bool FormationPanelHover(const Hit& hit, std::string& hint, std::string& info) {
    info = Text(TextId::ThisIsTheFormationControlPanel);
    switch (hit.spot) {
        case Spot::FormationName: hint = Text(TextId::LeftClickToChangeName); return true;
        case Spot::FormationScope: hint = Text(TextId::LeftClickToChangeFormationSupportScope); return true;
        case Spot::FormationScroll:
            hint = hit.index == 0 ? Text(TextId::ClickHereToScrollFormationUnitListUp)
                                  : Text(TextId::ClickHereToScrollFormationUnitListDown);
            return true;
        case Spot::FormationButton: {
            // Looked up once and kept, like the other hint tables; the order is that of the images
            // in FormationPanelClick.
            static const char* const hints[7] = {Text(TextId::ClickHereToGoToPreviousFormation),
                                                 Text(TextId::ClickHereToGoToNextFormation),
                                                 Text(TextId::ClickHereToDisplayCurrentForce),
                                                 Text(TextId::ClickHereToDisplayWeapons),
                                                 Text(TextId::ClickToChange),
                                                 Text(TextId::ClickToChange),
                                                 Text(TextId::ClickHereToExitTheForceEditor)};
            hint = hints[hit.index];
            return true;
        }
        case Spot::FormationMember: {
            const uint32_t u = MemberRowUnit(hit.index);
            // A row without a member keeps the panel's text and the plain cursor.
            if (u >= NoUnit) return false;
            const UnitRecord& r = UnitTable[u];
            hint = Text(TextId::LeftClickToSelectUnitRightClickFor);
            info = FormatTextCut(LineMost, "%s %s : %d%%. %s", UnitNameOf(u).c_str(), Text(TextId::Proficiency), r.PROFICIENCY,
                          AttackDefendMove(u).c_str());
            return true;
        }
        default: return false;
    }
}

// --- Pickers ----------------------------------------------------------------------------

using ChoiceRect = ScreenRect (*)(ScreenPoint, int32_t);

// What distinguishes one modal picker from another; RunPicker does the rest. The members are plain
// function pointers that carry no state, so a choice that depends on more than its index reads it
// from the file's variables or from the current unit.
struct Picker {
    PickerShape shape;
    ChoiceRect choice;
    const char* instruction;
    void (*drawChoice)(ScreenRect, int32_t);
    std::string (*hover)(int32_t);  // the lower help line over a choice, or null
};

void ShowLowerHelp(const std::string& text) { ShowHelpLine(text.c_str(), FontSmall, 0, HelpLineLower); }

// Opens the box, runs the loop; the chosen index or -1. The screen under the box is back when it
// returns.
int32_t RunPicker(const Picker& p) {
    // Placed clear of the help lines, which carry the instruction while the box is open.
    const ScreenRect box = gfx::LabelWithHelpAt(p.shape.title, PickerBox(p.shape), true);
    // The instruction and the hover texts stay on the editor's help lines: the flags fill their
    // box to its bottom.
    const ScreenRect editor = Box();
    screen::SetPanelTextArea(editor.x, editor.y, editor.width, editor.height);
    // The choices are laid out from the corner of the box as it was really opened. Drawing and hit
    // testing call the same choice function with this point, so what is seen is what is hit.
    const ScreenPoint at{box.x, box.y};
    for (int32_t c = 0; c < p.shape.count; ++c) p.drawChoice(p.choice(at, c), c);
    gfx::PresentRect(box);
    ShowHelpLine(p.instruction, FontMedium, 0, HelpLineUpper);
    screen::FlushUserMessages();
    // The saved screen puts back what lay under the box, the help lines as they were before the
    // instruction and the hover texts were written over them: both lines are written afresh.
    auto close = [] {
        gfx::RestoreSavedScreen();
        gfx::PresentAll();
        RefreshHoverHelp();
    };
    // A choice clicked closes the box; Enter and Escape close it with none.
    class CPickerLoop : public gfx::CModalPanel {
    public:
        // Holds the picker by reference, which is sound because the loop object lives inside
        // RunPicker, within the life of its argument.
        CPickerLoop(const Picker& picker, ScreenPoint origin, std::function<void()> closeBox)
            : gfx::CModalPanel(gfx::ModalButtons::Left), p(picker), at(origin), close(std::move(closeBox)) {}
        void OnHover() override {
            const int32_t c = PickerChoiceAt(p.choice, p.shape.count, at, screen::CursorPoint);
            const platform::CursorHandle want = c >= 0 ? screen::FingerCursor : screen::ArrowCursor;
            // The cursor is set only when it has to change, since this runs on each hover.
            if (want != screen::CurrentCursor) {
                screen::CurrentCursor = want;
                platform::SetCursor(want);
            }
            // The lower line is rewritten only when the pointer reaches a different choice; moving
            // off the choices passes an empty text and clears it.
            if (p.hover && c != shown) ShowLowerHelp(c >= 0 ? p.hover(c) : std::string());
            shown = c;
        }
        bool OnClick(const platform::Message&) override {
            const int32_t c = PickerChoiceAt(p.choice, p.shape.count, at, screen::CursorPoint);
            // A click beside the choices is not taken, and the box stays open.
            if (c < 0) return false;
            PlayUiSound("click");
            const ScreenRect r = p.choice(at, c);
            // Frames the clicked choice and draws it again over the frame as feedback, held until
            // the button comes up. The box closes only after that, so the release belongs to the
            // picker and not to the panel beneath.
            gfx::DrawFramedBox(r, InnerFrame);
            p.drawChoice(r, c);
            gfx::PresentRect(r);
            WaitMouseButtonsUp();
            chosen = c;
            close();
            // The result is stored and the screen restored before the end is posted, because
            // RunPicker reads chosen as soon as the loop returns.
            gfx::PostModalEnd();
            return true;
        }
        gfx::ModalStep OnChar(uint32_t character) override {
            if (character != platform::CharEnter && character != platform::CharEscape) return gfx::ModalStep::Continue;
            close();
            chosen = -1;
            return gfx::ModalStep::End;
        }

        // Stays -1 unless a choice is clicked, so a loop that ends in another way reports none.
        int32_t chosen = -1;

    private:
        const Picker& p;
        const ScreenPoint at;
        std::function<void()> close;
        // Starts at -2, which PickerChoiceAt does not give for a point beside the choices (that is
        // -1). The first hover therefore differs from it and writes the lower line, even with the
        // pointer on no choice.
        int32_t shown = -2;
    } loop(p, at, close);
    // The box must be closed once. When the loop ends by a click or a key, the handlers above have
    // already done it; a command or the window's end has not, so close() runs here. The remaining
    // ends return without putting the saved screen back.
    switch (gfx::RunModalLoop(loop).reason) {
        case gfx::ModalEnd::Closed:
        case gfx::ModalEnd::Ended: return loop.chosen;
        case gfx::ModalEnd::Command:
        case gfx::ModalEnd::WindowEnd: close(); return -1;
        default: return -1;  // a size change, the program's end
    }
}

int32_t CurrentColour() {
    // IconWord packs two values: the icon in the low seven bits and the colour above them. An icon
    // 5 in colour 24 is 24 * 128 + 5 = 3077; shifting by 7 gives 24 again. Colours of 110 and up,
    // beyond the 22 columns of 5 the picker offers, fall back to 24.
    const uint32_t c = CurrentUnit < static_cast<uint32_t>(UnitCount) ? UnitTable[CurrentUnit].IconWord >> 7 : 0;
    return c < 110 ? static_cast<int32_t>(c) : 24;
}
int32_t CurrentIcon() {
    // The low seven bits give 0 to 127, which matches the 16 by 8 counters of the icon picker. In
    // the example above, 3077 & 0x7F is 5.
    return CurrentUnit < static_cast<uint32_t>(UnitCount) ? static_cast<int32_t>(UnitTable[CurrentUnit].IconWord & 0x7F)
                                                          : 0;
}
void DrawCounterCell(int32_t icon, int32_t colour, int32_t x, int32_t y) {
    // The icon selects the cell and the colour the sheet: the counter sheets follow
    // SheetUnitIcons0 in colour order.
    const sheet::Cell cell = sheet::CounterCell(icon);
    gfx::DrawMaskedSprite(cell.w, cell.h, x, y, gfx::SheetUnitIcons0 + colour, cell.x, cell.y, 0);
}

void DrawSizeChoice(ScreenRect r, int32_t c) { Button(r, sheet::ButtonSizeFirst + c); }
// The icon picker shows each symbol in the unit's present colour, and the colour picker shows each
// colour with its present symbol, so either box previews the finished counter.
void DrawIconChoice(ScreenRect r, int32_t c) { DrawCounterCell(c, CurrentColour(), r.x, r.y); }
void DrawColourChoice(ScreenRect r, int32_t c) {
    // The small counters stand 16 to a row on their sheet: icon 37 is column 37 % 16 = 5, row 37 /
    // 16 = 2. The offset of 4 sets the counter inside its choice, clear of the frame drawn on a
    // click.
    gfx::DrawMaskedSprite(sheet::SmallCounterWidth, sheet::SmallCounterHeight, r.x + 4, r.y + 4,
                          gfx::SheetSmallUnitIcons0 + c, sheet::SmallCounterWidth * (CurrentIcon() % 16),
                          sheet::SmallCounterHeight * (CurrentIcon() / 16), 0);
}
void DrawFlagChoice(ScreenRect r, int32_t c) { gfx::DrawForceFlag(c, r.x + 4, r.y + 4, false); }

// The categories on offer while their picker is open, filled by ChooseSystemCategory. They live at
// file level because the picker's function pointers receive only an index.
uint32_t CategoryIds[EquipmentCount];
int32_t CategoryCount = 0;
// Adapts SystemCategoryChoice, whose columns depend on how many categories there are, to the two
// arguments a ChoiceRect takes. CategoryCount must be set before the picker opens.
ScreenRect CategoryChoice(ScreenPoint box, int32_t c) { return SystemCategoryChoice(box, c, CategoryCount); }
void DrawCategoryChoice(ScreenRect r, int32_t c) {
    gfx::DrawTransparent(gfx::SheetWideButtons, sheet::WideButtonFace.x, sheet::WideButtonFace.y, r);
    gfx::DrawTextInBox(EquipmentName(CategoryIds[c]), SystemCategoryName(r, CategoryCount), FontSmall, 0,
                       gfx::TextAlign::Left);
}

// The type's name (no table says more of a type's typical use).
std::string IconHover(int32_t c) { return NameOfUnitType(c).c_str(); }
// A flag that no country of the equipment leads to is named by its number.
std::string FlagHover(int32_t c) {
    const std::string country = FlagCountryName(c);
    return Text(TextId::NationalFlag) + (country.empty() ? FormatTextCut(LineMost, "%d", c) : country);
}

}  // namespace

// --- Drawing ----------------------------------------------------------------------------

void DrawForceEditorTitle() {
    // Draws from the outside in: the editor's box first, then its title, then the panels over it.
    // Nothing is presented here; that is left to the caller.
    const ScreenRect box = Box();
    gfx::DrawFramedBox(box, OuterFrame);
    gfx::DrawTextInBox(Text(TextId::ForceEditor), BoxTitle(), FontLarge, 0, gfx::TextAlign::Centre);
    // The box covers the help bar of the smallest screen: the help lines go along its bottom.
    screen::SetPanelTextArea(box.x, box.y, box.width, box.height);
    // A full draw starts the equipment list at its first line again. It has to come before the
    // panels, which read this value.
    EquipmentListTop = 0;
    RedrawForceEditorPanels();
}

// Draws the left panel of the current kind and then the unit data panel. It passes false, so the
// scroll positions survive; the result still has to be presented.
void RedrawForceEditorPanels() {
    switch (ForceEditorPanelKind) {
        case PanelSystems: DrawAvailableSystemsPanel(false); break;
        case PanelForce: DrawFormationListPanel(false); break;
        default: DrawFormationControlPanel(false); break;
    }
    DrawUnitDataPanel(CurrentUnit);
}

// The usual end of an action in the click handlers. The help comes last, because the action may
// have changed what lies under a pointer that has not moved.
void RefreshForceEditorScreen() {
    RedrawForceEditorPanels();
    gfx::PresentRect(Box());
    UpdateHoverHelp();
}

void DrawAvailableSystemsPanel(bool reset) {
    const ScreenRect p = LeftPanel();
    Panel(p, Text(TextId::AvailableSystems));
    // Must happen before the rows are read below, since SystemsRowItem works from the scrolled
    // list.
    if (reset) ListTop = 0;
    static const int32_t images[6] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonForcePanel,
                                      sheet::ButtonFormation, sheet::ButtonSwitchSides, sheet::ButtonDone};
    for (int32_t i = 0; i < 6; ++i) Button(PanelButton(i), images[i]);
    // The list offers items, not counts: every row is drawn as a line without counts.
    for (int32_t row = 0; row < SystemsRows(); ++row) {
        const uint32_t item = SystemsRowItem(row);
        // A row without an item is passed over and leaves the freshly framed panel blank there.
        if (item >= static_cast<uint32_t>(EquipmentCount)) continue;
        const ScreenRect r = SystemsRow(row);
        DrawEquipmentLine(r.x, r.y, static_cast<int32_t>(item), 9999, 0);
    }
}

void DrawFormationListPanel(bool reset) {
    const ScreenRect p = LeftPanel();
    Panel(p, "");
    const int force = Force();
    const ScreenRect name = ForceNameBox();
    gfx::DrawTextButton(name.x, name.y, ForceName(force).c_str(), sheet::TextFaceNormal);
    // Comes before the rows are drawn, because ForceRowUnit starts from ListTop.
    if (reset) ResetForceUnitList(ForceRows());
    const ScreenRect flag = PanelButton(0);
    // The flag takes place 0 of the button row, 5 pixels lower than the buttons beside it, which
    // is why the loop below starts at 1.
    gfx::DrawForceFlag(static_cast<int32_t>(ForceRecords[force].flagIndex), flag.x, flag.y + 5, false);
    static const int32_t images[7] = {0, sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonSystemsPanel,
                                      sheet::ButtonFormation, sheet::ButtonSwitchSides, sheet::ButtonDone};
    for (int32_t i = 1; i < 7; ++i) Button(PanelButton(i), images[i]);
    for (int32_t row = 0; row < ForceRows(); ++row) {
        const uint32_t u = ForceRowUnit(row);
        if (u < NoUnit) DrawUnitListRow(u, ForceUnitName(row), ForceUnitSecond(row), false);
    }
}

void DrawFormationControlPanel(bool reset) {
    const ScreenRect p = LeftPanel();
    Panel(p, "");
    if (reset) FormationListTop = 0;
    const int force = Force();
    const FormationRecord* f = Formation(force, SelectedFormation);
    const ScreenRect name = FormationName(), scope = FormationScope();
    gfx::DrawTextButton(name.x, name.y, FormationNameOf(force, SelectedFormation).c_str(), sheet::TextFaceNormal);
    // A missing formation or a scope outside 0 to 3 shows the first scope's text, so the sum below
    // stays within the four ids: scope 2 gives the base plus 2.
    const uint32_t scopeIndex = f ? f->supportScope : 0;
    gfx::DrawTextButton(scope.x, scope.y, Text(SupportScopeTextId + static_cast<int>(scopeIndex < 4 ? scopeIndex : 0)),
                        sheet::TextFaceNormal);
    gfx::DrawTextInBox(FormatTextCut(LineMost, "%s: %d%%   %s: %d%%", Text(TextId::Proficiency),
                                     FormationProficiency(force, SelectedFormation), Text(TextId::Supply_1743),
                                     FormationSupply(force, SelectedFormation))
                           .c_str(),
                       FormationValues(), FontSmall, 0, gfx::TextAlign::Left);
    Button(FormationScroll(0), sheet::ButtonScrollUp);
    Button(FormationScroll(1), sheet::ButtonScrollDown);
    static const int32_t images[7] = {sheet::ButtonPreviousFormation, sheet::ButtonNextFormation, sheet::ButtonForcePanel,
                                      sheet::ButtonSystemsPanel, sheet::ButtonGameOptions, sheet::ButtonSupplySources,
                                      sheet::ButtonDone};
    for (int32_t i = 0; i < 7; ++i) Button(PanelButton(i), images[i]);
    // Empty entries are skipped with their row left blank, which keeps the drawn row equal to the
    // row a click reports.
    for (int32_t row = 0; row < MemberRows; ++row) {
        const uint32_t u = MemberRowUnit(row);
        if (u >= NoUnit) continue;
        DrawUnitListRow(u, MemberName(row), MemberValues(row), true);
    }
}

void DrawUnitDataPanel(uint32_t unit) {
    const ScreenRect p = UnitPanel();
    Panel(p, "");
    static const int32_t images[7] = {sheet::ButtonPreviousUnit, sheet::ButtonNextUnit, sheet::ButtonScrollUp,
                                      sheet::ButtonScrollDown, sheet::ButtonGameOptions, sheet::ButtonNewGame,
                                      sheet::ButtonStop};
    // The buttons come before the check of the unit, so the panel without a valid unit still
    // offers the steps to the previous and next one.
    for (int32_t i = 0; i < 7; ++i) Button(UnitButton(i), images[i]);
    if (unit >= static_cast<uint32_t>(UnitCount)) return;
    const UnitRecord& r = UnitTable[unit];
    const ScreenRect name = UnitName();
    gfx::DrawTextButton(name.x, name.y, UnitNameOf(unit).c_str(), sheet::TextFaceNormal);
    // A stored size above 8 has no picture of its own and is shown with the first of the nine.
    Button(UnitSizeButton(), sheet::ButtonSizeFirst + static_cast<int32_t>(r.SIZE <= 8 ? r.SIZE : 0));
    Button(UnitColourButton(), sheet::ButtonUnitsShown);
    const ScreenRect icon = UnitIconBox();
    DrawUnitCounter(static_cast<int32_t>(unit), ScreenPoint{icon.x, icon.y}, 0, 0);

    const EditorCapability capability = UnitCapabilityLine(unit);
    // In the order UnitLine expects: attack, defence, movement and the capability, whose label and
    // value UnitCapabilityLine picks for the unit.
    const std::string lines[4] = {
        FormatTextCut(LineMost, "%s: %d", Text(TextId::Attack_317), DisplayedUnitStrength(unit, StrengthAntiPersonnel)),
        FormatTextCut(LineMost, "%s: %d", Text(TextId::Defend), DisplayedUnitStrength(unit, StrengthDefense)),
        FormatTextCut(LineMost, "%s: %d", Text(TextId::MovementHeading), EditorUnitMovement(unit)),
        FormatTextCut(LineMost, "%s: %d%%", capability.label, capability.value)};
    for (int32_t i = 0; i < 4; ++i) gfx::DrawTextInBox(lines[i].c_str(), UnitLine(i), FontSmall, 0, gfx::TextAlign::Left);
    for (int32_t row = 0; row < EquipmentRows; ++row) {
        const int slot = EquipmentRowSlot(unit, row);
        // The listed slots are closed up, so the first empty row means the rest are empty too, and
        // the loop can end.
        if (slot < 0) break;
        const EquipmentSlot& s = r.EQUIPMENT[slot];
        const ScreenRect b = EquipmentCountButton(row);
        gfx::DrawTransparent(gfx::SheetWideButtons, sheet::WideButtonFace.x, sheet::WideButtonFace.y, b);
        gfx::DrawTextInBox(FormatTextCut(LineMost, "%d", static_cast<int>(s.NUMBER)).c_str(), EquipmentCountText(row),
                           FontSmall, 0, gfx::TextAlign::Centre);
        // The name is cut at 26 characters with "...", as in every equipment line; the authorised
        // count stands at its column's right, and the name takes the room the count leaves.
        const std::string authorised = FormatTextCut(LineMost, "%d", static_cast<int>(s.MAX));
        // Cut twice: first to the character limit, then by the text box to the pixels that remain
        // beside the authorised count, whose measured width is passed in.
        gfx::DrawTextInBox(TruncateWithEllipsis(EquipmentName(s.ItemId), static_cast<int>(EquipmentLineCharacters)).c_str(),
                           EquipmentNameTextBeside(row, gfx::TextWidth(authorised.c_str(), FontSmall)), FontSmall, 0,
                           gfx::TextAlign::Left);
        gfx::DrawTextInBox(authorised.c_str(), EquipmentAuthorisedText(row), FontSmall, 0, gfx::TextAlign::Right);
    }
}

// --- Hover and clicks ------------------------------------------------------------------

bool ForceEditorHoverHelp(std::string& hint, std::string& info) {
    // Both texts start empty and are then filled from the general to the particular: the editor's
    // own hint, the panel's info, and last what the spot has to say. The returned flag asks for
    // the finger cursor.
    hint.clear();
    info.clear();
    const Hit hit = HitTest(screen::CursorPoint, ForceEditorPanelKind);
    if (hit.spot == Spot::Outside) {
        hint = Text(TextId::ThisAreaOfTheScreenIsNotCurrently);
        return false;
    }
    hint = Text(TextId::ThisIsTheForceEditorPanel);
    if (Contains(UnitPanel(), screen::CursorPoint)) return UnitPanelHover(hit, hint, info);
    // Between and around the panels only the general hint applies, without the finger.
    if (!Contains(LeftPanel(), screen::CursorPoint)) return false;
    switch (ForceEditorPanelKind) {
        case PanelSystems: return SystemsPanelHover(hit, hint, info);
        case PanelForce: return ForcePanelHover(hit, hint, info);
        default: return FormationPanelHover(hit, hint, info);
    }
}

// Finds the spot under the cursor and hands it to the handler of its panel. False means the click
// fell on neither panel and was not used here; the handlers themselves return true even when they
// do nothing.
bool ForceEditorClick(bool right) {
    const Hit hit = HitTest(screen::CursorPoint, ForceEditorPanelKind);
    if (Contains(UnitPanel(), screen::CursorPoint)) return UnitPanelClick(hit, right);
    if (!Contains(LeftPanel(), screen::CursorPoint)) return false;
    switch (ForceEditorPanelKind) {
        case PanelFormation: return FormationPanelClick(hit, right);
        case PanelSystems: return SystemsPanelClick(hit, right);
        default: return ForcePanelClick(hit, right);
    }
}

// Replaces the mouse and clock that held buttons are measured by; null restores the real ones.
// Only the pointer is kept, so the source has to outlive its use.
void SetHoldSource(const HoldSource* source) { Hold = source ? source : &WindowHold; }

// Steps once at once, then again while the button stays down, and returns the number of repeats
// after that first step. With waits of 200, 195 and 190 ms the steps fall at about 0, 200, 395 and
// 585 ms. It blocks until the release or until a step reports that the list cannot move.
int32_t RepeatWhileHeld(bool (*step)(int32_t), int32_t amount) {
    if (!step(amount)) return 0;
    int32_t repeats = 0;
    uint32_t due = Hold->now() + static_cast<uint32_t>(RepeatDelay(0));
    while (Hold->held()) {
        const uint32_t now = Hold->now();
        // The signed difference stays right when the 32-bit tick count wraps: with now at
        // 0xFFFFFFF0 and due at 0x10 it is -32, so the step is not yet due, where a plain
        // comparison would fire at once.
        if (static_cast<int32_t>(now - due) >= 0) {
            // At the end of the list the repeat stops even with the button still held, and the
            // failed step is not counted.
            if (!step(amount)) break;
            ++repeats;
            // The next wait is counted from the present time and not from the missed deadline, so
            // a slow redraw delays the following steps instead of letting them come in a burst.
            due = now + static_cast<uint32_t>(RepeatDelay(repeats));
            continue;
        }
        const uint32_t left = due - now;
        // Waits in slices of at most 10 ms so that a release is noticed soon: 37 ms left become
        // 10, 10, 10 and 7.
        Hold->wait(left < 10 ? left : 10);
    }
    return repeats;
}

// --- Pickers -----------------------------------------------------------------------------

void ChooseUnitSize() {
    // The index of the choice is itself the size that is applied, in the order of the size
    // buttons' pictures; -1 leaves the unit as it is.
    const int32_t c = RunPicker({UnitSizePicker(), UnitSizeChoice, Text(TextId::ClickOnAButtonToSetTheUnit),
                                 DrawSizeChoice, nullptr});
    if (c >= 0) ApplyUnitSize(c);
}

void ChooseUnitIcon() {
    const int32_t c = RunPicker({UnitIconPicker(), UnitIconChoice, Text(TextId::SetUnitTypeSymbolHelp),
                                 DrawIconChoice, IconHover});
    if (c >= 0) ApplyUnitIcon(c);
}

// Only returns the colour's index, or -1 for none; applying it is left to the caller. A null title
// is replaced by an empty one.
int32_t ChooseIconColour(const char* title) {
    return RunPicker({IconColourPicker(title ? title : ""), IconColourChoice,
                      Text(TextId::SetUnitIconColoursHelp), DrawColourChoice, nullptr});
}

void ChooseForceFlag() {
    const int32_t c = RunPicker({ForceFlagPicker(), ForceFlagChoice, Text(TextId::ClickOnAButtonToSetTheForce),
                                 DrawFlagChoice, FlagHover});
    if (c >= 0) ApplyForceFlag(c);
}

void ChooseSystemCategory() {
    // Filled before RunPicker, because the layout and drawing functions of the choices read both
    // variables.
    CategoryCount = SystemCategoryIds(CategoryIds, EquipmentCount);
    // Without categories there is nothing to choose, and no box opens.
    if (CategoryCount <= 0) return;
    const int32_t c = RunPicker({SystemCategoryPicker(CategoryCount), CategoryChoice,
                                 Text(TextId::ClickOnAButtonToJumpToA), DrawCategoryChoice, nullptr});
    if (c < 0) return;
    // The choice is a position in CategoryIds, so it is turned back into the category's own id
    // before the jump.
    JumpToSystemCategory(CategoryIds[c], SystemsRows());
    // Passes false because a reset would set ListTop to 0 and undo the jump.
    DrawAvailableSystemsPanel(false);
    gfx::PresentRect(LeftPanel());
}

}  // namespace forceeditor
