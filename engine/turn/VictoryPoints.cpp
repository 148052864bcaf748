// Victory points, margin, level and the sentence that reads them.
#include "engine/turn/VictoryPoints.h"

#include <algorithm>

#include "core/IntegerRange.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/SavedGameValues.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"

namespace {

// The hex points of both forces in one pass over the map.
void HexPointsOfBothForces(int64_t points[2]) {
    // Cleared here, so callers may pass an uninitialised array.
    points[0] = points[1] = 0;
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) {
            if (!IsHexPlayable(x, y) || IsShallowWaterHex(x, y) || IsDeepWaterHex(x, y)) continue;
            const HexRecord& h = Hex(x, y);
            // The low bit of GroundBits names the owner, so each counted hex gives its points to
            // exactly one force.
            points[h.GroundBits & 1] += h.VictoryPoints;
        }
}

// Values what this force has lost, which MarginOf credits to the opponent. With 200 hex points,
// starting strengths of 600 and 400, 150 lost and weight 100, it is 200 x 150 x 100 / 1000 / 100 =
// 30.
int32_t LossPoints(int force, int64_t totalHexPoints) {
    const int64_t base = InitialSideStrength[force];
    if (base <= 0) return 0;
    // Strength above the starting value counts as no loss, so the result is not pushed below zero
    // by growth.
    const int64_t current = std::clamp<int64_t>(SideUnitStrength(force), 0, base);
    if (current >= base) return 0;
    const int64_t bothInitial = static_cast<int64_t>(InitialSideStrength[0]) + InitialSideStrength[1];
    if (bothInitial <= 0) return 0;
    // Wide enough for hex points x strength lost x weight; two truncating divisions equal the one
    // truncated quotient.
    const __int128 product = static_cast<__int128>(totalHexPoints) * (base - current) * LossVictoryWeight[force];
    const __int128 points = product / bothInitial / 100;
    return Saturate(static_cast<int64_t>(std::clamp<__int128>(points, INT64_MIN, INT64_MAX)));
}

// Force 1's points less force 0's, from hex points already summed.
int32_t MarginOf(const int64_t points[2]) {
    const int64_t total = points[0] + points[1];
    // The losses are crossed over: force 0 gains from those of force 1. With hex points 120 to 80,
    // loss points 30 for force 0 and 10 for force 1, and no event points, the margin is 110 - 130
    // = -20.
    const int64_t force0 = static_cast<int64_t>(LossPoints(1, total)) + points[0] + EventVictoryPoints[0];
    const int64_t force1 = static_cast<int64_t>(LossPoints(0, total)) + points[1] + EventVictoryPoints[1];
    return Saturate(force1 - force0);
}

// 5 x margin / (total + 1), truncated toward zero; one sweep of the map serves both.
int64_t RawVictoryLevel() {
    int64_t points[2];
    HexPointsOfBothForces(points);
    // The added 1 keeps a map without points from dividing by zero. A margin of 90 on 200 points
    // gives 450 / 201 = 2, and -20 gives 0, a draw.
    return 5 * static_cast<int64_t>(MarginOf(points)) / (points[0] + points[1] + 1);
}

}  // namespace

int32_t SideHexVictoryPoints(int force) {
    if (force != 0 && force != 1) return 0;
    int64_t points[2];
    HexPointsOfBothForces(points);
    return Saturate(points[force]);
}

// Needs the hex points of both forces, because losses are scaled by the map's total.
int32_t SideLossVictoryPoints(int force) {
    if (force != 0 && force != 1) return 0;
    int64_t points[2];
    HexPointsOfBothForces(points);
    return LossPoints(force, points[0] + points[1]);
}

int32_t VictoryPointMargin() {
    int64_t points[2];
    HexPointsOfBothForces(points);
    return MarginOf(points);
}

namespace {

int LevelOfRaw(int64_t r) {
    // Returns the leading force's number, or 2 for a draw.
    if (r < 0) return 0;
    return r >= 1 ? 1 : 2;
}

const char* SentenceOfRaw(int64_t level, int32_t forOne) {
    // Raw levels are positive when force 1 leads, so the sign is turned for force 0: -2 reads as
    // its significant victory.
    if (!forOne) level = -level;
    if (level < -2) return Text(TextId::ThisIsAnOverwhelmingDefeat);
    if (level == -2) return Text(TextId::ThisIsASignificantDefeat);
    if (level == -1) return Text(TextId::ThisIsAMarginalDefeat);
    if (level == 0) return Text(TextId::ThisIsADraw);
    if (level == 1) return Text(TextId::ThisIsAMarginalVictory);
    if (level == 2) return Text(TextId::ThisIsASignificantVictory);
    return Text(TextId::ThisIsAnOverwhelmingVictory);
}

}  // namespace

// Each call sweeps the map again; SummarizeVictoryPoints gets all figures from one sweep.
int VictoryLevel() { return LevelOfRaw(RawVictoryLevel()); }

const char* VictoryLevelSentence(int32_t forOne) { return SentenceOfRaw(RawVictoryLevel(), forOne); }

VictoryPointSummary SummarizeVictoryPoints() {
    int64_t points[2];
    HexPointsOfBothForces(points);
    VictoryPointSummary s;
    const int64_t total = points[0] + points[1];
    for (int f = 0; f < 2; ++f) {
        s.hexPoints[f] = Saturate(points[f]);
        s.lossPoints[f] = LossPoints(f, total);
    }
    s.margin = MarginOf(points);
    // Must stay the same formula as RawVictoryLevel, or the summary's sentence would differ from
    // VictoryLevelSentence.
    s.rawLevel = 5 * static_cast<int64_t>(s.margin) / (total + 1);
    s.level = LevelOfRaw(s.rawLevel);
    return s;
}

// Reads the stored level, so the sentence reflects the moment the summary was taken.
const char* VictoryLevelSentenceOf(const VictoryPointSummary& summary, int32_t forOne) {
    return SentenceOfRaw(summary.rawLevel, forOne);
}
