// The switch seen whole: the three sample scenarios played by the computer on both sides for five
// turns under the pseudo language, as a player would start the program with it chosen. Every text
// that the headless services and the logs (the situation log, the program's log and the
// opponent's) received from the text table must be a pseudo text: no wording of the English
// table may stand outside the « » of a pseudo text, but where the scenario's own data (names,
// news, briefings) carries it. The logs also write lines of their own in English (the developers'
// traces, the battle headings of the situation log), so there a wording of one word may be theirs
// and only wordings of two words and more are looked for, the logs' own phrases taken out.
// The game itself must not change with the language: its tables end as they end under English,
// but for the texts they keep (news lines, and the names of divided units, whose ordinals follow
// the language).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/EnglishTexts.h"
#include "core/LanguageSwitch.h"
#include "core/ProgramLog.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "platform/posix/Files.h"
#include "platform/posix/Folders.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/PlaceNames.h"
#include "state/ScenarioHeader.h"
#include "state/UnitTable.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/language/Pseudo.h"
#include "tools/runner/RunnerCore.h"

namespace {

constexpr int32_t kTurns = 5;

// The maximum scenario's five computer turns take about a minute, but well over ten under the
// sanitizers; there the computer plays the first force's move of the first turn only (the
// second force's move is ended without orders), in the pseudo language only.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VD_SANITIZED 1
#endif
#endif
#ifdef VD_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
bool ShortRun(const std::string& title) { return kSanitized && title == "Long Frontier"; }

// What a game left behind: everything shown or written, the tables' digest, the scenario's own
// strings.
struct PlayedGame {
    std::vector<std::string> texts;  // shown to the player
    std::vector<std::string> logs;   // the situation log, the program's log and the opponent's
    std::vector<std::string> digest;         // of the tables, but the units and the news
    std::vector<UnitRecord> units;           // names emptied
    std::vector<std::string> data;
    std::string language;
};

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Field(const char* text, size_t bytes) { return std::string(text, strnlen(text, bytes)); }

void AddLines(std::vector<std::string>& out, const std::string& text) {
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) out.push_back(line);
}

// Every text the headless services were given.
void CollectShown(std::vector<std::string>& out) {
    const HeadlessState& h = Headless();
    for (const HeadlessMessageBox& b : h.messageBoxes) {
        out.push_back(b.title);
        out.push_back(b.text);
        out.insert(out.end(), b.labels.begin(), b.labels.end());
    }
    out.insert(out.end(), h.entryPrompts.begin(), h.entryPrompts.end());
    out.insert(out.end(), h.helpLines.begin(), h.helpLines.end());
    out.insert(out.end(), h.systemBoxes.begin(), h.systemBoxes.end());
    out.insert(out.end(), h.newsReports.begin(), h.newsReports.end());
    out.insert(out.end(), h.deploymentPanels.begin(), h.deploymentPanels.end());
    for (const HeadlessNewTurnPanel& p : h.newTurnPanels) {
        out.push_back(p.title);
        out.insert(out.end(), p.lines.begin(), p.lines.end());
    }
    out.push_back(h.windowTitle);
    if (h.menu)
        for (int32_t i = 0; i < h.menu->count; ++i) out.push_back(h.menu->items[i].text);
}

// The strings the scenario itself carries, which no language changes.
std::vector<std::string> ScenarioStrings() {
    std::vector<std::string> out;
    for (const UnitRecord& u : UnitTable) out.push_back(Field(u.NAME, sizeof u.NAME));
    for (const FormationRecord& f : FormationTable) out.push_back(Field(f.name, sizeof f.name));
    for (const ForceRecord& f : ForceRecords) out.push_back(Field(f.name, sizeof f.name));
    for (const PlaceName& p : PlaceNameTable) out.push_back(Field(p.name, sizeof p.name));
    for (const EventRecord& e : EventTable) out.push_back(Field(e.NEWS, sizeof e.NEWS));
    out.push_back(Field(ScenarioHeader.title, sizeof ScenarioHeader.title));
    for (const auto& t : ScenarioHeader.texts) AddLines(out, Field(t, sizeof t));
    for (const auto& s : ScenarioHeader.sideNames) out.push_back(Field(s, sizeof s));
    for (const EquipmentRecord& e : EquipmentTable) {
        if (!IsLibraryTextId(static_cast<int>(e.NAME))) out.push_back(Text(static_cast<int>(e.NAME)));
        if (!IsLibraryTextId(static_cast<int>(e.COUNTRY))) out.push_back(Text(static_cast<int>(e.COUNTRY)));
    }
    out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Plays a sample scenario from a data folder of its own whose language.lang is the given file
// (none: the program's own English), the program's and the opponent's logs on.
PlayedGame Play(const std::string& title, const char* languageFile) {
    PlayedGame game;
    ScratchFolder folder;
    folder.MakeFolder("Saves");
    const std::string savedProgram = ProgramFolder, savedData = DataFolder;
    ProgramFolder = DataFolder = folder.Path();
    platform::SetCurrentFolder(folder.Path());
    if (languageFile) {
        EXPECT_TRUE(platform::CopyFileOver(languageFile, folder.File("language.lang")));
    }

    PrepareRunnerProcess();
    const int32_t saved[] = {LogSwitch, PoLogSwitch, UnitPoLogSwitch, NoDelaySwitch};
    LogSwitch = PoLogSwitch = UnitPoLogSwitch = NoDelaySwitch = 1;
    OpenLogFile();
    // As start-up does: the language first, then the scenario (which looks for its own library).
    SwitchLanguage("language");
    game.language = Text(16);
    std::string error;
    if (LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/" + title + ".sce", error)) {
        RunnerOptions options;
        options.turns = ShortRun(title) ? 1 : kTurns;
        options.noRandom = true;
        options.computerForces = ShortRun(title) ? 0 : 3;
        const RunnerResult result = PlayScenario(options);
        // The runner's own lines ("# Turn ...") are the tool's, not the program's.
        for (const std::string& line : result.log)
            if (line.rfind("# ", 0) != 0) game.logs.push_back(line);
        for (const std::string& line : TableDigest())
            if (line.rfind("units ", 0) != 0 && line.rfind("news ", 0) != 0) game.digest.push_back(line);
        game.units.assign(std::begin(UnitTable), std::end(UnitTable));
        for (UnitRecord& u : game.units) std::memset(u.NAME, 0, sizeof u.NAME);
        game.data = ScenarioStrings();
    } else {
        ADD_FAILURE() << error;
    }
    CollectShown(game.texts);
    CloseLogFile();
    AddLines(game.logs, FileText(folder.File("qenz_log.txt")));
    AddLines(game.logs, FileText(folder.File("Saves/" + title + " po_log.txt")));

    LogSwitch = saved[0];
    PoLogSwitch = saved[1];
    UnitPoLogSwitch = saved[2];
    NoDelaySwitch = saved[3];
    ReleaseLanguageLibrary();
    ResetTextTable();
    ProgramFolder = savedProgram;
    DataFolder = savedData;
    platform::SetCurrentFolder("/");
    return game;
}

// A text with every pseudo text (« ... », nested ones too) taken out.
std::string OutsidePseudo(const std::string& text) {
    std::string out;
    int depth = 0;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, pseudo::Open) == 0) {
            ++depth;
            i += 2;
        } else if (text.compare(i, 2, pseudo::Close) == 0 && depth > 0) {
            --depth;
            i += 2;
            out += '\x01';
        } else {
            if (depth == 0) out += text[i];
            ++i;
        }
    }
    return out;
}

// The wordings of the English table that no text of the pseudo language may show: the pieces of
// each text between its conversions and line breaks that hold a word of four letters or more.
std::vector<std::string> EnglishWordings() {
    std::set<std::string> pieces;
    for (int i = 0; i < EnglishTextCount; ++i) {
        const int id = EnglishTexts[i].id;
        if (id == 16 || id == 17 || id == 18) continue;  // settings, not words
        std::string text = EnglishTexts[i].text;
        std::string piece;
        auto flush = [&] {
            const size_t a = piece.find_first_not_of(" \t.,:;!?()-'\"");
            const size_t b = piece.find_last_not_of(" \t.,:;!?()-'\"");
            if (a != std::string::npos) {
                const std::string p = piece.substr(a, b - a + 1);
                int run = 0, longest = 0;
                for (char c : p) longest = std::max(longest, run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0);
                if (longest >= 4) pieces.insert(p);
            }
            piece.clear();
        };
        for (size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (c == '|' || c == '\r' || c == '\n') {
                flush();
            } else if (c == '%') {
                flush();
                ++k;
                while (k < text.size() && std::strchr("-+ #0123456789.hlLzjt", text[k])) ++k;
            } else {
                piece += c;
            }
        }
        flush();
    }
    return {pieces.begin(), pieces.end()};
}

struct Finding {
    std::string wording;
    std::string text;
};

// The runs of letters of a text, each of four letters or more.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string run;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
            run += text[i];
            continue;
        }
        if (run.size() >= 4) words.push_back(run);
        run.clear();
    }
    return words;
}

// Phrases the logs write of their own which hold a wording of the table: the traces of a battle's
// phases and of the opponent's orders.
const char* const kLogPhrases[] = {"Anti armor combat begins", "Anti personnel combat begins", "to attack location",
                                   "to bombard location"};

// The English wordings that stand outside the pseudo texts of what a game showed. Each wording is
// looked for only in the texts that hold its first long word.
std::vector<Finding> EnglishShown(const PlayedGame& game, const std::vector<std::string>& texts, bool severalWords) {
    static const std::multimap<std::string, std::string> byWord = [] {
        std::multimap<std::string, std::string> m;
        for (const std::string& w : EnglishWordings()) m.insert({Words(w).front(), w});
        return m;
    }();
    // The scenario's own strings that hold a wording: where one of them stands, the wording is no
    // table's.
    std::map<std::string, std::vector<std::string>> dataHolding;
    auto holding = [&](const std::string& wording) -> const std::vector<std::string>& {
        auto it = dataHolding.find(wording);
        if (it != dataHolding.end()) return it->second;
        std::vector<std::string>& list = dataHolding[wording];
        for (const std::string& d : game.data)
            if (d.find(wording) != std::string::npos) list.push_back(d);
        return list;
    };
    std::set<std::string> seen;
    std::vector<Finding> found;
    for (const std::string& text : texts) {
        if (!seen.insert(text).second) continue;
        std::string outside = OutsidePseudo(text);
        if (severalWords)
            for (const char* phrase : kLogPhrases)
                for (size_t at = outside.find(phrase); at != std::string::npos; at = outside.find(phrase))
                    outside.replace(at, std::strlen(phrase), "\x03");
        std::set<std::string> tried;
        for (const std::string& word : Words(outside)) {
            auto [a, b] = byWord.equal_range(word);
            for (auto it = a; it != b; ++it) {
                const std::string& wording = it->second;
                if (severalWords && wording.find(' ') == std::string::npos) continue;
                if (!tried.insert(wording).second || outside.find(wording) == std::string::npos) continue;
                std::string rest = outside;
                for (const std::string& d : holding(wording))  // longest first
                    for (size_t at = rest.find(d); at != std::string::npos; at = rest.find(d, at + 1))
                        rest.replace(at, d.size(), "\x02");
                if (rest.find(wording) != std::string::npos) found.push_back({wording, text});
            }
        }
    }
    return found;
}

class SwitchSeenWholeTest : public testing::TestWithParam<const char*> {};

TEST_P(SwitchSeenWholeTest, EveryTextFromTheTableIsPseudoAndTheGameIsTheSame) {
    const PlayedGame pseudoGame = Play(GetParam(), VD_PSEUDO_LANG);
    ASSERT_EQ(pseudoGame.language, pseudo::LanguageName);
    ASSERT_FALSE(pseudoGame.digest.empty());
    size_t pseudoTexts = 0;
    for (const std::string& t : pseudoGame.texts) pseudoTexts += t.find(pseudo::Open) != std::string::npos;
    EXPECT_GT(pseudoTexts, 20u) << "the game showed texts from the table";
    for (const Finding& f : EnglishShown(pseudoGame, pseudoGame.texts, false))
        ADD_FAILURE() << "\"" << f.wording << "\" in: " << f.text;
    for (const Finding& f : EnglishShown(pseudoGame, pseudoGame.logs, true))
        ADD_FAILURE() << "\"" << f.wording << "\" in a developer's log: " << f.text;

    if (ShortRun(GetParam())) return;
    // The same game in English, as every ordinary run has it through language.lang.
    const PlayedGame englishGame = Play(GetParam(), VD_LANGUAGE_LANG);
    EXPECT_EQ(englishGame.language, "English");
    EXPECT_EQ(pseudoGame.digest, englishGame.digest);
    ASSERT_EQ(pseudoGame.units.size(), englishGame.units.size());
    EXPECT_EQ(0, std::memcmp(pseudoGame.units.data(), englishGame.units.data(), sizeof(UnitRecord) * pseudoGame.units.size()));
    EXPECT_GT(EnglishShown(englishGame, englishGame.texts, false).size(), 20u) << "the check finds English where it stands";
}

INSTANTIATE_TEST_SUITE_P(SampleScenarios, SwitchSeenWholeTest,
                         testing::Values("Varn Crossing", "Caddow Gap", "Long Frontier"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
