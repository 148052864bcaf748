// The extent of the map in the scenario editor: the margins inserted or clipped at each edge, the
// "Map Boundaries" box, and the clean-up afterwards that takes off the map whatever now lies
// beyond it (units, their destinations, objectives, place names, supply points) and tells the user
// once for each kind.
#pragma once
#include <cstdint>

// Each asks how many columns or rows to insert (clip false) or clip, from 0 up to what keeps the
// map within 20..300 hexes, and changes the map; true when it changed. At the right and bottom
// edges only the extent moves; at the top and left edges the map's contents move with it (the left
// edge by an even number of columns, so that the columns keep their parity: an odd answer loses
// one).
bool EditRightMargin(bool clip);
bool EditBottomMargin(bool clip);
bool EditTopMargin(bool clip);
bool EditLeftMargin(bool clip);

// The checks after a change of the extent, in this order: place names off the map freed, supply
// points off the map removed (each with one notice when any was), and a notice to review the
// event list when an event's location lies beyond the map (events are never changed).
void NoticePlaceNamesRemoved();
void NoticeSupplyPointsRemoved();
void NoticeReviewEventList();

// Units with equipment standing beyond the map are taken off it (outside the game to STATUS 1),
// and units heading for a hex beyond it lose the destination (STATUS 0): one notice for both. Then
// objective points beyond the map are emptied, with a notice of their own.
void UndeployOffMapUnits();

// The "Map Boundaries" box: the X and Y boundaries asked (20..300 hexes) until "Done" applies them
// or "Cancel" leaves the map as it was. True when applied.
bool ChangeMapBoundaries();
// The margin commands: side 0 top, 1 right, 2 bottom, 3 left, inserted or clipped; when the map
// changed, the weather zones and the view follow and the clean-up runs.
void AdjustMapMargin(int side, bool clip);
