// Reading scenarios, saved games and PBEM turn files of every accepted signature and of
// versions 46 to 110. A file is read whole into a staging image, converted there to the
// version-110 layout and checked, and only then made the game state; a file that fails leaves
// the new-scenario state. Everything the load shows goes through the services, so it runs
// headless and under a fuzzer.
#pragma once
#include <cstdint>
#include <string>

#include "files/ByteStreams.h"
#include "files/CompressedBlock.h"
#include "files/ScenarioImage.h"
#include "files/ScenarioRecords.h"

// Why a file was refused, told after its name. A file that cannot be opened has the probe's own
// "Error" box; the others the "NOT LOADABLE" box (ShowScenarioRefusal).
enum class ScenarioRefusal : int32_t {
    None,
    CannotOpen,
    NotAScenario,         // no signature of ours (or one so damaged it cannot be told)
    Damaged,              // ours, but broken in a way not told more closely
    EndsEarly,            // ours, damaged: it ends before a part it must hold
    BlockDoesNotDecode,   // ours, damaged: a compressed block does not unpack to its table
    ValueOutOfRange,      // ours, damaged: a value outside what the tables allow
    Newer,                // made by a version after this one
    SavedGameAsScenario,  // more than a scenario, opened as one
    ScenarioAsSavedGame,  // a scenario, opened as a saved game
    PbemInEditor,         // a PBEM game in the scenario or deployment editor
    PlayOnly,             // a file for play only, in an editor
};

// Probe results (a numbering of their own): 0 refused, 1 plain signature, 2 ending " T", 3 " K".
// why (may be null) gets the reason of a refusal, None otherwise and for an empty path.
int32_t ProbeScenarioFile(const char* path, ScenarioRefusal* why = nullptr);
// The refusal of a damaged file of ours, by what its reader found wrong.
ScenarioRefusal DamagedFileRefusal(FileDamage damage);
// The "NOT LOADABLE" box naming the file (without its folders) and saying why, and the same in the
// program log with the file's path; nothing for None and CannotOpen.
void ShowScenarioRefusal(const char* path, ScenarioRefusal why);
// Reads the header (of the version's size) into header; returns the version when the signature
// is accepted, else 0.
uint32_t ReadScenarioSignature(ByteSource& file, ScenarioHeaderRecord& header);

// Loads the file as the kind (0 scenario, 1 saved game, 2 scenario from the scenario list,
// 3 PBEM turn file): 1 when it was loaded, 0 otherwise. A file that cannot be opened changes
// nothing; one that is read and refused is told by name.
int32_t LoadScenarioFile(const char* path, int32_t kind);
// The same from an open stream; path names the file for the reload tracking (may be empty).
int32_t LoadScenarioFromSource(ByteSource& file, int32_t kind, const char* path);

// Reads the file as the load of the kind reads it, into memory only: the refusal the load would
// tell (CannotOpen for a file that cannot be opened), None when it reads whole or when the load
// would refuse it without a box of its own (a file older than the oldest version read, which the
// caller's first look at the file turns away before this). Nothing is shown
// and nothing of the scenario's tables changes (a saved game's kinds set its rule letters, as its
// load sets them), so a caller can change the screen only for a file that will load.
ScenarioRefusal CheckScenarioFileReads(const char* path, int32_t kind);

// The steps of a load between reading and taking the tables, over the records of the extent:
// the old-version conversions and the checks of everything used as an index (false when the file
// names a force that does not exist), then, after the texts, the unit chain check: every unit with
// equipment links to no unit or to a unit with equipment.
bool ConvertLoadedImage(ScenarioImage& image, uint32_t version, int32_t kind, bool standard, bool qenm,
                        const ImageExtent& extent = {});
void CheckUnitChains(ScenarioImage& image, int32_t kind, const ImageExtent& extent = {});
