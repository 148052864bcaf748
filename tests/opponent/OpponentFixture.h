// Shared set-up of the opponent's tests: small map helpers, fixtures in which force 0 moves its
// formation 0 (with or without the computer's run), and one that writes the opponent's log.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentState.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"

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

// Force 0 moves its formation 0, searching 5 hexes about; the computer is not running.
class FormationZeroTest : public OpponentTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CurrentForce = 0;
        SelectedFormation = 0;
        POSearchRadius = 5;
    }
};

// The computer plays force 0 (searching 5 hexes about) and moves formation 0 of it; the run is
// over at the end.
class ComputerForceTest : public FormationZeroTest {
protected:
    void SetUp() override {
        FormationZeroTest::SetUp();
        ComputerPlayerRunning = 1;  // the searches stop when the run is over
        ComputerPlayerSetting = 0;
    }
    void TearDown() override {
        ComputerPlayerRunning = 0;
        POIntelligence = 0;
        GameTest::TearDown();
    }
};

// The computer's run is on for force 0 (the planning passes do nothing without it) and over at
// the end; formation and search radius are left to the test.
class ComputerRunningTest : public OpponentTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CurrentForce = 0;
        ComputerPlayerRunning = 1;
    }
    void TearDown() override {
        ComputerPlayerRunning = 0;
        GameTest::TearDown();
    }
};

// The opponent's log written into a scratch data folder, for a scenario titled "Ridge v.2" at its
// first turn of 20 with force 0 to move. Lines() reads the log back without the millisecond
// stamps (none when there is no log).
class OpponentLogTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        savedFolder_ = DataFolder;
        DataFolder = scratch_.Path();
        scratch_.MakeFolder("Saves");
        std::memset(ScenarioHeader.title, 0, sizeof ScenarioHeader.title);
        std::strcpy(ScenarioHeader.title, "Ridge v.2");
        PoLogSwitch = 1;
        CurrentForce = 0;
        Calendar.currentTurn = 0;
        Calendar.lastTurn = 20;
    }
    void TearDown() override {
        ClosePOLog();
        PoLogSwitch = UnitPoLogSwitch = 0;
        POExternalBias[0] = POExternalBias[1] = 2;  // the kit's reset leaves the saved-game words
        DataFolder = savedFolder_;
        GameTest::TearDown();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        if (!scratch_.Exists(LogName)) return out;
        const std::string text = scratch_.Read(LogName);
        size_t at = 0;
        while (at < text.size()) {
            const size_t end = text.find("\r\n", at);
            std::string line = text.substr(at, end - at);
            const size_t stamp = line.rfind("  (");
            EXPECT_NE(stamp, std::string::npos) << line;
            EXPECT_EQ(line.substr(line.size() - 3), "ms)") << line;
            out.push_back(line.substr(0, stamp));
            if (end == std::string::npos) break;
            at = end + 2;
        }
        return out;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : Lines())
            if (l == line) return true;
        return false;
    }
    static constexpr const char* LogName = "Saves/Ridge po_log.txt";
    ScratchFolder scratch_;
    std::string savedFolder_;
};
