#include "tests/tools/runner/RunnerGolden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string RunnerTranscript(const std::vector<std::string>& log, const std::vector<std::string>& digest) {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    for (const std::string& line : digest) text += "digest " + line + "\n";
    return text;
}

void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
    const char* dataDir = std::getenv("VD_TEST_DATA");
    const std::string path = std::string(dataDir ? dataDir : VD_RUNNER_TEST_DIR) + "/golden/" + name;
    const char* regenerate = std::getenv("VD_REGENERATE");
    if (regenerate && std::string(regenerate) == "1") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        GTEST_SKIP() << "expectation rewritten: " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no stored expectation " << path << " (VD_REGENERATE=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual, expected.str()) << "the game played differently; if the rules changed on purpose, "
                                         "rerun with VD_REGENERATE=1 and review the diff";
}
