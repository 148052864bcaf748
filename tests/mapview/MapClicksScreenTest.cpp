// The main screen's clicks, menus and hints through the recording toolkit, with the toolkit's
// pop-up menus answered by a script that reads each menu as it was built: the orders, move and
// attack, objective and editor menus; the control panel's buttons, the latch of the headquarters
// button and the deployment mode button; the scenario editor's palette; and the hints with their
// cursors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/mapclicks/MapClicks.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "mapview/MapClickFront.h"
#include "mapview/MapHints.h"
#include "mapview/MapMenus.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitBox.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Menu.h"
#include "services/headless/Headless.h"
#include "state/Deployment.h"
#include "engine/editing/EditorMapClicks.h"
#include "engine/editing/MapMargins.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "engine/editing/MapEdits.h"
#include "engine/editing/UndoCommands.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/UndoSnapshot.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

namespace screen = gfx::screen;
using platform::MenuHandle;

// An item of a built menu as the script reads it.
struct BuiltItem {
    int32_t id = 0;  // 0 for separators and submenu entries
    std::string text;
    uint32_t state = 0;
    std::vector<BuiltItem> submenu;
};

std::vector<BuiltItem> ReadMenu(MenuHandle menu) {
    using namespace platform;
    std::vector<BuiltItem> out;
    for (int32_t i = 0; i < GetMenuItemCount(menu); ++i) {
        BuiltItem item;
        item.state = GetMenuState(menu, static_cast<uint32_t>(i), MF_BYPOSITION);
        item.text = GetMenuString(menu, static_cast<uint32_t>(i), MF_BYPOSITION);
        if (MenuHandle sub = GetSubMenu(menu, i)) {
            item.submenu = ReadMenu(sub);
        } else if (!(item.state & MF_SEPARATOR)) {
            item.id = static_cast<int32_t>(GetMenuItemID(menu, i));
        }
        out.push_back(item);
    }
    return out;
}

// The command ids in menu order, submenus flattened, separators left out.
void FlattenIds(const std::vector<BuiltItem>& items, std::vector<int32_t>& ids) {
    for (const BuiltItem& i : items) {
        if (!i.submenu.empty()) FlattenIds(i.submenu, ids);
        else if (i.id != 0) ids.push_back(i.id);
    }
}

// The built menu says what the engine's description says, item by item.
void ExpectSameMenu(const std::vector<PopupMenuItem>& described, const std::vector<BuiltItem>& built) {
    ASSERT_EQ(described.size(), built.size());
    for (size_t k = 0; k < described.size(); ++k) {
        const PopupMenuItem& d = described[k];
        const BuiltItem& b = built[k];
        SCOPED_TRACE(d.text);
        EXPECT_EQ((b.state & platform::MF_SEPARATOR) != 0, d.separator);
        if (d.separator) continue;
        EXPECT_EQ(b.text, d.text);
        EXPECT_EQ((b.state & platform::MF_GRAYED) != 0, d.greyed);
        EXPECT_EQ((b.state & platform::MF_CHECKED) != 0, d.checked);
        if (d.checked) {
            EXPECT_NE(b.state & platform::MFT_RADIOCHECK, 0u);
        }
        if (d.submenu.empty()) {
            EXPECT_EQ(b.id, d.id);
        } else {
            ExpectSameMenu(d.submenu, b.submenu);
        }
    }
}

// What the script saw of each menu tracked.
struct Tracked {
    std::vector<BuiltItem> items;
    uint32_t flags = 0;
    int32_t x = 0, y = 0;
    MenuHandle handle = nullptr;
    platform::CursorHandle cursor = nullptr;
};

class MapClicksScreenTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"..........", "..........", "..........", "..........", "..........", ".........."});
        screen::ControlPanelY = screen::SidePanelTop + 155;
        screen::ControlPanelRows = 7;
        screen::PaletteRows = 0;
        screen::PaletteBoxHeight = 0;
        mapview::LatchedControlButton = -1;
        mapview::ForgetHoverHex();
        // Cursors the test can tell apart (never shown: no window).
        saved_ = {screen::NullCursor, screen::FingerCursor, screen::CrosshairCursor, screen::CirclesCursor,
                  screen::CurrentCursor, screen::ScrollCursors[0]};
        screen::NullCursor = Fake(1);
        screen::FingerCursor = Fake(2);
        screen::CrosshairCursor = Fake(3);
        screen::CirclesCursor = Fake(4);
        screen::CurrentCursor = Fake(5);
        screen::ScrollCursors[0] = Fake(6);
        platform::SetPopupMenuScript([this](MenuHandle menu, uint32_t flags, int32_t x, int32_t y) {
            tracked_.push_back(Tracked{ReadMenu(menu), flags, x, y, menu, screen::CurrentCursor});
            if (answers_.empty()) return 0;
            const int32_t id = answers_.front();
            answers_.erase(answers_.begin());
            return id;
        });
    }
    void TearDown() override {
        platform::SetPopupMenuScript(nullptr);
        mapview::SetMousePointSource(nullptr);
        screen::NullCursor = saved_[0];
        screen::FingerCursor = saved_[1];
        screen::CrosshairCursor = saved_[2];
        screen::CirclesCursor = saved_[3];
        screen::CurrentCursor = saved_[4];
        screen::ScrollCursors[0] = saved_[5];
        screen::PaletteRows = 0;
        screen::PaletteBoxHeight = 0;
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
    static platform::CursorHandle Fake(uintptr_t n) { return reinterpret_cast<platform::CursorHandle>(n * 16); }
    static void MouseAt(int32_t x, int32_t y) { screen::CursorPoint = ScreenPoint{x, y}; }
    // The mouse on the middle of a hex of the map view.
    static void MouseOnHex(int32_t x, int32_t y) {
        const ScreenPoint s = mapview::HexToScreen(x, y);
        MouseAt(s.x + screen::HexTileWidth / 2, s.y + screen::HexRowStep / 2);
        const MapHex under = mapview::ScreenToHex();
        ASSERT_EQ(under.x, x);
        ASSERT_EQ(under.y, y);
    }
    static void MouseOnButton(int32_t index) {
        MouseAt(screen::ControlPanelX + 13 + 37 * (index % 4) + 12, screen::ControlPanelY + 37 * (index / 4) + 12);
    }
    std::vector<Tracked> tracked_;
    std::vector<int32_t> answers_;
    std::vector<platform::CursorHandle> saved_;
};

// The right click on the current unit's own hex opens its orders menu: built as the engine
// describes it (group submenus, radio checks, greyed items), tracked at the mouse with the right
// button choosing, under the finger cursor, then destroyed; the cursor comes back and the next
// hover pass starts afresh. The group choice orders both units.
TEST_F(MapClicksScreenTest, TheOrdersMenuIsBuiltTrackedAndDestroyed) {
    const uint32_t under = AddUnit("force=0 type=10 at=3,2 rifles=5 formation=0 left=10 full=10 status=7");
    const uint32_t top = AddUnit("force=0 type=10 at=3,2 rifles=5 formation=0 left=10 full=10 status=7");
    CurrentUnit = top;
    CurrentForce = 0;
    MouseOnHex(3, 2);
    const ScreenPoint at = screen::CursorPoint;
    const PopupMenu described = UnitOrdersMenuItems(top, true);
    answers_ = {36};  // "Deploy: Mobile", entire group
    mapview::HandleGameScreenClick(true);

    ASSERT_EQ(tracked_.size(), 1u);
    const Tracked& t = tracked_[0];
    ExpectSameMenu(described.items, t.items);
    EXPECT_EQ(t.flags, platform::TPM_RIGHTBUTTON | platform::TPM_NONOTIFY | platform::TPM_RETURNCMD);
    EXPECT_EQ(t.x, at.x);
    EXPECT_EQ(t.y, at.y);
    EXPECT_EQ(t.cursor, screen::FingerCursor);
    // Pinned by hand: the local reserve item is a checked submenu of the two scopes.
    bool found = false;
    for (const BuiltItem& i : t.items)
        if (i.text == "Deploy: Local Reserve") {
            found = true;
            EXPECT_NE(i.state & platform::MF_CHECKED, 0u);
            ASSERT_EQ(i.submenu.size(), 2u);
            EXPECT_EQ(i.submenu[0].text, "Single unit");
            EXPECT_EQ(i.submenu[0].id, 22);
            EXPECT_EQ(i.submenu[1].text, "Entire group");
            EXPECT_EQ(i.submenu[1].id, 35);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(t.items.back().text, "&Abort");
    EXPECT_EQ(t.items.back().id, 41);

    EXPECT_FALSE(platform::IsMenu(t.handle)) << "the menu and its submenus are destroyed";
    EXPECT_EQ(screen::CurrentCursor, Fake(5));
    EXPECT_EQ(UnitTable[top].STATUS, 8u);
    EXPECT_EQ(UnitTable[under].STATUS, 8u);
    EXPECT_EQ(Headless().calls["UpdateHoverHelp"] > 0, true);
}

TEST_F(MapClicksScreenTest, AMenuDismissedChangesNothingAndTheCursorPointIsForgotten) {
    const uint32_t u = AddUnit("force=0 type=10 at=3,2 rifles=5 formation=0 left=10 full=10 status=7");
    CurrentUnit = u;
    MouseOnHex(3, 2);
    answers_ = {0};
    EXPECT_EQ(mapview::TrackPopupAtMouse(UnitOrdersMenuItems(u, true), false), 0);
    EXPECT_EQ(screen::CursorPoint.x, 9999);
    EXPECT_EQ(UnitTable[u].STATUS, 7u);
}

MoveAttackMenu Attack(int32_t kind, bool group, bool all, bool limited) {
    MoveAttackMenu m;
    m.kind = kind;
    m.attack = kind == 0 || kind == 2 || kind == 6 || kind == 1;
    m.group = group;
    m.all = all;
    m.limited = limited;
    return m;
}

// The windowed move and attack menu offers its ids in the order the engine's list gives them,
// whatever the situation.
TEST_F(MapClicksScreenTest, TheMoveAndAttackMenuFollowsTheEnginesOrder) {
    std::vector<MoveAttackMenu> cases = {Attack(0, false, false, false), Attack(0, true, true, true),
                                         Attack(2, true, false, false),  Attack(1, true, true, false),
                                         Attack(3, true, false, false),  Attack(4, true, false, false),
                                         Attack(4, false, false, false), Attack(6, false, true, true)};
    MoveAttackMenu extras = Attack(0, true, false, true);
    extras.nuclearYield = "2 kt";
    extras.bridgePercent = 37;
    extras.airfield = true;
    extras.plan = true;
    cases.push_back(extras);
    MoveAttackMenu cancel = Attack(1, false, false, false);
    cancel.attack = false;
    cancel.plan = true;
    cases.push_back(cancel);
    for (const MoveAttackMenu& m : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << m.kind << " group " << m.group << " all " << m.all);
        tracked_.clear();
        answers_ = {};
        MouseAt(400, 300);
        EXPECT_EQ(MapViewServices().TrackMoveAttackMenu(m), 0);
        ASSERT_EQ(tracked_.size(), 1u);
        std::vector<int32_t> ids;
        FlattenIds(tracked_[0].items, ids);
        EXPECT_EQ(ids, MoveAttackMenuItems(m));
        EXPECT_LT(tracked_[0].x, 400) << "centred on the mouse";
    }
    // The texts of the extra attacks, worked out by hand.
    tracked_.clear();
    MapViewServices().TrackMoveAttackMenu(extras);
    std::vector<std::string> texts;
    for (const BuiltItem& i : tracked_[0].items) texts.push_back(i.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&Bridge attack (37%)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&Nuclear attack (2 kt)"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "S&ingle unit limited attack"), texts.end());
    // A limited attack of a single group with Ignore Losses is answered as its own id.
    answers_ = {34};
    EXPECT_EQ(MapViewServices().TrackMoveAttackMenu(extras), 34);
}

TEST_F(MapClicksScreenTest, TheObjectiveMenuGreysWhatCannotBeDone) {
    struct Case {
        bool insert, sequence;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        tracked_.clear();
        answers_ = {3};
        EXPECT_EQ(MapViewServices().TrackObjectiveContextMenu(c.insert, c.sequence), 3);
        const std::vector<BuiltItem>& items = tracked_.at(0).items;
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items[0].id, 1);
        EXPECT_EQ((items[1].state & platform::MF_GRAYED) != 0, !c.insert);
        EXPECT_EQ((items[2].state & platform::MF_GRAYED) != 0, !c.sequence);
        EXPECT_EQ(items[4].text, "&Abort");
    }
}

// The editor's right click: "&Abort" leaves the map and the tool as they were; a tool chosen for
// the click is used once.
TEST_F(MapClicksScreenTest, TheEditorMenuAbortChangesNothing) {
    AppMode = ModeScenarioEditor;
    EditorTool = ToolPoint;
    SelectedTerrainTile = 5;  // hills
    MouseOnHex(4, 3);
    const HexRecord was = Hex(4, 3);
    answers_ = {14};
    mapview::HandleEditorScreenClick(true);
    ASSERT_EQ(tracked_.size(), 1u);
    EXPECT_EQ(tracked_[0].items.back().text, "&Abort");
    EXPECT_EQ(std::memcmp(&Hex(4, 3), &was, sizeof was), 0);
    EXPECT_EQ(EditorTool, ToolPoint);
    // "Draw a &blob" paints this once and the tool stays the point.
    EXPECT_EQ(screen::CursorPoint.x, 9999) << "the hint is worked out afresh after the menu";
    MouseOnHex(4, 3);
    answers_ = {2};
    mapview::HandleEditorScreenClick(true);
    EXPECT_NE(Hex(4, 3).TerrainLayers[5], 0);
    EXPECT_NE(Hex(5, 3).TerrainLayers[5], 0) << "the blob reaches the neighbours";
    EXPECT_EQ(EditorTool, ToolPoint);
}

// Buttons by index: the views they step and the commands they post; a gap between two buttons
// does nothing; the map view size button goes from the tiny view to the small one.
TEST_F(MapClicksScreenTest, ControlPanelButtons) {
    MouseAt(screen::ControlPanelX + 13 + 25 + 6, screen::ControlPanelY + 12);  // between 0 and 1
    EXPECT_EQ(mapview::ControlPanelButtonAtMouse(), -1);
    const int32_t grid = GridView;
    mapview::HandleGameScreenClick(false);
    EXPECT_EQ(GridView, grid);
    EXPECT_TRUE(Headless().postedCommands.empty());

    struct Toggle {
        int32_t button;
        int32_t* option;
        int32_t before, after;
    };
    for (const Toggle& t : {Toggle{8, &GridView, 0, 1}, Toggle{9, &PlaceNameView, 0, 1}, Toggle{10, &PossessionView, 0, 1},
                            Toggle{11, &SupplyView, 0, 1}, Toggle{13, &WeatherView, 0, 2}, Toggle{16, &AirfieldView, 1, 2},
                            Toggle{17, &PortView, 1, 2}, Toggle{18, &ObjectiveView, 0, 1}}) {
        *t.option = t.before;
        MouseOnButton(t.button);
        EXPECT_EQ(mapview::ControlPanelButtonAtMouse(), t.button);
        mapview::HandleGameScreenClick(false);
        EXPECT_EQ(*t.option, t.after) << t.button;
    }
    const int32_t posted[] = {15, 20, 21, 22, 23, 24, 25, 26, 27};
    const int32_t commands[] = {40062, 40081, 40068, 40070, 40078, 40069, 40071, 40041, 40194};
    for (int32_t button : posted) {
        MouseOnButton(button);
        mapview::HandleGameScreenClick(false);
    }
    EXPECT_EQ(Headless().postedCommands, std::vector<int32_t>(std::begin(commands), std::end(commands)));

    ZoomMode = 4;
    MouseOnButton(14);
    mapview::HandleGameScreenClick(false);
    EXPECT_EQ(ZoomMode, 1);
}

// After a click the map took, the mouse no longer over the map view: CursorPoint.x becomes 9999 so
// that the next hover pass recomputes its hint; with the mouse still over the view, or after a
// click the map did not take, CursorPoint is left alone.
ScreenPoint MouseNowForTest{0, 0};
ScreenPoint MouseNowPoint() { return MouseNowForTest; }

TEST_F(MapClicksScreenTest, AMapClickForgetsTheCursorPointWhenTheMouseHasLeftTheView) {
    AppMode = ModeGame;
    mapview::SetMousePointSource(&MouseNowPoint);
    const int32_t left = screen::MapAreaLeft, top = screen::MapAreaTop;
    const int32_t right = left + screen::MapAreaWidth, bottom = top + screen::MapAreaHeight;
    struct Case {
        ScreenPoint now;
        bool forgotten;
    };
    const Case cases[] = {
        {{left + 5, top + 5}, false},          // still over the map
        {{right - 1, bottom - 1}, false},      // its last pixel
        {{left - 1, top + 5}, true},           // just left of it
        {{right, top + 5}, true},              // just right
        {{left + 5, top - 1}, true},           // above
        {{left + 5, bottom}, true},            // below
        {{screen::ControlPanelX + 20, screen::ControlPanelY + 12}, true},  // on the control panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now.x << "," << c.now.y);
        MouseOnHex(4, 3);  // an empty hex: the game's left click there is taken
        const ScreenPoint clicked = screen::CursorPoint;
        MouseNowForTest = c.now;
        mapview::HandleGameScreenClick(false);
        if (c.forgotten) {
            EXPECT_EQ(screen::CursorPoint.x, 9999);
        } else {
            EXPECT_EQ(screen::CursorPoint.x, clicked.x);
            EXPECT_EQ(screen::CursorPoint.y, clicked.y);
        }
    }
    // A click off the map view is not the map's: the point stays, wherever the mouse went.
    MouseAt(screen::ControlPanelX + 13 + 25 + 6, screen::ControlPanelY + 12);  // a gap of the panel
    MouseNowForTest = ScreenPoint{left - 40, top - 40};
    mapview::HandleGameScreenClick(false);
    EXPECT_EQ(screen::CursorPoint.x, screen::ControlPanelX + 13 + 25 + 6);
}

// The headquarters button latches: a second press hides them (guns on top), another button in
// between releases the latch so the next press reveals again.
TEST_F(MapClicksScreenTest, TheHeadquartersButtonLatches) {
    const uint32_t hq = AddUnit("force=0 type=0 at=2,1 rifles=5 formation=0");
    const uint32_t guns = AddUnit("force=0 type=16 at=2,1 mortars=5 formation=0");
    const uint32_t rifles = AddUnit("force=0 type=10 at=2,1 rifles=5 formation=0");
    CurrentUnit = rifles;
    CurrentForce = 0;
    auto press = [](int32_t button) {
        MouseOnButton(button);
        mapview::HandleGameScreenClick(false);
    };
    press(19);
    EXPECT_EQ(HexTopUnit(2, 1), hq);
    press(19);
    EXPECT_EQ(HexTopUnit(2, 1), guns);
    press(19);
    EXPECT_EQ(HexTopUnit(2, 1), hq);
    press(8);
    SendTopUnitToBottom(2, 1);
    press(19);
    EXPECT_EQ(HexTopUnit(2, 1), hq) << "another button released the latch: this press reveals";
}

// The deployment editor shows two rows and the mode button under them: the left button steps the
// mode forward, the right one back round from "Place Unit" to "Toggle Ownership".
TEST_F(MapClicksScreenTest, TheDeploymentModeButtonStepsBothWays) {
    AppMode = ModeDeploymentEditor;
    DeploymentMode = 0;
    MouseOnButton(8);  // the third row is the mode button's, not a view option's
    EXPECT_EQ(mapview::ControlPanelButtonAtMouse(), -1);
    MouseAt(screen::ControlPanelX + 13 + 100, screen::ControlPanelY + 74 + 8);
    mapview::HandleGameScreenClick(false);
    EXPECT_EQ(DeploymentMode, 1);
    mapview::HandleGameScreenClick(true);
    mapview::HandleGameScreenClick(true);
    EXPECT_EQ(DeploymentMode, 6);
    MouseAt(screen::ControlPanelX + 13 + 100, screen::ControlPanelY + 74 + 18);  // just below it
    mapview::HandleGameScreenClick(false);
    EXPECT_EQ(DeploymentMode, 6);
}

// At the start size the microview's box reaches up over the mode button's row; at 1152 x 864 it
// stands well below it. At either size the control panel, and a redraw of the microview alone,
// leave the button drawn over whatever box was drawn where it stands, so that a player sees it
// (it stood hidden under the microview until it was first clicked).
TEST_F(MapClicksScreenTest, TheDeploymentModeButtonStandsOverTheMicroviewAtEverySize) {
    AppMode = ModeDeploymentEditor;
    for (const auto& [width, height, covered] : {std::tuple{632, 434, true}, std::tuple{1152, 864, false}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        mapviewtest::LayOutWorkArea(width, height, 0);
        const ScreenRect button = mapview::DeploymentModeButton();
        const ScreenRect box = mapview::MicroviewPanel();
        EXPECT_EQ(box.y < button.y + button.height, covered) << "the layout this case stands for";
        for (const auto& draw : {std::function<void()>(mapview::DrawControlPanelButtons),
                                 std::function<void()>(mapview::RedrawMicroviewAndPresent)}) {
            toolkit_.calls.clear();
            draw();
            // The last drawing that paints over the button's place must be the button itself.
            int last = -1, lastButton = -1;
            for (size_t i = 0; i < toolkit_.calls.size(); ++i) {
                const gfx::ToolkitCall& c = toolkit_.calls[i];
                if (c.name == "DrawTextButton" && c.args[0] == button.x && c.args[1] == button.y)
                    lastButton = last = static_cast<int>(i);
                // A picture or a fill over any of its place (the microview's texture or dark ground).
                const size_t at = c.name == "DrawTransparent" ? 3 : c.name == "FillSolidRect" ? 0 : c.args.size();
                if (at + 3 < c.args.size() && c.args[at + 1] < button.y + button.height &&
                    button.y < c.args[at + 1] + c.args[at + 3] && c.args[at] < button.x + button.width &&
                    button.x < c.args[at] + c.args[at + 2])
                    last = static_cast<int>(i);
            }
            if (lastButton >= 0 || covered) {
                EXPECT_EQ(last, lastButton) << "the button drawn last where it stands";
            }
        }
        EXPECT_GE(toolkit_.Count("DrawTextButton"), covered ? 1 : 0);
    }
}

// The palette scrolls a row at a time (a page with the right button), never past its last rows
// and never back before the first; what it draws ends at the last position.
// A unit placed in the deployment editor is shown placed: the unit box drawn after the right click
// shows the next unit to place, or, once every unit stands on the map, the unit just placed with
// its new status; the placing undone, the box shows the unit off the map again.
TEST_F(MapClicksScreenTest, TheUnitBoxShowsAUnitPlacedInTheDeploymentEditorAsPlaced) {
    AppMode = ModeDeploymentEditor;
    DeploymentMode = 0;
    UnitVisibilityView = 1;
    const uint32_t a = AddUnit("force=0 type=10 rifles=5 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 rifles=5 formation=0");
    // The status lines the unit box wrote since the toolkit's record was cleared.
    auto statuses = [this] {
        std::vector<std::string> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTextInBox"))
            if (c.text == "Not Deployed" || c.text == "Mobile") out.push_back(c.text);
        return out;
    };
    CurrentUnit = a;
    mapview::RedrawUnitBoxAndPresent(a);
    ASSERT_EQ(statuses(), std::vector<std::string>{"Not Deployed"});
    toolkit_.calls.clear();
    HandleMapClick(2, 1, true);
    ASSERT_EQ(UnitTable[a].STATUS, StatusMobile);
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(statuses(), std::vector<std::string>{"Not Deployed"}) << "the next unit to place, not yet placed";
    toolkit_.calls.clear();
    // Through the map view's click, which takes the undo snapshot first.
    MapViewClickAtHex(3, 1, 0, true);
    ASSERT_EQ(UnitTable[b].STATUS, StatusMobile);
    EXPECT_EQ(CurrentUnit, b) << "every unit placed: the placed one stays current";
    const std::vector<std::string> shown = statuses();
    ASSERT_FALSE(shown.empty()) << "the unit box was not drawn again after the last unit was placed";
    EXPECT_EQ(shown.back(), "Mobile");
    // The placing undone: the unit is off the map again, and its box says so.
    toolkit_.calls.clear();
    ASSERT_TRUE(UndoLastAction(true));
    ASSERT_EQ(UnitTable[b].STATUS, 0);
    ASSERT_EQ(CurrentUnit, b);
    const std::vector<std::string> undone = statuses();
    ASSERT_FALSE(undone.empty()) << "the unit box was not drawn again after the undo";
    EXPECT_EQ(undone.back(), "Not Deployed");
}

TEST_F(MapClicksScreenTest, ThePaletteScrollsAndDraws) {
    AppMode = ModeScenarioEditor;
    screen::PaletteRows = 4;
    PaletteFirstTile = 0;
    mapview::ScrollTilePalette(-1, false);
    EXPECT_EQ(PaletteFirstTile, 0);
    mapview::ScrollTilePalette(1, false);
    EXPECT_EQ(PaletteFirstTile, 3);
    mapview::ScrollTilePalette(1, true);
    EXPECT_EQ(PaletteFirstTile, 15);
    mapview::ScrollTilePalette(1, true);
    EXPECT_EQ(PaletteFirstTile, 27);
    mapview::ScrollTilePalette(1, true);
    EXPECT_EQ(PaletteFirstTile, 30) << "held at (14 - 4) x 3";
    mapview::ScrollTilePalette(1, false);
    EXPECT_EQ(PaletteFirstTile, 30) << "the last tile shown is 41: no further";
    mapview::ScrollTilePalette(-1, true);
    EXPECT_EQ(PaletteFirstTile, 18);

    toolkit_.calls.clear();
    PaletteFirstTile = 36;
    mapview::DrawTerrainPalette();
    EXPECT_EQ(mapview::LastPaletteTileDrawn, 44);
    // Positions 36..44: each a button and its outline, the marks their symbol as well: 9 x 3.
    EXPECT_EQ(toolkit_.Count("DrawMaskedSprite"), 27);
    const auto sprites = toolkit_.Named("DrawMaskedSprite");
    EXPECT_EQ(sprites[0].args[2], mapview::PaletteButtonLeft(0));
    EXPECT_EQ(sprites[0].args[3], mapview::PaletteButtonTop(0, 0));
    EXPECT_EQ(mapview::PaletteButtonTop(1, 0) - mapview::PaletteButtonTop(0, 0), screen::HexTileHeight / 2);

    // A click on a tile chooses what the painting tools paint.
    PaletteFirstTile = 3;
    MouseAt(mapview::PaletteButtonLeft(2) + 10, mapview::PaletteButtonTop(2, 0) + 10);
    mapview::HandleEditorScreenClick(false);
    EXPECT_EQ(SelectedTerrainTile, 5);
    EXPECT_EQ(screen::SelectedTerrainCode, 5);

    // The fourth button, which shows the tool, steps it: the next left click paints with it.
    EditorTool = ToolPoint;
    MouseAt(screen::ControlPanelX + 124 + 12, screen::ControlPanelY + 12);
    mapview::HandleEditorScreenClick(false);
    EXPECT_EQ(EditorTool, ToolBlob);
    mapview::HandleEditorScreenClick(false);
    EXPECT_EQ(EditorTool, ToolLine);
    EditorTool = ToolPoint;
}

// The scenario editor's screen at each size, entered from the game as a player comes to it: the
// palette's box and rows are the same after every kind of redraw (the whole screen, four palette
// scrolls, Set Map Boundaries, the microview's own redraws), and whatever the microview draws (its
// panel, its tiles, the pixels kept under its view box) stays off the palette's box.
namespace palettecase {
struct Size {
    int32_t width, height;
};
constexpr Size Sizes[] = {{632, 434}, {640, 440}, {640, 480}, {800, 600}, {1152, 864}};

bool SameRect(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rectangles the microview drew into since the calls were last cleared.
std::vector<ScreenRect> MicroviewDrawing(const gfx::CRecordingToolkit& toolkit) {
    std::vector<ScreenRect> out;
    const ScreenRect panel = mapview::MicroviewPanel();
    for (const auto& c : toolkit.calls) {
        const auto& a = c.args;
        if (c.name == "DrawTransparent" && SameRect(ScreenRect{a[3], a[4], a[5], a[6]}, panel)) out.push_back(panel);
        if (c.name == "SaveViewportPixels") out.push_back({a[0], a[1], a[2], a[3]});
        if (c.name == "DrawMaskedSprite" && a[4] >= gfx::SheetMicrotiles0 && a[4] < gfx::SheetMicrotiles0 + 10)
            out.push_back({a[2], a[3], a[0], a[1]});
    }
    return out;
}

void EnterEditorAt(const Size& size) {
    mapviewtest::LayOutWorkArea(size.width, size.height, 0);
    SetMapExtent(60, 50);
    // The game's panel as the player left it, then the editor's screen.
    AppMode = ModeGame;
    mapview::DrawScreenFrame();
    AppMode = ModeScenarioEditor;
    PaletteFirstTile = 0;
    SelectedTerrainTile = 0;
    mapview::DrawScreenFrame();
}
}  // namespace palettecase

TEST_F(MapClicksScreenTest, ThePaletteKeepsOneBoxThroughEveryRedrawAndTheMicroviewStaysOffIt) {
    using namespace palettecase;
    for (const Size& size : Sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        EnterEditorAt(size);
        const ScreenRect box = screen::TerrainPaletteBox();
        const int32_t rows = screen::PaletteRows;
        ASSERT_GT(rows, 0);
        struct Redraw {
            const char* what;
            void (*run)();
        } redraws[] = {
            {"the whole screen", [] { mapview::DrawScreenFrame(); }},
            {"a palette scroll", [] { mapview::ScrollTilePalette(1, false); }},
            {"a second scroll", [] { mapview::ScrollTilePalette(1, false); }},
            {"a third scroll", [] { mapview::ScrollTilePalette(1, false); }},
            {"a fourth scroll", [] { mapview::ScrollTilePalette(1, false); }},
            {"Set Map Boundaries", [] {
                 Headless().messageBoxAnswers = {3};  // "Done"
                 ChangeMapBoundaries();
             }},
            {"the microview redrawn", [] { mapview::RedrawMicroviewAndPresent(); }},
            {"a hex of the microview", [] { mapview::UpdateMicroviewHex(3, 3, false); }},
            {"the view box moved", [] { mapview::DrawMicroviewViewportAfterScroll(); }},
            {"the whole screen again", [] { mapview::DrawScreenFrame(); }},
        };
        for (const Redraw& r : redraws) {
            SCOPED_TRACE(r.what);
            toolkit_.calls.clear();
            r.run();
            EXPECT_TRUE(SameRect(screen::TerrainPaletteBox(), box));
            EXPECT_EQ(screen::PaletteRows, rows);
            for (const ScreenRect& drawn : MicroviewDrawing(toolkit_))
                EXPECT_FALSE(Overlap(drawn, box)) << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
        }
        // The microview is where it is drawn: below the palette's box, or not at all.
        if (mapview::IsMicroviewShown()) {
            EXPECT_FALSE(Overlap(mapview::MicroviewPanel(), box));
        }
    }
    AppMode = ModeGame;
}

// A click on each palette tile drawn, with the palette scrolled down 0 to 4 times, is the
// palette's at every screen size: the tile becomes the current terrain, the hover help names that
// tile, and neither the map view nor the microview moves. The click goes through the main
// window's order: the microview first, when it is shown, then the editor's screen.
TEST_F(MapClicksScreenTest, AClickOnEveryPaletteTileDrawnChoosesItAndNeverMovesTheMap) {
    using namespace palettecase;
    for (const Size& size : Sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        EnterEditorAt(size);
        for (int32_t scrolls = 0; scrolls <= 4; ++scrolls) {
            if (scrolls > 0) mapview::ScrollTilePalette(1, false);
            toolkit_.calls.clear();
            mapview::DrawTerrainPalette();
            // Every tile as drawn: its outline, the last sprite of its button.
            std::vector<std::pair<int32_t, ScreenPoint>> tiles;
            for (const auto& c : toolkit_.Named("DrawMaskedSprite"))
                if (c.args[4] == gfx::SheetHexOutline) tiles.push_back({0, ScreenPoint{c.args[2], c.args[3]}});
            ASSERT_FALSE(tiles.empty());
            ASSERT_EQ(static_cast<int32_t>(tiles.size()), std::min(3 * screen::PaletteRows, 45 - PaletteFirstTile));
            // Column by column as drawn: the position of each.
            size_t k = 0;
            for (int32_t column = 0; column < 3; ++column)
                for (int32_t row = 0; row < screen::PaletteRows; ++row) {
                    const int32_t p = PaletteFirstTile + 3 * row + column;
                    if (p <= 44 && k < tiles.size()) tiles[k++].first = p;
                }
            for (const auto& [position, at] : tiles) {
                SCOPED_TRACE("scrolled " + std::to_string(scrolls) + ", tile " + std::to_string(position));
                const int32_t viewX = mapview::ViewOriginX, viewY = mapview::ViewOriginY;
                const int32_t microX = mapview::MicroviewFirstColumn, microY = mapview::MicroviewFirstRow;
                SelectedTerrainTile = position == 1 ? 2 : 1;
                MouseAt(at.x + screen::HexTileWidth / 2, at.y + screen::HexTileHeight / 2);
                std::string first, second;
                platform::CursorHandle cursor = nullptr;
                mapview::MouseHint(first, second, cursor);
                if (position >= 1) {
                    EXPECT_EQ(first, std::string("Click here to select a new drawing tile: ") +
                                         TerrainName(position) + ".");
                }
                const bool microview = mapview::IsMicroviewShown() && mapview::HandleMicroviewClick(false);
                EXPECT_FALSE(microview) << "the microview took the click";
                if (!microview) mapview::HandleEditorScreenClick(false);
                EXPECT_EQ(SelectedTerrainTile, position <= 34 ? position : position + 3);
                EXPECT_EQ(mapview::ViewOriginX, viewX);
                EXPECT_EQ(mapview::ViewOriginY, viewY);
                EXPECT_EQ(mapview::MicroviewFirstColumn, microX);
                EXPECT_EQ(mapview::MicroviewFirstRow, microY);
            }
        }
    }
    SelectedTerrainTile = 0;
    PaletteFirstTile = 0;
    AppMode = ModeGame;
}

// The deployment editor's mode button and the scenario editor's tool button answer where they are
// drawn: the mouse 5 pixels inside each, as drawn, gets that button's hint, and a click there does
// what the hint says.
TEST_F(MapClicksScreenTest, TheModeAndToolButtonsHelpAndActWhereTheyAreDrawn) {
    struct Case {
        const char* what;
        int32_t mode;
        const char* drawnBy;  // the toolkit call that draws the button
        const char* hint;
    };
    const Case cases[] = {
        {"deployment mode", ModeDeploymentEditor, "DrawTextButton", "Click here to change the deployment mode."},
        {"editor tool", ModeScenarioEditor, "DrawButton", "Click here to set the editor draw mode. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppMode = c.mode;
        DeploymentMode = 0;
        EditorTool = ToolPoint;
        toolkit_.calls.clear();
        if (c.mode == ModeDeploymentEditor) provider_->DrawDeploymentPanel("Place Unit", false);
        else mapview::DrawEditorToolIcon(EditorTool);
        const auto drawn = toolkit_.Named(c.drawnBy);
        ASSERT_EQ(drawn.size(), 1u);
        MouseAt(drawn[0].args[0] + 5, drawn[0].args[1] + 5);
        std::string first, second;
        platform::CursorHandle cursor = nullptr;
        mapview::MouseHint(first, second, cursor);
        EXPECT_EQ(first, c.hint);
        if (c.mode == ModeDeploymentEditor) {
            mapview::HandleGameScreenClick(false);
            EXPECT_EQ(DeploymentMode, 1) << "the mode stepped";
        } else {
            mapview::HandleEditorScreenClick(false);
            EXPECT_EQ(EditorTool, ToolBlob) << "the tool stepped";
        }
    }
    EditorTool = ToolPoint;
}

struct HintCase {
    const char* what;
    int32_t mode;
    int32_t button;  // -1: the hex below
    int32_t hexX, hexY;
    const char* first;
    const char* secondStart;
    int32_t cursor;  // the fake cursor's number
};

// Hints: the situation to the two lines and the cursor.
TEST_F(MapClicksScreenTest, HintsSayWhatAClickWouldDo) {
    const uint32_t a = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=0 full=10 name=Lancers");
    AddUnit("force=0 type=10 at=5,4 rifles=5 formation=0 left=0 full=10 name=Dragoons");
    CurrentUnit = a;
    CurrentForce = 0;
    UndoSnapshotValid = 0;
    const HintCase cases[] = {
        {"previous unit", ModeGame, 0, 0, 0, "Click here to go to previous unit.", "Current Unit : ", 2},
        {"end the turn", ModeGame, 3, 0, 0, "Click here to end your turn.", "Current force : ", 2},
        {"switch sides", ModeDeploymentEditor, 3, 0, 0, "Click here to switch sides", "Current force : ", 2},
        {"no undo", ModeGame, 7, 0, 0, "Can not undo previous action.", "This is the undo button.", 2},
        {"reveal", ModeGame, 19, 0, 0, "Click here to reveal HQ units.", "This is the reveal HQ units button.", 2},
        {"news", ModeGame, 24, 0, 0, "Click here to view recent news.", "This is the recent news button.", 2},
        {"another unit", ModeGame, -1, 5, 4, "Left click to select unit.", "Location ", 2},
        {"own hex", ModeGame, -1, 1, 1, "Left click to select unit. Right click for unit options.", "Location ", 2},
        {"empty hex", ModeGame, -1, 8, 0, "", "Location ", 1},
        {"editor line", ModeScenarioEditor, -1, 3, 3, "Left click to draw a line. Right click for options.", "Location ", 3},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.what);
        AppMode = c.mode;
        EditorTool = ToolLine;
        mapview::ForgetHoverHex();
        if (c.button >= 0) MouseOnButton(c.button);
        else MouseOnHex(c.hexX, c.hexY);
        std::string first, second;
        platform::CursorHandle cursor = nullptr;
        mapview::MouseHint(first, second, cursor);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second.rfind(c.secondStart, 0), 0u) << second;
        EXPECT_EQ(cursor, Fake(static_cast<uintptr_t>(c.cursor)));
    }
    // A unit that can move: the destination and its cost, the circles cursor; its own hex offers
    // its options.
    const uint32_t mover = AddUnit("force=0 type=10 at=7,2 rifles=5 formation=0 left=10 full=10 name=Hussars");
    CurrentUnit = mover;
    AppMode = ModeGame;
    {
        mapview::ForgetHoverHex();
        MouseOnHex(7, 3);
        std::string first, second;
        platform::CursorHandle cursor = nullptr;
        mapview::MouseHint(first, second, cursor);
        EXPECT_EQ(first, " Right click to order movement.");
        EXPECT_NE(second.find(": Destination 7,3: move cost "), std::string::npos) << second;
        EXPECT_EQ(cursor, Fake(4));
    }
    // Off the buttons on the panel, and at the top of the map window's frame.
    AppMode = ModeGame;
    MouseAt(screen::ControlPanelX + 13 + 25 + 6, screen::ControlPanelY + 12);
    std::string first, second;
    platform::CursorHandle cursor = nullptr;
    mapview::MouseHint(first, second, cursor);
    EXPECT_EQ(first, "This is the control panel.");
    EXPECT_EQ(cursor, Fake(2));
    MouseAt(screen::MapFrameLeft + screen::MapFrameWidth / 2, screen::MapFrameTop + 2);
    mapview::MouseHint(first, second, cursor);
    EXPECT_EQ(first, "Scroll north.");
    EXPECT_EQ(cursor, Fake(6));
}

}  // namespace

// Under the pseudo language every hint the mouse meets over the whole window, in the game and the
// editors, is pseudo, digits and signs, or a name the scenario's data gives.
TEST_F(MapClicksScreenTest, UnderThePseudoLanguageEveryHintIsPseudoOrData) {
    const pseudosweep::KeptLocalisedTexts kept;
    pseudosweep::FillPseudoTexts();
    const uint32_t mover = AddUnit("force=0 type=10 at=3,2 rifles=5 formation=0 left=10 full=10 name=Hussars");
    AddUnit("force=0 type=10 at=3,2 rifles=5 formation=0 left=10 full=10 name=Lancers");
    AddUnit("force=1 type=10 at=5,2 rifles=5 formation=1 left=10 full=10 name=Grenadiers");
    CurrentUnit = mover;
    std::vector<std::string> names;
    for (const UnitRecord& u : UnitTable)
        if (u.NAME[0]) names.push_back(pseudosweep::Upper(std::string(u.NAME, strnlen(u.NAME, sizeof u.NAME))));
    for (const ForceRecord& f : ForceRecords)
        if (f.name[0]) names.push_back(pseudosweep::Upper(std::string(f.name, strnlen(f.name, sizeof f.name))));
    for (const FormationRecord& f : FormationTable)
        if (f.name[0]) names.push_back(pseudosweep::Upper(std::string(f.name, strnlen(f.name, sizeof f.name))));
    for (int id = LocalisedTextCount; id < TextSlotCount; ++id)
        if (Text(id)[0]) names.push_back(pseudosweep::Upper(Text(id)));  // equipment names and countries
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    const struct {
        const char* what;
        int32_t mode;
    } modes[] = {{"game", ModeGame}, {"scenario editor", ModeScenarioEditor}, {"deployment editor", ModeDeploymentEditor}};
    std::set<std::string> listed;
    size_t hints = 0;
    for (const auto& m : modes) {
        AppMode = m.mode;
        // Every 16 pixels meets each button (25 pixels wide); over the map the hints differ by
        // hex, not by pixel: one point in three each way.
        for (int32_t y = 0; y < 864; y += 16)
            for (int32_t x = 0; x < 1152; x += 16) {
                const bool onMap = x >= screen::MapAreaLeft && y >= screen::MapAreaTop &&
                                   x < screen::MapAreaLeft + screen::MapAreaWidth &&
                                   y < screen::MapAreaTop + screen::MapAreaHeight;
                if (onMap && (x % 48 != 0 || y % 48 != 0)) continue;
                mapview::ForgetHoverHex();
                MouseAt(x, y);
                std::string first, second, panelFirst, panelSecond;
                platform::CursorHandle cursor = nullptr;
                mapview::MouseHint(first, second, cursor);
                mapview::ControlPanelHint(panelFirst, panelSecond);
                for (const std::string& text : {first, second, panelFirst, panelSecond}) {
                    hints += !text.empty();
                    if (!pseudosweep::Unexplained(text, names).empty() && listed.insert(text).second)
                        ADD_FAILURE() << m.what << " at " << x << "," << y << ": \"" << text << "\"";
                }
            }
    }
    AppMode = ModeGame;
    EXPECT_GT(hints, 500u);
}

// Under the pseudo language the whole main screen drawn in the game, the scenario editor and each
// of the deployment editor's modes (the frame, the side panel with the unit box, the map with its
// place name, objective value and the formation's objective number) shows only pseudo texts,
// digits and signs, or names the scenario's data gives.
TEST_F(MapClicksScreenTest, UnderThePseudoLanguageTheMainScreenDrawsPseudoOrData) {
    const pseudosweep::KeptLocalisedTexts kept;
    pseudosweep::FillPseudoTexts();
    CurrentUnit = AddUnit("force=0 type=10 at=3,2 rifles=5 formation=0 left=10 full=10 name=Hussars");
    AddUnit("force=1 type=10 at=5,2 rifles=5 formation=1 left=10 full=10 name=Grenadiers");
    CurrentForce = 0;
    SelectedFormation = 0;
    PlaceNameTable[0] = PlaceName{3, 3, "Varholt"};
    ObjectiveTrackInUse[0] = 0;
    for (ObjectivePoint& p : FormationTable[0].tracks[0].points) p = ObjectivePoint{999, 999, 0};
    FormationTable[0].tracks[0].points[0] = ObjectivePoint{3, 3, 0};
    PlaceNameView = 1;
    ObjectiveView = 1;
    UnitVisibilityView = 1;
    const std::vector<std::string> names = pseudosweep::ScenarioDataNames();
    const struct {
        const char* what;
        int32_t mode, deploymentMode;
    } screens[] = {{"game", ModeGame, 0},
                   {"scenario editor", ModeScenarioEditor, 0},
                   {"deployment editor, mode 0", ModeDeploymentEditor, 0},
                   {"deployment editor, mode 1", ModeDeploymentEditor, 1},
                   {"deployment editor, mode 2", ModeDeploymentEditor, 2},
                   {"deployment editor, mode 3", ModeDeploymentEditor, 3},
                   {"deployment editor, mode 4", ModeDeploymentEditor, 4},
                   {"deployment editor, mode 5", ModeDeploymentEditor, 5},
                   {"deployment editor, mode 6", ModeDeploymentEditor, 6}};
    bool objectiveNumberDrawn = false;
    for (const auto& s : screens) {
        AppMode = s.mode;
        DeploymentMode = s.deploymentMode;
        pseudosweep::ForgetShown(toolkit_);
        mapview::RedrawAndPresent();
        const std::vector<std::string> shown = pseudosweep::Shown(toolkit_);
        EXPECT_GT(shown.size(), 3u) << s.what << " was drawn";
        pseudosweep::ExpectPseudoOrData(s.what, shown, names);
        for (const std::string& text : shown) objectiveNumberDrawn |= text == pseudo::PseudoText("Obj") + " 1";
    }
    EXPECT_TRUE(objectiveNumberDrawn) << "the deployment editor wrote the formation's objective number";
    AppMode = ModeGame;
    DeploymentMode = 0;
    PlaceNameTable[0] = PlaceName{NoHex, NoHex, ""};
    FormationTable[0].tracks[0].points[0] = ObjectivePoint{999, 999, 0};
}
