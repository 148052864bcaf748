// A data folder of its own for each test, and the globals of the text, settings and log
// services put back to how a fresh program starts.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/GameContext.h"
#include "tests/kit/ScratchFolder.h"

class CoreTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ScratchFolder data;
};

// A scenario context a test can set field by field.
class CFakeContext : public CGameContext {
public:
    int startYear = 1939;
    int turn = 0;
    std::string date;
    std::string forceNames[2] = {"1st Force", "2nd Force"};
    int ScenarioStartYear() override { return startYear; }
    int CurrentTurn() override { return turn; }
    std::string CurrentTurnDateLong() override { return date; }
    std::string ForceName(int force) override { return force == 0 || force == 1 ? forceNames[force] : ""; }
};
