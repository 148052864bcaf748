// The combat tests' fixture: the game-state kit's fresh scenario plus the combat state (inventory,
// battle list, announcements, report list) cleared, and a few readers of what a battle left.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/kit/GameKit.h"

class CombatTest : public GameTest {
protected:
    void SetUp() override;
};

// The combat report lines in order.
std::vector<std::string> ReportLines();
// Items of the unit now (sum of NUMBER over its slots).
int64_t ItemCount(uint32_t unit);
// The pool's damaged (word 0) and destroyed (word 4) counts of a force's item.
uint32_t PoolDamaged(int force, uint32_t item);
uint32_t PoolDestroyed(int force, uint32_t item);
