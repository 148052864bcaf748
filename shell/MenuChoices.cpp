// The table of the menu items that choose a setting's value.
#include "shell/MenuChoices.h"


#include "core/CommandIds.h"
#include "core/ZoomModes.h"

namespace {

using S = MenuSetting;

// The values are the ones the setters take, not positions in a menu: sound effects use 3 and 4,
// weather 0 and 2, and the standard rules are 1 while the advanced ones are 0. A command may stand
// here only once, because the lookup stops at the first match. Each command must also lie within
// the range of the menu command table, which gives every entry the same handler without checking
// its id.
constexpr MenuChoice Choices[] = {
    {Command::Music, S::Music, 0},
    {Command::BattleSounds, S::Music, 1},
    {Command::MusicAndBattleSounds, S::Music, 2},
    {Command::NoBackgroundSound, S::Music, 4},
    {Command::SoundEffectsOn, S::SoundEffects, 3},
    {Command::SoundEffectsOff, S::SoundEffects, 4},
    {Command::IconsStrength, S::UnitIcons, 1},
    {Command::IconsMovement, S::UnitIcons, 2},
    {Command::UnitsInvisible, S::UnitVisibility, 0},
    {Command::UnitsVisible, S::UnitVisibility, 1},
    {Command::FigureNoBases, S::FigureBases, 1},
    {Command::FigureBases, S::FigureBases, 2},
    {Command::ObjectiveTrack1, S::ObjectiveTrack, 0},
    {Command::ObjectiveTrack2, S::ObjectiveTrack, 1},
    {Command::ObjectiveTrack3, S::ObjectiveTrack, 2},
    {Command::PossessionInvisible, S::Possession, 0},
    {Command::PossessionFlags, S::Possession, 1},
    {Command::PossessionBorders, S::Possession, 2},
    {Command::PlaceNamesInvisible, S::PlaceNames, 0},
    {Command::PlaceNamesVisible, S::PlaceNames, 1},
    {Command::PlaceNamesFloating, S::PlaceNames, 2},
    {Command::FormationHilightInvisible, S::FormationHilight, 0},
    {Command::FormationHilightVisible, S::FormationHilight, 1},
    {Command::GridInvisible, S::Grid, 0},
    {Command::GridVisible, S::Grid, 1},
    {Command::SupplyInvisible, S::Supply, 0},
    {Command::SupplySources, S::Supply, 1},
    {Command::SupplyVisible, S::Supply, 2},
    {Command::MovementPathsInvisible, S::MovementPaths, 0},
    {Command::MovementPathsVisible, S::MovementPaths, 1},
    {Command::MovementPathsFloating, S::MovementPaths, 2},
    {Command::WeatherInvisible, S::Weather, 0},
    {Command::WeatherVisible, S::Weather, 2},
    {Command::Zoom2dHuge, S::Zoom, ZoomHuge2d},
    {Command::Zoom2dLarge, S::Zoom, ZoomLarge2d},
    {Command::Zoom2dSmall, S::Zoom, ZoomSmall2d},
    {Command::Zoom2dTiny, S::Zoom, ZoomTiny2d},
    {Command::Zoom3dLarge, S::Zoom, ZoomLarge3d},
    {Command::Zoom3dSmall, S::Zoom, ZoomSmall3d},
    {Command::ContrastStandard, S::TextContrast, 0},
    {Command::ContrastHighlight, S::TextContrast, 1},
    {Command::ContrastMaximum, S::TextContrast, 2},
    {Command::IntroPlayAtStartup, S::Intro, 0},
    {Command::IntroDoNotPlay, S::Intro, 1},
    {Command::StandardRules, S::GameRules, 1},
    {Command::AdvancedRules, S::GameRules, 0},
    {Command::ThreeWayViewOne, S::ThreeWayView, 1},
    {Command::ThreeWayViewZero, S::ThreeWayView, 0},
    {Command::ThreeWayViewTwo, S::ThreeWayView, 2},
    {Command::AutoContouringOn, S::AutoContouring, 1},
    {Command::AutoContouringOff, S::AutoContouring, 0},
};

}  // namespace

// The span looks into the constant table, so it stays valid for the whole run and nothing needs
// freeing.
std::span<const MenuChoice> MenuChoices() { return Choices; }

// A plain search from the top. MusicAndBattleSounds, for example, gives the Music setting with
// value 2. The pointer refers to the table's own entry, so callers may keep it but must test it
// for nullptr before reading it.
const MenuChoice* MenuChoiceOf(int32_t command) {
    for (const MenuChoice& c : Choices)
        if (c.command == command) return &c;
    return nullptr;
}
