// The Set Events screen's help lines by what the mouse is over, for events whose kinds make each
// field mean something else.
#include <gtest/gtest.h>

#include <string>

#include "engine/turn/EventEditorHelp.h"
#include "engine/turn/EventTriggers.h"
#include "state/EventRules.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Checks the help texts by kind number and then by mouse spot. The fixture sets EventScrollTop to
// 0, so panel 0 stands for event 0 and a spot can be matched with the event that SetEvent put
// there. The second test fills three events whose kinds differ and asks EventScreenHelp for the
// upper and lower line of one spot after another.
class EventEditorHelpTest : public EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        EventScrollTop = 0;
    }
};

TEST_F(EventEditorHelpTest, EveryKindHasItsSentence) {
    EXPECT_STREQ(EventTriggerHelp(0), "You have not set a trigger for this event.");
    EXPECT_STREQ(EventTriggerHelp(15), "The event will be triggered when a unit is destroyed.");
    EXPECT_STREQ(EventEffectHelp(0), "You have not set an effect for this event.");
    EXPECT_STREQ(EventEffectHelp(1), "Force 1 will be awarded \"value\" victory points.");
    EXPECT_STREQ(EventEffectHelp(67), "A location will be nuked.");
    // No kind below EventEffectKindCount may lack a sentence. More than ten characters is enough
    // to rule out an empty or stub text, and the streamed number names the kind that failed.
    for (int k = 0; k < EventEffectKindCount; ++k) EXPECT_GT(std::string(EventEffectHelp(k)).size(), 10u) << k;
    // Numbers outside the kinds, 70 above and -1 below, give an empty string.
    EXPECT_STREQ(EventEffectHelp(70), "");
    EXPECT_STREQ(EventTriggerHelp(-1), "");
}

TEST_F(EventEditorHelpTest, LinesByField) {
    SetEvent(0, Ev().trigger(3).effect(1).turn(4).chance(35).variable(2).value(7));
    // Event numbers are stored from 0 but shown from 1: contingency 0 reads as "Event 1", and
    // value 5 with effect 24 reads as "Cancel 6".
    SetEvent(1, Ev().trigger(6).contingency(0).turn(2).effect(24).value(5));
    SetEvent(2, Ev().trigger(1).effect(11).x(3).y(4));
    // A spot holds -1 where the mouse is on no panel, field or button. lowerStart is just the
    // beginning of the lower line, since some lines go on with text that the table leaves out.
    struct Case {
        int panel, field, button;
        const char* upper;
        const char* lowerStart;
    } cases[] = {
        {0, 0, -1, "Left click here to increment the event trigger. Right click for options.",
         "The event will be triggered on the specified \"turn\"."},
        {0, 1, -1, "Left click here to increment the event effect. Right click for options.",
         "Force 1 will be awarded \"value\" victory points."},
        {0, 3, -1, "Click here to set the event trigger turn.", "Current event trigger turn: 5 ("},
        {0, 4, -1, "Click here to set the event turn range.", "Current turn range, in turns: 3"},
        {0, 5, -1, "Click here to set the event probability.", "Current percentage chance of activation: 35"},
        {0, 8, -1, "Click here to set the event value.", "Current Value 7"},
        {1, 2, -1, "Click here to set another event as the trigger.", "Current triggering event is: Event 1"},
        {1, 3, -1, "Click here to set the event trigger delay.", "Current event trigger delay, in turns: 2"},
        {1, 8, -1, "Click here to set the event to cancel.", "Current Cancel 6"},
        {2, 6, -1, "Click here to set the map trigger site x.", "Current event map location is: 3,4 ("},
        {2, 7, -1, "Click here to set the map trigger site y.", "Current event map location is: 3,4 ("},
        {0, -1, -1, "Click here to insert a copy of this event", "Events defined: "},
        {0, 2, -1, "Click here to insert a copy of this event", "Events defined: "},  // a field not used
        {-1, -1, 3, "Set Events", "Click here to sort events by event trigger."},
        {-1, -1, -1, "Set Events", "Events defined: "},
    };
    for (const Case& c : cases) {
        EventScreenSpot spot;
        spot.panel = c.panel;
        spot.field = c.field;
        spot.button = c.button;
        const EventHelpLines h = EventScreenHelp(spot);
        EXPECT_STREQ(h.upper.c_str(), c.upper) << c.panel << "/" << c.field;
        // rfind from position 0 can match nowhere but at the start, so this is a prefix test.
        EXPECT_EQ(std::string(h.lower.c_str()).rfind(c.lowerStart, 0), 0u)
            << c.panel << "/" << c.field << ": " << h.lower.c_str();
    }
}

}  // namespace
