/*
 * Chooses the file for an effect's name, gives it a slot whose index is also its mixer channel,
 * and plays music through two streams. PlaySoundEffect goes from EffectFile to SlotFor to the
 * mixer, opening a sound only when the slot holds none. PlayMusicTrack starts a timer, and
 * MusicTimerProc renews it while music plays or else posts the request for the next track. The
 * global modes MusicMode and SoundEffectsState gate playing, and CloseSound lets go of what is
 * still held.
 */
#include "shell/SoundPlayer.h"

#include "core/DataFolders.h"
#include "core/GameContext.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "platform/posix/Files.h"
#include "state/ScenarioValues.h"

namespace {

constexpr int32_t EffectsOff = 5;
constexpr int32_t EffectsMuted = 4;
constexpr int32_t AudioOff = 5;
constexpr int32_t MusicSilent = 4;

std::string ForceDigit() { return CurrentForce == 0 ? "1" : "2"; }

// Whether the data-file lookup finds the file; found gets the path it was found at.
bool FindDataFile(const std::string& fileName, std::string& found) {
    std::string path;
    platform::File f = OpenDataFile(fileName, &path);
    if (!f.Valid()) return false;
    found = path;
    return true;
}

}  // namespace

void CSoundPlayer::OpenAudioDevice(bool largeSetup, int32_t voiceCount) {
    SoundVoiceCount = voiceCount > 0 ? voiceCount : 1;
    if (largeSetup && !NoSoundSwitch) {
        // Marked before the attempt, so a device that failed to open is not tried again; the
        // result itself is not looked at.
        if (!deviceTried_) {
            deviceTried_ = true;
            mixer_.OpenDevice(MixerChannelCount);
        }
    } else {
        MusicMode = AudioOff;
        SoundEffectsState = EffectsOff;
    }
}

void CSoundPlayer::PlayUiSound(const char* name) {
    if (SoundEffectsState == EffectsOff) return;
    // With 8 voices the count goes from 7 back to 0. It does not choose the channel:
    // PlaySoundEffect finds the slot by path and stores that over the count.
    if (++LastSoundSlot >= SoundVoiceCount) LastSoundSlot = 0;
    PlaySoundEffect(name);
}

std::string CSoundPlayer::ChooseEffectFile(const std::string& name) {
    const std::string fileName = name + ".ogg";
    std::string path;
    // With the old sounds asked for, the data-file lookup is skipped. Otherwise the force's own
    // file wins: for force 0 and the name "horn", "1horn.ogg" is looked for before "horn.ogg", and
    // the year's effects folder comes after both.
    if (OldSoundSwitch) {
        path = FindYearFolder(SoundEffectsFolder) + fileName;
    } else if (!FindDataFile(ForceDigit() + fileName, path) && !FindDataFile(fileName, path)) {
        path = FindYearFolder(SoundEffectsFolder) + fileName;
    }
    if (platform::FileExists(path)) return path;
    // The last resort is the effects folder itself, without the year's choice; an empty result
    // means no file.
    path = SoundEffectsFolder + fileName;
    return platform::FileExists(path) ? path : std::string();
}

std::string CSoundPlayer::EffectFile(const std::string& name) {
    // Everything the choice reads besides the files themselves.
    std::string context;
    // The line breaks keep the parts apart: without them the folders "ab" and "c" would read the
    // same as "a" and "bc", and stale choices would survive a change.
    for (const std::string* folder : {&GraphicsFolder, &AltGraphicsFolder, &GraphicsTitleFolder, &AltGraphicsTitleFolder,
                                      &GraphicsShortTitleFolder, &AltGraphicsShortTitleFolder, &SoundEffectsFolder}) {
        context += *folder;
        context += '\n';
    }
    context += LastFileFolder;
    context += '\n' + std::to_string(GameContext().ScenarioStartYear()) + (OldSoundSwitch ? "o" : "n");
    if (context != cacheContext_) {
        cacheContext_ = context;
        effectFiles_.clear();
    }
    const std::string key = ForceDigit() + name;
    auto it = effectFiles_.find(key);
    // An empty remembered path is never a hit, so a name without a file is searched for again on
    // each call.
    if (it != effectFiles_.end() && !it->second.empty() && platform::FileExists(it->second)) return it->second;
    // Not known yet, or gone since: choose again.
    const std::string path = ChooseEffectFile(name);
    effectFiles_[key] = path;
    return path;
}

int32_t CSoundPlayer::SlotFor(const std::string& path) {
    // A match counts even when the slot's sound is 0, after a failed open or a release;
    // PlaySoundEffect then opens the file again in the same slot.
    for (int32_t i = 0; i < SoundSlotCount; ++i)
        if (Slots[i].path == path) return i;
    for (int32_t i = 0; i < SoundSlotCount; ++i)
        if (Slots[i].path.empty()) return i;
    // Every slot was used: let go of the sounds that have finished.
    for (int32_t i = 0; i < SoundSlotCount; ++i) {
        // The path stays when the sound is let go, so the slot can still be found by its file
        // until another file takes it.
        if (Slots[i].sound != 0 && !mixer_.ChannelPlaying(i)) {
            mixer_.ReleaseEffect(Slots[i].sound);
            Slots[i].sound = 0;
        }
    }
    for (int32_t i = 0; i < SoundSlotCount; ++i)
        if (Slots[i].sound == 0) return i;
    return -1;
}

void CSoundPlayer::PlaySoundEffect(const char* name) {
    if (SoundEffectsState == EffectsMuted || SoundEffectsState == EffectsOff || !name) return;
    const std::string path = EffectFile(name);
    if (path.empty()) return;
    const int32_t slot = SlotFor(path);
    if (slot < 0) return;
    EffectSlot& s = Slots[slot];
    // Sets the path too, as the slot may have held another file. If the open fails, the path
    // remains with sound 0 and the next request tries again.
    if (s.sound == 0) {
        s.path = path;
        s.sound = mixer_.OpenEffect(path);
    }
    // One file has one channel, so an effect asked for twice restarts instead of overlapping
    // itself.
    if (mixer_.ChannelPlaying(slot)) mixer_.StopChannel(slot);
    if (s.sound != 0) mixer_.PlayEffect(s.sound, slot);
    LastSoundSlot = slot;
}

void CSoundPlayer::PlayMusicTrack(const std::string& path) {
    if (MusicMode == MusicSilent || MusicMode == AudioOff || path.empty()) return;
    for (MusicStream& s : Streams)
        if (s.sound != 0 && mixer_.StreamPlaying(s.sound)) mixer_.StopStream(s.sound);
    // Only the first stream's path decides. Playing a, b, b uses streams 0, 0 and 1; a further b
    // uses 1 again, since stream 0 still names b.
    const int32_t index = Streams[0].path == path ? 1 : 0;
    MusicStream& stream = Streams[index];
    MusicStreamIndex = index;
    stream.path = path;
    const MixerSound opened = mixer_.OpenStream(path);
    if (stream.sound != 0) mixer_.ReleaseStream(stream.sound);
    stream.sound = opened;
    if (opened != 0) mixer_.PlayStream(opened);
    // The poll starts even if the open failed: after 2000 milliseconds nothing plays, and the next
    // track is asked for.
    mixer_.SetTimer(MusicTimerId, MusicPollMilliseconds);
}

void CSoundPlayer::MusicTimerProc(uintptr_t id) {
    // Each timer serves once, whatever its id; only the poll's is set again, and only while a
    // stream plays.
    mixer_.KillTimer(id);
    if (id != MusicTimerId) return;
    for (const MusicStream& s : Streams) {
        if (s.sound != 0 && mixer_.StreamPlaying(s.sound)) {
            mixer_.SetTimer(MusicTimerId, MusicPollMilliseconds);
            return;
        }
    }
    mixer_.PostMessage(NextMusicTrackMessage);
}

void CSoundPlayer::ReleaseMusicStreams() {
    if (MusicMode == AudioOff) return;
    for (MusicStream& s : Streams) {
        if (s.sound != 0) {
            mixer_.StopStream(s.sound);
            mixer_.ReleaseStream(s.sound);
        }
        s.sound = 0;
    }
}

void CSoundPlayer::CloseSound() {
    // Stopped first, so that the poll does not take the silence that follows for the end of a
    // track.
    mixer_.KillTimer(MusicTimerId);
    ReleaseMusicStreams();
    // Every sound still held is let go, whatever the effects' state: one switched off after it
    // played would otherwise outlive the device.
    for (int32_t i = 0; i < SoundSlotCount; ++i) {
        if (Slots[i].sound == 0) continue;
        mixer_.StopChannel(i);
        mixer_.ReleaseEffect(Slots[i].sound);
        Slots[i].sound = 0;
    }
    mixer_.CloseDevice();
}
