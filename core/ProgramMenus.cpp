// The program's own menus. Every mode has one; a language library carries the same names, item
// ids and tree, with its own texts. The item ids are the commands of the main window.
#include "core/ProgramMenus.h"

#include "core/CommandIds.h"
#include "core/ProgramState.h"

namespace {

// Each menu table is a flat list in reading order: depth, command id, flags, text. The depth alone
// makes the tree: an entry belongs to the nearest earlier pop-up one depth above it, so the depth
// may rise only right after a pop-up, and by one. In EntryMenu, File has depth 0, Choose Language
// and Exit have depth 1, and the next entry of depth 0 starts Options. An entry marked P has id 0,
// since no command belongs to it.
constexpr uint32_t P = MenuItemPopup;
// A separator has id 0 and an empty text, and its depth decides which list it divides: the
// VD_SEPARATOR(2) after 2d Tiny stays inside Zoom, while a depth of 1 would end Zoom and put the
// line into View.
constexpr uint32_t S = MenuItemSeparator;

// Blocks that several menus share, at depth d (their pop-up item) and d + 1 (its items).
#define VD_SEPARATOR(d) {d, 0, S, ""}
// The block macros end without a comma, so each use in a table adds its own. With d = 1 this one
// gives eight entries: the pop-up at depth 1, then seven at depth 2, where the separator parts the
// four background choices from the two for effects. All seven menus use it, so a change here
// reaches each of them. VD_SEPARATOR is expanded only where this macro is used and must stay
// defined until the last table.
#define VD_SOUND(d)                                                        \
    {d, 0, P, "&Sound"},                                                   \
    {d + 1, Command::Music, 0, "&Music"},                                  \
    {d + 1, Command::BattleSounds, 0, "&Battle Sounds"},                   \
    {d + 1, Command::MusicAndBattleSounds, 0, "Music &and Battle Sounds"}, \
    {d + 1, Command::NoBackgroundSound, 0, "&No Background Sound"},        \
    VD_SEPARATOR(d + 1),                                                   \
    {d + 1, Command::SoundEffectsOn, 0, "Sound Effects O&n"},              \
    {d + 1, Command::SoundEffectsOff, 0, "Sound Effects O&ff"}
// Five menus have this block; LoadGameMenu and PlaybackMenu leave out both it and the intro block,
// so their Options hold Sound alone. The three items are alternatives with an id each, not one
// item that steps through them.
#define VD_CONTRAST(d)                                    \
    {d, 0, P, "Text &Contrast"},                          \
    {d + 1, Command::ContrastStandard, 0, "&Standard"},   \
    {d + 1, Command::ContrastHighlight, 0, "&Highlight"}, \
    {d + 1, Command::ContrastMaximum, 0, "&Maximum"}
// Follows the contrast block in the same five menus. The VD_HELP behind it starts at depth 0 and
// so ends the Options list.
#define VD_INTRO(d)                                             \
    {d, 0, P, "&Intro Cinematic"},                              \
    {d + 1, Command::IntroDoNotPlay, 0, "&Do Not Play"},        \
    {d + 1, Command::IntroPlayAtStartup, 0, "&Play At Startup"}
// Takes no depth: its 0 and 1 are fixed, so it fits only at the top level. It is the last block of
// all seven tables. An item meant for Options has to go ahead of it; placed behind it at depth 1,
// the item would fall under Help.
#define VD_HELP                                  \
    {0, 0, P, "&Help"},                          \
    {1, Command::HelpTopics, 0, "&Help Topics"}, \
    VD_SEPARATOR(1),                             \
    {1, Command::About, 0, "&About Castrelle"}
// GameMenu and DeploymentMenu open their View with this block; EditorMenu's View starts with the
// place names instead. The text "&Invisible" comes back in later blocks with other ids, so a text
// does not identify a command.
#define VD_POSSESSION(d)                                    \
    {d, 0, P, "&Possession"},                               \
    {d + 1, Command::PossessionFlags, 0, "&Flags"},         \
    {d + 1, Command::PossessionInvisible, 0, "&Invisible"}, \
    {d + 1, Command::PossessionBorders, 0, "&Borders"}
// Shared by the View lists of GameMenu, EditorMenu and DeploymentMenu; ForceEditorMenu has no View
// at all.
#define VD_PLACE_NAMES(d)                                   \
    {d, 0, P, "Place &Names"},                              \
    {d + 1, Command::PlaceNamesInvisible, 0, "&Invisible"}, \
    {d + 1, Command::PlaceNamesFloating, 0, "&Floating"},   \
    {d + 1, Command::PlaceNamesVisible, 0, "&Visible"}
// Goes along with the possession block: the two menus that have the one have the other, and
// EditorMenu has neither.
#define VD_FORMATION_HILIGHT(d)                                  \
    {d, 0, P, "&Formation Highlight"},                           \
    {d + 1, Command::FormationHilightVisible, 0, "&Visible"},    \
    {d + 1, Command::FormationHilightInvisible, 0, "&Invisible"}
// Both states have an id of their own, which lets a handler set the wanted state without knowing
// the one before.
#define VD_GRID(d)                                   \
    {d, 0, P, "&Grid"},                              \
    {d + 1, Command::GridVisible, 0, "&Visible"},    \
    {d + 1, Command::GridInvisible, 0, "&Invisible"}
// Two independent choices share this pop-up, hence the separator: what the icons show, and whether
// the 3d figures have bases. At d = 1 it gives six entries, one at depth 1 and five at depth 2.
#define VD_UNIT_ICONS(d)                                       \
    {d, 0, P, "Unit &Icons"},                                  \
    {d + 1, Command::IconsStrength, 0, "Icons - &Strength"},   \
    {d + 1, Command::IconsMovement, 0, "Icons - &Movement"},   \
    VD_SEPARATOR(d + 1),                                       \
    {d + 1, Command::FigureBases, 0, "3d Figures &Bases"},     \
    {d + 1, Command::FigureNoBases, 0, "3d Figures &No Bases"}
// Lists Invisible before Visible, the other way round from the grid block; the id in each entry
// ties text and command together, so the order matters only to the eye.
#define VD_UNITS(d)                                    \
    {d, 0, P, "&Units"},                               \
    {d + 1, Command::UnitsInvisible, 0, "&Invisible"}, \
    {d + 1, Command::UnitsVisible, 0, "&Visible"}
// Fixed to the top level like VD_HELP; it follows the Scenario list in the three editor menus. Its
// first item is ScenarioBriefingText, not the ScenarioBriefing that GameMenu has under Reports:
// the texts are alike, the commands separate.
#define VD_BRIEFINGS                                                     \
    {0, 0, P, "B&riefings"},                                             \
    {1, Command::ScenarioBriefingText, 0, "&Scenario Briefing"},         \
    {1, Command::Force1VictoryBriefing, 0, "Force &1 Victory Briefing"}, \
    {1, Command::Force2VictoryBriefing, 0, "Force &2 Victory Briefing"}, \
    {1, Command::DrawBriefing, 0, "&No Victory (draw) Briefing"}
// A value of the force editor with its four operations.
#define VD_OPERATIONS(label, add, subtract, set, randomize)                                                 \
    {2, 0, P, label}, {3, add, 0, "Add"}, {3, subtract, 0, "Subtract"}, {3, set, 0, "Set"},                 \
        {3, randomize, 0, "Randomize"}
// The short form of VD_OPERATIONS, for values that offer no Add and Subtract. Both write depths 2
// and 3 out, so they fit only below a pop-up of depth 1. The ids are told apart by position alone:
// swapped arguments still compile and put a command under the wrong text.
#define VD_SET_RANDOMIZE(label, set, randomize) {2, 0, P, label}, {3, set, 0, "Set"}, {3, randomize, 0, "Randomize"}

// Comes to 24 entries: four for File, one for Options, then eight of Sound, four of Contrast,
// three of Intro and four of Help. Choose Language is offered in this table only.
const ResourceMenuItem EntryMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::ChooseLanguage, 0, "Choose &Language"},
    VD_SEPARATOR(1),
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

// Many ids are shared with the editors under other texts: NewScenario reads Begin New Game here
// and New Scenario in EditorMenu, and Replacements reads Inventory and Replacements here but Force
// Replacements Editor there. The id alone therefore does not tell which menu it was chosen from.
// In View the depth falls from 2 to 1 at each new pop-up, and from 2 to 0 at Options, which ends
// Zoom and View together; no closing entry is needed.
const ResourceMenuItem GameMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::NewScenario, 0, "&Begin New Game"},
    {1, Command::OpenScenario, 0, "&Resume Saved Game"},
    {1, Command::SaveAs, 0, "Save Game &As..."},
    VD_SEPARATOR(1),
    {1, Command::CreateMapImage, 0, "Create &Map Image (BMP)"},
    VD_SEPARATOR(1),
    {1, Command::Close, 0, "&Close"},
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, Command::Undo, 0, "&Undo"},
    {0, 0, P, "&Game"},
    {1, Command::EndTurn, 0, "End &Turn"},
    {1, Command::EndScenario, 0, "&End Scenario"},
    VD_SEPARATOR(1),
    {1, Command::ComputerPlayer, 0, "&Computer Player"},
    {1, Command::AdvancedOptions, 0, "Advanced Game &Options"},
    {1, Command::TheaterOptions, 0, "Theater O&ptions"},
    VD_SEPARATOR(1),
    {1, Command::StandardRules, 0, "&Standard Game Rules"},
    {1, Command::AdvancedRules, 0, "&Advanced Game Rules"},
    VD_SEPARATOR(1),
    {1, Command::GoToEditor, 0, "Go To &Editor"},
    {0, 0, P, "&Reports"},
    {1, Command::SituationBriefing, 0, "&Situation Briefing"},
    {1, Command::RecentNews, 0, "Recent &News"},
    {1, Command::WeatherBriefing, 0, "&Weather Briefing"},
    {1, Command::AirBriefing, 0, "&Air Briefing"},
    {1, Command::ScenarioBriefing, 0, "Scenario &Briefing"},
    VD_SEPARATOR(1),
    {1, Command::ExpectedReinforcements, 0, "&Expected Reinforcements"},
    {1, Command::RecentReinforcements, 0, "&Recent Reinforcements"},
    {1, Command::Replacements, 0, "&Inventory and Replacements"},
    VD_SEPARATOR(1),
    {1, Command::AirUnits, 0, "Air &Units"},
    {1, Command::OrderOfBattle, 0, "Or&der of Battle"},
    {0, 0, P, "&View"},
    VD_POSSESSION(1),
    VD_PLACE_NAMES(1),
    VD_FORMATION_HILIGHT(1),
    VD_GRID(1),
    VD_UNIT_ICONS(1),
    VD_UNITS(1),
    {1, 0, P, "&Movement Paths"},
    {2, Command::MovementPathsVisible, 0, "&Visible"},
    {2, Command::MovementPathsInvisible, 0, "&Invisible"},
    {2, Command::MovementPathsFloating, 0, "&Floating"},
    {1, 0, P, "&Supply"},
    {2, Command::SupplySources, 0, "&Sources"},
    {2, Command::SupplyInvisible, 0, "&Invisible"},
    {2, Command::SupplyVisible, 0, "&Visible"},
    {1, 0, P, "&Weather"},
    {2, Command::WeatherVisible, 0, "&Visible"},
    {2, Command::WeatherInvisible, 0, "&Invisible"},
    VD_SEPARATOR(1),
    {1, 0, P, "&Zoom"},
    {2, Command::Zoom2dHuge, 0, "2d &Huge"},
    {2, Command::Zoom2dLarge, 0, "2d &Large"},
    {2, Command::Zoom2dSmall, 0, "2d &Small"},
    {2, Command::Zoom2dTiny, 0, "2d &Tiny"},
    VD_SEPARATOR(2),
    {2, Command::Zoom3dLarge, 0, "3d L&arge"},
    {2, Command::Zoom3dSmall, 0, "3d S&mall"},
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

// Margins and Automatic Contouring are pop-ups inside Edit, at depth 1 with their items at depth
// 2; the second ends the first simply by standing at depth 1 again. Under Scenario, each of the
// three editor menus offers the game and the two other editors and leaves out its own entry: here
// these are GoToGame, Forces and Deployment.
const ResourceMenuItem EditorMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::NewScenario, 0, "&New Scenario..."},
    {1, Command::OpenScenario, 0, "&Open Scenario..."},
    {1, Command::SaveAs, 0, "Save Scenario &As..."},
    {1, Command::DumpScenarioAs, 0, "Du&mp Scenario As..."},
    VD_SEPARATOR(1),
    {1, Command::OpenMap, 0, "O&pen Map"},
    {1, Command::SaveMapAs, 0, "Save Map As&..."},
    {1, Command::OpenXmlMap, 0, "O&pen Map(XML)"},
    {1, Command::SaveXmlMapAs, 0, "Save Map(XML) As&..."},
    {1, Command::CreateMapImage, 0, "Create &Map Image (BMP)"},
    VD_SEPARATOR(1),
    {1, Command::Close, 0, "&Close"},
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, Command::Undo, 0, "&Undo"},
    VD_SEPARATOR(1),
    {1, Command::ClearMap, 0, "C&lear Map"},
    {1, Command::SetMapBoundaries, 0, "Set &Map Boundaries"},
    {1, 0, P, "Ma&rgins"},
    {2, Command::IncreaseTopMargin, 0, "Increase &Top Margin"},
    {2, Command::IncreaseRightMargin, 0, "Increase &Right Margin"},
    {2, Command::IncreaseBottomMargin, 0, "Increase &Bottom Margin"},
    {2, Command::IncreaseLeftMargin, 0, "Increase &Left Margin"},
    VD_SEPARATOR(2),
    {2, Command::ClipTopMargin, 0, "Clip T&op Margin"},
    {2, Command::ClipRightMargin, 0, "Clip R&ight Margin"},
    {2, Command::ClipBottomMargin, 0, "Clip Bottom M&argin"},
    {2, Command::ClipLeftMargin, 0, "Clip Left Mar&gin"},
    {1, 0, P, "Automatic &Contouring"},
    {2, Command::AutoContouringOn, 0, "O&n"},
    {2, Command::AutoContouringOff, 0, "O&ff"},
    {0, 0, P, "&Scenario"},
    {1, Command::GoToGame, 0, "Go To &Game"},
    {1, Command::Forces, 0, "&Forces"},
    {1, Command::Deployment, 0, "&Deployment"},
    VD_SEPARATOR(1),
    {1, Command::Environment, 0, "&Environment"},
    {1, Command::Calendar, 0, "&Calendar"},
    {1, Command::Events, 0, "E&vents"},
    {1, Command::ScenarioProperties, 0, "&Properties"},
    {1, Command::FirstForce, 0, "First F&orce"},
    VD_SEPARATOR(1),
    {1, Command::Replacements, 0, "Force Replacements &Editor"},
    {1, Command::DefaultForce1Replacements, 0, "Default &1% Force Replacements"},
    {1, Command::DefaultForce2Replacements, 0, "Default &2% Force Replacements"},
    {1, Command::ReplacementPriorities, 0, "Unit Replacements &Priorities"},
    {1, Command::OrderOfBattle, 0, "Or&der of Battle"},
    VD_BRIEFINGS,
    {0, 0, P, "&View"},
    VD_PLACE_NAMES(1),
    VD_GRID(1),
    VD_UNIT_ICONS(1),
    VD_UNITS(1),
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

// The deepest tree, down to depth 3 under Modify. The texts repeat in three scopes and only the
// ids differ: Set below Unit Proficiency is ForceUnitProficiencySet for the force,
// FormationUnitProficiencySet for the formation and UnitProficiencySet for the unit. The
// operations shrink with the scope. For the force, six values have all four; for the formation,
// the four unit values do, while its own proficiency and supply have Set and Randomize; for the
// unit, only the equipment keeps Add and Subtract. The eleven Force Values are single commands.
const ResourceMenuItem ForceEditorMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::NewScenario, 0, "&New Scenario..."},
    {1, Command::OpenScenario, 0, "&Open Scenario..."},
    {1, Command::SaveAs, 0, "Save Scenario &As..."},
    {1, Command::DumpScenarioAs, 0, "Du&mp Scenario As..."},
    VD_SEPARATOR(1),
    {1, Command::OpenOob, 0, "Open OO&B"},
    {1, Command::SaveOobAs, 0, "Sa&ve OOB As..."},
    {1, Command::OpenUnit, 0, "Open Unit"},
    {1, Command::SaveUnitAs, 0, "Save Unit As..."},
    VD_SEPARATOR(1),
    {1, Command::Close, 0, "&Close"},
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, Command::Undo, 0, "&Undo"},
    VD_SEPARATOR(1),
    {1, Command::CutFormation, 0, "Cu&t Current Formation"},
    {1, Command::CopyFormation, 0, "&Copy Current Formation"},
    {1, Command::PasteFormation, 0, "&Paste Formation"},
    {0, 0, P, "&Modify"},
    {1, 0, P, "Modify Current &Force"},
    VD_OPERATIONS("Unit Assigned Equipment", Command::ForceUnitEquipmentAdd, Command::ForceUnitEquipmentSubtract,
                  Command::ForceUnitEquipmentSet, Command::ForceUnitEquipmentRandomize),
    VD_OPERATIONS("Unit Proficiency", Command::ForceUnitProficiencyAdd, Command::ForceUnitProficiencySubtract,
                  Command::ForceUnitProficiencySet, Command::ForceUnitProficiencyRandomize),
    VD_OPERATIONS("Unit Readiness", Command::ForceUnitReadinessAdd, Command::ForceUnitReadinessSubtract,
                  Command::ForceUnitReadinessSet, Command::ForceUnitReadinessRandomize),
    VD_OPERATIONS("Unit Supply", Command::ForceUnitSupplyAdd, Command::ForceUnitSupplySubtract,
                  Command::ForceUnitSupplySet, Command::ForceUnitSupplyRandomize),
    VD_OPERATIONS("Formation Proficiency", Command::ForceFormationProficiencyAdd,
                  Command::ForceFormationProficiencySubtract, Command::ForceFormationProficiencySet,
                  Command::ForceFormationProficiencyRandomize),
    VD_OPERATIONS("Formation Supply", Command::ForceFormationSupplyAdd, Command::ForceFormationSupplySubtract,
                  Command::ForceFormationSupplySet, Command::ForceFormationSupplyRandomize),
    VD_SEPARATOR(2),
    {2, Command::ForceUnitRename, 0, "Unit Re&name"},
    {2, Command::ForceUnitRecolor, 0, "Unit Recolor 2D Icons"},
    {2, Command::ForceFormationRename, 0, "Format&ion Rename"},
    VD_SEPARATOR(2),
    {2, 0, P, "Force &Values"},
    {3, Command::ForceProficiency, 0, "Force Proficiency"},
    {3, Command::ForceSupplyStockpile, 0, "Force Supply Stockpile"},
    {3, Command::ForceGuidedWeapons, 0, "Force Guided Weapons"},
    {3, Command::ForceAirRefuelingRange, 0, "Force Air Refueling Range Multiplier"},
    {3, Command::ForceNbcProficiency, 0, "Force NBC Combat Proficiency"},
    {3, Command::ForceNightProficiency, 0, "Force Night Combat Proficiency"},
    {3, Command::ForceElectronicSupport, 0, "Force Electronic Support Level"},
    {3, Command::ForceMovementBias, 0, "Force Movement Bias"},
    {3, Command::ForcePestilence, 0, "Force Pestilence"},
    {3, Command::ForceCommunication, 0, "Force Communication"},
    {3, Command::ForceLossIntolerance, 0, "Force Loss Intolerance"},
    {1, 0, P, "Modify Current For&mation"},
    VD_OPERATIONS("Unit Assigned Equipment", Command::FormationUnitEquipmentAdd,
                  Command::FormationUnitEquipmentSubtract, Command::FormationUnitEquipmentSet,
                  Command::FormationUnitEquipmentRandomize),
    VD_OPERATIONS("Unit Proficiency", Command::FormationUnitProficiencyAdd, Command::FormationUnitProficiencySubtract,
                  Command::FormationUnitProficiencySet, Command::FormationUnitProficiencyRandomize),
    VD_OPERATIONS("Unit Readiness", Command::FormationUnitReadinessAdd, Command::FormationUnitReadinessSubtract,
                  Command::FormationUnitReadinessSet, Command::FormationUnitReadinessRandomize),
    VD_OPERATIONS("Unit Supply", Command::FormationUnitSupplyAdd, Command::FormationUnitSupplySubtract,
                  Command::FormationUnitSupplySet, Command::FormationUnitSupplyRandomize),
    VD_SET_RANDOMIZE("Formation Proficiency", Command::FormationProficiencySet, Command::FormationProficiencyRandomize),
    VD_SET_RANDOMIZE("Formation Supply", Command::FormationSupplySet, Command::FormationSupplyRandomize),
    VD_SEPARATOR(2),
    {2, Command::FormationUnitRename, 0, "Unit Re&name"},
    {2, Command::FormationUnitRecolor, 0, "Unit Recolor 2D Icons"},
    {2, Command::FormationRename, 0, "Format&ion Rename"},
    {1, 0, P, "Modify Current U&nit"},
    VD_OPERATIONS("Unit Assigned Equipment", Command::UnitEquipmentAdd, Command::UnitEquipmentSubtract,
                  Command::UnitEquipmentSet, Command::UnitEquipmentRandomize),
    VD_SET_RANDOMIZE("Unit Proficiency", Command::UnitProficiencySet, Command::UnitProficiencyRandomize),
    VD_SET_RANDOMIZE("Unit Readiness", Command::UnitReadinessSet, Command::UnitReadinessRandomize),
    VD_SET_RANDOMIZE("Unit Supply", Command::UnitSupplySet, Command::UnitSupplyRandomize),
    VD_SEPARATOR(2),
    {2, Command::UnitRename, 0, "Unit Re&name"},
    {0, 0, P, "&Scenario"},
    {1, Command::GoToGame, 0, "Go To &Game"},
    {1, Command::GoToEditor, 0, "&Map"},
    {1, Command::Deployment, 0, "&Deployment"},
    VD_SEPARATOR(1),
    {1, Command::AttritionDivider, 0, "Set Attrition Divider"},
    {1, Command::MaxRoundsPerBattle, 0, "Set Max Rounds Per Battle"},
    VD_SEPARATOR(1),
    {1, Command::MicroviewIcons, 0, "Set Microview &Icons"},
    {1, Command::IconTint, 0, "Set &3d Icon Tint"},
    VD_BRIEFINGS,
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

// File takes the OOB items of ForceEditorMenu and the map items of EditorMenu but, unlike both,
// has no NewScenario. Scenario joins the two in the same way: Environment to ReplacementPriorities
// are also in EditorMenu, AttritionDivider to IconTint in ForceEditorMenu. An item changed in one
// of these tables usually has a twin here. View repeats the first six blocks of GameMenu's View in
// the same order. The Objectives list is found in no other table.
const ResourceMenuItem DeploymentMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::OpenScenario, 0, "&Open..."},
    {1, Command::SaveAs, 0, "Save Scenario &As..."},
    {1, Command::DumpScenarioAs, 0, "Du&mp Scenario As..."},
    VD_SEPARATOR(1),
    {1, Command::OpenOob, 0, "Open OOB"},
    {1, Command::SaveOobAs, 0, "Save OOB As..."},
    {1, Command::OpenMap, 0, "O&pen Map"},
    {1, Command::SaveMapAs, 0, "Sa&ve Map As..."},
    {1, Command::OpenXmlMap, 0, "O&pen Map(XML)"},
    {1, Command::SaveXmlMapAs, 0, "Sa&ve Map(XML) As..."},
    {1, Command::CreateMapImage, 0, "Create &Map Image (BMP)"},
    VD_SEPARATOR(1),
    {1, Command::Close, 0, "&Close"},
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, Command::Undo, 0, "&Undo"},
    VD_SEPARATOR(1),
    {1, Command::RemoveAllUnits, 0, "&Remove all units"},
    {1, Command::AutomaticOwnership, 0, "&Automatic Ownership"},
    {0, 0, P, "O&bjectives"},
    {1, Command::ObjectiveTrack1, 0, "Track &1"},
    {1, Command::ObjectiveTrack2, 0, "Track &2"},
    {1, Command::ObjectiveTrack3, 0, "Track &3"},
    VD_SEPARATOR(1),
    {1, Command::CopyTrack1ToTrack2, 0, "Co&py Track 1 To Track 2"},
    {1, Command::CopyTrack1ToTrack3, 0, "Cop&y Track 1 To Track 3"},
    VD_SEPARATOR(1),
    {1, Command::ClearObjectiveValues, 0, "Clear &All Objective Values"},
    {0, 0, P, "&Scenario"},
    {1, Command::GoToGame, 0, "Go To &Game"},
    {1, Command::GoToEditor, 0, "&Map"},
    {1, Command::Forces, 0, "&Forces"},
    VD_SEPARATOR(1),
    {1, Command::Environment, 0, "&Environment"},
    {1, Command::Calendar, 0, "&Calendar"},
    {1, Command::Events, 0, "E&vents"},
    {1, Command::ScenarioProperties, 0, "&Properties"},
    {1, Command::FirstForce, 0, "First F&orce"},
    VD_SEPARATOR(1),
    {1, Command::Replacements, 0, "Force Replacements &Editor"},
    {1, Command::DefaultForce1Replacements, 0, "Default &1% Force Replacements"},
    {1, Command::DefaultForce2Replacements, 0, "Default &2% Force Replacements"},
    {1, Command::ReplacementPriorities, 0, "Unit Replacements &Priorities"},
    VD_SEPARATOR(1),
    {1, Command::AttritionDivider, 0, "Set Attrition Divider"},
    {1, Command::MaxRoundsPerBattle, 0, "Set Max Rounds Per Battle"},
    {1, Command::MicroviewIcons, 0, "Set Microview &Icons"},
    {1, Command::IconTint, 0, "Set &3d Icon Tint"},
    VD_SEPARATOR(1),
    {1, Command::AirUnits, 0, "Air &Units"},
    {1, Command::OrderOfBattle, 0, "Or&der of Battle"},
    VD_BRIEFINGS,
    {0, 0, P, "&View"},
    VD_POSSESSION(1),
    VD_PLACE_NAMES(1),
    VD_FORMATION_HILIGHT(1),
    VD_GRID(1),
    VD_UNIT_ICONS(1),
    VD_UNITS(1),
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

// While a play-by-e-mail game waits for the opponent's file.
const ResourceMenuItem LoadGameMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_HELP,
};

// The recorder's four commands; the playback screen reads them in its own loop.
const ResourceMenuItem PlaybackMenu[] = {
    {0, 0, P, "&File"},
    {1, Command::Exit, 0, "E&xit"},
    {0, 0, P, "&Playback"},
    {1, Command::PlaybackRewind, 0, "&Rewind"},
    {1, Command::PlaybackStop, 0, "&Stop"},
    {1, Command::PlaybackStep, 0, "S&tep"},
    {1, Command::PlaybackPlay, 0, "&Play"},
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_HELP,
};

#undef VD_SEPARATOR
#undef VD_SOUND
#undef VD_CONTRAST
#undef VD_INTRO
#undef VD_HELP
#undef VD_POSSESSION
#undef VD_PLACE_NAMES
#undef VD_FORMATION_HILIGHT
#undef VD_GRID
#undef VD_UNIT_ICONS
#undef VD_UNITS
#undef VD_BRIEFINGS
#undef VD_OPERATIONS
#undef VD_SET_RANDOMIZE

// The length is deduced from the array itself, so the count follows each added entry and the
// tables need no end mark. A pointer does not bind to this parameter and fails to compile, where a
// sizeof division would quietly give a wrong count.
template <size_t N>
constexpr int32_t CountOf(const ResourceMenuItem (&)[N]) {
    // Pop-ups and separators count too: LoadGameMenu gives 15, three entries of its own, eight of
    // Sound and four of Help.
    return static_cast<int32_t>(N);
}

}  // namespace

// The tables are private to this source and are reached from outside through this list. The names
// are keys, and two differ from their tables: OOB_MENU stands for ForceEditorMenu, VCR_MENU for
// PlaybackMenu. ModeMenuName writes the same strings out again and the compiler does not compare
// them, so a renamed key must be changed in both places. LanguageMenuCount in
// core/LanguageSwitch.h is a 7 of its own, which an eighth menu here would not raise.
const ResourceMenu ProgramMenus[] = {
    {"ENTRY_MENU", EntryMenu, CountOf(EntryMenu)},
    {"GAME_MENU", GameMenu, CountOf(GameMenu)},
    {"EDITOR_MENU", EditorMenu, CountOf(EditorMenu)},
    {"OOB_MENU", ForceEditorMenu, CountOf(ForceEditorMenu)},
    {"DEPLOYMENT_MENU", DeploymentMenu, CountOf(DeploymentMenu)},
    {"LOADGAME_MENU", LoadGameMenu, CountOf(LoadGameMenu)},
    {"VCR_MENU", PlaybackMenu, CountOf(PlaybackMenu)},
};
// Comes to 7; it must stand below the table, as sizeof needs the complete array.
const int ProgramMenuCount = sizeof ProgramMenus / sizeof ProgramMenus[0];

// Gives the name and not the table, so the same key can be looked up in a language library or in
// ProgramMenus. The result is a string literal: never null, valid for the whole run and not to be
// freed. No case gives LOADGAME_MENU, so a caller who wants that menu has to name it.
const char* ModeMenuName(int appMode) {
    switch (appMode) {
        case ModeGame: return "GAME_MENU";
        case ModeScenarioEditor: return "EDITOR_MENU";
        case ModeForceEditor: return "OOB_MENU";
        case ModeDeploymentEditor: return "DEPLOYMENT_MENU";
        case ModeEntryScreen: return "ENTRY_MENU";
        case ModePlayback: return "VCR_MENU";
        // A mode without a case of its own gets the same menu as ModeGame, so the caller has a
        // name for every number passed in.
        default: return "GAME_MENU";
    }
}
