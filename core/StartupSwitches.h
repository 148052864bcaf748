// The start-up switches: words of the command line, or keys of the "Options" section of
// "Vardane 3.ini" in the data folder. Read once at start-up, fixed for the run.
#pragma once
#include <cstdint>
#include <string>

extern int32_t NoDelaySwitch, SlowAnimationSwitch, NoUpdateSwitch, OldSoundSwitch, MultiCpuSwitch,
    NoSoundSwitch, AutosaveDisabled, NoRandomSwitch, PoLogSwitch, UnitPoLogSwitch, LogSwitch,
    StringDumpSwitch, Restart300Switch, NoIntroSwitch, UberdudeSwitch, OldPathfindingSwitch,
    ExperimentalAip1Switch, ExperimentalAip2Switch, VisibleAiSwitch, HugeMapSwitch, NextUsesOobOrderSwitch;
// 'x' hot seat, 'u' computer plays force 0, 'v' force 1, 'w' both, 'y' play by e-mail.
extern char GameTypeLetter;
// Which forces the computer plays: 0 force 0, 1 force 1, 2 neither, 3 both.
extern int32_t ComputerPlayerSetting;
// 0 none, 1 the selected unit, 2 all units.
extern int32_t CropCirclesMode;

struct StartupSwitch {
    const char* word;          // command-line word and ini key
    const char* defaultValue;  // written for a missing key
    int32_t* global;           // nullptr for the game-type and crop-circle switches
};
extern const StartupSwitch StartupSwitchTable[27];

// The path of "Vardane 3.ini" in the data folder.
std::string IniFilePath();
// Reads key in the "Options" section; a missing or empty key is written with its default and
// reads off; any value other than exactly "N" reads on.
bool ReadIniFlag(const char* defaultValue, const char* key);
// Whether the command line holds the word as a whole word (a quoted part counts as one word).
bool CommandLineHasWord(const std::string& commandLine, const char* word);
void ReadStartupOptions(const std::string& commandLine);
void SaveCropCirclesSetting(const char* value);
