// vardane3: the game and its editors.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/LanguageSwitch.h"
#include "core/ProgramLog.h"
#include "editors/EditorScreens.h"
#include "engine/session/Sounds.h"
#include "gfx/WindowMessageQueue.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WindowWidgets.h"
#include "gfx/DrawingSurface.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "opponent/OpponentProvider.h"
#include "screens/ReportScreens.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitBox.h"
#include "files/ScenarioFileServices.h"
#include "files/ScenarioReader.h"
#include "platform/posix/Folders.h"
#include "platform/posix/System.h"
#include "platform/sdl/Window.h"
#include "screens/ReportScreens.h"
#include "services/headless/Headless.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/PickerScreen.h"
#include "shell/MainWindow.h"
#include "shell/MapScrolling.h"
#include "shell/Modes.h"
#include "shell/Movies.h"
#include "shell/ShellServices.h"
#include "shell/Sound.h"
#include "shell/WindowRules.h"
#include "shell/StartUp.h"
#include "shell/TitleScreen.h"
#include "shell/UiState.h"
#include "state/ScenarioContext.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(SwitchHelpText().c_str(), stdout);
            return 0;
        }
    }
    // Every seam answers without a window until its window provider is installed below.
    InstallHeadlessServices();
    Headless().exitThrows = false;
    // The computer opponent plays the forces the play mode gives it.
    InstallComputerOpponent();
    // The shell answers for itself: the window, its sound and its own screens.
    CWindowShellServices shell;
    InstallShellServices(&shell);
    // The picker's folder button and its first-run offer open the folder browser.
    BrowseScenarioFolderHook = BrowseScenarioFolder;
    OfferScenarioFolderHook = OfferScenarioFolderOnFirstRun;
    // The news, sitrep and year-folder texts of core read the scenario's calendar and forces.
    InstallScenarioContext();
    // The engine's saves (the PBEM turn file, the autosaves) and reloads go through the real files
    // and their dialogs, not the headless stand-in.
    InstallFileServices(&ScenarioFileServicesProvider());

    std::string program = platform::ExecutablePath();
    if (program.empty()) program = argv[0];
    // Taken before start-up moves into the data folder.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv, platform::CurrentFolder());
    StartUp(JoinCommandLine(program, arguments));
    ReportMissingCommandLineFiles(arguments);

    // Without a display SDL falls back to a driver that draws nowhere: a window there could be
    // neither seen nor closed. Such a driver is taken only when it was asked for by name.
    const char* askedDriver = std::getenv("SDL_VIDEODRIVER");
    const bool started = platform::InitPlatform();
    if (!started || (platform::HeadlessVideo() && !(askedDriver && *askedDriver))) {
        if (started) platform::ShutdownPlatform();
        LogLine("No display to open the main window on.");
        std::fputs("vardane3: no display to open the main window on\n", stderr);
        ShutDown();
        return 1;
    }
    const platform::Size screen = platform::DisplaySize();
    gfx::screen::SetWorkArea(
        gfx::screen::ChooseWorkArea(platform::PhysicalMemoryBytes(), screen.width, screen.height));

    gfx::CWindowToolkit toolkit;
    gfx::InstallToolkit(&toolkit);
    CShellWidgets widgets;
    InstallWidgetServices(&widgets);
    gfx::CWindowMessageQueue queue;
    InstallMessageQueueServices(&queue);

    // The map view draws the main screen once a scenario is open.
    CMapViewServices& headlessMapView = MapViewServices();  // put back at the end
    CMapViewScreen mapView;
    InstallMapViewServices(&mapView);
    InstallMapScrolling();
    mapview::EntryScreenPainter = DrawTitleScreen;
    // The report screens answer the engine's reports and the report commands; the headless
    // provider is put back before they go.
    CReportServices& headlessReports = ReportServices();
    CReportScreens reports;
    InstallReportServices(&reports);
    // The editors' screens, with the unit display box as the map view's screen frame draws it.
    CEditorServices& headlessEditors = EditorServices();
    CEditorScreens editors(mapview::DrawUnitBox);
    InstallEditorServices(&editors);

    int code = 1;
    InstallUiStateWriter();
    if (OpenMainWindow(true)) {
        ShowUnshownSystemBoxesInWindow(true);
        OpenAudioDevice();
        StartMusic("");
        if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
        // A data folder without settings has never been started in: the player picks a language,
        // in a box drawn over the entry screen, which is painted for it first.
        if (!HasLanguageConfig()) {
            RepaintScreen();
            AskLanguageOnFirstStart();
        }
        // A scenario (in the editor) or saved game named on the command line opens on the main screen.
        // Once a scenario is open (from here, the picker or a dialog) the map view paints it.
        ScreenPainter = mapview::DrawScreenFrame;
        OpenCommandLineFileOnScreen(ChooseCommandLineFile(arguments));
        code = RunMessageLoop();
    } else {
        std::fputs("vardane3: the main window could not be made\n", stderr);
        LogLine("The main window could not be made.");
    }
    ScreenPainter = nullptr;
    shell.RememberPlacement();
    RunShutdownSteps();
    InstallEditorServices(&headlessEditors);
    InstallReportServices(&headlessReports);
    InstallMapViewServices(&headlessMapView);
    gfx::InstallToolkit(nullptr);
    return code;
}
