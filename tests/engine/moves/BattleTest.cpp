// One battle and what ends it: the strengths of the two sides, the advance into a taken hex,
// bombardment, nuclear attacks and the battle against a full stack.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "core/NewsLines.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/Morale.h"
#include "engine/combat/NuclearChemical.h"
#include "engine/moves/Assaults.h"
#include "engine/moves/Battle.h"
#include "engine/moves/OverrunBombard.h"
#include "engine/moves/Retreat.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/moves/AssaultPhaseFixture.h"
#include "tests/kit/GameKit.h"

namespace {

class BattleTest : public AssaultPhaseTest {
protected:
    static void ListBattle(int32_t x, int32_t y) {
        BattleList[0] = BattleListEntry{x, y, 0};
        BattleCount = 1;
    }
    static bool StandsAt(uint32_t unit, int32_t x, int32_t y) { return UnitTable[unit].X == x && UnitTable[unit].Y == y; }
};

// Every unit on the map stands in the stack of its own hex exactly once, and no stack passes 9.
void ExpectStacksSound() {
    std::set<uint32_t> seen;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            uint32_t units[StackLimit];
            const int n = CollectStackUnits(x, y, units);
            uint32_t next = n == StackLimit ? UnitTable[units[n - 1]].NextInStack : NoUnit;
            EXPECT_GE(next, NoUnit) << "more than 9 units at " << x << "," << y;
            for (int i = 0; i < n; ++i) {
                EXPECT_TRUE(seen.insert(units[i]).second) << "unit " << units[i] << " in two stacks";
                EXPECT_EQ(UnitTable[units[i]].X, x);
                EXPECT_EQ(UnitTable[units[i]].Y, y);
            }
        }
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        if (IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y)) {
            EXPECT_TRUE(seen.count(unit)) << "unit " << unit << " stands on no stack";
        }
    }
}

TEST_F(BattleTest, AdvanceAfterCombatLeavesTheUnitsAdvanced) {
    // An empty enemy hex at (3, 2) and four attackers next to it: two rifle units, a gun and a
    // ferry engineer (the hex has no major river).
    OwnHex(3, 2, 1);
    uint32_t a = AddUnit("force=0 type=10 at=2,2 rifles=10 status=10 left=20 full=20 chars=1");
    uint32_t b = AddUnit("force=0 type=10 at=2,2 rifles=10 status=10 left=20 full=20 chars=1");
    uint32_t gun = AddUnit("force=0 type=16 at=2,2 mortars=4 status=10 left=20 full=20 chars=1");
    uint32_t ferry = AddUnit("force=0 type=84 at=4,2 bridging=2 status=10 left=20 full=20 chars=1");
    for (uint32_t u : {a, b, gun, ferry}) {
        UnitTable[u].GOINGTOX = 3;
        UnitTable[u].GOINGTOY = 2;
    }
    ListBattle(3, 2);
    {
        // Two eligible units (E = 2). Pass 2: a advances on any roll (A = 0), b stays on 0 (A = 1
        // is above it); pass 3: b advances on 2.
        ScriptedDice dice{1, 0, 2};
        EXPECT_TRUE(AdvanceAfterCombat(0, 0));
    }
    for (uint32_t u : {a, b}) {
        EXPECT_TRUE(StandsAt(u, 3, 2));
        EXPECT_EQ(UnitTable[u].STATUS, StatusAdvanced) << "Advanced";
        EXPECT_EQ(UnitTable[u].GOINGTOX, NoHex);
    }
    EXPECT_TRUE(StandsAt(gun, 2, 2)) << "artillery never advances";
    EXPECT_TRUE(StandsAt(ferry, 4, 2)) << "a ferry engineer needs a major river or canal";
    ASSERT_GE(CombatReportCount, 1);
    EXPECT_NE(std::string(CombatReportList[CombatReportCount - 1].text).find("advance on location 3,2"),
              std::string::npos);
    ExpectStacksSound();
}

TEST_F(BattleTest, ArtilleryAloneNeverAdvances) {
    OwnHex(3, 2, 1);
    uint32_t gun = Attacker("force=0 type=16 at=2,2 mortars=4 status=10 left=20 full=20 chars=1", 3, 2);
    ListBattle(3, 2);
    const uint32_t dice = RandomState;
    EXPECT_FALSE(AdvanceAfterCombat(0, 0));
    EXPECT_EQ(RandomState, dice) << "no unit was eligible: nothing rolled";
    EXPECT_TRUE(StandsAt(gun, 2, 2));
    EXPECT_EQ(CombatReportCount, 0);
}

TEST_F(BattleTest, LimitedAttackCountsHalfButReconnaissanceInFull) {
    // Veterans at proficiency 100: no announcement or proficiency dice.
    OwnHex(3, 2, 1);
    AddUnit("force=1 type=10 at=3,2 rifles=10 chars=1 prof=100");
    uint32_t u = Attacker("force=0 type=10 at=2,2 rifles=20 scouts=4 status=10 chars=1 prof=100", 3, 2);
    ListBattle(3, 2);
    BattlesInProgress = 1;
    const int32_t main = UnitStrength(u, StrengthAntiPersonnel, ContextAttacking, 1);
    const int32_t recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
    ASSERT_GT(main, 1);
    ASSERT_GT(recon, 0);
    EXPECT_EQ(AttackerCombatStrength(0, StrengthAntiPersonnel, 1, 0), main);
    EXPECT_EQ(AttackerCombatStrength(0, StrengthAntiPersonnel, 0, 0), main + main * recon / 100);
    UnitTable[u].STATUS = StatusLimitedAttack;
    EXPECT_EQ(AttackerCombatStrength(0, StrengthAntiPersonnel, 1, 0), main / 2);
    EXPECT_EQ(AttackerCombatStrength(0, StrengthAntiPersonnel, 0, 0), main / 2 + main * recon / 100);
    // Adjacent attackers only: a unit two hexes away does not count.
    UnitTable[u].STATUS = StatusAttack;
    RemoveUnitFromMap(u);
    ASSERT_TRUE(PushUnitOnHex(u, 0, 2));
    UnitTable[u].GOINGTOX = 3;
    UnitTable[u].GOINGTOY = 2;
    EXPECT_EQ(AttackerCombatStrength(0, StrengthDefense, 0, 1), 0);
}

TEST_F(BattleTest, DefenderInDeepWaterCountsOneForDefence) {
    AddLayer(3, 2, LayerDeepWater);
    uint32_t d = AddUnit("force=1 type=10 at=3,2 rifles=10 chars=1 prof=100");
    ListBattle(3, 2);
    EXPECT_EQ(DefenderCombatStrength(0, StrengthDefense, 0, 0, 0), 1);
    EXPECT_EQ(DefenderCombatStrength(0, StrengthAntiPersonnel, 0, 0, 0), 0);
    // The current combat unit is the one being counted; none once the walk is over.
    EXPECT_EQ(CurrentCombatUnit, NoUnit);
    EXPECT_EQ(DefendingAntiAirAgainstHex(3, 2), 0);
    CurrentCombatUnit = d;
    EXPECT_EQ(DefendingAntiAirAgainstHex(3, 2), UnitStrengthAgainstHex(d, 3, 2, StrengthAntiAirHigh));
    EXPECT_EQ(AnnouncedFlags[d], 1u);
}

TEST_F(BattleTest, BombardmentRoundsAreBoundedByTheLossEmphasis) {
    // A gun two hexes from a dug-in enemy. Emphasis 0: the time limit is 1 + 0 tenths, so one
    // round; each round charges the gun 10 supply. Emphasis 2: up to three rounds.
    const struct {
        int emphasis;
        int32_t supply;
        int32_t time;
    } cases[] = {{0, 90, 1}, {2, 70, 3}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"........", "........", "........", "........"});
        ClearCombatReport();
        TimeAfterAssaults = 0;
        CurrentForce = 0;
        OwnHex(4, 1, 1);
        Hex(4, 1).Entrenchment = 60;
        AddUnit("force=1 type=10 at=4,1 rifles=200 chars=1 prof=100");
        uint32_t gun = Attacker("force=0 type=16 at=2,1 fortressguns=6 status=10 chars=1 prof=100 emphasis=" +
                                std::to_string(c.emphasis), 4, 1);
        ListBattle(4, 1);
        BattlesInProgress = 1;
        std::string news;
        BombardLocation(news, 0, 0, 0, false, false);
        BattlesInProgress = 0;
        EXPECT_EQ(UnitTable[gun].SUPPLY, c.supply) << "emphasis " << c.emphasis;
        EXPECT_EQ(TimeAfterAssaults, c.time) << "emphasis " << c.emphasis;
        EXPECT_EQ(Hex(4, 1).Entrenchment, 60) << "the suppression lasts for the round's fire only";
        EXPECT_NE(news.find("bombard location 4,1"), std::string::npos) << news;
    }
}

TEST_F(BattleTest, BridgeAttackFightsNoRounds) {
    // The bridge strike is one volley: the turn's time is only brought up to the time base.
    AddLayer(3, 2, LayerRiver, 0x09);
    AddLayer(3, 2, LayerRoad, 0x09);
    OwnHex(3, 2, 1);
    uint32_t gun = Attacker("force=0 type=16 at=1,2 fortressguns=6 status=27 chars=1 prof=100", 3, 2);
    ListBattle(3, 2);
    TimeAfterAssaults = 2;
    std::string news;
    BombardLocation(news, 0, 0, 4, true, false);
    EXPECT_EQ(TimeAfterAssaults, 4);
    EXPECT_EQ(UnitTable[gun].SUPPLY, 90) << "one volley";
}

TEST_F(BattleTest, NuclearEventAtTheMapCorner) {
    // A pending nuclear event of value 100 (yield 25,000, blast radius 2 on a 2.5 km map) on the
    // corner hex (0, 0), held by force 1. The blast square reaches columns and rows -2 and -1,
    // which are skipped; the hexes in reach are (0,0) (0,1) (0,2) (1,0) (1,1) (1,2) (2,0) (2,1);
    // (2, 2) is 3 hexes away. (1, 1) is shallow water: no rock, no contamination.
    AddLayer(1, 1, LayerShallowWater);
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) OwnHex(x, y, 1);
    uint32_t own = AddUnit("force=0 type=10 at=6,5 rifles=10 left=20 full=20");
    OwnHex(6, 5, 0);
    EventRecord& ev = PendingNuclearEvent(12, 0, 0, 100);
    NuclearCounter[0].available = 3;
    GameOptionFlags[OptionDetailedCombatReports] = 1;  // battle news on
    Environment.MapScale = 0;  // 2.5 km hexes
    ASSERT_EQ(NuclearBlastRadius(25000), 2);
    {
        // The explosion sound, then for each hex in reach a bridge roll and a fallout roll.
        ScriptedDice dice{2};
        for (int i = 0; i < 8; ++i) dice.Add({200, 3});
        EXPECT_EQ(ResolveAssaults(), 0) << "only an event battle: the turn is over";
    }
    EXPECT_EQ(ev.state, 5u);
    const int32_t hit[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}};
    for (const auto& h : hit) {
        const bool water = h[0] == 1 && h[1] == 1;
        EXPECT_EQ(Hex(h[0], h[1]).TerrainLayers[LayerRocky] != 0, !water) << h[0] << "," << h[1];
        EXPECT_EQ((Hex(h[0], h[1]).HexFlags & HexContaminated) != 0, !water) << h[0] << "," << h[1];
    }
    EXPECT_EQ(Hex(2, 2).TerrainLayers[LayerRocky], 0);
    EXPECT_EQ(Hex(2, 2).HexFlags & HexContaminated, 0);
    EXPECT_EQ(NuclearUsed[0], 1) << "the event is charged to the force that does not hold the hex";
    EXPECT_EQ(NuclearUsed[1], 0);
    EXPECT_EQ(NuclearCounter[0].available, 2);
    EXPECT_EQ(TurnTimeUsed, 0);
    EXPECT_EQ(UnitTable[own].MovementLeft, 18) << "T = 1: 20 x 1 / 10 = 2 points";
    ASSERT_EQ(Headless().newsReports.size(), 1u);
    EXPECT_EQ(Headless().newsReports[0], "Nuclear weapon used on location 0,0!");
}

TEST_F(BattleTest, NuclearStrikeWithNothingFiredIsNoAttack) {
    OwnHex(3, 2, 1);
    AddUnit("force=1 type=10 at=3,2 rifles=10 chars=1 prof=100");
    ListBattle(3, 2);
    std::string news;
    // No unit fires: a yield of 0 is no attack at all, and nothing is rolled.
    const uint32_t dice = RandomState;
    UseNuclearWeapon(0, news, 0, 0, 0);
    EXPECT_EQ(RandomState, dice);
    EXPECT_TRUE(news.empty());
    EXPECT_EQ(Hex(3, 2).HexFlags & HexContaminated, 0);
    EXPECT_EQ(NuclearUsed[0], 0);
    EXPECT_EQ(TimeAfterAssaults, 1);
}

TEST_F(BattleTest, AttackOnAFullStackKeepsEveryStackSound) {
    // Nine defenders in one hex against a strong attack from three sides, fought with the seeded
    // dice to the end: whatever the outcome, no unit is lost from the stacks or counted twice,
    // no hex holds more than 9, and the attackers enter only a hex the defenders have left.
    LoadMapArt({"..........", "..........", "..........", "..........", "..........", ".........."});
    OwnHex(4, 2, 1);
    Hex(4, 2).SideBits |= 0x05;  // seen by the attacker
    uint32_t defenders[StackLimit];
    for (uint32_t& d : defenders) d = AddUnit("force=1 type=10 at=4,2 rifles=6 trucks=2 left=10 full=10");
    const int32_t from[3][2] = {{3, 2}, {4, 1}, {5, 2}};
    for (const auto& f : from)
        for (int i = 0; i < 3; ++i) {
            Attacker("force=0 type=3 tanks=30 rifles=20 status=10 left=40 full=40 formation=0 at=" +
                         std::to_string(f[0]) + "," + std::to_string(f[1]),
                     4, 2);
        }
    CurrentUnit = 0;
    const int32_t more = ResolveAssaults();
    EXPECT_TRUE(more == 0 || more == 1);
    ExpectStacksSound();
    int held = 0;
    for (uint32_t d : defenders) {
        const UnitRecord& u = UnitTable[d];
        if (u.X == 4 && u.Y == 2) ++held;
        if (!IsHexOnMap(u.X, u.Y)) {
            EXPECT_EQ(u.STATUS, StatusEliminated) << "a defender leaves the map only by evaporating";
        } else if (u.X != 4 || u.Y != 2) {
            EXPECT_TRUE(AreHexesAdjacent(u.X, u.Y, 4, 2)) << "a retreat is one hex";
        }
    }
    const uint32_t top = HexTopUnit(4, 2);
    if (held > 0) {
        EXPECT_EQ(UnitForce(top), 1);
    } else if (IsUnitIndexValid(top)) {
        EXPECT_EQ(UnitForce(top), 0) << "the attackers took the empty hex";
    }
    EXPECT_GT(CombatReportCount, 0);
}

TEST_F(BattleTest, NuclearOrderTakesTheNuclearPath) {
    // A gun with nuclear shells in STATUS 25 ("Nuke:") two hexes from the enemy: its battle is
    // fought as a nuclear attack, charged to the phasing force.
    Environment.MapScale = 0;
    OwnHex(4, 2, 1);
    uint32_t target = AddUnit("force=1 type=10 at=4,2 rifles=30 chars=1 prof=100");
    Attacker("force=0 type=16 at=2,2 atomics=2 status=25 chars=1 prof=100", 4, 2);
    ListBattle(4, 2);
    NuclearCounter[0].available = 1;
    BattlesInProgress = 1;
    ResolveBattle(0);
    BattlesInProgress = 0;
    EXPECT_EQ(NuclearUsed[0], 1);
    EXPECT_EQ(NuclearUsed[1], 0);
    EXPECT_EQ(NuclearCounter[0].available, 0);
    EXPECT_NE(Hex(4, 2).TerrainLayers[LayerRocky], 0) << "the blast leaves rock";
    EXPECT_LT(UnitTable[target].EQUIPMENT[0].NUMBER, 30u);
    bool news = false;
    for (const std::string& l : Headless().helpLines) news |= l.find("nuke location 4,2") != std::string::npos;
    EXPECT_TRUE(news);
}

TEST_F(BattleTest, AirSupportOfTheAttacker) {
    // A bomber group on combat support (STATUS 5) three hexes from the battle reacts (both
    // reaction rolls pass): it is marked as having flown, pays 5 supply and 1 readiness, and its
    // strengths against the hex are summed by kind.
    OwnHex(5, 2, 1);
    AddUnit("force=1 type=10 at=5,2 rifles=10 chars=1 prof=100");
    uint32_t bombers = AddUnit("force=0 type=40 at=2,2 bombers=6 status=5 chars=1 prof=100 ready=80 supply=80");
    ListBattle(5, 2);
    BattlesInProgress = 1;
    const int32_t kind6 = UnitStrengthAgainstHex(bombers, 5, 2, StrengthArtillery);
    ASSERT_GT(kind6, 0);
    AirSupportRecord a;
    {
        ScriptedDice dice{1, 1};
        a = AirSupportStrengths(0, 0, 1);
    }
    EXPECT_EQ(a.sum[StrengthArtillery], kind6);
    EXPECT_EQ(a.sum[StrengthShellWeight], UnitStrengthAgainstHex(bombers, 5, 2, StrengthShellWeight));
    EXPECT_EQ(UnitTable[bombers].SUPPLY, 75);
    EXPECT_EQ(UnitTable[bombers].READINESS, 79);
    EXPECT_NE(UnitTable[bombers].CHARACTERISTICS & CharMovementUsed, 0u);
    // The other force has nothing flying: its record stays empty and nothing is rolled.
    const uint32_t dice = RandomState;
    const AirSupportRecord d = AirSupportStrengths(1, 0, 0);
    EXPECT_EQ(RandomState, dice);
    for (int32_t v : d.sum) EXPECT_EQ(v, 0);
}

TEST_F(BattleTest, RoundsStopAtTheRoundLimitOrTheTurnsEnd) {
    // Two strong sides that cannot finish each other in a round. With one round allowed, or with
    // an attacker that has used 9 tenths of its points (time base 9: the first round reaches 10),
    // exactly one round is fought and the turn's time is the time base + 1.
    const struct {
        int32_t maxRounds;
        int32_t left;  // of 20
        int32_t time;
    } cases[] = {{1, 20, 1}, {99, 2, 10}, {1, 10, 6}};
    for (const auto& c : cases) {
        ResetGameState();
        LoadMapArt({"......", "......", "......", "......"});
        ResetSavedGameValues();
        ClearCombatReport();
        TimeAfterAssaults = 0;
        CurrentForce = 0;
        MaxRoundsPerBattle = c.maxRounds;
        OwnHex(3, 1, 1);
        Hex(3, 1).SideBits |= 0x0F;
        AddUnit("force=1 type=10 at=3,1 rifles=300 ifv=60 chars=1 prof=100");
        Attacker("force=0 type=10 at=2,1 rifles=300 ifv=60 status=10 formation=0 chars=1 prof=100 full=20 left=" +
                 std::to_string(c.left), 3, 1);
        ListBattle(3, 1);
        BattlesInProgress = 1;
        ResolveBattle(0);
        BattlesInProgress = 0;
        EXPECT_EQ(TimeAfterAssaults, c.time) << "max rounds " << c.maxRounds << ", left " << c.left;
    }
}

TEST_F(BattleTest, HeldTownIsNamedOnceInTheNews) {
    // A strong garrison holds a town hex with two place names against a weak attack: one news
    // line names the first place.
    LoadMapArt({"......", "...u..", "......", "......"});
    PlaceNameTable[0] = PlaceName{3, 1, "Kettle"};
    PlaceNameTable[1] = PlaceName{3, 1, "Kettle Bridge"};
    OwnHex(3, 1, 1);
    Hex(3, 1).SideBits |= 0x0F;
    AddUnit("force=1 type=10 at=3,1 rifles=400 ifv=80 chars=1 prof=100");
    Attacker("force=0 type=10 at=2,1 rifles=3 status=10 formation=0 chars=1 prof=100 full=20 left=20", 3, 1);
    ListBattle(3, 1);
    ClearNewsItems();
    BattlesInProgress = 1;
    ResolveBattle(0);
    BattlesInProgress = 0;
    int named = 0;
    for (int i = 0; i < NewsItemCount; ++i) {
        const std::string line(NewsItems[i]);
        if (line.find("successfully defend") != std::string::npos) {
            ++named;
            EXPECT_NE(line.find("Kettle."), std::string::npos) << line;
        }
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(HexTopUnit(3, 1) / UnitsPerForce, 1u);
}

}  // namespace
