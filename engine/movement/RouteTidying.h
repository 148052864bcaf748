// Tidying a built route in PathStepList: back-and-forth steps and needless corners out, cheaper
// detours in. Steps are priced with the hex entry cost (strict) as the class given.
#pragma once
#include <cstdint>

// Removes back-and-forth steps and steps that a direct step or a two-step detour does cheaper,
// until nothing changes.
void SimplifyRoute(uint32_t unit, uint8_t moving, int32_t cls);
// Puts a hex between two steps where going round through it is cheaper than the direct step,
// until nothing changes. The route stays within the route list's 423 steps.
void RefineRouteDetours(uint32_t unit, uint8_t moving, int32_t cls);
