// The scenario folders apart from any screen: the sub-folders of a folder for the folder browser,
// and the batch update that reads every scenario of a folder tree once through the file loader
// (started by opening a file named "updateme.sc9").
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "shell/FileDialogRules.h"

constexpr int UpdateTreeMaxDepth = 16;
constexpr size_t UpdateTreeMaxPath = 260;

// The folders in a folder (not "." and ".."), sorted by name; folder links included (the browser
// may follow them, the batch update does not).
std::vector<std::string> ListSubfolders(const std::string& folder);
// ParentFolder: the file dialog's rule (shell/FileDialogRules.h).

// The batch update from the folder of the "updateme.sc9" path: every scenario the probe accepts
// read with the loader as a scenario, then each real sub-folder (links skipped) depth first, down
// to 16 levels; a path longer than 260 bytes is skipped. Answers the scenario paths read.
std::vector<std::string> UpdateScenarioTree(const std::string& path);
// The folder the first run offers and the picker lists when none was kept: the data folder's
// "Scenarios/Tutorials" when it exists, else the data folder, where the samples lie.
std::string DefaultScenarioFolder();
