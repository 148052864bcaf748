// The program's start-up up to the creation of the main window, and its shutdown.
#pragma once
#include <string>

// The command line as one text: the program's path first (quoted), then the arguments,
// each quoted when it holds a blank.
std::string JoinCommandLine(const std::string& programPath, int argc, char** argv);
// Data folder, switches, settings, dice, log and language, in the order the program needs them.
// Returns whether the settings file was read (a missing one makes the shell ask for a language).
bool StartUp(const std::string& commandLine);
void ShutDown();
// The text of --help: the switches and their defaults.
std::string SwitchHelpText();
