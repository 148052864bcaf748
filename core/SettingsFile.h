// The settings file "qen.cfg" in the data folder: display, sound and game options between runs,
// one fixed record of 557 bytes whose check words guard against old or foreign files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

extern int32_t PossessionView, UnitIconMode, PlaceNameView, FormationHilightView, GridView, MovementPathView,
    ThreeWayViewSetting, ZoomMode, SupplyView, WeatherView, MusicMode, SoundEffectsState, FigureBasesMode,
    AirfieldView, PortView, ObjectiveView, UnitVisibilityView, TextContrast, StandardRules;
extern uint32_t ReservedSetting;
extern uint8_t WindowPlacement[44];
// The advanced game options, indices of GameOptionFlags (0 off, anything else on).
enum GameOption : int {
    OptionCommandAndControl = 0,
    OptionScenarioVariability = 1,  // event chances are rolled; a scenario may run past its last turn
    OptionFogOfWar = 2,
    OptionWeather = 3,  // weather effects apply
    OptionDetailedCombatReports = 4,
    OptionActiveDisengagement = 5,
    OptionAirStaffAssistant = 6,  // the computer plans a human player's air missions
    OptionNoBorders = 7,
    OptionSitrepLog = 8,  // the situation-report log file is written
    OptionExtraSupply = 9,
    OptionTurnPictures = 10,  // two map pictures after every player's move
    OptionNewFlanking = 11,
    OptionStandardRules = 12,  // saved games keep StandardRules here
    GameOptionCount = 13,
};
extern uint32_t GameOptionFlags[GameOptionCount];
extern uint32_t POIntelligence, POCheatLevel;
// Folder of the last file opened or saved, no trailing separator; also where the scenario
// picker and the scenario file dialogs start.
extern char LastFileFolder[261];
// 1 only after a complete, valid read.
extern int32_t SettingsLoaded;
// The check words as held in memory; the writer refuses to write when one has changed.
extern uint32_t SettingsCheckWords[27];
extern const uint32_t SettingsCheckValues[27];

constexpr int SettingsFileBytes = 557;

// "qen.cfg" in the data folder.
std::string SettingsFilePath();
bool ReadSettingsFile();
// The same check and take-over from the file's bytes: only the first SettingsFileBytes count.
bool ReadSettingsBytes(const uint8_t* data, size_t size);
void SetDefaultSettings();
bool WriteSettingsFile();
// What start-up does after the read: defaults on failure, "nointro" kept when switched on,
// music mode 5 and sound effects state 5 become 4, the three-way view word reset.
void ApplySettingsAtStartup(bool readOk, bool noIntroSwitchOn);
// Binds the process to the first processor unless "multicpu" is on; the masks go to "affinity.txt".
void PinToFirstCpu();
