// Playing the opponent's recorded player turn back: the turn-start snapshot written into the log,
// the rewind to it, each event applied to the stacks, visibility and owners of the map, the
// recorder buttons, and the way in and out of the viewer, where the undo snapshot puts every
// table back as it was loaded. The viewer's screen (panel, buttons, message loop) is the shell's.
#pragma once
#include <cstdint>

// Index of the next record to play, and of the first record after the turn-start snapshot.
extern uint32_t PlaybackCursor;
extern uint32_t PlaybackFirstEvent;
// Continuous or stepping play under way; stop after one event; the last recorder button was
// pressed with the right mouse button. The time since the last event played is the view's
// (PlaybackEventDue).
extern int32_t PlaybackPlaying;
extern int32_t PlaybackSingleStep;
extern int32_t PlaybackRightClick;

// Milliseconds that continuous play waits after an event of the type before the next one.
uint32_t PlaybackDelay(uint8_t type);
// The events a log can be trusted to hold: the count, at most 19,999 whatever a file said.
uint32_t PlaybackEventsHeld();
// Whether the log can be played: it begins with the turn-start marker of a force (11 or 12).
bool IsPlaybackLogPlayable();
// The visibility bits of the viewing force: 5 for force 0, 10 for force 1.
uint8_t PlaybackViewerMask();

// At the start of every player turn of a recorded game: a fresh log that begins with the turn
// marker and the snapshot of the top units the opponent can see. Nothing once the scenario has
// ended or outside a PBEM game.
void BeginPlaybackTurn();

// Empties every stack, clears what each force sees, places the snapshot's units again and
// puts the cursor at the first event; with showText the help line says how many wait.
void RewindPlayback(bool showText);
// Plays the record at the cursor when its time has come (always when single-stepping; otherwise
// when the view finds the previous event's delay passed) and advances the cursor; false when it
// was not yet time. Hexes off the map and unit numbers of
// 4000 or more change nothing on the map; the text is still shown.
bool PlayPlaybackEvent(bool showText, bool centre);
// Back to the state before the last shown event, showing the event before it.
void StepBackPlayback();
// Rewind 0, stop 1, step 2 (the right button steps back), play 3, exit 4.
void PressRecorderButton(int button);
// One round of the viewer's loop: plays the next event while playing, and stops at the end.
void RunPlaybackRound();

// Into the viewer: program mode 5, the undo snapshot taken, the viewer made the force that did
// not move, the log rewound. False (nothing changed) for a log that cannot be played.
bool EnterPlayback();
// Out of the viewer: back to the game and, silently, to the tables as they were on entry.
void LeavePlayback();
// The whole viewing of a loaded PBEM turn: the current force is kept and given back.
void RunPlayback();
// A save asked for while the viewer is open ("Save and close"): the game as it was loaded, which
// the viewer holds aside, is saved as a game through the save dialog, never the viewer's board
// and never as a scenario; the board is then brought back to the event the viewer stood at. The
// save's result (0 when nothing was written).
int32_t SaveGameFromPlayback();
