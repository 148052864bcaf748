// The "Scenario Properties" screen.
#include "editors/ScenarioPropertiesScreen.h"

#include <string>

#include "editors/EditorLoop.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioProperties.h"

// Empty until DrawScenarioProperties stores the drawn box here; the exit button's place and the
// hover test are worked out from it, so draw before using either.
ScreenRect ScenarioPropertiesBox;

namespace {

// The status line under the title band, the item lines 9 pixels apart under it; each is fitted
// to its step across the box, 8 in from each side (inside the frame).
constexpr int kStatusTop = 22;
constexpr int kFirstLineTop = 36;
constexpr int kLineInset = 8;
constexpr int kExitButtonAbove = 37;  // its top above the box's bottom

editors::HelpLines g_help;
// Kept from the last draw because the hover blanks the hint off the button and needs the text
// again when the mouse returns.
std::string g_exitHint;

}  // namespace

// Worked out from the box on each call, so drawing, hovering and clicking agree on the same spot.
ScreenRect ScenarioPropertiesExitButton() {
    const ScreenRect& b = ScenarioPropertiesBox;
    return ScreenRect{b.x + b.width / 2 - sheet::ButtonSize / 2, b.y + b.height - kExitButtonAbove, sheet::ButtonSize,
                      sheet::ButtonSize};
}

// The check runs once per draw; the box keeps that verdict until it is drawn again.
void DrawScenarioProperties() { DrawScenarioProperties(CheckScenarioComplete()); }

void DrawScenarioProperties(CompletenessFlags flags) {
    const ScenarioPropertiesView view = DescribeScenarioProperties(flags);
    // Must be stored before the exit button is placed below, which reads it.
    ScenarioPropertiesBox = gfx::LabelWithHelp(view.title.c_str(), ScenarioPropertiesWidth, view.boxHeight, false, true);
    const ScreenRect& b = ScenarioPropertiesBox;
    const int32_t centre = b.x + b.width / 2;
    // A box 400 wide leaves 384 for text, 8 off each side.
    const int32_t width = b.width - 2 * kLineInset;
    // The status gets 36 - 22 = 14 pixels of height, ending where the item lines begin.
    gfx::DrawTextInBox(view.status, gfx::CentredLineBox(centre, b.y + kStatusTop, width, kFirstLineTop - kStatusTop),
                       FontSmall, 0, gfx::TextAlign::Centre);
    for (int i = 0; i < view.lineCount; ++i)
        gfx::DrawTextInBox(view.lines[i],
                           gfx::CentredLineBox(centre, b.y + kFirstLineTop + ScenarioPropertiesLineSpacing * i, width,
                                               ScenarioPropertiesLineSpacing),
                           FontSmall, 0, gfx::TextAlign::Centre);
    const ScreenRect exit = ScenarioPropertiesExitButton();
    gfx::DrawButton(exit.x, exit.y, 0, false, false);
    gfx::PresentRect(b);
    g_help = editors::HelpLines{};
    g_exitHint = view.exitHint;
    g_help.Show(view.helpLine, view.exitHint);
}

bool ScenarioPropertiesHover() {
    const ScreenRect exit = ScenarioPropertiesExitButton();
    const bool over = gfx::screen::MouseInBox(exit.x, exit.y, exit.width, exit.height);
    editors::WantFingerCursor(over);
    // The upper line is passed back as it stands, so only the hint changes.
    g_help.Show(g_help.upper, over ? g_exitHint : std::string());
    return over;
}

void ScenarioPropertiesLoop() {
    // The exit button is the screen's one control: its press closes the screen at once.
    class CPropertiesPanel : public editors::CEditorPanel {
    public:
        using editors::CEditorPanel::CEditorPanel;
        void OnHover() override { ScenarioPropertiesHover(); }
        bool OnClick(const platform::Message&) override {
            // Tests the mouse afresh at the click and also updates the hint and cursor; a click
            // elsewhere is left unhandled.
            if (!ScenarioPropertiesHover()) return false;
            const ScreenRect exit = ScenarioPropertiesExitButton();
            PlayUiSound("click");
            gfx::DrawButtonPressedImage(exit.x, exit.y);
            // Holds the close until the button is released, so the press does not carry over to
            // the screen beneath.
            WaitMouseButtonsUp();
            endNow = true;
            return true;
        }
    } panel(gfx::ModalButtons::Left);
    gfx::RunModalLoop(panel);
}

void RestoreScenarioPropertiesScreen() {
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
    SetScreenPanelActive(0);
    g_help.Close();
}

// The order matters: the loop needs the drawn box, and the restore relies on the screen saved
// before it.
void RunScenarioProperties() {
    DrawScenarioProperties();
    ScenarioPropertiesLoop();
    RestoreScenarioPropertiesScreen();
}
