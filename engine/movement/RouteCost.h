// Costing a route that stands in PathStepList: the sum of its steps, with steps left uncosted
// (254) priced on request.
#pragma once
#include <cstdint>

// The sum of the step costs of PathStepList entries 1..n; 0 for a route without steps (whose
// entry 1 then gets cost 255). With recost, a step still marked 254 is priced with the hex entry
// cost from the entry before it and stored; while the reach probe runs (ReachProbeActive) such a
// step adds nothing and the step after it is marked 255. The entry that ends the route gets cost
// 255.
int32_t RouteCost(uint32_t unit, uint8_t recost);
