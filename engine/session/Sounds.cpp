// Sound names and the music choice.
#include "engine/session/Sounds.h"

#include <cstdio>
#include <cstring>

#include "core/DataFolders.h"
#include "core/FixedText.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/combat/CombatSounds.h"
#include "platform/posix/Files.h"
#include "services/Shell.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"

namespace {

char SoundNameBuffer[32] = "";

void Keep(const char* name) {
    std::snprintf(SoundNameBuffer, sizeof SoundNameBuffer, "%s", name);
}

FixedText<32> Numbered(const char* stem, int32_t n) {
    FixedText<32> out;
    auto& name = out.text;
    std::snprintf(name, sizeof name, "%s%d", stem, static_cast<int>(n));
    return out;
}

constexpr int kMusicAttempts = 10000;

}  // namespace

const char* SoundNameForCategory(int category) {
    switch (category) {
        case 0: Keep(Numbered("foot", RandomInRange(0, 1) + 1).c_str()); break;
        case 1: Keep(Numbered("cavalry", RandomInRange(0, 1) + 1).c_str()); break;
        case 2: Keep("troops_truck"); break;
        case 3: Keep(Numbered("truck", RandomInRange(0, 1) + 1).c_str()); break;
        case 4: Keep("hvyarmor move"); break;
        case 5: Keep(JetAircraftFlag ? "jet_med" : "airplane med"); break;
        case 6: Keep("railmv1"); break;
        case 7: Keep("navalmv5"); break;
        case 8: Keep("multifire hvy"); break;
        case 9: Keep(RandomExplosionSound()); break;
        case 10: Keep("anti-aircraft fire"); break;
        case 11:
        case 17: Keep("advance"); break;
        case 12: Keep(JetAircraftFlag ? "jet_hvy" : "airplane lg"); break;
        case 13: Keep(AircraftSoundName()); break;
        case 14: Keep("anti-aircraft multifire"); break;
        case 15: Keep("fire2"); break;
        case 16: Keep("retreat"); break;
        case 18:
        case 20:
        case 21: Keep("railrd repair"); break;
        case 19: Keep("explosion1"); break;
        case 22: Keep("click"); break;
        case 23:
        case 24: Keep("fire1"); break;
        case 25: Keep("errorbuzz"); break;
        case 26: Keep("Helicopter"); break;
        default: break;
    }
    return SoundNameBuffer;
}

std::string ChooseMusicTrack(const char* name) {
    if (MusicMode == 4 || MusicMode == 5) return {};
    std::string track = name ? name : "";
    std::string folder;
    if (IsDefaultStartDate() && track.empty()) {
        track = "Main Theme";
        folder = MusicFolder;
    } else {
        folder = FindYearFolder(MusicFolder);
    }
    if (!track.empty()) {
        // A named track is the same file at every attempt: one look is enough.
        const std::string path = MusicFolder + track + ".ogg";
        return platform::FileExists(path) ? path : std::string();
    }
    for (int attempt = 0; attempt < kMusicAttempts; ++attempt) {
        std::string path;
        switch (MusicMode) {
            case 0: path = folder + Numbered("music", RandomInRange(0, 13)).c_str() + ".ogg"; break;
            case 1: path = MusicFolder + Numbered("rumble", RandomInRange(14, 19) - 14).c_str() + ".ogg"; break;
            case 2:
                if (RandomInRange(0, 19) <= 13) path = folder + Numbered("music", RandomInRange(0, 13)).c_str() + ".ogg";
                else path = MusicFolder + Numbered("rumble", RandomInRange(14, 19) - 14).c_str() + ".ogg";
                break;
            default: return {};  // no music: nothing to draw
        }
        if (platform::FileExists(path)) return path;
    }
    return {};
}

bool StartMusic(const char* name) {
    const std::string path = ChooseMusicTrack(name);
    if (path.empty() || !platform::FileExists(path)) return false;
    PlayMusicTrack(path.c_str());
    return true;
}
