// The headless services that every engine test runs on: scripted answers, what is recorded,
// skipped pauses, the end of the program, and the fault of a seam nobody answers.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "services/Editors.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/MessageQueue.h"
#include "services/Opponent.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"

namespace {

// Each script is a queue that the matching service call takes from at the front, and the fixed
// default is used only once it is empty. The scripted values mostly differ from that default, so a
// service that ignored its script would fail here.
TEST(HeadlessServices, ScriptedAnswersComeInOrderThenTheDefault) {
    // A reference to the one shared state: what is scripted through h is what the service calls
    // below consume, and what they record is read back through it.
    HeadlessState& h = Headless();
    h.messageBoxAnswers = {3, 2};
    h.numberAnswers = {7, 500, -9};
    h.saveAnswers = {0, 0};
    h.computerPlayerAnswers = {true, true};
    h.advanceAnswers = {1};

    EXPECT_EQ(ModalMessageBox("ENGAGED", "a|b", {"Continue", "Stop", "Retreat"}), 3);
    // The answer is a button number counted from 1 and is not checked against the labels: the
    // scripted 2 comes back although this box has a single button.
    EXPECT_EQ(ModalMessageBox("ENGAGED", "a|b", {"Continue"}), 2);
    EXPECT_EQ(ModalMessageBox("ENGAGED", "a|b", {"Continue"}), 1);  // script dry: the first button

    // Number entries are clamped to the box's range; a dry script keeps the initial value.
    EXPECT_EQ(NumberEntryBox(5, "Objective", "Value", 0, 99), 7);
    // The scripted 500 is above the range and becomes 99; the -9 of the next call becomes 0.
    EXPECT_EQ(NumberEntryBox(5, "Objective", "Value", 0, 99), 99);
    EXPECT_EQ(NumberEntryBox(5, "Objective", "Value", 0, 99), 0);
    // The initial value is 42 here, not the 5 of the earlier calls, so the result can only have
    // come from this call's own argument.
    EXPECT_EQ(NumberEntryBox(42, "Objective", "Value", 0, 99), 42);

    // The scripted 0 stands apart from the default of 1, which shows that both answers came from
    // the script.
    EXPECT_EQ(SaveGameCommand(3), 0);
    EXPECT_EQ(SaveGameCommand(3), 0);
    EXPECT_EQ(SaveGameCommand(3), 1);  // a written file once the script is spent

    EXPECT_TRUE(RunComputerPlayer(true));
    EXPECT_TRUE(RunComputerPlayer(true));
    EXPECT_FALSE(RunComputerPlayer(false));  // no opponent linked: nothing more to play

    EXPECT_EQ(ShouldAdvanceInto(12, 4, 5), 1);
    // The single scripted 1 is used up by the call before, so the default of 0 answers.
    EXPECT_EQ(ShouldAdvanceInto(12, 4, 6), 0);

    // An ASSERT, not an EXPECT, because the indexing that follows would read outside the vector if
    // no box had been recorded.
    ASSERT_EQ(h.messageBoxes.size(), 3u);
    EXPECT_EQ(h.messageBoxes[0].title, "ENGAGED");
    // A box is recorded with nine labels whatever it was given: three here, then six empty
    // strings. A comparison with just the given labels would fail.
    EXPECT_EQ(h.messageBoxes[0].labels,
              (std::vector<std::string>{"Continue", "Stop", "Retreat", "", "", "", "", "", ""}));
    EXPECT_EQ(h.entryPrompts.size(), 4u);
    // The kind is recorded on each call, whichever answer the script gives.
    EXPECT_EQ(h.saveKinds, (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(h.computerPlayerCalls, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(h.messageBoxAnswers.empty() && h.numberAnswers.empty() && h.saveAnswers.empty());
}

TEST(HeadlessServices, TextEntryIsCutToTheBufferAtACharacterBoundary) {
    struct Case {
        std::string answer;
        int32_t maxBytes;
        std::string expected;
    };
    // The limit counts bytes, not characters: 26 letters are cut to 16, 15 letters and a two-byte
    // character make 17 and lose the whole character, and the 5 bytes of the fourth case fit
    // exactly.
    const Case cases[] = {
        {"secret", 16, "secret"},
        {"abcdefghijklmnopqrstuvwxyz", 16, "abcdefghijklmnop"},
        {"abcdefghijklmno\xC3\xA9", 16, "abcdefghijklmno"},  // the two-byte é would be split
        {"\xC3\xA9t\xC3\xA9", 5, "\xC3\xA9t\xC3\xA9"},
        {"x", 0, ""},
    };
    for (const Case& c : cases) {
        Headless().textAnswers = {c.answer};
        char buffer[32];
        // Filling the buffer first exposes a missing terminator, since the string read back would
        // run on into the Z's. With a limit of 0 the terminator must still be written, at the
        // first byte.
        std::memset(buffer, 'Z', sizeof buffer);
        TextEntryBox("Red Password", "Please enter", buffer, c.maxBytes);
        EXPECT_EQ(std::string(buffer), c.expected) << c.answer;
    }
    // The limit leaves out the terminator, so 16 bytes of text need a buffer of 17. The old
    // content shows that a dry script overwrites the buffer instead of leaving it alone.
    char buffer[17] = "old";
    TextEntryBox("Red Password", "Please enter", buffer, 16);  // script dry: empty text
    EXPECT_STREQ(buffer, "");
}

TEST(HeadlessServices, MoveAttackMenuOffersItemsInMenuOrderAndAnswersTheFirst) {
    struct Case {
        MoveAttackMenu menu;
        std::vector<int32_t> items;
    };
    MoveAttackMenu moveAlone;  // kind 4 without a group
    MoveAttackMenu moveGroup;
    moveGroup.group = true;
    MoveAttackMenu overrun;
    overrun.kind = 0;
    overrun.attack = overrun.group = overrun.limited = overrun.airfield = overrun.plan = true;
    overrun.nuclearYield = "20 kt";
    overrun.bridgePercent = 40;
    MoveAttackMenu cancel;
    cancel.kind = 3;
    cancel.all = true;
    MoveAttackMenu planningFirst;
    planningFirst.kind = 6;  // no attack: nothing but "&Abort"
    planningFirst.limited = true;
    MoveAttackMenu planningSecond;
    planningSecond.kind = 1;
    planningSecond.attack = planningSecond.group = planningSecond.plan = true;
    // The lists are compared in order, and menu order is not numeric order: 7 closes each of them,
    // even after 8 or 34. The first two cases differ only in the group flag, which adds item 2.
    const Case cases[] = {
        {moveAlone, {1, 7}},
        {moveGroup, {1, 2, 7}},
        {overrun, {10, 20, 30, 11, 21, 31, 13, 23, 33, 14, 24, 34, 4, 5, 6, 8, 7}},
        {cancel, {1, 3, 7}},
        {planningFirst, {7}},
        {planningSecond, {10, 20, 30, 1, 2, 8, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveAttackMenuItems(c.menu), c.items) << "kind " << c.menu.kind;
        // No menu answer is scripted yet, so the tracked menu falls back on its first item, such
        // as 10 for the overrun.
        EXPECT_EQ(TrackMoveAttackMenu(c.menu), c.items.front()) << "kind " << c.menu.kind;
    }
    // A scripted 0 is an answer in its own right and does not fall through to the first item. The
    // third call below finds the script dry and gets 10 again.
    Headless().menuAnswers = {0, 34};
    EXPECT_EQ(TrackMoveAttackMenu(overrun), 0);  // dismissed
    EXPECT_EQ(TrackMoveAttackMenu(overrun), 34);
    EXPECT_EQ(TrackMoveAttackMenu(overrun), 10);
    // One record for each tracked menu, the dismissed one included: 6 cases and 3 calls make 9.
    // Asking for the items alone records nothing.
    EXPECT_EQ(Headless().menusOffered.size(), std::size(cases) + 3);
}

TEST(HeadlessServices, HelpLinesSoundsAndRequestsAreRecorded) {
    HeadlessState& h = Headless();
    ShowHelpLine("Checking events.", FontSmall, 0, HelpLineUpper);
    ShowHelpLine("Click here to exit.", FontSmall, 0, HelpLineLower);
    ShowHelpLine("", FontSmall, 0, HelpLineUpper);  // the empty text clears the line
    // One list keeps the texts of both lines in call order, while helpLineShown holds only the
    // latest text of each line.
    EXPECT_EQ(h.helpLines, (std::vector<std::string>{"Checking events.", "Click here to exit.", ""}));
    EXPECT_EQ(h.helpLineShown[HelpLineUpper], "");
    EXPECT_EQ(h.helpLineShown[HelpLineLower], "Click here to exit.");
    // As the window's line does, it keeps HelpLineTextBytes of a longer text, in whole characters.
    const std::string endless = std::string(HelpLineTextBytes - 1, 'a') + "\xC3\xA9" + std::string(40, 'b');
    ShowHelpLine(endless.c_str(), FontSmall, 0, HelpLineLower);
    // The two-byte character would begin on the last byte allowed and end one past it, so it is
    // dropped whole and one byte of the limit stays unused.
    EXPECT_EQ(h.helpLineShown[HelpLineLower], std::string(HelpLineTextBytes - 1, 'a'));

    PlayUiSound("click");
    PlaySoundEffect("explosion1");
    AnimateHexExplosion(4, 9, "multifire hvy");
    // Three different calls feed this one list: a hex explosion adds its sound's name here as well
    // as its place to the explosions.
    EXPECT_EQ(h.sounds, (std::vector<std::string>{"click", "explosion1", "multifire hvy"}));
    ASSERT_EQ(h.explosions.size(), 1u);
    EXPECT_EQ(h.explosions[0].x, 4);
    EXPECT_EQ(h.explosions[0].y, 9);

    POLogLine("Turn 3.");
    ShowNewsReport(4, 9, "Battle of the ford");
    AutoSave("auto");
    PostToMainWindow(MainWindowRequest::EndOfScenario);
    PostToMainWindow(MainWindowRequest::RecentNews);
    EXPECT_EQ(h.poLog, std::vector<std::string>{"Turn 3."});
    EXPECT_EQ(h.newsReports, std::vector<std::string>{"Battle of the ford"});
    EXPECT_EQ(h.autoSaves, std::vector<std::string>{"auto"});
    EXPECT_EQ(h.posted,
              (std::vector<MainWindowRequest>{MainWindowRequest::EndOfScenario, MainWindowRequest::RecentNews}));
}

TEST(HeadlessServices, RedrawsAndDrawingAreCounted) {
    HeadlessState& h = Headless();
    RedrawHex(3, 4, false, false);
    RedrawHex(3, 5, true, false);
    RedrawHexAndNeighbours(7, 7);
    RedrawMapView(8);
    RedrawMapView(8);
    PresentAll();
    DrawUnitBox(4000);
    DrawUnitBox(12);
    // Calls are counted under the exact name of the function, so the redraw with neighbours does
    // not add to this count.
    EXPECT_EQ(h.calls["RedrawHex"], 2);
    EXPECT_EQ(h.calls["RedrawHexAndNeighbours"], 1);
    EXPECT_EQ(h.calls["RedrawMapView"], 2);
    EXPECT_EQ(h.calls["PresentAll"], 1);
    // Both kinds of hex redraw share this list: two single hexes and one entry for the redraw with
    // neighbours, which records its centre only.
    ASSERT_EQ(h.redrawnHexes.size(), 3u);
    EXPECT_EQ(h.redrawnHexes[1].y, 5);
    EXPECT_EQ(h.redrawnHexes[2].x, 7);
    EXPECT_EQ(h.unitBoxes, (std::vector<int32_t>{4000, 12}));

    // The highlight is the view's state: stored by the engine, then moved.
    EXPECT_EQ(HighlightHex().x, 999);
    SetHighlightHex(10, 11);
    // Moving the drawn highlight leaves the stored hex alone: 10, 11 is still read back after a
    // move to 999, 999.
    MoveHexHighlight(999, 999);
    EXPECT_EQ(HighlightHex().x, 10);
    EXPECT_EQ(HighlightHex().y, 11);
    EXPECT_EQ(ScreenToHex().x, 300);  // nothing under the pointer
    h.hexUnderCursor = {5, 6};
    EXPECT_EQ(ScreenToHex().y, 6);
}

TEST(HeadlessServices, DelaysAreSkipped) {
    EXPECT_TRUE(IsSkipDelay());
    Pause(250);
    Pause(3'600'000);  // an hour: the test would hang if the pause were taken
    // The skipped pauses are added up: 250 and 3,600,000 make 3,600,250.
    EXPECT_EQ(Headless().skippedPauseMs, 3'600'250u);
    EXPECT_EQ(Headless().calls["Pause"], 2);
}

// What the engine asks to be shown is kept as the data it gave: the new-turn panels with their
// lines and each force's steps, the lists and buttons shown again, the dial, the playback's waits.
TEST(HeadlessServices, DataCallsAreRecordedAsTheirData) {
    HeadlessState& h = Headless();
    // A step that has no panel to go to is not lost but counted in progressOutsidePanels. The step
    // for force 2 further down is counted there too, which makes the 2 expected at the end.
    ShowNewTurnProgress(0, 0);  // no panel open yet
    OpenNewTurnPanel(NewTurnPanel::Supply, "PREPARING NEW TURN");
    ShowNewTurnPanelLine(0, "Checking supplies: Blue");
    ShowNewTurnProgress(0, 0);
    ShowNewTurnProgress(0, 1);
    ShowNewTurnProgress(1, 0);
    ShowNewTurnProgress(2, 0);  // no such force
    // Steps and lines go to the panel opened last, so the step 5 below lands in the second panel
    // while the first keeps what it had.
    OpenNewTurnPanel(NewTurnPanel::Replacements, "REPLACEMENTS");
    ShowNewTurnProgress(1, 5);
    ASSERT_EQ(h.newTurnPanels.size(), 2u);
    EXPECT_EQ(h.newTurnPanels[0].title, "PREPARING NEW TURN");
    EXPECT_EQ(h.newTurnPanels[0].lines, std::vector<std::string>{"Checking supplies: Blue"});
    EXPECT_EQ(h.newTurnPanels[0].steps[0], (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(h.newTurnPanels[0].steps[1], std::vector<int32_t>{0});
    EXPECT_EQ(h.newTurnPanels[1].kind, NewTurnPanel::Replacements);
    EXPECT_EQ(h.newTurnPanels[1].steps[1], std::vector<int32_t>{5});
    EXPECT_EQ(h.progressOutsidePanels, 2);

    ShowUnitEquipmentList(7);
    ShowLossEmphasis(9);
    ShowSetCalendarButton(3);
    ShowSidePanelDial(SidePanelDial::ThinkingStep);
    ShowSidePanelDial(SidePanelDial::TurnClock);
    EXPECT_EQ(h.equipmentListsShown, std::vector<uint32_t>{7});
    EXPECT_EQ(h.lossEmphasesShown, std::vector<uint32_t>{9});
    EXPECT_EQ(h.setCalendarButtonsShown, std::vector<int32_t>{3});
    EXPECT_EQ(h.sidePanelDials, (std::vector<SidePanelDial>{SidePanelDial::ThinkingStep, SidePanelDial::TurnClock}));

    // No clock: every playback event is due at once, and the waits asked are kept.
    RestartPlaybackClock();
    EXPECT_TRUE(PlaybackEventDue(1000));
    EXPECT_TRUE(PlaybackEventDue(200));
    // The waits are kept as they were asked, in call order, neither sorted nor added up.
    EXPECT_EQ(h.playbackWaits, (std::vector<uint32_t>{1000, 200}));
    EXPECT_EQ(h.playbackClockRestarts, 1);

    ReloadGraphics(GraphicsReload::All, true);
    ReloadGraphics(GraphicsReload::MapSheets, false);
    EXPECT_EQ(h.graphicsReloads, 1);
    // The two kinds of reload are counted apart: the reload of everything does not add to the map
    // sheets' count.
    EXPECT_EQ(h.mapSheetReloads, 1);
    EXPECT_FALSE(h.editorIconSheets);
}

// The in-memory queue as the pump sees it: the finger for mouse messages, commands that start
// something held back until they are posted again, a click and the window's end returned with what
// follows them left waiting.
TEST(HeadlessServices, TheMemoryQueuePumpsAsTheWindowWould) {
    CMemoryMessageQueue& q = HeadlessMessageQueue();
    // The seam hands out the very object the test holds, so messages placed in q are the ones the
    // pump takes.
    EXPECT_EQ(&MessageQueueServices(), &q);
    q.waiting = {{QueuedMessageKind::Mouse, 512, false},     {QueuedMessageKind::Command, 40001, false},
                 {QueuedMessageKind::Command, 101, true},    {QueuedMessageKind::Key, 'Z', false},
                 {QueuedMessageKind::LeftButtonDown, 513, false}, {QueuedMessageKind::Other, 15, false},
                 {QueuedMessageKind::Destroy, 2, false},     {QueuedMessageKind::Other, 16, false}};
    // The pump stops at the click, the fifth message. Of the four before it, one sets the finger,
    // one is held and two are dispatched, the key being the second.
    EXPECT_EQ(MessageQueueServices().PumpMessages(), PumpResult::LeftClick);
    EXPECT_EQ(q.fingerCursors, 1);
    ASSERT_EQ(q.dispatched.size(), 2u);
    EXPECT_EQ(q.dispatched[1].code, 'Z');
    ASSERT_EQ(q.held.size(), 1u);
    EXPECT_EQ(q.held[0].code, 101);
    // This pump goes on from message 15 and stops at Destroy, which leaves only 16 waiting for the
    // next one.
    EXPECT_EQ(MessageQueueServices().PumpMessages(), PumpResult::Closing);
    ASSERT_EQ(q.waiting.size(), 1u);
    EXPECT_EQ(q.waiting[0].code, 16);
    // Message 16 is taken here and the queue runs out. The held command does not come back by
    // pumping, and a pump that finds nothing still counts towards the four.
    EXPECT_EQ(MessageQueueServices().PumpMessages(), PumpResult::Empty);
    EXPECT_EQ(MessageQueueServices().PumpMessages(), PumpResult::Empty);
    EXPECT_EQ(q.pumps, 4);
    // Reposting moves the held command back to the waiting queue with its startsSomething flag
    // intact.
    MessageQueueServices().RepostHeldMessages();
    EXPECT_TRUE(q.held.empty());
    ASSERT_EQ(q.waiting.size(), 1u);
    EXPECT_EQ(q.waiting[0].code, 101);
    EXPECT_TRUE(q.waiting[0].startsSomething);
}

TEST(HeadlessServices, ExitProgramThrowsInsideTests) {
    try {
        ExitProgram(3);
        // Without this line the test would pass if ExitProgram simply returned, because the check
        // in the handler would never run.
        FAIL() << "ExitProgram returned";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.code, 3);
    }
}

TEST(HeadlessServicesDeathTest, ExitProgramEndsTheProcessOutsideTests) {
    // With the throw turned off, ExitProgram really ends the process. EXPECT_EXIT runs it in a
    // child process, so the test program itself goes on and sees the exit code 4.
    Headless().exitThrows = false;
    EXPECT_EXIT(ExitProgram(4), testing::ExitedWithCode(4), "");
}

TEST(HeadlessServices, InstallingAgainClearsScriptsAndRecords) {
    Headless().messageBoxAnswers = {2};
    Headless().scenarioTitle = "Ford";
    ShowHelpLine("x", FontSmall, 0, HelpLineLower);
    RedrawHex(1, 1, false, false);
    // The queue is an object of its own beside the headless state, and one installation has to
    // clear both.
    HeadlessMessageQueue().waiting.push_back({QueuedMessageKind::Destroy, 2, false});
    InstallHeadlessServices();
    EXPECT_TRUE(Headless().helpLines.empty());
    EXPECT_TRUE(HeadlessMessageQueue().waiting.empty());
    EXPECT_TRUE(Headless().calls.empty());
    EXPECT_EQ(ScenarioTitle(), "");
    // A leftover script would answer 2 here; the default 1 shows that it was cleared.
    EXPECT_EQ(ModalMessageBox("t", "x", {"A", "B"}), 1);
}

TEST(ServiceSeamsDeathTest, ASeamNobodyAnswersStopsTheProgram) {
    struct Case {
        // Lambdas that capture nothing convert to a plain function pointer, which lets each seam's
        // failing call sit in one table with its message.
        void (*call)();
        const char* message;
    };
    // Each case removes one seam's services and then calls through that seam, so the pair must
    // belong together: DrawUnitBox, for one, goes through the editor services and not the map
    // view's.
    const Case cases[] = {
        {[] { InstallMapViewServices(nullptr); RedrawMapView(0); }, "no map view services installed"},
        {[] { InstallReportServices(nullptr); DrawSituationBriefing(); }, "no report services installed"},
        {[] { InstallEditorServices(nullptr); DrawUnitBox(1); }, "no editor services installed"},
        {[] { InstallOpponentServices(nullptr); PlanAirMissions(); }, "no opponent services installed"},
        {[] { InstallMessageQueueServices(nullptr); MessageQueueServices().PumpMessages(); },
         "no message queue services installed"},
    };
    // The removal happens inside the death test's child process, so the services stay installed
    // for the next case and for later tests. The message is matched as a pattern against what the
    // child writes to standard error.
    for (const Case& c : cases) EXPECT_DEATH(c.call(), c.message);
}

}  // namespace
