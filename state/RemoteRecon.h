// Reconnaissance from afar: what a force's recon and attack helicopters see of a hex wherever they
// stand.
#pragma once
#include <cstdint>

// The summed reconnaissance strength against (x, y) of the force's recon and attack helicopters
// with items, halved when the force does not own the hex, within 0..100; 0 before 1956.
int32_t SideRemoteReconStrength(int32_t x, int32_t y, int force);
