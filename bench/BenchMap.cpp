/*
 * Fills the global equipment, unit and terrain tables with made-up data. Units are reset before
 * they are equipped and placed, and terrain is painted in three passes: patches, lines, then the
 * codes that join the lines. The dice drive the terrain, so adding or reordering a draw changes
 * the map a seed gives.
 */
#include "BenchMap.h"

#include <cstring>
#include <iterator>

#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

void InstallBenchItems(std::initializer_list<EquipmentRecord> items) {
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    EquipmentTable[0].Flags1 = EqCategory;
    int item = 1;
    for (const EquipmentRecord& r : items) EquipmentTable[item++] = r;
}

void ResetBenchUnit(uint32_t unit) {
    UnitRecord& r = UnitTable[unit];
    std::memset(&r, 0, sizeof r);
    // Zero would be a real hex and a real unit, so "none" has to be written explicitly.
    r.X = r.Y = r.GOINGTOX = r.GOINGTOY = NoHex;
    r.NextInStack = r.NextInCycle = NoUnit;
    r.PARENT = unit;
    r.PROFICIENCY = r.READINESS = r.SUPPLY = 100;
    r.STATUS = StatusMobile;
}

void MakeBenchUnit(uint32_t unit, int32_t x, int32_t y, uint32_t iconWord, uint32_t item1, uint32_t item2,
                   uint32_t item3) {
    ResetBenchUnit(unit);
    UnitRecord& r = UnitTable[unit];
    r.IconWord = iconWord;
    // item1 to item3 are amounts, not item numbers: an item1 of 30 stores {1, 30, 30}.
    r.EQUIPMENT[0] = {1, item1, item1};
    r.EQUIPMENT[1] = {2, item2, item2};
    r.EQUIPMENT[2] = {3, item3, item3};
    for (int s = 3; s < UnitSlotCount; ++s) r.EQUIPMENT[s] = {NoEquipment, 0, 0};
    if (IsHexOnMap(x, y)) PushUnitOnHex(unit, x, y);
}

void PaintRandomTerrain(BenchDice& dice, std::initializer_list<int> patchLayers,
                        std::initializer_list<BenchLines> lines) {
    const int32_t layerCount = static_cast<int32_t>(patchLayers.size());
    for (int p = 0; p < 2400; ++p) {
        int layer = std::data(patchLayers)[dice.Below(layerCount)];
        int32_t x = dice.Below(300), y = dice.Below(300);
        for (int k = 0, size = 2 + dice.Below(10); k < size; ++k) {
            Hex(x, y).TerrainLayers[layer] = LayerWholeHex;
            int32_t nx, ny;
            HexNeighbour(x, y, dice.Below(6), nx, ny);
            // A step off the map is dropped and the same hex painted again, so a patch can cover
            // fewer hexes than its size.
            if (IsHexOnMap(nx, ny)) x = nx, y = ny;
        }
    }
    for (const BenchLines& line : lines)
        for (int i = 0; i < line.count; ++i) {
            int32_t x = dice.Below(300), y = dice.Below(300);
            int side = dice.Below(6);
            for (int k = 0; k < line.length; ++k) {
                HexRecord& h = Hex(x, y);
                // The walk crosses water without painting, which leaves a gap in the line.
                if (!h.TerrainLayers[LayerDeepWater] && !h.TerrainLayers[LayerShallowWater])
                    h.TerrainLayers[line.layer] = LayerWholeHex;
                // One step in four, on average, turns by one side; adding 5 turns back by one, as
                // side 2 gives 1.
                if (dice.Below(4) == 0) side = (side + (dice.Below(2) ? 1 : 5)) % 6;
                int32_t nx, ny;
                HexNeighbour(x, y, side, nx, ny);
                if (!IsHexOnMap(nx, ny)) {
                    // At the map edge the line reverses, side 1 to side 4, and the step is spent
                    // without moving.
                    side = (side + 3) % 6;
                    continue;
                }
                x = nx;
                y = ny;
            }
        }
    // Runs last, since later lines can still add neighbours to join.
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y)
            for (const BenchLines& line : lines)
                if (Hex(x, y).TerrainLayers[line.layer])
                    Hex(x, y).TerrainLayers[line.layer] = LinearFeatureLinkCode(x, y, line.layer);
}
