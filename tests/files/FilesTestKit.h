// Helpers of the file tests: a sample scenario that fills every table the files carry, files
// saved to and loaded from memory, and snapshots of the live state compared table by table.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/ScenarioImage.h"
#include "tests/kit/GameKit.h"

// Fills every table and value with something other than its new-scenario value.
void BuildSampleScenario();
std::vector<uint8_t> SaveToBytes(int32_t kind);
std::vector<uint8_t> SaveStandardToBytes();
int32_t LoadFromBytes(const std::vector<uint8_t>& bytes, int32_t kind);
std::unique_ptr<ScenarioImage> Snapshot();
// Names of the tables and values that differ between two snapshots; empty when they agree.
std::vector<std::string> DifferingParts(const ScenarioImage& a, const ScenarioImage& b);

// Little-endian byte building for hand-made files.
struct Bytes {
    std::vector<uint8_t> data;
    Bytes& U8(uint8_t v);
    Bytes& U16(uint16_t v);
    Bytes& U32(uint32_t v);
    Bytes& Zeros(size_t n);
    Bytes& Text(const char* text, size_t field);
    Bytes& Append(const std::vector<uint8_t>& more);
    // A compressed block of the given bytes.
    Bytes& Block(const std::vector<uint8_t>& table);
};

// The fixture: a fresh game state before each test, with the services headless.
class FilesTest : public GameTest {
protected:
    void SetUp() override;
};
