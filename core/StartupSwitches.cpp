/*
 * Turns command-line words and the ini file's "Options" section into the global start-up switches.
 * ReadStartupOptions walks the switch table, and a switch is on when its word is on the command
 * line or its ini key says so. Entries without a global are evaluated afterwards by their
 * position. DataFolder must be set before this, because the ini path is built from it.
 */
#include "core/StartupSwitches.h"

#include "core/DataFolders.h"
#include "core/IniFile.h"
#include "platform/posix/Files.h"

int32_t NoDelaySwitch, SlowAnimationSwitch, NoUpdateSwitch, OldSoundSwitch, MultiCpuSwitch, NoSoundSwitch,
    AutosaveDisabled, NoRandomSwitch, PoLogSwitch, UnitPoLogSwitch, LogSwitch, StringDumpSwitch,
    Restart300Switch, NoIntroSwitch, UberdudeSwitch, OldPathfindingSwitch, ExperimentalAip1Switch,
    ExperimentalAip2Switch, VisibleAiSwitch, HugeMapSwitch, NextUsesOobOrderSwitch;
char GameTypeLetter = 'x';
int32_t ComputerPlayerSetting = 2;
int32_t CropCirclesMode = 0;

// ReadStartupOptions uses positions 6 and 21 to 26 directly, so inserting or moving a row means
// changing those numbers too.
const StartupSwitch StartupSwitchTable[27] = {
    {"nodelay", "N", &NoDelaySwitch},
    {"slowAnimation", "N", &SlowAnimationSwitch},
    {"noupdate", "N", &NoUpdateSwitch},
    {"oldsound", "N", &OldSoundSwitch},
    {"multicpu", "N", &MultiCpuSwitch},
    {"nosound", "N", &NoSoundSwitch},
    {"autosave", "N", &AutosaveDisabled},
    {"norandom", "N", &NoRandomSwitch},
    {"polog", "N", &PoLogSwitch},
    {"unitpolog", "N", &UnitPoLogSwitch},
    {"qenzlog", "N", &LogSwitch},
    {"stringdump", "N", &StringDumpSwitch},
    {"restart300", "N", &Restart300Switch},
    {"nointro", "N", &NoIntroSwitch},
    {"uberdude", "N", &UberdudeSwitch},
    {"oldpathfinding", "N", &OldPathfindingSwitch},
    {"experimentalAIP1", "Y", &ExperimentalAip1Switch},
    {"experimentalAIP2", "Y", &ExperimentalAip2Switch},
    {"visibleAI", "N", &VisibleAiSwitch},
    {"hugeMapEnabled", "Y", &HugeMapSwitch},
    {"nextUsesOOBOrder", "N", &NextUsesOobOrderSwitch},
    {"p0", "N", nullptr},
    {"p1", "N", nullptr},
    {"p2", "N", nullptr},
    {"p4", "N", nullptr},
    {"OneCropCircle", "N", nullptr},
    {"AllCropCircles", "N", nullptr},
};

std::string IniFilePath() { return DataFolder + "/Vardane 3.ini"; }

bool ReadIniFlag(const char* defaultValue, const char* key) {
    CIniFile ini;
    std::string value = ini.IniGetValue(key, "Options", IniFilePath());
    // An absent key and an empty one are treated alike: the default is written to the file and
    // this call answers false.
    if (value.empty()) {
        ini.IniSetValue(key, defaultValue, "Options", IniFilePath());  // a failed write is ignored
        return false;
    }
    // Only the exact text "N" means off.
    return value != "N";
}

// Compares whole words and case, so "unitpolog" does not switch on "polog". Quotes at a word's
// start keep its blanks: "a b" in quotes is one word.
bool CommandLineHasWord(const std::string& commandLine, const char* word) {
    size_t i = 0, n = commandLine.size();
    while (i < n) {
        while (i < n && (commandLine[i] == ' ' || commandLine[i] == '\t')) ++i;
        if (i >= n) break;
        std::string w;
        if (commandLine[i] == '"') {
            size_t close = commandLine.find('"', i + 1);
            // Without a closing quote the word runs to the end of the line; i then becomes n + 1
            // and the loop ends.
            if (close == std::string::npos) close = n;
            w = commandLine.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t end = commandLine.find_first_of(" \t", i);
            if (end == std::string::npos) end = n;
            w = commandLine.substr(i, end - i);
            i = end;
        }
        if (w == word) return true;
    }
    return false;
}

void ReadStartupOptions(const std::string& commandLine) {
    platform::Open(IniFilePath(), platform::OpenMode::Append);  // the file exists from now on

    bool on[27];
    for (int i = 0; i < 27; ++i) {
        const StartupSwitch& s = StartupSwitchTable[i];
        // A word found on the command line skips the ini file, so its key is neither read nor
        // given a default.
        on[i] = CommandLineHasWord(commandLine, s.word) || ReadIniFlag(s.defaultValue, s.word);
        // For entry 6 this stores the opposite of what the global means; it is set again after the
        // loop.
        if (s.global) *s.global = on[i] ? 1 : 0;
    }
    // "autosave" on means autosave runs.
    AutosaveDisabled = on[6] ? 0 : 1;

    GameTypeLetter = 'x';
    ComputerPlayerSetting = 2;
    // Later words win: "p0" with "p1" gives 'v' and 1.
    if (on[21]) { GameTypeLetter = 'u'; ComputerPlayerSetting = 0; }
    if (on[22]) { GameTypeLetter = 'v'; ComputerPlayerSetting = 1; }
    if (on[23]) { GameTypeLetter = 'w'; ComputerPlayerSetting = 3; }
    // Changes the letter only, so "p0" with "p4" gives 'y' and leaves the setting at 0.
    if (on[24]) GameTypeLetter = 'y';

    // With both words the mode is 2; with neither it keeps its earlier value.
    if (on[25]) CropCirclesMode = 1;
    if (on[26]) CropCirclesMode = 2;
}

void SaveCropCirclesSetting(const char* value) {
    CIniFile ini;
    ini.IniSetValue("CropCircles", value, "Options", IniFilePath());
}
