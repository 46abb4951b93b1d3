// An engine test: it reaches the engine's inside (its detail/ headers).
#define LANEFIRE_ENGINE_INSIDE

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/detail/MasterLimiter.h"

using namespace lf;

namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = MasterLimiter::Settings{}.ceiling;

// `frames` frames of a signal given per frame (the same on both sides), limited in blocks of
// the device's size.
std::vector<std::int16_t> Limit(MasterLimiter& limiter, int frames,
                                const std::function<float(int)>& signal) {
    std::vector<float> bus;
    for (int i = 0; i < frames; ++i) bus.insert(bus.end(), 2, signal(i));
    std::vector<std::int16_t> out(bus.size());
    for (int at = 0; at < frames; at += 1024) {
        int n = std::min(1024, frames - at);
        limiter.Process(bus.data() + 2 * at, out.data() + 2 * at, n);
    }
    return out;
}

float Sine(int i, float amplitude, float hz = 440) {
    return amplitude * std::sin(2 * 3.14159265f * hz * static_cast<float>(i) / kRate);
}

struct LoudCase {
    const char* name;
    std::function<float(int)> signal;
};

class LoudMix : public ::testing::TestWithParam<LoudCase> {};

TEST_P(LoudMix, NothingGetsPastTheCeiling) {
    MasterLimiter limiter(kRate);
    std::vector<std::int16_t> out = Limit(limiter, kRate / 2, GetParam().signal);
    int peak = 0;
    for (std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, static_cast<int>(kCeiling));
    EXPECT_LT(peak, 32767);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, LoudMix,
    ::testing::Values(
        LoudCase{"TwoSquaresInStep", [](int i) { return (i / 50) % 2 ? 59000.0f : -59000.0f; }},
        LoudCase{"SineFourTimesTooLoud", [](int i) { return Sine(i, 4 * 32767); }},
        LoudCase{"OneSpikeInQuiet", [](int i) { return i == 9000 ? 300000.0f : Sine(i, 3000); }},
        LoudCase{"ShotsOverMusic",
                 [](int i) {
                     // A sharp crack every third of a second over a hot tune.
                     int sinceShot = i % (kRate / 3);
                     float crack = sinceShot < 2000 ? 50000.0f * std::exp(-sinceShot / 400.0f) *
                                                          ((sinceShot / 7) % 2 ? 1 : -1)
                                                    : 0.0f;
                     return Sine(i, 26000, 220) + crack;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MasterLimiterTest, AMixUnderTheCeilingPassesUntouchedAfterTheLookAhead) {
    MasterLimiter limiter(kRate);
    const int lag = limiter.latencyFrames();
    EXPECT_GT(lag, 0);
    std::vector<std::int16_t> out = Limit(limiter, 5000, [](int i) { return Sine(i, 29000); });
    for (int i = lag; i < 5000; ++i)
        ASSERT_EQ(out[2 * static_cast<std::size_t>(i)], std::lround(Sine(i - lag, 29000))) << i;
    EXPECT_EQ(limiter.appliedGain(), 1.0f);
}

TEST(MasterLimiterTest, TheHeadroomGainScalesEveryVoiceAlike) {
    MasterLimiter limiter(kRate, {.gain = 0.5f});
    std::vector<std::int16_t> out = Limit(limiter, 3000, [](int i) { return Sine(i, 20000); });
    const int lag = limiter.latencyFrames();
    for (int i = lag; i < 3000; ++i)
        ASSERT_EQ(out[2 * static_cast<std::size_t>(i)], std::lround(Sine(i - lag, 10000))) << i;
}

TEST(MasterLimiterTest, TurnsDownAheadOfAPeakThenComesBackUp) {
    MasterLimiter limiter(kRate);
    const int lag = limiter.latencyFrames();
    // A steady tone with a burst four times the ceiling in the middle of it.
    constexpr int kBurst = 10000, kBurstFrames = 441;
    auto signal = [](int i) {
        float tone = (i / 20) % 2 ? 10000.0f : -10000.0f;
        return i >= kBurst && i < kBurst + kBurstFrames ? tone * 12 : tone;
    };
    std::vector<std::int16_t> out = Limit(limiter, kRate, signal);
    auto at = [&](int frame) { return std::abs(out[2 * static_cast<std::size_t>(frame)]); };
    // Untouched until the burst comes into sight, then turned down over the look-ahead, so
    // the gain has no hard edge when the burst goes out.
    EXPECT_EQ(at(kBurst - 1), 10000);
    EXPECT_LT(at(kBurst + lag - 1), 10000);
    EXPECT_GT(at(kBurst + lag - 1), 2000);
    // Through the burst it sits at the ceiling, not below it.
    EXPECT_NEAR(at(kBurst + lag + kBurstFrames / 2), kCeiling, 1);
    // A second after the burst began, the tone is back to (nearly) its level.
    EXPECT_GE(at(kRate - 10), 9900);
}

}  // namespace
