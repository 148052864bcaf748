// Switching the language library: the texts and the current mode's menu come from it.
#pragma once
#include <string>

// Loads "<name>.so" found through the data-file search, else the library "language", else the
// program's own resources; reloads the text table and the menu of the current mode.
// Returns false only when no module at all could be had.
bool SwitchLanguage(const std::string& name);
// Lets the player pick a language library in the data folder and makes it "language.so".
void ChooseLanguage();
// Everything that depends on a scenario's own resources, reloaded for that scenario name.
void ReloadLanguageResources(const std::string& name);
// Every drawing object released and the interface bitmaps, counter bases, tile sets and unit
// icon sheets (the editor set in the scenario editor) loaded again.
void ReloadScenarioGraphics();
// Releases a loaded language library at shutdown.
void ReleaseLanguageLibrary();
