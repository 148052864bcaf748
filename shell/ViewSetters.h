// The handlers behind the View and Options menus: each stores one option, sets the menu states and
// redraws what the option affects, and does nothing when the value is unchanged; the editors'
// prompts (first force, icon tints, objective values); the question before the scenario is left,
// and the close of the program.
#pragma once
#include <cstdint>

// What a setter redraws, recorded for the tests of the redraw table.
enum class SetterRedraw : int32_t { MapAndMicroview, Map, Frame };

void SetWeatherView(int32_t value);
void SetPlaceNameView(int32_t value);
void SetGridView(int32_t value);
void SetThreeWayViewOption(int32_t value);
void SetSupplyView(int32_t value);
// The two the engine also asks for through the shell's seam (services/Shell.h), whose provider
// comes here.
namespace shell {
void SetPossessionView(int32_t value);
void SetUnitVisibility(int32_t value);
}  // namespace shell
void SetIconMode(int32_t value);
void SetFigureBases(int32_t value);
void SetFormationHilight(int32_t value);
void SetTextContrast(int32_t value);
// The objective track shown and edited for CurrentForce (0..2).
void SelectObjectiveTrack(int32_t track);
// 1 standard, 0 advanced rules; refused with a box in a PBEM game.
void SetGameRules(int32_t standard);
// Track 0 copied over track 1 or 2 of every formation of CurrentForce; a redraw when that track
// is the one shown.
void CopyObjectiveTrack(int32_t track);
// The zoom mode with its cell metrics and sheets; redraw under the busy cursor when asked,
// keeping the hex under the mouse there when asked. Nothing when unchanged unless forced.
void SetMapViewSize(int32_t mode, bool redraw, bool force, bool keepMouseHex);

// The four setters of the Options menu: each does nothing when unchanged, else stores the value
// and, when the window has a menu, sets the menu states with the panel buttons redrawn.
void SetIntroCinematic(int32_t noIntro);   // 0 play, 1 don't play
void SetSoundEffects(int32_t state);       // 3 on, 4 off
void SetMusicMode(int32_t mode);           // 0, 1, 2, 4; 4 stops the background sound
void SetMovementPathView(int32_t value);   // 0, 1, 2

void FirstForcePrompt();
void IconTintPrompt();
void ClearObjectivesPrompt();

// Why the scenario is left.
enum LeaveReason : int32_t { LeaveClose = 0, LeaveToGame = 1, LeaveToEditor = 2, LeaveNewScenario = 3 };
// 1 to go on, 0 to stay (the player cancelled, or a save asked for failed).
int32_t ConfirmLeaveScenario(int32_t reason);
// The prompt of the open and new commands ("New Scenario", "Save and open", "Open"); in a PBEM
// game the command ends without asking. 1 to go on.
int32_t LeavePrompt();
// WM_CLOSE and "E&xit": the leave question, then the settings written, ClosingFlag in a PBEM game
// and WM_DESTROY posted.
void RequestClose();
