// The sounds of fire and aircraft that moves and battles share.
#pragma once
#include <cstdint>

// One of "explosion1" .. "explosion4"; draws the die whether or not the sound is then heard.
const char* RandomExplosionSound();
// A random explosion animated on the hex (one die drawn, as above).
void AnimateRandomExplosion(int32_t x, int32_t y);
// The aircraft sound of the scenario: jets or propeller planes.
const char* AircraftSoundName();
