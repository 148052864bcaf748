// Shared set-up of the opponent's tests: small map helpers, and a fixture in which the computer
// plays force 0 and moves its formation 0.
#pragma once
#include <cstdint>
#include <string>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/OpponentState.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

// Every hex of the map owned by the force.
inline void OwnAll(int force) {
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) SetHexOwner(x, y, force);
}

// Both forces see every hex (an assault needs a seen enemy).
inline void SeeEverything() {
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= 0x0F;
}

class OpponentTest : public GameTest {
protected:
    // Point i of the track in use of the formation.
    static ObjectivePoint& Point(int force, uint32_t formation, int i) {
        return Formation(force, formation)->tracks[ObjectiveTrackInUse[force]].points[i];
    }
    static void SetPoint(int force, uint32_t formation, int i, int32_t x, int32_t y) {
        Point(force, formation, i) = {x, y, 0};
    }
    static void ClearTrack(int force, uint32_t formation) {
        for (int i = 0; i < ObjectivePointCount; ++i) SetPoint(force, formation, i, NoHex, NoHex);
    }
    // A foot unit of force 0, formation 0, made the current unit.
    static uint32_t Mover(const std::string& at) {
        const uint32_t unit = AddUnit("force=0 type=10 rifles=20 left=60 full=60 formation=0 at=" + at);
        CurrentUnit = unit;
        return unit;
    }
};

// The computer plays force 0 (searching 5 hexes about) and moves formation 0 of it; the run is
// over at the end.
class ComputerForceTest : public OpponentTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CurrentForce = 0;
        SelectedFormation = 0;
        POSearchRadius = 5;
        ComputerPlayerRunning = 1;  // the searches stop when the run is over
        ComputerPlayerSetting = 0;
    }
    void TearDown() override {
        ComputerPlayerRunning = 0;
        POIntelligence = 0;
        GameTest::TearDown();
    }
};
