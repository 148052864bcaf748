// Fire resolution: whether the enemy's weapons in the current engagement really hurt one item
// that attrition has singled out. A weapon is chosen from the firing force's inventory (by armour
// penetration against armour, in equipment order against soft targets) and its shot is tested for
// accuracy, taking cover, carrier protection, penetration or, against aircraft, evasion. Every
// step writes a line of the combat trace to the program log.
#pragma once
#include <cstdint>

// Shots a force may spend on one armoured or one soft target (1..10), and the mark that they are
// to be worked out again before the next fire test.
extern int32_t MaxShotsAntiArmour[2];
extern int32_t MaxShotsAntiPersonnel[2];
extern int32_t MaxShotsDirty;

// Recomputes both caps of both forces from the inventory and logs them.
void ComputeMaxShotsPerTarget();
// True when the shot of the firing force's weapons may hurt the target item. Fire class: 0
// anti-armour, 1 anti-personnel, 2 and 3 anti-air, 6 bombardment; others take the last branch.
// (x, y) is the target hex, proficiency and unit those of the target unit.
bool WeaponFireEffect(uint32_t target, int firingForce, int fireClass, int32_t x, int32_t y, int32_t proficiency,
                      uint32_t targetUnit);
// 100 for VOL 999, else the integer part of sqrt(VOL / 24) x 100; a negative VOL counts as 0.
int32_t TargetCrossSection(uint32_t item);
// Only particularly agile items (flag word 2 bit 21) may take cover: one draw, below 30 for fast
// motorized items, below 15 for the others.
bool TakesCover(uint32_t item);
