// The fixture shared by the assault-phase tests: an open 8 x 6 map, an empty combat report and
// battle list, and the phase's counters at rest before and after every test.
#pragma once
#include <cstdint>

#include "engine/combat/BattleList.h"
#include "engine/moves/Assaults.h"
#include "state/CombatReport.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

class AssaultPhaseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"........", "........", "........", "........", "........", "........"});
        ClearCombatReport();
        ResetSavedGameValues();
        TimeAfterAssaults = 0;
        BattleCount = 0;
        BattlesInProgress = 0;
        CurrentForce = 0;
        CurrentUnit = NoUnit;
    }
    void TearDown() override {
        BattlesInProgress = 0;
        BattleCount = 0;
        GameTest::TearDown();
    }
    // Gives the hex to the force (the low ground bit holds the owner).
    static void OwnHex(int32_t x, int32_t y, int force) {
        Hex(x, y).GroundBits = static_cast<uint8_t>((Hex(x, y).GroundBits & ~1) | force);
    }
};
