// The Set Environment screen.
#include "screens/EnvironmentScreen.h"

#include <algorithm>
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/turn/WeatherBriefing.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Widgets.h"
#include "state/Environment.h"

namespace {

// Heights inside the panel fit together: four setting rows of 17 fill 20 to 88, three zone panels
// of 79 follow from 88 to 325, and the exit button starts at 412 - 68 = 344. A change to one of
// these numbers moves or overlaps the next block.
constexpr int32_t Width = 612, Height = 412;
constexpr int32_t RowHeight = 17, ButtonWidth = 136, ZonePanelHeight = 79;

// Shared by the drawing functions, the hit tests and the loop. Every rectangle below is measured
// from its rect, so a button is hit exactly where it was drawn.
ReportPanel Environ;

// Indexed by setting row, in the same order as SettingActions, the cases of SettingWord and the
// number handed to CycleEnvironmentSetting. A reordering has to be made in all of them.
const char* const SettingLabels[4] = {Text(TextId::MapScale), Text(TextId::ClimateArea), Text(TextId::Precipitation), Text(TextId::Temperature)};
const char* const SettingActions[4] = {
    Text(TextId::ClickHereToSetScenarioHexScale), Text(TextId::ClickHereToSetScenarioClimateArea),
    Text(TextId::ClickHereToSetScenarioPrecipitation), Text(TextId::ClickHereToSetScenarioStartingTemperature)};
const char* const ZoneLabels[3] = {Text(TextId::Precipitation), Text(TextId::Temperature), Text(TextId::Visibility)};
// The screen's buttons are one set: the four setting rows and the zones' rows read in one face.
std::vector<std::string> ButtonLabels() {
    std::vector<std::string> labels(std::begin(SettingLabels), std::end(SettingLabels));
    labels.insert(labels.end(), std::begin(ZoneLabels), std::end(ZoneLabels));
    return labels;
}
const char* const ZoneActions[3] = {Text(TextId::ClickHereToChangeZonePrecipitation), Text(TextId::ClickHereToChangeZoneTemperature),
                                    Text(TextId::ClickHereToChangeZoneVisibility)};

// The word is read from Environment at each call, so a redraw after a click shows the new value.
// Any row other than 0 to 2 falls to temperature; the callers keep row within 0 to 3.
const char* SettingWord(int row) {
    switch (row) {
        case 0: return MapScaleWord(Environment.MapScale);
        case 1: return ClimateAreaWord(Environment.climateArea);
        case 2: return PrecipitationWord(Environment.precipitation);
        default: return TemperatureWord(Environment.temperature);
    }
}

// Row 2 carries the visibility label, but its word comes from the zone's trend field, worded as
// cloud cover.
const char* ZoneWord(int zone, int row) {
    const ZoneWeatherState& w = ZoneWeather[zone];
    switch (row) {
        case 0: return PrecipitationWord(w.precipitation);
        case 1: return TemperatureWord(w.temperature);
        default: return CloudCoverWord(w.trend);
    }
}

class CEnvironmentScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    // The first box under the mouse sets the help and returns, so the call at the end is reached
    // only when none matches and blanks the help.
    void OnHover(ReportPanel&) override {
        for (int r = 0; r < 4; ++r)
            if (InBox(EnvironmentSettingButton(r))) {
                ShowHelpOf(Environ, EnvironmentSummaryText().c_str(), SettingActions[r], true);
                return;
            }
        for (int z = 0; z < 3; ++z) {
            // A zone not in use is drawn without rows, so its button places must give no help here
            // and take no click in OnClick.
            if (!IsWeatherZoneInUse(z)) continue;
            for (int r = 0; r < 3; ++r)
                if (InBox(ZoneWeatherButton(z, r))) {
                    char zone[32];
                    // Zones are counted from 0 in the code and from 1 in the title: index 0 passes
                    // 1.
                    std::snprintf(zone, sizeof zone, TextFormat(TextId::WeatherZoneNumberTitle), z + 1);
                    ShowHelpOf(Environ, zone, ZoneActions[r], true);
                    return;
                }
        }
        if (InBox(SetEnvironmentExit())) {
            ShowHelpOf(Environ, "", Text(TextId::ClickHereToExitSetEnvironment), true);
            return;
        }
        ShowHelpOf(Environ, "", "", false);
    }

    // Returns true when a button took the click and false when it landed elsewhere.
    bool OnClick(ReportPanel&) override {
        for (int r = 0; r < 4; ++r)
            if (PressBox(EnvironmentSettingButton(r))) {
                CycleEnvironmentSetting(r);
                // The zone panels are drawn again with the setting's row, so whatever the step did
                // to the zones' weather shows at once. All four calls draw only; the single
                // PresentRect then shows the finished panel in one go.
                for (int z = 0; z < 3; ++z) DrawZoneWeatherPanel(z, true);
                DrawEnvironmentSettingRow(r, true);
                gfx::PresentRect(Environ.rect);
                return true;
            }
        for (int z = 0; z < 3; ++z) {
            if (!IsWeatherZoneInUse(z)) continue;
            for (int r = 0; r < 3; ++r)
                if (PressBox(ZoneWeatherButton(z, r))) {
                    CycleZoneWeatherValue(z, r);
                    // A zone's step redraws and presents just that zone's panel.
                    DrawZoneWeatherPanel(z, false);
                    return true;
                }
        }
        if (PressBox(SetEnvironmentExit())) {
            EndReportLoop(Environ, Environ.result);
            return true;
        }
        return false;
    }
};

}  // namespace

ScreenRect SetEnvironmentPanel() { return Environ.rect; }

ScreenRect EnvironmentSettingButton(int row) {
    const ScreenRect& p = Environ.rect;
    // 336 is the 136 of the button plus the 200 of the word column, so the pair is centred
    // together: (612 - 336) / 2 = 138 free on each side.
    return {p.x + (Width - 336) / 2, p.y + 20 + RowHeight * row, ButtonWidth, RowHeight};
}

ScreenRect ZoneWeatherPanelRect(int zone) {
    const ScreenRect& p = Environ.rect;
    return {p.x + 12, p.y + 20 + 68 + ZonePanelHeight * zone, Width - 24, ZonePanelHeight};
}

ScreenRect ZoneWeatherButton(int zone, int row) {
    const ScreenRect& p = Environ.rect;
    // Rows start 20 below the zone panel's top, leaving room for its title. Three rows of 17 end
    // at 71 of the panel's 79.
    return {p.x + 24, p.y + 20 + 88 + ZonePanelHeight * zone + RowHeight * row, ButtonWidth, RowHeight};
}

ScreenRect SetEnvironmentExit() {
    const ScreenRect& p = Environ.rect;
    return {p.x + (Width - 37) / 2, p.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
}

void DrawEnvironmentSettingRow(int row, bool drawOnly) {
    // The label and action tables hold four entries, so another row draws nothing.
    if (row < 0 || row > 3) return;
    const ScreenRect b = EnvironmentSettingButton(row);
    const ScreenRect word{b.x + ButtonWidth, b.y, 200, RowHeight};
    // The old word is wiped first; otherwise a shorter new word would leave the end of a longer
    // one standing.
    gfx::ClearRectToBackground(word);
    gfx::DrawTextButtonOfSet(b.x, b.y, ButtonWidth, SettingLabels[row], 0, ButtonLabels());
    gfx::DrawTextAt(SettingWord(row), word.x + 8, word.y + 4, FontSmall, 0);
    if (!drawOnly) gfx::PresentRect({b.x, b.y, ButtonWidth + word.width, RowHeight});
}

void DrawZoneWeatherPanel(int zone, bool drawOnly) {
    if (zone < 0 || zone > 2) return;
    const ScreenRect r = ZoneWeatherPanelRect(zone);
    gfx::DrawFramedBox(r, 1);
    gfx::DrawCentredTextInStyle(ZonePanelTitle(zone).c_str(), r.x + r.width / 2, r.y + 7, FontSmall, 1);
    // A zone not in use still gets its frame and title, only no rows.
    if (IsWeatherZoneInUse(zone))
        for (int row = 0; row < 3; ++row) {
            const ScreenRect b = ZoneWeatherButton(zone, row);
            gfx::DrawTextButtonOfSet(b.x, b.y, ButtonWidth, ZoneLabels[row], 0, ButtonLabels());
            // Centred 100 right of the button; a word wider than that column (a longer language's)
            // takes the empty panel up to its frame before its face steps down, as near that
            // centre as its width lets it stand.
            const char* word = ZoneWord(zone, row);
            const int32_t centre = b.x + ButtonWidth + 100;
            // The centre lies 260 from the panel's left and the zone's frame ends at 600, so 98 is
            // the smaller value and the normal column runs from 162 to 358.
            const int32_t half = std::min(98, r.x + r.width - 6 - centre);
            ScreenRect box = gfx::CentredLineBox(centre, b.y + 4, 2 * half, 15);
            const int32_t width = gfx::TextWidth(word, FontSmall) + 2;
            if (width > 2 * half) {
                const int32_t left = b.x + ButtonWidth + 2, right = r.x + r.width - 6;
                // The left limit is also 162, so a wide word grows to the right only. At width
                // 240, centring would start it at 140; it is moved to 162 and ends at 402. Beyond
                // 432 the width is cut to what is left before the frame.
                box.x = std::max(left, std::min(centre - width / 2, right - width));
                box.width = std::min(width, right - box.x);
            }
            gfx::DrawTextInBox(word, box, FontSmall, 0, gfx::TextAlign::Centre);
        }
    if (!drawOnly) gfx::PresentRect(r);
}

void DrawSetEnvironmentScreen() {
    // The panel has to be opened before anything else is drawn, because the rows, zone panels and
    // exit button take their places from its rect.
    OpenPanel(Environ, Text(TextId::SetEnvironment), Width, Height);
    for (int row = 0; row < 4; ++row) DrawEnvironmentSettingRow(row, true);
    for (int zone = 0; zone < 3; ++zone) DrawZoneWeatherPanel(zone, true);
    const ScreenRect exit = SetEnvironmentExit();
    gfx::DrawButton(exit.x, exit.y, sheet::ButtonDone, false, false);
    FinishReportPanel(Environ);
}

// Expects the panel already opened and drawn by DrawSetEnvironmentScreen, since the hit tests use
// the same rect.
void RunSetEnvironmentLoop() {
    CEnvironmentScreen screen(gfx::ModalButtons::Left);
    RunReportLoop(Environ, screen);
}

void RunSetEnvironment() {
    DrawSetEnvironmentScreen();
    RunSetEnvironmentLoop();
    ReleaseReportCopy(Environ);
    RestoreEnvironmentScreen();
}

void RestoreEnvironmentScreen() {
    // Restoring comes before presenting, so that what is shown is the screen from under the panel.
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
}
