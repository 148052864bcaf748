/*
 * Brings the global game state to a known start for the event tests and writes events and hex
 * owners into it. SetUp() clears saved values, news, event slots and flags and loads an open map
 * of ten by ten hexes; SetEvent() and OwnAll() then build on that, so a later SetUp() undoes them.
 */
#include "tests/engine/turn/EventTestSupport.h"

#include <cstring>

#include "core/NewsLines.h"
#include "engine/turn/EventEffects.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/NewsLog.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioHeader.h"

void EventRulesTest::SetUp() {
    GameTest::SetUp();
    InstallHeadlessServices();
    ResetSavedGameValues();
    ClearNewsItems();
    for (int32_t i = 0; i < EventCount; ++i) ClearEvent(i);
    std::memset(EventFiredThisTurn, 0, sizeof EventFiredThisTurn);
    std::memset(EventExecuting, 0, sizeof EventExecuting);
    EventCoolFrontFlag = EventWarmFrontFlag = EventEndFlag = 0;
    EndVictoryFlags[0] = EndVictoryFlags[1] = 0;
    MarkNewsShown();
    HeadRecord.pbemTurnFlag = 0;
    LoadMapArt({"..........",
                "..........",
                "..........",
                "..........",
                "..........",
                "..........",
                "..........",
                "..........",
                "..........",
                ".........."});
}

void EventRulesTest::SetEvent(int32_t i, const EventSetup& s) {
    ClearEvent(i);
    EventRecord& e = EventTable[i];
    e.TRIGGER = s.trigger_;
    e.EFFECT = s.effect_;
    e.VALUE = s.value_;
    e.X = s.x_;
    e.Y = s.y_;
    e.TURN = s.turn_;
    e.state = s.state_;
    e.CONTINGENCY = s.contingency_;
    e.CHANCE = s.chance_;
    e.VARIABLE = s.variable_;
    // Longer news is cut. The last byte is not written here and stays as ClearEvent() left it.
    std::strncpy(e.NEWS, s.news_.c_str(), sizeof e.NEWS - 1);
}

void EventRulesTest::OwnAll(int force) {
    // Replaces bit 0 only and keeps the other ground bits, so force has to be 0 or 1.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y)
            Hex(x, y).GroundBits = static_cast<uint8_t>((Hex(x, y).GroundBits & ~1) | force);
}
