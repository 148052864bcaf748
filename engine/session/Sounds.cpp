// Sound names and the music choice.
#include "engine/session/Sounds.h"

#include <cstdio>
#include <cstring>

#include "core/DataFolders.h"
#include "core/FixedText.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "engine/combat/CombatSounds.h"
#include "platform/posix/Files.h"
#include "services/Shell.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"

namespace {

// Starts empty, so a category with no case, asked for before any other, gives an empty name.
// SoundNameForCategory returns this storage itself, so a caller that needs a name beyond the next
// call must copy it.
char SoundNameBuffer[32] = "";

void Keep(const char* name) {
    FormatClipped(SoundNameBuffer, sizeof SoundNameBuffer, "%s", name);
}

FixedText<32> Numbered(const char* stem, int32_t n) {
    FixedText<32> out;
    auto& name = out.text;
    FormatClipped(name, sizeof name, "%s%d", stem, static_cast<int>(n));
    return out;
}

constexpr int kMusicAttempts = 10000;

}  // namespace

// Each case writes its name through Keep, and the shared return hands out the buffer. Categories
// with numbered variants roll once and add 1 to the 0 or 1 drawn, so a roll of 1 for SoundFoot
// gives "foot2".
const char* SoundNameForCategory(int category) {
    switch (category) {
        case SoundFoot: Keep(Numbered("foot", RandomInRange(0, 1) + 1).c_str()); break;
        case SoundCavalry: Keep(Numbered("cavalry", RandomInRange(0, 1) + 1).c_str()); break;
        case SoundTroopsTruck: Keep("troops_truck"); break;
        case SoundTruck: Keep(Numbered("truck", RandomInRange(0, 1) + 1).c_str()); break;
        case SoundHeavyArmour: Keep("hvyarmor move"); break;
        // The scenario's jet flag chooses between two fixed names, so no dice are rolled here.
        case SoundAirplane: Keep(JetAircraftFlag ? "jet_med" : "airplane med"); break;
        case SoundRail: Keep("railmv1"); break;
        case SoundNaval: Keep("navalmv5"); break;
        case SoundHeavyMultifire: Keep("multifire hvy"); break;
        case SoundExplosion: Keep(RandomExplosionSound()); break;
        case SoundAntiAircraftFire: Keep("anti-aircraft fire"); break;
        case SoundAdvance:
        case SoundAdvance2: Keep("advance"); break;
        case SoundLargeAirplane: Keep(JetAircraftFlag ? "jet_hvy" : "airplane lg"); break;
        case SoundAircraft: Keep(AircraftSoundName()); break;
        case SoundAntiAircraftMultifire: Keep("anti-aircraft multifire"); break;
        case SoundFire: Keep("fire2"); break;
        case SoundRetreat: Keep("retreat"); break;
        case SoundRailRepair:
        case SoundRailRepair2:
        case SoundRailRepair3: Keep("railrd repair"); break;
        case SoundFirstExplosion: Keep("explosion1"); break;
        case SoundClick: Keep("click"); break;
        case SoundLightFire:
        case SoundLightFire2: Keep("fire1"); break;
        case SoundError: Keep("errorbuzz"); break;
        case SoundHelicopter: Keep("Helicopter"); break;
        default: break;
    }
    return SoundNameBuffer;
}

std::string ChooseMusicTrack(const char* name) {
    // Leaves before any roll, and holds for a named track as well as a drawn one.
    if (MusicMode == 4 || MusicMode == 5) return {};
    // A null name counts as no name, the same as an empty one.
    std::string track = name ? name : "";
    std::string folder;
    if (IsDefaultStartDate() && track.empty()) {
        track = "Main Theme";
        folder = MusicFolder;
    } else {
        folder = FindYearFolder(MusicFolder);
    }
    // "Main Theme" takes this way out too. If the file is missing the result is empty; there is no
    // fall back to a drawn track, and no dice are used.
    if (!track.empty()) {
        // A named track is the same file at every attempt: one look is enough.
        const std::string path = MusicFolder + track + ".ogg";
        return platform::FileExists(path) ? path : std::string();
    }
    // Existence is tested only after the roll, so a number without a file costs a fresh roll.
    for (int attempt = 0; attempt < kMusicAttempts; ++attempt) {
        std::string path;
        switch (MusicMode) {
            case 0: path = folder + Numbered("music", RandomInRange(0, 13)).c_str() + ".ogg"; break;
            // The roll is shifted down to the file number: 14 gives "rumble0" and 17 gives
            // "rumble3".
            case 1: path = MusicFolder + Numbered("rumble", RandomInRange(14, 19) - 14).c_str() + ".ogg"; break;
            case 2:
                // Two rolls per attempt: the first picks the kind, music for 0 to 13 and rumble
                // for 14 to 19, about 14 in 20 for music; the second picks the number within that
                // kind.
                if (RandomInRange(0, 19) <= 13) path = folder + Numbered("music", RandomInRange(0, 13)).c_str() + ".ogg";
                else path = MusicFolder + Numbered("rumble", RandomInRange(14, 19) - 14).c_str() + ".ogg";
                break;
            default: return {};  // no music: nothing to draw
        }
        if (platform::FileExists(path)) return path;
    }
    return {};
}

// True means that a path was found and handed to the shell.
bool StartMusic(const char* name) {
    const std::string path = ChooseMusicTrack(name);
    if (path.empty() || !platform::FileExists(path)) return false;
    PlayMusicTrack(path.c_str());
    return true;
}
