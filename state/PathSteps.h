// The shared route buffer: a route as steps {x, y, cost}, entry 0 the origin, the entry after the
// last step with x = 999. Route scans stop before entry 425.
#pragma once
#include <cstdint>

constexpr int PathStepCount = 429;
constexpr int PathStepScanLimit = 425;

#pragma pack(push, 1)
struct PathStep {
    int32_t x;
    int32_t y;
    int32_t cost;  // 1..252 movement points; 253 refused, 254 not yet costed, 255 blocked
};
#pragma pack(pop)
static_assert(sizeof(PathStep) == 12);

extern PathStep PathStepList[PathStepCount];
static_assert(sizeof(PathStepList) == 5148);
