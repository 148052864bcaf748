// Every text the report and briefing screens draw, box or write on a help line comes from the text
// table: each screen is opened on a small scenario, the mouse passed over the whole window (so
// that every control's help is shown), and then closed, once with the table in the pseudo
// language and once with every localised text marked by its id. Under the pseudo language a text
// that is neither pseudo, nor digits and punctuation, nor a name the scenario's data gives, is
// listed with its screen; under the marks, every id met must have an English wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "services/headless/Headless.h"
#include "engine/turn/NewsLog.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/ReportScreenKit.h"

namespace {

std::string Field(const char* text, size_t bytes) { return std::string(text, strnlen(text, bytes)); }

using namespace pseudosweep;

class ScreenTextSweepTest : public ReportScreenTest {
protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        LoadMapArt({"....................", "....................", "....................", "...................."});
        AddUnit("force=0 type=10 formation=0 at=3,2 rifles=30 trucks=10 name=Alder");
        AddUnit("force=0 type=10 formation=0 at=4,2 rifles=20 name=Birch");
        AddUnit("force=1 type=10 formation=1 at=9,2 rifles=25 name=Cedar");
        CurrentUnit = 0;
        std::memcpy(kept_.data(), TextTable, sizeof kept_);
    }
    void TearDown() override {
        std::memcpy(TextTable, kept_.data(), sizeof kept_);
        ReportScreenTest::TearDown();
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
            {"set environment", [](CReportScreens& s) {
                 AppMode = ModeScenarioEditor;
                 s.OpenSetEnvironment();
                 AppMode = ModeGame;
             }},
        };
    }

    // Everything the screen put before the player: drawn texts, help lines, boxes and prompts.
    std::vector<std::string> Sweep(const Screen& screen) {
        toolkit_.calls.clear();
        HeadlessState& h = Headless();
        h.helpLines.clear();
        h.messageBoxes.clear();
        h.entryPrompts.clear();
        platform::ResetMessageQueue();
        for (int32_t y = 0; y < 434; y += 6)
            for (int32_t x = 0; x < 632; x += 6) Move(x, y);
        Char(27);
        screen.open(*provider_);
        std::vector<std::string> out;
        for (const auto& c : toolkit_.calls)
            if (c.name.find("Picture") == std::string::npos) out.push_back(c.text);  // not a file's name
        out.insert(out.end(), h.helpLines.begin(), h.helpLines.end());
        for (const auto& b : h.messageBoxes) {
            out.push_back(b.title);
            out.push_back(b.text);
            out.insert(out.end(), b.labels.begin(), b.labels.end());
        }
        out.insert(out.end(), h.entryPrompts.begin(), h.entryPrompts.end());
        return out;
    }

    // The names the scenario's data gives, which stay as they are in every language.
    static std::vector<std::string> DataNames();

private:
    std::array<char, sizeof(TextTable[0]) * LocalisedTextCount> kept_{};
};

std::vector<std::string> ScreenTextSweepTest::DataNames() {
        std::vector<std::string> out;
        for (const UnitRecord& u : UnitTable)
            if (u.NAME[0]) out.push_back(Upper(Field(u.NAME, sizeof u.NAME)));
        for (const FormationRecord& f : FormationTable)
            if (f.name[0]) out.push_back(Upper(Field(f.name, sizeof f.name)));
        for (const ForceRecord& f : ForceRecords)
            if (f.name[0]) out.push_back(Upper(Field(f.name, sizeof f.name)));
        for (int id = LocalisedTextCount; id < TextSlotCount; ++id)
            if (Text(id)[0]) out.push_back(Upper(Text(id)));  // equipment names and countries
        // The scenario's own texts, and the news the log kept, as they were written.
        out.push_back(Upper(Field(ScenarioHeader.title, sizeof ScenarioHeader.title)));
        for (const auto& t : ScenarioHeader.texts) {
            std::string text = Field(t, sizeof t);
            std::replace(text.begin(), text.end(), '\n', '\r');
            std::stringstream lines(text);
            for (std::string line; std::getline(lines, line, '\r');)
                if (line.find_first_not_of(" \n") != std::string::npos) out.push_back(Upper(line));
        }
        for (int32_t line = 0; line < 2000; ++line) {
            const std::string news = NewsSummaryLineText(line).c_str();
            if (HasWord(news)) out.push_back(Upper(news));
        }
        // The longest first, so that a line is taken out whole before a name within it.
        std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        return out;
}

TEST_F(ScreenTextSweepTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    FillPseudoTexts();
    std::vector<std::string> names = DataNames();
    names.push_back("SWEEP");  // the scenario's title the briefing is opened with
    for (const Screen& screen : Screens()) {
        std::set<std::string> listed;
        const std::vector<std::string> shown = Sweep(screen);
        EXPECT_GT(shown.size(), 3u) << screen.name << " was drawn";
        for (const std::string& text : shown)
            if (!Unexplained(text, names).empty() && listed.insert(text).second)
                ADD_FAILURE() << screen.name << ": \"" << text << "\"";
    }
}

TEST_F(ScreenTextSweepTest, EveryTextIdTheScreensMeetHasAnEnglishWording) {
    FillMarkedTexts();
    std::set<int> met;
    for (const Screen& screen : Screens())
        for (const std::string& text : Sweep(screen))
            for (int id : MarkedIds(text)) met.insert(id);
    EXPECT_GT(met.size(), 100u) << "the sweep meets the screens' texts";
    for (int id : met) EXPECT_NE(EnglishDefault(id)[0], 0) << "text " << id << " is empty in English";
}

}  // namespace
