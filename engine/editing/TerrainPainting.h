// The scenario editor's paint: the palette's tile applied to a hex. Each terrain layer has its
// setter, which writes the layer and clears the layers that cannot stand beside it (forest and
// marsh, water and dry ground, one road kind at a time); the symbol tiles set a flag of the hex.
// The tools recompute the joints after painting (UpdateHexJoints).
#pragma once
#include <cstdint>

// Applies SelectedTerrainTile to the hex: tiles 1..34 by their layer's setter, 38..44 the flag
// they stand for where the flag may stand, anything else clears the ground layers. Only sets, a
// flag is never cleared here. Nothing off the grid.
void PaintTerrain(int32_t x, int32_t y);

// The setters, each for a hex on the grid; a setter taking a layer clears its list first, so
// that painting one member of a group replaces another.
void SetArid(int32_t x, int32_t y);
void SetSand(int32_t x, int32_t y);
void SetDunes(int32_t x, int32_t y);
void SetBadlands(int32_t x, int32_t y);
void SetHills(int32_t x, int32_t y);
void SetHighland(int32_t x, int32_t y, int layer);  // mountains, alpine
void SetMarshland(int32_t x, int32_t y, int layer);  // marsh, flooded marsh
void SetWater(int32_t x, int32_t y, int layer);     // shallow, deep water: also no anchorage,
                                                    // airfield, peak or not-in-play flag
void SetFarmland(int32_t x, int32_t y, int layer);  // cropland, bocage
void SetUrban(int32_t x, int32_t y, int layer);     // urban, dense urban and their ruins
void SetRocky(int32_t x, int32_t y);
void SetEscarpment(int32_t x, int32_t y);
void SetMajorEscarpment(int32_t x, int32_t y);
void SetWadi(int32_t x, int32_t y);
void SetRiver(int32_t x, int32_t y);
void SetSuperRiver(int32_t x, int32_t y);
void SetCanal(int32_t x, int32_t y);
void SetMajorCanal(int32_t x, int32_t y);
void SetForest(int32_t x, int32_t y, int layer);  // evergreen forest, forest, light woods, jungle
void SetFortified(int32_t x, int32_t y);
void SetRoad(int32_t x, int32_t y, int layer);  // road, improved road
void SetRail(int32_t x, int32_t y);
void SetBrokenRail(int32_t x, int32_t y);
// Clears open, arid, sand, dunes, hills, mountains, alpine, both marshes, both waters, rocky and
// both escarpments; badlands and every layer from cropland up stay.
void ClearGroundLayers(int32_t x, int32_t y);
