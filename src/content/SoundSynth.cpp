/*
 * Each effect is computed sample by sample into a SynthBuffer and handed out as a named clip.
 * Noise generators have fixed seeds, so the number and order of random draws are part of the
 * sound: adding or moving one changes everything drawn after it. Filters and oscillators carry
 * state from sample to sample, so each layer has its own and is fed in time order. The two loops
 * are built to join end to start and finish with LoopLowPass, while the one-shot sounds finish
 * with FadeOut.
 */
#include "content/SoundSynth.h"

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

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// The sum is kept in double so that many small squares are not lost to rounding. An empty vector
// gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += static_cast<double>(x) * x;
    return v.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(v.size())));
}

// Ramps the last `seconds` down to silence, so a sound never ends on a click.
void FadeOut(SynthBuffer& b, double seconds) {
    // Capped at the buffer's length, since the index below counts back from the end and would wrap
    // round if it passed the first frame.
    std::size_t n = std::min(Frames(seconds), b.frames());
    for (std::size_t i = 0; i < n; ++i) {
        // Here i counts back from the end, so the last frame is multiplied by 0. With n = 4 the
        // final four frames get 0.75, 0.5, 0.25 and 0.
        float g = static_cast<float>(i) / static_cast<float>(n);
        for (int c = 0; c < b.channels(); ++c) b.at(b.frames() - 1 - i, c) *= g;
    }
}

// Low-passes a looping buffer as if it had always been looping: the filter warms up on
// the tail first, so the first sample follows on from the last.
void LoopLowPass(SynthBuffer& b, float cutoff) {
    // The warm-up pass throws its output away and leaves the samples as they were, so the second
    // pass still filters the untouched tail. Only channel 0 is handled, which suits the mono loops
    // here.
    LowPass lp(cutoff);
    std::size_t warm = std::min(b.frames(), Frames(0.1));
    for (std::size_t i = b.frames() - warm; i < b.frames(); ++i) lp(b.at(i, 0));
    for (std::size_t i = 0; i < b.frames(); ++i) b.at(i, 0) = lp(b.at(i, 0));
}

}  // namespace

ClipRef SoundSynth::EngineHum() {
    // Every periodic part is a whole number of hertz, so one second loops exactly.
    constexpr float kFiring = 48;
    constexpr int kHarmonics = 24;
    const std::size_t n = Frames(1.0);
    Noise rng(0xE61Eu);

    // Random starting phases keep the harmonics from all peaking together, which would give one
    // sharp spike per cycle.
    std::array<float, kHarmonics> phase{}, amp{};
    for (int k = 0; k < kHarmonics; ++k) {
        phase[k] = rng.Uniform() * 2 * kPi;
        float h = static_cast<float>(k + 1);
        // A falling spectrum with a bump near the exhaust's resonance.
        amp[k] = (1.0f / h) * (k % 2 == 0 ? 1.0f : 0.55f) *
                 (1.0f + 0.8f * std::exp(-std::pow((h - 7.0f) / 2.5f, 2.0f)));
    }
    std::vector<float> tone(n);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float sum = 0;
        for (int k = 0; k < kHarmonics; ++k)
            sum += amp[k] * std::sin(2 * kPi * kFiring * static_cast<float>(k + 1) * t + phase[k]);
        // The cylinders don't fire quite evenly: a rumble at half the firing rate.
        tone[i] = sum * (0.78f + 0.22f * std::sin(2 * kPi * (kFiring / 2) * t));
    }

    // Rough intake noise; the extra tail is crossfaded into the start to close the loop.
    const std::size_t fade = Frames(0.05);
    // The noise is made longer than the loop by the fade length, so there is material that
    // naturally follows raw[n - 1].
    std::vector<float> raw(n + fade);
    LowPass a(450), b(450);
    for (float& x : raw) x = b(a(rng.Next()));
    std::vector<float> noise(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < fade) {
            float w = static_cast<float>(i) / static_cast<float>(fade);
            // At i = 0 the weight w is 0, so the loop starts on raw[n], the very sample that
            // follows its last one, raw[n - 1]. The square roots keep the loudness level through
            // the fade, because the squared weights add up to 1.
            noise[i] = raw[i] * std::sqrt(w) + raw[n + i] * std::sqrt(1 - w);
        } else {
            noise[i] = raw[i];
        }
    }
    float toneRms = Rms(tone), noiseRms = Rms(noise);

    SynthBuffer out(1, n, true);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float pulse = 0.5f + 0.5f * std::sin(2 * kPi * kFiring * t);
        // Dividing by the RMS brings tone and noise to the same level first, so 0.45 is the true
        // mix whatever the filters and harmonics did to their loudness. The squared pulse makes
        // the noise puff once per firing.
        float x = tone[i] / toneRms + 0.45f * pulse * pulse * noise[i] / noiseRms;
        out.at(i, 0) = std::tanh(0.6f * x);
    }
    // Filtering comes after tanh so that it also softens the overtones the tanh adds.
    LoopLowPass(out, 2200);
    return out.ToClip("engine-hum", 0.8f);
}

ClipRef SoundSynth::Rotor() {
    // Whole-hertz parts only, so one second loops exactly.
    constexpr float kChop = 16;
    constexpr float kWhine = 620;
    const std::size_t n = Frames(1.0);
    Noise rng(0x40707u);
    std::vector<float> air(n);
    LowPass a(380), b(380);
    for (float& x : air) x = b(a(rng.Next()));
    const float airRms = Rms(air);

    SynthBuffer out(1, n, true);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Each blade pass is a sharp thump that dies away before the next.
        const float phase = std::fmod(t * kChop, 1.0f);
        // At 16 passes a second each lasts 62.5 ms, and the envelope falls from 1 to exp(-9),
        // about 0.0001, before it jumps back. The air noise therefore needs no crossfade: it is
        // all but silent at the loop's seam, where a new pass starts anyway.
        const float chop = std::exp(-phase * 9.0f);
        // At 32 Hz the sine fits exactly two cycles into a pass, so it is at zero whenever the
        // envelope jumps back up.
        const float thump = std::sin(2 * kPi * 2 * kChop * t) * chop;
        const float whine = 0.08f * std::sin(2 * kPi * kWhine * t);
        const float x = 0.9f * chop * air[i] / airRms + 0.7f * thump + whine;
        out.at(i, 0) = std::tanh(0.7f * x);
    }
    LoopLowPass(out, 3000);
    return out.ToClip("rotor", 0.7f);
}

ClipRef SoundSynth::Gunshot() {
    SynthBuffer out(1, Frames(0.4));
    Noise rng(0x6A7u);
    LowPass crackLow(7000), bodyA(1600), bodyB(1600), roomA(500), roomB(500);
    HighPass crackHigh(1500);
    Oscillator thump;
    const float attack = 0.0006f * kRate;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // One noise sample feeds the crack, the body and the room, so the three layers are
        // differently filtered views of the same burst.
        float n = rng.Next();
        float crack = crackHigh(crackLow(n)) * Decay(t, 0.009f);
        float body = bodyB(bodyA(n)) * 4.0f * Decay(t, 0.045f);
        float room = roomB(roomA(n)) * 4.0f * Decay(t, 0.12f) * 0.3f;
        // The pitch drops from about 220 Hz towards 60 Hz. The oscillator is given only a
        // frequency for each sample, so it must be called once per frame.
        float boom = thump.Sine(60 + 160 * Decay(t, 0.015f)) * Decay(t, 0.045f);
        float x = 1.6f * crack + body + room + 0.8f * boom;
        // Ramps in over the first 0.6 ms, starting from exactly zero, so the clip does not open
        // with a jump.
        x *= std::min(1.0f, static_cast<float>(i) / attack);
        out.at(i, 0) = std::tanh(1.5f * x);
    }
    FadeOut(out, 0.03);
    return out.ToClip("gunshot", 0.95f);
}

ClipRef SoundSynth::Explosion() {
    SynthBuffer out(1, Frames(2.2));
    Noise rng(0xB00Du);
    LowPass rumbleA(220), rumbleB(220), crackLow(4000), debrisLow(3200);
    HighPass debrisHigh(900);
    Oscillator boom;
    float debrisRing = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float n = rng.Next();
        // Starts at zero, so the crack comes first and the rumble and low boom grow in behind it.
        float swell = 1 - Decay(t, 0.008f);
        float rumble = rumbleB(rumbleA(n)) * 9.0f * swell * Decay(t, 0.7f);
        float crack = crackLow(n) * Decay(t, 0.045f);
        float low = boom.Sine(30 + 75 * Decay(t, 0.14f)) * swell * Decay(t, 0.5f);
        // Bits landing: sparse ticks, thinning out as the blast dies down.
        if (rng.Uniform() < 0.006f * Decay(t, 0.45f) && t > 0.05f)
            debrisRing += rng.Next() * Decay(t, 0.8f);
        // The ring level halves about every 138 samples, so each landing bit is a short burst of
        // noise. The random test above draws its number before looking at the time, so the noise
        // sequence advances equally on every frame.
        debrisRing *= 0.995f;
        float debris = debrisHigh(debrisLow(debrisRing * n));
        float x = rumble + 0.7f * crack + 0.9f * low + 0.8f * debris;
        out.at(i, 0) = std::tanh(1.4f * x);
    }
    FadeOut(out, 0.2);
    return out.ToClip("explosion", 0.95f);
}

ClipRef SoundSynth::Click() {
    SynthBuffer out(1, Frames(0.06));
    Noise rng(0xC1Cu);
    Oscillator a, b;
    HighPass tick(3000);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // A 0.3 ms ramp from zero avoids a jump at the start; the noise tick has a second, faster
        // decay on top of this one.
        float env = std::min(1.0f, t / 0.0003f) * Decay(t, 0.0075f);
        float x = a.Sine(1900) + 0.4f * b.Sine(3800) + 0.5f * tick(rng.Next()) * Decay(t, 0.002f);
        out.at(i, 0) = x * env;
    }
    FadeOut(out, 0.01);
    return out.ToClip("click", 0.6f);
}

ClipRef SoundSynth::Cash() {
    SynthBuffer out(1, Frames(1.0));
    Noise rng(0xCA5Bu);
    // Modes of a small struck metal plate: ratio, loudness, ring time.
    struct Mode {
        float ratio, amp, ring;
    };
    constexpr std::array<Mode, 4> kModes{
        {{1.0f, 1.0f, 0.32f}, {2.76f, 0.45f, 0.18f}, {5.40f, 0.22f, 0.09f}, {8.93f, 0.10f, 0.05f}}};
    // Adds one struck note on top of whatever is already in the buffer, so strikes can overlap.
    // Each mode rings at its own multiple of the note: for the first strike, near 988 Hz, the 2.76
    // mode sounds near 2726 Hz.
    auto strike = [&](float start, float hz, float loudness) {
        std::size_t from = Frames(start);
        for (const Mode& m : kModes) {
            Oscillator osc;
            for (std::size_t i = from; i < out.frames(); ++i) {
                float t = static_cast<float>(i - from) / kRate;
                float env = std::min(1.0f, t / 0.0008f) * Decay(t, m.ring);
                // Stops once a mode has faded out. The time check is needed because the ramp makes
                // env zero on the first sample, which would otherwise end the loop at once.
                if (env < 1e-4f && t > 0.01f) break;
                out.at(i, 0) += loudness * m.amp * env * osc.Sine(hz * m.ratio);
            }
        }
        HighPass hit(2500);
        for (std::size_t i = from; i < std::min(out.frames(), from + Frames(0.004)); ++i)
            out.at(i, 0) += 0.3f * loudness * hit(rng.Next());
    };
    strike(0.0f, MidiToHz(83), 0.8f);    // B5
    strike(0.075f, MidiToHz(88), 1.0f);  // E6
    // A few tiny pings of coins settling.
    for (int k = 0; k < 6; ++k) {
        // Pings start between 0.03 and 0.28 s and last at most 0.25 s, so they are over well
        // before the clip's closing fade.
        std::size_t from = Frames(0.03 + 0.25 * rng.Uniform());
        float hz = 3000 + 3000 * rng.Uniform();
        float ring = 0.03f + 0.03f * rng.Uniform();
        Oscillator osc;
        for (std::size_t i = from; i < std::min(out.frames(), from + Frames(0.25)); ++i) {
            float t = static_cast<float>(i - from) / kRate;
            out.at(i, 0) += 0.12f * Decay(t, ring) * osc.Sine(hz);
        }
    }
    FadeOut(out, 0.05);
    return out.ToClip("cash", 0.8f);
}
