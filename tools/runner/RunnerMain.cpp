// vardane3-runner: plays turns of a scenario without a window and prints the situation log.
#include "tools/runner/RunnerCommandLine.h"

int main(int argc, char** argv) { return RunRunnerCommandLine(argc, argv); }
