// The computer opponent's working state and the clamped readings of its settings words.
#include "opponent/OpponentState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include "core/IntegerRange.h"
#include "core/SettingsFile.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

// Holds the scratch values a computer move works with, and turns raw settings and index values
// into bounded numbers and display words. The readers clamp what comes from the settings, and the
// word functions clamp again before indexing their tables, so an out-of-range value yields the
// nearest end entry instead of reading past an array.
uint8_t ComputerPlayerRunning = 0;
uint32_t POFirstMove = 0;
int32_t POSearchRadius = 5;
int32_t POGeneralOrders = 2;
int32_t POGeneralEmphasis = 1;
int32_t POAssaultStatus = StatusAttack;
int32_t POFormationList[400] = {};
int32_t POFormationCount = 0;
int32_t POUnitList[32] = {};
int32_t POUnitCount = 0;
int32_t POLocalPosture = 19;
int32_t POFormationEmphasis = 1;
POHex POChosenHex;
POHex POFormationCentre;
POHex PORetreatHex;

namespace {

const char* const IntelligenceWords[3] = {Text(TextId::Weak), Text(TextId::Moderate), Text(TextId::Strong)};
const char* const CheatWords[5] = {Text(TextId::Human2), Text(TextId::Human1), Text(TextId::None), Text(TextId::Computer1), Text(TextId::Computer2)};
const char* const BiasWords[5] = {"Very cautious", "Cautious", "Neutral", "Aggressive", "Berserk"};
const char* const OrdersWords[5] = {"Flee", "Retreat", "Stand", "Advance", "Banzai"};
const char* const PostureWords[10] = {"Bug out",      "Pull back", "Consolidate",    "Mop up",    "Push forward",
                                      "Move forward", "Lunge forward", "Expand", "Local Security", "Do nothing"};
const char* const EmphasisWords[3] = {"Minimize losses", "Limit losses", "Ignore losses"};

}  // namespace

// Bit 2 is masked off before clamping, so a raw 5 reads as level 1; clamping alone would have made
// it 2.
int POIntelligenceLevel() { return Clamp32(POIntelligence & ~4u, 0, 2); }
int POCheatIndex() { return Clamp32(POCheatLevel, 0, 4); }
// The force is tested before it indexes the bias array; other values get the neutral 2.
int POBiasOf(int force) { return force == 0 || force == 1 ? Clamp32(POExternalBias[force], 0, 4) : 2; }
// Any value other than 1 becomes 0, so the result can index two-entry tables.
int CurrentForceIndex() { return CurrentForce == 1 ? 1 : 0; }

const char* POIntelligenceWord(int level) { return IntelligenceWords[Clamp32(level, 0, 2)]; }
const char* POCheatWord(int index) { return CheatWords[Clamp32(index, 0, 4)]; }
const char* POBiasWord(int bias) { return BiasWords[Clamp32(bias, 0, 4)]; }
const char* POOrdersWord(int orders) { return OrdersWords[Clamp32(orders, 0, 4)]; }
// Postures are numbered from 10: 12 gives entry 2, "Consolidate", and 25 is held to entry 9, "Do
// nothing".
const char* POPostureWord(int posture) { return PostureWords[Clamp32(posture - 10, 0, 9)]; }
const char* POEmphasisWord(int emphasis) { return EmphasisWords[Clamp32(emphasis, 0, 2)]; }
