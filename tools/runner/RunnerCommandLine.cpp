// The runner's command line: the options parsed, the game played and its log printed.
#include "tools/runner/RunnerCommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/runner/RunnerCore.h"

namespace {

// What is wrong with the command line (when it is more than an unknown word), then the usage.
int Usage(bool withFixture, const char* wrong = nullptr) {
    // Without a specific reason the caller passes nothing and only the usage text is printed; both
    // go to stderr, so stdout carries results alone.
    if (wrong) std::fprintf(stderr, "vardane3-runner: %s\n", wrong);
    const char* play = withFixture ? "(--fixture | --scenario PATH)" : "--scenario PATH";
    std::fprintf(stderr,
                 "usage: vardane3-runner [--turns N] [--seed S | --norandom] [--computer 0|1|both] [--digest]\n"
                 "                       %s\n"
                 "       vardane3-runner --contents --scenario PATH\n"
                 "       vardane3-runner --load PATH [--password TEXT] [--sides]\n"
                 "  --turns N       turns to play (default 10): stops when turn N + 1 begins\n"
                 "  --seed S        the dice start from state S (default: --norandom, state 1)\n"
                 "  --computer F    the computer plays force 0, 1 or both (default: two players)\n"
                 "  --digest        print the digest of the game tables after the log\n"
                 "%s"
                 "  --scenario PATH play a scenario file (.sce)\n"
                 "  --contents      with --scenario: print the scenario's events, briefings and digest, playing nothing\n"
                 "  --load PATH     read a saved game (.sal) or a PBEM turn file (.pbl), not a scenario, and\n"
                 "                  print where its units stand, playing nothing\n"
                 "  --password TEXT with --load: the PBEM password given when the file asks for one\n"
                 "  --sides         with --load: also which force sees each unit's hex and the units\n"
                 "                  of the turn's playback snapshot\n",
                 play, withFixture ? "  --fixture       play the built-in test scenario\n" : "");
    // Handing back the exit code lets the parser refuse a command line in one step, with return
    // Usage(...).
    return 2;
}

// The ranges of the numeric options.
constexpr long long kMostTurns = 999;
// The largest value 32 bits can hold, so the cast of a parsed seed to uint32_t loses nothing.
constexpr long long kLargestSeed = 0xFFFFFFFFll;

// Takes the text only when all of it is a decimal number from lo to hi; otherwise out keeps its
// old value. "12x" fails because strtoll stops at the x, and a number too long for long long is
// clamped to its limit, which lies outside the ranges used here. A null text, from an option that
// ends the command line, is refused too.
bool ParseNumber(const char* text, long long lo, long long hi, long long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (*end || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

// Works in three stages: the loop only records the options, then combinations that do not fit are
// refused, and only then is the process prepared and a file loaded or the fixture built. A refused
// command line therefore ends with 2 before any game state is touched.
int RunRunnerCommandLine(int argc, char** argv, void (*buildFixture)()) {
    const bool withFixture = buildFixture != nullptr;
    RunnerOptions options;
    std::string scenario;
    std::string saved;
    bool fixture = false, digest = false, sides = false, withPassword = false, contents = false;
    std::string password;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null at the last word. Options that need a value test it in their own condition, so a
        // missing or unusable number falls through the whole chain to the final else.
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long long v = 0;
        if (arg == "--turns" && ParseNumber(next, 0, kMostTurns, v)) {
            options.turns = static_cast<int32_t>(v);
            ++i;
        } else if (arg == "--seed" && ParseNumber(next, 0, kLargestSeed, v)) {
            // The later of --seed and --norandom wins: "--norandom --seed 5" plays with seed 5,
            // while "--seed 5 --norandom" turns the seeding off again.
            options.noRandom = false;
            options.seed = static_cast<uint32_t>(v);
            ++i;
        } else if (arg == "--norandom") {
            options.noRandom = true;
        } else if (arg == "--computer" && next) {
            const std::string f = next;
            // 0 and 1 are the force's own number and 3 means both, so the value can't be read as a
            // bit mask: 0 still names a force.
            if (f == "0") options.computerForces = 0;
            else if (f == "1") options.computerForces = 1;
            else if (f == "both") options.computerForces = 3;
            else return Usage(withFixture, "--computer takes 0, 1 or both");
            ++i;
        } else if (arg == "--digest") {
            digest = true;
        } else if (arg == "--contents") {
            contents = true;
        } else if (arg == "--fixture" && withFixture) {
            fixture = true;
        } else if (arg == "--load" && next) {
            saved = next;
            ++i;
        } else if (arg == "--password" && next) {
            password = next;
            withPassword = true;
            ++i;
        } else if (arg == "--sides") {
            sides = true;
        } else if (arg == "--scenario" && next) {
            scenario = next;
            ++i;
        } else {
            // A number out of its range, or no number at all, is told with the range it must lie in.
            const long long most = arg == "--turns" ? kMostTurns : arg == "--seed" ? kLargestSeed : -1;
            // A most of -1 marks an option without a numeric range. "--turns 5000" gets most 999
            // and is told the range 0 to 999; "--load" as the last word is told it needs a value;
            // "--fixture" without a builder is an unknown option.
            const bool takesValue = most >= 0 || arg == "--computer" || arg == "--load" || arg == "--password" ||
                                    arg == "--scenario";
            std::string wrong;
            if (!takesValue)
                wrong = "unknown option \"" + arg + "\"";
            else if (!next)
                wrong = arg + " needs a value";
            else if (most >= 0)
                wrong = arg + " takes a number from 0 to " + std::to_string(most) + ", not \"" + next + "\"";
            else
                wrong = arg + " takes a value, not \"" + next + "\"";
            return Usage(withFixture, wrong.c_str());
        }
    }
    // withPassword is kept apart from the text, so an empty password still counts as given.
    if (saved.empty() && (sides || withPassword))
        return Usage(withFixture, sides ? "--sides goes with --load" : "--password goes with --load");
    if (!saved.empty()) {
        if (fixture || !scenario.empty() || contents)
            return Usage(withFixture,
                         "--load reads a saved game or turn file alone: no scenario, fixture or --contents");
        PrepareRunnerProcess();
        // Must come before the load, since the password is asked for while the file is being read.
        if (withPassword) AnswerPbemPasswords(password);
        std::string error;
        if (!LoadRunnerSavedGame(saved, error)) {
            std::fprintf(stderr, "vardane3-runner: %s\n", error.c_str());
            return 1;
        }
        for (const std::string& line : UnitPositionLines()) std::printf("%s\n", line.c_str());
        if (sides)
            for (const std::string& line : UnitSideLines()) std::printf("%s\n", line.c_str());
        return 0;
    }
    if (contents && scenario.empty()) return Usage(withFixture, "--contents goes with --scenario PATH");
    if (fixture && !scenario.empty()) return Usage(withFixture, "--fixture or --scenario, not both");
    // Past this check exactly one source is left, the fixture or a scenario file.
    if (!fixture && scenario.empty())
        return Usage(withFixture, withFixture ? "nothing to play: give --fixture, --scenario PATH or --load PATH"
                                              : "nothing to play: give --scenario PATH or --load PATH");

    PrepareRunnerProcess();
    if (fixture) {
        // Not null here: --fixture is accepted only when a builder was passed in.
        buildFixture();
    } else {
        std::string error;
        if (!LoadRunnerScenario(scenario, error)) {
            std::fprintf(stderr, "vardane3-runner: %s\n", error.c_str());
            return 1;
        }
        if (contents) {
            for (const std::string& line : ScenarioContentLines()) std::printf("%s\n", line.c_str());
            return 0;
        }
    }

    // Only the options are passed; the scenario itself is already in the game tables, put there by
    // the loader or the builder.
    const RunnerResult result = PlayScenario(options);
    for (const std::string& line : result.log) std::printf("%s\n", line.c_str());
    // Taken after the game, so it describes the tables as play left them; the prefix tells its
    // lines from the log's.
    if (digest)
        for (const std::string& line : TableDigest()) std::printf("digest %s\n", line.c_str());
    return 0;
}
