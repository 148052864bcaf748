// The completeness verdict a scenario file records: the header's word, set from the
// completeness flags (state/ScenarioCompleteness.h) before every save.
#pragma once

#include "state/ScenarioCompleteness.h"

// The header's completeness word (2 complete, 0 not), then every formation's tracks compacted.
void PrepareScenarioForSave();
