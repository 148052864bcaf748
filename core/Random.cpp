#include "core/Random.h"

#include <cstddef>
#include <vector>

uint32_t RandomState = 1;
uint32_t RandomSeed = 0;
int32_t ForceUnitOrder[4000];

void SeedRandom(uint32_t seed) { RandomState = seed; }

int RandomDraw() {
    RandomState = RandomState * 214013u + 2531011u;
    return static_cast<int>((RandomState >> 16) & 0x7FFF);
}

namespace {
// The test seam's queue and record; both stay empty in play.
std::vector<int32_t> g_scripted;
std::size_t g_scriptedNext = 0;
std::vector<ScriptedDraw> g_scriptedTaken;
}  // namespace

void QueueScriptedDraws(const int32_t* values, int count) {
    for (int i = 0; i < count; ++i) g_scripted.push_back(values[i]);
}

void ClearScriptedDraws() {
    g_scripted.clear();
    g_scriptedNext = 0;
    g_scriptedTaken.clear();
}

int ScriptedDrawsLeft() { return static_cast<int>(g_scripted.size() - g_scriptedNext); }
int ScriptedDrawsTaken() { return static_cast<int>(g_scriptedTaken.size()); }
const ScriptedDraw* ScriptedDrawHistory() { return g_scriptedTaken.data(); }

namespace {
// The test seam's next value, kept out of the draw's own path: play calls the draw hundreds of
// thousands of times a turn and never takes this branch.
__attribute__((noinline)) int32_t TakeScriptedDraw(int32_t lo, int32_t hi) {
    int32_t v = g_scripted[g_scriptedNext++];
    g_scriptedTaken.push_back({lo, hi, v});
    return v;
}
}  // namespace

int32_t RandomInRange(int32_t lo, int32_t hi) {
    if (lo >= hi) return hi;
    if (g_scriptedNext < g_scripted.size()) return TakeScriptedDraw(lo, hi);
    int64_t n = static_cast<int64_t>(hi) - lo;
    if (n < 32767) return static_cast<int32_t>(RandomDraw() % (n + 1) + lo);
    // Wide ranges: the draw picks a multiple of step, offset from lo.
    int64_t step = n / 32767 + 1;
    int64_t r = (RandomDraw() % (n / step) + 1) * step + lo;
    if (r > hi) return hi;
    if (r < lo) return lo;
    return static_cast<int32_t>(r);
}

int32_t PercentOfRandomRound(int32_t value, int32_t percent) {
    int64_t p = static_cast<int64_t>(value) * percent;
    int64_t q = p / 100;
    if (RandomInRange(1, 100) <= p % 100) ++q;
    return static_cast<int32_t>(q);
}

void ShuffleForceOrder(int force) {
    if (force < 0 || force > 1) return;
    int32_t* order = ForceUnitOrder + force * 2000;
    for (int i = 0; i < 2000; ++i) order[i] = force * 2000 + i;
    for (int i = 0; i < 2000; ++i) {
        int j = RandomInRange(force * 2000, force * 2000 + 1999) - force * 2000;
        int32_t t = order[i];
        order[i] = order[j];
        order[j] = t;
    }
}
