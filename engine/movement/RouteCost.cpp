// Route costing.
#include "engine/movement/RouteCost.h"

#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveSupport.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"

int32_t RouteCost(uint32_t unit, uint8_t recost) {
    if (PathStepList[1].x >= NoHex) {
        PathStepList[1].cost = 255;
        return 0;
    }
    int64_t sum = 0;
    int i = 1;
    for (; i < PathStepScanLimit && PathStepList[i].x < NoHex; ++i) {
        PathStep& s = PathStepList[i];
        if (recost && s.cost == 254) {
            // Costs of 3, 254, 4 sum to 258 here: the 254 adds nothing, and the 4 is overwritten
            // with 255 before the loop reaches it.
            if (ReachProbeActive) {
                // A unit at sea may not count on a step it has not priced: the next step blocks.
                PathStepList[i + 1].cost = 255;
                continue;
            }
            // For step 1 this is entry 0, so the starting hex must already stand there.
            const PathStep& from = PathStepList[i - 1];
            s.cost = HexEntryCost(from.x, from.y, s.x, s.y, unit, 0, UnitMovementClass(unit, false),
                                  UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1), 1);
        }
        // Without recost, a 254 is added as it stands.
        sum += s.cost;
    }
    // Here i is the entry that stopped the scan, at PathStepScanLimit at the latest.
    PathStepList[i].cost = 255;
    return static_cast<int32_t>(sum);
}
