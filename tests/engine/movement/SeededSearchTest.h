// The fixture of the tests that hold spared or kept route searches to every search made as
// requested, on seeded maps: the computer plays force 0, and afterwards searches are spared again,
// the finders forget their searches and the route purpose is back to 0.
#pragma once
#include <cstdint>
#include <random>

#include "core/StartupSwitches.h"
#include "engine/movement/PathFinders.h"
#include "tests/kit/GameKit.h"

class SeededSearchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ComputerPlayerSetting = 0;  // the computer plays force 0
    }
    void TearDown() override {
        SpareRouteSearches = true;
        ForgetPathSearches();
        RoutePurpose = 0;
        GameTest::TearDown();
    }
};

// The seeded maps' generator and a number below n from it.
using Dice = std::mt19937;
inline int32_t Below(Dice& rng, int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }
