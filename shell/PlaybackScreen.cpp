#include "shell/PlaybackScreen.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "engine/session/Playback.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/Buttons.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Messages.h"
#include "services/Widgets.h"
#include "shell/Modes.h"
#include "shell/PanelScreens.h"
#include "shell/ShellState.h"
#include "state/Formations.h"
#include "state/PlaybackLog.h"

namespace screen = gfx::screen;

namespace {

constexpr int32_t SmallViewMode = ZoomSmall2d;
constexpr int32_t RecorderHelpTexts[RecorderButtonCount] = {
    TextId::ClickHereToRewindThePlaybackRecord, TextId::ClickHereToStopPlayback,
    TextId::ClickHereToViewOnePlaybackRecord, TextId::ClickHereToPlayThePlaybackRecord,
    TextId::ClickHereToExitPlayback};

PlaybackLayout g_layout;
shellpanel::CPanelHover g_hover;
// The game's view, put back on leaving.
int32_t g_keptZoom = 0;
ScreenRect g_keptArea{};
// Whether the window laid itself out again while the viewer ran: the kept area is then the old size's.
bool g_laidOutAgain = false;
int32_t g_keptOriginX = 0, g_keptOriginY = 0;
bool g_timerOn = false;

void SetTick(bool on) {
    if (on == g_timerOn) return;
    g_timerOn = on;
    if (on)
        platform::SetTimer(shellpanel::PlaybackTickTimer, shellpanel::PlaybackTickMs);
    else
        platform::KillTimer(shellpanel::PlaybackTickTimer);
}

}  // namespace

PlaybackLayout ComputePlaybackLayout(ScreenRect area) {
    PlaybackLayout l;
    const int32_t width = std::max(0, (area.width - 20) / 21 * 21);
    const int32_t height = std::max(0, (area.height - 36) / 24 * 24);
    l.panel = ScreenRect{area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
    l.columns = std::max(0, (width - 24) / 21);
    l.rows = std::max(0, (height - 82) / 24);
    const int32_t viewWidth = l.columns * 21;
    l.view = ScreenRect{l.panel.x + (width - viewWidth) / 2, l.panel.y + 19, viewWidth, l.rows * 24};
    l.buttonsX = l.panel.x + (width - 185) / 2;
    l.buttonsY = l.panel.y + height - 68;
    return l;
}

int32_t RecorderButtonAt(const PlaybackLayout& l, int32_t x, int32_t y) {
    for (int32_t i = 0; i < RecorderButtonCount; ++i)
        if (shellpanel::InBox(x, y, l.Button(i))) return i;
    return -1;
}

std::string PlaybackPanelTitle() {
    const int force = PlaybackEvents[0].Type == PlaybackTurnStart + 1 ? 1 : 0;
    return std::string(Text(TextId::PlaybackOf)) + ForceName(force).c_str() + Text(TextId::PlayerTurn);
}

const PlaybackLayout& CurrentPlaybackLayout() { return g_layout; }

void shellscreen::BeginPlaybackScreen() {
    AppMode = ModePlayback;
    // The viewer stands in the client the window has now: a size change still waiting behind the
    // load of the turn file would otherwise leave it drawn at the size the window had before. It
    // covers the whole client: the screen is as fit to be shown as the one it covers.
    const int32_t valid = screen::BackBufferValid;
    if (screen::LayOutForWindowSize()) screen::BackBufferValid = valid;
    SwapMenu("VCR_MENU", true);
    g_keptZoom = ZoomMode;
    g_keptOriginX = mapview::ViewOriginX;
    g_keptOriginY = mapview::ViewOriginY;
    if (ZoomMode != SmallViewMode) {
        ZoomMode = SmallViewMode;
        mapview::SetViewMode(SmallViewMode, true);
        UpdateMenuStates(false, 0);
    }
    g_keptArea = mapview::MapAreaRect();
    g_laidOutAgain = false;
    screen::FillSolidRect(0, 0, screen::ClientWidth + 1, screen::ClientHeight + 1, 0x000000);
    screen::PresentAll();

    screen::SetBusyCursor(true);
    g_layout = ComputePlaybackLayout(g_keptArea);
    const ScreenRect& p = g_layout.panel;
    screen::DrawFramedPanel(PlaybackPanelTitle().c_str(), p.x, p.y, p.width, p.height, 0, 0, 1);
    // The event texts and the buttons' help go to the panel's help lines, under the buttons.
    screen::SetPanelTextArea(p.x, p.y, p.width, p.height);
    SetScreenPanelActive(1);
    mapview::SetMapViewRect(g_layout.view);
    screen::SetBusyCursor(false);

    for (int32_t i = 0; i < RecorderButtonCount; ++i)
        screen::DrawButton(g_layout.Button(i).x, g_layout.Button(i).y, RecorderButtonImages[i], false, true);
    g_hover.Forget();
    screen::PresentAll();
}

void UpdatePlaybackHover() {
    const ScreenPoint p = screen::CursorPoint;
    const int32_t button = RecorderButtonAt(g_layout, p.x, p.y);
    if (button >= 0)
        g_hover.Show("", Text(RecorderHelpTexts[button]), screen::FingerCursor);
    else
        g_hover.Show("", "", screen::NullCursor);
}

namespace {

// The record plays a step now and at each tick while it plays; stopped, no tick wakes the wait.
void PlayRound() {
    RunPlaybackRound();
    SetTick(PlaybackPlaying != 0);
}

// The viewer inside the toolkit's modal loop: the recorder buttons under either mouse button, the
// help over them, and the record stepped at each tick.
class CPlaybackLoop : public gfx::CModalPanel {
public:
    using gfx::CModalPanel::CModalPanel;
    void OnHover() override { UpdatePlaybackHover(); }
    bool OnClick(const platform::Message& press) override {
        PlaybackRightClick = press.message == platform::WM_RBUTTONDOWN ? 1 : 0;
        const int32_t button = RecorderButtonAt(g_layout, screen::CursorPoint.x, screen::CursorPoint.y);
        if (button < 0) return false;
        shellpanel::PressButton(g_layout.Button(button).x, g_layout.Button(button).y);
        PressRecorderButton(button);
        PlayRound();
        if (button == RecorderButtonCount - 1) gfx::PostModalEnd();
        return true;
    }
    gfx::ModalStep OnMessage(const platform::Message& m, bool& taken) override {
        taken = m.message == platform::WM_TIMER && m.wParam == shellpanel::PlaybackTickTimer;
        if (taken) PlayRound();
        return gfx::ModalStep::Continue;
    }
};

}  // namespace

void shellscreen::RunPlaybackLoop() {
    // The rewind that opened the viewer drew the map after the panel was shown: show it whole.
    screen::PresentAll();
    screen::FlushUserMessages();
    PlayRound();
    gfx::ModalLoopEnd end;
    // Not run at all when the screen is already inactive.
    end.reason = gfx::ModalEnd::Inactive;
    if (screen::ScreenActive) {
        CPlaybackLoop loop(gfx::ModalButtons::LeftAndRight);
        end = gfx::RunModalLoop(loop);
    }
    SetTick(false);
    // A size change ends the loop as one; taken by a loop the viewer opened, it leaves the screen
    // inactive, which ends this one too.
    g_laidOutAgain = end.reason == gfx::ModalEnd::SizeChange || end.reason == gfx::ModalEnd::Inactive;
    // A menu command ends the viewer and is then run by the window (the loop passes it on); so is
    // the window's end.
    if (end.reason == gfx::ModalEnd::WindowEnd)
        platform::PostMessage(end.message.message, end.message.wParam, end.message.lParam);
}

void shellscreen::EndPlaybackScreen() {
    SetScreenPanelActive(0);
    ShowHelpLine("", FontSmall, 0, HelpLineLower);
    AppMode = ModeGame;
    SwapMenu("GAME_MENU", true);
    if (screen::LayOutForWindowSize()) g_laidOutAgain = true;
    // A size change while the viewer ran went to the window, which laid itself out for the new size
    // and closed the viewer: the game's map area is then the one of the new layout, not the one
    // kept at the old size.
    if (g_laidOutAgain) {
        screen::ComputeScreenLayout();
        g_keptArea = mapview::MapAreaRect();
    }
    mapview::SetMapViewRect(g_keptArea);
    mapview::ViewOriginX = g_keptOriginX;
    mapview::ViewOriginY = g_keptOriginY;
    screen::FillSolidRect(0, 0, screen::ClientWidth + 1, screen::ClientHeight + 1, 0x000000);
    screen::PresentAll();
    if (g_keptZoom != ZoomMode) {
        ZoomMode = g_keptZoom;
        mapview::SetViewMode(g_keptZoom, true);
        mapview::ViewOriginX = g_keptOriginX;
        mapview::ViewOriginY = g_keptOriginY;
        UpdateMenuStates(false, 0);
    }
    g_hover.Forget();
    // The engine puts its tables back once this returns: the whole screen is drawn afterwards.
    screen::BackBufferValid = 0;
    platform::InvalidateClient();
}
