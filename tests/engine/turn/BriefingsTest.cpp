// The situation and air briefings' figures and the end-of-scenario text, worked out by hand.
#include "engine/turn/Briefings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/Random.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirCombat.h"
#include "engine/turn/VictoryPoints.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Checks the briefings' figures, their finished sentences and the closing text against values
// worked out by hand. Each test writes the global tables directly, then asks for the result as
// force 0 or force 1 sees it. The same table entry therefore counts as friendly for one viewer and
// as enemy for the other, and most mistakes here would show as a swapped index. The box tests go
// one step further and read the lines built from those figures.
class BriefingsTest : public EventRulesTest {
protected:
    // 99 points on the map: 60 held by force 0 and 39 by force 1; no loss points.
    static void Place99() {
        OwnAll(0);
        Hex(1, 1).VictoryPoints = 60;
        Hex(8, 8).VictoryPoints = 39;
        // The lowest ground bit makes force 1 the holder. It has to be set after OwnAll, which
        // gives the whole map to force 0.
        Hex(8, 8).GroundBits |= 1;
        // With no starting strength there is nothing to lose, so loss penalties stay out of the
        // margin.
        InitialSideStrength[0] = InitialSideStrength[1] = 0;
    }
};

TEST_F(BriefingsTest, TurnsCountFromOneAndOneRemainsOnTheLast) {
    // The calendar counts turns from 0, so a stored 11 is shown as turn 12.
    Calendar.currentTurn = 11;
    Calendar.lastTurn = 11;
    SituationFigures s = ComputeSituationFigures(0);
    EXPECT_EQ(s.turn, 12);
    EXPECT_EQ(s.lastTurn, 12);
    EXPECT_EQ(s.turnsRemaining, 1);
    Calendar.currentTurn = 3;
    // The current turn is counted among those remaining: 11 - 3 + 1 = 9.
    EXPECT_EQ(ComputeSituationFigures(1).turnsRemaining, 9);
}

TEST_F(BriefingsTest, InterdictionIsCappedAtFifty) {
    // The level is doubled and then capped: 25 gives exactly 50, and 26 would give 52 but shows
    // 50.
    const struct {
        int32_t level, shown;
    } cases[] = {{0, 0}, {10, 20}, {25, 50}, {26, 50}, {400, 50}};
    for (const auto& c : cases) {
        // The level is stored under the force that flies the interdiction, so force 0 is shown the
        // entry of force 1.
        TheaterInterdictionLevel[1] = c.level;
        EXPECT_EQ(ComputeSituationFigures(0).interdiction, c.shown) << c.level;
        EXPECT_EQ(ShownInterdiction(c.level), c.shown);
    }
    EXPECT_EQ(ComputeSituationFigures(1).interdiction, 0);  // force 1's enemy flies none
}

TEST_F(BriefingsTest, MarginCarriesTheSignOfTheViewer) {
    Place99();
    // The margin is force 1's points less force 0's: 39 + 61 - 60 = 40. The viewer's side decides
    // only the sign and the wording, not the size.
    EventVictoryPoints[1] = 21 + 40;  // force 1 leads by 40: 5 x 40 / 100 = 2
    ASSERT_EQ(VictoryPointMargin(), 40);
    const SituationFigures zero = ComputeSituationFigures(0), one = ComputeSituationFigures(1);
    EXPECT_EQ(zero.margin, -40);
    EXPECT_EQ(one.margin, 40);
    EXPECT_EQ(zero.totalObjectives, 99);
    EXPECT_EQ(one.totalObjectives, 99);
    EXPECT_EQ(zero.friendlyObjectives, 60);
    EXPECT_EQ(zero.enemyObjectives, 39);
    EXPECT_EQ(one.friendlyObjectives, 39);
    EXPECT_STREQ(zero.levelSentence, "This is a significant defeat.");
    EXPECT_STREQ(one.levelSentence, "This is a significant victory.");
}

TEST_F(BriefingsTest, LossPenaltiesAreEachForcesOwn) {
    Place99();
    // Each penalty follows the force's share of the combined starting strength, here 300 of 400.
    // Whole-number division drops the rest, 74.25 to 74 and 24.75 to 24, so the two add up to 98
    // and not 99.
    InitialSideStrength[0] = 300;  // no units: all of it lost
    InitialSideStrength[1] = 100;
    // Force 0's penalty 99 x 300 x 100 / 400 / 100 = 74; force 1's 24.
    const SituationFigures zero = ComputeSituationFigures(0);
    EXPECT_EQ(zero.friendlyLossPenalty, 74);
    EXPECT_EQ(zero.enemyLossPenalty, 24);
    EXPECT_EQ(ComputeSituationFigures(1).friendlyLossPenalty, 24);
}

TEST_F(BriefingsTest, WeaponsAndAssets) {
    ChemicalWeaponsUsed[1] = 1;
    ChemicalWeaponsEnabled[0] = 1;  // allowed is not used
    // The first number is the allowance per turn, shown as the total, and the second is what is
    // still available.
    NuclearCounter[0] = {3, 1};
    NuclearUsed[1] = 1;
    TheaterRecon[0] = 35;
    // Capacity comes first and the amount still available second; the checks below read them in
    // the other order.
    AirTransportCapacity[0] = {500, 120, 400};
    ForceRecords[0].proficiency = 72;
    ForceRecords[0].supplyLevel = 44;
    const SituationFigures s = ComputeSituationFigures(0);
    EXPECT_FALSE(s.ourChemicals);
    EXPECT_TRUE(s.enemyChemicals);
    EXPECT_EQ(s.nuclearAvailable, 1);
    EXPECT_EQ(s.nuclearTotal, 3);
    EXPECT_TRUE(s.enemyNuclear);
    EXPECT_EQ(s.recon, 35);
    EXPECT_EQ(s.air.available, 120);
    EXPECT_EQ(s.air.capacity, 500);
    EXPECT_EQ(s.proficiency, 72);
    EXPECT_EQ(s.supplyStockpile, 44);
    const SituationFigures enemy = ComputeSituationFigures(1);
    EXPECT_EQ(enemy.nuclearTotal, 0);  // "not using nuclear weapons", whatever force 0 does
    // Force 0 holds a stockpile but its NuclearUsed entry is not set, and holding weapons does not
    // count as using them.
    EXPECT_FALSE(enemy.enemyNuclear);
    EXPECT_TRUE(enemy.ourChemicals);
}

TEST_F(BriefingsTest, AirSuperiorityShownInTwoHundreds) {
    // Division by 200 rounds up, so any strength above 0 shows at least 1: 201 gives (201 + 199) /
    // 200 = 2.
    const struct {
        int32_t strength, shown;
    } cases[] = {{0, 0}, {1, 1}, {200, 1}, {201, 2}, {400, 2}, {401, 3}};
    for (const auto& c : cases) EXPECT_EQ(ShownAirSuperiority(c.strength), c.shown) << c.strength;
}

TEST_F(BriefingsTest, EnemyLossesOverstatedByKHalves) {
    // The shown figure is losses x k / 2, rounded down. One loss with k 3 therefore still shows 1,
    // with k 5 it shows 2, and no losses stay 0 whatever k is.
    const struct {
        int32_t losses, k, shown;
    } cases[] = {{1, 3, 1}, {1, 4, 2}, {1, 5, 2}, {0, 5, 0}, {4, 3, 6}, {4, 5, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShownEnemyAircraftLosses(c.losses, c.k), c.shown) << c.losses << " k " << c.k;
        AircraftLost[1] = c.losses;
        EXPECT_EQ(ComputeAirBriefing(0, c.k).enemyLossesShown, c.shown);
    }
    // Zero is written as a word because the text opens a sentence about destroyed aircraft.
    EXPECT_EQ(AircraftCountText(0), "No");
    EXPECT_EQ(AircraftCountText(7), "7");
}

TEST_F(BriefingsTest, AirBriefingChangesNoUnitAndDrawsNoDie) {
    const uint32_t a = AddUnit("force=0 type=41 at=1,1 fighters=4 status=4 prof=50");
    AddUnit("force=1 type=41 at=5,5 fighters=4 status=3 prof=50");
    AircraftLost[0] = 2;
    TheaterInterdictionLevel[0] = 12;
    TheaterInterdictionLevel[1] = 7;
    // Taken before the generator and the unit table are recorded, so nothing this call does can be
    // counted against the briefing.
    const int32_t s = UnitStrengthAgainstHex(a, 999, 999, StrengthAntiAirHigh);
    const uint32_t dice = RandomState;
    // Static keeps a copy of the whole unit table off the stack.
    static UnitRecord before[UnitCount];
    std::memcpy(before, UnitTable, sizeof before);
    const AirBriefingFigures air = ComputeAirBriefing(0, 4);
    EXPECT_EQ(std::memcmp(before, UnitTable, sizeof before), 0);
    EXPECT_EQ(RandomState, dice);
    EXPECT_EQ(air.friendlyLosses, 2);
    EXPECT_EQ(air.ourSuperiority, ShownAirSuperiority(s));
    // The rounding is written out here as well, so the check does not rest on ShownAirSuperiority
    // alone.
    EXPECT_EQ(air.ourSuperiority, (s + 199) / 200);
    EXPECT_EQ(air.enemySuperiority, ShownAirSuperiority(QuietSideAirSuperiorityStrength(1)));
    // The air briefing gives the level as stored; the situation briefing would double this 12 to
    // 24.
    EXPECT_EQ(air.ourInterdiction, 12);
    EXPECT_EQ(air.enemyInterdiction, 7);
}

TEST_F(BriefingsTest, EndOfScenarioTextByLevel) {
    // Text numbers run one ahead of the array index: texts[1] is number 2, texts[2] number 3 and
    // texts[3] number 4.
    std::snprintf(ScenarioHeader.texts[1], ScenarioTextBytes, "%s", "The north holds.");
    std::snprintf(ScenarioHeader.texts[2], ScenarioTextBytes, "%s", "The south breaks through.");
    std::snprintf(ScenarioHeader.texts[3], ScenarioTextBytes, "%s", "Neither side prevails.");
    // A margin of 20 is the smallest that wins, since 5 x 20 / 100 = 1. At 19 the division gives 0
    // for either force, and the draw text is chosen.
    const struct {
        int32_t margin;
        int number;
        const char* text;
    } cases[] = {
        {-20, 2, "The north holds."},           // level 0: force 0 wins
        {20, 3, "The south breaks through."},   // level 1: force 1 wins
        {19, 4, "Neither side prevails."},      // 5 x 19 / 100 = 0: a draw
        {-19, 4, "Neither side prevails."},
        {0, 4, "Neither side prevails."},
    };
    for (const auto& c : cases) {
        // Each row starts from a fresh game, and Place99 has to follow because the reset comes
        // first. The three texts written above must outlast this call, as they are not written
        // again.
        SetUp();
        Place99();
        EventVictoryPoints[1] = 21 + c.margin;
        ASSERT_EQ(VictoryPointMargin(), c.margin);
        EXPECT_EQ(EndOfScenarioTextNumber(), c.number) << c.margin;
        EXPECT_EQ(EndOfScenarioText(), c.text) << c.margin;
    }
    // The last row left the margin at 0, so the draw text in texts[3] is still the one chosen.
    ScenarioHeader.texts[3][0] = 0;
    EXPECT_EQ(EndOfScenarioText(), "");  // an empty briefing is an empty text
    std::memset(ScenarioHeader.texts[3], 'x', ScenarioTextBytes);  // no terminator: read within its field
    EXPECT_EQ(EndOfScenarioText().size(), static_cast<size_t>(ScenarioTextBytes));
}

}  // namespace

namespace {

TEST_F(BriefingsTest, TheSituationBriefingsBoxes) {
    Calendar.currentTurn = 11;
    Calendar.lastTurn = 11;
    std::strcpy(ForceRecords[0].name, "Northern League");
    // With no allowance per turn the line says that nuclear weapons are not used, instead of
    // giving a stockpile.
    NuclearCounter[0].perTurn = 0;
    NuclearUsed[1] = 1;
    TheaterInterdictionLevel[1] = 40;
    const std::array<BriefingBox, 5> boxes = SituationBriefingBoxes(0);
    ASSERT_EQ(boxes[0].lines.size(), 4u);
    EXPECT_EQ(boxes[0].heading, "");
    EXPECT_EQ(boxes[0].lines[0], "Current Player: Northern League.");
    // Searching with rfind from position 0 tests only how the line begins, which leaves the text
    // inside the bracket open.
    EXPECT_EQ(boxes[0].lines[1].rfind("This is turn 12 (", 0), 0u) << boxes[0].lines[1];
    EXPECT_EQ(boxes[0].lines[3], "Approximate turns remaining: 1.");
    // The stored 40 doubles to 80 and is capped at 50.
    EXPECT_EQ(boxes[1].lines[3], "Enemy interdiction reduces our supply capability by 50%");
    EXPECT_EQ(boxes[2].heading, "Special Weapons");
    EXPECT_EQ(boxes[2].lines[2], "Our forces are not using nuclear weapons.");
    EXPECT_EQ(boxes[2].lines[3], "Enemy forces are using nuclear weapons.");
    NuclearCounter[0].perTurn = 4;
    NuclearCounter[0].available = 1;
    // The boxes are built anew because the array above holds finished text and does not follow the
    // counter. The fraction is available over per turn.
    EXPECT_EQ(SituationBriefingBoxes(0)[2].lines[2], "Our nuclear weapon stockpile: 1/4.");
    EXPECT_EQ(boxes[3].heading, "Theater");
    EXPECT_EQ(boxes[4].heading, "Victory");
    ASSERT_EQ(boxes[4].lines.size(), 3u);
    EXPECT_EQ(boxes[4].lines[2].rfind("Our victory level is ", 0), 0u);
}

// The lines are the text table's: a library's sentences replace them, and a sentence whose
// language goes on after the number fills the two entries after it.
TEST_F(BriefingsTest, ATranslatedTableWritesTheSituationLines) {
    using namespace TextId;
    TheaterInterdictionLevel[1] = 10;  // 20 % shown
    // Read from the figures rather than written as a number, so the expected lines hold whatever
    // sharing the test setup gives.
    const int32_t sharing = ComputeSituationFigures(0).transportSharing;
    // With both entries empty the number follows the sentence, and the interdiction line ends at
    // its percent sign. Once the first entry is filled it replaces the sentence before the number,
    // the second follows the number, and both lines close with a full stop.
    struct Case {
        const char* first;   // the entry after the sentence
        const char* second;  // the entry after that
        std::string transport, interdiction;
    } cases[] = {
        {"", "", "Zuschlag durch Transport " + std::to_string(sharing) + ".", "Abriegelung 20%"},
        {"Der Transport bringt", " Punkte", "Der Transport bringt " + std::to_string(sharing) + " Punkte.",
         "Der Transport bringt 20% Punkte."},
        {"Es fehlen", "", "Es fehlen " + std::to_string(sharing) + ".", "Es fehlen 20%."},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop; when it goes, the English texts return, which the checks
        // after the loop rely on.
        TranslatedTexts german{{SupplyEnhancementDueToForceTransportAssetSharing, "Zuschlag durch Transport"},
                               {SupplyEnhancementDueToForceTransportAssetSharing + 1, c.first},
                               {SupplyEnhancementDueToForceTransportAssetSharing + 2, c.second},
                               {EnemyInterdictionReducesOurSupplyCapabilityBy, "Abriegelung"},
                               {EnemyInterdictionReducesOurSupplyCapabilityBy + 1, c.first},
                               {EnemyInterdictionReducesOurSupplyCapabilityBy + 2, c.second},
                               {SpecialWeapons, "Sonderwaffen"},
                               {CurrentPlayer, "Am Zug:"}};
        const std::array<BriefingBox, 5> boxes = SituationBriefingBoxes(0);
        EXPECT_EQ(boxes[1].lines[2], c.transport) << c.first;
        EXPECT_EQ(boxes[1].lines[3], c.interdiction) << c.first;
        EXPECT_EQ(boxes[2].heading, "Sonderwaffen");
        // The table entry ends at the colon, so the space after it is added when the line is
        // built.
        EXPECT_EQ(boxes[0].lines[0].rfind("Am Zug: ", 0), 0u) << boxes[0].lines[0];
    }
    // The English defaults are back, and the entries after the sentences are empty in English.
    EXPECT_EQ(SituationBriefingBoxes(0)[1].lines[3], "Enemy interdiction reduces our supply capability by 20%");
    EXPECT_STREQ(Text(SupplyEnhancementDueToForceTransportAssetSharing + 1), "");
    EXPECT_STREQ(Text(EnemyInterdictionReducesOurSupplyCapabilityBy + 2), "");
}

TEST_F(BriefingsTest, TheAirBriefingsBoxesAndItsOwnDice) {
    AircraftLost[0] = 0;
    AircraftLost[1] = 1;
    // The factor is passed in, so the same single loss can be shown as 1 with k 3 and as 2 with k
    // 4, without any draw.
    std::array<BriefingBox, 3> boxes = AirBriefingBoxes(0, 3);
    EXPECT_EQ(boxes[0].lines[0], "No friendly aircraft have been destroyed this turn.");
    EXPECT_EQ(boxes[0].lines[1], "1 enemy aircraft have been destroyed this turn.");  // 1 x 3 / 2
    EXPECT_EQ(AirBriefingBoxes(0, 4)[0].lines[1], "2 enemy aircraft have been destroyed this turn.");
    EXPECT_EQ(boxes[1].lines[0], "Our Theater Air Superiority strength is 0.");
    EXPECT_EQ(boxes[2].lines[1],
              "Enemy Theater Interdiction level is " + std::to_string(TheaterInterdictionLevel[1]) + "%");

    // The factor comes from the briefing's own dice: the game's generator does not move.
    const uint32_t before = RandomState;
    // A factor from 3 to 5 means that enemy losses are shown at one and a half to two and a half
    // times their number before rounding down. Twenty draws test the bounds, not that each value
    // turns up.
    for (int i = 0; i < 20; ++i) {
        const int32_t k = DrawAirBriefingFactor();
        EXPECT_GE(k, 3);
        EXPECT_LE(k, 5);
    }
    EXPECT_EQ(RandomState, before);
}

}  // namespace
