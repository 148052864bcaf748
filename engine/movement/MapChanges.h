// Where the map and the units changed since a moment. The computer asks a unit's route again
// after other units have moved (its first move and its follow-ups weigh the same objectives),
// and a route search answers the same when nothing it read has changed. The changes are found
// by comparing the hex records, the stacks' tops, the unit records and the scenario-wide values a
// step's price reads with a copy of them taken when they were last looked at, so no writer has
// to report what it changes: a change is seen however it was made.
//
// A mark names a moment. Whatever a look finds changed is marked later than every mark handed
// out before it, so that a change made before a mark but found after it counts as later (a
// kept answer is dropped that could have stood, never the other way round).
#pragma once
#include <cstdint>
#include <vector>

namespace mapchanges {

// The mark of now.
uint32_t Mark();
// Compares the tables with the copy and marks what changed of what a step's price reads: a hex
// whose terrain, flags, ground, sight or change bits changed, or whose stack's walk meets other
// units; the hexes where a unit whose place, state, type, equipment or condition changed stood and
// stands; and everything when a scenario-wide value changed. The first look marks everything.
// Within one reach scope (scope: its generation; 0 outside any), whose opener promises that the
// map stays as it is, the hex records are compared once.
void Look(uint32_t scope);
// Whether the last look was made in the scope (nonzero).
bool LookedIn(uint32_t scope);
// The hexes found changed after the mark (x * 300 + y), as of the last look; false when a
// scenario-wide value changed or the changes were too many to keep, and everything counts.
bool ChangedSince(uint32_t mark, std::vector<int32_t>& hexes);
// Whether a hex within two of one of the changed hexes has its bit set (a bit per grid hex).
bool AnyWithinTwo(const std::vector<int32_t>& changed, const std::vector<uint64_t>& bits);

}  // namespace mapchanges
