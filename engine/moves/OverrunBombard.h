// Attacks that are not fought hand to hand: an overrun ordered from a move or a map click, the
// bombardment of a hex by guns, ships and aircraft (answered only by counter-battery fire), and
// nuclear attacks by units or by a scenario event.
#pragma once
#include <cstdint>
#include <string>

// Sums by strength kind of the units that bombard a hex; kinds 0, 6 and 18 are filled.
struct BombardmentRecord {
    int32_t sum[22];
};
static_assert(sizeof(BombardmentRecord) == 88);

// Overruns (x, y) with the unit and moves it in; when the overrun fails the move/attack menu is
// asked and its choice ordered.
void ExecuteOverrunOrder(uint32_t unit, int32_t x, int32_t y);
// Every unit of force that bombards the battle hex fires once: announced, revealed, charged
// supply, and its strengths summed. airfieldMode is passed to the anti-aircraft fire.
BombardmentRecord BombardmentFire(int force, int battle, int airfieldMode);
// The bombardment of the battle hex in rounds (or one strike on its bridge); writes the news text
// and raises TimeAfterAssaults.
void BombardLocation(std::string& newsText, int battle, int attacker, int32_t timeBase, bool bridgeAttack,
                     bool airfieldAttack);
// A nuclear attack on the battle hex by the attacker's units, plus yield (an event's); writes the
// news text, marks the force's use and spends one of its weapons.
void UseNuclearWeapon(int battle, std::string& newsText, int attacker, int32_t timeBase, int32_t yield);
