/*
 * Synthesises the gun shots and the reload clacks as mono clips out of noise and sine waves. Shot
 * picks from seven clips that Synth renders from the voice table, while the four reload and bolt
 * functions each keep one clip made by Clack. The clips live in function-local statics: the first
 * call renders, later calls return the same clip, and a thread that calls during the rendering
 * waits for it.
 */
#include "content/GunSounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/Dsp.h"
#include "platform/audio/Noise.h"
#include "platform/audio/SynthBuffer.h"

namespace GunSounds {

namespace {
using namespace lf::dsp;

// One voice per gun, in gun order.
constexpr Voice kVoices[] = {
    {0.35f, 1.4f, 1800, 0.040f, 70, 0, 0x101u},    // Defender: a clean pistol crack
    {0.55f, 2.0f, 2400, 0.060f, 55, 0, 0x202u},    // Rifle: a sharp, long report
    {0.60f, 1.0f, 900, 0.090f, 48, 0, 0x303u},     // Shotgun: a wide, dark blast
    {0.22f, 1.2f, 2600, 0.025f, 90, 0, 0x404u},    // SMG: a short snap
    {0.16f, 0.9f, 3000, 0.018f, 110, 0, 0x505u},   // Minigun: a buzzing tick
    {0.90f, 0.8f, 500, 0.160f, 38, 0, 0x606u},     // Cannon: a deep boom
    {0.80f, 0.4f, 700, 0.140f, 42, 0.6f, 0x707u},  // Launcher: whoosh and thud
};

std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

lf::ClipRef Synth(const Voice& v, const std::string& name) {
    lf::SynthBuffer out(1, Frames(v.seconds));
    lf::Noise rng(v.seed);
    // Two low-passes in a row cut more steeply than one. They also take away much of the noise's
    // level, which the factor 4 below makes up for.
    LowPass crackLow(7000), bodyA(v.bodyCutoff), bodyB(v.bodyCutoff), roomA(400), roomB(400);
    HighPass crackHigh(1500), hiss(2500);
    float phase = 0;
    const float attack = 0.0006f * kRate;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float n = rng.Next();
        float crack = crackHigh(crackLow(n)) * Decay(t, 0.008f) * v.crack;
        float body = bodyB(bodyA(n)) * 4.0f * Decay(t, v.bodyDecay);
        float room = roomB(roomA(n)) * 4.0f * Decay(t, v.bodyDecay * 2.5f) * 0.35f;
        // The phase is summed sample by sample, in cycles, so the wave stays unbroken while the
        // pitch falls. The cannon starts near 38 + 150 = 188 Hz and sinks towards 38.
        phase += (v.thumpHz + 150 * Decay(t, 0.015f)) / kRate;
        float boom = std::sin(2 * kPi * phase) * Decay(t, v.bodyDecay);
        // The hiss swells for t * 8 = 1, or 0.125 seconds, and then only dies away.
        float whoosh = v.whoosh * hiss(n) * std::min(1.0f, t * 8) * Decay(t, 0.25f);
        float x = crack + body + room + 0.9f * boom + whoosh;
        // A 0.6 millisecond ramp from zero keeps the clip from opening with a jump.
        x *= std::min(1.0f, static_cast<float>(i) / attack);
        // The layers can add up to more than 1; tanh bends the sum back into -1..1.
        out.at(i, 0) = std::tanh(1.5f * x);
    }
    return out.ToClip(name, 0.95f);
}

// A metallic clack: a click and two short rings.
lf::ClipRef Clack(const std::string& name, float hzA, float hzB, float seconds, unsigned seed) {
    lf::SynthBuffer out(1, Frames(seconds));
    lf::Noise rng(seed);
    HighPass click(3000);
    for (std::size_t i = 0; i < out.frames(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float ring = std::sin(2 * kPi * hzA * t) * 0.6f + std::sin(2 * kPi * hzB * t) * 0.4f;
        out.at(i, 0) = click(rng.Next()) * Decay(t, 0.004f) * 2 + ring * Decay(t, 0.03f) * 0.5f;
    }
    return out.ToClip(name, 0.6f);
}
}  // namespace

// The first call renders all seven shots, whichever gun it asks for. Numbers out of range take the
// nearest gun: 0 gives gun 1 and 9 gives gun 7.
lf::ClipRef Shot(int gun) {
    static const std::vector<lf::ClipRef> clips = [] {
        std::vector<lf::ClipRef> list;
        for (int i = 0; i < 7; ++i)
            list.push_back(Synth(kVoices[i], "shot " + std::to_string(i + 1)));
        return list;
    }();
    return clips.at(static_cast<std::size_t>(std::clamp(gun, 1, 7) - 1));
}

lf::ClipRef ReloadStart() {
    static const lf::ClipRef clip = Clack("magazine out", 1400, 2300, 0.18f, 0x811u);
    return clip;
}
lf::ClipRef ReloadEnd() {
    static const lf::ClipRef clip = Clack("magazine in", 900, 1700, 0.22f, 0x822u);
    return clip;
}
lf::ClipRef BoltStart() {
    static const lf::ClipRef clip = Clack("bolt back", 2000, 3100, 0.12f, 0x833u);
    return clip;
}
lf::ClipRef BoltEnd() {
    static const lf::ClipRef clip = Clack("bolt home", 1200, 2600, 0.15f, 0x844u);
    return clip;
}

}  // namespace GunSounds
