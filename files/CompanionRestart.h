// The hand-over to the companion program (the one that plays the huge maps' predecessor files)
// when the shell shuts down for a restart.
#pragma once
#include <string>
#include <vector>

// The file the companion program is to open.
extern char CompanionFilePath[260];

// The companion's argument list: its path, the file, then the option words ("qenzlog" when the
// log is on, "restart300" and the game type "p0".."p4"). Each is one argument, so a path with
// blanks stays whole.
std::vector<std::string> CompanionArguments();
// Replaces this process by the companion program; returns -1 when it cannot be started.
int RestartInCompanionProgram();
