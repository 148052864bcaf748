// The runner's stored expectations: a game's whole transcript (the log, then the table digest, as
// the runner program prints them with --digest) compared with a file in golden/.
#pragma once
#include <string>
#include <vector>

// The log lines, then one "digest <table> <hash>" line per digest line.
std::string RunnerTranscript(const std::vector<std::string>& log, const std::vector<std::string>& digest);
// Compares actual with golden/<name>. With VD_REGENERATE=1 the file is rewritten instead and the
// test is skipped, which is done only on purpose, after a deliberate change of the rules.
void ExpectMatchesGolden(const std::string& name, const std::string& actual);
