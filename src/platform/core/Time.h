#pragma once

#include <cstdint>

namespace lf {

// Game time is counted in whole ticks of 1/7,200,000 s: a frame at 30, 50, 60, 120 or
// 144 frames per second and the 0.02 s physics step are exact tick counts, so "1.25 s
// after frame f" is exactly frame f + 75 at 60 frames per second.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 7'200'000;

constexpr Ticks SecondsToTicks(double seconds) {
    double t = seconds * static_cast<double>(kTicksPerSecond);
    return static_cast<Ticks>(t < 0 ? t - 0.5 : t + 0.5);
}
constexpr double TicksToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

// The engine's clocks, read by everyone through Engine::time().
class Time {
public:
    float frameTime() const { return inFixedStep_ ? fixedStep() : delta_; }
    float realFrameTime() const { return unscaledDelta_; }
    float fixedStep() const { return static_cast<float>(TicksToSeconds(fixedTicks_)); }
    float time() const { return static_cast<float>(TicksToSeconds(gameTicks_)); }
    float realSinceStart() const { return static_cast<float>(TicksToSeconds(realTicks_)); }
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    Ticks gameTicks() const { return gameTicks_; }
    Ticks realTicks() const { return realTicks_; }
    Ticks fixedTicks() const { return fixedTicks_; }

private:
    friend class Engine;

    // Starts a frame that lasted `realDelta` ticks of real time.
    void BeginFrame(Ticks realDelta);

    Ticks gameTicks_ = 0;
    Ticks realTicks_ = 0;
    Ticks fixedTicks_ = SecondsToTicks(0.02);
    Ticks fixedAccumulator_ = 0;
    Ticks gameDeltaTicks_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace lf
