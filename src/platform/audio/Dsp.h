#pragma once

#include <cmath>

#include "platform/audio/SynthBuffer.h"

// Small building blocks for synthesising the game's sounds.
namespace lf::dsp {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRate = static_cast<float>(SynthBuffer::kRate);

inline float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

inline float Decay(float t, float seconds) {
    return std::exp(-t / seconds);
}

// An exponential fall from `start`, by `seconds` per factor of e: one multiply a sample.
struct Fall {
    Fall(float start, float seconds) : value(start), factor(std::exp(-1.0f / (seconds * kRate))) {}
    float Next() {
        float v = value;
        value *= factor;
        return v;
    }
    float value, factor;
};

// One-pole low-pass filter (6 dB per octave).
struct LowPass {
    explicit LowPass(float cutoff) { SetCutoff(cutoff); }
    void SetCutoff(float cutoff) { a = 1.0f - std::exp(-2.0f * kPi * cutoff / kRate); }
    float operator()(float x) { return y += a * (x - y); }
    float a = 1;
    float y = 0;
};

struct HighPass {
    explicit HighPass(float cutoff) : low(cutoff) {}
    float operator()(float x) { return x - low(x); }
    LowPass low;
};

// Rounds off the corners of a naive waveform at its jumps, so saws and squares don't alias.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A phase running from 0 to 1 at the asked frequency, with the usual waveforms.
struct Oscillator {
    float Sine(float hz) { return std::sin(2.0f * kPi * Advance(hz)); }
    float Saw(float hz) {
        float t = Advance(hz);
        return 2.0f * t - 1.0f - PolyBlep(t, hz / kRate);
    }
    float Square(float hz) {
        float t = Advance(hz);
        float dt = hz / kRate;
        float s = t < 0.5f ? 1.0f : -1.0f;
        float t2 = t + 0.5f;
        return s + PolyBlep(t, dt) - PolyBlep(t2 - std::floor(t2), dt);
    }
    float Advance(float hz) {
        float t = phase;
        phase += hz / kRate;
        phase -= std::floor(phase);
        return t;
    }
    float phase = 0;
};

// A sine of fixed frequency made by turning a phasor, far cheaper than std::sin per sample.
struct Phasor {
    explicit Phasor(float hz, float phase = 0)
        : x(std::cos(phase)),
          y(std::sin(phase)),
          c(std::cos(2.0 * 3.14159265358979 * hz / kRate)),
          s(std::sin(2.0 * 3.14159265358979 * hz / kRate)) {}
    float Next() {
        float out = static_cast<float>(y);
        double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        // Rounding slowly changes the length; put it back now and then.
        if (++steps == 4096) {
            double r = 1.0 / std::sqrt(x * x + y * y);
            x *= r;
            y *= r;
            steps = 0;
        }
        return out;
    }
    double x, y, c, s;
    int steps = 0;
};

}  // namespace lf::dsp
