// The runner's command line: options, the scenario to play, and the log and digest printed.
//
//   vardane3-runner [--turns N] [--seed S | --norandom] [--computer 0|1|both]
//                   [--digest] --scenario PATH
//   vardane3-runner --contents --scenario PATH
//   vardane3-runner --load PATH [--password TEXT] [--sides]
#pragma once

// Parses the command line, plays and prints; the process's exit code (2 for a command line it
// does not take, told with what is wrong and the usage; 1 for a file that could not be loaded,
// told with the path and what is wrong with it). With buildFixture, "--fixture" plays
// the scenario it writes into the tables instead of a file (the tests' fixture runner).
int RunRunnerCommandLine(int argc, char** argv, void (*buildFixture)() = nullptr);
