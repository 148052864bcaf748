// The game's dice. Every random decision of the program goes through RandomInRange, so that a
// game replays the same from its seed.
#pragma once
#include <cstdint>

// The generator's state; 1 at start, so a run with "norandom" replays exactly.
extern uint32_t RandomState;
// The seed given at start-up (the time in seconds), 0 with "norandom".
extern uint32_t RandomSeed;
// Units of each force in a shuffled order: entries force * 2000 .. force * 2000 + 1999.
extern int32_t ForceUnitOrder[4000];

void SeedRandom(uint32_t seed);
// One draw 0..32767 of the classic C library generator.
int RandomDraw();
// An integer in lo..hi inclusive; hi when lo >= hi, without drawing.
int32_t RandomInRange(int32_t lo, int32_t hi);
// value * percent / 100, rounded up with the chance of the remainder.
int32_t PercentOfRandomRound(int32_t value, int32_t percent);
void ShuffleForceOrder(int force);

// Test seam: scripted dice. Values queued here are what RandomInRange returns next, one per draw
// that would have consumed the generator, oldest first; the generator's state is left untouched
// while they last. A range with lo >= hi still answers hi and takes no value, so the order of the
// draws is exactly that of real play. With nothing queued the real dice run. Only tests queue.
struct ScriptedDraw {
    int32_t lo, hi;  // the range asked
    int32_t value;   // the value answered
};
void QueueScriptedDraws(const int32_t* values, int count);
// Forgets the queued values and the record of the draws taken.
void ClearScriptedDraws();
int ScriptedDrawsLeft();
// The scripted draws taken since the last ClearScriptedDraws, in order.
int ScriptedDrawsTaken();
const ScriptedDraw* ScriptedDrawHistory();
