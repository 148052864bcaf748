// The program's sound effects and music: which file an effect's name plays, the 500 effect slots
// found again by the file's path (each on a mixer channel of its own), the two music streams and
// the 2-second poll that asks the main window for the next track once nothing plays.
//
// No SDL here: the mixer, and the main window's timer and queue that the music poll needs, come in
// through CSoundMixer, so that the choices are tested with a fake one.
#pragma once
#include <cstdint>
#include <map>
#include <string>

constexpr int32_t SoundSlotCount = 500;
// The intro clips play their sound on the channel after the effects'.
constexpr int32_t MovieSoundChannel = SoundSlotCount;
constexpr int32_t MixerChannelCount = SoundSlotCount + 1;
// Timer id 1 is the music poll's; the about box borrows it and gives it back by starting music.
constexpr uintptr_t MusicTimerId = 1;
constexpr uint32_t MusicPollMilliseconds = 2000;
// WM_USER + 2: the main window starts the next track.
constexpr uint32_t NextMusicTrackMessage = 0x0400 + 2;

// A sound or stream the mixer opened; 0 is none.
using MixerSound = int32_t;

class CSoundMixer {
public:
    virtual ~CSoundMixer() = default;
    // The default output device with that many channels; false when there is none.
    virtual bool OpenDevice(int32_t channels) = 0;
    virtual bool DeviceOpen() = 0;
    virtual void CloseDevice() = 0;

    // An effect read whole from a file (its format found from its content); 0 when it cannot be.
    virtual MixerSound OpenEffect(const std::string& path) = 0;
    virtual void ReleaseEffect(MixerSound sound) = 0;
    // Plays the sound from its start on the channel, cutting off whatever played there.
    virtual void PlayEffect(MixerSound sound, int32_t channel) = 0;
    virtual bool ChannelPlaying(int32_t channel) = 0;
    virtual void StopChannel(int32_t channel) = 0;

    // Music read from its file while it plays; one plays at a time. 0 when it cannot be opened.
    virtual MixerSound OpenStream(const std::string& path) = 0;
    virtual void ReleaseStream(MixerSound stream) = 0;
    virtual void PlayStream(MixerSound stream) = 0;
    virtual bool StreamPlaying(MixerSound stream) = 0;
    virtual void StopStream(MixerSound stream) = 0;

    // The main window's timer (WM_TIMER with the id after that many milliseconds) and queue.
    virtual void SetTimer(uintptr_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uintptr_t id) = 0;
    virtual void PostMessage(uint32_t message) = 0;
};

struct EffectSlot {
    MixerSound sound = 0;
    std::string path;  // the file it was opened from; empty while the slot was never used
};

struct MusicStream {
    MixerSound sound = 0;
    std::string path;
};

class CSoundPlayer {
public:
    explicit CSoundPlayer(CSoundMixer& mixer) : mixer_(mixer) {}

    // At start-up: in the large set-up and without "nosound" the device is opened once (a failed
    // open leaves every later open failing quietly); otherwise music and effects are switched
    // off (MusicMode and SoundEffectsState 5). voiceCount is where the voice counter wraps.
    void OpenAudioDevice(bool largeSetup, int32_t voiceCount);
    // The entry every screen uses: nothing with effects off (5); else the voice counter moves on
    // and the effect plays.
    void PlayUiSound(const char* name);
    // Plays the effect's file on its slot; nothing with effects off or muted (4, 5), for a name
    // with no file, or when every slot still plays.
    void PlaySoundEffect(const char* name);
    // Stops the music that plays and plays the file in one of the two streams (the other one when
    // the first was last opened from the same file), then starts the poll.
    void PlayMusicTrack(const std::string& path);
    // The poll's timer fired: while music plays it waits another 2 seconds, else it asks the
    // main window for the next track.
    void MusicTimerProc(uintptr_t id);
    // Both music streams stopped and let go (not when audio is off altogether).
    void ReleaseMusicStreams();
    // At shutdown: the music, then every effect slot, then the device.
    void CloseSound();

    // The effect file for a name as the rules choose it, or empty when there is none. Remembered
    // per name and force while the folders and the scenario's year stay the same; the file is
    // looked at again each time.
    std::string EffectFile(const std::string& name);
    // The same choice made afresh from the folders every time.
    static std::string ChooseEffectFile(const std::string& name);
    // The slot for a path: the one opened from it, else an unused one, else (all used) the first
    // one freed of a sound that has finished; -1 when every slot's sound still plays.
    int32_t SlotFor(const std::string& path);

    // The state the rules speak of, open to the tests.
    int32_t LastSoundSlot = 0;
    int32_t SoundVoiceCount = 1;
    int32_t MusicStreamIndex = 0;
    EffectSlot Slots[SoundSlotCount];
    MusicStream Streams[2];

private:
    CSoundMixer& mixer_;
    bool deviceTried_ = false;
    std::string cacheContext_;
    std::map<std::string, std::string> effectFiles_;
};
