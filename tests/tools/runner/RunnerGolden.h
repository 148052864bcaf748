// The runner's stored expectations: a game's whole transcript (the log, then the table digest, as
// the runner program prints them with --digest) compared with a file in golden/; and the look-up
// the runner tests share for reading a log.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The log lines, then one "digest <table> <hash>" line per digest line.
std::string RunnerTranscript(const std::vector<std::string>& log, const std::vector<std::string>& digest);
// Compares actual with golden/<name>. With VD_REGENERATE=1 the file is rewritten instead and the
// test is skipped, which is done only on purpose, after a deliberate change of the rules.
void ExpectMatchesGolden(const std::string& name, const std::string& actual);
// The stored file golden/<name>, in VD_TEST_DATA when that is set.
std::string GoldenPath(const std::string& name);
// VD_REGENERATE=1: the stored files are being rewritten.
bool RegeneratingGoldens();

// Index of the first line equal to text at or after from; the log's size when there is none.
size_t FindLine(const std::vector<std::string>& log, const std::string& text, size_t from = 0);
