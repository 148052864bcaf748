// The scenario builder: makes the shipped scenarios from their authored sources with the engine's
// own readers, rules and writer, so that a scenario is always what the current code makes of it.
//
// A scenario source is a small text file of our own (the format is described at the top of
// ScenarioSource.cpp). It names the map, order-of-battle and events XML files and gives what
// those formats do not carry: title, texts, forces, first force, calendar, environment, supply
// points, replacement pools and a few per-force values.
#pragma once
#include <cstdint>
#include <string>

// Start-up of the builder process: the tools' shared start-up (PrepareToolProcess). Called once
// before anything else.
void PrepareBuilderProcess();

// The new-scenario state, drawn from a fixed seed so that the same source gives the same file.
void StartNewScenario();

// Reads the source and fills the tables. A map picture named by the source is written as map XML
// to mapXmlOut and read from there. False with a message naming the file and line (or the XML
// file) at the first problem; the tables may then be half filled.
bool BuildScenarioFromSource(const std::string& sourcePath, const std::string& mapXmlOut, std::string& error);

// The completeness check: false with the advice texts of every critical flag when the scenario
// is not complete.
bool CheckBuiltScenario(std::string& error);

// The scenario file (kind 0, huge layout) through the engine's safe writer.
bool WriteBuiltScenario(const std::string& outPath, std::string& error);

// A map picture (format at the top of MapArt.cpp) painted through the engine's joint rules and
// written as map XML.
bool PaintMapArt(const std::string& artPath, const std::string& mmlPath, std::string& error);
// The same into the live map only.
bool PaintMapArtIntoMap(const std::string& artPath, std::string& error);

// The largest scenario the tables hold, from a fixed seed: 300 x 300 hexes of mixed terrain with
// roads, rails and rivers, 2 x 2,000 units in 2 x 400 formations, 2 x 99 supply points and 999
// events. Fills the tables; the caller checks and writes.
void GenerateMaximumScenario(uint32_t seed);
constexpr uint32_t MaximumScenarioSeed = 20261212;
