// The completeness verdict stored before a save.
#include "files/ScenarioCompleteness.h"

#include "state/Formations.h"
#include "state/ObjectiveTracks.h"
#include "state/ScenarioHeader.h"

// Readies the live state for saving: any critical flag marks the header incomplete, lesser flags
// leave it complete, then the tracks of both forces are compacted.
void PrepareScenarioForSave() {
    const CompletenessFlags flags = CheckScenarioComplete();
    ScenarioHeader.completeness = (flags & CriticalCompletenessMask) ? ScenarioIncomplete : ScenarioComplete;
    for (int force = 0; force < 2; ++force)
        for (uint32_t j = 0; j < static_cast<uint32_t>(FormationsPerForce); ++j) CompactObjectiveTracks(j, force);
}
