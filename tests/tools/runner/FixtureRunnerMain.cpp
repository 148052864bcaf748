// The runner's command line with the fixture scenario on offer ("--fixture"), so that the
// regression test runs the program's own option parsing and printing on the fixture.
#include "tests/tools/runner/FixtureScenario.h"
#include "tools/runner/RunnerCommandLine.h"

int main(int argc, char** argv) { return RunRunnerCommandLine(argc, argv, BuildFixtureScenario); }
