// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/detail/Voice.h"

using namespace lf;

namespace {

// Each sample tells its place: frame 3 on the right side is 310, so a wrong frame or a swapped
// side shows in the value.
ClipRef Ramp(int frames, int channels = 1, int rate = 44100) {
    std::vector<std::int16_t> s;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s.push_back(static_cast<std::int16_t>(100 * i + 10 * c));
    return std::make_shared<SoundClip>("ramp", s, channels, rate);
}

// What the voice adds onto a silent bus, rounded to whole samples.
std::vector<std::int16_t> Render(Voice& v, int frames) {
    // The bus is interleaved stereo, two floats a frame, whatever the clip's channels. The voice
    // keeps its place between calls, so successive calls carry on through the clip.
    std::vector<float> bus(static_cast<std::size_t>(frames) * 2, 0.0f);
    v.MixInto(bus.data(), frames, 44100);
    std::vector<std::int16_t> out;
    for (float x : bus) out.push_back(static_cast<std::int16_t>(std::lround(x)));
    return out;
}

TEST(VoiceTest, MonoPlaysOnBothSidesAtItsGainThenEnds) {
    Voice v;
    v.clip = Ramp(4);
    v.gain = 0.5f;
    auto out = Render(v, 6);
    // The first block is at half gain from its start, with no ramp. The two frames after the
    // clip's end stay silent.
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 50, 50, 100, 100, 150, 150, 0, 0, 0, 0}));
    EXPECT_TRUE(v.ended);
    EXPECT_EQ(Render(v, 2), (std::vector<std::int16_t>{0, 0, 0, 0}));
}

TEST(VoiceTest, AddsOntoWhatTheBusHolds) {
    Voice v;
    v.clip = Ramp(2, 2);
    std::vector<float> bus{1000, -1000, 1000, -1000};
    v.MixInto(bus.data(), 2, 44100);
    // The right side of frame 1 holds 110, so -1000 becomes -890.
    EXPECT_EQ(bus, (std::vector<float>{1000, -990, 1100, -890}));
}

TEST(VoiceTest, PitchAndSampleRateSetTheSpeed) {
    struct Case {
        float pitch;
        int clipRate;
        std::vector<std::int16_t> left;
    };
    // Each output frame moves pitch * clipRate / 44100 clip frames. For the last case that is 1.5
    // * 2 = 3, so frames 0, 3 and 6 sound and 9 lies past the 8 there are.
    for (const Case& c : std::vector<Case>{
             {2.0f, 44100, {0, 200, 400, 600, 0}},   // twice as fast, then done
             {0.5f, 44100, {0, 50, 100, 150, 200}},  // half speed, interpolated
             {1.0f, 22050, {0, 50, 100, 150, 200}},  // a 22 kHz clip on a 44 kHz device
             {1.5f, 88200, {0, 300, 600, 0, 0}},
         }) {
        Voice v;
        v.clip = Ramp(8, 2, c.clipRate);
        v.pitch = c.pitch;
        auto out = Render(v, 5);
        std::vector<std::int16_t> left, right;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            left.push_back(out[i]);
            right.push_back(out[i + 1]);
        }
        EXPECT_EQ(left, c.left) << "pitch " << c.pitch << " rate " << c.clipRate;
        // A left value of 0 is skipped because it is ambiguous: frame 0 has 10 on the right,
        // silence after the end has 0.
        for (std::size_t i = 0; i < left.size(); ++i)
            if (left[i] != 0) {
                EXPECT_EQ(right[i], left[i] + 10);
            }
    }
}

TEST(VoiceTest, LoopsWrapAndPauseHoldsThePlace) {
    Voice v;
    v.clip = Ramp(3);
    v.loop = true;
    auto out = Render(v, 7);
    EXPECT_EQ(
        out, (std::vector<std::int16_t>{0, 0, 100, 100, 200, 200, 0, 0, 100, 100, 200, 200, 0, 0}));
    EXPECT_FALSE(v.ended);
    v.paused = true;
    EXPECT_EQ(Render(v, 2), (std::vector<std::int16_t>{0, 0, 0, 0}));
    v.paused = false;
    // Seven frames of a three-frame loop leave the voice at frame 1. Had the pause moved it on by
    // 2, it would have wrapped to frame 0 and given 0.
    EXPECT_EQ(Render(v, 1), (std::vector<std::int16_t>{100, 100}));
}

TEST(VoiceTest, GainChangesRampAcrossTheBlock) {
    Voice v;
    v.clip = std::make_shared<SoundClip>("flat", std::vector<std::int16_t>(100, 10000), 1, 44100);
    // This block settles the voice at full gain, so the next has an old value to ramp from. The
    // three blocks use 21 of the 100 frames, so the clip's end plays no part.
    Render(v, 10);
    v.gain = 0;
    auto out = Render(v, 10);
    EXPECT_EQ(out[0], 10000);
    for (std::size_t i = 2; i < out.size(); i += 2) EXPECT_LT(out[i], out[i - 2]);
    // The ramp is over within one block, so the next starts at the new gain.
    EXPECT_EQ(Render(v, 1)[0], 0);
}

}  // namespace
