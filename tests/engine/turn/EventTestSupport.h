// Shared fixture of the event, victory, theater option, arrival, news and weather tests: a fresh
// game state with the per-force event values, news and event working tables cleared too, a small
// open map, and a one-line way to write an event.
#pragma once
#include <cstdint>
#include <string>

#include "tests/kit/GameKit.h"

// An event written field by field: Ev().trigger(3).effect(58).value(1).
struct EventSetup {
    uint32_t trigger_ = 3, effect_ = 11, state_ = 4, contingency_ = 999;
    int32_t value_ = 0, x_ = 0, y_ = 0, turn_ = 0, chance_ = 100, variable_ = 0;
    std::string news_;
    EventSetup& trigger(uint32_t v) { trigger_ = v; return *this; }
    EventSetup& effect(uint32_t v) { effect_ = v; return *this; }
    EventSetup& state(uint32_t v) { state_ = v; return *this; }
    EventSetup& contingency(uint32_t v) { contingency_ = v; return *this; }
    EventSetup& value(int32_t v) { value_ = v; return *this; }
    EventSetup& x(int32_t v) { x_ = v; return *this; }
    EventSetup& y(int32_t v) { y_ = v; return *this; }
    EventSetup& turn(int32_t v) { turn_ = v; return *this; }
    EventSetup& chance(int32_t v) { chance_ = v; return *this; }
    EventSetup& variable(int32_t v) { variable_ = v; return *this; }
    EventSetup& news(const std::string& v) { news_ = v; return *this; }
};
inline EventSetup Ev() { return EventSetup{}; }

class EventRulesTest : public GameTest {
protected:
    void SetUp() override;
    // Writes event i (cleared first) from the setup.
    static void SetEvent(int32_t i, const EventSetup& setup);
    // All hexes of the map to the force.
    static void OwnAll(int force);
};
