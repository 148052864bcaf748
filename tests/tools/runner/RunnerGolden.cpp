/*
 * Joins a played game's lines into one text and either compares it with a stored file or, in
 * regenerating mode, overwrites that file; both modes take the path from GoldenPath.
 */
#include "tests/tools/runner/RunnerGolden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::string RunnerTranscript(const std::vector<std::string>& log, const std::vector<std::string>& digest) {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    for (const std::string& line : digest) text += "digest " + line + "\n";
    return text;
}

std::string GoldenPath(const std::string& name) {
    // Only an unset variable falls back to the compiled-in folder; one set to an empty string
    // gives "/golden/" plus the name.
    const char* dataDir = std::getenv("VD_TEST_DATA");
    return std::string(dataDir ? dataDir : VD_RUNNER_TEST_DIR) + "/golden/" + name;
}

bool RegeneratingGoldens() {
    // Exactly "1" counts; "true" or "01" still compares.
    const char* regenerate = std::getenv("VD_REGENERATE");
    return regenerate && std::string(regenerate) == "1";
}

size_t FindLine(const std::vector<std::string>& log, const std::string& text, size_t from) {
    // The clamp keeps the start iterator within the log: with 5 lines and from 9, the search
    // starts at the end and returns 5.
    return static_cast<size_t>(std::find(log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())),
                                         log.end(), text) -
                               log.begin());
}

void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
    const std::string path = GoldenPath(name);
    if (RegeneratingGoldens()) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        // The skip also returns from here, so the fresh file isn't compared with itself.
        GTEST_SKIP() << "expectation rewritten: " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no stored expectation " << path << " (VD_REGENERATE=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "the game played differently; if the rules changed on purpose, "
                                         "rerun with VD_REGENERATE=1 and review the diff";
}
