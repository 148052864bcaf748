// Reading scenarios, saved games and PBEM turn files of every accepted signature and of
// versions 46 to 110. A file is read whole into a staging image, converted there to the
// version-110 layout and checked, and only then made the game state; a file that fails leaves
// the new-scenario state. Everything the load shows goes through the services, so it runs
// headless and under a fuzzer.
#pragma once
#include <cstdint>
#include <string>

#include "files/ByteStreams.h"
#include "files/ScenarioImage.h"
#include "files/ScenarioRecords.h"

// Probe results (a numbering of their own): 0 refused, 1 plain signature, 2 ending " T", 3 " K".
int32_t ProbeScenarioFile(const char* path);
// Reads the header (of the version's size) into header; returns the version when the signature
// is accepted, else 0.
uint32_t ReadScenarioSignature(ByteSource& file, ScenarioHeaderRecord& header);

// Loads the file as the kind (0 scenario, 1 saved game, 2 scenario from the scenario list,
// 3 PBEM turn file): 1 when it was loaded, 0 otherwise. A file that cannot be opened changes
// nothing.
int32_t LoadScenarioFile(const char* path, int32_t kind);
// The same from an open stream; path names the file for the reload tracking (may be empty).
int32_t LoadScenarioFromSource(ByteSource& file, int32_t kind, const char* path);

// The steps of a load between reading and taking the tables, over the records of the extent:
// the old-version conversions and the checks of everything used as an index (false when the file
// names a force that does not exist), then, after the texts, the unit chain check: every unit with
// equipment links to no unit or to a unit with equipment.
bool ConvertLoadedImage(ScenarioImage& image, uint32_t version, int32_t kind, bool standard, bool qenm,
                        const ImageExtent& extent = {});
void CheckUnitChains(ScenarioImage& image, int32_t kind, const ImageExtent& extent = {});
