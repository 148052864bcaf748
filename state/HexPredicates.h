// The small questions the rules ask of a hex: is it water, has it a river, a usable road, an
// airfield. Each answers false off the map and for a hex not in play before it looks at a layer
// (the exclusion-zone test excepted). Pure reads, no allocation.
#pragma once
#include <cstdint>

bool IsShallowWaterHex(int32_t x, int32_t y);
bool IsDeepWaterHex(int32_t x, int32_t y);
bool IsLandHex(int32_t x, int32_t y);
bool IsWaterHex(int32_t x, int32_t y);
bool IsAridHex(int32_t x, int32_t y);
bool IsSandHex(int32_t x, int32_t y);
bool IsDunesHex(int32_t x, int32_t y);
bool IsBadlandsHex(int32_t x, int32_t y);
bool IsHillsHex(int32_t x, int32_t y);
bool IsMountainHex(int32_t x, int32_t y);
bool IsAlpineHex(int32_t x, int32_t y);
bool IsMarshHex(int32_t x, int32_t y);
bool IsFloodedMarshHex(int32_t x, int32_t y);
bool IsCroplandHex(int32_t x, int32_t y);
bool IsBocageHex(int32_t x, int32_t y);
bool IsUrbanHex(int32_t x, int32_t y);
bool IsDenseUrbanHex(int32_t x, int32_t y);
bool IsRockyHex(int32_t x, int32_t y);
bool HexHasEscarpment(int32_t x, int32_t y);
bool HexHasMajorEscarpment(int32_t x, int32_t y);
bool IsWadiHex(int32_t x, int32_t y);
bool HexHasRiver(int32_t x, int32_t y);
bool HexHasMajorRiver(int32_t x, int32_t y);
bool HexHasCanal(int32_t x, int32_t y);
bool HexHasMajorCanal(int32_t x, int32_t y);
bool HexHasRiverOrCanal(int32_t x, int32_t y);
bool IsDenseForestHex(int32_t x, int32_t y);
bool IsLightWoodsHex(int32_t x, int32_t y);
bool IsJungleHex(int32_t x, int32_t y);
bool IsFortifiedHex(int32_t x, int32_t y);
bool HexHasRail(int32_t x, int32_t y);
bool HexHasAnchorage(int32_t x, int32_t y);
bool HexHasAirfield(int32_t x, int32_t y);
bool HexHasPeak(int32_t x, int32_t y);
// A crossing of a road or rail over a river or canal. state 0 intact, 1 destroyed, 2 either.
bool HexHasBridge(int32_t x, int32_t y, int state);
bool HexHasPassableRoad(int32_t x, int32_t y);
bool HexHasPassableImprovedRoad(int32_t x, int32_t y);
bool HexHasPassableAnyRoad(int32_t x, int32_t y);
bool HexHasRefugees(int32_t x, int32_t y, int force);
// On the map (the playable test is not made) and in exclusion zone 1 or 2.
bool IsHexExcluded(int32_t x, int32_t y);
// Playable, not deep water, and next to a playable deep-water hex.
bool IsCoastalHex(int32_t x, int32_t y);
// Playable and in column 0, column MapMaxX, row 1 or row MapMaxY.
bool IsMapEdgeHex(int32_t x, int32_t y);

// In play with a layer of bocage, urban, ruins or forest, or wet with heavy precipitation while
// weather is in force: the cover that fire accuracy looks for.
bool HexHasCoverTerrain(int32_t x, int32_t y);
// In play with none of the relief, marsh, water, built-up, escarpment, wadi or forest layers, and
// not wet while weather is in force.
bool IsHexOpenGround(int32_t x, int32_t y);

// Whether the owner of a hex is shown to the viewing force.
bool IsHexOwnershipVisible(int32_t x, int32_t y);

// Unit counter metrics of the map view's ZoomMode.
int UnitCounterWidth();
int UnitCounterHeight();
int UnitCounterInset();
int UnitCounterScale();
bool IsMapView3dMode();
// The divisor by which a sheet of the view size is scaled from its neighbour: 4 in the small
// views (1, 3), 8 in the tiny view (4), 1 in the huge view (5), 16 in mode 6, 2 in the large
// views (0, 2) and for any other mode.
int32_t ZoomScaleDivisor();
