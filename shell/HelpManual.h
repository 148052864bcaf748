// The manual: an HTML file of the data folder, opened in the user's browser by the desktop's
// opener. Where nothing opens it, a box names the file, so that a player can open it by hand.
#pragma once
#include <string>

// Hands a file to the desktop; true when it was taken.
using ManualOpener = bool (*)(const std::string& path);
// The opener used from now on; nullptr puts back the desktop's own.
void SetManualOpener(ManualOpener opener);

// The manual's full path in the data folder.
std::string HelpManualPath();
// Help Topics and F1: the manual opened, or the box that names it.
void OpenHelpManual();
