// The computer opponent's working state: what one computer move decides and reads back, recomputed
// at every move (only the formations' orders and state and the units' orders, status and emphasis
// persist in the game state), and the clamped readings of its settings words.
#pragma once
#include <cstdint>

#include "state/ScenarioValues.h"  // CurrentForce, CurrentUnit, SelectedFormation: what every part reads

// A hex result of the opponent's searches; x 999 = none.
struct POHex {
    int32_t x = 999;
    int32_t y = 999;
    int32_t value = 0;
};

// 1 while the computer moves; the interrupt and the window's end clear it.
extern uint8_t ComputerPlayerRunning;
extern uint32_t POFirstMove;
extern int32_t POSearchRadius;
extern int32_t POGeneralOrders;     // 0 Flee .. 4 Banzai
extern int32_t POGeneralEmphasis;   // 0 minimize, 1 limit, 2 ignore losses
extern int32_t POAssaultStatus;     // 10 attack, 11 limited attack
extern int32_t POFormationList[400];
extern int32_t POFormationCount;
extern int32_t POUnitList[32];
extern int32_t POUnitCount;
extern int32_t POLocalPosture;      // 10..19
extern int32_t POFormationEmphasis;
extern POHex POChosenHex;
extern POHex POFormationCentre;
extern POHex PORetreatHex;

// The settings words come raw from files: each reading is held to its table.
// Intelligence level 0 "Weak" .. 2 "Strong" (bit 2 is a separate flag).
int POIntelligenceLevel();
// Cheat level 0 "Human +2" .. 4 "Computer +2".
int POCheatIndex();
// The force's external bias 0 "Very cautious" .. 4 "Berserk"; 2 (no bias) for a force outside 0..1.
int POBiasOf(int force);

// Words of the tables above, and of the general orders and loss emphasis.
const char* POIntelligenceWord(int level);
const char* POCheatWord(int index);
const char* POBiasWord(int bias);
const char* POOrdersWord(int orders);
const char* POPostureWord(int posture);
const char* POEmphasisWord(int emphasis);

// The phasing force held to 0..1, and its enemy.
int CurrentForceIndex();
inline int POEnemyForce() { return 1 - CurrentForceIndex(); }
