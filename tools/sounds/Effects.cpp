// The sound effects: every name the program plays, each made from our instruments.
#include <algorithm>
#include <cmath>

#include "tools/sounds/Sounds.h"

namespace synth {

namespace {

// Buffers are made at this rate, filters are tuned with it, and seconds become frame indexes
// through it. They must agree: a filter set for another rate would cut at the wrong pitch, and
// grains would land at the wrong time.
constexpr int EffectRate = 44100;

Buffer Mono(double seconds) { return Buffer(EffectRate, 1, seconds); }

// A short metallic tick.
Buffer Click() {
    // The 6 ms decay constant has fallen to about e^-8.3, or 0.0002, after these 50 ms, so the
    // tick dies out by itself and needs no closing fade.
    Buffer b = Mono(0.05);
    // Seeding from a fixed string rather than a clock lets the noise come out the same each time
    // the effect is made. The other noisy effects do likewise, so changing a seed string changes
    // the sound.
    Rng rng(SeedOf("click"));
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / b.rate;
        b.Add(i, (0.8 * std::sin(TwoPi * 2100.0 * t) + 0.4 * rng.Signed()) * std::exp(-t / 0.006));
    }
    return b;
}

// A bugle call: notes (MIDI, seconds) one after another.
Buffer Bugle(const char* seed, const std::vector<std::pair<double, double>>& notes) {
    // The extra 0.4 s covers the 0.02 s lead-in and leaves 0.38 s after the last note's slot. The
    // retreat call sums to 1.6 s of notes and so gets a 2.0 s buffer.
    double length = 0.4;
    for (auto& n : notes) length += n.second;
    Buffer b = Mono(length);
    Rng rng(SeedOf(seed));
    double at = 0.02;
    for (auto& [note, seconds] : notes) {
        // A note is given nine tenths of its slot, so repeated or neighbouring notes are tongued
        // apart: a 0.3 s slot sounds for 0.27 s before the next one starts.
        AddNote(b, Voice::Brass, at, seconds * 0.9, note, 0.6, 0.0, rng);
        at += seconds;
    }
    return b;
}

// Footsteps of a column: soft crunches on a beat.
Buffer Footsteps(const char* seed, double pace, int steps) {
    // The last step starts one pace before steps * pace and its feet are done about 0.13 s later,
    // so the buffer always outlasts them.
    Buffer b = Mono(steps * pace + 0.3);
    Rng rng(SeedOf(seed));
    OnePole lp;
    lp.SetCutoff(1400.0, EffectRate);
    for (int s = 0; s < steps; ++s) {
        // Many feet, a little apart, make each step.
        for (int k = 0; k < 5; ++k) {
            // The five feet start 12 ms apart, each shifted by a random part scaled to 10 ms. That
            // is less than the spacing, so the feet blur together without changing places.
            const size_t first = static_cast<size_t>((s * pace + 0.012 * k + 0.01 * rng.Uniform()) * EffectRate);
            const double amp = 0.25 + 0.1 * rng.Uniform();
            for (size_t i = 0; i < static_cast<size_t>(0.07 * EffectRate); ++i) {
                const double t = static_cast<double>(i) / EffectRate;
                // Grains last 70 ms and overlap, so they are mixed into what is already there. The
                // one low-pass filter runs on from foot to foot, and the factor 3.0 makes up for
                // the level it takes out of the noise.
                b.Add(first + i, amp * lp.LowPass(rng.Signed()) * 3.0 * std::exp(-t / 0.018));
            }
        }
    }
    return b;
}

// Hooves at a gallop: groups of three beats.
Buffer Hooves(const char* seed, double pace, int strides) {
    Buffer b = Mono(strides * pace + 0.3);
    Rng rng(SeedOf(seed));
    StateVariable f;
    f.Set(900.0, 3.0, EffectRate);
    for (int s = 0; s < strides; ++s)
        for (int k = 0; k < 3; ++k) {
            // Beats fall at 0, 18 and 36 percent of the stride and the rest is silence, which
            // gives the gallop. With a pace of 0.42 s they come at 0, 76 and 151 ms, then nothing
            // until 420 ms.
            const size_t first = static_cast<size_t>((s * pace + k * pace * 0.18 + 0.01 * rng.Uniform()) * EffectRate);
            const double pitch = 500.0 + 250.0 * rng.Uniform();
            for (size_t i = 0; i < static_cast<size_t>(0.06 * EffectRate); ++i) {
                const double t = static_cast<double>(i) / EffectRate;
                // Run advances the filter by one sample, and its band output is read on the next
                // line; the order matters.
                f.Run(rng.Signed());
                b.Add(first + i, (0.5 * std::sin(TwoPi * pitch * t) + 0.6 * f.band) * std::exp(-t / 0.012));
            }
        }
    return b;
}

// An engine: a low sawtooth with firing pulses, noise, and a pitch that moves with the load.
Buffer Engine(const char* seed, double seconds, double baseHz, double roughness, double rise) {
    Buffer b = Mono(seconds);
    Rng rng(SeedOf(seed));
    StateVariable f;
    BrownNoise brown;
    double phase = 0.0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // rise is the relative change of pitch over the whole sound and may be negative: 46 Hz
        // with 0.3 climbs to about 60 Hz, 58 Hz with -0.1 sinks to about 52 Hz. A slow 3 percent
        // wobble lies on top.
        const double hz = baseHz * (1.0 + rise * t / seconds + 0.03 * std::sin(TwoPi * 0.7 * t));
        // The phase is counted in cycles and summed sample by sample because hz keeps changing;
        // working it out as hz * t would bend the pitch wrongly.
        phase += hz / EffectRate;
        // The cutoff follows the pitch at five times its value, so the tone keeps its colour as
        // the engine speeds up. It has to be set again for each sample.
        f.Set(hz * 5.0, 1.5, EffectRate);
        f.Run(SawWave(phase, hz / EffectRate) + roughness * rng.Signed());
        // Half the phase gives one firing pulse for every two cycles of the tone, swinging the
        // level between 0.2 and 1.0.
        const double firing = 0.6 + 0.4 * std::sin(TwoPi * phase * 0.5);
        b.Add(i, 0.5 * f.low * firing + 0.5 * roughness * brown.Next(rng));
    }
    // The engine runs at full level throughout, so without these ramps it would start and stop
    // with a click.
    b.FadeEnds(0.15, 0.4);
    return b;
}

// Tracks: the engine with the clank of links over it.
Buffer HeavyArmour() {
    Buffer b = Engine("hvyarmor move", 2.6, 38.0, 0.8, 0.2);
    Rng rng(SeedOf("hvyarmor links"));
    StateVariable f;
    f.Set(2600.0, 6.0, EffectRate);
    // Clanks come 85 to 105 ms apart. Stopping at 2.4 s lets the last 40 ms clank finish inside
    // the 2.6 s engine buffer. They are laid over an engine that is already faded and rely on
    // their own decay.
    for (double at = 0.05; at < 2.4; at += 0.085 + 0.02 * rng.Uniform()) {
        const size_t first = static_cast<size_t>(at * EffectRate);
        for (size_t i = 0; i < static_cast<size_t>(0.04 * EffectRate); ++i) {
            const double t = static_cast<double>(i) / EffectRate;
            f.Run(rng.Signed());
            b.Add(first + i, 0.25 * f.band * std::exp(-t / 0.008));
        }
    }
    return b;
}

// A propeller aircraft passing: engine tone beating at the blades' rate, rising and falling.
Buffer Propellers(const char* seed, double seconds, int engines, double baseHz) {
    Buffer b = Mono(seconds);
    Rng rng(SeedOf(seed));
    // Each engine keeps its own running phase, so that the slightly different pitches drift
    // against one another.
    std::vector<double> phases(static_cast<size_t>(engines), 0.0);
    StateVariable f;
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // This is zero at both ends and one in the middle, and it is squared in the output, so the
        // sound needs no separate fade.
        const double pass = std::sin(Pi * t / seconds);            // loudest overhead
        const double doppler = 1.0 + 0.05 * std::cos(Pi * t / seconds);  // higher as it comes
        double v = 0.0;
        for (int e = 0; e < engines; ++e) {
            // Each engine is tuned 1.3 percent of the base above the one before. Two engines at 92
            // Hz differ by about 1.2 Hz, which is heard as a slow beat.
            const double hz = baseHz * doppler * (1.0 + 0.013 * e);
            phases[e] += hz / EffectRate;
            v += PulseWave(phases[e], hz / EffectRate, 0.3) * (0.55 + 0.45 * std::sin(TwoPi * phases[e] / 3.0));
        }
        f.Set(700.0 + 500.0 * pass, 1.0, EffectRate);
        // Dividing by the number of engines keeps the balance of tone to noise alike for two
        // engines and for six.
        f.Run(v / engines + 0.3 * rng.Signed());
        b.Add(i, 0.8 * f.low * pass * pass);
    }
    return b;
}

// A jet passing: broadband roar with a whine, swept by its approach.
Buffer Jet(const char* seed, double seconds, double whineHz, double weight) {
    Buffer b = Mono(seconds);
    Rng rng(SeedOf(seed));
    StateVariable roar;
    BrownNoise brown;
    double phase = 0.0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        const double x = t / seconds;
        // A bell curve peaking at 45 percent of the time, a little before the middle. It is about
        // 0.015 at the start and 0.002 at the end, low enough to go without a fade.
        const double pass = std::exp(-std::pow((x - 0.45) / 0.22, 2.0));
        // The roar opens up as the jet nears, and less so for a heavy one: the peak cutoff is 2844
        // Hz at weight 0.15 but 2220 Hz at 0.75.
        roar.Set(400.0 + 2600.0 * pass * (1.0 - 0.4 * weight), 0.7, EffectRate);
        roar.Run(rng.Signed());
        const double hz = whineHz * (1.0 + 0.12 * (0.45 - x));
        phase += hz / EffectRate;
        // weight trades whine for rumble. At 0.15 the brown noise has a gain of 0.135 and the
        // whine 0.10; at 0.75 they are 0.675 and 0.03. It should stay within 0 to 1.
        b.Add(i, pass * (0.7 * roar.low + weight * 0.9 * brown.Next(rng) + 0.12 * (1.0 - weight) * SineWave(phase)));
    }
    return b;
}

// Rounds fired one after another.
Buffer Volley(const char* seed, double seconds, double interval, double jitter, double calibre, bool bursts) {
    Buffer b = Mono(seconds + 0.2 + calibre);
    Rng rng(SeedOf(seed));
    // jitter must stay below 1, or a step could shrink to nothing or run backwards. An interval
    // longer than seconds gives a single shot: fire1 fires at 0.01 s and would next fire at 1.01
    // s, past its 0.05 s.
    for (double at = 0.01; at < seconds; at += interval * (1.0 + jitter * rng.Signed())) {
        AddShot(b, at, calibre * (0.85 + 0.15 * rng.Uniform()), 0.5 + 0.2 * rng.Uniform(), 0.0, rng);
        // The random draw is made only when bursts is set, so the other volleys' sequences do not
        // depend on it. A burst follows its shot by 0.4 to 0.7 s.
        if (bursts && rng.Chance(0.4)) AddBlast(b, at + 0.4 + 0.3 * rng.Uniform(), 0.15, 0.25, 0.0, rng);
    }
    return b;
}

// One blast whose size also sets the length: 0.35 gives 1.84 s, 1.0 gives 3.4 s, so that larger
// blasts have time to die away.
Buffer Explosion(const char* seed, double size) {
    Buffer b = Mono(1.0 + 2.4 * size);
    Rng rng(SeedOf(seed));
    AddBlast(b, 0.0, size, 0.8, 0.0, rng);
    return b;
}

// A low buzz, its edges rounded so that no harmonic rings past full scale.
Buffer ErrorBuzz() {
    Buffer b = Mono(0.35);
    StateVariable soft;
    // A half-width pulse is a square wave with odd harmonics only. At 140 Hz the fifteenth, 2100
    // Hz, is the last one under this cutoff.
    soft.Set(2200.0, 0.7, EffectRate);
    double phase = 0.0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        phase += 140.0 / EffectRate;
        soft.Run(PulseWave(phase, 140.0 / EffectRate, 0.5));
        b.Add(i, 0.45 * soft.low);
    }
    b.FadeEnds(0.005, 0.02);
    return b;
}

// A lorry of troops: an engine with voices of a column's tramp under it.
Buffer TroopsTruck() {
    Buffer b = Engine("troops_truck", 2.4, 52.0, 0.5, 0.35);
    Buffer feet = Footsteps("troops_truck feet", 0.5, 4);
    // Adding sample by sample works because both buffers have one channel and the same rate. The
    // feet last 2.3 s against the engine's 2.4 s, so the loop stops at the shorter.
    for (size_t i = 0; i < std::min(b.Frames(), feet.Frames()); ++i) b.samples[i] += 0.5f * feet.samples[i];
    return b;
}

// A train: chuffs that quicken, and a whistle.
Buffer Train() {
    Buffer b = Mono(3.0);
    Rng rng(SeedOf("railmv1"));
    OnePole lp;
    lp.SetCutoff(2200.0, EffectRate);
    double at = 0.02, gap = 0.32;
    while (at < 2.8) {
        const size_t first = static_cast<size_t>(at * EffectRate);
        for (size_t i = 0; i < static_cast<size_t>(0.18 * EffectRate); ++i) {
            const double t = static_cast<double>(i) / EffectRate;
            b.Add(first + i, 0.5 * lp.LowPass(rng.Signed()) * 2.5 * std::exp(-t / 0.05));
        }
        at += gap;
        // The gap shrinks by 7 percent a chuff from 0.32 s and reaches the 0.16 s floor after ten,
        // at about 2.4 s. The floor keeps the chuffs from running into one roar.
        gap = std::max(0.16, gap * 0.93);
    }
    for (size_t i = 0; i < static_cast<size_t>(0.9 * EffectRate); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // The whistle rises over 50 ms and falls over its last 100 ms. It starts at 1.9 s and ends
        // at 2.8 s, inside the 3 s buffer.
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.9 - t) / 0.1);
        const double v = std::sin(TwoPi * 660.0 * t) + 0.6 * std::sin(TwoPi * 784.0 * t) + 0.3 * std::sin(TwoPi * 990.0 * t);
        b.Add(static_cast<size_t>(1.9 * EffectRate) + i, 0.12 * env * v);
    }
    return b;
}

// A ship: a deep horn over the wash of water.
Buffer Ship() {
    Buffer b = Mono(3.0);
    Rng rng(SeedOf("navalmv5"));
    StateVariable wash;
    double phase = 0.0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        wash.Set(500.0 + 300.0 * std::sin(TwoPi * 0.4 * t), 0.8, EffectRate);
        wash.Run(rng.Signed());
        // The loudness swells every 2 s while the filter sweeps every 2.5 s, so the two do not
        // move in step and the wash sounds less regular.
        double v = 0.35 * wash.low * (0.6 + 0.4 * std::sin(TwoPi * 0.5 * t));
        if (t > 0.3 && t < 2.3) {
            phase += 98.0 / EffectRate;
            // The envelope is zero at both edges of the horn's window, so switching the horn on
            // and off there makes no click.
            const double env = std::min(1.0, (t - 0.3) / 0.12) * std::min(1.0, (2.3 - t) / 0.3);
            v += 0.4 * env * (SawWave(phase, 98.0 / EffectRate) * 0.5 + SineWave(phase));
        }
        b.Add(i, v);
    }
    b.FadeEnds(0.2, 0.4);
    return b;
}

// Hammer blows on rail and spikes.
Buffer RailRepair() {
    Buffer b = Mono(2.4);
    Rng rng(SeedOf("railrd repair"));
    // Blows are at least 0.38 s apart and ring for 0.3 s, so they never overlap, and one starting
    // just before 2.1 s still ends within the 2.4 s buffer.
    for (double at = 0.05; at < 2.1; at += 0.38 + 0.1 * rng.Uniform()) {
        const size_t first = static_cast<size_t>(at * EffectRate);
        const double pitch = 1800.0 + 600.0 * rng.Uniform();
        for (size_t i = 0; i < static_cast<size_t>(0.3 * EffectRate); ++i) {
            const double t = static_cast<double>(i) / EffectRate;
            // The second partial is not a whole multiple of the first, which makes the ring sound
            // like struck metal rather than a musical note.
            const double ring = std::sin(TwoPi * pitch * t) + 0.5 * std::sin(TwoPi * pitch * 2.76 * t);
            b.Add(first + i, 0.4 * (ring * std::exp(-t / 0.07) + rng.Signed() * std::exp(-t / 0.004)));
        }
    }
    return b;
}

// Rotor blades thumping over a turbine's whine.
Buffer Helicopter() {
    Buffer b = Mono(3.0);
    Rng rng(SeedOf("Helicopter"));
    OnePole lp;
    lp.SetCutoff(600.0, EffectRate);
    double whine = 0.0;
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / EffectRate;
        // The position within the current blade beat, from 0 up to 1, at 5.5 beats a second. The
        // thump decays over 0.05 of a beat, about 9 ms.
        const double blade = std::fmod(t * 5.5, 1.0);
        const double thump = std::exp(-blade / 0.05);
        whine += 3200.0 / EffectRate;
        b.Add(i, 0.9 * lp.LowPass(rng.Signed()) * thump * 2.0 + 0.03 * SineWave(whine));
    }
    b.FadeEnds(0.4, 0.5);
    return b;
}

// A teleprinter: fast irregular clacks and a carriage bell at the end.
Buffer Teletype() {
    Buffer b = Mono(1.8);
    Rng rng(SeedOf("teletype"));
    StateVariable f;
    f.Set(3500.0, 4.0, EffectRate);
    // The clacks stop by 1.4 s so that the bell at 1.45 s stands clear of them.
    for (double at = 0.02; at < 1.4; at += 0.05 + 0.03 * rng.Uniform()) {
        const size_t first = static_cast<size_t>(at * EffectRate);
        for (size_t i = 0; i < static_cast<size_t>(0.02 * EffectRate); ++i) {
            const double t = static_cast<double>(i) / EffectRate;
            f.Run(rng.Signed());
            b.Add(first + i, 0.6 * f.band * std::exp(-t / 0.004));
        }
    }
    AddNote(b, Voice::Bell, 1.45, 0.1, 96.0, 0.18, 0.0, rng);
    return b;
}

}  // namespace

// Building the list makes no sound: each entry holds a function that synthesises its effect when
// called. The seed strings are passed apart from the job names, so renaming a job leaves its sound
// as it was.
std::vector<SoundJob> EffectJobs() {
    std::vector<SoundJob> jobs = {
        {"click", Click},
        {"retreat", [] { return Bugle("retreat", {{72, 0.3}, {67, 0.3}, {64, 0.3}, {60, 0.7}}); }},
        {"advance", [] { return Bugle("advance", {{60, 0.18}, {64, 0.18}, {67, 0.18}, {72, 0.5}, {67, 0.18}, {72, 0.7}}); }},
        {"multifire hvy", [] { return Volley("multifire hvy", 1.6, 0.35, 0.3, 0.9, false); }},
        {"fire1", [] { return Volley("fire1", 0.05, 1.0, 0.0, 0.35, false); }},
        {"fire2", [] { return Volley("fire2", 0.9, 0.07, 0.1, 0.15, false); }},
        {"jet_fighter", [] { return Jet("jet_fighter", 2.2, 5200.0, 0.15); }},
        {"explosion1", [] { return Explosion("explosion1", 0.35); }},
        {"explosion2", [] { return Explosion("explosion2", 0.55); }},
        {"explosion3", [] { return Explosion("explosion3", 0.75); }},
        {"explosion4", [] { return Explosion("explosion4", 1.0); }},
        {"errorbuzz", ErrorBuzz},
        {"troops_truck", TroopsTruck},
        {"foot1", [] { return Footsteps("foot1", 0.5, 5); }},
        {"foot2", [] { return Footsteps("foot2", 0.42, 6); }},
        {"cavalry1", [] { return Hooves("cavalry1", 0.42, 5); }},
        {"cavalry2", [] { return Hooves("cavalry2", 0.36, 6); }},
        {"truck1", [] { return Engine("truck1", 2.2, 46.0, 0.4, 0.3); }},
        {"truck2", [] { return Engine("truck2", 2.4, 58.0, 0.5, -0.1); }},
        {"hvyarmor move", HeavyArmour},
        {"airplane med", [] { return Propellers("airplane med", 3.0, 2, 92.0); }},
        {"jet_med", [] { return Jet("jet_med", 2.6, 4300.0, 0.4); }},
        {"railmv1", Train},
        {"navalmv5", Ship},
        {"anti-aircraft fire", [] { return Volley("anti-aircraft fire", 1.4, 0.22, 0.05, 0.45, true); }},
        {"airplane lg", [] { return Propellers("airplane lg", 3.4, 4, 71.0); }},
        {"jet_hvy", [] { return Jet("jet_hvy", 3.0, 3100.0, 0.75); }},
        {"airplanes2", [] { return Propellers("airplanes2", 3.6, 6, 84.0); }},
        {"anti-aircraft multifire", [] { return Volley("anti-aircraft multifire", 2.0, 0.11, 0.4, 0.45, true); }},
        {"railrd repair", RailRepair},
        {"Helicopter", Helicopter},
        {"teletype", Teletype},
    };
    // Every effect as loud as the others, with room below full scale for the encoder's ripple.
    for (SoundJob& job : jobs)
        job.make = [make = job.make] {
            // The earlier function is captured by value before job.make is replaced. A reference
            // to job would make the new function call itself, and would dangle once the list is
            // gone.
            Buffer b = make();
            // Since the finished effect is scaled here, the gains inside the functions above set
            // the balance within an effect, not its final loudness.
            b.Normalise(0.8);
            return b;
        };
    return jobs;
}

}  // namespace synth
