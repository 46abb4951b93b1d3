/*
 * Computes two looping pieces of music sample by sample. Each theme sizes a Track from its tempo,
 * takes empty buses of the same length from it, lets the instrument functions add notes to them,
 * puts echo or ducking on chosen buses, mixes them into the track's buffer and passes that to
 * Master, which shapes the level and makes the clip. An effect has to run after the last note is
 * on its bus and before that bus is mixed. The drum functions share one seeded Noise per theme, so
 * the order of their calls is part of the sound.
 */
#include "scenes/MusicSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/audio/Dsp.h"
#include "platform/audio/Noise.h"
#include "platform/audio/SynthBuffer.h"


using namespace lf;
using namespace lf::dsp;

namespace {

// Where notes land: a circular stereo buffer measured in beats.
struct Track {
    // The length is rounded to whole frames once, for the entire loop: 8 bars at 90 beats a minute
    // are 32 beats, about 21.33 seconds.
    Track(double beatsPerMinute, int bars)
        : framesPerBeat(kRate * 60.0 / beatsPerMinute),
          beats(bars * 4),
          buffer(2, static_cast<std::size_t>(std::llround(framesPerBeat * beats)), true) {}

    SynthBuffer Bus() const { return SynthBuffer(2, buffer.frames(), true); }
    // Rounds from the start of the loop instead of adding up rounded steps, so errors do not pile
    // up. The beat just past the end gives exactly the buffer's length, which wraps round to the
    // first frame.
    std::size_t At(double beat) const {
        return static_cast<std::size_t>(std::llround(beat * framesPerBeat));
    }
    float Seconds(double beatCount) const {
        return static_cast<float>(beatCount * framesPerBeat / kRate);
    }

    // These stay in this order: members are initialised as declared, and the buffer's length is
    // worked out from the two above it.
    double framesPerBeat;
    int beats;
    SynthBuffer buffer;
};

// Bass and notes are MIDI numbers, where 69 is the A at 440 Hz. The arpeggios pick the three notes
// by index, so keeping them low to high keeps the shape of the figure.
struct Chord {
    int bass;
    std::array<int, 3> notes;
};

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Two detuned saws, one each side, through a soft low-pass.
void Pad(SynthBuffer& bus, std::size_t start, float seconds, int note, float amp, float cutoff) {
    // The release comes after the given seconds, so a chord is still fading out while the next one
    // swells in.
    constexpr float kAttack = 0.35f, kRelease = 0.9f;
    float hz = MidiToHz(static_cast<float>(note));
    for (int side = 0; side < 2; ++side) {
        Oscillator osc;
        osc.phase = side * 0.37f;
        LowPass a(cutoff), b(cutoff);
        // At 220 Hz the sides play about 219.2 and 220.8 Hz, and the slow drift between them gives
        // the pad its width.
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
    // Notes are written well past the point where the next one starts; with a ring of 0.4 that is
    // 2.4 seconds, and overlapping notes simply add up.
    std::size_t n = Frames(ring * 6);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = e1.Next() * h1.Next() + e2.Next() * h2.Next() + e3.Next() * h3.Next();
        // The 3 millisecond ramp starts from zero, which keeps the attack from clicking.
        bus.Add(start + i, x * std::min(1.0f, t / 0.003f) * amp, p);
    }
}

// A bell: a clean tone with the slightly out-of-tune overtones of struck metal.
void Bell(SynthBuffer& bus, std::size_t start, int note, float amp, float seconds) {
    float hz = MidiToHz(static_cast<float>(note));
    Phasor a(hz), b(hz * 2.0f), c(hz * 3.01f);
    SynthBuffer::Pan pan(0.15f);
    // Only the main tone rings longer for a longer note; the overtones keep their own short falls.
    // A note of 0.67 seconds gets a ring of about 0.62.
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
    // The punch lifts the level from 0.6 to about 1 at the attack. The bite is in Hz on top of the
    // 250 below, so 1400 opens the filter to about 1650 and 300 only to about 550.
    Fall punch(0.4f, 0.12f), open(bite, 0.07f);
    std::size_t n = Frames(seconds + 0.03f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, t / 0.004f) * (0.6f + punch.Next()) *
                    (t < seconds ? 1.0f : std::max(0.0f, 1.0f - (t - seconds) / 0.03f));
        // Next moves the fall on by one sample, so it is called on every pass and not only on
        // those that retune the filter.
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
        // The first pass also retunes, so the 3000 given at construction is replaced before any
        // sample is filtered.
        if (i % 32 == 0) {
            a.SetCutoff(cutoff);
            b.SetCutoff(cutoff);
        }
        float env = std::min(1.0f, t / 0.002f) * level.Next();
        bus.Add(start + i, b(a(osc.Square(hz))) * env * amp, p);
    }
}

// A sine sliding from about 160 Hz down to 45 makes the body, and a very short burst of filtered
// noise makes the beater's tick.
void Kick(SynthBuffer& bus, std::size_t start, float amp, Noise& rng) {
    Oscillator osc;
    LowPass click(3000);
    Fall sweep(115, 0.03f), body(1, 0.18f), tick(1, 0.003f);
    std::size_t n = Frames(0.45f);
    for (std::size_t i = 0; i < n; ++i) {
        float x =
            osc.Sine(45 + sweep.Next()) * body.Next() + 0.4f * click(rng.Next()) * tick.Next();
        // The tanh rounds off the peaks, so however the body and tick add up, the hit stays within
        // amp.
        bus.Add(start + i, std::tanh(1.5f * x) * amp);
    }
}

// Noise kept roughly between 1200 and 7000 Hz is the rattle; the 190 Hz tone under it dies away
// sooner and gives the hit its weight.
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
    // The level already starts at amp, and there is no ramp in, so the hat begins sharply. The
    // ring alone tells a closed hat (0.025) from an open one (0.14).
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
        // The slower ramp, 12 milliseconds, is what makes this a shake and not a tick.
        float env = std::min(1.0f, t / 0.012f) * level.Next();
        bus.Add(start + i, low(high(rng.Next())) * env * amp, SynthBuffer::Pan(0.3f));
    }
}

// Echoes bouncing between the sides. The buffer loops, so the echoes of the last notes
// come round at the start; a second pass settles that.
void PingPong(SynthBuffer& bus, std::size_t delay, float feedback) {
    // The loop overwrites the bus as it goes, so the dry notes are kept apart. Both passes start
    // from them, which stops the second pass from adding the notes twice.
    SynthBuffer dry = bus;
    std::size_t n = bus.frames();
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n before subtracting keeps the unsigned index from going below zero: with n
            // 10, delay 3 and i 1 it reads frame 8, near the end of the loop.
            std::size_t j = (i + n - delay % n) % n;
            // Each side takes its echo from the other, which makes it bounce. The feedback has to
            // stay below 1, or the echoes would not fade.
            bus.at(i, 0) = dry.at(i, 0) + feedback * bus.at(j, 1);
            bus.at(i, 1) = dry.at(i, 1) + feedback * bus.at(j, 0);
        }
}

// Pulls a bus down on every beat, so the kick has room.
void Duck(SynthBuffer& bus, const Track& track, float depth) {
    for (std::size_t i = 0; i < bus.frames(); ++i) {
        // Taken from the exact, possibly fractional beat length, so the dips stay on the beat to
        // the end of the loop.
        double intoBeat = std::fmod(static_cast<double>(i), track.framesPerBeat) / kRate;
        float g = 1 - depth * Decay(static_cast<float>(intoBeat), 0.09f);
        bus.at(i, 0) *= g;
        bus.at(i, 1) *= g;
    }
}

// Gentle limiting of the final mix before it is scaled to its peak.
ClipRef Master(Track& track, const char* name) {
    SynthBuffer& b = track.buffer;
    float peak = 0;
    for (std::size_t i = 0; i < b.frames(); ++i)
        peak = std::max({peak, std::abs(b.at(i, 0)), std::abs(b.at(i, 1))});
    // A silent mix is left alone, as there is no peak to divide by. Otherwise the loudest sample
    // becomes tanh(1.4), about 0.885, and one half as loud about 0.604, so quiet parts come up
    // relative to loud ones. One peak for both sides keeps the stereo balance.
    if (peak > 0)
        for (std::size_t i = 0; i < b.frames(); ++i)
            for (int c = 0; c < 2; ++c) b.at(i, c) = std::tanh(1.4f * b.at(i, c) / peak);
    return b.ToClip(name, 0.85f);
}

}  // namespace

ClipRef MusicSynth::MenuTheme() {
    Track track(90, 8);
    Noise rng(0x3E7Au);
    // One chord a bar. Neighbouring chords mostly share or nearly share notes, so the pads move
    // little between them.
    const std::array<Chord, 8> chords{{
        {45, {57, 60, 64}},  // Am
        {41, {57, 60, 65}},  // F
        {48, {55, 60, 64}},  // C
        {43, {55, 59, 62}},  // G
        {45, {57, 60, 64}},  // Am
        {41, {57, 60, 65}},  // F
        {50, {57, 62, 65}},  // Dm
        {40, {56, 59, 64}},  // E
    }};
    SynthBuffer pads = track.Bus(), arp = track.Bus(), low = track.Bus();
    // Indexes into the chord's notes, with 3 standing for the lowest note an octave above the rest
    // of the figure. Over the first chord it climbs 69, 72, 76, 81 and comes back down.
    constexpr std::array<int, 8> kArp{0, 1, 2, 3, 2, 1, 0, 1};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar)];
        double b0 = bar * 4.0;
        for (int note : c.notes) Pad(pads, track.At(b0), track.Seconds(4), note, 0.07f, 1100);
        Bass(low, track.At(b0), track.Seconds(1.9), c.bass, 0.3f, 300);
        Bass(low, track.At(b0 + 2), track.Seconds(1.9), c.bass, 0.26f, 300);
        for (int step = 0; step < 8; ++step) {
            int i = kArp[static_cast<std::size_t>(step)];
            int note = i < 3 ? c.notes[static_cast<std::size_t>(i)] + 12 : c.notes[0] + 24;
            Pluck(arp, track.At(b0 + step * 0.5), note, 0.15f, step % 2 ? 0.35f : -0.35f, 0.4f);
        }
        // The extra half beat puts the last shake of bar eight on beat 32, which wraps to the
        // start of the loop. The shaker shares the bass's bus and so gets no echo.
        for (int step = 0; step < 8; ++step)
            Shaker(low, track.At(b0 + step * 0.5 + 0.5), 0.05f * (0.7f + 0.3f * rng.Uniform()),
                   rng);
    }
    PingPong(arp, track.At(0.75), 0.3f);

    // The melody comes in halfway, so the loop goes somewhere.
    struct Note {
        double beat;
        int note;
        double beats;
    };
    // Beats count from the start of the loop, so 16 is the fifth bar. The lengths fill the
    // remaining 16 beats, and the last bell rings on into the first bar.
    constexpr std::array<Note, 14> kMelody{{
        {16, 76, 1},
        {17, 74, 0.5},
        {17.5, 72, 0.5},
        {18, 72, 2},
        {20, 69, 1},
        {21, 72, 1},
        {22, 77, 2},
        {24, 76, 1},
        {25, 74, 1},
        {26, 69, 1},
        {27, 72, 1},
        {28, 71, 2},
        {30, 68, 1},
        {31, 71, 1},
    }};
    SynthBuffer bells = track.Bus();
    for (const Note& n : kMelody)
        Bell(bells, track.At(n.beat), n.note, 0.13f, track.Seconds(n.beats));
    // The bells have a bus of their own because their echo is twice as long as the arpeggio's: 1
    // second against 0.5 at this tempo.
    PingPong(bells, track.At(1.5), 0.25f);

    track.buffer.Mix(pads);
    track.buffer.Mix(arp);
    track.buffer.Mix(low);
    track.buffer.Mix(bells);
    return Master(track, "music-menu");
}

ClipRef MusicSynth::GameTheme() {
    Track track(126, 8);
    Noise rng(0x6A3Eu);
    const std::array<Chord, 8> chords{{
        {40, {52, 55, 59}},  // Em
        {36, {52, 55, 60}},  // C
        {43, {50, 55, 59}},  // G
        {38, {50, 54, 57}},  // D
        {40, {52, 55, 59}},  // Em
        {36, {52, 55, 60}},  // C
        {43, {50, 55, 59}},  // G
        {38, {50, 54, 57}},  // D
    }};
    // Split by treatment: the drums stay dry, the bed of pads and bass is ducked, and the lead
    // gets the echoes.
    SynthBuffer drums = track.Bus(), bed = track.Bus(), lead = track.Bus();
    constexpr std::array<int, 16> kLead{0, 1, 2, 1, 0, 1, 2, 3, 0, 1, 2, 1, 3, 2, 1, 2};
    constexpr std::array<int, 8> kBassOctaves{0, 0, 12, 0, 0, 12, 0, 12};
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar)];
        double b0 = bar * 4.0;
        for (int beat = 0; beat < 4; ++beat) {
            Kick(drums, track.At(b0 + beat), 0.9f, rng);
            if (beat % 2 == 1) Snare(drums, track.At(b0 + beat), 0.5f, rng);
            Hat(drums, track.At(b0 + beat + 0.5), 0.16f, 0.025f, 0.25f, rng);
            Hat(drums, track.At(b0 + beat + 0.25), 0.05f, 0.015f, -0.2f, rng);
            Hat(drums, track.At(b0 + beat + 0.75), 0.05f, 0.015f, -0.2f, rng);
        }
        // This longer hat falls on the same half beat as the last short one and lets every second
        // bar ring out.
        if (bar % 2 == 1) Hat(drums, track.At(b0 + 3.5), 0.12f, 0.14f, 0.3f, rng);
        // Two extra snares lead from the last bar back into the first.
        if (bar == 7) {
            Snare(drums, track.At(b0 + 3.5), 0.35f, rng);
            Snare(drums, track.At(b0 + 3.75), 0.45f, rng);
        }
        for (int note : c.notes) Pad(bed, track.At(b0), track.Seconds(4), note, 0.05f, 900);
        // A bass note of 0.42 beats plus its release takes about 0.23 seconds, just under the half
        // beat of 0.238, so the notes stay separate.
        for (int step = 0; step < 8; ++step)
            Bass(bed, track.At(b0 + step * 0.5), track.Seconds(0.42),
                 c.bass + kBassOctaves[static_cast<std::size_t>(step)], 0.34f, 1400);
        // This skips the rest of the bar's work, so parts that should play from the first bar
        // belong above it.
        if (bar < 2) continue;  // the lead comes in on the third bar
        for (int step = 0; step < 16; ++step) {
            int i = kLead[static_cast<std::size_t>(step)];
            int note = i < 3 ? c.notes[static_cast<std::size_t>(i)] + 24 : c.notes[0] + 36;
            Lead(lead, track.At(b0 + step * 0.25), note, 0.075f, step % 2 ? 0.3f : -0.3f);
        }
    }
    Duck(bed, track, 0.5f);
    // Three quarters of a beat is three steps of the lead, so the echoes land on its own grid.
    PingPong(lead, track.At(0.75), 0.3f);
    track.buffer.Mix(drums);
    track.buffer.Mix(bed);
    track.buffer.Mix(lead);
    return Master(track, "music-game");
}

