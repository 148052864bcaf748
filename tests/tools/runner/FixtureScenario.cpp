// The runner's fixture scenario, written with the test kit.
#include "tests/tools/runner/FixtureScenario.h"

#include <cstdio>
#include <cstring>

#include "core/NewsLines.h"
#include "core/SettingsFile.h"
#include "engine/turn/EventEffects.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/NewsLog.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EventTable.h"
#include "state/MapGrid.h"
#include "state/NewScenario.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "state/Weather.h"
#include "tests/kit/GameKit.h"

namespace {

struct FixtureEvent {
    uint32_t trigger;
    int32_t turn, variable, value;
    uint32_t effect;
    const char* news;
};

void WriteEvent(int32_t i, const FixtureEvent& f) {
    ClearEvent(i);
    EventRecord& e = EventTable[i];
    e.TRIGGER = f.trigger;
    e.TURN = f.turn;
    e.VARIABLE = f.variable;
    e.VALUE = f.value;
    e.EFFECT = f.effect;
    e.state = EventArmed;
    e.CONTINGENCY = NoEvent;
    e.CHANCE = 100;
    std::strncpy(e.NEWS, f.news, sizeof e.NEWS - 1);
}

}  // namespace

void BuildFixtureScenario() {
    ResetGameState();
    // What the kit leaves alone but a game carries from one run to the next.
    ResetSavedGameValues();
    ClearNewsItems();
    for (int32_t i = 0; i < EventCount; ++i) ClearEvent(i);
    std::memset(EventFiredThisTurn, 0, sizeof EventFiredThisTurn);
    std::memset(EventExecuting, 0, sizeof EventExecuting);
    EventCoolFrontFlag = EventWarmFrontFlag = EventEndFlag = 0;
    EndVictoryFlags[0] = EndVictoryFlags[1] = 0;
    MarkNewsShown();
    // A scenario header as a new scenario has it, so the fixture can also be written to a file.
    InitScenarioHeader();
    std::memset(ScenarioHeader.title, 0, sizeof ScenarioHeader.title);
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "Harrow Fixture");
    ScenarioHeader.firstForce = 0;
    std::memset(&PbemRecord, 0, sizeof PbemRecord);
    HeadRecord.pbemTurnFlag = 0;

    LoadMapArt({"....hh.~..ff..h.",
                "..f.hh.~..ff..h.",
                "..f....~........",
                "...u...~....u...",
                "=======~========",
                ".......~........",
                ".M.....~.....f..",
                ".M....c~c....f..",
                "......c~c.......",
                "....hh.~..hh...."});
    AddLayer(7, 4, LayerRoad);  // the road bridges the river
    JoinMapFeatures();
    // The west bank is force 0's, the river and the east bank force 1's.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y)
            Hex(x, y).GroundBits = static_cast<uint8_t>((Hex(x, y).GroundBits & ~1) | (x >= 7 ? 1 : 0));

    // Day turns from 5 June 1991; the scenario runs 20 turns.
    Calendar = CalendarRecord{2, 0, 4, 5, 1990, 0, 19};
    GameOptionFlags[OptionWeather] = 1;  // weather
    Environment = {1, 0, 2, 4, NoHex, NoHex};
    for (ZoneWeatherState& z : ZoneWeather) z = {2, 4, 0};

    AddUnit("id=1 force=0 type=10 size=3 at=5,4 rifles=30 mortars=6 trucks=8 formation=0 name=Lancers");
    AddUnit("id=2 force=0 type=10 size=3 at=5,2 rifles=24 trucks=6 formation=0 name=Borderers");
    AddUnit("id=3 force=0 type=10 size=3 at=4,6 tanks=12 trucks=4 formation=1 name=Ironsides");
    AddUnit("id=4 force=0 type=10 size=2 at=2,4 rifles=10 sappers=4 formation=1 name=Pioneers");
    const uint32_t late = AddUnit("id=5 force=0 type=10 size=3 status=1 rifles=20 trucks=6 formation=1 name=Reserve");
    UnitTable[late].ENTRY = 2;
    UnitTable[late].GOINGTOX = FixtureArrivalX;
    UnitTable[late].GOINGTOY = FixtureArrivalY;

    AddUnit("id=2001 force=1 type=10 size=3 at=9,4 rifles=30 trucks=8 formation=0 name=Guards");
    AddUnit("id=2002 force=1 type=10 size=3 at=9,7 rifles=20 mortars=4 formation=0 name=Fusiliers");
    AddUnit("id=2003 force=1 type=10 size=3 at=11,2 tanks=10 trucks=4 formation=1 name=Cuirassiers");
    AddUnit("id=2004 force=1 type=10 size=2 at=13,5 rifles=12 scouts=3 formation=1 name=Outriders");
    const uint32_t held = AddUnit("id=2005 force=1 type=10 size=3 status=2 rifles=18 trucks=4 formation=1 name=Levies");
    UnitTable[held].ENTRY = 2;  // waits for event 2
    UnitTable[held].GOINGTOX = 15;
    UnitTable[held].GOINGTOY = 4;

    SupplyPointList[0][0] = {1, 4, 50};
    SupplyPointList[1][0] = {14, 4, 50};

    // Turn index 1: Blue's 25 points; index 3: the storm; from index 2 with a spread of two: Red's
    // reserves (the variable goes to 10, which brings Red's 10 points: one value serves as the
    // trigger's threshold and the effect's amount).
    WriteEvent(0, {3, 1, 0, 25, 1, "Blue Force holds the Harrow bridge."});
    WriteEvent(1, {3, 3, 0, 0, 5, "A storm breaks over the valley."});
    WriteEvent(2, {3, 2, 2, 10, 58, "Red Force reserves are released."});
    WriteEvent(3, {14, 0, 0, 10, 2, "Red Force rallies behind the river."});
}
