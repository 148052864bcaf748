// The file commands the menus, keys and game flow call to load and save: each asks for a name
// through the file dialog of the services (or builds it), hands the file to the reader or writer
// of its format and brings the window title or the help line up to date. The dialogs' titles,
// filters, initial names, extensions and folders are settled here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/FixedText.h"

// The full path the open-scenario dialog (or the scenario picker) gave; empty after a cancel.
extern char ChosenScenarioPath[261];

// Saved games and PBEM files, autosaves and map pictures all live in this one folder under the
// data folder (found whatever the letter case of the folder on disk).
std::string SavesFolder();

// The 255-byte filter: description, NUL, pattern, NULs to the end. A description too long to
// leave room for the pattern is cut at a character boundary.
constexpr size_t FilterBytes = 255;
FixedText<FilterBytes> BuildFileFilter(const char* description, const char* pattern);

// The scenario title without its version suffix, the base of the names the save dialogs offer.
std::string ScenarioShortTitle();
// A name for a 260-byte name field: the base cut (at a character boundary) so that the suffix
// always fits whole; empty when the suffix alone does not fit.
std::string FitFileName(const std::string& base, const std::string& suffix);
// Runs the services' file dialog; true with the chosen path and file name. A path that does not
// fit 260 characters is as good as no choice.
bool RunFileDialog(bool save, const char* title, const char* description, const char* pattern, const char* extension,
                   const std::string& initialName, const char* initialFolder, std::string& path,
                   std::string& fileTitle);
// The help line after a save dialog gave no name.
void ShowSaveNameFailure();

// Whether the path names a scenario file (ending ".sce" in any letter case).
bool NamesScenarioFile(const std::string& path);
// Save as a scenario (kind 0), saved game (1) or PBEM turn file (3; any other kind saves a
// scenario): 1 when the file was written, 0 otherwise. The services' SaveGameCommand comes here.
// A game (kinds 1 and 3) chosen to go over a scenario file is refused with a box.
int32_t SaveGameFileCommand(int32_t kind);
// The path of the PBEM turn file the last PBEM save wrote; empty when that save wrote nothing.
const std::string& LastPbemTurnFile();
// Writes "<Saves>/<name>.sal" as a saved game without a dialog; an uncreatable file is skipped.
void AutoSaveGame(const char* name);
int32_t SaveStandardScenarioCommand();
void SaveDumpCommand();
// The path of the file to load (kind 2: from the scenario picker, without a dialog); the busy
// cursor is on afterwards.
const char* get_scenario_filename(int32_t kind);
// Loads a scenario (0), saved game (1), scenario from the picker (2) or PBEM turn file (3):
// the loader's result, or 0 when the file was refused or nothing was chosen.
int32_t LoadGameFileCommand(int32_t kind);

int32_t SaveOobFileCommand();
int32_t SaveStandardOobFileCommand();
int32_t OpenOobFileCommand();
int32_t SaveMapFileCommand();
int32_t SaveStandardMapFileCommand();
int32_t OpenMapFileCommand();
int32_t SaveUnitFileCommand();
int32_t OpenUnitFileCommand();
int32_t OpenXmlMapCommand();
void ExportMapBitmapCommand();

// The name of the PBEM end-of-turn copy beside a chosen ".pbl" path; empty when it would not
// fit a path of 260 characters.
std::string EndOfTurnCopyPath(const std::string& chosenPath);
