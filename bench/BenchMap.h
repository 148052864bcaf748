// Shared set-up for the benchmarks that build their own large map: our own items, units reset to
// a plain fighting state, and a 300 x 300 map of random terrain patches and wandering lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

#include "state/EquipmentTable.h"

// The benchmarks' own dice: a fixed seed, so every run measures the same map.
struct BenchDice {
    std::mt19937 rng;
    explicit BenchDice(uint32_t seed) : rng(seed) {}
    int32_t Below(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }
};

// Our own items shared by the benchmarks: riflemen, lorries and tanks.
inline constexpr EquipmentRecord BenchRifles = {0, 0, 1, 0, EqSlow | EqActiveDefender,
                                                0, 2, 12, 0, 6, 0, 6, 0, 0, 0, 0, 0, 0};
inline constexpr EquipmentRecord BenchTrucks = {0, 0, 3, 0, EqTransport | EqMotorized,
                                                0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
inline constexpr EquipmentRecord BenchTanks = {0, 0, 4, 0, EqArmoured | EqMotorized | EqActiveDefender,
                                               0, 60, 20, 0, 20, 0, 40, 0, 0, 0, 0, 0, 80};

// Empties the equipment table, makes item 0 a category and installs the items from 1 on.
void InstallBenchItems(std::initializer_list<EquipmentRecord> items);

// Clears a unit to full proficiency, readiness and supply, off the map, its own parent, no
// equipment.
void ResetBenchUnit(uint32_t unit);

// A reset unit with items 1, 2 and 3 in its first three slots (the rest empty), placed on the
// hex if it is on the map.
void MakeBenchUnit(uint32_t unit, int32_t x, int32_t y, uint32_t iconWord, uint32_t item1, uint32_t item2,
                   uint32_t item3);

// One kind of wandering line: how many of them and how many steps each.
struct BenchLines {
    int layer;
    int count;
    int length;
};

// Paints the 300 x 300 map: 2,400 patches of 2 to 11 hexes, each of a layer from the list, then
// the lines in the order given (never on water), then joins every line to its neighbours.
void PaintRandomTerrain(BenchDice& dice, std::initializer_list<int> patchLayers,
                        std::initializer_list<BenchLines> lines);
