// The one-level undo: before an undoable action (a move, an order, an editor change, entering the
// playback screen) the whole mutable game state is copied into a snapshot of its own; undo copies
// it back. The snapshot shares no memory with the file codec, so saving a game never damages it.
#pragma once
#include <cstdint>
#include <optional>

// 1 after a snapshot is taken, 0 once it is spent (or thrown away by a load or a hand-over).
extern int32_t UndoSnapshotValid;

// Takes the snapshot, with the map's highlighted hex (which the map view keeps) beside the tables.
void StoreUndoSnapshot(int32_t highlightX, int32_t highlightY);
// What a restored snapshot gives back that the tables do not hold: the highlighted hex to set
// again, and the playback position to go back to when the undo is recorded for playback.
struct RestoredUndo {
    int32_t highlightX;
    int32_t highlightY;
    uint32_t playbackEventCount;
};
// Copies a valid snapshot back (the tables, the current unit and the selected formation) and
// spends it; none is restored, and nothing changes, when no snapshot is valid.
std::optional<RestoredUndo> RestoreUndoSnapshot();
