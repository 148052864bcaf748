// Every text the shell's rules and the file readers put in a box or on a help line comes from the
// text table: the view settings' questions (the rules of a PBEM game, the first force, the icon
// tints, clearing the objectives), the leave question for each reason, the scenario picker's help
// for every button and play mode and for a row, the unit orders menu, the PBEM reloads warning, the replaced values'
// box and the read error of a damaged order of battle. Each is shown once under the built pseudo
// language file, where every text must be pseudo or the scenario's data, and once with every text
// marked by its id, where every id met must have an English wording.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/BinarySideFiles.h"
#include "files/ByteStreams.h"
#include "files/PbemPasswords.h"
#include "files/SideXmlFiles.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "services/headless/Headless.h"
#include "shell/PickerLayout.h"
#include "shell/ShellState.h"
#include "shell/ViewSetters.h"
#include "state/ScenarioHeader.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/PseudoSweep.h"

namespace {

using namespace pseudosweep;

class ShellTextSweepTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResourceModule = ProgramInstance();
        ResetShellState();
        AddUnit("force=0 type=10 formation=0 at=3,2 rifles=30 name=Alder");
        AddUnit("force=1 type=10 formation=1 at=9,2 rifles=25 name=Cedar");
    }

    struct Step {
        const char* name;
        std::function<void(std::vector<std::string>&)> show;  // may add texts shown other than by the services
    };

    static std::vector<Step> Steps() {
        return {
            {"rules in a PBEM game", [](std::vector<std::string>&) {
                 GameTypeLetter = 'y';
                 SetGameRules(1);
                 GameTypeLetter = 'x';
             }},
            {"first force", [](std::vector<std::string>&) { FirstForcePrompt(); }},
            {"icon tints", [](std::vector<std::string>&) {
                 Headless().messageBoxAnswers = {1, 2};
                 IconTintPrompt();
             }},
            {"clear objectives", [](std::vector<std::string>&) {
                 Headless().messageBoxAnswers = {2};
                 ClearObjectivesPrompt();
             }},
            {"leave questions", [](std::vector<std::string>&) {
                 AppMode = ModeGame;
                 for (int32_t reason : {LeaveClose, LeaveToGame, LeaveToEditor, LeaveNewScenario}) {
                     Headless().messageBoxAnswers = {1};  // Cancel: nothing saved, nothing left
                     ConfirmLeaveScenario(reason);
                 }
             }},
            {"picker help", [](std::vector<std::string>& out) {
                 for (int32_t action = 0; action < PickActionCount; ++action)
                     for (char letter : {'u', 'v', 'w', 'x', 'y'}) {
                         PickerHit hit;
                         hit.action = action;
                         const PickerHoverTexts h = PickerHover(hit, letter, "Alder", false);
                         out.push_back(h.upper);
                         out.push_back(h.lower);
                     }
                 PickerHit row;
                 row.row = 2;
                 out.push_back(PickerHover(row, 'x', "", true).lower);
             }},
            {"PBEM reloads", [](std::vector<std::string>&) {
                 AppMode = ModeGame;
                 GameTypeLetter = 'y';
                 ScenarioEnded = 0;
                 PbemRecord.passwordSet[0] = 1;
                 PbemRecord.reloadTag[0] = '2';
                 WarnPbemReloads();
                 GameTypeLetter = 'x';
             }},
            {"unit orders menu", [](std::vector<std::string>&) {
                 AppMode = ModeGame;
                 UnitOrdersMenu(0, true);
             }},
            {"values replaced", [](std::vector<std::string>&) {
                 CReplacedValues replaced;
                 replaced.Note("CHANCE");
                 replaced.Report(Text(TextId::EventsFile));
             }},
            {"read error", [](std::vector<std::string>&) {
                 MemorySink sink;
                 WriteOobSideFile(sink);
                 // Cut short after the header: the units can not be read.
                 MemorySource source(sink.bytes.data(), 6);
                 ReadOobSideFile(source);
             }},
        };
    }

    static std::vector<std::string> Sweep(const Step& step) {
        ForgetShownByTheServices();
        std::vector<std::string> out;
        step.show(out);
        const std::vector<std::string> boxes = ShownByTheServices();
        out.insert(out.end(), boxes.begin(), boxes.end());
        return out;
    }
};

TEST_F(ShellTextSweepTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    std::vector<std::string> names = ScenarioDataNames();
    names.insert(names.begin(), "CHANCE");  // the attribute's name as the file writes it
    for (const Step& step : Steps()) {
        const std::vector<std::string> shown = Sweep(step);
        EXPECT_GT(shown.size(), 1u) << step.name << " was shown";
        ExpectPseudoOrData(step.name, shown, names);
    }
}

TEST_F(ShellTextSweepTest, EveryTextIdTheBoxesMeetHasAnEnglishWording) {
    std::set<int> met;
    {  // the marked texts only while the sweep runs
        const KeptLocalisedTexts kept;
        FillMarkedTexts();
        for (const Step& step : Steps())
            for (const std::string& text : Sweep(step))
                for (int id : MarkedIds(text)) met.insert(id);
    }
    EXPECT_GT(met.size(), 40u) << "the sweep meets the boxes' texts";
    for (int id : met)
        EXPECT_TRUE(EnglishDefault(id)[0] != 0 || EmptyInEnglishOnPurpose(id)) << "text " << id << " is empty in English";
}

}  // namespace
