// A movie read whole into memory and decoded there: its pictures one after another at their
// times, scaled to its natural size as 32-bit ARGB, and its sound decoded up front into a WAV
// image for the mixer. A file that is not a movie we can show (no picture stream or decoder, no
// first picture, or larger than 4096 x 4096) does not open.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The largest picture side a clip may have.
constexpr int32_t LargestMovieSide = 4096;
// Files above this size are not read: no clip of ours comes near it.
constexpr size_t LargestMovieFileBytes = size_t{256} << 20;
// Decoded sound above this size is cut off there (about six minutes of 44.1 kHz stereo).
constexpr size_t LargestMovieSoundBytes = size_t{64} << 20;
// Sound at a higher rate than this is no sound we can play: the clip plays without it.
constexpr int32_t HighestMovieSoundRate = 384000;

class CMovieClip {
public:
    CMovieClip();
    ~CMovieClip();
    CMovieClip(const CMovieClip&) = delete;
    CMovieClip& operator=(const CMovieClip&) = delete;

    // Reads and opens the file; false when it cannot be read or is no movie we can show.
    bool OpenFile(const std::string& path);
    // Opens a movie held in memory (the bytes are copied).
    bool OpenMemory(const uint8_t* data, size_t size);
    bool IsOpen() const;
    void Close();

    // The natural size.
    int32_t Width() const;
    int32_t Height() const;
    // The sound as a whole WAV file (16-bit PCM, one or two channels); empty without sound.
    const std::vector<uint8_t>& SoundWav() const;

    // The time of the next picture in milliseconds from the start; false when none is left.
    bool NextFrameTime(int64_t& milliseconds) const;
    // Decodes the next picture; with pixels (Width x Height, pitch in pixels) it is also scaled
    // there. False when none is left.
    bool DecodeNextFrame(uint32_t* pixels, int32_t pitch);
    // When the last picture has been shown long enough: its time plus one picture's length.
    int64_t EndTime() const;

private:
    struct State;
    std::unique_ptr<State> s_;
};
