// The one-level undo as the player meets it: the snapshot taken with the map's highlighted hex,
// and the undo with its help lines, the busy cursor, the redraw and the playback record.
#pragma once

// Takes the undo snapshot of the tables and the map's highlighted hex.
void SaveUndoSnapshot();
// Restores a valid snapshot; an invalid one is refused and nothing changes. With showMessages
// the help line tells what happens, the map is redrawn and the undo is recorded for playback.
// Returns whether the state was restored.
bool UndoLastAction(bool showMessages);
