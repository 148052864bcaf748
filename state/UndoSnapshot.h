// The one-level undo: before an undoable action (a move, an order, an editor change, entering the
// playback screen) the whole mutable game state is copied into a snapshot of its own; undo copies
// it back. The snapshot shares no memory with the file codec, so saving a game never damages it.
#pragma once
#include <cstdint>

// 1 after a snapshot is taken, 0 once it is spent (or thrown away by a load or a hand-over).
extern int32_t UndoSnapshotValid;

void SaveUndoSnapshot();
// Restores a valid snapshot; an invalid one is refused and nothing changes. With showMessages
// the help line tells what happens, the map is redrawn and the undo is recorded for playback.
// Returns whether the state was restored.
bool UndoLastAction(bool showMessages);
