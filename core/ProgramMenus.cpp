// The program's own menus. Every mode has one; a language library carries the same names, item
// ids and tree, with its own texts. The item ids are the commands of the main window.
#include "core/ProgramMenus.h"

namespace {

constexpr uint32_t P = MenuItemPopup;
constexpr uint32_t S = MenuItemSeparator;

// Blocks that several menus share, at depth d (their pop-up item) and d + 1 (its items).
#define VD_SEPARATOR(d) {d, 0, S, ""}
#define VD_SOUND(d)                                                                                          \
    {d, 0, P, "&Sound"}, {d + 1, 40087, 0, "&Music"}, {d + 1, 40088, 0, "&Battle Sounds"},                  \
        {d + 1, 40089, 0, "Music &and Battle Sounds"}, {d + 1, 40090, 0, "&No Background Sound"},            \
        VD_SEPARATOR(d + 1), {d + 1, 40091, 0, "Sound Effects O&n"}, {d + 1, 40092, 0, "Sound Effects O&ff"}
#define VD_CONTRAST(d)                                                                                      \
    {d, 0, P, "Text &Contrast"}, {d + 1, 40207, 0, "&Standard"}, {d + 1, 40208, 0, "&Highlight"},           \
        {d + 1, 40209, 0, "&Maximum"}
#define VD_INTRO(d) \
    {d, 0, P, "&Intro Cinematic"}, {d + 1, 40211, 0, "&Do Not Play"}, {d + 1, 40212, 0, "&Play At Startup"}
#define VD_HELP {0, 0, P, "&Help"}, {1, 40062, 0, "&Help Topics"}, VD_SEPARATOR(1), {1, 40008, 0, "&About Castrelle"}
#define VD_POSSESSION(d) \
    {d, 0, P, "&Possession"}, {d + 1, 40035, 0, "&Flags"}, {d + 1, 40036, 0, "&Invisible"}, {d + 1, 40037, 0, "&Borders"}
#define VD_PLACE_NAMES(d)                                                                                    \
    {d, 0, P, "Place &Names"}, {d + 1, 40038, 0, "&Invisible"}, {d + 1, 40039, 0, "&Floating"},             \
        {d + 1, 40040, 0, "&Visible"}
#define VD_FORMATION_HILIGHT(d) \
    {d, 0, P, "&Formation Highlight"}, {d + 1, 40045, 0, "&Visible"}, {d + 1, 40046, 0, "&Invisible"}
#define VD_GRID(d) {d, 0, P, "&Grid"}, {d + 1, 40047, 0, "&Visible"}, {d + 1, 40048, 0, "&Invisible"}
#define VD_UNIT_ICONS(d)                                                                                     \
    {d, 0, P, "Unit &Icons"}, {d + 1, 40042, 0, "Icons - &Strength"}, {d + 1, 40043, 0, "Icons - &Movement"}, \
        VD_SEPARATOR(d + 1), {d + 1, 40198, 0, "3d Figures &Bases"}, {d + 1, 40199, 0, "3d Figures &No Bases"}
#define VD_UNITS(d) {d, 0, P, "&Units"}, {d + 1, 40196, 0, "&Invisible"}, {d + 1, 40197, 0, "&Visible"}
#define VD_BRIEFINGS                                                                                         \
    {0, 0, P, "B&riefings"}, {1, 40125, 0, "&Scenario Briefing"}, {1, 40126, 0, "Force &1 Victory Briefing"}, \
        {1, 40127, 0, "Force &2 Victory Briefing"}, {1, 40128, 0, "&No Victory (draw) Briefing"}
// A value of the force editor with its four operations.
#define VD_OPERATIONS(label, add, subtract, set, randomize)                                                 \
    {2, 0, P, label}, {3, add, 0, "Add"}, {3, subtract, 0, "Subtract"}, {3, set, 0, "Set"},                 \
        {3, randomize, 0, "Randomize"}
#define VD_SET_RANDOMIZE(label, set, randomize) {2, 0, P, label}, {3, set, 0, "Set"}, {3, randomize, 0, "Randomize"}

const ResourceMenuItem EntryMenu[] = {
    {0, 0, P, "&File"}, {1, 40237, 0, "Choose &Language"}, VD_SEPARATOR(1), {1, 40004, 0, "E&xit"},
    {0, 0, P, "&Options"}, VD_SOUND(1), VD_CONTRAST(1), VD_INTRO(1),
    VD_HELP,
};

const ResourceMenuItem GameMenu[] = {
    {0, 0, P, "&File"},
    {1, 40010, 0, "&Begin New Game"},
    {1, 40011, 0, "&Resume Saved Game"},
    {1, 40014, 0, "Save Game &As..."},
    VD_SEPARATOR(1),
    {1, 40195, 0, "Create &Map Image (BMP)"},
    VD_SEPARATOR(1),
    {1, 40012, 0, "&Close"},
    {1, 40004, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, 40015, 0, "&Undo"},
    {0, 0, P, "&Game"},
    {1, 40200, 0, "End &Turn"},
    {1, 40079, 0, "&End Scenario"},
    VD_SEPARATOR(1),
    {1, 40080, 0, "&Computer Player"},
    {1, 40202, 0, "Advanced Game &Options"},
    {1, 40223, 0, "Theater O&ptions"},
    VD_SEPARATOR(1),
    {1, 40230, 0, "&Standard Game Rules"},
    {1, 40231, 0, "&Advanced Game Rules"},
    VD_SEPARATOR(1),
    {1, 40006, 0, "Go To &Editor"},
    {0, 0, P, "&Reports"},
    {1, 40068, 0, "&Situation Briefing"},
    {1, 40069, 0, "Recent &News"},
    {1, 40070, 0, "&Weather Briefing"},
    {1, 40078, 0, "&Air Briefing"},
    {1, 40081, 0, "Scenario &Briefing"},
    VD_SEPARATOR(1),
    {1, 40071, 0, "&Expected Reinforcements"},
    {1, 40194, 0, "&Recent Reinforcements"},
    {1, 40041, 0, "&Inventory and Replacements"},
    VD_SEPARATOR(1),
    {1, 40193, 0, "Air &Units"},
    {1, 40203, 0, "Or&der of Battle"},
    {0, 0, P, "&View"},
    VD_POSSESSION(1),
    VD_PLACE_NAMES(1),
    VD_FORMATION_HILIGHT(1),
    VD_GRID(1),
    VD_UNIT_ICONS(1),
    VD_UNITS(1),
    {1, 0, P, "&Movement Paths"},
    {2, 40059, 0, "&Visible"},
    {2, 40060, 0, "&Invisible"},
    {2, 40061, 0, "&Floating"},
    {1, 0, P, "&Supply"},
    {2, 40072, 0, "&Sources"},
    {2, 40073, 0, "&Invisible"},
    {2, 40074, 0, "&Visible"},
    {1, 0, P, "&Weather"},
    {2, 40075, 0, "&Visible"},
    {2, 40076, 0, "&Invisible"},
    VD_SEPARATOR(1),
    {1, 0, P, "&Zoom"},
    {2, 40063, 0, "2d &Huge"},
    {2, 40064, 0, "2d &Large"},
    {2, 40065, 0, "2d &Small"},
    {2, 40240, 0, "2d &Tiny"},
    VD_SEPARATOR(2),
    {2, 40066, 0, "3d L&arge"},
    {2, 40067, 0, "3d S&mall"},
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

const ResourceMenuItem EditorMenu[] = {
    {0, 0, P, "&File"},
    {1, 40010, 0, "&New Scenario..."},
    {1, 40011, 0, "&Open Scenario..."},
    {1, 40014, 0, "Save Scenario &As..."},
    {1, 40028, 0, "Du&mp Scenario As..."},
    VD_SEPARATOR(1),
    {1, 40122, 0, "O&pen Map"},
    {1, 40121, 0, "Save Map As&..."},
    {1, 40239, 0, "O&pen Map(XML)"},
    {1, 40238, 0, "Save Map(XML) As&..."},
    {1, 40195, 0, "Create &Map Image (BMP)"},
    VD_SEPARATOR(1),
    {1, 40012, 0, "&Close"},
    {1, 40004, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, 40015, 0, "&Undo"},
    VD_SEPARATOR(1),
    {1, 40026, 0, "C&lear Map"},
    {1, 40020, 0, "Set &Map Boundaries"},
    {1, 0, P, "Ma&rgins"},
    {2, 40103, 0, "Increase &Top Margin"},
    {2, 40104, 0, "Increase &Right Margin"},
    {2, 40105, 0, "Increase &Bottom Margin"},
    {2, 40106, 0, "Increase &Left Margin"},
    VD_SEPARATOR(2),
    {2, 40107, 0, "Clip T&op Margin"},
    {2, 40108, 0, "Clip R&ight Margin"},
    {2, 40109, 0, "Clip Bottom M&argin"},
    {2, 40110, 0, "Clip Left Mar&gin"},
    {1, 0, P, "Automatic &Contouring"},
    {2, 40214, 0, "O&n"},
    {2, 40215, 0, "O&ff"},
    {0, 0, P, "&Scenario"},
    {1, 40005, 0, "Go To &Game"},
    {1, 40022, 0, "&Forces"},
    {1, 40023, 0, "&Deployment"},
    VD_SEPARATOR(1),
    {1, 40021, 0, "&Environment"},
    {1, 40030, 0, "&Calendar"},
    {1, 40031, 0, "E&vents"},
    {1, 40034, 0, "&Properties"},
    {1, 40082, 0, "First F&orce"},
    VD_SEPARATOR(1),
    {1, 40041, 0, "Force Replacements &Editor"},
    {1, 40131, 0, "Default &1% Force Replacements"},
    {1, 40132, 0, "Default &2% Force Replacements"},
    {1, 40224, 0, "Unit Replacements &Priorities"},
    {1, 40203, 0, "Or&der of Battle"},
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

const ResourceMenuItem ForceEditorMenu[] = {
    {0, 0, P, "&File"},
    {1, 40010, 0, "&New Scenario..."},
    {1, 40011, 0, "&Open Scenario..."},
    {1, 40014, 0, "Save Scenario &As..."},
    {1, 40028, 0, "Du&mp Scenario As..."},
    VD_SEPARATOR(1),
    {1, 40120, 0, "Open OO&B"},
    {1, 40119, 0, "Sa&ve OOB As..."},
    {1, 40190, 0, "Open Unit"},
    {1, 40191, 0, "Save Unit As..."},
    VD_SEPARATOR(1),
    {1, 40012, 0, "&Close"},
    {1, 40004, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, 40015, 0, "&Undo"},
    VD_SEPARATOR(1),
    {1, 40124, 0, "Cu&t Current Formation"},
    {1, 40118, 0, "&Copy Current Formation"},
    {1, 40123, 0, "&Paste Formation"},
    {0, 0, P, "&Modify"},
    {1, 0, P, "Modify Current &Force"},
    VD_OPERATIONS("Unit Assigned Equipment", 40181, 40182, 40183, 40138),
    VD_OPERATIONS("Unit Proficiency", 40094, 40095, 40096, 40133),
    VD_OPERATIONS("Unit Readiness", 40097, 40098, 40099, 40134),
    VD_OPERATIONS("Unit Supply", 40100, 40101, 40102, 40135),
    VD_OPERATIONS("Formation Proficiency", 40114, 40115, 40116, 40136),
    VD_OPERATIONS("Formation Supply", 40111, 40112, 40113, 40137),
    VD_SEPARATOR(2),
    {2, 40093, 0, "Unit Re&name"},
    {2, 40204, 0, "Unit Recolor 2D Icons"},
    {2, 40117, 0, "Format&ion Rename"},
    VD_SEPARATOR(2),
    {2, 0, P, "Force &Values"},
    {3, 40216, 0, "Force Proficiency"},
    {3, 40217, 0, "Force Supply Stockpile"},
    {3, 40218, 0, "Force Guided Weapons"},
    {3, 40219, 0, "Force Air Refueling Range Multiplier"},
    {3, 40220, 0, "Force NBC Combat Proficiency"},
    {3, 40221, 0, "Force Night Combat Proficiency"},
    {3, 40222, 0, "Force Electronic Support Level"},
    {3, 40233, 0, "Force Movement Bias"},
    {3, 40234, 0, "Force Pestilence"},
    {3, 40235, 0, "Force Communication"},
    {3, 40236, 0, "Force Loss Intolerance"},
    {1, 0, P, "Modify Current For&mation"},
    VD_OPERATIONS("Unit Assigned Equipment", 40186, 40185, 40184, 40166),
    VD_OPERATIONS("Unit Proficiency", 40162, 40163, 40164, 40165),
    VD_OPERATIONS("Unit Readiness", 40158, 40159, 40160, 40161),
    VD_OPERATIONS("Unit Supply", 40154, 40155, 40156, 40157),
    VD_SET_RANDOMIZE("Formation Proficiency", 40151, 40152),
    VD_SET_RANDOMIZE("Formation Supply", 40145, 40144),
    VD_SEPARATOR(2),
    {2, 40153, 0, "Unit Re&name"},
    {2, 40205, 0, "Unit Recolor 2D Icons"},
    {2, 40148, 0, "Format&ion Rename"},
    {1, 0, P, "Modify Current U&nit"},
    VD_OPERATIONS("Unit Assigned Equipment", 40187, 40188, 40189, 40167),
    VD_SET_RANDOMIZE("Unit Proficiency", 40170, 40171),
    VD_SET_RANDOMIZE("Unit Readiness", 40174, 40175),
    VD_SET_RANDOMIZE("Unit Supply", 40178, 40179),
    VD_SEPARATOR(2),
    {2, 40180, 0, "Unit Re&name"},
    {0, 0, P, "&Scenario"},
    {1, 40005, 0, "Go To &Game"},
    {1, 40006, 0, "&Map"},
    {1, 40023, 0, "&Deployment"},
    VD_SEPARATOR(1),
    {1, 40083, 0, "Set Attrition Divider"},
    {1, 10237, 0, "Set Max Rounds Per Battle"},
    VD_SEPARATOR(1),
    {1, 40192, 0, "Set Microview &Icons"},
    {1, 40201, 0, "Set &3d Icon Tint"},
    VD_BRIEFINGS,
    {0, 0, P, "&Options"},
    VD_SOUND(1),
    VD_CONTRAST(1),
    VD_INTRO(1),
    VD_HELP,
};

const ResourceMenuItem DeploymentMenu[] = {
    {0, 0, P, "&File"},
    {1, 40011, 0, "&Open..."},
    {1, 40014, 0, "Save Scenario &As..."},
    {1, 40028, 0, "Du&mp Scenario As..."},
    VD_SEPARATOR(1),
    {1, 40120, 0, "Open OOB"},
    {1, 40119, 0, "Save OOB As..."},
    {1, 40122, 0, "O&pen Map"},
    {1, 40121, 0, "Sa&ve Map As..."},
    {1, 40239, 0, "O&pen Map(XML)"},
    {1, 40238, 0, "Sa&ve Map(XML) As..."},
    {1, 40195, 0, "Create &Map Image (BMP)"},
    VD_SEPARATOR(1),
    {1, 40012, 0, "&Close"},
    {1, 40004, 0, "E&xit"},
    {0, 0, P, "&Edit"},
    {1, 40015, 0, "&Undo"},
    VD_SEPARATOR(1),
    {1, 40029, 0, "&Remove all units"},
    {1, 40032, 0, "&Automatic Ownership"},
    {0, 0, P, "O&bjectives"},
    {1, 40225, 0, "Track &1"},
    {1, 40226, 0, "Track &2"},
    {1, 40227, 0, "Track &3"},
    VD_SEPARATOR(1),
    {1, 40228, 0, "Co&py Track 1 To Track 2"},
    {1, 40229, 0, "Cop&y Track 1 To Track 3"},
    VD_SEPARATOR(1),
    {1, 40232, 0, "Clear &All Objective Values"},
    {0, 0, P, "&Scenario"},
    {1, 40005, 0, "Go To &Game"},
    {1, 40006, 0, "&Map"},
    {1, 40022, 0, "&Forces"},
    VD_SEPARATOR(1),
    {1, 40021, 0, "&Environment"},
    {1, 40030, 0, "&Calendar"},
    {1, 40031, 0, "E&vents"},
    {1, 40034, 0, "&Properties"},
    {1, 40082, 0, "First F&orce"},
    VD_SEPARATOR(1),
    {1, 40041, 0, "Force Replacements &Editor"},
    {1, 40131, 0, "Default &1% Force Replacements"},
    {1, 40132, 0, "Default &2% Force Replacements"},
    {1, 40224, 0, "Unit Replacements &Priorities"},
    VD_SEPARATOR(1),
    {1, 40083, 0, "Set Attrition Divider"},
    {1, 10237, 0, "Set Max Rounds Per Battle"},
    {1, 40192, 0, "Set Microview &Icons"},
    {1, 40201, 0, "Set &3d Icon Tint"},
    VD_SEPARATOR(1),
    {1, 40193, 0, "Air &Units"},
    {1, 40203, 0, "Or&der of Battle"},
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
    {0, 0, P, "&File"}, {1, 40004, 0, "E&xit"}, {0, 0, P, "&Options"}, VD_SOUND(1), VD_HELP,
};

// The recorder's four commands; the playback screen reads them in its own loop.
const ResourceMenuItem PlaybackMenu[] = {
    {0, 0, P, "&File"},     {1, 40004, 0, "E&xit"},  {0, 0, P, "&Playback"}, {1, 40139, 0, "&Rewind"},
    {1, 40140, 0, "&Stop"}, {1, 40141, 0, "S&tep"}, {1, 40142, 0, "&Play"},  {0, 0, P, "&Options"},
    VD_SOUND(1),            VD_HELP,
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

template <size_t N>
constexpr int32_t CountOf(const ResourceMenuItem (&)[N]) {
    return static_cast<int32_t>(N);
}

}  // namespace

const ResourceMenu ProgramMenus[] = {
    {"ENTRY_MENU", EntryMenu, CountOf(EntryMenu)},
    {"GAME_MENU", GameMenu, CountOf(GameMenu)},
    {"EDITOR_MENU", EditorMenu, CountOf(EditorMenu)},
    {"OOB_MENU", ForceEditorMenu, CountOf(ForceEditorMenu)},
    {"DEPLOYMENT_MENU", DeploymentMenu, CountOf(DeploymentMenu)},
    {"LOADGAME_MENU", LoadGameMenu, CountOf(LoadGameMenu)},
    {"VCR_MENU", PlaybackMenu, CountOf(PlaybackMenu)},
};
const int ProgramMenuCount = sizeof ProgramMenus / sizeof ProgramMenus[0];

const char* ModeMenuName(int appMode) {
    switch (appMode) {
        case 0: return "GAME_MENU";
        case 1: return "EDITOR_MENU";
        case 2: return "OOB_MENU";
        case 3: return "DEPLOYMENT_MENU";
        case 4: return "ENTRY_MENU";
        case 5: return "VCR_MENU";
        default: return "GAME_MENU";
    }
}
