// The main window's command ids: the item ids of the program's menus (a language library carries
// the same ids), and the few the window takes without an item. Every menu, handler and state
// names them here; tests/core checks the list against the menus.
#pragma once
#include <cstdint>

// X(name, id), grouped as the menus group them.
#define VD_COMMAND_IDS(X)                                                                              \
    /* Taken by the window without a menu item. */                                                     \
    X(OpenSavedGameFromTitle, 101)                                                                     \
    X(OpenPbemFileFromTitle, 102)                                                                      \
    X(RandomizeMap, 40025)                                                                             \
    X(ThreeWayViewOne, 40049)                                                                          \
    X(ThreeWayViewZero, 40050)                                                                         \
    X(ThreeWayViewTwo, 40051)                                                                          \
    /* File. */                                                                                        \
    X(Exit, 40004)                                                                                     \
    X(NewScenario, 40010)                                                                              \
    X(OpenScenario, 40011)                                                                             \
    X(Close, 40012)                                                                                    \
    X(SaveAs, 40014)                                                                                   \
    X(DumpScenarioAs, 40028)                                                                           \
    X(SaveOobAs, 40119)                                                                                \
    X(OpenOob, 40120)                                                                                  \
    X(SaveMapAs, 40121)                                                                                \
    X(OpenMap, 40122)                                                                                  \
    X(OpenUnit, 40190)                                                                                 \
    X(SaveUnitAs, 40191)                                                                               \
    X(CreateMapImage, 40195)                                                                           \
    X(ChooseLanguage, 40237)                                                                           \
    X(SaveXmlMapAs, 40238)                                                                             \
    X(OpenXmlMap, 40239)                                                                               \
    /* Edit. */                                                                                        \
    X(Undo, 40015)                                                                                     \
    X(SetMapBoundaries, 40020)                                                                         \
    X(ClearMap, 40026)                                                                                 \
    X(RemoveAllUnits, 40029)                                                                           \
    X(AutomaticOwnership, 40032)                                                                       \
    X(IncreaseTopMargin, 40103)                                                                        \
    X(IncreaseRightMargin, 40104)                                                                      \
    X(IncreaseBottomMargin, 40105)                                                                     \
    X(IncreaseLeftMargin, 40106)                                                                       \
    X(ClipTopMargin, 40107)                                                                            \
    X(ClipRightMargin, 40108)                                                                          \
    X(ClipBottomMargin, 40109)                                                                         \
    X(ClipLeftMargin, 40110)                                                                           \
    X(AutoContouringOn, 40214)                                                                         \
    X(AutoContouringOff, 40215)                                                                        \
    X(CopyFormation, 40118)                                                                            \
    X(PasteFormation, 40123)                                                                           \
    X(CutFormation, 40124)                                                                             \
    /* Game and Scenario. */                                                                           \
    X(GoToGame, 40005)                                                                                 \
    X(GoToEditor, 40006)                                                                               \
    X(Forces, 40022)                                                                                   \
    X(Deployment, 40023)                                                                               \
    X(Environment, 40021)                                                                              \
    X(Calendar, 40030)                                                                                 \
    X(Events, 40031)                                                                                   \
    X(ScenarioProperties, 40034)                                                                       \
    X(FirstForce, 40082)                                                                               \
    X(AttritionDivider, 40083)                                                                         \
    X(MaxRoundsPerBattle, 10237)                                                                       \
    X(DefaultForce1Replacements, 40131)                                                                \
    X(DefaultForce2Replacements, 40132)                                                                \
    X(ReplacementPriorities, 40224)                                                                    \
    X(MicroviewIcons, 40192)                                                                           \
    X(IconTint, 40201)                                                                                 \
    X(EndTurn, 40200)                                                                                  \
    X(EndScenario, 40079)                                                                              \
    X(ComputerPlayer, 40080)                                                                           \
    X(AdvancedOptions, 40202)                                                                          \
    X(TheaterOptions, 40223)                                                                           \
    X(StandardRules, 40230)                                                                            \
    X(AdvancedRules, 40231)                                                                            \
    /* Reports and briefings. */                                                                       \
    X(SituationBriefing, 40068)                                                                        \
    X(RecentNews, 40069)                                                                               \
    X(WeatherBriefing, 40070)                                                                          \
    X(ExpectedReinforcements, 40071)                                                                   \
    X(AirBriefing, 40078)                                                                              \
    X(ScenarioBriefing, 40081)                                                                         \
    X(Replacements, 40041)                                                                             \
    X(AirUnits, 40193)                                                                                 \
    X(RecentReinforcements, 40194)                                                                     \
    X(OrderOfBattle, 40203)                                                                            \
    X(ScenarioBriefingText, 40125)                                                                     \
    X(Force1VictoryBriefing, 40126)                                                                    \
    X(Force2VictoryBriefing, 40127)                                                                    \
    X(DrawBriefing, 40128)                                                                             \
    /* Deployment objectives. */                                                                       \
    X(ObjectiveTrack1, 40225)                                                                          \
    X(ObjectiveTrack2, 40226)                                                                          \
    X(ObjectiveTrack3, 40227)                                                                          \
    X(CopyTrack1ToTrack2, 40228)                                                                       \
    X(CopyTrack1ToTrack3, 40229)                                                                       \
    X(ClearObjectiveValues, 40232)                                                                     \
    /* View. */                                                                                        \
    X(PossessionFlags, 40035)                                                                          \
    X(PossessionInvisible, 40036)                                                                      \
    X(PossessionBorders, 40037)                                                                        \
    X(PlaceNamesInvisible, 40038)                                                                      \
    X(PlaceNamesFloating, 40039)                                                                       \
    X(PlaceNamesVisible, 40040)                                                                        \
    X(IconsStrength, 40042)                                                                            \
    X(IconsMovement, 40043)                                                                            \
    X(FormationHilightVisible, 40045)                                                                  \
    X(FormationHilightInvisible, 40046)                                                                \
    X(GridVisible, 40047)                                                                              \
    X(GridInvisible, 40048)                                                                            \
    X(MovementPathsVisible, 40059)                                                                     \
    X(MovementPathsInvisible, 40060)                                                                   \
    X(MovementPathsFloating, 40061)                                                                    \
    X(SupplySources, 40072)                                                                            \
    X(SupplyInvisible, 40073)                                                                          \
    X(SupplyVisible, 40074)                                                                            \
    X(WeatherVisible, 40075)                                                                           \
    X(WeatherInvisible, 40076)                                                                         \
    X(UnitsInvisible, 40196)                                                                           \
    X(UnitsVisible, 40197)                                                                             \
    X(FigureBases, 40198)                                                                              \
    X(FigureNoBases, 40199)                                                                            \
    X(Zoom2dHuge, 40063)                                                                               \
    X(Zoom2dLarge, 40064)                                                                              \
    X(Zoom2dSmall, 40065)                                                                              \
    X(Zoom2dTiny, 40240)                                                                               \
    X(Zoom3dLarge, 40066)                                                                              \
    X(Zoom3dSmall, 40067)                                                                              \
    /* Options and help. */                                                                            \
    X(Music, 40087)                                                                                    \
    X(BattleSounds, 40088)                                                                             \
    X(MusicAndBattleSounds, 40089)                                                                     \
    X(NoBackgroundSound, 40090)                                                                        \
    X(SoundEffectsOn, 40091)                                                                           \
    X(SoundEffectsOff, 40092)                                                                          \
    X(ContrastStandard, 40207)                                                                         \
    X(ContrastHighlight, 40208)                                                                        \
    X(ContrastMaximum, 40209)                                                                          \
    X(IntroDoNotPlay, 40211)                                                                           \
    X(IntroPlayAtStartup, 40212)                                                                       \
    X(HelpTopics, 40062)                                                                               \
    X(About, 40008)                                                                                    \
    /* Playback, read by the playback screen's own loop. */                                            \
    X(PlaybackRewind, 40139)                                                                           \
    X(PlaybackStop, 40140)                                                                             \
    X(PlaybackStep, 40141)                                                                             \
    X(PlaybackPlay, 40142)                                                                             \
    /* The force editor's Modify menu: the scope (current force, formation or unit), then the      */ \
    /* value and the operation. */                                                                     \
    X(ForceUnitEquipmentAdd, 40181)                                                                    \
    X(ForceUnitEquipmentSubtract, 40182)                                                               \
    X(ForceUnitEquipmentSet, 40183)                                                                    \
    X(ForceUnitEquipmentRandomize, 40138)                                                              \
    X(ForceUnitProficiencyAdd, 40094)                                                                  \
    X(ForceUnitProficiencySubtract, 40095)                                                             \
    X(ForceUnitProficiencySet, 40096)                                                                  \
    X(ForceUnitProficiencyRandomize, 40133)                                                            \
    X(ForceUnitReadinessAdd, 40097)                                                                    \
    X(ForceUnitReadinessSubtract, 40098)                                                               \
    X(ForceUnitReadinessSet, 40099)                                                                    \
    X(ForceUnitReadinessRandomize, 40134)                                                              \
    X(ForceUnitSupplyAdd, 40100)                                                                       \
    X(ForceUnitSupplySubtract, 40101)                                                                  \
    X(ForceUnitSupplySet, 40102)                                                                       \
    X(ForceUnitSupplyRandomize, 40135)                                                                 \
    X(ForceFormationProficiencyAdd, 40114)                                                             \
    X(ForceFormationProficiencySubtract, 40115)                                                        \
    X(ForceFormationProficiencySet, 40116)                                                             \
    X(ForceFormationProficiencyRandomize, 40136)                                                       \
    X(ForceFormationSupplyAdd, 40111)                                                                  \
    X(ForceFormationSupplySubtract, 40112)                                                             \
    X(ForceFormationSupplySet, 40113)                                                                  \
    X(ForceFormationSupplyRandomize, 40137)                                                            \
    X(ForceUnitRename, 40093)                                                                          \
    X(ForceUnitRecolor, 40204)                                                                         \
    X(ForceFormationRename, 40117)                                                                     \
    X(FormationUnitEquipmentAdd, 40186)                                                                \
    X(FormationUnitEquipmentSubtract, 40185)                                                           \
    X(FormationUnitEquipmentSet, 40184)                                                                \
    X(FormationUnitEquipmentRandomize, 40166)                                                          \
    X(FormationUnitProficiencyAdd, 40162)                                                              \
    X(FormationUnitProficiencySubtract, 40163)                                                         \
    X(FormationUnitProficiencySet, 40164)                                                              \
    X(FormationUnitProficiencyRandomize, 40165)                                                        \
    X(FormationUnitReadinessAdd, 40158)                                                                \
    X(FormationUnitReadinessSubtract, 40159)                                                           \
    X(FormationUnitReadinessSet, 40160)                                                                \
    X(FormationUnitReadinessRandomize, 40161)                                                          \
    X(FormationUnitSupplyAdd, 40154)                                                                   \
    X(FormationUnitSupplySubtract, 40155)                                                              \
    X(FormationUnitSupplySet, 40156)                                                                   \
    X(FormationUnitSupplyRandomize, 40157)                                                             \
    X(FormationProficiencySet, 40151)                                                                  \
    X(FormationProficiencyRandomize, 40152)                                                            \
    X(FormationSupplySet, 40145)                                                                       \
    X(FormationSupplyRandomize, 40144)                                                                 \
    X(FormationUnitRename, 40153)                                                                      \
    X(FormationUnitRecolor, 40205)                                                                     \
    X(FormationRename, 40148)                                                                          \
    X(UnitEquipmentAdd, 40187)                                                                         \
    X(UnitEquipmentSubtract, 40188)                                                                    \
    X(UnitEquipmentSet, 40189)                                                                         \
    X(UnitEquipmentRandomize, 40167)                                                                   \
    X(UnitProficiencySet, 40170)                                                                       \
    X(UnitProficiencyRandomize, 40171)                                                                 \
    X(UnitReadinessSet, 40174)                                                                         \
    X(UnitReadinessRandomize, 40175)                                                                   \
    X(UnitSupplySet, 40178)                                                                            \
    X(UnitSupplyRandomize, 40179)                                                                      \
    X(UnitRename, 40180)                                                                               \
    /* The force editor's force values. */                                                            \
    X(ForceProficiency, 40216)                                                                         \
    X(ForceSupplyStockpile, 40217)                                                                     \
    X(ForceGuidedWeapons, 40218)                                                                       \
    X(ForceAirRefuelingRange, 40219)                                                                   \
    X(ForceNbcProficiency, 40220)                                                                      \
    X(ForceNightProficiency, 40221)                                                                    \
    X(ForceElectronicSupport, 40222)                                                                   \
    X(ForceMovementBias, 40233)                                                                        \
    X(ForcePestilence, 40234)                                                                          \
    X(ForceCommunication, 40235)                                                                       \
    X(ForceLossIntolerance, 40236)

namespace Command {
// Turns one list entry into one typed constant, so X(Undo, 40015) becomes Command::Undo with the
// value 40015. Being constexpr, the constants can serve as case labels; being inline, they can sit
// in a header that many sources include without clashing at link time. The type has to be wider
// than a signed 16-bit integer: 40015 stored in one would come out as -25521 and no longer compare
// equal to the constant. Each expansion brings its own semicolon, which is why the list puts no
// separator between entries.
#define VD_COMMAND_CONSTANT(name, id) inline constexpr int32_t name = id;
// Expands the whole list inside the namespace, which keeps short names such as Close, Exit, Events
// and Music out of the global scope. Two entries with the same name stop the build here as a
// redefinition. Two entries with the same id do not: both constants compile, and the clash shows
// only where something depends on the ids being distinct, such as a switch with a case for each. A
// new id therefore has to be looked up in the whole list first, not just in its own group, because
// the groups' number ranges interleave.
VD_COMMAND_IDS(VD_COMMAND_CONSTANT)
#undef VD_COMMAND_CONSTANT
}  // namespace Command

// Pairs a command's name with its id as data, for code that has to walk the commands or find one
// by name, which the separate constants in Command do not allow. It is a plain aggregate, so the
// table below can be built at compile time. The entries are initialised by position, name first
// and then id, so the order of the two fields has to match the macro that follows.
struct NamedCommand {
    // Points to a string literal, which lives as long as the program, so nobody frees it and
    // copying the struct copies just the pointer. The text is the entry's identifier exactly as
    // spelled in the list, without the namespace: "Undo", not "Command::Undo". Comparing two such
    // pointers with == does not compare the text. Renaming an entry changes this string together
    // with the constant, so text kept elsewhere that has to match it must change too.
    const char* name;
    // Equal to the constant of the same name in Command, since both come from the same list entry.
    // The number cannot be used to work out a command's meaning by arithmetic. Add, Subtract and
    // Set run upwards for ForceUnitEquipment (40181, 40182, 40183) but downwards for
    // FormationUnitEquipment (40186, 40185, 40184), and ThreeWayViewOne (40049) comes before
    // ThreeWayViewZero (40050). Randomize may lie far from its siblings: ForceUnitProficiencySet
    // is 40096, ForceUnitProficiencyRandomize 40133. Handlers have to compare with the named
    // constants.
    int32_t id;
};
// Makes one table element from the same entry: X(Undo, 40015) becomes NamedCommand{"Undo", 40015}.
// The # operator takes the name as written, without expanding it first, so the text stays right
// even where a macro of that name exists. The comma at the end separates the elements; the one
// left after the last entry is allowed in an initialiser list. The braces also refuse to narrow,
// so an id too large for int32_t is a compile error here.
#define VD_NAMED_COMMAND(name, id) NamedCommand{#name, id},
// Runs from {"OpenSavedGameFromTitle", 101} to {"ForceLossIntolerance", 40236} in list order,
// which is not id order: ThreeWayViewTwo (40051) is followed by Exit (40004), and
// MaxRoundsPerBattle (10237) stands among ids above 40000. Finding an id takes a walk through the
// table; a binary search would miss entries, and the id is no index. The length is deduced from
// the list and there is no end marker, so loops must take the bound from the array itself. An
// entry added to the list appears here and in Command together; one added after the last needs a
// backslash on the line before it, or the macro ends too early.
inline constexpr NamedCommand NamedCommands[] = {VD_COMMAND_IDS(VD_NAMED_COMMAND)};
#undef VD_NAMED_COMMAND
