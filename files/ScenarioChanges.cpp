// The fingerprint of the scenario in memory, kept from the last read or save.
#include "files/ScenarioChanges.h"

#include "files/ScenarioImage.h"

namespace {

bool g_noted = false;
uint64_t g_savedFingerprint = 0;

}  // namespace

uint64_t ScenarioFingerprint() {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    VisitScenarioPartBytes([&hash](const uint8_t* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    });
    return hash;
}

void NoteScenarioSaved() {
    g_savedFingerprint = ScenarioFingerprint();
    g_noted = true;
}

bool ScenarioChangedSinceSave() { return g_noted && ScenarioFingerprint() != g_savedFingerprint; }
