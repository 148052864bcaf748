// The game's turn cycle: starting play, the new-turn driver with its fixed order of steps, the
// end tests run at the start of every turn, the initiative that picks the force moving first,
// the prompts that open a player's move, the end of a player's move with its hand-over, and the
// way back into a loaded game.
#pragma once
#include <cstdint>

// Start of play from turn 0.
void BeginGamePlay();
// The next turn: counter + 1, no undo, the new-turn driver, the prompt.
void AdvanceTurn();
// The new-turn driver. In the game: unit pass, end test, events, map changes, stockpiles,
// weather, air campaign, intelligence, supply, rail repair, disease, replacements, readiness,
// reinforcements, command, transport, movement allowances, the first force, autosave. With the
// "uberdude" switch each step names itself on the help line. Outside the game only the movement
// allowances and the first force.
void ProcessNewTurn();
// The end test of every new turn: a force without ground units on the map, or the last turn
// passed.
void CheckScenarioEnd();
// The last turn has passed: true to end now; with the variable end on, an even chance of one
// more turn (one draw).
bool RollVariableEnd();
// 100 - force on turn 0; else the mean movement allowance of the force's ground units on the
// map plus 1..3 (one draw), within 1..100; 0 without such units.
int32_t ForceInitiativeRating(int force);
// The force moving first this turn (the scenario's first force on turn 0 and in hot-seat and
// PBEM games, else the better initiative), and its first unit on the map selected.
void ChooseFirstForceOfTurn();
// The phasing force was told of arrivals and has a unit that arrived or may return.
bool ForceHasNewReinforcements();
// The boxes that open a player's move ("Begin Turn", reinforcements, theater options), the
// situation briefing and the news.
void BeginTurnPrompt();
// The box shown when a saved game goes on in the middle of a move.
void ContinueTurnPrompt();
// "End Scenario" asked; true when the scenario is to end.
bool ConfirmEndScenario();
// After a game file was opened: a PBEM turn file replays the opponent's move and hands on;
// otherwise the continue-turn prompt.
void ResumeLoadedGame();
// The chance of air interdiction on the phasing force's ground units as its move ends.
void EndOfMoveInterdiction();
// Ends the phasing player's move: assaults, follow-up moves, turn pictures, the hand-over to the
// other force or the next turn. True when the same force moves on.
bool EndPlayerTurn(bool resume, bool noHandover);
// How the computer player's own end of a move came out.
enum class ComputerMoveEnd { HandedOver, SameForceMovesOn, FollowUpsDue };
// EndPlayerTurn(false, true) as the computer player calls it, except that the follow-up moves of a
// computer-played force are left to the caller (FollowUpsDue) instead of being played inside this
// call, so that a long game does not play each move inside the one before.
ComputerMoveEnd EndComputerMove();
