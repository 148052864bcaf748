// Switching the language library: the texts, the current mode's menu, the fonts and the cursors
// come from it.
#pragma once
#include <string>

#include "platform/posix/Resources.h"

// What a library must carry to stand in for the program's own resources in every mode.
constexpr int LanguageMenuCount = 7;
constexpr int LanguageFontCount = 3;
extern const char* const LanguageMenuNames[LanguageMenuCount];
extern const char* const LanguageFontNames[LanguageFontCount];
// The first menu or font the module lacks ("the menu GAME_MENU"), "" when it has them all.
std::string MissingModeResource(platform::ModuleHandle module);


// Loads "<name>.lang" found through the data-file search (a scenario's own library must carry
// every menu and font, else it is refused), else the library "language", else the program's own
// resources; reloads the text table, the menu of the current mode, the fonts and the cursors.
// Returns false only when no module at all could be had.
bool SwitchLanguage(const std::string& name);
// Lets the player pick a language file in the data folder and makes it "language.lang"; "English"
// deletes it. A box closed without a choice changes nothing.
void ChooseLanguage();
// Whether a language was ever chosen here: the settings file of the data folder can be opened.
bool HasLanguageConfig();
// Start-up's question: without a settings file the player picks a language and the settings file
// is written, so that it is asked once. True when it was asked.
bool AskLanguageOnFirstStart();
// Everything that depends on a scenario's own resources, reloaded for that scenario name.
void ReloadLanguageResources(const std::string& name);
// Every drawing object released and the interface bitmaps, counter bases, tile sets and unit
// icon sheets (the editor set in the scenario editor) loaded again.
void ReloadScenarioGraphics();
// Releases a loaded language library at shutdown.
void ReleaseLanguageLibrary();
