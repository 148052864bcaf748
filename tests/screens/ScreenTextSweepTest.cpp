// Every text the report and briefing screens draw, box or write on a help line comes from the text
// table: each screen is opened on a small scenario, the mouse passed over the whole window (so
// that every control's help is shown), and then closed, once under the built pseudo language file
// and once with every localised text marked by its id. Under the pseudo language a text that is
// neither pseudo, nor digits and punctuation, nor a name the scenario's data gives, is listed with
// its screen; under the marks, every id met must have an English wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/combat/AirMissions.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/turn/Replacements.h"
#include "engine/turn/Supply.h"
#include "screens/CombatReports.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/LocationText.h"
#include "state/UnitTable.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/ReportScreenKit.h"

namespace {

using namespace pseudosweep;

class ScreenTextSweepTest : public ReportScreenTest {
protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        LoadMapArt({"....................", "....................", "....................", "...................."});
        AddUnit("force=0 type=10 formation=0 at=3,2 rifles=30 trucks=10 name=Alder");
        AddUnit("force=0 type=10 formation=0 at=4,2 rifles=20 name=Birch");
        AddUnit("force=1 type=10 formation=1 at=9,2 rifles=25 name=Cedar");
        // The enemy next to Alder, whom Alder's attack is planned on, and a mortar that may support it.
        AddUnit("force=1 type=10 formation=1 at=3,3 rifles=15 name=Dogwood");
        AddUnit("force=0 type=30 formation=0 at=1,1 mortars=6 trucks=6 name=Elm");
        CurrentUnit = 0;
        CurrentForce = 0;
        // The equipment each force engaged and lost in Alder's battle on Dogwood.
        ResetBattleLossCounts();
        for (int force = 0; force < 2; ++force) {
            AddEngagedItems(force, UnitTable[0].EQUIPMENT[0].ItemId, 30);
            AddDisabledItems(force, UnitTable[0].EQUIPMENT[0].ItemId, 7);
            AddEngagedItems(force, UnitTable[0].EQUIPMENT[1].ItemId, 10);
        }
    }

    // The battle's news line, which titles its reports.
    static std::string BattleNews() {
        return CombatText("%s %s %s.", ForcePhrase(0).c_str(), Text(TextId::AttackLocation), FormatLocation(3, 3).c_str());
    }
    // The lines of the combat report as the battle writes them, in the language in use.
    static std::vector<std::string> WriteBattleLines() {
        ClearCombatReport();
        const std::string where = FormatLocation(3, 3).c_str();
        const std::vector<std::string> lines = {
            BattleNews(),
            CombatText("%s %s.", UnitLabel(0).c_str(), Text(TextId::EntersTheBattle)),
            CombatText("%s %s.", UnitLabel(4).c_str(), Text(TextId::BombardsTheTarget)),
            CombatText("%s %s.", UnitLabel(3).c_str(), Text(TextId::Retreats)),
            CombatText("%s %s.", UnitLabel(3).c_str(), Text(TextId::Evaporates)),
            CombatText("%s %s %s.", ForcePhrase(1).c_str(), Text(TextId::SuccessfullyDefendLocation), where.c_str()),
            CombatText("%s %s %s.", ForcePhrase(0).c_str(), Text(TextId::AdvanceOnLocation), where.c_str()),
            CombatText("%s %s %d%%", ForcePhrase(0).c_str(), Text(TextId::ApproximateEquipmentAndPersonnelLosses), 12),
            CombatText("%s %s %d%%", ForcePhrase(1).c_str(), Text(TextId::ApproximateEquipmentAndPersonnelLosses), 47),
            CombatText("%d %s.", 1, Text(TextId::AssaultsHaveBeenResolved)),
        };
        for (size_t i = 0; i < lines.size(); ++i) AddCombatReportLine(lines[i].c_str(), i % 3 == 0);
        return lines;
    }

    struct Screen {
        const char* name;
        std::function<void(CReportScreens&)> open;
    };

    static std::vector<Screen> Screens() {
        return {
            {"unit report", [](CReportScreens& s) { s.OpenUnitReport(0); }},
            {"formation report", [](CReportScreens& s) { s.RunFormationReport(0, 0); }},
            {"order of battle", [](CReportScreens& s) { s.OpenAllUnitsReport(); }},
            {"air unit report", [](CReportScreens& s) { s.OpenAirUnitReport(); }},
            {"replacement priorities", [](CReportScreens& s) { s.OpenReplacementPriorities(); }},
            {"group composition", [](CReportScreens& s) { s.RunGroupComposition(3, 2); }},
            {"situation briefing", [](CReportScreens& s) { s.OpenSituationBriefing(); }},
            {"weather briefing", [](CReportScreens& s) { s.OpenWeatherBriefing(); }},
            {"air briefing", [](CReportScreens& s) { s.OpenAirBriefing(); }},
            {"recent reinforcements", [](CReportScreens& s) { s.OpenRecentReinforcements(); }},
            {"inventory", [](CReportScreens& s) { s.OpenInventoryScreen(); }},
            {"theater options", [](CReportScreens& s) { s.OpenTheaterOptions(); }},
            {"news summary", [](CReportScreens& s) { s.OpenNewsSummary(); }},
            {"expected reinforcements", [](CReportScreens& s) { s.OpenExpectedReinforcements(); }},
            {"scenario briefing", [](CReportScreens& s) { s.OpenScenarioBriefing("Sweep"); }},
            {"end of scenario", [](CReportScreens& s) { s.OpenEndOfScenario(); }},
            {"weapon system sheet", [](CReportScreens& s) { s.RunWeaponSystemInfo(UnitTable[0].EQUIPMENT[0].ItemId); }},
            {"combat planning dialog", [](CReportScreens& s) { s.RunCombatPlanningDialog(0, 3, 3, true); }},
            // The combat report drawn after a battle, and the loss report in both its views.
            {"combat report", [](CReportScreens& s) {
                 WriteBattleLines();
                 s.ShowNewsReport(3, 3, BattleNews().c_str());
             }},
            {"loss report of the attacker", [](CReportScreens&) { RunLossReportScreen(0, 3, 3, BattleNews().c_str()); }},
            {"loss report of the defender", [](CReportScreens&) { RunLossReportScreen(1, 3, 3, BattleNews().c_str()); }},
            {"set environment", [](CReportScreens& s) {
                 AppMode = ModeScenarioEditor;
                 s.OpenSetEnvironment();
                 AppMode = ModeGame;
             }},
            // The replacement levels' question, then the inventory it set.
            {"default replacement levels", [](CReportScreens& s) { s.PromptDefaultReplacements(0); }},
            // The panels of a new turn's preparation, each as the turn's own step fills it.
            {"supply panel", [](CReportScreens&) { CheckSupplies(); }},
            {"replacements panel", [](CReportScreens&) {
                 Calendar.currentTurn = 2;
                 ProcessTurnReplacements();
             }},
            {"air missions panel", [](CReportScreens&) { PrepareAirMissions(); }},
        };
    }

    // Everything the screen put before the player: drawn texts, help lines, boxes and prompts.
    std::vector<std::string> Sweep(const Screen& screen) {
        ForgetShown(toolkit_);
        platform::ResetMessageQueue();
        for (int32_t y = 0; y < 434; y += 6)
            for (int32_t x = 0; x < 632; x += 6) Move(x, y);
        Char(27);
        screen.open(*provider_);
        return Shown(toolkit_);
    }

private:
    const KeptLocalisedTexts kept_;
};

TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    std::vector<std::string> names = ScenarioDataNames();
    names.push_back("SWEEP");  // the scenario's title the briefing is opened with
    for (const Screen& screen : Screens()) {
        const std::vector<std::string> shown = Sweep(screen);
        EXPECT_GT(shown.size(), 3u) << screen.name << " was drawn";
        ExpectPseudoOrData(screen.name, shown, names);
        ExpectTextsFitTheirBoxes(screen.name, toolkit_);
        ExpectNoTextCutBesideRoom(screen.name, toolkit_);
    }
}

// A translation is about a third longer than English: under the pseudo language and in English,
// every text the screens draw stays inside its box and panel, and no two texts overlap.
TEST_F(ScreenTextSweepTest, InEnglishEveryTextFitsItsBox) {
    for (const Screen& screen : Screens()) {
        Sweep(screen);
        ExpectTextsFitTheirBoxes(screen.name, toolkit_);
        ExpectNoTextCutBesideRoom(screen.name, toolkit_);
    }
}

// Under the pseudo language the texts that outgrow their columns take the room their screens
// leave: each is shown whole but for a language's padding where the panel ends. The
// loss report's replacements, the replacement priorities' and the expected reinforcements'
// headings, and Set Environment's zone values.
TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageTextsWiderThanTheirColumnsAreShownButForTheirPadding) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    const std::string header = Text(TextId::TurnDateLocationUnitNameUnitInfo);
    const struct {
        const char* screen;
        std::vector<std::string> texts;
    } cases[] = {
        {"loss report of the defender", {Text(TextId::NoReplacementsAreAvailable), Text(TextId::ReplacementsAreAvailable)}},
        {"replacement priorities",
         {Text(TextId::Unit), Text(TextId::Formation), Text(TextId::ReplacementPriority), Text(TextId::Reconstitute)}},
        {"order of battle", {Text(TextId::Unit), Text(TextId::Formation), Text(TextId::Location)}},
        // The header's headings, the pieces of one text between its runs of blanks.
        {"expected reinforcements", {}},
        {"set environment", {}},
    };
    for (const auto& c : cases) {
        for (const Screen& screen : Screens())
            if (std::string(screen.name) == c.screen) Sweep(screen);
        std::vector<std::string> texts = c.texts;
        for (const gfx::DrawnInk& ink : toolkit_.inks) {
            const bool headerPiece = std::string(c.screen) == "expected reinforcements" && ink.text != header &&
                                     ink.text.size() > 2 && header.find(ink.text) != std::string::npos;
            // Set Environment's values: the words of the weather zones' rows, pseudo texts drawn in a box.
            const bool zoneValue = std::string(c.screen) == "set environment" && ink.boxGiven &&
                                   TextIdOf(ink.text) >= 0 && ink.text != Text(TextId::SetEnvironment);
            if (headerPiece || zoneValue) texts.push_back(ink.text);
        }
        EXPECT_GT(ExpectShownBarItsPadding(c.screen, toolkit_, texts), 0) << c.screen << " drew its texts";
    }
}

// The loss report's header under the pseudo language: each heading over its column whole, in a
// face at most a quarter smaller than the kind's own (8 pixels a character), where its first
// character falls (not its first byte, which accented letters push right, squeezing the counts'
// headings into a third of their room).
TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageTheLossReportHeadingsAreWhole) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    ForgetShown(toolkit_);
    Char(27);
    RunLossReportScreen(1, 3, 3, BattleNews().c_str());
    const std::string header = Text(TextId::EquipmentEngagedDisabledReplacements);
    int headings = 0;
    for (const gfx::DrawnInk& ink : toolkit_.inks)
        if (header.find(ink.text) != std::string::npos) {
            ++headings;
            EXPECT_EQ(ink.line, ink.text) << "the heading is drawn whole";
            EXPECT_GE(4 * ink.ink.width, 3 * 8 * static_cast<int32_t>(Utf8Length(ink.text.c_str())))
                << ink.text << " keeps a face at most a quarter smaller than its own";
        }
    EXPECT_EQ(headings, 3) << "equipment, the two counts' pair and replacements";
}

// Under the pseudo language the battle's loss lines are longer than the 74 characters the report's
// list keeps; its page of ten lines has rows to spare, so every line is drawn whole (the rows it
// takes read in order), none cut with "...", while the list keeps its cut lines.
TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageTheCombatReportShowsEveryLineWhole) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    // The list drops a line's leading blank.
    std::vector<std::string> lines = WriteBattleLines();
    for (std::string& line : lines)
        if (!line.empty() && line[0] == ' ') line.erase(0, 1);
    int cut = 0;
    for (int i = 0; i < CombatReportCount; ++i) cut += std::string(CombatReportList[i].text) != lines[static_cast<size_t>(i)];
    ASSERT_GT(cut, 0) << "some line is longer than the list keeps";
    ForgetShown(toolkit_);
    Char(27);
    provider_->ShowNewsReport(3, 3, BattleNews().c_str());
    std::vector<std::pair<int32_t, std::string>> rows;
    for (const gfx::DrawnInk& ink : toolkit_.inks)
        if (ink.ink.y > 11 + 20 && ink.ink.y < 11 + 27 + 16 * 19) rows.emplace_back(ink.ink.y, ink.line);
    std::sort(rows.begin(), rows.end());
    std::string shown;
    for (const auto& row : rows) {
        EXPECT_EQ(row.second.find("..."), std::string::npos) << row.second;
        shown += (shown.empty() ? "" : " ") + row.second;
    }
    std::string written;
    for (const std::string& line : lines) written += (written.empty() ? "" : " ") + line;
    EXPECT_EQ(shown, written);
}

// The inventory's column headings under the pseudo language, in the game and the editors: each in
// a face a player reads (they were stepped down to capitals of 4 rows), "On Hand" whole in the two
// rows over the list where one does not hold it; a single word wider than its column is cut.
TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageTheInventorysHeadingsAreWholeAndReadable) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    for (const int32_t mode : {ModeGame, ModeScenarioEditor}) {
        AppMode = mode;
        ForgetShown(toolkit_);
        Char(27);
        provider_->OpenInventoryScreen();
        const auto boxes = toolkit_.Named("DrawTextInBox");
        ASSERT_GE(boxes.size(), 5u);
        int headings = 0;
        for (const gfx::DrawnInk& ink : toolkit_.inks)
            for (size_t c = 0; c < 5; ++c)
                if (ink.text == boxes[c].text) {
                    ++headings;
                    EXPECT_GE(ink.letterRows, gfx::ReadableLetterRows) << ink.text;
                }
        std::string onHand;
        for (const gfx::DrawnInk& ink : toolkit_.inks)
            if (ink.text == Text(TextId::OnHand)) onHand += (onHand.empty() ? "" : " ") + ink.line;
        EXPECT_EQ(onHand, Text(TextId::OnHand)) << "whole";
        EXPECT_GE(headings, 5) << "every heading drawn";
    }
    AppMode = ModeGame;
    ExpectTextsFitTheirBoxes("inventory", toolkit_);
}

// A header's headings stand on one line: one stepped down to a smaller face under the pseudo
// language (it sat higher, its ink ending rows above its neighbours') ends its ink on the row theirs
// end on. The expected reinforcements' and the loss report's headers, one text laid out in blanks,
// and the list reports' headings.
TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageAHeaderStandsOnOneLine) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    const struct {
        const char* screen;
        std::vector<std::string> headings;  // the header's pieces where one text is laid out in blanks
        std::string header;
    } cases[] = {
        {"expected reinforcements", {}, Text(TextId::TurnDateLocationUnitNameUnitInfo)},
        {"loss report of the defender", {}, Text(TextId::EquipmentEngagedDisabledReplacements)},
        {"replacement priorities",
         {Text(TextId::Unit), Text(TextId::Formation), Text(TextId::ReplacementPriority), Text(TextId::Reconstitute)},
         ""},
        {"order of battle", {Text(TextId::Unit), Text(TextId::Formation), Text(TextId::Location)}, ""},
    };
    for (const auto& c : cases) {
        for (const Screen& screen : Screens())
            if (std::string(screen.name) == c.screen) Sweep(screen);
        std::vector<gfx::DrawnInk> headings;
        for (const gfx::DrawnInk& ink : toolkit_.inks) {
            const bool piece = !c.header.empty() && ink.text != c.header && ink.text.size() > 2 &&
                               c.header.find(ink.text) != std::string::npos && ink.ink.y < toolkit_.inks.front().ink.y + 60;
            const bool named = std::find(c.headings.begin(), c.headings.end(), ink.text) != c.headings.end();
            if (piece || named) headings.push_back(ink);
        }
        ASSERT_GE(headings.size(), 3u) << c.screen << ": its headings drawn";
        for (const gfx::DrawnInk& h : headings)
            EXPECT_EQ(h.ink.y + h.ink.height, headings.front().ink.y + headings.front().ink.height)
                << c.screen << ": " << Described(h) << " at " << Spelled(h.ink) << " beside " << Described(headings.front())
                << " at " << Spelled(headings.front().ink);
    }
}

// The sweep's check of a cut text: sound when it ends in "..." with whole characters and every
// figure whole on one of its lines; a fault named otherwise.
TEST(SweepCheckTest, ACutTextKeepsWholeCharactersAndItsFigures) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
        const char* fault;  // a piece of the fault told, "" for none
    } cases[] = {
        {"8 of 12 hexes", {"8... 12..."}, ""},
        {"Wrapped text of 10 words and more", {"Wrapped text of", "10 words and..."}, ""},
        {"Whole 10", {"Whole 10"}, ""},  // not cut
        {"8 of 12 hexes", {"8 of..."}, "without its figure 12"},
        {"8 of 12 hexes", {"8 of 1..."}, "part of a figure"},
        {"l\xC3\xB3\xC3\xA9 words", {"l\xC3..."}, "inside a character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string fault = CutFault(c.text, c.lines);
        if (!*c.fault) EXPECT_EQ(fault, "");
        else EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

// The room check counts as taken what stands right of a cut text: another text, or a picture drawn
// after it (which paints over what reached there, as a map label's next hex does); a picture it
// was drawn over (its panel's background) leaves the room empty.
TEST_F(ScreenTextSweepTest, TheRoomCheckCountsWhatStandsRightOfACutText) {
    const char* const text = "A heading far too long for its narrow column of forty pixels";
    const ScreenRect box{100, 100, 40, 12};
    const struct {
        const char* what;
        bool pictureBefore, pictureAfter, textBeside;
        bool roomLeft;
    } cases[] = {
        {"nothing beside it", false, false, false, true},
        {"its background drawn before it", true, false, false, true},
        {"a picture drawn after it", false, true, false, false},
        {"another text beside it", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit_.ForgetInks();
        if (c.pictureBefore) gfx::DrawMaskedSprite(400, 60, 80, 80, gfx::SheetTileSet0, 0, 0, 0);
        gfx::DrawTextInBox(text, box, FontMedium, 0, gfx::TextAlign::Left);
        if (c.pictureAfter) gfx::DrawMaskedSprite(57, 50, box.x + box.width, box.y - 20, gfx::SheetTileSet0, 0, 0, 0);
        if (c.textBeside) gfx::DrawTextInBox("Beside", {box.x + box.width + 4, box.y, 60, 12}, FontMedium, 0, gfx::TextAlign::Left);
        ASSERT_FALSE(toolkit_.inks.empty());
        const gfx::DrawnInk& cut = toolkit_.inks.front();
        ASSERT_NE(cut.line.find("..."), std::string::npos) << cut.line;
        EXPECT_EQ(!RoomRightOfACutText(toolkit_, cut).empty(), c.roomLeft);
    }
}

TEST_F(ScreenTextSweepTest, EveryTextIdTheScreensMeetHasAnEnglishWording) {
    FillMarkedTexts();
    std::set<int> met;
    for (const Screen& screen : Screens())
        for (const std::string& text : Sweep(screen))
            for (int id : MarkedIds(text)) met.insert(id);
    EXPECT_GT(met.size(), 100u) << "the sweep meets the screens' texts";
    for (int id : met)
        EXPECT_TRUE(EnglishDefault(id)[0] != 0 || EmptyInEnglishOnPurpose(id)) << "text " << id << " is empty in English";
}

}  // namespace
