// Objective tracks: each formation's three ordered lists of up to 39 hexes to take, one of which
// each force follows (ObjectiveTrackInUse). The deployment editor's primitives over them and the
// objective values.
#pragma once
#include <cstdint>

// The track in use of the force in the formation; nullptr for no force or formation, and for a
// track number outside 0..2 (the events may name a fourth).
struct ObjectiveTrack;
ObjectiveTrack* TrackInUse(int force, uint32_t formation);

// In any of the three tracks a point follows an empty one.
int HasTrackGap(int force, uint32_t formation);
// The track in use has its last point (38) empty.
bool TrackHasRoom(int force, uint32_t formation);
// Lowest empty point of the track in use; 39 when full (or no track).
int FirstEmptyObjectivePoint(int force, uint32_t formation);
// Highest point of the track in use that lies on the map; 39 when none does.
int LastObjectivePoint(int force, uint32_t formation);
// Closes the gaps of the formation's three tracks: later points move forward, emptied points are
// left with x 999 and value 0.
void CompactObjectiveTracks(uint32_t formation, int force);
void CompactAllObjectiveTracks();
// With room in the track in use: points index..37 move one place back and point index is emptied.
void InsertObjectivePoint(int force, uint32_t formation, int index);
// Some formation's track in use has a point at the hex, and the hex lies on the map.
bool HasObjectiveAt(int32_t x, int32_t y);
// Stores the value, held to 0..99, in the hex (on the map) and in every point at the hex of every
// formation's track in use.
void SetObjectiveValue(int32_t x, int32_t y, int32_t value);
// Listed units with equipment off the map in STATUS 0 are sent to (x, y) on the first turn.
void SendOffMapUnitsToObjective(int force, uint32_t formation, int32_t x, int32_t y);
