// The fixture shared by the assault-phase tests: an open 8 x 6 map, an empty combat report and
// battle list, and the phase's counters at rest before and after every test.
#pragma once
#include <cstdint>
#include <string>

#include "engine/combat/BattleList.h"
#include "engine/moves/Assaults.h"
#include "state/CombatReport.h"
#include "state/EventTable.h"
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
    // A unit (AddUnit's one-line description) with (tx, ty) as the hex it goes for.
    static uint32_t Attacker(const std::string& desc, int32_t tx, int32_t ty) {
        const uint32_t u = AddUnit(desc);
        UnitTable[u].GOINGTOX = tx;
        UnitTable[u].GOINGTOY = ty;
        return u;
    }
    // Event index as a nuclear attack (effect 67) of the given value on (x, y), pending (state 7).
    static EventRecord& PendingNuclearEvent(int index, int32_t x, int32_t y, int32_t value) {
        EventRecord& ev = EventTable[index];
        ev.X = x;
        ev.Y = y;
        ev.VALUE = value;
        ev.EFFECT = 67;
        ev.state = 7;
        return ev;
    }
};
