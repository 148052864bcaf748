// Whether the scenario in memory has changed since it was last read or saved whole. A fingerprint
// of every table and value a scenario file carries is taken when a file is read or written and
// when a blank scenario starts, and compared when the user leaves: so every editor's change is
// noticed, whichever screen made it, with no editor having to report it.
#pragma once
#include <cstdint>

// The fingerprint of the scenario part of the live state (what a scenario file holds; the
// save-game part, the PBEM record and the playback records are left out).
uint64_t ScenarioFingerprint();
// The live state now matches what was last read or saved.
void NoteScenarioSaved();
// The live state differs from what was last read or saved; false before anything was.
bool ScenarioChangedSinceSave();
