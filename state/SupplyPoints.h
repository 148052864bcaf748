// The supply points of both forces: 99 hexes per force from which the supply network floods.
// Saved raw with the scenario.
#pragma once
#include <cstdint>

constexpr int SupplyPointsPerForce = 99;

#pragma pack(push, 1)
struct SupplyPoint {
    uint32_t x;  // 999 = empty slot
    uint32_t y;
    uint32_t value;
};
#pragma pack(pop)
static_assert(sizeof(SupplyPoint) == 12);

extern SupplyPoint SupplyPointList[2][SupplyPointsPerForce];
static_assert(sizeof(SupplyPointList) == 2376);

// A slot of the force holds (x, y), whoever holds the hex.
bool ForceSupplyListHolds(int force, int32_t x, int32_t y);
// A slot of the force holds (x, y); in the game the hex must also be the force's.
bool IsForceSupplyPointHex(int32_t x, int32_t y, int force);
// Either force's list holds (x, y).
bool IsSupplyPointHex(int32_t x, int32_t y);
// The force's supply point is on the map on a hex the force holds.
bool IsHeldPointOnMap(const SupplyPoint& p, int force);
// The force's nearest supply point on a hex it holds: slot 0..98, 99 when none.
int NearestHeldSupplyPoint(int32_t x, int32_t y, int force);
// The nearest headquarters of the unit's force that supports it; (999, 999) when none.
void NearestSupportingUnitHex(uint32_t unit, int32_t& x, int32_t& y);
