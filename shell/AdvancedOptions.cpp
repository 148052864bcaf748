/*
 * Draws a centred panel of option and opponent rows and lets clicks on the value boxes change the
 * game's settings in place. Opening the panel fills g_layout, which the drawing, the hit test and
 * the hover text read from then on, so the screen has to be set up before the loop runs. In the
 * loop a click becomes a hit code, the code selects the setting, and the new value is written to
 * the global at once, redrawn and reflected in the hover text. Closing puts the old screen back
 * and leaves the settings as they stand.
 */
#include "shell/AdvancedOptions.h"

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/TextDrawing.h"
#include "opponent/OpponentState.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/PanelScreens.h"

namespace screen = gfx::screen;

// RunAdvancedOptions overwrites this before the first row is drawn, since drawing, hovering and
// clicking all consult it.
int32_t AllOptionsEditable = 1;

namespace {

// A row number indexes this table, HelpTexts and GameOptionFlags alike, so all three must keep one
// order. IsOptionRowChangeable and OptionAirStaffAssistant refer to rows by number too.
constexpr int32_t NameTexts[OptionRowsShown] = {
    TextId::CommandAndControl,     TextId::ScenarioVariability, TextId::FogOfWar,
    TextId::Environment,           TextId::DetailedCombatReports, TextId::ActiveDisengagement,
    TextId::AirStaffAssistant,     TextId::NoBorders,           TextId::SitRepLog,
    TextId::HighSupply,            TextId::Movies,              TextId::NewFlankingRules};
constexpr int32_t HelpTexts[OptionRowsShown] = {
    TextId::ClickHereToTurnCommandAndControlRules,    TextId::ClickHereToTurnScenarioVariabilityRulesOn,
    TextId::ClickHereToTurnFogOfWarRules,             TextId::ClickHereToTurnEnvironmentalEffectsRulesOn,
    TextId::ClickHereToTurnDetailedCombatReportingOn, TextId::ClickHereToTurnActiveDisengagementOnOr,
    TextId::ClickHereToTurnTheAirStaffAssistant,      TextId::ClickHereToTurnVisibleBordersOnOr,
    TextId::ClickHereToTurnSitrepLoggingOnOr,         TextId::ClickHereToTurnHighSupplyOnOr,
    TextId::ClickHereToTurnMoviesOnOrOff,             TextId::ClickHereToTurnNewFlankingRulesOn};
constexpr int32_t OpponentNameTexts[OpponentRows] = {TextId::Intelligence, TextId::HandicapCheat};
constexpr int32_t OpponentHelpTexts[OpponentRows] = {TextId::ClickHereToSetProgrammedOpponentIntelligence,
                                                     TextId::ClickHereToSetProgrammedOpponentHandicap};
// The names column is sized from this text alone; the other names are not measured.
constexpr int32_t LongestName = TextId::DetailedCombatReports;

AdvancedOptionsLayout g_layout;
shellpanel::CPanelHover g_hover;

// 8 pixels a character, whatever bytes a character takes.
int32_t LongestNameWidth() { return 8 * static_cast<int32_t>(Utf8Length(Text(LongestName))); }

const char* OnOff(int32_t row) { return Text(GameOptionFlags[row] ? TextId::On : TextId::Off); }

// Row 0 is the intelligence and any other row the handicap; callers pass only 0 or 1.
const char* OpponentWord(int32_t row) {
    return row == 0 ? POIntelligenceWord(POIntelligenceLevel()) : POCheatWord(POCheatIndex());
}

// An editable row is drawn as a button, a locked one as plain text about the middle of the same
// box (68 of 137). Pass present as false while the whole panel is being built, because PresentAll
// shows it in one go, and true after a single change.
void DrawOptionValue(int32_t row, bool present) {
    const int32_t y = OptionRowTop(g_layout, row);
    if (IsOptionRowChangeable(row, AllOptionsEditable)) {
        screen::DrawTextButton(g_layout.valuesX, y, sheet::TextFaceNormal, OnOff(row), 0, true);
    } else {
        shellpanel::DrawPanelLine(screen::MediumFontRecord, OnOff(row), g_layout.valuesX + 68, y + 3, 0);
    }
    if (present) screen::PresentRect(g_layout.valuesX, y, 137, 18);
}

// The word goes on after the button's face, or the face would cover it.
void DrawOpponentValue(int32_t row, bool present) {
    const int32_t y = OpponentRowTop(g_layout, row);
    screen::DrawTextButton(g_layout.valuesX, y, sheet::TextFaceNormal, "", 0, true);
    shellpanel::DrawPanelLine(screen::MediumFontRecord, OpponentWord(row), g_layout.valuesX + 68, y + 3, 0);
    if (present) screen::PresentRect(g_layout.valuesX, y, 137, 18);
}

// Waits here until the mouse button is released, so the setting changes on release and not on the
// press. The caller then redraws the box with its new value.
void PressValueBox(int32_t y) {
    PlayUiSound("click");
    screen::DrawTextButtonPressedImage(g_layout.valuesX, y);
    screen::WaitMouseButtonsUp();
    screen::DrawTextButtonHoverImage(g_layout.valuesX, y);
}

}  // namespace

// With a longest name of 23 characters the names take 184 pixels and the panel is 368 wide. In an
// 800 x 600 client area that gives left 216, top 121, namesX 232, valuesX 432 and exitX 381.
AdvancedOptionsLayout ComputeAdvancedOptionsLayout(int32_t clientWidth, int32_t clientHeight) {
    AdvancedOptionsLayout l;
    const int32_t names = LongestNameWidth();
    l.width = names + 184;
    l.height = AdvancedOptionsHeight;
    l.left = (clientWidth - l.width) / 2;
    l.top = (clientHeight - l.height) / 2;
    // The width is the names plus 184, so this margin always comes to (184 - 152) / 2 = 16.
    l.namesX = l.left + (l.width - names - 152) / 2;
    l.valuesX = l.namesX + names + 16;
    l.exitX = l.left + (l.width - 37) / 2;
    // Its lower edge 37 above the bottom, clear of the panel's help lines.
    l.exitY = l.top + l.height - 37 - sheet::ButtonSize;
    return l;
}

// Rows 0 to 11 start 34 to 221 below the panel's top; with a box height of 18 the last one ends at
// 239, just above the divider at 241.
int32_t OptionRowTop(const AdvancedOptionsLayout& l, int32_t row) { return l.top + 34 + 17 * row; }
int32_t OpponentRowTop(const AdvancedOptionsLayout& l, int32_t row) { return l.top + 262 + 17 * row; }

// Any nonzero lock word frees all the rows. The four left open otherwise are combat reports, the
// air staff assistant, the sitrep log and movies, by their places in NameTexts.
bool IsOptionRowChangeable(int32_t row, int32_t allOptionsEditable) {
    if (allOptionsEditable) return true;
    return row == 4 || row == 6 || row == 8 || row == 10;
}

// The boxes tested are 16 high while rows stand 17 apart, so neighbouring rows never both match.
// The row codes stay below OpponentHitBase, which lets callers tell the kinds apart by range.
int32_t AdvancedOptionsHit(const AdvancedOptionsLayout& l, int32_t x, int32_t y) {
    for (int32_t row = 0; row < OptionRowsShown; ++row)
        if (shellpanel::InBox(x, y, l.valuesX, OptionRowTop(l, row), 135, 16)) return row;
    for (int32_t row = 0; row < OpponentRows; ++row)
        if (shellpanel::InBox(x, y, l.valuesX, OpponentRowTop(l, row), 135, 16)) return OpponentHitBase + row;
    if (shellpanel::InBox(x, y, l.exitX, l.exitY, sheet::ButtonSize, sheet::ButtonSize)) return OptionsExitHit;
    return -1;
}

const AdvancedOptionsLayout& CurrentAdvancedOptionsLayout() { return g_layout; }

void RunAdvancedOptionsScreen() {
    // This width must follow the same formula as ComputeAdvancedOptionsLayout, or the frame and
    // its contents would no longer line up.
    int32_t width = LongestNameWidth() + 184, height = AdvancedOptionsHeight, x = 0, y = 0;
    screen::OpenFramedPanel(Text(TextId::SetAdvancedGameOptions), width, height, x, y, 0, 0, false, 1,
                            screen::SavedScreenWidth, screen::SavedScreenHeight);
    SetScreenPanelActive(1);
    // Stored before any row is drawn, because the value drawing reads g_layout and not a
    // parameter.
    g_layout = ComputeAdvancedOptionsLayout(screen::ClientWidth, screen::ClientHeight);
    const AdvancedOptionsLayout& l = g_layout;
    const int32_t centre = l.left + l.width / 2;
    shellpanel::DrawPanelLine(screen::MediumFontRecord, Text(TextId::RulesEffectsOptions), centre, l.top + 24, 1);
    for (int32_t row = 0; row < OptionRowsShown; ++row) {
        const int32_t rowTop = OptionRowTop(l, row);
        screen::DrawTextAt(screen::MediumFontRecord, Text(NameTexts[row]), 0, l.namesX, rowTop + 3);
        DrawOptionValue(row, false);
    }
    screen::DrawPanelDivider(l.left + 6, l.top + 241, l.width - 12);
    shellpanel::DrawPanelLine(screen::MediumFontRecord, Text(TextId::ProgrammedOpponentOptions), centre, l.top + 252, 1);
    for (int32_t row = 0; row < OpponentRows; ++row) {
        screen::DrawTextAt(screen::MediumFontRecord, Text(OpponentNameTexts[row]), 0, l.namesX,
                           OpponentRowTop(l, row) + 3);
        DrawOpponentValue(row, false);
    }
    screen::DrawButton(l.exitX, l.exitY, 0, false, true);
    screen::PresentAll();
    g_hover.Forget();
    // Worked out once here so that the help text fits the cursor's place before the mouse first
    // moves.
    UpdateAdvancedOptionsHover();
}

// The lock is not consulted here: the click handler checks it before calling. A row out of range
// is ignored.
void ToggleGameOption(int32_t row) {
    if (row < 0 || row >= OptionRowsShown) return;
    // Any nonzero flag counts as on and becomes 0, so a toggled flag is left as exactly 0 or 1.
    GameOptionFlags[row] = GameOptionFlags[row] ? 0 : 1;
    DrawOptionValue(row, true);
    // The flag has already been flipped, so this tests the new setting.
    if (row == OptionAirStaffAssistant && AppMode == ModeGame && (StandardRules || GameOptionFlags[row]))
        PlanAirMissions();
    UpdateAdvancedOptionsHover();
}

// Intelligence runs 0, 1, 2 and back to 0; the handicap runs 0 to 4 and back to 0. At level 2 with
// bit 2 set, (2 + 1) % 3 is 0 and the stored word becomes 4. Other rows change and draw nothing.
void CycleOpponentSetting(int32_t row) {
    if (row == 0) {
        // Bit 2 is a flag of its own, kept as it is.
        POIntelligence = (POIntelligence & 4u) | static_cast<uint32_t>((POIntelligenceLevel() + 1) % 3);
    } else if (row == 1) {
        POCheatLevel = static_cast<uint32_t>((POCheatIndex() + 1) % 5);
    } else {
        return;
    }
    DrawOpponentValue(row, true);
    UpdateAdvancedOptionsHover();
}

// Also called after each change, because the text shown contains the current value. A locked row
// still gives its name and value but no help line.
void UpdateAdvancedOptionsHover() {
    const ScreenPoint p = screen::CursorPoint;
    const int32_t hit = AdvancedOptionsHit(g_layout, p.x, p.y);
    if (hit >= 0 && hit < OptionRowsShown) {
        const std::string upper = std::string(Text(NameTexts[hit])) + " " + OnOff(hit);
        g_hover.Show(upper, IsOptionRowChangeable(hit, AllOptionsEditable) ? Text(HelpTexts[hit]) : "",
                     screen::FingerCursor);
    } else if (hit >= OpponentHitBase && hit < OpponentHitBase + OpponentRows) {
        const int32_t row = hit - OpponentHitBase;
        g_hover.Show(std::string(Text(OpponentNameTexts[row])) + " " + OpponentWord(row), Text(OpponentHelpTexts[row]),
                     screen::FingerCursor);
    } else if (hit == OptionsExitHit) {
        g_hover.Show("", Text(TextId::ClickHereToExit), screen::FingerCursor);
    } else {
        g_hover.Show("", "", screen::NullCursor);
    }
}

namespace {

// The options inside the toolkit's modal loop: the value boxes and the exit button.
class CAdvancedOptionsLoop : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnHover() override { UpdateAdvancedOptionsHover(); }
    // The hit test reports locked rows as well, so the lock is checked here; a click on one counts
    // as not handled, like a click beside the controls.
    bool OnClick(const platform::Message&) override {
        const int32_t hit = AdvancedOptionsHit(g_layout, screen::CursorPoint.x, screen::CursorPoint.y);
        if (hit >= 0 && hit < OptionRowsShown && IsOptionRowChangeable(hit, AllOptionsEditable)) {
            PressValueBox(OptionRowTop(g_layout, hit));
            ToggleGameOption(hit);
        } else if (hit >= OpponentHitBase && hit < OpponentHitBase + OpponentRows) {
            PressValueBox(OpponentRowTop(g_layout, hit - OpponentHitBase));
            CycleOpponentSetting(hit - OpponentHitBase);
        } else if (hit == OptionsExitHit) {
            shellpanel::PressButton(g_layout.exitX, g_layout.exitY);
            // Only asks the loop to end; the panel is taken off the screen later by
            // CloseAdvancedOptions.
            gfx::PostModalEnd();
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

void RunAdvancedOptionsLoop() {
    CAdvancedOptionsLoop loop(gfx::ModalButtons::Left);
    gfx::RunModalLoop(loop);
}

void CloseAdvancedOptions() {
    SetScreenPanelActive(0);
    screen::RestoreSavedScreen();
    screen::PresentAll();
    g_hover.Forget();
}

// The lock word is stored first because drawing the rows depends on it. The loop returns only when
// the modal loop has ended, and then the saved screen is restored.
void RunAdvancedOptions(int32_t allOptionsEditable) {
    AllOptionsEditable = allOptionsEditable;
    RunAdvancedOptionsScreen();
    RunAdvancedOptionsLoop();
    CloseAdvancedOptions();
}
