// A small scenario held in memory for the runner and its regression test, made with the test kit:
// a 16 x 10 map of mixed ground split between two forces, a few formations a side, supply
// points, weather, a unit arriving on a turn and one on an event, and events with news and
// victory points.
#pragma once
#include <cstdint>

// Where the fixture's turn-2 reinforcement of force 0 is sent (it arrives at or near it).
constexpr int32_t FixtureArrivalX = 0;
constexpr int32_t FixtureArrivalY = 5;
// Unit numbers the regression test follows.
constexpr uint32_t FixtureTurnArrival = 5;     // force 0, due on turn index 2
constexpr uint32_t FixtureEventArrival = 2005;  // force 1, arrives when event 2 has fired

// Every table reset, then the fixture written into them. Play starts from it with BeginGamePlay.
void BuildFixtureScenario();
