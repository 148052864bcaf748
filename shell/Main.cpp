// vardane3: the game and its editors.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ProgramLog.h"
#include "platform/posix/Folders.h"
#include "services/headless/Headless.h"
#include "shell/StartUp.h"
#include "state/ScenarioContext.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(SwitchHelpText().c_str(), stdout);
            return 0;
        }
    }
    // The window is not built yet: the services answer without one.
    InstallHeadlessServices();
    Headless().exitThrows = false;
    // The news, sitrep and year-folder texts of core read the scenario's calendar and forces.
    InstallScenarioContext();

    std::string program = platform::ExecutablePath();
    if (program.empty()) program = argv[0];
    // Taken before start-up moves into the data folder.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv, platform::CurrentFolder());
    StartUp(JoinCommandLine(program, arguments));
    ReportMissingCommandLineFiles(arguments);
    LogLine("Start-up complete up to the main window.");
    std::puts("vardane3: started up to the main window, which is not built yet.");
    ShutDown();
    return 0;
}
