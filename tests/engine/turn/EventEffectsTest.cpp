// Event execution: chance rolls, each effect kind's change of the game state, news, states,
// withdrawals and disbanding, and the helpers the effects use.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/NewsLines.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/EventEffects.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/TheaterOptionRules.h"
#include "state/SavedGameValues.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitTable.h"
#include "state/Weather.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name. The
// table-driven tests call its inherited SetUp() themselves to start each row in a fresh game.
class EventEffectTest : public EventRulesTest {};

// Compares whole lines, so a news line that only contains the text does not count. The test of the
// cancelled event needs this: "Landing" has to be absent while "Cancel event #4: Landing" is
// there.
bool NewsHas(const char* text) {
    for (int i = 0; i < NewsItemCount; ++i)
        if (std::strcmp(NewsItems[i], text) == 0) return true;
    return false;
}

// One row of the effect table. The event is written to slot 0 first, then before() prepares the
// game around it, ExecuteEvent(0) runs, and check() looks at the global state. The functions
// capture nothing and work on the game's global tables directly.
struct EffectCase {
    const char* name;
    EventSetup event;
    std::function<void()> before;
    std::function<void()> check;  // EXPECTs on the state after
};

// Runs one effect per row and checks the part of the state it should change. A row whose check
// does nothing only requires that ExecuteEvent() comes back, as with a negative event number or a
// hex off the map.
TEST_F(EventEffectTest, EachEffectChangesItsPartOfTheGame) {
    // Fills the place of a before or check that has nothing to do. An empty std::function would
    // throw std::bad_function_call when the loop calls it.
    auto none = [] {};
    // The row names count forces from 1, the tables from 0, so "Victory 1+" changes index 0.
    // Values are cut to their range instead of wrapping: supply 80 + 30 = 110 becomes 100, and 20
    // - 30 becomes 0. Subtracting INT32_MIN from 20 does not fit in 32 bits; the expected 100
    // shows that the sum has to be formed without overflow before it is clamped.
    const std::vector<EffectCase> cases = {
        {"Victory 1+", Ev().effect(1).value(7), [] { EventVictoryPoints[0] = 3; },
         [] { EXPECT_EQ(EventVictoryPoints[0], 10); EXPECT_EQ(EventVictoryPoints[1], 0); }},
        {"Victory 2+ saturates", Ev().effect(2).value(INT32_MAX), [] { EventVictoryPoints[1] = 5; },
         [] { EXPECT_EQ(EventVictoryPoints[1], INT32_MAX); }},
        {"Storms raise the one weather-restart flag", Ev().effect(5), none, [] { EXPECT_EQ(WeatherRestartFlag, 1); }},
        {"Cool front", Ev().effect(6), none, [] { EXPECT_EQ(EventCoolFrontFlag, 1); }},
        {"Warm front", Ev().effect(7), none, [] { EXPECT_EQ(EventWarmFrontFlag, 1); }},
        {"End victory 2", Ev().effect(9), none, [] { EXPECT_EQ(EndVictoryFlags[1], 1); EXPECT_EQ(EndVictoryFlags[0], 0); }},
        {"End normal", Ev().effect(10), none, [] { EXPECT_EQ(EventEndFlag, 1); }},
        {"Use chemicals 2", Ev().effect(14), none, [] { EXPECT_EQ(ChemicalWeaponsEnabled[1], 1); }},
        {"Nuclear OK 1", Ev().effect(15).value(3), none, [] { EXPECT_EQ(NuclearCounter[0].perTurn, 3); }},
        {"Supply 1+ clamps at 100", Ev().effect(19).value(30), [] { ForceRecords[0].supplyLevel = 80; },
         [] { EXPECT_EQ(ForceRecords[0].supplyLevel, 100); }},
        {"Supply 1- 30 on 20 leaves 0", Ev().effect(21).value(30), [] { ForceRecords[0].supplyLevel = 20; },
         [] { EXPECT_EQ(ForceRecords[0].supplyLevel, 0); }},
        {"Supply 2- by a huge value", Ev().effect(22).value(INT32_MIN), [] { ForceRecords[1].supplyLevel = 20; },
         [] { EXPECT_EQ(ForceRecords[1].supplyLevel, 100); }},
        {"Cancel event", Ev().effect(24).value(5), [] { EventTable[5] = EventTable[0]; EventTable[5].state = 4; },
         [] { EXPECT_EQ(EventTable[5].state, EventCancelled); }},
        {"Enable event", Ev().effect(25).value(5), [] { EventTable[5] = EventTable[0]; EventTable[5].state = 6; },
         [] { EXPECT_EQ(EventTable[5].state, EventArmed); }},
        {"Enable event: negative number ignored", Ev().effect(25).value(-1), none, none},
        {"Theater recon 2 adds", Ev().effect(27).value(4), [] { TheaterRecon[1] = 2; }, [] { EXPECT_EQ(TheaterRecon[1], 6); }},
        {"Guerrillas 1", Ev().effect(28).value(9), none, [] { EXPECT_EQ(GuerrillaLevel[0], 9); }},
        {"Air transport 2", Ev().effect(31).value(40), none,
         [] {
             // One VALUE fills all three fields of the record, so each is checked; setting only
             // the capacity would leave the other two at their old numbers.
             EXPECT_EQ(AirTransportCapacity[1].capacity, 40);
             EXPECT_EQ(AirTransportCapacity[1].available, 40);
             EXPECT_EQ(AirTransportCapacity[1].lastTurn, 40);
         }},
        {"Sea transport 1", Ev().effect(32).value(12), none, [] { EXPECT_EQ(SeaTransportCapacity[0].available, 12); }},
        {"Rail transport 2", Ev().effect(35).value(8), none, [] { EXPECT_EQ(RailTransportCapacity[1].capacity, 8); }},
        {"Shock 2", Ev().effect(38).value(150), none, [] { EXPECT_EQ(ForceShock[1], 150); }},
        {"Rail repair 1", Ev().effect(39).value(3), none, [] { EXPECT_EQ(RailRepairRate[0], 3); }},
        {"Rail damage 2", Ev().effect(42).value(30), none, [] { EXPECT_EQ(RailDamageChance[1], 30); }},
        {"Supply radius 1 clamps at 25", Ev().effect(43).value(40), none, [] { EXPECT_EQ(SupplyRadius[0], 25); }},
        {"Supply radius 2 clamps at 0", Ev().effect(44).value(-4), none, [] { EXPECT_EQ(SupplyRadius[1], 0); }},
        {"Air Shock 1", Ev().effect(45).value(70), none, [] { EXPECT_EQ(ForceAirShock[0], 70); }},
        {"Cease Fire", Ev().effect(47), none, [] { EXPECT_EQ(CeaseFireActive, 1u); }},
        {"Open Fire", Ev().effect(48), [] { CeaseFireActive = 1; }, [] { EXPECT_EQ(CeaseFireActive, 0u); }},
        {"Remove zone 2", Ev().effect(53), [] { Hex(3, 3).ChangeBits = 0x1F; Hex(9, 9).ChangeBits = 0x10; },
         [] { EXPECT_EQ(Hex(3, 3).ChangeBits, 0x0F); EXPECT_EQ(Hex(9, 9).ChangeBits, 0); }},
        {"Strategic bias 2 clamps at 4", Ev().effect(55).value(9), none, [] { EXPECT_EQ(POExternalBias[1], 4u); }},
        {"Variable +", Ev().effect(58).value(5), [] { EventVariable = 2; }, [] { EXPECT_EQ(EventVariable, 7); }},
        {"Variable - stops at 0", Ev().effect(59).value(5), [] { EventVariable = 2; }, [] { EXPECT_EQ(EventVariable, 0); }},
        {"Force 2 track admits 3", Ev().effect(63).value(3), none, [] { EXPECT_EQ(ObjectiveTrackInUse[1], 3); }},
        {"Force 1 track clamps", Ev().effect(62).value(-2), [] { ObjectiveTrackInUse[0] = 2; },
         [] { EXPECT_EQ(ObjectiveTrackInUse[0], 0); }},
        {"Pestilence 2", Ev().effect(69).value(15), none, [] { EXPECT_EQ(PestilenceLevel[1], 15); }},
        {"Refugees 1 mark force 0's hexes within the radius", Ev().effect(3).value(1).x(4).y(4),
         [] {
             // Has to come before the single hex is changed: OwnAll() rewrites the owner bit of
             // every hex and would wipe out the exception made on the next line.
             OwnAll(0);
             Hex(4, 5).GroundBits |= 1;  // force 1's
         },
         [] {
             // The mask 0xC0 reads both refugee bits together, so 0x40 means that bit 6 is set and
             // also that bit 7 stayed clear. With VALUE 1 around (4,4) the neighbour (5,4) is
             // marked, while (4,6), two hexes away, is not.
             EXPECT_EQ(Hex(4, 4).SideBits & 0xC0, 0x40);
             EXPECT_EQ(Hex(5, 4).SideBits & 0xC0, 0x40);
             EXPECT_EQ(Hex(4, 5).SideBits & 0xC0, 0) << "the other force's hex";
             EXPECT_EQ(Hex(4, 6).SideBits & 0xC0, 0) << "beyond the radius";
         }},
        {"Set ownership 2", Ev().effect(57).x(2).y(2), [] { OwnAll(0); }, [] { EXPECT_EQ(Hex(2, 2).GroundBits & 1, 1); }},
        {"Set ownership 2: not while force 0 holds it", Ev().effect(57).x(2).y(2),
         [] { OwnAll(0); AddUnit("force=0 type=10 rifles=5 at=2,2"); }, [] { EXPECT_EQ(Hex(2, 2).GroundBits & 1, 0); }},
        {"Set ownership 1: not on water", Ev().effect(56).x(2).y(2),
         [] { OwnAll(1); Hex(2, 2).TerrainLayers[LayerShallowWater] = LayerWholeHex; },
         [] { EXPECT_EQ(Hex(2, 2).GroundBits & 1, 1); }},
        {"Set ownership 1: off the map", Ev().effect(56).x(-1).y(400), none, none},
        {"Theater Option 1: the news names it and is not posted", Ev().effect(60).value(12).news("Call the fleet"), none,
         [] {
             // The effect turns the event's fields into an option: NEWS becomes its name and VALUE
             // 12 the number of the event it stands for. The text is used up as a name, which is
             // why it must not appear as news too.
             EXPECT_EQ(TheaterOptionCount(0), 1);
             EXPECT_STREQ(TheaterOptionTable[0][0].name, "Call the fleet");
             EXPECT_EQ(TheaterOptionTable[0][0].event, 12u);
             EXPECT_FALSE(NewsHas("Call the fleet"));
         }},
        {"Theater Option 2 withdrawn by 998", Ev().effect(61).value(998).news("Call the fleet"),
         [] { AddTheaterOption(1, "Call the fleet", 12); }, [] { EXPECT_EQ(TheaterOptionCount(1), 0); }},
        {"Nuclear Attack: pending, no news", Ev().effect(67).news("Boom"), none,
         [] { EXPECT_EQ(EventTable[0].state, EventNuclearPending); EXPECT_FALSE(NewsHas("Boom")); }},
        {"News only posts its news", Ev().effect(11).news("The scenario begins."), none,
         [] { EXPECT_TRUE(NewsHas("The scenario begins.")); EXPECT_EQ(EventTable[0].state, EventFired); }},
        {"a repeatable event stays repeatable", Ev().effect(11).state(3), none, [] { EXPECT_EQ(EventTable[0].state, 3u); }},
    };
    // The order in this loop matters: a clean game, the event, the row's own preparation, the
    // execution, then the check.
    for (const EffectCase& c : cases) {
        // The test framework calls SetUp() once per test, not per row. Without this call the
        // points, flags and fired events of one row would still be there in the next.
        SetUp();
        // Written ahead of before(), because the rows "Cancel event" and "Enable event" copy
        // EventTable[0] into slot 5 to get a defined target.
        SetEvent(0, c.event);
        c.before();
        ExecuteEvent(0);
        // Adds the row's name to a failure inside check(). The trace ends with the loop body, so
        // it never sticks to the following row.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// An event fires when its roll is not above CHANCE. The test looks at three results together,
// since a cancelled event must neither change the variable nor post its news.
TEST_F(EventEffectTest, ChanceIsFiftyWithoutTheOptionAndRolledWithIt) {
    // The dice field holds the draws the row hands out. It stays empty where the option is off,
    // because the roll is then the fixed 50 and no die is needed.
    struct Case {
        uint32_t option;
        int32_t chance;
        std::vector<int32_t> dice;
        uint32_t state;
    };
    // Both sides of the limit are covered. With the option off, 50 against 50 fires and 50 against
    // 49 cancels. With it on, a roll of 30 against 30 fires and 31 cancels; a CHANCE of 0 loses
    // even to a roll of 1.
    const Case cases[] = {
        {0, 50, {}, EventFired},   {0, 49, {}, EventCancelled}, {1, 30, {30}, EventFired},
        {1, 30, {31}, EventCancelled}, {1, 100, {100}, EventFired}, {1, 0, {1}, EventCancelled},
    };
    for (const Case& c : cases) {
        SetUp();
        GameOptionFlags[OptionScenarioVariability] = c.option;
        // Effect 58 adds VALUE to EventVariable, so a single run shows up as exactly 1.
        SetEvent(0, Ev().effect(58).value(1).chance(c.chance).news("fired"));
        // Made anew for each row, so a row starts with its own draws only.
        ScriptedDice dice{};
        for (int32_t v : c.dice) dice.Add({v});
        ExecuteEvent(0);
        EXPECT_EQ(EventTable[0].state, c.state) << c.option << " " << c.chance;
        // The state alone would not prove much: this catches an event that is marked as cancelled
        // but has changed the game all the same.
        EXPECT_EQ(EventVariable, c.state == EventFired ? 1 : 0);
        EXPECT_EQ(NewsHas("fired"), c.state == EventFired);
    }
}

// CHANCE 0 lies below the fixed roll of 50, so the event is cancelled without any dice. The text
// counts events from 1, so index 3 is told as #4.
TEST_F(EventEffectTest, CancelledEventTellsTheDebugNewsOnlyWithTheSwitch) {
    SetEvent(3, Ev().effect(11).chance(0).news("Landing"));
    // The switch is a global, so it is on for this one call only and cannot affect what runs
    // later.
    UberdudeSwitch = 1;
    ExecuteEvent(3);
    UberdudeSwitch = 0;
    EXPECT_TRUE(NewsHas("Cancel event #4: Landing"));
    EXPECT_FALSE(NewsHas("Landing"));
}

// Effect 17 scales the replacement rates of force 0 by VALUE per cent. The test follows the two
// roundings with fixed draws, then checks that 0 per cent stops the replacements altogether.
TEST_F(EventEffectTest, ReplacementRatesScaleByChanceRounding) {
    // Each rate: a first rounding decides between "at least 2" and 1; a second, fresh one gives
    // the new rate.
    ReplacementPool[0 * EquipmentCount + KitRifles].rate = 10;
    // The pool is one flat array with the records of force 0 first and those of force 1 after
    // them, so the index is force * EquipmentCount + item. The "0 *" only keeps the three lines
    // alike.
    ReplacementPool[0 * EquipmentCount + KitTrucks].rate = 3;
    ReplacementPool[1 * EquipmentCount + KitRifles].rate = 10;  // the other force
    SetEvent(0, Ev().effect(17).value(50));
    {
        // Rifles 10 x 50 %: 5 exactly (the draws beyond 0 % never round up), twice; trucks 3 x 50 % =
        // 1.5: the first rounds down to 1, so the rate becomes 1 without a second draw.
        ScriptedDice dice{100, 100, 51};
        // The three draws are taken in the order of the items: rifles use 100 and 100, trucks use
        // 51. A change in the number or order of draws would shift them and give other rates.
        ExecuteEvent(0);
    }
    EXPECT_EQ(ReplacementPool[KitRifles].rate, 5u);
    EXPECT_EQ(ReplacementPool[KitTrucks].rate, 1u);
    // Same item and same starting rate as the rifles above, but in the other force's half of the
    // pool, so it has to keep its 10.
    EXPECT_EQ(ReplacementPool[EquipmentCount + KitRifles].rate, 10u);
    // Writing the event again also arms it again, since the first run left it fired. No dice are
    // scripted now, so the result may not hang on a draw: 0 per cent gives 0 and not the lowest
    // rate of 1 seen above.
    SetEvent(0, Ev().effect(17).value(0));
    ExecuteEvent(0);
    EXPECT_EQ(ReplacementPool[KitRifles].rate, 0u);
    EXPECT_EQ(ReplacementPool[KitTrucks].rate, 0u);
}

// The event names unit 20 only. That unit is divided, so its strength lies in the parts that point
// to it through parent, and disbanding has to find and take out all three records.
TEST_F(EventEffectTest, WithdrawAndDisbandTakeTheUnitAndItsParts) {
    OwnAll(0);
    // The divided unit has no rifles of its own (0 of 10), so whatever reaches the pool has to
    // come from its parts.
    const uint32_t whole = AddUnit("id=20 force=0 type=10 rifles=0/10 status=24");
    const uint32_t partA = AddUnit("id=21 force=0 type=10 rifles=4/5 trucks=2 at=3,3 parent=20");
    const uint32_t partB = AddUnit("id=22 force=0 type=10 rifles=3/5 at=3,3 parent=20");
    // Stands in the same hex as the parts but belongs to no divided unit. It shows that the stack
    // is linked up again and that neighbours are not taken along.
    const uint32_t other = AddUnit("id=23 force=0 type=10 rifles=6 at=3,3");
    SetEvent(0, Ev().effect(64).value(20));
    ExecuteEvent(0);
    for (uint32_t u : {whole, partA, partB}) {
        EXPECT_EQ(UnitTable[u].STATUS, StatusWithdrawn) << u;
        EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & (1u << 31)) << u;
        // Bit 19 is what tells the two ways of leaving apart in this test: disbanding clears it,
        // while the plain withdrawal further down keeps it set.
        EXPECT_FALSE(UnitTable[u].CHARACTERISTICS & (1u << 19)) << u;
        EXPECT_EQ(UnitTable[u].X, NoHex) << u;
        // Adding the two counts checks both in one go: the sum is 0 only when neither the items
        // nor the MAX beside them are left.
        for (const EquipmentSlot& s : UnitTable[u].EQUIPMENT) EXPECT_EQ(s.NUMBER + s.MAX, 0u) << u;
    }
    // Only items really present go back: 0 + 4 + 3 = 7 rifles and 2 trucks. The gaps up to MAX,
    // such as 4 of 5, add nothing.
    EXPECT_EQ(ReplacementPool[KitRifles].available, 7u);
    EXPECT_EQ(ReplacementPool[KitTrucks].available, 2u);
    EXPECT_EQ(HexTopUnit(3, 3), other) << "the stack closes over the units taken out";
    EXPECT_EQ(UnitTable[other].NextInStack, NoUnit);

    // Withdrawn, not disbanded: the items stay and the unit may come back.
    const uint32_t w = AddUnit("id=30 force=0 type=10 rifles=5 at=4,4");
    // Called directly with the unit number; the second argument chooses between disbanding (true)
    // and withdrawing (false).
    WithdrawUnit(30, false);
    EXPECT_EQ(UnitTable[w].STATUS, StatusWithdrawn);
    EXPECT_TRUE(UnitTable[w].CHARACTERISTICS & (1u << 19));
    EXPECT_EQ(UnitTable[w].EQUIPMENT[0].NUMBER, 5u);
    // Unlike its items, the unit's place on the map is given up: the hex has to be empty
    // afterwards.
    EXPECT_EQ(HexTopUnit(4, 4), NoUnit);
}

// The unit sits at number 0 on purpose. If a negative number were raised to 0 instead of being
// refused, this unit would be withdrawn and the checks at the end would fail.
TEST_F(EventEffectTest, OutOfRangeUnitNumbersDoNothing) {
    const uint32_t u = AddUnit("id=0 force=0 type=10 rifles=5 at=1,1");
    // Tries numbers just below and far below the range, and 4000, which the event table queries
    // also use for "no unit".
    WithdrawUnit(-1, true);
    WithdrawUnit(-4000, false);
    WithdrawUnit(4000, true);
    // The same numbers have to be refused when they come from an event's VALUE, both for the
    // effect that takes one unit (12) and for the one that takes a whole army (36).
    SetEvent(0, Ev().effect(12).value(-1));
    ExecuteEvent(0);
    SetEvent(0, Ev().effect(36).value(-2));
    ExecuteEvent(0);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    EXPECT_EQ(HexTopUnit(1, 1), u);
    // An event number outside the table is answered with false, so a caller can tell that nothing
    // was executed.
    EXPECT_FALSE(ExecuteEvent(-1));
    EXPECT_FALSE(ExecuteEvent(999));
}

// VALUE names just one unit, 5. Its force and the colour in its IconWord decide who leaves, so
// unit 6 goes as well without being named.
TEST_F(EventEffectTest, WithdrawArmyTakesOnlyTheEventForcesUnitsOfThatColour) {
    const uint32_t a = AddUnit("id=5 force=0 type=10 rifles=5 at=1,1");
    const uint32_t b = AddUnit("id=6 force=0 type=10 rifles=5 at=2,1");
    const uint32_t c = AddUnit("id=7 force=0 type=10 rifles=5 at=3,1");
    const uint32_t enemy = AddUnit("id=2005 force=1 type=10 rifles=5 at=8,8");
    // IconWord holds the type in its low part and the colour in steps of 128, so TypeInfantry +
    // 128 * 3 is infantry of colour 3.
    UnitTable[a].IconWord = UnitTable[b].IconWord = TypeInfantry + 128 * 3;
    // The same type with colour 4: this unit stays, which proves that the colour is compared and
    // not just the type.
    UnitTable[c].IconWord = TypeInfantry + 128 * 4;
    // The whole word equals that of unit 5, so only the force can keep this unit in play.
    UnitTable[enemy].IconWord = TypeInfantry + 128 * 3;
    SetEvent(0, Ev().effect(36).value(5));
    ExecuteEvent(0);
    EXPECT_EQ(UnitTable[a].STATUS, StatusWithdrawn);
    EXPECT_EQ(UnitTable[b].STATUS, StatusWithdrawn);
    EXPECT_EQ(UnitTable[c].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[enemy].STATUS, StatusMobile) << "the other force keeps its units of the same colour";
    EXPECT_EQ(UnitTable[1999].STATUS, StatusNotDeployed) << "empty records are left alone";
}

// VALUE holds force and formation in one number: 404 = 1 * 400 + 4, formation 4 of force 1. X
// carries the orders and Y the loss emphasis. The hold flag on the units has to follow the orders
// in both directions.
TEST_F(EventEffectTest, FormationOrdersHoldGarrisonsAndReleaseOthers) {
    const uint32_t u = AddUnit("id=2003 force=1 type=10 rifles=5 at=2,2 formation=4");
    SetEvent(0, Ev().effect(51).value(404).x(11).y(0));
    ExecuteEvent(0);
    EXPECT_EQ(Formation(1, 4)->orders, OrdersGarrison);
    EXPECT_EQ(Formation(1, 4)->lossEmphasis, 0u);
    // The orders belong to the formation, but the hold is kept in each unit's flags, so the effect
    // has to reach the units too.
    EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharFormationHold);
    SetEvent(0, Ev().effect(51).value(404).x(40).y(7));  // orders and emphasis clamped
    ExecuteEvent(0);
    // X 40 is cut to 11, the highest orders, which is Garrison; Y 7 is cut to 2.
    EXPECT_EQ(Formation(1, 4)->orders, OrdersGarrison);
    EXPECT_EQ(Formation(1, 4)->lossEmphasis, 2u);
    SetEvent(0, Ev().effect(51).value(404).x(1).y(1));
    // With the switch on, the change of orders is also told in the news, which the search below
    // looks for.
    UberdudeSwitch = 1;
    ExecuteEvent(0);
    UberdudeSwitch = 0;
    EXPECT_EQ(Formation(1, 4)->orders, OrdersAttack);
    EXPECT_FALSE(UnitTable[u].CHARACTERISTICS & CharFormationHold);
    bool told = false;
    // Searches for a part of the line, unlike NewsHas(), because the text around these words does
    // not matter here.
    for (int i = 0; i < NewsItemCount; ++i) told = told || std::strstr(NewsItems[i], "orders to Attack, emphasis") != nullptr;
    EXPECT_TRUE(told);
    // A formation without units is left alone.
    Formation(0, 9)->orders = OrdersWait;
    // Formation 9 has no units, so even valid orders must not replace the Wait set above.
    SetFormationOrdersByEvent(0, 9, 11, 0);
    EXPECT_EQ(Formation(0, 9)->orders, OrdersWait);
    // A negative formation and a force that does not exist. There is no result to compare; the
    // calls only have to return without touching anything outside the tables.
    SetFormationOrdersByEvent(0, -1, 11, 0);
    SetFormationOrdersByEvent(3, 1, 11, 0);
}

// VALUE is the mode here: 0 adds a supply point at X, Y and 1 removes the one that is there.
// Effect 49 works on the list of force 0 and effect 50 on that of force 1. An x of 999 marks a
// free entry.
TEST_F(EventEffectTest, SupplyPointsByEvents) {
    SetEvent(0, Ev().effect(49).value(0).x(3).y(4));
    ExecuteEvent(0);
    EXPECT_TRUE(SupplyPointList[0][0].x == 3 && SupplyPointList[0][0].y == 4);
    SetEvent(0, Ev().effect(49).value(1).x(5).y(5));  // not a supply point: nothing
    ExecuteEvent(0);
    // Counts the entries in use, so the failed removal can neither have taken the point at (3,4)
    // nor have added one at (5,5).
    int points = 0;
    for (const SupplyPoint& p : SupplyPointList[0]) points += p.x != 999;
    EXPECT_EQ(points, 1);
    SetEvent(0, Ev().effect(49).value(1).x(3).y(4));
    ExecuteEvent(0);
    EXPECT_EQ(SupplyPointList[0][0].x, 999u);
    SetEvent(0, Ev().effect(50).value(2).x(3).y(4));  // other modes do nothing
    ExecuteEvent(0);
    EXPECT_EQ(SupplyPointList[1][0].x, 999u);
    // A full list takes no more.
    for (SupplyPoint& p : SupplyPointList[1]) p = {1, 1, 0};
    // Each entry was just set to (1,1). If one of them had been overwritten by the new point, its
    // x would now read 3.
    SetEvent(0, Ev().effect(50).value(0).x(3).y(4));
    ExecuteEvent(0);
    for (const SupplyPoint& p : SupplyPointList[1]) EXPECT_EQ(p.x, 1u);
}

// Effects 65 and 66 run the event named by VALUE, but only if the computer plays force 1 or force
// 2 respectively. The setting 2 leaves force 1 to a player and 0 gives it to the computer, which
// the change of EventVariable from 0 to 1 shows.
TEST_F(EventEffectTest, ComputerOpponentActivationOnlyForAComputerForce) {
    SetEvent(0, Ev().effect(65).value(1));
    // Its trigger waits for a variable of 1000, which is never reached here, so only the
    // activation can run it.
    SetEvent(1, Ev().trigger(14).value(1000).effect(58).value(1));
    ComputerPlayerSetting = 2;
    ExecuteEvent(0);
    EXPECT_EQ(EventVariable, 0);
    // The event has already been executed and is no longer armed, so it is written again before
    // the second try.
    SetEvent(0, Ev().effect(65).value(1));
    ComputerPlayerSetting = 0;
    ExecuteEvent(0);
    EXPECT_EQ(EventVariable, 1);
    SetEvent(0, Ev().effect(66).value(1));
    ExecuteEvent(0);
    EXPECT_EQ(EventVariable, 1) << "force 2 is not computer-played";
}

// Effect 23 runs the event named by VALUE at once. Three tries that must fail come first, then one
// that must work.
TEST_F(EventEffectTest, ActivateEventNeedsADefinedOtherTargetAndAnArmedSource) {
    // The target adds 1 each time it runs, so EventVariable counts the activations.
    SetEvent(1, Ev().trigger(14).effect(58).value(1));
    SetEvent(0, Ev().effect(23).value(0));  // itself
    ExecuteEvent(0);
    SetEvent(0, Ev().effect(23).value(2));  // undefined
    ExecuteEvent(0);
    SetEvent(0, Ev().effect(23).value(1).state(6));  // source not armed
    ExecuteEvent(0);
    // One check is enough for all three tries, since any of them would have left at least 1
    // behind.
    EXPECT_EQ(EventVariable, 0);
    SetEvent(0, Ev().effect(23).value(1));
    EventTable[1].state = EventCancelled;  // the target's own state plays no part
    ExecuteEvent(0);
    EXPECT_EQ(EventVariable, 1);
}

}  // namespace
