// The situation-report log: one text file per turn in the Saves folder, written while the
// game option for it is on. Every line also goes to the computer opponent's log.
#pragma once
#include <string>

void AppendSitrepLog(const char* text);
// The file of the current turn: "<data>/Saves/<title cut at " v."> sitrep_log<turn, 3 digits>.txt".
std::string SitrepLogPath();
