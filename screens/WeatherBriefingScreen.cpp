// The weather briefing.
#include "screens/WeatherBriefingScreen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/SettingsFile.h"
#include "core/FixedText.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

constexpr int32_t LineStep = 9, ZoneGap = 5;
constexpr uint32_t MarkerColour = 0xC01818, FlatBackground = 0x181818;

ReportPanel Weather;
WeatherBriefingLayout Layout;
ScreenRect ExitButton;

// The exit button stands in the help rows' strip, which a help text clears: it is drawn again
// over each new text.
void DrawExitButton() { gfx::DrawButton(ExitButton.x, ExitButton.y, sheet::ButtonDone, false, true); }

class CWeatherScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    void OnHover(ReportPanel&) override {
        const bool over = InBox(ExitButton);
        const std::string lower = Weather.lower;
        ShowHelpOf(Weather, Weather.upper.c_str(), over ? Text(TextId::ClickHereToExit) : "", over);
        if (Weather.lower != lower) DrawExitButton();
    }
    bool OnClick(ReportPanel&) override {
        if (!PressBox(ExitButton)) return false;
        EndReportLoop(Weather, Weather.result);
        return true;
    }
};

FixedText<32> ZoneLabel(int zone) {
    FixedText<32> label;
    std::snprintf(label.text, sizeof label.text, TextFormat(TextId::WeatherZoneNumber), zone + 1);
    return label;
}

void DrawZoneMap(const ScreenRect& p) {
    const ScreenRect map{p.x + Layout.mapLeft, p.y + Layout.mapTop, Layout.mapWidth, Layout.mapHeight};
    // Everything of the map stays inside the panel.
    gfx::ClipToRect(p);
    gfx::DrawFramedBox({map.x - 4, map.y - 4, map.width + 8, map.height + 8}, 1);
    if (TextContrast == 2) gfx::FillSolidRect(map, FlatBackground);
    gfx::ClearClip();
    MapViewServices().DrawWeatherZoneMap({map.x, map.y}, Layout.pixels, Layout.hexes, map);
    if (!Layout.labelled) return;
    gfx::ClipToRect(p);
    for (int i = 0; i < Layout.markerCount; ++i) {
        const int32_t x = p.x + Layout.markerX, y = p.y + Layout.markerY[i];
        gfx::FillTriangle({x, y + 5}, {x + 10, y}, {x + 10, y + 10}, MarkerColour);
    }
    for (int z = 0; z <= LastWeatherZoneInUse(); ++z)
        gfx::DrawTextAt(ZoneLabel(z).c_str(), p.x + Layout.labelX, p.y + Layout.labelY[z], FontSmall, 0);
    gfx::ClearClip();
}

}  // namespace

ScreenRect WeatherBriefingPanel() { return Weather.rect; }
const WeatherBriefingLayout& WeatherBriefingLayoutShown() { return Layout; }

void DrawWeatherBriefing() {
    ShowHelpLine(Text(TextId::GeneratingWeatherReport), 0, 0, HelpLineUpper);
    // As wide as the unchanged forecast reads in the current language, whatever the lines shown.
    const int32_t textWidth =
        8 * static_cast<int32_t>(Utf8Length(Text(TextId::PrecipitationAndCloudCoverShouldRemainUnchangedNext))) + 24;
    Layout = LayOutWeatherBriefing(textWidth, gfx::TextWidth(ZoneLabel(2).c_str(), FontSmall));
    const ScreenRect p = OpenPanel(Weather, Text(TextId::WeatherBriefing), Layout.width, Layout.height);
    SetBusyCursor(true);
    DrawZoneMap(p);

    const int32_t centre = p.x + p.width / 2;
    // Each line moves down before it is drawn: the first stands 9 pixels below the 14-pixel start.
    int32_t y = p.y + 14;
    // Each line fitted to a box of its 9-pixel step, inside the panel's frame with 4 to spare.
    const int32_t inside = p.width - 16;
    auto line = [&](const char* text, int style) {
        y += LineStep;
        gfx::DrawTextInBox(text, gfx::CentredStepLineBox(centre, y, inside, LineStep), FontSmall, style,
                           gfx::TextAlign::Centre);
    };
    const int n = LastWeatherZoneInUse();
    for (int z = 0; z <= n; ++z) {
        if (Layout.labelled) line(ZoneLabel(z).c_str(), 1);
        line(ZoneWeatherText(z).c_str(), 0);
        if (const char* front = ZoneFrontText(z); front && *front) line(front, 0);
        line(ZoneForecastText(ForecastOfZone(z)), 0);
        y += ZoneGap;
    }
    ExitButton = ScreenRect{p.x + Layout.exitX, p.y + Layout.exitY, sheet::ButtonSize, sheet::ButtonSize};
    gfx::DrawButton(ExitButton.x, ExitButton.y, sheet::ButtonDone, false, false);
    FinishReportPanel(Weather);
    WriteReportHelpRow(Weather, HelpLineUpper, Text(TextId::ShowingWeatherBriefing), FontSmall);
    WriteReportHelpRow(Weather, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    DrawExitButton();
    SetBusyCursor(false);
}

void RunWeatherBriefingLoop() {
    CWeatherScreen screen(gfx::ModalButtons::Left);
    RunReportLoop(Weather, screen);
}

void RunWeatherBriefing() {
    DrawWeatherBriefing();
    RunWeatherBriefingLoop();
    CloseReportPanel(Weather);
    // The wait text went on the main help line before the panel opened, and the screen put back
    // shows it again: both lines are drawn afresh.
    RefreshHoverHelp();
}
