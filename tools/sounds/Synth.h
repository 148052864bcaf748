// The sound tool's instruments: oscillators, noise, filters, envelopes and the few voices the
// effects, the music and the clips' sound are made of. Everything is plain floating-point work in
// a fixed order from our own seeded generator, with no clock: two runs give the same samples.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

// A small seeded generator (splitmix64); the tools' own dice, apart from the game's.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. 1 (1 excluded).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // -1 .. 1.
    double Signed() { return 2.0 * Uniform() - 1.0; }
    // lo .. hi, both included.
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool Chance(double p) { return Uniform() < p; }

private:
    uint64_t state_;
};

// A seed from a name, so that every file has its own sounds whatever order they are made in.
uint64_t SeedOf(const std::string& name);

// Frequency of a MIDI note number (69 = 440 Hz).
inline double NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A sound being made: mono or interleaved stereo floats, nominally within -1 .. 1.
struct Buffer {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    Buffer() = default;
    Buffer(int rate_, int channels_, double seconds)
        : rate(rate_), channels(channels_), samples(static_cast<size_t>(seconds * rate_ + 0.5) * channels_, 0.0f) {}
    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
    // Adds a mono value at frame i, panned (-1 left .. 1 right) on a stereo buffer.
    void Add(size_t i, double v, double pan = 0.0) { Add(i, v, Pan(pan)); }
    // The two gains of a pan position (equal power); a mono buffer takes the sum.
    struct Gains {
        double left, right;
    };
    static Gains Pan(double pan) { return {std::sqrt(0.5 * (1.0 - pan)), std::sqrt(0.5 * (1.0 + pan))}; }
    void Add(size_t i, double v, Gains g) {
        if (i >= Frames()) return;
        if (channels == 1) {
            samples[i] += static_cast<float>(v);
        } else {
            samples[2 * i] += static_cast<float>(v * g.left);
            samples[2 * i + 1] += static_cast<float>(v * g.right);
        }
    }
    double Peak() const;
    // Scales so that the largest sample is peak (nothing when silent).
    void Normalise(double peak);
    // Short fades at both ends so that nothing starts or stops with a click.
    void FadeEnds(double inSeconds, double outSeconds);
};

// Band-limited-ish oscillators over a phase in cycles (0..1).
double SineWave(double phase);
double TriangleWave(double phase);
// A sawtooth and a pulse with the polyBLEP correction; dt is the phase step per sample.
double SawWave(double phase, double dt);
double PulseWave(double phase, double dt, double width);

// One-pole low-pass: coefficient from a cut-off frequency.
class OnePole {
public:
    void SetCutoff(double hz, int rate) { a_ = 1.0 - std::exp(-TwoPi * hz / rate); }
    double LowPass(double x) { return y_ += a_ * (x - y_); }
    double HighPass(double x) { return x - LowPass(x); }

private:
    double a_ = 1.0;
    double y_ = 0.0;
};

// A state-variable filter: low-pass, band-pass and high-pass outputs of one input.
class StateVariable {
public:
    void Set(double hz, double q, int rate);
    void Run(double x);
    double low = 0.0, band = 0.0, high = 0.0;

private:
    double f_ = 0.1, damp_ = 1.0;
};

// Brown noise: white noise integrated and kept from drifting.
class BrownNoise {
public:
    double Next(Rng& rng) {
        y_ = 0.985 * y_ + 0.15 * rng.Signed();
        return y_;
    }

private:
    double y_ = 0.0;
};

// An attack-decay-sustain-release envelope at time t (seconds) of a note held for hold seconds.
double Adsr(double t, double hold, double attack, double decay, double sustain, double release);

// A plain reverb (four combs, two all-passes) on a stereo buffer, mixed in at wet.
void Reverb(Buffer& b, double roomSeconds, double feedback, double wet);

// Voices. Each adds into the buffer from start (seconds) on; amp is the peak amplitude.
enum class Voice {
    Brass,    // saw through a filter that opens on the attack, slight vibrato
    Strings,  // detuned saws, slow attack, vibrato
    Pad,      // soft detuned saws, very slow attack
    Flute,    // triangle and breath
    Bass,     // sine with a little second harmonic, plucked
    Bell,     // inharmonic partials, long decay
    Horn,     // soft pulse, mellow
};
void AddNote(Buffer& b, Voice voice, double start, double seconds, double note, double amp, double pan, Rng& rng);

// Drums and hits.
void AddSnare(Buffer& b, double start, double amp, double pan, Rng& rng);
void AddBassDrum(Buffer& b, double start, double amp, double pan);
void AddTimpani(Buffer& b, double start, double note, double amp, double pan, Rng& rng);
void AddCymbal(Buffer& b, double start, double seconds, double amp, double pan, Rng& rng);
// A distant or near blast: a low thump and a noise burst that dies away; size 0..1.
void AddBlast(Buffer& b, double start, double size, double amp, double pan, Rng& rng);
// A gun shot: a sharp crack with a short tail; calibre 0 small .. 1 heavy.
void AddShot(Buffer& b, double start, double calibre, double amp, double pan, Rng& rng);

}  // namespace synth
