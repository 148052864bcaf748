// The framed panel, the panel screen and the wait banner.
#include "gfx/FramedPanel.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/HelpLine.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "platform/sdl/Cursor.h"
#include "services/Widgets.h"

namespace gfx::screen {

void DrawFramedPanel(const char* title, int32_t x, int32_t y, int32_t width, int32_t height, int32_t bottomReserve,
                     int32_t buttonStrip, uint8_t noPresent) {
    if (!title) title = "";
    const bool quiet = noPresent != 0;
    DrawFramedBox(x, y, width, height, FrameCell::A, quiet);
    if (bottomReserve != 0) {
        DrawFramedBox(x + 6, y + height - 4 - HelpBoxHeight, width - 12, HelpBoxHeight, FrameCell::B, quiet);
        DrawFramedBox(x + 6, y + 16, width - 12, height - HelpBoxHeight - bottomReserve - 28, FrameCell::B, quiet);
    } else {
        if (buttonStrip != 0) height -= 40;
        DrawFramedBox(x + 6, y + 16, width - 12, height - 20, FrameCell::B, quiet);
    }
    // The title fitted to the bar over the inner frame, 8 in from each side: a long one steps its
    // face down, then is cut, rather than run past the panel.
    const ScreenRect bar = TitleBarBox(x, y, width);
    DrawTextInBox(MediumFontRecord, title, bar, 2, TextAlign::Centre);
    if (!quiet) PresentRect(bar.x - 1, bar.y, bar.width + 2, bar.height);
}

namespace {

// The panel's place taken: the area registered, the screen under it saved when asked, the panel
// drawn.
void PlaceFramedPanel(const char* title, int32_t width, int32_t height, int32_t x, int32_t y, int32_t bottomReserve,
                      int32_t buttonStrip, uint8_t save) {
    SetPanelTextArea(x, y, width, height);
    if (save) SaveScreenRegion(x, y);
    // A panel held to the saved screen's width cuts its title to it (within the frame, 8 pixels
    // each side, ending in "...") rather than drawing it past its frame, where nothing would put
    // back what it covered.
    const std::string shown = FitTextToWidth(MediumFontRecord, title, width - 16, false);
    DrawFramedPanel(shown.c_str(), x, y, width, height, bottomReserve, buttonStrip, save);
}

// The main screen's help lines cleared, unless a panel screen is open or the computer moves.
void ClearMainHelpLines() {
    if (!ScreenPanelActive && !IsComputerMoving()) {
        ShowHelpLine("", MediumFontRecord, 0, HelpLineUpper);
        if (!IsComputerMoving()) ShowHelpLine("", SmallFontRecord, 0, HelpLineLower);
    }
}

}  // namespace

void OpenFramedPanelAt(const char* title, int32_t& width, int32_t& height, int32_t x, int32_t y, uint8_t save,
                       int32_t maxWidth, int32_t maxHeight) {
    if (!title) title = "";
    ClearMainHelpLines();
    width = FramedPanelWidth(title, width, maxWidth);
    height = std::max(40, std::min(height, maxHeight));
    PlaceFramedPanel(title, width, height, x, y, 0, 0, save);
    CurrentCursor = ArrowCursor;
    platform::SetCursor(ArrowCursor);
}

void OpenFramedPanel(const char* title, int32_t& width, int32_t& height, int32_t& x, int32_t& y,
                     int32_t bottomReserve, int32_t buttonStrip, bool placeCursor, uint8_t save, int32_t maxWidth,
                     int32_t maxHeight) {
    if (!title) title = "";
    ClearMainHelpLines();
    width = FramedPanelWidth(title, width, maxWidth);
    height = std::max(40, std::min(height, maxHeight));
    x = (ClientWidth - width) / 2;
    y = (ClientHeight - height) / 2;
    PlaceFramedPanel(title, width, height, x, y, bottomReserve, buttonStrip, save);
    if (placeCursor) {
        const int32_t cx = x + width / 2;
        const int32_t cy = bottomReserve != 0 ? y + height - 8 - HelpBoxHeight - bottomReserve / 2 : y + height - 25;
        CursorPoint = ScreenPoint{cx, cy};
        MoveCursorToClientPoint(cx, cy);
    }
    CurrentCursor = ArrowCursor;
    platform::SetCursor(ArrowCursor);
}

void DrawWaitBanner(uint8_t framed) {
    const char* text = Text(TextId::ThisMayTakeAFewSeconds);
    // 8 pixels a character and 16. The redraw that ends every wait repaints the map area, so the
    // banner is held to the part of it centred on the client area: a translation's longer text is
    // fitted to the banner rather than widening it over the control panel, where nothing would
    // paint it away.
    const int32_t centre = ClientWidth / 2;
    const int32_t room = 2 * std::min(centre - MapAreaLeft, MapAreaLeft + MapAreaWidth - centre);
    int32_t width = static_cast<int32_t>(Utf8Length(text)) * 8 + 16;
    if (room > 16 && width > room) width = room;
    const int32_t x = centre - width / 2;
    const int32_t y = (ClientHeight - 24) / 2;
    if (framed) {
        DrawFramedBox(x, y, width, 24, FrameCell::A, true);
        DrawFramedBox(x + 4, y + 4, width - 8, 16, FrameCell::B, true);
    }
    // The text at y + 8 fitted to the inner box, down to its foot: a face whose line is wider than
    // the banner steps down, then is cut, rather than run over the frame.
    DrawTextInBox(MediumFontRecord, text, CentredLineBox(centre, y + 8, width - 8, 14), 0, TextAlign::Centre);
    PresentRect(x, y, width, 24);
}

}  // namespace gfx::screen
