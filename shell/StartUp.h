// The program's start-up up to the creation of the main window, and its shutdown.
#pragma once
#include <string>
#include <vector>

// The command line as one text: the program's path first (quoted), then the arguments,
// each quoted when it holds a blank.
std::string JoinCommandLine(const std::string& programPath, const std::vector<std::string>& arguments);
// Whether the argument is the word of a start-up switch; every other argument names a file.
bool IsSwitchWord(const std::string& argument);
// The arguments after the program's path, each file name made a full path from startFolder:
// start-up moves into the data folder, and a name given from where the program was started must
// go on naming that file. Switch words, full paths and everything with no start folder stand as
// they are.
std::vector<std::string> CommandLineArguments(int argc, char** argv, const std::string& startFolder);
// A line in the program log and on stderr for each file named on the command line that does not
// exist (the window that would show it is not up yet); the count of those.
int ReportMissingCommandLineFiles(const std::vector<std::string>& arguments);
// Data folder, switches, settings, dice, log and language, in the order the program needs them.
// Returns whether the settings file was read (a missing one makes the shell ask for a language).
bool StartUp(const std::string& commandLine);
void ShutDown();
// The text of --help: the switches and their defaults.
std::string SwitchHelpText();
