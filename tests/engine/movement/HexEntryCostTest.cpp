// The hex entry cost over terrain, weather, movement classes, roads, rivers and rails, stacks,
// zones of control and ownership; its small step costs. Expected costs are worked out by hand from
// the rules: class base, then the first terrain row that matches, the surface, the river.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveSupport.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/EscarpmentCrossing.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

const char* const Foot = "type=10 rifles=10";            // class 2
const char* const Motor = "type=21 rifles=10 trucks=5";  // class 4
const char* const Slow = "type=16 mortars=6";            // class 1
const char* const Mountain = "type=30 rifles=10";        // class 2, mountain troops
const char* const Naval = "type=74 boats=3";             // class 7
const char* const Amphibious = "type=58 rifles=10";      // class 2, amphibious
const char* const Air = "type=41 fighters=3";            // class 8
const char* const Heli = "type=110 helicopters=3";       // class 13
const char* const Sea = "type=10 status=23 rifles=10";   // class 14
const char* const Fixed = "type=16 fortressguns=3";      // class 0
const char* const Ski = "type=87 rifles=10";             // class 2, ski troops
const char* const RailGun = "type=78 rifles=3";          // class 11

class HexEntryCostTest : public GameTest {
protected:
    // A unit of force 0 on (0, 0) with 50 of 50 movement points; transport share 100 unless given.
    uint32_t Place(const std::string& desc, int32_t transport = 100, const char* at = "0,0") {
        uint32_t u = AddUnit(desc + " at=" + at + " left=50 full=50 formation=0");
        if (u < NoUnit) UnitTable[u].TransportPercent = transport;
        return u;
    }
    // (0, 0) -> (1, 0): neighbours (column 0 is even: its north-east neighbour is (1, 0)).
    static int32_t Step(uint32_t u, int32_t moving = 0, int32_t strict = 1, int32_t cls = 0, int32_t recon = 0) {
        return HexEntryCost(0, 0, 1, 0, u, moving, cls, recon, strict);
    }
};

TEST_F(HexEntryCostTest, TerrainByMovementClass) {
    struct Case {
        char terrain;
        const char* unit;
        int32_t expected;
    };
    const Case cases[] = {
        // Foot: base 1.
        {'.', Foot, 1}, {'h', Foot, 2}, {'m', Foot, 3}, {'A', Foot, 255}, {'M', Foot, 3}, {'F', Foot, 255},
        {'d', Foot, 3}, {'b', Foot, 3}, {'f', Foot, 3}, {'T', Foot, 3}, {'j', Foot, 4}, {'g', Foot, 3},
        {'c', Foot, 2}, {'s', Foot, 2}, {'U', Foot, 2}, {'R', Foot, 2}, {'l', Foot, 2}, {'v', Foot, 2},
        {'k', Foot, 2}, {'w', Foot, 255}, {'W', Foot, 255}, {'p', Foot, 1}, {'~', Foot, 3}, {'n', Foot, 3},
        {'S', Foot, 255}, {'N', Foot, 255}, {'u', Foot, 1}, {'r', Foot, 1}, {'X', Foot, 1}, {'a', Foot, 1},
        {'x', Foot, 255},
        // Motorized with a full transport share: base 1; hills, marsh and mountains cost more,
        // dunes and badlands are closed.
        {'.', Motor, 1}, {'h', Motor, 3}, {'v', Motor, 3}, {'m', Motor, 4}, {'M', Motor, 4}, {'k', Motor, 3},
        {'d', Motor, 255}, {'b', Motor, 255}, {'j', Motor, 4}, {'~', Motor, 3},
        // Very slow: base 1, the surface of the non-foot classes.
        {'.', Slow, 1}, {'h', Slow, 2}, {'k', Slow, 3}, {'d', Slow, 3},
        // Mountain troops: hills and wadis free, mountains +1, dunes and badlands +2.
        {'h', Mountain, 1}, {'v', Mountain, 1}, {'m', Mountain, 2}, {'d', Mountain, 3}, {'b', Mountain, 3},
        {'g', Mountain, 3},
        // Ships: deep water and anchorages only.
        {'W', Naval, 1}, {'p', Naval, 1}, {'w', Naval, 255}, {'.', Naval, 255}, {'~', Naval, 255},
        {'x', Naval, 255},
        // Amphibious troops wade shallow water and cross rivers without ferries.
        {'w', Amphibious, 1}, {'W', Amphibious, 255}, {'~', Amphibious, 1}, {'S', Amphibious, 1},
        {'F', Amphibious, 3},
        // Whatever flies goes anywhere on the map.
        {'A', Air, 1}, {'W', Air, 1}, {'x', Air, 1}, {'.', Heli, 1}, {'W', Heli, 1}, {'x', Heli, 1},
        // Carried by sea.
        {'W', Sea, 1}, {'.', Sea, 255},
        // Immobile.
        {'.', Fixed, 255},
    };
    for (const Case& c : cases) {
        ResetGameState();
        const char row[3] = {'.', c.terrain, 0};
        LoadMapArt({row, ".."});
        uint32_t u = Place(c.unit);
        EXPECT_EQ(Step(u), c.expected) << "'" << c.terrain << "' " << c.unit;
    }
}

TEST_F(HexEntryCostTest, MotorizedBaseFollowsTheTransportShare) {
    // max(f, min(2f, (100 - share) x f x 3 / 100)) with f = 1.
    const struct {
        int32_t share, expected;
    } cases[] = {{0, 2}, {20, 2}, {40, 1}, {50, 1}, {100, 1}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"..", ".."});
        EXPECT_EQ(Step(Place(Motor, c.share)), c.expected) << "share " << c.share;
    }
}

TEST_F(HexEntryCostTest, SurfaceRowsAreExclusiveAndNeedWeather) {
    struct Case {
        const char* unit;
        uint8_t flags;
        uint8_t ground;
        char terrain;
        int32_t expected;
    };
    const Case cases[] = {
        {Foot, HexMuddy, 0, '.', 3},             // mud +2
        {Foot, HexMuddy | HexSnowy, 0, '.', 3},  // mud only
        {Foot, HexSnowy, 0, '.', 3},             // snow +2
        {Ski, HexSnowy, 0, '.', 2},              // skis +1
        {Foot, HexSnowy, 0, 'k', 3},             // snow before rock
        {Motor, HexMuddy, 0, '.', 4},            // mud +3
        {Motor, HexSnowy, 0, '.', 4},            // snow +3
        {Foot, 0, 0x08, 'M', 2},                 // frozen marsh +1
        {Motor, 0, 0x08, 'M', 2},
        {Foot, 0, 0x08, 'F', 2},                 // frozen flooded marsh beside land +1
        {Amphibious, 0, 0x08, 'F', 2},
    };
    for (const Case& c : cases) {
        ResetGameState();
        GameOptionFlags[OptionWeather] = 1;  // weather in force
        const char row[3] = {'.', c.terrain, 0};
        LoadMapArt({row, ".."});
        Hex(1, 0).HexFlags |= c.flags;
        Hex(1, 0).GroundBits |= c.ground;
        EXPECT_EQ(Step(Place(c.unit)), c.expected) << c.unit << " flags " << int(c.flags) << " '" << c.terrain << "'";
    }
    // Without weather in force the flags are not read.
    ResetGameState();
    LoadMapArt({"..", ".."});
    Hex(1, 0).HexFlags |= HexMuddy | HexSnowy;
    EXPECT_EQ(Step(Place(Foot)), 1);
}

TEST_F(HexEntryCostTest, FrozenFloodedMarshNeedsLandBeside) {
    GameOptionFlags[OptionWeather] = 1;
    LoadMapArt({"WFW", "WWW"});  // (1, 0) has only water around it
    Hex(1, 0).GroundBits |= 0x08;
    uint32_t u = AddUnit(std::string(Foot) + " at=0,0 left=50 full=50");
    EXPECT_EQ(HexEntryCost(0, 0, 1, 0, u, 0, 0, 0, 1), 255);
}

TEST_F(HexEntryCostTest, FrozenShallowWaterCarriesTroopsButNotShips) {
    // Temperature 0 everywhere: shallow water freezes hard enough to cross. The frozen test asks
    // the temperature, whose zone the turn's edges answer: no draw in the game.
    GameOptionFlags[OptionWeather] = 1;
    for (ZoneWeatherState& z : ZoneWeather) z.temperature = 0;
    LoadMapArt({".w", ".."});
    uint32_t foot = Place(Foot);
    {
        ScriptedDice none{};
        EXPECT_EQ(Step(foot), 1);  // treated as land: open ground
    }
    ResetGameState();
    GameOptionFlags[OptionWeather] = 1;
    for (ZoneWeatherState& z : ZoneWeather) z.temperature = 0;
    LoadMapArt({".w", ".."});
    uint32_t ship = Place(Naval);
    {
        ScriptedDice none{};
        EXPECT_EQ(Step(ship), 255);  // no sailing through ice
    }
    // Deep water keeps the hex from freezing: open to ships.
    AddLayer(1, 0, LayerDeepWater);
    {
        ScriptedDice none{};
        EXPECT_EQ(Step(ship), 1);
    }
    // Warm weather: shallow water is water again, and ships still do not enter it.
    for (ZoneWeatherState& z : ZoneWeather) z.temperature = 5;
    Hex(1, 0).TerrainLayers[LayerDeepWater] = 0;
    {
        ScriptedDice none{};
        EXPECT_EQ(Step(ship), 255);
    }
}

TEST_F(HexEntryCostTest, EscarpmentsAndDunesMultiply) {
    // The escarpment runs along the side of (1, 0) that faces (0, 0).
    ASSERT_EQ(HexSideBit(1, 0, 0, 0), 16);
    struct Case {
        int layer;
        const char* unit;
        char terrain;
        int32_t expected;
    };
    const Case cases[] = {
        {LayerEscarpment, Foot, '.', 3},       // +2
        {LayerEscarpment, Motor, '.', 4},      // +3
        {LayerEscarpment, Mountain, '.', 2},   // +1
        {LayerMajorEscarpment, Foot, '.', 255},
        {LayerMajorEscarpment, Mountain, '.', 3},
        {LayerEscarpment, Foot, 'd', 9},       // (1 + 2) x 3: dunes triple what came before
        {LayerMajorEscarpment, Mountain, 'm', 4},  // +2, then +1 on the mountain
    };
    for (const Case& c : cases) {
        ResetGameState();
        const char row[3] = {'.', c.terrain, 0};
        LoadMapArt({row, ".."});
        AddLayer(1, 0, c.layer, 16);
        EXPECT_EQ(Step(Place(c.unit)), c.expected) << c.layer << " " << c.unit << " '" << c.terrain << "'";
    }
    // An escarpment along another side is not crossed.
    ResetGameState();
    LoadMapArt({"..", ".."});
    AddLayer(1, 0, LayerEscarpment, 1);
    EXPECT_EQ(Step(Place(Foot)), 1);
}

TEST_F(HexEntryCostTest, RoadStepsPayTheFactorOnly) {
    struct Case {
        int layer;
        char terrain;
        uint8_t flags;
        uint8_t sides;
        int32_t expected;
    };
    const Case cases[] = {
        {LayerRoad, 'f', 0, 16, 1},                    // a road through forest: the factor
        {LayerRoad, 'h', 0, 16, 1},
        {LayerRoad, '.', HexMuddy, 16, 2},             // mud doubles a plain road
        {LayerImprovedRoad, '.', HexMuddy, 16, 1},     // but not an improved one
        {LayerRoad, 'f', 0, 1, 3},                     // the road leaves the other way: terrain
        {LayerRoad, 'w', 0, 1, 1},                     // a causeway over shallow water, off its line
        {LayerRoad, '~', HexBridgeDestroyed, 16, 3},   // the bridge is down: the river is paid
        {LayerRoad, '~', 0, 16, 1},                    // over the bridge
    };
    for (const Case& c : cases) {
        ResetGameState();
        GameOptionFlags[OptionWeather] = 1;
        const char row[3] = {'.', c.terrain, 0};
        LoadMapArt({row, ".."});
        AddLayer(1, 0, c.layer, c.sides);
        Hex(1, 0).HexFlags |= c.flags;
        EXPECT_EQ(Step(Place(Foot)), c.expected)
            << "layer " << c.layer << " '" << c.terrain << "' flags " << int(c.flags) << " sides " << int(c.sides);
    }
    // Refugees of the force on the road double it too.
    ResetGameState();
    LoadMapArt({"..", ".."});
    AddLayer(1, 0, LayerRoad, 16);
    Hex(1, 0).SideBits |= 0x40;
    EXPECT_EQ(Step(Place(Foot)), 2);
}

TEST_F(HexEntryCostTest, MajorRiverNeedsFerriesBridgingOrEngineers) {
    // Major ferry strength F: 30 or more +1, 20 or more +2, 10 or more +3; else engineers at a
    // road crossing +3; else closed to a moving unit, +3 for an attack into a seen enemy.
    struct Case {
        int32_t bridging;
        int32_t expected;
    };
    for (const Case& c : {Case{40, 2}, Case{25, 3}, Case{12, 4}}) {
        ResetGameState();
        LoadMapArt({".S", ".."});
        uint32_t u = Place(std::string(Foot) + " bridging=" + std::to_string(c.bridging));
        int32_t f = UnitStrength(u, StrengthMajorFerry, ContextPlain, 0);
        ASSERT_EQ(c.expected, f >= 30 ? 2 : f >= 20 ? 3 : f >= 10 ? 4 : 0) << "bridging " << c.bridging << " F " << f;
        EXPECT_EQ(Step(u), c.expected) << "bridging " << c.bridging;
    }
    // Bridging of the stack on the other bank counts as well.
    ResetGameState();
    LoadMapArt({".S", ".."});
    AddUnit("type=10 rifles=5 bridging=40 at=1,0");
    EXPECT_EQ(Step(Place(Foot)), 2);
    // Engineers at a road or rail crossing.
    ResetGameState();
    LoadMapArt({".S", ".."});
    AddLayer(1, 0, LayerRail, 16);
    uint32_t sappers = Place("type=55 sappers=10");
    ASSERT_GT(UnitStrength(sappers, StrengthEngineering, ContextPlain, 0), 0);
    EXPECT_EQ(Step(sappers), 1 + 3);  // a rail line is no road step: the crossing is paid
    // Nothing: closed to a moving unit, and to a costing unless a seen enemy holds the bank.
    ResetGameState();
    LoadMapArt({".S", ".."});
    uint32_t u = Place(Foot);
    EXPECT_EQ(Step(u, 1), 255);
    EXPECT_EQ(Step(u, 0), 255);
    AddUnit("force=1 type=10 rifles=5 at=1,0");
    Hex(1, 0).SideBits |= 0x01;
    EXPECT_EQ(Step(u, 0), 4);  // attack across: 1 + 3
    EXPECT_EQ(Step(u, 1), 254);
}

TEST_F(HexEntryCostTest, MinorRiverFerriesEaseTheCrossing) {
    LoadMapArt({".~", ".."});
    uint32_t u = Place(Foot);
    EXPECT_EQ(Step(u), 3);  // M = 0: +2
    // Sappers of the force on the far bank: minor ferry strength above 10, then above 20.
    uint32_t s = AddUnit("type=55 sappers=40 at=1,0");
    int32_t m = UnitStrength(s, StrengthMinorFerry, ContextPlain, 0);
    ASSERT_TRUE(m > 10 && m <= 20) << m;
    EXPECT_EQ(Step(u), 2);
    UnitTable[s].EQUIPMENT[0].NUMBER = 60;
    ASSERT_GT(UnitStrength(s, StrengthMinorFerry, ContextPlain, 0), 20);
    EXPECT_EQ(Step(u), 1);
    // Another force's stack on the bank lends nothing.
    UnitTable[s].EQUIPMENT[0].NUMBER = 0;
    ResetGameState();
    LoadMapArt({".~", ".."});
    u = Place(Foot);
    AddUnit("force=1 type=55 sappers=60 at=1,0");
    EXPECT_EQ(Step(u), 3);
}

TEST_F(HexEntryCostTest, StacksHoldNineUnits) {
    LoadMapArt({"..", ".."});
    uint32_t u = Place(Foot);
    for (int i = 0; i < 8; ++i) AddUnit("type=10 rifles=2 at=1,0");
    EXPECT_EQ(Step(u), 1);  // a ninth may join eight
    AddUnit("type=10 rifles=2 at=1,0");
    EXPECT_EQ(Step(u), 255);  // not a tenth
}

TEST_F(HexEntryCostTest, SeenEnemyHexIsAnAttackForAMovingUnit) {
    LoadMapArt({"..", ".."});
    uint32_t u = Place(Foot);
    AddUnit("force=1 type=10 rifles=5 at=1,0");
    EXPECT_EQ(Step(u, 1), 1);  // unseen: a plain move (the ground is force 0's)
    Hex(1, 0).SideBits |= 0x04;    // observed by force 0
    EXPECT_EQ(Step(u, 1), 254);
    EXPECT_EQ(Step(u, 0), 1);      // costed, not moved
    // A landing from the sea onto a seen enemy in deep water is refused outright.
    ResetGameState();
    LoadMapArt({"WW", "WW"});
    uint32_t sea = Place(Sea);
    AddUnit("force=1 type=74 boats=3 at=1,0");
    Hex(1, 0).SideBits |= 0x01;
    EXPECT_EQ(Step(sea, 1), 255);
}

TEST_F(HexEntryCostTest, RefusalsBeforeTerrain) {
    LoadMapArt({"...", "..."});
    uint32_t u = Place(Foot);
    // Not neighbours.
    EXPECT_EQ(HexEntryCost(0, 0, 2, 0, u, 0, 0, 0, 1), 255);
    // Off the map.
    EXPECT_EQ(HexEntryCost(0, 0, -1, 0, u, 0, 0, 0, 1), 255);
    // Exclusion zone: 255 strict, 253 otherwise; air units ignore it.
    Hex(1, 0).ChangeBits |= 0x08;
    EXPECT_EQ(Step(u, 0, 1), 255);
    EXPECT_EQ(Step(u, 0, 0), 253);
    uint32_t air = Place(Air);
    EXPECT_EQ(Step(air, 0, 0), 1);
    Hex(1, 0).ChangeBits = 0;
    // A cease fire closes the other force's ground.
    CeaseFireActive = 1;
    Hex(1, 0).GroundBits |= 1;
    EXPECT_EQ(Step(u, 0, 1), 255);
    EXPECT_EQ(Step(u, 0, 0), 253);
    CeaseFireActive = 0;
    // No unit, no items.
    EXPECT_EQ(HexEntryCost(0, 0, 1, 0, 4000, 0, 0, 0, 1), 255);
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(Step(u), 255);
}

TEST_F(HexEntryCostTest, MovementLeftAndTheMinimumMove) {
    LoadMapArt({".f", ".."});  // forest: 3
    uint32_t u = Place(Foot);
    UnitTable[u].MovementLeft = 0;
    EXPECT_EQ(Step(u), 255);
    UnitTable[u].STATUS = StatusRetreated;  // retreated: still one step
    EXPECT_EQ(Step(u), 1);     // and the step costs all it has, 1
    UnitTable[u].STATUS = StatusRouted;
    UnitTable[u].MovementFull = 0;
    EXPECT_EQ(Step(u), 255);
    UnitTable[u].STATUS = StatusMobile;
    UnitTable[u].MovementFull = 50;
    UnitTable[u].MovementLeft = -4;  // from a damaged file: as none
    EXPECT_EQ(Step(u), 255);
    // A fresh unit makes one step it may make at all with what it has left.
    UnitTable[u].MovementLeft = 2;
    EXPECT_EQ(Step(u), 2);
    UnitTable[u].CHARACTERISTICS |= CharActionSpent;
    EXPECT_EQ(Step(u), 3);
    UnitTable[u].CHARACTERISTICS = CharMovementUsed;
    EXPECT_EQ(Step(u), 3);
    UnitTable[u].CHARACTERISTICS = 0;
    // Only from the hex it stands on.
    EXPECT_EQ(HexEntryCost(0, 1, 1, 1, u, 0, 0, 0, 1), 1);
    LoadMapArt({".f", ".f"});
    EXPECT_EQ(HexEntryCost(0, 1, 1, 1, u, 0, 0, 0, 1), 3);
}

TEST_F(HexEntryCostTest, ZoneOfControlAndOwnership) {
    // The unit at (1, 1) steps to (2, 1). (2, 0) is next to both, (0, 0) only to (1, 1).
    // MA 20, reconnaissance 0, relative shock 0: 20 x 25 / 100 = 5, doubled when the entered hex
    // is next to the enemy too.
    struct Case {
        int32_t ex, ey;
        uint8_t seen;
        const char* enemy;
        uint32_t status;
        int32_t recon;
        int32_t shock0, shock1;
        int32_t expected;
    };
    const Case cases[] = {
        {0, 0, 0x01, "type=10 rifles=5", 8, 0, 100, 100, 1 + 5},
        {2, 0, 0x01, "type=10 rifles=5", 8, 0, 100, 100, 1 + 10},
        {2, 0, 0x04, "type=10 rifles=5", 8, 0, 100, 100, 1 + 10},     // observed counts as seen
        {2, 0, 0x02, "type=10 rifles=5", 8, 0, 100, 100, 1},          // seen by the enemy only
        {2, 0, 0x01, "type=41 fighters=3", 8, 0, 100, 100, 1},        // no ground unit there
        {2, 0, 0x01, "type=10 rifles=5", 14, 0, 100, 100, 1},         // advanced units ignore it
        {2, 0, 0x01, "type=10 rifles=5", 10, 0, 100, 100, 1},         // attacking: neither charge
        {0, 0, 0x01, "type=10 rifles=5", 8, 100, 100, 100, 1 + 2},    // 20 x 25 / 200
        {2, 0, 0x01, "type=10 rifles=5", 8, 0, 150, 50, 1 + 5},       // 10 x (200 - 100) / 200
        {0, 0, 0x01, "type=10 rifles=5", 8, 0, 50, 150, 1 + 7},       // 5 x 300 / 200
    };
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({"...", "...", "..."});
        ForceShock[0] = c.shock0;
        ForceShock[1] = c.shock1;
        uint32_t u = AddUnit("type=10 rifles=10 at=1,1 left=20 full=20 status=" + std::to_string(c.status));
        AddUnit("force=1 " + std::string(c.enemy) + " at=" + std::to_string(c.ex) + "," + std::to_string(c.ey));
        Hex(c.ex, c.ey).GroundBits |= 1;
        Hex(c.ex, c.ey).SideBits |= c.seen;
        EXPECT_EQ(HexEntryCost(1, 1, 2, 1, u, 1, 0, c.recon, 1), c.expected)
            << "enemy at " << c.ex << "," << c.ey << " status " << c.status << " recon " << c.recon;
        EXPECT_EQ(HexEntryCost(1, 1, 2, 1, u, 0, 0, c.recon, 1), 1) << "not moving";
    }
    // Ground of the other force, or taken this turn: MA x 10 / (recon + 100), at least 1.
    ResetGameState();
    LoadMapArt({"...", "...", "..."});
    uint32_t u = AddUnit("type=10 rifles=10 at=1,1 left=20 full=20");
    Hex(2, 1).GroundBits |= 1;
    EXPECT_EQ(HexEntryCost(1, 1, 2, 1, u, 1, 0, 0, 1), 1 + 2);
    EXPECT_EQ(HexEntryCost(1, 1, 2, 1, u, 1, 0, 900, 1), 1 + 1);
    Hex(2, 1).GroundBits = 0;
    Hex(2, 1).ChangeBits |= 1;
    EXPECT_EQ(HexEntryCost(1, 1, 2, 1, u, 1, 0, 0, 1), 1 + 2);
    CeaseFireActive = 1;
    EXPECT_EQ(HexEntryCost(1, 1, 2, 1, u, 1, 0, 0, 1), 255);
    CeaseFireActive = 0;
}

TEST_F(HexEntryCostTest, ContaminationAndTheCap) {
    LoadMapArt({"..", ".."});
    uint32_t u = Place(Foot);
    Hex(1, 0).HexFlags |= HexContaminated;
    EXPECT_EQ(Step(u), 1 + 25);  // MA 50 / 2
    UnitTable[u].MovementFull = 1;
    EXPECT_EQ(Step(u), 1 + 1);  // at least 1
    UnitTable[u].MovementFull = 600;
    UnitTable[u].MovementLeft = 600;
    EXPECT_EQ(Step(u), 255);  // 301 is returned as 255
}

TEST_F(HexEntryCostTest, CongestionOfVehiclesOnTheHex) {
    // L = 50 + 2 k^2 with k the kilometres per hex, the fraction dropped: 850 at 20 km, 58 at
    // 2.5 km (not 62). f = (100 - traffic control) x (V + L / 2) / (100 L), within 1..3.
    // Two units with lorries stand on (1, 0); the moving foot unit has none of its own.
    struct Case {
        uint32_t scale;
        int32_t first, second;
        bool standard;
        int32_t expected;
    };
    const Case cases[] = {
        {4, 400, 400, false, 1},     // V 800 <= 850
        {4, 1000, 1000, false, 2},   // (2000 + 425) / 850 = 2.85
        {4, 2000, 2000, false, 3},   // 4.9, held to 3
        {4, 2000, 2000, true, 1},    // no congestion under standard rules
        {4, 4000, 0, false, 1},      // one unit with vehicles is no traffic
        {0, 50, 37, false, 2},       // V 87: (87 + 29) / 58 = 2
        {0, 29, 29, false, 1},       // V 58 <= L
    };
    for (const Case& c : cases) {
        ResetGameState();
        Environment.MapScale = c.scale;
        StandardRules = c.standard;
        LoadMapArt({"..", ".."});
        uint32_t u = Place(Foot);
        AddUnit("type=10 rifles=5 trucks=" + std::to_string(c.first) + " at=1,0");
        AddUnit("type=10 rifles=5 trucks=" + std::to_string(c.second) + " at=1,0");
        EXPECT_EQ(StackCongestionFactor(1, 0, u), c.expected) << c.first << " + " << c.second << " scale " << c.scale;
        EXPECT_EQ(Step(u), c.expected);  // a foot unit's base is the factor
    }
    // The moving unit's own vehicles count when it stands on the map.
    ResetGameState();
    LoadMapArt({"..", ".."});
    uint32_t lorries = Place("type=21 rifles=10 trucks=900");
    AddUnit("type=10 rifles=5 trucks=900 at=1,0");
    EXPECT_EQ(StackCongestionFactor(1, 0, lorries), 2);  // (1800 + 425) / 850
    EXPECT_EQ(Step(lorries), 2);
}

TEST_F(HexEntryCostTest, RailMovesAlongOwnLinesOnly) {
    LoadMapArt({"..", ".."});
    AddLayer(1, 0, LayerRail, 16);
    uint32_t train = Place(RailGun);
    ASSERT_EQ(UnitMovementClass(train, false), MoveClassRail);
    EXPECT_EQ(Step(train), 1);
    Hex(1, 0).GroundBits |= 1;  // the other force's line
    EXPECT_EQ(Step(train), 255);
    Hex(1, 0).GroundBits = 0;
    Hex(1, 0).TerrainLayers[LayerRail] = 1;  // leaves the other way
    EXPECT_EQ(Step(train), 255);
    Hex(1, 0).TerrainLayers[LayerRail] = 16;
    AddLayer(1, 0, LayerRiver, 16);
    Hex(1, 0).HexFlags |= HexBridgeDestroyed;
    EXPECT_EQ(Step(train), 255);
}

TEST_F(HexEntryCostTest, RailCostingOfAnotherClassPaysTheRailRule) {
    // A unit costed as rail movement (class 11 given) is held to the rail rule: never a free step,
    // over water least of all.
    LoadMapArt({".W", ".."});
    uint32_t u = Place(Foot);
    EXPECT_EQ(Step(u, 0, 1, MoveClassRail), 255);
    EXPECT_EQ(RailStepCost(1, 0, 0, 0, u, MoveClassFoot), 0);  // not rail: no rail cost
    ResetGameState();
    LoadMapArt({"..", ".."});
    u = Place(Foot);
    AddLayer(1, 0, LayerRail, 16);
    EXPECT_EQ(Step(u, 0, 1, MoveClassRail), 1);
    EXPECT_EQ(Step(u, 0, 1, 0), 1);
}

TEST_F(HexEntryCostTest, RiverineCraftFollowRiversAndShallows) {
    struct Case {
        const char* row;
        int layer;
        uint8_t sidesAt0, sidesAt1;
        int32_t expected;
    };
    // Side bits: (1, 0) faces (0, 0) across its bit 16; (0, 0) faces (1, 0) across its bit 2.
    const Case cases[] = {
        {"..", LayerRiver, 0, 16, 1},        // along the river into the hex
        {"..", LayerRiver, 0, 1, 255},       // the river leaves the other way
        {"..", LayerCanal, 0, 16, 1},
        {"ww", -1, 0, 0, 1},                 // shallows to shallows
        {"wF", -1, 0, 0, 2},                 // into flooded marsh
        {".w", LayerRiver, 2, 0, 1},         // out of a river mouth into the shallows
        {".w", LayerRiver, 1, 0, 255},
        {"..", -1, 0, 0, 255},
    };
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({c.row, ".."});
        if (c.layer >= 0) {
            if (c.sidesAt0) AddLayer(0, 0, c.layer, c.sidesAt0);
            if (c.sidesAt1) AddLayer(1, 0, c.layer, c.sidesAt1);
        }
        uint32_t boat = Place("type=76 riverboats=3");
        ASSERT_EQ(UnitMovementClass(boat, false), MoveClassRiverine);
        EXPECT_EQ(Step(boat), c.expected) << c.row << " layer " << c.layer;
        EXPECT_EQ(RiverineStepCost(1, 0, 0, 0), c.expected);
    }
    // Cold: a river that is frozen ground closes to boats.
    ResetGameState();
    GameOptionFlags[OptionWeather] = 1;
    for (ZoneWeatherState& z : ZoneWeather) z.temperature = 0;
    LoadMapArt({"..", ".."});
    AddLayer(1, 0, LayerRiver, 16);
    EXPECT_EQ(RiverineStepCost(1, 0, 0, 0), 255);
}

TEST_F(HexEntryCostTest, NavalCarrierCountsItsHelicopters) {
    // A ship that bases aircraft brings the carrier-based aircraft of its hex into the count of
    // the stack it joins: 6 ships there and 2 with it make 8, 7 and 2 make 9.
    EquipmentTable[KitFighters].Flags1 |= EqCarrierBased;
    LoadMapArt({"WW", "WW"});
    uint32_t carrier = Place("type=74 flightdecks=2");
    ASSERT_EQ(UnitMovementClass(carrier, false), MoveClassNaval);
    ASSERT_TRUE(CanNavalUnitBaseAircraft(carrier));
    AddUnit("type=41 fighters=2 at=0,0");
    AddUnit("type=41 fighters=2 at=0,0");
    ASSERT_EQ(StackHelicopterCount(0, 0, false), 2);
    for (int i = 0; i < 6; ++i) AddUnit("type=74 boats=1 at=1,0");
    EXPECT_EQ(Step(carrier), 1);
    AddUnit("type=74 boats=1 at=1,0");
    EXPECT_EQ(Step(carrier), 255);
    // A ship without a deck brings none.
    uint32_t boat = Place("type=74 boats=2", 100, "1,1");
    EXPECT_EQ(HexEntryCost(1, 1, 1, 0, boat, 0, 0, 0, 1), 1);
}

}  // namespace
