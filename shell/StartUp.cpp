/*
 * Turns raw arguments into full paths and one command line, sets up the state the main window
 * relies on, and later closes it down. File names have to be made full before StartUp runs,
 * because StartUp changes the current folder. Its results are left in shared globals such as
 * DataFolder and RandomSeed, and later steps read what earlier ones set, so the order of calls
 * matters.
 */
#include "shell/StartUp.h"

#include <cstdio>

#include "core/DataFolders.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/EquipmentDatabase.h"
#include "platform/posix/Clock.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "services/Shell.h"
#include "state/BuiltInEquipment.h"

std::string JoinCommandLine(const std::string& programPath, const std::vector<std::string>& arguments) {
    std::string line = "\"" + programPath + "\"";
    for (const std::string& a : arguments) {
        line += ' ';
        // Path /g/v with the arguments x and a b gives "/g/v" x "a b"; an empty argument adds just
        // its blank.
        line += a.find_first_of(" \t") == std::string::npos ? a : "\"" + a + "\"";
    }
    return line;
}

bool IsSwitchWord(const std::string& argument) {
    for (const StartupSwitch& s : StartupSwitchTable)
        if (argument == s.word) return true;
    return false;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv, const std::string& startFolder) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // With startFolder /home/u, saves/one becomes /home/u/saves/one and /tmp/one stands. An
        // empty argument stays empty instead of turning into the folder itself.
        if (!IsSwitchWord(a) && !a.empty() && a[0] != '/' && !startFolder.empty()) a = startFolder + "/" + a;
        arguments.push_back(a);
    }
    return arguments;
}

int ReportMissingCommandLineFiles(const std::vector<std::string>& arguments) {
    int missing = 0;
    for (const std::string& a : arguments) {
        if (IsSwitchWord(a) || platform::FileExists(a)) continue;
        ++missing;
        const std::string line = "Command-line file not found: " + a;
        LogLine(line.c_str());
        std::fprintf(stderr, "vardane3: %s: no such file\n", a.c_str());
    }
    return missing;
}

bool StartUp(const std::string& commandLine) {
    // These three steps feed one another: the program folder gives the data folder, which then
    // becomes the current folder for the relative names used later.
    ProgramFolderFromCommandLine(commandLine);
    DataFolder = DataFolderFromProgramFolder(ProgramFolder);
    platform::SetCurrentFolder(DataFolder);
    SetGraphicsFolders("");

    ReadStartupOptions(commandLine);
    bool noIntroOn = NoIntroSwitch != 0;
    bool settingsRead = ReadSettingsFile();
    ApplySettingsAtStartup(settingsRead, noIntroOn);
    // With the switch set, the seed is recorded as 0 and SeedRandom is not called; otherwise the
    // clock gives a new seed for each start.
    if (NoRandomSwitch) {
        RandomSeed = 0;
    } else {
        RandomSeed = platform::SecondsNow();
        SeedRandom(RandomSeed);
    }

    OpenLogFile();
    // The settings are read before the log opens, so their fate is told now.
    if (!settingsRead) LogLine("Settings file qen.cfg missing or not valid: default settings in force.");
    char line[1200];
    FormatClipped(line, sizeof line, "Data folder: %s", DataFolder.c_str());
    LogLine(line);

    SwitchLanguage("language");
    FormatClipped(line, sizeof line, "Language: %s", Text(TextId::English));
    LogLine(line);
    // The built-in equipment database, in place before any scenario or database file is read;
    // its names take text slots above the localised texts, which the language switch leaves be.
    InstallBuiltInEquipment();
    // Derives the combat values of every entry (and writes the weapons list with "uberdude"); the
    // derived built-in table is what a database import starts from.
    WriteEquipmentTextFile();
    PinToFirstCpu();
    SetSoundFolders();
    // False reports missing or invalid settings, not a failed start: the steps above have run
    // either way.
    return settingsRead;
}

void ShutDown() {
    WriteSettingsFile();
    CloseLogFile();
    ReleaseLanguageLibrary();
}

std::string SwitchHelpText() {
    std::string text =
        "Usage: vardane3 [file] [switch...]\n"
        "Opens a scenario, saved game or play-by-e-mail file when one is named. Each switch is a\n"
        "word of its own; a switch not given is read from the Options section of \"Vardane 3.ini\"\n"
        "in the data folder (written with its default the first time it is missed).\n\nSwitches (default):\n";
    for (const StartupSwitch& s : StartupSwitchTable) {
        text += "  ";
        text += s.word;
        // Pads the word to a column of 20, so a word of 8 characters gets 12 blanks. A word in the
        // table may have at most 20: the subtraction is unsigned and would wrap to a huge count.
        text += std::string(20 - std::string(s.word).size(), ' ');
        text += s.defaultValue;
        text += "\n";
    }
    return text;
}
