// The game's hex entry cost against the literal one of the rules, on seeded maps crowded with
// every terrain, flag, weather and stack the rules look at: the same cost and the same dice for
// every step asked, whether the unit's facts are gathered per call or kept for many calls, and no
// die drawn for any step with the weather in force.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/movement/HexEntryCost.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/engine/movement/ReferenceHexEntryCost.h"
#include "tests/kit/GameKit.h"

namespace {

// Prices random steps on forty seeded maps in three ways and demands the same cost and the same
// dice from each: the literal reference, the call that gathers the unit's facts itself, and the
// call given facts kept for all of a unit's steps. Each map is built in order: settings, terrain,
// weather zones, hex marks, then stacks, whose units become the movers. The test's own generators
// choose the cases, while RandomState belongs to the code under test and is set before each call.
// Tallies at the end make sure that the cases reached what they were meant to reach.
const char* const Kinds[] = {
    "type=10 rifles=20",                    "type=21 rifles=10 trucks=5",        "type=10 rifles=10 trucks=3",
    "type=30 rifles=10",                    "type=58 rifles=10",                 "type=87 rifles=10",
    "type=16 mortars=6",                    "type=74 boats=3",                   "type=74 flightdecks=2",
    "type=76 riverboats=3",                 "type=41 fighters=3",                "type=110 helicopters=3",
    "type=78 rifles=3",                     "type=55 sappers=30",                "type=10 rifles=10 bridging=30",
    "type=10 rifles=10 police=5 trucks=400", "type=21 tanks=10 trucks=300",      "type=16 fortressguns=2",
    "type=59 rifles=10",                    "type=10 rifles=10 scouts=10",
};
constexpr int KindCount = sizeof Kinds / sizeof Kinds[0];
// Status 8 stands three times, so it is drawn in 3 cases of 13. The draw below uses the literal 13
// and has to follow the length of this table.
const uint32_t Statuses[] = {8, 8, 8, 9, 10, 11, 12, 13, 14, 21, 22, 23, 26};

class EntryCostAgreementTest : public GameTest {};

TEST_F(EntryCostAgreementTest, EntryCostMatchesTheLiteralRules) {
    std::map<int32_t, int> results;
    int64_t calls = 0, drew = 0, weathered = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The fixture's set-up runs once for the whole test, so each map has to clear the state of
        // the one before it.
        ResetGameState();
        std::mt19937 rng(seed * 7919);
        // Gives 0 to n - 1; n must be above zero. The standard fixes the raw output of mt19937, so
        // plain remainders give the same maps with every library, which the standard distributions
        // do not promise.
        auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        AppMode = below(7) == 0 ? ModeDeploymentEditor : ModeGame;
        GameOptionFlags[OptionWeather] = below(2);
        StandardRules = below(8) == 0;
        Environment.MapScale = static_cast<uint32_t>(below(7));
        ForceShock[0] = 50 + below(150);
        ForceShock[1] = 50 + below(150);
        for (ZoneWeatherState& z : ZoneWeather) z.temperature = below(8);
        if (seed % 5 == 0) EquipmentTable[KitFighters].Flags1 |= EqCarrierBased;  // helicopters on decks
        // Maps run from 10 by 8 to 23 by 19.
        const int32_t w = 10 + below(14), hgt = 8 + below(12);
        LoadRandomMap(seed, w, hgt);
        // Three zones, their ragged edges the turn's.
        Environment.zoneBoundary1 = static_cast<uint32_t>(hgt / 3);
        Environment.zoneBoundary2 = static_cast<uint32_t>(hgt * 2 / 3);
        // The game's dice are set before the zone edges are decided, so a seed gives the same
        // edges each time.
        RandomState = seed;
        DecideWeatherZoneEdges();
        // Worked out after the mode and the weather option are drawn, and kept for all steps of
        // this map. The deployment editor counts as having no weather.
        const bool weather = AppMode == ModeGame && WeatherInForce();
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < hgt; ++y) {
                HexRecord& h = Hex(x, y);
                const uint8_t flagBits[] = {HexMuddy, HexSnowy, HexContaminated, HexAnchorage, HexNonPlayable,
                                            HexBridgeDestroyed};
                for (uint8_t bit : flagBits)
                    if (below(12) == 0) h.HexFlags |= bit;
                if (below(3) == 0) h.GroundBits |= 1;
                // Shifting by 0 to 3 sets exactly one of the bits 0x08, 0x10, 0x20 and 0x40.
                if (below(6) == 0) h.GroundBits |= static_cast<uint8_t>(0x08 << below(4));
                h.SideBits = static_cast<uint8_t>(below(256));
                if (below(10) == 0) h.ChangeBits |= 1;
                if (below(30) == 0) h.ChangeBits |= 0x08;
                const int extras[] = {LayerEscarpment, LayerMajorEscarpment, LayerFloodedMarsh, LayerDunes,
                                      LayerBadlands, LayerAlpine, LayerSand, LayerWadi, LayerDenseUrbanRuin,
                                      LayerEvergreenForest, LayerCanal, LayerSuezCanal};
                // A chosen layer gets 1 to 127, never 0, so it is really present.
                for (int layer : extras)
                    if (below(25) == 0) h.TerrainLayers[layer] = static_cast<uint8_t>(1 + below(127));
            }
        std::vector<uint32_t> movers;
        {
            // A ship that bases helicopters beside a crowded stack of its own force: the
            // helicopters on its deck count against the stack it joins. Drawn from dice of its
            // own, so that the rest of the table stays as it was.
            std::mt19937 deck(seed);
            auto pick = [&](uint32_t n) { return static_cast<int>(deck() % n); };
            const int32_t ax = 2, ay = 2;
            int32_t bx, by;
            // Even the smallest map, 10 by 8, has all six neighbours of (2,2), so this stack
            // cannot fall off the edge.
            HexNeighbour(ax, ay, pick(6), bx, by);
            for (HexRecord* h : {&Hex(ax, ay), &Hex(bx, by)}) {
                // Takes back marks that the loop above may have put on the two hexes, so that
                // chance does not spoil this case.
                h->ChangeBits &= static_cast<uint8_t>(~0x18);
                h->HexFlags &= static_cast<uint8_t>(~HexNonPlayable);
            }
            const std::string side = "force=" + std::to_string(pick(2)) + " ";
            // Of this group the ship alone is a mover; the fighters and the rifle units are there
            // to be counted.
            movers.push_back(AddUnit(side + "type=74 flightdecks=2 left=20 full=20 at=2,2"));
            // The fighters count as helicopters only on the maps where they are carrier based.
            for (int i = 0, n = 1 + pick(3); i < n; ++i) AddUnit(side + "type=41 fighters=3 at=2,2");
            for (int i = 0, n = 6 + pick(3); i < n; ++i)
                AddUnit(side + "type=10 rifles=10 at=" + std::to_string(bx) + "," + std::to_string(by));
        }
        // Stacks of both forces.
        for (int i = 0; i < w * hgt / 3; ++i) {
            const int32_t x = below(w), y = below(hgt);
            // Units are numbered 2000 to a force, so the hex's entry tells whose stack is there:
            // 2005 / 2000 is force 1. A newcomer takes that side, which keeps the forces from
            // mixing in one hex; an entry outside 0 to 3999 leaves the side to chance.
            const int force = UnitHexIndex[x * 300 + y] >= 0 && UnitHexIndex[x * 300 + y] < 4000
                                  ? static_cast<int>(UnitHexIndex[x * 300 + y]) / 2000
                                  : below(2);
            const char* kind = Kinds[below(KindCount)];
            const uint32_t status = Statuses[below(13)];
            // One unit in twelve has less than no movement left. The full allowance is drawn apart
            // from it, so left may also exceed full.
            const int32_t left = below(12) == 0 ? -3 : below(40);
            const int32_t full = below(60);
            const char* chars = below(3) ? "0" : "4";
            std::string desc = std::string("force=") + std::to_string(force) + " " + kind + " at=" + std::to_string(x) +
                               "," + std::to_string(y) + " status=" + std::to_string(status) +
                               " left=" + std::to_string(left) + " full=" + std::to_string(full) + " chars=" + chars;
            if (StackHeight(x, y, force) >= StackLimit) continue;
            const uint32_t u = AddUnit(desc);
            // NoUnit or above means that no unit was made, and the value must not be used as an
            // index.
            if (u >= NoUnit) continue;
            UnitTable[u].TransportPercent = below(101);
            movers.push_back(u);
        }
        CeaseFireActive = below(6) == 0;
        for (uint32_t u : movers) {
            // Built once and used for forty steps, which holds because the loop changes nothing
            // about the unit or the map, just RandomState.
            CEntryCostUnit kept(u);
            const UnitRecord& r = UnitTable[u];
            for (int k = 0; k < 40; ++k) {
                int32_t fx = r.X, fy = r.Y;
                if (below(3) == 0) fx = below(w), fy = below(hgt);
                int32_t tx, ty;
                if (below(8) == 0) {
                    // Reaches one hex past each edge: for w = 10 the range is -1 to 10. The target
                    // need not adjoin the start either.
                    tx = below(w + 2) - 1;
                    ty = below(hgt + 2) - 1;
                } else {
                    HexNeighbour(fx, fy, below(6), tx, ty);
                }
                const int32_t moving = below(4) != 0;
                const int32_t strict = below(2);
                const int32_t cls = below(3) == 0 ? below(16) : 0;
                const int32_t recons[] = {0, 5, 50, 300};
                const int32_t recon = recons[below(4)];
                const uint32_t dice = 1000u + static_cast<uint32_t>(k);

                // All three calls have to start from the same dice. Without setting them again, a
                // call that draws would leave the next one with other numbers.
                RandomState = dice;
                const int32_t a = ReferenceHexEntryCost(fx, fy, tx, ty, u, moving, cls, recon, strict);
                const uint32_t diceA = RandomState;
                RandomState = dice;
                const int32_t b = HexEntryCost(fx, fy, tx, ty, u, moving, cls, recon, strict);
                const uint32_t diceB = RandomState;
                RandomState = dice;
                const int32_t c = HexEntryCostFor(kept, fx, fy, tx, ty, moving, cls, recon, strict);
                const uint32_t diceC = RandomState;
                ASSERT_EQ(a, b) << "unit " << u << " (" << fx << "," << fy << ") -> (" << tx << "," << ty
                                << ") moving " << moving << " class " << cls << " recon " << recon;
                ASSERT_EQ(a, c) << "kept facts, unit " << u;
                // Equal costs are not enough: one extra or missing draw would shift every later
                // roll taken from the same dice.
                ASSERT_EQ(diceA, diceB) << "the dice differ";
                ASSERT_EQ(diceA, diceC) << "the dice differ with kept facts";
                // With the weather in force nothing is drawn; without it a riverine step draws
                // its hex's zone.
                if (weather) {
                    ASSERT_EQ(diceA, dice) << "a step drew with the weather in force";
                }
                ++results[a];
                ++calls;
                weathered += weather;
                // The comparison adds 1 when the call moved the dice on and 0 when it did not.
                drew += diceA != dice;
            }
        }
        CeaseFireActive = 0;
        AppMode = ModeGame;
    }
    // The table must reach the codes and a spread of costs, and ask the weather often.
    EXPECT_GT(results[255], 100);
    // Asking the map for a code that never came up adds it with a count of 0, so the check fails
    // plainly. Such entries do not disturb the count of costs below, which takes 2 to 252.
    EXPECT_GT(results[254], 20);
    EXPECT_GT(results[253], 5);
    EXPECT_GT(results[1], 100);
    int costs = 0;
    for (const auto& [cost, n] : results)
        if (cost > 1 && cost < 253) ++costs;
    EXPECT_GT(costs, 15) << "too few distinct costs";
    EXPECT_GT(weathered, 3000) << "too few steps with the weather in force";
    EXPECT_GT(drew, 10) << "too few riverine steps without the weather";
    EXPECT_GT(calls, 10000);
}

}  // namespace
