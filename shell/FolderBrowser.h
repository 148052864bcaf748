// The program's own folder browser, "Select Scenario Directory": the folders in the current one
// (with the folder above first), a click opens one, OK takes the folder open, Cancel or Escape
// takes none. The path of the folder open is its status line. And the first run's offer of a
// scenario folder when none is set yet.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t FolderBrowserWidth = 312;
// The widest name a folder row shows: its button less 4 pixels each side.
constexpr int32_t FolderRowTextWidth = 264 - 8;
constexpr int32_t FolderBrowserHeight = 400;
constexpr int32_t FolderRowsShown = 15;

struct FolderBrowserLayout {
    int32_t left = 0, top = 0;
    int32_t rowsX = 0, rowsY = 0;      // the first row (264 x 17, rows 19 apart)
    int32_t statusY = 0, centreX = 0;  // the path line
    int32_t buttonsX = 0, buttonsY = 0;  // up, down, OK, cancel: 25 x 25, 37 apart
};
FolderBrowserLayout ComputeFolderBrowserLayout(int32_t clientWidth, int32_t clientHeight);
// What the point is over: row 0..14, a button 100 (up) .. 103 (cancel), -1 nothing.
int32_t FolderBrowserHit(const FolderBrowserLayout& l, int32_t x, int32_t y);
constexpr int32_t FolderButtonBase = 100;
// The rows of a folder: ".." (when there is a folder above), then its folders by name.
std::vector<std::string> FolderBrowserRows(const std::string& folder);
// The path as the status line shows it: its last 36 characters (with "..." before) when longer.
std::string FolderStatusText(const std::string& path);

// Runs the browser opened at the folder (the data folder when it does not exist); the chosen
// folder, empty when none was chosen.
std::string BrowseScenarioFolder(const std::string& current);
// The folder the open browser shows; empty while no browser is open.
std::string OpenFolderBrowserFolder();
// The first run: with no scenario folder set, the wait banner and the browser opened at the data
// folder's "Scenarios/Tutorials"; the folder chosen, else that one, becomes the scenario folder.
// Nothing when a folder is set.
void OfferScenarioFolderOnFirstRun();
