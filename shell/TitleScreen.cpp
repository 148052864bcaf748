#include "shell/TitleScreen.h"

#include <algorithm>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioChanges.h"
#include "files/ScenarioDefaults.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "services/Shell.h"
#include "shell/PanelScreens.h"
#include "services/Widgets.h"
#include "engine/editing/EditorMapClicks.h"

namespace screen = gfx::screen;

namespace {

TitleLayout g_layout;

// The entry screen shows no map: its map area is the whole laid-out screen, and its information
// panel the help bar along the bottom.
platform::Rect InfoPanelRect() {
    return platform::Rect{screen::HelpBoxLeft, screen::HelpBoxTop, screen::HelpBoxWidth, screen::HelpBoxHeight};
}

}  // namespace

TitleLayout ComputeTitleLayout(int32_t mapLeft, int32_t mapTop, int32_t mapWidth, int32_t mapHeight,
                               int32_t infoPanelHeight) {
    TitleLayout l;
    l.left = mapLeft + (mapWidth - TitleAreaWidth) / 2;
    l.top = mapTop + (mapHeight - infoPanelHeight - TitleAreaHeight) / 2;
    l.buttonsX = l.left + 198;
    l.buttonsY = (l.top - 25) / 2 + l.top + 272;
    return l;
}

const TitleLayout& CurrentTitleLayout() { return g_layout; }

int32_t TitleButtonAt(const TitleLayout& layout, int32_t x, int32_t y) {
    for (int32_t i = 0; i < TitleButtonCount; ++i) {
        if (shellpanel::InBox(x, y, layout.Button(i))) return i;
    }
    return -1;
}

void DrawTitleScreen() {
    g_layout = ComputeTitleLayout(screen::ScreenOriginX, screen::ScreenOriginY, screen::ScreenWidth,
                                  screen::ScreenHeight, screen::HelpBoxHeight);
    const TitleLayout& l = g_layout;
    if (TextContrast != 2) {
        screen::ClearRectToBackground(l.left, l.top, TitleAreaWidth, TitleAreaHeight, true);
        screen::DrawFramedBox(l.left - 4, l.top - 4, TitleAreaWidth + 8, TitleAreaHeight + 8, screen::FrameCell::A,
                              true);
    } else {
        // The fill leaves out its right and bottom edges: one more each way covers the area.
        screen::FillSolidRect(l.left, l.top, TitleAreaWidth + 1, TitleAreaHeight + 1, TitleFlatColour);
    }
    // Read here rather than through the screen picture slot, which stays empty with textures off.
    int32_t width = 0, height = 0;
    screen::Bitmap title = screen::ReadBmpFile("xvtitle", "", &width, &height);
    if (title.Valid() && screen::BackBufferBitmap.Valid())
        platform::Blit(screen::BackBufferBitmap, l.left, l.top, std::min(title.Width(), TitleAreaWidth),
                       std::min(title.Height(), TitleAreaHeight), title, 0, 0,
                       platform::RasterOp::Copy);
    for (int32_t i = 0; i < TitleButtonCount; ++i)
        screen::DrawButton(l.Button(i).x, l.Button(i).y, TitleButtonImages[i], false, true);
}

void TitleScreenHover(std::string& text, platform::CursorHandle& cursor) {
    const ScreenPoint p = screen::CursorPoint;
    text = Text(TextId::WelcomeToCastrelle);
    cursor = screen::NullCursor;
    if (InfoPanelRect().Contains(platform::Point{p.x, p.y})) text = Text(TextId::ThisIsTheInformationPanel);
    const int32_t button = TitleButtonAt(g_layout, p.x, p.y);
    if (button >= 0) {
        text = Text(TextId::ClickHereToPlayANewGame + button);  // one help text a button, in their order
        cursor = screen::FingerCursor;
    }
}

void ChooseGameRules() {
    const int answer = ModalMessageBox(Text(TextId::GameRules), Text(TextId::WhichGameRulesDoYouWishToPlay),
                                       {Text(TextId::StandardRules), Text(TextId::AdvancedRules)});
    if (answer == 1) {
        StandardRules = 1;
        return;
    }
    if (answer == 2) StandardRules = 0;
    // Opened from the title screen: every option may be changed.
    ShellServices().RunAdvancedOptions(1);
}

void RunTitleScreenClick() {
    const ScreenPoint p = screen::CursorPoint;
    const int32_t button = TitleButtonAt(g_layout, p.x, p.y);
    if (button < 0) return;
    const ScreenRect pressed = g_layout.Button(button);
    screen::PressPanelButton(pressed.x, pressed.y, pressed.width, pressed.height, true);
    switch (button) {
        case 0: PostMenuCommand(Command::GoToGame); break;
        case 1: PostMenuCommand(Command::OpenSavedGameFromTitle); break;
        case 2: PostMenuCommand(Command::OpenPbemFileFromTitle); break;
        case 3: ChooseGameRules(); break;
        case 4:
            // A blank scenario to edit: the tables as a new scenario has them, not as they lay.
            // The editor's command is kept for the main loop before the blank map is built: a
            // click or a close that comes while it is built then waits behind it for the editor's
            // drawn screen, instead of reaching the editor's mode over the title, and a box the
            // reset opens waits for the player.
            PostMenuCommand(Command::GoToEditor);
            StartNewScenarioEditing();
            ResetScenarioDefaults();
            NoteScenarioSaved();
            break;
        default: break;
    }
}
