#include "content/CrunchSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Dsp.h"
#include "platform/audio/Noise.h"
#include "platform/audio/SynthBuffer.h"

namespace CrunchSynth {

lf::ClipRef Make() {
    using namespace lf::dsp;
    constexpr float kSeconds = 0.55f;
    lf::SynthBuffer out(1, static_cast<std::size_t>(kSeconds * kRate));
    lf::Noise rng(0xC4A5u);
    LowPass thumpBody(180), crumpleLow(2600), rattleLow(5000);
    HighPass crumpleHigh(350), rattleHigh(1800);
    Oscillator thump, panel;
    float crackle = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float n = rng.Next();
        // The two bodies meeting: a low knock that drops in pitch.
        float knock = thump.Sine(55 + 90 * Decay(t, 0.03f)) * Decay(t, 0.09f) +
                      thumpBody(n) * 3.0f * Decay(t, 0.05f);
        // Sheet metal folding: noise bursts that come in uneven grains.
        if (rng.Uniform() < 0.02f * Decay(t, 0.12f)) crackle = rng.Next();
        crackle *= 0.992f;
        float crumple = crumpleHigh(crumpleLow(n * (0.35f + std::abs(crackle)))) * Decay(t, 0.16f);
        // A panel ringing briefly, slightly out of tune with itself.
        float ring = panel.Sine(610 + 25 * std::sin(2 * kPi * 23 * t)) * Decay(t, 0.07f) * 0.25f;
        // Loose bits settling after the hit.
        float rattle = 0;
        if (t > 0.08f && rng.Uniform() < 0.004f) rattle = rng.Next();
        float bits = rattleHigh(rattleLow(rattle)) * Decay(t - 0.08f, 0.2f);
        float x = 1.2f * knock + 1.6f * crumple + ring + 0.9f * bits;
        x *= std::min(1.0f, t / 0.0008f);
        out.at(i, 0) = std::tanh(1.3f * x);
    }
    // Fade the tail so the clip never ends on a click.
    std::size_t fade = static_cast<std::size_t>(0.05f * kRate);
    for (std::size_t i = 0; i < fade; ++i)
        out.at(out.frames() - 1 - i, 0) *= static_cast<float>(i) / static_cast<float>(fade);
    return out.ToClip("crunch", 0.9f);
}

}  // namespace CrunchSynth
