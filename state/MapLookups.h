// Small map table lookups: a hex on a formation's objective track, and the cell of a terrain
// symbol in the map symbol sheet.
#pragma once
#include <cstdint>

// Cell size of the map symbol sheet, written by the map view whenever the zoom mode changes.
extern int32_t SymbolSheetCellWidth, SymbolSheetCellHeight;

// Index 0..38 of the point (x, y) on the formation's track in use by the force, searching from
// point 38 down; 39 when it is not on that track.
int FindObjectivePoint(int force, int32_t x, int32_t y, uint32_t formation);

struct ObjectivePointMatch {
    int force;           // 0 or 1; 2 when no track holds the hex
    uint32_t formation;  // 0..399; 400 when none
    int point;           // 0..38; 39 when none
};
// The first formation of force 0, then of force 1, whose track in use holds (x, y), and the
// point's index (searching each track from point 38 down).
ObjectivePointMatch FindObjectivePointAnyForce(int32_t x, int32_t y);
// The pixel cell of a symbol code in the symbol sheet, whose cells run row by row across it: the
// first output is the row times the cell width, the second the column times the cell height.
// Code 63 repeats a 4 x 4 pattern of 16 variants over the map. A code without a cell (0 or
// negative) answers 0, 0.
void SymbolSheetCell(int32_t code, int32_t x, int32_t y, int32_t& outColumn, int32_t& outRow);
