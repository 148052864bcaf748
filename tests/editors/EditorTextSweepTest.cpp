// Every text the editors' panels draw, box, put in a menu or write on a help line comes from the
// text table: Set Calendar, Set Events (with its fields clicked, so that their prompts and the
// kind menu are shown), the scenario properties, the briefing text dialogs, the force editor's
// three panels (with the help of every point) and its pickers, each run on a small scenario with
// the mouse passed over the whole window, once under the built pseudo language file and once with
// every text marked by its id. Under the pseudo language and in English every text drawn stays
// inside its box and panel.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "editors/EditorScreens.h"
#include "editors/ForceEditorScreen.h"
#include "editors/ScenarioPropertiesScreen.h"
#include "editors/SetCalendarPanel.h"
#include "editors/SetEventsScreen.h"
#include "engine/turn/EventEditor.h"
#include "gfx/Input.h"
#include "gfx/SheetLayout.h"
#include "platform/sdl/Menu.h"
#include "state/CountryFlags.h"
#include "state/EquipmentTable.h"
#include "state/EventTable.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "state/UnitTable.h"
#include "tests/editors/EditorScreenKit.h"
#include "tests/kit/PseudoSweep.h"

namespace {

using namespace pseudosweep;

class EditorTextSweepTest : public EditorScreenTest {
protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        AddUnit("id=0 name=Alpha rifles=30 trucks=4 formation=0");
        AddUnit("id=1 name=Bravo rifles=20 formation=0");
        AddUnit("id=2 name=Loose rifles=5");
        std::snprintf(Formation(0, 0)->name, FormationNameBytes, "%s", "1st Rifles");
        // An equipment name as long as an equipment row shows (26 characters) beside its counts.
        std::snprintf(TextTable[KitNameSlot + KitTrucks], TextSlotBytes, "%s", "Arvik Heavy Cargo Lorry 38");
        CurrentUnit = 0;
        SelectedFormation = 0;
        std::memset(EventTable, 0, sizeof EventTable);
        for (EventRecord& e : EventTable) e.CONTINGENCY = 999;
        EventTable[0].TRIGGER = 3;  // a turn: turn, range, probability, value and news shown
        EventTable[0].EFFECT = 1;
        EventTable[0].TURN = 4;
        EventTable[0].CHANCE = 60;
        std::strcpy(EventTable[0].NEWS, "Rain at dawn");
        // A news as long as a scenario file may hold: fitted to the panel, cut as the last resort.
        EventTable[1] = EventTable[0];
        std::memset(EventTable[1].NEWS, 0, sizeof EventTable[1].NEWS);
        std::memset(EventTable[1].NEWS, 'w', sizeof EventTable[1].NEWS - 1);
        EventScrollTop = 0;
        savedTrack_ = TrackEventKindMenu;
        // The kind menu's items are shown as a pop-up menu would show them; nothing is chosen.
        TrackEventKindMenu = [this](platform::MenuHandle menu, int32_t, int32_t) {
            ++kindMenus_;
            for (int32_t i = 0; i < platform::GetMenuItemCount(menu); ++i)
                menuTexts_.push_back(platform::GetMenuString(menu, static_cast<uint32_t>(i), platform::MF_BYPOSITION));
            return 0;
        };
    }
    void TearDown() override {
        TrackEventKindMenu = savedTrack_;
        EditorScreenTest::TearDown();
    }

    struct Panel {
        const char* name;
        std::function<void(EditorTextSweepTest&)> open;
    };

    // The mouse over the whole window, a step of 6 pixels, then Escape.
    static void PassTheMouseOver() {
        for (int32_t y = 0; y < 434; y += 6)
            for (int32_t x = 0; x < 632; x += 6) Move(x, y);
    }

    static std::vector<Panel> Panels() {
        return {
            {"set calendar", [](EditorTextSweepTest&) {
                 PassTheMouseOver();
                 RunSetCalendar();
             }},
            {"set events", [](EditorTextSweepTest&) {
                 PassTheMouseOver();
                 // Each field of the first panel clicked with either button: its prompt or the kind
                 // menu, left as it was.
                 for (int f = 0; f <= EventNewsField; ++f) {
                     if (!IsEventFieldShown(0, f)) continue;
                     const ScreenRect r = EventFieldRect(0, f);
                     Click(r.x + 2, r.y + 2);
                     Click(r.x + 2, r.y + 2, true);
                 }
                 Char(27);
                 EditorServices().OpenSetEvents();
             }},
            {"scenario properties", [](EditorTextSweepTest&) {
                 PassTheMouseOver();
                 Char(27);
                 EditorServices().OpenScenarioProperties();
             }},
            {"force editor", [](EditorTextSweepTest& t) {
                 EnterForceEditorMode();
                 for (int kind : {PanelSystems, PanelForce, PanelFormation}) {
                     ForceEditorPanelKind = kind;
                     EditorServices().DrawForceEditorTitle();
                     EditorServices().RedrawForceEditorPanels();
                     for (int32_t y = 0; y < 434; y += 4)
                         for (int32_t x = 0; x < 632; x += 4) {
                             gfx::screen::CursorPoint = ScreenPoint{x, y};
                             std::string hint, info;
                             EditorServices().ForceEditorHoverHelp(hint, info);
                             t.hovers_.insert(hint);
                             t.hovers_.insert(info);
                         }
                 }
             }},
            // The scenario's description and the three victory texts, each empty (so that it
            // opens with its default, the program's own words) and left with Escape.
            {"briefing text dialogs", [](EditorTextSweepTest&) {
                 std::memset(ScenarioHeader.texts, 0, sizeof ScenarioHeader.texts);
                 for (int32_t which = 0; which < 4; ++which) {
                     PassTheMouseOver();
                     Char(27);
                     EditorServices().OpenBriefingTextDialog(which);
                 }
             }},
            {"force editor pickers", [](EditorTextSweepTest&) {
                 EnterForceEditorMode();
                 // Each picker with the mouse passed over it, then left with Escape.
                 const std::vector<std::function<void()>> pickers = {
                     [] { forceeditor::ChooseUnitSize(); },
                     [] { forceeditor::ChooseUnitIcon(); },
                     [] { forceeditor::ChooseIconColour(Text(TextId::SetUnitColors)); },
                     [] { forceeditor::ChooseForceFlag(); },
                     [] { forceeditor::ChooseSystemCategory(); },
                 };
                 for (const auto& picker : pickers) {
                     PassTheMouseOver();
                     Char(27);
                     picker();
                 }
             }},
        };
    }

    std::vector<std::string> Sweep(const Panel& panel) {
        ForgetShown(toolkit_);
        menuTexts_.clear();
        hovers_.clear();
        platform::ResetMessageQueue();
        gfx::screen::CursorPoint = ScreenPoint{9999, 9999};
        panel.open(*this);
        std::vector<std::string> out = Shown(toolkit_);
        out.insert(out.end(), menuTexts_.begin(), menuTexts_.end());
        out.insert(out.end(), hovers_.begin(), hovers_.end());
        return out;
    }

    std::vector<std::string> menuTexts_;
    std::set<std::string> hovers_;
    int kindMenus_ = 0;

private:
    std::function<int32_t(platform::MenuHandle, int32_t, int32_t)> savedTrack_;
};

TEST_F(EditorTextSweepTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    const PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    std::vector<std::string> names = ScenarioDataNames();
    names.push_back("RAIN AT DAWN");  // the events' news, as the designer wrote them
    names.push_back(Upper(EventTable[1].NEWS));
    for (int flag = 0; flag < sheet::FlagCount; ++flag)  // the flag picker's countries, names in any language
        if (!FlagCountryName(flag).empty()) names.push_back(Upper(FlagCountryName(flag)));
    for (const Panel& panel : Panels()) {
        const std::vector<std::string> shown = Sweep(panel);
        EXPECT_GT(shown.size(), 3u) << panel.name << " was drawn";
        ExpectPseudoOrData(panel.name, shown, names);
        ExpectTextsFitTheirBoxes(panel.name, toolkit_);
        ExpectNoTextCutBesideRoom(panel.name, toolkit_);
    }
    EXPECT_GT(kindMenus_, 0) << "the events' kind menu was shown";
}

// A translation is about a third longer than English: under the pseudo language and in English,
// every text the panels draw stays inside its box and panel, and no two texts overlap.
TEST_F(EditorTextSweepTest, InEnglishEveryTextFitsItsBox) {
    for (const Panel& panel : Panels()) {
        Sweep(panel);
        EXPECT_FALSE(toolkit_.inks.empty()) << panel.name << " drew nothing";
        ExpectTextsFitTheirBoxes(panel.name, toolkit_);
        ExpectNoTextCutBesideRoom(panel.name, toolkit_);
    }
}

// The unit data panel's equipment line: a name of the 26 characters the list keeps is drawn whole
// beside its authorised count, which leaves the name the room its own figures do not take.
TEST_F(EditorTextSweepTest, TheForceEditorDrawsAnEquipmentNameOfTheLongestKeptWhole) {
    for (const bool pseudoLanguage : {false, true}) {
        std::unique_ptr<PseudoLanguageFile> pseudo;
        if (pseudoLanguage) pseudo = std::make_unique<PseudoLanguageFile>(VD_PSEUDO_LANG);
        const std::string name = Text(KitNameSlot + KitTrucks);
        ASSERT_EQ(Utf8Length(name.c_str()), EquipmentLineCharacters) << "a name as long as the list keeps";
        for (const Panel& panel : Panels())
            if (std::string(panel.name) == "force editor") {
                Sweep(panel);
                EXPECT_GT(ExpectShownBarItsPadding(panel.name, toolkit_, {name}), 0) << "the trucks' line was drawn";
            }
    }
}

TEST_F(EditorTextSweepTest, EveryTextIdThePanelsMeetHasAnEnglishWording) {
    std::set<int> met;
    {  // the marked texts only while the sweep runs
        const KeptLocalisedTexts kept;
        FillMarkedTexts();
        for (const Panel& panel : Panels())
            for (const std::string& text : Sweep(panel))
                for (int id : MarkedIds(text)) met.insert(id);
    }
    EXPECT_GT(met.size(), 60u) << "the sweep meets the panels' texts";
    for (int id : met)
        EXPECT_TRUE(EnglishDefault(id)[0] != 0 || EmptyInEnglishOnPurpose(id)) << "text " << id << " is empty in English";
}

}  // namespace
