// Victory points: the points of the hexes a force holds, the points each force earns from the
// enemy's losses, the margin between the forces, the victory level that ends a game and the
// sentence that tells a force how it stands.
#pragma once
#include <cstdint>

// Sum of the victory points (HexRecord byte 44) of the playable, dry hexes of the map the force
// owns.
int32_t SideHexVictoryPoints(int force);
// The points the other force earns from force f's losses: all hex points x (initial - current
// strength) x f's loss weight / (both initial strengths) / 100, exact in wide integers; 0 when
// the force has lost nothing or began with no strength.
int32_t SideLossVictoryPoints(int force);
// Points of force 1 less the points of force 0 (positive favours force 1).
int32_t VictoryPointMargin();
// 5 x margin / (all hex points + 1), truncated toward zero: below 0 force 0 wins (0), 1 or more
// force 1 wins (1), else a draw (2).
int VictoryLevel();
// One of seven sentences judging the margin for force 1 (forOne nonzero) or force 0.
const char* VictoryLevelSentence(int32_t forOne);

// Everything above from one sweep of the map, for screens that show several of them at once.
struct VictoryPointSummary {
    int32_t hexPoints[2] = {0, 0};   // SideHexVictoryPoints
    int32_t lossPoints[2] = {0, 0};  // SideLossVictoryPoints
    int32_t margin = 0;              // VictoryPointMargin
    int level = 2;                   // VictoryLevel
    int64_t rawLevel = 0;            // 5 x margin / (all hex points + 1)
};
VictoryPointSummary SummarizeVictoryPoints();
// VictoryLevelSentence of a summary.
const char* VictoryLevelSentenceOf(const VictoryPointSummary& summary, int32_t forOne);
