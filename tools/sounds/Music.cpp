// The music: tracks composed from a seed (a theme in phrases over a chord progression, arranged
// for a march, a hymn, a lament or a heroic piece) and the battle rumbles (distant guns over a
// low roar).
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/sounds/Sounds.h"

namespace synth {

namespace {

enum class Kind { March, Hymn, Lament, Heroic };

struct Plan {
    const char* name;
    Kind kind;
    int root;      // MIDI note of the key's tonic in the bass octave
    bool minor;
    double bpm;
    double atLeast;  // seconds the track lasts at least
};

constexpr std::array<int, 7> MajorScale = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MinorScale = {0, 2, 3, 5, 7, 8, 10};

const int MajorProgressions[][4] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 3, 4}, {0, 3, 0, 4}, {5, 3, 0, 4}};
const int MinorProgressions[][4] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 3, 6, 2}, {0, 5, 3, 4}};

// Two bars of rhythm in beats.
const std::vector<std::vector<double>> Rhythms = {
    {1, 1, 1, 1, 2, 2},          {1.5, 0.5, 1, 1, 3, 1},   {2, 1, 1, 2, 2},
    {1, 0.5, 0.5, 1, 1, 4},      {0.5, 0.5, 1, 2, 1, 1, 2}, {1, 1, 2, 1, 1, 2},
};

struct Key {
    int root;
    bool minor;
    // The pitch of a scale step (any integer, 0 the tonic) above the root.
    int Pitch(int step) const {
        const auto& scale = minor ? MinorScale : MajorScale;
        int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
        int index = step - 7 * octave;
        return root + 12 * octave + scale[static_cast<size_t>(index)];
    }
};

struct Note {
    double beat;
    double beats;
    int step;  // scale step of the melody
};

using Phrase = std::vector<Note>;

// Whether a scale step belongs to the chord built on degree.
bool InChord(int step, int degree) {
    int d = ((step - degree) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// A two-bar phrase over two chords: chord tones on the bars' first beats, a walk between them,
// ending on a chord tone (the tonic when it closes a section).
Phrase MakePhrase(Rng& rng, int chordA, int chordB, bool closing) {
    const auto& rhythm = Rhythms[static_cast<size_t>(rng.Range(0, static_cast<int>(Rhythms.size()) - 1))];
    Phrase phrase;
    int step = 7 + chordA + 2 * rng.Range(0, 1);
    double beat = 0.0;
    for (size_t i = 0; i < rhythm.size(); ++i) {
        const int chord = beat < 4.0 ? chordA : chordB;
        const bool last = i + 1 == rhythm.size();
        if (i > 0) step += rng.Range(-2, 2);
        step = std::clamp(step, 5, 15);
        if (beat == 0.0 || beat == 4.0 || last) {
            // Onto the nearest chord tone.
            for (int d = 0; d < 4; ++d) {
                if (InChord(step + d, chord)) { step += d; break; }
                if (InChord(step - d, chord)) { step -= d; break; }
            }
        }
        if (last && closing) step = 7;
        phrase.push_back({beat, rhythm[i], step});
        beat += rhythm[i];
    }
    return phrase;
}

struct Section {
    const int* progression;  // four chords, two bars each... or one a bar, repeated
    std::vector<Phrase> phrases;  // four two-bar phrases
};

Section MakeSection(Rng& rng, const int* progression) {
    Section s{progression, {}};
    // Phrase 1 and 3 alike: a theme one can follow.
    Phrase first = MakePhrase(rng, progression[0], progression[1], false);
    Phrase second = MakePhrase(rng, progression[2], progression[3], false);
    Phrase last = MakePhrase(rng, progression[2], progression[3], true);
    s.phrases = {first, second, first, last};
    return s;
}

// The chord (triad, scale steps) of a degree, voiced around middle register.
std::array<int, 3> Triad(int degree) { return {degree, degree + 2, degree + 4}; }

void Arrange(Buffer& b, Rng& rng, const Plan& plan, const Key& key, const Section& section, double at,
             double beatSeconds, bool withMelody, double energy) {
    const double bar = 4.0 * beatSeconds;
    for (int barIndex = 0; barIndex < 8; ++barIndex) {
        const int degree = section.progression[barIndex % 4];
        const double start = at + barIndex * bar;
        const auto triad = Triad(degree);
        // Harmony.
        switch (plan.kind) {
            case Kind::March:
                for (int beat = 1; beat < 4; beat += 2)
                    for (int k = 0; k < 3; ++k)
                        AddNote(b, Voice::Horn, start + beat * beatSeconds, beatSeconds * 0.6, key.Pitch(triad[k]) + 12,
                                0.07 * energy, -0.3 + 0.3 * k, rng);
                break;
            case Kind::Hymn:
            case Kind::Heroic:
                for (int k = 0; k < 3; ++k)
                    AddNote(b, Voice::Strings, start, bar * 0.97, key.Pitch(triad[k]) + 12, 0.075 * energy,
                            -0.4 + 0.4 * k, rng);
                break;
            case Kind::Lament:
                for (int k = 0; k < 3; ++k)
                    AddNote(b, Voice::Pad, start, bar, key.Pitch(triad[k]) + 12, 0.07 * energy, -0.5 + 0.5 * k, rng);
                break;
        }
        // Bass.
        const int bassNote = key.Pitch(degree) - (degree > 3 ? 12 : 0);
        if (plan.kind == Kind::March || plan.kind == Kind::Heroic) {
            AddNote(b, Voice::Bass, start, beatSeconds * 0.9, bassNote, 0.22 * energy, 0.0, rng);
            AddNote(b, Voice::Bass, start + 2 * beatSeconds, beatSeconds * 0.9, key.Pitch(degree + 4) - 12, 0.2 * energy,
                    0.0, rng);
        } else {
            AddNote(b, Voice::Bass, start, bar * 0.95, bassNote, 0.18 * energy, 0.0, rng);
        }
        // Percussion.
        if (plan.kind == Kind::March) {
            const double hits[] = {0.0, 0.75, 1.0, 2.0, 2.5, 2.75, 3.0};
            for (double h : hits) AddSnare(b, start + h * beatSeconds, (h == 0.0 ? 0.22 : 0.14) * energy, 0.2, rng);
            AddBassDrum(b, start, 0.3 * energy, 0.0);
            AddBassDrum(b, start + 2 * beatSeconds, 0.22 * energy, 0.0);
        } else if (plan.kind == Kind::Heroic) {
            AddTimpani(b, start, key.Pitch(degree == 4 ? 4 : 0) - 12, 0.25 * energy, -0.2, rng);
            if (barIndex % 2 == 1) AddTimpani(b, start + 3 * beatSeconds, key.Pitch(4) - 24, 0.18 * energy, -0.2, rng);
        } else if (plan.kind == Kind::Hymn && barIndex % 4 == 3) {
            AddTimpani(b, start + 3 * beatSeconds, key.Pitch(0) - 12, 0.12 * energy, -0.2, rng);
        }
    }
    if (!withMelody) return;
    const Voice lead = plan.kind == Kind::March    ? Voice::Brass
                       : plan.kind == Kind::Heroic ? Voice::Brass
                       : plan.kind == Kind::Hymn   ? Voice::Flute
                                                   : Voice::Bell;
    for (size_t p = 0; p < section.phrases.size(); ++p)
        for (const Note& n : section.phrases[p]) {
            const double start = at + (p * 8.0 + n.beat) * beatSeconds;
            AddNote(b, lead, start, n.beats * beatSeconds * 0.92, key.Pitch(n.step) + 12, 0.2 * energy, 0.15, rng);
            // The heroic theme doubled an octave below by the horns.
            if (plan.kind == Kind::Heroic)
                AddNote(b, Voice::Horn, start, n.beats * beatSeconds * 0.92, key.Pitch(n.step), 0.09 * energy, -0.2, rng);
        }
}

Buffer Compose(const Plan& plan) {
    Rng rng(SeedOf(plan.name));
    const Key key{plan.root, plan.minor};
    const double beatSeconds = 60.0 / plan.bpm;
    const double bar = 4.0 * beatSeconds;
    const auto& progressions = plan.minor ? MinorProgressions : MajorProgressions;
    const int a = rng.Range(0, 4);
    const int bIndex = (a + 1 + rng.Range(0, 3)) % 5;
    const Section sectionA = MakeSection(rng, progressions[a]);
    const Section sectionB = MakeSection(rng, progressions[bIndex]);

    // Intro, then A B A, more B A while it is too short, and the close.
    std::vector<const Section*> order = {&sectionA, &sectionB, &sectionA};
    while ((2 + 8.0 * static_cast<double>(order.size()) + 3) * bar < plan.atLeast) {
        order.push_back(&sectionB);
        order.push_back(&sectionA);
    }
    const double seconds = (2 + 8.0 * static_cast<double>(order.size()) + 3) * bar + 2.5;
    Buffer b(MusicRate, 2, seconds);

    // Intro: the tonic chord swelling.
    for (int k = 0; k < 3; ++k)
        AddNote(b, Voice::Pad, 0.0, 2 * bar, key.Pitch(Triad(0)[k]) + 12, 0.06, -0.4 + 0.4 * k, rng);
    AddNote(b, Voice::Bass, 0.0, 2 * bar, key.Pitch(0), 0.15, 0.0, rng);
    double at = 2 * bar;
    for (size_t i = 0; i < order.size(); ++i) {
        // The middle sections a little softer, the last one full.
        const double energy = i + 1 == order.size() ? 1.0 : (order[i] == &sectionB ? 0.8 : 0.92);
        Arrange(b, rng, plan, key, *order[i], at, beatSeconds, true, energy);
        if (i == 0 || order[i] == &sectionA) AddCymbal(b, at, 1.6, plan.kind == Kind::Lament ? 0.0 : 0.05, 0.3, rng);
        at += 8 * bar;
    }
    // The close: the tonic chord held and a last stroke.
    for (int k = 0; k < 3; ++k)
        AddNote(b, plan.kind == Kind::Lament ? Voice::Pad : Voice::Strings, at, 3 * bar - 0.5,
                key.Pitch(Triad(0)[k]) + 12, 0.08, -0.4 + 0.4 * k, rng);
    AddNote(b, Voice::Bass, at, 3 * bar - 0.5, key.Pitch(0), 0.2, 0.0, rng);
    if (plan.kind != Kind::Lament) AddTimpani(b, at, key.Pitch(0) - 12, 0.25, -0.2, rng);
    AddNote(b, Voice::Bell, at, 0.5, key.Pitch(7) + 12, 0.08, 0.3, rng);

    Reverb(b, 0.045, 0.78, 0.35);
    b.Normalise(0.7);  // room for the encoder's ripple: nothing reaches full scale
    b.FadeEnds(0.05, 2.0);
    return b;
}

// A battle far off: a low roar, guns, salvos of artillery and bursts of automatic fire.
Buffer Rumble(const char* name, double seconds, double intensity) {
    Rng rng(SeedOf(name));
    Buffer b(MusicRate, 2, seconds);
    BrownNoise roarLeft, roarRight;
    OnePole lpLeft, lpRight;
    lpLeft.SetCutoff(120.0, MusicRate);
    lpRight.SetCutoff(130.0, MusicRate);
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / MusicRate;
        const double swell = 0.7 + 0.3 * std::sin(TwoPi * t / 23.0) * std::sin(TwoPi * t / 37.0);
        b.samples[2 * i] += static_cast<float>(0.9 * swell * lpLeft.LowPass(roarLeft.Next(rng)));
        b.samples[2 * i + 1] += static_cast<float>(0.9 * swell * lpRight.LowPass(roarRight.Next(rng)));
    }
    double at = 0.5;
    while (at < seconds - 4.0) {
        const double pan = rng.Signed() * 0.8;
        const int what = rng.Range(0, 9);
        if (what < 5) {
            AddBlast(b, at, 0.3 + 0.6 * rng.Uniform(), 0.12 + 0.2 * rng.Uniform() * intensity, pan, rng);
        } else if (what < 8) {
            // A salvo: three or four guns in quick order.
            const int guns = rng.Range(3, 4);
            for (int g = 0; g < guns; ++g)
                AddBlast(b, at + 0.35 * g + 0.1 * rng.Uniform(), 0.5, 0.12 * intensity, pan + 0.1 * g, rng);
        } else {
            const int rounds = rng.Range(6, 18);
            for (int r = 0; r < rounds; ++r) AddShot(b, at + r * 0.09, 0.1, 0.05 * intensity, pan, rng);
        }
        at += (1.8 + 3.5 * rng.Uniform()) / intensity;
    }
    Reverb(b, 0.07, 0.82, 0.6);
    b.Normalise(0.7);
    b.FadeEnds(3.0, 4.0);
    return b;
}

const Plan Plans[] = {
    {"music0", Kind::March, 43, false, 108, 64},   {"music1", Kind::Hymn, 41, false, 72, 70},
    {"music2", Kind::Lament, 45, true, 66, 66},    {"music3", Kind::Heroic, 38, true, 88, 68},
    {"music4", Kind::March, 46, true, 112, 62},    {"music5", Kind::Hymn, 43, true, 76, 64},
    {"music6", Kind::Heroic, 40, false, 94, 66},   {"music7", Kind::Lament, 38, true, 62, 70},
    {"music8", Kind::March, 41, false, 104, 66},   {"music9", Kind::Hymn, 39, false, 70, 72},
    {"music10", Kind::Heroic, 45, true, 84, 64},   {"music11", Kind::Lament, 40, true, 68, 64},
    {"music12", Kind::March, 38, true, 100, 68},   {"music13", Kind::Hymn, 44, false, 74, 66},
    {"Main Theme", Kind::Heroic, 38, false, 92, 74}, {"Credits", Kind::Hymn, 41, false, 72, 92},
};

}  // namespace

std::vector<SoundJob> MusicJobs() {
    std::vector<SoundJob> jobs;
    for (const Plan& plan : Plans)
        if (std::string(plan.name).rfind("music", 0) == 0) jobs.push_back({plan.name, [plan] { return Compose(plan); }});
    for (int r = 0; r < 6; ++r) {
        const std::string name = "rumble" + std::to_string(r);
        const double seconds = 62.0 + 3.0 * r;
        const double intensity = 0.7 + 0.12 * r;
        jobs.push_back({name, [name, seconds, intensity] { return Rumble(name.c_str(), seconds, intensity); }});
    }
    for (const Plan& plan : Plans)
        if (std::string(plan.name).rfind("music", 0) != 0) jobs.push_back({plan.name, [plan] { return Compose(plan); }});
    return jobs;
}

}  // namespace synth
