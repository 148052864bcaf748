// scenario-builder: makes the shipped scenarios. The build runs it, so every scenario it ships
// is made by the current code.
//
//   scenario-builder paint <map-art.txt> <map.mml>      a map picture as map XML
//   scenario-builder build <scenario.txt> <out.sce>      a scenario from its source; a map
//                                                        picture's XML goes to <out>.mml
//   scenario-builder maximum <out.sce>                   the generated maximum scenario
//
// Exit status 0 when the output was written; otherwise a message on the error stream and 1.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/scenario-builder/ScenarioBuilder.h"

namespace {

int Usage() {
    std::fputs("usage: scenario-builder paint <map-art> <out.mml>\n"
               "       scenario-builder build <scenario source> <out.sce>\n"
               "       scenario-builder maximum <out.sce>\n",
               stderr);
    return 2;
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "scenario-builder: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    PrepareBuilderProcess();
    StartNewScenario();
    std::string error;
    if (command == "paint" && argc == 4) {
        if (!PaintMapArt(argv[2], argv[3], error)) return Fail(error);
        return 0;
    }
    if (command == "build" && argc == 4) {
        std::string mml = argv[3];
        if (mml.size() > 4 && mml.compare(mml.size() - 4, 4, ".sce") == 0) mml.resize(mml.size() - 4);
        mml += ".mml";
        if (!BuildScenarioFromSource(argv[2], mml, error)) return Fail(error);
        if (!CheckBuiltScenario(error)) return Fail(std::string(argv[2]) + ": " + error);
        if (!WriteBuiltScenario(argv[3], error)) return Fail(error);
        return 0;
    }
    if (command == "maximum" && argc == 3) {
        GenerateMaximumScenario(MaximumScenarioSeed);
        if (!CheckBuiltScenario(error) || !WriteBuiltScenario(argv[2], error)) return Fail(error);
        return 0;
    }
    return Usage();
}
