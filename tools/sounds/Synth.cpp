/*
 * Builds sounds by arithmetic: oscillators, filters and an envelope at the bottom, and above them
 * functions that each render one note, drum or shot into a Buffer at a start time in seconds.
 * Oscillator phase is counted in cycles, not radians, and dt is the share of a cycle that one
 * sample covers. Noise and random phases are drawn from the caller's Rng, so the order and length
 * of calls shape all that is drawn later. Reverb, Normalise and FadeEnds work on the whole buffer
 * after the sounds are in, levelling after the reverb because that changes the peak.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>

namespace synth {

// The name alone decides the seed, so renaming a track recomposes it. main also uses the low 32
// bits as the Ogg serial.
uint64_t SeedOf(const std::string& name) {
    // FNV-1a over the bytes.
    uint64_t h = 0xCBF29CE484222325ull;
    // Unsigned, so that a byte above 127 is not sign-extended into the upper bits of the hash.
    for (unsigned char c : name) {
        h ^= c;
        // Overflow is part of the hash: unsigned arithmetic wraps modulo 2^64.
        h *= 0x100000001B3ull;
    }
    return h;
}

double Buffer::Peak() const {
    double peak = 0.0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

// One factor serves all channels, which keeps the stereo balance: with a peak of 1.4 and a target
// of 0.7, every sample is halved. A silent or empty buffer is left alone, as there is nothing to
// divide by.
void Buffer::Normalise(double peak) {
    const double now = Peak();
    if (now <= 0.0) return;
    const double k = peak / now;
    for (float& s : samples) s = static_cast<float>(s * k);
}

// Linear ramps that make the very first and very last frame zero. At 22050 Hz, 0.05 s is 1102
// frames. Each ramp is cut to the buffer's length, and in a short buffer the two overlap and
// multiply. A ramp of no frames skips its loop, and so its division.
void Buffer::FadeEnds(double inSeconds, double outSeconds) {
    const size_t frames = Frames();
    const size_t in = std::min(frames, static_cast<size_t>(inSeconds * rate));
    const size_t out = std::min(frames, static_cast<size_t>(outSeconds * rate));
    for (size_t i = 0; i < in; ++i)
        for (int c = 0; c < channels; ++c) samples[i * channels + c] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i)
        for (int c = 0; c < channels; ++c) samples[(frames - 1 - i) * channels + c] *= static_cast<float>(i) / out;
}

double SineWave(double phase) { return std::sin(TwoPi * phase); }

// Starts at the trough: phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
// Negative phases wrap correctly through floor.
double TriangleWave(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

namespace {

// The polyBLEP residual that rounds a step at phase 0.
double PolyBlep(double t, double dt) {
    // Nonzero only within one sample of the step. Just after it the value climbs from -1 to 0,
    // just before it from 0 to 1. t must already be wrapped to 0 .. 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// The naive saw drops from 1 to -1 at the wrap, which would alias. At phase 0 the residual is -1,
// so the result is 0, halfway down the step.
double SawWave(double phase, double dt) {
    const double p = phase - std::floor(phase);
    return 2.0 * p - 1.0 - PolyBlep(p, dt);
}

double PulseWave(double phase, double dt, double width) {
    const double p = phase - std::floor(phase);
    double v = p < width ? 1.0 : -1.0;
    v += PolyBlep(p, dt);
    // The phase since the falling edge, wrapped so that the edge at width gets the same rounding
    // as the one at 0. That step goes down, hence the subtraction.
    double q = p - width;
    q -= std::floor(q);
    v -= PolyBlep(q, dt);
    return v;
}

// Only the coefficients change, not the filter's memory, so a note can retune it while sounding.
// Cutoffs stop at a sixth of the rate, where f_ reaches 1, to keep the feedback loop stable; at
// 22050 Hz that is 3675 Hz. q below 0.5 counts as 0.5.
void StateVariable::Set(double hz, double q, int rate) {
    f_ = 2.0 * std::sin(Pi * std::min(hz, rate / 6.0) / rate);
    damp_ = 1.0 / std::max(q, 0.5);
}

// The order matters: low uses the band of the previous sample, high the new low, and band the new
// high. Callers read whichever output they want afterwards.
void StateVariable::Run(double x) {
    low += f_ * band;
    high = x - low - damp_ * band;
    band += f_ * high;
}

// t runs from the note's start and hold is when it is let go. An attack or decay of zero never
// reaches its own division, because its branch cannot be taken.
double Adsr(double t, double hold, double attack, double decay, double sustain, double release) {
    if (t < 0.0) return 0.0;
    double level;
    if (t < attack) level = t / attack;
    else if (t < attack + decay) level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    else level = sustain;
    if (t > hold) {
        // Released from whatever level the note had reached when it was let go.
        double atRelease = hold < attack ? hold / attack
                           : hold < attack + decay ? 1.0 - (1.0 - sustain) * (hold - attack) / decay
                                                   : sustain;
        // The squared fall drops fast at first and meets zero gently. Brass let go at 0.165 s,
        // halfway through its decay, stands at 0.875; 0.1 s into its 0.2 s release it is at 0.875
        // * 0.25, about 0.22.
        double r = (t - hold) / release;
        level = r >= 1.0 ? 0.0 : atRelease * (1.0 - r) * (1.0 - r);
    }
    return level;
}

// Four feedback combs side by side, then two all-pass stages in a row, added to the dry signal. It
// works in place because the delay lines hold the past. The buffer does not grow, so callers must
// leave room for the tail, as Compose does with its extra 2.5 s.
void Reverb(Buffer& b, double roomSeconds, double feedback, double wet) {
    const size_t frames = b.Frames();
    const double combRatio[4] = {1.0, 1.1173, 1.2281, 1.3323};
    const double allRatio[2] = {0.1633, 0.0557};
    for (int c = 0; c < b.channels; ++c) {
        // The right channel's lines are a little longer, for width.
        const double spread = c == 0 ? 1.0 : 1.023;
        std::vector<std::vector<double>> combs(4), alls(2);
        size_t combAt[4] = {}, allAt[2] = {};
        double damp[4] = {};
        // At 22050 Hz a room of 0.045 s gives a first comb of 992 samples on the left and 1015 on
        // the right. The uneven ratios keep the echoes from falling together, and the minimum of
        // one cell keeps index 0 valid.
        for (int k = 0; k < 4; ++k)
            combs[k].assign(std::max<size_t>(1, static_cast<size_t>(roomSeconds * combRatio[k] * spread * b.rate)), 0.0);
        for (int k = 0; k < 2; ++k)
            alls[k].assign(std::max<size_t>(1, static_cast<size_t>(roomSeconds * allRatio[k] * spread * b.rate)), 0.0);
        for (size_t i = 0; i < frames; ++i) {
            const double x = b.samples[i * b.channels + c];
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                double& cell = combs[k][combAt[k]];
                const double y = cell;
                // A low-pass inside the loop, so high frequencies die sooner than low ones. Its
                // gain is 1 at most, which leaves feedback to set the decay; feedback must stay
                // below 1 or the tail never fades.
                damp[k] = 0.7 * y + 0.3 * damp[k];
                cell = x + feedback * damp[k];
                if (++combAt[k] == combs[k].size()) combAt[k] = 0;
                sum += y;
            }
            double y = 0.25 * sum;
            for (int k = 0; k < 2; ++k) {
                double& cell = alls[k][allAt[k]];
                const double delayed = cell;
                // The cell is written before y is replaced, since both lines need the stage's
                // input. Together they pass all frequencies equally and only smear them in time.
                cell = y + 0.5 * delayed;
                y = delayed - 0.5 * cell;
                if (++allAt[k] == alls[k].size()) allAt[k] = 0;
            }
            b.samples[i * b.channels + c] = static_cast<float>(x + wet * y);
        }
    }
}

// Renders one note: seconds is how long it is held, and the release or ring comes on top. start
// must not be negative, as it is converted to an unsigned sample index.
void AddNote(Buffer& b, Voice voice, double start, double seconds, double note, double amp, double pan, Rng& rng) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const double f = NoteFrequency(note);
    const double dt = f / b.rate;
    double release = 0.25, attack = 0.02, decay = 0.2, sustain = 0.8;
    switch (voice) {
        case Voice::Brass: attack = 0.04; decay = 0.25; sustain = 0.75; release = 0.2; break;
        case Voice::Strings: attack = 0.18; decay = 0.3; sustain = 0.85; release = 0.5; break;
        case Voice::Pad: attack = 0.7; decay = 0.5; sustain = 0.9; release = 1.2; break;
        case Voice::Flute: attack = 0.06; decay = 0.15; sustain = 0.85; release = 0.15; break;
        case Voice::Bass: attack = 0.01; decay = 0.35; sustain = 0.45; release = 0.12; break;
        case Voice::Bell: attack = 0.002; decay = 0.0; sustain = 1.0; release = 0.01; break;
        case Voice::Horn: attack = 0.09; decay = 0.3; sustain = 0.8; release = 0.35; break;
    }
    // Lasts until Adsr has reached zero. The bell has no release and rings on by its own partials
    // for 2.5 s.
    const double length = voice == Voice::Bell ? seconds + 2.5 : seconds + release;
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(length * b.rate);
    // Strings, pad and horn get a cutoff that follows the pitch, so high notes are not dulled;
    // brass sets its own inside the loop.
    StateVariable filter;
    switch (voice) {
        case Voice::Strings: filter.Set(f * 4.0 + 600.0, 0.8, b.rate); break;
        case Voice::Pad: filter.Set(f * 2.5 + 300.0, 0.8, b.rate); break;
        case Voice::Flute: filter.Set(2500.0, 2.0, b.rate); break;
        case Voice::Horn: filter.Set(f * 3.0, 0.9, b.rate); break;
        default: break;
    }
    // Random starting phases keep the voices of a chord from lining up. The draws are made for
    // every voice, and the braces fix their order from left to right.
    double phase[3] = {rng.Uniform(), rng.Uniform(), rng.Uniform()};
    // About 6 cents sharp and 7 flat: around 440 Hz the other two saws run near 441.6 and 438.3,
    // and the slow beating thickens the sound.
    const double detune[3] = {1.0, 1.0037, 0.9961};
    const double vibratoRate = 5.0 + rng.Uniform();
    struct Phasor {
        double re, im;
    };
    Phasor bell[4] = {}, bellStep[4] = {};
    if (voice == Voice::Bell) {
        const double ratios[4] = {1.0, 2.756, 5.404, 8.933};
        const double decays[4] = {1.6, 0.9, 0.45, 0.25};
        for (int k = 0; k < 4; ++k) {
            // shrink is the loss per sample that brings a partial to 1/e after its decay time, so
            // the high partials vanish first and leave the fundamental ringing.
            const double w = TwoPi * f * ratios[k] / b.rate, shrink = std::exp(-1.0 / (decays[k] * b.rate));
            bell[k] = {1.0 / (k + 1.5), 0.0};
            bellStep[k] = {shrink * std::cos(w), shrink * std::sin(w)};
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        // Vibrato enters after 0.3 s and bends the pitch by 0.4 % either way. It scales the phase
        // increment rather than the phase, so the wave does not jump when it starts.
        const double vib = 1.0 + (t > 0.3 ? 0.004 * std::sin(TwoPi * vibratoRate * t) : 0.0);
        double v = 0.0;
        switch (voice) {
            case Voice::Brass: {
                // The envelope drives brightness as well as loudness: the cutoff moves from 1.5 to
                // 6.5 times the pitch, within the filter's limit. Sample 0 sets the filter before
                // its first run.
                const double env = Adsr(t, seconds, attack, decay, sustain, release);
                // The filter follows the envelope every few samples; the ear hears no steps.
                if (i % 16 == 0) filter.Set(f * (1.5 + 5.0 * env), 1.2, b.rate);
                phase[0] += dt * vib;
                filter.Run(SawWave(phase[0], dt));
                v = filter.low * env;
                break;
            }
            case Voice::Strings:
            case Voice::Pad: {
                const double env = Adsr(t, seconds, attack, decay, sustain, release);
                double s = 0.0;
                for (int k = 0; k < 3; ++k) {
                    phase[k] += dt * detune[k] * (voice == Voice::Strings ? vib : 1.0);
                    s += SawWave(phase[k], dt * detune[k]);
                }
                filter.Run(s / 3.0);
                v = filter.low * env;
                break;
            }
            case Voice::Flute: {
                const double env = Adsr(t, seconds, attack, decay, sustain, release);
                phase[0] += dt * vib;
                // Band-passed noise for the breath. It takes one draw per sample, so a flute
                // note's length shifts all later draws.
                filter.Run(rng.Signed());
                v = (0.8 * TriangleWave(phase[0]) + 0.2 * SineWave(2.0 * phase[0]) + 0.06 * filter.band) * env;
                break;
            }
            case Voice::Bass: {
                const double env = Adsr(t, seconds, attack, decay, sustain, release);
                phase[0] += dt;
                v = (SineWave(phase[0]) + 0.3 * SineWave(2.0 * phase[0]) + 0.1 * SineWave(3.0 * phase[0])) * env / 1.3;
                break;
            }
            case Voice::Bell: {
                // Each partial a phasor turned by a fixed step and shrunk by a fixed factor.
                for (int k = 0; k < 4; ++k) {
                    v += bell[k].im;
                    // Both parts are computed from the old values before either is stored. This
                    // complex multiplication spares a sine and an exponential per partial and
                    // sample.
                    const double re = bell[k].re * bellStep[k].re - bell[k].im * bellStep[k].im;
                    const double im = bell[k].re * bellStep[k].im + bell[k].im * bellStep[k].re;
                    bell[k] = {re, im};
                }
                v *= std::min(1.0, t / 0.002);
                break;
            }
            case Voice::Horn: {
                const double env = Adsr(t, seconds, attack, decay, sustain, release);
                phase[0] += dt * vib;
                filter.Run(PulseWave(phase[0], dt, 0.35));
                v = filter.low * env;
                break;
            }
        }
        b.Add(first + i, amp * v, gains);
    }
}

// A short band of noise for the wires over a 190 Hz tone for the skin, which fades sooner.
void AddSnare(Buffer& b, double start, double amp, double pan, Rng& rng) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(0.18 * b.rate);
    StateVariable f;
    f.Set(3200.0, 0.9, b.rate);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        f.Run(rng.Signed());
        const double tone = std::sin(TwoPi * 190.0 * t) * std::exp(-t / 0.03);
        b.Add(first + i, amp * (0.7 * f.band * std::exp(-t / 0.05) + 0.35 * tone), gains);
    }
}

void AddBassDrum(Buffer& b, double start, double amp, double pan) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(0.5 * b.rate);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        // The pitch falls from 118 Hz towards 48 Hz. Summing increments keeps the wave continuous
        // while the frequency changes. This drum takes no random draws.
        phase += (48.0 + 70.0 * std::exp(-t / 0.04)) / b.rate;
        b.Add(first + i, amp * SineWave(phase) * std::exp(-t / 0.16), gains);
    }
}

void AddTimpani(Buffer& b, double start, double note, double amp, double pan, Rng& rng) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(1.6 * b.rate);
    const double f = NoteFrequency(note);
    OnePole lp;
    lp.SetCutoff(400.0, b.rate);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        // Starts 6 % sharp and settles onto the note within a few hundredths of a second, like a
        // struck skin.
        phase += f * (1.0 + 0.06 * std::exp(-t / 0.05)) / b.rate;
        // phase must not be wrapped to 0 .. 1 here: at 1.5 times the phase, a wrap would jump half
        // a cycle and click.
        const double body = SineWave(phase) + 0.35 * SineWave(1.5 * phase) * std::exp(-t / 0.2);
        const double hit = lp.LowPass(rng.Signed()) * std::exp(-t / 0.03);
        b.Add(first + i, amp * (body * std::exp(-t / 0.55) + 0.8 * hit), gains);
    }
}

// The fade scales with the length: over 1.6 s its time constant is 0.56 s, leaving about 6 % at
// the end. An amp of 0 still uses up its draws, so a silent cymbal keeps the sequence in step.
void AddCymbal(Buffer& b, double start, double seconds, double amp, double pan, Rng& rng) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(seconds * b.rate);
    OnePole hp;
    hp.SetCutoff(5000.0, b.rate);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        b.Add(first + i, amp * hp.HighPass(rng.Signed()) * std::exp(-t / (seconds * 0.35)), gains);
    }
}

void AddBlast(Buffer& b, double start, double size, double amp, double pan, Rng& rng) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const double seconds = 0.8 + 2.2 * size;
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(seconds * b.rate);
    OnePole lp, lp2;
    BrownNoise brown;
    double phase = 0.0;
    lp2.SetCutoff(900.0, b.rate);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        // The burst darkens as it dies away.
        if (i % 16 == 0) lp.SetCutoff(180.0 + 3500.0 * std::exp(-t / (0.05 + 0.1 * size)), b.rate);
        const double crack = lp.LowPass(rng.Signed()) * std::exp(-t / (0.12 + 0.5 * size));
        const double roll = lp2.LowPass(brown.Next(rng)) * std::exp(-t / (0.3 + 0.8 * size));
        phase += (38.0 + 60.0 * std::exp(-t / 0.08)) / b.rate;
        const double thump = SineWave(phase) * std::exp(-t / (0.15 + 0.3 * size));
        const double attack = std::min(1.0, t / 0.003);
        b.Add(first + i, amp * attack * (0.9 * crack + 1.6 * roll + 0.8 * thump), gains);
    }
}

// calibre lowers the pitch, lengthens the sound and brings in the boom: 0.1 gives 0.24 s, a band
// at 2220 Hz and a 141 Hz tone at a tenth of its strength.
void AddShot(Buffer& b, double start, double calibre, double amp, double pan, Rng& rng) {
    const Buffer::Gains gains = Buffer::Pan(pan);
    const double seconds = 0.15 + 0.9 * calibre;
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>(seconds * b.rate);
    StateVariable f;
    f.Set(2400.0 - 1800.0 * calibre, 0.7, b.rate);
    OnePole lp;
    lp.SetCutoff(260.0, b.rate);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / b.rate;
        // One draw feeds the click, the band and the boom, so they belong to the same burst.
        const double n = rng.Signed();
        f.Run(n);
        const double crack = (0.6 * n * std::exp(-t / 0.004) + f.band * std::exp(-t / (0.02 + 0.08 * calibre)));
        phase += (60.0 + 90.0 * (1.0 - calibre)) / b.rate;
        const double boom = (lp.LowPass(n) * 3.0 + 0.6 * SineWave(phase)) * std::exp(-t / (0.05 + 0.35 * calibre));
        b.Add(first + i, amp * (crack + calibre * boom), gains);
    }
}

}  // namespace synth
