// The sound and music choices: which effect a sound category names and which music track plays
// next. Both draw their dice here whether or not anything is heard, so that a game replays the
// same with audio on or off; only the playing is the shell's.
#pragma once
#include <cstdint>
#include <string>

// The movement and battle sound categories, named after what they sound like; the numbered
// twins sound the same.
enum SoundCategory : int {
    SoundFoot = 0,
    SoundCavalry = 1,
    SoundTroopsTruck = 2,
    SoundTruck = 3,
    SoundHeavyArmour = 4,
    SoundAirplane = 5,
    SoundRail = 6,
    SoundNaval = 7,
    SoundHeavyMultifire = 8,
    SoundExplosion = 9,
    SoundAntiAircraftFire = 10,
    SoundAdvance = 11,
    SoundLargeAirplane = 12,
    SoundAircraft = 13,
    SoundAntiAircraftMultifire = 14,
    SoundFire = 15,
    SoundRetreat = 16,
    SoundAdvance2 = 17,
    SoundRailRepair = 18,
    SoundFirstExplosion = 19,
    SoundRailRepair2 = 20,
    SoundRailRepair3 = 21,
    SoundClick = 22,
    SoundLightFire = 23,
    SoundLightFire2 = 24,
    SoundError = 25,
    SoundHelicopter = 26,
};
// The effect name of a movement or battle sound category, drawn where a category has several.
// One buffer, overwritten by the next call; a category above SoundHelicopter leaves it unchanged.
const char* SoundNameForCategory(int category);
// The music file to play next: the named track, "Main Theme" while the calendar still holds the
// default start date, else a track drawn for the music mode (music tracks from the era's folder,
// battle rumbles from the music folder). Up to 10,000 draws until a file exists; empty when the
// music is off, the mode plays nothing or no file was found.
std::string ChooseMusicTrack(const char* name);
// Chooses the track and has the shell play it; false when nothing was started.
bool StartMusic(const char* name);
