#include "content/MusicSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/Dsp.h"
#include "platform/audio/Noise.h"
#include "platform/audio/SynthBuffer.h"

using namespace lf;
using namespace lf::dsp;

namespace {

// Where notes land: a circular stereo buffer measured in beats.
struct Track {
    Track(double beatsPerMinute, int bars)
        : framesPerBeat(kRate * 60.0 / beatsPerMinute),
          beats(bars * 4),
          buffer(2, static_cast<std::size_t>(std::llround(framesPerBeat * beats)), true) {}

    SynthBuffer Bus() const { return SynthBuffer(2, buffer.frames(), true); }
    std::size_t At(double beat) const {
        return static_cast<std::size_t>(std::llround(beat * framesPerBeat));
    }
    float Seconds(double beatCount) const {
        return static_cast<float>(beatCount * framesPerBeat / kRate);
    }

    double framesPerBeat;
    int beats;
    SynthBuffer buffer;
};

struct Chord {
    int bass;
    std::array<int, 3> notes;
};

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Two detuned saws, one each side, through a soft low-pass.
void Pad(SynthBuffer& bus, std::size_t start, float seconds, int note, float amp, float cutoff) {
    constexpr float kAttack = 0.35f, kRelease = 0.9f;
    float hz = MidiToHz(static_cast<float>(note));
    for (int side = 0; side < 2; ++side) {
        Oscillator osc;
        osc.phase = side * 0.37f;
        LowPass a(cutoff), b(cutoff);
        float detune = side == 0 ? 0.9965f : 1.0035f;
        SynthBuffer::Pan pan(side == 0 ? -0.6f : 0.6f);
        std::size_t n = Frames(seconds + kRelease);
        for (std::size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / kRate;
            float env = std::min(1.0f, t / kAttack) *
                        (t < seconds ? 1.0f : std::max(0.0f, 1.0f - (t - seconds) / kRelease));
            bus.Add(start + i, b(a(osc.Saw(hz * detune))) * env * amp, pan);
        }
    }
}

// A soft plucked tone: a few harmonics dying away.
void Pluck(SynthBuffer& bus, std::size_t start, int note, float amp, float pan, float ring) {
    float hz = MidiToHz(static_cast<float>(note));
    Phasor h1(hz), h2(2 * hz), h3(3 * hz);
    SynthBuffer::Pan p(pan);
    Fall e1(1, ring), e2(0.35f, ring * 0.5f), e3(0.15f, ring * 0.3f);
    std::size_t n = Frames(ring * 6);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = e1.Next() * h1.Next() + e2.Next() * h2.Next() + e3.Next() * h3.Next();
        bus.Add(start + i, x * std::min(1.0f, t / 0.003f) * amp, p);
    }
}

// A bell: a clean tone with the slightly out-of-tune overtones of struck metal.
void Bell(SynthBuffer& bus, std::size_t start, int note, float amp, float seconds) {
    float hz = MidiToHz(static_cast<float>(note));
    Phasor a(hz), b(hz * 2.0f), c(hz * 3.01f);
    SynthBuffer::Pan pan(0.15f);
    float ring = 0.35f + seconds * 0.4f;
    Fall e1(1, ring), e2(0.3f, 0.3f), e3(0.12f, 0.12f);
    std::size_t n = Frames(ring * 6);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = e1.Next() * a.Next() + e2.Next() * b.Next() + e3.Next() * c.Next();
        bus.Add(start + i, x * std::min(1.0f, t / 0.002f) * amp, pan);
    }
}

// A saw with a sine under it; the filter opens at the start of every note.
void Bass(SynthBuffer& bus, std::size_t start, float seconds, int note, float amp, float bite) {
    float hz = MidiToHz(static_cast<float>(note));
    Oscillator saw, sub;
    LowPass a(400), b(400);
    Fall punch(0.4f, 0.12f), open(bite, 0.07f);
    std::size_t n = Frames(seconds + 0.03f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, t / 0.004f) * (0.6f + punch.Next()) *
                    (t < seconds ? 1.0f : std::max(0.0f, 1.0f - (t - seconds) / 0.03f));
        float cutoff = 250 + open.Next();
        // The sweep is slow next to the sample rate; retune the filter now and then.
        if (i % 32 == 0) {
            a.SetCutoff(cutoff);
            b.SetCutoff(cutoff);
        }
        float x = b(a(saw.Saw(hz))) * 0.8f + sub.Sine(hz) * 0.7f;
        bus.Add(start + i, x * env * amp);
    }
}

// A square lead whose filter snaps shut after each note.
void Lead(SynthBuffer& bus, std::size_t start, int note, float amp, float pan) {
    float hz = MidiToHz(static_cast<float>(note));
    Oscillator osc;
    LowPass a(3000), b(3000);
    SynthBuffer::Pan p(pan);
    Fall open(3500, 0.05f), level(1, 0.1f);
    std::size_t n = Frames(0.45f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float cutoff = 700 + open.Next();
        if (i % 32 == 0) {
            a.SetCutoff(cutoff);
            b.SetCutoff(cutoff);
        }
        float env = std::min(1.0f, t / 0.002f) * level.Next();
        bus.Add(start + i, b(a(osc.Square(hz))) * env * amp, p);
    }
}

void Kick(SynthBuffer& bus, std::size_t start, float amp, Noise& rng) {
    Oscillator osc;
    LowPass click(3000);
    Fall sweep(115, 0.03f), body(1, 0.18f), tick(1, 0.003f);
    std::size_t n = Frames(0.45f);
    for (std::size_t i = 0; i < n; ++i) {
        float x =
            osc.Sine(45 + sweep.Next()) * body.Next() + 0.4f * click(rng.Next()) * tick.Next();
        bus.Add(start + i, std::tanh(1.5f * x) * amp);
    }
}

void Snare(SynthBuffer& bus, std::size_t start, float amp, Noise& rng) {
    Phasor tone(190);
    HighPass high(1200);
    LowPass low(7000);
    Fall rattle(1, 0.1f), thud(1, 0.045f);
    std::size_t n = Frames(0.35f);
    for (std::size_t i = 0; i < n; ++i) {
        float x = 1.4f * low(high(rng.Next())) * rattle.Next() + 0.6f * tone.Next() * thud.Next();
        bus.Add(start + i, x * amp, SynthBuffer::Pan(-0.05f));
    }
}

void Hat(SynthBuffer& bus, std::size_t start, float amp, float ring, float pan, Noise& rng) {
    HighPass a(7000), b(7000);
    SynthBuffer::Pan p(pan);
    Fall level(amp, ring);
    std::size_t n = Frames(ring * 6);
    for (std::size_t i = 0; i < n; ++i) bus.Add(start + i, b(a(rng.Next())) * level.Next(), p);
}

void Shaker(SynthBuffer& bus, std::size_t start, float amp, Noise& rng) {
    HighPass high(4500);
    LowPass low(9000);
    Fall level(1, 0.03f);
    std::size_t n = Frames(0.12f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, t / 0.012f) * level.Next();
        bus.Add(start + i, low(high(rng.Next())) * env * amp, SynthBuffer::Pan(0.3f));
    }
}

// Echoes bouncing between the sides. The buffer loops, so the echoes of the last notes
// come round at the start; a second pass settles that.
void PingPong(SynthBuffer& bus, std::size_t delay, float feedback) {
    SynthBuffer dry = bus;
    std::size_t n = bus.frames();
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t j = (i + n - delay % n) % n;
            bus.at(i, 0) = dry.at(i, 0) + feedback * bus.at(j, 1);
            bus.at(i, 1) = dry.at(i, 1) + feedback * bus.at(j, 0);
        }
}

// Pulls a bus down on every beat, so the kick has room.
void Duck(SynthBuffer& bus, const Track& track, float depth) {
    for (std::size_t i = 0; i < bus.frames(); ++i) {
        double intoBeat = std::fmod(static_cast<double>(i), track.framesPerBeat) / kRate;
        float g = 1 - depth * Decay(static_cast<float>(intoBeat), 0.09f);
        bus.at(i, 0) *= g;
        bus.at(i, 1) *= g;
    }
}

// Gentle limiting of the final mix before it is scaled to its peak.
// As long as the track would be, without making the track's own mixing buffer.
ClipRef Silence(double beatsPerMinute, int bars, const char* name) {
    const auto frames =
        static_cast<std::size_t>(std::llround(kRate * 60.0 / beatsPerMinute * (bars * 4)));
    return std::make_shared<SoundClip>(name, std::vector<std::int16_t>(frames * 2, 0), 2, kRate);
}

ClipRef Master(Track& track, const char* name) {
    SynthBuffer& b = track.buffer;
    float peak = 0;
    for (std::size_t i = 0; i < b.frames(); ++i)
        peak = std::max({peak, std::abs(b.at(i, 0)), std::abs(b.at(i, 1))});
    if (peak > 0)
        for (std::size_t i = 0; i < b.frames(); ++i)
            for (int c = 0; c < 2; ++c) b.at(i, c) = std::tanh(1.4f * b.at(i, c) / peak);
    return b.ToClip(name, 0.85f);
}

// Most notes of a song repeat exactly (the same chord tone for the same length): each one
// is rendered once and mixed in wherever it plays.
class NoteCache {
public:
    template <class Render>
    void Play(SynthBuffer& bus, std::size_t start, std::vector<float> key, float seconds,
              Render render) {
        auto found = notes_.find(key);
        if (found == notes_.end()) {
            SynthBuffer note(2, Frames(seconds));
            render(note);
            found = notes_.emplace(std::move(key), std::move(note)).first;
        }
        bus.Mix(found->second, start);
    }

    void Pad(SynthBuffer& bus, std::size_t start, float seconds, int note, float amp,
             float cutoff) {
        Play(bus, start, {0, seconds, float(note), amp, cutoff}, seconds + 0.9f,
             [&](SynthBuffer& b) { ::Pad(b, 0, seconds, note, amp, cutoff); });
    }
    void Pluck(SynthBuffer& bus, std::size_t start, int note, float amp, float pan, float ring) {
        Play(bus, start, {1, float(note), amp, pan, ring}, ring * 6,
             [&](SynthBuffer& b) { ::Pluck(b, 0, note, amp, pan, ring); });
    }
    void Bell(SynthBuffer& bus, std::size_t start, int note, float amp, float seconds) {
        Play(bus, start, {2, float(note), amp, seconds}, (0.35f + seconds * 0.4f) * 6,
             [&](SynthBuffer& b) { ::Bell(b, 0, note, amp, seconds); });
    }
    void Bass(SynthBuffer& bus, std::size_t start, float seconds, int note, float amp, float bite) {
        Play(bus, start, {3, seconds, float(note), amp, bite}, seconds + 0.03f,
             [&](SynthBuffer& b) { ::Bass(b, 0, seconds, note, amp, bite); });
    }
    void Lead(SynthBuffer& bus, std::size_t start, int note, float amp, float pan) {
        Play(bus, start, {4, float(note), amp, pan}, 0.45f,
             [&](SynthBuffer& b) { ::Lead(b, 0, note, amp, pan); });
    }

private:
    std::map<std::vector<float>, SynthBuffer> notes_;
};

struct Note {
    double beat;
    int note;
    double beats;
};

// Eight bars of chords, one a bar.
using Progression = std::array<Chord, 8>;

// A section of a song: which chords, and what plays over them.
struct Section {
    const Progression* chords;
    const std::vector<Note>* melody;  // beats from the section's start; may be empty
    int melodyShift;                  // semitones
    bool drums;
    bool lead;
};

void Melody(NoteCache& cache, SynthBuffer& bus, const Track& track, double from,
            const std::vector<Note>& notes, int shift, float amp) {
    for (const Note& n : notes)
        cache.Bell(bus, track.At(from + n.beat), n.note + shift, amp, track.Seconds(n.beats));
}

}  // namespace

ClipRef MusicSynth::MenuTheme() {
    // A A' B A'': the loop opens bare, gains the melody, wanders to the brighter B part
    // and comes home with the melody an octave up; 32 bars, a little under 90 seconds.
    const Progression kHome{{
        {45, {57, 60, 64}},  // Am
        {41, {57, 60, 65}},  // F
        {48, {55, 60, 64}},  // C
        {43, {55, 59, 62}},  // G
        {45, {57, 60, 64}},  // Am
        {41, {57, 60, 65}},  // F
        {50, {57, 62, 65}},  // Dm
        {40, {56, 59, 64}},  // E
    }};
    const Progression kAway{{
        {41, {57, 60, 65}},  // F
        {43, {55, 59, 62}},  // G
        {48, {55, 60, 64}},  // C
        {45, {57, 60, 64}},  // Am
        {38, {57, 62, 65}},  // Dm
        {43, {55, 59, 62}},  // G
        {41, {57, 60, 65}},  // F
        {40, {56, 59, 64}},  // E
    }};
    const std::vector<Note> kTune{
        {0, 76, 1},  {1, 74, 0.5}, {1.5, 72, 0.5}, {2, 72, 2},    {4, 69, 1},      {5, 72, 1},
        {6, 77, 2},  {8, 76, 1},   {9, 74, 1},     {10, 69, 1},   {11, 72, 1},     {12, 71, 2},
        {14, 68, 1}, {15, 71, 1},  {16, 76, 1},    {17, 74, 0.5}, {17.5, 72, 0.5}, {18, 72, 2},
        {20, 69, 1}, {21, 72, 1},  {22, 74, 2},    {24, 72, 1},   {25, 71, 1},     {26, 69, 2},
        {28, 68, 2}, {30, 71, 1},  {31, 64, 1},
    };
    const std::vector<Note> kBridge{
        {0, 72, 2},      {2, 74, 1},  {3, 76, 1},  {4, 74, 3},  {7, 71, 1},
        {8, 72, 2},      {10, 76, 1}, {11, 79, 1}, {12, 76, 4}, {16, 77, 2},
        {18, 76, 1},     {19, 74, 1}, {20, 74, 2}, {22, 71, 2}, {24, 72, 1.5},
        {25.5, 74, 0.5}, {26, 76, 2}, {28, 75, 1}, {29, 76, 1}, {30, 80, 2},
    };
    const std::vector<Note> kNone;
    const std::array<Section, 4> song{{
        {&kHome, &kNone, 0, false, false},
        {&kHome, &kTune, 0, false, true},
        {&kAway, &kBridge, 0, false, true},
        {&kHome, &kTune, 12, false, true},
    }};

    Track track(90, 32);
    NoteCache notes;
    Noise rng(0x3E7Au);
    SynthBuffer pads = track.Bus(), arp = track.Bus(), low = track.Bus(), bells = track.Bus();
    constexpr std::array<int, 8> kArpUp{0, 1, 2, 3, 2, 1, 0, 1};
    constexpr std::array<int, 8> kArpAway{0, 2, 1, 3, 0, 2, 3, 1};
    for (std::size_t part = 0; part < song.size(); ++part) {
        const Section& sec = song[part];
        double s0 = static_cast<double>(part) * 32;
        bool away = sec.chords == &kAway;
        for (int bar = 0; bar < 8; ++bar) {
            const Chord& c = (*sec.chords)[static_cast<std::size_t>(bar)];
            double b0 = s0 + bar * 4.0;
            for (int note : c.notes)
                notes.Pad(pads, track.At(b0), track.Seconds(4), note, 0.07f, away ? 1500 : 1100);
            if (away) {
                // The B part walks: a bass note on every beat, up to the next chord.
                for (int beat = 0; beat < 4; ++beat)
                    notes.Bass(low, track.At(b0 + beat), track.Seconds(0.9),
                               c.bass + (beat == 2   ? 7
                                         : beat == 3 ? 5
                                                     : 0),
                               0.24f, 350);
            } else {
                notes.Bass(low, track.At(b0), track.Seconds(1.9), c.bass, 0.3f, 300);
                notes.Bass(low, track.At(b0 + 2), track.Seconds(1.9), c.bass, 0.26f, 300);
            }
            // The very first bars breathe: the arpeggio comes in on the third.
            if (part == 0 && bar < 2) continue;
            const auto& shape = away ? kArpAway : kArpUp;
            for (int step = 0; step < 8; ++step) {
                int i = shape[static_cast<std::size_t>(step)];
                int note = i < 3 ? c.notes[static_cast<std::size_t>(i)] + 12 : c.notes[0] + 24;
                notes.Pluck(arp, track.At(b0 + step * 0.5), note, 0.15f, step % 2 ? 0.35f : -0.35f,
                            0.4f);
            }
            for (int step = 0; step < 8; ++step)
                Shaker(low, track.At(b0 + step * 0.5 + 0.5), 0.05f * (0.7f + 0.3f * rng.Uniform()),
                       rng);
        }
        Melody(notes, bells, track, s0, *sec.melody, sec.melodyShift,
               sec.melodyShift ? 0.09f : 0.13f);
    }
    PingPong(arp, track.At(0.75), 0.3f);
    PingPong(bells, track.At(1.5), 0.25f);

    track.buffer.Mix(pads);
    track.buffer.Mix(arp);
    track.buffer.Mix(low);
    track.buffer.Mix(bells);
    return Master(track, "music-menu");
}

ClipRef MusicSynth::GameTheme() {
    // Intro, A, B (new chords, half-time drums, a held lead), a breakdown without the kick,
    // then A again with the lead an octave up: 32 bars, about a minute.
    const Progression kDrive{{
        {40, {52, 55, 59}},  // Em
        {36, {52, 55, 60}},  // C
        {43, {50, 55, 59}},  // G
        {38, {50, 54, 57}},  // D
        {40, {52, 55, 59}},  // Em
        {36, {52, 55, 60}},  // C
        {43, {50, 55, 59}},  // G
        {38, {50, 54, 57}},  // D
    }};
    const Progression kTurn{{
        {36, {52, 55, 60}},  // C
        {38, {50, 54, 57}},  // D
        {35, {51, 54, 59}},  // B
        {40, {52, 55, 59}},  // Em
        {45, {52, 57, 60}},  // Am
        {38, {50, 54, 57}},  // D
        {36, {52, 55, 60}},  // C
        {35, {51, 54, 59}},  // B
    }};
    struct Part {
        const Progression* chords;
        int bars;
        bool kick;
        bool halfTime;
        bool lead;
        int leadShift;
    };
    const std::array<Part, 5> song{{
        {&kDrive, 4, true, false, false, 0},
        {&kDrive, 8, true, false, true, 0},
        {&kTurn, 8, true, true, true, 0},
        {&kDrive, 4, false, false, false, 0},
        {&kDrive, 8, true, false, true, 12},
    }};

    Track track(126, 32);
    NoteCache notes;
    Noise rng(0x6A3Eu);
    SynthBuffer drums = track.Bus(), bed = track.Bus(), lead = track.Bus(), bells = track.Bus();
    constexpr std::array<int, 16> kLead{0, 1, 2, 1, 0, 1, 2, 3, 0, 1, 2, 1, 3, 2, 1, 2};
    constexpr std::array<int, 8> kBassOctaves{0, 0, 12, 0, 0, 12, 0, 12};
    double b0 = 0;
    for (const Part& part : song) {
        for (int bar = 0; bar < part.bars; ++bar, b0 += 4) {
            const Chord& c = (*part.chords)[static_cast<std::size_t>(bar % 8)];
            bool lastBar = bar == part.bars - 1;
            for (int beat = 0; beat < 4; ++beat) {
                bool kickHere = part.kick && (!part.halfTime || beat % 2 == 0);
                if (kickHere) Kick(drums, track.At(b0 + beat), 0.9f, rng);
                bool snareHere = part.halfTime ? beat == 2 : beat % 2 == 1;
                if (part.kick && snareHere) Snare(drums, track.At(b0 + beat), 0.5f, rng);
                Hat(drums, track.At(b0 + beat + 0.5), 0.16f, 0.025f, 0.25f, rng);
                Hat(drums, track.At(b0 + beat + 0.25), 0.05f, 0.015f, -0.2f, rng);
                Hat(drums, track.At(b0 + beat + 0.75), 0.05f, 0.015f, -0.2f, rng);
            }
            if (bar % 2 == 1) Hat(drums, track.At(b0 + 3.5), 0.12f, 0.14f, 0.3f, rng);
            if (lastBar) {  // a fill into the next part
                Snare(drums, track.At(b0 + 3), 0.3f, rng);
                Snare(drums, track.At(b0 + 3.25), 0.35f, rng);
                Snare(drums, track.At(b0 + 3.5), 0.4f, rng);
                Snare(drums, track.At(b0 + 3.75), 0.45f, rng);
            }
            for (int note : c.notes)
                notes.Pad(bed, track.At(b0), track.Seconds(4), note, part.kick ? 0.05f : 0.08f,
                          part.kick ? 900 : 1600);
            for (int step = 0; step < 8; ++step) {
                // The breakdown keeps only the bar's first bass notes.
                if (!part.kick && step > 1) break;
                notes.Bass(bed, track.At(b0 + step * 0.5), track.Seconds(0.42),
                           c.bass + kBassOctaves[static_cast<std::size_t>(step)], 0.34f, 1400);
            }
            if (part.halfTime) {
                // B: long bell tones over the chord instead of the fast lead.
                notes.Bell(bells, track.At(b0), c.notes[2] + 12, 0.12f, track.Seconds(2));
                notes.Bell(bells, track.At(b0 + 2), c.notes[1] + 12, 0.1f, track.Seconds(1));
                notes.Bell(bells, track.At(b0 + 3), c.notes[0] + 12, 0.1f, track.Seconds(1));
            }
            if (!part.kick) {
                for (int step = 0; step < 8; ++step)
                    notes.Pluck(bells, track.At(b0 + step * 0.5),
                                c.notes[static_cast<std::size_t>(step % 3)] + 12, 0.12f,
                                step % 2 ? 0.4f : -0.4f, 0.3f);
            }
            if (!part.lead || part.halfTime) continue;
            for (int step = 0; step < 16; ++step) {
                int i = kLead[static_cast<std::size_t>(step)];
                int note = (i < 3 ? c.notes[static_cast<std::size_t>(i)] + 24 : c.notes[0] + 36) +
                           part.leadShift;
                // The octave-up lead plays softer, and leaves every fourth step out.
                if (part.leadShift && step % 4 == 3) continue;
                notes.Lead(lead, track.At(b0 + step * 0.25), note, part.leadShift ? 0.05f : 0.075f,
                           step % 2 ? 0.3f : -0.3f);
            }
        }
    }
    Duck(bed, track, 0.5f);
    PingPong(lead, track.At(0.75), 0.3f);
    PingPong(bells, track.At(0.75), 0.3f);
    track.buffer.Mix(drums);
    track.buffer.Mix(bed);
    track.buffer.Mix(lead);
    track.buffer.Mix(bells);
    return Master(track, "music-game");
}

// The same tempo and bar count as the tracks above.
ClipRef MusicSynth::MenuThemeSilence() {
    return Silence(90, 32, "music-menu");
}
ClipRef MusicSynth::GameThemeSilence() {
    return Silence(126, 32, "music-game");
}
