// The menu items that choose one value of a setting. One table serves the command (the item runs
// the setting's setter with its value) and the menu states (the item of the current value is
// checked), so the two cannot disagree.
#pragma once
#include <cstdint>
#include <span>

enum class MenuSetting : int32_t {
    Music,
    SoundEffects,
    UnitIcons,
    UnitVisibility,
    FigureBases,
    ObjectiveTrack,
    Possession,
    PlaceNames,
    FormationHilight,
    Grid,
    Supply,
    MovementPaths,
    Weather,
    Zoom,
    TextContrast,
    Intro,
    GameRules,
    ThreeWayView,
    AutoContouring,
};

struct MenuChoice {
    int32_t command;
    MenuSetting setting;
    int32_t value;
};

// Every choice, a setting's items in the order of its menu.
std::span<const MenuChoice> MenuChoices();
// The choice the command makes; nullptr for a command that is no choice.
const MenuChoice* MenuChoiceOf(int32_t command);
